#include "XMLParser/lexer/EntityInputs.h"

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

TInputBuffer* TEntityInputs::Push(const std::string& name, bool external, const std::string& text, int line) {
  TInputBuffer* buffer = BufferAt(Levels.size());
  // The buffer keeps the stream until it is filled again, so a replacement
  // text longer than one block is read whole.
  buffer->InitOwned(std::make_unique<TStringStream>(text));
  Levels.push_back(TLevel{name, external || ReadsReferencesEverywhere(), line});
  return buffer;
}

int TEntityInputs::Pop(TInputBuffer*& buffer) {
  const int line = Levels.back().Line;
  Levels.pop_back();
  buffer = Levels.empty() ? nullptr : BufferAt(Levels.size() - 1);
  return line;
}

TInputBuffer* TEntityInputs::BufferAt(std::size_t depth) {
  if (depth == 0) return SecondBuffer;
  while (Deeper.size() < depth) {
    Deeper.push_back(std::make_unique<TInputBuffer>());
    Deeper.back()->ReuseListener = Listener;
  }
  return Deeper[depth - 1].get();
}

}  // namespace XMLParser
