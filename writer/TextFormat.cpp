#include "writer/TextFormat.h"

#include "writer/Escape.h"

namespace XMLParser {

namespace {

unsigned EscapeFlagOf(char ch) {
  switch (ch) {
    case '&': return escAmpersand;
    case '<': return escLessThan;
    case '"': return escQuote;
    case '\'': return escApostrophe;
    case '>': return escGreaterThan;
    default: return 0;
  }
}

}  // namespace

std::string LeadWhite(int level) { return std::string(level > 0 ? static_cast<std::size_t>(level) : 0, ' '); }

void CharToReference(std::string& buffer, char ch) {
  const unsigned flag = EscapeFlagOf(ch);
  if (flag == 0 || buffer.find(ch) == std::string::npos) return;
  std::string escaped;
  escaped.reserve(buffer.size() + buffer.size() / 8 + 8);
  AppendEscaped(escaped, buffer, flag);
  buffer.swap(escaped);
}

}  // namespace XMLParser
