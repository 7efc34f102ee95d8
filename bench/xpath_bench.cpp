// XPath queries on a parsed tree: this library beside pugixml and libxml2,
// on the record document of gen_inputs.py. See README.md.
//
//   xmlparser_xpath_bench FILE [--reps N]             best time of each query, each library
//   xmlparser_xpath_bench FILE --once --lib L --query Q|none
//                                                   one parse and one run of query Q (for
//                                                   callgrind; none only parses)
#include <XMLParser/XMLParser.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

const char* const Queries[] = {
    "//record[@id='r5000']",
    "count(//field)",
    "sum(//amount)",
    "//record[position() mod 100 = 0]/name",
};

// One library's parsed tree and the queries on it; each query returns a
// digest of its value (the number, or the size of the node-set) so that
// the libraries can be checked against each other.
class Engine {
 public:
  virtual ~Engine() = default;
  virtual double run(const char* query) = 0;
};

class Ours : public Engine {
 public:
  explicit Ours(const std::string& text) {
    XMLParser::TStringStream stream(text);
    XMLParser::TXMLDocument* doc = nullptr;
    Parser.Parse(&stream, doc);
    Doc.reset(doc);
  }
  double run(const char* query) override {
    const XMLParser::TXPathResult result = XMLParser::TXPathExpression::Compile(query).Evaluate(Doc.get());
    return result.IsNodeSet() ? double(result.Nodes().size()) : result.AsNumber();
  }

 private:
  XMLParser::TXMLParser Parser{nullptr};
  std::unique_ptr<XMLParser::TXMLDocument> Doc;
};

class Pugixml : public Engine {
 public:
  explicit Pugixml(const std::string& text) { Doc.load_buffer(text.data(), text.size()); }
  double run(const char* query) override {
    const pugi::xpath_query compiled(query);
    if (compiled.return_type() == pugi::xpath_type_node_set)
      return double(compiled.evaluate_node_set(Doc).size());
    return compiled.evaluate_number(Doc);
  }

 private:
  pugi::xml_document Doc;
};

class Libxml2 : public Engine {
 public:
  explicit Libxml2(const std::string& text)
      : Doc(xmlReadMemory(text.data(), int(text.size()), "input.xml", nullptr,
                          XML_PARSE_NONET | XML_PARSE_HUGE)) {}
  ~Libxml2() override { xmlFreeDoc(Doc); }
  double run(const char* query) override {
    xmlXPathContextPtr context = xmlXPathNewContext(Doc);
    xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query), context);
    double digest = -1;
    if (result != nullptr && result->type == XPATH_NODESET) {
      digest = result->nodesetval != nullptr ? result->nodesetval->nodeNr : 0;
    } else if (result != nullptr) {
      digest = xmlXPathCastToNumber(result);
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    return digest;
  }

 private:
  xmlDocPtr Doc;
};

std::unique_ptr<Engine> makeEngine(const std::string& name, const std::string& text) {
  if (name == "ours") return std::make_unique<Ours>(text);
  if (name == "pugixml") return std::make_unique<Pugixml>(text);
  if (name == "libxml2") return std::make_unique<Libxml2>(text);
  return nullptr;
}

double bestMicroseconds(int reps, const std::function<void()>& run) {
  double best = 1e300;
  for (int i = 0; i < reps; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

int usage() {
  std::fprintf(stderr,
               "usage: xmlparser_xpath_bench FILE [--reps N]\n"
               "       xmlparser_xpath_bench FILE --once --lib ours|pugixml|libxml2 --query 0-3|none\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return usage();
  int reps = 5;
  bool once = false;
  std::string lib;
  std::string query;
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--once") {
      once = true;
    } else if (i + 1 < argc && flag == "--reps") {
      reps = std::atoi(argv[++i]);
    } else if (i + 1 < argc && flag == "--lib") {
      lib = argv[++i];
    } else if (i + 1 < argc && flag == "--query") {
      query = argv[++i];
    } else {
      return usage();
    }
  }
  if (once) {
    std::unique_ptr<Engine> engine = makeEngine(lib, text);
    if (engine == nullptr) return usage();
    if (query != "none") std::printf("%g\n", engine->run(Queries[std::atoi(query.c_str()) % 4]));
    return 0;
  }
  const char* const names[] = {"ours", "pugixml", "libxml2"};
  std::vector<std::unique_ptr<Engine>> engines;
  for (const char* name : names) engines.push_back(makeEngine(name, text));
  std::printf("%-40s %10s %12s %12s %12s\n", "query (best of reps, microseconds)", "value", "ours", "pugixml",
              "libxml2");
  for (const char* listed : Queries) {
    std::printf("%-40s %10g", listed, engines.front()->run(listed));
    for (auto& engine : engines) {
      double value = 0;
      const double micros = bestMicroseconds(reps, [&] { value = engine->run(listed); });
      std::printf(" %12.1f", micros);
      if (value != engines.front()->run(listed)) std::printf("(differs: %g)", value);
    }
    std::printf("\n");
  }
  return 0;
}
