// Types, folding and questions about expression trees.
#include "compiler/expr/tree.h"

#include <utility>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

using Wide = __int128;

// Make accepts numerators from -kLimit to kLimit, so the negation of any numerator it returns also
// fits in 64 bits.
constexpr int64_t kLimit = INT64_MAX;

// num / den in lowest terms; empty when it does not fit in 64 bits (or den is 0).
std::optional<Rational> Make(Wide num, Wide den) {
  if (den == 0) return std::nullopt;
  if (den < 0) num = -num, den = -den;
  // Euclid's algorithm leaves the greatest common divisor in a. For 6 / -4 the sign moves to the
  // numerator, a ends as 2 and the result is -3/2. For a zero numerator a ends as den, so zero
  // becomes 0/1.
  Wide a = num < 0 ? -num : num, b = den;
  while (b != 0) a %= b, std::swap(a, b);
  num /= a, den /= a;
  // The range is checked only after reducing, so a large intermediate product that cancels down is
  // still accepted.
  if (num > kLimit || num < -kLimit || den > kLimit) return std::nullopt;
  return Rational{static_cast<int64_t>(num), static_cast<int64_t>(den)};
}

Rational Whole(int64_t value) { return Rational{value, 1}; }

// The largest whole number not above the value.
int64_t Floor(const Rational& v) {
  // C++ division cuts toward zero, so a negative value with a remainder needs one less: -7/2 gives
  // q = -3 and the floor -4.
  int64_t q = v.num / v.den;
  return (v.num % v.den != 0 && v.num < 0) ? q - 1 : q;
}

bool IsSigned(ValueType t) { return t == ValueType::Integer; }
// A bit is calculated in a whole byte, so its results wrap at 256 and not at 2.
int CalculationBits(ValueType t) { return t == ValueType::Bit ? 8 : BitsOf(t); }

// A result wrapped into the calculation's type (a fraction too: -0.5 is 255.5 in a
// byte); exact arithmetic keeps every value.
Rational Wrap(const Rational& v, const Arithmetic& a) {
  if (a.exact) return v;
  const int bits = CalculationBits(a.width);
  const Wide span = Wide(1) << bits;
  // Only the whole part is wrapped, and the fraction above the floor is added back. For -1/2 in a
  // byte, whole is -1, r becomes 255, and (255 * 2 + 1) / 2 is 255.5. An INTEGER then moves its
  // upper half below zero: 40000 becomes -25536.
  const Wide whole = Wide(v.num) / v.den - ((v.num % v.den != 0 && v.num < 0) ? 1 : 0);  // floor
  Wide r = whole % span;
  if (r < 0) r += span;
  if (IsSigned(a.width) && r >= span / 2) r -= span;
  return Rational{static_cast<int64_t>(r * v.den + (Wide(v.num) - whole * v.den)), v.den};
}

// A comparison's value when true.
int64_t Truth(const Arithmetic& a) {
  if (a.exact) return 1;
  // In a width, true has all bits set: -1 for an INTEGER, 255 for a byte, 65535 for a word. NOT of
  // a true comparison therefore wraps to 0.
  if (IsSigned(a.width)) return -1;
  return static_cast<int64_t>((Wide(1) << CalculationBits(a.width)) - 1);
}

// An outcome has three states: a value, a refusal with its reason, or neither, which means that
// the value is not known while compiling.
struct Outcome {
  std::optional<Rational> value;
  std::string refusal;
};

Outcome Refuse(const std::string& why) { return Outcome{std::nullopt, why}; }
Outcome Value(std::optional<Rational> v, const Arithmetic& a) {
  if (!v) return Refuse("the result does not fit in 64 bits");
  return Outcome{Wrap(*v, a), ""};
}

