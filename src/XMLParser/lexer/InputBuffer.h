#pragma once

#include <array>
#include <memory>
#include <string>

#include "XMLParser/dom/CharClasses.h"

namespace XMLParser {

class TStream;

// The end mark: it ends the input wherever it stands.
constexpr char EndMark = '\x03';

namespace detail {
// Marks the characters at which a bulk scan has to stop: the end mark (which
// also stands in every block's boundary cell), the line feed (it is counted)
// and the given closing characters.
template <char... Stops>
constexpr std::array<bool, 256> MakeStopSet() {
  std::array<bool, 256> table{};
  table[static_cast<unsigned char>(EndMark)] = true;
  table['\n'] = true;
  ((table[static_cast<unsigned char>(Stops)] = true), ...);
  return table;
}
}  // namespace detail

// Told before a block of an input buffer is overwritten, so that what still
// refers to its characters can take copies.
class TBlockReuseListener {
 public:
  virtual void BlockReused(const char* begin, const char* end) = 0;

 protected:
  ~TBlockReuseListener() = default;
};

// Hands the lexer one character at a time from a stream, with the ability to
// step back a few characters. Two blocks form a ring: the reader may step
// back over one block boundary and read forward again without the stream
// being read twice. Each block's last cell always holds the end mark, so
// reading a character is an index and a comparison.
class TInputBuffer {
 public:
  static constexpr int BlockData = 102401;                  // characters per block
  static constexpr int BlockSize = BlockData + 1;           // plus the end-mark cell
  static constexpr int FirstBoundary = BlockSize - 1;       // 102401
  static constexpr int SecondBoundary = 2 * BlockSize - 1;  // 204803
  // Cells after the second block that a scan reading 16 cells at a time
  // may read (they hold no input).
  static constexpr int ReadAhead = 15;

  // An empty buffer: returns the end mark until Init gives it a stream.
  TInputBuffer();
  // Reads from the stream (not owned), starting at its beginning.
  explicit TInputBuffer(TStream* stream);
  // Opens the file for reading; the buffer owns and closes that stream.
  explicit TInputBuffer(const std::string& fileName);
  static TInputBuffer* CreateFromString(const std::string& text);
  ~TInputBuffer();
  TInputBuffer(const TInputBuffer&) = delete;
  TInputBuffer& operator=(const TInputBuffer&) = delete;

  // Re-targets the buffer at the stream (not owned), from its beginning.
  void Init(TStream* stream);
  // Re-targets the buffer at a stream it keeps alive until the next Init or
  // its destruction (replacement text of any length is read whole).
  void InitOwned(std::unique_ptr<TStream> stream);

  // The next character; the end mark once the input has ended (and on every
  // further read).
  char GetChar() {
    const char c = FirstBlock[++Position];
    return c != EndMark ? c : GetCharAtMark();
  }
  std::string GetChars(int count);
  void UnGetChar();
  void UnGetChars(int count);
  char GetPrevChar();
  void SetFileName(const std::string& name) { FileName = name; }
  // Whether the input ended at a byte with the end mark's code that stood in
  // the data, not at the end of the stream: such a byte ends the input.
  bool EndedAtDataByte() const { return EndedInData; }

  // Bulk reading for the splitters: the characters the next GetChar calls
  // would return, up to the next end mark of the current block (a boundary
  // cell or the end of the input), and a way to consume part of them.
  const char* NextChars() const { return FirstBlock + Position + 1; }
  void Skip(int count) { Position += count; }
  // The boundary cell of the block NextChars stands in.
  const char* BlockEnd() const {
    return FirstBlock + (Position < FirstBoundary ? FirstBoundary : SecondBoundary);
  }

  std::string FileName;
  TStream* Stream = nullptr;
  char* FirstBlock;   // BlockSize cells, followed directly by SecondBlock
  char* SecondBlock;  // BlockSize cells
  int Position = -1;
  int BytesRead = 0;
  bool ReadNext = false;
  // Not owned; nil when nobody needs to know.
  TBlockReuseListener* ReuseListener = nullptr;

 private:
  char GetCharAtMark();
  void FillBlock(char* block);
  void Start(TStream* stream);

  std::unique_ptr<char[]> Blocks;
  std::unique_ptr<TStream> OwnedStream;
  // Set once the input has ended: boundary cells met after that read nothing.
  bool Ended = false;
  bool EndedInData = false;
};

}  // namespace XMLParser
