// Hostile input: each program goes through the real kestrel binary, which must finish
// (no crash, no hang), name the fault in ERRORS.TXT and on the console, and still write
// its output file. Below the table, the faults those inputs found, as unit tests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "compiler/driver/driver.h"
#include "compiler/driver/state.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/constant.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

const std::string kChip = "#CHIP 16F84, 4\n";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * times);
  for (int i = 0; i < times; i++) out += text;
  return out;
}

std::string BinaryData() {
  std::mt19937 random(12);
  std::string bytes;
  for (int i = 0; i < 4000; i++) bytes += static_cast<char>(random() & 0xFF);
  return bytes;
}

struct HostileCase {
  const char* name;
  std::string source;
  // The message ERRORS.TXT must hold; empty when the program is valid and must compile
  // without errors.
  std::string message;
  std::string switches = "";
  std::function<void(const bench::TempDir&)> setup = nullptr;
  // Where the output goes when not prog.asm (the case that cannot be written has none).
  std::string outputFile = "prog.asm";
  // Text the output must hold to show the program was compiled, not dropped.
  std::string mustHold = "";
  int mustHoldTimes = 1;
};

std::vector<HostileCase> HostileCases() {
  const std::string longLabel(10000, 'L');
  const std::string longName(10000, 'N');
  return {
      {"unbalanced parentheses", kChip + "X = (1 + (2\nY = 3)\n", "Invalid expression: X = (1 + (2"},
      {"unbalanced parentheses in a condition", kChip + "IF (X = 1 THEN\nY = 2\nEND IF\n",
       "Invalid expression: (X=1"},
      {"unbalanced brackets", kChip + "DIM A(4)\nA(1 = 2\n", "Incorrect number of brackets: A(1 = 2"},
      {"unclosed quote in a condition", kChip + "IF X = \"A THEN Y = 1\n", "Missing THEN in IF command!"},
      {"unclosed quote in an include", kChip + "#INCLUDE \"foo.h\nX = 1\n", "Missing closing \" in #INCLUDE \"FOO.H"},
      {"self-referential define", kChip + "#DEFINE A A+1\nX = A\n", "Circular definition for A"},
      {"defines that name each other", kChip + "#DEFINE B C\n#DEFINE C B\nY = B\n", "Circular definition for B"},
      {"#IFDEF without #ENDIF", kChip + "#IFDEF FOO\nX = 1\n", "#IFDEF without #ENDIF: #IFDEF FOO"},
      {"#SCRIPT without #ENDSCRIPT", kChip + "X = 1\n#SCRIPT\nA = 1\n", "#SCRIPT without #ENDSCRIPT"},
      {"FOR without NEXT", kChip + "FOR I = 1 TO 10\nX = I\n", "No corresponding NEXT for \"FOR I = 1 TO 10\""},
      {"DO without LOOP", kChip + "DO\nX = 1\n", "No corresponding LOOP for \"DO\""},
      {"END IF without IF", kChip + "X = 1\nEND IF\n", "END IF without IF! Command:END IF"},
      {"label of 10,000 characters", kChip + "GOTO " + longLabel + "\n" + longLabel + ":\nX = 1\n", "", "",
       nullptr, "prog.asm", longLabel},
      {"variable name of 10,000 characters", kChip + longName + " = 5\nX = " + longName + " + 1\n", "", "",
       nullptr, "prog.asm", longName},
      // 40,000 words of code: far more than the chip's memory, which is said.
      {"10,000 nested IFs", kChip + Repeat("IF X = 1 THEN\n", 10000) + "Y = 1\n" + Repeat("END IF\n", 10000),
       "Program is too large for the 16F84", "", nullptr, "prog.asm", "ENDIF10000"},
      {"1,000 statements on one line", kChip + "X = 0" + Repeat(": X = X + 1", 1000) + "\n", "", "", nullptr,
       "prog.asm", "\tincf\tX,F", 1000},
      {"1,000 colons in a row", kChip + "X = 1" + std::string(1000, ':') + "Y = 2\n", "", "", nullptr, "prog.asm",
       "movwf\tY"},
      {"100,000 nested brackets", kChip + "Z = " + std::string(100000, '(') + "1" + std::string(100000, ')') + "\n",
       "Brackets nested too deeply: Z = "},
      {"function calls nested 50,000 deep",
       kChip + "X = " + Repeat("F(", 50000) + "1" + std::string(50000, ')') + "\nFUNCTION F(A)\nF = A\nEND FUNCTION\n",
       "Brackets nested too deeply: X = F(F("},
      {"array index nested 50,000 deep", kChip + "DIM A(10)\nX = " + Repeat("A(", 50000) + "1" + std::string(50000, ')') + "\n",
       "Brackets nested too deeply: X = A(A("},
      {"binary data as source", BinaryData(), "No #CHIP line in prog.bas"},
      {"missing chip header", "#CHIP 16F999, 4\nX = 1\n", "prog.bas:1: Unknown chip 16F999: no include file P16F999.inc"},
      {"missing include file", kChip + "#INCLUDE \"gone.h\"\nX = 1\n", "Cannot read"},
      {"include naming a folder", kChip + "#INCLUDE \"parts\"\nX = 1\n", "Cannot read",
       "", [](const bench::TempDir& dir) { dir.Write("parts/inner.h", "Y = 1\n"); }},
      {"output folder that does not exist", kChip + "X = 1\n", "Cannot write the output file", "/O:nowhere/out.asm",
       nullptr, ""},
      {"output path that is a folder", kChip + "X = 1\n", "Cannot write the output file", "/O:taken",
       [](const bench::TempDir& dir) { dir.Write("taken/keep.txt", "x"); }, ""},
  };
}

