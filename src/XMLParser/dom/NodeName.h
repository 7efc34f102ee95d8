#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace XMLParser {

// A node's name: a string like any other, except that assigning it a new
// value counts as a rename, so that the indexes which find declarations by
// name see a rename made through the field as one made through setName.
// Changing the characters in place (erase, append, operator[]) does not
// count.
class TNodeName : public std::string {
 public:
  TNodeName() = default;
  TNodeName(const std::string& name) : std::string(name) {}
  TNodeName(std::string&& name) : std::string(std::move(name)) {}
  TNodeName(std::string_view name) : std::string(name) {}
  TNodeName(const char* name) : std::string(name) {}
  TNodeName(const TNodeName&) = default;
  TNodeName(TNodeName&&) = default;
  ~TNodeName() = default;

  TNodeName& operator=(const TNodeName& name) { return Rename(name); }
  TNodeName& operator=(const std::string& name) { return Rename(name); }
  TNodeName& operator=(std::string&& name) {
    if (name != *this) {
      std::string::operator=(std::move(name));
      Counted.fetch_add(1, std::memory_order_relaxed);
    }
    return *this;
  }
  TNodeName& operator=(const char* name) { return Rename(std::string_view(name)); }

  // How many renames the process has made so far.
  static std::uint64_t Renames() { return Counted.load(std::memory_order_relaxed); }

 private:
  TNodeName& Rename(std::string_view name) {
    if (name != std::string_view(*this)) {
      assign(name);
      Counted.fetch_add(1, std::memory_order_relaxed);
    }
    return *this;
  }

  static inline std::atomic<std::uint64_t> Counted{0};
};

}  // namespace XMLParser
