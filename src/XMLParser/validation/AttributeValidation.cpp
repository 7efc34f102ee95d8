// Checks of attributes against their attribute-list declaration.
#include "XMLParser/validation/AttributeValidation.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/Enumeration.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/Strings.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/validation/BoundAttributes.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

namespace {

const char* const kNameMismatch = "Attribute's value doesn't match NAME production .";
const char* const kMissingID =
    "The value of an IDREF Attribute matches the value of a nonexisting ID attribute.";
const char* const kMissingEntity = "The value of an ENTITY Attribute matches a nonexisting unparsed entity.";

// One attribute against one definition; every finding is reported, none
// stops the others.
class TAttributeCheck {
 public:
  // holderIDs: how many attributes of the container the attribute belongs
  // to are declared as ID (0 when it belongs to none).
  TAttributeCheck(const TAttDef& def, TXMLNode& attribute, int holderIDs, TValidationContext& context)
      : Def(def),
        Attribute(attribute),
        Element(attribute.ParentNode),
        HolderIDs(holderIDs),
        Context(context) {}

  // The three checks are independent: an atNOTATION attribute that is also #FIXED can draw
  // findings about its declaration, its fixed value and its type in one run, in that order.
  void Run() {
    if (Def.AttType == atNOTATION) CheckNotationsDeclared();
    // The comparison takes the default as the context gives it, while the message quotes
    // DefaultValue as the definition holds it.
    if (Def.DefaultKind == dkFixed && Value() != Context.DefaultOf(Def)) {
      ReportValue(Format("Attribute's value doesn't match the default value \"%s\".", Def.DefaultValue));
    }
    CheckByType();
  }

 private:
  using TNameTest = bool (TAttributeCheck::*)(const std::string&);

  const std::string& Value() const { return Attribute.Value; }

  // An attribute without a parent is reported with an empty element name, so a finding can still
  // be written for it.
  std::string ElementName() const { return Element ? Element->Name : std::string(); }

  // Prefixes the finding with where it stands, for example [Element: "a" Attribute: "b" Value:
  // "c"]: and then the text. The attribute node goes along as the place of the finding.
  void ReportValue(const std::string& finding) {
    Context.Report(Format("[Element: \"%s\" Attribute: \"%s\" Value: \"%s\"]: %s", ElementName(),
                          Attribute.Name, Value(), finding),
                   &Attribute);
  }

  // Looks at the names listed in the declaration, not at the attribute's value, so an undeclared
  // notation is found even when the value names another one. The finding is attached to the name's
  // own node in the enumeration.
  void CheckNotationsDeclared() {
    if (!Def.Enumeration) return;
    const TExactNames& notations = Context.Notations();
    for (TXMLNode* name = Def.Enumeration->GetElements()->getFirst(); name; name = name->NextNode) {
      if (!notations.count(name->Name))
        Context.Report(Format("[DTD]: Notation name \"%s\" is not declared.", name->Name), name);
    }
  }

  // Types without a case of their own, atCDATA among them, put no condition on the value here; for
  // those a fixed default is the one thing Run compares.
  void CheckByType() {
    switch (Def.AttType) {
      case atID:
        CheckID();
        break;
      case atIDREF:
        // The look-up is done before CheckName starts, so it also happens for a value that is no
        // name; such a value can draw both the syntax finding and the missing-ID finding.
        CheckName(IsID(Value()), kMissingID);
        break;
      case atIDREFS:
        // The look-up is passed as a member pointer because it has to be made once per name in the
        // list, not once for the whole value.
        CheckNames("Attribute value doesn't match NAMES production .", &TAttributeCheck::IsID, kMissingID);
        break;
      case atENTITY:
        CheckName(IsUnparsedEntity(Value()), kMissingEntity);
        break;
      case atENTITIES:
        CheckNames("Attribute's value doesn't match NAMES production .", &TAttributeCheck::IsUnparsedEntity,
                   kMissingEntity);
        break;
      case atNMTOKEN:
        if (!isValidToken(Value())) ReportValue("Attribute's value doesn't match NMTOKEN production .");
        break;
      case atNMTOKENS:
        if (!AreValidTokens(Value(), nullptr))
          ReportValue("Attribute's value doesn't match TOKENS production .");
        break;
      case atNOTATION:
      case atEnumeration:
        // The whole value must be one of the declared tokens; notation and enumerated types share
        // this test, and whether the notations are declared was already looked at in Run.
        if (!Context.EnumerationValues(Def.Enumeration.get()).count(Value())) {
          ReportValue("Improper value of an enumerated attribute.");
        }
        break;
      default:
        break;
    }
  }

