// xmlparser select [--standard] [--namespace PREFIX=URI]... EXPR FILE...:
// print what an XPath 1.0 expression selects in each document.
#include <cstdio>
#include <optional>
#include <string>

#include "XMLParser/xpath/XPathNodes.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DocumentRun.h"

namespace xmlparser_cli {

namespace {

using namespace XMLParser;

// The apostrophe and the greater-than sign pass through unchanged: Shown puts the result between
// double quotes, where XML allows both.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A node on one line: elements, comments, processing instructions and the
// document as compact XML, attributes as name="value", text as its text.
std::string Shown(TXMLNode* node) {
  switch (node->NodeType) {
    case ATTRIBUTE_NODE:
      return node->Name + "=\"" + Escaped(node->Value) + "\"";
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
      return StringValue(TXPathNode{node});  // the whole run of adjacent texts
    default:
      break;
  }
  TStringStream text;
  // The document is written by its own Write, which takes no level; the node type checked here is
  // what makes the static cast valid.
  if (node->NodeType == DOCUMENT_NODE) {
    static_cast<TXMLDocument*>(node)->Write(&text);
  } else {
    node->Write(&text, 0);
  }
  // Line ends at the tail are cut because PrintValue adds one newline per node; output that is
  // nothing but line ends becomes an empty line.
  std::string shown = text.DataString();
  while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
  return shown;
}

// Splits each binding at its first equals sign, so p=urn:a=b binds p to urn:a=b. No equals sign or
// an empty prefix fails, an empty URI is accepted, and a prefix given twice keeps the last URI.
bool ReadNamespaces(const std::vector<std::string>& given, TXPathNamespaces& namespaces) {
  for (const std::string& binding : given) {
    const std::size_t equals = binding.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    namespaces[binding.substr(0, equals)] = binding.substr(equals + 1);
  }
  return true;
}

// Prints the value for one document; false for an empty node-set.
bool PrintValue(const TXPathResult& result) {
  if (!result.IsNodeSet()) {
    std::printf("%s\n", result.AsString().c_str());
    return true;
  }
  for (TXMLNode* node : result.Nodes()) std::printf("%s\n", Shown(node).c_str());
  return !result.Nodes().empty();
}

// Files holds the expression first and the documents after it, hence the minimum of two. Usage
// errors return before any document is parsed; from then on a failing document only worsens the
// final status and the loop goes on to the next.
int RunSelect(const TArguments& arguments) {
  if (arguments.Files.size() < 2) return UsageError("select needs an EXPR and a FILE");
  TXPathNamespaces namespaces;
  if (!ReadNamespaces(arguments.NamespaceBindings, namespaces))
    return UsageError("--namespace needs PREFIX=URI");
  // Compiled once and evaluated against each document in turn; the optional lets it outlive the
  // try block that fills it.
  std::optional<TXPathExpression> expression;
  try {
    expression.emplace(TXPathExpression::Compile(arguments.Files.front()));
  } catch (const EXPathError& error) {
    return UsageError(error.Message);
  }
  TParseOutcome worst = TParseOutcome::Good;
  for (std::size_t i = 1; i < arguments.Files.size(); ++i) {
    TDocumentRun run(arguments);
    const TParseOutcome outcome = run.Parse(arguments.Files[i]);
    worst = Worse(worst, outcome);
    if (outcome != TParseOutcome::Good) continue;
    // Must come before PrintValue, because Shown writes the nodes in the layout set on their
    // document.
    run.Document()->WriteLayout = wlCompact;
    try {
      // An empty node-set counts as Bad and a failed evaluation as Unreadable, so a run that meets
      // both ends with ExitTrouble.
      if (!PrintValue(expression->Evaluate(run.Document(), {}, namespaces)))
        worst = Worse(worst, TParseOutcome::Bad);
    } catch (const EXPathError& error) {
      std::fprintf(stderr, "%s: %s\n", arguments.Files[i].c_str(), error.what());
      worst = Worse(worst, TParseOutcome::Unreadable);
    }
  }
  std::fflush(stdout);
  return ExitStatus(worst);
}

const TCommandRegistration registration({"select", "[--standard] [--namespace PREFIX=URI]... EXPR FILE...",
                                         "print the nodes or the value of an XPath 1.0 expression",
                                         optNamespace, false, RunSelect});

}  // namespace

}  // namespace xmlparser_cli
