/*
 * Presents a source stream in another encoding as a stream of UTF-8. Read hands out Decoded and
 * calls Refill when it is used up; Refill reads raw bytes, decodes them and checks the result
 * before any of it is handed out. Lines counts the line feeds of earlier blocks, so that errors
 * can name their line.
 */
#include "XMLParser/lexer/DecodingStream.h"

#include <algorithm>
#include <cstring>

#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/framework/TextCodec.h"
#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

namespace {

// The number of bytes asked of the source at a time.
constexpr int kRawChunk = 64 * 1024;

std::string InvalidTextMessage(const std::string& encoding) {
  // Eight characters fit "UTF-16LE" and "UTF-16BE"; the comparison heeds case, and other spellings
  // get the general message.
  if (encoding.rfind("UTF-16", 0) == 0 && encoding.size() == 8) return "Invalid UTF-16 text.";
  if (encoding.rfind("UTF-32", 0) == 0 && encoding.size() == 8) return "Invalid UTF-32 text.";
  return Format("Invalid byte sequence for the encoding \"%s\".", encoding);
}

}  // namespace

TDecodingStream::TDecodingStream(TStream* source, const TInputEncoding& encoding, const std::string& fileName)
    : Source(source), Encoding(encoding), FileName(fileName) {
  Restart();
}

TDecodingStream::~TDecodingStream() = default;

// Serves the constructor and the rewind alike. A new decoder also drops any shift state left by
// the text read so far.
void TDecodingStream::Restart() {
  Decoder = TTextDecoder::Create(Encoding.Name);
  if (!Decoder)
    throw EXMLParserError(Format("Encoding \"%s\" is not supported.", Encoding.Name), FileName, 1);
  Source->Seek(static_cast<std::int64_t>(Encoding.MarkLength), soFromBeginning);
  Raw.clear();
  Decoded.clear();
  Taken = 0;
  SourceEnded = false;
  Position = 0;
  Lines = 0;
}

// Returns fewer bytes than count only at the end of the text. Position counts UTF-8 bytes handed
// out, not bytes of the source.
int TDecodingStream::Read(void* buffer, int count) {
  char* to = static_cast<char*>(buffer);
  int done = 0;
  while (done < count && (Taken < Decoded.size() || Refill())) {
    const std::size_t part = std::min(static_cast<std::size_t>(count - done), Decoded.size() - Taken);
    std::memcpy(to + done, Decoded.data() + Taken, part);
    Taken += part;
    done += static_cast<int>(part);
  }
  Position += done;
  return done;
}

bool TDecodingStream::Refill() {
  // Must come before the clear, as the line feeds of the old block are counted from its text.
  Lines += static_cast<std::int32_t>(std::count(Decoded.begin(), Decoded.end(), '\n'));
  Decoded.clear();
  Taken = 0;
  // A read may bring only part of a character, such as one byte of UTF-16; returning then would
  // look like the end, so reading goes on.
  while (Decoded.empty()) {
    if (!SourceEnded) {
      const std::size_t kept = Raw.size();
      Raw.resize(kept + kRawChunk);
      const int got = Source->Read(Raw.data() + kept, kRawChunk);
      Raw.resize(kept + static_cast<std::size_t>(std::max(got, 0)));
      SourceEnded = got <= 0;
    }
    const char* in = Raw.data();
    const bool valid = Decoder->Decode(in, Raw.data() + Raw.size(), Decoded);
    // The bytes of a cut character move to the front, where the next read is appended to them.
    Raw.erase(0, static_cast<std::size_t>(in - Raw.data()));
    // A character cut by the end of the text is as invalid as a wrong one.
    if (!valid || (SourceEnded && !Raw.empty())) InvalidText(Decoded.size());
    RefuseNonCharacters();
    if (SourceEnded) break;
  }
  return !Decoded.empty();
}

void TDecodingStream::InvalidText(std::size_t decodedBefore) const {
  Raise(InvalidTextMessage(Encoding.Name), decodedBefore);
}

// U+FFFE and U+FFFF are no characters of XML; in text that was decoded
// they cannot be told from a wrong byte order.
void TDecodingStream::RefuseNonCharacters() const {
  // In UTF-8 the two are EF BF BE and EF BF BF; other characters with the same first two bytes,
  // such as U+FFFD (EF BF BD), pass.
  for (std::size_t at = Decoded.find("\xEF\xBF"); at != std::string::npos;
       at = Decoded.find("\xEF\xBF", at + 1)) {
    const char last = at + 2 < Decoded.size() ? Decoded[at + 2] : 0;
    if (last == '\xBE' || last == '\xBF')
      Raise(Format("Character code %d is not allowed in an XML document.", last == '\xBE' ? 0xFFFE : 0xFFFF),
            at);
  }
}

void TDecodingStream::Raise(const std::string& message, std::size_t decodedBefore) const {
  const auto before = static_cast<std::ptrdiff_t>(decodedBefore);
  const auto lines = std::count(Decoded.begin(), Decoded.begin() + before, '\n');
  throw EXMLParserError(message, FileName, Lines + static_cast<std::int32_t>(lines) + 1);
}

int TDecodingStream::Write(const void*, int) { return 0; }

// Any move other than a rewind returns -1 and leaves the reading position as it was.
std::int64_t TDecodingStream::Seek(std::int64_t offset, int origin) {
  if (offset == 0 && origin == soFromCurrent) return Position;
  if (offset != 0 || origin != soFromBeginning) return -1;
  Restart();
  return 0;
}

}  // namespace XMLParser
