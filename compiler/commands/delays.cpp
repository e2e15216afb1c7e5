// The delay routines are counted loops whose every turn lasts a computed number of
// cycles, padded to the cycle by ExactDelayLines, so that a wait of n units lasts n
// units of the clock (within a cycle for the ms units and longer; within half a loop
// turn for us and 10us lengths held in variables).
#include "compiler/commands/delays.h"

#include <algorithm>
#include <cmath>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

const char* const kCounters[] = {"DELAYTEMP", "DELAYTEMP2", "DELAYTEMP3"};
constexpr int kLevels = 3;
constexpr long long kLargestLoad = 255;  // loaded by movlw: 0 would clear instead

// The longest delay a block of nested loops on the first `level` counters lasts: one
// loop lasts 3k + 1 cycles (and up to 2 nops), each further level repeats a block.
long long LevelCapacity(int level) {
  long long capacity = 3 * kLargestLoad + 1 + 2;
  for (int l = 2; l <= level; l++) capacity = kLargestLoad * (capacity + 3) + 1;
  return capacity;
}

std::string NextLabel(const std::string& prefix, int& labelCount) { return prefix + IntText(++labelCount); }

// How the padding is written: nop lines, or (compact, when optimising) "goto $+1", two
// cycles in one word, for each two cycles, and loops with such padding in each turn. The
// goto goes by a number of words: one to a label on the next line would be dropped as a
// jump that goes nowhere.
struct Padding {
  bool compact = false;
  std::string prefix;  // of the loops' labels
  int* labelCount = nullptr;
};

void AppendNops(std::vector<std::string>& lines, long long count, const Padding& pad) {
  for (; pad.compact && count >= 2; count -= 2) lines.push_back(" goto $+1");
  for (long long i = 0; i < count; i++) lines.push_back(" nop");
}

long long PaddingWords(long long cycles, bool compact) { return compact ? cycles / 2 + cycles % 2 : cycles; }

// "counter = k", then a loop of decfsz and goto around body: 2 + k * (body + 3) - 1 cycles.
void AppendLoop(std::vector<std::string>& lines, int counter, long long k, const std::vector<std::string>& body,
                const std::string& label) {
  lines.push_back(std::string(kCounters[counter]) + " = " + IntText(k));
  lines.push_back(label);
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back(" decfsz " + std::string(kCounters[counter]) + ", F");
  lines.push_back(" goto " + label);
}

// The longest padding inside a compact loop turn, in cycles (two gotos to the next line).
constexpr long long kLongestTurnPadding = 4;

// One loop on DELAYTEMP with `inside` cycles of padding in each turn: 1 + k * (inside + 3)
// cycles, then the rest as padding. The padding inside is chosen for the fewest words.
bool AppendCompactLoop(std::vector<std::string>& lines, long long cycles, const Padding& pad) {
  long long best = -1, bestWords = 0;
  for (long long inside = 0; inside <= kLongestTurnPadding; inside++) {
    const long long k = std::min(kLargestLoad, (cycles - 1) / (inside + 3));
    if (k < 1) continue;
    const long long words = 4 + PaddingWords(inside, true) + PaddingWords(cycles - 1 - k * (inside + 3), true);
    if (best < 0 || words < bestWords) best = inside, bestWords = words;
  }
  if (best < 0) return false;
  const long long k = std::min(kLargestLoad, (cycles - 1) / (best + 3));
  const std::string label = NextLabel(pad.prefix, *pad.labelCount);
  std::vector<std::string> body;
  AppendNops(body, best, pad);
  AppendLoop(lines, 0, k, body, label);
  AppendNops(lines, cycles - 1 - k * (best + 3), pad);
  return true;
}

