/*
 * Keeps one process-wide table of component classes, which callers list by palette page, look up
 * by name or by an object's dynamic type, and use to create instances. Registration, removal and
 * lookup go through WithRegistry, which holds one mutex while an action runs; that mutex is not
 * recursive, so an action must not call back into those functions. Pages, ByName and ByType
 * describe the same set of records, and Add and Remove change them together. Records are held by
 * pointer, so a record has to outlive its registration.
 */
#include "XMLParser/framework/ComponentRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

struct TPalettePage {
  std::string Name;
  std::vector<const TComponentClassInfo*> Classes;
};

struct TRegistration {
  const TComponentClassInfo* Info;
  std::string Page;
};

// A template so that a const list yields a const iterator and a mutable one an iterator that Add
// and Remove can change through.
template <class Pages>
auto FindPage(Pages& pages, const std::string& page) {
  return std::find_if(pages.begin(), pages.end(),
                      [&](const TPalettePage& each) { return SameText(each.Name, page); });
}

// The classes registered on the palette, by page, by name and by type.
class TComponentRegistry {
 public:
  // False when the class is on this page already.
  bool Add(const std::string& page, const TComponentClassInfo* info);
  void Remove(const TComponentClassInfo* info);

  std::vector<std::string> PageNames() const;
  std::vector<const TComponentClassInfo*> PageClasses(const std::string& page) const;
  const TComponentClassInfo* FindByName(const std::string& className) const;
  const TComponentClassInfo* FindByType(std::type_index type) const;

  // Taken by WithRegistry; the methods do not lock for themselves.
  std::mutex Lock;

 private:
  void CheckNameAndTypeFree(const TComponentClassInfo* info) const;
  TPalettePage& PageNamed(const std::string& page);

  std::vector<TPalettePage> Pages;
  // Hashes and compares without regard to case, as FindPage does for pages, so a name clashes
  // whatever its spelling.
  std::unordered_map<std::string, TRegistration, CaseInsensitiveHash, CaseInsensitiveEqual> ByName;
  std::unordered_map<std::type_index, const TComponentClassInfo*> ByType;
};

// The class registrations, shared by every thread (the other shared state is
// the count of node renames and the counter behind unique file names); built
// on first use, so it is ready for registrations made while other modules
// start up.
TComponentRegistry& Registry() {
  static TComponentRegistry registry;
  return registry;
}

// Runs action on the registry under its lock.
template <class Action>
auto WithRegistry(Action action) {
  TComponentRegistry& registry = Registry();
  const std::lock_guard<std::mutex> guard(registry.Lock);
  // The result is returned by value and built before the guard unlocks, so callers get their own
  // copy of a list.
  return action(registry);
}

bool TComponentRegistry::Add(const std::string& page, const TComponentClassInfo* info) {
  const auto registered = ByName.find(info->ClassName);
  // Nothing changes here, and the false result keeps a later rollback from removing a class that
  // was registered before the call.
  if (registered != ByName.end() && registered->second.Info == info &&
      SameText(registered->second.Page, page)) {
    return false;
  }
  // Comes before the first change, so a refused class leaves all three containers as they were.
  CheckNameAndTypeFree(info);
  PageNamed(page).Classes.push_back(info);
  ByName.emplace(info->ClassName, TRegistration{info, page});
  ByType.emplace(info->Type, info);
  return true;
}

void TComponentRegistry::CheckNameAndTypeFree(const TComponentClassInfo* info) const {
  const auto byName = ByName.find(info->ClassName);
  // Add has already dealt with the same page, so the same record found here sits on a different
  // one.
  if (byName != ByName.end() && byName->second.Info == info) {
    throw EComponentError(Format("Class %s is already on page %s", info->ClassName, byName->second.Page));
  }
  if (byName != ByName.end())
    throw EComponentError(Format("A class named %s already exists", info->ClassName));
  // The name is free, but the C++ type may be registered under another name; a second entry would
  // make FindByType ambiguous.
  const auto byType = ByType.find(info->Type);
  if (byType != ByType.end()) {
    throw EComponentError(
        Format("Class %s is already registered as %s", info->ClassName, byType->second->ClassName));
  }
}