  // Every further ID attribute of the document with this value, and every
  // further ID attribute of this element, is one finding more.
  void CheckID() {
    if (!isValidName(Value())) ReportValue(kNameMismatch);
    // The count includes this attribute itself, so 1 is the normal case. A count of 3 runs the
    // loop with n = 3 and n = 2 and gives two findings on this attribute.
    for (int n = Context.IDs().Count(Value()); n > 1; --n)
      ReportValue("Attribute's value of type ID appears more than once.");
    // Element can be null for an attribute without a parent, but the callers then pass 0 for
    // HolderIDs, so the loop body that reads Element->Name is not entered. With two ID attributes
    // it runs once.
    for (int n = HolderIDs; n > 1; --n) {
      Context.Report(
          Format("[Element: \"%s\"]: Element has more than one attribute of type ID.", Element->Name),
          Element);
    }
    // Only the kinds other than #IMPLIED and #REQUIRED get here. ValidateIDDefault holds the
    // declaration to the same rule; this one speaks for an attribute actually present.
    if (Def.DefaultKind != dkImplied && Def.DefaultKind != dkRequired) {
      Context.Report(
          Format("[Element: \"%s\" Attribute: \"%s\"]: An ID attribute must have a declared default of "
                 "#IMPLIED or #REQUIRED.",
                 ElementName(), Attribute.Name),
          &Attribute);
    }
  }

  bool IsID(const std::string& name) { return Context.IDs().Contains(name); }
  bool IsUnparsedEntity(const std::string& name) { return Context.UnparsedEntities().count(name) > 0; }

  // exists: whether the value names what it must.
  void CheckName(bool exists, const char* missing) {
    // Syntax and existence are judged separately, so one value can give two findings.
    if (!isValidName(Value())) ReportValue(kNameMismatch);
    if (!exists) ReportValue(missing);
  }

  // AreValidNames both judges the value and fills names. The loop runs over what was gathered even
  // after a mismatch, with one finding per name not found: if names holds a, b and c and only a
  // exists, there are two findings, both quoting the full value.
  void CheckNames(const char* mismatch, TNameTest exists, const char* missing) {
    TStringList names;
    if (!AreValidNames(Value(), &names)) ReportValue(mismatch);
    for (int i = 0; i < names.Count(); ++i) {
      if (!(this->*exists)(names[i])) ReportValue(missing);
    }
  }

