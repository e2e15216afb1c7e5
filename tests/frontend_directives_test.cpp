/*
 * Runs ReadDirectives over program lines and checks what it leaves in the compiler state: the
 * constants, the chip and clock, the oscillator, the interrupt, config and RAM settings, the
 * errors, and the program lines that remain. Most tests append their lines straight to the state,
 * already in the upper-case form the loader gives, so no source file is read. The last test takes
 * the longer path instead, through FindSourceFiles and LoadSourceFiles, whose order the passes
 * depend on.
 */
#include <gtest/gtest.h>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"
#include "tests/frontend_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

class Directives : public ::testing::Test {
 protected:
  // Runs the pass at once, so a test that prepares the state by hand has to do so before calling
  // this.
  void Read(const Lines& lines) {
    for (const std::string& line : lines) AppendLine(f.s, line);
    ReadDirectives(f.s);
  }
  struct Define {
    std::string name, value, file;
    bool operator==(const Define&) const = default;
  };
  // A file number of 0 becomes an empty text, so rows without a file mark are compared with "".
  std::vector<Define> Defines() const {
    std::vector<Define> rows;
    for (const kestrel::Constant& c : f.s.Constants)
      rows.push_back({c.name, c.value, c.file ? IntText(c.file) : std::string()});
    return rows;
  }
  FrontEndFixture f;
};

TEST_F(Directives, DefineRule) {
  // The text after the quote and colon is the number of the file the define came from. With "="
  // the value is worked out (10 * 5 gives 50, 12 AND 10 gives 8 bit by bit); without it the text
  // is kept, as in SUM. The second LED adds no row, so PORTB.0 stays.
  Read({"#DEFINE LED PORTB.0': 1", "#DEFINE DEBUG': 2", "#DEFINE MAX = 10 * 5': 1",
        "#DEFINE SUM 10 * 5': 3", "#DEFINE LED PORTA.1': 2", "#DEFINE MASK = 12 AND 10': 1",
        "#DEFINE BITS B'0101'': 4", "#DEFINE SPACED    A B   ': 1", "#DEFINE NOMARKER 7",
        "X = 1"});
  // The last three rows come from the pass itself. With no #CHIP the name is empty and the clock
  // 0, and HS_OSC is the default oscillator.
  const std::vector<Define> expected = {
      {"LED", "PORTB.0", "1"},  {"DEBUG", "", ""},      {"MAX", "50", "1"},
      {"SUM", "10 * 5", "3"},   {"MASK", "8", "1"},     {"BITS", "B'0101'", "4"},
      {"SPACED", "A B", "1"},   {"NOMARKER", "7", ""},  {"CHIPNAME", "", ""},
      {"CHIPMHZ", "0", ""},     {"OSC", "HS_OSC", ""}};
  EXPECT_EQ(Defines(), expected);
  EXPECT_EQ(f.Program(), (Lines{"X = 1"}));
}

TEST_F(Directives, DefineExpressionsWithoutAValueAreReportedWhenChosen) {
  // HALF shows that a fraction is a valid value. UNUSED divides by zero too, but its block is not
  // chosen, so only BAD and NAMED count as errors.
  Read({"#DEFINE HALF = 1 / 2", "#DEFINE BAD = 1 / 0", "#DEFINE NAMED = LIMIT * 2", "#IFDEF NOWHERE",
        "#DEFINE UNUSED = 1 / 0", "#ENDIF", "X = 1"});
  EXPECT_EQ(Defines()[0], (Define{"HALF", "0.5", ""}));
  // An expression that cannot be worked out still defines its name, with the expression's text as
  // the value.
  EXPECT_EQ(Defines()[1], (Define{"BAD", "1 / 0", ""}));
  EXPECT_EQ(Defines()[2], (Define{"NAMED", "LIMIT * 2", ""}));
  ASSERT_EQ(f.s.ErrorCount, 2);
  EXPECT_EQ(f.s.ErrorMessages[1], "#DEFINE BAD = 1 / 0 cannot be worked out while compiling (division by zero)");
  EXPECT_EQ(f.s.ErrorMessages[2],
            "#DEFINE NAMED = LIMIT * 2 cannot be worked out while compiling (LIMIT is known only when the program runs)");
}

