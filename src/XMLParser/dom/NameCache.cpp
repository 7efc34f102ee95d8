#include "XMLParser/dom/NameCache.h"

#include <string>

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

TNameCache::~TNameCache() {
  if (Slots == nullptr) return;
  for (std::size_t slot = 0; slot < (std::size_t{2} << SetBits); ++slot) TNodeName::Release(Slots[slot].Text);
}

// An empty slot has size 0, which no text asked for has.
bool TNameCache::TSlot::Holds(std::uint64_t head, std::uint64_t tail, std::string_view text) const {
  return Head == head && Tail == tail && Size == text.size() &&
         (text.size() <= ShortText || std::string_view(Text->Text) == text);
}

// Two slots per hash, the one made last first, so that two names of one
// hash do not take each other's place.
const TNameCache::TSlot* TNameCache::Fetch(std::string_view text) {
  if (text.empty()) return nullptr;
  if (Slots == nullptr) Slots = std::make_unique<TSlot[]>(std::size_t{2} << SetBits);
  const std::uint64_t head = HeadOf(text);
  const std::uint64_t tail = TailOf(text);
  TSlot* set = SetOf(head, tail, text.size());
  if (set[0].Holds(head, tail, text)) return set;
  if (set[1].Holds(head, tail, text)) return set + 1;
  TNodeName::TShared* made = TNodeName::Make(std::string(text));
  TNodeName::Release(set[1].Text);
  set[1] = set[0];
  set[0] = TSlot{head, tail, static_cast<std::uint32_t>(text.size()),
                 static_cast<std::uint32_t>(CaseInsensitiveHash{}(text)), made};
  return set;
}

TNodeName TNameCache::EmptyName(std::uint32_t& foldedHash) {
  foldedHash = static_cast<std::uint32_t>(CaseInsensitiveHash{}(std::string_view()));
  return TNodeName();
}

}  // namespace XMLParser
