// The symbol table of one parse and its entries: the delimiters and keywords,
// the texts of cut tokens, and the token records the lexers hand on.

#include "XMLParser/lexer/SymTab.h"

#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/STEntry.h"

namespace XMLParser {

TSymTab::TSymTab() {
  // Slot 0 is filled in both vectors, so an entry's number is its index in each and the first
  // Insert returns 1.
  Entries.emplace_back();
  EntryTexts.emplace_back();
}

TSymTab::~TSymTab() = default;

int TSymTab::Insert(const std::string& text, int token) {
  // The string sits behind a pointer, so the address given to SetText stays good when EntryTexts
  // grows and moves its elements.
  EntryTexts.push_back(std::make_unique<std::string>(text));
  Entries.push_back(std::make_unique<TSTEntry>());
  Entries.back()->SetText(token, EntryTexts.back().get(), -1);
  return ++EntryCount;
}

int TSymTab::Lookup(const std::string& text) const {
  for (int i = 1; i <= EntryCount; ++i) {
    if (SameText(*EntryTexts[i], text)) return i;
  }
  return 0;
}

const TSTEntry& TSymTab::EntryAt(int i) const {
  // Slot 0 holds a null pointer, so the lower bound matters as much as the upper one.
  if (i < 1 || i > EntryCount) RaiseListIndexError(i);
  return *Entries[i];
}

int TSymTab::GetToken(int i) const { return EntryAt(i).Token; }

const char* TSymTab::GetLexemPtr(int i) const { return EntryAt(i).Lexem; }

std::string TSymTab::GetLexem(int i) const { return *GetText(i); }

const std::string* TSymTab::GetText(int i) const { return EntryAt(i).Text; }

void TSymTab::BlockReused(const char* begin, const char* end) {
  // Visits all 16 slots, not just the latest, since older texts may still refer into the block.
  // This has to run while the block's characters are still intact.
  for (TTokenText& text : Texts) text.KeepIfIn(begin, end);
}

std::string TSymTab::GetLexemByToken(int token) const {
  for (int i = 1; i <= EntryCount; ++i) {
    if (Entries[i]->Token == token) return *EntryTexts[i];
  }
  return std::string();
}

const std::string& TSTEntry::SpelledText() const {
  // The reference is to storage inside the entry, which the next call overwrites.
  Spelled.assign(Lexem != nullptr ? Lexem : "");
  return Spelled;
}

std::string_view TSTEntry::SpelledView() const {
  return Lexem != nullptr ? std::string_view(Lexem) : std::string_view();
}

}  // namespace XMLParser
