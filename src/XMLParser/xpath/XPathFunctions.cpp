// The 27 functions of XPath's core library.
#include <algorithm>
#include <cmath>
#include <limits>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/xpath/XPathEvaluator.h"

namespace XMLParser {

namespace {

// White space is held back as a flag and written just before the next other character. Leading
// runs leave the flag unset because the result is still empty, and a trailing run is never
// written: "  a  b " gives "a b".
std::string NormalizeSpace(std::string_view text) {
  std::string result;
  bool pendingSpace = false;
  for (const char c : text) {
    if (HasClass(c, CharClass::White)) {
      pendingSpace = !result.empty();
      continue;
    }
    if (pendingSpace) result += ' ';
    pendingSpace = false;
    result += c;
  }
  return result;
}

// Works byte by byte through a table built once, so the cost per byte of text does not grow with
// the length of from. With from "abc" and to "X", a becomes X while b and c have no partner and
// are dropped: "cab" gives "X".
std::string Translate(std::string_view text, std::string_view from, std::string_view to) {
  // Each byte's replacement: itself, another byte, or nothing (-1).
  int map[256];
  for (int c = 0; c < 256; ++c) map[c] = c;
  bool mapped[256] = {};
  for (std::size_t i = 0; i < from.size(); ++i) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    const unsigned char c = static_cast<unsigned char>(from[i]);
    if (mapped[c]) continue;  // the first occurrence holds
    mapped[c] = true;
    map[c] = i < to.size() ? static_cast<unsigned char>(to[i]) : -1;
  }
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    const int replacement = map[static_cast<unsigned char>(c)];
    if (replacement >= 0) result += static_cast<char>(replacement);
  }
  return result;
}

double Round(double number) {
  if (std::isnan(number) || std::isinf(number) || number == 0) return number;
  double rounded = std::floor(number);
  // The fraction is tested after floor instead of adding 0.5 first, since that sum can itself
  // round up for a number just below a half.
  if (number - rounded >= 0.5) rounded += 1;
  // Between -0.5 and 0 the result is negative zero.
  if (rounded == 0 && number < 0) return -0.0;
  return rounded;
}

// substring(text, start, length) with XPath's rounding: the characters at
// positions p with round(start) <= p < round(start) + round(length).
std::string Substring(const std::string& text, double start, double length, bool hasLength) {
  // Start and length are rounded separately before they are added. For "12345" with start 1.5 and
  // length 2.6, first is 2 and end is 2 + 3 = 5, so positions 2 to 4 give "234".
  const double first = Round(start);
  const double end = hasLength ? first + Round(length) : std::numeric_limits<double>::infinity();
  // NaN arises from a NaN argument or from adding opposite infinities. It must be caught before
  // std::max and std::min, whose results with NaN depend on the argument order.
  if (std::isnan(first) || std::isnan(end)) return std::string();
  // Clamping to 1 and to one past the last position comes before the conversions to size_t, which
  // are undefined for negative or infinite values. A start of 0 with length 3 has end 3, so two
  // characters remain.
  const double from = std::max(first, 1.0);
  const double to = std::min(end, double(text.size()) + 1);
  if (!(from < to)) return std::string();
  return text.substr(std::size_t(from) - 1, std::size_t(to - from));
}

// Compares without regard to case, and accepts a longer language if a hyphen follows the wanted
// part: "en-US" matches "en", but "eng" does not.
bool LanguageMatches(std::string_view language, std::string_view wanted) {
  if (language.size() < wanted.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (LowCase(language[i]) != LowCase(wanted[i])) return false;
  }
  return language.size() == wanted.size() || language[wanted.size()] == '-';
}

}  // namespace

