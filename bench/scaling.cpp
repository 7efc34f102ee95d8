// Two costs that must grow no faster than their input, each measured at
// three sizes a factor of ten apart (best of a few runs):
//   dtd  reading external DTD text of n declaration groups, each in a
//        conditional section switched by a parameter entity, each group
//        the text of a parameter entity that declares and refers to another
//        one (so references nest inside replacement text);
//   ids  validating a document of n elements whose ID attributes all share
//        one value, whose findings stop at TXMLParser::MaxErrors;
//   catalog  look-ups in an XML catalog of n entries of each kind (public,
//        system, rewriteSystem, systemSuffix, delegatePublic), read once.
// The time per unit (declaration group, element, look-up) stays flat when
// the cost is linear; a catalog look-up costs the same at any n.
#include <XMLParser/XMLParser.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

std::string CatalogText(int entries) {
  std::string text = "<catalog xmlns='urn:oasis:names:tc:entity:xmlns:xml:catalog'>\n";
  for (int i = 0; i < entries; ++i) {
    const std::string n = std::to_string(i);
    text += "<public publicId='-//Scaling//DTD Public " + n + "//EN' uri='p" + n + ".dtd'/>\n" +
            "<system systemId='http://example.org/system/" + n + ".dtd' uri='s" + n + ".dtd'/>\n" +
            "<rewriteSystem systemIdStartString='http://example.org/rewrite/" + n + "/' rewritePrefix='r" +
            n + "/'/>\n" + "<systemSuffix systemIdSuffix='/suffix-" + n + ".dtd' uri='x" + n + ".dtd'/>\n" +
            "<delegatePublic publicIdStartString='-//Delegated " + n + "//' catalog='d" + n + ".xml'/>\n";
  }
  return text + "</catalog>\n";
}

// Each look-up names an entry of one kind in turn, or nothing: a public
// identifier, a system identifier matched exactly, by a rewritten prefix, by
// a suffix, or not at all.
std::string LookUp(const TXMLCatalog& catalogs, int i, int entries) {
  const std::string n = std::to_string((i * 7919) % entries);
  switch (i % 5) {
    case 0:
      return catalogs.ResolveExternalID("-//Scaling//DTD Public " + n + "//EN", "");
    case 1:
      return catalogs.ResolveExternalID("", "http://example.org/system/" + n + ".dtd");
    case 2:
      return catalogs.ResolveExternalID("", "http://example.org/rewrite/" + n + "/a/b.dtd");
    case 3:
      return catalogs.ResolveExternalID("", "http://elsewhere.org/x/suffix-" + n + ".dtd");
    default:
      return catalogs.ResolveExternalID("-//Nowhere//DTD " + n + "//EN", "http://nowhere.org/" + n + ".dtd");
  }
}

void ResolveThroughCatalog(int entries) {
  constexpr int LookUps = 10000;
  char directory[] = "/tmp/xmlparser-scaling-XXXXXX";
  if (mkdtemp(directory) == nullptr) return;
  const std::string file = std::string(directory) + "/catalog.xml";
  const std::string text = CatalogText(entries);
  std::ofstream(file) << text;
  double readSeconds = 0;
  int found = 0;
  const double seconds = BestSeconds([&] {
    const TXMLCatalog catalogs({file});
    const auto start = std::chrono::steady_clock::now();
    LookUp(catalogs, 0, entries);
    readSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    found = 0;
    for (int i = 0; i < LookUps; ++i) found += !LookUp(catalogs, i, entries).empty();
  });
  std::remove(file.c_str());
  rmdir(directory);
  std::printf(
      "catalog %5d x 5 entries %8zu bytes read in %7.4f s, %d look-ups (%d found) %8.4f s  %6.2f "
      "us/look-up\n",
      entries, text.size(), readSeconds, LookUps, found, seconds - readSeconds,
      1e6 * (seconds - readSeconds) / LookUps);
}

}  // namespace

// Without arguments every size; "dtd N", "ids N" or "catalog N" runs that
// one (for a count of instructions with perf stat or callgrind).
int main(int argc, char** argv) {
  if (argc == 3) {
    const int n = std::atoi(argv[2]);
    if (std::string(argv[1]) == "dtd") ReadDTD(n);
    if (std::string(argv[1]) == "ids") ValidateSharedIDs(n);
    if (std::string(argv[1]) == "catalog") ResolveThroughCatalog(n);
    return 0;
  }
  for (const int groups : {1000, 10000, 100000}) ReadDTD(groups);
  for (const int elements : {1000, 10000, 100000}) ValidateSharedIDs(elements);
  for (const int entries : {100, 1000, 10000}) ResolveThroughCatalog(entries);
  return 0;
}
