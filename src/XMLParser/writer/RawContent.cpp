/*
 * Appends text to the write buffer in the places where XML expands no references, so it breaks up
 * or quotes the text instead of escaping it. Each appender has RefuseUnwritable check the whole
 * text before it puts anything out, then copies the unchanged runs between the spots it changes.
 * The delimiters around a comment, CDATA section or instruction are left to the caller.
 */
#include "XMLParser/writer/RawContent.h"

#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/writer/Escape.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

// Puts text, with a blank before every `second` that directly follows `first`.
void PutSeparated(TWriteBuffer& out, std::string_view text, char first, char second) {
  const char pair[] = {first, second};
  const std::string_view separated(pair, 2);
  std::size_t run = 0;
  // The search resumes one character on, not two, so overlapping pairs are found: "---" goes out
  // as "- - -".
  for (std::size_t at = text.find(separated); at != std::string_view::npos;
       at = text.find(separated, at + 1)) {
    out << text.substr(run, at + 1 - run) << ' ';
    run = at + 1;
  }
  out << text.substr(run);
}

}  // namespace

char QuoteFor(std::string_view text) {
  return text.find('"') != std::string_view::npos && text.find('\'') == std::string_view::npos ? '\'' : '"';
}

void PutCommentText(TWriteBuffer& out, std::string_view text) {
  RefuseUnwritable(text);
  PutSeparated(out, text, '-', '-');
  // A final hyphen would otherwise run into the closing "-->", and a comment may not contain "--".
  if (!text.empty() && text.back() == '-') out << ' ';
}

void PutCDataContent(TWriteBuffer& out, std::string_view text) {
  RefuseUnwritable(text);
  std::size_t run = 0;
  // The cut falls after "]]", so "a]]>b" goes out as "a]]", the section change, then ">b".
  for (std::size_t end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>", end + 2)) {
    out << text.substr(run, end + 2 - run) << "]]><![CDATA[";
    run = end + 2;
  }
  out << text.substr(run);
}

void PutQuoted(TWriteBuffer& out, std::string_view text) {
  RefuseUnwritable(text);
  const char quote = QuoteFor(text);
  out << quote << text << quote;
}

void PutPIData(TWriteBuffer& out, std::string_view text) {
  RefuseUnwritable(text);
  const bool doubleQuotes = text.find('"') != std::string_view::npos;
  const bool singleQuotes = text.find('\'') != std::string_view::npos;
  const bool leadingWhiteSpace = !text.empty() && static_cast<unsigned char>(text[0]) <= ' ';
  // Reading drops the white space the data begins with: such data is
  // written quoted, which no quotation mark can do when it holds both.
  if (leadingWhiteSpace && doubleQuotes && singleQuotes) {
    throw EConvertError(
        "Processing-instruction data that begins with white space and holds both quotation marks cannot be "
        "written in an XML document.");
  }
  // 0 means that the data goes out without added quotes.
  char quote = 0;
  if (IsQuotedPIData(text)) {
    quote = text[0] == '"' ? '\'' : '"';
  } else if (!doubleQuotes && !singleQuotes) {
    quote = '"';
  } else if (leadingWhiteSpace && !(doubleQuotes && singleQuotes)) {
    // Exactly one kind of quote occurs here, so QuoteFor picks the other.
    quote = QuoteFor(text);
  }
  if (quote != 0) out << quote;
  PutSeparated(out, text, '?', '>');
  if (quote != 0) out << quote;
}

}  // namespace XMLParser