void TComponentRegistry::Remove(const TComponentClassInfo* info) {
  const auto registered = ByName.find(info->ClassName);
  // Compares the record and not just the name, so a different class using the same name stays
  // registered.
  if (registered == ByName.end() || registered->second.Info != info) return;
  const auto page = FindPage(Pages, registered->second.Page);
  page->Classes.erase(std::find(page->Classes.begin(), page->Classes.end(), info));
  // A page is dropped with its last class; if it is used again later, it goes to the end of the
  // page order.
  if (page->Classes.empty()) Pages.erase(page);
  ByType.erase(info->Type);
  // Last, because the page name is read through this entry.
  ByName.erase(registered);
}

std::vector<std::string> TComponentRegistry::PageNames() const {
  std::vector<std::string> names;
  for (const TPalettePage& page : Pages) names.push_back(page.Name);
  return names;
}

std::vector<const TComponentClassInfo*> TComponentRegistry::PageClasses(const std::string& page) const {
  const auto found = FindPage(Pages, page);
  return found == Pages.end() ? std::vector<const TComponentClassInfo*>{} : found->Classes;
}

const TComponentClassInfo* TComponentRegistry::FindByName(const std::string& className) const {
  const auto found = ByName.find(className);
  return found == ByName.end() ? nullptr : found->second.Info;
}

const TComponentClassInfo* TComponentRegistry::FindByType(std::type_index type) const {
  const auto found = ByType.find(type);
  return found == ByType.end() ? nullptr : found->second;
}

// The reference holds only until Pages next grows or shrinks, so it should be used at once.
TPalettePage& TComponentRegistry::PageNamed(const std::string& page) {
  const auto found = FindPage(Pages, page);
  if (found != Pages.end()) return *found;
  Pages.push_back(TPalettePage{page, {}});
  return Pages.back();
}

}  // namespace

// All or nothing: a class that cannot be registered takes back the ones this
// call added before it.
void RegisterComponents(const std::string& page, std::initializer_list<const TComponentClassInfo*> classes) {
  WithRegistry([&](TComponentRegistry& registry) {
    std::vector<const TComponentClassInfo*> added;
    try {
      for (const TComponentClassInfo* info : classes) {
        // For the list A, A, B with B refused, the second A returns false, so A is noted and
        // rolled back once.
        if (registry.Add(page, info)) added.push_back(info);
      }
    } catch (...) {
      for (const TComponentClassInfo* info : added) registry.Remove(info);
      throw;
    }
  });
}

void UnregisterComponents(std::initializer_list<const TComponentClassInfo*> classes) {
  WithRegistry([&](TComponentRegistry& registry) {
    for (const TComponentClassInfo* info : classes) registry.Remove(info);
  });
}

std::vector<std::string> GetComponentPages() {
  return WithRegistry([&](TComponentRegistry& registry) { return registry.PageNames(); });
}

std::vector<const TComponentClassInfo*> GetPageComponents(const std::string& page) {
  return WithRegistry([&](TComponentRegistry& registry) { return registry.PageClasses(page); });
}

const TComponentClassInfo* FindComponentClass(const std::string& className) {
  return WithRegistry([&](TComponentRegistry& registry) { return registry.FindByName(className); });
}

const TComponentClassInfo* FindComponentClassOf(const TComponent* component) {
  // typeid on a dereferenced null pointer would throw std::bad_typeid.
  if (component == nullptr) return nullptr;
  return WithRegistry(
      [&](TComponentRegistry& registry) { return registry.FindByType(std::type_index(typeid(*component))); });
}

TComponent* CreateComponent(const std::string& className, TComponent* owner) {
  const TComponentClassInfo* info = FindComponentClass(className);
  if (info == nullptr) throw EComponentError(Format("Class %s not found", className));
  // The lock is already released, so the factory may use the registry itself; the record must stay
  // alive until it returns.
  return info->Create(owner);
}

const TResource* GetPaletteBitmap(const TComponentClassInfo& info) {
  return info.Resources == nullptr ? nullptr : info.Resources->Find(rtBitmap, info.BitmapName);
}

}  // namespace XMLParser
