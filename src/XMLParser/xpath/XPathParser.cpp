// Tokens and grammar of XPath 1.0 expressions, with the lexical rules that
// tell an operator name or '*' from a name test by the token before it.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/xpath/XPathError.h"
#include "XMLParser/xpath/XPathSyntax.h"

namespace XMLParser {

namespace {

// Turns the text of an XPath expression into a typed TXPathExpr tree in two passes. TLexer first
// cuts the whole text into a vector of lexemes closed by an End lexeme, so a lexical error is
// thrown before the grammar is looked at. TParser then walks that vector by index, one method per
// grammar level, and the tree is built from the operands upward. While building, it records static
// types, depth and whether predicates depend on positions, and it merges "//" steps once a path is
// complete. Both passes share the source text and report the first error as an EXPathError with a
// position counted from 1.
enum class TToken : std::uint8_t {
  End,
  Number,
  Literal,
  Variable,
  NameTest,
  NodeType,
  FunctionName,
  AxisName,
  Slash,
  DoubleSlash,
  Bar,
  Plus,
  Minus,
  Equal,
  NotEqual,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  And,
  Or,
  Mod,
  Div,
  Multiply,
  LeftParen,
  RightParen,
  LeftBracket,
  RightBracket,
  Dot,
  DoubleDot,
  At,
  Comma,
  DoubleColon,
};

// Which fields hold a value depends on Kind; the rest keep their defaults. For "p:*" Prefix is "p"
// and Local is "*", while a bare "*" has an empty Prefix.
struct TLexeme {
  TToken Kind = TToken::End;
  std::size_t Position = 0;  // from 1
  std::string Prefix;        // NameTest, Variable, FunctionName
  std::string Local;         // NameTest ("*" for any), Variable, FunctionName, NodeType, AxisName, Literal
  double Number = 0;
};

// Argument limits are inclusive. Result becomes the static type of the call node, which decides
// later whether the call may stand where a node-set is needed and whether a predicate made of it
// counts positions.
struct TFunctionInfo {
  const char* Name;
  TXPathFunction Function;
  int MinArguments;
  int MaxArguments;  // -1: any number
  TXPathType Result;
};

// FunctionCall searches this by exact, case-sensitive name, so the order of rows does not matter,
// but names must stay unique. A function whose first argument must be a node-set also needs a case
// in CheckNodeSetArgument.
const TFunctionInfo Functions[] = {
    {"last", TXPathFunction::Last, 0, 0, TXPathType::Number},
    {"position", TXPathFunction::Position, 0, 0, TXPathType::Number},
    {"count", TXPathFunction::Count, 1, 1, TXPathType::Number},
    {"id", TXPathFunction::Id, 1, 1, TXPathType::NodeSet},
    {"local-name", TXPathFunction::LocalName, 0, 1, TXPathType::String},
    {"namespace-uri", TXPathFunction::NamespaceUri, 0, 1, TXPathType::String},
    {"name", TXPathFunction::Name, 0, 1, TXPathType::String},
    {"string", TXPathFunction::String, 0, 1, TXPathType::String},
    {"concat", TXPathFunction::Concat, 2, -1, TXPathType::String},
    {"starts-with", TXPathFunction::StartsWith, 2, 2, TXPathType::Boolean},
    {"contains", TXPathFunction::Contains, 2, 2, TXPathType::Boolean},
    {"substring-before", TXPathFunction::SubstringBefore, 2, 2, TXPathType::String},
    {"substring-after", TXPathFunction::SubstringAfter, 2, 2, TXPathType::String},
    {"substring", TXPathFunction::Substring, 2, 3, TXPathType::String},
    {"string-length", TXPathFunction::StringLength, 0, 1, TXPathType::Number},
    {"normalize-space", TXPathFunction::NormalizeSpace, 0, 1, TXPathType::String},
    {"translate", TXPathFunction::Translate, 3, 3, TXPathType::String},
    {"boolean", TXPathFunction::Boolean, 1, 1, TXPathType::Boolean},
    {"not", TXPathFunction::Not, 1, 1, TXPathType::Boolean},
    {"true", TXPathFunction::True, 0, 0, TXPathType::Boolean},
    {"false", TXPathFunction::False, 0, 0, TXPathType::Boolean},
    {"lang", TXPathFunction::Lang, 1, 1, TXPathType::Boolean},
    {"number", TXPathFunction::Number, 0, 1, TXPathType::Number},
    {"sum", TXPathFunction::Sum, 1, 1, TXPathType::Number},
    {"floor", TXPathFunction::Floor, 1, 1, TXPathType::Number},
    {"ceiling", TXPathFunction::Ceiling, 1, 1, TXPathType::Number},
    {"round", TXPathFunction::Round, 1, 1, TXPathType::Number},
};

// The names an expression may write before "::". TXPathAxis::ChildOfDescendants has no row because
// no syntax names it; Optimize is what produces it.
const std::pair<const char*, TXPathAxis> Axes[] = {
    {"ancestor", TXPathAxis::Ancestor},
    {"ancestor-or-self", TXPathAxis::AncestorOrSelf},
    {"attribute", TXPathAxis::Attribute},
    {"child", TXPathAxis::Child},
    {"descendant", TXPathAxis::Descendant},
    {"descendant-or-self", TXPathAxis::DescendantOrSelf},
    {"following", TXPathAxis::Following},
    {"following-sibling", TXPathAxis::FollowingSibling},
    {"namespace", TXPathAxis::Namespace},
    {"parent", TXPathAxis::Parent},
    {"preceding", TXPathAxis::Preceding},
    {"preceding-sibling", TXPathAxis::PrecedingSibling},
    {"self", TXPathAxis::Self},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The colon is kept out so that "a:b" splits into prefix and local part, and so that "child::a"
// ends its first name before the "::".
bool IsNCNameStart(char c) { return c != ':' && HasClass(c, CharClass::NameStart); }
bool IsNCNameChar(char c) { return c != ':' && HasClass(c, CharClass::Name); }

// Cuts the text into lexemes.
class TLexer {
 public:
  explicit TLexer(const std::string& text) : Text(text) {}

  // Produces at least one lexeme, since End is appended even for empty text. End's position is one
  // past the last character, which is where an error about a missing token points.
  std::vector<TLexeme> Run() {
    std::vector<TLexeme> lexemes;
    for (;;) {
      SkipSpace();
      TLexeme lexeme;
      lexeme.Position = At + 1;
      if (At == Text.size()) {
        lexemes.push_back(std::move(lexeme));
        return lexemes;
      }
      // The previous lexeme decides how '*' and names are read. The pointer into the vector is
      // good for this call alone, as the push_back below may move the elements.
      Read(lexeme, lexemes.empty() ? nullptr : &lexemes.back());
      lexemes.push_back(std::move(lexeme));
    }
  }

 private:
  [[noreturn]] void Fail(std::size_t position, const std::string& what) const {
    throw EXPathError(Text, position, what);
  }
  // Past the end this gives '\0', which matches none of the characters the callers compare with,
  // so they can look ahead without checking bounds.
  char Peek(std::size_t ahead = 0) const { return At + ahead < Text.size() ? Text[At + ahead] : '\0'; }
  void SkipSpace() {
    while (At < Text.size() && HasClass(Text[At], CharClass::White)) ++At;
  }
  std::string NCName() {
    const std::size_t start = At;
    while (At < Text.size() && IsNCNameChar(Text[At])) ++At;
    return Text.substr(start, At - start);
  }
  // The next character that is no white space, from `from` on.
  char NextSignificant(std::size_t from) const {
    while (from < Text.size() && HasClass(Text[from], CharClass::White)) ++from;
    return from < Text.size() ? Text[from] : '\0';
  }
  // White space may stand between an axis name and its "::", so "child ::a" is recognised too. At
  // is not moved; the "::" is read later as a lexeme of its own.
  bool NextIsDoubleColon(std::size_t from) const {
    while (from < Text.size() && HasClass(Text[from], CharClass::White)) ++from;
    return from + 1 < Text.size() && Text[from] == ':' && Text[from + 1] == ':';
  }

  // Whether the token before allows an operator here: then '*' multiplies
  // and a name is an operator name.
  static bool OperatorExpected(const TLexeme* previous) {
    if (previous == nullptr) return false;
    switch (previous->Kind) {
      case TToken::At:
      case TToken::DoubleColon:
      case TToken::LeftParen:
      case TToken::LeftBracket:
      case TToken::Comma:
      case TToken::Slash:
      case TToken::DoubleSlash:
      case TToken::Bar:
      case TToken::Plus:
      case TToken::Minus:
      case TToken::Equal:
      case TToken::NotEqual:
      case TToken::Less:
      case TToken::LessOrEqual:
      case TToken::Greater:
      case TToken::GreaterOrEqual:
      case TToken::And:
      case TToken::Or:
      case TToken::Mod:
      case TToken::Div:
      case TToken::Multiply:
        return false;
      default:
        return true;
    }
  }

  void Read(TLexeme& lexeme, const TLexeme* previous) {
    const char c = Text[At];
    // Numbers are tried before punctuation, otherwise ".5" would become Dot and a number. A '.'
    // with no digit after it falls through and ends up as Dot or DoubleDot.
    if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) return ReadNumber(lexeme);
    if (c == '"' || c == '\'') return ReadLiteral(lexeme);
    if (c == '$') {
      ++At;
      // The name must follow '$' directly: "$ x" fails here, because no white space is skipped
      // between the two.
      if (!IsNCNameStart(Peek())) Fail(At + 1, "variable name expected");
      ReadQName(lexeme);
      lexeme.Kind = TToken::Variable;
      return;
    }
    if (IsNCNameStart(c)) return ReadName(lexeme, previous);
    if (c == '*') {
      ++At;
      lexeme.Kind = OperatorExpected(previous) ? TToken::Multiply : TToken::NameTest;
      lexeme.Local = "*";
      return;
    }
    ReadPunctuation(lexeme, c);
  }

  // Takes "12", "1.5", ".5" and "1.", with neither sign nor exponent. A minus is a separate token
  // that UnaryExpr turns into a Negate node.
  void ReadNumber(TLexeme& lexeme) {
    const std::size_t start = At;
    while (IsDigit(Peek())) ++At;
    if (Peek() == '.') {
      ++At;
      while (IsDigit(Peek())) ++At;
    }
    lexeme.Kind = TToken::Number;
    std::from_chars(Text.data() + start, Text.data() + At, lexeme.Number);
  }

  void ReadLiteral(TLexeme& lexeme) {
    const char quote = Text[At];
    // There is no escape for the quote: the literal ends at the next quote of the same kind, and
    // the other kind may stand inside it, as in "it's" within double quotes. If the closing quote
    // is missing, the error points at the opening one.
    const std::size_t end = Text.find(quote, At + 1);
    if (end == std::string::npos) Fail(At + 1, Format("closing %c expected", quote));
    lexeme.Kind = TToken::Literal;
    lexeme.Local = Text.substr(At + 1, end - At - 1);
    At = end + 1;
  }

  void ReadQName(TLexeme& lexeme) {
    lexeme.Local = NCName();
    // The colon is taken when a name starts right after it, with no white space on either side.
    // Otherwise it stays in the text for the next lexeme.
    if (Peek() == ':' && IsNCNameStart(Peek(1))) {
      ++At;
      lexeme.Prefix = std::move(lexeme.Local);
      lexeme.Local = NCName();
    }
  }

  void ReadName(TLexeme& lexeme, const TLexeme* previous) {
    const std::size_t start = At;
    std::string name = NCName();
    // Where an operator must come, a name can be nothing else, so "a b" fails at b. In "div div
    // div" the first and last are name tests and the middle one is the operator.
    if (OperatorExpected(previous)) {
      static const std::pair<const char*, TToken> operators[] = {
          {"and", TToken::And}, {"or", TToken::Or}, {"mod", TToken::Mod}, {"div", TToken::Div}};
      for (const auto& [word, token] : operators) {
        if (name == word) {
          lexeme.Kind = token;
          return;
        }
      }
      Fail(start + 1, "operator expected");
    }
    // Tested before the prefix forms below, since an axis name is also followed by a colon. The
    // "::" is left unread for Step to expect.
    if (NextIsDoubleColon(At)) {
      lexeme.Kind = TToken::AxisName;
      lexeme.Local = std::move(name);
      return;
    }
    if (Peek() == ':' && Peek(1) == '*') {
      At += 2;
      lexeme.Kind = TToken::NameTest;
      lexeme.Prefix = std::move(name);
      lexeme.Local = "*";
      return;
    }
    lexeme.Local = std::move(name);
    if (Peek() == ':' && IsNCNameStart(Peek(1))) {
      ++At;
      lexeme.Prefix = std::move(lexeme.Local);
      lexeme.Local = NCName();
    }
    // A following '(' tells a call or node type from a name test, so "text" selects elements of
    // that name while "text()" is a node type. White space before the '(' is allowed. A prefixed
    // name such as "p:text(" counts as a function name.
    const bool call = NextSignificant(At) == '(';
    const bool nodeType =
        lexeme.Prefix.empty() && (lexeme.Local == "comment" || lexeme.Local == "text" ||
                                  lexeme.Local == "processing-instruction" || lexeme.Local == "node");
    lexeme.Kind = !call ? TToken::NameTest : nodeType ? TToken::NodeType : TToken::FunctionName;
  }

  void ReadPunctuation(TLexeme& lexeme, char c) {
    struct TMark {
      const char* Text;
      TToken Kind;
    };
    // Longest first.
    static const TMark marks[] = {
        {"//", TToken::DoubleSlash}, {"..", TToken::DoubleDot},   {"::", TToken::DoubleColon},
        {"!=", TToken::NotEqual},    {"<=", TToken::LessOrEqual}, {">=", TToken::GreaterOrEqual},
        {"/", TToken::Slash},        {"|", TToken::Bar},          {"+", TToken::Plus},
        {"-", TToken::Minus},        {"=", TToken::Equal},        {"<", TToken::Less},
        {">", TToken::Greater},      {"(", TToken::LeftParen},    {")", TToken::RightParen},
        {"[", TToken::LeftBracket},  {"]", TToken::RightBracket}, {".", TToken::Dot},
        {"@", TToken::At},           {",", TToken::Comma},
    };
    // Longer marks must stay ahead of their own beginnings: with "/" first, "//" would come out as
    // two Slash lexemes. compare() cuts the range at the end of the text, so a mark longer than
    // what is left just does not match. A single ':' or '!' matches no mark and is reported as
    // unexpected.
    for (const TMark& mark : marks) {
      const std::size_t length = std::strlen(mark.Text);
      if (Text.compare(At, length, mark.Text) == 0) {
        At += length;
        lexeme.Kind = mark.Kind;
        return;
      }
    }
    Fail(At + 1, Format("unexpected character '%c'", c));
  }

  const std::string& Text;
  std::size_t At = 0;
};

// Whether the expression reads the position (or, sizeOnly, the size) of
// its own context, not that of a step or predicate inside it.
bool ReadsContextPosition(const TXPathExpr& expr, bool sizeOnly = false) {
  // last() needs the size and the position counts as well, so it answers both questions, while
  // position() is ignored when only the size is asked about.
  if (expr.Kind == TXPathExprKind::Function &&
      (expr.Function == TXPathFunction::Last || (!sizeOnly && expr.Function == TXPathFunction::Position))) {
    return true;
  }
  if (expr.Kind == TXPathExprKind::Path) {
    // Steps and predicates get contexts of their own, so just the filter expression is examined.
    // For the predicate in "a[b[last()]]", the path b[last()] gives false, because last() there
    // refers to the b nodes.
    return expr.Filter != nullptr && ReadsContextPosition(*expr.Filter, sizeOnly);
  }
  for (const TXPathExprPtr& operand : expr.Operands) {
    if (ReadsContextPosition(*operand, sizeOnly)) return true;
  }
  return false;
}

// Tells whether the number of candidate nodes must be known. "[last()]" needs it; "[3]" does not,
// though it does count positions.
bool CountsSize(const std::vector<TXPathExprPtr>& predicates) {
  for (const TXPathExprPtr& predicate : predicates) {
    if (ReadsContextPosition(*predicate, true)) return true;
  }
  return false;
}

bool CountsPositions(const std::vector<TXPathExprPtr>& predicates) {
  for (const TXPathExprPtr& predicate : predicates) {
    // A numeric predicate is short for a comparison with position(), so "[3]" counts positions
    // without naming the function. A variable has type Unknown and may turn out to be a number, so
    // "[$n]" must be treated the same way. "[@id]" is a node-set and does not count.
    if (predicate->Type == TXPathType::Number || predicate->Type == TXPathType::Unknown ||
        ReadsContextPosition(*predicate)) {
      return true;
    }
  }
  return false;
}

class TParser {
 public:
  // The lexeme vector is complete before parsing starts and does not change afterwards, which is
  // why references returned by Current and Take stay valid while parsing goes on.
  explicit TParser(const std::string& text) : Text(text), Lexemes(TLexer(text).Run()) {}

