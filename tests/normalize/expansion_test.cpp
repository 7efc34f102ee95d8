#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "dtd/DocumentTypeBuilder.h"
#include "support/ExceptionMessage.h"

using namespace XMLParser;
using XMLParserTest::DocumentWithDTD;
using XMLParserTest::MessageOf;

namespace {

std::string repeated(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

// lol0 holds text; lolN holds ten references to lol(N-1).
void declareLaughs(DocumentWithDTD& d, int levels, const std::string& text) {
  d.general("lol0", text);
  for (int level = 1; level <= levels; ++level) {
    d.general("lol" + std::to_string(level), repeated("&lol" + std::to_string(level - 1) + ";", 10));
  }
}

std::string attributeValue(DocumentWithDTD& d, const std::string& raw) {
  std::unique_ptr<TXMLAttr> attr(d.Document->createAttribute("a", raw));
  return attr->Value;
}

std::string textValue(DocumentWithDTD& d, const std::string& raw) {
  TXMLElement* root = d.Document->getDocumentElement();
  if (root == nullptr) {
    root = d.Document->createElement("root");
    d.Document->setDocumentElement(root);
  }
  TXMLText* text = d.Document->createTextNode(raw);
  root->Nodes->appendChild(text);
  text->Normalize();
  return text->Value;
}

}  // namespace

TEST(EntityExpansion, AnEntityReferringToItselfIsRefused) {
  DocumentWithDTD d;
  d.general("self", "a&self;");
  d.general("ping", "&pong;");
  d.general("pong", "&PING;");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { textValue(d, "&self;"); }), "Entity \"self\" refers to itself.");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { attributeValue(d, "&ping;"); }),
            "Entity \"ping\" refers to itself.");
  TGEntityReference ref("pong", d.Document.get());
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { ref.Retrieve(); }), "Entity \"pong\" refers to itself.");
}

TEST(EntityExpansion, AParameterEntityReferringToItselfIsRefusedAtDeclaration) {
  DocumentWithDTD d;
  auto* direct = d.declare<TPEntityDecl>("a");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { direct->SetValue("x%a;"); }), "Entity \"a\" refers to itself.");
  auto* first = d.declare<TPEntityDecl>("b");
  first->SetValue("%c;");  // c is not declared yet: kept
  EXPECT_EQ(first->Value, "%c;");
  auto* second = d.declare<TPEntityDecl>("c");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { second->SetValue("%b;"); }), "Entity \"c\" refers to itself.");
}

TEST(EntityExpansion, TheSameEntityTwiceSideBySideIsNoCycle) {
  DocumentWithDTD d;
  d.general("a", "x");
  d.general("b", "&a;&a;");
  EXPECT_EQ(textValue(d, "&b;&b;&a;"), "xxxxx");
}

TEST(EntityExpansion, DeepNestingIsRefused) {
  DocumentWithDTD d;
  const int depth = 70;
  d.general("e" + std::to_string(depth), "end");
  for (int i = depth - 1; i >= 0; --i) d.general("e" + std::to_string(i), "&e" + std::to_string(i + 1) + ";");
  EXPECT_EQ(textValue(d, "&e10;"), "end");  // 60 levels
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { textValue(d, "&e0;"); }),
            "Entity \"e64\" is nested more than 64 entities deep.");
}

// Ten levels of ten references: 3 GB of "lol", or a billion empty entities.
TEST(EntityExpansion, BillionLaughsAreStopped) {
  DocumentWithDTD laughs;
  declareLaughs(laughs, 9, "lol");
  const std::string message = MessageOf<EXMLParserError>([&] { attributeValue(laughs, "&lol9;"); });
  EXPECT_NE(message.find("Entity expansion exceeds the limit of 8388608 bytes"), std::string::npos)
      << message;

  DocumentWithDTD silence;
  declareLaughs(silence, 9, "");
  EXPECT_THROW(textValue(silence, "&lol9;"), EXMLParserError);
}

