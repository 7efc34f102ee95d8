/*
 * Collects the text of one write in memory and passes it to a target stream in large chunks,
 * converted from UTF-8 while an encoder is set. Appending calls MakeRoom when the block is full;
 * Flush empties it through WriteOut, by way of FlushEncoded during an encoding. The target is
 * borrowed and must outlive the buffer. TWriteSession lets nested nodes share the outermost
 * buffer.
 */
#include "XMLParser/writer/WriteBuffer.h"

#include <algorithm>
#include <climits>
#include <typeinfo>

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/framework/TextCodec.h"

namespace XMLParser {

TWriteLayout WriteLayoutOf(const TXMLNode& node) {
  return node.OwnerDocument != nullptr ? node.OwnerDocument->WriteLayout : wlIndented;
}

TWriteBuffer::TWriteBuffer(TStream* target, TFileTransaction* transaction, bool strict)
    : Target(target), Files(transaction), Strict(strict) {
  if (Target == nullptr) throw EWriteError("Stream write error");
}

TWriteBuffer* TWriteBuffer::Of(TStream* stream) {
  // The class is final, so comparing the dynamic type is exact and cheap.
  return stream != nullptr && typeid(*stream) == typeid(TWriteBuffer) ? static_cast<TWriteBuffer*>(stream)
                                                                      : nullptr;
}

// Flushing first leaves nothing to copy into a new block. The first call allocates 64 KiB; a later
// piece of 100000 bytes gets a block of exactly that size.
void TWriteBuffer::MakeRoom(std::size_t size) {
  Flush();
  if (size <= Capacity) return;
  Capacity = std::max(size, kChunk);
  Data.reset(new char[Capacity]);
}

// Does not flush, so text still collected is dropped. Defined here because unique_ptr needs the
// complete TTextEncoder, which the header only declares.
TWriteBuffer::~TWriteBuffer() = default;

void TWriteBuffer::Flush() {
  if (Encoding) return FlushEncoded();
  const std::size_t size = Used;
  // Reset before writing, so that bytes whose write raised are not offered again by a later flush.
  Used = 0;
  WriteOut(Data.get(), size);
}

void TWriteBuffer::WriteOut(const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    // Write takes its count as an int, so larger blocks go out in several calls; a partial write
    // continues with the rest.
    const int chunk = static_cast<int>(std::min<std::size_t>(size - done, INT_MAX));
    const int written = Target->Write(bytes + done, chunk);
    if (written <= 0 || written > chunk) break;
    done += static_cast<std::size_t>(written);
  }
  if (done < size && Strict) throw EWriteError("Stream write error");
}

void TWriteBuffer::BeginEncoding(std::unique_ptr<TTextEncoder> encoder, const std::string& encoding) {
  // Text collected so far must leave unconverted, before the encoder is set.
  Flush();
  Encoding = std::move(encoder);
  EncodingName = encoding;
  Carry.clear();
  const std::string_view start = Encoding->Start();
  WriteOut(start.data(), start.size());
}

void TWriteBuffer::EndEncoding() {
  FlushEncoded();
  // No more text can complete a character that is still cut here.
  if (!Carry.empty()) CannotEncode(Carry.data(), Carry.data() + Carry.size());
  std::string end;
  Encoding->Finish(end);
  Encoding.reset();
  WriteOut(end.data(), end.size());
}

bool TWriteBuffer::NeedsReferences() const { return Encoding && !Encoding->HoldsAll(); }

void TWriteBuffer::FlushEncoded() {
  Carry.append(Data.get(), Used);
  Used = 0;
  const char* in = Carry.data();
  const char* end = in + Carry.size();
  std::string encoded;
  if (!Encoding->Encode(in, end, encoded)) CannotEncode(in, end);
  // Encode has moved in past what it converted. If a flush ends after the first byte of a two-byte
  // character, that byte stays and the next flush puts its second byte behind it.
  Carry.erase(0, static_cast<std::size_t>(in - Carry.data()));
  WriteOut(encoded.data(), encoded.size());
}

void TWriteBuffer::CannotEncode(const char* at, const char* end) const {
  std::uint32_t code = 0;
  const std::size_t length = ReadUtf8(at, end, code);
  if (length == 0) throw EConvertError(Format("Invalid byte sequence for the encoding \"%s\".", "UTF-8"));
  throw EConvertError(Format("Character \"%s\" cannot be written in the encoding \"%s\".",
                             std::string(at, length), EncodingName));
}

int TWriteBuffer::Read(void* buffer, int count) {
  // The target's position is right only once the collected text has reached it; Seek and SetSize
  // flush for the same reason.
  Flush();
  return Target->Read(buffer, count);
}

int TWriteBuffer::Write(const void* buffer, int count) {
  if (count <= 0) return 0;
  Put(static_cast<const char*>(buffer), static_cast<std::size_t>(count));
  return count;
}

std::int64_t TWriteBuffer::Seek(std::int64_t offset, int origin) {
  Flush();
  return Target->Seek(offset, origin);
}

void TWriteBuffer::SetSize(std::int64_t newSize) {
  Flush();
  Target->SetSize(newSize);
}

TWriteSession::TWriteSession(TStream* stream, TWriteLayout layout) : Buffer(TWriteBuffer::Of(stream)) {
  // A stream that is already a buffer keeps its own layout; the one passed in is ignored.
  if (Buffer == nullptr) {
    Buffer = &Own.emplace(stream);
    Buffer->SetLayout(layout);
  }
}

TWriteSession::~TWriteSession() {
  if (Finished || !Own) return;
  try {
    Own->Flush();
  } catch (...) {
    // Already leaving by an exception; that one is the one to report.
  }
}

void TWriteSession::Finish() {
  // Set first, so that when this flush raises, the destructor does not flush again.
  Finished = true;
  if (Own) Own->Flush();
}

}  // namespace XMLParser
