/*
 * Loads the built package as a shared library at run time and tests it through its C entry points,
 * looked up by name. LoadedPackage opens the library once per test suite and keeps the handle that
 * the look-ups use; RegisteredPackage adds startup and registration before each test and shutdown
 * after it. The tests cover the package's description, the registered parser class with its
 * properties, the counting of startups, and the embedded bitmap, icon and version resources. Class
 * information and components come from the loaded library, so they are used while it is open and
 * started.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XMLParser/framework/ComponentRegistry.h"
#include "XMLParser/package/EntryPoints.h"

using namespace XMLParser;

namespace {

// The package loaded with its own symbols kept to itself, as a program that
// loads it at run time does, and its C entry points.
class LoadedPackage : public ::testing::Test {
 protected:
  // RTLD_NOW resolves functions at load, so a missing one fails here and not in the middle of a
  // test. RTLD_LOCAL keeps the package's symbols from serving other libraries loaded later.
  static void SetUpTestSuite() { Handle = dlopen(XMLPARSER_PACKAGE_FILE, RTLD_NOW | RTLD_LOCAL); }
  static void TearDownTestSuite() {
    if (Handle != nullptr) dlclose(Handle);
    // Both fixtures share this handle, and each suite opens and closes the library in its turn;
    // clearing it leaves no stale handle behind for the next one.
    Handle = nullptr;
  }
  // A failed dlopen shows up here, with the loader's own message; the fatal failure keeps the test
  // body from running.
  void SetUp() override { ASSERT_NE(Handle, nullptr) << dlerror(); }

  // The look-up goes by name alone and the type is taken on trust from the caller, so the
  // declaration in the header must match the export. EXPECT is used because ASSERT cannot return
  // from a function that yields a value.
  template <class Function>
  static Function* Entry(const char* name) {
    void* address = dlsym(Handle, name);
    EXPECT_NE(address, nullptr) << name;
    return reinterpret_cast<Function*>(address);
  }

  static void* Handle;
};

void* LoadedPackage::Handle = nullptr;

// An entry point of the package, by the name and type it is declared with.
#define PACKAGE_ENTRY(name) (*Entry<decltype(name)>(#name))

// The package started and its component registered; shut down after each
// test.
class RegisteredPackage : public LoadedPackage {
 protected:
  void SetUp() override {
    LoadedPackage::SetUp();
    // ASSERT in the base's SetUp leaves just that function, so without this check the look-ups
    // below would go on with a null handle.
    if (HasFatalFailure()) return;
    PACKAGE_ENTRY(Initialize)();
    PACKAGE_ENTRY(XMLParser_Register)();
    // Set last, because TearDown runs even when SetUp fails and must balance no more than a
    // completed startup.
    Started = true;
  }
  void TearDown() override {
    if (Started) PACKAGE_ENTRY(Finalize)();
  }

  // Looks the class up by palette page and class name. The result belongs to the package and can
  // no longer be found after the last Finalize.
  static const TComponentClassInfo* ParserClass() {
    return PACKAGE_ENTRY(XMLParser_FindComponentClass)("XMLparser", "TXMLParser");
  }

  bool Started = false;
};

// The braces hold an iterator range of C strings, not two elements; the strings are copied, so the
// result does not depend on the package's memory.
std::vector<std::string> Strings(const char* const* strings, int count) { return {strings, strings + count}; }

// Built byte by byte, so neither the host's byte order nor alignment matters. The top byte is cast
// before the shift, since 128 or more shifted by 24 would not fit an int.
std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t LittleEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Runs on the plain fixture: the table must be available without Initialize.
TEST_F(LoadedPackage, DescribesItsVersionRequiredPackageAndUnits) {
  const TPackageInfoTable* info = PACKAGE_ENTRY(GetPackageInfoTable)();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(std::vector<std::uint16_t>(info->Version, info->Version + 4),
            (std::vector<std::uint16_t>{1, 0, 0, 0}));
  EXPECT_EQ(Strings(info->Requires, info->RequiresCount), std::vector<std::string>{"framework"});
  std::vector<std::string> units;
  for (int index = 0; index < info->UnitCount; ++index) units.push_back(info->Units[index].Name);
  EXPECT_EQ(units, (std::vector<std::string>{"XMLParser", "XMLParserPackage"}));
}

TEST_F(RegisteredPackage, RegistersTheParserOnItsPalettePage) {
  const TComponentClassInfo* info = ParserClass();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ClassName, "TXMLParser");
  EXPECT_EQ(PACKAGE_ENTRY(XMLParser_FindComponentClass)("Standard", "TXMLParser"), nullptr);
  // Registering again changes nothing.
  PACKAGE_ENTRY(XMLParser_Register)();
  // The same pointer, not just an equal description: the second call must not replace the entry.
  EXPECT_EQ(ParserClass(), info);
}

TEST_F(RegisteredPackage, RegistersInItsOwnRegistry) {
  // Means something only because the class was found in the package just before.
  ASSERT_NE(ParserClass(), nullptr);
  // This program's own copy of the library saw nothing of it.
  EXPECT_EQ(FindComponentClass("TXMLParser"), nullptr);
  EXPECT_TRUE(GetComponentPages().empty());
}

TEST_F(RegisteredPackage, CreatesTheParserByClassName) {
  // Created without an owner, so the test must delete it. The pointer is local to the body, which
  // ends before TearDown finalizes the package.
  std::unique_ptr<TComponent> parser(PACKAGE_ENTRY(XMLParser_CreateComponent)("TXMLParser", nullptr));
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->Owner(), nullptr);
  EXPECT_STREQ(PACKAGE_ENTRY(XMLParser_ComponentClassName)(parser.get()), "TXMLParser");
  EXPECT_EQ(PACKAGE_ENTRY(XMLParser_CreateComponent)("TNothing", nullptr), nullptr);
}

TEST_F(RegisteredPackage, PublishesTheParserProperties) {
  const TComponentClassInfo* info = ParserClass();
  ASSERT_NE(info, nullptr);
  // Fatal, because the indexes below would otherwise run past the end. The seven properties named
  // here and the two in the catalog test make up the nine; the order of these seven is part of
  // what is checked.
  ASSERT_EQ(info->Properties.size(), 9u);
  const TPropertyInfo& standardXML = info->Properties[0];
  const TPropertyInfo& validateDocument = info->Properties[1];
  const TPropertyInfo& resolveExternals = info->Properties[2];
  const TPropertyInfo& preserveWhiteSpace = info->Properties[3];
  const TPropertyInfo& decodeText = info->Properties[4];
  const TPropertyInfo& namespaces = info->Properties[5];
  const TPropertyInfo& onFileNotFound = info->Properties[6];
  EXPECT_EQ(preserveWhiteSpace.Name, "PreserveWhiteSpace");
  EXPECT_EQ(preserveWhiteSpace.Type, ptBoolean);
  EXPECT_EQ(preserveWhiteSpace.Default, std::optional<std::string>("False"));
  EXPECT_EQ(namespaces.Name, "Namespaces");
  EXPECT_EQ(namespaces.Type, ptBoolean);
  EXPECT_EQ(namespaces.Default, std::optional<std::string>("False"));
  EXPECT_EQ(standardXML.Name, "StandardXML");
  EXPECT_EQ(validateDocument.Name, "ValidateDocument");
  EXPECT_EQ(resolveExternals.Name, "ResolveExternals");
  EXPECT_EQ(resolveExternals.Type, ptBoolean);
  EXPECT_EQ(resolveExternals.Default, std::optional<std::string>("True"));
  EXPECT_EQ(decodeText.Name, "DecodeText");
  EXPECT_EQ(decodeText.Type, ptBoolean);
  EXPECT_EQ(decodeText.Default, std::optional<std::string>("False"));
  EXPECT_EQ(onFileNotFound.Name, "OnFileNotFound");
  EXPECT_EQ(standardXML.Type, ptBoolean);
  EXPECT_EQ(validateDocument.Type, ptBoolean);
  EXPECT_EQ(onFileNotFound.Type, ptEvent);
  // No default: always stored.
  EXPECT_FALSE(standardXML.Default.has_value());
  EXPECT_FALSE(validateDocument.Default.has_value());

  // Properties work on an instance through text, with booleans as "True" and "False".
  // ResolveExternals and Namespaces are read before they are set, to show that a new parser starts
  // with their declared defaults.
  std::unique_ptr<TComponent> parser(info->Create(nullptr));
  EXPECT_EQ(standardXML.GetText(parser.get()), "False");
  validateDocument.SetText(parser.get(), "True");
  EXPECT_EQ(validateDocument.GetText(parser.get()), "True");
  EXPECT_FALSE(onFileNotFound.IsAssigned(parser.get()));
  EXPECT_EQ(resolveExternals.GetText(parser.get()), "True");
  resolveExternals.SetText(parser.get(), "False");
  EXPECT_EQ(resolveExternals.GetText(parser.get()), "False");
  decodeText.SetText(parser.get(), "True");
  EXPECT_EQ(decodeText.GetText(parser.get()), "True");
  EXPECT_EQ(namespaces.GetText(parser.get()), "False");
  namespaces.SetText(parser.get(), "True");
  EXPECT_EQ(namespaces.GetText(parser.get()), "True");
}

TEST_F(RegisteredPackage, PublishesTheCatalogs) {
  const TComponentClassInfo* info = ParserClass();
  ASSERT_NE(info, nullptr);
  ASSERT_NE(FindProperty(info->Properties, "Catalogs"), nullptr);
  ASSERT_NE(FindProperty(info->Properties, "OnCatalogWarning"), nullptr);
  // Found by name, so this test does not depend on the position in the list; the pointers are
  // checked for null before they are dereferenced.
  const TPropertyInfo& catalogs = *FindProperty(info->Properties, "Catalogs");
  const TPropertyInfo& onCatalogWarning = *FindProperty(info->Properties, "OnCatalogWarning");
  EXPECT_EQ(catalogs.Name, "Catalogs");
  EXPECT_EQ(catalogs.Type, ptStrings);
  EXPECT_EQ(catalogs.Default, std::optional<std::string>(""));
  EXPECT_EQ(onCatalogWarning.Name, "OnCatalogWarning");
  EXPECT_EQ(onCatalogWarning.Type, ptEvent);

  std::unique_ptr<TComponent> parser(info->Create(nullptr));
  EXPECT_EQ(catalogs.GetText(parser.get()), "");
  // Line ends come back as a single "\n", whichever form they were given in.
  catalogs.SetText(parser.get(), "/etc/xml/catalog\r\nfile:///opt/catalog.xml\n");
  EXPECT_EQ(catalogs.GetText(parser.get()), "/etc/xml/catalog\nfile:///opt/catalog.xml\n");
  EXPECT_FALSE(onCatalogWarning.IsAssigned(parser.get()));
}

// Uses the plain fixture, since RegisteredPackage would add a startup of its own. The count goes
// to 2, then 1, where the class is still found, then 0, where it is gone and can no longer be
// created.
TEST_F(LoadedPackage, StartupIsCountedAndTheLastUnloadUnregisters) {
  const auto initialize = PACKAGE_ENTRY(Initialize);
  const auto finalize = PACKAGE_ENTRY(Finalize);
  const auto findClass = PACKAGE_ENTRY(XMLParser_FindComponentClass);
  initialize();
  initialize();
  PACKAGE_ENTRY(XMLParser_Register)();
  finalize();
  EXPECT_NE(findClass("XMLparser", "TXMLParser"), nullptr) << "still loaded once";
  finalize();
  EXPECT_EQ(findClass("XMLparser", "TXMLParser"), nullptr);
  EXPECT_EQ(PACKAGE_ENTRY(XMLParser_CreateComponent)("TXMLParser", nullptr), nullptr);
  finalize();  // unbalanced: nothing happens
}

TEST_F(RegisteredPackage, CarriesAPaletteBitmapForTheParser) {
  const TComponentClassInfo* info = ParserClass();
  ASSERT_NE(info, nullptr);
  const TResource* bitmap = PACKAGE_ENTRY(XMLParser_FindResource)(rtBitmap, info->BitmapName.c_str());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Name, "TXMLPARSER");
  // Covers the 14-byte file header and the 40-byte info header of a BMP, so the reads below stay
  // inside the data.
  ASSERT_GE(bitmap->Size, 54u);
  const unsigned char* bytes = bitmap->Data;
  EXPECT_EQ(std::string(bytes, bytes + 2), "BM");
  EXPECT_EQ(LittleEndian32(bytes + 2), bitmap->Size);  // file size
  EXPECT_EQ(LittleEndian32(bytes + 14), 40u);          // info header size
  EXPECT_EQ(LittleEndian32(bytes + 18), 24u);          // width
  EXPECT_EQ(LittleEndian32(bytes + 22), 24u);          // height
  EXPECT_EQ(LittleEndian16(bytes + 28), 24u);          // bits per pixel
  // Offset 10 holds where the pixels begin. A row takes 24 * 3 = 72 bytes, a multiple of 4, so it
  // needs no padding and the pixels fill 1728 bytes up to the end of the file.
  EXPECT_EQ(LittleEndian32(bytes + 10) + 24u * 24u * 3u, bitmap->Size);
}

TEST_F(LoadedPackage, CarriesItsIconAndVersionInformation) {
  const TResource* icon = PACKAGE_ENTRY(XMLParser_FindResource)(rtIcon, "MAINICON");
  ASSERT_NE(icon, nullptr);
  // An icon file's 6-byte header and its first 16-byte directory entry, which holds the width and
  // height read below.
  ASSERT_GE(icon->Size, 22u);
  EXPECT_EQ(LittleEndian16(icon->Data + 2), 1u);  // an icon
  EXPECT_EQ(LittleEndian16(icon->Data + 4), 1u);  // with one image
  EXPECT_EQ(icon->Data[6], 32u);                  // 32 pixels wide
  EXPECT_EQ(icon->Data[7], 32u);                  // and high

  const TResource* version = PACKAGE_ENTRY(XMLParser_FindResource)(rtVersion, "VERSIONINFO");
  ASSERT_NE(version, nullptr);
  // Given its length, since nothing here says that the data ends in a zero byte.
  const std::string text(reinterpret_cast<const char*>(version->Data), version->Size);
  EXPECT_NE(text.find("FixedFileVersion=1.0.0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("FixedProductVersion=1.0.0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nCompanyName=\n"), std::string::npos) << text;
  // The leading line break matters: it keeps the search from matching inside
  // "FixedProductVersion=", and the trailing one demands an empty value.
  EXPECT_NE(text.find("\nProductVersion=\n"), std::string::npos) << text;
}

}  // namespace
