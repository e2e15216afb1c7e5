// INTEGER and LONG calculations, compiled from the expression tree byte by byte.
#include "compiler/expr/widecalc.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "compiler/chip/variables.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/tree.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

const char* const kByteSuffix[] = {"", "_H", "_U", "_E"};

int BytesOf(ValueType type) { return type == ValueType::Long ? 4 : (BitsOf(type) > 8 ? 2 : 1); }

bool IsWideType(ValueType type) { return type == ValueType::Integer || type == ValueType::Long; }

}  // namespace

std::string WideRoutine(Op op, ValueType width) {
  const bool isLong = width == ValueType::Long;
  if (op == Op::Multiply) return isLong ? "SysMultSub32" : "SysMultSub16";
  return isLong ? "SysDivSub32" : "SysDivSubInt";
}

namespace {

// One byte of an operand: a register (a variable's byte) or a literal.
struct ByteRef {
  bool literal = false;
  int value = 0;
  std::string reg;
};

// A value of the calculation: a constant (wrapped into the width), or a variable or
// working temporary with its bytes.
struct Operand {
  bool constant = false;
  uint32_t value = 0;
  std::string name;
  int bytes = 1;
  bool isSigned = false;  // an INTEGER's value
  bool temp = false;      // a temporary of this statement, free to be changed
  int tempNumber = 0;     // a temporary's number
};

std::optional<Node> ParseWide(const CompilerState& s, const std::string& text) {
  ParseResult parsed = ParseExpression(text, NameFactsOf(s));
  return std::move(parsed.tree);
}

bool HasWideName(const Node& tree) {
  return AnyNode(tree, [](const Node& n) { return n.op == Op::Name && IsWideType(n.type); });
}

bool NeedsLong(const Node& tree) {
  return AnyNode(tree, [](const Node& n) {
    if (n.op == Op::Name || n.op == Op::Call) return n.type == ValueType::Long;
    if (n.op != Op::Number || !n.constant) return false;
    const int64_t v = n.constant->num / n.constant->den;
    return v > 65535 || v < -65535;
  });
}

class WideCode {
 public:
  WideCode(CompilerState& s, ValueType width) : s_(s), width_(width), bytes_(BytesOf(width)) {}

  std::vector<std::string>& Lines() { return lines_; }

  // A temporary whose value has been used may hold the next one.
  void Release(const Operand& v) {
    if (v.temp) freeTemps_.push_back(v.tempNumber);
  }
  bool Failed() const { return failed_; }
  int Bytes() const { return bytes_; }

  Operand Evaluate(const Node& n) {
    if (failed_) return Constant(0);
    if (n.constant) return ConstantOf(*n.constant);
    switch (n.op) {
      case Op::Name: return Variable(n.text);
      case Op::BitOf: return BitValue(n);
      case Op::Negate: {
        Operand t = IntoTemp(Evaluate(n.children[0]));
        Negate(t);
        return t;
      }
      case Op::Not: {
        Operand t = IntoTemp(Evaluate(n.children[0]));
        for (int k = 0; k < bytes_; k++) Emit(" comf " + ByteName(t, k) + ",F");
        return t;
      }
      case Op::Add: case Op::Subtract: case Op::And: case Op::Or: case Op::Xor: {
        Operand a = Evaluate(n.children[0]);
        Operand b = Evaluate(n.children[1]);
        Operand t = IntoTemp(a);
        Apply(n.op, t, b);
        Release(b);
        t.isSigned = a.isSigned || b.isSigned;
        return t;
      }
      case Op::ShiftLeft: case Op::ShiftRight: return Shift(n);
      case Op::Multiply: case Op::Divide: case Op::Modulo: return MultiplyDivide(n);
      case Op::Call: case Op::Element: return CallOf(n);
      default:
        if (IsComparison(n.op)) return TruthValue(n);
        return Refuse("The operator " + OperatorText(n.op) + " is not available for INTEGER and LONG values");
    }
  }

