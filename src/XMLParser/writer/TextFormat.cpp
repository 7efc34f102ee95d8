/*
 * Builds indentation and escapes one chosen character throughout a string. CharToReference turns
 * the character into an escape flag and leaves the replacing to AppendEscaped, which writes
 * through a small sink into a second string.
 */
#include "XMLParser/writer/TextFormat.h"

#include "XMLParser/writer/Escape.h"

namespace XMLParser {

namespace {

// Borrows the string it appends to, which must outlive it.
struct TStringSink {
  std::string& Text;
  void Put(const char* text, std::size_t size) { Text.append(text, size); }
};

// The escaping that replaces ch alone; 0 for a character without a
// predefined reference.
unsigned EscapeFlagOf(char ch) {
  static constexpr struct {
    char Ch;
    unsigned Flag;
  } kFlags[] = {
      {'&', escAmpersand}, {'<', escLessThan}, {'"', escQuote}, {'\'', escApostrophe}, {'>', escGreaterThan}};
  for (const auto& entry : kFlags) {
    if (entry.Ch == ch) return entry.Flag;
  }
  return 0;
}

}  // namespace

std::string LeadWhite(int level) { return std::string(level > 0 ? static_cast<std::size_t>(level) : 0, ' '); }

void CharToReference(std::string& buffer, char ch) {
  const unsigned flag = EscapeFlagOf(ch);
  if (flag == 0 || buffer.find(ch) == std::string::npos) return;
  std::string escaped;
  // Only an estimate: 80 characters reserve 98, and a longer result still grows.
  escaped.reserve(buffer.size() + buffer.size() / 8 + 8);
  TStringSink sink{escaped};
  AppendEscaped(sink, buffer, flag, SpecialBytes(flag));
  buffer.swap(escaped);
}

}  // namespace XMLParser