  TXPathExprPtr Run() {
    TXPathExprPtr expr = Expr();
    // Expr stops at the first token it cannot use, so without this test the tail of "a)" would be
    // dropped silently.
    if (Current().Kind != TToken::End) Fail("end of expression expected");
    return expr;
  }

 private:
  // Parentheses, predicates, arguments and minus signs nest the grammar's
  // calls; a limit keeps a hostile expression from exhausting the stack
  // (here and in evaluation, which follows the tree).
  static constexpr int MaxNesting = 256;
  // The depth of the tree, which a long chain of operators makes too.
  static constexpr int MaxDepth = 512;
  // Must be called for each child once that child is finished, since a later change in the child's
  // depth would not reach the parent. "1+1+1" nests to the left and gains a level per operator
  // while the parser's own nesting stays at one, so MaxNesting does not bound it.
  void Deepen(TXPathExpr& parent, const TXPathExpr& child) const {
    parent.Depth = std::max(parent.Depth, child.Depth + 1);
    if (parent.Depth > MaxDepth) Fail(Format("at most %d levels of nesting expected", MaxDepth));
  }
  // Counts one level for as long as it is in scope. The outermost Expr is level 1, so 255 pairs of
  // parentheses around a number reach 256 and pass, and one more pair fails. If the constructor
  // throws, its destructor does not run and the count stays raised, but the exception ends the
  // parse anyway.
  struct TNesting {
    TParser& Parser;
    explicit TNesting(TParser& parser) : Parser(parser) {
      if (++Parser.Nesting > MaxNesting)
        Parser.Fail(Format("at most %d levels of nesting expected", MaxNesting));
    }
    ~TNesting() { --Parser.Nesting; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;
  };

