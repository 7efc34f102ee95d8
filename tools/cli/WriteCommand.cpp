// xmlparser write [--standard] [-o OUT] FILE: parse and write the tree back.
#include <unistd.h>

#include "cli/Command.h"
#include "cli/DocumentRun.h"
#include "writer/HandleStream.h"

namespace xmlparser_cli {

namespace {

int RunWrite(const TArguments& arguments) {
  std::unique_ptr<XMLParser::TXMLDocument> document;
  const TParseOutcome outcome = ParseDocument(arguments.Files.front(), arguments, document);
  if (outcome != TParseOutcome::Good) return ExitStatus(outcome);
  try {
    if (arguments.Output.empty()) {
      XMLParser::TXMLHandleStream standardOutput(STDOUT_FILENO);
      document->Write(&standardOutput);
    } else {
      document->Write(arguments.Output);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "xmlparser: cannot write %s: %s\n",
                 arguments.Output.empty() ? "standard output" : arguments.Output.c_str(), error.what());
    return ExitStatus(TParseOutcome::Unreadable);
  }
  return ExitStatus(TParseOutcome::Good);
}

const TCommandRegistration registration({"write", "[--standard] [-o OUT] FILE", "parse and write the tree back",
                                         true, true, RunWrite});

}  // namespace

}  // namespace xmlparser_cli
