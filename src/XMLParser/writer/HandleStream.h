#pragma once

#include <cstdint>
#include <string>

#include "XMLParser/framework/Stream.h"

namespace XMLParser {

// Access, share, creation and attribute values of TXMLFileStream, mapped
// onto open(2). Sharing is not enforced by POSIX and has no effect.
constexpr std::uint32_t GENERIC_READ = 0x80000000u;
constexpr std::uint32_t GENERIC_WRITE = 0x40000000u;
constexpr std::uint32_t FILE_SHARE_READ = 0x00000001u;
constexpr std::uint32_t CREATE_ALWAYS = 2;  // create, or truncate an existing file
constexpr std::uint32_t OPEN_EXISTING = 3;  // open; fail when the file is missing
constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x00000080u;

// A stream over an open file descriptor, which it does not own.
class TXMLHandleStream : public TStream {
 public:
  explicit TXMLHandleStream(int handle) : Handle(handle) {}

  // Seeks to newSize and ends the file there; raises EOSError on failure.
  void SetSize(std::int64_t newSize) override;
  int Read(void* buffer, int count) override;                   // 0 on failure
  int Write(const void* buffer, int count) override;            // 0 on failure
  std::int64_t Seek(std::int64_t offset, int origin) override;  // -1 on failure

  int Handle;
};

// A handle stream that opens its file on construction and closes it on
// destruction. Raises EFCreateError ("Error creating file stream for " and
// the name) when the file cannot be opened or created.
class TXMLFileStream : public TXMLHandleStream {
 public:
  TXMLFileStream(const std::string& fileName, std::uint32_t desiredAccess, std::uint32_t shareMode,
                 std::uint32_t creationDisposition, std::uint32_t flagsAndAttributes);
  ~TXMLFileStream() override;
  TXMLFileStream(const TXMLFileStream&) = delete;
  TXMLFileStream& operator=(const TXMLFileStream&) = delete;
};

}  // namespace XMLParser
