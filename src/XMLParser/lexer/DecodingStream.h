#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "XMLParser/framework/Stream.h"
#include "XMLParser/lexer/TextStart.h"

namespace XMLParser {

class TTextDecoder;

// Reads a stream (not owned) from its beginning, past its byte order mark,
// decoded into UTF-8. Bytes that are no character of the encoding, or a
// character cut by the end, raise EXMLParserError with fileName and the line
// they stand on: "Invalid UTF-16 text." and "Invalid UTF-32 text." for those
// forms, Format("Invalid byte sequence for the encoding \"%s\".", name) for
// the others; U+FFFE and U+FFFF raise Format("Character code %d is not
// allowed in an XML document.", code). Creating one for an encoding the C library does not know
// raises Format("Encoding \"%s\" is not supported.", name) at line 1.
// Seeks go to the beginning only (or tell the position).
class TDecodingStream final : public TStream {
 public:
  TDecodingStream(TStream* source, const TInputEncoding& encoding, const std::string& fileName);
  ~TDecodingStream() override;

  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;

 private:
  void Restart();
  // Decodes more of the source into Decoded; false at the end.
  bool Refill();
  [[noreturn]] void InvalidText(std::size_t decodedBefore) const;
  void RefuseNonCharacters() const;
  // Raises at the line of the decoded character at decodedBefore.
  [[noreturn]] void Raise(const std::string& message, std::size_t decodedBefore) const;

  TStream* Source;
  TInputEncoding Encoding;
  std::string FileName;
  std::unique_ptr<TTextDecoder> Decoder;
  std::string Raw;      // read bytes not yet decoded
  std::string Decoded;  // decoded text not yet handed out, from Taken on
  std::size_t Taken = 0;
  bool SourceEnded = false;
  std::int64_t Position = 0;
  // Line feeds decoded before Decoded.
  std::int32_t Lines = 0;
};

}  // namespace XMLParser
