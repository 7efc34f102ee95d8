#include "XMLParser/framework/Component.h"

#include <algorithm>

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

// Owned components go last to first; each one's destructor takes it out of
// this list, so the back shrinks on every step.
TComponent::~TComponent() {
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) RaiseListIndexError(index);
  return FComponents[static_cast<std::size_t>(index)];
}

void TComponent::InsertComponent(TComponent* component) {
  FComponents.push_back(component);
  component->FOwner = this;
}

// Searches from the back, where components being destroyed usually are.
void TComponent::RemoveComponent(TComponent* component) {
  const auto found = std::find(FComponents.rbegin(), FComponents.rend(), component);
  if (found == FComponents.rend()) return;
  FComponents.erase(std::next(found).base());
  component->FOwner = nullptr;
}

}  // namespace XMLParser
