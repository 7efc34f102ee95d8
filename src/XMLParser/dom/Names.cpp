#include "XMLParser/dom/Names.h"

#include <cstddef>
#include <cstdint>

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/framework/Strings.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// The lexer's character table, so that the tree accepts the names the
// parser reads.
bool allNameChars(const std::string& s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i) {
    if (!HasClass(s[i], CharClass::Name)) return false;
  }
  return true;
}

// The scan of RefPos from the 0-based index `from`, told where the last ';'
// of s stands (npos when there is none): a ch at or after that ';' can have
// no ';' behind it, so no call needs to look ahead to the end of s.
int refPosBefore(char ch, const std::string& s, std::size_t from, std::size_t lastSemicolon) {
  while (from < s.size()) {
    const std::size_t found = s.find(ch, from);
    if (found == std::string::npos) return 0;
    if (lastSemicolon == std::string::npos || found >= lastSemicolon) return static_cast<int>(found) + 1;
    from = s.find(';', found + 1);
  }
  return 0;
}

// The split of AreValidNames / AreValidTokens: pieces end at a blank that no
// ';' follows (see RefPos), the first one at the very first blank.
bool areValidPieces(const std::string& s, TStrings* list, bool (*isValid)(const std::string&)) {
  const std::size_t lastSemicolon = s.rfind(';');
  bool result = true;
  std::size_t start = 0;
  std::size_t sep = s.find(' ');
  while (sep != std::string::npos) {
    const std::string piece = s.substr(start, sep - start);
    result = result && isValid(piece);
    if (list != nullptr) list->Add(piece);
    start = sep + 1;
    const int next = refPosBefore(' ', s, sep + 1, lastSemicolon);
    sep = next == 0 ? std::string::npos : static_cast<std::size_t>(next - 1);
  }
  const std::string last = s.substr(start);
  result = result && isValid(last);
  if (list != nullptr) list->Add(last);
  return result;
}

// Two's complement reading of a 32-bit pattern, without relying on the
// implementation-defined unsigned to signed conversion.
std::int32_t toSigned32(std::uint32_t value) {
  if (value <= 0x7FFFFFFFu) return static_cast<std::int32_t>(value);
  return -static_cast<std::int32_t>(~value) - 1;
}

}  // namespace

bool isNameStartChar(unsigned char c) { return (CharClasses[c] & CharClass::NameStart) != 0; }

bool isNameChar(unsigned char c) { return (CharClasses[c] & CharClass::Name) != 0; }

bool isValidName(const std::string& s) {
  return !s.empty() && HasClass(s[0], CharClass::NameStart) && allNameChars(s, 1);
}

bool isValidToken(const std::string& s) { return !s.empty() && allNameChars(s, 0); }

bool AreValidNames(const std::string& s, TStrings* list) { return areValidPieces(s, list, isValidName); }

bool AreValidTokens(const std::string& s, TStrings* list) { return areValidPieces(s, list, isValidToken); }

bool isValidPIData(const std::string& target, const std::string& /*data*/) {
  // XML reserves the target "xml" itself, in any case, for its declarations.
  if (Trim(target).empty() || SameText(target, "xml")) return false;
  return isValidName(target);
}

int RefPos(char ch, const std::string& s, int start) {
  const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
  return refPosBefore(ch, s, from, s.rfind(';'));
}

// Digits are read from the last character backwards; 16^k vanishes in 32
// bits from k = 8 on, so only the last eight characters count.
int HexStrToInt(std::string_view s) {
  std::uint32_t sum = 0;
  std::uint32_t weight = 1;
  const std::size_t digits = s.size() < 8 ? s.size() : 8;
  for (std::size_t k = 0; k < digits; ++k) {
    const auto c = static_cast<unsigned char>(UpCase(s[s.size() - 1 - k]));
    const std::uint32_t digit = (c >= 'A' && c <= 'F') ? c - 'A' + 10u : static_cast<std::uint32_t>(c) - 48u;
    sum += digit * weight;
    weight <<= 4;
  }
  return toSigned32(sum);
}

bool CharacterReferenceCode(std::string_view digits, int& code) {
  if (digits.empty()) return false;
  if (digits[0] == 'x' || digits[0] == 'X') {
    code = HexStrToInt(digits.substr(1));
    return true;
  }
  return TryStrToInt(digits, code);
}

// Compared without regard to ASCII case. Every character of the names is a
// letter, so a character with the case bit set is that letter in either case.
bool PredefinedEntityCharacter(std::string_view name, char& character) {
  const auto is = [name](std::string_view lower) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
      if ((name[i] | 0x20) != lower[i]) return false;
    }
    return true;
  };
  char found = 0;
  switch (name.size()) {
    case 2:
      found = is("lt") ? '<' : is("gt") ? '>' : 0;
      break;
    case 3:
      found = is("amp") ? '&' : 0;
      break;
    case 4:
      found = is("apos") ? '\'' : is("quot") ? '"' : 0;
      break;
    default:
      break;
  }
  if (found == 0) return false;
  character = found;
  return true;
}

}  // namespace XMLParser