TEST_F(Directives, ChipRule) {
  struct Case {
    const char* line;
    const char* name;
    float mhz;
  };
  // One leading PIC or P is dropped in either letter case, and only once: PP16F84 keeps its second
  // P. A unit after the clock is ignored, and a missing clock reads as 0.
  const Case cases[] = {
      {"#CHIP 16F84, 4", "16F84", 4},        {"#CHIP PIC16F628, 20", "16F628", 20},
      {"#CHIP 16F628, 20", "16F628", 20},    {"#CHIP P16F877A, 4MHZ", "16F877A", 4},
      {"#CHIP pic12F675,0.5", "12F675", 0.5f}, {"#CHIP 16F88", "16F88", 0},
      {"#CHIP PP16F84, 8", "P16F84", 8},     {"#CHIP", "", 0},
  };
  for (const Case& c : cases) {
    // Each case needs a state of its own: the first #CHIP wins, so a shared one would keep 16F84
    // throughout.
    FrontEndFixture g;
    AppendLine(g.s, c.line);
    ReadDirectives(g.s);
    EXPECT_EQ(g.s.ChipName, c.name) << c.line;
    EXPECT_FLOAT_EQ(g.s.ChipMHz, c.mhz) << c.line;
    EXPECT_EQ(g.s.ProgramLineCount, 0) << c.line;
  }
}

TEST_F(Directives, FirstSettingWinsExceptConfigWhichCollects) {
  // The RAM limit is rounded, 63.6 to 64, and the spaces around ON are trimmed. #WHATEVER is
  // unknown; it leaves the program without an error.
  Read({"#CHIP 16F84, 4", "#CHIP 16F628, 20", "#OSC XT", "#OSC HS", "#INT   ON ", "#INT OFF",
        "#CONFIG WDT_OFF", "#CONFIG PWRTE_ON", "#RAM 63.6", "#RAM 10", "#WHATEVER 3", "X = 1"});
  EXPECT_EQ(f.s.ChipName, "16F84");
  EXPECT_FLOAT_EQ(f.s.ChipMHz, 4);
  EXPECT_EQ(f.s.Oscillator, "XT");
  EXPECT_EQ(f.s.InterruptSetting, "ON");
  EXPECT_EQ(f.s.ConfigSetting, "WDT_OFF,PWRTE_ON");
  EXPECT_EQ(f.s.RAMLimit, 64);
  EXPECT_EQ(f.Program(), (Lines{"X = 1"}));
  EXPECT_TRUE(f.Errors().empty());
}

// A directive counts by its whole name: those whose names only begin with a known one
// are passed over as any unknown directive is, and take nothing from the known one.
TEST_F(Directives, NamesThatBeginWithADirectivesNameAreOtherDirectives) {
  // #IFDEFINED opens no block: LED is not defined here, yet the #OSC XT after it applies.
  Read({"#OSCCAL 52", "#INTOSC", "#CONFIGURE WDT_ON", "#RAMSIZE 20", "#CHIPSET 16F877A, 20",
        "#DEFINED LED 5", "#DEFINEX Y': 1", "#IFDEFINED LED", "#OSC XT", "#ENDIFS", "#CHIP 16F84, 4", "X = 1"});
  EXPECT_EQ(f.s.Oscillator, "XT");
  EXPECT_EQ(f.s.InterruptSetting, "");
  EXPECT_EQ(f.s.ConfigSetting, "");
  EXPECT_EQ(f.s.RAMLimit, 0);
  EXPECT_EQ(f.s.ChipName, "16F84");
  const std::vector<Define> expected = {{"CHIPNAME", "16F84", ""}, {"CHIPMHZ", "4", ""}, {"OSC", "XT", ""}};
  EXPECT_EQ(Defines(), expected);
  EXPECT_EQ(f.Program(), (Lines{"X = 1"}));
  EXPECT_TRUE(f.Errors().empty());
}