void AppendExactDelay(std::vector<std::string>& lines, long long cycles, int level, const Padding& pad) {
  const std::string& prefix = pad.prefix;
  int& labelCount = *pad.labelCount;
  if (cycles <= 3) {
    AppendNops(lines, std::max(0LL, cycles), pad);
    return;
  }
  if (pad.compact && cycles <= 1 + kLargestLoad * (kLongestTurnPadding + 3) && AppendCompactLoop(lines, cycles, pad))
    return;
  if (level == 1 || cycles <= LevelCapacity(1)) {
    const long long k = std::min(kLargestLoad, (cycles - 1) / 3);
    AppendLoop(lines, 0, k, {}, NextLabel(prefix, labelCount));
    AppendNops(lines, cycles - (3 * k + 1), pad);
    return;
  }
  int inner = 1;
  while (inner + 1 < level && cycles > LevelCapacity(inner + 1)) inner++;
  // The loop on counter `inner` repeats a block of the levels below it j times; the
  // cycles that j does not divide follow as a block of their own.
  const long long step = LevelCapacity(inner) + 3;
  const long long j = std::min(kLargestLoad, std::max(1LL, (cycles - 1 + step - 1) / step));
  const long long body = (cycles - 1) / j - 3;
  const long long rest = cycles - 1 - j * (body + 3);
  std::vector<std::string> block;
  AppendExactDelay(block, body, inner, pad);
  AppendLoop(lines, inner, j, block, NextLabel(prefix, labelCount));
  AppendExactDelay(lines, rest, inner, pad);
}

// ---- the counted routines ----
// Caller: the count is loaded (2 cycles) and the routine called (2); it returns (2).
// Each turn: decfsz and goto (3), the accumulator (4, 5 with a carry), the padding and
// the goto back (2); the last turn skips to the tail instead. With a shift the count is
// first tested for 0 (256 units: the turns are loaded directly), divided, and tested
// again (fewer units than one turn: nothing more to wait).

constexpr int kFractionStart = 2;    // SysWaitFraction = 128
constexpr int kFractionTurn = 4;     // movlw, addwf, btfsc and its skip
constexpr int kWordRoundCycles = 2;  // what a 256-unit round of a 16-bit wait adds

struct RoutineCycles {
  long long turn = 0, fractionStart = 0, fractionTurn = 0, half = 0, shiftCycles = 0;
};

long long ShiftCycles(int shift) {
  if (shift == 0) return 0;
  return shift < 4 ? shift + 2 : shift - 1;  // rrf each (or swapf for four), then a mask
}

RoutineCycles CyclesOf(const DelayRoutinePlan& p) {
  RoutineCycles c;
  c.turn = p.turnCycles;
  c.fractionStart = p.fraction ? kFractionStart : 0;
  c.fractionTurn = p.fraction ? kFractionTurn : 0;
  c.half = p.shift ? p.turnCycles / 2 : 0;
  c.shiftCycles = ShiftCycles(p.shift);
  return c;
}

// The padding of a full turn, of the last turn, and of the path for a count of 0.
long long FullTurnPadding(const RoutineCycles& c) { return c.turn - 5 - c.fractionTurn; }
long long LastTurnPadding(const RoutineCycles& c, int shift) {
  if (shift == 0) return c.turn - 8 - c.fractionStart;
  return c.turn + c.half - 14 - c.shiftCycles - c.fractionStart;
}
long long WholeCountPadding(const RoutineCycles& c) {
  return c.turn - c.half - 2 + c.shiftCycles - kWordRoundCycles;
}

bool Fits(const DelayRoutinePlan& p) {
  const RoutineCycles c = CyclesOf(p);
  if (FullTurnPadding(c) < 0 || LastTurnPadding(c, p.shift) < 0) return false;
  return p.shift == 0 || WholeCountPadding(c) >= 0;
}

void AppendShift(std::vector<std::string>& lines, const std::string& counter, int shift) {
  int rotations = shift;
  if (shift >= 4) {
    lines.push_back(" swapf " + counter + ", F");
    rotations -= 4;
  }
  for (int i = 0; i < rotations; i++) lines.push_back(" rrf " + counter + ", F");
  lines.push_back(" movlw " + IntText(0xFF >> shift));
  lines.push_back(" andwf " + counter + ", F");
}

