/*
 * Chooses the encoder for a document's output and replaces characters that encoding cannot hold by
 * references. Unicode forms are settled first, from the declared name and the encoding the source
 * was read in; other encodings get an encoder only when the held text has to be converted.
 */
#include "XMLParser/writer/OutputEncoding.h"

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/framework/TextCodec.h"

namespace XMLParser {

namespace {

bool NamesByteOrder(const std::string& encoding) {
  if (encoding.size() < 2) return false;
  const std::string last = encoding.substr(encoding.size() - 2);
  return SameText(last, "LE") || SameText(last, "BE");
}

// The Unicode form the document goes out in, None for any other encoding.
TUnicodeForm OutputForm(const TXMLDocument& document) {
  const std::string declared = document.getEncoding();
  const TUnicodeForm read = DeclaredUnicodeForm(document.SourceEncoding);
  if (declared.empty()) return read;
  const TUnicodeForm form = DeclaredUnicodeForm(declared);
  // A declared name without a byte order does not override the order the document was read in; one
  // ending in LE or BE does.
  if (form != TUnicodeForm::None && !NamesByteOrder(declared) && read == SwappedForm(form)) return read;
  return form;
}

}  // namespace

std::unique_ptr<TTextEncoder> OutputEncoderOf(const TXMLDocument& document, std::string& encoding) {
  const TUnicodeForm form = OutputForm(document);
  encoding = document.getEncoding();
  if (form != TUnicodeForm::None) {
    if (encoding.empty()) encoding = UnicodeFormName(form);
    return TTextEncoder::Create(form);
  }
  if (document.TextEncoding.empty() || encoding.empty() || IsUTF8Name(encoding)) return nullptr;
  std::unique_ptr<TTextEncoder> encoder = TTextEncoder::Create(encoding);
  if (!encoder) throw EConvertError(Format("Encoding \"%s\" is not supported.", encoding));
  return encoder;
}

void TReferencingSink::Put(const char* text, std::size_t size) {
  // Needs a buffer that has an encoder; PutWithReferences comes here only when the buffer reports
  // that it needs references.
  TTextEncoder& encoder = *Out.Encoder();
  const char* end = text + size;
  const char* run = text;
  for (const char* at = text; at != end;) {
    if (static_cast<unsigned char>(*at) < 0x80) {
      ++at;
      continue;
    }
    std::uint32_t code = 0;
    const std::size_t length = ReadUtf8(at, end, code);
    // Bytes that are no UTF-8 are left for the encoder to refuse.
    if (length == 0 || encoder.Holds(code)) {
      at += length == 0 ? 1 : length;
      continue;
    }
    // Held characters are passed on in whole runs, and a run ends just before a character that
    // needs a reference. With an encoder that lacks U+00E9, "aéb" goes out as "a", "&#xE9;" and
    // "b".
    Out.Put(run, static_cast<std::size_t>(at - run));
    Out << "&#x" << Format("%X", static_cast<unsigned>(code)) << ';';
    at += length;
    run = at;
  }
  Out.Put(run, static_cast<std::size_t>(end - run));
}

}  // namespace XMLParser
