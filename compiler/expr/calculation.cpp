#include "compiler/expr/calculation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calcemit.h"
#include "compiler/expr/calcsteps.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/tree.h"

namespace kestrel {

namespace {

// "@" is MOD, "[" and "]" the shifts << and >>.
const std::string kOperatorChars = "{}=~<>*/@[]+-&|#!";

// The precedence classes, highest first: MOD and the shifts go with * and /, left to right.
const char* const kClasses[] = {"*/@[]", "+-", "=~<>{}", "&|#!"};

bool Wide(const Calc& c) { return c.s.WordCalculation == 1; }

void Emit(Calc& c, const std::string& line) {
  c.s.CalcLineCount++;
  c.s.ScratchLines[c.s.CalcLineCount] = line;
}

void Register(CompilerState& s, const std::string& name, const std::string& type = "") {
  RegisterVariable(s, name, type);
}

std::string NewTemp(Calc& c) {
  c.s.SysTempCount++;
  std::string name = "SysTemp" + IntText(c.s.SysTempCount);
  c.temps.insert(UCase(name));
  return name;
}

// Registers T as the result of an operation, a word in 16-bit mode.
void RegisterResult(Calc& c, const std::string& t, bool word) {
  Register(c.s, t, word ? "WORD" : "");
  if (word) c.wordTemps.insert(UCase(t));
}

// Deeper nesting than any program needs; far below what the stack holds.
constexpr int kMaxBracketDepth = 256;

int BracketDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  for (char ch : text) {
    if (ch == '(') deepest = std::max(deepest, ++depth);
    if (ch == ')') depth--;
  }
  return deepest;
}

void Fail(Calc& c, const std::string& what) {
  if (c.failed) return;
  c.failed = true;
  AddError(c.s, what + ReadableStatement(c.statement));
}

// The register that holds a non-constant operand's high byte in 16-bit mode: a word's
// _H partner; for a truth value its own register (true is 65535 in 16 bits, so that
// NOT, AND and OR of comparisons stay logical); empty for a byte, whose high byte is 0.
std::string HighRegister(const Calc& c, const std::string& op) {
  if (IsWordOperand(c, op)) return op + "_H";
  if (c.truthTemps.count(UCase(op))) return op;
  return "";
}

// Whole values as plain digits, so that no exponent (with its "+" or "-") ever enters
// the expression text.
std::string NumberText(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return IntText(static_cast<long long>(value));
  return SingleText(value);
}

// ---- loading operands ------------------------------------------------------------------

// W = low byte of op; a variable is registered.
void LoadLow(Calc& c, const std::string& op) {
  if (IsConstant(op)) {
    Emit(c, " movlw " + OperandByte(op, 0));
  } else {
    Emit(c, " movf " + op + ",W");
    Register(c.s, op);
  }
}

void LoadLowInto(Calc& c, const std::string& op, const std::string& target) {
  LoadLow(c, op);
  Emit(c, " movwf " + target);
}

void LoadHighInto(Calc& c, const std::string& op, const std::string& target) {
  if (IsConstant(op)) {
    Emit(c, " movlw " + OperandByte(op, 1));
    Emit(c, " movwf " + target);
  } else if (!HighRegister(c, op).empty()) {
    Emit(c, " movf " + HighRegister(c, op) + ",W");
    Emit(c, " movwf " + target);
  } else {
    Emit(c, " clrf " + target);
  }
}

void RegisterWorkingRegisters(Calc& c, bool division) {
  if (c.s.UsesWordVariables == 0) {
    for (const char* name : {"SysCalcTempA", "SysCalcTempB", "SysCalcTempX"}) {
      Register(c.s, name);
      // A 16-bit calculation without declared words still needs the high bytes.
      if (Wide(c)) Register(c.s, std::string(name) + "_H");
    }
  }
  if (division) Register(c.s, "SysDivLoop");
}

// ---- folding -----------------------------------------------------------------------------

// The folded text of two constants, or empty when the operation is never folded. The
// expression tree folds it in the width of the calculation (tree.h): each result is
// wrapped round as the chip computes it, a division divides the numbers as written, and
// a number written with a fraction keeps its reading as a real number.
std::string Fold(Calc& c, char op, const std::string& left, const std::string& right) {
  if ((op == '/' || op == '@') && ConstantValue(right) == 0) {
    Fail(c, "Division by zero: ");
    return "0";
  }
  if (std::string("*/+-@[]").find(op) == std::string::npos) return "";
  const WidthFold folded = FoldInWidth(left + op + right, Wide(c) ? ValueType::Word : ValueType::Byte);
  if (folded.refusal == "division by zero") {
    Fail(c, "Division by zero: ");
    return "0";
  }
  // A fraction in the form the operand tests read back (".25", not "0.25").
  return folded.text.find('.') == std::string::npos ? folded.text : NumberText(Val(folded.text));
}

// ---- code for each operator class -----------------------------------------------------------

}  // namespace

std::string CoreRoutine(const CompilerState& s, const std::string& routine) {
  static const std::set<std::string> kEnhancedForms = {
      "SYSMULTSUB",        "SYSMULTSUBLOOP",      "SYSMULTSUB16",         "SYSDIVSUB16",          "SYSCOMPLESSTHAN16",
      "SYSCOMPMORETHAN16", "SYSCOMPLESSOREQUAL16", "SYSCOMPMOREOREQUAL16"};
  if (!IsEnhancedCore(s.Chip) || !kEnhancedForms.count(UCase(routine))) return routine;
  return routine + (routine == UCase(routine) ? "ENH" : "Enh");
}

