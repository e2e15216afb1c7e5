/*
 * Draws random blocks of INTEGER and LONG statements, writes them as BASIC text and works out what
 * they must leave in the variables. Drawer builds the expression trees; Text and RunTypedBlock
 * read the same trees, so the program and its model cannot drift apart. A variable's type is told
 * from its name alone. RunTypedBlock picks 16 or 32 bits for each condition and each assignment,
 * and Width calculates in that width on the shared map of values, where later statements see
 * earlier results.
 */
#include "tests/difftest/typed.h"

#include <algorithm>
#include <sstream>

namespace difftest {

const char* const kTypedDeclarations = "DIM IV1, IV2 AS INTEGER\nDIM LV1, LV2 AS LONG\n";

namespace {

const std::vector<std::string> kIntegers = {"IV1", "IV2"};
const std::vector<std::string> kLongs = {"LV1", "LV2"};

// The prefix is the only mark of the type, so the program's own bytes and words must not start
// with LV or IV.
bool IsLong(const std::string& name) { return name.rfind("LV", 0) == 0; }
bool IsInteger(const std::string& name) { return name.rfind("IV", 0) == 0; }

class Drawer {
 public:
  Drawer(uint64_t seed, const std::vector<std::string>& bytes, const std::vector<std::string>& words)
      : rng_(seed), bytes_(bytes), words_(words) {}

  // The first four statements set all the typed variables, so the random ones after them never
  // read one that is unset. A block has 7 to 12 statements. Adding or reordering draws changes the
  // block that a seed gives.
  TypedBlock Make() {
    TypedBlock b;
    for (const std::string& n : kIntegers) b.stmts.push_back(Assign(n, Constant()));
    for (const std::string& n : kLongs) b.stmts.push_back(Assign(n, Constant()));
    const int n = Between(3, 8);
    for (int i = 0; i < n; ++i) {
      TypedStmt s = Assign(Destination(), Expression(2));
      if (Chance(0.3)) {
        s.conditional = true;
        s.left = Expression(1);
        s.right = Expression(1);
        // A condition without an INTEGER or LONG is a byte or word comparison.
        if (!NamesTyped(s.left) && !NamesTyped(s.right)) s.left = TypedVariable();
        s.cmp = Pick(std::vector<std::string>{"=", "<>", "<", ">", "<=", ">="});
      }
      b.stmts.push_back(s);
    }
    return b;
  }

 private:
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  // The list must not be empty, as the upper bound would be -1; callers test bytes_ and words_
  // first.
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[Between(0, static_cast<int>(v.size()) - 1)]; }

  static TypedStmt Assign(const std::string& dest, const TypedExpr& value) {
    TypedStmt s;
    s.dest = dest;
    s.value = value;
    return s;
  }

  static bool NamesTyped(const TypedExpr& e) {
    if (e.kind == TypedExpr::kVar) return IsInteger(e.name) || IsLong(e.name);
    for (const TypedExpr& k : e.kids)
      if (NamesTyped(k)) return true;
    return false;
  }

  // Unlike NamesTyped this counts bytes and words too: it asks whether the value is known only
  // when the program runs.
  static bool NamesVariable(const TypedExpr& e) {
    if (e.kind == TypedExpr::kVar) return true;
    for (const TypedExpr& k : e.kids)
      if (NamesVariable(k)) return true;
    return false;
  }

  TypedExpr TypedVariable() {
    TypedExpr e;
    e.kind = TypedExpr::kVar;
    e.name = Destination();
    return e;
  }

  TypedExpr ShiftCount() {
    if (bytes_.empty() || Chance(0.2)) return TypedVariable();
    TypedExpr e;
    e.kind = TypedExpr::kVar;
    e.name = Pick(bytes_);
    return e;
  }

  std::string Destination() { return Chance(0.5) ? Pick(kIntegers) : Pick(kLongs); }

  TypedExpr Constant() {
    // Values at the limits of 8, 16 and 32 bits, where carries, signs and the choice of width
    // change. 65536, 100000 and 4294967295 make their statement a LONG one.
    static const std::vector<int64_t> kEdges = {0, 1, -1, -32768, 32767, 255, 256, 65535, 65536, 4294967295LL, -2, 100000};
    TypedExpr e;
    e.value = Chance(0.5) ? Pick(kEdges) : Between(-1000, 1000);
    return e;
  }

