#pragma once

namespace xmlparser_cli {

// Exit statuses of the tool.
constexpr int ExitGood = 0;      // every document was good
constexpr int ExitBad = 1;       // a document was not
constexpr int ExitTrouble = 2;   // bad usage or an unreadable file

int RunCommandLine(int argc, char** argv);

}  // namespace xmlparser_cli
