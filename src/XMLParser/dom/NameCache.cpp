#include "XMLParser/dom/NameCache.h"

#include <cstring>
#include <string>
#include <utility>

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

std::uint64_t load32(const char* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// For a text of up to eight bytes, a word that tells it from every other
// text of its size (without a loop over the bytes); for a longer one, its
// first eight bytes.
std::uint64_t headOf(std::string_view text) {
  const char* bytes = text.data();
  const std::size_t size = text.size();
  std::uint64_t head;
  if (size >= sizeof head) {
    std::memcpy(&head, bytes, sizeof head);
  } else if (size >= 4) {
    // Two loads that overlap: the shared bytes are equal, so or-ing them
    // gives the text's bytes in order.
    head = load32(bytes) | (load32(bytes + size - 4) << (8 * (size - 4)));
  } else {
    // Positions 0, size/2 and size-1 cover every byte of a text of 1 to 3.
    head = std::uint64_t{static_cast<unsigned char>(bytes[0])} |
           std::uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8 |
           std::uint64_t{static_cast<unsigned char>(bytes[size - 1])} << 16;
  }
  return head;
}

// Mixes the last eight bytes in too, for long names that differ at the end.
std::uint64_t tailOf(std::string_view text) {
  std::uint64_t tail = 0;
  if (text.size() > sizeof tail) std::memcpy(&tail, text.data() + text.size() - sizeof tail, sizeof tail);
  return tail;
}

}  // namespace

TNameCache::~TNameCache() {
  if (Slots == nullptr) return;
  for (std::size_t slot = 0; slot < (std::size_t{2} << SetBits); ++slot) TNodeName::Release(Slots[slot].Text);
}

// An empty slot has size 0, which no text asked for has.
inline bool TNameCache::TSlot::Holds(std::uint64_t head, std::string_view text) const {
  return Head == head && Size == text.size() &&
         (text.size() <= sizeof head || std::string_view(Text->Text) == text);
}

// Two slots per hash, the one used last first, so that two names of one
// hash do not take each other's place.
TNameCache::TSlot& TNameCache::SlotFor(std::string_view text) {
  if (Slots == nullptr) Slots = std::make_unique<TSlot[]>(std::size_t{2} << SetBits);
  const std::uint64_t head = headOf(text);
  const std::uint64_t mixed = (head ^ (tailOf(text) * 31) ^ text.size()) * 0x9E3779B97F4A7C15u;
  TSlot* set = &Slots[(mixed >> (64 - SetBits)) * 2];
  if (!set[0].Holds(head, text)) {
    if (set[1].Holds(head, text)) {
      std::swap(set[0], set[1]);
    } else {
      Fill(set, head, text);
    }
  }
  return set[0];
}

void TNameCache::Fill(TSlot* set, std::uint64_t head, std::string_view text) {
  TNodeName::TShared* made = TNodeName::Make(std::string(text));
  TNodeName::Release(set[1].Text);
  set[1] = set[0];
  set[0] = TSlot{head, static_cast<std::uint32_t>(text.size()),
                 static_cast<std::uint32_t>(CaseInsensitiveHash{}(text)), made};
}

TNodeName TNameCache::Get(std::string_view text) {
  if (text.empty()) return TNodeName();
  return TNodeName(TNodeName::TAdopt{}, TNodeName::Acquire(SlotFor(text).Text));
}

TNodeName TNameCache::Get(std::string_view text, std::uint32_t& foldedHash) {
  if (text.empty()) {
    foldedHash = static_cast<std::uint32_t>(CaseInsensitiveHash{}(text));
    return TNodeName();
  }
  const TSlot& slot = SlotFor(text);
  foldedHash = slot.FoldedHash;
  return TNodeName(TNodeName::TAdopt{}, TNodeName::Acquire(slot.Text));
}

}  // namespace XMLParser