  // The expression worked out straight into the destination when the destination is
  // the left operand of the operator at the top ("L = L + 1"); false otherwise.
  bool EvaluateInPlace(const Node& n, const Operand& destination) {
    const bool binary = n.op == Op::Add || n.op == Op::Subtract || n.op == Op::And || n.op == Op::Or ||
                        n.op == Op::Xor;
    if (n.constant || !binary || destination.bytes != bytes_) return false;
    const Node& left = n.children[0];
    if (left.op != Op::Name || !EqualsNoCase(left.text, destination.name)) return false;
    Operand b = Evaluate(n.children[1]);
    if (failed_) return true;
    Apply(n.op, destination, b);
    return true;
  }

  void Store(const Operand& value, const Operand& destination) {
    for (int k = 0; k < destination.bytes; k++) {
      const ByteRef b = ByteOf(value, k);
      const std::string target = ByteName(destination, k);
      if (b.literal && b.value == 0) {
        Emit(" clrf " + target);
        continue;
      }
      Load(b);
      Emit(" movwf " + target);
    }
  }

  // Leaves flags after which the skip returned lets the next line run only when the
  // comparison n is true.
  std::string CompareForSkip(const Node& n) {
    Operand a = Evaluate(n.children[0]);
    Operand b = Evaluate(n.children[1]);
    if (failed_) return " nop";
    if (n.op == Op::Equal || n.op == Op::NotEqual) {
      Operand t = IntoTemp(a);
      Apply(Op::Xor, t, b);
      TestZero(t);
      return n.op == Op::Equal ? " btfsc STATUS, Z" : " btfss STATUS, Z";
    }
    // x < y and x >= y from the borrow of x - y; > and <= swap the operands.
    Op op = n.op;
    if (op == Op::More || op == Op::LessOrEqual) {
      std::swap(a, b);
      op = op == Op::More ? Op::Less : Op::MoreOrEqual;
    }
    Operand t = IntoTemp(a);
    if (width_ == ValueType::Integer) {
      // A signed comparison is the unsigned one with the sign bits inverted.
      FlipSign(t);
      if (b.constant) {
        b.value ^= 0x8000;
      } else {
        b = IntoTemp(b);
        FlipSign(b);
      }
    }
    Apply(Op::Subtract, t, b);
    return op == Op::Less ? " btfss STATUS, C" : " btfsc STATUS, C";
  }

  // Z is set when the value is 0.
  void TestZero(const Operand& v) {
    bool first = true;
    for (int k = 0; k < bytes_; k++) {
      const ByteRef b = ByteOf(v, k);
      if (b.literal) continue;  // a zero-extended byte
      Emit((first ? " movf " : " iorwf ") + b.reg + ",W");
      first = false;
    }
  }

  // A variable as it is stored, by the spelling of its declaration; its bytes beyond the
  // width are left out.
  Operand Stored(const std::string& name) {
    const int row = FindVariableRow(s_, name, true);
    Operand v;
    v.name = row > 0 ? s_.Variables.NameAt(row) : name;
    const ValueType type = OperandType(s_, v.name);
    v.bytes = std::min(BytesOf(type), bytes_);
    v.isSigned = type == ValueType::Integer;
    for (int k = 0; k < v.bytes; k++) RegisterVariable(s_, v.name + kByteSuffix[k]);
    return v;
  }

  // A variable as an operand: an INTEGER narrower than the width is sign-extended first.
  Operand Variable(const std::string& name) {
    Operand v = Stored(name);
    if (v.isSigned && v.bytes < bytes_) return IntoTemp(v);
    return v;
  }

  Operand Refuse(const std::string& message) {
    if (!failed_) AddError(s_, message + ": " + ReadableStatement(statement));
    failed_ = true;
    return Constant(0);
  }

  std::string statement;

 private:
  void Emit(const std::string& line) { lines_.push_back(line); }

  Operand Constant(uint32_t value) {
    Operand c;
    c.constant = true;
    c.value = bytes_ == 4 ? value : value & 0xFFFF;
    c.bytes = bytes_;
    return c;
  }

  Operand ConstantOf(const Rational& r) {
    if (!r.Whole()) return Refuse("A fraction is no INTEGER or LONG value");
    Operand c = Constant(static_cast<uint32_t>(static_cast<uint64_t>(r.num)));
    c.isSigned = r.num < 0;
    return c;
  }

