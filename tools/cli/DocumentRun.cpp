#include "cli/DocumentRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/CommandLine.h"

namespace xmlparser_cli {

namespace {

bool IsReadableFile(const std::string& path, std::string& problem) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    problem = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    problem = "is a directory";
  } else if (!S_ISREG(status.st_mode)) {
    // A FIFO or device would block the parse or never end.
    problem = "is not a regular file";
  } else if (access(path.c_str(), R_OK) != 0) {
    problem = std::strerror(errno);
  }
  return problem.empty();
}

// All of standard input, read before the parse so that the parser gets a
// stream it can measure and seek, whatever standard input is.
std::string StandardInputText() {
  std::string text;
  char chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) text.append(chunk, got);
  return text;
}

// Parses the document at path, or standard input for "-"; DTD and entity
// files that standard input names are looked for in the working directory.
void ParseSource(XMLParser::TXMLParser& parser, const std::string& path, XMLParser::TXMLDocument*& parsed) {
  if (path == StandardStreamName) {
    XMLParser::TStringStream input(StandardInputText());
    parser.Parse(&input, parsed);
  } else {
    parser.Parse(path, parsed);
  }
}

}  // namespace

TDocumentRun::TDocumentRun(const TArguments& arguments) : Parser(nullptr) {
  Parser.StandardXML = arguments.Standard;
  Parser.ResolveExternals = !arguments.NoExternal;
  Parser.PreserveWhiteSpace = arguments.PreserveSpace;
  Parser.SetCatalogSet(arguments.CatalogSet);
  Parser.DecodeText = arguments.Decode;
  Parser.Namespaces = arguments.Namespaces;
}

TParseOutcome TDocumentRun::Parse(const std::string& path) {
  Parsed.reset();
  std::string problem;
  if (path != StandardStreamName && !IsReadableFile(path, problem)) {
    std::fprintf(stderr, "xmlparser: cannot read %s: %s\n", path.c_str(), problem.c_str());
    return TParseOutcome::Unreadable;
  }
  // Whatever the parse leaves in parsed is owned here, also when it fails.
  XMLParser::TXMLDocument* parsed = nullptr;
  TParseOutcome outcome = TParseOutcome::Bad;
  try {
    ParseSource(Parser, path, parsed);
    outcome = TParseOutcome::Good;
  } catch (const XMLParser::EXMLParserError& error) {
    std::fprintf(stderr, "%s:%d: %s\n", (error.FileName.empty() ? path : error.FileName).c_str(),
                 int(error.LineNumber), error.Message.c_str());
  } catch (const XMLParser::EDOMException& error) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.DOMMessage.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
  }
  Parsed.reset(parsed);
  return outcome;
}

TParseOutcome Worse(TParseOutcome a, TParseOutcome b) {
  return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

int ExitStatus(TParseOutcome worst) {
  switch (worst) {
    case TParseOutcome::Good:
      return ExitGood;
    case TParseOutcome::Bad:
      return ExitBad;
    default:
      return ExitTrouble;
  }
}

}  // namespace xmlparser_cli