std::vector<std::string> CountedRoutine(const std::string& counter, const std::string& prefix,
                                        const DelayRoutinePlan& p, bool compact) {
  const RoutineCycles c = CyclesOf(p);
  int labels = 0;
  const Padding pad{compact, prefix + "_PAD", &labels};
  const std::string turn = prefix + "_TURN", full = prefix + "_FULL", whole = prefix + "_ALL";
  std::vector<std::string> lines;
  if (p.fraction) lines.push_back("SysWaitFraction = 128");
  if (p.shift) {
    for (const std::string& line : {" movf " + counter + ", F", std::string(" btfsc STATUS, Z"), " goto " + whole})
      lines.push_back(line);
    AppendShift(lines, counter, p.shift);
    for (const std::string& line : {" movf " + counter + ", F", std::string(" btfsc STATUS, Z"), std::string(" return")})
      lines.push_back(line);
  }
  lines.push_back(turn);
  lines.push_back(" decfsz " + counter + ", F");
  lines.push_back(" goto " + full);
  AppendExactDelay(lines, LastTurnPadding(c, p.shift), kLevels, pad);
  lines.push_back(" return");
  lines.push_back(full);
  if (p.fraction) {
    const std::string next = prefix + "_EVEN";
    for (const std::string& line : {" movlw " + IntText(p.fraction), std::string(" addwf SysWaitFraction, F"),
                                    std::string(" btfsc STATUS, C"), " goto " + next, next})
      lines.push_back(line);
  }
  AppendExactDelay(lines, FullTurnPadding(c), kLevels, pad);
  lines.push_back(" goto " + turn);
  if (p.shift) {
    // 256 units: one turn fewer is loaded, and the padding stands for it.
    lines.push_back(whole);
    lines.push_back(counter + " = " + IntText((256 >> p.shift) - 1));
    AppendExactDelay(lines, WholeCountPadding(c), kLevels, pad);
    lines.push_back(" goto " + turn);
  }
  return lines;
}

// The same turns in fewer words, for a plan without shift or fraction: the padding of the
// last turn stands before the count's test and so is shared by every turn, and a full
// turn adds its 3 cycles more after the test. Full turn: padding, decfsz (1), goto (2),
// 3 nops and goto back (2); last turn: the caller's load and call (4), padding, decfsz
// skipping (2), return (2). Both are the turn's length, as in CountedRoutine.
std::vector<std::string> SharedPaddingRoutine(const std::string& counter, const std::string& prefix,
                                              const DelayRoutinePlan& p, bool compact) {
  const RoutineCycles c = CyclesOf(p);
  int labels = 0;
  const Padding pad{compact, prefix + "_PAD", &labels};
  const std::string turn = prefix + "_TURN", full = prefix + "_FULL";
  std::vector<std::string> lines = {turn};
  AppendExactDelay(lines, LastTurnPadding(c, 0), kLevels, pad);
  for (const std::string& line : {" decfsz " + counter + ", F", " goto " + full, std::string(" return"), full})
    lines.push_back(line);
  AppendNops(lines, FullTurnPadding(c) - LastTurnPadding(c, 0), pad);
  lines.push_back(" goto " + turn);
  return lines;
}

void AddRoutine(CompilerState& s, const std::string& name, const std::vector<std::string>& body) {
  int first = s.SubroutineLineCount + 1;
  for (const std::string& line : body) {
    s.SubroutineLineCount++;
    s.SubroutineLines[s.SubroutineLineCount] = line;
  }
  s.Subroutines.Declare(name, first, s.SubroutineLineCount);
}

// The fastest clock the routines are worked out for: far above any of these chips.
constexpr double kFastestClock = 64;

}  // namespace

std::vector<std::string> ExactDelayLines(long long cycles, const std::string& labelPrefix, int& labelCount) {
  std::vector<std::string> lines;
  AppendExactDelay(lines, std::min(cycles, LevelCapacity(kLevels)), kLevels, Padding{false, labelPrefix, &labelCount});
  return lines;
}

double UnitCycles(const std::string& routine, double mhz) {
  const double cyclesPerUs = mhz / 4;
  if (routine == "Delay_US") return cyclesPerUs;
  if (routine == "Delay_10US") return 10 * cyclesPerUs;
  if (routine == "Delay_MS") return 1000 * cyclesPerUs;
  if (routine == "Delay_10MS") return 10000 * cyclesPerUs;
  if (routine == "Delay_S") return 1e6 * cyclesPerUs;
  if (routine == "Delay_M") return 60e6 * cyclesPerUs;
  if (routine == "Delay_H") return 3600e6 * cyclesPerUs;
  return 0;
}

