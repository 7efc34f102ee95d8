#pragma once

#include <string>

namespace xmlparser_cli {

// Exit statuses of the tool.
constexpr int ExitGood = 0;     // every document was good
constexpr int ExitBad = 1;      // a document was not
constexpr int ExitTrouble = 2;  // bad usage or an unreadable file

int RunCommandLine(int argc, char** argv);

// Reports a usage error on standard error; returns ExitTrouble.
int UsageError(const std::string& message);

}  // namespace xmlparser_cli
