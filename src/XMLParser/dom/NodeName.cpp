/*
 * Keeps a node's name in one word: a pointer to a counted text, or, with the low bit set, a
 * pointer to a carrier of text, list and namespace. Assignments that change the value get the new
 * text first, then Replace drops the old holding and a rename is counted. An empty name is a null
 * pointer, which str() reads through Empty().
 */
#include "XMLParser/dom/NodeName.h"

#include <ostream>
#include <utility>

namespace XMLParser {

TNodeName::TShared* TNodeName::Make(std::string&& text) {
  return text.empty() ? nullptr : new TShared(std::move(text));
}

void TNodeName::Discard(TShared* shared) noexcept { delete shared; }

void TNodeName::Destroy() noexcept {
  Release(text());
  if (TCarrier* held = carrier()) Release(held->Namespace);
  delete carrier();
}

const std::string& TNodeName::Empty() noexcept {
  static const std::string empty;
  return empty;
}

TNodeName& TNodeName::operator=(const TNodeName& name) {
  if (name.str() != str()) {
    Replace(Acquire(name.text()));
    Counted.fetch_add(1, std::memory_order_relaxed);
  }
  return *this;
}

TNodeName& TNodeName::operator=(std::string&& name) {
  if (name != str()) {
    Replace(Make(std::move(name)));
    Counted.fetch_add(1, std::memory_order_relaxed);
  }
  return *this;
}

TNodeName& TNodeName::Rename(std::string_view name) {
  if (name != std::string_view(str())) {
    Replace(Make(std::string(name)));
    Counted.fetch_add(1, std::memory_order_relaxed);
  }
  return *this;
}

void TNodeName::Replace(TShared* shared) noexcept {
  Release(text());
  setText(shared);
}

TNodeName::TCarrier* TNodeName::MakeCarrier() {
  if (TCarrier* held = carrier()) return held;
  auto* made = new TCarrier{text(), nullptr};
  // The text's holding moves into the carrier, so no count changes; Bits changes only after the
  // allocation has succeeded.
  Bits = reinterpret_cast<std::uintptr_t>(made) | 1;
  return made;
}

void TNodeName::CarryListSlowly(TNodeList* list) {
  TCarrier* held = carrier();
  if (list != nullptr) {
    MakeCarrier()->List = list;
  } else if (held != nullptr && held->Bound) {
    // A bound name keeps its carrier, which still holds the namespace.
    held->List = nullptr;
  } else if (held != nullptr) {
    Bits = Bare(held->Text);
    delete held;
  }
}

void TNodeName::bindNamespace(const std::string& uri) {
  // Both allocations precede the release of the old namespace, so a failure leaves the name
  // unchanged.
  TShared* made = Make(std::string(uri));
  TCarrier* held;
  try {
    held = MakeCarrier();
  } catch (...) {
    Release(made);
    throw;
  }
  Release(held->Namespace);
  held->Namespace = made;
  held->Bound = true;
  Bound.fetch_add(1, std::memory_order_relaxed);
}

std::ostream& operator<<(std::ostream& out, const TNodeName& name) { return out << name.str(); }

}  // namespace XMLParser
