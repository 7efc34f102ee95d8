/*
 * Turns the argument vector into a call of one registered command. Commands enter a shared
 * registry through the TCommandRegistration constructor, which must have run before RunCommandLine
 * looks a name up. RunCommandLine answers help and version requests itself, has the remaining
 * arguments parsed into a TArguments, adds the catalog set and passes the result to the command's
 * Run function. Parsing reports a problem as a message string, and a non-empty one ends in
 * UsageError, so a command never runs on arguments that were refused.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Catalogs.h"
#include "cli/Command.h"

namespace xmlparser_cli {

namespace {

// The vector is a local static, built at the first call. Registration objects in other source
// files are constructed in no fixed order relative to this file, so a vector at namespace scope
// could be used before it exists.
std::vector<TCommand>& Registry() {
  static std::vector<TCommand> commands;
  return commands;
}

// The pointer to member selects which string column to measure, so names and synopses share one
// loop. Gives 0 when no command is registered. The result is an int because printf's * width takes
// one.
int ColumnWidth(const char* TCommand::*field) {
  int width = 0;
  for (const TCommand& command : Commands()) width = std::max(width, int(std::strlen(command.*field)));
  return width;
}

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: xmlparser COMMAND [OPTIONS] FILE...\n\ncommands:\n");
  const int nameWidth = ColumnWidth(&TCommand::Name);
  const int synopsisWidth = ColumnWidth(&TCommand::Synopsis);
  for (const TCommand& command : Commands()) {
    // Each * takes its width from the argument before the string, and the minus sign pads on the
    // right. With a widest name of 8, "check" gets three spaces after it, so the next column lines
    // up.
    std::fprintf(out, "  %-*s %-*s  %s\n", nameWidth, command.Name, synopsisWidth, command.Synopsis,
                 command.Description);
  }
  // This text is itself the format string, so a percent sign added to it has to be doubled.
  std::fprintf(out,
               "\noptions:\n"
               "  --standard   strict XML declaration and end-tag rules (StandardXML)\n"
               "  --no-external\n"
               "               open no DTD or entity file that a document names; each counts\n"
               "               as missing (for documents from untrusted sources)\n"
               "  --preserve-space\n"
               "               keep every white-space character of the text, also between\n"
               "               tags (PreserveWhiteSpace)\n"
               "  --catalog FILE\n"
               "               map public identifiers and system literals to files through\n"
               "               the XML catalog FILE, searched before the default catalogs\n"
               "               (may be given more than once)\n"
               "  --no-catalogs\n"
               "               use no default catalog: neither those of XML_CATALOG_FILES\n"
               "               nor /etc/xml/catalog (catalogs given by --catalog stay)\n"
               "  --decode     decode every document from its declared encoding into UTF-8\n"
               "               (DecodeText); write encodes it back\n"
               "  --namespaces the rules of Namespaces in XML (Namespaces); tree shows\n"
               "               namespaced names as {uri}local\n"
               "  --mode MODE  write: where the DTD and external entities go (default standard):\n"
               "                 standard      the DTD inline, or in its own file when the document\n"
               "                               names one; external entities in their own files\n"
               "                 standalone    the DTD and every entity inline\n"
               "                 linked-dtd    only a reference to the DTD file; no file written\n"
               "                 external-dtd  the DTD in its own file, entities in it inline\n"
               "                 all-external  the DTD and every parsed entity in files of their own\n"
               "  --compact    write: no indentation and no line ends inside the document element,\n"
               "               so the text is written exactly as held; lines end with LF\n"
               "  -o OUT       write: write to the file OUT instead of standard output (-o -)\n"
               "  --namespace PREFIX=URI\n"
               "               select: bind PREFIX in EXPR (else the prefixes declared on the\n"
               "               document element hold)\n"
               "  --           the arguments after it are FILEs, even when they start with -\n"
               "  --help, -h   show this text (also after a command)\n"
               "  --version    show the version\n"
               "\nfiles:\n"
               "  A FILE of - reads the document from standard input. The DTD and entity\n"
               "  files a document names are looked for beside it (for standard input: in\n"
               "  the current directory). With -o, the DTD and entity files that write\n"
               "  creates (as the mode asks) go beside OUT, replacing files of the same\n"
               "  name there, and each is named on standard error; to standard output no\n"
               "  other file is written. A DTD or entity file is never written over the\n"
               "  file it was read from, nor from one that was not read.\n"
               "\ncatalogs:\n"
               "  The default catalogs are those XML_CATALOG_FILES lists (separated by\n"
               "  spaces), else /etc/xml/catalog when it exists. A public identifier or\n"
               "  system literal that a catalog maps to a local file reads that file;\n"
               "  nothing is ever fetched from the network.\n"
               "\nreports on standard error:\n"
               "  FILE:LINE: MESSAGE                    syntax error\n"
               "  FILE: MESSAGE                         tree error\n"
               "  FILE: NODE: MESSAGE                   validity finding (validate)\n"
               "  FILE: warning: cannot find \"LITERAL\"  missing DTD or entity file (validate)\n"
               "  xmlparser: warning: Catalog ...       a catalog that cannot be read\n"
               "\nexit status: 0 all documents good (and valid), 1 a document was not,\n"
               "2 usage or unreadable file\n");
}

// Matches the whole name, case included; null when there is none. The pointer refers into the
// registry's vector, so a later registration could invalidate it.
const TCommand* FindCommand(const std::string& name) {
  for (const TCommand& command : Commands()) {
    if (name == command.Name) return &command;
  }
  return nullptr;
}

// Reads the options and files after the command name; returns an error
// message, empty on success.
std::string ReadArguments(const TCommand& command, int argc, char** argv, TArguments& arguments) {
  bool optionsEnded = false;
  // Index 0 is the program and 1 the command, already looked up by the caller.
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    // A lone - and an empty argument count as files. After -- everything does: "check --
    // --standard" gives one file named --standard and leaves the option off.
    if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
      arguments.Files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--standard") {
      arguments.Standard = true;
    } else if (argument == "--no-external") {
      arguments.NoExternal = true;
    } else if (argument == "--preserve-space") {
      arguments.PreserveSpace = true;
    } else if (argument == "--catalog") {
      // Steps on to the option's value, which the loop then does not see again. The bound is
      // tested before argv[i] is read, since argv[argc] is null. The value is taken as it stands,
      // even when it starts with a dash.
      if (++i == argc) return "option --catalog needs a file name";
      arguments.Catalogs.push_back(argv[i]);
    } else if (argument == "--no-catalogs") {
      arguments.NoCatalogs = true;
    } else if (argument == "--decode") {
      arguments.Decode = true;
    } else if (argument == "--namespaces") {
      arguments.Namespaces = true;
    } else if (argument == "-o" && (command.Options & optOutput)) {
      // An option outside the command's mask fails this condition and falls to the last branch.
      // The check command has optNone, so "check -o x" ends in "unknown option '-o' for check".
      if (++i == argc) return "option -o needs a file name";
      // A repeated -o replaces the earlier value, while --catalog and --namespace collect theirs.
      arguments.Output = argv[i];
    } else if (argument == "--compact" && (command.Options & optCompact)) {
      arguments.Compact = true;
    } else if (argument == "--namespace" && (command.Options & optNamespace)) {
      if (++i == argc) return "option --namespace needs PREFIX=URI";
      arguments.NamespaceBindings.push_back(argv[i]);
    } else if (argument == "--mode" && (command.Options & optMode)) {
      if (++i == argc) return "option --mode needs a mode";
      arguments.Mode = argv[i];
    } else {
      return "unknown option '" + argument + "' for " + command.Name;
    }
  }
  // File counts are checked after the loop, so a bad option is reported ahead of a missing file.
  if (arguments.Files.empty()) return std::string("no FILE given to ") + command.Name;
  if (command.SingleFile && arguments.Files.size() > 1) return std::string(command.Name) + " takes one FILE";
  return std::string();
}

}  // namespace

const std::vector<TCommand>& Commands() { return Registry(); }

// Callers return its result directly, which keeps the message and the exit status together.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "xmlparser: %s\nTry 'xmlparser --help'.\n", message.c_str());
  return ExitTrouble;
}

// Keeps the registry sorted by inserting before the first greater name, whatever order
// registrations run in: with "check" and "write" present, "tree" goes before "write". When no name
// is greater, it is appended. An equal name lands behind the existing one, which FindCommand then
// finds first. The entry is copied but its strings are not, so they must live as long as the
// registry.
TCommandRegistration::TCommandRegistration(const TCommand& command) {
  auto& commands = Registry();
  const auto place = std::find_if(commands.begin(), commands.end(), [&](const TCommand& other) {
    return std::strcmp(command.Name, other.Name) < 0;
  });
  commands.insert(place, command);
}

int RunCommandLine(int argc, char** argv) {
  if (argc < 2) return UsageError("no command given");
  const std::string first = argv[1];
  // Tested before the lookup, because these words are not registered commands.
  if (first == "--help" || first == "-h") {
    PrintUsage(stdout);
    return ExitGood;
  }
  if (first == "--version") {
    std::printf("xmlparser 1.0.0\n");
    return ExitGood;
  }
  const TCommand* command = FindCommand(first);
  if (command == nullptr) return UsageError("unknown command '" + first + "'");
  // Runs before the arguments are parsed, so help wins over a mistake beside it: "check --bogus
  // --help" prints the usage text and returns 0.
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage(stdout);
      return ExitGood;
    }
  }
  TArguments arguments;
  const std::string error = ReadArguments(*command, argc, argv, arguments);
  if (!error.empty()) return UsageError(error);
  // Built only once the arguments are accepted, and before Run, which receives them as const and
  // could not add the set itself.
  arguments.CatalogSet = ToolCatalogs(arguments);
  return command->Run(arguments);
}

}  // namespace xmlparser_cli
