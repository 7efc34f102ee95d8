// The patterns the thread contract calls safe: different documents parsed,
// validated and written in different threads, one document, declarations
// included, read from several threads at once, and parsers in several
// threads sharing one catalog set, whose files the first look-up reads. CI runs these
// under ThreadSanitizer; elsewhere they check that the threads agree with
// a run on one thread. Findings are compared on the main thread only.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/TestFiles.h"

using namespace XMLParser;

namespace {

constexpr int ThreadCount = 4;

// A document that exercises entity expansion (markup included), attribute
// defaults and validation, varied by n.
std::string documentText(int n) {
  const std::string id = std::to_string(n);
  return "<!DOCTYPE r [<!ELEMENT r (a|b)*><!ELEMENT a (b)*><!ELEMENT b (#PCDATA)>"
         "<!ATTLIST a id ID #REQUIRED kind (x|y) 'x'><!ATTLIST b ref IDREF #IMPLIED>"
         "<!ENTITY t 'text " +
         id + "'><!ENTITY m '<b ref=\"i" + id +
         "\">&t;</b>'>]>"
         "<r><a id='i" +
         id + "'>&m;&m;</a><b>&t; &amp; &#65;</b><c/></r>";
}

// What parsing, validating and writing one document gives: the findings
// and the written text.
std::string parseValidateWrite(const std::string& text) {
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TStringStream input(text);
  TXMLDocument* parsed = nullptr;
  std::string result;
  try {
    result = parser.Parse(&input, parsed) ? "valid\n" : "invalid\n";
  } catch (const Exception& e) {
    result = std::string("error: ") + e.what() + "\n";
  }
  std::unique_ptr<TXMLDocument> document(parsed);
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  for (int i = 0; i < messages.Count(); ++i) result += messages[i] + "\n";
  if (document) {
    document->WriteMode = wmStandalone;
    TStringStream output;
    document->Write(&output);
    result += output.DataString();
  }
  return result;
}

// Everything a reader may do with a parsed document without changing it:
// walk it, search it, look up declarations and attribute types, write it.
std::string readWithoutChanging(TXMLDocument& document) {
  std::string seen;
  TXMLElement* root = document.getDocumentElement();
  std::unique_ptr<TNodeList> found(root->getElementsByTagName("b"));
  seen += std::to_string(found->length()) + "\n";
  for (TXMLElement* child = root->getFirstChild(); child != nullptr; child = child->nextSibling()) {
    seen += child->Name + ":";
    for (TXMLAttr* attr = child->getFirstAttribute(); attr != nullptr;
         attr = dynamic_cast<TXMLAttr*>(attr->nextSibling())) {
      seen += attr->Name + "=" + attr->Value + "/" + std::to_string(attr->GetAttrType()) + " ";
    }
    seen += "\n";
  }
  const TDocumentType* documentType = document.getDocumentType();
  for (const char* name : {"r", "a", "b", "c"})
    seen += documentType->getElementDecl(name) != nullptr ? "+" : "-";
  for (const char* name : {"t", "m", "none"}) {
    const TCustomEntityDecl* entity = documentType->GetEntityDecl(name);
    seen += entity != nullptr ? entity->Value : "-";
  }
  seen += documentType->GetAttDef("a", "kind") != nullptr ? documentType->GetAttDef("a", "kind")->DefaultValue
                                                          : "";
  TStringStream output;
  document.Write(&output);
  return seen + output.DataString();
}

template <class Work>
std::vector<std::string> runInThreads(Work work) {
  std::vector<std::string> results(ThreadCount);
  std::vector<std::thread> threads;
  for (int n = 0; n < ThreadCount; ++n) threads.emplace_back([&, n] { results[n] = work(n); });
  for (std::thread& thread : threads) thread.join();
  return results;
}

}  // namespace

TEST(ThreadContract, DifferentDocumentsInDifferentThreads) {
  std::vector<std::string> expected;
  for (int n = 0; n < ThreadCount; ++n) expected.push_back(parseValidateWrite(documentText(n)));
  const std::vector<std::string> results =
      runInThreads([](int n) { return parseValidateWrite(documentText(n)); });
  EXPECT_EQ(results, expected);
  EXPECT_NE(expected[0], expected[1]);
}

TEST(ThreadContract, OneDocumentReadFromSeveralThreads) {
  TXMLParser parser(nullptr);
  TStringStream input(documentText(7));
  TXMLDocument* parsed = nullptr;
  parser.Parse(&input, parsed);
  std::unique_ptr<TXMLDocument> document(parsed);
  document->Parser = nullptr;
  document->WriteMode = wmStandalone;
  const std::string expected = readWithoutChanging(*document);
  const std::vector<std::string> results = runInThreads([&](int) { return readWithoutChanging(*document); });
  EXPECT_EQ(results, std::vector<std::string>(ThreadCount, expected));
}

TEST(ThreadContract, ParsersInThreadsShareOneCatalogSet) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/r.dtd", "<!ELEMENT r EMPTY>\n");
  XMLParserTest::WriteFile(dir + "/catalog.xml",
                           "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                           "<nextCatalog catalog=\"next.xml\"/>\n</catalog>\n");
  XMLParserTest::WriteFile(dir + "/next.xml",
                           "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                           "<public publicId=\"-//T//DTD R//EN\" uri=\"r.dtd\"/>\n</catalog>\n");
  const auto catalogs = std::make_shared<TXMLCatalog>(std::vector<std::string>{dir + "/catalog.xml"});
  const std::vector<std::string> results = runInThreads([&](int) {
    TXMLParser parser(nullptr);
    parser.ValidateDocument = true;
    parser.SetCatalogSet(catalogs);
    TStringStream input("<!DOCTYPE r PUBLIC \"-//T//DTD R//EN\" \"http://example.org/r.dtd\"><r/>");
    TXMLDocument* parsed = nullptr;
    const bool valid = parser.Parse(&input, parsed);
    delete parsed;
    return std::string(valid ? "valid" : "invalid");
  });
  EXPECT_EQ(results, std::vector<std::string>(ThreadCount, "valid"));
}
