#include "compiler/expr/branches.h"

#include <optional>
#include <utility>

#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/tree.h"

namespace kestrel {

namespace {

// One byte of an operand: a register (or a variable's byte) by name, or a constant.
struct ByteOperand {
  std::string name;  // empty for a constant
  int value = 0;
  bool IsConstant() const { return name.empty(); }
};

// A comparison's operand, low and high byte; a byte's high byte is the constant 0.
struct Operand {
  ByteOperand low, high;
  bool wide = false;  // a word variable or a constant above 255
};

// Array elements are read into these before the line; the usage analysis sees the
// element itself, which it leaves to the other compilers, so they are left alone here too.
bool IsArrayTemporary(const std::string& name) { return Left(UCase(name), 12) == "SYSARRAYTEMP"; }

std::optional<Operand> OperandOf(const Node& n) {
  if (n.signs != 0) return std::nullopt;
  if (n.op == Op::Number) {
    if (!n.constant || !n.constant->Whole() || n.constant->num < 0 || n.constant->num > 65535) return std::nullopt;
    const int value = static_cast<int>(n.constant->num);
    return Operand{{"", value & 255}, {"", value >> 8}, value > 255};
  }
  if (n.op != Op::Name || IsArrayTemporary(n.text)) return std::nullopt;
  const std::string name = UCase(n.text);
  if (n.type == ValueType::Byte) return Operand{{name, 0}, {"", 0}, false};
  if (n.type == ValueType::Word) return Operand{{name, 0}, {name + "_H", 0}, true};
  return std::nullopt;
}

// A bit the branches test: a register and a bit number 0 to 7.
struct BitOperand {
  std::string reg;
  int bit = 0;
};

std::optional<BitOperand> BitOperandOf(const Node& n) {
  if (n.op != Op::BitOf || n.signs != 0 || IsArrayTemporary(n.text)) return std::nullopt;
  const std::string reg = UCase(n.text);
  if (n.ownerType == ValueType::Byte && n.bit <= 7) return BitOperand{reg, n.bit};
  if (n.ownerType == ValueType::Word && n.bit <= 15)
    return n.bit > 7 ? BitOperand{reg + "_H", n.bit - 8} : BitOperand{reg, n.bit};
  return std::nullopt;
}

// The 0 or 1 a bit is compared with, when the comparison is "bit = 0/1" or "bit <> 0/1".
std::optional<bool> BitComparedWith(const Node& n) {
  if (n.op != Op::Equal && n.op != Op::NotEqual) return std::nullopt;
  if (!BitOperandOf(n.children[0])) return std::nullopt;
  const Node& value = n.children[1];
  if (value.op != Op::Number || value.signs != 0 || !value.constant) return std::nullopt;
  if (*value.constant != Rational{0, 1} && *value.constant != Rational{1, 1}) return std::nullopt;
  return value.constant->num == 1;
}

// Two operands whose result the compiler would know: both constants, or a byte against
// a constant above 255 (high bytes both constant and different).
bool ResultKnown(const Operand& a, const Operand& b) {
  if (a.low.IsConstant() && b.low.IsConstant()) return true;
  return a.high.IsConstant() && b.high.IsConstant() && a.high.value != b.high.value;
}

// What the value of a part of a condition can be: 0 or 255 (comparisons and the
// logic of them), or 0 and some value that is not zero (anything holding a bit).
enum class Truth { None, FullByte, NonZero };

Truth TruthOf(const Node& n) {
  if (BitOperandOf(n)) return Truth::NonZero;
  if (BitComparedWith(n)) return Truth::FullByte;
  if (IsComparison(n.op)) {
    const std::optional<Operand> a = OperandOf(n.children[0]), b = OperandOf(n.children[1]);
    return a && b && !ResultKnown(*a, *b) ? Truth::FullByte : Truth::None;
  }
  if (n.signs != 0) return Truth::None;
  if (n.op == Op::Not) return TruthOf(n.children[0]) == Truth::FullByte ? Truth::FullByte : Truth::None;
  if (n.op == Op::And || n.op == Op::Or) {
    const Truth a = TruthOf(n.children[0]), b = TruthOf(n.children[1]);
    if (a == Truth::None || b == Truth::None) return Truth::None;
    return a == Truth::FullByte && b == Truth::FullByte ? Truth::FullByte : Truth::NonZero;
  }
  return Truth::None;
}

std::optional<Node> ConditionTree(const CompilerState& s, const std::string& condition) {
  std::string text = UCase(condition);
  TranslateWordOperators(text);
  ParseResult parsed = ParseExpression(text, NameFactsOf(s));
  if (!parsed.tree || TruthOf(*parsed.tree) == Truth::None) return std::nullopt;
  return std::move(parsed.tree);
}

// The operator that compares b with a as op compares a with b.
Op Mirrored(Op op) {
  switch (op) {
    case Op::Less: return Op::More;
    case Op::More: return Op::Less;
    case Op::LessOrEqual: return Op::MoreOrEqual;
    case Op::MoreOrEqual: return Op::LessOrEqual;
    default: return op;
  }
}

// Against 0 or 1 an ordering of unsigned values is a test for zero: a > 0 and a >= 1
// are a <> 0, a <= 0 and a < 1 are a = 0 (b becomes the constant 0).
Op AsZeroTest(Op op, Operand& b) {
  if (!b.low.IsConstant() || b.high.value != 0 || b.low.value > 1) return op;
  const bool one = b.low.value == 1;
  Op test = op;
  if (op == (one ? Op::MoreOrEqual : Op::More)) test = Op::NotEqual;
  if (op == (one ? Op::Less : Op::LessOrEqual)) test = Op::Equal;
  if (test != op) b = Operand{{"", 0}, {"", 0}, false};
  return test;
}

// Writes the branch code of one condition.
class BranchWriter {
 public:
  BranchWriter(CompilerState& s, std::string target) : s_(s), target_(std::move(target)) {}

