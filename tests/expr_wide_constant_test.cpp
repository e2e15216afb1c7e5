// A byte compared with a constant above 255: the comparison is done in 16 bits, where
// a byte comparison would load only the constant's low byte (300 as 44).
#include <gtest/gtest.h>

#include "compiler/expr/operands.h"
#include "tests/support/bench.h"

namespace {

TEST(WideConstants, FoundAmongTheOperands) {
  EXPECT_TRUE(kestrel::HasWideConstant("X<300"));
  EXPECT_TRUE(kestrel::HasWideConstant("IF X * 3 < 0x12C THEN"));
  EXPECT_TRUE(kestrel::HasWideConstant("(X = b'100000000')"));
  EXPECT_FALSE(kestrel::HasWideConstant("X < 255"));
  EXPECT_FALSE(kestrel::HasWideConstant("X300 < Y"));
  EXPECT_FALSE(kestrel::HasWideConstant(""));
}

TEST(WideConstants, ByteAgainstConstantAbove255ComparesAllItsBits) {
  const std::string source =
      "#chip 16F84, 4\n"
      "dim X as byte\n"
      "X = 100\n"
      "Less = 0\n"
      "if X < 300 then Less = 1\n"
      "Grouped = 0\n"
      "if (X < 300) then Grouped = 1\n"
      "Equal = 0\n"
      "if X = 300 then Equal = 1\n"
      "Product = 0\n"
      "if X * 3 < 300 then Product = 1\n"
      "More = 0\n"
      "if X > 299 then More = 1\n"
      "Loops = 0\n"
      "do until X > 260\n  X = X + 50\n  Loops = Loops + 1\n  if Loops = 10 then goto Done\nloop\n"
      "Done:\n";
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, {"Less", "Grouped", "Equal", "Product", "More", "Loops"});
  ASSERT_TRUE(run.assembly.ok) << run.compilation.run.output << run.assembly.output;
  EXPECT_EQ(run.compilation.errorLog, "");
  EXPECT_EQ(run.values["Less"], 1);
  EXPECT_EQ(run.values["Grouped"], 1);
  EXPECT_EQ(run.values["Equal"], 0);
  EXPECT_EQ(run.values["Product"], 0);  // 300 is not less than 300
  EXPECT_EQ(run.values["More"], 0);
  EXPECT_EQ(run.values["Loops"], 10);  // a byte never exceeds 260
  EXPECT_EQ(run.assembly.output.find("Argument out of range"), std::string::npos) << run.assembly.output;
}

}  // namespace
