#include <algorithm>
#include <iterator>

#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/package/EntryPoints.h"
#include "XMLParser/package/PackageResources.h"
#include "XMLParser/package/PackageVersion.h"
#include "XMLParser/package/Register.h"

using namespace XMLParser;

namespace {

// The framework layer the package is built on. It is linked into the package
// itself, so a loader finds it present.
const char* const RequiredPackages[] = {"framework"};

// When the package unloads, its classes leave the registry, as the framework
// does for every module it unloads. Neither unit has start-up work.
void FinalizeXMLParserUnit() { UnregisterComponents({&XMLParserClassInfo()}); }

const TPackageUnitEntry PackageUnits[] = {
    {"XMLParser", nullptr, &FinalizeXMLParserUnit},
    {"XMLParserPackage", nullptr, nullptr},
};

const TPackageInfoTable PackageInfoTable = {
    {PackageVersion[0], PackageVersion[1], PackageVersion[2], PackageVersion[3]},
    static_cast<int>(std::size(RequiredPackages)),
    RequiredPackages,
    static_cast<int>(std::size(PackageUnits)),
    PackageUnits,
};

TPackageStartup& Startup() {
  static TPackageStartup startup(PackageInfoTable);
  return startup;
}

}  // namespace

extern "C" {

const TPackageInfoTable* GetPackageInfoTable() { return &PackageInfoTable; }

void Initialize() { Startup().Initialize(); }

void Finalize() { Startup().Finalize(); }

void XMLParser_Register() { Register(); }

const TComponentClassInfo* XMLParser_FindComponentClass(const char* page, const char* className) {
  if (page == nullptr || className == nullptr) return nullptr;
  const std::vector<const TComponentClassInfo*> classes = GetPageComponents(page);
  const auto found = std::find_if(classes.begin(), classes.end(), [&](const TComponentClassInfo* info) {
    return SameText(info->ClassName, className);
  });
  return found == classes.end() ? nullptr : *found;
}

TComponent* XMLParser_CreateComponent(const char* className, TComponent* owner) {
  const TComponentClassInfo* info = className == nullptr ? nullptr : FindComponentClass(className);
  return info == nullptr ? nullptr : info->Create(owner);
}

const char* XMLParser_ComponentClassName(const TComponent* component) {
  const TComponentClassInfo* info = FindComponentClassOf(component);
  return info == nullptr ? nullptr : info->ClassName.c_str();
}

const TResource* XMLParser_FindResource(TResourceKind kind, const char* name) {
  return name == nullptr ? nullptr : PackageResources().Find(kind, name);
}

}  // extern "C"
