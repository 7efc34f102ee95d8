#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

#include "cli/Command.h"

namespace xmlparser_cli {

enum class TParseOutcome { Good, Bad, Unreadable };

// The file name that stands for standard input (and, after -o, for standard
// output).
constexpr const char* StandardStreamName = "-";

// One document of a command: a parser set up from the command line, and the
// document it builds. The parser lives as long as the document, which
// refers back to it.
class TDocumentRun {
 public:
  explicit TDocumentRun(const TArguments& arguments);
  TDocumentRun(const TDocumentRun&) = delete;
  TDocumentRun& operator=(const TDocumentRun&) = delete;

  // Parses the document at path as the user typed it (the library finds
  // the files its declarations name beside it), or standard input for "-"
  // (reported as "-"; the files it names are looked for in the working
  // directory). Problems are reported on
  // standard error: "FILE:LINE: MESSAGE" for syntax errors, with FILE the
  // document as typed unless the error lies in another file, and
  // "FILE: MESSAGE" for tree errors and unreadable files. Good means the
  // document was read; validity findings are left in Parser.Errors.
  TParseOutcome Parse(const std::string& path);
  XMLParser::TXMLDocument* Document() const { return Parsed.get(); }

  XMLParser::TXMLParser Parser;

 private:
  std::unique_ptr<XMLParser::TXMLDocument> Parsed;
};

// The exit status for the worst outcome seen.
int ExitStatus(TParseOutcome worst);
TParseOutcome Worse(TParseOutcome a, TParseOutcome b);

}  // namespace xmlparser_cli
