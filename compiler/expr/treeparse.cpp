// The expression parser: tokens of the lexer into a tree, by recursive descent, one
// function per precedence level.
#include <cctype>

#include "compiler/driver/text.h"
#include "compiler/expr/tree.h"
#include "compiler/frontend/lexer.h"

namespace kestrel {

namespace {

// Levels of brackets (and of NOT in a row): deeper than any program needs, far below
// what the stack holds; the calculation compiler takes as many.
constexpr int kMaxDepth = 256;

// State shared by the whole descent. at is the index of the next unread token, and each parse
// function leaves it just behind what it consumed. Once error is set the parse has failed: the
// functions still return some Node, but ParseExpression throws it away. facts is held by
// reference, so it must outlive the parser.
struct Parser {
  std::vector<Token> tokens;
  const NameFacts& facts;
  size_t at = 0;
  int depth = 0;
  std::string error;

  // A comment token ends the expression just as running out of tokens does. Since the test is >=,
  // at may also stand beyond the last token.
  bool AtEnd() const { return at >= tokens.size() || tokens[at].kind == TokenKind::Comment; }
  const Token* Peek() const { return AtEnd() ? nullptr : &tokens[at]; }
  bool Failed() const { return !error.empty(); }
  // Only the first reason is kept, so later failures met while the recursion unwinds can't hide
  // the real cause.
  void Fail(const std::string& why) {
    if (error.empty()) error = why;
  }
};

std::string Upper(const Token& t) { return UCase(t.text); }

// The operator of one level that the token stands for, if any.
struct Spelling {
  const char* text;
  Op op;
};

// Name tokens are looked up too, because operators such as MOD and AND are words. A null token
// gives no operator, so callers can pass Peek() at the end of the text.
std::optional<Op> OperatorOf(const Token* t, std::initializer_list<Spelling> spellings) {
  if (t == nullptr || (t->kind != TokenKind::Operator && t->kind != TokenKind::Name)) return std::nullopt;
  const std::string upper = Upper(*t);
  for (const Spelling& s : spellings)
    if (upper == s.text) return s.op;
  return std::nullopt;
}

const std::initializer_list<Spelling> kBitOperators = {
    {"AND", Op::And}, {"&", Op::And}, {"OR", Op::Or}, {"|", Op::Or}, {"XOR", Op::Xor}, {"#", Op::Xor}};
const std::initializer_list<Spelling> kNot = {{"NOT", Op::Not}, {"!", Op::Not}};
const std::initializer_list<Spelling> kComparisons = {
    {"=", Op::Equal},       {"<>", Op::NotEqual},   {"~", Op::NotEqual},   {"<", Op::Less},
    {">", Op::More},        {"<=", Op::LessOrEqual}, {"=<", Op::LessOrEqual}, {"{", Op::LessOrEqual},
    {">=", Op::MoreOrEqual}, {"=>", Op::MoreOrEqual}, {"}", Op::MoreOrEqual}};
const std::initializer_list<Spelling> kSums = {{"+", Op::Add}, {"-", Op::Subtract}};
const std::initializer_list<Spelling> kPowers = {{"^", Op::Power}};
const std::initializer_list<Spelling> kProducts = {
    {"*", Op::Multiply}, {"/", Op::Divide},      {"MOD", Op::Modulo},    {"@", Op::Modulo},
    {"<<", Op::ShiftLeft}, {"[", Op::ShiftLeft}, {">>", Op::ShiftRight}, {"]", Op::ShiftRight}};

// A comparison yields a Byte whatever it compares; other operators take the wider operand type, so
// Byte + Word is a Word.
Node Binary(Op op, Node left, Node right) {
  Node n;
  n.op = op;
  n.type = IsComparison(op) ? ValueType::Byte : WiderType(left.type, right.type);
  n.children.push_back(std::move(left));
  n.children.push_back(std::move(right));
  return n;
}

Node Unary(Op op, Node operand) {
  Node n;
  n.op = op;
  n.type = operand.type;
  n.children.push_back(std::move(operand));
  return n;
}

Node ParseBits(Parser& p);
Node ParseSigned(Parser& p);

// Operands joined by the operators of one level, left to right.
template <typename Next>
Node ParseLevel(Parser& p, std::initializer_list<Spelling> operators, Next next) {
  // Folding each new operand into left makes the level left-associative: 10 - 4 - 3 becomes (10 -
  // 4) - 3, which is 3. An operator of another level ends the loop and is left for a caller.
  Node left = next(p);
  while (!p.Failed()) {
    std::optional<Op> op = OperatorOf(p.Peek(), operators);
    if (!op) break;
    const std::string written = p.Peek()->text;
    p.at++;
    // Checked here so that the message can name the operator; ParseOperand would only report a
    // missing operand.
    if (p.AtEnd()) {
      p.Fail("nothing after " + written);
      break;
    }
    left = Binary(*op, std::move(left), next(p));
  }
  return left;
}

// Gives the exact value in lowest terms, or nothing when it doesn't fit 64 bits.
std::optional<Rational> NumberValue(const std::string& written) {
  const std::string upper = UCase(written);
  if (upper.size() > 2 && (upper.compare(0, 2, "0X") == 0 || upper.compare(0, 2, "&H") == 0 ||
                           upper.compare(0, 2, "&B") == 0 || upper.compare(0, 2, "B'") == 0)) {
    const int base = upper[1] == 'X' || upper[1] == 'H' ? 16 : 2;
    // The quoted binary form drops its last character, the closing quote.
    const size_t end = upper[1] == '\'' ? upper.size() - 1 : upper.size();
    int64_t value = 0;
    for (size_t i = 2; i < end; i++) {
      const int digit = std::isdigit(static_cast<unsigned char>(upper[i])) ? upper[i] - '0' : upper[i] - 'A' + 10;
      // Tested before multiplying, since signed overflow is undefined behaviour in C++.
      if (value > (INT64_MAX - digit) / base) return std::nullopt;
      value = value * base + digit;
    }
    return Rational{value, 1};
  }
  int64_t num = 0, den = 1;
  bool fraction = false;
  for (char c : upper) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    // The bound leaves room for a digit 9 whichever digit follows, so the largest decimal number
    // read is 9223372036854775799.
    if (num > (INT64_MAX - 9) / 10 || (fraction && den > INT64_MAX / 10)) return std::nullopt;
    num = num * 10 + (c - '0');
    if (fraction) den *= 10;
  }
  // Euclid's algorithm leaves the greatest common divisor in a. 2.50 is read as 250 / 100, the
  // divisor is 50 and the result 5 / 2. For 0 the divisor is den itself, giving 0 / 1.
  int64_t a = num, b = den;  // lowest terms
  while (b != 0) a %= b, std::swap(a, b);
  return Rational{num / a, den / a};
}

Node ParseNumber(Parser& p) {
  Node n;
  n.op = Op::Number;
  n.text = p.tokens[p.at++].text;
  n.constant = NumberValue(n.text);
  if (!n.constant) return p.Fail("the number " + n.text + " is too large"), n;
  // A fraction counts by the whole number above it: 255.5 does not fit a byte.
  const int64_t above = n.constant->num / n.constant->den + (n.constant->Whole() ? 0 : 1);
  // 255.5 is 511 / 2, so above is 255 + 1 = 256 and the type Word. A number too big for all types
  // is typed Long but keeps its exact constant.
  n.type = TypeHolding(above).value_or(ValueType::Long);
  return n;
}

// The tokens from at on stand right against each other (no blank between).
bool Adjacent(const Parser& p, size_t first, size_t count) {
  // Each token must end at the offset where the next begins; too few tokens count as not adjacent.
  for (size_t i = first; i + 1 < first + count; i++)
    if (i + 1 >= p.tokens.size() || p.tokens[i].End() != p.tokens[i + 1].offset) return false;
  return first + count <= p.tokens.size();
}

ValueType TypeOf(const Parser& p, const std::string& name) {
  return p.facts.typeOf ? p.facts.typeOf(name) : ValueType::Byte;
}

// NAME.N: the dot and the bit number follow the name without blanks.
Node ParseBitOf(Parser& p, const std::string& name) {
  Node n;
  n.op = Op::BitOf;
  n.text = name;
  n.type = ValueType::Bit;
  n.ownerType = TypeOf(p, name);
  p.at++;  // the dot
  // Read without a check: ParseName has already made sure that a number token follows the dot.
  const Token& number = p.tokens[p.at++];
  n.written = name + "." + number.text;
  const bool digits = number.text.find_first_not_of("0123456789") == std::string::npos;
  // Anything but one or two decimal digits becomes 99, which lies beyond every type's bits and so
  // fails the test below.
  n.bit = digits && number.text.size() <= 2 ? ValInt(number.text) : 99;
  // A Byte owner is allowed the bits of a Word: bit 12 passes, bit 16 is refused.
  if (n.bit >= BitsOf(n.ownerType == ValueType::Byte ? ValueType::Word : n.ownerType))
    p.Fail("no bit " + number.text + " in " + name);
  return n;
}

// NAME(a, b): an array element or a function call with its arguments.
Node ParseApplication(Parser& p, const std::string& name) {
  Node n;
  const bool element = p.facts.isArray && p.facts.isArray(name);
  n.op = element ? Op::Element : Op::Call;
  n.text = name;
  n.type = element ? ValueType::Byte : TypeOf(p, name);
  p.at++;  // the bracket
  while (!p.Failed()) {
    // An argument is a full expression. It stops at a comma or closing bracket because neither is
    // in an operator table. Empty brackets fail here, as an operand is required.
    n.children.push_back(ParseBits(p));
    if (p.Failed()) break;
    const Token* t = p.Peek();
    if (t && t->Is(TokenKind::Operator, ",")) {
      p.at++;
      continue;
    }
    if (t && t->Is(TokenKind::Operator, ")")) {
      p.at++;
      break;
    }
    p.Fail("no closing bracket after the arguments of " + name);
  }
  if (element && n.children.size() != 1) p.Fail("an element of " + name + " takes one index");
  return n;
}

Node ParseName(Parser& p) {
  const std::string name = p.tokens[p.at].text;
  const size_t first = p.at++;
  const Token* next = p.Peek();
  if (next && next->Is(TokenKind::Operator, ".") && Adjacent(p, first, 3) &&
      p.tokens[first + 2].kind == TokenKind::Number)
    return ParseBitOf(p, name);
  // With a blank before the bracket, NAME is a plain name and the bracket stays unread, which ends
  // in "no operator before (".
  if (next && next->Is(TokenKind::Operator, "(") && Adjacent(p, first, 2)) return ParseApplication(p, name);
  Node n;
  n.op = Op::Name;
  n.text = name;
  n.type = TypeOf(p, name);
  return n;
}

Node ParseGroup(Parser& p) {
  p.at++;
  if (++p.depth > kMaxDepth) return p.Fail("brackets nested too deeply"), Node{};
  Node inside = ParseBits(p);
  p.depth--;
  const Token* t = p.Peek();
  if (!p.Failed() && !(t && t->Is(TokenKind::Operator, ")"))) p.Fail("a bracket is not closed");
  // Also steps on after a failure, when at may pass the end; AtEnd allows for that.
  p.at++;
  inside.brackets++;
  return inside;
}

// These words are never read as names, so "A + AND" reports a missing operand instead of a
// variable called AND.
bool IsOperatorWord(const std::string& upper) {
  return upper == "AND" || upper == "OR" || upper == "XOR" || upper == "NOT" || upper == "MOD";
}

Node ParseOperand(Parser& p) {
  const Token* t = p.Peek();
  if (t == nullptr) return p.Fail("an operand is missing"), Node{};
  if (t->kind == TokenKind::Number) return ParseNumber(p);
  if (t->kind == TokenKind::Name && !IsOperatorWord(Upper(*t))) return ParseName(p);
  if (t->Is(TokenKind::Operator, "(")) return ParseGroup(p);
  // After another operator, NOT takes the one operand that follows it.
  if (OperatorOf(t, kNot)) {
    p.at++;
    if (++p.depth > kMaxDepth) return p.Fail("NOT nested too deeply"), Node{};
    // Only a signed operand is taken, so A + NOT B = C reads as (A + (NOT B)) = C, unlike a NOT at
    // the start, which ParseNot handles.
    Node operand = ParseSigned(p);
    p.depth--;
    return Unary(Op::Not, std::move(operand));
  }
  p.Fail("an operand is missing before " + t->text);
  return Node{};
}

// Signs in a row are one sign; a plus sign alone is dropped.
Node ParseSigned(Parser& p) {
  bool negative = false;
  int signs = 0;
  // Each minus toggles negative: "- - A" gives plain A with signs 2, and no Negate node.
  for (; p.Peek() && (p.Peek()->Is(TokenKind::Operator, "-") || p.Peek()->Is(TokenKind::Operator, "+")); signs++)
    negative ^= p.tokens[p.at++].text == "-";
  Node operand = ParseOperand(p);
  if (negative) operand = Unary(Op::Negate, std::move(operand));
  // Added rather than assigned, because a bracketed operand may carry signs already: +(-A) returns
  // the inner Negate node with 1 + 1 = 2 signs.
  operand.signs += signs;
  return operand;
}

// Each level passes the next tighter one as its operand reader. Signs sit below the power, so -A ^
// 2 is (-A) ^ 2.
Node ParsePower(Parser& p) { return ParseLevel(p, kPowers, ParseSigned); }
Node ParseProduct(Parser& p) { return ParseLevel(p, kProducts, ParsePower); }
Node ParseSum(Parser& p) { return ParseLevel(p, kSums, ParseProduct); }
Node ParseComparison(Parser& p) { return ParseLevel(p, kComparisons, ParseSum); }

Node ParseNot(Parser& p) {
  if (!OperatorOf(p.Peek(), kNot)) return ParseComparison(p);
  p.at++;
  if (++p.depth > kMaxDepth) return p.Fail("NOT nested too deeply"), Node{};
  // Calls itself so that NOT NOT A nests; the innermost call takes a whole comparison.
  Node operand = ParseNot(p);
  p.depth--;
  return Unary(Op::Not, std::move(operand));
}

// AND, OR and XOR share one level: A OR B AND C is (A OR B) AND C.
Node ParseBits(Parser& p) { return ParseLevel(p, kBitOperators, ParseNot); }

}  // namespace

ParseResult ParseExpression(const std::string& text, const NameFacts& facts) {
  Parser p{LexExpression(text), facts, 0, 0, ""};
  ParseResult result;
  if (p.AtEnd()) {
    result.error = "the expression is empty";
    return result;
  }
  Node tree = ParseBits(p);
  // The descent stops at the first token it can't use, so leftovers such as the B in "A B" must be
  // turned into an error here.
  if (!p.Failed() && !p.AtEnd()) p.Fail("no operator before " + p.tokens[p.at].text);
  if (p.Failed()) {
    result.error = p.error;
    return result;
  }
  result.tree = std::move(tree);
  return result;
}

}  // namespace kestrel
