/*
 * Turns a catalog document into filed entries. The source is read and parsed into a DOM tree, the
 * root is checked, and then the children are walked recursively while a scope carries the base
 * URI, the prefer setting and the enclosing elements downwards. Each entry element is matched
 * against one table, which says which attributes to read, how to normalize the key and where to
 * file the result. Failures are reported through a problem string, while unusable entries are
 * skipped silently.
 */
#include "XMLParser/catalog/CatalogReader.h"

#include <memory>
#include <vector>

#include "XMLParser/catalog/PublicIdentifier.h"
#include "XMLParser/catalog/URIReference.h"
#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/framework/RegularFile.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

constexpr char CatalogNamespace[] = "urn:oasis:names:tc:entity:xmlns:xml:catalog";
// Catalogs are small; a larger file is no catalog worth reading whole.
constexpr std::uint64_t MaxCatalogSize = 64u << 20;

// Where an element stands: its base URI, the prefer setting in force, and
// the elements around it, whose namespace declarations hold for it.
struct TScope {
  std::string Base;
  bool PreferPublic = true;
  // Outermost first. The pointers are borrowed from the parsed document, so a scope must not
  // outlive it.
  std::vector<const TXMLElement*> Elements;
};

std::string AttributeValue(const TXMLElement& element, const std::string& name) {
  const TXMLAttr* attr = element.getAttributeNode(name);
  return attr != nullptr ? attr->value() : std::string();
}

// The namespace the element's prefix stands for where it stands.
std::string ElementNamespace(const TXMLElement& element, const std::string& prefix, const TScope& outer) {
  // An unprefixed element takes the default declaration, while "p:public" looks for "xmlns:p".
  const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
  if (const TXMLAttr* attr = element.getAttributeNode(declaration)) return attr->value();
  // Walks from the innermost element outwards, so a nearer declaration hides one further out; the
  // first one found decides even if its value is empty.
  for (auto around = outer.Elements.rbegin(); around != outer.Elements.rend(); ++around) {
    if (const TXMLAttr* attr = (*around)->getAttributeNode(declaration)) return attr->value();
  }
  return std::string();
}

// The element's local name when it is of the catalog namespace, else empty.
std::string CatalogName(const TXMLElement& element, const TScope& outer) {
  const std::string name = element.tagName();
  const std::size_t colon = name.find(':');
  const std::string prefix = colon == std::string::npos ? std::string() : name.substr(0, colon);
  // The prefix itself is free, as only the namespace bound to it counts: "c:system" yields
  // "system" when c stands for the catalog namespace.
  if (ElementNamespace(element, prefix, outer) != CatalogNamespace) return std::string();
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Works on a copy, so the settings of one child never reach its siblings. A relative xml:base is
// resolved against the outer base, so nested ones add up, and a prefer value other than the two
// known words leaves the inherited setting in force.
TScope InnerScope(const TXMLElement& element, const TScope& outer) {
  TScope inner = outer;
  const std::string base = AttributeValue(element, "xml:base");
  if (!base.empty()) inner.Base = ResolveURIReference(outer.Base, base);
  const std::string prefer = AttributeValue(element, "prefer");
  if (prefer == "public" || prefer == "system") inner.PreferPublic = prefer == "public";
  inner.Elements.push_back(&element);
  return inner;
}

enum TKeyForm { kfPublicId, kfURI, kfNone };

// An entry element: the attribute that holds the identifier it matches (in
// which form), the one that holds its target, and where it is filed.
struct TEntryKind {
  const char* Name;
  const char* KeyAttribute;
  TKeyForm KeyForm;
  const char* TargetAttribute;
  void (*File)(TCatalogFile& catalog, const std::string& key, const std::string& target, bool preferPublic);
};

// One row for each entry element. A File function must capture nothing, or it would not convert to
// the plain function pointer in the row. Those that file system or URI entries ignore the prefer
// setting, which matters to public entries alone.
const TEntryKind EntryKinds[] = {
    {"public", "publicId", kfPublicId, "uri",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool p) { c.Public.AddExact(k, t, p); }},
    {"delegatePublic", "publicIdStartString", kfPublicId, "catalog",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool p) {
       c.Public.AddDelegate(k, t, p);
     }},
    {"system", "systemId", kfURI, "uri",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.System.AddExact(k, t); }},
    {"rewriteSystem", "systemIdStartString", kfURI, "rewritePrefix",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.System.AddRewrite(k, t); }},
    {"systemSuffix", "systemIdSuffix", kfURI, "uri",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.System.AddSuffix(k, t); }},
    {"delegateSystem", "systemIdStartString", kfURI, "catalog",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.System.AddDelegate(k, t); }},
    {"uri", "name", kfURI, "uri",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.URI.AddExact(k, t); }},
    {"rewriteURI", "uriStartString", kfURI, "rewritePrefix",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.URI.AddRewrite(k, t); }},
    {"uriSuffix", "uriSuffix", kfURI, "uri",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.URI.AddSuffix(k, t); }},
    {"delegateURI", "uriStartString", kfURI, "catalog",
     [](TCatalogFile& c, const std::string& k, const std::string& t, bool) { c.URI.AddDelegate(k, t); }},
    {"nextCatalog", nullptr, kfNone, "catalog",
     [](TCatalogFile& c, const std::string&, const std::string& t, bool) { c.NextCatalogs.push_back(t); }},
};

