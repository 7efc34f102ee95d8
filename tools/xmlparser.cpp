// xmlparser: check, validate, write and show XML documents and their DTDs
// from the command line.
#include "cli/CommandLine.h"

int main(int argc, char** argv) { return xmlparser_cli::RunCommandLine(argc, argv); }
