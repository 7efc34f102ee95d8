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

void TNodeName::CarryListSlowly(TNodeList* list) {
  if (TCarrier* held = carrier()) {
    if (list != nullptr) {
      held->List = list;
      return;
    }
    Bits = Bare(held->Text);
    delete held;
  } else if (list != nullptr) {
    auto* made = new TCarrier{text(), list};
    Bits = reinterpret_cast<std::uintptr_t>(made) | 1;
  }
}

std::ostream& operator<<(std::ostream& out, const TNodeName& name) { return out << name.str(); }

}  // namespace XMLParser
