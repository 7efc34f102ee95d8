#pragma once

#include <memory>
#include <string>
#include <vector>

namespace XMLParser {
class TXMLCatalog;
}

namespace xmlparser_cli {

// What the command line gave a command.
struct TArguments {
  bool Standard = false;              // --standard
  bool NoExternal = false;            // --no-external
  bool PreserveSpace = false;         // --preserve-space
  bool Decode = false;                // --decode
  bool Namespaces = false;            // --namespaces
  std::string Output;                 // -o OUT
  std::string Mode;                   // --mode MODE, as typed
  bool Compact = false;               // --compact
  std::vector<std::string> Catalogs;  // --catalog FILE, in order
  bool NoCatalogs = false;            // --no-catalogs
  // The catalogs every document of the run uses (Catalogs.h); nil for none.
  std::shared_ptr<XMLParser::TXMLCatalog> CatalogSet;
  std::vector<std::string> NamespaceBindings;  // --namespace PREFIX=URI, as typed
  std::vector<std::string> Files;
};

// The options beyond --standard that a command accepts.
enum TOptions : unsigned {
  optNone = 0,
  optOutput = 1,     // -o OUT
  optMode = 2,       // --mode MODE
  optCompact = 4,    // --compact
  optNamespace = 8,  // --namespace PREFIX=URI
};

// A command of the tool. Each command lives in a file of its own and
// registers itself with a TCommandRegistration.
struct TCommand {
  const char* Name;
  const char* Synopsis;     // the arguments, for the usage text
  const char* Description;  // one line
  unsigned Options;         // TOptions accepted
  bool SingleFile;          // exactly one FILE
  int (*Run)(const TArguments& arguments);
};

// The registered commands, in the order of their names.
const std::vector<TCommand>& Commands();

struct TCommandRegistration {
  explicit TCommandRegistration(const TCommand& command);
};

}  // namespace xmlparser_cli
