// Runs a generated program through kestrel, gpasm and gpsim and compares every variable
// with the model; shrinks a program that fails to a small one that fails the same way.
#pragma once

#include <set>
#include <string>

#include "tests/difftest/program.h"

namespace difftest {

struct Verdict {
  enum Kind { kPass, kMismatch, kCompileError, kAssemblyError, kNoEnd, kSkipped } kind = kPass;
  std::string detail;  // the differing variables, or the messages
  bool Failed() const { return kind != kPass && kind != kSkipped; }
};
const char* KindName(Verdict::Kind k);

// Compiles (switches added to kestrel's command line), assembles and runs the program on
// its chip and compares with the model.
constexpr long kCycleLimit = 500000;
Verdict Check(const Program& p, long cycleLimit = kCycleLimit, const std::string& switches = "");

// Removes statements, routines and parts of expressions while the program stays valid by
// the model, fails with the same kind of verdict and needs no fault feature beyond the
// allowed ones and those the program had. At most maxTrials runs.
Program Shrink(const Program& p, Verdict::Kind kind, int maxTrials, const std::set<std::string>& allowed,
               const std::string& switches = "");

// The program as a simulation case file: '@expect lines with the model's values.
std::string CaseText(const Program& p, const std::string& heading);

}  // namespace difftest
