// The variable setting pass: every remaining "destination = expression" line becomes
// PIC instructions.
#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "compiler/chip/variables.h"
#include "compiler/chip/indirect.h"
#include "compiler/commands/arrays.h"
#include "compiler/commands/interrupts.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/widecalc.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

void Register(CompilerState& s, const std::string& name, const std::string& type = "") {
  RegisterVariable(s, name, type);
}

bool IsRegisteredNoCase(const CompilerState& s, const std::string& name) {
  return FindVariableRow(s, name, true) > 0;
}

// The destination's type; an unknown destination becomes a byte variable.
std::string DestinationType(CompilerState& s, const std::string& destination) {
  if (!IsRegisteredNoCase(s, destination)) {
    Register(s, destination, "BYTE");
    return "BYTE";
  }
  return VariableType(s, destination);
}

// Instruction, label and comment lines may hold "=" (a string table's " retlw 61\t;="),
// but they are never assignments.
bool IsAssignmentLine(const std::string& line) {
  if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';') return false;
  return Contains(line, "=");
}

std::string RemoveBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Replaces line L by the given lines; returns the index of the last of them.
int PutLines(CompilerState& s, int L, const std::vector<std::string>& lines) {
  if (lines.empty()) return L;
  s.ProgramLines[L] = lines[0];
  for (size_t i = 1; i < lines.size(); i++) InsertLine(s, lines[i], L + static_cast<int>(i));
  return L + static_cast<int>(lines.size()) - 1;
}

// X = X + 1 and X = X - 1 of a word, when optimising: the low byte steps, and the high
// byte with it when the low byte wraps round (to 0 going up, from 0 going down).
std::vector<std::string> WordStepLines(CompilerState& s, const std::string& word, bool up) {
  RegisterVariable(s, word);
  RegisterVariable(s, word + "_H");
  s.FoundCount++;
  if (up) return {" incf " + word + ",F", " btfsc STATUS,Z", " incf " + word + "_H,F"};
  return {" movf " + word + ",W", " btfsc STATUS,Z", " decf " + word + "_H,F", " decf " + word + ",F"};
}

// The row of the array named name in any letter case, 0 when there is none.
int FindArrayAnyCase(const CompilerState& s, const std::string& name) {
  return s.Arrays.FindNoCase(name);
}

// "NAME() = %STRINGn%", or "NAME = %STRINGn%" for an array or string variable NAME.
bool IsStringCopy(const CompilerState& s, const std::string& line) {
  if (!Contains(line, "%STRING")) return false;
  if (Contains(line, "()")) return true;
  std::string name = RemoveBlanks(Left(line, InStr(line, "=") - 1));
  return FindArrayAnyCase(s, name) > 0 || Left(UCase(VariableType(s, name)), 6) == "STRING";
}

