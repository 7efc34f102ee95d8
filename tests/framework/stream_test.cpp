/*
 * Runs one set of tests over the two writable in-memory streams, then checks what is particular to
 * string, pointer, memory and file streams. The shared contract is that a position stays between
 * zero and the size, that a plain read or write reports how many bytes it moved, and that the
 * buffer forms raise an error when they cannot move all of them. File tests write through a stream
 * in an inner scope, so that it is closed before the file is read back.
 */
#include "XMLParser/framework/Stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "XMLParser/framework/Exception.h"
#include "support/ExceptionMessage.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::MessageOf;
using XMLParserTest::ReadFile;
using XMLParserTest::TestFile;
using XMLParserTest::WriteFile;

namespace {

// Everything in the stream, read from the beginning; leaves the position at the end.
std::string ReadAll(TStream& stream) {
  stream.SetPosition(0);
  std::string data(static_cast<std::size_t>(stream.Size()), '\0');
  // ReadBuffer raises when fewer bytes arrive than asked for, so a size reported too large shows
  // as an error and not as trailing zeros.
  stream.ReadBuffer(data.data(), static_cast<int>(data.size()));
  return data;
}

}  // namespace

// ---- behaviour shared by the in-memory streams

template <typename Stream>
class MemoryStreamTest : public ::testing::Test {
 protected:
  Stream stream;
};

using MemoryStreamTypes = ::testing::Types<TStringStream, TMemoryStream>;
// Names the typed tests by stream class (and gives the macro the argument
// that strict compilers want for its variadic part).
struct MemoryStreamName {
  template <typename Stream>
  static std::string GetName(int) {
    // A further type in the list above needs a branch of its own, or it will be named MemoryStream
    // as well.
    return std::is_same_v<Stream, TStringStream> ? "StringStream" : "MemoryStream";
  }
};
TYPED_TEST_SUITE(MemoryStreamTest, MemoryStreamTypes, MemoryStreamName);

TYPED_TEST(MemoryStreamTest, WritesAndReadsBack) {
  // The explicit length makes the zero byte part of the data; taken as a C string, the text would
  // end after "ab".
  this->stream.WriteString(std::string("ab\0cd", 5));
  EXPECT_EQ(this->stream.Position(), 5);
  EXPECT_EQ(this->stream.Size(), 5);
  EXPECT_EQ(ReadAll(this->stream), std::string("ab\0cd", 5));
}

TYPED_TEST(MemoryStreamTest, WriteOverwritesInTheMiddleAndExtendsAtTheEnd) {
  this->stream.WriteString("abcdef");
  this->stream.Seek(4, soFromBeginning);
  // From position 4, "XY" replaces "ef" and "Z" lands past the old end, so the size grows from 6
  // to 7.
  this->stream.WriteString("XYZ");
  EXPECT_EQ(ReadAll(this->stream), "abcdXYZ");
}

TYPED_TEST(MemoryStreamTest, ReadReturnsTheBytesAvailable) {
  this->stream.WriteString("abc");
  this->stream.Seek(1, soFromBeginning);
  char buffer[8] = {};
  // Two bytes remain after position 1, so a request for 8 gets 2. At the end the answer is 0, and
  // a negative count also gives 0 and no error.
  EXPECT_EQ(this->stream.Read(buffer, 8), 2);
  EXPECT_EQ(std::string(buffer, 2), "bc");
  EXPECT_EQ(this->stream.Read(buffer, 8), 0);
  EXPECT_EQ(this->stream.Read(buffer, -1), 0);
}

TYPED_TEST(MemoryStreamTest, SeekStaysWithinTheData) {
  this->stream.WriteString("abcdef");
  EXPECT_EQ(this->stream.Seek(2, soFromBeginning), 2);
  EXPECT_EQ(this->stream.Seek(3, soFromCurrent), 5);
  EXPECT_EQ(this->stream.Seek(-1, soFromEnd), 5);
  // Targets outside the data are clamped to 0 and 6: 5 - 10 gives 0, and 10 from the beginning
  // gives 6.
  EXPECT_EQ(this->stream.Seek(-10, soFromCurrent), 0);
  EXPECT_EQ(this->stream.Seek(10, soFromBeginning), 6);
  // The sum 6 + INT64_MAX does not fit in 64 bits, so the clamp must not depend on computing it.
  EXPECT_EQ(this->stream.Seek(INT64_MAX, soFromEnd), 6);
  EXPECT_EQ(this->stream.Seek(INT64_MIN, soFromEnd), 0);
}

