#include "XMLParser/validation/NormalizeExpansion.h"

#include <algorithm>
#include <exception>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/ContentFacts.h"

namespace XMLParser {

using detail::CurrentExpansion;

namespace {

// Expansion limit. Expanding an entity costs its replacement text as read
// (the walk over it) plus a fixed 32 bytes, so that empty entities and long
// reference names cost too; every byte appended from a retrieved reference
// costs one more. The total cost over the life of a document type may reach
// max(8 MiB, 16 x the bytes its normalizations were given as input). The
// floor leaves ordinary documents free to use entities however they like,
// the ratio lets large documents expand in proportion to their size, and
// exponential ("billion laughs") or quadratic schemes, whose input is tiny,
// are stopped after a few MB of work. A failed normalization gives its cost
// back, since nothing of its output is kept.
constexpr std::uint64_t FixedEntityCost = 32;
constexpr std::uint64_t MinimumLimit = 8u << 20;
constexpr std::uint64_t InputRatio = TNormalizationScope::InputRatio;
// Entities expanded inside each other; keeps the recursion's stack small.
constexpr std::size_t MaxNesting = MaxEntityNesting;

std::uint64_t Limit(const TDocumentType::TExpansionAccount& account) {
  return std::max(MinimumLimit, InputRatio * account.Input);
}

std::string LimitMessage(std::uint64_t limit, const TCustomEntityDecl* entity) {
  std::string message =
      "Entity expansion exceeds the limit of " + IntToStr(static_cast<long long>(limit)) + " bytes";
  if (entity != nullptr) message += Format(" (expanding entity \"%s\")", entity->Name);
  return message + ".";
}

// What entering an entity costs. The replacement text of an external
// general entity is charged where it is used (appended to the value or
// parsed as content), as much as it holds, so it is not charged for the walk
// as well: a file charged twice would be refused at half the limit.
std::uint64_t EntryCost(const TCustomEntityDecl& decl) {
  const auto* general = dynamic_cast<const TGEntityDecl*>(&decl);
  const bool chargedWhereUsed = general != nullptr && !general->Internal;
  return FixedEntityCost + (chargedWhereUsed ? 0 : decl.Value.size());
}

const TCustomEntityDecl* Innermost() {
  return CurrentExpansion->Entities.empty() ? nullptr : CurrentExpansion->Entities.back();
}

}  // namespace

TDocumentType::TExpansionAccount* TNormalizationScope::AccountOutsideContent(const TXMLNode& node) {
  TDocumentType* documentType =
      node.OwnerDocument != nullptr ? node.OwnerDocument->getDocumentType() : nullptr;
  return documentType != nullptr ? &documentType->Expansion : nullptr;
}

TNormalizationScope::TNormalizationScope(const TXMLNode& node)
    : TNormalizationScope(node, node.Value.size()) {}

TNormalizationScope::TNormalizationScope(const TXMLNode& node, std::size_t valueSize)
    : Outermost(CurrentExpansion == nullptr) {
  if (!Outermost) return;
  TDocumentType::TExpansionAccount* account = DocumentAccount(node);
  Context.Account = account != nullptr ? account : &Context.DetachedAccount;
  Context.Account->Input += valueSize;
  ExpandedBefore = Context.Account->Expanded;
  CurrentExpansion = &Context;
}

// Without an account the value was not counted: the scope's own account
// counts it.
TNormalizationScope::TNormalizationScope(TCountedInput, TDocumentType::TExpansionAccount* account,
                                         std::size_t valueSize)
    : Outermost(CurrentExpansion == nullptr) {
  if (!Outermost) return;
  if (account != nullptr) {
    Context.Account = account;
  } else {
    Context.Account = &Context.DetachedAccount;
    Context.Account->Input += valueSize;
  }
  Context.CommitsExplicitly = true;
  ExpandedBefore = Context.Account->Expanded;
  CurrentExpansion = &Context;
}

TNormalizationScope::TNormalizationScope(TOwnAccount) : Outermost(CurrentExpansion == nullptr) {
  if (!Outermost) return;
  Context.Account = &Context.DetachedAccount;
  CurrentExpansion = &Context;
}

TNormalizationScope::~TNormalizationScope() {
  if (!Outermost) return;
  const bool charged = Context.UncaughtAtFirstCharge >= 0;
  const bool failed = Context.CommitsExplicitly ? !Context.Committed
                                                : std::uncaught_exceptions() > Context.UncaughtAtFirstCharge;
  if (charged && failed) Context.Account->Expanded = ExpandedBefore;
  CurrentExpansion = nullptr;
}

void TNormalizationScope::Commit() {
  if (Outermost) Context.Committed = true;
}

void TNormalizationScope::Charge(std::size_t bytes) {
  if (CurrentExpansion == nullptr) return;
  if (CurrentExpansion->UncaughtAtFirstCharge < 0)
    CurrentExpansion->UncaughtAtFirstCharge =
        CurrentExpansion->CommitsExplicitly ? 0 : std::uncaught_exceptions();
  TDocumentType::TExpansionAccount& account = *CurrentExpansion->Account;
  account.Expanded += bytes;
  if (account.Expanded > Limit(account)) throw EXMLParserError(LimitMessage(Limit(account), Innermost()));
}

// A scope of its own would count the value as input unless the document's
// account did, and be the outermost one.
void TLazyNormalizationScope::ChargeLastToAccount(std::size_t bytes) {
  if (Scope || CurrentExpansion != nullptr) {
    Enter();
    TNormalizationScope::Charge(bytes);
    return;
  }
  TDocumentType::TExpansionAccount detached;
  detached.Input = ValueSize;
  TDocumentType::TExpansionAccount& account = Account != nullptr ? *Account : detached;
  if (account.Expanded + bytes > Limit(account)) throw EXMLParserError(LimitMessage(Limit(account), nullptr));
  account.Expanded += bytes;
}

// A file is read whole into the entity's value or the DTD parser's input,
// so its size counts against the limit like an expansion of that size.
std::uint64_t ExternalFileLimit(const TXMLNode& node) {
  const TDocumentType::TExpansionAccount* account = TNormalizationScope::DocumentAccount(node);
  return account != nullptr ? Limit(*account) : MinimumLimit;
}

void RaiseExternalFileTooLarge(const TXMLNode& node) {
  throw EXMLParserError(LimitMessage(ExternalFileLimit(node), dynamic_cast<const TCustomEntityDecl*>(&node)));
}

TEntityScope::TEntityScope(const TXMLNode& node, const TCustomEntityDecl* decl) : Normalization(node) {
  if (decl == nullptr) return;
  std::vector<const TCustomEntityDecl*>& entities = CurrentExpansion->Entities;
  if (std::find(entities.begin(), entities.end(), decl) != entities.end()) {
    throw EXMLParserError(Format("Entity \"%s\" refers to itself.", decl->Name));
  }
  if (entities.size() >= MaxNesting) {
    throw EXMLParserError(Format("Entity \"%s\" is nested more than %d entities deep.", decl->Name,
                                 static_cast<int>(MaxNesting)));
  }
  TNormalizationScope::Charge(EntryCost(*decl));
  entities.push_back(decl);
  Entered = true;
}

TEntityScope::~TEntityScope() {
  if (Entered) CurrentExpansion->Entities.pop_back();
}

}  // namespace XMLParser