DelayRoutinePlan PlanDelayRoutine(double unitCycles) {
  DelayRoutinePlan plan;
  for (int shift = 0; shift <= 7; shift++) {
    const double turn = unitCycles * (1 << shift);
    plan.shift = shift;
    plan.turnCycles = static_cast<long long>(std::floor(turn + 1e-9));
    plan.fraction = static_cast<int>(std::lround((turn - static_cast<double>(plan.turnCycles)) * 256));
    if (plan.fraction >= 256) {
      plan.turnCycles++;
      plan.fraction = 0;
    }
    plan.fraction = std::max(0, plan.fraction);
    if (Fits(plan)) return plan;
  }
  // A clock so slow that even 128 units are too short for a turn: turns of the
  // shortest length the routine allows.
  plan.fraction = 0;
  while (!Fits(plan)) plan.turnCycles++;
  return plan;
}

bool IsInlineDelayUnit(const std::string& routine) { return routine == "Delay_US" || routine == "Delay_10US"; }

double RoutineCallCycles(const DelayRoutinePlan& plan, int count) {
  const RoutineCycles c = CyclesOf(plan);
  const double turn = static_cast<double>(c.turn) + plan.fraction / 256.0;
  if (plan.shift == 0) return (count == 0 ? 256 : count) * turn;
  if (count == 0) return (256 >> plan.shift) * turn - kWordRoundCycles;
  const int turns = count >> plan.shift;
  if (turns == 0) return static_cast<double>(4 + c.fractionStart + 3 + c.shiftCycles + 4);
  return turns * turn + static_cast<double>(c.half);
}

void AddDelayRoutines(CompilerState& s) {
  double mhz = static_cast<double>(s.ChipMHz);
  if (mhz > kFastestClock) {
    AddError(s, "Clock speed too high for the delay routines, WAIT times will be too short! MHz:" +
                    SingleText(s.ChipMHz));
    mhz = kFastestClock;
  }
  if (!(mhz > 0)) mhz = 4;  // no clock given: the program is refused elsewhere
  const struct {
    const char* name;
    const char* counter;
    const char* prefix;
  } kCounted[] = {{"Delay_US", "SysWaitTempUS", "DUS"},
                  {"Delay_10US", "SysWaitTemp10US", "D10US"},
                  {"Delay_MS", "SysWaitTempMS", "DMS"},
                  {"Delay_10MS", "SysWaitTemp10MS", "D10MS"}};
  for (const auto& routine : kCounted) {
    const DelayRoutinePlan plan = PlanDelayRoutine(UnitCycles(routine.name, mhz));
    const bool shared = s.Optimise && plan.shift == 0 && plan.fraction == 0;
    AddRoutine(s, routine.name,
               shared ? SharedPaddingRoutine(routine.counter, routine.prefix, plan, s.Optimise)
                      : CountedRoutine(routine.counter, routine.prefix, plan, s.Optimise));
  }
  // A second is ten times 100 ms, exact to the cycle: its own loop adds 34 cycles
  // (7 ppm at 20 MHz, 0.014 % at 1 MHz); minutes and hours repeat seconds likewise.
  AddRoutine(s, "Delay_S",
             {"DS_START", "DELAYTEMP4 = 10", "DS_OUTER", "SysWaitTempMS = 100", "Delay_MS",
              " decfsz DELAYTEMP4, F", " goto DS_OUTER", " decfsz SysWaitTempS, F", " goto DS_START"});
  AddRoutine(s, "Delay_M",
             {"DMIN_START", "SysWaitTempS = 60", "Delay_S", " decfsz SysWaitTempM, F", " goto DMIN_START"});
  AddRoutine(s, "Delay_H",
             {"DHOUR_START", "SysWaitTempM = 60", "Delay_M", " decfsz SysWaitTempH, F", " goto DHOUR_START"});
}

}  // namespace kestrel
