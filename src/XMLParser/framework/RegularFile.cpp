#include "XMLParser/framework/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : Fd(fd) {}
  ~TDescriptor() {
    if (Fd != -1) ::close(Fd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int get() const { return Fd; }

 private:
  int Fd;
};

// Reads up to limit bytes; false on a read error. The first read asks for
// the expected size and one byte more, so that a file of that size is read
// at once into text sized for it (each read's room is zero-filled first);
// reads after it ask for more and more, up to a chunk.
bool ReadUpTo(int fd, std::uint64_t limit, std::size_t expected, std::string& text) {
  constexpr std::size_t Chunk = 64 * 1024;
  std::size_t room = expected + 1;
  while (text.size() < limit) {
    const std::size_t used = text.size();
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(room, limit - used));
    room = std::min(Chunk, std::max<std::size_t>(4096, room * 2));
    text.resize(used + wanted);
    const ssize_t n = ::read(fd, &text[used], wanted);
    if (n < 0 && errno == EINTR) {
      text.resize(used);
      continue;
    }
    text.resize(used + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n <= 0) return n == 0;
  }
  return true;
}

}  // namespace

TRegularFile ReadRegularFile(const std::string& fileName, std::uint64_t maxSize) {
  const TDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() == -1)
    throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, std::strerror(errno)));
  TRegularFile result;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
  result.Found = true;
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) {
    result.TooLarge = true;
    return result;
  }
  // One byte more than allowed tells a file that grew since fstat.
  if (!ReadUpTo(file.get(), maxSize + 1, static_cast<std::size_t>(info.st_size), result.Text))
    throw EFOpenError(Format("Cannot read file \"%s\". %s", fileName, std::strerror(errno)));
  if (result.Text.size() > maxSize) {
    result.TooLarge = true;
    result.Text.clear();
  }
  return result;
}

}  // namespace XMLParser