TEST(EntityExpansion, AFailedExpansionLeavesTheBudgetForLaterOnes) {
  DocumentWithDTD d;
  declareLaughs(d, 8, "lol");
  EXPECT_THROW(attributeValue(d, "&lol8;"), EXMLParserError);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(attributeValue(d, "&lol4;").size(), 30000u) << i;
}

// What a value that succeeds expands stays charged: values that each
// expand within the limit reach it together.
TEST(EntityExpansion, SucceededExpansionsAddUp) {
  for (const bool inText : {false, true}) {
    DocumentWithDTD d;
    declareLaughs(d, 4, "lol");
    int succeeded = 0;
    try {
      for (; succeeded < 60; ++succeeded) inText ? textValue(d, "&lol4;") : attributeValue(d, "&lol4;");
    } catch (const EXMLParserError&) {
    }
    EXPECT_GT(succeeded, 5) << inText;
    EXPECT_LT(succeeded, 60) << inText;
  }
}

TEST(EntityExpansion, ProportionateExpansionIsUnaffected) {
  DocumentWithDTD d;
  d.general("chunk", repeated("x", 4096));
  // 2 MiB of expansion from one value, and many small expansions.
  EXPECT_EQ(textValue(d, repeated("&chunk;", 512)).size(), 4096u * 512u);
  d.general("nbsp", "&#160;");
  const std::string raw = repeated("a&nbsp;", 100000);
  EXPECT_EQ(textValue(d, raw), repeated("a\xC2\xA0", 100000));
}

TEST(EntityExpansion, LargeDocumentsMayExpandInProportion) {
  DocumentWithDTD d;
  d.general("chunk", repeated("x", 4096));
  // Each value holds 1 MiB of input and 4 MiB of expansion: over the floor
  // once added up, but within sixteen times the input.
  const std::string raw = repeated("&chunk;", 1024) + repeated(" ", 1 << 20);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(textValue(d, raw).size(), 4096u * 1024u + (1u << 20)) << i;
}

// The references that stand for one character are charged together, once
// their value is read; the verdicts are those of charging each in turn,
// which the other spellings still do: the limit may be reached exactly,
// the byte beyond it is refused, also before a later fault of the value.
TEST(EntityExpansion, OneCharacterReferencesReachTheLimitExactly) {
  int firstBudget = -1;
  for (const std::string reference : {"&lt;", "&LT;", "&#60;", "&#X3C;"}) {
    for (const bool inText : {false, true}) {
      DocumentWithDTD d;
      d.general("chunk", repeated("x", 4096));
      d.general("bit", repeated("x", 64));
      const auto value = [&](const std::string& raw) {
        return inText ? textValue(d, raw) : attributeValue(d, raw);
      };
      // Up to within a few hundred bytes of the limit.
      for (const std::string entity : {"&chunk;", "&bit;"}) {
        EXPECT_THROW(for (;;) value(entity), EXMLParserError);
      }
      int left = 300;
      for (; left > 0; --left) {
        try {
          EXPECT_EQ(value(repeated(reference, left)), repeated("<", left));
          break;
        } catch (const EXMLParserError& error) {
          EXPECT_EQ(error.Message, "Entity expansion exceeds the limit of 8388608 bytes.") << reference;
        }
      }
      // The same budget is found each time, none of it charged by the
      // failures.
      if (firstBudget < 0) firstBudget = left;
      EXPECT_EQ(left, firstBudget) << reference << inText;
      EXPECT_GT(left, 0) << reference << inText;
      EXPECT_LT(left, 300) << reference << inText;
      EXPECT_EQ(MessageOf<EXMLParserError>([&] { value(reference); }),
                "Entity expansion exceeds the limit of 8388608 bytes.");
      EXPECT_EQ(MessageOf<EXMLParserError>([&] { attributeValue(d, reference + "<"); }),
                "Entity expansion exceeds the limit of 8388608 bytes.");
      EXPECT_EQ(value("plain"), "plain");
    }
  }
}
