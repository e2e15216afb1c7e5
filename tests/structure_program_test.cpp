// Whole programs through kestrel, gpasm and gpsim: defines, SUBs, FUNCTIONs, start-up
// routines of library files, and the library's arithmetic and comparisons.
#include <map>

#include "tests/support/bench.h"
#include <gtest/gtest.h>

namespace {

// Small BASIC programs are compiled, assembled and simulated, and the tests then compare variables
// with values worked out by hand or search the assembly text for calls and labels. Tests about
// reported errors only compile and read the messages. A library file has to be written to the
// temporary directory before the compilation that includes it. ASSERT_RAN comes before any value
// is read: it ends the test when there is no assembly text or gpasm failed. It is a macro because
// a fatal assertion returns only from the function it stands in, which here must be the test
// itself.
#define ASSERT_RAN(r)                                                                \
  do {                                                                               \
    ASSERT_FALSE((r).compilation.asmText.empty()) << (r).compilation.run.output;    \
    ASSERT_TRUE((r).assembly.ok) << (r).assembly.output << (r).compilation.asmText; \
  } while (0)

// In a line such as E1 = A = BB the first = assigns and the second compares. A true comparison
// gives 255 and a false one 0. BB and CC are both 7 so that <= and >= are also tried on equal
// values, and 1000 and 300 differ in both bytes.
TEST(StructureProgram, LibraryArithmeticAndComparisonsOnBytesAndWordsLeaveTheRightValues) {
  const std::string source =
      "#chip 16F84, 4\n"
      "dim W1 as word\ndim W2 as word\ndim WM as word\ndim WD as word\n"
      "A = 200\nBB = 7\nCC = 7\n"
      "M = A * BB\nD = A / BB\nZERO = 0\nZD = A / ZERO\n"
      "E1 = A = BB\nE2 = A <> BB\nE3 = A < BB\nE4 = A > BB\nE5 = A <= BB\nE6 = A >= BB\n"
      "E7 = BB <= CC\nE8 = BB >= CC\nE9 = BB = CC\n"
      "L1 = A > BB AND BB = CC\nL2 = NOT (A = BB)\nL3 = A < BB OR BB = CC\n"
      "W1 = 1000\nW2 = 300\nWM = W1 * W2\nWD = W1 / W2\n"
      "F1 = W1 > W2\nF2 = W1 < W2\nF3 = W1 = W2\nF4 = W1 <> W2\nF5 = W1 >= 1000\nF6 = W1 <= 999\n"
      "end\n";
  // Results wrap to the size of their variable. M is 1400 mod 256 = 120. WM is 300000 mod 65536 =
  // 37856, checked as low byte 224 and high byte 147, the latter under the name with _H.
  const std::map<std::string, int> expected = {
      {"M", 200 * 7 % 256}, {"D", 28}, {"ZD", 255},  // a byte divided by 0 gives 255
      {"E1", 0}, {"E2", 255}, {"E3", 0}, {"E4", 255}, {"E5", 0}, {"E6", 255},
      {"E7", 255}, {"E8", 255}, {"E9", 255}, {"L1", 255}, {"L2", 255}, {"L3", 255},
      {"WM", 300000 % 65536 % 256}, {"WM_H", 300000 % 65536 / 256}, {"WD", 3}, {"WD_H", 0},
      {"F1", 255}, {"F2", 0}, {"F3", 0}, {"F4", 255}, {"F5", 255}, {"F6", 0}};
  std::vector<std::string> names;
  for (const auto& [name, value] : expected) names.push_back(name);
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, names);
  ASSERT_RAN(run);
  for (const auto& [name, value] : expected) EXPECT_EQ(run.values[name], value) << name;
}

// Only InitLib sets LibReady, so reading 7 shows that the start-up routine ran. Twice and LIBVALUE
// are two separate ways for a program to use something from this file, and Unused must never reach
// the output.
const char* const kLibraryWithStartup =
    "' a library with a start-up routine\n"
    "#startup InitLib\n"
    "#define LIBVALUE 42\n"
    "sub InitLib\n  LibReady = 7\nend sub\n"
    "sub Unused\n  Nothing = 99\nend sub\n"
    "sub Twice(N)\n  N = N * 2\nend sub\n";

