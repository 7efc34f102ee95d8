/*
 * Checks the tree of particles in a content model and the element declaration that owns the model.
 * Names and nested groups stand in one list, Elements, in written order, and a name's occurrence
 * code is kept as its NodeType. The searches and the tests for required particles work on that
 * list. sequenceWithGroup supplies a nested sample, and WatchedModel reports when an owner frees
 * its model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "support/DOMError.h"

using namespace XMLParser;

namespace {

// (a, (b | c)+, d?)
std::unique_ptr<TContentModel> sequenceWithGroup() {
  auto model = std::make_unique<TContentModel>(ctCHILDREN);
  model->AddElement("a", ocOnce);
  auto* group = new TContentModel(ctCHILDREN);
  // A new model separates with a comma, so just the choice group has to set its delimiter.
  group->SetDelimiter('|');
  group->AddElement("b", ocOnce);
  group->AddElement("c", ocOnce);
  // A name gets its occurrence code from AddElement; a group carries its own, set here before it
  // is handed to the model.
  group->setType(ocOneOrMore);
  model->AddElement(group);
  model->AddElement("d", ocOptional);
  return model;
}

// Tells when it is destroyed.
struct WatchedModel : TContentModel {
  // Must point to a flag that outlives the model, as the destructor writes to it.
  bool* Destroyed;
  explicit WatchedModel(bool* destroyed) : TContentModel(ctEMPTY), Destroyed(destroyed) {}
  ~WatchedModel() override { *Destroyed = true; }
};

}  // namespace

TEST(ContentModel, StartsAsAnEmptyUnnamedModel) {
  TContentModel model(ctANY);
  EXPECT_EQ(model.NodeType, CONTENT_MODEL_NODE);
  EXPECT_EQ(model.ContentType, ctANY);
  EXPECT_EQ(model.Delimiter, ',');
  EXPECT_EQ(model.Name, "");
  EXPECT_EQ(model.OwnerDocument, nullptr);
  EXPECT_FALSE(model.Elements->hasChildNodes());
}

TEST(ContentModel, MixedContentRefusesADuplicateName) {
  TContentModel mixed(ctMIXED);
  mixed.AddElement("a", ocOnce);
  // The duplicate test ignores case, so "A" is refused after "a" as well.
  for (const char* name : {"a", "A"}) {
    const EDOMException e = XMLParserTest::DOMErrorOf([&] { mixed.AddElement(name, ocOnce); });
    EXPECT_EQ(e.Code, 14);
    EXPECT_EQ(e.Message, "Duplicate types declaration is not allowed in mixed content.");
  }
  // Accepted because the test compares the occurrence code along with the name.
  mixed.AddElement("a", ocZeroOrMore);  // another occurrence code
  EXPECT_EQ(mixed.Elements->getLast()->NodeType, ocZeroOrMore);

  TContentModel children(ctCHILDREN);
  children.AddElement("a", ocOnce);
  // In element content a name may come twice, as in (a, a).
  EXPECT_NO_THROW(children.AddElement("a", ocOnce));
}

TEST(ContentModel, LeavesAndGroupsAreOwnedParticles) {
  std::unique_ptr<TContentModel> model = sequenceWithGroup();
  const TXMLNode* a = model->Elements->getFirst();
  EXPECT_EQ(a->Name, "a");
  EXPECT_EQ(a->NodeType, ocOnce);
  EXPECT_EQ(a->ParentNode, model.get());
  // Particles take the document of their model, and this one was made without any.
  EXPECT_EQ(a->OwnerDocument, nullptr);
}

TEST(ContentModel, GetElementSearchesGroupsInWrittenOrder) {
  std::unique_ptr<TContentModel> model = sequenceWithGroup();
  // The match ignores case and goes down into the group, so c's parent is the group and its
  // grandparent the model.
  TXMLNode* c = model->GetElement("C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Name, "c");
  EXPECT_EQ(c->ParentNode->ParentNode, model.get());
  // The search must come back out of the group to find d behind it.
  EXPECT_EQ(model->GetElement("d")->NodeType, ocOptional);
  EXPECT_EQ(model->GetElement("x"), nullptr);
}

TEST(ContentModel, RequiredAndOptionalParticles) {
  struct Case {
    std::uint8_t first, second;
    bool required, notRequired;
  };
  // One particle is enough for either answer, so both can be true: with a once and b optional, a
  // is required and b is not. Zero-or-more counts as not required, one-or-more as required.
  const Case cases[] = {
      {ocOptional, ocZeroOrMore, false, true},
      {ocOnce, ocOptional, true, true},
      {ocOneOrMore, ocOnce, true, false},
  };
  for (const Case& c : cases) {
    TContentModel model(ctCHILDREN);
    model.AddElement("a", c.first);
    model.AddElement("b", c.second);
    // The functions take the first particle and look along its siblings. Null, the start of an
    // empty list, gives false for both.
    EXPECT_EQ(TContentModel::HasRequired(model.Elements->getFirst()), c.required);
    EXPECT_EQ(TContentModel::HasNotRequired(model.Elements->getFirst()), c.notRequired);
  }
  EXPECT_FALSE(TContentModel::HasRequired(nullptr));
  EXPECT_FALSE(TContentModel::HasNotRequired(nullptr));
}

TEST(ElementDecl, OwnsItsContentModel) {
  TElementDecl decl("e", ctEMPTY, nullptr);
  EXPECT_EQ(decl.NodeType, ELEMENT_DECL_NODE);
  ASSERT_NE(decl.GetContentModel(), nullptr);
  EXPECT_EQ(decl.GetContentModel()->ContentType, ctEMPTY);
  // Without a content type the declaration starts with no model at all.
  EXPECT_EQ(TElementDecl("f", nullptr).GetContentModel(), nullptr);
  EXPECT_EQ(XMLParserTest::DOMErrorOf([] { TElementDecl("", nullptr); }).Code, 5);
}

TEST(ElementDecl, SetContentModelFreesThePreviousModel) {
  bool firstDestroyed = false;
  bool secondDestroyed = false;
  {
    TElementDecl decl("e", nullptr);
    auto* first = new WatchedModel(&firstDestroyed);
    decl.SetContentModel(first);
    // Setting the model already held must not free it, or the declaration would keep a dead
    // pointer.
    decl.SetContentModel(first);  // the same model: kept
    EXPECT_FALSE(firstDestroyed);
    // Replacing frees the old model at once; the new one lives until the declaration ends with
    // this block.
    decl.SetContentModel(new WatchedModel(&secondDestroyed));
    EXPECT_TRUE(firstDestroyed);
    EXPECT_FALSE(secondDestroyed);
  }
  EXPECT_TRUE(secondDestroyed);
}
