#pragma once

#include <string>
#include <vector>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

// A component with an owner: the owner frees the components it owns when it
// is destroyed; a component that is destroyed first removes itself from its
// owner.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const;  // EListError out of range

  std::string Name;

 private:
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
};

}  // namespace XMLParser
