// Whole programs through kestrel, gpasm and gpsim: assignments and conditions as the
// pipeline carries them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {

// Compiles small source programs and compares what they leave behind with values worked out by
// hand. Four tests go through CompileAndRun, which takes the names of the variables to read, and
// they look at the values only after an ASSERT on the build, since numbers from a failed build
// would mean nothing. The other two call Compile alone and search the assembly text or the error
// log. Each test has its own TempDir, so no files or variables carry over. A word is read as two
// bytes, the low one under its own name and the high one under the name with _H.
TEST(ExprProgram, AssignmentsAndConditionsLeaveTheRightValues) {
  // A is 200 and Q is 100 so that A + Q overflows a byte and Q - A goes below zero. The loop
  // changes A near the end, after the C values have been calculated from 200.
  const std::string source =
      "#chip 16F84, 4\n"
      "dim SUM as word\n"
      "dim DV as word\n"
      "dim V as word\n"
      "A = 200\n"
      "Q = 100\n"
      "C1 = A + Q\n"
      "C2 = Q - A\n"
      "C3 = A AND Q\n"
      "C4 = A OR Q\n"
      "C5 = A XOR Q\n"
      "C6 = NOT A\n"
      "C7 = (A + Q) AND 0xF0\n"
      "SUM = 0x00FF\n"
      "SUM = SUM + 1\n"
      "DV = 0x0100\n"
      "DV = DV - 1\n"
      "V = 1000\n"
      "V = V + b'1000'\n"
      "N = 0\n"
      "if A > Q then N = N + 1\n"
      "if A < Q then N = N + 16\n"
      "do while A > 195\n"
      "  A = A - 1\n"
      "loop\n"
      "N += 4\n";
  std::vector<std::string> names = {"A", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "SUM", "SUM_H",
                                    "DV", "DV_H", "V", "V_H", "N"};
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, names);
  ASSERT_TRUE(run.assembly.ok) << run.compilation.run.output << run.assembly.output;
  // The loop runs while A is above 195, so it takes five steps down from 200 and stops at the
  // bound itself.
  EXPECT_EQ(run.values["A"], 195);
  // 200 + 100 is 300, and a byte keeps 300 - 256 = 44. C2 wraps the other way: 100 - 200 + 256 =
  // 156.
  EXPECT_EQ(run.values["C1"], 44);
  EXPECT_EQ(run.values["C2"], 156);
  EXPECT_EQ(run.values["C3"], 200 & 100);
  EXPECT_EQ(run.values["C4"], 200 | 100);
  EXPECT_EQ(run.values["C5"], 200 ^ 100);
  EXPECT_EQ(run.values["C6"], 55);
  // The low byte of 300 is 0x2C, and 0x2C AND 0xF0 leaves 0x20, which is 32.
  EXPECT_EQ(run.values["C7"], 32);
  // 0x00FF + 1 must carry into SUM_H, and 0x0100 - 1 below must borrow from DV_H. Code that
  // handled just the low byte would leave 0 and 511.
  EXPECT_EQ(run.values["SUM"] + 256 * run.values["SUM_H"], 256);
  EXPECT_EQ(run.values["DV"] + 256 * run.values["DV_H"], 255);
  EXPECT_EQ(run.values["V"] + 256 * run.values["V_H"], 1008);
  // The first IF adds 1, the second is false and would add 16, and += adds 4. The different
  // amounts let a wrong total show which statement misbehaved.
  EXPECT_EQ(run.values["N"], 5);
}

