// WAIT: timed waits call the delay routines (compiler/commands/delays.cpp), or for a
// constant us or 10us length lie in place; WAIT WHILE / WAIT UNTIL loop on a condition.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiler/chip/variables.h"
#include "compiler/commands/delays.h"
#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/statements.h"
#include "compiler/expr/widecalc.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The loop counters are single bytes.
constexpr int kLargestCount = 255;
// The longest constant length: 255 rounds of 250 units and a rest.
constexpr long long kLongestConstant = 255LL * 250 + 249;

}  // namespace

// ---- WAIT --------------------------------------------------------------------------------

namespace {

// The delay routine for a unit word (lower case); empty when the unit is unknown.
std::string DelayRoutineFor(std::string unit) {
  if (Contains(unit, "second")) Replace(unit, "second", "s");
  struct Unit {
    const char* word;
    const char* routine;
  };
  static const Unit kUnits[] = {
      {"us", "Delay_US"},    {"usec", "Delay_US"},    {"10us", "Delay_10US"}, {"10usec", "Delay_10US"},
      {"ms", "Delay_MS"},    {"msec", "Delay_MS"},    {"10ms", "Delay_10MS"}, {"10msec", "Delay_10MS"},
      {"s", "Delay_S"},      {"sec", "Delay_S"},      {"m", "Delay_M"},       {"min", "Delay_M"},
      {"h", "Delay_H"},      {"hour", "Delay_H"},
  };
  for (const Unit& u : kUnits)
    if (unit == u.word) return u.routine;
  return "";
}

// A constant length above what the routine's byte counter holds (WAIT 500 ms): the
// routine is called with 250 as often as that fits, in a loop, and once more with the
// rest. Returns the last line written.
int CompileRepeatedWait(CompilerState& s, int L, const std::string& upper, const std::string& routine,
                        long long length) {
  constexpr int kChunk = 250;
  const long long rounds = length / kChunk, rest = length % kChunk;
  if (rounds > kLargestCount) {
    AddError(s, "Delay too long for its unit, please use a larger one! Command:" + upper);
    DeleteLine(s, L);
    return L - 1;
  }
  const std::string counter = "SysWaitTemp" + Mid(routine, 7);
  const std::string label = "SysWaitRepeat" + IntText(++s.WaitRepeatCount);
  std::vector<std::string> lines = {"SYSWAITREPEAT=" + IntText(rounds), label, counter + "=" + IntText(kChunk),
                                    " call " + routine, " decfsz SYSWAITREPEAT, F", " goto " + label};
  if (rest > 0) {
    lines.push_back(counter + "=" + IntText(rest));
    lines.push_back(" call " + routine);
  }
  s.ProgramLines[L] = lines[0];
  for (size_t k = 1; k < lines.size(); k++) InsertLine(s, lines[k], L + static_cast<int>(k));
  return L + static_cast<int>(lines.size()) - 1;
}

// A length that needs 16 bits: a word variable, an expression holding one or a constant
// above 255, or a sum or product, whose byte result could overflow (WAIT X + 200 ms).
bool IsWordLength(const CompilerState& s, const std::string& length) {
  if (IsConstant(length)) return false;
  if (VariableType(s, length) == "WORD" || ContainsWordVariable(s, length) || HasWideConstant(length)) return true;
  return IsCalculation(length) && (Contains(length, "+") || Contains(length, "*"));
}

// A 16-bit length: the routine runs with 256 units (a count of 0) once for each unit of
// the high byte, then once with the low byte unless that is 0. A length of 0 waits not
// at all.
std::vector<std::string> WordWaitLines(CompilerState& s, const std::string& routine, const std::string& length) {
  const std::string counter = "SysWaitTemp" + Mid(routine, 7);
  const std::string n = IntText(++s.WaitRepeatCount);
  const std::string high = "SysWaitHigh" + n, low = "SysWaitLow" + n, done = "SysWaitDone" + n;
  RegisterVariable(s, "SysWaitTempWord", "WORD");
  RegisterVariable(s, "SysWaitTempWord_H");
  return {"SysWaitTempWord=" + length, " movf SysWaitTempWord_H,F", " btfsc STATUS, Z", " goto " + low, high,
          counter + "=0", " call " + routine, " decfsz SysWaitTempWord_H, F", " goto " + high, low,
          " movf SysWaitTempWord,W", " btfsc STATUS, Z", " goto " + done, " movwf " + counter, " call " + routine,
          done};
}

// Returns the last line written.
int CompileWordWait(CompilerState& s, int L, const std::string& routine, const std::string& length) {
  return L + ReplaceLineBy(s, L, WordWaitLines(s, routine, length)) - 1;
}

// An INTEGER length: a negative one waits not at all, any other is a word length.
std::vector<std::string> IntegerWaitLines(CompilerState& s, const std::string& routine, const std::string& length) {
  std::vector<std::string> lines = WordWaitLines(s, routine, length);
  const std::string done = lines.back();
  lines.insert(lines.begin() + 1, {" btfsc SysWaitTempWord_H,7", " goto " + done});
  return lines;
}

// A LONG length: the routine runs 256 times with 256 units (65536 units) for each unit
// of its upper word, then the low word is waited as a word length.
std::vector<std::string> LongWaitLines(CompilerState& s, const std::string& routine, const std::string& length) {
  const std::string counter = "SysWaitTemp" + Mid(routine, 7);
  const std::string n = IntText(++s.WaitRepeatCount);
  const std::string test = "SysWaitLongTest" + n, round = "SysWaitLongRound" + n, low = "SysWaitLongLow" + n;
  DeclareVariable(s, "SysWaitTempLong", "LONG");
  std::vector<std::string> lines = {"SysWaitTempLong=" + length, test, " movf SysWaitTempLong_U,W",
                                    " iorwf SysWaitTempLong_E,W", " btfsc STATUS, Z", " goto " + low,
                                    "SYSWAITREPEAT=0", round, counter + "=0", " call " + routine,
                                    " decfsz SYSWAITREPEAT, F", " goto " + round, " movlw 1",
                                    " subwf SysWaitTempLong_U,F", " btfss STATUS, C", " decf SysWaitTempLong_E,F",
                                    " goto " + test, low};
  for (const std::string& line : WordWaitLines(s, routine, "SysWaitTempLong")) lines.push_back(line);
  return lines;
}

// A length that names an INTEGER or a LONG, worked out in its width. Returns the last
// line written.
int CompileWideWait(CompilerState& s, int L, const std::string& routine, const std::string& length) {
  const bool isLong = WideLineWidth(s, length) == ValueType::Long;
  const std::vector<std::string> lines =
      isLong ? LongWaitLines(s, routine, length) : IntegerWaitLines(s, routine, length);
  return L + ReplaceLineBy(s, L, lines) - 1;
}

// A constant us or 10us length: code of its own that lasts the length to the cycle (a
// turn of these routines lasts several units at most clocks). Returns the last line.
int CompileInlineWait(CompilerState& s, int L, const std::string& routine, long long length) {
  const double cycles = length * UnitCycles(routine, static_cast<double>(s.ChipMHz));
  int labels = s.WaitRepeatCount;
  std::vector<std::string> lines = ExactDelayLines(std::llround(cycles), "SysDelay", labels);
  s.WaitRepeatCount = labels;
  if (lines.empty()) {
    DeleteLine(s, L);
    return L - 1;
  }
  return L + ReplaceLineBy(s, L, lines) - 1;
}

// A timed wait's argument ("5 ms") as its length and its unit (lower case).
void SplitTimedWait(const std::string& argument, std::string& length, std::string& unit) {
  std::string text = Trim(argument);
  int lastBlank = InStrRev(text, " ");
  unit = lastBlank > 0 ? LCase(Trim(Mid(text, lastBlank + 1))) : "";
  length = lastBlank > 0 ? Trim(Left(text, lastBlank - 1)) : text;
}

// A length that waits not at all: the statement goes.
bool WaitsNotAtAll(const std::string& length) { return Trim(length) == "0" || Val(length) < 0; }

// Rewrites a timed WAIT at L; returns the last line it handled and whether it counts.
int CompileTimedWait(CompilerState& s, int L, const std::string& upper, const std::string& argument,
                     bool& counted) {
  std::string length, unit;
  SplitTimedWait(argument, length, unit);

  std::string routine = DelayRoutineFor(unit);
  if (routine.empty()) AddError(s, "Delay units not defined! Command:" + upper);
  std::string suffix = Mid(routine, 7);

  if (WaitsNotAtAll(length)) {
    DeleteLine(s, L);
    counted = false;
    return L - 1;
  }
  counted = true;
  if (!routine.empty() && IsConstant(length)) {
    const long long value = static_cast<long long>(ConstantValue(length));
    if (value > kLongestConstant) {
      AddError(s, "Delay too long for its unit, please use a larger one! Command:" + upper);
      DeleteLine(s, L);
      return L - 1;
    }
    if (IsInlineDelayUnit(routine) && s.ChipMHz > 0) return CompileInlineWait(s, L, routine, value);
    if (value > kLargestCount) return CompileRepeatedWait(s, L, upper, routine, value);
  }
  if (!routine.empty() && IsWideCalculation(s, "", length)) return CompileWideWait(s, L, routine, length);
  if (!routine.empty() && IsWordLength(s, length)) return CompileWordWait(s, L, routine, length);
  s.ProgramLines[L] = "SysWaitTemp" + suffix + "=" + length;
  InsertLine(s, " call " + routine, L + 1);
  return L + 1;
}

int CompileConditionalWait(CompilerState& s, int L, const std::string& upper, const std::string& argument,
                           bool& counted) {
  int blank = InStr(argument, " ");
  std::string keyword = blank > 0 ? Left(argument, blank - 1) : argument;
  std::string condition = blank > 0 ? Mid(argument, blank + 1) : "";
  if (Trim(condition).empty()) {
    AddError(s, "Missing condition in WAIT " + keyword + " command! Command:" + upper);
    s.ProgramLines[L] = ";" + s.ProgramLines[L];
    counted = false;
    return L;
  }
  const std::string n = IntText(++s.WaitLoopCount);
  s.ConditionLineCount = 0;  // the compiler resets it too; never count stale lines
  CompileCondition(s, condition, keyword == "UNTIL" ? "FALSE" : "TRUE");
  std::vector<std::string> lines = {"SysWaitLoop" + n};
  for (const std::string& line : ConditionCode(s)) lines.push_back(line);
  // No leading blank: the GOTO pass turns this into an instruction line.
  lines.push_back("goto SysWaitLoop" + n);
  counted = true;
  return L + ReplaceLineBy(s, L, lines) - 1;
}

}  // namespace

