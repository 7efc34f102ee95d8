#pragma once

#include <random>
#include <string>
#include <vector>

namespace XMLParser {
class TXMLDocument;
}

namespace XMLParserTest {

// Random XPath expressions over the names and values of one document: node
// sets wrapped so that their size, first and last node can be compared as
// one string, and scalar expressions in string().
class TXPathGenerator {
 public:
  TXPathGenerator(const XMLParser::TXMLDocument& document, unsigned seed);

  // An expression whose value is a string.
  std::string Next();

 private:
  std::string Pick(const std::vector<std::string>& choices);
  int Number(int low, int high);
  std::string Literal();
  std::string NodeTest(bool attribute);
  std::string Predicate(int depth);
  std::string Step(int depth);
  std::string Path(int depth);
  std::string Scalar(int depth);
  static std::string Probe(const std::string& path);

  std::mt19937 Random;
  std::vector<std::string> Elements;
  std::vector<std::string> Attributes;
  std::vector<std::string> Values;
};

}  // namespace XMLParserTest