TEST(StructureProgram, SubFunctionAndLibraryRoutineWithStartUpRunAndUnusedSubIsLeftOut) {
  bench::TempDir dir;
  dir.Write("mylib.h", kLibraryWithStartup);
  const std::string source =
      "#chip 16F84, 4\n"
      "#include \"mylib.h\"\n"
      "function Add(P, Q)\n  Add = P + Q\nend function\n"
      "sub Store\n  Stored = 11\nend sub\n"
      "sub NeverCalled\n  Never = 1\nend sub\n"
      "Store\n"
      "Y = Add(2, 3) + 1\n"
      "ZV = 5\n"
      "Twice ZV\n"
      "end\n";
  // Y is (2 + 3) + 1. ZV goes from 5 to 10 because a SUB, unlike a function, hands its changed
  // parameter back to the caller's variable. The call of Twice is also what brings the library
  // file, and so InitLib, into use.
  bench::Run run = bench::CompileAndRun(dir, source, {"STORED", "Y", "ZV", "LIBREADY"});
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["STORED"], 11);
  EXPECT_EQ(run.values["Y"], 6);
  EXPECT_EQ(run.values["ZV"], 10);
  EXPECT_EQ(run.values["LIBREADY"], 7);  // SystemInitialise called the start-up routine
  const std::string& text = run.compilation.asmText;
  EXPECT_NE(text.find("\tcall\tINITLIB"), std::string::npos);
  // Names of routines and variables from the source appear in upper case in the assembly text and
  // find is case-sensitive, so the names looked for must be in upper case too.
  EXPECT_EQ(text.find("UNUSED"), std::string::npos);
  EXPECT_EQ(text.find("NEVERCALLED"), std::string::npos);
  EXPECT_EQ(text.find("NOTHING"), std::string::npos);
}

TEST(StructureProgram, FunctionsNestAndTakeTheirParametersByValue) {
  const std::string source =
      "#chip 16F84, 4\n"
      "function Add(P, Q)\n  Add = P + Q\nend function\n"
      "function Five\n  Five = 5\nend function\n"
      "function Bump(N)\n  N = N + 1\n  Bump = N\nend function\n"
      "Y = Add(Add(1, 2), 3)\n"
      "V = Add(Five, Five) * 2\n"
      "X = 4\n"
      "WB = Bump(X)\n"
      "if Add(1, 1) = 2 then R = 9\n"
      "end\n";
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, {"Y", "V", "X", "WB", "R"});
  // Y is (1 + 2) + 3, and V is (5 + 5) * 2 with the parameterless Five called once for each
  // argument.
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["Y"], 6);
  EXPECT_EQ(run.values["V"], 20);
  EXPECT_EQ(run.values["X"], 4);  // the function changed its own parameter only
  EXPECT_EQ(run.values["WB"], 5);
  EXPECT_EQ(run.values["R"], 9);
}

// Each use of a function in a line reads its own call's result, however many calls run
// before the line: in sums, in another call's arguments, in a condition, in a word
// function and inside a SUB.
TEST(StructureProgram, EveryUseOfAFunctionInOneLineReadsItsOwnResult) {
  // If both uses read the last result, R would be 7 + 7 = 14 and not 3 + 7 = 10. RDB is the
  // indirect case: DOUBLED(2) calls ADD itself and leaves 4 there, so the 10 of ADD(5, 5) has to
  // be kept before that call to give 6. The same holds inside SHOW, where SS is 30 - 3.
  const std::string source =
      "#chip 16F84, 4\n"
      "dim BIG as word\ndim WS as word\n"
      "function ADD(P, Q)\n  ADD = P + Q\nend function\n"
      "function BIG(N)\n  BIG = N * 100\nend function\n"
      "function DOUBLED(N)\n  DOUBLED = ADD(N, N)\nend function\n"
      "sub SHOW\n  SS = ADD(10, 20) - ADD(1, 2)\nend sub\n"
      "R = ADD(1, 2) + ADD(3, 4)\n"
      "R3 = ADD(1, 1) * 10 + ADD(2, 3) + ADD(4, 4)\n"
      "RN = ADD(ADD(1, 2), ADD(3, 4))\n"
      "RDB = ADD(5, 5) - DOUBLED(2)\n"
      "IF ADD(1, 2) + 4 = ADD(3, 4) THEN RI = 1\n"
      "WS = BIG(3) + BIG(5)\n"
      "SHOW\n"
      "end\n";
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, {"R", "R3", "RN", "RDB", "RI", "SS"});
  ASSERT_RAN(run);
  EXPECT_TRUE(run.CompiledCleanly()) << run.compilation.errorLog;
  EXPECT_EQ(run.values["R"], 10);
  EXPECT_EQ(run.values["R3"], 33);
  EXPECT_EQ(run.values["RN"], 10);
  EXPECT_EQ(run.values["RDB"], 6);
  EXPECT_EQ(run.values["RI"], 1);
  EXPECT_EQ(run.values["SS"], 27);
  // 300 + 500 = 800 is 3 * 256 + 32, so the sum is right only if the kept copy of the first result
  // has both bytes.
  EXPECT_EQ(run.Word("WS"), 800);
}

