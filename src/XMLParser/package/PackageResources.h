#pragma once

#include <cstddef>

#include "XMLParser/framework/Resources.h"

namespace XMLParser {

// The resources of the package: the palette bitmap "TXMLPARSER", the icon
// "MAINICON" and the version information "VERSIONINFO".
const TResourceTable& PackageResources();

// The images of package/resources/ as bytes; the build generates their
// definitions from the image files.
extern const unsigned char PaletteBitmapData[];
extern const std::size_t PaletteBitmapDataSize;
extern const unsigned char MainIconData[];
extern const std::size_t MainIconDataSize;

}  // namespace XMLParser
