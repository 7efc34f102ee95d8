#include "writer/RawContent.h"

namespace XMLParser {

namespace {

char QuoteFor(std::string_view text) {
  return text.find('"') != std::string_view::npos && text.find('\'') == std::string_view::npos ? '\'' : '"';
}

// Appends text, inserting `insert` before every occurrence of `second`
// that directly follows `first`.
void AppendSeparated(std::string& out, std::string_view text, char first, char second, std::string_view insert) {
  std::size_t run = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == second && text[i - 1] == first) {
      out.append(text.data() + run, i - run);
      out.append(insert.data(), insert.size());
      run = i;
    }
  }
  out.append(text.data() + run, text.size() - run);
}

}  // namespace

void AppendCommentText(std::string& out, std::string_view text) {
  AppendSeparated(out, text, '-', '-', " ");
  if (!text.empty() && text.back() == '-') out += ' ';
}

void AppendCDataContent(std::string& out, std::string_view text) {
  std::size_t run = 0;
  for (std::size_t end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>", end + 2)) {
    out.append(text.data() + run, end + 2 - run);
    out += "]]><![CDATA[";
    run = end + 2;
  }
  out.append(text.data() + run, text.size() - run);
}

void AppendQuoted(std::string& out, std::string_view text) {
  const char quote = QuoteFor(text);
  out += quote;
  out.append(text.data(), text.size());
  out += quote;
}

void AppendQuotedPIData(std::string& out, std::string_view text) {
  const char quote = QuoteFor(text);
  out += quote;
  AppendSeparated(out, text, '?', '>', " ");
  out += quote;
}

}  // namespace XMLParser
