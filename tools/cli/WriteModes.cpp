/*
 * One table serves both the lookup of a mode and the list of names, so the two cannot disagree.
 */
#include "cli/WriteModes.h"

namespace xmlparser_cli {

namespace {

struct TModeName {
  const char* Name;
  XMLParser::TWriteMode Mode;
};

constexpr TModeName ModeNames[] = {
    {"standard", XMLParser::wmStandard},        {"standalone", XMLParser::wmStandalone},
    {"linked-dtd", XMLParser::wmLinkedDTD},     {"external-dtd", XMLParser::wmExternalDTD},
    {"all-external", XMLParser::wmAllExternal},
};

}  // namespace

// The match is exact, including case. mode is assigned only on success, so the caller's default
// survives a false return.
bool FindWriteMode(const std::string& name, XMLParser::TWriteMode& mode) {
  for (const TModeName& entry : ModeNames) {
    if (name == entry.Name) {
      mode = entry.Mode;
      return true;
    }
  }
  return false;
}

std::string WriteModeNames() {
  std::string names;
  for (const TModeName& entry : ModeNames) {
    if (!names.empty()) names += '|';
    names += entry.Name;
  }
  return names;
}

}  // namespace xmlparser_cli
