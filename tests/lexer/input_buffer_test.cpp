/*
 * Checks that the input buffer hands out a stream's characters in order, above all where one block
 * of data gives way to the next. Each stream is declared before the buffer that takes its address,
 * so it outlives it. The end of input reaches callers as an ordinary character, EndMark, which is
 * why reading loops compare against it.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XMLParser/lexer/InputBuffer.h"

using namespace XMLParser;

namespace {

// A string stream that counts its reads, to show that stepping back over a
// block boundary does not read the stream again.
class TCountingStream : public TStringStream {
 public:
  using TStringStream::TStringStream;
  int Read(void* buffer, int count) override {
    ++Reads;
    return TStringStream::Read(buffer, count);
  }
  int Reads = 0;
};

// Steps of 7 visit all 26 letters before repeating, and i / 26 shifts each row by one, so a slip
// of a few characters changes the text. Index 0 gives 'a', 1 gives 'h' and 26 gives (182 + 1) % 26
// = 1, 'b'. No letter equals EndMark.
std::string Pattern(std::size_t size) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
  return text;
}

std::string ReadAll(TInputBuffer& buffer) {
  std::string text;
  for (char c = buffer.GetChar(); c != EndMark; c = buffer.GetChar()) text += c;
  return text;
}

}  // namespace

TEST(InputBufferTest, EmptyInputGivesTheEndMarkAtOnceAndAgain) {
  TStringStream empty("");
  TInputBuffer buffer(&empty);
  EXPECT_EQ(EndMark, buffer.GetChar());
  EXPECT_EQ(EndMark, buffer.GetChar());
  TInputBuffer unassigned;
  EXPECT_EQ(EndMark, unassigned.GetChar());
}

TEST(InputBufferTest, InputOfExactlyOneBlockEndsAtTheBoundary) {
  const std::string text = Pattern(TInputBuffer::BlockData);
  TCountingStream stream(text);
  TInputBuffer buffer(&stream);
  EXPECT_EQ(text, ReadAll(buffer));
  EXPECT_EQ(0, buffer.BytesRead);
  EXPECT_EQ(EndMark, buffer.GetChar());
}

TEST(InputBufferTest, StepsBackOverBothBoundariesWithoutReadingTwice) {
  const std::string text = Pattern(350000);
  for (const int boundaryChar :
       {TInputBuffer::BlockData, 2 * TInputBuffer::BlockData, 3 * TInputBuffer::BlockData}) {
    for (int after = -3; after <= 3; ++after) {
      for (int back = 1; back <= 6; ++back) {
        TCountingStream stream(text);
        TInputBuffer buffer(&stream);
        // With after = 2 and back = 4 the buffer goes from two characters past the boundary to two
        // before it, and GetChars crosses it again.
        const int readCount = boundaryChar + after;
        std::string read;
        for (int i = 0; i < readCount; ++i) read += buffer.GetChar();
        const int readsBefore = stream.Reads;
        buffer.UnGetChars(back);
        EXPECT_EQ(text.substr(readCount - back, back), buffer.GetChars(back))
            << "boundary " << boundaryChar << " after " << after << " back " << back;
        EXPECT_EQ(readsBefore, stream.Reads);
        EXPECT_EQ(text.substr(readCount), ReadAll(buffer));
      }
    }
  }
}

TEST(InputBufferTest, GetPrevCharRepeatsTheLastCharacter) {
  std::unique_ptr<TInputBuffer> buffer(TInputBuffer::CreateFromString("xy"));
  EXPECT_EQ('x', buffer->GetChar());
  EXPECT_EQ('x', buffer->GetPrevChar());
  EXPECT_EQ('y', buffer->GetChar());
}

TEST(InputBufferTest, EndMarkInsideTheInputEndsItForGood) {
  // The literal is split because c and d are hex digits and would otherwise join the \x03 escape.
  std::unique_ptr<TInputBuffer> buffer(
      TInputBuffer::CreateFromString(std::string("ab\x03"
                                                 "cd")));
  EXPECT_EQ("ab", ReadAll(*buffer));
  EXPECT_EQ(EndMark, buffer->GetChar());
  // Four characters were read: a, b and the end mark twice. The repeated mark counts as a step, so
  // three back is b.
  buffer->UnGetChars(3);
  EXPECT_EQ('b', buffer->GetChar());
  EXPECT_EQ(EndMark, buffer->GetChar());
}

TEST(InputBufferTest, EndMarkJustBeforeABoundaryStillEndsTheInput) {
  std::string text = Pattern(TInputBuffer::BlockData + 10);
  text[TInputBuffer::BlockData - 1] = EndMark;
  TStringStream stream(text);
  TInputBuffer buffer(&stream);
  EXPECT_EQ(text.substr(0, TInputBuffer::BlockData - 1), ReadAll(buffer));
  // Ten letters lie behind the mark in the next block; asking again must not bring them up.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(EndMark, buffer.GetChar());
}

TEST(InputBufferTest, GetCharsIncludesEndMarksAndIgnoresNonPositiveCounts) {
  std::unique_ptr<TInputBuffer> buffer(TInputBuffer::CreateFromString("ab"));
  EXPECT_EQ("", buffer->GetChars(0));
  EXPECT_EQ("", buffer->GetChars(-2));
  // The counts 0 and -2 moved nothing, so "ab" is still unread.
  EXPECT_EQ(std::string("ab\x03\x03"), buffer->GetChars(4));
}

TEST(InputBufferTest, InitRetargetsTheBuffer) {
  TStringStream first("one");
  TStringStream second("two");
  TInputBuffer buffer(&first);
  EXPECT_EQ('o', buffer.GetChar());
  buffer.Init(&second);
  EXPECT_EQ("two", ReadAll(buffer));
}
