/*
 * Keeps the stack of entity replacement texts being read, each with its own input buffer and the
 * place to return to. Push opens a text and Pop gives back the outer place and buffer.
 */
#include "XMLParser/lexer/EntityInputs.h"

#include <utility>

#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/InputBuffer.h"

namespace XMLParser {

TEntityInputs::TEntityInputs(TInputBuffer* secondBuffer, TBlockReuseListener* listener)
    : SecondBuffer(secondBuffer), Listener(listener) {}

TEntityInputs::~TEntityInputs() = default;

bool TEntityInputs::Contains(const std::string& name) const {
  for (const TLevel& level : Levels) {
    if (SameText(level.Name, name)) return true;
  }
  return false;
}

TInputBuffer* TEntityInputs::Push(const std::string& name, bool external, const std::string& text,
                                  TPlace outer) {
  TInputBuffer* buffer = BufferAt(Levels.size());
  // The buffer keeps the stream until it is filled again, so a replacement
  // text longer than one block is read whole.
  buffer->InitOwned(std::make_unique<TStringStream>(text));
  // TextsOpened is not lowered by Pop, so a number is not given out twice.
  Levels.push_back(TLevel{name, external || ReadsReferencesEverywhere(), std::move(outer), ++TextsOpened});
  return buffer;
}

// Needs an open level. buffer becomes nil when the last one is closed.
TEntityInputs::TPlace TEntityInputs::Pop(TInputBuffer*& buffer) {
  TPlace outer = std::move(Levels.back().Outer);
  Levels.pop_back();
  buffer = Levels.empty() ? nullptr : BufferAt(Levels.size() - 1);
  return outer;
}

// Depth 0 is SecondBuffer, depth 2 is Deeper[1]. Buffers stay after Pop and are used again at the
// same depth.
TInputBuffer* TEntityInputs::BufferAt(std::size_t depth) {
  if (depth == 0) return SecondBuffer;
  while (Deeper.size() < depth) {
    Deeper.push_back(std::make_unique<TInputBuffer>());
    Deeper.back()->ReuseListener = Listener;
  }
  return Deeper[depth - 1].get();
}

}  // namespace XMLParser