  // A temporary: one that an operation has used up, else a new one.
  Operand NewTemp() {
    Operand t;
    int number = ++tempCount_;
    if (!freeTemps_.empty()) {
      tempCount_--;
      number = freeTemps_.back();
      freeTemps_.pop_back();
    }
    t.tempNumber = number;
    t.name = "SysWideTemp" + IntText(number);
    t.bytes = bytes_;
    t.temp = true;
    for (int k = 0; k < bytes_; k++) RegisterVariable(s_, t.name + kByteSuffix[k]);
    return t;
  }

  std::string ByteName(const Operand& v, int k) const { return v.name + kByteSuffix[k]; }

  ByteRef ByteOf(const Operand& v, int k) const {
    if (v.constant) return ByteRef{true, static_cast<int>((v.value >> (8 * k)) & 255), ""};
    if (k >= v.bytes) return ByteRef{true, 0, ""};
    return ByteRef{false, 0, ByteName(v, k)};
  }

  void Load(const ByteRef& b) { Emit(b.literal ? " movlw " + IntText(b.value) : " movf " + b.reg + ",W"); }

  // A copy of the value in a temporary of the full width; an INTEGER is sign-extended.
  Operand IntoTemp(const Operand& v) {
    if (v.temp) return v;
    Operand t = NewTemp();
    t.isSigned = v.isSigned;
    const bool signExtends = !v.constant && v.isSigned && v.bytes < bytes_;
    Operand own = t;
    own.bytes = signExtends ? v.bytes : bytes_;
    Store(v, own);
    if (signExtends) {
      Emit(" movlw 0");
      Emit(" btfsc " + ByteName(v, v.bytes - 1) + ",7");
      Emit(" movlw 255");
      for (int k = v.bytes; k < bytes_; k++) Emit(" movwf " + ByteName(t, k));
    }
    return t;
  }

  void FlipSign(const Operand& t) {
    Emit(" movlw 128");
    Emit(" xorwf " + ByteName(t, bytes_ - 1) + ",F");
  }

  // t = t op b, byte by byte; + and - carry from each byte into the next.
  void Apply(Op op, const Operand& t, const Operand& b) {
    for (int k = 0; k < bytes_; k++) {
      const ByteRef r = ByteOf(b, k);
      const std::string target = ByteName(t, k);
      if (op == Op::Add) AddByte(target, r, k == 0);
      else if (op == Op::Subtract) SubtractByte(target, r, k == 0);
      else BitwiseByte(op, target, r);
    }
  }

  // target + r + carry (no carry in for the first byte). The carry is added to r in W
  // first; when that gives 0 (255 and a carry, or 0 and none) the byte stays and the
  // carry is already the right one, so the addition is skipped. Only bit tests of
  // STATUS skip here, so bank selection may turn them into jumps when the target lies in
  // another bank than the operand.
  void AddByte(const std::string& target, const ByteRef& r, bool first) {
    Load(r);
    if (!first) CarryIntoW(r.literal);
    Emit(" addwf " + target + ",F");
  }

  // target - r - borrow (C clear is a borrow) is target + NOT r + C, whose carry is the
  // no-borrow flag.
  void SubtractByte(const std::string& target, const ByteRef& r, bool first) {
    if (first) {
      Load(r);
      Emit(" subwf " + target + ",F");
      return;
    }
    Emit(r.literal ? " movlw " + IntText(~r.value & 255) : " comf " + r.reg + ",W");
    CarryIntoW(r.literal);
    Emit(" addwf " + target + ",F");
  }

  // W = W + C, and the next instruction (the addition) skipped when W is then 0.
  void CarryIntoW(bool literal) {
    Emit(" btfsc STATUS, C");
    Emit(" addlw 1");
    if (literal) Emit(" iorlw 0");  // movlw sets no Z: Z of W without the carry too
    Emit(" btfss STATUS, Z");
  }

  void BitwiseByte(Op op, const std::string& target, const ByteRef& r) {
    if (r.literal) {
      if (op == Op::And && r.value == 255) return;
      if (op != Op::And && r.value == 0) return;
      if (op == Op::And && r.value == 0) {
        Emit(" clrf " + target);
        return;
      }
    }
    Load(r);
    const char* mnemonic = op == Op::And ? " andwf " : op == Op::Or ? " iorwf " : " xorwf ";
    Emit(mnemonic + target + ",F");
  }

