#include "XMLParser/writer/WriteBuffer.h"

#include <algorithm>
#include <climits>
#include <typeinfo>

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/Exception.h"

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

void TWriteBuffer::MakeRoom(std::size_t size) {
  Flush();
  if (size <= Capacity) return;
  Capacity = std::max(size, kChunk);
  Data.reset(new char[Capacity]);
}

void TWriteBuffer::Flush() {
  std::size_t done = 0;
  while (done < Used) {
    const int chunk = static_cast<int>(std::min<std::size_t>(Used - done, INT_MAX));
    const int written = Target->Write(Data.get() + done, chunk);
    if (written <= 0 || written > chunk) break;
    done += static_cast<std::size_t>(written);
  }
  const bool lost = done < Used;
  Used = 0;
  if (lost && Strict) throw EWriteError("Stream write error");
}

int TWriteBuffer::Read(void* buffer, int count) {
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
  Finished = true;
  if (Own) Own->Flush();
}

}  // namespace XMLParser
