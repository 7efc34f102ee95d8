/*
 * Moves bytes to and from strings, growable buffers, caller-owned memory and POSIX descriptors
 * behind one interface. Each stream supplies Read, Write and Seek, and TStream builds position,
 * size and exact-count transfers on those three. The in-memory streams pass their container and
 * Pos to shared templates, which rely on Pos staying between 0 and the size. The file stream
 * leaves its position to the kernel, so a seek there may land past the end.
 */
#include "XMLParser/framework/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "XMLParser/framework/Descriptor.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// Transfers larger than an int are split into chunks the stream interface can carry.
constexpr std::size_t kMaxChunk = INT_MAX;
constexpr int kReadChunk = 64 * 1024;

void WriteAll(TStream& stream, const char* data, std::size_t size) {
  while (size > 0) {
    const int chunk = static_cast<int>(std::min(size, kMaxChunk));
    stream.WriteBuffer(data, chunk);
    data += chunk;
    size -= static_cast<std::size_t>(chunk);
  }
}

// Position a seek aims at, saturated at the limits of the type; false for an
// unknown origin.
bool SeekTarget(std::int64_t offset, int origin, std::int64_t position, std::int64_t size,
                std::int64_t& target) {
  std::int64_t base = 0;
  switch (origin) {
    case soFromBeginning:
      base = 0;
      break;
    case soFromCurrent:
      base = position;
      break;
    case soFromEnd:
      base = size;
      break;
    default:
      return false;
  }
  // The limit chosen follows the offset's sign: position 5 plus INT64_MAX overflows and becomes
  // INT64_MAX, which SeekIn then clamps to the size.
  if (__builtin_add_overflow(base, offset, &target)) target = offset > 0 ? INT64_MAX : INT64_MIN;
  return true;
}

// The in-memory streams share their behaviour over any contiguous byte container:
// reads stop at the end, writes overwrite and extend, seeks stay within [0, size].
template <typename Buffer>
int ReadFrom(const Buffer& bytes, std::int64_t& pos, void* buffer, int count) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (count <= 0 || pos >= size) return 0;
  // With 10 bytes, pos 8 and count 5, n is 2 and pos ends at 10, so the next call returns 0.
  const int n = static_cast<int>(std::min<std::int64_t>(count, size - pos));
  std::memcpy(buffer, bytes.data() + pos, static_cast<std::size_t>(n));
  pos += n;
  return n;
}

// Room for a write that ends at end: the position is never past the size,
// so every byte added is written at once.
void GrowForWrite(std::string& bytes, std::size_t end) { bytes.resize(end); }
void GrowForWrite(TByteBuffer& bytes, std::size_t end) { bytes.resizeUninitialized(end); }

template <typename Buffer>
int WriteTo(Buffer& bytes, std::int64_t& pos, const void* buffer, int count) {
  if (count <= 0) return 0;
  // With 5 bytes, pos 3 and count 4, end is 7: the buffer grows by two, the last two old bytes are
  // overwritten and two new ones follow.
  const auto end = static_cast<std::size_t>(pos) + static_cast<std::size_t>(count);
  if (end > bytes.size()) GrowForWrite(bytes, end);
  std::memcpy(bytes.data() + pos, buffer, static_cast<std::size_t>(count));
  pos += count;
  return count;
}

template <typename Buffer>
std::int64_t SeekIn(const Buffer& bytes, std::int64_t& pos, std::int64_t offset, int origin) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  std::int64_t target = 0;
  // A target outside the data is not a failure: from the end of 10 bytes, offset -3 gives 7 and
  // -20 gives 0. An unknown origin returns -1 and leaves pos unchanged.
  if (!SeekTarget(offset, origin, pos, size, target)) return -1;
  pos = std::clamp<std::int64_t>(target, 0, size);
  return pos;
}

template <typename Buffer>
void ResizeTo(Buffer& bytes, std::int64_t& pos, std::int64_t newSize) {
  // Must come before the cast, which would turn a negative size into a huge unsigned one.
  if (newSize < 0) throw EWriteError(Format("Invalid stream size (%lld)", static_cast<long long>(newSize)));
  bytes.resize(static_cast<std::size_t>(newSize));
  // WriteTo copies at pos without checking it, so a cut must pull pos back inside the container.
  pos = std::min(pos, newSize);
}

}  // namespace

// ---- TStream

void TStream::SetSize(std::int64_t newSize) { Seek(newSize, soFromBeginning); }

std::int64_t TStream::Position() { return Seek(0, soFromCurrent); }

void TStream::SetPosition(std::int64_t position) { Seek(position, soFromBeginning); }

std::int64_t TStream::Size() {
  const std::int64_t position = Seek(0, soFromCurrent);
  const std::int64_t size = Seek(0, soFromEnd);
  Seek(position, soFromBeginning);
  return size;
}