TEST(StructureProgram, AFunctionUsedTwiceInADoWhileConditionIsReported) {
  const std::string source =
      "#chip 16F84, 4\n"
      "function ADD(P, Q)\n  ADD = P + Q\nend function\n"
      "do while ADD(1, 2) + ADD(3, 4) > 50\nloop\n"
      "end\n";
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(dir, source);
  // The message quotes the line in upper case although the source has it in lower case.
  EXPECT_NE(c.errorLog.find("Function ADD is used twice in a loop condition: DO WHILE ADD(1, 2)"), std::string::npos)
      << c.errorLog << c.run.output;
}

TEST(StructureProgram, AStartUpRoutineRunsOnlyWhenSomethingFromItsFileIsUsed) {
  bench::TempDir dir;
  dir.Write("mylib.h", kLibraryWithStartup);
  bench::Run unused = bench::CompileAndRun(dir, "#chip 16F84, 4\n#include \"mylib.h\"\nX = 1\nend\n", {"X"});
  // The file is included but nothing in it is named, so neither a call nor a label of InitLib may
  // appear.
  ASSERT_RAN(unused);
  EXPECT_EQ(unused.compilation.asmText.find("INITLIB"), std::string::npos);
  EXPECT_EQ(unused.values["X"], 1);

  // A define of the file is enough.
  bench::Run byDefine =
      bench::CompileAndRun(dir, "#chip 16F84, 4\n#include \"mylib.h\"\nK = LIBVALUE\nend\n", {"K", "LIBREADY"});
  // No routine of the library is called here. Replacing LIBVALUE tags the line with the number of
  // its file, and the usage analysis takes that tag as a use of the file.
  ASSERT_RAN(byDefine);
  EXPECT_EQ(byDefine.values["K"], 42);
  EXPECT_EQ(byDefine.values["LIBREADY"], 7);
}

TEST(StructureProgram, DefinesSplitIntoStatementsAndOnOffSetAndClearPins) {
  const std::string source =
      "#chip 16F84, 4\n"
      "#define INIT X = 1: Y = 2\n"
      "#define LED PORTB.0\n"
      "dir PORTB.0 out\n"
      "INIT\n"
      "set LED ON\n"
      "AFTERON = PORTB\n"
      "set LED OFF\n"
      "AFTEROFF = PORTB\n"
      "end\n";
  // INIT has to become two statements for both X and Y to be set. PORTB.0 is made an output first
  // because reading the port gives the level at the pins, and an input pin would not follow the
  // SET. The mask with 1 leaves the other pins out of the check.
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, {"X", "Y", "AFTERON", "AFTEROFF"});
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["X"], 1);
  EXPECT_EQ(run.values["Y"], 2);
  EXPECT_EQ(run.values["AFTERON"] & 1, 1);
  EXPECT_EQ(run.values["AFTEROFF"] & 1, 0);
}

TEST(StructureProgram, WaitsWithExpressionsAndSecondsCallTheirDelayRoutines) {
  const std::string source =
      "#chip 16F84, 4\n"
      "X = 1\n"
      "wait X + 1 ms\n"
      "wait 1 second\n"
      "wait 1 second\n"
      "DONE = 5\n"
      "end\n";
  bench::TempDir dir;
  // The waits add up to 2 + 1000 + 1000 ms, about 2,002,000 instruction cycles at 4 MHz, far
  // longer than the other programs. DONE is set after the last wait, so 5 shows that all three
  // came to an end.
  bench::Run run = bench::CompileAndRun(dir, source, {"DONE"}, 3000000);
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["DONE"], 5);
  const std::string& text = run.compilation.asmText;
  EXPECT_NE(text.find("\tcall\tDelay_MS"), std::string::npos);
  EXPECT_NE(text.find("\tcall\tDelay_S"), std::string::npos);
  EXPECT_NE(text.find("\nDelay_MS"), std::string::npos);  // the routines' labels
  EXPECT_NE(text.find("\nDelay_S"), std::string::npos);
}

TEST(StructureProgram, ACircularDefineIsReportedAndTheCompilationEnds) {
  bench::TempDir dir;
  bench::Compilation c =
      bench::Compile(dir, "#chip 16F84, 4\n#define A A+1\n#define P Q\n#define Q P\nX = A\nY = P\nend\n");
  // A names itself while P and Q name each other. Substitution without a check for cycles would go
  // on for ever, so the compiler must end by itself and name all three.
  EXPECT_FALSE(c.run.timedOut);
  EXPECT_NE(c.run.output.find("Circular definition for A"), std::string::npos) << c.run.output;
  EXPECT_NE(c.run.output.find("Circular definition for P"), std::string::npos) << c.run.output;
  EXPECT_NE(c.run.output.find("Circular definition for Q"), std::string::npos) << c.run.output;
}

}  // namespace
