// xmlparser validate [--standard] FILE...: parse and validate each file;
// report its findings.
#include <cstdio>

#include "cli/Command.h"
#include "cli/DocumentRun.h"

namespace xmlparser_cli {

namespace {

// A missing DTD or entity file is reported as the parser meets it:
//   FILE: warning: cannot find "LITERAL"
void WarnAboutMissingFiles(XMLParser::TXMLParser& parser, const std::string& file) {
  parser.OnFileNotFound = [file](XMLParser::TObject*, const std::string& literal) {
    std::fprintf(stderr, "%s: warning: cannot find \"%s\"\n", file.c_str(), literal.c_str());
  };
}

// One line per finding, in the order of the error list:
//   FILE: NODE: MESSAGE
// NODE is empty for a finding about no node. Returns whether there was any.
bool ReportFindings(const XMLParser::TErrorsList& errors, const std::string& file) {
  XMLParser::TStringList nodes;
  XMLParser::TStringList messages;
  errors.CreateNodesList(&nodes);
  errors.CreateMessagesList(&messages);
  for (int i = 0; i < messages.Count(); ++i) {
    std::fprintf(stderr, "%s: %s: %s\n", file.c_str(), nodes[i].c_str(), messages[i].c_str());
  }
  return messages.Count() > 0;
}

TParseOutcome ValidateFile(const std::string& file, const TArguments& arguments) {
  TDocumentRun run(arguments);
  run.Parser.ValidateDocument = true;
  WarnAboutMissingFiles(run.Parser, file);
  const TParseOutcome outcome = run.Parse(file);
  if (outcome != TParseOutcome::Good) return outcome;
  return ReportFindings(*run.Parser.Errors, file) ? TParseOutcome::Bad : TParseOutcome::Good;
}

int RunValidate(const TArguments& arguments) {
  TParseOutcome worst = TParseOutcome::Good;
  for (const std::string& file : arguments.Files) worst = Worse(worst, ValidateFile(file, arguments));
  return ExitStatus(worst);
}

const TCommandRegistration registration({"validate", "[--standard] FILE...",
                                         "validate each file, report findings", optNone, false, RunValidate});

}  // namespace

}  // namespace xmlparser_cli
