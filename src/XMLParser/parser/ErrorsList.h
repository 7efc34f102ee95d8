#pragma once

#include <string>

#include "XMLParser/framework/List.h"
#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TStrings;
class TXMLNode;

// One validity finding: the message and the node it is about (not owned;
// nil for the empty-document finding).
class TError : public TObject {
 public:
  TError(const std::string& message, TXMLNode* node) : Message(message), Node(node) {}

  std::string Message;
  TXMLNode* Node;
};

// The validity findings in the order they were found; owns its errors.
class TErrorsList : public TList {
 public:
  TErrorsList() = default;
  ~TErrorsList() override;
  TErrorsList(const TErrorsList&) = delete;
  TErrorsList& operator=(const TErrorsList&) = delete;

  // Frees every error, then empties the list.
  void Clear() override;
  // Appends a new error and takes ownership of it.
  void AddError(const std::string& message, TXMLNode* node);
  TError* Items(int index) const { return static_cast<TError*>(Get(index)); }

  // Append (never clear) the messages / the node names, first to last; an
  // error without a node gives an empty line so both lists stay parallel.
  void CreateMessagesList(TStrings* strings) const;
  void CreateNodesList(TStrings* strings) const;
};

}  // namespace XMLParser
