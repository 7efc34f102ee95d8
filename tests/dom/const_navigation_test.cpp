// A compile test: the new layer's operations are callable on const nodes and
// give const nodes there, changeable ones elsewhere, and changing operations
// are not callable on const nodes. The file does not compile when one of
// these rules breaks.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "XMLParser/XMLParser.h"

using namespace XMLParser;

namespace {

// Declared but never defined: it serves only inside decltype, which evaluates nothing, so no
// object is needed. Returning T& makes the call see an lvalue whose constness is that of T, which
// picks the const or the changeable overload.
template <class T>
T& Some();

// The comparison is exact: const TXMLNode* does not pass for TXMLNode*, nor a reference to a
// pointer for the pointer itself.
template <class Expected, class Got>
constexpr bool Gives = std::is_same_v<Expected, Got>;

// Const navigation.
static_assert(Gives<const TXMLElement*, decltype(Some<const TContainer>().child(""))>);
static_assert(Gives<const TXMLElement*, decltype(Some<const TContainer>().childExact(""))>);
static_assert(Gives<const TXMLAttr*, decltype(Some<const TContainer>().attribute(""))>);
static_assert(Gives<const TXMLAttr*, decltype(Some<const TContainer>().attributeExact(""))>);
static_assert(Gives<const TXMLElement*, decltype(Some<const TXMLElement>().nextSibling())>);
static_assert(Gives<const TXMLElement*, decltype(Some<const TXMLElement>().previousSibling())>);
// Called through TXMLNode, the siblings are typed as nodes, while the same calls through
// TXMLElement above give elements.
static_assert(Gives<const TXMLNode*, decltype(Some<const TXMLNode>().nextSibling())>);
static_assert(Gives<const TXMLNode*, decltype(Some<const TXMLNode>().previousSibling())>);
static_assert(Gives<const TXMLNode*, decltype(Some<const TXMLNode>().next())>);
static_assert(Gives<const TXMLNode*, decltype(Some<const TXMLNode>().next(1))>);
static_assert(Gives<const TXMLNode*, decltype(Some<const TXMLNode>().previous())>);
static_assert(Gives<const TXMLNode*, decltype(Some<const TXMLNode>().parent())>);
// Ranges are checked by the type their iterator yields on dereference, which is what a range-based
// for loop would hand out.
static_assert(Gives<const TXMLElement*, decltype(*Some<const TContainer>().elements().begin())>);
static_assert(Gives<const TXMLElement*, decltype(*Some<const TContainer>().elements("").begin())>);
static_assert(Gives<const TXMLNode*, decltype(*Some<const TContainer>().children().begin())>);
static_assert(Gives<const TXMLAttr*, decltype(*Some<const TContainer>().attributes().begin())>);
static_assert(Gives<const TXMLNode*, decltype(*Some<const TNodeList>().begin())>);

// The same operations on changeable nodes give changeable nodes.
static_assert(Gives<TXMLElement*, decltype(Some<TContainer>().child(""))>);
static_assert(Gives<TXMLAttr*, decltype(Some<TContainer>().attribute(""))>);
static_assert(Gives<TXMLElement*, decltype(Some<TXMLElement>().nextSibling())>);
static_assert(Gives<TXMLNode*, decltype(Some<TXMLNode>().parent())>);
static_assert(Gives<TXMLElement*, decltype(*Some<TContainer>().elements().begin())>);
static_assert(Gives<TXMLNode*, decltype(*Some<TNodeList>().begin())>);

// Queries work on const nodes.
static_assert(Gives<std::string, decltype(Some<const TContainer>().text())>);
// The result type follows the default argument: 0 gives int here, and 0.0 gives double in the next
// check.
static_assert(Gives<int, decltype(Some<const TContainer>().attributeAs("", 0))>);
static_assert(Gives<double, decltype(Some<const TContainer>().textAs(0.0))>);
static_assert(Gives<bool, decltype(Some<const TContainer>().hasAttribute(""))>);

// Changing operations need a changeable node.
template <class Node, class = void>
constexpr bool CanSetText = false;
// Chosen when the call inside decltype is valid for Node; otherwise substitution fails without an
// error and the false primary template stays in force.
template <class Node>
constexpr bool CanSetText<Node, std::void_t<decltype(Some<Node>().setText("x"))>> = true;
template <class Node, class = void>
constexpr bool CanSetAttribute = false;
template <class Node>
constexpr bool CanSetAttribute<Node, std::void_t<decltype(Some<Node>().setAttribute("a", 1))>> = true;
template <class Node, class = void>
constexpr bool CanSetAttributeLiteral = false;
template <class Node>
constexpr bool
    CanSetAttributeLiteral<Node, std::void_t<decltype(Some<Node>().setAttributeLiteral("a", "b"))>> = true;
// The first half guards the second: if setText were renamed, the detector would be false for both
// types, and the negative check alone would still pass.
static_assert(CanSetText<TXMLElement> && !CanSetText<const TXMLElement>);
static_assert(CanSetAttribute<TXMLElement> && !CanSetAttribute<const TXMLElement>);
static_assert(CanSetAttributeLiteral<TXMLElement> && !CanSetAttributeLiteral<const TXMLElement>);
// Character types are text, not numbers.
static_assert(!IsTypedValue<char> && IsTypedValue<unsigned char> && IsTypedValue<bool>);

// Nothing is left to check at run time; that this test exists in the program means the static
// assertions held.
TEST(ConstNavigation, HoldsAtCompileTime) { SUCCEED(); }

}  // namespace
