// WAIT: timed waits call the generated delay routines; WAIT WHILE / WAIT UNTIL loop on
// a condition. The delay routines' loop counts are worked out from the clock.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiler/commands/statementtext.h"
#include "compiler/commands/waits.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/operands.h"
#include "compiler/passes.h"

namespace kestrel {

// ---- delay routines --------------------------------------------------------------------

namespace {

// The loop counters are single bytes.
constexpr int kLargestCount = 255;

int BoundedCount(double value, int lowest) {
  int count = RoundToInt(value);
  return count < lowest ? lowest : count;
}

void AddRoutine(CompilerState& s, const std::string& name, const std::vector<std::string>& body) {
  int first = s.SubroutineLineCount + 1;
  for (const std::string& line : body) {
    s.SubroutineLineCount++;
    s.SubroutineLines[s.SubroutineLineCount] = line;
  }
  s.SubroutineCount++;
  s.SubroutineTable(s.SubroutineCount, 1) = name;
  s.SubroutineTable(s.SubroutineCount, 2) = IntText(first);
  s.SubroutineTable(s.SubroutineCount, 3) = IntText(s.SubroutineLineCount);
  s.SubroutineTable(s.SubroutineCount, 4) = "";
}

}  // namespace

DelayCounts DelayCountsFor(double mhz) {
  DelayCounts c;
  c.us = BoundedCount(mhz / 4 - 3, 0);
  c.tenUs = BoundedCount(mhz * 10 / 12 - 0.5, 1);
  if (mhz < 31) {
    c.ms = BoundedCount(mhz * 100 / 12 - 0.5, 1);
    c.msOuter = 10;
  }
  if (mhz > 30) {
    c.ms = BoundedCount(mhz * 50 / 12 - 2.5, 1);
    c.msOuter = 20;
  }
  return c;
}

void AddDelayRoutines(CompilerState& s) {
  DelayCounts c = DelayCountsFor(static_cast<double>(s.ChipMHz));
  // A clock far above any PIC's would need loop counts that do not fit a byte: the
  // delays would come out short, so say so and keep the counts in range.
  if (c.us > kLargestCount || c.tenUs > kLargestCount || c.ms > kLargestCount) {
    AddError(s, "Clock speed too high for the delay routines, WAIT times will be too short! MHz:" +
                    SingleText(s.ChipMHz));
    if (c.us > kLargestCount) c.us = kLargestCount;
    if (c.tenUs > kLargestCount) c.tenUs = kLargestCount;
    if (c.ms > kLargestCount) c.ms = kLargestCount;
  }

  std::vector<std::string> us = {"DUS_START"};
  for (int k = 0; k < c.us; k++) us.push_back(" nop");
  us.push_back(" decfsz SysWaitTempUS, F");
  us.push_back(" goto DUS_START");
  AddRoutine(s, "Delay_US", us);

  AddRoutine(s, "Delay_10US",
             {"D10US_START", "DELAYTEMP = " + IntText(c.tenUs), "D10US_LOOP", " decfsz DELAYTEMP, F",
              " goto D10US_LOOP", " decfsz SysWaitTemp10US, F", " goto D10US_START"});
  AddRoutine(s, "Delay_MS",
             {"DMS_START", "DELAYTEMP2 = " + IntText(c.msOuter), "DMS_OUTER", "DELAYTEMP = " + IntText(c.ms),
              "DMS_INNER", " decfsz DELAYTEMP, F", " goto DMS_INNER", " decfsz DELAYTEMP2, F",
              " goto DMS_OUTER", " decfsz SysWaitTempMS, F", " goto DMS_START"});
  AddRoutine(s, "Delay_10MS",
             {"D10MS_START", "SysWaitTempMS = 10", "Delay_MS", " decfsz SysWaitTemp10MS, F",
              " goto D10MS_START"});
  AddRoutine(s, "Delay_S",
             {"DS_START", "DELAYTEMP4 = 10", "DS_OUTER", "SysWaitTempMS = 100", "Delay_MS",
              " decfsz DELAYTEMP4, F", " goto DS_OUTER", " decfsz SysWaitTempS, F", " goto DS_START"});
  AddRoutine(s, "Delay_M",
             {"DMIN_START", "SysWaitTempS = 60", "Delay_S", " decfsz SysWaitTempM, F", " goto DMIN_START"});
  AddRoutine(s, "Delay_H",
             {"DHOUR_START", "SysWaitTempM = 60", "Delay_M", " decfsz SysWaitTempH, F", " goto DHOUR_START"});
}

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
// at all. Returns the last line written.
int CompileWordWait(CompilerState& s, int L, const std::string& routine, const std::string& length) {
  const std::string counter = "SysWaitTemp" + Mid(routine, 7);
  const std::string n = IntText(++s.WaitRepeatCount);
  const std::string high = "SysWaitHigh" + n, low = "SysWaitLow" + n, done = "SysWaitDone" + n;
  RegisterVariable(s, "SysWaitTempWord", "WORD");
  RegisterVariable(s, "SysWaitTempWord_H");
  const std::vector<std::string> lines = {
      "SysWaitTempWord=" + length, " movf SysWaitTempWord_H,F", " btfsc STATUS, Z", " goto " + low, high,
      counter + "=0", " call " + routine, " decfsz SysWaitTempWord_H, F", " goto " + high, low,
      " movf SysWaitTempWord,W", " btfsc STATUS, Z", " goto " + done, " movwf " + counter, " call " + routine,
      done};
  return L + ReplaceLineBy(s, L, lines) - 1;
}

// ---- microsecond units at slow clocks ----
// Below 12 MHz one turn of Delay_US lasts longer than a microsecond (3 cycles at 4 MHz),
// and one turn of Delay_10US is rarely exactly 10 us (13 cycles at 4 MHz). For a
// constant length the count is worked out from the cycles the whole WAIT takes, so that
// the wait comes as close to the time asked for as the routines allow.

// Cycles of one turn of the routine's loop at the clock's loop counts.
long TurnCycles(const DelayCounts& c, const std::string& routine) {
  return routine == "Delay_US" ? c.us + 3L : 3L * c.tenUs + 4;
}

// Cycles of the whole WAIT with count turns: loading the counter, the call, the turns
// (the last one skips its goto) and the return; above 255 turns the repeat loop of
// CompileRepeatedWait (250 turns a round) and its rest.
long WaitCycles(long turn, long long count) {
  if (count <= kLargestCount) return count * turn + 5;
  const long long rounds = count / 250, rest = count % 250;
  long cycles = 2 + static_cast<long>(rounds) * (250 * turn + 8) - 1;
  if (rest > 0) cycles += static_cast<long>(rest) * turn + 5;
  return cycles;
}

}  // namespace