Outcome Divide(const Rational& x, const Rational& y, const Arithmetic& a) {
  if (y.num == 0) return Refuse("division by zero");
  // Dividing multiplies crosswise in 128 bits, and y is known not to be zero here. Exact
  // arithmetic keeps the fraction, so 7 / 2 stays 7/2, while a width goes on to cut it to 3.
  const std::optional<Rational> q = Make(Wide(x.num) * y.den, Wide(x.den) * y.num);
  if (a.exact || !q) return Value(q, a);
  // Whole numbers divide as the chip divides: the quotient, cut toward zero.
  if (q->num < 0) return Value(Whole(-Floor(Rational{-q->num, q->den})), a);
  return Value(Whole(Floor(*q)), a);
}

// Crosswise products compare fractions without rounding; this needs positive denominators, which
// Make ensures. For 1/3 and 1/2 it compares 2 with 3 and returns -1.
int Compare(const Rational& x, const Rational& y) {
  const Wide l = Wide(x.num) * y.den, r = Wide(y.num) * x.den;
  return l < r ? -1 : (l > r ? 1 : 0);
}

Outcome Comparison(Op op, const Rational& x, const Rational& y, const Arithmetic& a) {
  const int c = Compare(x, y);
  bool holds = false;
  switch (op) {
    case Op::Equal: holds = c == 0; break;
    case Op::NotEqual: holds = c != 0; break;
    case Op::Less: holds = c < 0; break;
    case Op::More: holds = c > 0; break;
    case Op::LessOrEqual: holds = c <= 0; break;
    default: holds = c >= 0; break;
  }
  return Value(Whole(holds ? Truth(a) : 0), a);
}

Outcome Shift(Op op, int64_t x, int64_t count, const Arithmetic& a) {
  if (count < 0 && a.exact) return Refuse("a shift by a negative count");
  if (count < 0) return Value(Whole(0), a);  // as the chip's shift loop leaves it
  // Counts at or above this width are answered separately below, because C++ does not define a
  // shift by the operand's full width or more.
  const int bits = a.exact ? 64 : CalculationBits(a.width);
  if (op == Op::ShiftRight) {
    if (count >= bits) return Value(Whole(x < 0 ? -1 : 0), a);
    return Value(Whole(x >> count), a);  // x is wrapped already: only a signed type is negative
  }
  if (count >= bits) return a.exact && x != 0 ? Refuse("the result does not fit in 64 bits") : Value(Whole(0), a);
  // The shift is done in 128 bits and Value wraps the result afterwards: 200 << 1 in a byte is
  // 400, which becomes 144.
  if (!a.exact) return Value(Whole(static_cast<int64_t>(Wide(x) << count)), a);
  return Value(Make(Wide(x) * (Wide(1) << count), 1), a);
}

// x to the power n (n whole): exact, or wrapped after each step.
Outcome Power(const Rational& x, int64_t n, const Arithmetic& a) {
  if (x.num == 0 && n <= 0) return Refuse(n == 0 ? "0 ^ 0 has no value" : "division by zero");
  const bool reciprocal = n < 0;
  Rational base = x, result = Whole(1);
  // Squaring and multiplying takes one round per binary digit of n. For 3 ^ 6 in a byte, base goes
  // 3, 9, 81 and result goes 1, 9, then 729 wrapped to 217. Negating n as unsigned also holds for
  // the lowest 64-bit value.
  for (uint64_t rest = reciprocal ? -static_cast<uint64_t>(n) : n; rest > 0; rest >>= 1) {
    if (rest & 1) {
      std::optional<Rational> r = Make(Wide(result.num) * base.num, Wide(result.den) * base.den);
      if (!r) return Refuse("the result does not fit in 64 bits");
      result = Wrap(*r, a);
    }
    // Stops before a square that nothing would use and that could be refused for its size: 2 ^ 62
    // fits, but one more squaring of base would give 2 ^ 64.
    if (rest == 1) break;
    std::optional<Rational> b = Make(Wide(base.num) * base.num, Wide(base.den) * base.den);
    if (!b) return Refuse("the result does not fit in 64 bits");
    base = Wrap(*b, a);
  }
  if (reciprocal) return Value(Make(result.den, result.num), a);
  return Value(result, a);
}

