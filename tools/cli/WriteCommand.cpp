// xmlparser write [--standard] [--mode MODE] [--compact] [-o OUT] FILE: parse
// and write the tree back in a write mode and layout.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "XMLParser/writer/HandleStream.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DocumentRun.h"
#include "cli/WriteModes.h"

namespace xmlparser_cli {

namespace {

// Standard output is the only thing written: the DTD and entities stay
// where the document's references point.
void WriteToStandardOutput(XMLParser::TXMLDocument& document) {
  XMLParser::TXMLHandleStream standardOutput(STDOUT_FILENO);
  document.WriteExternalFiles = false;
  document.Write(&standardOutput);
}

// The DTD and entity files go beside the output; each is named, since the
// user asked for one file only.
void WriteToFile(XMLParser::TXMLDocument& document, const std::string& output) {
  std::vector<std::string> written;
  document.Write(output, written);
  for (const std::string& file : written) std::fprintf(stderr, "xmlparser: wrote %s\n", file.c_str());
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
      WriteToFile(*run.Document(), arguments.Output);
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