std::string TimedWaitRoutine(const CompilerState& s, const std::string& argument) {
  std::string length, unit;
  SplitTimedWait(UCase(argument), length, unit);
  const std::string routine = DelayRoutineFor(unit);
  if (routine.empty() || WaitsNotAtAll(length)) return "";
  if (IsConstant(length)) {
    const long long value = static_cast<long long>(ConstantValue(length));
    if (value > kLongestConstant || (IsInlineDelayUnit(routine) && s.ChipMHz > 0)) return "";
  }
  return routine;
}

void CompileWaits(CompilerState& s) {
  s.FoundCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    SetCurrentLine(s, L);
    const Statement& line = s.ProgramLines.StatementAt(L);
    if (!line.IsCall("WAIT")) continue;
    std::string upper = UCase(line.text);
    if (line.arguments.Empty()) {
      AddError(s, "WAIT needs a length and a unit, or WHILE or UNTIL and a condition! Command:" + upper);
      s.ProgramLines[L] = ";" + s.ProgramLines[L];
      continue;
    }
    std::string argument = Mid(upper, 6);
    // "WAIT WHILE" alone is a conditional wait that lacks its condition.
    bool conditional = line.PartBeginsWith(line.arguments, "WHILE") || line.PartBeginsWith(line.arguments, "UNTIL");
    bool counted = false;
    if (conditional)
      L = CompileConditionalWait(s, L, upper, argument, counted);
    else
      L = CompileTimedWait(s, L, upper, argument, counted);
    if (counted) s.FoundCount++;
  }
}

}  // namespace kestrel
