// Faults of expressions, named with their position at Compile or at
// evaluation, and the variables and namespace prefixes a caller binds.
#include <gtest/gtest.h>

#include <thread>

#include "xpath/XPathFixture.h"

namespace XMLParserTest {
namespace {

using namespace XMLParser;

// One faulty expression with the position and wording its error must carry. The test compiles
// Expression, catches the EXPathError and checks both values, then rebuilds the whole message from
// the same three fields, so a row needs no message of its own.
struct TErrorCase {
  const char* Expression;
  // Counted from 1 and allowed to lie one past the last character: "para[" has five characters,
  // and the node test missing after it is reported at 6.
  std::size_t Position;
  // The bare reason, without the position and without a closing period, since the test adds both
  // when it builds the full message.
  const char* What;
};

// The position tells which part is to blame. A wrong number of arguments points at the function
// name, so true(1) gives 1, while an argument of the wrong type points at the argument, so
// count(1) gives 7. Something missing at the end points just behind the text: "1 +" gives 4. For a
// union the operand that is no node-set is named, here 'a' at 1. The empty expression still has a
// position, 1.
const TErrorCase CompileErrors[] = {
    {"para[", 6, "node test expected"},
    {"para[1", 7, "']' expected"},
    {"child::", 8, "node test expected"},
    {"bad::x", 1, "axis name expected, not \"bad\""},
    {"foo()", 1, "function of the core library expected, not \"foo\""},
    {"p:foo(1)", 1, "function of the core library expected, not \"p:foo\""},
    {"substring('a')", 1, "2 to 3 arguments to substring() expected"},
    {"true(1)", 1, "0 arguments to true() expected"},
    {"concat('a')", 1, "2 or more arguments to concat() expected"},
    {"count(1)", 7, "node-set expected"},
    {"'a' | para", 1, "node-set expected"},
    {"1 +", 4, "node test expected"},
    {"'abc", 1, "closing ' expected"},
    {"//para]", 7, "end of expression expected"},
    {"para para", 6, "operator expected"},
    {"$", 2, "variable name expected"},
    {"1 ! 2", 3, "unexpected character '!'"},
    {"", 1, "node test expected"},
    {"(1)/para", 1, "node-set expected"},
    {"processing-instruction(1)", 24, "')' expected"},
};

class CompileErrorTest : public ::testing::TestWithParam<TErrorCase> {};

// Compile alone has to throw here. No document is built and nothing is evaluated, so a row whose
// fault depends on bindings or on a context node does not belong in this table.
TEST_P(CompileErrorTest, NamesThePositionAndWhatWasExpected) {
  const TErrorCase& c = GetParam();
  try {
    TXPathExpression::Compile(c.Expression);
    // Reached when Compile returns normally. Without this line an expression that is wrongly
    // accepted would pass the test unnoticed, as the checks below run only in the handler.
    ADD_FAILURE() << "compiled: " << c.Expression;
  } catch (const EXPathError& e) {
    EXPECT_EQ(e.Position, c.Position) << c.Expression;
    EXPECT_EQ(e.What, c.What) << c.Expression;
    // For "1 +" this builds: XPath expression "1 +", position 4: node test expected.
    EXPECT_EQ(e.Message, "XPath expression \"" + std::string(c.Expression) + "\", position " +
                             std::to_string(c.Position) + ": " + c.What + ".");
    // Read through the base class, what() must give the full message too, so that a handler that
    // knows only Exception still reports the expression and the position.
    const Exception& base = e;
    EXPECT_EQ(std::string(base.what()), e.Message);
  }
}

// Each row becomes a test of its own, numbered by its place in the table, so a row put in the
// middle changes the numbers of the rows behind it.
INSTANTIATE_TEST_SUITE_P(Syntax, CompileErrorTest, ::testing::ValuesIn(CompileErrors));

// Both sides of the nesting limit: depths of 200 and 250 must still compile and evaluate, while
// tens of thousands of levels must end in an ordinary EXPathError and not exhaust the stack.
TEST(XPathCompileTest, DeepNestingIsRefusedNotOverflowed) {
  const TXPathFixture fixture("<r/>");
  std::string nested = "/r";
  // Each round adds a pair of parentheses and a [1]. The first of one node is that node again, so
  // the count stays 1 at any depth.
  for (int i = 0; i < 200; ++i) nested = "(" + nested + ")[1]";
  EXPECT_EQ(TXPathExpression::Compile("count(" + nested + ")").Evaluate(fixture.Document()).AsString(), "1");
  // An even number of minus signs cancels out, so 250 of them before 1 give 1 and not -1.
  EXPECT_EQ(TXPathExpression::Compile(std::string(250, '-') + "1").Evaluate(fixture.Document()).AsString(),
            "1");
  // None of these brackets is closed. The nesting error must therefore be raised on the way down,
  // before the parser could get to the end and complain of a missing bracket. The same goes for
  // the 100000 open parentheses below; the row of minus signs is well formed and fails for its
  // depth alone.
  std::string predicates = "/r";
  for (int i = 0; i < 50000; ++i) predicates += "[r";
  for (const std::string& text :
       {std::string(100000, '(') + "1", std::string(100000, '-') + "1", predicates}) {
    try {
      TXPathExpression::Compile(text);
      ADD_FAILURE() << "compiled";
    } catch (const EXPathError& e) {
      EXPECT_EQ(e.What, "at most 256 levels of nesting expected");
    }
  }
}

// Five elements: r, a:x, y, a:z and c:w. The document element declares the default namespace and
// the prefix a, y takes the default away for itself and a:z, and c is declared on c:w only. The
// counts in the tests below depend on each of these, so a change here means working them out
// again.
const char* const Spaces = R"(<r xmlns="urn:d" xmlns:a="urn:a"><a:x a:att="1" att="2"/><y xmlns=""><a:z/></y>
<c:w xmlns:c="urn:c"/></r>)";

// Bindings are handed to Evaluate and not to Compile, so an unbound variable or prefix can only
// come to light at evaluation. The error must still point into the text of the expression.
TEST(XPathEvaluationErrorTest, UnboundVariablesAndPrefixesNameTheirPlace) {
  const TXPathFixture fixture(Spaces);
  // Gives "position what" for a fault and "no error" otherwise. Compile and Evaluate share one try
  // block, so the result does not tell which of the two threw.
  const auto fault = [&](const std::string& text) {
    try {
      TXPathExpression::Compile(text).Evaluate(fixture.Document());
    } catch (const EXPathError& e) {
      return std::to_string(e.Position) + " " + e.What;
    }
    return std::string("no error");
  };
  EXPECT_EQ(fault("1 + $price"), "5 a value for $price expected");
  EXPECT_EQ(fault("count(//q:x)"), "9 a namespace declaration for the prefix \"q\" expected");
  // The document does declare c, but on an inner element. With the document as context that
  // declaration is out of scope, even though the path would lead to the very element that has it.
  EXPECT_EQ(fault("count(//c:w)"), "9 a namespace declaration for the prefix \"c\" expected");
  EXPECT_EQ(fault("count(/*) = 1 or $x"), "no error");  // or stops at its first true operand
  EXPECT_EQ(fault("sum(1 | 2)"), "5 node-set expected");
  // The left operand evaluates without fault, so the error comes from the right one: $ is the 14th
  // character.
  EXPECT_EQ(fault("(//a:x)[1] | $v"), "14 a value for $v expected");
  // $s/x must compile, since the type of a variable is unknown until a value is bound. Only the
  // string bound here makes the step wrong.
  const TXPathVariables strings{{"s", TXPathResult("str")}};
  try {
    TXPathExpression::Compile("$s/x").Evaluate(fixture.Document(), strings);
    ADD_FAILURE();
  } catch (const EXPathError& e) {
    EXPECT_EQ(e.What, "node-set expected");
  }
  // The expression itself is valid, but its value is a number, and selectNodes has only nodes to
  // return.
  EXPECT_THROW(fixture.Document()->selectNodes("count(/)"), EXPathError);
}

TEST(XPathBindingTest, VariablesHoldAnyOfTheFourTypes) {
  const TXPathFixture fixture(Spaces);
  TXMLNode* root = fixture.Document()->getDocumentElement();
  // The list names root twice on purpose: a node-set holds a node once, so count($nodes) below is
  // 1. The key "p:v" is matched as written, as no namespace is bound to p here.
  const TXPathVariables variables{{"n", TXPathResult(2.0)},
                                  {"s", TXPathResult("1")},
                                  {"b", TXPathResult(true)},
                                  {"nodes", TXPathResult(std::vector<TXMLNode*>{root, root})},
                                  {"p:v", TXPathResult(3.0)}};
  const auto value = [&](const std::string& text) {
    return TXPathExpression::Compile(text).Evaluate(root, variables).AsString();
  };
  EXPECT_EQ(value("$n * 2"), "4");
  // A comparison with an empty node-set is false, so the first operand fails and the second one
  // has to match.
  EXPECT_EQ(value("$s = @nothing or $s = '1'"), "true");
  EXPECT_EQ(value("$b and true()"), "true");
  EXPECT_EQ(value("count($nodes)"), "1");
  EXPECT_EQ(value("count($nodes/*)"), "3");
  EXPECT_EQ(value("$p:v"), "3");
  // A number as predicate is a position, so $n picks the second child, y. Its string is empty,
  // just as that of an empty node-set would be; the count on the next line tells the two apart.
  EXPECT_EQ(value("*[$n]"), "");
  EXPECT_EQ(value("count(*[$n])"), "1");
}

// A prefix is looked up in the caller's bindings first and then among the declarations in scope at
// the context node, so the same expression can select different nodes, or fail, from another
// context.
TEST(XPathBindingTest, PrefixesComeFromTheCallerOrTheContextNodesScope) {
  const TXPathFixture fixture(Spaces);
  TXMLDocument* doc = fixture.Document();
  // Wraps the path in count() and passes no variables. Without the third argument only the
  // document's own declarations can resolve a prefix.
  const auto count = [&](TXMLNode* context, const std::string& text,
                         const TXPathNamespaces& namespaces = {}) {
    return TXPathExpression::Compile("count(" + text + ")").Evaluate(context, {}, namespaces).AsString();
  };
  // Names without a prefix are in no namespace: the default namespace of
  // the document does not apply to them.
  EXPECT_EQ(count(doc, "/r"), "0");
  EXPECT_EQ(count(doc, "//*"), "5");
  // y is found without a prefix because its xmlns="" puts it in no namespace; r, under the default
  // namespace, is not.
  EXPECT_EQ(count(doc, "//y"), "1");
  EXPECT_EQ(count(doc, "//r[*]"), "0");  // the predicate holds, the namespace does not
  EXPECT_EQ(count(doc, "//y[*]"), "1");
  EXPECT_EQ(count(doc, "//d:r", {{"d", "urn:d"}}), "1");
  EXPECT_EQ(count(doc, "//a:*"), "2");  // a is in scope at the document element
  EXPECT_EQ(count(doc, "//p:x", {{"p", "urn:a"}}), "1");
  EXPECT_EQ(count(doc, "//a:x", {{"a", "urn:other"}}), "0");  // the caller's binding comes first
  EXPECT_EQ(count(doc, "//@a:att"), "1");
  EXPECT_EQ(count(doc, "//@att"), "1");
  // Found by local name, since c cannot be resolved from the document. With w itself as context,
  // the next line can use the prefix.
  TXMLNode* w = doc->selectNodes("//*[local-name() = 'w']").at(0);
  EXPECT_EQ(count(w, "self::c:w"), "1");
  const auto string = [&](const std::string& text) {
    return TXPathExpression::Compile(text).Evaluate(doc).AsString();
  };
  EXPECT_EQ(string("namespace-uri(/*)"), "urn:d");
  EXPECT_EQ(string("namespace-uri(//y)"), "");
  EXPECT_EQ(string("local-name(//a:x/@a:att)"), "att");
  EXPECT_EQ(string("name(//a:x)"), "a:x");
  // a:z lies inside y, which undeclares the default namespace only; the prefix a still comes from
  // r.
  EXPECT_EQ(string("namespace-uri(//*[local-name() = 'z'])"), "urn:a");
}

TEST(XPathBindingTest, NamespaceNodesAnswerFromTheDeclarationsInScope) {
  const TXPathFixture fixture(Spaces);
  TXMLDocument* doc = fixture.Document();
  const auto value = [&](const std::string& text) {
    return TXPathExpression::Compile(text).Evaluate(doc).AsString();
  };
  // The default namespace and a. The xml prefix, which is bound implicitly, is not counted.
  EXPECT_EQ(value("count(/*/namespace::*)"), "2");
  EXPECT_EQ(value("count(//y/namespace::*)"), "1");  // xmlns="" undeclares the default
  // The default namespace and a are inherited from r, and c is declared on the element itself.
  EXPECT_EQ(value("count(//*[local-name() = 'w']/namespace::*)"), "3");
  EXPECT_EQ(value("string(//y/namespace::a)"), "urn:a");
  EXPECT_EQ(value("name(//y/namespace::*)"), "a");
  EXPECT_EQ(value("count(//namespace::a)"), "5");  // one namespace node per element
  // The parent of a namespace node is the element it was reached from. Were it the element with
  // the declaration, all five would lead to r and the count would be 1.
  EXPECT_EQ(value("count(//namespace::a/..)"), "5");
  EXPECT_EQ(value("count(//@*)"), "2");  // declarations are no attributes
  EXPECT_EQ(value("count(//@xmlns)"), "0");
  const std::vector<TXMLNode*> nodes = doc->selectNodes("/*/namespace::a");
  ASSERT_EQ(nodes.size(), 1U);
  EXPECT_EQ(nodes[0]->Name, "xmlns:a");  // the declaring attribute stands for it
  const TXPathFixture plain("<r><s/></r>");
  EXPECT_TRUE(plain.Document()->selectNodes("//namespace::node()").empty());
}

// Evaluates one expression from four threads, each on a tree of its own. Evaluation must keep no
// state in the expression, or the threads would spoil each other's results.
TEST(XPathExpressionTest, OneCompiledExpressionServesManyTreesAtOnce) {
  const TXPathExpression expression =
      TXPathExpression::Compile("count(//item[@n mod 3 = 0]) + sum(//item/@n)");
  std::vector<std::unique_ptr<TXPathFixture>> trees;
  std::vector<std::string> expected;
  for (int t = 0; t < 4; ++t) {
    std::string text = "<r>";
    int sum = 0;
    int count = 0;
    // Each tree has one item more than the last, so results mixed up between trees would show. The
    // first has n from 0 to 199: the sum is 19900 and 67 of them divide by 3, which makes 19967.
    for (int i = 0; i < 200 + t; ++i) {
      text += "<item n=\"" + std::to_string(i) + "\"/>";
      sum += i;
      count += i % 3 == 0;
    }
    trees.push_back(std::make_unique<TXPathFixture>(text + "</r>"));
    expected.push_back(std::to_string(sum + count));
  }
  // Sized before the threads start. Each thread writes only its own element, so no lock is needed
  // as long as the vector does not grow meanwhile.
  std::vector<std::string> results(trees.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < trees.size(); ++t) {
    // t is captured by value because the loop goes on changing it. The rest is captured by
    // reference and must outlive the threads.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        results[t] = expression.Evaluate(trees[t]->Document()).AsString();
    });
  }
  // Must come before the comparison, which reads what the threads write.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(results, expected);
}