  std::vector<std::string> Take() { return std::move(lines_); }

  // Jumps to `to` when the part is true (when) or false (!when); runs on otherwise.
  void Logic(const Node& n, bool when, const std::string& to) {
    if (n.op == Op::Not) return Logic(n.children[0], !when, to);
    if (n.op == Op::And || n.op == Op::Or) {
      // AND jumps on false, OR on true, as soon as its first part decides.
      const bool decidesOn = n.op == Op::Or;
      if (when == decidesOn) {
        Logic(n.children[0], when, to);
        return Logic(n.children[1], when, to);
      }
      const std::string past = NewLabel();
      Logic(n.children[0], decidesOn, past);
      Logic(n.children[1], when, to);
      return Place(past);
    }
    if (const std::optional<BitOperand> bit = BitOperandOf(n)) return JumpOnBit(*bit, when, to);
    if (const std::optional<bool> value = BitComparedWith(n)) {
      const bool setWhenTrue = (n.op == Op::Equal) == *value;
      return JumpOnBit(*BitOperandOf(n.children[0]), setWhenTrue == when, to);
    }
    Compare(n, when, to);
  }

 private:
  std::string NewLabel() { return "SysCond" + target_ + "_" + IntText(++labels_); }
  void Emit(const std::string& line) { lines_.push_back(line); }
  void Place(const std::string& label) { lines_.push_back(label); }
  void Use(const ByteOperand& b) {
    if (!b.IsConstant()) RegisterVariable(s_, b.name);
  }

  // The skip that lets the jump after it run when the flag is set (set) or clear.
  void JumpOnFlag(const std::string& flag, bool set, const std::string& to) {
    Emit(std::string(set ? " btfsc STATUS, " : " btfss STATUS, ") + flag);
    Emit(" goto " + to);
  }

  void JumpOnBit(const BitOperand& bit, bool set, const std::string& to) {
    RegisterVariable(s_, bit.reg);
    Emit(std::string(set ? " btfsc " : " btfss ") + bit.reg + "," + IntText(bit.bit));
    Emit(" goto " + to);
  }

  // Sets Z (and, unless zeroOnly, C) as a - b does: Z when equal, C clear when a < b.
  // a and b are not both constants. Against 0, 1 or 255 Z alone takes one instruction:
  // the byte itself, less one or plus one, is zero.
  void Subtract(const ByteOperand& a, const ByteOperand& b, bool zeroOnly) {
    Use(a);
    Use(b);
    if (zeroOnly && (a.IsConstant() || b.IsConstant())) {
      const ByteOperand& named = a.IsConstant() ? b : a;
      const int constant = a.IsConstant() ? a.value : b.value;
      if (constant == 0) return Emit(" movf " + named.name + ",W");
      if (constant == 1) return Emit(" decf " + named.name + ",W");
      if (constant == 255) return Emit(" incf " + named.name + ",W");
    }
    if (a.IsConstant()) {
      Emit(" movf " + b.name + ",W");
      return Emit(" sublw " + IntText(a.value));
    }
    Emit(b.IsConstant() ? " movlw " + IntText(b.value) : " movf " + b.name + ",W");
    Emit(" subwf " + a.name + ",W");
  }

