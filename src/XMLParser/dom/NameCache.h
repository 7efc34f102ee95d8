#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "XMLParser/dom/NodeName.h"
#include "XMLParser/framework/WordCompare.h"

namespace XMLParser {

// Hands out names that share their text with the last name of the same text
// it handed out, so that a parsed tree keeps one text per distinct name. A
// small table of two slots per hash of the text, without probing further:
// a name that finds neither slot holding its text gets a text of its own and
// takes the slot made earlier over.
// Not synchronised: one builder of a tree uses it at a time.
class TNameCache {
 public:
  TNameCache() = default;
  ~TNameCache();
  TNameCache(const TNameCache&) = delete;
  TNameCache& operator=(const TNameCache&) = delete;

  // Inline for a short text in the first slot of its set, the usual case.
  TNodeName Get(std::string_view text) {
    const TSlot* slot = Hit(text);
    if (slot == nullptr) slot = Fetch(text);
    return slot != nullptr ? TNodeName(TNodeName::TAdopt{}, TNodeName::Acquire(slot->Text)) : TNodeName();
  }
  // The same, with the text's CaseInsensitiveHash (truncated to 32 bits),
  // which the cache keeps beside the text so that a hit need not hash it.
  TNodeName Get(std::string_view text, std::uint32_t& foldedHash) {
    const TSlot* slot = Hit(text);
    if (slot == nullptr) slot = Fetch(text);
    if (slot == nullptr) return EmptyName(foldedHash);
    foldedHash = slot->FoldedHash;
    return TNodeName(TNodeName::TAdopt{}, TNodeName::Acquire(slot->Text));
  }

 private:
  static constexpr int SetBits = 8;
  // Up to this size a text is told from the others by its head and its tail
  // alone.
  static constexpr std::size_t ShortText = 16;
  // A text and, for the comparison, its head, tail and size.
  struct TSlot {
    std::uint64_t Head = 0;
    std::uint64_t Tail = 0;
    std::uint32_t Size = 0;
    std::uint32_t FoldedHash = 0;
    TNodeName::TShared* Text = nullptr;
    bool Holds(std::uint64_t head, std::uint64_t tail, std::string_view text) const;
  };

  static std::uint64_t Load32(const char* bytes) { return LoadWord<std::uint32_t>(bytes); }
  // For a text of up to eight bytes, a word that tells it from every other
  // text of its size (without a loop over the bytes); for a longer one, its
  // first eight bytes. Not for the empty text.
  static std::uint64_t HeadOf(std::string_view text) {
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t head;
    if (size >= sizeof head) {
      head = LoadWord<std::uint64_t>(bytes);
    } else if (size >= 4) {
      // Two loads that overlap: the shared bytes are equal, so or-ing them
      // gives the text's bytes in order.
      head = Load32(bytes) | (Load32(bytes + size - 4) << (8 * (size - 4)));
    } else {
      // Positions 0, size/2 and size-1 cover every byte of a text of 1 to 3.
      head = std::uint64_t{static_cast<unsigned char>(bytes[0])} |
             std::uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8 |
             std::uint64_t{static_cast<unsigned char>(bytes[size - 1])} << 16;
    }
    return head;
  }
  // The last eight bytes of a text longer than eight, else 0.
  static std::uint64_t TailOf(std::string_view text) {
    std::uint64_t tail = 0;
    if (text.size() > sizeof tail) tail = LoadWord<std::uint64_t>(text.data() + text.size() - sizeof tail);
    return tail;
  }
  TSlot* SetOf(std::uint64_t head, std::uint64_t tail, std::size_t size) const {
    const std::uint64_t mixed = (head ^ (tail * 31) ^ size) * 0x9E3779B97F4A7C15u;
    return &Slots[(mixed >> (64 - SetBits)) * 2];
  }
  // The slot of its set that holds a text of 1 to ShortText bytes (the
  // unsigned test), else nil; the head and the tail cover its bytes.
  const TSlot* Hit(std::string_view text) const {
    if (text.size() - 1 >= ShortText || Slots == nullptr) return nullptr;
    const std::uint64_t head = HeadOf(text);
    const std::uint64_t tail = TailOf(text);
    const TSlot* set = SetOf(head, tail, text.size());
    if (set[0].Head == head && set[0].Tail == tail && set[0].Size == text.size()) return set;
    if (set[1].Head == head && set[1].Tail == tail && set[1].Size == text.size()) return set + 1;
    return nullptr;
  }
  // Every other case: a new text, a long one; nil for the empty text.
  [[gnu::noinline]] const TSlot* Fetch(std::string_view text);
  // The empty name has no text to keep a hash beside.
  [[gnu::noinline]] static TNodeName EmptyName(std::uint32_t& foldedHash);

  // Allocated at the first name, so that documents built by hand pay
  // nothing.
  std::unique_ptr<TSlot[]> Slots;
};

}  // namespace XMLParser
