// Parses an XML file and prints its element tree: each element with its
// attributes, each text, CDATA section and comment, indented by depth.
//
//   parse_and_walk FILE
//
// Exits 0 when the file was read, 1 with the parser's message when not.
#include <XMLParser/XMLParser.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace XMLParser;

namespace {

void PrintNode(TXMLNode* node, int depth) {
  const std::string indent(2 * depth, ' ');
  switch (node->getType()) {
    case ELEMENT_NODE:
      std::cout << indent << "element " << node->getName() << '\n';
      break;
    case ATTRIBUTE_NODE:
      std::cout << indent << '@' << node->getName() << " = " << node->getValue() << '\n';
      break;
    case TEXT_NODE:
      std::cout << indent << "text \"" << node->getValue() << "\"\n";
      break;
    case CDATA_SECTION_NODE:
      std::cout << indent << "cdata \"" << node->getValue() << "\"\n";
      break;
    case COMMENT_NODE:
      std::cout << indent << "comment \"" << node->getValue() << "\"\n";
      break;
    default:
      break;
  }
}

// An element holds its attributes, texts, comments and child elements in
// one list, in document order. The walk keeps its own stack, so that deep
// documents cannot exhaust the call stack.
void Walk(TXMLElement* root) {
  struct Place {
    TXMLNode* Node;
    int Depth;
  };
  std::vector<Place> pending{{root, 0}};
  while (!pending.empty()) {
    const Place place = pending.back();
    pending.pop_back();
    PrintNode(place.Node, place.Depth);
    if (TNodeList* children = place.Node->heldNodes()) {
      for (TXMLNode* child = children->getLast(); child != nullptr; child = child->PreviousNode) {
        pending.push_back({child, place.Depth + 1});
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: parse_and_walk FILE\n";
    return 2;
  }
  TXMLParser parser(nullptr);
  TXMLDocument* parsed = nullptr;  // Parse creates the document
  try {
    parser.Parse(argv[1], parsed);
  } catch (const EXMLParserError& error) {
    // A syntax error: the file it lies in (a DTD or entity file, maybe) and
    // its line. The half-built document has been emptied.
    std::cerr << error.FileName << ':' << error.LineNumber << ": " << error.Message << '\n';
    delete parsed;
    return 1;
  } catch (const Exception& error) {
    std::cerr << argv[1] << ": " << error.Message << '\n';
    delete parsed;
    return 1;
  }
  std::unique_ptr<TXMLDocument> document(parsed);  // it is ours now

  std::cout << "version " << document->getVersion() << ", encoding " << document->getEncoding() << '\n';
  if (TXMLElement* root = document->getDocumentElement()) Walk(root);
  return 0;
}