long DelayTurnCycles(double mhz, const std::string& routine) {
  if (!(mhz > 0) || (routine != "Delay_US" && routine != "Delay_10US")) return 0;
  DelayCounts c = DelayCountsFor(mhz);
  if (c.us > kLargestCount) c.us = kLargestCount;
  if (c.tenUs > kLargestCount) c.tenUs = kLargestCount;
  return TurnCycles(c, routine);
}

namespace {

struct ScaledWait {
  std::string routine;
  long long count = 0;
  long cycles = 0;
};

// The count of the routine whose WAIT comes closest to the wanted cycles (at least 1).
ScaledWait ClosestCount(const DelayCounts& c, const std::string& routine, double wanted) {
  const long turn = TurnCycles(c, routine);
  long long estimate = static_cast<long long>((wanted - 5) / turn + 0.5);
  // Each round of 250 turns costs 8 cycles of loop on top.
  estimate = static_cast<long long>((wanted - 5 - 8.0 * (estimate / 250)) / turn + 0.5);
  ScaledWait best{routine, 0, 0};
  for (long long k = estimate - 3; k <= estimate + 3; k++) {
    if (k < 1) continue;
    const long cycles = WaitCycles(turn, k);
    if (best.count == 0 || std::abs(cycles - wanted) < std::abs(best.cycles - wanted)) best = {routine, k, cycles};
  }
  return best;
}

// A constant us or 10us length whose loop turn lasts longer than the unit: the count
// that comes closest to the time asked for.
// Any other length is returned as it stands.
ScaledWait ScaledMicrosecondWait(const CompilerState& s, const std::string& routine, long long length) {
  ScaledWait plain{routine, length, 0};
  if (routine != "Delay_US" && routine != "Delay_10US") return plain;
  const double mhz = static_cast<double>(s.ChipMHz);
  if (!(mhz > 0)) return plain;
  DelayCounts c = DelayCountsFor(mhz);
  if (c.us > kLargestCount) c.us = kLargestCount;
  if (c.tenUs > kLargestCount) c.tenUs = kLargestCount;
  const double unitCycles = (routine == "Delay_US" ? 1 : 10) * mhz / 4;
  if (TurnCycles(c, routine) <= unitCycles) return plain;
  // The routine stays the one named: the usage analysis has already chosen the routines
  // the program needs.
  return ClosestCount(c, routine, length * unitCycles);
}

// Rewrites a timed WAIT at L; returns the last line it handled and whether it counts.
int CompileTimedWait(CompilerState& s, int L, const std::string& upper, const std::string& argument,
                     bool& counted) {
  std::string text = Trim(argument);
  int lastBlank = InStrRev(text, " ");
  std::string unit = lastBlank > 0 ? LCase(Trim(Mid(text, lastBlank + 1))) : "";
  std::string length = lastBlank > 0 ? Trim(Left(text, lastBlank - 1)) : text;

  std::string routine = DelayRoutineFor(unit);
  if (routine.empty()) AddError(s, "Delay units not defined! Command:" + upper);
  std::string suffix = Mid(routine, 7);

  if (Trim(length) == "0" || Val(length) < 0) {
    DeleteLine(s, L);
    counted = false;
    return L - 1;
  }
  counted = true;
  if (!routine.empty() && IsConstant(length)) {
    const ScaledWait wait = ScaledMicrosecondWait(s, routine, static_cast<long long>(ConstantValue(length)));
    if (wait.count > kLargestCount) return CompileRepeatedWait(s, L, upper, routine, wait.count);
    if (wait.count != static_cast<long long>(ConstantValue(length))) {
      s.ProgramLines[L] = "SysWaitTemp" + suffix + "=" + IntText(wait.count);
      InsertLine(s, " call " + routine, L + 1);
      return L + 1;
    }
  }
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

void CompileWaits(CompilerState& s) {
  s.FoundCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    SetCurrentLine(s, L);
    std::string upper = UCase(s.ProgramLines[L]);
    if (Trim(upper) == "WAIT") {
      AddError(s, "WAIT needs a length and a unit, or WHILE or UNTIL and a condition! Command:" + upper);
      s.ProgramLines[L] = ";" + s.ProgramLines[L];
      continue;
    }
    if (Left(upper, 5) != "WAIT ") continue;
    std::string argument = Mid(upper, 6);
    // "WAIT WHILE" alone is a conditional wait that lacks its condition.
    bool conditional = Left(argument, 6) == "WHILE " || Left(argument, 6) == "UNTIL " ||
                       argument == "WHILE" || argument == "UNTIL";
    bool counted = false;
    if (conditional)
      L = CompileConditionalWait(s, L, upper, argument, counted);
    else
      L = CompileTimedWait(s, L, upper, argument, counted);
    if (counted) s.FoundCount++;
  }
}

}  // namespace kestrel
