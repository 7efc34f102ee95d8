#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "XMLParser/dom/NodeName.h"

namespace XMLParser {

// Hands out names that share their text with the last name of the same text
// it handed out, so that a parsed tree keeps one text per distinct name. A
// small table of two slots per hash of the text, without probing further:
// a name that finds neither slot holding its text gets a text of its own and
// takes the older slot over.
// Not synchronised: one builder of a tree uses it at a time.
class TNameCache {
 public:
  TNameCache() = default;
  ~TNameCache();
  TNameCache(const TNameCache&) = delete;
  TNameCache& operator=(const TNameCache&) = delete;

  TNodeName Get(std::string_view text);
  // The same, with the text's CaseInsensitiveHash (truncated to 32 bits),
  // which the cache keeps beside the text so that a hit need not hash it.
  TNodeName Get(std::string_view text, std::uint32_t& foldedHash);

 private:
  static constexpr int SetBits = 8;
  // A text and, for the comparison, its first eight bytes and its size.
  struct TSlot {
    std::uint64_t Head = 0;
    std::uint32_t Size = 0;
    std::uint32_t FoldedHash = 0;
    TNodeName::TShared* Text = nullptr;
    bool Holds(std::uint64_t head, std::string_view text) const;
  };
  // The slot that holds text (made on a miss), first of its set.
  TSlot& SlotFor(std::string_view text);
  // Gives the text a slot of its own in its set.
  static void Fill(TSlot* set, std::uint64_t head, std::string_view text);
  // Allocated at the first name, so that documents built by hand pay nothing.
  std::unique_ptr<TSlot[]> Slots;
};

}  // namespace XMLParser
