#pragma once

// The C entry points of the package library. A program that loads the
// package looks them up by these names (dlsym); their names carry no C++
// mangling so that the look-up does not depend on the compiler.

#include "XMLParser/framework/ComponentRegistry.h"
#include "XMLParser/framework/Package.h"
#include "XMLParser/framework/Resources.h"

#define XMLPARSER_PACKAGE_EXPORT __attribute__((visibility("default")))

extern "C" {

// The package's information: its version, the packages it requires and its
// units.
XMLPARSER_PACKAGE_EXPORT const XMLParser::TPackageInfoTable* GetPackageInfoTable();
// Start-up and shut-down of the package's units, counted: only the first
// Initialize and the Finalize that balances it do any work.
XMLPARSER_PACKAGE_EXPORT void Initialize();
XMLPARSER_PACKAGE_EXPORT void Finalize();

// Registers the parser component on its palette page.
XMLPARSER_PACKAGE_EXPORT void XMLParser_Register();

// Look-ups in the package's own component registry and resources; each
// gives nullptr when there is no such thing.
XMLPARSER_PACKAGE_EXPORT const XMLParser::TComponentClassInfo* XMLParser_FindComponentClass(
    const char* page, const char* className);
// A new component of the registered class; the caller owns it unless owner
// is given.
XMLPARSER_PACKAGE_EXPORT XMLParser::TComponent* XMLParser_CreateComponent(const char* className,
                                                                          XMLParser::TComponent* owner);
XMLPARSER_PACKAGE_EXPORT const char* XMLParser_ComponentClassName(const XMLParser::TComponent* component);
XMLPARSER_PACKAGE_EXPORT const XMLParser::TResource* XMLParser_FindResource(XMLParser::TResourceKind kind,
                                                                            const char* name);
}