// "NAME() = %STRINGn%": a loop that copies the length byte and the characters into the
// array; setHigh: the copy sets the upper part of the indirect address. Returns the
// index of the FSR line, which the pass compiles next.
int CompileStringCopy(CompilerState& s, int L, bool setHigh) {
  SetCurrentLine(s, L);
  const std::string line = s.ProgramLines[L];
  std::string value = Trim(Mid(line, InStr(line, "=") + 1));
  int n = ValInt(Mid(value, 8));
  // Read only: a marker the program spelt itself ("%STRING9999999%") must not grow the table.
  const std::string& text = s.StringTable.Get(n);
  std::string name = RemoveBlanks(Left(line, InStr(line, "=") - 1));
  if (Contains(name, "(")) name = Left(name, InStr(name, "(") - 1);
  int row = FindArrayAnyCase(s, name);
  if (row == 0) {
    AddError(s, "Array " + name +
                    " has not been declared. Please use DIM to declare the size of this array before using it!");
    s.SeriousError = 1;
    // Nothing can be copied: keep the statement visible as a comment.
    s.ProgramLines[L] = ";" + line;
    return L + 1;
  }
  int length = static_cast<int>(text.size());
  std::vector<std::string> before;
  std::string target;
  const ArrayRecord& array = s.Arrays.At(row);
  if (array.parameter) {
    target = "Sys" + array.name + "Handler";
    Register(s, target);
    if (setHigh) before = IndirectBankLinesFrom(s.Chip, target + "_H");
  } else {
    int address = array.address;
    target = IntText(address & 255);
    if (setHigh) before = IndirectBankLines(s.Chip, address);
    int size = array.bytes;
    // The length byte and the characters must fit the array, or the copy would run over
    // the bytes that follow it.
    if (size > 0 && length + 1 > size)
      AddError(s, "String \"" + text + "\" is too long for " + name + " (at most " + IntText(size - 1) +
                      " characters)");
  }
  s.ProgramLines[L] = IndirectAddressRegister(s.Chip) + " = " + target;
  for (size_t i = 0; i < before.size(); i++) InsertLine(s, before[i], L + static_cast<int>(i));
  int fsrLine = L + static_cast<int>(before.size());

  s.StringReadCount++;
  std::string k = IntText(s.StringReadCount);
  std::vector<std::string> loop = {" clrf StringPointer",
                                   "SysReadString" + k,
                                   " call StringLookup" + IntText(n),
                                   " movwf INDF",
                                   " incf StringPointer, F",
                                   " incf FSR, F",
                                   " movf StringPointer, W",
                                   " sublw " + IntText(length + 1),
                                   " btfss STATUS, Z",
                                   " goto SysReadString" + k};
  // The enhanced core stores the character and moves the pointer on in one instruction.
  if (IsEnhancedCore(s.Chip)) {
    loop[3] = " movwi FSR0++";
    loop.erase(loop.begin() + 5);
  }
  for (size_t i = 0; i < loop.size(); i++) InsertLine(s, loop[i], fsrLine + 1 + static_cast<int>(i));
  return fsrLine;
}

std::vector<std::string> ConstantLines(CompilerState& s, const std::string& destination, const std::string& value,
                                       const std::string& type, bool& handled) {
  handled = true;
  if (type == "BYTE") {
    s.FoundCount++;
    // A number outside 0 to 255 keeps its low byte: -1 is stored as 255, as in a word.
    const bool outside = IsConstant(value) && (ConstantValue(value) < 0 || ConstantValue(value) > 255);
    const std::string byte = outside ? OperandByte(value, 0) : ByteLiteral(value);
    if (byte == "0") return {" clrf " + destination};
    return {" movlw " + byte, " movwf " + destination};
  }
  if (type == "WORD") {
    std::vector<std::string> lines;
    std::string high = OperandByte(value, 1), low = OperandByte(value, 0);
    if (high == "0") {
      lines.push_back(" clrf " + destination + "_H");
    } else {
      lines.push_back(" movlw " + high);
      lines.push_back(" movwf " + destination + "_H");
    }
    if (low == "0") {
      lines.push_back(" clrf " + destination);
    } else {
      lines.push_back(" movlw " + low);
      lines.push_back(" movwf " + destination);
    }
    return lines;
  }
  handled = false;
  return {};
}

// The file register an instruction line names: "A" in " addwf A,W".
std::string FileOperand(const std::string& line) {
  std::string t = Trim(line);
  size_t blank = t.find(' ');
  if (blank == std::string::npos) return "";
  std::string rest = Trim(t.substr(blank + 1));
  return Trim(rest.substr(0, rest.find(',')));
}

void EmitScratch(CompilerState& s, const std::string& line) {
  s.CalcLineCount++;
  s.ScratchLines[s.CalcLineCount] = line;
}

// Removes the first entry of name (exact) after entry `after` from the variable table:
// the temporaries are shared by every statement, so only an entry made by this
// statement's calculation may go.
void Unregister(CompilerState& s, const std::string& name, int after) {
  for (int i = after + 1; i <= s.Variables.Count(); i++) {
    if (s.Variables.NameAt(i) != name) continue;
    s.Variables.ReplaceWithLast(i);
    return;
  }
}

