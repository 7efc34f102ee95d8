/*
 * Exercises how parse findings are stored and handed out: errors are added with a message and a
 * node that may be null, then read back by index, by iteration or as two parallel string lists.
 * The list owns its error objects but merely refers to the nodes, so a node must outlive every use
 * of an error that points to it. The last tests cover the exception classes, whose constructors
 * take a message alone or add a line number and a file name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/Strings.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/ErrorsList.h"
#include "XMLParser/parser/XMLParser.h"
#include "support/StringsOf.h"

using namespace XMLParser;
using XMLParserTest::StringsOf;

namespace {

// A node that reports its destruction, to show that errors leave their
// nodes alone.
class WatchedNode : public TXMLNode {
 public:
  WatchedNode(const std::string& name, bool& destroyed) : TXMLNode(name, 1, nullptr), Destroyed(destroyed) {}
  ~WatchedNode() override { Destroyed = true; }

 private:
  // The destructor writes through this reference, so the flag must be declared before the node and
  // outlive it.
  bool& Destroyed;
};

}  // namespace

TEST(Error, HoldsMessageAndNode) {
  TXMLNode node("n", 1, nullptr);
  const TError error("[XML]: finding", &node);
  EXPECT_EQ(error.Message, "[XML]: finding");
  EXPECT_EQ(error.Node, &node);
}

TEST(ErrorsList, CollectsInOrderAndListsInParallel) {
  TXMLNode first("first", 1, nullptr);
  TXMLNode second("second", 2, nullptr);
  TErrorsList errors;
  errors.AddError("m1", &first);
  // A finding without a node still takes a slot of its own.
  errors.AddError("m2", nullptr);
  errors.AddError("m3", &second);
  ASSERT_EQ(errors.Count(), 3);
  EXPECT_EQ(errors.Items(1)->Message, "m2");
  EXPECT_EQ(errors.Items(2)->Node, &second);
  TStringList messages;
  TStringList nodes;
  errors.CreateMessagesList(&messages);
  errors.CreateNodesList(&nodes);
  EXPECT_EQ(StringsOf(messages), (std::vector<std::string>{"m1", "m2", "m3"}));
  // The null node becomes an empty string instead of being skipped, so index 1 belongs to "m2" in
  // both lists.
  EXPECT_EQ(StringsOf(nodes), (std::vector<std::string>{"first", "", "second"}));
}

TEST(ErrorsList, RangeForVisitsTheFindingsInOrder) {
  TXMLNode node("n", 1, nullptr);
  TErrorsList errors;
  // The list is still empty, so the body must not run; a single pass fails the test.
  for (const TError* error : errors) ADD_FAILURE() << error->Message;
  errors.AddError("m1", &node);
  errors.AddError("m2", nullptr);
  std::vector<const TError*> visited(errors.begin(), errors.end());
  ASSERT_EQ(visited.size(), 2u);
  EXPECT_EQ(visited[0], errors.Items(0));
  EXPECT_EQ(visited[1]->Message, "m2");
  EXPECT_EQ(visited[1]->Node, nullptr);
}

// The parser hands its list out as a plain pointer and keeps it.
TEST(ErrorsList, ParserErrorsReadAsAnErrorsListPointer) {
  TXMLParser parser(nullptr);
  TErrorsList* errors = parser.Errors;
  errors->AddError("found", nullptr);
  EXPECT_EQ(parser.Errors->Count(), 1);
  EXPECT_EQ(parser.Errors->Items(0)->Message, "found");
}

TEST(ErrorsList, ListsOnlyAppend) {
  TErrorsList errors;
  TStringList messages;
  messages.Add("kept");
  // With no findings the call must leave the caller's line alone, not clear the target.
  errors.CreateMessagesList(&messages);
  EXPECT_EQ(StringsOf(messages), (std::vector<std::string>{"kept"}));
  errors.AddError("m", nullptr);
  errors.CreateMessagesList(&messages);
  errors.CreateMessagesList(&messages);
  EXPECT_EQ(StringsOf(messages), (std::vector<std::string>{"kept", "m", "m"}));
  // A null target has to be tolerated; the check is that both calls return.
  errors.CreateMessagesList(nullptr);
  errors.CreateNodesList(nullptr);
}

TEST(ErrorsList, ClearAndDestructionFreeTheErrorsButNotTheirNodes) {
  bool destroyed = false;
  WatchedNode node("n", destroyed);
  auto errors = std::make_unique<TErrorsList>();
  errors->AddError("a", &node);
  errors->Clear();
  EXPECT_EQ(errors->Count(), 0);
  // The list is used again after Clear, and these two errors are left for its destructor, so both
  // ways of freeing are covered.
  errors->AddError("b", &node);
  errors->AddError("c", &node);
  errors.reset();
  // This has to be checked while the node is in scope, since its own destructor sets the flag when
  // the test ends.
  EXPECT_FALSE(destroyed);
}

TEST(ParserError, Constructors) {
  const EXMLParserError plain("Can not set a value of an external entity.");
  EXPECT_EQ(plain.Message, "Can not set a value of an external entity.");
  EXPECT_EQ(plain.LineNumber, 0);
  EXPECT_EQ(plain.FileName, "");
  const EXMLParserError withLine("Unexpected end of file.", 7);
  EXPECT_EQ(withLine.LineNumber, 7);
  EXPECT_EQ(withLine.FileName, "");
  // The file name comes before the line here, while the two-argument form takes the line straight
  // after the message.
  const EXMLParserError full("Illegal occurence of \"<\"", "doc.xml", 12);
  EXPECT_EQ(full.Message, "Illegal occurence of \"<\"");
  EXPECT_STREQ(full.what(), "Illegal occurence of \"<\"");
  EXPECT_EQ(full.FileName, "doc.xml");
  EXPECT_EQ(full.LineNumber, 12);
}

TEST(OtherExceptions, ValidationAndBreak) {
  const EValidationError validation("invalid");
  EXPECT_EQ(validation.Message, "invalid");
  const EBreakException stop;
  EXPECT_EQ(stop.Message, "");
  // EXPECT_THROW also accepts derived types, so these two lines check the base classes that
  // callers may catch.
  EXPECT_THROW(throw EBreakException(), Exception);
  EXPECT_THROW(throw EValidationError("v"), std::exception);
}
