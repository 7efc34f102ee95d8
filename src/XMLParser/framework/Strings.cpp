/*
 * Keeps an ordered list of strings and converts it to and from text: LoadFromFile reads the file
 * through a TMemoryStream and hands its bytes to SetText, which splits them into Items.
 */
#include "XMLParser/framework/Strings.h"

#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/Stream.h"

namespace XMLParser {

int TStringList::Add(const std::string& s) {
  Items.push_back(s);
  return Count() - 1;
}

int TStringList::Count() const { return static_cast<int>(Items.size()); }

const std::string& TStringList::operator[](int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return Items[static_cast<std::size_t>(index)];
}

void TStringList::Clear() { Items.clear(); }

void TStringList::LoadFromFile(const std::string& fileName) {
  TMemoryStream file;
  file.LoadFromFile(fileName);
  SetText(std::string(file.Memory(), static_cast<std::size_t>(file.Size())));
}

std::string TStringList::Text() const {
  std::string text;
  for (const std::string& line : Items) {
    text += line;
    text += '\n';
  }
  return text;
}

// A line ends at LF, CR LF or a lone CR; text after the last line end, if
// any, is the last line.
void TStringList::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // For "a\r\nb", end is 1 and start becomes 3. At a CR that ends the text, compare sees one
    // character, finds no match, and the step is 1.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  // Swapped last, so a failed allocation leaves the old list intact.
  Items.swap(lines);
}

}  // namespace XMLParser