// The high byte of a word destination that got a result of one byte: a truth value
// fills both bytes (true is 65535; W still holds it), any other value, such as a bit
// operand's 0 or 1, has the high byte 0.
void StoreByteResultHigh(CompilerState& s, const std::string& destination, const CalculationOutcome& outcome) {
  EmitScratch(s, (outcome.truthResult ? " movwf " : " clrf ") + destination + "_H");
}

// 16-bit result computed straight into the destination: the result temporary's name
// is replaced by the destination's in every line.
// Entries of the variable table after `firstEntry` were made by the calculation.
void RetargetWordResult(CompilerState& s, const std::string& R, const std::string& destination,
                        const CalculationOutcome& outcome, int firstEntry) {
  for (int i = 1; i <= s.CalcLineCount; i++) {
    std::string& line = s.ScratchLines[i];
    if (WholeWordMatch(line, R) == 2 || WholeWordMatch(line, R + "_H") == 2) Replace(line, R, destination);
  }
  Unregister(s, R, firstEntry);
  Unregister(s, R + "_H", firstEntry);
  if (!outcome.wordResult) StoreByteResultHigh(s, destination, outcome);
}

void CopyResult(CompilerState& s, const std::string& R, const std::string& destination, bool wide) {
  if (IsConstant(R)) {
    EmitScratch(s, " movlw " + OperandByte(R, 0));
  } else {
    EmitScratch(s, " movf " + R + ",W");
    Register(s, R);
  }
  EmitScratch(s, " movwf " + destination);
  if (!wide) return;
  if (IsConstant(R)) {
    EmitScratch(s, " movlw " + OperandByte(R, 1));
  } else if (VariableType(s, R) == "WORD") {
    EmitScratch(s, " movf " + R + "_H,W");
  } else {
    EmitScratch(s, " clrw");
  }
  EmitScratch(s, " movwf " + destination + "_H");
}

// A = A + B ends "addwf A,F" instead of "addwf A,W" and "movwf A".
void FoldStore(CompilerState& s, const std::string& destination) {
  if (s.CalcLineCount < 2) return;
  std::string& line = s.ScratchLines[s.CalcLineCount - 1];
  if (s.ScratchLines[s.CalcLineCount] != " movwf " + destination) return;
  if (FileOperand(line) != destination || !Contains(line, "wf") || Right(line, 2) != ",W") return;
  s.ScratchLines[s.CalcLineCount].clear();
  s.CalcLineCount--;
  line = Left(line, static_cast<int>(line.size()) - 2) + ",F";
}

// A statement is calculated in 16 bits when its destination is a word, or when the
// expression names a word or holds a constant above 255, even for a byte destination:
// V / 4 divides all of V, and (B + 300) / 3 adds 300, not its low byte 44. The
// destination then keeps the result's low byte.
bool NeedsWordCalculation(const CompilerState& s, bool wordDestination, const std::string& expression) {
  return wordDestination || IsSixteenBitCalculation(s, expression);
}

// The general form. Returns the index of the last line written.
int CompileExpressionAssignment(CompilerState& s, int L, const std::string& destination, std::string expression,
                                const std::string& statement) {
  ClearList(s.ScratchLines);
  std::string type = DestinationType(s, destination);
  if (s.Variables.Count() > 325) SortVariables(s);
  bool wide = type == "WORD";
  s.CalcLineCount = 0;
  s.SysTempCount = 0;
  s.WordCalculation = NeedsWordCalculation(s, wide, expression) ? 1 : 0;
  const std::string copy = expression;
  const int entriesBefore = s.Variables.Count();
  CalculationOutcome outcome;
  CompileCalculation(s, expression, statement, outcome);
  const std::string R = expression;

  if (s.CalcLineCount > 0) {
    if (!wide) {
      if (s.ScratchLines[s.CalcLineCount] == " movwf " + R) {
        s.ScratchLines[s.CalcLineCount] = " movwf " + destination;
      } else {
        EmitScratch(s, " movf " + R + ",W");  // the low byte of a 16-bit result
        EmitScratch(s, " movwf " + destination);
      }
    } else if (!StandsAloneInExpression(copy, destination)) {
      RetargetWordResult(s, R, destination, outcome, entriesBefore);
    } else {
      // The destination is read by the calculation: compute into the temporary and copy.
      EmitScratch(s, " movf " + R + ",W");
      EmitScratch(s, " movwf " + destination);
      if (outcome.wordResult) {
        EmitScratch(s, " movf " + R + "_H,W");
        EmitScratch(s, " movwf " + destination + "_H");
      } else {
        StoreByteResultHigh(s, destination, outcome);
      }
    }
  } else {
    CopyResult(s, R, destination, wide);
  }
  FoldStore(s, destination);

  std::vector<std::string> lines;
  for (int i = 1; i <= s.CalcLineCount; i++) lines.push_back(s.ScratchLines[i]);
  s.FoundCount++;
  return PutLines(s, L, lines);
}

