// Two costs that must grow no faster than their input, each measured at
// three sizes a factor of ten apart (best of a few runs):
//   dtd  reading external DTD text of n declaration groups, each in a
//        conditional section switched by a parameter entity, each group
//        the text of a parameter entity that declares and refers to another
//        one (so references nest inside replacement text);
//   ids  validating a document of n elements whose ID attributes all share
//        one value, whose findings stop at TXMLParser::MaxErrors.
// The time per unit (declaration group, element) stays flat when the cost
// is linear.
#include <XMLParser/XMLParser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "XMLParser/parser/DTDParser.h"

using namespace XMLParser;

namespace {

// One group: an element, an attribute list and two parameter entities, in an
// INCLUDE section, and an IGNORE section that the reader skips.
std::string DTDText(int groups) {
  std::string text =
      "<!ENTITY % on 'INCLUDE'>\n<!ENTITY % off 'IGNORE'>\n<!ENTITY % type 'CDATA'>\n"
      "<!ENTITY % attrs 'x %type; #IMPLIED'>\n";
  for (int i = 0; i < groups; ++i) {
    const std::string n = std::to_string(i);
    text += "<!ENTITY % d" + n + " '<!ELEMENT e" + n + " (#PCDATA)> <!ENTITY &#37; a" + n + " \"<!ATTLIST e" +
            n + " %attrs;>\"> %a" + n + ";'>\n<![%on;[ %d" + n + "; ]]>\n<![ %off; [ <!ELEMENT e" + n +
            " EMPTY> <![INCLUDE[ %undeclared; ]]> ]]>\n";
  }
  return text;
}

std::string SharedIDs(int elements) {
  std::string text = "<!DOCTYPE r [<!ELEMENT r (e*)><!ELEMENT e EMPTY><!ATTLIST e id ID #IMPLIED>]><r>";
  for (int i = 0; i < elements; ++i) text += "<e id='same'/>";
  return text + "</r>";
}

template <typename Run>
double BestSeconds(Run run) {
  double best = 1e9;
  for (int rep = 0; rep < 3; ++rep) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void ReadDTD(int groups) {
  const std::string text = DTDText(groups);
  int declarations = 0;
  const double seconds = BestSeconds([&] {
    auto document = std::make_unique<TXMLDocument>();
    document->setDocumentType(new TDocumentType("r", document.get()));
    TStringStream stream(text);
    TXMLDocument* target = document.get();
    TDTDParser(nullptr).Parse(&stream, target);
    declarations = 0;
    for (TXMLNode* node = document->getDocumentType()->getFirstNode(); node; node = node->NextNode)
      ++declarations;
  });
  std::printf("dtd  %7d groups %8zu bytes %7d declarations  %8.4f s  %6.2f us/group\n", groups, text.size(),
              declarations, seconds, 1e6 * seconds / groups);
}

void ValidateSharedIDs(int elements) {
  const std::string text = SharedIDs(elements);
  TXMLParser parser(nullptr);
  TStringStream stream(text);
  TXMLDocument* document = nullptr;
  parser.Parse(&stream, document);
  const std::unique_ptr<TXMLDocument> owned(document);
  const double seconds = BestSeconds([&] { parser.Validate(document); });
  std::printf("ids  %7d elements %8zu bytes %7d findings      %8.4f s  %6.2f us/element\n", elements,
              text.size(), parser.Errors->Count(), seconds, 1e6 * seconds / elements);
}

}  // namespace

// Without arguments every size; "dtd N" or "ids N" runs that one (for a
// count of instructions with perf stat or callgrind).
int main(int argc, char** argv) {
  if (argc == 3) {
    const int n = std::atoi(argv[2]);
    if (std::string(argv[1]) == "dtd") ReadDTD(n);
    if (std::string(argv[1]) == "ids") ValidateSharedIDs(n);
    return 0;
  }
  for (const int groups : {1000, 10000, 100000}) ReadDTD(groups);
  for (const int elements : {1000, 10000, 100000}) ValidateSharedIDs(elements);
  return 0;
}