namespace {

// "*", "/" and MOD ("@"): MOD is the division's remainder.
// The library routine of "*", "/" and MOD. An optimised byte product takes the loop form,
// a third of the words of the unrolled one.
std::string MultiplyDivideRoutine(Calc& c, bool divide) {
  if (divide) return Wide(c) ? "SysDivSub16" : "SysDivSub";
  if (Wide(c)) return "SysMultSub16";
  return c.s.Optimise ? "SysMultSubLoop" : "SysMultSub";
}

// The loop form turns once per bit of the multiplier B up to its highest set one: a
// constant factor with fewer than eight bits goes there.
bool ConstantBelongsInB(Calc& c, const std::string& left, const std::string& right) {
  return c.s.Optimise && !Wide(c) && IsConstant(left) && !IsConstant(right) && (static_cast<int>(ConstantValue(left)) & 0xFF) < 0x80;
}

std::string CompileMultiplyDivide(Calc& c, char op, const std::string& leftOperand, const std::string& rightOperand) {
  bool divide = op == '/' || op == '@';
  const bool swap = !divide && ConstantBelongsInB(c, leftOperand, rightOperand);
  const std::string& left = swap ? rightOperand : leftOperand;
  const std::string& right = swap ? leftOperand : rightOperand;
  RegisterWorkingRegisters(c, divide);
  LoadLowInto(c, left, "SysCalcTempA");
  LoadLowInto(c, right, "SysCalcTempB");
  if (Wide(c)) {
    LoadHighInto(c, left, "SysCalcTempA_H");
    LoadHighInto(c, right, "SysCalcTempB_H");
  }
  Emit(c, " call " + CoreRoutine(c.s, MultiplyDivideRoutine(c, divide)));
  std::string t = NewTemp(c);
  std::string result = op == '/' ? "SysCalcTempA" : "SysCalcTempX";
  if (Wide(c)) {
    Emit(c, " movf " + result + "_H,W");
    Emit(c, " movwf " + t + "_H");
    Register(c.s, t + "_H");
  }
  Emit(c, " movf " + result + ",W");
  Emit(c, " movwf " + t);
  RegisterResult(c, t, Wide(c));
  return t;
}

// W = the high byte of op: a literal, its high register, or 0 for a byte.
void LoadHighW(Calc& c, const std::string& op) {
  if (IsConstant(op)) {
    Emit(c, " movlw " + OperandByte(op, 1));
  } else if (!HighRegister(c, op).empty()) {
    Emit(c, " movf " + HighRegister(c, op) + ",W");
    Register(c.s, HighRegister(c, op));
  } else {
    Emit(c, " clrw");
  }
}

// The enhanced core's high-byte step of a word add or subtract: addwfc/subwfb take the
// carry (or borrow) of the low bytes, which nothing after the low byte's addwf/subwf
// may change (movf, movwf, movlw, clrw and clrf leave C alone).
void HighBytesWithCarry(Calc& c, bool add, const std::string& left, const std::string& right,
                        const std::string& th) {
  const std::string mnemonic = add ? " addwfc " : " subwfb ";
  const std::string leftHigh = IsConstant(left) ? "" : HighRegister(c, left);
  const std::string rightHigh = IsConstant(right) ? "" : HighRegister(c, right);
  if (!leftHigh.empty() || (add && !rightHigh.empty())) {
    // One operand's high register takes the other's high byte in W (an add may swap them).
    const bool leftInRegister = !leftHigh.empty();
    LoadHighW(c, leftInRegister ? right : left);
    const std::string f = leftInRegister ? leftHigh : rightHigh;
    Register(c.s, f);
    Emit(c, mnemonic + f + ",W");
    Emit(c, " movwf " + th);
    return;
  }
  LoadHighInto(c, left, th);
  LoadHighW(c, right);
  Emit(c, mnemonic + th + ",F");
}

// The high byte of a constant operand, 0 for any other.
int ConstantHighByte(const std::string& op) { return IsConstant(op) ? ValInt(OperandByte(op, 1)) & 0xFF : 0; }

// The classic core's high-byte step, optimised: the carry (or borrow) of the low bytes is
// added to one high byte while it is loaded into W (incf X,W after a btfsc/btfss of C; a
// high byte of 255 and a carry give 0, the same result modulo 65536), and the other high
// byte is added or subtracted from W. 4 or 5 words instead of 5 to 8.
void ClassicHighBytesWithCarry(Calc& c, bool add, const std::string& left, const std::string& right,
                               const std::string& th) {
  const std::string leftHigh = IsConstant(left) ? "" : HighRegister(c, left);
  const std::string rightHigh = IsConstant(right) ? "" : HighRegister(c, right);
  const int leftConstant = ConstantHighByte(left);
  const int rightConstant = ConstantHighByte(right);
  const std::string carryTest = add ? " btfsc STATUS,C" : " btfss STATUS,C";
  // W = one high byte plus the carry: a register's by incf, a constant's by a second movlw.
  auto loadWithCarry = [&](const std::string& reg, int constant) {
    if (!reg.empty()) {
      Register(c.s, reg);
      for (const std::string& line : {" movf " + reg + ",W", carryTest, " incf " + reg + ",W"}) Emit(c, line);
    } else {
      for (const std::string& line : {" movlw " + IntText(constant), carryTest, " movlw " + IntText((constant + 1) & 0xFF)})
        Emit(c, line);
    }
  };
  if (add) {
    // The sum is the same either way round: the carry goes with the right high byte, or
    // with the left one when only that is a register.
    const bool carryOnRight = !rightHigh.empty() || leftHigh.empty();
    loadWithCarry(carryOnRight ? rightHigh : leftHigh,
                  carryOnRight ? (rightHigh.empty() ? (leftConstant + rightConstant) & 0xFF : 0) : 0);
    const std::string otherHigh = carryOnRight ? leftHigh : "";
    const int otherConstant = carryOnRight ? (rightHigh.empty() ? 0 : leftConstant) : rightConstant;
    if (!otherHigh.empty()) {
      Register(c.s, otherHigh);
      Emit(c, " addwf " + otherHigh + ",W");
    } else if (otherConstant != 0) {
      Emit(c, " addlw " + IntText(otherConstant));
    }
  } else {
    // left high - (right high + borrow).
    loadWithCarry(rightHigh, rightConstant);
    if (!leftHigh.empty()) {
      Register(c.s, leftHigh);
      Emit(c, " subwf " + leftHigh + ",W");
    } else {
      Emit(c, " sublw " + IntText(leftConstant));
    }
  }
  Emit(c, " movwf " + th);
}

// Without a high register on either side the clrf/incf (decf) step is as short or
// shorter unless the constants' high bytes need adding in: then it takes two words more
// for each.
bool CarryThroughWIsShorter(Calc& c, bool add, const std::string& left, const std::string& right) {
  const bool leftHigh = !IsConstant(left) && !HighRegister(c, left).empty();
  const bool rightHigh = !IsConstant(right) && !HighRegister(c, right).empty();
  if (leftHigh || rightHigh) return true;
  const int leftConstant = ConstantHighByte(left);
  const int rightConstant = ConstantHighByte(right);
  return add ? ((leftConstant + rightConstant) & 0xFF) != 0 : leftConstant != 0 && rightConstant != 0;
}

std::string CompileAddSubtract(Calc& c, char op, const std::string& left, const std::string& right) {
  bool add = op == '+';
  std::string low = left, rlow = right;
  if (Wide(c)) {
    // The low byte's addwf/subwf sets C whatever it was; the enhanced core's high-byte
    // step reads only that.
    if (!IsEnhancedCore(c.s.Chip)) Emit(c, " bcf STATUS, C");
    low = OperandByte(left, 0);
    rlow = OperandByte(right, 0);
  }
  if (IsConstant(left)) {
    std::string l = NewTemp(c);
    Emit(c, " movlw " + ByteLiteral(low));
    Emit(c, " movwf " + l);
    Register(c.s, l);
    low = l;
  }
  if (IsConstant(right)) {
    Emit(c, " movlw " + ByteLiteral(rlow));
  } else {
    Emit(c, " movf " + rlow + ",W");
    Register(c.s, rlow);
  }
  Register(c.s, low);
  Emit(c, std::string(add ? " addwf " : " subwf ") + low + ",W");
  std::string t = NewTemp(c);
  Emit(c, " movwf " + t);
  RegisterResult(c, t, Wide(c));
  if (!Wide(c)) return t;

  const std::string th = t + "_H";
  Register(c.s, th);
  if (IsEnhancedCore(c.s.Chip)) {
    HighBytesWithCarry(c, add, left, right, th);
    return t;
  }
  if (c.s.Optimise && CarryThroughWIsShorter(c, add, left, right)) {
    ClassicHighBytesWithCarry(c, add, left, right, th);
    return t;
  }
  Emit(c, " clrf " + th);
  if (add) {
    Emit(c, " btfsc STATUS,C");
    Emit(c, " incf " + th + ",F");
  } else {
    Emit(c, " btfss STATUS,C");
    Emit(c, " decf " + th + ",F");
  }
  if (IsConstant(left)) {
    Emit(c, " movlw " + OperandByte(left, 1));
    Emit(c, " addwf " + th + ",F");
  } else if (!HighRegister(c, left).empty()) {
    Emit(c, " movf " + HighRegister(c, left) + ",W");
    Emit(c, " addwf " + th + ",F");
    Register(c.s, HighRegister(c, left));
  }
  if (IsConstant(right)) {
    std::string high = OperandByte(right, 1);
    if (high != "0") {
      if (add) {
        Emit(c, " movf " + th + ", W");
        Emit(c, " addlw " + high);
        Emit(c, " movwf " + th);
      } else {
        Emit(c, " movlw " + high);
        Emit(c, " subwf " + th + ",F");
      }
    }
  } else if (!HighRegister(c, right).empty()) {
    Emit(c, " movf " + HighRegister(c, right) + ",W");
    Emit(c, std::string(add ? " addwf " : " subwf ") + th + ",F");
    Register(c.s, HighRegister(c, right));
  }
  return t;
}

std::string ComparisonRoutine(char op) {
  switch (op) {
    case '=': return "SysCompEqual";
    case '~': return "SysCompNotEqual";
    case '<': return "SysCompLessThan";
    case '>': return "SysCompMoreThan";
    case '{': return "SysCompLessOrEqual";
    default: return "SysCompMoreOrEqual";
  }
}

// 16-bit ordered comparisons take the low byte in the _H register and the high byte in
// the plain one.
void LoadCrosswise(Calc& c, const std::string& op, const std::string& reg) {
  if (IsConstant(op)) {
    Emit(c, " movlw " + OperandByte(op, 0));
    Emit(c, " movwf " + reg + "_H");
    Emit(c, " movlw " + OperandByte(op, 1));
    Emit(c, " movwf " + reg);
    return;
  }
  Emit(c, " movf " + op + ",W");
  Emit(c, " movwf " + reg + "_H");
  Register(c.s, op);
  if (!HighRegister(c, op).empty()) {
    Emit(c, " movf " + HighRegister(c, op) + ",W");
    Emit(c, " movwf " + reg);
    Register(c.s, HighRegister(c, op));
  } else {
    Emit(c, " clrf " + reg);
  }
}

std::string CompileComparison(Calc& c, char op, const std::string& left, const std::string& right) {
  RegisterWorkingRegisters(c, false);
  bool ordered = op != '=' && op != '~';
  if (Wide(c) && ordered) {
    LoadCrosswise(c, left, "SysCalcTempA");
    LoadCrosswise(c, right, "SysCalcTempB");
  } else {
    LoadLowInto(c, left, "SysCalcTempA");
    LoadLowInto(c, right, "SysCalcTempB");
    if (Wide(c)) {
      LoadHighInto(c, left, "SysCalcTempA_H");
      LoadHighInto(c, right, "SysCalcTempB_H");
    }
  }
  Emit(c, " call " + CoreRoutine(c.s, ComparisonRoutine(op) + (Wide(c) ? "16" : "")));
  Emit(c, " movf SysCalcTempX,W");
  std::string t = NewTemp(c);
  Emit(c, " movwf " + t);
  RegisterResult(c, t, false);  // a truth value is one byte in both modes
  c.truthTemps.insert(UCase(t));
  return t;
}

std::string BitwiseMnemonic(char op) {
  switch (op) {
    case '&': return " andwf ";
    case '|': return " iorwf ";
    case '#': return " xorwf ";
    default: return " comf ";
  }
}

std::string BitwiseLiteralWithZero(char op) {
  switch (op) {
    case '&': return " andlw 0";
    case '|': return " iorlw 0";
    default: return " xorlw 0";
  }
}

std::string CompileBitwise(Calc& c, char op, const std::string& left, const std::string& right) {
  bool isNot = op == '!';
  std::string r = right;
  if (IsConstant(right)) {
    r = NewTemp(c);
    Emit(c, " movlw " + OperandByte(right, 0));
    Emit(c, " movwf " + r);
    Register(c.s, r);
  }
  if (!isNot) LoadLow(c, left);
  Register(c.s, r);
  Emit(c, BitwiseMnemonic(op) + r + ",W");
  std::string t = NewTemp(c);
  Emit(c, " movwf " + t);
  RegisterResult(c, t, Wide(c));
  if (!Wide(c)) return t;

  // The high bytes. A byte operand's high byte is 0.
  std::string rightHigh;
  if (IsConstant(right)) {
    Emit(c, " movlw " + OperandByte(right, 1));
    Emit(c, " movwf " + r + "_H");
    Register(c.s, r + "_H");
    rightHigh = r + "_H";
  } else {
    rightHigh = HighRegister(c, right);
  }
  if (isNot) {
    if (rightHigh.empty()) {
      Emit(c, " movlw 255");
    } else {
      Register(c.s, rightHigh);
      Emit(c, " comf " + rightHigh + ",W");
    }
  } else {
    LoadHighW(c, left);
    if (rightHigh.empty()) {
      // Combine with 0 by a literal, so that no register is needed for it.
      Emit(c, BitwiseLiteralWithZero(op));
    } else {
      Register(c.s, rightHigh);
      Emit(c, BitwiseMnemonic(op) + rightHigh + ",W");
    }
  }
  Emit(c, " movwf " + t + "_H");
  Register(c.s, t + "_H");
  return t;
}

// ---- shifts ------------------------------------------------------------------------------

// One place left (towards the high byte) or right, zero fill: the registers of the value
// from its low byte up.
// The enhanced core's lslf/lsrf shift the first byte with a zero coming in, so that no
// bcf STATUS,C is needed.
void ShiftOnePlace(Calc& c, const std::vector<std::string>& bytes, bool toLeft) {
  if (IsEnhancedCore(c.s.Chip)) {
    for (size_t k = 0; k < bytes.size(); k++) {
      const std::string& b = toLeft ? bytes[k] : bytes[bytes.size() - 1 - k];
      Emit(c, std::string(k == 0 ? (toLeft ? " lslf " : " lsrf ") : (toLeft ? " rlf " : " rrf ")) + b + ",F");
    }
    return;
  }
  Emit(c, " bcf STATUS,C");
  if (toLeft) {
    for (const std::string& b : bytes) Emit(c, " rlf " + b + ",F");
  } else {
    for (auto b = bytes.rbegin(); b != bytes.rend(); ++b) Emit(c, " rrf " + *b + ",F");
  }
}

// Shifted by count (3 to 7) places through the carry without clearing it first: the bits
// that leave one end come in at the other, into the count end bits of the byte there,
// which a mask then clears. Two words fewer than clearing the carry at each place, and
// the mask goes altogether where the byte is not read again (a word halved into a byte).
void RotateAndMask(Calc& c, const std::vector<std::string>& bytes, bool toLeft, long long count) {
  for (long long k = 0; k < count; k++) {
    if (toLeft) {
      for (const std::string& b : bytes) Emit(c, " rlf " + b + ",F");
    } else {
      for (auto b = bytes.rbegin(); b != bytes.rend(); ++b) Emit(c, " rrf " + *b + ",F");
    }
  }
  const int mask = toLeft ? (0xFF << count) & 0xFF : 0xFF >> count;
  Emit(c, " movlw " + IntText(mask));
  Emit(c, " andwf " + (toLeft ? bytes.front() : bytes.back()) + ",F");
}

// t (and t_H in 16 bits) shifted by the constant count, which is less than the width of
// the calculation: a whole byte moves at once, four
// places of a byte are a swap and a mask, the rest go one by one.
void ShiftByConstant(Calc& c, const std::string& t, bool toLeft, long long count) {
  std::vector<std::string> bytes = {t};
  if (Wide(c)) bytes.push_back(t + "_H");
  if (bytes.size() == 2 && count >= 8) {
    const std::string& from = toLeft ? bytes[0] : bytes[1];
    const std::string& to = toLeft ? bytes[1] : bytes[0];
    Emit(c, " movf " + from + ",W");
    Emit(c, " movwf " + to);
    Emit(c, " clrf " + from);
    bytes = {to};
    count -= 8;
  }
  if (bytes.size() == 1 && count >= 4) {
    Emit(c, " swapf " + bytes[0] + ",F");
    Emit(c, std::string(" movlw ") + (toLeft ? "240" : "15"));
    Emit(c, " andwf " + bytes[0] + ",F");
    count -= 4;
  }
  if (count >= 3 && c.s.Optimise && !IsEnhancedCore(c.s.Chip)) return RotateAndMask(c, bytes, toLeft, count);
  for (long long k = 0; k < count; k++) ShiftOnePlace(c, bytes, toLeft);
}

// t (and t_H) shifted by the value of a variable: a loop that counts it down. A count
// of a word with a high byte shifts 255 places, which clears the value too.
void ShiftByVariable(Calc& c, const std::string& t, bool toLeft, const std::string& count) {
  std::vector<std::string> bytes = {t};
  if (Wide(c)) bytes.push_back(t + "_H");
  const std::string counter = NewTemp(c);
  Register(c.s, counter);
  LoadLowInto(c, count, counter);
  if (Wide(c) && !HighRegister(c, count).empty()) {
    Register(c.s, HighRegister(c, count));
    Emit(c, " movf " + HighRegister(c, count) + ",F");
    Emit(c, " movlw 255");
    Emit(c, " btfss STATUS,Z");
    Emit(c, " movwf " + counter);
  }
  const std::string n = IntText(++c.s.ShiftLoopCount);
  Emit(c, " incf " + counter + ",F");
  Emit(c, " goto SysShiftTest" + n);
  Emit(c, "SysShiftStep" + n);
  ShiftOnePlace(c, bytes, toLeft);
  Emit(c, "SysShiftTest" + n);
  Emit(c, " decfsz " + counter + ",F");
  Emit(c, " goto SysShiftStep" + n);
}

// Zero as the result of an operation on value: the constant 0, or a cleared temporary
// when the value was worked out by code before (the line's code must not end in a
// constant).
std::string ZeroResult(Calc& c, const std::string& value) {
  if (!c.temps.count(UCase(value))) return "0";
  const std::string t = NewTemp(c);
  Emit(c, " clrf " + t);
  if (Wide(c)) {
    Emit(c, " clrf " + t + "_H");
    Register(c.s, t + "_H");
  }
  RegisterResult(c, t, Wide(c));
  return t;
}

// "[" is <<, "]" is >>: the value is copied into a temporary and shifted there.
std::string CompileShift(Calc& c, char op, const std::string& left, const std::string& right) {
  // Shifted out of the calculation's width: nothing of the value is left.
  if (IsConstant(right) && ConstantValue(right) >= (Wide(c) ? 16 : 8)) return ZeroResult(c, left);
  const std::string t = NewTemp(c);
  LoadLowInto(c, left, t);
  if (Wide(c)) {
    LoadHighInto(c, left, t + "_H");
    Register(c.s, t + "_H");
  }
  RegisterResult(c, t, Wide(c));
  if (IsConstant(right)) ShiftByConstant(c, t, op == '[', static_cast<long long>(std::floor(ConstantValue(right))));
  else ShiftByVariable(c, t, op == '[', right);
  return t;
}

// ---- multiplication, division and MOD by powers of two -------------------------------------

// k when the operand is the whole constant 2^k below 2^widthBits, else -1.
int PowerOfTwoExponent(const std::string& op, int widthBits) {
  if (!IsConstant(op)) return -1;
  const double value = ConstantValue(op);
  for (int k = 0; k < widthBits; k++)
    if (value == static_cast<double>(1LL << k)) return k;
  return -1;
}

bool IsZeroConstant(const std::string& op) { return IsConstant(op) && ConstantValue(op) == 0; }

// X MOD 2^k: the low k bits of X.
std::string CompileLowBits(Calc& c, const std::string& left, int bits) {
  const long long mask = (1LL << bits) - 1;
  const std::string t = NewTemp(c);
  LoadLow(c, left);
  if (mask < 255) Emit(c, " andlw " + IntText(mask));
  Emit(c, " movwf " + t);
  RegisterResult(c, t, Wide(c));
  if (!Wide(c)) return t;
  Register(c.s, t + "_H");
  const std::string high = HighRegister(c, left);
  if (mask <= 255 || high.empty()) {
    Emit(c, " clrf " + t + "_H");
    return t;
  }
  Register(c.s, high);
  Emit(c, " movf " + high + ",W");
  Emit(c, " andlw " + IntText(mask >> 8));
  Emit(c, " movwf " + t + "_H");
  return t;
}

// The operation of IsReducedArithmetic, compiled; the result operand.
std::string CompileReducedArithmetic(Calc& c, char op, const std::string& left, const std::string& right) {
  const int width = Wide(c) ? 16 : 8;
  if (op == '*' && (IsZeroConstant(left) || IsZeroConstant(right))) return ZeroResult(c, IsZeroConstant(right) ? left : right);
  const bool constantLeft = op == '*' && PowerOfTwoExponent(right, width) < 0;
  const std::string& value = constantLeft ? right : left;
  const int k = PowerOfTwoExponent(constantLeft ? left : right, width);
  if (op == '@') return CompileLowBits(c, value, k);
  if (k == 0) return value;
  return CompileShift(c, op == '*' ? '[' : ']', value, IntText(k));
}

// ---- the text walk ----------------------------------------------------------------------------

// Compiles the operation whose operator stands at index at of S and replaces it in S
// by its result.
void CompileOperation(Calc& c, std::string& S, size_t at) {
  char op = S[at];
  size_t leftStart = at;
  while (leftStart > 0 && !IsExpressionOperator(S[leftStart - 1])) leftStart--;
  size_t rightEnd = at + 1;
  while (rightEnd < S.size() && !IsExpressionOperator(S[rightEnd])) rightEnd++;
  std::string left = S.substr(leftStart, at - leftStart);
  std::string right = S.substr(at + 1, rightEnd - at - 1);

  // A NOT directly after an operator belongs to the right operand: compile it first.
  if (right.empty() && at + 1 < S.size() && S[at + 1] == '!') {
    CompileOperation(c, S, at + 1);
    return;
  }
  const std::string result = CompileOneOperation(c, op, left, right);
  if (c.failed) return;
  S.replace(leftStart, rightEnd - leftStart, result);
}

void ReplaceAll(std::string& text, const std::string& find, const std::string& repl) {
  size_t at;
  while ((at = text.find(find)) != std::string::npos) text.replace(at, find.size(), repl);
}

// True when the operand S[start, end) is all that a NOT in front of it applies to:
// the NOT stands right before it and a bit operator or the end follows it.
bool IsWholeNotOperand(const std::string& S, size_t start, size_t end) {
  if (start == 0 || S[start - 1] != '!') return false;
  return end == S.size() || std::string("&|#!").find(S[end]) != std::string::npos;
}

// Every operand written REG.n (a bit of a register or variable) becomes a temporary
// that holds 0 or 1. Bits 8 to 15 are bits of a word's high byte. NOT of a bit alone
// is the inverted bit (1 or 0), so that PORTB.0 = NOT PORTB.0 toggles the pin.
void LoadBitOperands(Calc& c, std::string& S) {
  size_t start = 0;
  while (start < S.size()) {
    size_t end = start;
    while (end < S.size() && !IsExpressionOperator(S[end])) end++;
    std::string operand = S.substr(start, end - start);
    if (operand.find('.') != std::string::npos && !IsConstant(operand)) {
      const bool inverted = IsWholeNotOperand(S, start, end);
      const std::string t = LoadBitOperand(c, operand, inverted);
      if (c.failed) return;
      if (inverted) start--;
      S = S.substr(0, start) + t + S.substr(end);
      end = start + t.size();
    }
    start = end + 1;
  }
}

size_t CountOperators(const std::string& S) {
  size_t n = 0;
  for (char ch : S) n += IsExpressionOperator(ch) ? 1 : 0;
  return n;
}

// A minus at the start or right after another operator, in front of a number, is the
// sign of a negative constant: it stands for the number's two's complement in the width
// of the calculation (-1 is 255 in a byte calculation, 65535 in a word one), as when a
// negative constant is assigned. A minus in front of a variable stays an error.
void FoldNegativeConstants(Calc& c, std::string& S) {
  for (size_t at = S.find('-'); at != std::string::npos; at = S.find('-', at + 1)) {
    if (at > 0 && !IsExpressionOperator(S[at - 1])) continue;
    size_t end = at + 1;
    while (end < S.size() && !IsExpressionOperator(S[end])) end++;
    const std::string number = S.substr(at + 1, end - at - 1);
    if (number.empty() || !IsConstant(number)) continue;
    S.replace(at, end - at, NegativeConstantText(c, number));
  }
}

// True when S[at...] is a number followed by a run of *, /, MOD and shifts that holds a
// division, a MOD or a right shift: the number is then divided (or its product is)
// before any + or - applies, which is not the same for its wrapped value and its sign.
bool IsDividedConstant(const std::string& S, size_t at) {
  size_t end = at;
  while (end < S.size() && !IsExpressionOperator(S[end]) && S[end] != '(' && S[end] != ')') end++;
  if (end == at || !IsConstant(S.substr(at, end - at))) return false;
  int depth = 0;
  for (size_t i = end; i < S.size(); i++) {
    if (S[i] == '(') depth++;
    else if (S[i] == ')' && --depth < 0) return false;
    else if (depth == 0 && (S[i] == '/' || S[i] == '@' || S[i] == ']')) return true;
    else if (depth == 0 && IsExpressionOperator(S[i]) && S[i] != '*' && S[i] != '[') return false;
  }
  return false;
}

// A run of "+" and "-" becomes one sign: "--" is "+", "+-" is "-". Where the run starts
// an operand (at the start, after an operator or an opening bracket) a plus sign is
// dropped, so "12 / - -1" is 12 / 1 and "- -1" is 1. After an operand the first sign is
// the operator and the rest the sign of the next operand; the two are one sign only
// where that is exact: "1 - -6 / X" divides the wrapped -6 (250 in a byte), so there the
// operator and the negative number's minus stay apart.
void CombineSigns(std::string& S) {
  std::string out;
  for (size_t i = 0; i < S.size();) {
    if (S[i] != '+' && S[i] != '-') {
      out += S[i++];
      continue;
    }
    const bool startsOperand = out.empty() || IsExpressionOperator(out.back()) || out.back() == '(';
    const char op = S[i];
    bool negative = false;
    for (; i < S.size() && (S[i] == '+' || S[i] == '-'); i++) negative ^= S[i] == '-';
    if (!startsOperand && negative != (op == '-') && IsDividedConstant(S, i)) {
      out += op;
      out += '-';
    } else if (negative) {
      out += '-';
    } else if (!startsOperand) {
      out += '+';
    }
  }
  S = out;
}

std::string WithoutEnclosingBrackets(std::string S) {
  while (S.size() >= 2 && S.front() == '(' && S.back() == ')') S = S.substr(1, S.size() - 2);
  return S;
}

// A bit operand alone, in any number of brackets: "A.0", "((A.0))".
bool IsLoneBitOperand(const std::string& text) {
  const std::string S = WithoutEnclosingBrackets(text);
  if (S.find('.') == std::string::npos || IsConstant(S)) return false;
  for (char ch : S)
    if (IsExpressionOperator(ch) || ch == '(' || ch == ')') return false;
  return true;
}

void CompileExpression(Calc& c, std::string& S) {
  CombineSigns(S);

  // Parenthesised groups, innermost results first.
  size_t open;
  while (!c.failed && (open = S.find('(')) != std::string::npos) {
    int depth = 0;
    size_t close = std::string::npos;
    for (size_t i = open; i < S.size(); i++) {
      if (S[i] == '(') depth++;
      if (S[i] == ')' && --depth == 0) {
        close = i;
        break;
      }
    }
    if (close == std::string::npos) return Fail(c, "Invalid expression: ");
    std::string inner = S.substr(open + 1, close - open - 1);
    // A bit operand alone in brackets is the bit itself: NOT (A.0) inverts the bit.
    if (IsLoneBitOperand(inner)) inner = WithoutEnclosingBrackets(inner);
    else CompileExpression(c, inner);
    if (c.failed) return;
    S = S.substr(0, open) + inner + S.substr(close + 1);
  }
  if (S.find(')') != std::string::npos) return Fail(c, "Invalid expression: ");
  FoldNegativeConstants(c, S);
  LoadBitOperands(c, S);
  if (c.failed) return;

  for (const char* opClass : kClasses) {
    // Every round removes at least one operator, so their number bounds the rounds.
    const size_t operators = CountOperators(S);
    for (size_t round = 0; !c.failed && round <= operators; round++) {
      size_t at = S.find_first_of(opClass);
      if (at == std::string::npos) break;
      CompileOperation(c, S, at);
    }
    if (c.failed) return;
  }
  if (!IsUsableOperand(S)) Fail(c, "Invalid expression: ");
}

bool IsWordChar(char ch) {
  unsigned char u = static_cast<unsigned char>(ch);
  return std::isalnum(u) || ch == '_';
}

}  // namespace