// Looks up an ID through an index of one tree, built when the root differs from the one indexed
// last. The root is remembered even if the index stays empty, so a tree without a document type is
// not examined again on each call.
TXMLNode* TXPathEvaluator::ElementWithId(TXMLNode* root, std::string_view id) {
  if (IdsRoot != root) {
    IdsRoot = root;
    Ids.clear();
    // Only a document type declares ID attributes.
    const auto* document = root->NodeType == DOCUMENT_NODE ? static_cast<const TXMLDocument*>(root) : nullptr;
    if (document != nullptr && document->getDocumentType() != nullptr) {
      auto index = [&](const TXPathNode& element) {
        auto record = [&](const TXPathNode& attr) {
          const auto* attribute = dynamic_cast<const TXMLAttr*>(attr.Node);
          // emplace keeps the element recorded first when an ID value occurs twice. The key is a
          // view of the attribute's own text, so the tree must stay unchanged while the index is
          // in use.
          if (attribute != nullptr && attribute->GetAttrType() == atID)
            Ids.emplace(attr.Node->Value, element.Node);
          return true;
        };
        if (element.Node->NodeType == ELEMENT_NODE) WalkAttributes(element, record);
        return true;
      };
      WalkDescendants(root, index);
    }
  }
  const auto found = Ids.find(id);
  return found != Ids.end() ? found->second : nullptr;
}

