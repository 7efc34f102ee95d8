#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "XMLParser/framework/ByteBuffer.h"
#include "XMLParser/framework/Object.h"

namespace XMLParser {

// Seek origins.
constexpr int soFromBeginning = 0;
constexpr int soFromCurrent = 1;
constexpr int soFromEnd = 2;

// Abstract byte stream.
class TStream : public TObject {
 public:
  virtual int Read(void* buffer, int count) = 0;
  virtual int Write(const void* buffer, int count) = 0;
  // Returns the new position, or -1 when the seek is impossible (unknown
  // origin, or a file position before the start).
  virtual std::int64_t Seek(std::int64_t offset, int origin) = 0;
  // Default: seek to newSize; streams that can change their size override it.
  virtual void SetSize(std::int64_t newSize);

  std::int64_t Position();
  void SetPosition(std::int64_t position);
  std::int64_t Size();

  // Read or write exactly count bytes, else raise EReadError / EWriteError.
  void WriteBuffer(const void* buffer, int count);
  void ReadBuffer(void* buffer, int count);
  // Writes the bytes of text (convenience for writers).
  void WriteString(const std::string& text);
};

// The in-memory streams below read up to their end, overwrite and extend on
// write, and keep the position within [0, Size] on seek. SetSize cuts or
// zero-fills and brings a position past the new end back to it; a negative
// size raises EWriteError.

// A stream over an in-memory string.
class TStringStream : public TStream {
 public:
  explicit TStringStream(const std::string& data = "");
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  void SetSize(std::int64_t newSize) override;
  const std::string& DataString() const { return Data; }

 private:
  std::string Data;
  std::int64_t Pos = 0;
};

// A growable in-memory byte stream.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  void SetSize(std::int64_t newSize) override;
  const char* Memory() const { return Bytes.data(); }
  void Clear();
  void LoadFromFile(const std::string& fileName);

 private:
  TByteBuffer Bytes;
  std::int64_t Pos = 0;
};

// A read-only stream over bytes that the caller owns and keeps alive and
// unchanged while the stream is in use, such as a document already in
// memory: reading it takes no copy. Reads and seeks behave as in the
// streams above; Write transfers nothing and SetSize raises EWriteError.
class TPointerStream : public TStream {
 public:
  TPointerStream(const void* data, std::size_t size);
  explicit TPointerStream(std::string_view data) : TPointerStream(data.data(), data.size()) {}
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  void SetSize(std::int64_t newSize) override;
  const char* Memory() const { return Bytes.data(); }

 private:
  std::string_view Bytes;
  std::int64_t Pos = 0;
};

// Open modes of TFileStream (combine one access mode with one share mode).
constexpr unsigned fmOpenRead = 0x0000;
constexpr unsigned fmOpenWrite = 0x0001;
constexpr unsigned fmOpenReadWrite = 0x0002;
constexpr unsigned fmCreate = 0xFF00;  // create or truncate, read/write
constexpr unsigned fmShareDenyNone = 0x0040;

// A stream over a named file (POSIX file descriptor). Opening a missing or
// unreadable file, or a directory, raises EFOpenError; failing to create one
// raises EFCreateError. Share modes have no POSIX counterpart and are ignored.
// Read and Write return the bytes transferred (0 on failure); SetSize raises
// EOSError when the file cannot be resized.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& fileName, unsigned mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  void SetSize(std::int64_t newSize) override;
  const std::string& FileName() const { return Name; }
  int Handle() const { return Fd; }

 private:
  std::string Name;
  int Fd = -1;
};

}  // namespace XMLParser
