#include "compiler/expr/condition.h"

#include <algorithm>
#include <cctype>

#include "compiler/driver/text.h"
#include "compiler/expr/branches.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/tree.h"
#include "compiler/expr/widecalc.h"

namespace kestrel {

namespace {

void Register(CompilerState& s, const std::string& name) { RegisterVariable(s, name); }

void Emit(CompilerState& s, const std::string& line) {
  s.ConditionLineCount++;
  s.ConditionLines[s.ConditionLineCount] = line;
}

void ResetConditionLines(CompilerState& s) {
  ClearList(s.ConditionLines);
  s.ConditionLineCount = 0;
}

std::string RemoveBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// The skip that lets the caller's next line run when the value tested is not zero
// (sense TRUE) or zero (sense FALSE).
std::string NonZeroSkip(bool senseTrue) { return senseTrue ? " btfss STATUS, Z" : " btfsc STATUS, Z"; }

// The value written after a bit selector: after "=" (or "~", which inverts it), else
// after the first blank. ON and OFF are read as 1 and 0, no value at all as 1.
int ExpectedBitValue(const std::string& condition) {
  std::string valueText;
  bool invert = false;
  int eq = InStr(condition, "=");
  int ne = InStr(condition, "~");
  if (eq > 0) {
    valueText = Mid(condition, eq + 1);
  } else if (ne > 0) {
    valueText = Mid(condition, ne + 1);
    invert = true;
  } else {
    int blank = InStr(condition, " ");
    valueText = blank > 0 ? Mid(condition, blank + 1) : "";
  }
  valueText = UCase(Trim(valueText));
  int value;
  // A bit written alone (IF PORTA.0 THEN) is true when it is set.
  if (valueText.empty()) value = 1;
  else if (valueText == "ON") value = 1;
  else if (valueText == "OFF") value = 0;
  else value = ValInt(valueText) == 1 ? 1 : 0;
  return invert ? 1 - value : value;
}

void CompileBitTest(CompilerState& s, const std::string& condition, bool senseTrue) {
  int dot = InStr(condition, ".");
  std::string reg = UCase(Trim(Left(condition, dot - 1)));
  std::string after = Mid(condition, dot + 1);
  // The bit number ends at the first blank or operator.
  size_t end = 0;
  while (end < after.size() && after[end] != ' ' && !IsExpressionOperator(after[end])) end++;
  std::string bit = Trim(after.substr(0, end));
  int number = ValInt(bit);
  reg = BitByteName(reg, number);
  bit = IntText(number);
  bool setExpected = ExpectedBitValue(condition) == 1;
  bool skipWhenClear = senseTrue == setExpected;
  Emit(s, std::string(skipWhenClear ? " btfsc " : " btfss ") + reg + "," + bit);
  Register(s, reg);
}

using Form = ConditionForm;

// Compiles the whole condition with the calculation compiler and tests its value.
void CompileCalculated(CompilerState& s, std::string& condition, bool senseTrue) {
  ClearList(s.ScratchLines);
  condition = RemoveBlanks(condition);
  s.CalcLineCount = 0;
  s.WordCalculation = IsSixteenBitCalculation(s, condition) ? 1 : 0;
  // Names in the code must match the variables' spelling: the DO pass hands over its
  // condition in lower case.
  std::string value = UCase(condition);
  CalculationOutcome outcome;
  CompileCalculation(s, value, condition, outcome);
  for (int i = 1; i <= s.CalcLineCount; i++) Emit(s, s.ScratchLines[i]);

  if (outcome.failed) {
    // The error is reported; leave a skip so that the caller's code stays well formed.
  } else if (IsConstant(value)) {
    // Loading a constant sets no flag: test the stored value.
    Emit(s, std::string(" movlw ") + (ConstantValue(value) != 0 ? "1" : "0"));
    Emit(s, " movwf SysIFTemp");
    Emit(s, " movf SysIFTemp,F");
  } else if (outcome.wordResult) {
    // A 16-bit value is true when either byte is not zero.
    Emit(s, " movf " + value + ",W");
    Emit(s, " iorwf " + value + "_H,W");
    Emit(s, " movwf SysIFTemp");
    Register(s, value);
    Register(s, value + "_H");
  } else if (s.ConditionLineCount > 0 && s.ConditionLines[s.ConditionLineCount] == " movwf " + value) {
    // The flag already reflects the instruction that computed the value.
    s.ConditionLines[s.ConditionLineCount] = " movwf SysIFTemp";
  } else {
    Emit(s, " movf " + value + ",W");
    Emit(s, " movwf SysIFTemp");
    Register(s, value);
  }
  Emit(s, NonZeroSkip(senseTrue));
  Register(s, "SysIFTemp");
}

// True when the text is a calculation made of numbers only ("0 + 1", "(2 - 2) * 3").
bool IsConstantCalculation(const std::string& text) {
  bool anyOperator = false;
  size_t start = 0;
  const std::string t = RemoveBlanks(text);
  while (start <= t.size()) {
    size_t end = start;
    while (end < t.size() && !IsExpressionOperator(t[end]) && t[end] != '(' && t[end] != ')') end++;
    std::string operand = t.substr(start, end - start);
    if (!operand.empty() && !IsConstant(operand)) return false;
    if (end < t.size() && IsExpressionOperator(t[end])) anyOperator = true;
    start = end + 1;
  }
  return anyOperator;
}

void CompilePlain(CompilerState& s, std::string& condition, bool senseTrue) {
  std::string value = UCase(Trim(condition));
  // Folded to a constant, the value would be stored without setting the zero flag; a
  // word or a constant above 255 makes the value 16 bits, both bytes of which count.
  if (ContainsWordVariable(s, value) || HasWideConstant(value) || IsConstantCalculation(value))
    return CompileCalculated(s, condition, senseTrue);
  if (IsConstant(RemoveBlanks(value))) {
    value = ConstantValue(RemoveBlanks(value)) != 0 ? "1" : "0";
    Emit(s, "SysIFTemp=" + value);
    Emit(s, " movf SysIFTemp,F");
  } else {
    Emit(s, "SysIFTemp=" + value);
  }
  Emit(s, NonZeroSkip(senseTrue));
  Register(s, "SysIFTemp");
}

// Loads a constant left operand through SysIFTemp; returns the operand to subtract from.
std::string ConstantLeftThroughTemp(CompilerState& s, const std::string& left) {
  if (!IsConstant(left)) return left;
  Emit(s, " movlw " + ByteLiteral(left));
  Emit(s, " movwf SysIFTemp");
  Register(s, "SysIFTemp");
  return "SysIFTemp";
}

void LoadRight(CompilerState& s, const std::string& right) {
  Emit(s, IsConstant(right) ? " movlw " + ByteLiteral(right) : " movf " + right + ",W");
}

bool IsFixedBitValue(const std::string& text) {
  std::string value = UCase(RemoveBlanks(text));
  return value == "0" || value == "1" || value == "ON" || value == "OFF";
}

// True when the condition tests one bit against a fixed value: "REG.n", "REG.n ON",
// "REG.n = 1", "REG.n <> 0". A bit compared with a variable or another value, written
// on the right or inside a calculation is compared as a number by the calculated form.
bool IsBitTest(const CompilerState& s, const std::string& condition) {
  size_t dot = condition.find('.');
  if (dot == std::string::npos) return false;
  size_t end = dot + 1;
  while (end < condition.size() && std::isdigit(static_cast<unsigned char>(condition[end]))) end++;
  std::string reg, bit;
  if (!SplitBitOperand(s, Trim(condition.substr(0, end)), reg, bit)) return false;
  std::string rest = Trim(condition.substr(end));
  if (rest.empty()) return true;
  if (rest[0] == '=' || rest[0] == '~') return IsFixedBitValue(rest.substr(1));
  return IsFixedBitValue(rest);
}

// A bit operand "REG.n" of a comparison is copied into a temporary that holds 0 or 1,
// and operand becomes its name. False when the text after the dot is no bit number.
bool LoadBitOperand(CompilerState& s, std::string& operand) {
  if (operand.find('.') == std::string::npos || IsConstant(operand)) return true;
  std::string reg, bit;
  if (!SplitBitOperand(s, operand, reg, bit)) return false;
  s.SysTempCount++;
  const std::string temp = "SysTemp" + IntText(s.SysTempCount);
  Emit(s, " clrf " + temp);
  Emit(s, " btfsc " + reg + "," + bit);
  Emit(s, " incf " + temp + ",F");
  Register(s, reg);
  Register(s, temp);
  operand = temp;
  return true;
}

// False when the comparison needs the calculated form.
bool CompileSimple(CompilerState& s, std::string& condition, bool senseTrue) {
  if (IsBitTest(s, condition)) {
    CompileBitTest(s, condition, senseTrue);
    return true;
  }
  char op = 0;
  for (char candidate : std::string("=~<>{}"))
    if (condition.find(candidate) != std::string::npos) op = candidate;
  if (op == 0) return false;
  size_t at = condition.find(op);
  std::string left = UCase(RemoveBlanks(condition.substr(0, at)));
  std::string right = UCase(RemoveBlanks(condition.substr(at + 1)));
  if (VariableType(s, left) != "BYTE" || VariableType(s, right) != "BYTE") return false;
  if (left.empty() || right.empty()) return false;  // the calculated form reports it
  // Brackets would pass into the instructions as they stand ("subwf (X,W" for
  // "(X = 5)"): the calculated form compiles the groups, or reports them.
  if ((left + right).find_first_of("()") != std::string::npos) return false;
  // A constant above 255 does not fit the byte comparison: compared in 16 bits.
  if (HasWideConstant(left) || HasWideConstant(right)) return false;
  if (!LoadBitOperand(s, left) || !LoadBitOperand(s, right)) return false;
  if (!IsConstant(left)) Register(s, left);
  if (!IsConstant(right)) Register(s, right);

  if (op == '=' || op == '~') {
    if (IsConstant(left) && !IsConstant(right)) std::swap(left, right);
    left = ConstantLeftThroughTemp(s, left);
    LoadRight(s, right);
    Emit(s, " subwf " + left + ",W");
    bool skipWhenClear = (op == '=') == senseTrue;
    Emit(s, skipWhenClear ? " btfsc STATUS, Z" : " btfss STATUS, Z");
    return true;
  }
  // Ordered comparisons subtract right from left: C is clear exactly when left < right.
  bool lessForm = op == '<' || op == '>';
  if (op == '>' || op == '{') std::swap(left, right);
  left = ConstantLeftThroughTemp(s, left);
  LoadRight(s, right);
  Emit(s, " subwf " + left + ",W");
  bool skipWhenSet = lessForm == senseTrue;
  Emit(s, skipWhenSet ? " btfss STATUS, C" : " btfsc STATUS, C");
  return true;
}

}  // namespace

// The form a condition is compiled in, from its tree: two operators or more (signs
// included) are calculated; one comparison, or a bit, is simple (compared or tested
// directly when its operands allow); anything else is plain, a value tested for zero.
// A number with a fraction is not plain either: the calculation compiler rounds it. A
// text that is no expression is calculated, and the calculation compiler reports it;
// "REG.n ON" is a bit test.
ConditionForm FormOfCondition(const CompilerState& s, const std::string& condition) {
  const ParseResult parsed = ParseExpression(condition, NameFactsOf(s));
  if (!parsed.tree) return IsBitTest(s, condition) ? Form::Simple : Form::Calculated;
  if (OperatorCount(*parsed.tree) >= 2) return Form::Calculated;
  const bool notPlain = AnyNode(*parsed.tree, [](const Node& n) {
    return IsComparison(n.op) || n.op == Op::BitOf || (n.op == Op::Number && !n.constant->Whole());
  });
  return notPlain ? Form::Simple : Form::Plain;
}

void CompileCondition(CompilerState& s, std::string& condition, const std::string& sense) {
  ResetConditionLines(s);
  s.SysTempCount = 0;
  bool senseTrue = ContainsNoCase(sense, "TRUE");
  TranslateWordOperators(condition);
  if (!IsBitTest(s, condition) && ReportGluedOperands(s, UCase(condition), UCase(Trim(condition)))) {
    // Reported: a constant condition keeps the code around it well formed.
    std::string never = "0";
    CompilePlain(s, never, senseTrue);
    return;
  }
  if (IsWideCalculation(s, "", condition)) {
    for (const std::string& line : CompileWideCondition(s, condition, senseTrue)) Emit(s, line);
    return;
  }

  switch (FormOfCondition(s, condition)) {
    case Form::Plain:
      CompilePlain(s, condition, senseTrue);
      break;
    case Form::Simple:
      if (CompileSimple(s, condition, senseTrue)) break;
      ResetConditionLines(s);
      CompileCalculated(s, condition, senseTrue);
      break;
    case Form::Calculated:
      CompileCalculated(s, condition, senseTrue);
      break;
  }
}

std::vector<std::string> ConditionJump(CompilerState& s, std::string condition, const std::string& sense,
                                       const std::string& target) {
  const bool senseTrue = ContainsNoCase(sense, "TRUE");
  if (s.Optimise && CompilesAsBranches(s, condition)) return BranchCode(s, condition, senseTrue, target);
  s.ConditionLineCount = 0;  // the compiler resets it too; never count stale lines
  CompileCondition(s, condition, sense);
  std::vector<std::string> code;
  for (int k = 1; k <= s.ConditionLineCount; k++) code.push_back(s.ConditionLines[k]);
  code.push_back(" goto " + target);
  return code;
}

int ContainsWordVariable(const CompilerState& s, const std::string& text) {
  std::string upper = UCase(text);
  for (const Variable& v : s.Variables) {
    if (v.type.kind != VariableKind::Word) continue;
    if (StandsAloneInExpression(upper, UCase(v.name))) return -1;
  }
  return 0;
}

}  // namespace kestrel