// The first words of a message: the console wraps long lines at a blank.
std::string MessageStart(const std::string& message) {
  const size_t blank = message.rfind(' ', 40);
  return blank == std::string::npos ? message : message.substr(0, blank);
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) count++;
  return count;
}

bool LeftTemporaryFiles(const bench::TempDir& dir) {
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
  return false;
}

TEST(HostileInput, EveryCaseFinishesReportsAndWritesItsOutput) {
  for (const HostileCase& c : HostileCases()) {
    SCOPED_TRACE(c.name);
    bench::TempDir dir;
    if (c.setup) c.setup(dir);
    bench::Compilation result = bench::Compile(dir, c.source, "prog.bas", c.switches);
    // The bench stops a compile after its watchdog time: that is a hang, whatever else it did.
    ASSERT_FALSE(result.hung) << "no result within " << bench::kCompileWatchdogSeconds << " seconds";
    ASSERT_TRUE(result.run.status == 0 || result.run.status == 1)
        << "status " << result.run.status << "\n" << result.run.output.substr(0, 2000);
    if (c.message.empty()) {
      EXPECT_EQ(result.run.status, 0) << result.errorLog.substr(0, 2000);
      EXPECT_EQ(result.errorLog, "");
    } else {
      EXPECT_EQ(result.run.status, 1);
      EXPECT_NE(result.errorLog.find(c.message), std::string::npos) << result.errorLog.substr(0, 2000);
      EXPECT_NE(result.run.output.find(MessageStart(bench::PrintedMessage(c.message))), std::string::npos)
          << result.run.output.substr(0, 2000);
    }
    if (c.outputFile.empty()) {
      EXPECT_FALSE(dir.Exists("prog.asm"));
    } else {
      ASSERT_TRUE(dir.Exists(c.outputFile));
      const std::string output = dir.Read(c.outputFile);
      EXPECT_NE(output.find(" END"), std::string::npos) << "output file incomplete";
      if (!c.mustHold.empty()) {
        EXPECT_GE(Occurrences(output, c.mustHold), c.mustHoldTimes) << c.mustHold.substr(0, 40);
      }
    }
    EXPECT_FALSE(LeftTemporaryFiles(dir));
  }
}

TEST(HostileInput, UnreadableIncludeFileIsAnError) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  bench::TempDir dir;
  dir.Write("locked.h", "Y = 1\n");
  fs::permissions(dir.File("locked.h"), fs::perms::none);
  bench::Compilation result = bench::Compile(dir, kChip + "#INCLUDE \"locked.h\"\nX = 1\n");
  fs::permissions(dir.File("locked.h"), fs::perms::owner_all);
  ASSERT_FALSE(result.hung);
  EXPECT_EQ(result.run.status, 1);
  EXPECT_NE(result.errorLog.find("Cannot read"), std::string::npos) << result.errorLog;
  EXPECT_TRUE(dir.Exists("prog.asm"));
}

