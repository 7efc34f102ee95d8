#include <expat.h>

#include "Library.h"

namespace bench {
namespace {

// Handlers that do nothing: expat still has to tokenize, check and decode
// everything it reports, which makes it the floor of a tokenizer.
void XMLCALL ignoreStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL ignoreEnd(void*, const XML_Char*) {}
void XMLCALL ignoreText(void*, const XML_Char*, int) {}

class Expat : public Library {
 public:
  std::string name() const override { return "expat"; }
  bool supports(Task task) const override { return task == Task::Parse; }

  bool parse(const std::string& input) override {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, ignoreStart, ignoreEnd);
    XML_SetCharacterDataHandler(parser, ignoreText);
    bool parsed = XML_Parse(parser, input.data(), static_cast<int>(input.size()), 1) == XML_STATUS_OK;
    if (!parsed) {
      reportRejection(name(), XML_ErrorString(XML_GetErrorCode(parser)));
    }
    XML_ParserFree(parser);
    return parsed;
  }
};

}  // namespace

std::unique_ptr<Library> makeExpat() { return std::make_unique<Expat>(); }

}  // namespace bench
