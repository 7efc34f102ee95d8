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
  } else if (access(path.c_str(), R_OK) != 0) {
    problem = std::strerror(errno);
  }
  return problem.empty();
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
  // Whatever the parse leaves in parsed is owned here, also when it fails.
  XMLParser::TXMLDocument* parsed = nullptr;
  TParseOutcome outcome = TParseOutcome::Bad;
  try {
    Parser.Parse(path, parsed);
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
