// Arrays, string variables and subroutine parameters compiled from BASIC by kestrel,
// assembled with gpasm and run in gpsim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {



// The program compiled without errors and assembled.
#define REQUIRE_RUN(run)                                                                   \
  do {                                                                                     \
    ASSERT_FALSE((run).compilation.asmText.empty()) << (run).compilation.run.output;      \
    ASSERT_TRUE((run).compilation.errorLog.empty()) << (run).compilation.errorLog;        \
    ASSERT_TRUE((run).assembly.ok) << (run).assembly.output << (run).compilation.asmText; \
  } while (0)

// RAM bytes at addresses, after running the program of run to its end.
std::vector<int> Ram(const bench::Run& run, int first, int count, const std::string& processor) {
  std::vector<int> addresses;
  for (int i = 0; i < count; i++) addresses.push_back(first + i);
  auto values = bench::RunAndReadRegisters(run.assembly.codPath, addresses, 2000000, processor);
  std::vector<int> bytes;
  for (int a : addresses) bytes.push_back(values[a]);
  return bytes;
}

// The two builds of a 16F877A program: /O0 puts an array at the top of RAM (bank 3,
// above 255: IRP set); the optimised build puts it in bank 1 where it fits (the same
// offsets 0x100 lower, IRP clear).
struct Build {
  const char* switches;
  int shift;  // from the /O0 address of an array to this build's
};
constexpr Build kBuilds[] = {{"/O0", 0}, {"", -0x100}};

bench::Run CompileAndRunBuild(const bench::TempDir& dir, const std::string& source,
                              const std::vector<std::string>& variables, const Build& build) {
  bench::SimOptions options;
  options.processor = "p16f877a";
  bench::Run run = bench::CompileAndSimulate(dir, source, options, build.switches);
  for (const std::string& v : variables) run.values[v] = run.Variable(v);
  return run;
}

// RAM bytes at addresses as the run of the program left them.
std::vector<int> RamOf(const bench::Run& run, int first, int count) {
  std::vector<int> bytes;
  for (int i = 0; i < count; i++) bytes.push_back(run.sim.Ram(first + i));
  return bytes;
}

TEST(ArraysRun, ElementsWithConstantAndVariableIndexes) {
  struct Chip {
    const char* name;
    const char* switches;
    int base;  // BUF takes the 10 bytes below the top free byte
  };
  // PIC16F84: free RAM 0x0C..0x4F. PIC16F877A: the top is bank 3 (0x190..0x1EF), above
  // 255; optimised, bank 1 (0xA0..0xEF).
  const Chip chips[] = {{"16F84", "", 0x45}, {"16F877A", "/O0", 0x1E5}, {"16F877A", "", 0xE5}};
  for (const Chip& chip : chips) {
    SCOPED_TRACE(std::string(chip.name) + " " + chip.switches);
    bench::TempDir dir;
    bench::SimOptions options;
    bench::Run run = bench::CompileAndSimulate(dir,
                                          std::string("#chip ") + chip.name + ", 4\n"
                                          "dim BUF(10)\n"
                                          "I = 3\n"
                                          "BUF(0) = 7\n"
                                          "BUF(I) = 9\n"
                                          "BUF(I + 1) = BUF(0) + BUF(3)\n"
                                          "X = BUF(3)\n"
                                          "Y = BUF(I + 1)\n"
                                          "BUF(BUF(0)) = 42\n",
                                          options, chip.switches);
    REQUIRE_RUN(run);
    EXPECT_EQ(run.Variable("X"), 9);
    EXPECT_EQ(run.Variable("Y"), 16);
    std::vector<int> buf = RamOf(run, chip.base, 10);
    EXPECT_EQ(buf, (std::vector<int>{7, 0, 0, 9, 16, 0, 0, 42, 0, 0}));
  }
}

TEST(ArraysRun, StringConstantIntoStringVariable) {
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir,
                                 "#chip 16F84, 4\n"
                                 "dim TEXT as string\n"
                                 "TEXT$ = \"Hi there\"\n"
                                 "L = TEXT(0)\n"
                                 "CH = TEXT(4)\n",
                                 {"L", "CH"});
  REQUIRE_RUN(run);
  EXPECT_EQ(run.values["L"], 8);
  EXPECT_EQ(run.values["CH"], 't');
  // A string holds 20 bytes: 0x3B..0x4E. Length byte first, then the characters.
  std::vector<int> text = Ram(run, 0x3B, 9, "");
  EXPECT_EQ(text, (std::vector<int>{8, 'H', 'i', ' ', 't', 'h', 'e', 'r', 'e'}));
  // The string takes no RAM outside its array.
  EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "TEXT"), -1);
  EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "TEXT_H"), -1);
}

// With the string's 20 bytes, the other variables fill the PIC16F84's 68 bytes exactly.
TEST(ArraysRun, AStringLeavesTheRestOfTheRamToVariables) {
  std::string source = "#chip 16F84, 4\ndim TEXT as string\nTEXT = \"Ok\"\n";
  // V1..V45, StringPointer, L and SysArrayTemp1: 48 bytes.
  for (int i = 1; i <= 45; i++) source += "V" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  source += "L = TEXT(0)\n";
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, {"V1", "V45", "L"});
  REQUIRE_RUN(run);
  EXPECT_EQ(run.values["V1"], 1);
  EXPECT_EQ(run.values["V45"], 45);
  EXPECT_EQ(run.values["L"], 2);
}

