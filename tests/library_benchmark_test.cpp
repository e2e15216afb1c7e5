// The benchmark of the low-level library: cycles (best and worst, from the call to the
// return) and size in words of every routine, over the operand sets of the correctness
// tests (all byte pairs; word edges and 10,000 random word pairs). Prints the table that
// BENCHMARKS.md records:
//   build/tests/kestrel_tests --gtest_filter='LibraryBenchmark.*'
#include <climits>
#include <future>
#include <iostream>

#include "tests/library_frame.h"

namespace {

using namespace libframe;

struct Row {
  std::string name;
  int words = 0;
  long best = LONG_MAX, worst = 0;
  std::string error;
};

Row Measure(const Routine& r) {
  const std::string base = r.Enhanced() ? r.name.substr(0, r.name.size() - 3) : r.name;
  bool word = base.size() > 2 && base.substr(base.size() - 2) == "16";
  Outcome outcome = RunCases(r, word ? WordCases() : ByteCases(), {kX});
  Row row;
  row.name = r.name;
  row.words = r.Words();
  row.error = outcome.error;
  for (long c : outcome.cycles) {
    row.best = std::min(row.best, c);
    row.worst = std::max(row.worst, c);
  }
  return row;
}

TEST(LibraryBenchmark, PrintsCyclesAndSizeOfEveryRoutine) {
  const std::map<std::string, Routine> library = LoadLibrary();
  ASSERT_FALSE(library.empty());
  std::vector<std::future<Row>> pending;
  for (const auto& [name, routine] : library) {
    if (name.rfind("SYSMULT", 0) != 0 && name.rfind("SYSDIV", 0) != 0 && name.rfind("SYSCOMP", 0) != 0) continue;
    // The 32-bit and signed routines of longmath.h need working bytes the frame lacks;
    // tests/longmath_routines_test.cpp runs and measures them on the chips themselves.
    if (name.size() > 3 && (name.substr(name.size() - 2) == "32" || name.substr(name.size() - 3) == "INT")) continue;
    pending.push_back(std::async(std::launch::async, Measure, std::cref(routine)));
  }
  // Seventeen routines, and the enhanced core's forms of eight of them.
  ASSERT_EQ(pending.size(), 25u);
  std::map<std::string, Row> rows;
  for (auto& p : pending) {
    Row row = p.get();
    EXPECT_TRUE(row.error.empty()) << row.name << ": " << row.error;
    rows[row.name] = row;
  }
  std::cout << "| Routine | Cycles (best) | Cycles (worst) | Words |\n|---|---|---|---|\n";
  for (const auto& [name, row] : rows)
    std::cout << "| " << name << " | " << row.best << " | " << row.worst << " | " << row.words << " |\n";

  // The targets of the classic PIC16 routines.
  EXPECT_LT(rows["SYSMULTSUB"].worst, 100);
  EXPECT_LT(rows["SYSMULTSUBLOOP"].worst, 100);
  EXPECT_LT(rows["SYSDIVSUB"].worst, 150);
  EXPECT_LT(rows["SYSMULTSUB16"].worst, 400);
  EXPECT_LT(rows["SYSDIVSUB16"].worst, 500);
  for (const auto& [name, row] : rows) {
    if (name.rfind("SYSCOMP", 0) == 0) {
      EXPECT_LT(row.worst, 20) << name;
    }
  }
}

}  // namespace