void FailCalculation(Calc& c, const std::string& what) { Fail(c, what); }

bool IsUsableOperand(const std::string& op) {
  if (op.empty()) return false;
  if (IsConstant(op)) return true;
  unsigned char first = static_cast<unsigned char>(op[0]);
  if (!std::isalpha(first) && first != '_') return false;
  for (unsigned char ch : op)
    if (!std::isalnum(ch) && ch != '_') return false;
  return true;
}

// A temporary of this calculation is a word when it was made as one; anything else is
// a word when it is declared so.
bool IsWordOperand(const Calc& c, const std::string& op) {
  if (IsConstant(op)) return false;
  std::string upper = UCase(op);
  if (c.temps.count(upper)) return c.wordTemps.count(upper) > 0;
  return VariableType(c.s, op) == "WORD";
}

std::string CompileOneOperation(Calc& c, char op, const std::string& left, const std::string& right) {
  if (op == '!') {
    if (!left.empty()) return Fail(c, "Invalid expression: "), "";
  } else if (!IsUsableOperand(left)) {
    return Fail(c, "Invalid expression: "), "";
  }
  if (!IsUsableOperand(right)) return Fail(c, "Invalid expression: "), "";

  // A variable divided by the constant 0 as much as a constant is.
  if ((op == '/' || op == '@') && IsConstant(right) && ConstantValue(right) == 0)
    return Fail(c, "Division by zero: "), "";
  std::string result;
  if (op != '!' && IsConstant(left) && IsConstant(right)) result = Fold(c, op, left, right);
  if (c.failed) return "";
  if (!result.empty()) return result;
  switch (op) {
    case '*': case '/': case '@':
      return IsReducedArithmetic(c.s, op, left, right, Wide(c) ? 16 : 8) ? CompileReducedArithmetic(c, op, left, right)
                                                                         : CompileMultiplyDivide(c, op, left, right);
    case '[': case ']': return CompileShift(c, op, left, right);
    case '+': case '-': return CompileAddSubtract(c, op, left, right);
    case '&': case '|': case '#': case '!': return CompileBitwise(c, op, left, right);
    default: return CompileComparison(c, op, left, right);
  }
}