// ---- the faults ---------------------------------------------------------------------------------

TEST(HostileInput, AScriptLeftOpenDoesNotSwallowTheNextScript) {
  CompilerState s;
  for (const char* line : {"X = 1", "#SCRIPT", "A = 1", "#SCRIPT", "B = 2", "#ENDSCRIPT", "Y = 2"})
    s.ProgramLines[++s.ProgramLineCount] = line;
  RunScripts(s);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "#SCRIPT without #ENDSCRIPT");
  // The open block's lines stay program lines; the closed block still runs.
  ASSERT_EQ(s.ProgramLineCount, 3);
  EXPECT_EQ(s.ProgramLines[1], "X = 1");
  EXPECT_EQ(s.ProgramLines[2], "A = 1");
  EXPECT_EQ(s.ProgramLines[3], "Y = 2");
  bool defined = false;
  for (const Constant& c : s.Constants) defined |= c.name == "B" && c.value == "2";
  EXPECT_TRUE(defined);
}

TEST(HostileInput, AConditionWithUnbalancedBracketsIsReportedNotPassedOn) {
  for (std::string condition : {"(X = 1", "X = 1)", "(X = (1)"}) {
    CompilerState s;
    s.Variables.Append("X");
    const std::string original = condition;
    CompileCondition(s, condition, "FALSE");
    EXPECT_GE(s.ErrorCount, 1) << original;
    for (int i = 1; i <= s.ConditionLineCount; i++)
      EXPECT_EQ(s.ConditionLines[i].find_first_of("()"), std::string::npos) << original << ": " << s.ConditionLines[i];
  }
}

TEST(HostileInput, FunctionNamesInAssemblerLinesAreNotCalls) {
  // " movf TOTAL, W" reads the function's result; it once counted as a use without
  // parameters (an error), as did every library instruction naming an operand F or W.
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(
      dir, kChip + "X = TOTAL(2)\nY = TOTAL(3)\nmovf TOTAL, W\nFUNCTION TOTAL(A)\nTOTAL = A + 1\nEND FUNCTION\n");
  ASSERT_FALSE(c.hung);
  EXPECT_EQ(c.run.status, 0) << c.errorLog;
  EXPECT_EQ(Occurrences(c.asmText, "call\tFN_TOTAL"), 2) << c.asmText;
}

TEST(HostileInput, DeepBracketsAreRefusedBeforeTheyExhaustTheStack) {
  // Both the folding and the calculation compiler recurse once per level of brackets.
  const std::string deep = std::string(50000, '(') + "1" + std::string(50000, ')');
  const CompileTimeValue folded = FoldCompileTime(deep);
  EXPECT_EQ(folded.kind, CompileTimeValue::Kind::NotConstant);
  EXPECT_EQ(folded.reason, "brackets nested too deeply");

  CompilerState s;
  std::string expression = deep;
  CalculationOutcome outcome;
  CompileCalculation(s, expression, "X = " + deep, outcome);
  EXPECT_TRUE(outcome.failed);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1].substr(0, 32), "Brackets nested too deeply: X = ");

  // Before the passes, such a line becomes a comment: nothing of it is compiled.
  CompilerState program;
  program.ProgramLines[++program.ProgramLineCount] = "X = " + deep;
  program.ProgramLines[++program.ProgramLineCount] = "Y = (((1)))";
  program.SubroutineLines[++program.SubroutineLineCount] = "Z = " + deep;
  RefuseDeepBrackets(program);
  EXPECT_EQ(program.ErrorCount, 2);
  EXPECT_EQ(program.ProgramLines[1], ";X = " + deep);
  EXPECT_EQ(program.ProgramLines[2], "Y = (((1)))");
  EXPECT_EQ(program.SubroutineLines[1], ";Z = " + deep);

  // Nesting a program could really use still folds and compiles.
  const std::string usual = std::string(200, '(') + "2+3" + std::string(200, ')');
  EXPECT_EQ(FoldCompileTime(usual).text, "5");
  CompilerState t;
  std::string usualExpression = "Y+" + usual;
  CompileCalculation(t, usualExpression, "X = Y+" + usual, outcome);
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(t.ErrorCount, 0);
}

}  // namespace
}  // namespace kestrel
