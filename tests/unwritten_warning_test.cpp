// The warning of variables that are read but never written: only those are named, the
// compilation succeeds with them, and ERRORS.TXT and the console carry them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bench.h"

namespace {

int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
  return n;
}

TEST(UnwrittenWarning, OnlyTheVariablesNeverWrittenAreNamed) {
  bench::TempDir dir;
  const bench::Compilation c = bench::Compile(dir,
                                              "#chip 16F84A, 4\n"
                                              "DIM TOTAL AS WORD\n"
                                              "DIM BUF(4)\n"
                                              "TOTAL_H = 1\n"            // a word written by its high byte
                                              "BUF(1) = 3\n"             // an array element
                                              "FOR K = 1 TO 3\nNEXT\n"   // a loop counter
                                              "movlw 5\nmovwf OWN\n"     // the program's own instructions
                                              "X = Y + TOTAL + BUF(1) + K + OWN\n"
                                              "IF UNSET = 1 THEN X = 0\n"
                                              "PORTB = X\n");
  EXPECT_TRUE(c.errorLog.empty()) << c.errorLog;
  EXPECT_EQ(c.run.status, 0) << c.run.output;
  EXPECT_EQ(Count(c.warnings, "Warning:"), 2) << c.warnings;
  EXPECT_NE(c.warnings.find("prog.bas:10: Warning: Y is read but never written (X = Y + TOTAL"), std::string::npos)
      << c.warnings;
  EXPECT_NE(c.warnings.find("prog.bas:11: Warning: UNSET is read but never written (IF UNSET = 1 THEN X = 0)"),
            std::string::npos)
      << c.warnings;
  EXPECT_NE(c.run.output.find("Program compiled successfully!"), std::string::npos) << c.run.output;
  EXPECT_NE(c.run.output.find("prog.bas:10: warning: Y is read but never written"), std::string::npos) << c.run.output;
}

TEST(UnwrittenWarning, AProgramThatWritesWhatItReadsHasNoWarningAndNoLog) {
  bench::TempDir dir;
  const bench::Compilation c = bench::Compile(dir, "#chip 16F84A, 4\nY = 2\nX = Y + 1\nPORTB = X\n");
  EXPECT_TRUE(c.warnings.empty()) << c.warnings;
  EXPECT_FALSE(dir.Exists("ERRORS.TXT"));
}

}  // namespace
