#pragma once

namespace XMLParser {

// Reads and writes on POSIX file descriptors for the streams over them.
// Both retry when interrupted; the result is the number of bytes moved, 0
// on failure. Writing goes on until everything is written, since write(2)
// may take less than offered.
int ReadDescriptor(int fd, void* buffer, int count);
int WriteDescriptor(int fd, const void* buffer, int count);

}  // namespace XMLParser