std::string LoadBitOperand(Calc& c, const std::string& operand, bool inverted) {
  std::string reg, bit;
  if (!SplitBitOperand(c.s, operand, reg, bit)) return Fail(c, "Invalid expression: "), "";
  std::string t = NewTemp(c);
  Emit(c, " clrf " + t);
  Emit(c, (inverted ? " btfss " : " btfsc ") + reg + "," + bit);
  Emit(c, " incf " + t + ",F");
  Register(c.s, reg);
  Register(c.s, t);
  return t;
}

std::string NegativeConstantText(const Calc& c, const std::string& number) {
  const double span = Wide(c) ? 65536 : 256;
  double v = std::fmod(-std::floor(ConstantValue(number)), span);
  if (v < 0) v += span;
  return NumberText(v);
}

void RegisterVariable(CompilerState& s, const std::string& name, const std::string& type) {
  s.Variables.Append(name, VarType::Parse(type));
}

void ClearList(TextList& list) {
  int last = std::max(100, list.StoredSize() - 1);
  for (int i = 1; i <= last; i++) list[i].clear();
}

bool IsReducedArithmetic(const CompilerState& s, char op, const std::string& left, const std::string& right,
                         int widthBits) {
  if (!s.Optimise) return false;
  if (PowerOfTwoExponent(right, widthBits) >= 0) return true;
  return op == '*' && (PowerOfTwoExponent(left, widthBits) >= 0 || IsZeroConstant(left) || IsZeroConstant(right));
}

