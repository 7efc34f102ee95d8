#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "XMLParser/framework/NodeBlocks.h"

namespace XMLParser {

class TNodeList;

// A node's name: read like a const std::string, and one pointer wide. Nodes
// that bear the same name can share one immutable text (the parser gives
// all its elements of one name the same), so a name costs a node no
// allocation of its own. Assigning a new value counts as a rename, so that
// the indexes which find declarations by name see a rename made through the
// field as one made through setName; eraseFront does not count.
//
// Beside the text, a name can carry the list its node is linked in, for the
// few nodes whose list is not their parent's own: the node then needs no
// field of its own for it. Copies and assignments never carry it over.
class TNodeName {
 public:
  TNodeName() noexcept = default;
  explicit TNodeName(const std::string& name) : Bits(Bare(Make(std::string(name)))) {}
  explicit TNodeName(std::string&& name) : Bits(Bare(Make(std::move(name)))) {}
  explicit TNodeName(std::string_view name) : Bits(Bare(Make(std::string(name)))) {}
  explicit TNodeName(const char* name) : TNodeName(std::string_view(name)) {}
  // Copies share the text.
  TNodeName(const TNodeName& name) noexcept : Bits(Bare(Acquire(name.text()))) {}
  TNodeName(TNodeName&& name) noexcept : Bits(Bare(name.text())) { name.setText(nullptr); }
  // A name without a carried list, nearly every one, is released inline.
  ~TNodeName() {
    if ((Bits & 1) != 0) {
      Destroy();
    } else {
      Release(reinterpret_cast<TShared*>(Bits));
    }
  }

  TNodeName& operator=(const TNodeName& name);
  TNodeName& operator=(const std::string& name) { return Rename(name); }
  TNodeName& operator=(std::string&& name);
  TNodeName& operator=(std::string_view name) { return Rename(name); }
  TNodeName& operator=(const char* name) { return Rename(std::string_view(name)); }

  const std::string& str() const noexcept {
    const TShared* shared = text();
    return shared != nullptr ? shared->Text : Empty();
  }
  operator const std::string&() const noexcept { return str(); }
  operator std::string_view() const noexcept { return str(); }

  // The read-only part of the std::string interface that callers use.
  bool empty() const noexcept { return text() == nullptr; }
  std::size_t size() const noexcept { return str().size(); }
  std::size_t length() const noexcept { return str().size(); }
  const char* data() const noexcept { return str().data(); }
  const char* c_str() const noexcept { return str().c_str(); }
  std::string::const_iterator begin() const noexcept { return str().begin(); }
  std::string::const_iterator end() const noexcept { return str().end(); }
  char operator[](std::size_t index) const noexcept { return str()[index]; }
  char front() const noexcept { return str().front(); }
  char back() const noexcept { return str().back(); }
  std::string substr(std::size_t position, std::size_t count = std::string::npos) const {
    return str().substr(position, count);
  }
  std::size_t find(char c, std::size_t position = 0) const noexcept { return str().find(c, position); }
  int compare(const std::string& other) const noexcept { return str().compare(other); }

  // Takes name's text without counting a rename: for names kept as values
  // (caches of the names seen), never for a node's own Name.
  void share(const TNodeName& name) noexcept {
    if (name.text() != text()) Replace(Acquire(name.text()));
  }

  // Removes the first count characters. Like an edit of a string's
  // characters in place, it does not count as a rename.
  void eraseFront(std::size_t count) { Replace(Make(str().substr(count))); }

  // The namespace URI a node made with its namespace (createElementNS,
  // createAttributeNS) was given, carried like a list: nil for the name of
  // every other node, "" for no namespace. Copies do not carry it;
  // copyBinding takes it over explicitly.
  const std::string* boundNamespace() const noexcept {
    const TCarrier* held = carrier();
    if (held == nullptr || !held->Bound) return nullptr;
    return held->Namespace != nullptr ? &held->Namespace->Text : &Empty();
  }
  // May raise std::bad_alloc, with nothing changed.
  void bindNamespace(const std::string& uri);
  void copyBinding(const TNodeName& name) {
    if (const std::string* uri = name.boundNamespace()) bindNamespace(*uri);
  }

  // How many renames the process has made so far.
  static std::uint64_t Renames() { return Counted.load(std::memory_order_relaxed); }
  // How many names the process has bound to a namespace so far: while
  // none, no tree needs the writer's namespace fix-up.
  static std::uint64_t Bindings() { return Bound.load(std::memory_order_relaxed); }

 private:
  friend class TNameCache;
  friend class TXMLNode;
  friend class TNodeList;
  struct TAdopt {};
  // The shared text with its count of holders.
  struct TShared {
    explicit TShared(std::string&& text) : Text(std::move(text)) {}
    std::atomic<std::uint32_t> Holders{1};
    const std::string Text;
  };

