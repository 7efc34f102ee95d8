#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "XMLParser/framework/Object.h"
#include "XMLParser/lexer/InputBuffer.h"
#include "XMLParser/lexer/STEntry.h"
#include "XMLParser/lexer/TokenText.h"

namespace XMLParser {

// The symbol table of one parse: numbered entries (from 1) of texts with
// their token codes, searched case-insensitively, plus the reusable storage
// of the texts the lexers cut (names, literals, character data). The lexers
// recognise delimiters and keywords by fixed rules, never by searching the
// table, so what the document contains cannot change how later input is
// read; and token texts are not kept once the parser has consumed them.
class TSymTab : public TObject, public TBlockReuseListener {
 public:
  TSymTab();
  ~TSymTab() override;
  TSymTab(const TSymTab&) = delete;
  TSymTab& operator=(const TSymTab&) = delete;

  // Appends a new entry (its own copy of text, index -1); returns its number.
  int Insert(const std::string& text, int token);
  // Number of the first entry whose text equals text ignoring ASCII case;
  // 0 when there is none.
  int Lookup(const std::string& text) const;
  int GetToken(int i) const;
  const char* GetLexemPtr(int i) const;
  std::string GetLexem(int i) const;
  const std::string* GetText(int i) const;
  // GetText without the range test, for the lexers' fixed entries.
  const std::string* FixedText(int i) const { return EntryTexts[i].get(); }
  std::string GetLexemByToken(int token) const;
  int Count() const { return EntryCount; }

  // The storage for the text of the next cut token. A text stays valid
  // while the following TextLifetime - 1 texts are cut, which covers every
  // token record a parser keeps (current, previous and their saved copies).
  static constexpr unsigned TextLifetime = 16;
  TTokenText& NewCut() { return Texts[NextText++ % TextLifetime]; }
  // An empty string for a text built character by character.
  std::string& NewText() { return NewCut().Reset(); }
  // Texts that still refer into the block get strings of their own.
  void BlockReused(const char* begin, const char* end) override;

  // Slot 0 holds nothing; entries are numbered from 1.
  std::vector<std::unique_ptr<TSTEntry>> Entries;
  int EntryCount = 0;

 private:
  // Raises EListError for a number that names no entry.
  const TSTEntry& EntryAt(int i) const;

  std::vector<std::unique_ptr<std::string>> EntryTexts;
  std::array<TTokenText, TextLifetime> Texts;
  unsigned NextText = 0;
};

}  // namespace XMLParser
