// Entity and character references that stand in a tree built by hand (the
// parser expands every reference it reads).

#include "XMLParser/dtd/Reference.h"
#include "XMLParser/writer/NodeForms.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

void TGEntityReference::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutReference(out, *this, level); });
}

void TCharReference::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutReference(out, *this, level); });
}

}  // namespace XMLParser