// A whole expression that is one constant. The operand test takes any text holding
// "0x" or "b'" for a constant, so comparisons and groups are ruled out here.
bool IsWholeConstant(const std::string& expression) {
  return IsConstant(expression) && expression.find_first_of("=~<>{}()") == std::string::npos;
}

bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  unsigned char first = static_cast<unsigned char>(name[0]);
  if (!std::isalpha(first) && first != '_') return false;
  for (unsigned char ch : name)
    if (!std::isalnum(ch) && ch != '_') return false;
  return true;
}

// "REG.n = value": the bit becomes 1 when the value is not zero, else 0. The bit is
// written once, so an output pin does not glitch.
int CompileBitAssignment(CompilerState& s, int L, const std::string& destination, std::string expression,
                         const std::string& statement) {
  int dot = InStr(destination, ".");
  std::string reg = Left(destination, dot - 1);
  std::string bit = Mid(destination, dot + 1);
  bool digits = !bit.empty() && bit.find_first_not_of("0123456789") == std::string::npos;
  const int highestBit = VariableType(s, reg) == "LONG" ? 31 : 15;
  if (!IsPlainName(reg) || !digits || bit.size() > 2 || ValInt(bit) > highestBit) {
    AddError(s, "Invalid assignment: " + statement);
    return L;
  }
  // A bit of a word takes a 16-bit calculation, as any statement that names a word does
  // (the library routines it needs are chosen so).
  const bool wordDestination = VariableType(s, reg) == "WORD";
  int number = ValInt(bit);
  reg = BitByteName(reg, number);
  bit = IntText(number);
  Register(s, reg);
  const std::string target = reg + "," + bit;
  s.FoundCount++;
  // When optimising, a bit set to the NOT of itself flips with one exclusive or.
  if (s.Optimise && UCase(expression) == "!" + UCase(destination))
    return PutLines(s, L, {" movlw " + IntText(1 << number), " xorwf " + reg + ",F"});
  if (IsWholeConstant(expression))
    return PutLines(s, L, {(ConstantValue(expression) != 0 ? " bsf " : " bcf ") + target});

  if (IsWideCalculation(s, "", expression)) return PutLines(s, L, CompileWideBitAssignment(s, target, expression));

  ClearList(s.ScratchLines);
  s.CalcLineCount = 0;
  s.SysTempCount = 0;
  s.WordCalculation = NeedsWordCalculation(s, wordDestination, expression) ? 1 : 0;
  CalculationOutcome outcome;
  CompileCalculation(s, expression, statement, outcome);
  std::vector<std::string> lines;
  for (int i = 1; i <= s.CalcLineCount; i++) lines.push_back(s.ScratchLines[i]);
  if (IsConstant(expression)) {
    lines.push_back((ConstantValue(expression) != 0 ? " bsf " : " bcf ") + target);
    return PutLines(s, L, lines);
  }
  lines.push_back(" movf " + expression + ",W");
  Register(s, expression);
  if (outcome.wordResult) {
    lines.push_back(" iorwf " + expression + "_H,W");
    Register(s, expression + "_H");
  }
  if (IsZeroFlagTarget(target)) {
    for (const std::string& line : ZeroFlagFromTest(" btfss STATUS, Z")) lines.push_back(line);
    return PutLines(s, L, lines);
  }
  lines.insert(lines.end(), {" btfsc STATUS, Z", " bcf " + target, " btfss STATUS, Z", " bsf " + target});
  return PutLines(s, L, lines);
}

