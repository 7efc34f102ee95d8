#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/parser/ContentFacts.h"

namespace XMLParser {

class TCustomEntityDecl;
class TXMLNode;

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
  // An expansion told its success by TNormalizationScope::Commit instead:
  // it fails unless committed.
  bool CommitsExplicitly = false;
  bool Committed = false;
};

namespace detail {
// The expansion running on this thread, nil between normalizations.
inline thread_local TExpansionContext* CurrentExpansion = nullptr;
}  // namespace detail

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
  // An outermost one whose value was already counted as input to account
  // (nil: the node's document has no document type).
  struct TCountedInput {};
  TNormalizationScope(TCountedInput, TDocumentType::TExpansionAccount* account, std::size_t valueSize);
  ~TNormalizationScope();
  TNormalizationScope(const TNormalizationScope&) = delete;
  // Marks the normalization of a TCountedInput scope done: what it charged
  // stays charged. Such a scope is told its success so, not by the
  // exceptions in flight, which costs a call of the runtime per value.
  void Commit();
  TNormalizationScope& operator=(const TNormalizationScope&) = delete;

  // Charges bytes of expansion work; raises EXMLParserError beyond the limit.
  static void Charge(std::size_t bytes);
  // The account of the node's document type, nil without one.
  static TDocumentType::TExpansionAccount* DocumentAccount(const TXMLNode& node) {
    if (const TContentFacts* facts = ContentFactsOf(node.OwnerDocument))
      return facts->DocumentType != nullptr ? &facts->DocumentType->Expansion : nullptr;
    return AccountOutsideContent(node);
  }
  // Counts a value normalized into node as input, as an outermost scope
  // would; returns the account counted on (nil when a scope is open or the
  // document has no document type).
  static TDocumentType::TExpansionAccount* CountInput(const TXMLNode& node, std::size_t valueSize) {
    if (detail::CurrentExpansion != nullptr) return nullptr;
    TDocumentType::TExpansionAccount* account = DocumentAccount(node);
    if (account != nullptr) account->Input += valueSize;
    return account;
  }
  // The expansion limit of an account holding input bytes is at least this
  // many times as many.
  static constexpr std::uint64_t InputRatio = 16;

 private:
  // DocumentAccount where the node's document is not having its content read.
  static TDocumentType::TExpansionAccount* AccountOutsideContent(const TXMLNode& node);

  TExpansionContext Context;
  bool Outermost;
  std::uint64_t ExpandedBefore = 0;
};

// The scope of one value normalized into a node, entered only at the
// value's first reference: the value counts as input at once, as a scope
// would count it, and nothing else is charged to a value without
// references, so that no scope is set up for most values.
class TLazyNormalizationScope {
 public:
  TLazyNormalizationScope(const TXMLNode& node, std::size_t valueSize)
      : Nested(detail::CurrentExpansion != nullptr),
        Account(TNormalizationScope::CountInput(node, valueSize)),
        ValueSize(valueSize) {}
  // Called before each reference is expanded.
  void Enter() {
    if (!Scope) Scope.emplace(TNormalizationScope::TCountedInput{}, Account, ValueSize);
  }
  // Called when the value is normalized.
  void Commit() {
    if (Scope) Scope->Commit();
  }
  // Charges bytes of expansion made last in the value, all at once. Without
  // a scope entered, they are charged and committed as the scope would do,
  // without setting it up; a scope's own account, which would count the
  // value as its input, can take that many bytes sixteen times over.
  void ChargeLast(std::size_t bytes) {
    const bool ownAccount = !Scope && !Nested && Account == nullptr;
    if (!ownAccount || bytes > TNormalizationScope::InputRatio * ValueSize) ChargeLastToAccount(bytes);
  }

 private:
  void ChargeLastToAccount(std::size_t bytes);

  bool Nested;  // in the scope of another normalization
  TDocumentType::TExpansionAccount* Account;
  std::size_t ValueSize;
  std::optional<TNormalizationScope> Scope;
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
