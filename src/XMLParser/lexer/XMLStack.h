#pragma once

#include <cassert>
#include <string>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TXMLNode;

// One link of the open-node stack; the node is not owned.
class TXMLStackElement : public TObject {
 public:
  TXMLStackElement(TXMLNode* node, TXMLStackElement* next) : Node(node), Next(next) {}

  TXMLNode* Node;
  TXMLStackElement* Next;
};

// The stack of open nodes under which parsed nodes are attached. It never
// owns the nodes. Popped links are kept for reuse, so a parse allocates
// links only up to its deepest nesting.
class TXMLStack : public TObject {
 public:
  TXMLStack() = default;
  ~TXMLStack() override;
  TXMLStack(const TXMLStack&) = delete;
  TXMLStack& operator=(const TXMLStack&) = delete;

  void push(TXMLNode* node);
  // Unlinks the top link and returns the name of its node (empty for nil);
  // the stack must not be empty.
  std::string pop();
  // pop without building the name.
  void drop();
  TXMLNode* getHead() const { return Top != nullptr ? Top->Node : nullptr; }
  // The head as the class that the grammar of the builder put there (nil
  // stays nil); debug builds check the promise.
  template <class T>
  T* getHeadAs() const {
    TXMLNode* head = getHead();
    assert(head == nullptr || dynamic_cast<T*>(head) != nullptr);
    return static_cast<T*>(head);
  }

  TXMLStackElement* Top = nullptr;

 private:
  static void FreeChain(TXMLStackElement* link);

  TXMLStackElement* Spare = nullptr;
};

}  // namespace XMLParser