  // The check holds references only, so the definition, the attribute and the context must outlive
  // it; the callers here run it as a temporary.
  const TAttDef& Def;
  TXMLNode& Attribute;
  // The attribute's parent, null when it has none.
  TXMLNode* Element;
  int HolderIDs;
  TValidationContext& Context;
};

// The tests of CheckByType that need nothing but the value itself.
bool MatchesTypeSyntax(const TAttDef& def, const std::string& value, TValidationContext& context) {
  // Whether an ID, or an unparsed entity of that name, exists is not asked here, unlike in
  // CheckByType. Passing nullptr to the list tests asks for the verdict without the split names.
  switch (def.AttType) {
    case atID:
    case atIDREF:
    case atENTITY:
      return isValidName(value);
    case atIDREFS:
    case atENTITIES:
      return AreValidNames(value, nullptr);
    case atNMTOKEN:
      return isValidToken(value);
    case atNMTOKENS:
      return AreValidTokens(value, nullptr);
    case atNOTATION:
    case atEnumeration:
      return context.EnumerationValues(def.Enumeration.get()).count(value) > 0;
    default:
      return true;
  }
}

void ValidateDefault(const TAttListDecl& list, TAttDef& def, TValidationContext& context) {
  // Just these two kinds carry a default value; #IMPLIED and #REQUIRED definitions have nothing to
  // compare.
  if (def.DefaultKind != dkDefault && def.DefaultKind != dkFixed) return;
  if (MatchesTypeSyntax(def, context.DefaultOf(def), context)) return;
  context.Report(
      Format("[Element: \"%s\" Attribute: \"%s\" Default: \"%s\"]: Default value doesn't match the "
             "attribute type.",
             list.Name, def.Name, def.DefaultValue),
      &def);
}

// Each token of an enumerated or NOTATION type that an earlier one of the
// same type repeats (compared exactly), once per repetition.
// Most enumerations are short: their tokens are compared with the ones
// before them, and only a long one is looked up in a set.
void ValidateUniqueTokens(const TAttListDecl& list, TAttDef& def, TValidationContext& context) {
  if ((def.AttType != atEnumeration && def.AttType != atNOTATION) || !def.Enumeration) return;
  constexpr std::size_t ShortList = 16;
  // The views point into the names held by the token nodes, so those nodes must stay unchanged
  // while the loop runs.
  std::vector<std::string_view> before;
  std::unordered_set<std::string_view> seen;
  for (TXMLNode* token = def.Enumeration->GetElements()->getFirst(); token; token = token->NextNode) {
    const std::string_view name = token->Name;
    bool repeated;
    // Repeated tokens are added to before as well, so its size counts tokens, not distinct names.
    // Tokens 1 to 16 are searched linearly and the 17th is the first to take the other branch. For
    // (a|b|a|a) the third and fourth tokens each give a finding.
    if (before.size() < ShortList) {
      repeated = std::find(before.begin(), before.end(), name) != before.end();
      before.push_back(name);
      // True once at most, as before stops growing at ShortList. The set must take over all
      // earlier tokens at this point, or a later repetition of one of them would be missed.
      if (before.size() == ShortList) seen.insert(before.begin(), before.end());
    } else {
      // The insertion does the test and the recording in one step: it fails exactly when the name
      // is already there.
      repeated = !seen.insert(name).second;
    }
    if (!repeated) continue;
    context.Report(Format("[Element: \"%s\" Attribute: \"%s\"]: Token \"%s\" appears more than once in the "
                          "attribute type.",
                          list.Name, def.Name, token->Name),
                   &def);
  }
}

void ValidateIDDefault(const TAttListDecl& list, TAttDef& def, TValidationContext& context) {
  if (def.AttType != atID || def.DefaultKind == dkImplied || def.DefaultKind == dkRequired) return;
  context.Report(
      Format("[Element: \"%s\" Attribute: \"%s\"]: An ID attribute must have a declared default of "
             "#IMPLIED or #REQUIRED.",
             list.Name, def.Name),
      &def);
}

// The attributes an element type declares, over all its attribute-list
// declarations; a later definition of the same attribute is ignored, as
// XML ignores it.
struct TDeclaredAttributes {
  // Names are compared exactly, and those of any type are entered, not just the ID ones.
  std::unordered_set<std::string> Names;
  bool HasID = false;
};

void ValidateOneID(const TAttListDecl& list, TAttDef& def, TDeclaredAttributes& declared,
                   TValidationContext& context) {
  // The insertion has to come before the type test, so that a definition of another type also
  // claims its name. If id is declared first as CDATA and later as ID, the later one is ignored
  // and does not count as an ID attribute.
  if (!declared.Names.insert(def.Name).second || def.AttType != atID) return;
  // The first ID attribute only sets the flag; each further one with a new name is reported, so
  // three of them give two findings.
  if (declared.HasID) {
    context.Report(
        Format("[Element: \"%s\"]: Element type has more than one attribute of type ID.", list.Name), &def);
  }
  declared.HasID = true;
}

// Works on slots instead of names: FillRequired marks the slots of the attributes present, and the
// definitions whose slot stays empty are reported in declaration order.
void ValidateRequired(const TAttListIndex& index, const TBoundAttributes& attributes, TXMLElement& element,
                      TValidationContext& context) {
  if (attributes.FillsEveryRequired() || index.Required().empty()) return;
  TRequiredSlots& slots = context.RequiredSlots(index);
  attributes.FillRequired(slots);
  for (const TAttListIndex::TRequired& required : index.Required()) {
    // #REQUIRED definitions with exactly the same name share one slot, yet each has its own entry
    // in Required(). Two such definitions of a missing attribute therefore give two findings.
    if (!slots.Filled(required.Slot)) {
      context.Report(
          Format("[Element: \"%s\" Attribute: \"%s\"]: Element does not contain #REQUIRED attribute.",
                 element.Name, required.Def->Name),
          &element);
    }
  }
}

void ReportUndeclared(TXMLElement& element, TXMLNode& attribute, TValidationContext& context) {
  context.Report(
      Format("[Element: \"%s\" Attribute: \"%s\"]: Attribute is not declared.", element.Name, attribute.Name),
      &attribute);
}

// A CDATA attribute without a fixed value has nothing to be checked.
void ValidateDeclared(const TBoundAttributes& attributes, TXMLElement& element, TValidationContext& context) {
  // The position must advance in step with the attribute. BindAttributes walks the same list in
  // the same order and stores one entry per attribute, so skipping one here without counting it
  // would pair the rest with the wrong definitions.
  std::size_t position = 0;
  for (TXMLNode* attr = element.Nodes->getRoot(ATTRIBUTE_NODE); attr;
       attr = attr->TXMLNode::nextSibling(), ++position) {
    // Null means that no definition was found for the name, which makes the attribute undeclared.
    if (const TAttDef* def = attributes.Definition(position)) {
      if (def->AttType != atCDATA || def->DefaultKind == dkFixed)
        TAttributeCheck(*def, *attr, attributes.IDCount(), context).Run();
    } else {
      ReportUndeclared(element, *attr, context);
    }
  }
}

}  // namespace