bool IsExpressionOperator(char c) { return c != '\0' && kOperatorChars.find(c) != std::string::npos; }

bool FindGluedOperands(const std::string& text, std::string& first, std::string& second) {
  auto isOperandChar = [](char ch) { return IsWordChar(ch) || ch == '.' || ch == '\'' || ch == '%'; };
  size_t i = 0;
  std::string previous;  // the last operand, when only blanks followed it
  while (i < text.size()) {
    if (text[i] == ' ') {
      i++;
      continue;
    }
    if (!isOperandChar(text[i])) {
      previous.clear();
      i++;
      continue;
    }
    size_t end = i;
    while (end < text.size() && isOperandChar(text[end])) end++;
    std::string word = text.substr(i, end - i);
    if (!previous.empty()) {
      first = previous;
      second = word;
      return true;
    }
    previous = word;
    i = end;
  }
  return false;
}

bool ReportGluedOperands(CompilerState& s, const std::string& text, const std::string& statement) {
  std::string first, second;
  if (!FindGluedOperands(text, first, second)) return false;
  AddError(s, "Invalid expression, no operator between " + first + " and " + second + ": " +
                  ReadableStatement(statement));
  return true;
}

std::string ReadableStatement(const std::string& statement) {
  std::string out;
  for (char ch : statement) {
    if (ch == '~') out += "<>";
    else if (ch == '{') out += "<=";
    else if (ch == '}') out += ">=";
    else if (ch == '@') out += " MOD ";
    else if (ch == '[') out += "<<";
    else if (ch == ']') out += ">>";
    else out += ch;
  }
  return out;
}