  // The byte pairs compared, the high pair first; a pair of equal constants says nothing.
  static std::vector<std::pair<ByteOperand, ByteOperand>> Pairs(const Operand& a, const Operand& b) {
    std::vector<std::pair<ByteOperand, ByteOperand>> pairs;
    if ((a.wide || b.wide) && !(a.high.IsConstant() && b.high.IsConstant())) pairs.emplace_back(a.high, b.high);
    pairs.emplace_back(a.low, b.low);
    return pairs;
  }

  void JumpOnEqual(const Operand& a, const Operand& b, bool equal, const std::string& to) {
    const auto pairs = Pairs(a, b);
    if (!equal) {
      for (const auto& [x, y] : pairs) {
        Subtract(x, y, true);
        JumpOnFlag("Z", false, to);
      }
      return;
    }
    const std::string past = pairs.size() > 1 ? NewLabel() : std::string();
    for (size_t k = 0; k + 1 < pairs.size(); k++) {
      Subtract(pairs[k].first, pairs[k].second, true);
      JumpOnFlag("Z", false, past);
    }
    Subtract(pairs.back().first, pairs.back().second, true);
    JumpOnFlag("Z", true, to);
    if (!past.empty()) Place(past);
  }

  // Unsigned a < b: the high bytes decide unless they are equal, then the low bytes;
  // C is clear after the subtraction that decides exactly when a < b.
  void JumpOnLess(const Operand& a, const Operand& b, bool less, const std::string& to) {
    const auto pairs = Pairs(a, b);
    if (pairs.size() > 1) {
      const std::string decided = NewLabel();
      Subtract(pairs[0].first, pairs[0].second, false);
      JumpOnFlag("Z", false, decided);
      Subtract(pairs[1].first, pairs[1].second, false);
      Place(decided);
    } else {
      Subtract(pairs[0].first, pairs[0].second, false);
    }
    JumpOnFlag("C", !less, to);
  }

  void Compare(const Node& n, bool when, const std::string& to) {
    Operand a = *OperandOf(n.children[0]), b = *OperandOf(n.children[1]);
    Op op = n.op;
    if (a.low.IsConstant()) {  // the constant to the right: 5 < A is A > 5
      std::swap(a, b);
      op = Mirrored(op);
    }
    op = AsZeroTest(op, b);
    if (b.low.IsConstant() && b.low.value == 0 && b.high.value == 0 && a.wide && (op == Op::Equal || op == Op::NotEqual)) {
      // A word is zero when both its bytes are.
      Use(a.low);
      Use(a.high);
      Emit(" movf " + a.low.name + ",W");
      Emit(" iorwf " + a.high.name + ",W");
      return JumpOnFlag("Z", (op == Op::Equal) == when, to);
    }
    switch (op) {
      case Op::Equal: return JumpOnEqual(a, b, when, to);
      case Op::NotEqual: return JumpOnEqual(a, b, !when, to);
      case Op::Less: return JumpOnLess(a, b, when, to);
      case Op::MoreOrEqual: return JumpOnLess(a, b, !when, to);
      case Op::More: return JumpOnLess(b, a, when, to);
      case Op::LessOrEqual: return JumpOnLess(b, a, !when, to);
      default: return;
    }
  }

  CompilerState& s_;
  std::string target_;
  std::vector<std::string> lines_;
  int labels_ = 0;
};

}  // namespace

bool CompilesAsBranches(const CompilerState& s, const std::string& condition) {
  return ConditionTree(s, condition).has_value();
}

std::vector<std::string> BranchCode(CompilerState& s, const std::string& condition, bool jumpWhenTrue,
                                    const std::string& target) {
  const std::optional<Node> tree = ConditionTree(s, condition);
  if (!tree) return {};
  BranchWriter writer(s, target);
  writer.Logic(*tree, jumpWhenTrue, target);
  return writer.Take();
}

}  // namespace kestrel
