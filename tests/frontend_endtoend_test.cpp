// The front end carrying a real program through the whole compiler into gpsim.
#include <gtest/gtest.h>

#include "tests/support/bench.h"

namespace kestrel {
namespace {

// Each register shows one thing at work: 0x0C would hold 99 instead of 42 if the goto did not
// jump, and 0x0E, 0x0F and 0x10 are each set by a different included file.
TEST(FrontEndEndToEnd, IncludesCommentsAndInstructionsRunInGpsim) {
  bench::TempDir dir;
  dir.Write("include/lowlevel.dat", "' no library for this program\r\n");
  // Included files add their main-program lines after the main file's, in table order.
  dir.Write("parts/values.h", "MOVLW 0x11\r\nmovwf 0x0E\r\n#include \"deeper.h\"\r\n");
  // The file's name differs in letter case from its #include, as the main source's
  // "Parts\Values.h" differs from parts/values.h in case and slash. Unused would put 200 in 0x10,
  // but nothing calls it, so the 3 stays.
  dir.Write("DEEPER.H", "\tmovlw 3 ; three\nmovwf 0x10\nsub Unused\nmovlw 200\nmovwf 0x10\nend sub\n");
  dir.Write("include/Extra.H", "movlw 7\nmovwf 0x0F\n");
  const std::string source =
      "' front-end test\r\n"
      "#chip PIC16F84, 4MHz\r\n"
      "#include \"Parts\\Values.h\"\r\n"
      "#include <extra.h>\r\n"
      "\tmovlw 42 ; the answer\r\n"
      "MOVWF 0x0C\r\n"
      "REM jump over the next two lines\r\n"
      "goto Skip\r\n"
      "movlw 99\r\n"
      "movwf 0x0C\r\n"
      "Skip:\r\n"
      "movlw B'00001111' 'binary\r\n"
      "movwf 0x0D\r\n"
      "nop\r\n";
  bench::Compilation c = bench::Compile(dir, source);
  ASSERT_EQ(c.run.status, 0) << c.run.output;
  EXPECT_EQ(c.run.output.find("Cannot read"), std::string::npos) << c.run.output;
  EXPECT_NE(c.asmText.find("p=16F84"), std::string::npos);
  bench::Assembly a = bench::Assemble(c.asmPath);
  ASSERT_TRUE(a.ok) << a.output << c.asmText;
  std::map<int, int> values = bench::RunAndReadRegisters(a.codPath, {0x0C, 0x0D, 0x0E, 0x0F, 0x10});
  EXPECT_EQ(values[0x0C], 42);
  EXPECT_EQ(values[0x0D], 15);
  EXPECT_EQ(values[0x0E], 0x11);
  EXPECT_EQ(values[0x0F], 7);
  EXPECT_EQ(values[0x10], 3);
}

TEST(FrontEndEndToEnd, VerboseFrontEndReport) {
  bench::TempDir dir;
  dir.Write("include/lowlevel.dat", "");
  dir.Write("inc.h", "movlw 1\n");
  bench::Compilation c =
      bench::Compile(dir, "#chip 16F84, 4\n#include \"inc.h\"\nmovwf 0x0C\n", "prog.bas", "/V");
  const std::string& out = c.run.output;
  // The included file's path holds the temporary folder, which differs from run to run, so the
  // report is checked in two pieces: up to the path's first slash here, and from its last part on
  // below.
  EXPECT_NE(out.find("\n     Finding source files:\n          PROG.BAS: found\n          /"),
            std::string::npos) << out;
  const std::string expected =
      "/INC.H: found\n"
      "     Loading source files ...                              100% \n"
      "     Reading compiler directives ...                       100%\n"
      "          Chip Settings:\n"
      "               Chip Model: 16F84\n"
      "               Clock MHz:  4\n"
      "               Oscillator: HS_OSC\n";
  EXPECT_NE(out.find(expected), std::string::npos) << out;
}

}  // namespace
}  // namespace kestrel
