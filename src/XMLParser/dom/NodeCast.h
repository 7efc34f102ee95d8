#pragma once

#include <typeinfo>

namespace XMLParser {

// dynamic_cast<T*>(node) for the casts made once or more per node of a
// document (validation's walks, declaration look-ups): a node of exactly
// class T, by far the common case, is recognised by one comparison of type
// identities instead of a walk of the class hierarchy.
template <class T, class Node>
T* NodeAs(Node* node) {
  if (!node) return nullptr;
  if (typeid(*node) == typeid(T)) return static_cast<T*>(node);
  return dynamic_cast<T*>(node);
}

}  // namespace XMLParser