// Multiplication, division and comparisons call the low-level library.
TEST(ExprProgram, LibraryOperationsLeaveTheRightValues) {
  // In E1 = A = 13 the first equals sign assigns and the second compares. The steps added to N are
  // 1, 2, 16 and 4, so each IF leaves its own mark in the total.
  const std::string source =
      "#chip 16F84, 4\n"
      "dim P as word\n"
      "dim PQ as word\n"
      "dim PE as word\n"
      "A = 13\n"
      "Q = 7\n"
      "M1 = A * Q\n"
      "M2 = A / Q\n"
      "M3 = A * 3 + 1\n"
      "E1 = A = 13\n"
      "E2 = A < Q\n"
      "E3 = A > Q AND Q = 7\n"
      "E4 = NOT (A = Q)\n"
      "P = 300\n"
      "PQ = P * 3\n"
      "PE = P / 7\n"
      "N = 0\n"
      "if P = 300 then N = N + 1\n"
      "if P > 299 and A < 14 then N = N + 2\n"
      "if PQ < P then N = N + 16\n"
      "if A - 1 < Q + 6 then N = N + 4\n"
      "dim P4 as word\n"
      "dim P5 as word\n"
      "P4 = 0x1210\n"
      "P5 = 0x1220\n"
      "F1 = P4 < P5\n"  // equal high bytes: the low bytes decide
      "F2 = P5 <= P4\n"
      "F3 = P5 / 256\n"  // a byte destination of a word division
      "F4 = P4 = 4624\n";
  std::vector<std::string> names = {"M1", "M2", "M3", "E1", "E2", "E3", "E4", "PQ", "PQ_H",
                                    "PE", "PE_H", "N", "F1", "F2", "F3", "F4"};
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, names);
  ASSERT_TRUE(run.assembly.ok) << run.compilation.run.output << run.assembly.output;
  EXPECT_EQ(run.values["M1"], 91);
  EXPECT_EQ(run.values["M2"], 1);
  EXPECT_EQ(run.values["M3"], 40);
  // A comparison used as a value gives all ones for true, so a byte destination receives 255 and
  // not 1.
  EXPECT_EQ(run.values["E1"], 255);
  EXPECT_EQ(run.values["E2"], 0);
  EXPECT_EQ(run.values["E3"], 255);
  EXPECT_EQ(run.values["E4"], 255);
  // 900 is 3 * 256 + 132, so the product needs both bytes of PQ.
  EXPECT_EQ(run.values["PQ"] + 256 * run.values["PQ_H"], 900);
  EXPECT_EQ(run.values["PE"] + 256 * run.values["PE_H"], 42);
  // 1 + 2 + 4: the test PQ < P is 900 < 300 and adds nothing, while A - 1 < Q + 6 is 12 < 13 and
  // shows that both sums are done before the comparison.
  EXPECT_EQ(run.values["N"], 7);
  EXPECT_EQ(run.values["F1"], 255);
  EXPECT_EQ(run.values["F2"], 0);
  // 0x1220 / 256 is 0x12. Dividing just the low byte of P5 would give 0.
  EXPECT_EQ(run.values["F3"], 0x12);
  EXPECT_EQ(run.values["F4"], 255);
}

TEST(ExprProgram, StringConstantIntoStringVariable) {
  bench::TempDir dir;
  // S is assigned with the "$" suffix and read without it, so both spellings must reach the same
  // variable. Element 0 holds the length and the characters start at element 1.
  bench::Run run = bench::CompileAndRun(dir,
                                        "#chip 16F84, 4\n"
                                        "dim S as string * 8\n"
                                        "S$ = \"HI=\"\n"
                                        "L0 = S(0)\n"
                                        "L1 = S(1)\n"
                                        "L2 = S(2)\n"
                                        "L3 = S(3)\n"
                                        "dim T as string * 4\n"
                                        "T = \"AB\"\n"
                                        "M0 = T(0)\n"
                                        "M2 = T(2)\n",
                                        {"L0", "L1", "L2", "L3", "M0", "M2"});
  ASSERT_TRUE(run.assembly.ok) << run.compilation.run.output << run.assembly.output;
  EXPECT_EQ(run.values["L0"], 3);  // the length byte
  EXPECT_EQ(run.values["L1"], 'H');
  EXPECT_EQ(run.values["L2"], 'I');
  // The equals sign inside the quotes has to arrive as a character and must not be taken for an
  // operator.
  EXPECT_EQ(run.values["L3"], '=');
  EXPECT_EQ(run.values["M0"], 2);  // written without "$"
  EXPECT_EQ(run.values["M2"], 'B');
}