  TypedExpr Operand() {
    TypedExpr e;
    e.kind = TypedExpr::kVar;
    // Three in ten each for INTEGER and LONG, two in ten each for bytes and words. Without bytes
    // their share goes to the words, and without words a constant is drawn.
    const int which = Between(0, 9);
    if (which < 3) e.name = Pick(kIntegers);
    else if (which < 6) e.name = Pick(kLongs);
    else if (which < 8 && !bytes_.empty()) e.name = Pick(bytes_);
    else if (!words_.empty()) e.name = Pick(words_);
    else return Constant();
    return e;
  }

  TypedExpr Expression(int depth) {
    // Depth 0 ends the recursion, so an expression drawn with depth 2 has at most four leaves.
    if (depth == 0 || Chance(0.3)) return Chance(0.25) ? Constant() : Operand();
    TypedExpr e;
    const int form = Between(0, 9);
    if (form == 0) {
      e.kind = Chance(0.5) ? TypedExpr::kNeg : TypedExpr::kNot;
      e.kids = {Expression(depth - 1)};
      return e;
    }
    if (form == 1) {
      // ABS of a variable: whether a value counts as signed is then plain to see.
      e.kind = TypedExpr::kAbs;
      e.kids = {Operand()};
      // Operand may have returned a constant. Its empty name shows that, and it is turned into an
      // INTEGER variable; the value left in the node is not read for a variable.
      e.kids[0].kind = TypedExpr::kVar;
      if (e.kids[0].name.empty()) e.kids[0].name = Pick(kIntegers);
      return e;
    }
    e.kind = TypedExpr::kBinary;
    e.op = Pick(std::vector<std::string>{"+", "-", "+", "-", "AND", "OR", "XOR", "*", "/", "MOD"});
    e.kids = {Expression(depth - 1), Expression(depth - 1)};
    // A divisor of constants only might fold to 0, which does not compile: a divisor
    // names a variable (which may be 0 when the program runs).
    if ((e.op == "/" || e.op == "MOD") && !NamesVariable(e.kids[1])) e.kids[1] = TypedVariable();
    // A shift by a variable count, most often a byte's (a wider count is mostly 256 or
    // more, which shifts everything out).
    if (Chance(0.15)) {
      // Comes after the divisor rule, so it may turn a division into a shift; the right operand is
      // then replaced as well.
      e.op = Chance(0.5) ? "<<" : ">>";
      e.kids[1] = ShiftCount();
    }
    return e;
  }

  std::mt19937_64 rng_;
  std::vector<std::string> bytes_, words_;
};

// Each operation gets its own brackets, so the text means the same tree whatever the compiler's
// precedence. A negative constant has them too: IV1 minus -5 reads (IV1 - (-5)).
std::string Text(const TypedExpr& e) {
  switch (e.kind) {
    case TypedExpr::kConst: return e.value < 0 ? "(" + std::to_string(e.value) + ")" : std::to_string(e.value);
    case TypedExpr::kVar: return e.name;
    case TypedExpr::kNeg: return "(-" + Text(e.kids[0]) + ")";
    case TypedExpr::kNot: return "(NOT " + Text(e.kids[0]) + ")";
    case TypedExpr::kAbs: return "ABS(" + Text(e.kids[0]) + ")";
    case TypedExpr::kBinary: return "(" + Text(e.kids[0]) + " " + e.op + " " + Text(e.kids[1]) + ")";
  }
  return "";
}

// The model of one calculation: values as the bits of the width.
class Width {
 public:
  Width(bool isLong, std::map<std::string, uint32_t>& values, const std::set<std::string>& wordVariables)
      : long_(isLong), values_(values), wordVariables_(wordVariables) {}

  // Mask cuts a result to the width and Signed reads it back as two's complement: in 16 bits -1 is
  // kept as 65535, and 40000 reads as -25536.
  uint32_t Mask(int64_t v) const { return static_cast<uint32_t>(long_ ? v & 0xFFFFFFFFLL : v & 0xFFFF); }
  int64_t Signed(uint32_t v) const { return long_ ? int64_t(int32_t(v)) : int64_t(int16_t(v)); }

