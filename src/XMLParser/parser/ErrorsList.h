#pragma once

#include <cstddef>
#include <iterator>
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

  // Range-for over the findings, first to last:
  //   for (const TError* error : *parser.Errors) ...
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const TError*;
    using difference_type = std::ptrdiff_t;
    using pointer = const TError* const*;
    using reference = const TError*;

    const_iterator(const TErrorsList* list, int index) : List(list), Index(index) {}
    const TError* operator*() const { return List->Items(Index); }
    const_iterator& operator++() {
      ++Index;
      return *this;
    }
    const_iterator operator++(int) { return const_iterator(List, Index++); }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.Index == b.Index; }
    friend bool operator!=(const const_iterator& a, const const_iterator& b) { return a.Index != b.Index; }

   private:
    const TErrorsList* List;
    int Index;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, Count()); }
};

}  // namespace XMLParser
