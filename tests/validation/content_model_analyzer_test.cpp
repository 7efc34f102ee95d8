/*
 * Checks whether a list of child elements fits a content model written as in a DTD, such as
 * "(a,(b|c)+,d?)". TModelBuilder turns the text into a model tree, the fixture turns
 * comma-separated names into child elements, and TContentModelAnalyzer walks both together.
 * Matching goes forward only: children taken by a failed attempt are not given back, so some lists
 * that the model seems to allow are refused. The analyzer keeps its position in Current, which
 * tells after a match where it stopped.
 */
#include <memory>

#include "ValidationFixture.h"
#include "XMLParser/validation/ContentModelAnalyzer.h"

namespace XMLParser::testing {
namespace {

struct MatchCase {
  const char* Model;
  const char* Children;  // comma-separated element names
  bool Matches;
};

// Lets GoogleTest describe a failing case as "(a,b) with [a]" instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const MatchCase& c) {
  return out << c.Model << " with [" << c.Children << "]";
}

class ContentModelMatchTest : public ValidationTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(ContentModelMatchTest, MatchesGreedilyWithoutBacktracking) {
  // Build hands over a raw pointer, and the test takes ownership so the model is freed.
  std::unique_ptr<TContentModel> model(TModelBuilder::Build(GetParam().Model));
  TXMLElement* parent = Root("p");
  Children(parent, GetParam().Children);
  TContentModelAnalyzer analyzer;
  EXPECT_EQ(analyzer.MatchContentModel(parent->Nodes.get(), model.get()), GetParam().Matches);

  // A list of copies of the children gives the same answer.
  TNodeList copies(Doc);
  parent->getChildren(&copies);
  // A new analyzer starts without the position left by the first match.
  EXPECT_EQ(TContentModelAnalyzer().MatchContentModel(&copies, model.get()), GetParam().Matches);
}

// In "((a,b)*,a)" with a,b,a,b,a the repetition takes two pairs, then tries a third, consumes the
// last a and fails on b. That a is not returned, so nothing is left for the final a. In the same
// way "((a,b)|(a,c))" refuses a,c because the first alternative has already used the a. Names
// compare with case here: "(a)" does not accept A.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentModelMatchTest,
    ::testing::Values(MatchCase{"(a,b)", "a,b", true}, MatchCase{"(a,b)", "a", false},
                      MatchCase{"(a,b)", "a,b,c", false}, MatchCase{"(a*)", "", true},
                      MatchCase{"(a+)", "", false}, MatchCase{"(a+)", "a,a,a", true},
                      MatchCase{"(a?,b)", "b", true}, MatchCase{"(a?,b)", "a,a,b", false},
                      MatchCase{"(a|b)*", "a,b,a", true}, MatchCase{"(a|b)", "b", true},
                      MatchCase{"(a|b)", "c", false}, MatchCase{"((a,b)|(a,c))", "a,c", false},
                      MatchCase{"((a,b)|(a,c))", "a,b", true}, MatchCase{"(a)", "A", false},
                      MatchCase{"(a,(b|c)+,d?)", "a,c,b,c", true}, MatchCase{"(a,(b|c)+,d?)", "a,d", false},
                      // A repetition that fails keeps the children it consumed.
                      MatchCase{"((a,b)+)", "a,a,b", false}, MatchCase{"((a,b)*,a)", "a,b,a,b,a", false},
                      MatchCase{"((a,b)*,a)", "a", false},
                      // One-or-more repeats even after its first attempt failed.
                      MatchCase{"(((a,b)+|a),b)", "a,a,b", false},
                      // Repetitions of groups that match nothing end instead of looping.
                      MatchCase{"((a*)*)", "a,a", true}, MatchCase{"((a*)*)", "b", false},
                      MatchCase{"((a?,b?)+)", "b,a", true}, MatchCase{"(()*)", "", true},
                      MatchCase{"((a|())+,b)", "a,b", true}));

// The attribute, comment and CDATA section stand around the two elements, yet the sequence a, b
// still matches.
TEST_F(ContentModelMatchTest, SkipsNodesOtherThanElementsAndTakesAnUnmarkedModelOnce) {
  TXMLElement* parent = Root("p");
  parent->setAttribute("x", "1");
  parent->setComment(Doc->createComment("c"));
  Child(parent, "a");
  parent->setCData(Doc->createCDATASection("d"));
  Child(parent, "b");

  TContentModel model(ctCHILDREN);  // node type 17: no occurrence mark
  model.AddElement("a", ocOnce);
  model.AddElement("b", ocOnce);
  TContentModelAnalyzer analyzer;
  EXPECT_TRUE(analyzer.MatchContentModel(parent->Nodes.get(), &model));
  // Null means that the children were consumed to the end.
  EXPECT_EQ(analyzer.Current, nullptr);
}

TEST_F(ContentModelMatchTest, LeavesCurrentAtTheFirstChildNotConsumed) {
  std::unique_ptr<TContentModel> model(TModelBuilder::Build("(a,b?)"));
  TXMLElement* parent = Root("p");
  // The a is consumed and the optional b matches nothing, so c is left over. A leftover child
  // makes the whole match fail even though the model itself was satisfied.
  Children(parent, "a,c");
  TContentModelAnalyzer analyzer;
  EXPECT_FALSE(analyzer.MatchContentModel(parent->Nodes.get(), model.get()));
  ASSERT_NE(analyzer.Current, nullptr);
  EXPECT_EQ(analyzer.Current->Name, "c");
  // A null list of children is a permitted argument and gives no match for this model.
  EXPECT_FALSE(analyzer.MatchContentModel(nullptr, model.get()));
}

TEST_F(ContentModelMatchTest, OtherSeparatorsNeverMatch) {
  std::unique_ptr<TContentModel> model(TModelBuilder::Build("(a)"));
  // Neither a sequence nor a choice. Even one name with one fitting child fails, so the separator
  // matters although there is nothing to separate.
  model->SetDelimiter('&');
  TXMLElement* parent = Root("p");
  Children(parent, "a");
  EXPECT_FALSE(TContentModelAnalyzer().MatchContentModel(parent->Nodes.get(), model.get()));
}

}  // namespace
}  // namespace XMLParser::testing
