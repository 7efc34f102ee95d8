/*
 * Builds the package's resource table on first use, joining the two images with a version text put
 * together from PackageVersion.
 */
#include "XMLParser/package/PackageResources.h"

#include <string>

#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/package/PackageVersion.h"

namespace XMLParser {

namespace {

std::string VersionText(const std::uint16_t (&version)[4]) {
  return IntToStr(version[0]) + "." + IntToStr(version[1]) + "." + IntToStr(version[2]) + "." +
         IntToStr(version[3]);
}

// The numeric file and product versions, then the text fields, all empty.
const std::string& VersionInformation() {
  // Static because the resource table is given a pointer into this text.
  static const std::string text = "FixedFileVersion=" + VersionText(PackageVersion) +
                                  "\nFixedProductVersion=" + VersionText(PackageVersion) +
                                  "\nCompanyName=\nFileDescription=\nFileVersion=\nInternalName=\n"
                                  "LegalCopyright=\nLegalTrademarks=\nOriginalFilename=\nProductName=\n"
                                  "ProductVersion=\nComments=\n";
  return text;
}

const unsigned char* Bytes(const std::string& text) {
  // The pointer is good only while text lives and stays unchanged.
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

const TResourceTable& PackageResources() {
  // Both VersionInformation calls return the same string, so pointer and size agree; the size
  // leaves out the terminating zero.
  static const TResourceTable table{
      {rtBitmap, "TXMLPARSER", PaletteBitmapData, PaletteBitmapDataSize},
      {rtIcon, "MAINICON", MainIconData, MainIconDataSize},
      {rtVersion, "VERSIONINFO", Bytes(VersionInformation()), VersionInformation().size()},
  };
  return table;
}

}  // namespace XMLParser
