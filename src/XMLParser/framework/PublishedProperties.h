#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "XMLParser/framework/Component.h"
#include "XMLParser/framework/Exception.h"

namespace XMLParser {

// A property name that the class does not publish, or a value that has no
// text form.
class EPropertyError : public Exception {
 public:
  using Exception::Exception;
};

enum TPropertyType : std::uint8_t { ptBoolean, ptEvent, ptStrings };

// One published property of a component class: enough for a designer to list
// it, show and edit its value, and store it with the component.
struct TPropertyInfo {
  std::string Name;
  TPropertyType Type = ptBoolean;
  // Value properties: the value in its stored text form ("True", "False";
  // a list of strings one per line, each ended by a line feed), and setting
  // it from that form.
  std::function<std::string(TComponent* component)> GetText;
  std::function<void(TComponent* component, const std::string& text)> SetText;
  // Events: whether a handler is assigned. A handler is code, so it has no
  // text form and is never stored.
  std::function<bool(TComponent* component)> IsAssigned;
  // The text of the value that is not stored; without one the value is
  // always stored.
  std::optional<std::string> Default;
};

using TPropertyList = std::vector<TPropertyInfo>;

// The component as the class that publishes the property; EInvalidCast when
// it is not one.
template <class C>
C& PublishingComponent(TComponent* component) {
  auto* published = dynamic_cast<C*>(component);
  if (published == nullptr) throw EInvalidCast("Invalid class typecast");
  return *published;
}

std::string BooleanToText(bool value);
bool TextToBoolean(const std::string& text);  // EConvertError

// A Boolean property over a field; without a default it is always stored.
template <class C>
TPropertyInfo BooleanProperty(const std::string& name, bool C::*field,
                              std::optional<bool> defaultValue = std::nullopt) {
  TPropertyInfo info;
  info.Name = name;
  info.Type = ptBoolean;
  info.GetText = [field](TComponent* component) {
    return BooleanToText(PublishingComponent<C>(component).*field);
  };
  info.SetText = [field](TComponent* component, const std::string& text) {
    PublishingComponent<C>(component).*field = TextToBoolean(text);
  };
  if (defaultValue) info.Default = BooleanToText(*defaultValue);
  return info;
}

std::string StringsToText(const std::vector<std::string>& strings);
std::vector<std::string> TextToStrings(const std::string& text);  // LF, CR LF or CR ends

// A list-of-strings property over a field; stored only when not empty.
template <class C>
TPropertyInfo StringsProperty(const std::string& name, std::vector<std::string> C::*field) {
  TPropertyInfo info;
  info.Name = name;
  info.Type = ptStrings;
  info.GetText = [field](TComponent* component) {
    return StringsToText(PublishingComponent<C>(component).*field);
  };
  info.SetText = [field](TComponent* component, const std::string& text) {
    PublishingComponent<C>(component).*field = TextToStrings(text);
  };
  info.Default = std::string();
  return info;
}

// An event property over a handler field (a std::function).
template <class C, class Handler>
TPropertyInfo EventProperty(const std::string& name, Handler C::*field) {
  TPropertyInfo info;
  info.Name = name;
  info.Type = ptEvent;
  info.IsAssigned = [field](TComponent* component) {
    return static_cast<bool>(PublishingComponent<C>(component).*field);
  };
  return info;
}

// Name compared without the case of ASCII letters; nullptr when absent.
const TPropertyInfo* FindProperty(const TPropertyList& properties, const std::string& name);

// The (name, text) pairs a designer stores for the component, in the order of
// the list: every value property whose value differs from its default or that
// has none.
std::vector<std::pair<std::string, std::string>> StoreProperties(const TPropertyList& properties,
                                                                 TComponent* component);

// Sets one stored property back from its text; EPropertyError when the class
// does not publish it or it is an event.
void LoadProperty(const TPropertyList& properties, TComponent* component, const std::string& name,
                  const std::string& text);

}  // namespace XMLParser
