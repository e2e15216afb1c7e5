// The enhanced core's forms of the library routines (SysMultSubEnh, ..., run on the
// PIC16F1823) against the classic routines they stand for (run on the PIC16F84): over
// the same operand sets (every byte pair; the word edges and 10,000 random word pairs)
// each leaves the same results as the classic routine, and both leave the results
// worked out here.
#include <future>

#include "tests/library_frame.h"

namespace {

using namespace libframe;

struct EnhancedForm {
  const char* classic;            // the routine it stands for
  bool word;                      // word operands
  std::vector<int> reads;         // the results it leaves
  std::vector<int> (*expected)(int a, int b);  // those results for the operands
};

int Truth(bool holds) { return holds ? 255 : 0; }

// The ordered word comparisons take the bytes crosswise: the high byte in A (B), the
// low byte in A_H (B_H). The word cases write a's low byte to A, so the left operand
// they compare is (a low byte) * 256 + (a high byte).
int Crosswise(int word) { return (word & 255) * 256 + (word >> 8); }

const EnhancedForm kForms[] = {
    {"SYSMULTSUB", false, {kX}, [](int a, int b) { return std::vector<int>{(a * b) & 255}; }},
    {"SYSMULTSUBLOOP", false, {kX}, [](int a, int b) { return std::vector<int>{(a * b) & 255}; }},
    {"SYSMULTSUB16", true, {kX, kXH},
     [](int a, int b) {
       const int product = static_cast<int>((static_cast<long>(a) * b) & 0xFFFF);
       return std::vector<int>{product & 255, product >> 8};
     }},
    {"SYSDIVSUB16", true, {kA, kAH, kX, kXH},
     [](int a, int b) {
       const int quotient = b == 0 ? 65535 : a / b, remainder = b == 0 ? a : a % b;
       return std::vector<int>{quotient & 255, quotient >> 8, remainder & 255, remainder >> 8};
     }},
    {"SYSCOMPLESSTHAN16", true, {kX},
     [](int a, int b) { return std::vector<int>{Truth(Crosswise(a) < Crosswise(b))}; }},
    {"SYSCOMPMORETHAN16", true, {kX},
     [](int a, int b) { return std::vector<int>{Truth(Crosswise(a) > Crosswise(b))}; }},
    {"SYSCOMPLESSOREQUAL16", true, {kX},
     [](int a, int b) { return std::vector<int>{Truth(Crosswise(a) <= Crosswise(b))}; }},
    {"SYSCOMPMOREOREQUAL16", true, {kX},
     [](int a, int b) { return std::vector<int>{Truth(Crosswise(a) >= Crosswise(b))}; }},
};

// The operands of a case as written: the byte or word in A (A_H) and in B (B_H).
std::pair<int, int> Operands(const Case& c) {
  int a = 0, b = 0;
  for (const auto& [address, value] : c.writes) {
    if (address == kA) a |= value;
    if (address == kAH) a |= value << 8;
    if (address == kB) b |= value;
    if (address == kBH) b |= value << 8;
  }
  return {a, b};
}

// Failures of one routine's results against the expected ones (the first few).
std::vector<std::string> Mismatches(const std::string& name, const std::vector<Case>& cases, const Outcome& outcome,
                                    const EnhancedForm& form) {
  std::vector<std::string> failures;
  if (!outcome.error.empty()) return {name + ": " + outcome.error};
  for (size_t k = 0; k < cases.size() && failures.size() < 5; k++) {
    const auto [a, b] = Operands(cases[k]);
    if (outcome.reads[k] != form.expected(a, b))
      failures.push_back(name + " wrong for " + std::to_string(a) + ", " + std::to_string(b));
  }
  return failures;
}

TEST(EnhancedLibraryForms, EachLeavesTheClassicRoutinesResultsOverTheSameCases) {
  const std::map<std::string, Routine> library = LoadLibrary();
  std::vector<std::future<std::vector<std::string>>> pending;
  for (const EnhancedForm& form : kForms) {
    const std::string enhanced = std::string(form.classic) + "ENH";
    ASSERT_TRUE(library.count(form.classic)) << form.classic;
    ASSERT_TRUE(library.count(enhanced)) << enhanced;
    for (const std::string& name : {std::string(form.classic), enhanced}) {
      const Routine& routine = library.at(name);
      ASSERT_TRUE(routine.problems.empty()) << name << ": " << routine.problems.front();
      EXPECT_EQ(routine.Enhanced(), name == enhanced) << name;
      pending.push_back(std::async(std::launch::async, [&routine, &form] {
        const std::vector<Case> cases = form.word ? WordCases() : ByteCases();
        return Mismatches(routine.name, cases, RunCases(routine, cases, form.reads), form);
      }));
    }
  }
  for (auto& p : pending)
    for (const std::string& failure : p.get()) ADD_FAILURE() << failure;
}

// The enhanced forms are no larger than the classic routines, and the ones whose
// instructions the enhanced core shortens are smaller.
TEST(EnhancedLibraryForms, AreSmallerThanTheClassicRoutines) {
  const std::map<std::string, Routine> library = LoadLibrary();
  for (const EnhancedForm& form : kForms) {
    const std::string enhanced = std::string(form.classic) + "ENH";
    ASSERT_TRUE(library.count(form.classic) && library.count(enhanced)) << form.classic;
    EXPECT_LT(library.at(enhanced).Words(), library.at(form.classic).Words()) << enhanced;
  }
}

}  // namespace