  // Two's complement in place: every bit inverted, then one added, the carry of the
  // increment running up while a byte wraps round to 0.
  void Negate(const Operand& t) {
    for (int k = 0; k < bytes_; k++) Emit(" comf " + ByteName(t, k) + ",F");
    Emit(" incf " + ByteName(t, 0) + ",F");
    for (int k = 1; k < bytes_; k++) {
      Emit(" btfsc STATUS, Z");
      Emit(" incf " + ByteName(t, k) + ",F");
    }
  }

  Operand BitValue(const Node& n) {
    int bit = n.bit;
    const std::string reg = BitByteName(n.text, bit);
    RegisterVariable(s_, reg);
    Operand t = NewTemp();
    Store(Constant(0), t);
    Emit(" btfsc " + reg + "," + IntText(bit));
    Emit(" incf " + t.name + ",F");
    return t;
  }

  Operand CallOf(const Node& n) {
    if (n.op != Op::Call || UCase(n.text) != "ABS" || n.children.size() != 1)
      return Refuse("The function " + n.text + " is not available in INTEGER and LONG calculations");
    return Absolute(Evaluate(n.children[0]));
  }

  // ABS: a signed value whose sign is set is negated, without a jump: every byte is
  // inverted through a mask of the sign, and the mask's lowest bit added. An unsigned
  // value is its own.
  Operand Absolute(const Operand& a) {
    if (!a.isSigned) return a;
    if (a.constant) {
      const int64_t value = bytes_ == 4 ? int64_t(int32_t(a.value)) : int64_t(int16_t(a.value));
      return Constant(static_cast<uint32_t>(value < 0 ? -value : value));
    }
    Operand t = IntoTemp(a);
    Operand mask = NewTemp();
    Emit(" movlw 0");
    Emit(" btfsc " + ByteName(t, bytes_ - 1) + ",7");
    Emit(" movlw 255");
    Emit(" movwf " + mask.name);
    for (int k = 0; k < bytes_; k++) {
      Emit(" movf " + mask.name + ",W");
      Emit(" xorwf " + ByteName(t, k) + ",F");
    }
    Emit(" movf " + mask.name + ",W");
    Emit(" andlw 1");
    Emit(" addwf " + ByteName(t, 0) + ",F");
    for (int k = 1; k < bytes_; k++) AddByte(ByteName(t, k), ByteRef{true, 0, ""}, false);
    t.isSigned = false;
    return t;
  }

  // *, / and MOD through the library's routines (longmath.h, and SysMultSub16 for the
  // low word of an INTEGER product): the operands go into SysCalcTempA and
  // SysCalcTempB, the result comes from SysCalcTempX (product, remainder) or
  // SysCalcTempA (quotient). In an INTEGER calculation the division is signed.
  Operand MultiplyDivide(const Node& n) {
    const Operand a = Evaluate(n.children[0]);
    const Operand b = Evaluate(n.children[1]);
    if (failed_) return Constant(0);
    if (n.op != Op::Multiply && b.constant && b.value == 0) return Refuse("Division by zero");
    const Operand left = Working("SysCalcTempA"), right = Working("SysCalcTempB"), extra = Working("SysCalcTempX");
    Store(a, left);
    Store(b, right);
    Release(a);
    Release(b);
    Emit(" call " + WideRoutine(n.op, width_));
    Operand t = NewTemp();
    Store(n.op == Op::Divide ? left : extra, t);
    t.isSigned = width_ == ValueType::Integer && (a.isSigned || b.isSigned);
    return t;
  }

  // A working register of the library's routines, as wide as the calculation.
  Operand Working(const std::string& name) {
    Operand w;
    w.name = name;
    w.bytes = bytes_;
    for (int k = 0; k < bytes_; k++) RegisterVariable(s_, name + kByteSuffix[k]);
    return w;
  }

  Operand Shift(const Node& n) {
    const Node& count = n.children[1];
    if (!count.constant) return ShiftByVariable(n);
    if (!count.constant->Whole() || count.constant->num < 0)
      return Refuse("An INTEGER or LONG value is shifted by a whole number of places");
    Operand t = IntoTemp(Evaluate(n.children[0]));
    const int places = static_cast<int>(std::min<int64_t>(count.constant->num, 8 * bytes_));
    for (int p = 0; p < places; p++) ShiftOnePlace(t, n.op);
    return t;
  }