  // A name that takes over a holding of shared already counted for it.
  TNodeName(TAdopt, TShared* shared) noexcept : Bits(Bare(shared)) {}

  // The text with the list and the namespace, when the name carries either.
  struct TCarrier {
    // Cut from the node blocks, like the nodes that carry them.
    static void* operator new(std::size_t size) { return AllocateFromBlock(size); }
    static void operator delete(void* carrier, std::size_t size) noexcept { ReleaseToBlock(carrier, size); }
    TShared* Text;
    TNodeList* List;
    TShared* Namespace = nullptr;
    bool Bound = false;
  };
  TCarrier* MakeCarrier();
  static std::uintptr_t Bare(TShared* shared) noexcept { return reinterpret_cast<std::uintptr_t>(shared); }
  TCarrier* carrier() const noexcept {
    return (Bits & 1) != 0 ? reinterpret_cast<TCarrier*>(Bits - 1) : nullptr;
  }
  TShared* text() const noexcept {
    const TCarrier* held = carrier();
    return held != nullptr ? held->Text : reinterpret_cast<TShared*>(Bits);
  }
  void setText(TShared* shared) noexcept {
    if (TCarrier* held = carrier()) {
      held->Text = shared;
    } else {
      Bits = Bare(shared);
    }
  }
  // The list carried, or nil.
  TNodeList* carriedList() const noexcept {
    const TCarrier* held = carrier();
    return held != nullptr ? held->List : nullptr;
  }
  // Carries list (nil: none). May raise std::bad_alloc, with nothing changed.
  void carryList(TNodeList* list) {
    if (list != nullptr || (Bits & 1) != 0) CarryListSlowly(list);
  }
  void CarryListSlowly(TNodeList* list);
  void Destroy() noexcept;

  static TShared* Make(std::string&& text);
  static TShared* Acquire(TShared* shared) noexcept {
    if (shared != nullptr) shared->Holders.fetch_add(1, std::memory_order_relaxed);
    return shared;
  }
  static void Release(TShared* shared) noexcept {
    if (shared != nullptr && shared->Holders.fetch_sub(1, std::memory_order_acq_rel) == 1) Discard(shared);
  }
  // Deletes a text no name holds any more; out of line, as it is rare.
  static void Discard(TShared* shared) noexcept;
  static const std::string& Empty() noexcept;
  TNodeName& Rename(std::string_view name);
  // Takes shared (one holding already counted for this name) in place of
  // the current text.
  void Replace(TShared* shared) noexcept;

  // A TShared* (nil for the empty name), or a TCarrier* with the low bit set.
  std::uintptr_t Bits = 0;

  static inline std::atomic<std::uint64_t> Counted{0};
  static inline std::atomic<std::uint64_t> Bound{0};
};

inline bool operator==(const TNodeName& a, const TNodeName& b) noexcept { return a.str() == b.str(); }
inline bool operator==(const TNodeName& a, const std::string& b) noexcept { return a.str() == b; }
inline bool operator==(const std::string& a, const TNodeName& b) noexcept { return a == b.str(); }
inline bool operator==(const TNodeName& a, const char* b) noexcept { return a.str() == b; }
inline bool operator==(const char* a, const TNodeName& b) noexcept { return a == b.str(); }
inline bool operator==(const TNodeName& a, std::string_view b) noexcept { return std::string_view(a) == b; }
inline bool operator==(std::string_view a, const TNodeName& b) noexcept { return a == std::string_view(b); }
inline bool operator!=(const TNodeName& a, const TNodeName& b) noexcept { return !(a == b); }
inline bool operator!=(const TNodeName& a, const std::string& b) noexcept { return !(a == b); }
inline bool operator!=(const std::string& a, const TNodeName& b) noexcept { return !(a == b); }
inline bool operator!=(const TNodeName& a, const char* b) noexcept { return !(a == b); }
inline bool operator!=(const char* a, const TNodeName& b) noexcept { return !(a == b); }
inline bool operator<(const TNodeName& a, const TNodeName& b) noexcept { return a.str() < b.str(); }

inline std::string operator+(const TNodeName& a, const std::string& b) { return a.str() + b; }
inline std::string operator+(const std::string& a, const TNodeName& b) { return a + b.str(); }
inline std::string operator+(const TNodeName& a, const char* b) { return a.str() + b; }
inline std::string operator+(const char* a, const TNodeName& b) { return a + b.str(); }
inline std::string operator+(const TNodeName& a, char b) { return a.str() + b; }
inline std::string operator+(char a, const TNodeName& b) { return a + b.str(); }
inline std::string& operator+=(std::string& a, const TNodeName& b) { return a += b.str(); }

std::ostream& operator<<(std::ostream& out, const TNodeName& name);

}  // namespace XMLParser
