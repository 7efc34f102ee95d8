#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>

#include "Library.h"

namespace bench {
namespace {

const char* const kName = "libxml2";

// No network, no size or depth limits (the nested input is deeper than
// libxml2's default limit), the external DTD loaded as this library does,
// and no messages on the terminal.
const int kOptions =
    XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_DTDLOAD | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void ignoreMessage(void*, const char*, ...) {}

void reportLastError() {
  const xmlError* error = xmlGetLastError();
  reportRejection(kName, error != nullptr && error->message != nullptr ? error->message : "rejected");
}

// Relative system literals resolve against the working directory, as they
// do for this library.
xmlDocPtr readDocument(const std::string& input) {
  xmlDocPtr doc = xmlReadMemory(input.data(), static_cast<int>(input.size()), "input.xml", nullptr, kOptions);
  if (doc == nullptr) {
    reportLastError();
  }
  return doc;
}

class Libxml2Tree : public Tree {
 public:
  explicit Libxml2Tree(xmlDocPtr doc) : Doc(doc) {}
  ~Libxml2Tree() override { xmlFreeDoc(Doc); }
  Libxml2Tree(const Libxml2Tree&) = delete;
  Libxml2Tree& operator=(const Libxml2Tree&) = delete;

  bool validate() override {
    xmlValidCtxtPtr context = xmlNewValidCtxt();
    context->error = ignoreMessage;
    context->warning = ignoreMessage;
    bool valid = xmlValidateDocument(context, Doc) == 1;
    xmlFreeValidCtxt(context);
    if (!valid) {
      reportRejection(kName, "invalid document");
    }
    return valid;
  }

  std::size_t write() override {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(Doc, &text, &size);
    xmlFree(text);
    return static_cast<std::size_t>(size);
  }

 private:
  xmlDocPtr Doc;
};

class Libxml2 : public Library {
 public:
  Libxml2() { xmlInitParser(); }
  ~Libxml2() override { xmlCleanupParser(); }
  Libxml2(const Libxml2&) = delete;
  Libxml2& operator=(const Libxml2&) = delete;

  std::string name() const override { return kName; }
  bool supports(Task) const override { return true; }

  bool parse(const std::string& input) override {
    xmlDocPtr doc = readDocument(input);
    xmlFreeDoc(doc);
    return doc != nullptr;
  }

  std::unique_ptr<Tree> load(const std::string& input) override {
    xmlDocPtr doc = readDocument(input);
    if (doc == nullptr) {
      return nullptr;
    }
    return std::make_unique<Libxml2Tree>(doc);
  }
};

}  // namespace

std::unique_ptr<Library> makeLibxml2() { return std::make_unique<Libxml2>(); }

}  // namespace bench
