#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/dom/WriteMode.h"
#include "XMLParser/framework/Stream.h"

namespace XMLParser {

class TFileTransaction;
struct TSourceFiles;
class TTextEncoder;
class TXMLNode;

// The write layout of the node's document; wlIndented without a document.
TWriteLayout WriteLayoutOf(const TXMLNode& node);

// The stream every node writes into during one write: it collects the text
// and hands it to the target stream in chunks of 64 KiB, so a node costs
// a few copies into memory rather than a call of the target per piece.
// A strict buffer (over an output file) raises EWriteError when the target
// takes fewer bytes than offered; otherwise such a loss goes unnoticed, as
// with any stream writer.
class TWriteBuffer final : public TStream {
 public:
  explicit TWriteBuffer(TStream* target, TFileTransaction* transaction = nullptr, bool strict = false);
  ~TWriteBuffer() override;
  TWriteBuffer(const TWriteBuffer&) = delete;
  TWriteBuffer& operator=(const TWriteBuffer&) = delete;

  // The buffer a stream is, or nullptr when it is another kind of stream.
  static TWriteBuffer* Of(TStream* stream);

  void Put(const char* text, std::size_t size) {
    if (size == 0) return;  // a buffer not yet allocated has no room to point at
    Copy(Room(size), text, size);
    Used += size;
  }
  TWriteBuffer& operator<<(std::string_view text) {
    Put(text.data(), text.size());
    return *this;
  }
  TWriteBuffer& operator<<(char ch) {
    *Room(1) = ch;
    ++Used;
    return *this;
  }
  // The layout decides the white space the writer adds: indentation and the
  // three kinds of line end below.
  TWriteLayout Layout() const { return LayoutKind; }
  void SetLayout(TWriteLayout layout) { LayoutKind = layout; }
  bool Compact() const { return LayoutKind == wlCompact; }

  // Inside the content of an element that holds text (or whose white space
  // is preserved) the indented layout adds no white space either: what it
  // added would be read back as part of the text.
  bool Inline() const { return InlineContent; }
  void SetInline(bool flag) { InlineContent = flag; }
  // Whether the text being written is read back with its white space
  // preserved (the document's PreserveWhiteSpace, or xml:space).
  bool Preserving() const { return PreservedContent; }
  void SetPreserving(bool flag) { PreservedContent = flag; }

  // Indentation of a nesting level; none in the compact layout.
  void PutIndent(int level) {
    if (level <= 0 || Compact() || InlineContent) return;
    static constexpr char kSpaces[] = "                ";
    const auto size = static_cast<std::size_t>(level);
    char* room = Room(size);
    if (size < sizeof kSpaces) {
      Copy(room, kSpaces, size);
    } else {
      std::memset(room, ' ', size);
    }
    Used += size;
  }

  // The end of a node's form: CR LF, or nothing in the compact layout and
  // inline, where the nodes of an element follow each other directly.
  void PutNodeEnd() {
    if (!Compact() && !InlineContent) *this << "\r\n";
  }
  // A line end within a form (after the XML declaration, before the
  // declarations of an internal subset, before a continuation line).
  void PutLineEnd() { *this << (Compact() ? "\n" : "\r\n"); }
  // After each node of a list that is not element content (the document's
  // own nodes, the declarations of a DTD): those nodes ended their lines
  // already in the indented layout; the compact one ends them here.
  void PutListLineEnd() {
    if (Compact()) *this << '\n';
  }

  // Hands everything collected to the target.
  void Flush();

  // From here on the text collected, UTF-8, goes out in the encoder's
  // encoding (named encoding in messages), after the encoder's start.
  void BeginEncoding(std::unique_ptr<TTextEncoder> encoder, const std::string& encoding);
  // Hands out what is collected and ends the encoding; raises when the
  // text ended within a character.
  void EndEncoding();
  TTextEncoder* Encoder() const { return Encoding.get(); }
  // Whether some characters have to be written as character references.
  bool NeedsReferences() const;