// Missing #REQUIRED attributes are reported before the findings on the attributes present. The
// attributes must have been bound to this same index, as the slots are numbered per index.
void ValidateElementAttributes(const TAttListIndex& index, const TBoundAttributes& attributes,
                               TXMLElement& element, TValidationContext& context) {
  ValidateRequired(index, attributes, element, context);
  ValidateDeclared(attributes, element, context);
}

void ValidateStandaloneAttributes(const TAttListDecl& list, const TBoundAttributes& attributes,
                                  TXMLElement& element, TValidationContext& context) {
  TXMLNode* standalone = context.StandaloneDeclaration();
  // Without a declaration node from the context there is nothing to contradict, and none to attach
  // a finding to.
  if (!standalone) return;
  const char* const finding = "[XML]: Wrong document standalone declaration.";
  for (TXMLNode* attr = element.Nodes->getRoot(ATTRIBUTE_NODE); attr; attr = attr->TXMLNode::nextSibling()) {
    const auto* attribute = dynamic_cast<const TXMLAttr*>(attr);
    // The finding goes to the standalone declaration, not to the attribute, and is repeated for
    // each attribute concerned.
    if (attribute && attribute->NormalizedByExternalDeclaration()) context.Report(finding, standalone);
  }
  std::unordered_set<const TAttDef*> given;
  bool gathered = false;
  for (TXMLNode* node = list.AttDefs->getFirst(); node; node = node->NextNode) {
    const auto* def = dynamic_cast<const TAttDef*>(node);
    // What remains are externally declared definitions that supply a value, the ones a document
    // would depend on when it leaves the attribute out.
    if (!def || !def->IsExternallyDeclared() ||
        (def->DefaultKind != dkDefault && def->DefaultKind != dkFixed))
      continue;
    // The set is built at the first definition that needs it, so a list without such definitions
    // costs no allocation for its elements. It may contain null for undeclared attributes, which
    // matches nothing, since def is not null here.
    if (!gathered) {
      for (std::size_t position = 0; position < attributes.Count(); ++position)
        given.insert(attributes.Definition(position));
      gathered = true;
    }
    // Compared by the address of the definition, not by name: an attribute counts as given when it
    // was bound to this very definition.
    if (!given.count(def)) context.Report(finding, standalone);
  }
}