  const TLexeme& Current() const { return Lexemes[At]; }
  bool Is(TToken kind) const { return Current().Kind == kind; }
  // Callers look at the kind first and do not take End, so At stays within the vector.
  const TLexeme& Take() { return Lexemes[At++]; }
  [[noreturn]] void Fail(const std::string& what) const { FailAt(Current().Position, what); }
  [[noreturn]] void FailAt(std::size_t position, const std::string& what) const {
    throw EXPathError(Text, position, what);
  }
  void Expect(TToken kind, const char* what) {
    if (!Is(kind)) Fail(Format("%s expected", what));
    ++At;
  }

  static TXPathExprPtr Make(TXPathExprKind kind, std::size_t position, TXPathType type) {
    auto expr = std::make_unique<TXPathExpr>();
    expr->Kind = kind;
    expr->Position = position;
    expr->Type = type;
    return expr;
  }
  // A binary node takes the position of its left operand, so errors about it point to where the
  // whole operand starts. Position and depths are read before the operands are moved into the
  // node.
  TXPathExprPtr Binary(TXPathExprKind kind, TXPathExprPtr left, TXPathExprPtr right, TXPathType type) const {
    TXPathExprPtr expr = Make(kind, left->Position, type);
    Deepen(*expr, *left);
    Deepen(*expr, *right);
    expr->Operands.push_back(std::move(left));
    expr->Operands.push_back(std::move(right));
    return expr;
  }