// A short transfer raises after the bytes that did fit have moved; nothing is rolled back. A count
// of 0 never reaches Write.
void TStream::WriteBuffer(const void* buffer, int count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

void TStream::ReadBuffer(void* buffer, int count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteString(const std::string& text) { WriteAll(*this, text.data(), text.size()); }

// ---- TStringStream

TStringStream::TStringStream(const std::string& data) : Data(data) {}

int TStringStream::Read(void* buffer, int count) { return ReadFrom(Data, Pos, buffer, count); }

int TStringStream::Write(const void* buffer, int count) { return WriteTo(Data, Pos, buffer, count); }

std::int64_t TStringStream::Seek(std::int64_t offset, int origin) {
  return SeekIn(Data, Pos, offset, origin);
}

void TStringStream::SetSize(std::int64_t newSize) { ResizeTo(Data, Pos, newSize); }

// ---- TMemoryStream

int TMemoryStream::Read(void* buffer, int count) { return ReadFrom(Bytes, Pos, buffer, count); }

int TMemoryStream::Write(const void* buffer, int count) { return WriteTo(Bytes, Pos, buffer, count); }

std::int64_t TMemoryStream::Seek(std::int64_t offset, int origin) {
  return SeekIn(Bytes, Pos, offset, origin);
}

void TMemoryStream::SetSize(std::int64_t newSize) { ResizeTo(Bytes, Pos, newSize); }

void TMemoryStream::Clear() {
  Bytes.clear();
  Pos = 0;
}

// Reads until end of file rather than trusting the reported size, so that
// pipes and files whose size is not known in advance load completely.
void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
  TByteBuffer loaded;
  int n = 0;
  do {
    const std::size_t used = loaded.size();
    // Grows by a whole chunk, then cuts to what arrived: with used at 65536 and n at 100, the size
    // goes to 131072 and back to 65636.
    loaded.resizeUninitialized(used + kReadChunk);
    n = file.Read(loaded.data() + used, kReadChunk);
    loaded.resizeUninitialized(used + static_cast<std::size_t>(n));
  } while (n > 0);
  // Swapped in after the loop, so an exception from opening the file or growing the buffer leaves
  // the old bytes and position as they were.
  Bytes.swap(loaded);
  Pos = 0;
}

// ---- TPointerStream

TPointerStream::TPointerStream(const void* data, std::size_t size)
    : Bytes(static_cast<const char*>(data), size) {}

int TPointerStream::Read(void* buffer, int count) { return ReadFrom(Bytes, Pos, buffer, count); }

// Returning 0 makes WriteBuffer and WriteString raise EWriteError for nonempty data.
int TPointerStream::Write(const void*, int) { return 0; }

std::int64_t TPointerStream::Seek(std::int64_t offset, int origin) {
  return SeekIn(Bytes, Pos, offset, origin);
}

void TPointerStream::SetSize(std::int64_t) { throw EWriteError("Stream write error"); }

// ---- TFileStream

namespace {

int OpenFlags(unsigned mode) {
  // The mask drops the share bits, so 0x0040 alone opens read-only; the value 3 names no access
  // mode and gives -1.
  switch (mode & 0x0003u) {
    case fmOpenRead:
      return O_RDONLY;
    case fmOpenWrite:
      return O_WRONLY;
    case fmOpenReadWrite:
      return O_RDWR;
    default:
      return -1;
  }
}

// Opens the file; a directory is refused here because POSIX lets it be opened
// for reading and only fails later, on the first read.
int OpenExisting(const std::string& fileName, unsigned mode) {
  const int flags = OpenFlags(mode);
  if (flags == -1) {
    // The constructor builds its message from errno, so a refusal made without a failed system
    // call has to set it.
    errno = EINVAL;
    return -1;
  }
  const int fd = ::open(fileName.c_str(), flags | O_CLOEXEC);
  struct stat info {};
  if (fd != -1 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    // Set after close, which may itself change errno.
    errno = EISDIR;
    return -1;
  }
  return fd;
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName, unsigned mode) : Name(fileName) {
  // fmCreate spans several bits, so all of them must be present; the access bits are then ignored
  // and the file opens for reading and writing.
  if ((mode & fmCreate) == fmCreate) {
    Fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd == -1)
      throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, std::strerror(errno)));
  } else {
    Fd = OpenExisting(fileName, mode);
    if (Fd == -1) throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, std::strerror(errno)));
  }
}

TFileStream::~TFileStream() {
  if (Fd != -1) ::close(Fd);
}

int TFileStream::Read(void* buffer, int count) { return ReadDescriptor(Fd, buffer, count); }

int TFileStream::Write(const void* buffer, int count) { return WriteDescriptor(Fd, buffer, count); }

std::int64_t TFileStream::Seek(std::int64_t offset, int origin) {
  static_assert(soFromBeginning == SEEK_SET && soFromCurrent == SEEK_CUR && soFromEnd == SEEK_END);
  return ::lseek(Fd, static_cast<off_t>(offset), origin);
}

void TFileStream::SetSize(std::int64_t newSize) {
  if (::ftruncate(Fd, static_cast<off_t>(newSize)) == -1) {
    // Saved at once, because the calls that build the message may change errno.
    const int code = errno;
    EOSError error(Format("Cannot set the size of file \"%s\". %s", Name, std::strerror(code)));
    error.ErrorCode = code;
    throw error;
  }
  // ftruncate leaves the offset alone; without this, a write after a cut would start past the end
  // and leave a gap of zeros.
  if (Position() > newSize) Seek(newSize, soFromBeginning);
}

}  // namespace XMLParser
