/*
 * Checks property lists that describe a component's members by name, type and optional default,
 * and that turn values into text and back. One list for TGadget serves all the tests:
 * StoreProperties yields name and text pairs, and LoadProperty applies one such pair to an
 * instance. Events are in the list too, but they have no text form and only report whether a
 * handler is assigned.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "XMLParser/framework/PublishedProperties.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

using TStored = std::vector<std::pair<std::string, std::string>>;

// Enabled declares no default (always stored); Visible is stored only when
// it differs from True.
const TPropertyList GadgetProperties = {
    BooleanProperty("Enabled", &TGadget::Enabled),
    BooleanProperty("Visible", &TGadget::Visible, true),
    EventProperty("OnChange", &TGadget::OnChange),
};

TEST(PublishedProperties, DescribeNamesTypesAndDefaults) {
  ASSERT_EQ(GadgetProperties.size(), 3u);
  EXPECT_EQ(GadgetProperties[0].Type, ptBoolean);
  EXPECT_FALSE(GadgetProperties[0].Default.has_value());
  // The default is kept as text, in the same form that StoreProperties writes.
  EXPECT_EQ(GadgetProperties[1].Default, "True");
  EXPECT_EQ(GadgetProperties[2].Type, ptEvent);
  // The result points into the list itself, so it is valid only as long as the list is.
  EXPECT_EQ(FindProperty(GadgetProperties, "visible"), &GadgetProperties[1]);
  EXPECT_EQ(FindProperty(GadgetProperties, "Colour"), nullptr);
}

TEST(PublishedProperties, StoreValuesWithoutDefaultAndValuesThatDifferFromIt) {
  TGadget gadget(nullptr);
  // In a new gadget Visible equals its default True and is left out, while Enabled is stored
  // although it is False, because it has no default to compare with.
  EXPECT_EQ(StoreProperties(GadgetProperties, &gadget), (TStored{{"Enabled", "False"}}));
  gadget.Enabled = true;
  gadget.Visible = false;
  gadget.OnChange = [](TObject*) {};
  // OnChange now has a handler and still yields no pair.
  EXPECT_EQ(StoreProperties(GadgetProperties, &gadget), (TStored{{"Enabled", "True"}, {"Visible", "False"}}));
}

TEST(PublishedProperties, StoredValuesLoadBack) {
  TGadget stored(nullptr);
  stored.Enabled = true;
  stored.Visible = false;
  TGadget loaded(nullptr);
  // Values equal to their default are absent from the pairs, so loading relies on a target that
  // starts out with those defaults.
  for (const auto& [name, text] : StoreProperties(GadgetProperties, &stored)) {
    LoadProperty(GadgetProperties, &loaded, name, text);
  }
  EXPECT_TRUE(loaded.Enabled);
  EXPECT_FALSE(loaded.Visible);
}

TEST(PublishedProperties, BooleanTextIgnoresCase) {
  TGadget gadget(nullptr);
  LoadProperty(GadgetProperties, &gadget, "enabled", "TRUE");
  EXPECT_TRUE(gadget.Enabled);
  LoadProperty(GadgetProperties, &gadget, "Enabled", "false");
  EXPECT_FALSE(gadget.Enabled);
}

TEST(PublishedProperties, LoadingWhatCannotBeLoadedRaises) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Colour", "True", "Property Colour does not exist"},
      {"OnChange", "Handler", "Property OnChange has no text form"},
      {"Enabled", "yes", "'yes' is not a valid boolean value"},
  };
  TGadget gadget(nullptr);
  for (const Case& c : cases) {
    try {
      LoadProperty(GadgetProperties, &gadget, c.name, c.text);
      // ADD_FAILURE records the miss and lets the loop go on to the remaining cases, where FAIL
      // would leave the test.
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  // The refused text 'yes' must leave the member as it was.
  EXPECT_FALSE(gadget.Enabled);
}

TEST(PublishedProperties, EventsTellWhetherAHandlerIsAssigned) {
  TGadget gadget(nullptr);
  EXPECT_FALSE(GadgetProperties[2].IsAssigned(&gadget));
  gadget.OnChange = [](TObject*) {};
  EXPECT_TRUE(GadgetProperties[2].IsAssigned(&gadget));
}

TEST(PublishedProperties, AComponentOfAnotherClassIsRefused) {
  TWidget widget(nullptr);
  // A TWidget has no Enabled member to read or write, so the mismatch has to be noticed before the
  // member pointer is used.
  EXPECT_THROW(StoreProperties(GadgetProperties, &widget), EInvalidCast);
  EXPECT_THROW(LoadProperty(GadgetProperties, &widget, "Enabled", "True"), EInvalidCast);
}

}  // namespace
