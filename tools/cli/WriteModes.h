#pragma once

#include <XMLParser/XMLParser.h>

#include <string>

namespace xmlparser_cli {

// The names of the write modes on the command line: standard, standalone,
// linked-dtd, external-dtd, all-external.
bool FindWriteMode(const std::string& name, XMLParser::TWriteMode& mode);
// All names, separated by "|", for the usage text.
std::string WriteModeNames();

}  // namespace xmlparser_cli
