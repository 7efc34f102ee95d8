/*
 * Checks the catalog helpers that resolve a reference against a base, convert between file URIs
 * and paths, and normalize or unwrap public identifiers. Resolution is driven by one table that
 * the parameterized suite expands into a test per row; the other tests list their inputs inline.
 * The calls share no state, so the tests may run in any order.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include "XMLParser/catalog/PublicIdentifier.h"
#include "XMLParser/catalog/URIReference.h"

using namespace XMLParser;

namespace {

struct TResolveCase {
  const char* Base;
  const char* Reference;
  const char* Resolved;
};

// From RFC 3986, 5.4, and the forms catalogs use.
const TResolveCase ResolveCases[] = {
    {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
    {"http://a/b/c/d;p?q", "./g", "http://a/b/c/g"},
    {"http://a/b/c/d;p?q", "g/", "http://a/b/c/g/"},
    {"http://a/b/c/d;p?q", "/g", "http://a/g"},
    {"http://a/b/c/d;p?q", "//g", "http://g"},
    {"http://a/b/c/d;p?q", "?y", "http://a/b/c/d;p?y"},
    {"http://a/b/c/d;p?q", "#s", "http://a/b/c/d;p?q#s"},
    {"http://a/b/c/d;p?q", "..", "http://a/b/"},
    {"http://a/b/c/d;p?q", "../../g", "http://a/g"},
    {"http://a/b/c/d;p?q", "../../../../g", "http://a/g"},
    {"http://a/b/c/d;p?q", "g:h", "g:h"},
    {"file:///etc/xml/catalog", "docbook.xml", "file:///etc/xml/docbook.xml"},
    {"file:///etc/xml/catalog", "/usr/share/x.dtd", "file:///usr/share/x.dtd"},
    {"file:///etc/xml/catalog", "../share/", "file:///etc/share/"},
    {"file:///etc/xml/catalog", "file:///opt/y.dtd", "file:///opt/y.dtd"},
};

class ResolveURIReferenceTest : public ::testing::TestWithParam<TResolveCase> {};

TEST_P(ResolveURIReferenceTest, ResolvesAgainstTheBase) {
  EXPECT_EQ(GetParam().Resolved, ResolveURIReference(GetParam().Base, GetParam().Reference));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveURIReferenceTest, ::testing::ValuesIn(ResolveCases));

// The scheme matches in either case. An empty result means that the URI names no local file, as
// with a host other than localhost, while a plain path comes back unchanged.
TEST(FileURITest, OnlyLocalFileURIsAndPathsNameFiles) {
  EXPECT_EQ("/usr/share/a b.dtd", FileURIToPath("file:///usr/share/a%20b.dtd"));
  EXPECT_EQ("/x.dtd", FileURIToPath("file://localhost/x.dtd"));
  EXPECT_EQ("/x.dtd", FileURIToPath("FILE:/x.dtd"));
  EXPECT_EQ("dir/x.dtd", FileURIToPath("dir/x.dtd"));
  EXPECT_EQ("", FileURIToPath("file://elsewhere/x.dtd"));
  EXPECT_EQ("", FileURIToPath("http://www.example.org/x.dtd"));
  EXPECT_EQ("", FileURIToPath("urn:publicid:-:A:DTD+x:EN"));
}

TEST(FileURITest, PathsBecomeAbsoluteFileURIs) {
  EXPECT_EQ("file:///etc/xml/a%20b%25c%3Fd%23e", PathToFileURI("/etc/xml/a b%c?d#e"));
  const std::string relative = PathToFileURI("cat.xml");
  EXPECT_EQ(0u, relative.rfind("file:///", 0));
  // Only the last 8 characters, the length of "/cat.xml", are compared, because the directories
  // before them are not fixed by the test.
  EXPECT_EQ("/cat.xml", relative.substr(relative.size() - 8));
  EXPECT_EQ("/etc/xml/a b%c?d#e", FileURIToPath(PathToFileURI("/etc/xml/a b%c?d#e")));
  EXPECT_EQ("http://h/x", CatalogNameToURI("http://h/x"));
}

TEST(IdentifierNormalizationTest, URIsEscapeWhatAURIMayNotHold) {
  // A multibyte character is escaped byte by byte, while the %25 already present does not become
  // %2525.
  EXPECT_EQ("http://h/a%20b%7Cc%C3%A9%25", NormalizeURI("http://h/a b|c\xC3\xA9%25"));
}

TEST(IdentifierNormalizationTest, PublicIdentifiersCollapseWhiteSpace) {
  EXPECT_EQ("-//A//DTD B C//EN", NormalizePublicId(" \t-//A//DTD\r\n B   C//EN\n"));
  EXPECT_EQ("", NormalizePublicId(" \n "));
}

TEST(IdentifierNormalizationTest, PublicIdURNsUnwrap) {
  EXPECT_TRUE(IsPublicIdURN("URN:PublicID:x"));
  EXPECT_FALSE(IsPublicIdURN("urn:isbn:1"));
  EXPECT_EQ("-//OASIS//DTD DocBook XML V4.5//EN",
            UnwrapPublicIdURN("urn:publicid:-:OASIS:DTD+DocBook+XML+V4.5:EN"));
  // A bare ";" stands for "::" and %3B for ";", so an escape decoded too early would be mistaken
  // for a separator.
  EXPECT_EQ("a::b+c:d/e;f'g?h#i%j", UnwrapPublicIdURN("urn:publicid:a;b%2Bc%3Ad%2Fe%3Bf%27g%3Fh%23i%25j"));
}

}  // namespace