TEST_F(Directives, SettingsApplyOnlyFromBlocksThatStay) {
  // In the order of their lines: the first #OSC, #INT and #RAM that apply win, and the
  // #CONFIG lines that apply collect. A block inside a removed block goes with it.
  Read({"#CHIP 16F84, 4", "#IFDEF NOTDEFINED", "#OSC RC", "#INT ON", "#CONFIG WDT_ON", "#RAM 3",
        "#IFDEF CHIPNAME 16F84", "#CONFIG CP_ALL", "#ENDIF", "#ENDIF",
        "#IFDEF CHIPNAME 16F84", "#OSC XT", "#CONFIG PWRTE_ON", "#ENDIF",
        "#OSC HS", "#INT OFF", "#CONFIG WDT_OFF", "#RAM 40", "X = 1"});
  // RC comes first in the text but lies in the removed block, so XT is the first that applies.
  // CP_ALL goes too, although the condition directly around it holds.
  EXPECT_EQ(f.s.Oscillator, "XT");
  EXPECT_EQ(f.s.InterruptSetting, "OFF");
  EXPECT_EQ(f.s.ConfigSetting, "PWRTE_ON,WDT_OFF");
  EXPECT_EQ(f.s.RAMLimit, 40);
  EXPECT_EQ(f.s.OscillatorDefaulted, 0);
  // The OSC define names the oscillator chosen, also when a kept block chose it.
  EXPECT_EQ(f.s.Constants.At(f.s.Constants.Count()).name, "OSC");
  EXPECT_EQ(f.s.Constants.At(f.s.Constants.Count()).value, "XT");

  // Only a removed block names an oscillator: the default stays.
  FrontEndFixture g;
  for (const char* line : {"#IFDEF NOTDEFINED", "#CONFIG XT_OSC", "#ENDIF"}) AppendLine(g.s, line);
  ReadDirectives(g.s);
  EXPECT_EQ(g.s.Oscillator, "HS_OSC");
  EXPECT_EQ(g.s.OscillatorDefaulted, 1);
  EXPECT_EQ(g.s.ConfigSetting, "");
}

TEST_F(Directives, OscillatorDefault) {
  // An oscillator named in #CONFIG holds back the default: Oscillator stays empty, and so does the
  // value of the built-in OSC define.
  Read({"#CONFIG XT_OSC, WDT_OFF"});
  EXPECT_EQ(f.s.Oscillator, "");
  EXPECT_EQ(f.s.Constants.At(f.s.Constants.Count()).name, "OSC");
  EXPECT_EQ(f.s.Constants.At(f.s.Constants.Count()).value, "");

  FrontEndFixture g;
  ReadDirectives(g.s);
  EXPECT_EQ(g.s.Oscillator, "HS_OSC");
}

TEST_F(Directives, BuiltInDefinesFollowTheProgramsOwn) {
  Read({"#DEFINE OSC MINE': 1", "#CHIP PIC16F84A, 0.5"});
  // The built-in rows are appended even when the program has defined the same name, so OSC stands
  // twice with the program's row first. The clock's text has no leading zero: 0.5 becomes .5.
  const std::vector<Define> expected = {
      {"OSC", "MINE", "1"}, {"CHIPNAME", "16F84A", ""}, {"CHIPMHZ", ".5", ""}, {"OSC", "HS_OSC", ""}};
  EXPECT_EQ(Defines(), expected);
}

