// DIR, SET, ROTATE, POT and PULSEOUT: the lines each pass writes, its messages, and in
// gpsim the TRIS/PORT bits and rotations the instructions leave.
#include <gtest/gtest.h>

#include "compiler/passes.h"
#include "tests/commands_fixture.h"
#include "tests/commands_frame.h"

namespace kestrel {
namespace {

using testing::Lines;

// Checks the pin and rotation passes at two levels: the text they write, and what that code does
// in a simulated 16F84. RunPass loads a program, runs the pass it is handed and returns the
// resulting lines; messages, variables and counts stay in the caller's state. The chip name has to
// be in that state before CompileDirs runs, because the form of DIR depends on it. The gpsim tests
// pass the finished lines to RunOn16F84, which assembles and simulates them, and then pick
// register values out of the printed output.
Lines RunPass(void (*pass)(CompilerState&), CompilerState& s, const Lines& program) {
  testing::LoadProgram(s, program);
  pass(s);
  return testing::ProgramOf(s);
}

// ---- DIR -------------------------------------------------------------------------------------

TEST(CompileDirs, PinAndPortForms) {
  // variable is the one name expected in the variable list after the pass, even where the
  // instruction itself names the port, as in tris GPIO.
  struct Case {
    const char* chip;
    const char* line;
    Lines result;
    const char* variable;
  };
  // A TRIS bit of 1 makes a pin an input, so IN becomes bsf and OUT becomes bcf, and a whole port
  // gets 255 or 0. A constant is loaded with movlw, a variable with movf. DIR with a value alone
  // addresses GPIO on the chips that have that one port.
  const Case cases[] = {
      {"16F84", "DIR PORTB.0 OUT", {" bcf TRISB,0"}, "TRISB"},
      {"16F84", "DIR PORTA.3 IN", {" bsf TRISA,3"}, "TRISA"},
      {"12F675", "DIR GPIO.2 IN", {" bsf TRISIO,2"}, "TRISIO"},
      {"12F675", "DIR GPIO.5 OUT", {" bcf TRISIO,5"}, "TRISIO"},
      {"16F84", "DIR PORTB B'00001111'", {" movlw B'00001111'", " movwf TRISB"}, "TRISB"},
      {"16F84", "DIR PORTA MASK", {" movf MASK,W", " movwf TRISA"}, "TRISA"},
      {"16F84", "DIR PORTB 0", {" movlw 0", " movwf TRISB"}, "TRISB"},
      {"16F628A", "DIR B 255", {" movlw 255", " movwf TRISB"}, "TRISB"},
      {"18F452", "DIR PORTB.1 OUT", {" bcf TRISB,1"}, "TRISB"},  // the pin form on any family
      {"12F675", "DIR 8", {" movlw 8", " tris GPIO"}, "TRISIO"},
      {"10F200", "DIR PATTERN", {" movf PATTERN,W", " tris GPIO"}, "TRISIO"},
      // A port without a bit number sets the whole port.
      {"16F84", "DIR PORTB IN", {" movlw 255", " movwf TRISB"}, "TRISB"},
      {"16F84", "DIR PORTB OUT", {" movlw 0", " movwf TRISB"}, "TRISB"},
      {"12F675", "DIR GPIO OUT", {" movlw 0", " movwf TRISIO"}, "TRISIO"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    s.ChipName = c.chip;
    EXPECT_EQ(RunPass(CompileDirs, s, {c.line}), c.result) << c.line;
    EXPECT_EQ(testing::VariablesOf(s), (Lines{c.variable})) << c.line;
    EXPECT_EQ(s.FoundCount, 1);
    EXPECT_EQ(s.ErrorCount, 0) << c.line << ": " << s.ErrorMessages[1];
  }
}

TEST(CompileDirs, AChipWithTrisioIsSetThroughTheRegister) {
  CompilerState s;
  s.ChipName = "12F675";
  // Row 1 of the register table names TRISIO. That entry alone changes the result: the same DIR 8
  // on the same chip gives tris GPIO in PinAndPortForms, where the table is not filled.
  s.ChipRegisterCount = 1;
  s.ChipRegisters(1, 1) = "TRISIO";
  s.ChipRegisters(1, 2) = "0085";
  EXPECT_EQ(RunPass(CompileDirs, s, {"DIR 8"}), (Lines{" movlw 8", " movwf TRISIO"}));
  EXPECT_EQ(testing::VariablesOf(s), (Lines{"TRISIO"}));
}

TEST(CompileDirs, InvalidPortsAndMissingPartsAreReported) {
  struct Case {
    const char* chip;
    const char* line;
    const char* result;
    const char* message;
  };
  // A rejected line stays in the program behind a semicolon, so it is no longer a command. The
  // first row shows B10 instead of PORTB.10 in both the line and the message, since the port name
  // has been shortened by then. The 18F452 is refused here only for a whole port; its pin form
  // compiles in PinAndPortForms.
  const Case cases[] = {
      {"16F84", "DIR PORTB.10 OUT", ";DIR B10 OUT", "Invalid port specified! Command: DIR B10 OUT"},
      {"16F84", "DIR PORTXYZ 3", ";DIR PORTXYZ 3", "Invalid port specified! Command: DIR PORTXYZ 3"},
      {"16F84", "DIR PORTB", ";DIR PORTB", "DIR needs a port and a value (DIR port value)! Command:DIR PORTB"},
      {"12F675", "DIR  ", ";DIR  ", "DIR needs a value! Command:DIR  "},
      {"18F452", "DIR PORTB 0", ";DIR PORTB 0",
       "DIR of a whole port is not supported on chip 18F452! Command:DIR PORTB 0"},
      {"", "DIR PORTB 0", ";DIR PORTB 0", "DIR of a whole port is not supported on chip ! Command:DIR PORTB 0"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    s.ChipName = c.chip;
    EXPECT_EQ(RunPass(CompileDirs, s, {c.line}), (Lines{c.result})) << c.line;
    EXPECT_EQ(testing::ErrorsOf(s), (Lines{c.message})) << c.line;
  }
}

TEST(PinCommands, KeywordAloneIsReported) {
  // The function pointer lets one table drive all five passes. SET is the exception among the
  // results: its line is kept as written, while the others are turned into comments.
  struct Case {
    void (*pass)(CompilerState&);
    const char *line, *result, *message;
  };
  const Case cases[] = {
      {CompileDirs, "DIR", ";DIR", "DIR needs a port and a value (DIR port value)! Command:DIR"},
      {CompileSets, "SET", "SET", "Missing . in SET command! Command:SET"},
      {CompileRotates, "ROTATE", ";ROTATE", "ROTATE needs a variable and a direction (LEFT or RIGHT)! Command:ROTATE"},
      {CompilePots, "POT", ";POT", "POT needs a pin and a variable (POT pin, variable)! Command:POT"},
      {CompilePulseOuts, "PULSEOUT", ";PULSEOUT",
       "PULSEOUT needs a pin and a length (PULSEOUT pin, length unit)! Command:PULSEOUT"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    s.ChipName = "16F84";
    // POTS = 1 begins with the letters of POT but is an assignment, so it must come through each
    // pass unchanged and without a message.
    EXPECT_EQ(RunPass(c.pass, s, {c.line, "POTS = 1"}), (Lines{c.result, "POTS = 1"})) << c.line;
    EXPECT_EQ(testing::ErrorsOf(s), (Lines{c.message})) << c.line;
  }
}

TEST(CompileDirs, PinFormWithoutDirectionWord) {
  // "INPUT" holds "IN", so this is a pin form; the direction test finds IN.
  CompilerState s;
  s.ChipName = "16F84";
  EXPECT_EQ(RunPass(CompileDirs, s, {"DIR PORTB.2 INPUT"}), (Lines{" bsf TRISB,2"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

// ---- SET -------------------------------------------------------------------------------------

TEST(CompileSets, BitsAndValues) {
  struct Case {
    const char *line, *result, *variable;
  };
  // Bits from 8 up belong to the high byte, named with _H, and are renumbered from 0: COUNT.9
  // becomes bit 1 of COUNT_H and X.15 bit 7 of X_H. The variable list then holds the name of the
  // byte that is written. Lower-case source comes out in upper case.
  const Case cases[] = {
      {"SET PORTB.3 1", " bsf PORTB,3", "PORTB"},
      {"SET PORTB.3 0", " bcf PORTB,3", "PORTB"},
      {"SET COUNT.9 1", " bsf COUNT_H,1", "COUNT_H"},
      {"SET X.8 1", " bsf X_H,0", "X_H"},
      {"SET X.15 0", " bcf X_H,7", "X_H"},
      {"SET PORTA.0 OFF", " bsf PORTA,0", "PORTA"},  // "O" is not "0"
      {"SET PORTA.1 ON", " bsf PORTA,1", "PORTA"},
      {"set portb.4 0", " bcf PORTB,4", "PORTB"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    EXPECT_EQ(RunPass(CompileSets, s, {c.line}), (Lines{c.result})) << c.line;
    EXPECT_EQ(testing::VariablesOf(s), (Lines{c.variable})) << c.line;
    EXPECT_EQ(s.FoundCount, 1);
  }
}

TEST(CompileSets, MissingPartsAreReportedAndLineKept) {
  CompilerState s;
  // The same list is the input and the expected result, because SET leaves a faulty line
  // untouched. The first three lines lack the dot, the value and the bit number in turn; SETTING
  // is a longer word and gives no message.
  Lines program = {"SET PORTB 1", "SET PORTB.3", "SET PORTB. 1", "SETTING = 1"};
  EXPECT_EQ(RunPass(CompileSets, s, program), program);
  EXPECT_EQ(testing::ErrorsOf(s), (Lines{"Missing . in SET command! Command:SET PORTB 1",
                                         "Missing value in SET command! Command:SET PORTB.3",
                                         "Missing bit number in SET command! Command:SET PORTB. 1"}));
  EXPECT_EQ(s.FoundCount, 0);
}

// ---- ROTATE ----------------------------------------------------------------------------------

TEST(CompileRotates, BytesAndWords) {
  struct Case {
    const char* line;
    Lines result;
  };
  // A word is rotated through carry, so the byte order matters. RIGHT starts with W_H, whose
  // lowest bit passes through C into the top of W; LEFT starts with W, whose highest bit passes
  // into the bottom of W_H.
  const Case cases[] = {
      {"ROTATE B LEFT", {" rlf B,F"}},
      {"ROTATE B RIGHT", {" rrf B,F"}},
      {"ROTATE B SIDEWAYS", {" rrf B,F"}},
      {"ROTATE W RIGHT", {" rrf W_H,F", " rrf W,F"}},
      {"ROTATE W LEFT", {" rlf W,F", " rlf W_H,F"}},
      {"ROTATE W SIDEWAYS", {" rrf W,F"}},
      {"rotate b left", {" rlf B,F"}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    // The declaration as a word is what makes ROTATE W touch two registers. B is not declared and
    // is handled as a byte.
    s.Variables.Append("W", VariableKind::Word);
    EXPECT_EQ(RunPass(CompileRotates, s, {c.line, "X = 1"}), testing::Join({c.result, {"X = 1"}})) << c.line;
    EXPECT_EQ(s.FoundCount, 1);
    EXPECT_EQ(s.Variables.Count(), 2);
  }
}

TEST(CompileRotates, MissingDirectionIsReported) {
  CompilerState s;
  EXPECT_EQ(RunPass(CompileRotates, s, {"ROTATE B"}), (Lines{";ROTATE B"}));
  EXPECT_EQ(testing::ErrorsOf(s),
            (Lines{"ROTATE needs a variable and a direction (LEFT or RIGHT)! Command:ROTATE B"}));
}

// ---- POT and PULSEOUT ------------------------------------------------------------------------

Lines PotExpansion(const std::string& pin, const std::string& var, const std::string& n) {
  // The pin is driven low for 5 ms, then read as an input while var counts the turns until it goes
  // on. At 255 the loop is left through the label, because one more count would wrap a byte to 0.
  // These are still BASIC lines, so the DIR, SET, WAIT and DO passes have to run after
  // CompilePots. The number n keeps the labels of several POT commands apart.
  return {"DIR " + pin + " OUT", "SET " + pin + " 0", "WAIT 5 MS", "DIR " + pin + " IN", var + "=0",
          "DO WHILE " + pin + " OFF", var + "=" + var + "+1", "IF " + var + " = 255 THEN", "GOTO ENDPOT" + n,
          "END IF", "WAIT 10 10US", "LOOP", "ENDPOT" + n};
}

TEST(CompilePots, ThirteenLinesWithNumberedLabels) {
  CompilerState s;
  // The uneven spaces around the commas must not reach the pin or the variable name, since both
  // are pasted into many lines.
  Lines result = RunPass(CompilePots, s, {"POT PORTB.1 , LEVEL", "A = 1", "POT PORTA.2,   OTHER"});
  EXPECT_EQ(result, testing::Join({PotExpansion("PORTB.1", "LEVEL", "1"), {"A = 1"},
                                   PotExpansion("PORTA.2", "OTHER", "2")}));
  EXPECT_EQ(s.FoundCount, 2);
  EXPECT_EQ(s.PotCount, 2);
}

TEST(CompilePots, MissingCommaIsReported) {
  CompilerState s;
  EXPECT_EQ(RunPass(CompilePots, s, {"POT PORTB.1 LEVEL"}), (Lines{";POT PORTB.1 LEVEL"}));
  EXPECT_EQ(testing::ErrorsOf(s),
            (Lines{"POT needs a pin and a variable (POT pin, variable)! Command:POT PORTB.1 LEVEL"}));
  // A rejected line uses up no label number.
  EXPECT_EQ(s.PotCount, 0);
}

TEST(CompilePulseOuts, SetWaitClear) {
  CompilerState s;
  // Everything after the comma goes to WAIT with its unit, so 50 10US means 50 units of 10 us, or
  // 500 us. No DIR line is written: the program has to make the pin an output itself.
  EXPECT_EQ(RunPass(CompilePulseOuts, s, {"PULSEOUT PORTB.1, 50 10US", "PULSEOUT PORTA.0 ,2 MS"}),
            (Lines{"SET PORTB.1 1", "WAIT 50 10US", "SET PORTB.1 0", "SET PORTA.0 1", "WAIT 2 MS", "SET PORTA.0 0"}));
  EXPECT_EQ(s.FoundCount, 2);
}

TEST(CompilePulseOuts, MissingCommaIsReported) {
  CompilerState s;
  EXPECT_EQ(RunPass(CompilePulseOuts, s, {"PULSEOUT PORTB.1 50 10US"}), (Lines{";PULSEOUT PORTB.1 50 10US"}));
  EXPECT_EQ(s.ErrorCount, 1);
}

// ---- in gpsim --------------------------------------------------------------------------------

// Runs the main lines on a 16F84 and returns gpsim's output after reading the given
// registers; TRIS accesses are framed with the bank switch the bank selection pass adds.
std::string RunOn16F84(const Lines& lines, const Lines& variables, const Lines& reads,
                       const std::string& before = "") {
  testing::Frame f;
  f.variables = variables;
  for (const std::string& line : lines) {
    // On the 16F84 the TRIS registers lie in bank 1, at the same low address bits as the ports.
    // RP0 is set just for the one instruction and cleared again, or a following access to PORTB
    // would reach TRISB.
    bool tris = line.find("TRIS") != std::string::npos;
    if (tris) f.main.push_back(" bsf STATUS,RP0");
    f.main.push_back(line);
    if (tris) f.main.push_back(" bcf STATUS,RP0");
  }
  bench::TempDir dir;
  std::string errors;
  std::string cod = testing::AssembleFrame(dir, f, {}, errors);
  // gtest's ASSERT macros need a function returning void, so the failure is recorded with EXPECT
  // and the empty result is returned by hand.
  EXPECT_FALSE(cod.empty()) << errors;
  if (cod.empty()) return "";
  // The first breakpoint stops at the end of the program; the second stops after 10000 cycles, so
  // code that never gets there cannot hang the test.
  Lines script = {"break e BASPROGRAMEND", "break c 10000"};
  if (!before.empty()) script.push_back(before);
  script.push_back("run");
  for (const std::string& r : reads) script.push_back(r);
  return bench::Simulate(cod, script);
}

int Named(const std::string& out, const std::string& name) {
  // The offset 5 is the length of " = 0x". The digits after it are read as hex up to the first
  // character that is not one. A name that is not found gives -1.
  size_t at = out.find(name + " = 0x");
  return at == std::string::npos ? -1 : std::stoi(out.substr(at + name.size() + 5), nullptr, 16);
}

TEST(PinCommandsInGpsim, DirAndSetLeaveTrisAndPortBits) {
  CompilerState s;
  s.ChipName = "16F84";
  // The whole-port DIR comes first because it writes all of TRISB and would undo the single bits.
  // B'11110000' with bit 5 cleared and bit 1 set gives 11010010.
  testing::LoadProgram(s, {"DIR PORTB B'11110000'", "DIR PORTB.5 OUT", "DIR PORTB.1 IN", "DIR PORTA.2 OUT",
                           "SET PORTB.0 1", "SET PORTB.3 1", "SET PORTB.0 0", "SET PORTB.5 1", "SET PORTA.2 1"});
  // Each pass translates its own commands and leaves the rest, so only after both runs does the
  // program consist of instructions the assembler can take.
  CompileDirs(s);
  CompileSets(s);
  ASSERT_EQ(s.ErrorCount, 0);
  std::string out = RunOn16F84(testing::ProgramOf(s), {}, {"trisb", "trisa", "portb", "porta"});
  EXPECT_EQ(Named(out, "trisb"), 0b11010010);
  // PORTA has five pins, hence the mask. TRISA starts with all of them as inputs after reset, and
  // DIR PORTA.2 OUT clears bit 2 alone.
  EXPECT_EQ(Named(out, "trisa") & 0x1F, 0b11011);
  // Output latches of RB3 and RB5 are set; RB0 was set and cleared again.
  EXPECT_EQ(Named(out, "portb") & 0b00101001, 0b00101000);
  EXPECT_EQ(Named(out, "porta") & 0b100, 0b100);
}

TEST(PinCommandsInGpsim, RotateGoesThroughCarryOnBytesAndWords) {
  CompilerState s;
  s.Variables.Append("WV", VariableKind::Word);
  // CNT = 0x81, WV = 0x8001; carry starts clear.
  testing::LoadProgram(s, {" movlw 0x81", " movwf CNT", " movlw 0x01", " movwf WV", " movlw 0x80", " movwf WV_H",
                           " bcf STATUS,C", "ROTATE CNT LEFT",  // CNT = 0x02, C = 1
                           "ROTATE WV RIGHT",                  // WV = 0xC000 (carry in at the top), C = 1
                           "ROTATE WV LEFT",                   // WV = 0x8001, C = 1
                           " movf CNT,W", " movwf B2", "ROTATE CNT RIGHT",  // CNT = 0x81, C = 0
                           " rlf C_OUT,F"});
  CompileRotates(s);
  // The order of the names fixes their addresses, counting up from 0x0c, the first free register
  // of this chip: CNT is 0x0c, WV 0x0d, WV_H 0x0e, B2 0x0f and C_OUT 0x10. A change to this list
  // has to be followed in the reads and in the checks below.
  std::string out = RunOn16F84(testing::ProgramOf(s), {"CNT", "WV", "WV_H", "B2", "C_OUT"},
                               {"reg(0x0c)", "reg(0x0d)", "reg(0x0e)", "reg(0x0f)", "reg(0x10)"});
  EXPECT_EQ(bench::RegisterValue(out, 0x0f), 0x02);  // CNT after the left rotation
  EXPECT_EQ(bench::RegisterValue(out, 0x0c), 0x81);  // CNT after rotating back right with carry 1
  EXPECT_EQ(bench::RegisterValue(out, 0x0d), 0x01);  // WV low
  EXPECT_EQ(bench::RegisterValue(out, 0x0e), 0x80);  // WV high
  // The rlf at the end shifted the carry into bit 0 of C_OUT, so a carry of 1 would show as 0x01.
  // The movf and movwf lines before the last rotation leave C alone, which is why the 1 from
  // ROTATE WV LEFT still reaches CNT.
  EXPECT_EQ(bench::RegisterValue(out, 0x10), 0x00);  // carry left by the last rotation
}

TEST(PinCommandsInGpsim, WordRotationCarriesBetweenBytes) {
  CompilerState s;
  s.Variables.Append("WV", VariableKind::Word);
  // 0x0180 rotated left with carry clear gives 0x0300; rotated right again gives 0x0180.
  testing::LoadProgram(s, {" movlw 0x80", " movwf WV", " movlw 0x01", " movwf WV_H", " bcf STATUS,C",
                           "ROTATE WV LEFT", " movf WV,W", " movwf L1", " movf WV_H,W", " movwf H1",
                           "ROTATE WV RIGHT"});
  CompileRotates(s);
  std::string out = RunOn16F84(testing::ProgramOf(s), {"WV", "WV_H", "L1", "H1"},
                               {"reg(0x0c)", "reg(0x0d)", "reg(0x0e)", "reg(0x0f)"});
  // 0x0e and 0x0f are L1 and H1, the copy taken after the left rotation; 0x0c and 0x0d are WV
  // itself, back at its starting value.
  EXPECT_EQ(bench::RegisterValue(out, 0x0e), 0x00);
  EXPECT_EQ(bench::RegisterValue(out, 0x0f), 0x03);
  EXPECT_EQ(bench::RegisterValue(out, 0x0c), 0x80);
  EXPECT_EQ(bench::RegisterValue(out, 0x0d), 0x01);
}

}  // namespace
}  // namespace kestrel
