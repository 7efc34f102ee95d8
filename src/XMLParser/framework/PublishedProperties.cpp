/*
 * Turns a component's properties into name and text pairs and back, through the accessors in its
 * property list. StoreProperties leaves out values equal to their default, so pairs loaded with
 * LoadProperty restore the state only on a component that still has its defaults. Events are
 * skipped when storing and refused when loading.
 */
#include "XMLParser/framework/PublishedProperties.h"

#include <algorithm>

#include "XMLParser/framework/Strings.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

std::string BooleanToText(bool value) { return value ? "True" : "False"; }

// Letter case is ignored, so "TRUE" is accepted, but "1" raises EConvertError.
bool TextToBoolean(const std::string& text) {
  if (SameText(text, "True")) return true;
  if (SameText(text, "False")) return false;
  throw EConvertError(Format("'%s' is not a valid boolean value", text));
}

std::string StringsToText(const std::vector<std::string>& strings) {
  TStringList list;
  for (const std::string& s : strings) list.Add(s);
  return list.Text();
}

std::vector<std::string> TextToStrings(const std::string& text) {
  TStringList list;
  list.SetText(text);
  std::vector<std::string> strings;
  for (int i = 0; i < list.Count(); ++i) strings.push_back(list[i]);
  return strings;
}

// The result points into the given list and is valid only while that list is unchanged; the first
// match wins.
const TPropertyInfo* FindProperty(const TPropertyList& properties, const std::string& name) {
  const auto found = std::find_if(properties.begin(), properties.end(), [&](const TPropertyInfo& property) {
    return SameText(property.Name, name);
  });
  return found == properties.end() ? nullptr : &*found;
}

std::vector<std::pair<std::string, std::string>> StoreProperties(const TPropertyList& properties,
                                                                 TComponent* component) {
  std::vector<std::pair<std::string, std::string>> stored;
  for (const TPropertyInfo& property : properties) {
    if (property.Type == ptEvent) continue;
    std::string text = property.GetText(component);
    // Compared as text: with a default of "True", a property reading "True" is left out and one
    // reading "False" is stored.
    if (property.Default != text) stored.emplace_back(property.Name, std::move(text));
  }
  return stored;
}

void LoadProperty(const TPropertyList& properties, TComponent* component, const std::string& name,
                  const std::string& text) {
  const TPropertyInfo* property = FindProperty(properties, name);
  if (property == nullptr) throw EPropertyError(Format("Property %s does not exist", name));
  if (property->Type == ptEvent) throw EPropertyError(Format("Property %s has no text form", name));
  property->SetText(component, text);
}

}  // namespace XMLParser