TYPED_TEST(MemoryStreamTest, SeekWithUnknownOriginFailsWithoutMoving) {
  this->stream.WriteString("abc");
  EXPECT_EQ(this->stream.Seek(0, 7), -1);
  EXPECT_EQ(this->stream.Position(), 3);
}

TYPED_TEST(MemoryStreamTest, SetSizeTruncatesAndZeroFills) {
  this->stream.WriteString("abcdef");
  this->stream.SetSize(2);
  // The position was 6, past the new end, so it is pulled back to 2. Growing again must then
  // supply zeros and not bring back the old "cd".
  EXPECT_EQ(this->stream.Position(), 2);
  this->stream.SetSize(4);
  EXPECT_EQ(ReadAll(this->stream), std::string("ab\0\0", 4));
  EXPECT_THROW(this->stream.SetSize(-1), EWriteError);
}

// Growth moves the data to larger blocks: every byte written stays, and
// bytes a size extension adds after that are zero.
TYPED_TEST(MemoryStreamTest, KeepsEveryByteWhileGrowingInManyWrites) {
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    // Lengths run from 0 to 96 and letters repeat every 26 writes, so the two cycles drift apart
    // and a misplaced piece shows. Empty writes are included, and the total comes to 238,834
    // bytes.
    const std::string piece(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26));
    this->stream.WriteString(piece);
    expected += piece;
  }
  this->stream.SetSize(static_cast<std::int64_t>(expected.size()) + 3);
  expected.append(3, '\0');
  EXPECT_EQ(ReadAll(this->stream), expected);
}

TYPED_TEST(MemoryStreamTest, ReadBufferPastTheEndRaises) {
  this->stream.WriteString("ab");
  this->stream.SetPosition(0);
  char buffer[3];
  EXPECT_EQ(MessageOf<EReadError>([&] { this->stream.ReadBuffer(buffer, 3); }), "Stream read error");
}

TEST(StringStreamTest, StartsAtTheBeginningOfItsData) {
  TStringStream stream("hello");
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Size(), 5);
  // A stream built from a string starts at position 0; without this seek the write would replace
  // "hello" instead of following it.
  stream.Seek(0, soFromEnd);
  stream.WriteString(" world");
  EXPECT_EQ(stream.DataString(), "hello world");
}

// Reads the caller's bytes in place, as the other in-memory streams read
// their own, and changes none of them.
TEST(PointerStreamTest, ReadsAndSeeksOverTheCallersBytesWithoutWriting) {
  const std::string bytes("ab\0cdef", 7);
  TPointerStream stream(bytes);
  // The address is the caller's own, so no copy is made and the bytes must outlive the stream.
  EXPECT_EQ(stream.Memory(), bytes.data());
  EXPECT_EQ(stream.Size(), 7);
  EXPECT_EQ(ReadAll(stream), bytes);
  char buffer[4] = {};
  // ReadAll left the position at the end, so nothing remains to read.
  EXPECT_EQ(stream.Read(buffer, 4), 0);
  // Three back from the end is 7 - 3 = 4, the index of "d", and the next read stops after "def"
  // although 4 bytes were asked for.
  EXPECT_EQ(stream.Seek(-3, soFromEnd), 4);
  EXPECT_EQ(stream.Read(buffer, 4), 3);
  EXPECT_EQ(std::string(buffer, 3), "def");
  EXPECT_EQ(stream.Seek(100, soFromBeginning), 7);
  // Write reports the refusal as 0 bytes, which WriteBuffer turns into an error.
  EXPECT_EQ(stream.Write("x", 1), 0);
  EXPECT_THROW(stream.WriteBuffer("x", 1), EWriteError);
  EXPECT_THROW(stream.SetSize(2), EWriteError);
  EXPECT_EQ(ReadAll(stream), bytes);
}

TEST(MemoryStreamTest, LoadsFiles) {
  const std::string path = TestFile("memory.bin");
  const std::string bytes("x\0y\r\nz", 6);
  WriteFile(path, bytes);
  TMemoryStream in;
  in.WriteString("old contents");
  // Loading replaces the old contents and puts the position at 0, ready for reading.
  in.LoadFromFile(path);
  EXPECT_EQ(in.Position(), 0);
  EXPECT_EQ(std::string(in.Memory(), static_cast<std::size_t>(in.Size())), bytes);
  in.Clear();
  EXPECT_EQ(in.Size(), 0);
}

// ---- file streams