void TranslateWordOperators(std::string& text) {
  static const struct {
    const char* word;
    const char* symbol;
  } kWords[] = {{"AND", "&"}, {"XOR", "#"}, {"OR", "|"}, {"NOT", "!"}, {"MOD", "@"}};
  std::string out;
  bool quoted = false;
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '"') quoted = !quoted;
    if (!quoted && IsWordChar(ch) && (i == 0 || !IsWordChar(text[i - 1]))) {
      size_t end = i;
      while (end < text.size() && IsWordChar(text[end])) end++;
      std::string word = UCase(text.substr(i, end - i));
      const char* symbol = nullptr;
      for (const auto& w : kWords)
        if (word == w.word) symbol = w.symbol;
      out += symbol ? std::string(symbol) : text.substr(i, end - i);
      i = end;
      continue;
    }
    out += ch;
    i++;
  }
  text = out;
}

// Used by X += e and X -= e, and by the bounds of FOR.
std::string AsOneOperand(const std::string& e, bool subtract) {
  std::string coded = e;
  TranslateWordOperators(coded);
  // A sign in front (X -= -1) is no operation.
  size_t first = coded.find_first_not_of(' ');
  if (first != std::string::npos && (coded[first] == '-' || coded[first] == '+')) first++;
  const char* const taking = subtract ? "+-=~<>{}&|#!" : "=~<>{}&|#!";
  if (first == std::string::npos || coded.find_first_of(taking, first) == std::string::npos) return e;
  return "(" + e + ")";
}