  // A left-associative level of binary operators.
  template <class Next>
  TXPathExprPtr Level(Next next, std::initializer_list<std::pair<TToken, TXPathExprKind>> operators,
                      TXPathType type) {
    // The operand comes from the next tighter level, and each matching operator wraps what has
    // been built so far: "8-3-2" becomes (8-3)-2. With no operator the operand is returned as it
    // is, keeping its own type, so a plain path that passes through every level is still a
    // NodeSet.
    TXPathExprPtr left = (this->*next)();
    for (;;) {
      bool matched = false;
      for (const auto& [token, kind] : operators) {
        if (Is(token)) {
          ++At;
          left = Binary(kind, std::move(left), (this->*next)(), type);
          matched = true;
          break;
        }
      }
      if (!matched) return left;
    }
  }

  TXPathExprPtr Expr() {
    // Parentheses, predicates and function arguments all come back through here, so this one guard
    // limits their combined nesting.
    const TNesting nesting(*this);
    return Level(&TParser::AndExpr, {{TToken::Or, TXPathExprKind::Or}}, TXPathType::Boolean);
  }
  TXPathExprPtr AndExpr() {
    return Level(&TParser::EqualityExpr, {{TToken::And, TXPathExprKind::And}}, TXPathType::Boolean);
  }
  TXPathExprPtr EqualityExpr() {
    return Level(&TParser::RelationalExpr,
                 {{TToken::Equal, TXPathExprKind::Equal}, {TToken::NotEqual, TXPathExprKind::NotEqual}},
                 TXPathType::Boolean);
  }
  TXPathExprPtr RelationalExpr() {
    return Level(&TParser::AdditiveExpr,
                 {{TToken::Less, TXPathExprKind::Less},
                  {TToken::LessOrEqual, TXPathExprKind::LessOrEqual},
                  {TToken::Greater, TXPathExprKind::Greater},
                  {TToken::GreaterOrEqual, TXPathExprKind::GreaterOrEqual}},
                 TXPathType::Boolean);
  }
  TXPathExprPtr AdditiveExpr() {
    return Level(&TParser::MultiplicativeExpr,
                 {{TToken::Plus, TXPathExprKind::Add}, {TToken::Minus, TXPathExprKind::Subtract}},
                 TXPathType::Number);
  }
  TXPathExprPtr MultiplicativeExpr() {
    return Level(&TParser::UnaryExpr,
                 {{TToken::Multiply, TXPathExprKind::Multiply},
                  {TToken::Div, TXPathExprKind::Divide},
                  {TToken::Mod, TXPathExprKind::Modulo}},
                 TXPathType::Number);
  }
  TXPathExprPtr UnaryExpr() {
    if (!Is(TToken::Minus)) return UnionExpr();
    // "--1" recurses without passing through Expr, so each minus needs its own guard. Minus binds
    // tighter than '*' and looser than '|': "-a|b" negates the union, and "-2*3" multiplies -2 by
    // 3.
    const TNesting nesting(*this);
    const std::size_t position = Take().Position;
    TXPathExprPtr expr = Make(TXPathExprKind::Negate, position, TXPathType::Number);
    expr->Operands.push_back(UnaryExpr());
    Deepen(*expr, *expr->Operands.back());
    return expr;
  }
  TXPathExprPtr UnionExpr() {
    TXPathExprPtr left = PathExpr();
    while (Is(TToken::Bar)) {
      const std::size_t position = Take().Position;
      // The left side is checked before the right is parsed, so in "1|2" the error is reported for
      // the 1. After the first round left is itself a Union, which passes.
      RequireNodeSet(*left, left->Position);
      TXPathExprPtr right = PathExpr();
      RequireNodeSet(*right, position + 1);
      left = Binary(TXPathExprKind::Union, std::move(left), std::move(right), TXPathType::NodeSet);
    }
    return left;
  }