TEST(FileStreamTest, CreatesWritesAndReadsBack) {
  const std::string path = TestFile("round.txt");
  {
    TFileStream out(path, fmCreate);
    out.WriteString("first line\nsecond");
  }
  TFileStream in(path, fmOpenRead);
  EXPECT_EQ(ReadAll(in), "first line\nsecond");
}

TEST(FileStreamTest, CreateTruncatesAnExistingFile) {
  const std::string path = TestFile("truncate.txt");
  WriteFile(path, "a long first version");
  {
    TFileStream file(path, fmCreate);
    file.WriteString("short");
  }
  EXPECT_EQ(ReadFile(path), "short");
}

TEST(FileStreamTest, SeeksAndOverwritesInPlace) {
  const std::string path = TestFile("seek.txt");
  WriteFile(path, "0123456789");
  {
    TFileStream file(path, fmOpenReadWrite);
    EXPECT_EQ(file.Size(), 10);
    // Seeking to 10 - 3 = 7 makes "ab" replace "78" and leaves the position at 9, so the final "9"
    // survives.
    EXPECT_EQ(file.Seek(-3, soFromEnd), 7);
    file.WriteString("ab");
    EXPECT_EQ(file.Position(), 9);
    file.SetPosition(1);
    char c = 0;
    // Reading straight after a write checks that both work from one position on the same open
    // file.
    file.ReadBuffer(&c, 1);
    EXPECT_EQ(c, '1');
  }
  EXPECT_EQ(ReadFile(path), "0123456ab9");
}

TEST(FileStreamTest, SetSizeTruncatesAndExtends) {
  const std::string path = TestFile("size.txt");
  WriteFile(path, "abcdef");
  {
    TFileStream file(path, fmOpenReadWrite);
    file.Seek(0, soFromEnd);
    file.SetSize(3);
    // The position stood at 6 and follows the shortened end to 3.
    EXPECT_EQ(file.Position(), 3);
    file.SetSize(5);
    EXPECT_EQ(file.Size(), 5);
  }
  EXPECT_EQ(ReadFile(path), std::string("abc\0\0", 5));
}

TEST(FileStreamTest, OpenWriteOnlyKeepsTheContents) {
  const std::string path = TestFile("write-only.txt");
  WriteFile(path, "abc");
  {
    // The sharing flag is combined with the open mode by a bitwise or. Unlike fmCreate, this mode
    // keeps the file, so "X" replaces just the first byte.
    TFileStream file(path, fmOpenWrite | fmShareDenyNone);
    file.WriteString("X");
  }
  EXPECT_EQ(ReadFile(path), "Xbc");
}

TEST(FileStreamTest, OpeningAMissingFileRaisesWithTheFileName) {
  EXPECT_EQ(MessageOf<EFOpenError>([] { TFileStream("no-such-file.xml", fmOpenRead); }),
            "Cannot open file \"no-such-file.xml\". No such file or directory");
}

TEST(FileStreamTest, OpeningADirectoryRaises) {
  // The result of mkdir is not checked, so a directory left by an earlier run serves as well.
  const std::string dir = TestFile("a-directory");
  ::mkdir(dir.c_str(), 0777);
  // POSIX lets a directory be opened for reading, so a successful open is not enough to tell that
  // the name is a file.
  EXPECT_THROW(TFileStream(dir, fmOpenRead), EFOpenError);
}

TEST(FileStreamTest, CreatingInAMissingDirectoryRaisesWithTheFileName) {
  EXPECT_EQ(MessageOf<EFCreateError>([] { TFileStream("missing-dir/out.xml", fmCreate); }),
            "Cannot create file \"missing-dir/out.xml\". No such file or directory");
}

TEST(FileStreamTest, WritingAReadOnlyStreamFails) {
  const std::string path = TestFile("read-only.txt");
  WriteFile(path, "abc");
  TFileStream file(path, fmOpenRead);
  EXPECT_EQ(file.Write("x", 1), 0);
  EXPECT_EQ(MessageOf<EWriteError>([&] { file.WriteBuffer("x", 1); }), "Stream write error");
  // Resizing fails with EOSError here, where the pointer stream raises EWriteError.
  EXPECT_THROW(file.SetSize(1), EOSError);
}

TEST(FileStreamTest, KnowsItsName) {
  const std::string path = TestFile("named.txt");
  WriteFile(path, "");
  TFileStream file(path, fmOpenRead);
  EXPECT_EQ(file.FileName(), path);
  // Zero is a valid descriptor number, hence the comparison with "or equal".
  EXPECT_GE(file.Handle(), 0);
  EXPECT_EQ(file.Size(), 0);
}
