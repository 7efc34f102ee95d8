// xmlparser check [--standard] FILE...: parse each file; report the bad ones.
#include "cli/Command.h"
#include "cli/DocumentRun.h"

namespace xmlparser_cli {

namespace {

int RunCheck(const TArguments& arguments) {
  TParseOutcome worst = TParseOutcome::Good;
  for (const std::string& file : arguments.Files) {
    std::unique_ptr<XMLParser::TXMLDocument> document;
    worst = Worse(worst, ParseDocument(file, arguments, document));
  }
  return ExitStatus(worst);
}

const TCommandRegistration registration({"check", "[--standard] FILE...", "parse each file, report errors", false,
                                         false, RunCheck});

}  // namespace

}  // namespace xmlparser_cli