// The operators that work on whole numbers only.
Outcome WholeOperation(Op op, int64_t x, int64_t y, const Arithmetic& a) {
  switch (op) {
    case Op::Modulo:
      if (y == 0) return Refuse("division by zero");
      // The remainder takes the sign of x, as C++ defines it: -7 MOD 3 is -1 before wrapping.
      return Value(Whole(x % y), a);
    case Op::ShiftLeft:
    case Op::ShiftRight:
      return Shift(op, x, y, a);
    case Op::And: return Value(Whole(x & y), a);
    case Op::Or: return Value(Whole(x | y), a);
    default: return Value(Whole(x ^ y), a);
  }
}

// In a width, MOD and the shifts take whole numbers: a fraction loses its part below,
// and the value is wrapped into the width, except a shift's count (1 << 256 is 0).
int64_t WidthOperand(Op op, const Rational& y, const Arithmetic& a) {
  const Rational whole = Whole(Floor(y));
  // A divisor is wrapped before use, so 5 MOD 257 in a byte is 5 MOD 1, which is 0, and a divisor
  // of 256 becomes 0 and is refused.
  return op == Op::Modulo ? Wrap(whole, a).num : whole.num;
}

Outcome ApplyBinary(Op op, const Rational& x, const Rational& y, const Arithmetic& a) {
  switch (op) {
    case Op::Multiply: return Value(Make(Wide(x.num) * y.num, Wide(x.den) * y.den), a);
    case Op::Divide: return Divide(x, y, a);
    case Op::Power:
      if (!y.Whole()) return Refuse("a power with a fraction");
      return Power(x, y.num, a);
    case Op::Add: return Value(Make(Wide(x.num) * y.den + Wide(y.num) * x.den, Wide(x.den) * y.den), a);
    case Op::Subtract: return Value(Make(Wide(x.num) * y.den - Wide(y.num) * x.den, Wide(x.den) * y.den), a);
    default: break;
  }
  if (IsComparison(op)) return Comparison(op, x, y, a);
  if (!a.exact && (op == Op::Modulo || op == Op::ShiftLeft || op == Op::ShiftRight))
    return WholeOperation(op, Wrap(Whole(Floor(x)), a).num, WidthOperand(op, y, a), a);
  // Reached by AND, OR and XOR in any arithmetic, and by MOD and the shifts only in exact
  // arithmetic. So 2.5 MOD 2 is refused when exact but is 0 in a byte, where the fraction is
  // dropped first.
  if (!x.Whole() || !y.Whole()) return Refuse(OperatorText(op) + " of a number with a fraction");
  return WholeOperation(op, x.num, y.num, a);
}

Outcome ApplyUnary(Op op, const Rational& x, const Arithmetic& a) {
  if (op == Op::Negate) return Value(Make(-Wide(x.num), x.den), a);
  if (!x.Whole()) return Refuse("NOT of a number with a fraction");
  // The complement is -x - 1, so NOT 5 is -6 in exact arithmetic and wraps to 250 in a byte.
  return Value(Whole(~x.num), a);
}

// The functions known while compiling, in exact arithmetic: INT (the whole number not
// above), ABS and SGN. Empty refusal and value: no such function.
Outcome ApplyFunction(const std::string& name, const std::vector<Rational>& args) {
  const std::string upper = UCase(name);
  if (args.size() != 1 || (upper != "INT" && upper != "ABS" && upper != "SGN")) return Outcome{};
  const Rational& x = args[0];
  if (upper == "INT") return Outcome{Whole(Floor(x)), ""};
  if (upper == "ABS") return Outcome{Rational{x.num < 0 ? -x.num : x.num, x.den}, ""};
  return Outcome{Whole(x.num > 0 ? 1 : (x.num < 0 ? -1 : 0)), ""};
}

