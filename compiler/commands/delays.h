// Delays of an exact number of instruction cycles, and the delay routines of the WAIT
// units built from them at the program's clock.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Lines that take exactly `cycles` instruction cycles (at least 0): nops and loops on
// the counters DELAYTEMP, DELAYTEMP2 and DELAYTEMP3, loaded by assignments of constants
// (movlw, movwf). Loop labels are labelPrefix + a number taken from labelCount.
std::vector<std::string> ExactDelayLines(long long cycles, const std::string& labelPrefix, int& labelCount);

// Instruction cycles of one unit of a delay routine ("Delay_MS") at mhz MHz.
double UnitCycles(const std::string& routine, double mhz);

// The shape of a unit's delay routine. A routine is called with its count in a byte
// (0 standing for 256) and runs one loop turn per 2^shift units; with a shift the
// count is divided first, the units left over are covered by half a turn on average,
// so a wait comes within half a turn (and a few cycles) of its length. A turn lasts
// turnCycles, plus fraction/256 cycles on average through an accumulator when the
// clock makes the unit no whole number of cycles.
struct DelayRoutinePlan {
  int shift = 0;
  long long turnCycles = 0;
  int fraction = 0;
};
DelayRoutinePlan PlanDelayRoutine(double unitCycles);

// A constant length of these units is compiled in place, to the cycle, instead of
// calling the routine: a loop turn of the routines lasts several units there.
bool IsInlineDelayUnit(const std::string& routine);

// The cycles a call of a planned routine takes for a count (1..256), from loading the
// counter to the return, with the accumulator's share of cycles on average.
double RoutineCallCycles(const DelayRoutinePlan& plan, int count);

// The delay routine that a timed wait with this argument ("5 ms", "X 10us") calls, as the
// WAIT pass compiles it; empty when it calls none (a constant us or 10us length lies in
// place, a length of 0 waits not at all, an unknown unit is refused).
std::string TimedWaitRoutine(const CompilerState& s, const std::string& argument);

// Adds the routines Delay_US, Delay_10US, Delay_MS, Delay_10MS, Delay_S, Delay_M and
// Delay_H to the subroutine store, worked out for the #CHIP clock.
void AddDelayRoutines(CompilerState& s);

}  // namespace kestrel