// Arguments are indexed without a check of their number, because compiling has already rejected a
// wrong count. They are evaluated on demand through the helpers below, each in the caller's own
// context.
TXPathValue TXPathEvaluator::Call(const TXPathExpr& expr, const TXPathContext& context) {
  const auto& args = expr.Operands;
  const auto string = [&](std::size_t i) { return EvaluateString(*args[i], context); };
  const auto number = [&](std::size_t i) { return EvaluateNumber(*args[i], context); };
  // The node a name function asks about: its argument's first, or the
  // context node; false for an empty node-set.
  const auto subject = [&](TXPathNode& node) {
    if (args.empty()) {
      node = context.Node;
      return true;
    }
    return FirstNode(*args[0], context, node);
  };
  // The context node's value is copied out of the shared scratch buffer, so later evaluation
  // cannot overwrite it.
  const auto ofString = [&]() { return args.empty() ? std::string(Scratch(context.Node)) : string(0); };
  switch (expr.Function) {
    case TXPathFunction::Last:
      return TXPathValue::OfNumber(double(context.Size));
    case TXPathFunction::Position:
      return TXPathValue::OfNumber(double(context.Position));
    case TXPathFunction::Count: {
      // Counts while walking where the path allows it. StreamPath visits nothing when it returns
      // false, so the fallback starts from an untouched count; the same holds for the sum below.
      double count = 0;
      if (!StreamPath(
              *args[0],
              context, [&](const TXPathNode&) __attribute__((always_inline)) { return ++count, true; })) {
        count = double(EvaluateNodeSet(*args[0], context).size());
      }
      return TXPathValue::OfNumber(count);
    }
    case TXPathFunction::Sum: {
      double sum = 0;
      // The view from Scratch is turned into a number at once, before the next node can reuse the
      // buffer. One NaN makes the whole sum NaN.
      const auto add = [&](const TXPathNode& node) {
        return sum += XPathStringToNumber(Scratch(node)), true;
      };
      if (!StreamPath(*args[0], context, add)) {
        for (const TXPathNode& node : EvaluateNodeSet(*args[0], context)) add(node);
      }
      return TXPathValue::OfNumber(sum);
    }
    case TXPathFunction::Id: {
      const TXPathValue value = Evaluate(*args[0], context);
      // A node-set gives the string value of each of its nodes, with a space after each so that
      // the last token of one does not join the first of the next. Other values are converted to
      // one string.
      std::string tokens;
      if (value.Type == xrNodeSet) {
        for (const TXPathNode& node : value.Nodes) (tokens += StringValue(node)) += ' ';
      } else {
        tokens = ToString(value);
      }
      TXPathNodes nodes;
      std::size_t at = 0;
      while (at < tokens.size()) {
        while (at < tokens.size() && HasClass(tokens[at], CharClass::White)) ++at;
        std::size_t end = at;
        while (end < tokens.size() && !HasClass(tokens[end], CharClass::White)) ++end;
        if (end > at) {
          if (TXMLNode* element =
                  ElementWithId(RootNode(context), std::string_view(tokens).substr(at, end - at))) {
            nodes.push_back(TXPathNode{element, nullptr});
          }
        }
        at = end;
      }
      // Tokens may name elements in any order or repeat one, so the list is sorted into document
      // order and duplicates are removed.
      Order.Sort(nodes);
      return TXPathValue::OfNodes(std::move(nodes));
    }
    case TXPathFunction::LocalName:
    case TXPathFunction::NamespaceUri:
    case TXPathFunction::Name: {
      TXPathNode node;
      // An empty node-set has no node to name, and gives the empty string instead of an error.
      if (!subject(node)) return TXPathValue::OfString(std::string());
      if (expr.Function == TXPathFunction::Name)
        return TXPathValue::OfString(std::string(QualifiedName(node)));
      const TXPathName name = ExpandedName(node);
      return TXPathValue::OfString(
          std::string(expr.Function == TXPathFunction::LocalName ? name.Local : name.URI));
    }
    case TXPathFunction::String:
      return TXPathValue::OfString(ofString());
    case TXPathFunction::Concat: {
      std::string result;
      for (std::size_t i = 0; i < args.size(); ++i) result += string(i);
      return TXPathValue::OfString(std::move(result));
    }
    case TXPathFunction::StartsWith: {
      const std::string text = string(0);
      const std::string prefix = string(1);
      // compare cuts its range at the end of text, so a text shorter than the prefix is unequal,
      // and an empty prefix matches.
      return TXPathValue::OfBoolean(text.compare(0, prefix.size(), prefix) == 0);
    }
    case TXPathFunction::Contains:
      return TXPathValue::OfBoolean(string(0).find(string(1)) != std::string::npos);
    case TXPathFunction::SubstringBefore: {
      const std::string text = string(0);
      // An empty second argument is found at 0, which gives the empty string here and the whole
      // text in the substring-after case.
      const std::size_t at = text.find(string(1));
      return TXPathValue::OfString(at == std::string::npos ? std::string() : text.substr(0, at));
    }
    case TXPathFunction::SubstringAfter: {
      const std::string text = string(0);
      const std::string part = string(1);
      const std::size_t at = text.find(part);
      return TXPathValue::OfString(at == std::string::npos ? std::string() : text.substr(at + part.size()));
    }
    case TXPathFunction::Substring:
      return TXPathValue::OfString(
          Substring(string(0), number(1), args.size() > 2 ? number(2) : 0, args.size() > 2));
    case TXPathFunction::StringLength:
      return TXPathValue::OfNumber(double(ofString().size()));
    case TXPathFunction::NormalizeSpace:
      return TXPathValue::OfString(NormalizeSpace(ofString()));
    case TXPathFunction::Translate:
      return TXPathValue::OfString(Translate(string(0), string(1), string(2)));
    case TXPathFunction::Boolean:
      return TXPathValue::OfBoolean(EvaluateBoolean(*args[0], context));
    case TXPathFunction::Not:
      return TXPathValue::OfBoolean(!EvaluateBoolean(*args[0], context));
    case TXPathFunction::True:
      return TXPathValue::OfBoolean(true);
    case TXPathFunction::False:
      return TXPathValue::OfBoolean(false);
    case TXPathFunction::Lang: {
      const std::string wanted = string(0);
      TXMLNode* start =
          KindOf(context.Node) == TXPathKind::Element ? context.Node.Node : ParentOf(context.Node);
      // Climbs from the element, or from the parent of another kind of node, and the nearest
      // xml:lang decides: a mismatch there ends the search even if an outer element would match.
      for (TXMLNode* node = start; node != nullptr && node->NodeType == ELEMENT_NODE;
           node = node->ParentNode) {
        const TNodeList* list = node->heldNodes();
        for (const TXMLNode* attr = list != nullptr ? list->FirstNode : nullptr; attr != nullptr;
             attr = attr->NextNode) {
          if (attr->NodeType == ATTRIBUTE_NODE && attr->Name == std::string_view("xml:lang")) {
            return TXPathValue::OfBoolean(LanguageMatches(attr->Value, wanted));
          }
        }
      }
      return TXPathValue::OfBoolean(false);
    }
    case TXPathFunction::Number:
      return TXPathValue::OfNumber(args.empty() ? XPathStringToNumber(Scratch(context.Node)) : number(0));
    case TXPathFunction::Floor:
      return TXPathValue::OfNumber(std::floor(number(0)));
    case TXPathFunction::Ceiling:
      return TXPathValue::OfNumber(std::ceil(number(0)));
    case TXPathFunction::Round:
      return TXPathValue::OfNumber(Round(number(0)));
  }
  return TXPathValue();
}

}  // namespace XMLParser