TEST_F(Directives, ScriptAndConditionalLinesStay) {
  // A define whose name holds SCRIPT or ENDIF is still a define; inside the block of an
  // #IFDEF that does not hold it does not apply.
  Read({"#IFDEF DEBUG", "#DEFINE SCRIPTMODE 1': 1", "#ENDIF", "#SCRIPT", "X = 1", "#ENDSCRIPT",
        "#STRANGE", "#DEFINE A 1': 1", "#DEFINE ENDIFLAG 2': 1", "Y = 2"});
  // The conditional and script lines are left in the program, while the unknown #STRANGE and all
  // the #DEFINE lines are taken out, SCRIPTMODE's too.
  EXPECT_EQ(f.Program(), (Lines{"#IFDEF DEBUG", "#ENDIF", "#SCRIPT", "X = 1", "#ENDSCRIPT", "Y = 2"}));
  EXPECT_EQ(f.s.Constants.At(1).name, "A");
  EXPECT_EQ(f.s.Constants.At(2).name, "ENDIFLAG");
  EXPECT_EQ(f.s.Constants.At(3).name, "CHIPNAME");
}

TEST_F(Directives, LinesInTheSubroutineStoreAreNotRead) {
  f.s.SubroutineLineCount = 1;
  f.s.SubroutineLines[1] = "#CHIP 16F628, 20";
  Read({"X = 1"});
  EXPECT_EQ(f.s.ChipName, "");
  EXPECT_EQ(f.s.SubroutineLines[1], "#CHIP 16F628, 20");
}

TEST_F(Directives, ConsecutiveDirectivesAreAllRemoved) {
  // If removing a line moves the next one into its place, a walk that stepped on regardless would
  // miss every second directive of such a run.
  Read({"#CHIP 16F84, 4", "#OSC XT", "#CONFIG A", "#CONFIG B", "#RAM 2"});
  EXPECT_EQ(f.s.ProgramLineCount, 0);
  EXPECT_EQ(f.s.ConfigSetting, "A,B");
  EXPECT_EQ(f.s.RAMLimit, 2);
}

TEST_F(Directives, VerboseChipSettings) {
  f.Verbose();
  // Leaves the console in the middle of a line; the expected text shows that the pass ends this
  // line before it writes its own.
  f.s.console.Print("     Loading source files ...");
  Read({"#CHIP 16F84, 4", "X = 1"});
  std::string first = "     Reading compiler directives ...";
  first += std::string(59 - first.size(), ' ') + "100%";
  const std::string expected = "     Loading source files ...\n" + first +
                               "\n"
                               "          Chip Settings:\n"
                               "               Chip Model: 16F84\n"
                               "               Clock MHz:  4\n"
                               "               Oscillator: HS_OSC\n";
  EXPECT_EQ(f.Output(), expected);
}

TEST_F(Directives, WholeFrontEndFromSource) {
  f.dir.Write("include/lowlevel.dat", "lib.h\n");
  // The quote in LIBVALUE's line begins a source comment, so the 9 is dropped and the loader's own
  // mark, file 2, counts. The #config inside the sub still reaches the program and is collected
  // after the main file's.
  f.dir.Write("include/lowlevel/lib.h", "#define LIBVALUE = 2^3': 9\nsub SysLib\n#config LVP_OFF\nend sub\n");
  f.WriteMain("#chip 16F84, 4\n#define Count = (1 + 2) * 3\n#Config WDT_OFF\nX = Count\n");
  FindSourceFiles(f.s);
  LoadSourceFiles(f.s);
  ReadDirectives(f.s);
  EXPECT_EQ(f.Program(), (Lines{"X = COUNT"}));
  EXPECT_EQ(f.s.Constants.At(1).name, "COUNT");
  EXPECT_EQ(f.s.Constants.At(1).value, "9");
  EXPECT_EQ(f.s.Constants.At(1).file, 1);
  EXPECT_EQ(f.s.Constants.At(2).name, "LIBVALUE");
  EXPECT_EQ(f.s.Constants.At(2).value, "8");
  EXPECT_EQ(f.s.Constants.At(2).file, 2);
  EXPECT_EQ(f.s.ConfigSetting, "WDT_OFF,LVP_OFF");
}

}  // namespace
}  // namespace kestrel
