/*
 * Exercises the global registry that files component class records under named pages, through its
 * free functions for registering, looking up, creating and unregistering. The five records are
 * constants shared by the tests, and expectations compare their addresses, so which record is
 * found matters and not just what it holds. Each test registers the records it needs, and the
 * fixture's TearDown takes them all out again, since the registry's state outlives a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestComponents.h"
#include "XMLParser/framework/ComponentRegistry.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

const unsigned char BitmapBytes[] = {'B', 'M'};
// The table has an entry for TGADGET and none for TWIDGET, though Gadget and Widget both point at
// it, which gives the palette test a hit and a miss from one module.
const TResourceTable Resources{{rtBitmap, "TGADGET", BitmapBytes, sizeof BitmapBytes}};

const TComponentClassInfo Gadget = MakeComponentClass<TGadget>("TGadget", {}, "TGADGET", &Resources);
const TComponentClassInfo Widget = MakeComponentClass<TWidget>("TWidget", {}, "TWIDGET", &Resources);
// Another record under a taken name, and another name for a taken type.
const TComponentClassInfo Whatsit = MakeComponentClass<TWhatsit>("TWhatsit", {}, "", nullptr);
const TComponentClassInfo OtherGadget = MakeComponentClass<TSpecialGadget>("TGadget", {}, "", nullptr);
const TComponentClassInfo GadgetAlias = MakeComponentClass<TGadget>("TGizmo", {}, "", nullptr);

// The registry is global: every test leaves it as it found it.
class ComponentRegistryTest : public ::testing::Test {
 protected:
  // Tests register different subsets of the five records, so unregistering one that is not in the
  // registry has to be harmless. A record added to this file must be added here too, or it stays
  // registered for the tests that follow.
  void TearDown() override { UnregisterComponents({&Gadget, &Widget, &Whatsit, &OtherGadget, &GadgetAlias}); }
};

// An unexpected success returns the empty string, which then fails the comparison with the
// expected message, so callers need no separate check that something was thrown.
std::string RegistrationError(const std::string& page, const TComponentClassInfo* info) {
  try {
    RegisterComponents(page, {info});
  } catch (const EComponentError& e) {
    return e.Message;
  }
  return "";
}

TEST_F(ComponentRegistryTest, PutsClassesOnTheirPageInOrder) {
  RegisterComponents("Tools", {&Widget});
  RegisterComponents("More", {&Whatsit});
  // Naming Tools again appends to the page that exists. The page order stays Tools, More, and
  // Widget keeps its place before Gadget.
  RegisterComponents("Tools", {&Gadget});
  EXPECT_EQ(GetComponentPages(), (std::vector<std::string>{"Tools", "More"}));
  EXPECT_EQ(GetPageComponents("Tools"), (std::vector<const TComponentClassInfo*>{&Widget, &Gadget}));
  // Page names ignore case in lookups, so "more" reaches the page made as More.
  EXPECT_EQ(GetPageComponents("more"), std::vector<const TComponentClassInfo*>{&Whatsit});
  EXPECT_TRUE(GetPageComponents("Nowhere").empty());
}

TEST_F(ComponentRegistryTest, FindsClassesByNameIgnoringCase) {
  RegisterComponents("Tools", {&Gadget});
  EXPECT_EQ(FindComponentClass("TGadget"), &Gadget);
  EXPECT_EQ(FindComponentClass("tgadget"), &Gadget);
  EXPECT_EQ(FindComponentClass("TWidget"), nullptr);
}

TEST_F(ComponentRegistryTest, RegisteringAClassOnItsOwnPageAgainChangesNothing) {
  RegisterComponents("Tools", {&Gadget});
  // This repeats the record within one call as well as across calls, and spells the page in
  // another case. The page keeps its first spelling and a single entry.
  RegisterComponents("tools", {&Gadget, &Gadget});
  EXPECT_EQ(GetComponentPages(), std::vector<std::string>{"Tools"});
  EXPECT_EQ(GetPageComponents("Tools"), std::vector<const TComponentClassInfo*>{&Gadget});
}

TEST_F(ComponentRegistryTest, RefusesATakenNameOrType) {
  RegisterComponents("Tools", {&Gadget});
  // The three refusals differ in what collides: the same record on a second page, another record
  // with a taken name, and a new name for a taken type. The last message names the class that
  // holds the type, TGadget.
  EXPECT_EQ(RegistrationError("Other", &Gadget), "Class TGadget is already on page Tools");
  EXPECT_EQ(RegistrationError("Tools", &OtherGadget), "A class named TGadget already exists");
  EXPECT_EQ(RegistrationError("Tools", &GadgetAlias), "Class TGizmo is already registered as TGadget");
  EXPECT_EQ(FindComponentClass("TGadget"), &Gadget);
}

TEST_F(ComponentRegistryTest, AFailedRegistrationAddsNothing) {
  RegisterComponents("Tools", {&Gadget});
  // Widget is acceptable and comes first in the list, while GadgetAlias is refused for its type.
  // Neither Widget nor the new page Other may remain after the throw.
  EXPECT_THROW(RegisterComponents("Other", {&Widget, &GadgetAlias}), EComponentError);
  EXPECT_EQ(FindComponentClass("TWidget"), nullptr);
  EXPECT_EQ(GetComponentPages(), std::vector<std::string>{"Tools"});
}

TEST_F(ComponentRegistryTest, UnregisteringRemovesTheClassAndAnEmptyPage) {
  RegisterComponents("Tools", {&Gadget});
  RegisterComponents("More", {&Widget});
  // OtherGadget is not registered here and only shares Gadget's name, so it must not disturb the
  // removal of the real record.
  UnregisterComponents({&Gadget, &OtherGadget});
  EXPECT_EQ(FindComponentClass("TGadget"), nullptr);
  EXPECT_EQ(GetComponentPages(), std::vector<std::string>{"More"});
  // The name is free again.
  RegisterComponents("Tools", {&OtherGadget});
  EXPECT_EQ(FindComponentClass("TGadget"), &OtherGadget);
}

TEST_F(ComponentRegistryTest, AnotherRecordOfTheSameNameDoesNotUnregisterTheClass) {
  RegisterComponents("Tools", {&Gadget});
  // Removal goes by the record's identity. If it went by name, TGadget would disappear here.
  UnregisterComponents({&OtherGadget});
  EXPECT_EQ(FindComponentClass("TGadget"), &Gadget);
}

TEST_F(ComponentRegistryTest, CreatesInstancesByClassName) {
  RegisterComponents("Tools", {&Gadget});
  TComponent owner(nullptr);
  TComponent* gadget = CreateComponent("tgadget", &owner);
  EXPECT_NE(dynamic_cast<TGadget*>(gadget), nullptr);
  EXPECT_EQ(gadget->Owner(), &owner);
  EXPECT_EQ(FindComponentClassOf(gadget), &Gadget);

  // Without an owner the caller has to delete the instance, hence the unique_ptr.
  std::unique_ptr<TComponent> unowned(CreateComponent("TGadget", nullptr));
  EXPECT_EQ(unowned->Owner(), nullptr);
}

TEST_F(ComponentRegistryTest, CreatingAnUnknownClassRaises) {
  try {
    CreateComponent("TNothing", nullptr);
    FAIL() << "no exception";
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "Class TNothing not found");
  }
}

TEST_F(ComponentRegistryTest, AnInstanceHasTheClassOfItsMostDerivedType) {
  RegisterComponents("Tools", {&Gadget});
  TSpecialGadget special(nullptr);
  TWidget widget(nullptr);
  // A TSpecialGadget is also a TGadget, but the lookup wants the exact type and does not fall back
  // to a registered base class. A null instance gives null as well.
  EXPECT_EQ(FindComponentClassOf(&special), nullptr);
  EXPECT_EQ(FindComponentClassOf(&widget), nullptr);
  EXPECT_EQ(FindComponentClassOf(nullptr), nullptr);
}

TEST_F(ComponentRegistryTest, HandsOutThePaletteBitmapOfTheClassModule) {
  // Nothing is registered in this test: the bitmap is reached through the record's own resource
  // table and name.
  const TResource* bitmap = GetPaletteBitmap(Gadget);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Data, BitmapBytes);
  EXPECT_EQ(GetPaletteBitmap(Widget), nullptr);       // not in the module
  EXPECT_EQ(GetPaletteBitmap(GadgetAlias), nullptr);  // no module resources
}

}  // namespace
