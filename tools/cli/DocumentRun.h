#pragma once

#include <memory>
#include <string>

#include <XMLParser.h>

#include "cli/Command.h"

namespace xmlparser_cli {

enum class TParseOutcome { Good, Bad, Unreadable };

// Parses the document at path as the user typed it. The parse runs from the
// document's own directory, so that files its declarations name beside it
// are found; the working directory is restored afterwards. Problems are
// reported on standard error: "FILE:LINE: MESSAGE" for syntax errors, with
// FILE the document as typed unless the error lies in another file, and
// "FILE: MESSAGE" for tree errors and unreadable files.
TParseOutcome ParseDocument(const std::string& path, const TArguments& arguments,
                            std::unique_ptr<XMLParser::TXMLDocument>& document);

// The exit status for the worst outcome seen.
int ExitStatus(TParseOutcome worst);
TParseOutcome Worse(TParseOutcome a, TParseOutcome b);

}  // namespace xmlparser_cli