// On the PIC16F877A the highest free RAM is in bank 3 (0x190..0x1EF), so the arrays lie
// above address 255 and need IRP.
const char* const kMixProgram =
    "#chip 16F877A, 4\n"
    "dim DATA(6)\n"
    "dim TEXT as string\n"
    "dim TOTAL as word\n"
    "TEXT$ = \"Hi!\"\n"
    "PX = 2\n"
    "TOTAL = 1000\n"
    "MIX PX, TOTAL, DATA()\n"
    "MIX 4, 300, TEXT()\n"
    "SHOWTEXT \"Bye\"\n"
    "sub MIX(V, WV as word, ARR())\n"
    " ARR(V) = V\n"
    " V = V + 1\n"
    " WV = WV + 1\n"
    "end sub\n"
    "sub SHOWTEXT(T$)\n"
    " LASTLEN = T(0)\n"
    " LASTCH = T(3)\n"
    "end sub\n";

TEST(ArraysRun, SubWithByteWordAndArrayParametersCalledTwice) {
  for (const Build& build : kBuilds) {
    SCOPED_TRACE(build.switches);
    bench::TempDir dir;
    bench::Run run = CompileAndRunBuild(dir, kMixProgram,
                                        {"PX", "TOTAL", "TOTAL_H", "V", "WV", "WV_H", "LASTLEN", "LASTCH"}, build);
    REQUIRE_RUN(run);
    // First call: PX and TOTAL copied in, changed, copied back; DATA(2) written.
    EXPECT_EQ(run.values["PX"], 3);
    EXPECT_EQ(run.values["TOTAL"] + 256 * run.values["TOTAL_H"], 1001);
    // Second call with constants: the parameters change, nothing is copied back.
    EXPECT_EQ(run.values["V"], 5);
    EXPECT_EQ(run.values["WV"] + 256 * run.values["WV_H"], 301);
    // The string constant reaches SHOWTEXT through the system array.
    EXPECT_EQ(run.values["LASTLEN"], 3);
    EXPECT_EQ(run.values["LASTCH"], 'e');
    // Placement, largest first from the top (/O0): SYSTEMPARRAY 0x1DB, TEXT 0x1C6, DATA 0x1BF.
    std::vector<int> data = RamOf(run, 0x1BF + build.shift, 6);
    EXPECT_EQ(data[2], 2);
    std::vector<int> text = RamOf(run, 0x1C6 + build.shift, 5);
    EXPECT_EQ(text, (std::vector<int>{3, 'H', 'i', '!', 4}));  // TEXT(4) = 4 by the second call
    std::vector<int> passed = RamOf(run, 0x1DB + build.shift, 4);
    EXPECT_EQ(passed, (std::vector<int>{3, 'B', 'y', 'e'}));
    // Nothing was written to the same offsets with IRP the other way.
    std::vector<int> other = RamOf(run, (0x1BF + build.shift) ^ 0x100, 12);
    for (int byte : other) EXPECT_EQ(byte, 0);
  }
}

TEST(ArraysRun, NoCopyBackWithNr) {
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir,
                                 "#chip 16F84, 4\n"
                                 "AV = 5\n"
                                 "BV = 5\n"
                                 "BUMP AV\n"
                                 "KEEP BV\n"
                                 "sub BUMP(N)\n"
                                 " N = N + 1\n"
                                 "end sub\n"
                                 "sub KEEP(M) #NR\n"
                                 " M = M + 1\n"
                                 "end sub\n",
                                 {"AV", "BV", "M"});
  REQUIRE_RUN(run);
  EXPECT_EQ(run.values["AV"], 6);
  EXPECT_EQ(run.values["BV"], 5);
  EXPECT_EQ(run.values["M"], 6);
}

TEST(ArraysRun, ReportsUndeclaredArrayAndWrongParameterCount) {
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(dir,
                                        "#chip 16F84, 4\n"
                                        "X = NOPE(2)\n"
                                        "SHOW 1, 2\n"
                                        "sub SHOW(N)\n"
                                        "end sub\n");
  EXPECT_NE(c.errorLog.find("Array/Function NOPE has not been declared"), std::string::npos) << c.errorLog;
  EXPECT_NE(c.errorLog.find("Incorrect number of parameters:  call SHOW (1, 2). Correct syntax: SHOW(N)"),
            std::string::npos)
      << c.errorLog;
}

}  // namespace

