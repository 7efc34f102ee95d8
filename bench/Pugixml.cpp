#include <pugixml.hpp>

#include "Library.h"

namespace bench {
namespace {

class Pugixml : public Library {
 public:
  std::string name() const override { return "pugixml"; }
  bool supports(Task task) const override { return task == Task::Parse; }

  // load_buffer copies the bytes and parses the copy in place.
  bool parse(const std::string& input) override {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(input.data(), input.size());
    if (!result) {
      reportRejection(name(), result.description());
    }
    return static_cast<bool>(result);
  }
};

}  // namespace

std::unique_ptr<Library> makePugixml() { return std::make_unique<Pugixml>(); }

}  // namespace bench
