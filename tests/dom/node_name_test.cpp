/*
 * Checks that a node name reads like a string while its copies share one text, and that a cache
 * gives equal names the same text. Sharing is shown by equal data() pointers, since equal contents
 * alone would not prove it. Lifetimes are tested by destroying the original name, the cache or the
 * document first and reading the name afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NameCache.h"
#include "XMLParser/dom/NodeName.h"
#include "XMLParser/framework/SysUtils.h"

using namespace XMLParser;

TEST(NodeName, ReadsAsAString) {
  TNodeName name("alpha");
  const std::string& text = name;
  EXPECT_EQ(text, "alpha");
  EXPECT_EQ(name, "alpha");
  EXPECT_EQ("<" + name + ">", "<alpha>");
  EXPECT_EQ(TNodeName().str(), "");
  EXPECT_TRUE(TNodeName("").empty());
}

TEST(NodeName, CopiesShareTheTextAndSurviveTheOriginal) {
  auto original = std::make_unique<TNodeName>("shared");
  const TNodeName copy = *original;
  EXPECT_EQ(copy.data(), original->data());
  original.reset();
  EXPECT_EQ(copy, "shared");
}

TEST(NodeName, AssigningANewTextIsARenameEraseFrontAndShareAreNot) {
  TNodeName name("x1");
  // The rename counter is shared by all names, so the test compares with its value at the start
  // instead of with zero.
  const std::uint64_t before = TNodeName::Renames();
  // Assigning the text the name already has does not count as a rename.
  name = "x1";
  EXPECT_EQ(TNodeName::Renames(), before);
  const TNodeName other("y");
  name = other;
  EXPECT_EQ(TNodeName::Renames(), before + 1);
  EXPECT_EQ(name, "y");
  // This is the second rename counted. Cutting two characters from "#x41" leaves "41" and adds
  // none.
  name = std::string("#x41");
  name.eraseFront(2);
  EXPECT_EQ(name, "41");
  EXPECT_EQ(TNodeName::Renames(), before + 2);
  TNodeName kept;
  kept.share(other);
  EXPECT_EQ(kept.data(), other.data());
  EXPECT_EQ(TNodeName::Renames(), before + 2);
}

// Names of up to eight bytes are told apart by their bytes alone, longer
// ones by their whole text.
TEST(NameCache, SameTextsShareDifferentTextsDoNot) {
  // The texts have 1 to 4, 7, 8, 9 and 20 bytes. Adding "z" to the one with eight takes it over
  // the limit between the two ways of comparing.
  TNameCache cache;
  for (const std::string text :
       {"a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi", "name.with.many-bytes"}) {
    const TNodeName first = cache.Get(text);
    const TNodeName again = cache.Get(text);
    EXPECT_EQ(first, text);
    EXPECT_EQ(first.data(), again.data()) << text;
    EXPECT_NE(cache.Get(text + "z").data(), first.data()) << text;
    EXPECT_EQ(cache.Get(text + "z"), text + "z");
  }
  EXPECT_EQ(cache.Get("aba"), "aba");
  EXPECT_EQ(cache.Get("abb"), "abb");
  EXPECT_EQ(cache.Get("name.with.many-bytez"), "name.with.many-bytez");
}

// The hash comes with the name, from the text made and from the text kept.
TEST(NameCache, GivesTheCaseInsensitiveHashOfTheText) {
  TNameCache cache;
  for (const std::string text : {"a", "Item", "name.with.many-bytes", ""}) {
    // The hash is cut to 32 bits, the width in which the cache returns it.
    const auto expected = static_cast<std::uint32_t>(CaseInsensitiveHash{}(text));
    for (int pass = 0; pass < 2; ++pass) {
      // Resetting the hash makes the second pass, which finds the text already kept, deliver it
      // anew.
      std::uint32_t hash = 0;
      EXPECT_EQ(cache.Get(text, hash), text);
      EXPECT_EQ(expected, hash) << text << " pass " << pass;
    }
  }
}

TEST(NameCache, NamesOutliveTheCache) {
  auto cache = std::make_unique<TNameCache>();
  const TNodeName name = cache->Get("kept");
  cache.reset();
  EXPECT_EQ(name, "kept");
}

// Elements built from lexed names share their name's text; the document
// may go first.
TEST(NameCache, LexedElementNamesShareTheirTextAndOutliveTheDocument) {
  auto document = std::make_unique<TXMLDocument>();
  auto first = std::make_unique<TXMLElement>(TXMLNode::LexedName{}, "item", document.get());
  auto second = std::make_unique<TXMLElement>(TXMLNode::LexedName{}, "item", document.get());
  EXPECT_EQ(first->Name.data(), second->Name.data());
  std::unique_ptr<TXMLElement> copy(first->cloneNode());
  EXPECT_EQ(copy->Name.data(), first->Name.data());
  // The elements were never put into the tree, so they are still there, and their names must keep
  // the text alive without the document.
  document.reset();
  EXPECT_EQ(second->Name, "item");
  EXPECT_EQ(copy->Name, "item");
}
