// xmlparser tree [--standard] FILE: print the node tree the parser built.
#include <cstdio>

#include "cli/Command.h"
#include "cli/DocumentRun.h"
#include "cli/TreePrinter.h"

namespace xmlparser_cli {

namespace {

int RunTree(const TArguments& arguments) {
  std::unique_ptr<XMLParser::TXMLDocument> document;
  const TParseOutcome outcome = ParseDocument(arguments.Files.front(), arguments, document);
  if (outcome == TParseOutcome::Good) PrintTree(document.get(), stdout);
  return ExitStatus(outcome);
}

const TCommandRegistration registration({"tree", "[--standard] FILE", "print the node tree", false, true, RunTree});

}  // namespace

}  // namespace xmlparser_cli
