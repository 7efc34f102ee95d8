#pragma once

#include <string>
#include <string_view>

#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// Whether processing-instruction data as written is exactly one quoted
// literal, followed by nothing but white space; the literal's text is then
// the data.
bool IsQuotedPIData(std::string_view written);
// The data of a processing instruction as written after its target.
std::string PIDataOf(std::string_view written);

// A processing instruction: Name is the target, Value the data.
class TXMLPI : public TXMLNode {
 public:
  // Raises EDOMException code 5 for a target that isValidPIData refuses.
  TXMLPI(const std::string& target, const std::string& data, TXMLDocument* document);

  std::string target() const { return Name; }
  std::string data() const { return Value; }

  void Write(TStream* stream, int level) override;
  TXMLPI* cloneNode() const override;

 protected:
  bool hasCheckedName() const override { return true; }

 private:
  struct CopyTag {};
  // Copy construction: the name test again, but not the target rule.
  TXMLPI(CopyTag, const TXMLPI& source);
};

}  // namespace XMLParser