TEST(ExprProgram, WordOperatorsNeverBecomeVariables) {
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(dir,
                                        "#chip 16F84, 4\n"
                                        "X = A AND B\n"
                                        "ANDY = 1\n"
                                        "Y = ANDY OR X\n");
  EXPECT_EQ(bench::VariableAddress(c.asmText, "BANDC"), -1);
  // A AND B with its blanks squeezed out reads AANDB, which must not be taken for a variable name.
  // ANDY is the opposite case: it starts with an operator word but is an ordinary variable.
  EXPECT_EQ(bench::VariableAddress(c.asmText, "AANDB"), -1);
  EXPECT_GE(bench::VariableAddress(c.asmText, "ANDY"), 0);
  EXPECT_NE(c.asmText.find("andwf\tB?,W"), std::string::npos);  // B is gpasm's branch: written B?
  EXPECT_NE(c.asmText.find("iorwf\tX,W"), std::string::npos);
}

// A negative constant stands for its two's complement in the width it meets: assigned
// to a byte or a word, compared with one, or inside a calculation.
TEST(ExprProgram, NegativeConstantsWrapToTheWidthOfTheirByteOrWord) {
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir,
                                        "#chip 16F84, 4\n"
                                        "DIM WV AS WORD\n"
                                        "X1 = -1\nWV = -1\nX2 = -300\nX3 = 300\n"
                                        "Y = 5\nIF Y = -1 THEN NOTSET = 1\n"
                                        "Y = 255\nIF Y = -1 THEN SETB = 1\n"
                                        "IF WV = -1 THEN SETW = 1\n"
                                        "X4 = -1 + Y\nX5 = 5 * -1\nX6 = (-2)\n",
                                        {"X1", "X2", "X3", "NOTSET", "SETB", "SETW", "X4", "X5", "X6"});
  ASSERT_TRUE(run.Built()) << run.Diagnosis();
  EXPECT_TRUE(run.CompiledCleanly()) << run.compilation.errorLog;
  // Warning 202 is gpasm's complaint about an argument out of range, so the constants must already
  // be cut to a byte when they reach the assembler.
  EXPECT_EQ(run.assembly.output.find("Warning[202]"), std::string::npos) << run.assembly.output;
  EXPECT_EQ(run.values["X1"], 255);
  EXPECT_EQ(run.Word("WV"), 65535);
  EXPECT_EQ(run.values["X2"], 212);  // -300 + 512
  EXPECT_EQ(run.values["X3"], 44);
  // Y is 5 here, and 5 differs from 255, the byte form of -1, so the assignment is skipped. With Y
  // = 255 the same condition holds and SETB becomes 1.
  EXPECT_EQ(run.values["NOTSET"], 0);
  EXPECT_EQ(run.values["SETB"], 1);
  EXPECT_EQ(run.values["SETW"], 1);
  // -1 + 255 is 254 whether or not -1 is first wrapped to 255, as 510 - 256 is also 254. X5 is -5
  // + 256 = 251.
  EXPECT_EQ(run.values["X4"], 254);
  EXPECT_EQ(run.values["X5"], 251);
  EXPECT_EQ(run.values["X6"], 254);
}

TEST(ExprProgram, InvalidExpressionIsReported) {
  bench::TempDir dir;
  // The minus sign stands before a variable here, unlike the negative constants above, and the
  // message must quote the whole statement.
  bench::Compilation c = bench::Compile(dir, "#chip 16F84, 4\nX = -A\n");
  EXPECT_NE(c.errorLog.find("Invalid expression: X = -A"), std::string::npos) << c.run.output;
}

}  // namespace