// Needs no attribute list: it reports the element's attributes one by one without looking any of
// them up.
void ReportUndeclaredAttributes(TXMLElement& element, TValidationContext& context) {
  for (TXMLNode* attr = element.Nodes->getRoot(ATTRIBUTE_NODE); attr; attr = attr->TXMLNode::nextSibling())
    ReportUndeclared(element, *attr, context);
}

void ValidateAttributeDeclarations(const TDocumentType& documentType, TValidationContext& context) {
  // Kept across the whole walk, because one element type may have several attribute-list
  // declarations. Two lists for the same element that declare one ID attribute each, under
  // different names, are caught this way.
  std::unordered_map<std::string, TDeclaredAttributes> declared;
  for (TXMLNode* node = documentType.GetContentList()->getRoot(ATT_LIST_DECL_NODE); node;
       node = node->nextSibling()) {
    auto* list = dynamic_cast<TAttListDecl*>(node);
    if (!list) continue;
    // The same record is handed to ValidateOneID for each definition of the list; declaration
    // order matters, since the first definition of a name is the one that counts.
    TDeclaredAttributes& ofElement = declared[list->Name];
    for (TXMLNode* def = list->AttDefs->getFirst(); def; def = def->NextNode) {
      auto* attDef = dynamic_cast<TAttDef*>(def);
      if (!attDef) continue;
      ValidateDefault(*list, *attDef, context);
      ValidateUniqueTokens(*list, *attDef, context);
      ValidateIDDefault(*list, *attDef, context);
      ValidateOneID(*list, *attDef, ofElement, context);
    }
  }
}

// Checks one element for missing #REQUIRED attributes only; the values of the attributes present
// are not looked at. A null element or an inactive context ends it without findings.
void TAttListDecl::Validate(TXMLElement* element) {
  if (!element) return;
  TValidationContext context(*element);
  if (!context.Active()) return;
  UntilStopped([&] {
    const TAttListIndex& index = context.AttListIndex(*this);
    // TBoundAttributes is given a pointer into this vector, so the vector must be complete before
    // that and stay alive during the check.
    std::vector<const TAttListIndex::TEntry*> entries;
    const int ids = BindAttributes(*element, index, entries);
    ValidateRequired(index, TBoundAttributes(entries.data(), entries.size(), ids), *element, context);
  });
}

// Checks a single attribute against this definition, without asking whether its name matches the
// definition's.
void TAttDef::Validate(TXMLAttr* attribute) {
  if (!attribute) return;
  TValidationContext context(*attribute);
  if (!context.Active()) return;
  // A parent that is missing or no container leaves holder null. The ID count is then 0, which
  // keeps CheckID from reporting on the element.
  const auto* holder = dynamic_cast<const TContainer*>(attribute->ParentNode);
  UntilStopped([&] {
    TAttributeCheck(*this, *attribute, holder ? context.IDAttributeCount(*holder) : 0, context).Run();
  });
}

}  // namespace XMLParser
