/*
 * Checks how a TXMLCatalog maps public identifiers, system identifiers and URIs to local names. A
 * test writes small catalog files into its own directory, builds a set from their paths and runs a
 * table of lookups, whose results are compared as file: URIs under that directory. The files that
 * the entries point to are not created, so a lookup has to answer from the catalogs' text alone.
 * An empty expected result means that nothing matched. The last test also collects the warnings
 * given for catalogs that cannot be read.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::TestDir;
using XMLParserTest::WriteFile;

namespace {

// A catalog file in the test's directory holding the entries; returns its
// path.
std::string WriteCatalog(const std::string& name, const std::string& entries,
                         const std::string& attributes = "") {
  const std::string path = TestDir() + "/" + name;
  // The name may contain a directory, as "chain/one.xml" does, which has to exist before the file
  // is written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The attributes go straight after the closing quote of xmlns, so a caller's string has to begin
  // with a space, as in " prefer=\"system\"". The default namespace makes the entries catalog
  // elements without a prefix.
  WriteFile(path,
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE catalog PUBLIC \"-//OASIS//DTD XML Catalogs V1.0//EN\"\n"
            "  \"http://www.oasis-open.org/committees/entity/release/1.0/catalog.dtd\">\n"
            "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\"" +
                attributes + ">\n" + entries + "</catalog>\n");
  return path;
}

// Lookups answer with URIs, while the catalogs are listed by plain path; this gives the form to
// compare results with.
std::string InTestDir(const std::string& name) { return "file://" + TestDir() + "/" + name; }

// One row of a lookup table. The pointers refer to string literals, so rows can be copied freely.
struct TLookup {
  const char* PublicId;
  const char* SystemId;  // with PublicId empty and IsURI, the URI
  bool IsURI;
  const char* Found;  // in the test's directory; empty for none
};

std::string Resolve(const TXMLCatalog& catalogs, const TLookup& lookup) {
  return lookup.IsURI ? catalogs.ResolveURI(lookup.SystemId)
                      : catalogs.ResolveExternalID(lookup.PublicId, lookup.SystemId);
}

void ExpectLookups(const TXMLCatalog& catalogs, const std::vector<TLookup>& lookups) {
  for (const TLookup& lookup : lookups) {
    // An empty Found has to stay empty; passed to InTestDir it would become the URI of the
    // directory itself.
    const std::string expected = *lookup.Found == 0 ? "" : InTestDir(lookup.Found);
    // The rows of a table share this one line, so the message names the identifiers to tell which
    // row failed.
    EXPECT_EQ(expected, Resolve(catalogs, lookup))
        << "public \"" << lookup.PublicId << "\" system \"" << lookup.SystemId << "\"";
  }
}

// Puts entries that compete for the same identifier side by side, so that the table below shows
// which one wins, along with two entries that have to be ignored: one in a foreign namespace and
// one without its uri attribute.
TEST(CatalogTest, EntriesOfEachKind) {
  const std::string catalog = WriteCatalog(
      "catalog.xml",
      "<public publicId=\"-//A//DTD One//EN\" uri=\"one.dtd\"/>\n"
      "<public publicId=\"-//A//DTD One//EN\" uri=\"shadowed.dtd\"/>\n"
      "<system systemId=\"http://example.org/two.dtd\" uri=\"two.dtd\"/>\n"
      "<rewriteSystem systemIdStartString=\"http://example.org/rw/\" rewritePrefix=\"local/\"/>\n"
      "<rewriteSystem systemIdStartString=\"http://example.org/rw/deep/\" rewritePrefix=\"deeper/\"/>\n"
      "<systemSuffix systemIdSuffix=\"/three.dtd\" uri=\"three.dtd\"/>\n"
      "<systemSuffix systemIdSuffix=\"e.dtd\" uri=\"short.dtd\"/>\n"
      "<uri name=\"http://example.org/u.xsl\" uri=\"u.xsl\"/>\n"
      "<rewriteURI uriStartString=\"http://example.org/xsl/\" rewritePrefix=\"xsl/\"/>\n"
      "<uriSuffix uriSuffix=\"/end.xsl\" uri=\"end.xsl\"/>\n"
      "<other:public xmlns:other=\"urn:other\" publicId=\"-//A//DTD Foreign//EN\" uri=\"foreign.dtd\"/>\n"
      "<public publicId=\"-//A//DTD Unfinished//EN\"/>\n");
  const TXMLCatalog catalogs({catalog});
  // The first of two equal public entries wins, hence one.dtd and not shadowed.dtd. White space in
  // a public identifier is trimmed and collapsed before comparing, and a urn:publicid: name is
  // unwrapped first, ":" standing for "//" and "+" for a space, even when it arrives as the system
  // identifier. Among prefixes and suffixes the longest match wins: rw/deep/c.dtd fits both
  // rewrites and becomes deeper/c.dtd, not local/deep/c.dtd. The system and uri entries do not
  // answer for each other, so two.dtd asked for as a URI finds nothing.
  ExpectLookups(catalogs, {
                              {"-//A//DTD One//EN", "", false, "one.dtd"},
                              {" -//A//DTD\n\tOne//EN  ", "", false, "one.dtd"},
                              {"urn:publicid:-:A:DTD+One:EN", "", false, "one.dtd"},
                              {"", "urn:publicid:-:A:DTD+One:EN", false, "one.dtd"},
                              {"-//A//DTD One//EN", "http://example.org/none.mod", false, "one.dtd"},
                              {"", "http://example.org/two.dtd", false, "two.dtd"},
                              {"", "http://example.org/rw/a/b.dtd", false, "local/a/b.dtd"},
                              {"", "http://example.org/rw/deep/c.dtd", false, "deeper/c.dtd"},
                              {"", "http://elsewhere.org/x/three.dtd", false, "three.dtd"},
                              {"", "http://elsewhere.org/x/the.dtd", false, "short.dtd"},
                              {"", "http://example.org/u.xsl", true, "u.xsl"},
                              {"", "http://example.org/xsl/html/a.xsl", true, "xsl/html/a.xsl"},
                              {"", "http://elsewhere.org/end.xsl", true, "end.xsl"},
                              {"", "http://example.org/two.dtd", true, ""},
                              {"", "http://example.org/u.xsl", false, ""},
                              {"-//A//DTD Foreign//EN", "", false, ""},
                              {"-//A//DTD Unfinished//EN", "", false, ""},
                              {"-//A//DTD Two//EN", "", false, ""},
                          });
}

// A system identifier is matched before a public one, and compared
// %-escaped.
TEST(CatalogTest, SystemEntriesComeFirstAndCompareEscaped) {
  // The public entry stands first in the file and matches both lookups, so s.dtd can come only
  // from system entries being tried before public ones.
  const std::string catalog = WriteCatalog("catalog.xml",
                                           "<public publicId=\"-//A//DTD P//EN\" uri=\"p.dtd\"/>\n"
                                           "<system systemId=\"http://h/a b.dtd\" uri=\"s.dtd\"/>\n");
  // The entry has a raw space; the lookups have a raw space and %20. Both have to reach the same
  // escaped form, a%20b.dtd, to match.
  ExpectLookups(TXMLCatalog({catalog}), {
                                            {"-//A//DTD P//EN", "http://h/a b.dtd", false, "s.dtd"},
                                            {"-//A//DTD P//EN", "http://h/a%20b.dtd", false, "s.dtd"},
                                        });
}

// With prefer="system" a public entry counts only when no system identifier is given. The setting
// is inherited from the catalog element, and a group can override it for the entries inside.
TEST(CatalogTest, PreferSystemPassesOverPublicEntriesWhenASystemIdIsGiven) {
  const std::string catalog =
      WriteCatalog("catalog.xml",
                   "<public publicId=\"-//A//DTD S//EN\" uri=\"s.dtd\"/>\n"
                   "<delegatePublic publicIdStartString=\"-//D\" catalog=\"delegated.xml\"/>\n"
                   "<group prefer=\"public\">\n"
                   "  <public publicId=\"-//A//DTD P//EN\" uri=\"p.dtd\"/>\n"
                   "</group>\n",
                   " prefer=\"system\"");
  WriteCatalog("delegated.xml", "<public publicId=\"-//D//DTD X//EN\" uri=\"x.dtd\"/>\n");
  ExpectLookups(TXMLCatalog({catalog}), {
                                            {"-//A//DTD S//EN", "", false, "s.dtd"},
                                            {"-//A//DTD S//EN", "http://h/s.dtd", false, ""},
                                            {"-//A//DTD P//EN", "http://h/p.dtd", false, "p.dtd"},
                                            {"-//D//DTD X//EN", "", false, "x.dtd"},
                                            {"-//D//DTD X//EN", "http://h/x.dtd", false, ""},
                                        });
}

// A relative uri is resolved against the nearest xml:base, which is itself resolved against the
// one around it. The catalog's base is absolute here, so it replaces the location of the catalog
// file.
TEST(CatalogTest, XMLBaseOnTheCatalogAGroupAndAnEntry) {
  const std::string catalog =
      WriteCatalog("catalog.xml",
                   "<public publicId=\"-//A//DTD Root//EN\" uri=\"root.dtd\"/>\n"
                   "<group xml:base=\"group/\">\n"
                   "  <public publicId=\"-//A//DTD Group//EN\" uri=\"g.dtd\"/>\n"
                   "  <public publicId=\"-//A//DTD Entry//EN\" xml:base=\"entry/\" uri=\"e.dtd\"/>\n"
                   "</group>\n"
                   "<public publicId=\"-//A//DTD After//EN\" uri=\"after.dtd\"/>\n",
                   " xml:base=\"" + InTestDir("base/") + "\"");
  // For the third row base/, group/ and entry/ add up to base/group/entry/e.dtd. The last row
  // shows that the group's base ends with the group: after.dtd is back under base/.
  ExpectLookups(TXMLCatalog({catalog}), {
                                            {"-//A//DTD Root//EN", "", false, "base/root.dtd"},
                                            {"-//A//DTD Group//EN", "", false, "base/group/g.dtd"},
                                            {"-//A//DTD Entry//EN", "", false, "base/group/entry/e.dtd"},
                                            {"-//A//DTD After//EN", "", false, "base/after.dtd"},
                                        });
}

// Delegation tries the catalogs of the longest prefix first, and ends the
// search: the next catalog is not asked even when the delegates find
// nothing.
TEST(CatalogTest, DelegationEndsTheSearch) {
  // The shorter prefix is written first, so file order alone would ask short.xml before long.xml.
  const std::string catalog =
      WriteCatalog("catalog.xml",
                   "<delegatePublic publicIdStartString=\"-//B//\" catalog=\"short.xml\"/>\n"
                   "<delegatePublic publicIdStartString=\"-//B//DTD\" catalog=\"long.xml\"/>\n"
                   "<delegateSystem systemIdStartString=\"http://b/\" catalog=\"short.xml\"/>\n"
                   "<delegateURI uriStartString=\"http://b/\" catalog=\"short.xml\"/>\n"
                   "<nextCatalog catalog=\"next.xml\"/>\n");
  // X is in both delegates under different names, which tells which one answered; Y is only in
  // this one.
  WriteCatalog("short.xml",
               "<public publicId=\"-//B//DTD X//EN\" uri=\"short-x.dtd\"/>\n"
               "<public publicId=\"-//B//DTD Y//EN\" uri=\"short-y.dtd\"/>\n"
               "<system systemId=\"http://b/s.dtd\" uri=\"s.dtd\"/>\n"
               "<uri name=\"http://b/u.xsl\" uri=\"u.xsl\"/>\n");
  WriteCatalog("long.xml", "<public publicId=\"-//B//DTD X//EN\" uri=\"long-x.dtd\"/>\n");
  // Z of -//B is here to be missed: it would be found if the search went on after delegation.
  WriteCatalog("next.xml",
               "<public publicId=\"-//B//DTD Z//EN\" uri=\"next-z.dtd\"/>\n"
               "<public publicId=\"-//C//DTD Z//EN\" uri=\"next-c.dtd\"/>\n");
  ExpectLookups(TXMLCatalog({catalog}), {
                                            {"-//B//DTD X//EN", "", false, "long-x.dtd"},
                                            {"-//B//DTD Y//EN", "", false, "short-y.dtd"},
                                            {"-//B//DTD Z//EN", "", false, ""},
                                            {"-//C//DTD Z//EN", "", false, "next-c.dtd"},
                                            {"", "http://b/s.dtd", false, "s.dtd"},
                                            {"-//C//DTD Z//EN", "http://b/t.dtd", false, ""},
                                            {"", "http://b/u.xsl", true, "u.xsl"},
                                        });
}

// A catalog named in another is located relative to the one naming it, so "two.xml" inside
// chain/one.xml means chain/two.xml, and the deep.dtd found there lies under chain/ too.
TEST(CatalogTest, NextCatalogChainsAndTheListAreSearchedInOrder) {
  const std::string first = WriteCatalog("first.xml",
                                         "<nextCatalog catalog=\"chain/one.xml\"/>\n"
                                         "<public publicId=\"-//A//DTD Own//EN\" uri=\"own.dtd\"/>\n");
  WriteCatalog("chain/one.xml", "<nextCatalog catalog=\"two.xml\"/>\n");
  WriteCatalog("chain/two.xml", "<public publicId=\"-//A//DTD Deep//EN\" uri=\"deep.dtd\"/>\n");
  const std::string second = WriteCatalog("second.xml",
                                          "<public publicId=\"-//A//DTD Deep//EN\" uri=\"second.dtd\"/>\n"
                                          "<public publicId=\"-//A//DTD Last//EN\" uri=\"last.dtd\"/>\n");
  // Deep is both in the chain of the first catalog and in the second one. The result
  // chain/deep.dtd shows that the first catalog's whole chain is searched before the list moves
  // on.
  ExpectLookups(TXMLCatalog({first, second}), {
                                                  {"-//A//DTD Own//EN", "", false, "own.dtd"},
                                                  {"-//A//DTD Deep//EN", "", false, "chain/deep.dtd"},
                                                  {"-//A//DTD Last//EN", "", false, "last.dtd"},
                                              });
}

// The catalogs refer to each other and to themselves, through nextCatalog as well as through
// delegation, and the list names the same file twice. A search that followed these references
// without keeping track would not return.
TEST(CatalogTest, CatalogLoopsEnd) {
  const std::string a =
      WriteCatalog("a.xml",
                   "<nextCatalog catalog=\"b.xml\"/>\n"
                   "<delegatePublic publicIdStartString=\"-//L\" catalog=\"b.xml\"/>\n"
                   "<delegateSystem systemIdStartString=\"http://l/\" catalog=\"a.xml\"/>\n");
  WriteCatalog("b.xml",
               "<nextCatalog catalog=\"a.xml\"/>\n"
               "<nextCatalog catalog=\"b.xml\"/>\n"
               "<delegatePublic publicIdStartString=\"-//L\" catalog=\"a.xml\"/>\n"
               "<public publicId=\"-//M//DTD Found//EN\" uri=\"found.dtd\"/>\n");
  // The identifiers that nothing maps have to walk the loops to their end: the -//L rows through
  // the delegates, the others through nextCatalog. The last row shows that cutting a loop short
  // does not lose entries, as found.dtd is reached from a.xml through b.xml.
  ExpectLookups(TXMLCatalog({a, a}), {
                                         {"-//A//DTD None//EN", "", false, ""},
                                         {"-//L//DTD None//EN", "", false, ""},
                                         {"-//L//DTD None//EN", "http://l/x.dtd", false, ""},
                                         {"", "http://none/x.dtd", true, ""},
                                         {"-//M//DTD Found//EN", "", false, "found.dtd"},
                                     });
}

// Each catalog that cannot be read is told once, however often the set is
// searched; the others serve on.
TEST(CatalogTest, AnUnreadableCatalogIsWarnedAboutOnce) {
  const std::string dir = TestDir();
  WriteFile(dir + "/broken.xml", "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n<public");
  // Well-formed, but without the catalog namespace. Its entry would give the same x.dtd as
  // good.xml, so only the warning tells that it was skipped.
  WriteFile(dir + "/plain.xml", "<catalog><public publicId=\"-//A//DTD X//EN\" uri=\"x.dtd\"/></catalog>");
  const std::string good = WriteCatalog("good.xml",
                                        "<public publicId=\"-//A//DTD X//EN\" uri=\"x.dtd\"/>\n"
                                        "<nextCatalog catalog=\"missing-next.xml\"/>\n");
  std::vector<std::string> warnings;
  // The readable catalog comes last, so a lookup has to get past the five others. The handler
  // keeps a reference to warnings, which is declared first and so outlives the set.
  const TXMLCatalog catalogs({dir + "/missing.xml", dir + "/broken.xml", dir + "/plain.xml", dir,
                              "http://example.org/catalog", good},
                             [&](const std::string& catalog, const std::string& message) {
                               warnings.push_back(catalog + " | " + message);
                             });
  // X is found in good.xml, which ends the search there; only the miss on Y goes on to
  // missing-next.xml. Later rounds repeat both lookups and must add no warnings.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(InTestDir("x.dtd"), catalogs.ResolveExternalID("-//A//DTD X//EN", ""));
    EXPECT_EQ("", catalogs.ResolveExternalID("-//A//DTD Y//EN", ""));
  }
  const std::string ns = "urn:oasis:names:tc:entity:xmlns:xml:catalog";
  // Warnings come in the order in which the catalogs are reached: the listed ones first, then
  // missing-next.xml, met through good.xml. Comparing the whole vector checks the order, the texts
  // and that nothing is told twice.
  const std::vector<std::string> expected = {
      dir + "/missing.xml | Catalog \"" + dir + "/missing.xml\" is skipped: Cannot open file \"" + dir +
          "/missing.xml\". No such file or directory",
      dir + "/broken.xml | Catalog \"" + dir + "/broken.xml\" is skipped: line 2: Unexpected end of file.",
      dir + "/plain.xml | Catalog \"" + dir +
          "/plain.xml\" is skipped: its document element is not a catalog element of namespace \"" + ns +
          "\".",
      dir + " | Catalog \"" + dir + "\" is skipped: it is not a regular file.",
      "http://example.org/catalog | Catalog \"http://example.org/catalog\" is skipped: only file: URIs and "
      "paths are read.",
      dir + "/missing-next.xml | Catalog \"" + dir + "/missing-next.xml\" is skipped: Cannot open file \"" +
          dir + "/missing-next.xml\". No such file or directory",
  };
  EXPECT_EQ(expected, warnings);
}

}  // namespace
