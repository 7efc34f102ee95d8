#include "cli/DocumentRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/CommandLine.h"
#include "cli/DirectoryChange.h"

namespace xmlparser_cli {

namespace {

namespace fs = std::filesystem;

bool IsReadableFile(const std::string& path, std::string& problem) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    problem = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    problem = "is a directory";
  } else if (access(path.c_str(), R_OK) != 0) {
    problem = std::strerror(errno);
  }
  return problem.empty();
}

// The file an error names, as a path that works from the user's directory:
// the document as typed, or another file (named relative to the document's
// directory) joined to that directory.
std::string ErrorFile(const std::string& errorFile, const std::string& path) {
  const fs::path typed(path);
  if (errorFile.empty() || errorFile == typed.filename().string()) return path;
  const fs::path named(errorFile);
  if (named.is_absolute() || typed.parent_path().empty()) return errorFile;
  return (typed.parent_path() / named).string();
}

}  // namespace

TDocumentRun::TDocumentRun(const TArguments& arguments) : Parser(nullptr) {
  Parser.StandardXML = arguments.Standard;
}

TParseOutcome TDocumentRun::Parse(const std::string& path) {
  Parsed.reset();
  std::string problem;
  if (!IsReadableFile(path, problem)) {
    std::fprintf(stderr, "xmlparser: cannot read %s: %s\n", path.c_str(), problem.c_str());
    return TParseOutcome::Unreadable;
  }
  const fs::path typed(path);
  // Whatever the parse leaves in parsed is owned here, also when it fails.
  XMLParser::TXMLDocument* parsed = nullptr;
  TParseOutcome outcome = TParseOutcome::Bad;
  try {
    TDirectoryChange change(typed.parent_path());
    Parser.Parse(typed.filename().string(), parsed);
    outcome = TParseOutcome::Good;
  } catch (const XMLParser::EXMLParserError& error) {
    std::fprintf(stderr, "%s:%d: %s\n", ErrorFile(error.FileName, path).c_str(), int(error.LineNumber),
                 error.Message.c_str());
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