// The node's value from the values of its operands (all known).
Outcome Apply(const Node& n, const std::vector<Rational>& args, const Arithmetic& a) {
  // A number keeps its written value: a division divides the numbers as written
  // (1000 / 4 is 250 in a byte calculation), while every result is wrapped.
  if (n.op == Op::Number) return Outcome{n.constant, n.constant ? "" : "the number is too large"};
  // In a width even INT, ABS and SGN stay unknown, so a call and the nodes above it are left
  // unfolded.
  if (n.op == Op::Call) return a.exact ? ApplyFunction(n.text, args) : Outcome{};
  if (IsBinary(n.op)) return ApplyBinary(n.op, args[0], args[1], a);
  if (n.op == Op::Negate || n.op == Op::Not) return ApplyUnary(n.op, args[0], a);
  return Outcome{};  // names, bits and elements are known only when the program runs
}

Outcome EvaluateNode(const Node& n, const Arithmetic& a) {
  if (n.op == Op::Name || n.op == Op::BitOf || n.op == Op::Element) return Outcome{};
  std::vector<Rational> args;
  bool allKnown = true;
  for (const Node& child : n.children) {
    Outcome o = EvaluateNode(child, a);
    if (!o.refusal.empty()) return o;
    // An unknown operand does not end the loop, so a refusal in a later one is still found: A + 1
    // / 0 reports the division by zero.
    if (!o.value) allKnown = false;
    else args.push_back(*o.value);
  }
  if (!allKnown) return Outcome{};
  return Apply(n, args, a);
}

}  // namespace

int BitsOf(ValueType type) {
  switch (type) {
    case ValueType::Bit: return 1;
    case ValueType::Byte: return 8;
    case ValueType::Long: return 32;
    default: return 16;
  }
}

ValueType WiderType(ValueType a, ValueType b) {
  if (BitsOf(a) != BitsOf(b)) return BitsOf(a) > BitsOf(b) ? a : b;
  // At equal width WORD wins over INTEGER, so a calculation that mixes the two is unsigned.
  return a == ValueType::Word || b == ValueType::Word ? ValueType::Word : a;
}

// Picks the narrowest type by range: -1 gives INTEGER, 255 BYTE, 256 WORD and 65536 LONG. BIT is
// not chosen, even for 0 or 1.
std::optional<ValueType> TypeHolding(int64_t value) {
  if (value < -32768 || value > 4294967295LL) return std::nullopt;
  if (value < 0) return ValueType::Integer;
  if (value <= 255) return ValueType::Byte;
  return value <= 65535 ? ValueType::Word : ValueType::Long;
}

std::optional<ValueType> TypeNamed(const std::string& upper) {
  if (upper == "BYTE" || upper.empty()) return ValueType::Byte;
  if (upper == "WORD") return ValueType::Word;
  if (upper == "INTEGER") return ValueType::Integer;
  if (upper == "LONG") return ValueType::Long;
  if (upper == "BIT") return ValueType::Bit;
  return std::nullopt;
}

// Both tests depend on the order of the enumerators in Op: the comparisons must stay together, and
// everything from Power onward counts as binary.
bool IsComparison(Op op) { return op >= Op::Equal && op <= Op::MoreOrEqual; }
bool IsBinary(Op op) { return op >= Op::Power; }

std::string OperatorText(Op op) {
  static const char* const kTexts[] = {"number", "name", "bit", "element", "call", "-", "NOT", "^",
                                       "*",      "/",    "MOD", "<<",      ">>",   "+", "-",
                                       "=",      "<>",   "<",   ">",       "<=",   ">=", "AND",
                                       "OR",     "XOR"};
  // The enumerator's value is the index, so the table must keep the order of Op, and a new
  // operator needs its text at the matching place.
  return kTexts[static_cast<int>(op)];
}

FoldResult Evaluate(const Node& tree, const Arithmetic& arithmetic) {
  Outcome o = EvaluateNode(tree, arithmetic);
  return FoldResult{o.value, o.refusal};
}