const TEntryKind* FindEntryKind(const std::string& name) {
  for (const TEntryKind& kind : EntryKinds) {
    if (name == kind.Name) return &kind;
  }
  return nullptr;
}

// Brings the key to the form that lookups compare. A publicid URN is unwrapped before normalizing
// because unwrapping can yield runs of spaces: "urn:publicid:a++b" first gives two spaces between
// a and b, then one.
std::string EntryKey(const TEntryKind& kind, const TXMLElement& entry) {
  // Has to return before KeyAttribute is used, since that pointer is null for this form.
  if (kind.KeyForm == kfNone) return std::string();
  const std::string key = AttributeValue(entry, kind.KeyAttribute);
  if (kind.KeyForm == kfURI) return NormalizeURI(key);
  return NormalizePublicId(IsPublicIdURN(key) ? UnwrapPublicIdURN(key) : key);
}

void ReadEntry(const TEntryKind& kind, const TXMLElement& entry, const TScope& outer, TCatalogFile& catalog) {
  const std::string key = EntryKey(kind, entry);
  const std::string target = AttributeValue(entry, kind.TargetAttribute);
  // An empty start string or suffix would be filed at the root of its trie and match every
  // identifier, so such an entry is dropped, as is one without a target.
  if ((kind.KeyForm != kfNone && key.empty()) || target.empty()) return;
  // An entry's own xml:base and prefer apply to the entry itself, so both the target and the
  // setting come from the inner scope.
  const TScope scope = InnerScope(entry, outer);
  kind.File(catalog, key, ResolveURIReference(scope.Base, target), scope.PreferPublic);
}

// The entries among the element's children; groups hold entries only.
void ReadEntries(const TXMLElement& parent, const TScope& scope, bool groupsAllowed, TCatalogFile& catalog) {
  for (TXMLElement* child = parent.getFirstChild(); child != nullptr; child = child->nextSibling()) {
    const std::string name = CatalogName(*child, scope);
    // An element outside the catalog namespace has an empty name, which matches no row and is not
    // "group", so it is passed over with its children.
    if (const TEntryKind* kind = FindEntryKind(name)) {
      ReadEntry(*kind, *child, scope, catalog);
    } else if (name == "group" && groupsAllowed) {
      // Passing false ends the recursion after one level: a group inside a group is skipped
      // together with its contents.
      ReadEntries(*child, InnerScope(*child, scope), false, catalog);
    }
  }
}

// The catalog's document, or nil with problem set. A failed parse leaves
// its emptied document to the caller too.
std::unique_ptr<TXMLDocument> ParseCatalog(const std::string& text, std::string& problem) {
  // Has to start as null, so that the delete below does nothing if Parse throws before it has set
  // a document.
  TXMLDocument* document = nullptr;
  try {
    TXMLParser parser(nullptr);
    parser.ResolveExternals = false;
    TStringStream stream(text);
    parser.Parse(&stream, document);
    return std::unique_ptr<TXMLDocument>(document);
  } catch (const EXMLParserError& error) {
    // Handlers are tried in order, so this specific one stands before the general one to keep the
    // line number in the message.
    problem = Format("line %d: %s", int(error.LineNumber), error.Message);
  } catch (const Exception& error) {
    problem = error.Message;
  }
  delete document;
  return nullptr;
}

// The text of the catalog file, or false with problem set.
bool ReadCatalogSource(const std::string& path, std::string& text, std::string& problem) {
  try {
    TRegularFile file = ReadRegularFile(path, MaxCatalogSize);
    // These checks only set problem, and the result is read from it at the end, so problem must be
    // empty when the function is called.
    if (!file.Found) problem = "it is not a regular file.";
    if (file.TooLarge) problem = Format("it is larger than %llu bytes.", (unsigned long long)MaxCatalogSize);
    text = std::move(file.Text);
  } catch (const Exception& error) {
    problem = error.Message;
  }
  return problem.empty();
}

}  // namespace

bool ReadCatalogFile(const std::string& uri, TCatalogFile& catalog, std::string& problem) {
  const std::string path = FileURIToPath(uri);
  if (path.empty()) {
    problem = "only file: URIs and paths are read.";
    return false;
  }
  std::string text;
  // The text is parsed only if it could be read, so problem keeps the reason of the step that
  // failed.
  return ReadCatalogSource(path, text, problem) && ReadCatalogText(text, uri, catalog, problem);
}

// Entries are filed only after the parse and the root check have succeeded, so a false result
// leaves catalog as it was.
bool ReadCatalogText(const std::string& text, const std::string& uri, TCatalogFile& catalog,
                     std::string& problem) {
  const std::unique_ptr<TXMLDocument> document = ParseCatalog(text, problem);
  if (document == nullptr) return false;
  const TXMLElement* root = document->getDocumentElement();
  TScope scope;
  // The file's own URI is the outermost base, which an xml:base on the root may still change.
  scope.Base = uri;
  if (root == nullptr || CatalogName(*root, scope) != "catalog") {
    problem = Format("its document element is not a catalog element of namespace \"%s\".", CatalogNamespace);
    return false;
  }
  // The root's own attributes are taken in here so that they hold for the entries below it. The
  // document must live through this call because the scopes point into it; the catalog receives
  // strings of its own.
  ReadEntries(*root, InnerScope(*root, scope), true, catalog);
  return true;
}

}  // namespace XMLParser