namespace {

// An element as argument is copied in and back; an array parameter handed on to another
// SUB keeps pointing at the caller's array; function arguments go the same way.
TEST(ArraysRun, ElementArgumentForwardedArrayAndFunctionArguments) {
  for (const Build& build : kBuilds) {
    SCOPED_TRACE(build.switches);
    bench::TempDir dir;
    bench::Run run = CompileAndRunBuild(dir,
                                          "#chip 16F877A, 4\n"
                                          "dim BUF(5)\n"
                                          "dim OTHER(4)\n"
                                          "BUF(2) = 20\n"
                                          "DOUBLE BUF(2)\n"
                                          "OUTER OTHER()\n"
                                          "XV = 4\n"
                                          "YV = ADD(XV, 2)\n"
                                          "sub DOUBLE(N)\n"
                                          " N = N + N\n"
                                          "end sub\n"
                                          "sub OUTER(A())\n"
                                          " A(1) = 11\n"
                                          " INNER A()\n"
                                          "end sub\n"
                                          "sub INNER(Q())\n"
                                          " Q(2) = Q(1) + 1\n"
                                          "end sub\n"
                                          "function ADD(AA, BB)\n"
                                          " ADD = AA + BB\n"
                                          "end function\n",
                                          {"YV"}, build);
    REQUIRE_RUN(run);
    EXPECT_EQ(run.values["YV"], 6);
    // BUF (5) at 0x1EA..0x1EE, OTHER (4) at 0x1E5..0x1E8, both in bank 3 (/O0).
    EXPECT_EQ(RamOf(run, 0x1EA + build.shift, 5), (std::vector<int>{0, 0, 40, 0, 0}));
    EXPECT_EQ(RamOf(run, 0x1E5 + build.shift, 4), (std::vector<int>{0, 11, 12, 0}));
  }
}

}  // namespace

namespace {

// Loops whose condition reads an element see a fresh element on every test.
TEST(ArraysRun, LoopConditionsReadTheElementEveryTime) {
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir,
                                        "#chip 16F84, 4\n"
                                        "dim TEXT as string\n"
                                        "dim FLAGS(4)\n"
                                        "TEXT$ = \"abc\"\n"
                                        "I = 1\n"
                                        "DO WHILE TEXT(I) <> 0\n"
                                        " I = I + 1\n"
                                        "LOOP\n"
                                        "K = 0\n"
                                        "DO\n"
                                        " K = K + 1\n"
                                        " FLAGS(K) = K\n"
                                        "LOOP UNTIL FLAGS(K) = 3\n"
                                        "N = 0\n"
                                        "WAIT UNTIL TEXT(N) = 3\n"
                                        "IF TEXT(2) = 98 THEN HIT = 1\n",
                                        {"I", "K", "HIT"});
  REQUIRE_RUN(run);
  EXPECT_EQ(run.values["I"], 4);  // the terminator after "abc"
  EXPECT_EQ(run.values["K"], 3);
  EXPECT_EQ(run.values["HIT"], 1);
}

}  // namespace

namespace {

// SET on a bit, += and -= change an element in place and keep its other bits.
TEST(ArraysRun, PartialChangesKeepTheRestOfTheElement) {
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir,
                                        "#chip 16F84, 4\n"
                                        "dim BUF(4)\n"
                                        "BUF(1) = 6\n"
                                        "set BUF(1).0 1\n"
                                        "set BUF(1).2 0\n"
                                        "BUF(3) = 10\n"
                                        "BUF(3) += 5\n"
                                        "BUF(2) = 9\n"
                                        "BUF(2) -= 4\n",
                                        {});
  REQUIRE_RUN(run);
  // BUF (4) at 0x4B..0x4E below the top free byte of the PIC16F84.
  EXPECT_EQ(Ram(run, 0x4B, 4, ""), (std::vector<int>{0, 3, 5, 15}));
}

}  // namespace

namespace {

// A SUB sorts the caller's array in place through its array parameter.
TEST(ArraysRun, SubSortsCallersArrayInPlace) {
  for (const Build& build : kBuilds) {
    SCOPED_TRACE(build.switches);
    bench::TempDir dir;
    bench::Run run = CompileAndRunBuild(dir,
                                          "#chip 16F877A, 4\n"
                                          "dim VALUES(8)\n"
                                          "VALUES(0) = 50\n"
                                          "VALUES(1) = 3\n"
                                          "VALUES(2) = 200\n"
                                          "VALUES(3) = 7\n"
                                          "VALUES(4) = 7\n"
                                          "VALUES(5) = 99\n"
                                          "VALUES(6) = 1\n"
                                          "VALUES(7) = 120\n"
                                          "SORT VALUES()\n"
                                          "sub SORT(ITEMS())\n"
                                          " for PASS = 1 to 8\n"
                                          "  for J = 1 to 7\n"
                                          "   if ITEMS(J - 1) > ITEMS(J) then\n"
                                          "    TMP = ITEMS(J)\n"
                                          "    ITEMS(J) = ITEMS(J - 1)\n"
                                          "    ITEMS(J - 1) = TMP\n"
                                          "   end if\n"
                                          "  next\n"
                                          " next\n"
                                          "end sub\n",
                                          {}, build);
    REQUIRE_RUN(run);
    // VALUES at 0x1E7..0x1EE, the top of bank 3 (/O0).
    EXPECT_EQ(RamOf(run, 0x1E7 + build.shift, 8), (std::vector<int>{1, 3, 7, 7, 50, 99, 120, 200}));
  }
}

}  // namespace
