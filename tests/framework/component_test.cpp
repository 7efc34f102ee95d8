/*
 * Checks the ownership tree of components: one built with an owner joins that owner's list in
 * creation order and is freed along with it. One deleted earlier drops out of the list, so its
 * owner does not free it a second time. The order of destruction is read from a log of names that
 * the test components share.
 */
#include "XMLParser/framework/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XMLParser/framework/Exception.h"

using namespace XMLParser;

namespace {

// Records the names of components as they are destroyed. The entry is made
// before the component frees its own components.
class TLoggedComponent : public TComponent {
 public:
  TLoggedComponent(TComponent* owner, const std::string& name, std::vector<std::string>& log)
      : TComponent(owner), Log(log) {
    Name = name;
  }
  ~TLoggedComponent() override { Log.push_back(Name); }

 private:
  std::vector<std::string>& Log;
};

}  // namespace

class ComponentTest : public ::testing::Test {
 protected:
  // The log belongs to the fixture, so it outlives the components made in a test body.
  std::vector<std::string> destroyed;
};

TEST_F(ComponentTest, OwnerKnowsItsComponentsInOrder) {
  TComponent owner(nullptr);
  auto* first = new TLoggedComponent(&owner, "first", destroyed);
  auto* second = new TLoggedComponent(&owner, "second", destroyed);
  EXPECT_EQ(owner.Owner(), nullptr);
  EXPECT_EQ(first->Owner(), &owner);
  ASSERT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(0), first);
  EXPECT_EQ(owner.Components(1), second);
  EXPECT_THROW(owner.Components(2), EListError);
  EXPECT_THROW(owner.Components(-1), EListError);
}

TEST_F(ComponentTest, OwnerFreesItsComponentsLastToFirst) {
  auto* owner = new TLoggedComponent(nullptr, "owner", destroyed);
  new TLoggedComponent(owner, "a", destroyed);
  auto* b = new TLoggedComponent(owner, "b", destroyed);
  new TLoggedComponent(b, "b.child", destroyed);
  delete owner;
  // The owner logs itself before its base class frees the rest. Then b goes before a, and b's
  // child goes with b before a's turn comes.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"owner", "b", "b.child", "a"}));
}

TEST_F(ComponentTest, ComponentDeletedFirstLeavesItsOwnerConsistent) {
  auto* owner = new TLoggedComponent(nullptr, "owner", destroyed);
  auto* a = new TLoggedComponent(owner, "a", destroyed);
  auto* b = new TLoggedComponent(owner, "b", destroyed);
  new TLoggedComponent(owner, "c", destroyed);
  delete a;
  delete b;
  ASSERT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->Components(0)->Name, "c");
  delete owner;
  // Names a and b appear once each, from their explicit deletes.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b", "owner", "c"}));
}
