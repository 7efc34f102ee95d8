#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

class TDeclarationIndex;

// A content model, or a parenthesised group inside one. Children
// are leaves (plain nodes named by an element name) and nested groups; every
// particle keeps its occurrence code in NodeType.
class TContentModel : public TXMLNode {
 public:
  explicit TContentModel(std::uint8_t contentType);
  // Parses the text of a content model and takes over the tree the
  // content-model parser builds (the outermost model).
  explicit TContentModel(const std::string& text);
  ~TContentModel() override;

  // Raises EDOMException code 14 for a duplicate name in mixed content.
  void AddElement(const std::string& name, std::uint8_t occurrence);
  // The same for a model read from a DTD, where a duplicate name is a
  // validity error: it is kept out of the model and put in RepeatedNames
  // (a name that differs from another only in case is kept out too).
  void AddReadElement(const std::string& name, std::uint8_t occurrence);
  void AddElement(TContentModel* model);
  // The leaf of that element name (ASCII case ignored), at any depth, or nil.
  TXMLNode* GetElement(const std::string& name) const;
  // ',' for a sequence, '|' for a choice.
  void SetDelimiter(char ch) { Delimiter = ch; }
  // Whether a particle of the chain from node on must occur (once or '+'),
  // or may be left out ('?' or '*').
  static bool HasRequired(const TXMLNode* node);
  static bool HasNotRequired(const TXMLNode* node);
  // The model as the DTD writer writes it.
  std::string ToString();

  void Write(TStream* stream, int level) override;

  TNodeList* heldNodes() const override { return Elements.get(); }

  std::unique_ptr<TCountedNodeList> Elements;
  std::uint8_t ContentType;
  char Delimiter = ',';
  // The names a mixed content model read from a DTD repeated, once per
  // repetition, for validation to report.
  std::vector<std::string> RepeatedNames;

 private:
  void takeOver(TContentModel& parsed);

  // Finds duplicates in mixed content by name and occurrence code; made on
  // the first leaf added to a mixed content model.
  std::unique_ptr<TDeclarationIndex> MixedNames;
};

}  // namespace XMLParser
