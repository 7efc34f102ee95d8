#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

class TTextEncoder;
class TXMLDocument;

// The encoder a document is written with, or nil when its text goes out as
// the bytes it is held in. A document declared UTF-16 or UTF-32 (or read
// from it without a declaration) is written in that form with a byte order
// mark, little-endian unless the declaration or the reading says big-
// endian; a document whose text is UTF-8 (TextEncoding) is written in the
// encoding it declares. encoding: the name for messages. An encoding the C
// library does not know raises EConvertError Format("Encoding \"%s\" is not
// supported.", name).
std::unique_ptr<TTextEncoder> OutputEncoderOf(const TXMLDocument& document, std::string& encoding);

// A sink for the escaping passes that puts text into the buffer with every
// character its encoding cannot hold written as a character reference.
class TReferencingSink {
 public:
  explicit TReferencingSink(TWriteBuffer& out) : Out(out) {}
  void Put(const char* text, std::size_t size);

 private:
  TWriteBuffer& Out;
};

// Runs put(sink) with the buffer as the sink, or a TReferencingSink over it
// where the buffer's encoding does not hold every character: for text,
// attribute values, defaults and entity values, where references stand
// for characters.
template <typename Put>
void PutWithReferences(TWriteBuffer& out, Put&& put) {
  if (out.NeedsReferences()) {
    TReferencingSink sink(out);
    put(sink);
  } else {
    put(out);
  }
}

}  // namespace XMLParser
