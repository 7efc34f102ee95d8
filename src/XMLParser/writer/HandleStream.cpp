/*
 * Implements streams directly over POSIX descriptors, with Windows-style access and creation
 * values translated into open flags. The file stream opens its descriptor before the base class is
 * built and closes it at the end; the plain handle stream leaves closing to whoever owns the
 * descriptor.
 */
#include "XMLParser/writer/HandleStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "XMLParser/framework/Descriptor.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/writer/OutputFile.h"

namespace XMLParser {

namespace {

int AccessFlags(std::uint32_t desiredAccess) {
  const bool read = (desiredAccess & GENERIC_READ) != 0;
  const bool write = (desiredAccess & GENERIC_WRITE) != 0;
  if (read && write) return O_RDWR;
  if (write) return O_WRONLY;
  // Neither right requested gives -1, which makes OpenHandle fail without calling open.
  return read ? O_RDONLY : -1;
}

int DispositionFlags(std::uint32_t creationDisposition) {
  switch (creationDisposition) {
    case CREATE_ALWAYS:
      return O_CREAT | O_TRUNC;
    case OPEN_EXISTING:
      return 0;
    default:
      return -1;
  }
}

int OpenHandle(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t creationDisposition) {
  const int access = AccessFlags(desiredAccess);
  const int disposition = DispositionFlags(creationDisposition);
  // A name with an embedded NUL would be cut short by c_str() and open a different file.
  if (access == -1 || disposition == -1 || fileName.find('\0') != std::string::npos) return -1;
  int fd = -1;
  do {
    fd = ::open(fileName.c_str(), access | disposition | O_CLOEXEC, 0666);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

}  // namespace

void TXMLHandleStream::SetSize(std::int64_t newSize) {
  Seek(newSize, soFromBeginning);
  if (::ftruncate(Handle, static_cast<off_t>(newSize)) == -1) {
    // Saved first, because building the message may change errno.
    const int code = errno;
    EOSError error(std::string("System error: ") + std::strerror(code));
    error.ErrorCode = code;
    throw error;
  }
}

int TXMLHandleStream::Read(void* buffer, int count) { return ReadDescriptor(Handle, buffer, count); }

int TXMLHandleStream::Write(const void* buffer, int count) { return WriteDescriptor(Handle, buffer, count); }

std::int64_t TXMLHandleStream::Seek(std::int64_t offset, int origin) {
  // Seek passes origin to lseek untranslated, which is right only while these constants agree.
  static_assert(soFromBeginning == SEEK_SET && soFromCurrent == SEEK_CUR && soFromEnd == SEEK_END);
  return ::lseek(Handle, static_cast<off_t>(offset), origin);
}

TXMLFileStream::TXMLFileStream(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t,
                               std::uint32_t creationDisposition, std::uint32_t)
    : TXMLHandleStream(OpenHandle(fileName, desiredAccess, creationDisposition)) {
  // Throwing here skips this class's destructor, but with no descriptor there is nothing to close.
  if (Handle == -1) throw EFCreateError(FileCreateErrorMessage(fileName));
}

TXMLFileStream::~TXMLFileStream() {
  if (Handle != -1) ::close(Handle);
}

}  // namespace XMLParser
