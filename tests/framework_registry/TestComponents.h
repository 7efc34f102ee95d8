#pragma once

#include <functional>

#include "XMLParser/framework/ComponentRegistry.h"

// Small component classes to register and describe in these tests.
namespace XMLParserTest {

using XMLParser::TComponent;

class TGadget : public TComponent {
 public:
  using TComponent::TComponent;
  bool Enabled = false;
  bool Visible = true;
  std::function<void(XMLParser::TObject* Sender)> OnChange;
};

class TWidget : public TComponent {
 public:
  using TComponent::TComponent;
};

class TWhatsit : public TComponent {
 public:
  using TComponent::TComponent;
};

// Derived from a registered class without being registered itself.
class TSpecialGadget : public TGadget {
 public:
  using TGadget::TGadget;
};

}  // namespace XMLParserTest