  // Files written for this write that are put in place when it succeeds;
  // nullptr when each file is put in place at once.
  TFileTransaction* Transaction() const { return Files; }
  // The directory in which the DTD and entity files of this write are
  // created: that of the document's file; empty for the working directory.
  const std::string& FilesDirectory() const { return Directory; }
  void SetFilesDirectory(const std::string& directory) { Directory = directory; }
  // False: no DTD or entity file is written; what would go to one is
  // written as a reference to where the document's literals point.
  bool WritesFiles() const { return FilesWritten; }
  void SetWritesFiles(bool flag) { FilesWritten = flag; }
  // Where the paths of the DTD and entity files written are collected;
  // nullptr when nobody asks.
  std::vector<std::string>* WrittenFiles() const { return Written; }
  void SetWrittenFiles(std::vector<std::string>* files) { Written = files; }
  // The files the document's DTD and entities were read from, which no file
  // of this write replaces; found by the first file written.
  std::shared_ptr<TSourceFiles>& SourceFiles() const { return Sources; }

  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  void SetSize(std::int64_t newSize) override;

 private:
  static constexpr std::size_t kChunk = 64 * 1024;

  // Most pieces of a write are a few bytes long (names, delimiters, runs
  // between escapes): those are copied in two overlapping moves instead of
  // a call of memcpy. size is at least 1.
  static void Copy(char* to, const char* from, std::size_t size) {
    if (size > 16) {
      std::memcpy(to, from, size);
    } else if (size >= 8) {
      CopyEnds<8>(to, from, size);
    } else if (size >= 4) {
      CopyEnds<4>(to, from, size);
    } else {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }
  // The first and the last Width bytes of a piece of Width to 2 * Width.
  template <std::size_t Width>
  static void CopyEnds(char* to, const char* from, std::size_t size) {
    char head[Width];
    char tail[Width];
    std::memcpy(head, from, Width);
    std::memcpy(tail, from + size - Width, Width);
    std::memcpy(to, head, Width);
    std::memcpy(to + size - Width, tail, Width);
  }

  // Space for size more bytes at the end of the collected text.
  char* Room(std::size_t size) {
    if (size > Capacity - Used) MakeRoom(size);
    return Data.get() + Used;
  }
  void MakeRoom(std::size_t size);
  void WriteOut(const char* bytes, std::size_t size);
  void FlushEncoded();
  [[noreturn]] void CannotEncode(const char* at, const char* end) const;

  TStream* Target;
  TFileTransaction* Files;
  std::string Directory;
  bool FilesWritten = true;
  std::vector<std::string>* Written = nullptr;
  mutable std::shared_ptr<TSourceFiles> Sources;
  bool Strict;
  std::unique_ptr<char[]> Data;
  std::size_t Used = 0;
  std::size_t Capacity = 0;
  TWriteLayout LayoutKind = wlIndented;
  bool InlineContent = false;
  bool PreservedContent = false;
  std::unique_ptr<TTextEncoder> Encoding;
  std::string EncodingName;
  // The start of a character that the last flush cut, still to encode.
  std::string Carry;
};

// The buffer of one node's write: the stream itself when it is a buffer
// already (a node written by its container), else a buffer of its own over
// the stream, in the given layout, flushed by Finish, or, when the write is
// left by an exception, by the destructor, so the stream holds what was
// written so far.
class TWriteSession {
 public:
  TWriteSession(TStream* stream, TWriteLayout layout);
  ~TWriteSession();
  TWriteSession(const TWriteSession&) = delete;
  TWriteSession& operator=(const TWriteSession&) = delete;

  TWriteBuffer& Out() { return *Buffer; }
  void Finish();

 private:
  std::optional<TWriteBuffer> Own;
  TWriteBuffer* Buffer;
  bool Finished = false;
};

// Runs form(buffer) in a write session over stream, in the layout of node's
// document.
template <typename Form>
void WriteThrough(TStream* stream, const TXMLNode& node, Form&& form) {
  TWriteSession session(stream, WriteLayoutOf(node));
  form(session.Out());
  session.Finish();
}

}  // namespace XMLParser
