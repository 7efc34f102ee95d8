#pragma once

#include <exception>
#include <string>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

// Base exception of the library: carries the message text and a help context.
class Exception : public TObject, public std::exception {
 public:
  explicit Exception(const std::string& message) : Message(message) {}
  const char* what() const noexcept override { return Message.c_str(); }

  std::string Message;
  int HelpContext = 0;
};

// A file could not be created.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A file could not be opened.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A stream could not be read as asked.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// A stream or file could not be written as asked.
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

// A string could not be converted to a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An operating-system call failed.
class EOSError : public Exception {
 public:
  using Exception::Exception;
  int ErrorCode = 0;
};

// An object was used as a class it does not belong to.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// An index into a list was out of range.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Raises EListError for an index out of the range of a list, with the
// message every list of the library gives.
[[noreturn]] void RaiseListIndexError(int index);

}  // namespace XMLParser