  // The value and whether it is signed (an INTEGER's). A part of constants alone is
  // folded by the compiler, and in 16 bits the folded value is signed when it is
  // negative there (65535 is -1).
  std::pair<uint32_t, bool> Eval(const TypedExpr& e) {
    // The sign flag matters only to ABS and to >> in 16 bits; division and comparison choose their
    // signedness by the width alone.
    auto [value, isSigned] = EvalParts(e);
    if (!long_ && Folds(e)) isSigned = Signed(value) < 0;
    return {value, isSigned};
  }

  // ABS and shifts count as not folded, even over constants.
  static bool Folds(const TypedExpr& e) {
    if (e.kind == TypedExpr::kConst) return true;
    if (e.kind == TypedExpr::kVar || e.kind == TypedExpr::kAbs) return false;
    if (e.kind == TypedExpr::kBinary && (e.op == "<<" || e.op == ">>")) return false;
    for (const TypedExpr& k : e.kids)
      if (!Folds(k)) return false;
    return true;
  }

  std::pair<uint32_t, bool> EvalParts(const TypedExpr& e) {
    switch (e.kind) {
      case TypedExpr::kConst: return {Mask(e.value), e.value < 0};
      case TypedExpr::kVar: {
        auto it = values_.find(e.name);
        if (it == values_.end()) throw std::string(e.name + " is read before it is set");
        // Stored as 0 to 65535, so the sign is restored before widening: 65535 is -1 and becomes
        // 4294967295 in 32 bits.
        if (IsInteger(e.name)) return {Mask(int16_t(it->second)), true};
        return {Mask(it->second), false};
      }
      case TypedExpr::kNeg: {
        auto [v, s] = Eval(e.kids[0]);
        // The flag comes from the operand, not from the result: minus a byte of 5 is 65531 in 16
        // bits and still unsigned.
        return {Mask(-int64_t(v)), s};
      }
      case TypedExpr::kNot: {
        auto [v, s] = Eval(e.kids[0]);
        return {Mask(~int64_t(v)), s};
      }
      case TypedExpr::kAbs: {
        auto [v, s] = Eval(e.kids[0]);
        if (!s) return {v, false};
        const int64_t x = Signed(v);
        // Worked out in 64 bits, so ABS of -32768 is 32768, which the unsigned flag keeps from
        // being read as negative again.
        return {Mask(x < 0 ? -x : x), false};
      }
      case TypedExpr::kBinary: return Binary(e);
    }
    return {0, false};
  }

  bool Compare(const TypedExpr& l, const TypedExpr& r, const std::string& cmp) {
    const uint32_t a = Eval(l).first, b = Eval(r).first;
    // 16 bits compare signed and 32 bits unsigned: -1 < 1 holds in 16 bits, but as a LONG it is
    // 4294967295 < 1 and does not.
    const int64_t x = long_ ? int64_t(a) : Signed(a), y = long_ ? int64_t(b) : Signed(b);
    if (cmp == "=") return x == y;
    if (cmp == "<>") return x != y;
    if (cmp == "<") return x < y;
    if (cmp == ">") return x > y;
    if (cmp == "<=") return x <= y;
    return x >= y;
  }

 private:
  std::pair<uint32_t, bool> Binary(const TypedExpr& e) {
    auto [a, sa] = Eval(e.kids[0]);
    auto [b, sb] = Eval(e.kids[1]);
    const bool s = sa || sb;
    const std::string& op = e.op;
    if (op == "+") return {Mask(int64_t(a) + b), s};
    if (op == "-") return {Mask(int64_t(a) - b), s};
    if (op == "AND") return {a & b, s};
    if (op == "OR") return {a | b, s};
    if (op == "XOR") return {a ^ b, s};
    // Multiplied unsigned because 4294967295 squared fits in 64 bits only without a sign.
    if (op == "*") return {Mask(static_cast<int64_t>(static_cast<uint64_t>(a) * b)), s};
    // The result's sign follows the shifted value; the count's does not matter.
    if (op == "<<" || op == ">>") return {Shift(a, sa, b, op == "<<"), sa};
    const bool divide = op == "/";
    if (long_) {
      // LONG division is unsigned. A zero divisor gives all ones as quotient and the dividend as
      // remainder.
      if (b == 0) return {divide ? 0xFFFFFFFFu : a, s};
      return {divide ? a / b : a % b, s};
    }
    // Signed 16 bits, cut toward zero; the routine's answers for a zero divisor and
    // for -32768 / -1.
    const int64_t x = Signed(a), y = Signed(b);
    if (y == 0) return {divide ? Mask(x >= 0 ? 32767 : -32768) : a, s};
    if (x == -32768 && y == -1) return {divide ? Mask(-32768) : 0, s};
    // For -7 and 2 the quotient is -3 and the remainder -1, kept as 65533 and 65535.
    return {Mask(divide ? x / y : x % y), s};
  }