  // One place to the left or right; >> of an INTEGER brings its sign in from the top.
  void ShiftOnePlace(const Operand& t, Op op) {
    if (op == Op::ShiftRight && t.isSigned && width_ == ValueType::Integer)
      Emit(" rlf " + ByteName(t, bytes_ - 1) + ",W");  // C = the sign
    else
      Emit(" bcf STATUS, C");
    if (op == Op::ShiftLeft) {
      for (int k = 0; k < bytes_; k++) Emit(" rlf " + ByteName(t, k) + ",F");
    } else {
      for (int k = bytes_ - 1; k >= 0; k--) Emit(" rrf " + ByteName(t, k) + ",F");
    }
  }

  // A shift by the value of a variable or an expression: a loop that counts its low
  // byte down. A count with any higher bit set (256 or more, or a negative INTEGER)
  // shifts 255 places, which leaves 0 (or only sign bits of an INTEGER shifted right).
  Operand ShiftByVariable(const Node& n) {
    Operand t = IntoTemp(Evaluate(n.children[0]));
    const Operand count = Evaluate(n.children[1]);
    if (failed_) return t;
    const std::string counter = "SysWideShiftCount";
    RegisterVariable(s_, counter);
    bool high = false;
    for (int k = 1; k < count.bytes && k < bytes_; k++) {
      Emit((high ? " iorwf " : " movf ") + ByteName(count, k) + ",W");
      high = true;
    }
    if (high) {
      Emit(" movlw 255");  // movlw leaves Z, the test of the higher bytes
      Emit(" btfsc STATUS, Z");
    }
    Emit(" movf " + ByteName(count, 0) + ",W");
    Emit(" movwf " + counter);
    Release(count);
    const std::string label = IntText(++s_.ShiftLoopCount);
    Emit(" incf " + counter + ",F");
    Emit(" goto SysShiftTest" + label);
    Emit("SysShiftStep" + label);
    ShiftOnePlace(t, n.op);
    Emit("SysShiftTest" + label);
    Emit(" decfsz " + counter + ",F");
    Emit(" goto SysShiftStep" + label);
    return t;
  }

  // A comparison as a value: all ones when true, else 0.
  Operand TruthValue(const Node& n) {
    const std::string skip = CompareForSkip(n);
    Operand t = NewTemp();
    Emit(" movlw 0");
    Emit(skip);
    Emit(" movlw 255");
    for (int k = 0; k < bytes_; k++) Emit(" movwf " + ByteName(t, k));
    return t;
  }

