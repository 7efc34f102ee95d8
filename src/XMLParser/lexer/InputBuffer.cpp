#include "XMLParser/lexer/InputBuffer.h"

#include <algorithm>
#include <cstring>

#include "XMLParser/framework/Stream.h"

namespace XMLParser {

TInputBuffer::TInputBuffer()
    : FirstBlock(nullptr), SecondBlock(nullptr), Blocks(new char[2 * BlockSize + ReadAhead]) {
  FirstBlock = Blocks.get();
  SecondBlock = FirstBlock + BlockSize;
  // A scan reads up to ReadAhead cells past the end mark that stops it;
  // these are given values so that no scan reads undefined memory.
  std::memset(FirstBlock, 0, ReadAhead + 1);
  std::memset(SecondBlock, 0, ReadAhead + 1);
  std::memset(SecondBlock + BlockSize, 0, ReadAhead);
  FirstBlock[0] = EndMark;
  FirstBlock[FirstBoundary] = EndMark;
  SecondBlock[0] = EndMark;
  SecondBlock[BlockSize - 1] = EndMark;
}

TInputBuffer::TInputBuffer(TStream* stream) : TInputBuffer() { Init(stream); }

TInputBuffer::TInputBuffer(const std::string& fileName) : TInputBuffer() {
  FileName = fileName;
  InitOwned(std::make_unique<TFileStream>(fileName, fmOpenRead | fmShareDenyNone));
}

TInputBuffer* TInputBuffer::CreateFromString(const std::string& text) {
  auto buffer = std::make_unique<TInputBuffer>();
  buffer->InitOwned(std::make_unique<TStringStream>(text));
  return buffer.release();
}

TInputBuffer::~TInputBuffer() = default;

void TInputBuffer::Init(TStream* stream) {
  OwnedStream.reset();
  Start(stream);
}

void TInputBuffer::InitOwned(std::unique_ptr<TStream> stream) {
  Start(stream.get());
  OwnedStream = std::move(stream);
}

void TInputBuffer::Start(TStream* stream) {
  Stream = stream;
  Ended = false;
  EndedInData = false;
  Stream->Seek(0, soFromBeginning);
  FillBlock(FirstBlock);
  Position = -1;
  ReadNext = true;
}

void TInputBuffer::FillBlock(char* block) {
  if (ReuseListener != nullptr) ReuseListener->BlockReused(block, block + BlockSize);
  BytesRead = (Ended || Stream == nullptr) ? 0 : Stream->Read(block, BlockData);
  if (BytesRead < BlockData) {
    block[BytesRead] = EndMark;
    // Up to the boundary cell, which keeps its end mark.
    std::memset(block + BytesRead + 1, 0, std::min(ReadAhead, BlockData - BytesRead - 1));
  }
}

// Reached when GetChar met an end mark: a block boundary (read on or step
// into the block still held) or the end of the input.
char TInputBuffer::GetCharAtMark() {
  for (;;) {
    if (Position == FirstBoundary) {
      if (ReadNext) FillBlock(SecondBlock);
      ReadNext = true;
    } else if (Position == SecondBoundary) {
      if (ReadNext) FillBlock(FirstBlock);
      ReadNext = true;
      Position = -1;
    } else {
      // The end of the input. Position stays on the mark; the cell after it
      // gets a mark too so that further reads keep returning the end mark
      // and every read stays matched by one step back.
      if (!Ended) EndedInData = Position % BlockSize < BytesRead;
      Ended = true;
      if (Position + 1 != FirstBoundary && Position + 1 != SecondBoundary) {
        FirstBlock[Position + 1] = EndMark;
      }
      return EndMark;
    }
    const char c = FirstBlock[++Position];
    if (c != EndMark) return c;
  }
}

std::string TInputBuffer::GetChars(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += GetChar();
  return text;
}

void TInputBuffer::UnGetChar() {
  if (Position == 0) {
    Position = SecondBoundary - 1;
    ReadNext = false;
  } else if (Position == FirstBoundary) {
    // Position 102401 stands for the last character of block 1 having been
    // returned; one step back has to land before that character.
    Position = FirstBoundary - 2;
    ReadNext = false;
  } else {
    --Position;
  }
}

void TInputBuffer::UnGetChars(int count) {
  for (int i = 0; i < count; ++i) UnGetChar();
}

char TInputBuffer::GetPrevChar() {
  UnGetChar();
  return GetChar();
}

}  // namespace XMLParser