// A chain of 20000 nested elements around a single "x". Walking it, computing its string value and
// sorting its nodes must not use a stack frame per level.
TEST(XPathExpressionTest, DeepAndWideTreesNeedNoRecursion) {
  std::string text;
  const int depth = 20000;
  for (int i = 0; i < depth; ++i) text += "<d>";
  text += "x";
  for (int i = 0; i < depth; ++i) text += "</d>";
  const TXPathFixture deep(text);
  EXPECT_EQ(TXPathExpression::Compile("count(//d)").Evaluate(deep.Document()).AsNumber(), depth);
  EXPECT_EQ(TXPathExpression::Compile("count(//text()/ancestor::*)").Evaluate(deep.Document()).AsNumber(),
            depth);
  // Each d is the only d child of its parent, so [1] holds at every level and none is dropped.
  EXPECT_EQ(TXPathExpression::Compile("count(//d[1])").Evaluate(deep.Document()).AsNumber(), depth);
  EXPECT_EQ(TXPathExpression::Compile("string-length(/)").Evaluate(deep.Document()).AsNumber(), 1);
  // The preceding axis leaves out ancestors, and the text has nothing but ancestors before it.
  EXPECT_EQ(
      TXPathExpression::Compile("count(//text()/preceding::node())").Evaluate(deep.Document()).AsNumber(), 0);
}

}  // namespace
}  // namespace XMLParserTest
