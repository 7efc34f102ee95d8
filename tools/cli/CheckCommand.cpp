// xmlparser check [--standard] FILE...: parse each file; report the bad ones.
#include "cli/Command.h"
#include "cli/DocumentRun.h"

namespace xmlparser_cli {

namespace {

int RunCheck(const TArguments& arguments) {
  TParseOutcome worst = TParseOutcome::Good;
  for (const std::string& file : arguments.Files) {
    TDocumentRun run(arguments);
    worst = Worse(worst, run.Parse(file));
  }
  return ExitStatus(worst);
}

const TCommandRegistration registration({"check", "[--standard] FILE...", "parse each file, report errors",
                                         optNone, false, RunCheck});

}  // namespace

}  // namespace xmlparser_cli