// Unlike Evaluate, this stores each result in its node, so known parts of an unknown tree are
// folded: in A + 2 * 3 the product gets 6 and the sum stays open. All children are visited even
// after a refusal, and the first refusal is returned.
std::string FoldConstants(Node& tree, const Arithmetic& arithmetic) {
  if (tree.op == Op::Number) return "";
  std::string refusal;
  std::vector<Rational> args;
  // An element is never constant itself, but its children are still folded below.
  bool allKnown = tree.op != Op::Name && tree.op != Op::BitOf && tree.op != Op::Element;
  for (Node& child : tree.children) {
    std::string r = FoldConstants(child, arithmetic);
    if (refusal.empty()) refusal = r;
    if (!child.constant) allKnown = false;
    else args.push_back(*child.constant);
  }
  if (!allKnown || !refusal.empty()) return refusal;
  Outcome o = Apply(tree, args, arithmetic);
  tree.constant = o.value;
  return o.refusal;
}

WidthFold FoldInWidth(const std::string& expression, ValueType width) {
  const ParseResult parsed = ParseExpression(expression);
  if (!parsed.tree) return {};
  const FoldResult folded = Evaluate(*parsed.tree, Arithmetic{false, width});
  // Text and refusal are both empty when the expression does not parse or holds something unknown
  // while compiling.
  return {folded.value ? DecimalText(*folded.value) : "", folded.refusal};
}

std::string DecimalText(const Rational& value) {
  if (value.Whole()) return IntText(value.num);
  int twos = 0, fives = 0;
  int64_t rest = value.den;
  while (rest % 2 == 0) rest /= 2, twos++;
  while (rest % 5 == 0) rest /= 5, fives++;
  // A fraction ends in decimal only if its denominator has no prime factors but 2 and 5, and the
  // larger count gives the places. For 5/8 that is 3 places, scale 1000 and digits 625, hence
  // "0.625"; 1/3 leaves rest at 3 and gives "".
  const int places = std::max(twos, fives);
  if (rest != 1 || places > 18) return "";
  Wide scale = 1;
  for (int i = 0; i < places; i++) scale *= 10;
  Wide digits = Wide(value.num < 0 ? -value.num : value.num) * (scale / value.den);
  std::string fraction = IntText(static_cast<long long>(digits % scale));
  // Leading zeros are lost in the number and put back here: 1/20 has 2 places and digits 5, which
  // must read "05".
  fraction = std::string(places - fraction.size(), '0') + fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // The sign is written separately because the whole part of -0.5 is 0 and would lose it.
  return (value.num < 0 ? "-" : "") + IntText(static_cast<long long>(digits / scale)) + "." + fraction;
}

ValueType CalculationType(const Node& tree) {
  switch (tree.op) {
    // A bit counts with its owner's type, so a bit of a word makes the calculation 16 bits wide.
    // The children of elements and calls are not looked at, so a wide index does not widen the
    // result.
    case Op::BitOf: return tree.ownerType;
    case Op::Number: case Op::Name: case Op::Element: case Op::Call: return tree.type;
    default: break;
  }
  ValueType widest = ValueType::Byte;
  for (const Node& child : tree.children) widest = WiderType(widest, CalculationType(child));
  return widest;
}

int OperatorCount(const Node& tree) {
  int count = tree.signs + (IsBinary(tree.op) || tree.op == Op::Not ? 1 : 0);
  for (const Node& child : tree.children) count += OperatorCount(child);
  return count;
}

// A node is tested before its children and the search ends at the first match, so a test that
// records something, as in WhyNotConstant, keeps what the first matching node gave.
bool AnyNode(const Node& tree, const std::function<bool(const Node&)>& test) {
  if (test(tree)) return true;
  for (const Node& child : tree.children)
    if (AnyNode(child, test)) return true;
  return false;
}

}  // namespace kestrel