  void RequireNodeSet(const TXPathExpr& expr, std::size_t position) const {
    // Unknown, the type given to variables, passes because what a variable holds is not settled
    // while parsing.
    if (expr.Type != TXPathType::NodeSet && expr.Type != TXPathType::Unknown)
      FailAt(position, "node-set expected");
  }

  // Relies on the lexer having told function names from node types: "id('x')" starts a filter
  // expression, while "text()" starts a step.
  bool StartsFilter() const {
    switch (Current().Kind) {
      case TToken::Variable:
      case TToken::LeftParen:
      case TToken::Literal:
      case TToken::Number:
      case TToken::FunctionName:
        return true;
      default:
        return false;
    }
  }
  // Needed after a single '/', which may stand alone for the root. In "/ | a" the '|' starts no
  // step, so the path ends there.
  bool StartsStep() const {
    switch (Current().Kind) {
      case TToken::NameTest:
      case TToken::NodeType:
      case TToken::AxisName:
      case TToken::At:
      case TToken::Dot:
      case TToken::DoubleDot:
        return true;
      default:
        return false;
    }
  }

  TXPathExprPtr PathExpr() {
    // Saved before the primary is read, because parentheses leave no node behind. For "(a)[1]" the
    // path's position is 1, while the inner expression starts at 2.
    const std::size_t position = Current().Position;
    // A token that starts neither form also goes this way and ends in NodeTest's "node test
    // expected"; that is the error for an empty expression.
    if (!StartsFilter()) {
      TXPathExprPtr path = Make(TXPathExprKind::Path, position, TXPathType::NodeSet);
      LocationPath(*path);
      return path;
    }
    TXPathExprPtr primary = PrimaryExpr();
    // Without a predicate or slash there is no path to build, so numbers, strings and calls keep
    // their own kind and type.
    if (!Is(TToken::LeftBracket) && !Is(TToken::Slash) && !Is(TToken::DoubleSlash)) return primary;
    RequireNodeSet(*primary, position);
    TXPathExprPtr path = Make(TXPathExprKind::Path, position, TXPathType::NodeSet);
    Deepen(*path, *primary);
    path->Filter = std::move(primary);
    // These predicates filter the whole node-set, unlike those of a step: "(//a)[1]" is one node,
    // while "//a[1]" is the first a under each parent.
    Predicates(path->FilterPredicates);
    for (const TXPathExprPtr& predicate : path->FilterPredicates) Deepen(*path, *predicate);
    path->FilterCountsPositions = CountsPositions(path->FilterPredicates);
    if (Is(TToken::Slash) || Is(TToken::DoubleSlash)) {
      if (Take().Kind == TToken::DoubleSlash) path->Steps.push_back(DescendantOrSelfStep());
      RelativeLocationPath(*path);
    }
    Optimize(*path);
    return path;
  }

