#pragma once

namespace XMLParser {

// Root of every library class: gives each one a virtual destructor so that
// objects can be released through a base pointer.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;
};

// Base of objects that can be described and stored by a designer.
class TPersistent : public TObject {};

}  // namespace XMLParser
