#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "XMLParser/xpath/XPathAxes.h"
#include "xpath/XPathFixture.h"

namespace XMLParserTest {
namespace {

using namespace XMLParser;

// What a walk tells of one element it visits: the element, and how many
// elements the hooks say the walk is inside (enters less leaves).
struct TVisited {
  const TXMLNode* Node;
  int Depth;
  bool operator==(const TVisited& other) const { return Node == other.Node && Depth == other.Depth; }
};

struct TDepthHooks {
  int& Depth;
  void operator()(TXMLNode*) const { ++Depth; }
  void operator()() const { --Depth; }
};

// The elements the walk visits, stopping after limit of them; stopped
// tells whether the walk said it was stopped.
template <bool ElementsOnly>
std::vector<TVisited> Walk(const TXMLNode* start, std::size_t limit, bool& stopped) {
  std::vector<TVisited> visited;
  int depth = 0;
  auto visit = [&](const TXPathNode& node) {
    if (node.Node->NodeType != ELEMENT_NODE) return true;
    visited.push_back(TVisited{node.Node, depth});
    return visited.size() < limit;
  };
  if constexpr (ElementsOnly) {
    stopped = !WalkDescendantElements(start, visit, TDepthHooks{depth});
  } else {
    stopped = !WalkDescendants(start, visit, TDepthHooks{depth});
  }
  EXPECT_TRUE(stopped || depth == 0);
  return visited;
}

// The element-only walk is the general descendant walk with the other
// nodes left out: the same elements, at the same depths, stopping alike.
TEST(XPathElementWalkTest, AgreesWithTheGeneralDescendantWalk) {
  const char* const documents[] = {
      "<r/>",
      "<r>text</r>",
      "<r><a/><b>t</b><c><!--c--></c><d>t<?p d?></d></r>",
      "<r a='1' b='2'><x a='1'><y>t</y></x>t<z/></r>",
      "<!--before--><r><a><b><c><d/></c></b></a><e><f/>t<g><h>t</h></g></e></r><?after?>",
      "<r>t<a>t<b>t<![CDATA[c]]>t</b>t</a>t<a/>t</r>",
  };
  for (const char* text : documents) {
    SCOPED_TRACE(text);
    const TXPathFixture fixture(text);
    const std::vector<std::string> starts = {"/", "/*", "//*[1]", "//*[last()]", "//text()[1]", "//@*"};
    for (const std::string& at : starts) {
      const TXMLNode* start = fixture.Node(at);
      if (start == nullptr) continue;
      SCOPED_TRACE(at);
      bool stoppedGeneral = false;
      bool stoppedElements = false;
      const std::vector<TVisited> all = Walk<false>(start, SIZE_MAX, stoppedGeneral);
      EXPECT_EQ(Walk<true>(start, SIZE_MAX, stoppedElements), all);
      EXPECT_EQ(stoppedElements, stoppedGeneral);
      for (std::size_t limit = 1; limit <= all.size(); ++limit) {
        EXPECT_EQ(Walk<true>(start, limit, stoppedElements), Walk<false>(start, limit, stoppedGeneral));
        EXPECT_EQ(stoppedElements, stoppedGeneral);
      }
    }
  }
}

// The steps that walk elements or attributes alone select what the same
// steps select through the general walk of their axis, given a test that
// only the general walk asks (node(), *, a predicate).
TEST(XPathElementWalkTest, StepsThroughElementsOnlySelectAsTheGeneralAxisWalk) {
  const char* const documents[] = {
      "<r>text</r>",
      "<r a='1'><a a='2'>t<a/></a><b><!--c--><a>t</a></b>t<a><?p?></a></r>",
      "<r xmlns:p='u' a='1' p:a='2'><a a='3' xmlns='d'><a/></a><p:a a='4'/>t<a>x<b a=''/><!--c--></a></r>",
  };
  const std::pair<const char*, const char*> steps[] = {
      {"child::a", "child::node()[self::a]"},
      {"child::*", "child::node()[self::*]"},
      {"descendant::a", "descendant::node()[self::a]"},
      {"descendant::*", "descendant::node()[self::*]"},
      {"descendant-or-self::a", "descendant-or-self::node()[self::a]"},
      {"descendant-or-self::*", "descendant-or-self::node()[self::*]"},
      {"count(descendant::a)", "count(descendant::node()[self::a])"},
      {"boolean(descendant::b)", "boolean(descendant::node()[self::b])"},
      {"string(descendant::a)", "string(descendant::node()[self::a])"},
      {"@a", "@*[local-name() = 'a' and namespace-uri() = '']"},
      {"@xmlns", "@*[name() = 'xmlns']"},
  };
  for (const char* text : documents) {
    SCOPED_TRACE(text);
    const TXPathFixture fixture(text);
    for (const char* context : {"/", "/*", "/*/*[1]", "//*[last()]", "//text()[1]", "//@*[1]"}) {
      if (fixture.Node(context) == nullptr) continue;
      for (const auto& [fast, general] : steps) {
        EXPECT_EQ(fixture.Select(context, fast), fixture.Select(context, general)) << context << " " << fast;
      }
    }
  }
}

}  // namespace
}  // namespace XMLParserTest