  CompilerState& s_;
  ValueType width_;
  int bytes_;
  int tempCount_ = 0;
  std::vector<int> freeTemps_;  // temporaries whose value is used up
  bool failed_ = false;
  std::vector<std::string> lines_;
};

// The skip of the opposite bit value: btfss for btfsc and the other way round.
std::string InvertedSkip(const std::string& skip) {
  const size_t at = skip.find("btfs");
  std::string inverted = skip;
  inverted[at + 4] = skip[at + 4] == 's' ? 'c' : 's';
  return inverted;
}

ValueType WidthOf(const Node& tree, ValueType destination) {
  return destination == ValueType::Long || NeedsLong(tree) ? ValueType::Long : ValueType::Integer;
}

// The constant parts of the tree worked out as the code computes them: in 16 bits,
// signed (a quotient cut toward zero), or in 32 bits, unsigned. A division by the
// constant 0 stays for the code to report. Returns the value of a constant tree.
std::optional<uint32_t> FoldWide(Node& n, ValueType width) {
  const bool isLong = width == ValueType::Long;
  const auto mask = [&](int64_t v) { return static_cast<uint32_t>(isLong ? v & 0xFFFFFFFFLL : v & 0xFFFF); };
  const auto signedOf = [&](uint32_t v) { return isLong ? int64_t(v) : int64_t(int16_t(v)); };
  std::vector<std::optional<uint32_t>> kids;
  for (Node& child : n.children) kids.push_back(FoldWide(child, width));
  std::optional<uint32_t> value;
  const bool known = !kids.empty() && std::all_of(kids.begin(), kids.end(), [](const auto& k) { return k.has_value(); });
  if (n.op == Op::Number) {
    if (n.constant && n.constant->Whole()) value = mask(n.constant->num);
  } else if (known && n.op == Op::Negate) {
    value = mask(-int64_t(*kids[0]));
  } else if (known && n.op == Op::Not) {
    value = mask(~int64_t(*kids[0]));
  } else if (known && kids.size() == 2) {
    const uint32_t a = *kids[0], b = *kids[1];
    const int64_t x = signedOf(a), y = signedOf(b);
    switch (n.op) {
      case Op::Add: value = mask(int64_t(a) + b); break;
      case Op::Subtract: value = mask(int64_t(a) - b); break;
      case Op::Multiply: value = mask(int64_t(uint64_t(a) * b)); break;
      case Op::Divide: if (b != 0 && !(x == -32768 && y == -1 && !isLong)) value = mask(isLong ? a / b : x / y); break;
      case Op::Modulo: if (b != 0 && !(x == -32768 && y == -1 && !isLong)) value = mask(isLong ? a % b : x % y); break;
      case Op::And: value = a & b; break;
      case Op::Or: value = a | b; break;
      case Op::Xor: value = a ^ b; break;
      case Op::Equal: value = mask(x == y ? -1 : 0); break;
      case Op::NotEqual: value = mask(x != y ? -1 : 0); break;
      case Op::Less: value = mask(x < y ? -1 : 0); break;
      case Op::More: value = mask(x > y ? -1 : 0); break;
      case Op::LessOrEqual: value = mask(x <= y ? -1 : 0); break;
      case Op::MoreOrEqual: value = mask(x >= y ? -1 : 0); break;
      default: break;
    }
  }
  if (!value) return std::nullopt;
  // A value of a 16-bit calculation keeps its sign: ABS and the result's sign read it.
  n.constant = Rational{isLong ? int64_t(*value) : int64_t(int16_t(*value)), 1};
  return value;
}

// The tree folded in the width; the parser's error or the fold's refusal is reported.
std::optional<Node> ReadTree(CompilerState& s, const std::string& text, const std::string& statement,
                             ValueType& width, ValueType destination) {
  std::optional<Node> tree = ParseWide(s, text);
  if (!tree) {
    AddError(s, "Invalid expression: " + ReadableStatement(statement));
    return std::nullopt;
  }
  width = WidthOf(*tree, destination);
  FoldWide(*tree, width);
  return tree;
}

}  // namespace

ValueType WideLineWidth(const CompilerState& s, const std::string& line) {
  for (const std::string& word : LineWords(line)) {
    if (s.Variables.DeclaredWideKind(word) == VariableKind::Long) return ValueType::Long;
    if (IsConstant(word) && ConstantValue(word) > 65535) return ValueType::Long;
  }
  return ValueType::Integer;
}

bool IsWideCalculation(const CompilerState& s, const std::string& destination, const std::string& expression) {
  if (!destination.empty() && IsWideType(OperandType(s, destination))) return true;
  std::optional<Node> tree = ParseWide(s, expression);
  return tree && HasWideName(*tree);
}

std::vector<std::string> CompileWideAssignment(CompilerState& s, const std::string& destination,
                                               const std::string& expression, const std::string& statement) {
  ValueType width = ValueType::Integer;
  std::optional<Node> tree = ReadTree(s, expression, statement, width, OperandType(s, destination));
  if (!tree) return {};
  WideCode code(s, width);
  code.statement = statement;
  const Operand target = code.Stored(destination);
  if (!code.EvaluateInPlace(*tree, target)) {
    const Operand value = code.Evaluate(*tree);
    if (!code.Failed()) code.Store(value, target);
  }
  if (code.Failed()) return {};
  return code.Lines();
}

std::vector<std::string> CompileWideCondition(CompilerState& s, const std::string& condition, bool senseTrue) {
  const std::string statement = Trim(condition);
  ValueType width = ValueType::Integer;
  std::optional<Node> tree = ReadTree(s, condition, statement, width, ValueType::Byte);
  if (!tree) return {" nop", " btfss STATUS, Z"};
  WideCode code(s, width);
  code.statement = statement;
  std::string skip;
  if (IsComparison(tree->op) && !tree->constant) {
    skip = code.CompareForSkip(*tree);
  } else {
    const Operand value = code.Evaluate(*tree);
    if (value.constant) {
      code.Lines().push_back(value.value != 0 ? " bsf STATUS, Z" : " bcf STATUS, Z");
      skip = " btfsc STATUS, Z";
    } else {
      code.TestZero(value);
      skip = " btfss STATUS, Z";
    }
  }
  if (!senseTrue) skip = InvertedSkip(skip);
  if (code.Failed()) return {" nop", skip};
  std::vector<std::string> lines = code.Lines();
  lines.push_back(skip);
  return lines;
}

