// xmlparser write [--standard] [--mode MODE] [--compact] [-o OUT] FILE: parse
// and write the tree back in a write mode and layout.
#include <unistd.h>

#include <cstdio>

#include "XMLParser/writer/HandleStream.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DocumentRun.h"
#include "cli/WriteModes.h"

namespace xmlparser_cli {

namespace {

// The writer creates DTD and entity files relative to the working
// directory: for a write to standard output that is the user's directory.
void WriteToStandardOutput(XMLParser::TXMLDocument& document) {
  XMLParser::TXMLHandleStream standardOutput(STDOUT_FILENO);
  document.Write(&standardOutput);
}

int RunWrite(const TArguments& arguments) {
  XMLParser::TWriteMode mode = XMLParser::wmStandard;
  if (!arguments.Mode.empty() && !FindWriteMode(arguments.Mode, mode)) {
    return UsageError("unknown write mode '" + arguments.Mode + "' (one of " + WriteModeNames() + ")");
  }
  TDocumentRun run(arguments);
  const TParseOutcome outcome = run.Parse(arguments.Files.front());
  if (outcome != TParseOutcome::Good) return ExitStatus(outcome);
  run.Document()->WriteMode = mode;
  if (arguments.Compact) run.Document()->WriteLayout = XMLParser::wlCompact;
  // No -o, or "-o -".
  const bool toStandardOutput = arguments.Output.empty() || arguments.Output == StandardStreamName;
  try {
    if (toStandardOutput) {
      WriteToStandardOutput(*run.Document());
    } else {
      run.Document()->Write(arguments.Output);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "xmlparser: cannot write %s: %s\n",
                 toStandardOutput ? "standard output" : arguments.Output.c_str(), error.what());
    return ExitStatus(TParseOutcome::Unreadable);
  }
  return ExitStatus(TParseOutcome::Good);
}

const TCommandRegistration registration({"write", "[--standard] [--mode MODE] [--compact] [-o OUT] FILE",
                                         "parse and write the tree back", optOutput | optMode | optCompact,
                                         true, RunWrite});

}  // namespace

}  // namespace xmlparser_cli
