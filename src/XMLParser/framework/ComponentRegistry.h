#pragma once

#include <initializer_list>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "XMLParser/framework/Component.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/PublishedProperties.h"
#include "XMLParser/framework/Resources.h"

namespace XMLParser {

// A class name that is unknown, or already taken by another class.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

using TComponentFactory = TComponent* (*)(TComponent* owner);

// What the registry knows of a component class. The module that defines the
// class owns the record and keeps it alive while the class is registered.
struct TComponentClassInfo {
  std::string ClassName;
  TComponentFactory Create;
  std::type_index Type;
  TPropertyList Properties;
  std::string BitmapName;           // the palette bitmap, in Resources
  const TResourceTable* Resources;  // the resources of the defining module
};

template <class C>
TComponentClassInfo MakeComponentClass(const std::string& className, TPropertyList properties,
                                       const std::string& bitmapName, const TResourceTable* resources) {
  return TComponentClassInfo{className,
                             [](TComponent* owner) -> TComponent* { return new C(owner); },
                             std::type_index(typeid(C)),
                             std::move(properties),
                             bitmapName,
                             resources};
}

// Puts the classes on the palette page, after those already there. Adding a
// class to the page it is on does nothing; a class name taken by another
// class or page raises EComponentError. Class and page names ignore the case
// of ASCII letters.
void RegisterComponents(const std::string& page, std::initializer_list<const TComponentClassInfo*> classes);
// Takes the classes off the registry (a module unloading); a page left empty
// goes with them. Classes not registered are skipped.
void UnregisterComponents(std::initializer_list<const TComponentClassInfo*> classes);

// The pages in the order they were first used, and a page's classes in the
// order they were registered.
std::vector<std::string> GetComponentPages();
std::vector<const TComponentClassInfo*> GetPageComponents(const std::string& page);

// nullptr when no such class is registered.
const TComponentClassInfo* FindComponentClass(const std::string& className);
// The registered class the component is an instance of (its most derived
// class), or nullptr.
const TComponentClassInfo* FindComponentClassOf(const TComponent* component);
// A new instance of the registered class; EComponentError when there is none.
TComponent* CreateComponent(const std::string& className, TComponent* owner);

// The class's palette bitmap, or nullptr when its module lacks it.
const TResource* GetPaletteBitmap(const TComponentClassInfo& info);

}  // namespace XMLParser
