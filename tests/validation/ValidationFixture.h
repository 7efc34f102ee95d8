/*
 * Lets validation tests build a document and its DTD through calls instead of parsing text. A test
 * first sets the document type, then adds declarations and elements in the order it needs, and at
 * last runs the validator and compares the findings. Content models are the exception: they are
 * written as short strings, which a small recursive parser turns into model objects. The
 * declaration helpers reach the DTD through the document, so the document type has to be set
 * before them.
 */
#pragma once

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace XMLParser::testing {

// Builds a content model from the notation of a content model:
// names, groups in parentheses separated by ',' or '|', and the marks ?, +
// and *. Only for well-formed test input.
class TModelBuilder {
 public:
  // The text must start with an opening parenthesis. The builder is a temporary, but the model
  // outlives it as a plain pointer for the caller to hand on, as DeclareChildren does.
  static TContentModel* Build(const std::string& text) { return TModelBuilder(text).Group(); }

 private:
  explicit TModelBuilder(const std::string& text) : Text(text) {}

  // Reads the mark at Pos, if there is one, and steps over it. With no mark Pos stays put, so the
  // comma, bar or parenthesis found there is left for Group.
  std::uint8_t Occurrence() {
    const char mark = Pos < Text.size() ? Text[Pos] : '\0';
    const std::string marks = "?+*";
    // Runs parallel to marks: the index found in one picks the code from the other, so both must
    // keep the same order.
    const std::uint8_t codes[] = {ocOptional, ocOneOrMore, ocZeroOrMore};
    const std::size_t found = mark ? marks.find(mark) : std::string::npos;
    if (found == std::string::npos) return ocOnce;
    ++Pos;
    return codes[found];
  }

  // Reads one group from its opening parenthesis through its mark, calling itself for inner
  // groups. In (a,(b|c)*,d?) the outer group gets a, an inner model and an optional d; the star is
  // read by the inner call.
  TContentModel* Group() {
    ++Pos;  // '('
    auto* model = new TContentModel(ctCHILDREN);
    while (Text[Pos] != ')') {
      if (Text[Pos] == ',' || Text[Pos] == '|') {
        model->SetDelimiter(Text[Pos++]);
      } else if (Text[Pos] == '(') {
        model->AddElement(Group());
      } else {
        // A name runs up to the next punctuation. Blanks are not skipped and would become part of
        // the name, so models are written without them.
        const std::size_t end = Text.find_first_of(",|)?+*", Pos);
        const std::string name = Text.substr(Pos, end - Pos);
        // Must come before the call to Occurrence, which looks for the mark at Pos.
        Pos = end;
        model->AddElement(name, Occurrence());
      }
    }
    ++Pos;  // ')'
    // The mark behind the closing parenthesis belongs to the whole group.
    model->setType(Occurrence());
    return model;
  }

  std::string Text;
  std::size_t Pos = 0;
};

// A document built by hand, a parser to validate it with, and shortcuts for
// the declarations.
class ValidationTest : public ::testing::Test {
 protected:
  ValidationTest() : Parser(nullptr), Owned(new TXMLDocument), Doc(Owned.get()) {}

  // Call this before any of the Declare helpers, which add to this document type. The default name
  // matches that of Root, so the two agree unless a test wants otherwise.
  TDocumentType* DocType(const std::string& rootName = "root") {
    auto* documentType = new TDocumentType(rootName, Doc);
    Doc->setDocumentType(documentType);
    return documentType;
  }
  TXMLElement* Root(const std::string& name = "root") {
    TXMLElement* root = Doc->createElement(name);
    Doc->setDocumentElement(root);
    return root;
  }
  // Appends at the end, so the order of calls is the order of the children.
  TXMLElement* Child(TXMLElement* parent, const std::string& name) {
    TXMLElement* child = Doc->createElement(name);
    parent->appendChild(child);
    return child;
  }
  // One child per comma-separated name.
  void Children(TXMLElement* parent, const std::string& names) {
    for (std::size_t start = 0; start < names.size();) {
      // The last name has no comma after it, so npos is cut to the length. For "a,b" the ends are
      // 1 and 3, and start then becomes 4, which stops the loop. An empty string adds no child.
      const std::size_t end = std::min(names.find(',', start), names.size());
      Child(parent, names.substr(start, end - start));
      start = end + 1;
    }
  }
  TElementDecl* DeclareElement(const std::string& name, std::uint8_t contentType) {
    auto* decl = new TElementDecl(name, contentType, Doc);
    Doc->getDocumentType()->setElementDecl(decl);
    return decl;
  }
  // Declares an element by its model, for example (a,b*). The model is attached before the
  // declaration goes into the document type.
  TElementDecl* DeclareChildren(const std::string& name, const std::string& model) {
    auto* decl = new TElementDecl(name, Doc);
    decl->SetContentModel(TModelBuilder::Build(model));
    Doc->getDocumentType()->setElementDecl(decl);
    return decl;
  }
  // Without the last two arguments the attribute is implied and has no default value.
  TAttDef* DeclareAttribute(const std::string& element, const std::string& name, std::uint8_t type,
                            std::uint8_t kind = dkImplied, const std::string& defaultValue = "") {
    auto* def = new TAttDef(name, type, defaultValue, kind);
    Doc->getDocumentType()->SetAttDef(element, def);
    return def;
  }
  TAttDef* DeclareEnumerated(const std::string& element, const std::string& name, std::uint8_t type,
                             const std::vector<std::string>& values) {
    TAttDef* def = DeclareAttribute(element, name, type);
    // The list has to exist before values can be added to it.
    def->Enumeration = std::make_unique<TEnumeration>();
    for (const std::string& value : values) def->Enumeration->AddElement(value);
    return def;
  }
  TGEntityDecl* DeclareEntity(const std::string& name) {
    auto* entity = new TGEntityDecl(name, Doc);
    Doc->getDocumentType()->SetEntityDecl(entity);
    return entity;
  }
  // An unparsed entity is external and names a notation. That notation is not declared here, so a
  // test calls DeclareNotation itself or leaves it undeclared.
  TGEntityDecl* DeclareUnparsedEntity(const std::string& name, const std::string& notation) {
    TGEntityDecl* entity = DeclareEntity(name);
    entity->SetInternal(false);
    entity->SetUnparsed(true);
    entity->SetNotation(notation);
    return entity;
  }
  void DeclareNotation(const std::string& name) {
    Doc->getDocumentType()->SetNotationDecl(new TNotation(name, Doc));
  }

  // Leaves its findings in Parser.Errors, where Messages and Nodes read them in the same order.
  bool Validate() { return Parser.Validate(Doc); }
  // Validation fails with exactly this one finding.
  void ExpectOnlyFinding(const std::string& message, TXMLNode* node) {
    // Runs the validation itself, so a test need not call Validate first. Comparing whole vectors
    // also fails on an extra finding.
    EXPECT_FALSE(Validate());
    EXPECT_EQ(Messages(), std::vector<std::string>{message});
    EXPECT_EQ(Nodes(), std::vector<TXMLNode*>{node});
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (int i = 0; i < Parser.Errors->Count(); ++i) messages.push_back(Parser.Errors->Items(i)->Message);
    return messages;
  }
  std::vector<TXMLNode*> Nodes() const {
    std::vector<TXMLNode*> nodes;
    for (int i = 0; i < Parser.Errors->Count(); ++i) nodes.push_back(Parser.Errors->Items(i)->Node);
    return nodes;
  }

  TXMLParser Parser;
  // Must stay declared before Doc, which is initialized from it.
  std::unique_ptr<TXMLDocument> Owned;
  TXMLDocument* Doc;
};

}  // namespace XMLParser::testing
