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

TEST(ArraysRun, ElementsWithConstantAndVariableIndexes) {
  struct Chip {
    const char* name;
    const char* processor;
    int base;  // BUF takes the 10 bytes below the top free byte
  };
  // PIC16F84: free RAM 0x0C..0x4F. PIC16F877A: the top is bank 3 (0x190..0x1EF), above 255.
  const Chip chips[] = {{"16F84", "", 0x45}, {"16F877A", "p16f877a", 0x1E5}};
  for (const Chip& chip : chips) {
    SCOPED_TRACE(chip.name);
    bench::TempDir dir;
    bench::Run run = bench::CompileAndRun(dir,
                                          std::string("#chip ") + chip.name + ", 4\n"
                                          "dim BUF(10)\n"
                                          "I = 3\n"
                                          "BUF(0) = 7\n"
                                          "BUF(I) = 9\n"
                                          "BUF(I + 1) = BUF(0) + BUF(3)\n"
                                          "X = BUF(3)\n"
                                          "Y = BUF(I + 1)\n"
                                          "BUF(BUF(0)) = 42\n",
                                          {"X", "Y"}, 2000000, chip.processor);
    REQUIRE_RUN(run);
    EXPECT_EQ(run.values["X"], 9);
    EXPECT_EQ(run.values["Y"], 16);
    std::vector<int> buf = Ram(run, chip.base, 10, chip.processor);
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
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, kMixProgram,
                                 {"PX", "TOTAL", "TOTAL_H", "V", "WV", "WV_H", "LASTLEN", "LASTCH"},
                                 2000000, "p16f877a");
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
  // Placement, largest first from the top: SYSTEMPARRAY 0x1DB, TEXT 0x1C6, DATA 0x1BF.
  std::vector<int> data = Ram(run, 0x1BF, 6, "p16f877a");
  EXPECT_EQ(data[2], 2);
  std::vector<int> text = Ram(run, 0x1C6, 5, "p16f877a");
  EXPECT_EQ(text, (std::vector<int>{3, 'H', 'i', '!', 4}));  // TEXT(4) = 4 by the second call
  std::vector<int> passed = Ram(run, 0x1DB, 4, "p16f877a");
  EXPECT_EQ(passed, (std::vector<int>{3, 'B', 'y', 'e'}));
  // Nothing was written to the same offsets with IRP clear.
  std::vector<int> low = Ram(run, 0xBF, 12, "p16f877a");
  for (int byte : low) EXPECT_EQ(byte, 0);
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