bool IsZeroFlagTarget(const std::string& target) {
  std::string upper = UCase(target);
  Replace(upper, " ", "");
  return upper == "STATUS,2" || upper == "STATUS,Z";
}

// W is 0 for false and 1 for true, then xorlw 1 makes it 0, and so sets Z, for true;
// movlw leaves the flags of the test as they are.
std::vector<std::string> ZeroFlagFromTest(const std::string& skipIfFalse) {
  return {" movlw 0", skipIfFalse, " movlw 1", " xorlw 1"};
}

// The skip after the value's test and its opposite each guard one write of the bit:
// bsf and bcf leave the flags as they are.
std::vector<std::string> CompileWideBitAssignment(CompilerState& s, const std::string& target,
                                                  const std::string& expression) {
  std::vector<std::string> lines = CompileWideCondition(s, expression, true);
  const std::string skip = lines.back();
  if (IsZeroFlagTarget(target)) {
    lines.pop_back();
    for (const std::string& line : ZeroFlagFromTest(skip)) lines.push_back(line);
    return lines;
  }
  lines.insert(lines.end(), {" bsf " + target, InvertedSkip(skip), " bcf " + target});
  return lines;
}

namespace {

// The value of "NumberToText value" or "NumberToText(value)", empty for another line.
std::string NumberTextValue(const std::string& line) {
  const std::string upper = UCase(Trim(line));
  if (Left(upper, 12) != "NUMBERTOTEXT") return "";
  std::string value = Trim(Mid(Trim(line), 13));
  if (Left(value, 1) == "(" && Right(value, 1) == ")") value = Trim(value.substr(1, value.size() - 2));
  if (Left(upper, 13) != "NUMBERTOTEXT " && Left(upper, 13) != "NUMBERTOTEXT(") return "";
  return value;
}

// The lines that write an INTEGER or LONG value as text; none for any other line. A
// LONG expression is worked out into SysLongText first, whose four bytes are copied.
std::vector<std::string> WideNumberTextLines(CompilerState& s, const std::string& line) {
  const std::string value = NumberTextValue(line);
  if (value.empty() || !IsWideCalculation(s, "", value)) return {};
  std::optional<Node> tree = ParseWide(s, value);
  if (!tree) return {};
  if (!NeedsLong(*tree)) return {"SysCalcTempA = " + value, "SysIntToText"};
  std::string source = value;
  std::vector<std::string> lines;
  if (tree->op != Op::Name) {
    DeclareVariable(s, "SysLongText", "LONG");
    source = "SysLongText";
    lines.push_back(source + " = " + value);
  }
  lines.insert(lines.end(), {"SysCalcTempA = " + source, "SysCalcTempA_U = " + source + "_U",
                             "SysCalcTempA_E = " + source + "_E", "SysLongToText"});
  return lines;
}

}  // namespace

void RouteWideNumberText(CompilerState& s) {
  if (!s.Variables.HasWideVariables()) return;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    SetCurrentLine(s, L);
    const std::vector<std::string> lines = WideNumberTextLines(s, s.ProgramLines[L]);
    if (lines.empty()) continue;
    s.ProgramLines[L] = lines[0];
    for (size_t k = 1; k < lines.size(); k++) InsertLine(s, lines[k], L + static_cast<int>(k));
    L += static_cast<int>(lines.size()) - 1;
  }
  for (int L = 1; L <= s.SubroutineLineCount; L++) {
    const std::vector<std::string> lines = WideNumberTextLines(s, s.SubroutineLines[L]);
    if (lines.empty()) continue;
    s.SubroutineLines[L] = lines[0];
    for (size_t k = 1; k < lines.size(); k++) InsertSubroutineLine(s, lines[k], L + static_cast<int>(k));
    L += static_cast<int>(lines.size()) - 1;
  }
}

}  // namespace kestrel