  // A shift by a variable count: a count with a bit above its low byte set shifts 255
  // places; >> of a signed value in 16 bits brings its sign in.
  uint32_t Shift(uint32_t a, bool isSigned, uint32_t count, bool left) const {
    const int places = (count >> 8) != 0 ? 255 : static_cast<int>(count & 255);
    const int width = long_ ? 32 : 16;
    // Limited to 15 places, which already leaves only copies of the sign: -8 by 1 gives -4, -5 by
    // 20 gives -1. In 32 bits zeros come in instead, even for an INTEGER's value.
    if (!long_ && isSigned && !left) return Mask(Signed(a) >> std::min(places, width - 1));
    // C++ leaves a shift by the full width or more undefined, so the answer 0 is given before
    // shifting.
    if (places >= width) return 0;
    return Mask(left ? int64_t(uint64_t(a) << places) : int64_t(a >> places));
  }

  bool long_;
  std::map<std::string, uint32_t>& values_;
  const std::set<std::string>& wordVariables_;
};

// Looks at the leaves, not at results: 60000 + 60000 stays in 16 bits and wraps to 54464.
bool NamesLong(const TypedExpr& e) {
  if (e.kind == TypedExpr::kVar) return IsLong(e.name);
  if (e.kind == TypedExpr::kConst) return e.value > 65535 || e.value < -65535;
  for (const TypedExpr& k : e.kids)
    if (NamesLong(k)) return true;
  return false;
}

}  // namespace

TypedBlock MakeTypedBlock(uint64_t seed, const std::vector<std::string>& bytes, const std::vector<std::string>& words) {
  return Drawer(seed, bytes, words).Make();
}

std::string TypedBlockText(const TypedBlock& block) {
  std::ostringstream out;
  for (const TypedStmt& s : block.stmts) {
    if (s.conditional) out << "IF " << Text(s.left) << " " << s.cmp << " " << Text(s.right) << " THEN ";
    out << s.dest << " = " << Text(s.value) << "\n";
  }
  return out.str();
}

std::string RunTypedBlock(const TypedBlock& block, std::map<std::string, uint32_t>& values,
                          std::set<std::string>& words, std::set<std::string>& longs,
                          const std::set<std::string>& wordVariables) {
  // A failure leaves values as changed by the statements before it, while words and longs stay
  // untouched.
  try {
    for (const TypedStmt& s : block.stmts) {
      if (s.conditional) {
        // The condition's width comes from its own two sides, so a 16-bit comparison may guard a
        // LONG assignment.
        Width cw(NamesLong(s.left) || NamesLong(s.right), values, wordVariables);
        if (!cw.Compare(s.left, s.right, s.cmp)) continue;
      }
      Width w(IsLong(s.dest) || NamesLong(s.value), values, wordVariables);
      const uint32_t v = w.Eval(s.value).first;
      // An INTEGER keeps the low 16 bits of a LONG calculation: 100000 becomes 34464.
      values[s.dest] = IsLong(s.dest) ? v : v & 0xFFFF;
    }
  } catch (const std::string& why) {
    return why;
  }
  // An INTEGER is reported as a word, so -1 appears as 65535.
  for (const std::string& n : kIntegers)
    if (values.count(n)) words.insert(n);
  for (const std::string& n : kLongs)
    if (values.count(n)) longs.insert(n);
  return "";
}

}  // namespace difftest
