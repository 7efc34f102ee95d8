/*
 * Times tinyxml2 as a parser only; load keeps its default and gives no tree.
 */
#include <tinyxml2.h>

#include "Library.h"

namespace bench {
namespace {

class Tinyxml2 : public Library {
 public:
  std::string name() const override { return "tinyxml2"; }
  bool supports(Task task) const override { return task == Task::Parse; }

  bool parse(const std::string& input) override {
    // Local to the call, so freeing the tree is part of what is timed, and the error text is read
    // before it goes.
    tinyxml2::XMLDocument doc;
    bool parsed = doc.Parse(input.data(), input.size()) == tinyxml2::XML_SUCCESS;
    if (!parsed) {
      reportRejection(name(), doc.ErrorStr());
    }
    return parsed;
  }
};

}  // namespace

std::unique_ptr<Library> makeTinyxml2() { return std::make_unique<Tinyxml2>(); }

}  // namespace bench