  void LocationPath(TXPathExpr& path) {
    // "/" alone gives an absolute path with no steps. After "//" a step is mandatory, so that
    // branch does not ask StartsStep.
    if (Is(TToken::Slash)) {
      ++At;
      path.Absolute = true;
      if (StartsStep()) RelativeLocationPath(path);
    } else if (Is(TToken::DoubleSlash)) {
      ++At;
      path.Absolute = true;
      path.Steps.push_back(DescendantOrSelfStep());
      RelativeLocationPath(path);
    } else {
      RelativeLocationPath(path);
    }
    // Runs after all steps are in place, since the rewrite looks at pairs of neighbouring steps.
    Optimize(path);
  }

  void RelativeLocationPath(TXPathExpr& path) {
    AddStep(path);
    for (;;) {
      if (Is(TToken::Slash)) {
        ++At;
      } else if (Is(TToken::DoubleSlash)) {
        ++At;
        path.Steps.push_back(DescendantOrSelfStep());
      } else {
        return;
      }
      AddStep(path);
    }
  }

  void AddStep(TXPathExpr& path) {
    path.Steps.push_back(Step());
    // Steps have no depth of their own, so their predicates count as children of the path. A long
    // row of steps adds no depth.
    for (const TXPathExprPtr& predicate : path.Steps.back().Predicates) Deepen(path, *predicate);
  }