// When optimising, "V = X.n" into a byte variable V of RAM (not a register, whose clearing
// a reader could see, and not X's own byte) is cleared and counted up when the bit is set.
// Not in a program with an interrupt handler, which could read V between the two writes.
bool CompileByteFromBit(CompilerState& s, int L, const std::string& destination, const std::string& expression) {
  std::string reg, bit;
  if (!s.Optimise || HandlesInterrupts(s) || FindRegister(s.Chip, destination) != nullptr ||
      !SplitBitOperand(s, expression, reg, bit) ||
      UCase(reg) == UCase(destination) || DestinationType(s, destination) != "BYTE")
    return false;
  Register(s, reg);
  s.FoundCount++;
  PutLines(s, L, {" clrf " + destination, " btfsc " + reg + "," + bit, " incf " + destination + ",F"});
  return true;
}

// An assignment with an INTEGER or LONG destination or operand. A calculation that
// cannot be compiled is reported and stays as a comment.
int CompileWideAssignmentLine(CompilerState& s, int L, const std::string& destination, const std::string& expression,
                              const std::string& statement) {
  s.FoundCount++;
  const std::vector<std::string> lines = CompileWideAssignment(s, destination, expression, statement);
  if (lines.empty()) {
    s.ProgramLines[L] = ";" + statement;
    return L;
  }
  return PutLines(s, L, lines);
}

// Returns the index of the last line that the statement became.
int CompileAssignmentLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  std::string line = s.ProgramLines[L];
  int eq = InStr(line, "=");
  std::string expressionPart = Mid(line, eq + 1);
  TranslateWordOperators(expressionPart);
  if (ReportGluedOperands(s, Left(line, eq - 1), line) || ReportGluedOperands(s, expressionPart, line)) {
    s.ProgramLines[L] = ";" + line;  // nothing sensible can be compiled from it
    return L;
  }
  std::string destination = RemoveBlanks(Left(line, eq - 1));
  std::string expression = RemoveBlanks(expressionPart);

  if (Contains(destination, ".")) return CompileBitAssignment(s, L, destination, expression, line);
  if (!IsPlainName(destination)) {
    AddError(s, "Invalid assignment: " + line);
    return L;
  }
  if (IsWideCalculation(s, destination, expression)) return CompileWideAssignmentLine(s, L, destination, expression, line);
  if (IsWholeConstant(expression)) {
    std::string type = DestinationType(s, destination);
    bool handled;
    std::vector<std::string> lines = ConstantLines(s, destination, expression, type, handled);
    return handled ? PutLines(s, L, lines) : L;
  }
  if (CompileByteFromBit(s, L, destination, expression)) return L + 2;
  if (VariableType(s, destination) == "BYTE" &&
      (expression == destination + "+1" || expression == destination + "-1")) {
    s.ProgramLines[L] = (expression == destination + "+1" ? " incf " : " decf ") + destination + ",F";
    Register(s, destination);
    s.FoundCount++;
    return L;
  }
  if (s.Optimise && VariableType(s, destination) == "WORD" &&
      (expression == destination + "+1" || expression == destination + "-1"))
    return PutLines(s, L, WordStepLines(s, destination, expression == destination + "+1"));
  return CompileExpressionAssignment(s, L, destination, expression, line);
}

}  // namespace

void CompileAssignments(CompilerState& s) {
  s.FoundCount = 0;
  // Optimised, the upper part of the address may stay as it is (always zero). The copies
  // this pass writes set it only when it may not, so the answer holds for the whole pass:
  // it is worked out once, at the first copy, as it reads every line.
  std::optional<bool> setHigh;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    const std::string& line = s.ProgramLines[L];
    if (!IsAssignmentLine(line)) continue;
    if (IsStringCopy(s, line)) {
      if (!setHigh) setHigh = !IndirectHighStaysZero(s);
      L = CompileStringCopy(s, L, *setHigh) - 1;  // the FSR line is compiled next
      continue;
    }
    L = CompileAssignmentLine(s, L);
  }
}

}  // namespace kestrel