namespace {

// What a walk left behind: its lines, counters, messages and new variable rows.
struct WalkTrace {
  std::vector<std::string> lines;
  int temps = 0;
  int shiftLoops = 0;
  std::vector<std::string> messages;
  std::vector<std::string> variables;
  bool failed = false;
  std::string result;
  bool wordResult = false;
  bool truthResult = false;
};

WalkTrace TraceOf(const Calc& c, const std::string& result, int firstLine, int errorsBefore, int rowsBefore) {
  const CompilerState& s = c.s;
  WalkTrace t;
  for (int i = firstLine + 1; i <= s.CalcLineCount; i++) t.lines.push_back(s.ScratchLines[i]);
  t.temps = s.SysTempCount;
  t.shiftLoops = s.ShiftLoopCount;
  for (int i = errorsBefore + 1; i <= s.ErrorCount; i++) t.messages.push_back(s.ErrorMessages[i]);
  for (int i = rowsBefore + 1; i <= s.Variables.Count(); i++)
    t.variables.push_back(s.Variables.NameAt(i) + ":" + s.Variables.TypeAt(i).Text());
  t.failed = c.failed;
  t.result = c.failed ? "" : result;
  t.wordResult = !c.failed && IsWordOperand(c, result);
  t.truthResult = !c.failed && c.truthTemps.count(UCase(result)) > 0;
  return t;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + "\n";
  return out;
}

// The first thing in which two traces differ, empty when they agree.
std::string TraceDifference(const WalkTrace& tree, const WalkTrace& text) {
  auto differ = [](const std::string& what, const std::string& a, const std::string& b) {
    return "the " + what + " differ: tree\n" + a + "text\n" + b;
  };
  if (tree.lines != text.lines) return differ("lines", Joined(tree.lines), Joined(text.lines));
  if (tree.messages != text.messages) return differ("messages", Joined(tree.messages), Joined(text.messages));
  if (tree.variables != text.variables) return differ("variables", Joined(tree.variables), Joined(text.variables));
  if (tree.temps != text.temps || tree.shiftLoops != text.shiftLoops)
    return differ("temporary and loop counts", IntText(tree.temps) + " " + IntText(tree.shiftLoops) + "\n",
                  IntText(text.temps) + " " + IntText(text.shiftLoops) + "\n");
  if (tree.failed != text.failed || tree.result != text.result || tree.wordResult != text.wordResult ||
      tree.truthResult != text.truthResult)
    return differ("results", tree.result + "\n", text.result + "\n");
  return "";
}

// Compiles the expression by the tree walk, takes back what it did, compiles it by the
// text walk and hands the comparison to the sink. The text walk's work is kept.
void CompareWalks(Calc& c, std::string& expression, int firstLine) {
  CompilerState& s = c.s;
  const int temps = s.SysTempCount, shiftLoops = s.ShiftLoopCount, errors = s.ErrorCount;
  const int rows = s.Variables.Count();
  const VariableTable variables = s.Variables;
  WalkComparison comparison;
  comparison.expression = expression;
  Calc treeCalc(s, c.statement);
  std::string treeResult = expression;
  comparison.treeRead = CompileFromTree(treeCalc, treeResult);
  WalkTrace tree;
  if (comparison.treeRead) tree = TraceOf(treeCalc, treeResult, firstLine, errors, rows);
  for (int i = firstLine + 1; i <= s.CalcLineCount; i++) s.ScratchLines[i].clear();
  s.CalcLineCount = firstLine;
  s.SysTempCount = temps;
  s.ShiftLoopCount = shiftLoops;
  s.ErrorCount = errors;
  s.Variables = variables;
  CompileExpression(c, expression);
  if (comparison.treeRead) comparison.difference = TraceDifference(tree, TraceOf(c, expression, firstLine, errors, rows));
  CurrentWalkComparison()(comparison);
}

}  // namespace