  // Stands for the "//" between two steps. The node test keeps its default, and Optimize merges
  // the step when that default is Node.
  static TXPathStep DescendantOrSelfStep() {
    TXPathStep step;
    step.Axis = TXPathAxis::DescendantOrSelf;
    return step;
  }

  TXPathStep Step() {
    TXPathStep step;
    step.Test.Position = Current().Position;
    if (Is(TToken::Dot) || Is(TToken::DoubleDot)) {
      step.Axis = Take().Kind == TToken::Dot ? TXPathAxis::Self : TXPathAxis::Parent;
      // The abbreviations take no predicates, as the grammar has it: in ".[1]" the '[' is left
      // over and the parse fails there.
      return step;
    }
    if (Is(TToken::At)) {
      ++At;
      step.Axis = TXPathAxis::Attribute;
    } else if (Is(TToken::AxisName)) {
      step.Axis = AxisNamed(Take());
      Expect(TToken::DoubleColon, "'::'");
    }
    // Replaces the whole test, position included: for "child::a" it moves from 1 to 8, where the
    // name stands. With neither '@' nor an axis name, the step keeps TXPathStep's default axis.
    step.Test = NodeTest();
    Predicates(step.Predicates);
    // Worked out once the predicates are complete, from their types and contents. Optimize later
    // reads CountsPositions to choose the merged axis.
    step.CountsPositions = CountsPositions(step.Predicates);
    step.CountsSize = CountsSize(step.Predicates);
    return step;
  }

  TXPathAxis AxisNamed(const TLexeme& lexeme) const {
    for (const auto& [name, axis] : Axes) {
      if (lexeme.Local == name) return axis;
    }
    FailAt(lexeme.Position, Format("axis name expected, not \"%s\"", lexeme.Local));
  }

  TXPathNodeTest NodeTest() {
    TXPathNodeTest test;
    test.Position = Current().Position;
    if (Is(TToken::NameTest)) {
      const TLexeme& lexeme = Take();
      // The prefix is stored as written; no namespace is looked up while parsing.
      test.Prefix = lexeme.Prefix;
      if (lexeme.Local == "*") {
        test.Kind = lexeme.Prefix.empty() ? TXPathTestKind::AnyName : TXPathTestKind::PrefixAnyName;
      } else {
        test.Kind = TXPathTestKind::Name;
        test.Local = lexeme.Local;
      }
      return test;
    }
    if (!Is(TToken::NodeType)) Fail("node test expected");
    const std::string type = Take().Local;
    Expect(TToken::LeftParen, "'('");
    if (type == "processing-instruction") {
      test.Kind = TXPathTestKind::PI;
      // Only this node type accepts an argument, so "text('x')" fails at the literal with "')'
      // expected". HasTarget records that a target was given.
      if (Is(TToken::Literal)) {
        test.HasTarget = true;
        test.Local = Take().Local;
      }
    } else {
      test.Kind = type == "node"   ? TXPathTestKind::Node
                  : type == "text" ? TXPathTestKind::Text
                                   : TXPathTestKind::Comment;
    }
    Expect(TToken::RightParen, "')'");
    return test;
  }

  void Predicates(std::vector<TXPathExprPtr>& predicates) {
    while (Is(TToken::LeftBracket)) {
      ++At;
      // Each predicate starts again at the loosest level, so "or" needs no parentheses inside the
      // brackets. Several predicates are kept in the order written.
      predicates.push_back(Expr());
      Expect(TToken::RightBracket, "']'");
    }
  }

  // Called when StartsFilter holds, so the default case can be nothing but a function name.
  // Parentheses return the inner expression itself; grouping survives in the shape of the tree.
  TXPathExprPtr PrimaryExpr() {
    const TLexeme& lexeme = Take();
    switch (lexeme.Kind) {
      case TToken::Variable: {
        TXPathExprPtr expr = Make(TXPathExprKind::Variable, lexeme.Position, TXPathType::Unknown);
        expr->Prefix = lexeme.Prefix;
        expr->Text = lexeme.Local;
        return expr;
      }
      case TToken::LeftParen: {
        TXPathExprPtr expr = Expr();
        Expect(TToken::RightParen, "')'");
        return expr;
      }
      case TToken::Literal: {
        TXPathExprPtr expr = Make(TXPathExprKind::Literal, lexeme.Position, TXPathType::String);
        expr->Text = lexeme.Local;
        return expr;
      }
      case TToken::Number: {
        TXPathExprPtr expr = Make(TXPathExprKind::Number, lexeme.Position, TXPathType::Number);
        expr->Number = lexeme.Number;
        return expr;
      }
      default:
        return FunctionCall(lexeme);
    }
  }

