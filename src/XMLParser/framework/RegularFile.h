#pragma once

#include <cstdint>
#include <string>

namespace XMLParser {

// A file read whole by ReadRegularFile.
struct TRegularFile {
  // False when the name does not lead to a regular file: a device, FIFO,
  // socket or directory is never read.
  bool Found = false;
  // True when the file holds more than the bytes allowed; then Text is empty.
  bool TooLarge = false;
  std::string Text;
};

// Reads a regular file whole, at most maxSize bytes of it, without ever
// blocking: a FIFO is opened without waiting for a writer and then left
// unread. A file that cannot be opened raises EFOpenError.
TRegularFile ReadRegularFile(const std::string& fileName, std::uint64_t maxSize);

}  // namespace XMLParser
