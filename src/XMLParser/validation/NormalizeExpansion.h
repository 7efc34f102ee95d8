#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "XMLParser/dtd/DocumentType.h"

namespace XMLParser {

class TCustomEntityDecl;
class TXMLNode;
struct TValueRules;

// The entity expansion running on this thread: the entities whose
// replacement text is being expanded, innermost last, and the account the
// expansion limit is measured on.
struct TExpansionContext {
  std::vector<const TCustomEntityDecl*> Entities;
  TDocumentType::TExpansionAccount* Account = nullptr;
  // Used when the document being normalized has no document type.
  TDocumentType::TExpansionAccount DetachedAccount;
  // The exceptions in flight when the first expansion was charged (-1 before
  // that): the same as when the expansion started, since no charge is made
  // while an exception unwinds. Only a charged expansion has anything to give
  // back when it fails.
  int UncaughtAtFirstCharge = -1;
};

// Held by every normalization: the outermost one on a thread starts the
// expansion context and counts the node's value as input; nested ones (the
// normalizations that retrieving references runs) join it. When the
// outermost one ends by an exception, what the failed expansion cost is
// given back to the account.
class TNormalizationScope {
 public:
  explicit TNormalizationScope(const TXMLNode& node);
  // An outermost scope with an account of its own, for normalizations that
  // are no part of the document's own (whatever the document's account holds,
  // they are neither refused by it nor charged to it).
  struct TOwnAccount {};
  explicit TNormalizationScope(TOwnAccount);
  // The same for a value that is normalized into the node from elsewhere.
  TNormalizationScope(const TXMLNode& node, std::size_t valueSize);
  ~TNormalizationScope();
  TNormalizationScope(const TNormalizationScope&) = delete;
  TNormalizationScope& operator=(const TNormalizationScope&) = delete;

  // Charges bytes of expansion work; raises EXMLParserError beyond the limit.
  static void Charge(std::size_t bytes);
  // Whether the rules leave the node's value as it is; then the value is
  // counted as a scope would count it, and no scope is needed.
  static bool LeavesUnchanged(const TXMLNode& node, const TValueRules& rules);
  // The same for a value that is normalized into the node from elsewhere.
  static bool LeavesUnchanged(const TXMLNode& node, std::string_view value, const TValueRules& rules);
  // The account of the node's document type, nil without one.
  static TDocumentType::TExpansionAccount* DocumentAccount(const TXMLNode& node);

 private:
  TExpansionContext Context;
  bool Outermost;
  std::uint64_t ExpandedBefore = 0;
};

// The most bytes an external file read for node (a document type or an
// entity declaration) may hold: the expansion limit of its document type.
std::uint64_t ExternalFileLimit(const TXMLNode& node);
// Raises the expansion-limit error for a file that holds more.
[[noreturn]] void RaiseExternalFileTooLarge(const TXMLNode& node);

// Held while the replacement text of an entity is expanded (decl may be nil:
// nothing is expanded then). Raises EXMLParserError when the entity is
// already being expanded (it refers to itself) or expansions nest too deep.
class TEntityScope {
 public:
  TEntityScope(const TXMLNode& node, const TCustomEntityDecl* decl);
  ~TEntityScope();
  TEntityScope(const TEntityScope&) = delete;
  TEntityScope& operator=(const TEntityScope&) = delete;

 private:
  TNormalizationScope Normalization;
  bool Entered = false;
};

}  // namespace XMLParser