  TXPathExprPtr FunctionCall(const TLexeme& lexeme) {
    const TFunctionInfo* info = nullptr;
    for (const TFunctionInfo& candidate : Functions) {
      // A name with a prefix matches no row, so "p:count(a)" is rejected, and the message shows it
      // with its prefix.
      if (lexeme.Prefix.empty() && lexeme.Local == candidate.Name) info = &candidate;
    }
    const std::string name = lexeme.Prefix.empty() ? lexeme.Local : lexeme.Prefix + ":" + lexeme.Local;
    if (info == nullptr)
      FailAt(lexeme.Position, Format("function of the core library expected, not \"%s\"", name));
    TXPathExprPtr call = Make(TXPathExprKind::Function, lexeme.Position, info->Result);
    call->Function = info->Function;
    Expect(TToken::LeftParen, "'('");
    if (!Is(TToken::RightParen)) {
      call->Operands.push_back(Expr());
      while (Is(TToken::Comma)) {
        ++At;
        call->Operands.push_back(Expr());
      }
    }
    for (const TXPathExprPtr& argument : call->Operands) Deepen(*call, *argument);
    const int count = int(call->Operands.size());
    // A negative maximum means no upper limit. "concat('a')" has one argument where at least two
    // are needed and fails; "concat('a','b','c')" passes.
    if (count < info->MinArguments || (info->MaxArguments >= 0 && count > info->MaxArguments)) {
      FailAt(lexeme.Position, ArgumentCountText(*info));
    }
    Expect(TToken::RightParen, "')'");
    CheckNodeSetArgument(*call);
    return call;
  }

  // Three wordings: "2 or more arguments to concat() expected", "1 argument to not() expected" and
  // "2 to 3 arguments to substring() expected".
  static std::string ArgumentCountText(const TFunctionInfo& info) {
    if (info.MaxArguments < 0)
      return Format("%d or more arguments to %s() expected", info.MinArguments, info.Name);
    if (info.MinArguments == info.MaxArguments) {
      return Format("%d argument%s to %s() expected", info.MinArguments, info.MinArguments == 1 ? "" : "s",
                    info.Name);
    }
    return Format("%d to %d arguments to %s() expected", info.MinArguments, info.MaxArguments, info.Name);
  }

  void CheckNodeSetArgument(const TXPathExpr& call) const {
    switch (call.Function) {
      case TXPathFunction::Count:
      case TXPathFunction::Sum:
      case TXPathFunction::LocalName:
      case TXPathFunction::NamespaceUri:
      case TXPathFunction::Name:
        // The name functions may be called without an argument, so there may be nothing to check.
        // "count('x')" is refused here, at the position of the literal.
        if (!call.Operands.empty()) RequireNodeSet(*call.Operands[0], call.Operands[0]->Position);
        break;
      default:
        break;
    }
  }

  // "//x" walks the tree once: descendant-or-self::node()/child::x becomes
  // descendant::x when x's predicates do not count positions, and the
  // one-walk ChildOfDescendants axis when they do.
  static void Optimize(TXPathExpr& path) {
    std::vector<TXPathStep>& steps = path.Steps;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
      TXPathStep& step = steps[i];
      TXPathStep& next = steps[i + 1];
      if (step.Axis != TXPathAxis::DescendantOrSelf || step.Test.Kind != TXPathTestKind::Node ||
          !step.Predicates.empty() || next.Axis != TXPathAxis::Child) {
        continue;
      }
      // In "//a[1]" the predicate counts among the a children of each parent; as descendant::a[1]
      // it would pick one node from the whole subtree, hence the separate axis. "//a[@x]" has no
      // such dependence and becomes descendant::a[@x]. The axis is set before the erase, which
      // shifts the merged step to index i; moving past it is fine, as its new axis cannot begin
      // another pair.
      next.Axis = next.CountsPositions ? TXPathAxis::ChildOfDescendants : TXPathAxis::Descendant;
      steps.erase(steps.begin() + std::ptrdiff_t(i));
    }
  }

  const std::string& Text;
  std::vector<TLexeme> Lexemes;
  std::size_t At = 0;
  int Nesting = 0;
};

}  // namespace

// On these axes XPath counts positions backwards from the context node, so ancestor::*[1] is the
// nearest ancestor element. Parent is left out: it holds at most one node, so direction makes no
// difference.
bool IsReverseAxis(TXPathAxis axis) {
  return axis == TXPathAxis::Ancestor || axis == TXPathAxis::AncestorOrSelf ||
         axis == TXPathAxis::Preceding || axis == TXPathAxis::PrecedingSibling;
}

// The parser refers to text rather than copying it, and lives just for this call. The whole text
// must form one expression, or EXPathError is thrown.
TXPathExprPtr ParseXPath(const std::string& text) { return TParser(text).Run(); }

}  // namespace XMLParser
