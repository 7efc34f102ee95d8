// xmlparser tree [--standard] FILE: print the node tree the parser built.
#include <cstdio>

#include "cli/Command.h"
#include "cli/DocumentRun.h"
#include "cli/TreePrinter.h"

namespace xmlparser_cli {

namespace {

int RunTree(const TArguments& arguments) {
  TDocumentRun run(arguments);
  const TParseOutcome outcome = run.Parse(arguments.Files.front());
  if (outcome == TParseOutcome::Good) PrintTree(run.Document(), stdout, arguments.Namespaces);
  return ExitStatus(outcome);
}

const TCommandRegistration registration({"tree", "[--standard] FILE", "print the node tree", optNone, true,
                                         RunTree});

}  // namespace

}  // namespace xmlparser_cli
