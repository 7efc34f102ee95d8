#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace XMLParser {

class TBlockReuseListener;
class TInputBuffer;

// Entities expanded inside each other, in text read by the lexers and in
// values being normalized alike.
constexpr int MaxEntityNesting = 64;

// The replacement texts of parameter entities that a lexer reads, one inside
// the other, innermost last. The outermost is read from the lexer's second
// buffer; deeper ones from buffers of their own, kept for reuse so that the
// token texts cut from them stay valid until the buffer is filled again.
class TEntityInputs {
 public:
  // Where reading stands in a text: its line and the file it comes from.
  struct TPlace {
    int Line;
    std::string FileName;
  };

  // secondBuffer: the lexer's, not owned.
  TEntityInputs(TInputBuffer* secondBuffer, TBlockReuseListener* listener);
  ~TEntityInputs();
  TEntityInputs(const TEntityInputs&) = delete;
  TEntityInputs& operator=(const TEntityInputs&) = delete;

  // How many replacement texts are open.
  int Depth() const { return static_cast<int>(Levels.size()); }
  // Whether the named entity is one of them (names compared as declarations
  // are: ASCII case ignored).
  bool Contains(const std::string& name) const;
  // Whether parameter-entity references are read wherever a token may
  // stand: in an external DTD, and in the text of an external entity.
  bool ReadsReferencesEverywhere() const {
    return Levels.empty() ? ExternalBase : Levels.back().ReferencesEverywhere;
  }
  void SetExternalBase(bool external) { ExternalBase = external; }
  // Which text reading stands in: 0 for the input itself, else a number that
  // no other replacement text opened by these inputs had. Markup that must
  // begin and end in one text compares it at both ends.
  std::uint32_t CurrentText() const { return Levels.empty() ? 0 : Levels.back().Serial; }

  // Opens the text as the innermost input and returns its buffer. outer:
  // the place to go back to when it is closed.
  TInputBuffer* Push(const std::string& name, bool external, const std::string& text, TPlace outer);
  // Closes the innermost text; returns the place it was opened at, and in
  // buffer the input to read on (nil: the main input).
  TPlace Pop(TInputBuffer*& buffer);

 private:
  struct TLevel {
    std::string Name;
    bool ReferencesEverywhere;
    TPlace Outer;
    std::uint32_t Serial;
  };

  TInputBuffer* BufferAt(std::size_t depth);

  TInputBuffer* SecondBuffer;
  TBlockReuseListener* Listener;
  bool ExternalBase = false;
  std::vector<TLevel> Levels;
  std::uint32_t TextsOpened = 0;
  // The buffers of levels 2 and deeper, by depth.
  std::vector<std::unique_ptr<TInputBuffer>> Deeper;
};

}  // namespace XMLParser