void CompileCalculation(CompilerState& s, std::string& expression) {
  CalculationOutcome outcome;
  CompileCalculation(s, expression, "", outcome);
}

void CompileCalculation(CompilerState& s, std::string& expression, const std::string& statement,
                        CalculationOutcome& outcome) {
  Calc c(s, statement.empty() ? expression : statement);
  int firstLine = s.CalcLineCount;
  // Callers remove the blanks; a text that still has some is taken word by word first.
  if (expression.find(' ') != std::string::npos) {
    TranslateWordOperators(expression);
    std::string first, second;
    if (FindGluedOperands(expression, first, second))
      Fail(c, "Invalid expression, no operator between " + first + " and " + second + ": ");
    ReplaceAll(expression, " ", "");
  }
  if (expression.empty()) Fail(c, "Invalid expression: ");
  // Each level of brackets is one level of recursion (and a copy of the text inside).
  if (BracketDepth(expression) > kMaxBracketDepth) Fail(c, "Brackets nested too deeply: ");
  if (!c.failed) {
    if (CurrentWalkComparison()) CompareWalks(c, expression, firstLine);
    // The tree walk reads every calculation but the forms calcemit.h names, nearly all of
    // them errors (a minus in front of a variable, a text that does not parse); the text
    // walk compiles those, a signed bracketed factor after "+ -6 *", and chains of a
    // thousand operators and more.
    else if (!CompileFromTree(c, expression)) CompileExpression(c, expression);
  }
  outcome.failed = c.failed;
  if (c.failed) {
    for (int i = firstLine + 1; i <= s.CalcLineCount; i++) s.ScratchLines[i].clear();
    s.CalcLineCount = firstLine;
    expression = "0";
    outcome.wordResult = false;
    outcome.truthResult = false;
    return;
  }
  outcome.wordResult = s.WordCalculation == 1 && IsWordOperand(c, expression);
  outcome.truthResult = c.truthTemps.count(UCase(expression)) > 0;
}

}  // namespace kestrel
