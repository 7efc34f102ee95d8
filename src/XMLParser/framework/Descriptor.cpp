/*
 * Wraps POSIX read and write: a read makes one successful call and may return less than asked,
 * while a write loops over the rest.
 */
#include "XMLParser/framework/Descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace XMLParser {

int ReadDescriptor(int fd, void* buffer, int count) {
  if (count <= 0) return 0;
  ssize_t n = 0;
  do {
    n = ::read(fd, buffer, static_cast<std::size_t>(count));
  } while (n == -1 && errno == EINTR);
  return n < 0 ? 0 : static_cast<int>(n);
}

int WriteDescriptor(int fd, const void* buffer, int count) {
  const char* data = static_cast<const char*>(buffer);
  int written = 0;
  while (written < count) {
    const ssize_t n = ::write(fd, data + written, static_cast<std::size_t>(count - written));
    if (n == -1 && errno == EINTR) continue;
    // Bytes already taken still count: a failure after 100 of 300 returns 100.
    if (n <= 0) break;
    written += static_cast<int>(n);
  }
  return written;
}

}  // namespace XMLParser
