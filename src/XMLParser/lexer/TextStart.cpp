#include "XMLParser/lexer/TextStart.h"

#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/framework/TextCodec.h"
#include "XMLParser/lexer/DecodingStream.h"
#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value of the encoding pseudo-attribute of the XML or text declaration
// at the start of text, read from its bytes (the declaration is ASCII in
// every encoding that is decoded by its name); empty when there is none.
std::string DeclaredEncoding(std::string_view text) {
  if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !IsBlank(text[5])) return std::string();
  const std::string_view declaration = text.substr(0, text.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return std::string();
  at += 8;
  while (at < declaration.size() && IsBlank(declaration[at])) ++at;
  if (at == declaration.size() || declaration[at] != '=') return std::string();
  ++at;
  while (at < declaration.size() && IsBlank(declaration[at])) ++at;
  if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return std::string();
  const std::size_t close = declaration.find(declaration[at], at + 1);
  if (close == std::string_view::npos) return std::string();
  return std::string(declaration.substr(at + 1, close - at - 1));
}

}  // namespace

TInputEncoding FindInputEncoding(std::string_view start, bool decodeDeclared, const std::string& fileName) {
  const TTextStart found = DetectTextStart(start);
  if (found.UnusualOrder) throw EXMLParserError("Invalid UTF-32 text.", fileName, 1);
  TInputEncoding encoding;
  encoding.MarkLength = found.MarkLength;
  if (found.Form != TUnicodeForm::None) {
    encoding.Name = UnicodeFormName(found.Form);
  } else if (decodeDeclared) {
    encoding.Name = DeclaredEncoding(start.substr(found.MarkLength));
    // Text that is not in a Unicode form although it says so can only be
    // the UTF-8 it is read as.
    if (encoding.Name.empty() || DeclaredUnicodeForm(encoding.Name) != TUnicodeForm::None)
      encoding.Name = "UTF-8";
  }
  return encoding;
}

void CheckDeclaredEncoding(std::string_view decodedStart, const std::string& encoding,
                           const std::string& fileName) {
  const TUnicodeForm form = DeclaredUnicodeForm(encoding);
  if (form == TUnicodeForm::None) return;
  const std::string declared = DeclaredEncoding(decodedStart);
  const TUnicodeForm named = DeclaredUnicodeForm(declared);
  if (declared.empty() || (named != TUnicodeForm::None && IsUTF16(named) == IsUTF16(form))) return;
  throw EXMLParserError(Format("Encoding declaration: \"%s\" is not the encoding of the text, %s.", declared,
                               IsUTF16(form) ? "UTF-16" : "UTF-32"),
                        fileName, 1);
}

std::string DecodedFileText(std::string text, bool decodeDeclared, const std::string& fileName) {
  const TInputEncoding encoding = FindInputEncoding(text, decodeDeclared, fileName);
  if (encoding.Name.empty()) return text.erase(0, encoding.MarkLength);
  TPointerStream source(text);
  TDecodingStream decoding(&source, encoding, fileName);
  std::string decoded;
  char chunk[16 * 1024];
  for (int got; (got = decoding.Read(chunk, sizeof chunk)) > 0;)
    decoded.append(chunk, static_cast<std::size_t>(got));
  CheckDeclaredEncoding(decoded, encoding.Name, fileName);
  return decoded;
}

}  // namespace XMLParser
