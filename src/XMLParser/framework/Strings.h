#pragma once

#include <string>
#include <vector>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

// Abstract list of strings.
class TStrings : public TObject {
 public:
  virtual int Add(const std::string& s) = 0;
  virtual int Count() const = 0;
  virtual const std::string& operator[](int index) const = 0;
  virtual void Clear() = 0;
};

// A list of strings held in order.
class TStringList : public TStrings {
 public:
  int Add(const std::string& s) override;
  int Count() const override;
  const std::string& operator[](int index) const override;  // EListError out of range
  void Clear() override;

  // Replaces the contents by the lines of the file (LF, CR LF or CR ends);
  // raises EFOpenError when the file cannot be opened.
  void LoadFromFile(const std::string& fileName);
  // The lines, each followed by a line feed.
  std::string Text() const;
  // Replaces the contents by the lines of text.
  void SetText(const std::string& text);

 private:
  std::vector<std::string> Items;
};

}  // namespace XMLParser
