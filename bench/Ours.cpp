/*
 * Runs this library's parser behind the benchmark's Library interface. Both parse and load go
 * through parseDocument, which turns exceptions into a reported message and a null document. parse
 * drops the document at once, while load moves parser and document into an OursTree, which
 * validates or writes them later. Throughout, a parser has to outlive the document it made.
 */
#include <XMLParser/XMLParser.h>

#include "Library.h"

namespace bench {
namespace {

using namespace XMLParser;

const char* const kName = "ours";

std::string describe(const EXMLParserError& error) {
  std::string where = error.FileName.empty() ? "line " : error.FileName + ":";
  return where + std::to_string(error.LineNumber) + ": " + error.Message;
}

// A parse as a program does it on bytes in memory: a stream over them,
// without a copy, and a parser that creates the document. nullptr when
// rejected.
TXMLDocument* parseDocument(TXMLParser& parser, const std::string& input) {
  TPointerStream stream(input);
  TXMLDocument* doc = nullptr;
  try {
    parser.Parse(&stream, doc);
    return doc;
  } catch (const EXMLParserError& error) {
    reportRejection(kName, describe(error));
  } catch (const EDOMException& error) {
    reportRejection(kName, error.DOMMessage);
  } catch (const Exception& error) {
    reportRejection(kName, error.Message);
  }
  // Parse may have set doc before it threw; deleting a null pointer does nothing.
  delete doc;
  return nullptr;
}

// Reports one message at most, and nothing when the list is empty.
void reportFirstFinding(const TErrorsList& errors) {
  TStringList messages;
  errors.CreateMessagesList(&messages);
  if (messages.Count() > 0) {
    reportRejection(kName, "invalid: " + messages[0]);
  }
}

class OursTree : public Tree {
 public:
  // Takes ownership of both the parser and the document.
  OursTree(std::unique_ptr<TXMLParser> parser, TXMLDocument* doc) : Parser(std::move(parser)), Doc(doc) {}

  bool validate() override {
    TXMLDocument* doc = Doc.get();
    bool valid = Parser->Validate(doc);
    if (!valid) {
      reportFirstFinding(*Parser->Errors);
    }
    return valid;
  }

  std::size_t write() override {
    TMemoryStream stream;
    Doc->Write(&stream);
    return static_cast<std::size_t>(stream.Size());
  }

 private:
  // The document refers to its parser, so it goes first.
  std::unique_ptr<TXMLParser> Parser;
  // Members are destroyed in reverse order of declaration, so Doc must stay declared after Parser.
  std::unique_ptr<TXMLDocument> Doc;
};

class Ours : public Library {
 public:
  std::string name() const override { return kName; }
  bool supports(Task) const override { return true; }

  bool parse(const std::string& input) override {
    TXMLParser parser(nullptr);
    // Declared after the parser for the same reason: locals are also destroyed in reverse order.
    std::unique_ptr<TXMLDocument> doc(parseDocument(parser, input));
    return doc != nullptr;
  }

  std::unique_ptr<Tree> load(const std::string& input) override {
    // On the heap, unlike in parse, because the tree takes it over; a rejected input frees it on
    // return.
    auto parser = std::make_unique<TXMLParser>(nullptr);
    TXMLDocument* doc = parseDocument(*parser, input);
    if (doc == nullptr) {
      return nullptr;
    }
    return std::make_unique<OursTree>(std::move(parser), doc);
  }
};

}  // namespace

std::unique_ptr<Library> makeOurs() { return std::make_unique<Ours>(); }

}  // namespace bench
