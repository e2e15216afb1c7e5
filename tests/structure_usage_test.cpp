// Subroutine usage analysis over hand-made program text and subroutine store.
#include <algorithm>

#include "compiler/passes.h"
#include "compiler/subs/usage.h"
#include "tests/structure_fixture.h"

namespace {

using structure::Lines;
using structure::Program;

// The seven generated delay routines, in the order the WAIT family adds them.
void AddDelayRoutines(Program& p) {
  p.Routine("Delay_US", {"DUS_START", " nop", " decfsz SysWaitTempUS, F", " goto DUS_START"});
  p.Routine("Delay_10US", {"D10US_START", "DELAYTEMP = 3", " decfsz SysWaitTemp10US, F"});
  p.Routine("Delay_MS", {"DMS_START", "DELAYTEMP2 = 10", " decfsz SysWaitTempMS, F"});
  p.Routine("Delay_10MS", {"D10MS_START", "SysWaitTempMS = 10", "Delay_MS", " decfsz SysWaitTemp10MS, F"});
  p.Routine("Delay_S", {"DS_START", "SysWaitTempMS = 100", "Delay_MS", " decfsz SysWaitTempS, F"});
  p.Routine("Delay_M", {"DMIN_START", "SysWaitTempS = 60", "Delay_S", " decfsz SysWaitTempM, F"});
  p.Routine("Delay_H", {"DHOUR_START", "SysWaitTempM = 60", "Delay_M", " decfsz SysWaitTempH, F"});
}

// The library routines, each with a body that names its working variables.
void AddLibrary(Program& p, int file) {
  for (const char* name : {"SYSMULTSUB", "SYSMULTSUB16", "SYSDIVSUB", "SYSDIVSUB16"})
    p.Routine(name, {" movf SYSCALCTEMPA,0", " movwf SYSCALCTEMPX"}, file);
  for (const char* base : {"SYSCOMPEQUAL", "SYSCOMPNOTEQUAL", "SYSCOMPLESSTHAN", "SYSCOMPMORETHAN",
                           "SYSCOMPLESSOREQUAL", "SYSCOMPMOREOREQUAL"}) {
    p.Routine(base, {" movf SYSCALCTEMPB,0", " subwf SYSCALCTEMPA,0", " movwf SYSCALCTEMPX"}, file);
    p.Routine(std::string(base) + "16", {" movf SYSCALCTEMPB_H,0", " movwf SYSCALCTEMPX"}, file);
  }
}

int RowOf(const Program& p, const std::string& name) {
  for (int row = 1; row <= p.s.SubroutineCount; row++)
    if (p.s.SubroutineTable(row, 1) == name) return row;
  return -1;
}

// "label row": the label as listed and the row of the store routine of that name (the
// library's routines stand in the store upper-cased, as loading leaves them).
std::string Entry(const Program& p, const std::string& name) {
  int row = RowOf(p, name);
  if (row < 0) row = RowOf(p, kestrel::UCase(name));
  return name + " " + kestrel::IntText(row);
}

TEST(StructureUsage, WorkedExampleGivesTheSortedTableCallsAndStartUp) {
  Program p;
  p.Files({"", ";DISPSETUP", ""});
  AddDelayRoutines(p);
  p.Routine("STARTDISP", {"WAIT 5 10US"}, 2);
  p.Routine("DISPSETUP", {"X = 1"}, 2);
  AddLibrary(p, 3);
  p.Lines({"STARTDISP", "IF COUNT + 1 > LIMIT THEN", "WAIT 10 MS", "X = A * B"});
  kestrel::AnalyseSubroutineUsage(p.s);

  // Ascending character codes: capitals before "e", so DISPSETUP comes first.
  EXPECT_EQ(p.Required(), Lines({Entry(p, "DISPSETUP"), Entry(p, "Delay_10US"), Entry(p, "Delay_MS"),
                                 Entry(p, "STARTDISP"), Entry(p, "SYSCOMPMORETHAN"), Entry(p, "SYSMULTSUB")}));
  EXPECT_EQ(p.ProgramText(), Lines({" call STARTDISP", "IF COUNT + 1 > LIMIT THEN", "WAIT 10 MS", "X = A * B"}));
  EXPECT_EQ(p.s.SourceFiles(2, 2), "DISPSETUP");
  EXPECT_EQ(p.s.SourceFiles(3, 2), "");
}

struct NeedCase {
  Lines program;
  Lines required;  // sorted names
};

// One word variable W; A, B, C, D, X are bytes. Without optimisation (with it, the
// conditions of comparisons and bits call no routine: see the test after these).
class ImplicitNeeds : public ::testing::TestWithParam<NeedCase> {};

TEST_P(ImplicitNeeds, RequireTheRoutinesTheCodeWillCall) {
  Program p;
  p.s.Optimise = false;
  p.Files({"", ""});
  AddDelayRoutines(p);
  AddLibrary(p, 2);
  p.Variable("W", "WORD");
  p.Variable("W_H");
  p.Lines(GetParam().program);
  kestrel::AnalyseSubroutineUsage(p.s);
  EXPECT_EQ(p.RequiredNames(), GetParam().required);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, ImplicitNeeds,
    ::testing::Values(
        NeedCase{{"IF A + 1 > B AND C = D THEN"}, {"SYSCOMPEQUAL", "SYSCOMPMORETHAN"}},
        NeedCase{{"X = A + B", "X = A + B + C"}, {}},
        NeedCase{{"X = A = B"}, {"SYSCOMPEQUAL"}},
        NeedCase{{"X = A ~ B + 1", "X = (A { B) + (C } D) + (A < B)"},
                 {"SYSCOMPLESSOREQUAL", "SYSCOMPLESSTHAN", "SYSCOMPMOREOREQUAL", "SYSCOMPNOTEQUAL"}},
        NeedCase{{"IF A > B THEN", "DO WHILE A = 1", "WAIT UNTIL A = 1"}, {}},
        NeedCase{{"IF W = 5 THEN"}, {"SYSCOMPEQUAL16"}},
        // Both comparisons of a line with a word variable are word comparisons, also when
        // the operators stand without blanks.
        NeedCase{{"IF W<B AND C=D THEN"}, {"SYSCOMPEQUAL16", "SYSCOMPLESSTHAN16"}},
        NeedCase{{"X = A * 3", "W = W * 3"}, {"SYSMULTSUB", "SYSMULTSUB16"}},
        NeedCase{{"X = A / 3", "W = W / B"}, {"SYSDIVSUB", "SYSDIVSUB16"}},
        // MOD is the division's remainder; MODE is a name, and a shift calls nothing.
        NeedCase{{"X = A MOD 10", "W = W MOD B"}, {"SYSDIVSUB", "SYSDIVSUB16"}},
        NeedCase{{"MODE = A + 1", "X = A [ 2", "W = W ] B"}, {}},
        // A condition holding a shift and a comparison is calculated.
        NeedCase{{"IF A [ 1 = B THEN"}, {"SYSCOMPEQUAL"}},
        NeedCase{{"WAIT 100 MS", "PULSEOUT PORTB.1, 10 10US", "WAIT 5 US"}, {"Delay_10US", "Delay_MS", "Delay_US"}},
        NeedCase{{"WAIT 1 second", "WAIT X + 1 MS", "WAIT 2 min", "WAIT 1 HOUR"},
                 {"Delay_H", "Delay_M", "Delay_MS", "Delay_S"}},
        NeedCase{{"WAIT 10 10ms"}, {"Delay_10MS", "Delay_MS"}},
        // No unit, an unknown unit and a conditional wait call no delay routine.
        NeedCase{{"WAIT 100", "WAIT 3 ticks", "WAIT WHILE H", "WAIT UNTIL PORTA.0 = 1"}, {}},
        NeedCase{{"POT PORTB.1, X", "POT PORTB.2, Y"}, {"Delay_10US", "Delay_MS"}},
        // A FOR loop ends in a comparison of its variable with the end value: a computed
        // end or a word variable needs the routine; a plain end compiles inline.
        NeedCase{{"FOR A = 1 TO B + 1", "FOR C = 10 TO D - 1 STEP -1", "FOR X = 1 TO 5"},
                 {"SYSCOMPLESSTHAN", "SYSCOMPMORETHAN"}},
        NeedCase{{"FOR W = 1 TO 300"}, {"SYSCOMPLESSTHAN16"}},
        // A bracketed group or a NOT sends a single comparison to the calculation
        // compiler, which calls the routine; an array index or a function's brackets
        // do not.
        NeedCase{{"IF (A = 5) THEN", "DO WHILE (A < B)", "LOOP UNTIL (A > 5)", "FOR X = 1 TO (B)"},
                 {"SYSCOMPEQUAL", "SYSCOMPLESSTHAN", "SYSCOMPMORETHAN"}},
        NeedCase{{"WAIT UNTIL NOT A = 1", "IF NOT A ~ B THEN"}, {"SYSCOMPEQUAL", "SYSCOMPNOTEQUAL"}},
        NeedCase{{"IF A(2) > 1 THEN", "WAIT WHILE B(X) = 0", "X = (A + B)", "NOTE = 1"}, {}},
        // The "=" of a LOOP condition is a comparison, not an assignment.
        NeedCase{{"LOOP UNTIL K + K = 8"}, {"SYSCOMPEQUAL"}},
        // A constant above 255 makes a condition a 16-bit one.
        NeedCase{{"IF A < 300 THEN", "DO WHILE A * 3 < 0x1FF"}, {"SYSCOMPLESSTHAN16", "SYSMULTSUB16"}},
        // The "~" that marks the name of a plain #IFDEF is no comparison.
        NeedCase{{"#IFDEF ~HW_CLASSIC_CORE", "X = W + 1", "#ENDIF", "#IFDEF ~W"}, {}}));

// With optimisation on, multiplying, dividing and MOD by a power of two, by 1 and by 0
// are worked out inline: a line needs the routine only for another use of the operator.
// One word variable W; A, B, X are bytes.
TEST(StructureUsage, ArithmeticByPowersOfTwoNeedsNoRoutineWhenOptimising) {
  struct Case {
    Lines program;
    Lines optimised;  // sorted names
    Lines unoptimised;
  };
  const Case cases[] = {
      {{"X = A * 8", "X = 4 * A", "X = A * 1", "X = A * 0", "X = 0 * A", "W = W * 256"}, {}, {"SYSMULTSUB", "SYSMULTSUB16"}},
      {{"X = A / 16", "X = A / 1", "W = W / 0x100", "X = (A + B) / 2"}, {}, {"SYSDIVSUB", "SYSDIVSUB16"}},
      {{"X = A MOD 32", "X = A MOD 1", "W = W MOD 512", "X = A MOD b'1000'"}, {}, {"SYSDIVSUB", "SYSDIVSUB16"}},
      // Every use on the line must be inline; 3, 6, B and a bracket are not.
      {{"X = A * 8 + B * 3"}, {"SYSMULTSUB"}, {"SYSMULTSUB"}},
      {{"X = A / 4 MOD 6"}, {"SYSDIVSUB"}, {"SYSDIVSUB"}},
      {{"X = A * B * 8", "X = A * (B)"}, {"SYSMULTSUB"}, {"SYSMULTSUB"}},
      // A signed factor is a wrapped constant (-2 is 254); 256 is beyond a byte.
      {{"X = -2 * A"}, {"SYSMULTSUB"}, {"SYSMULTSUB"}},
      {{"X = A * -2"}, {"SYSMULTSUB"}, {"SYSMULTSUB"}},
      {{"X = A * 256"}, {"SYSMULTSUB"}, {"SYSMULTSUB"}},
      // A power of two on the left divides nothing away.
      {{"X = 16 / A", "X = 8 MOD A"}, {"SYSDIVSUB"}, {"SYSDIVSUB"}},
      // After a binary minus the constant is unsigned again.
      {{"X = B - 2 * A"}, {}, {"SYSMULTSUB"}},
  };
  for (const Case& c : cases) {
    for (bool optimise : {true, false}) {
      Program p;
      p.s.Optimise = optimise;
      p.Files({"", ""});
      AddLibrary(p, 2);
      p.Variable("W", "WORD");
      p.Variable("W_H");
      p.Lines(c.program);
      kestrel::AnalyseSubroutineUsage(p.s);
      EXPECT_EQ(p.RequiredNames(), optimise ? c.optimised : c.unoptimised) << c.program[0] << " optimise " << optimise;
    }
  }
}

// With optimisation on, an IF, DO or LOOP condition made of comparisons of byte and
// word variables and constants, bits, AND, OR and NOT compiles to branches and calls no
// comparison routine; any other part (a calculation, a bracketed group still counts as
// none, an array element, XOR, a NOT of a bit) sends the whole condition to the
// calculation compiler, whose routines stay. WAIT conditions are never branches.
TEST(StructureUsage, ConditionsAsBranchesNeedNoComparisonRoutineWhenOptimising) {
  const struct {
    Lines program;
    Lines optimised;  // sorted names
  } cases[] = {
      {{"IF W = 5 THEN", "IF W<B AND C=D THEN", "DO WHILE A <> 1 OR NOT W >= 300", "LOOP UNTIL (A > 5)"}, {}},
      {{"IF A.1 AND NOT (B <= C OR W < 1000) THEN", "FOR W = 1 TO 300", "FOR X = 1 TO B"}, {}},
      {{"IF A + 1 > B AND C = D THEN"}, {"SYSCOMPEQUAL", "SYSCOMPMORETHAN"}},
      {{"IF A < 300 THEN"}, {"SYSCOMPLESSTHAN16"}},
      {{"IF A(2) > 1 AND B = 1 THEN"}, {"SYSCOMPEQUAL", "SYSCOMPMORETHAN"}},
      {{"IF A = 1 XOR B = 2 THEN"}, {"SYSCOMPEQUAL"}},
      {{"IF NOT A.1 AND B = 2 THEN"}, {"SYSCOMPEQUAL"}},
      {{"WAIT UNTIL NOT A = 1"}, {"SYSCOMPEQUAL"}},
      {{"FOR A = 1 TO B + 1"}, {"SYSCOMPLESSTHAN"}},
  };
  for (const auto& c : cases) {
    Program p;
    p.Files({"", ""});
    AddLibrary(p, 2);
    p.Variable("W", "WORD");
    p.Variable("W_H");
    p.Lines(c.program);
    kestrel::AnalyseSubroutineUsage(p.s);
    EXPECT_EQ(p.RequiredNames(), c.optimised) << c.program[0];
  }
}

TEST(StructureUsage, ArithmeticInTheMainProgramNeedsTheRoutineInTheStore) {
  Program p;
  p.Lines({"X = A * B", "Y = A / B", "IF A + 1 = B THEN"});
  kestrel::AnalyseSubroutineUsage(p.s);
  // A comparison routine is listed even without a body; the driver then writes an
  // empty one.
  EXPECT_EQ(p.Required(), Lines({"SYSCOMPEQUAL 0"}));
}

TEST(StructureUsage, ArithmeticInASubroutineIsRequiredEvenWithoutTheRoutine) {
  Program p;
  p.Files({""});
  int calc = p.Routine("CALC", {"X = A * B", "Y = A / B"}, 1);
  p.Lines({"CALC"});
  kestrel::AnalyseSubroutineUsage(p.s);
  EXPECT_EQ(p.Required(), Lines({"CALC " + kestrel::IntText(calc), "SYSDIVSUB 0", "SYSMULTSUB 0"}));
  EXPECT_EQ(p.Body(calc), Lines({"X = A * B", "Y = A / B"}));
}

TEST(StructureUsage, RoutinesReachedThroughOtherRoutinesAreRequiredAndUnreachedOnesAreNot) {
  Program p;
  p.Files({"", ";LIBSTART", ";OTHERSTART"});
  AddDelayRoutines(p);
  int outer = p.Routine("OUTER(N)", {"INNER N", "WAIT 1 S"}, 1);
  int inner = p.Routine("INNER(K)", {"X = K", "INNER2"}, 1);
  int inner2 = p.Routine("INNER2", {" nop"}, 2);
  p.Routine("LIBSTART", {" nop"}, 2);
  p.Routine("UNUSED", {"WAIT 1 H"}, 3);
  p.Routine("OTHERSTART", {" nop"}, 3);
  p.Lines({"OUTER 5", "OUTER(6)"});
  kestrel::AnalyseSubroutineUsage(p.s);

  EXPECT_EQ(p.RequiredNames(),
            Lines({"Delay_MS", "Delay_S", "INNER", "INNER2", "LIBSTART", "OUTER"}));
  EXPECT_EQ(p.ProgramText(), Lines({" call OUTER 5", " call OUTER(6)"}));
  EXPECT_EQ(p.Body(outer), Lines({" call INNER N", "WAIT 1 S"}));
  EXPECT_EQ(p.Body(inner), Lines({"X = K", " call INNER2"}));
  EXPECT_EQ(p.Body(inner2), Lines({" nop"}));
  // The library file is in use through INNER2; the file of UNUSED is not.
  EXPECT_EQ(p.s.SourceFiles(2, 2), "LIBSTART");
  EXPECT_EQ(p.s.SourceFiles(3, 2), ";OTHERSTART");
}

TEST(StructureUsage, ADefineFromAFileActivatesItsStartUpRoutineAndTheMarkerGoes) {
  Program p;
  p.Files({"", ";INITLCD", ";INITSERIAL"});
  p.Routine("INITLCD", {" nop"}, 2);
  p.Routine("INITSERIAL", {" nop"}, 3);
  p.Lines({"SET PORTB.0 1;STARTUP2;STARTUP2", "X = 1"});
  kestrel::AnalyseSubroutineUsage(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"SET PORTB.0 1", "X = 1"}));
  EXPECT_EQ(p.s.SourceFiles(2, 2), "INITLCD");
  EXPECT_EQ(p.s.SourceFiles(3, 2), ";INITSERIAL");
  EXPECT_EQ(p.RequiredNames(), Lines({"INITLCD"}));
}

TEST(StructureUsage, EveryCallLineIsRewrittenThoughTheRoutineIsListedOnce) {
  Program p;
  p.Files({""});
  int blink = p.Routine("BLINK", {" nop"}, 1);
  p.Lines({"BLINK", "X = 1", "blink", "BLINKER = 2"});
  kestrel::AnalyseSubroutineUsage(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({" call BLINK", "X = 1", " call blink", "BLINKER = 2"}));
  EXPECT_EQ(p.Required(), Lines({"BLINK " + kestrel::IntText(blink)}));
}

TEST(StructureUsage, FunctionCallLinesBecomeCalls) {
  Program p;
  p.Files({""});
  int add = p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  p.Lines({"FN_ADD(1, 2)", "Y = ADD + 3"});
  kestrel::AnalyseSubroutineUsage(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({" call FN_ADD(1, 2)", "Y = ADD + 3"}));
  EXPECT_EQ(p.Required(), Lines({"FN_ADD " + kestrel::IntText(add)}));
}

TEST(StructureUsage, OrderIsByCharacterCode) {
  Program p;
  p.Files({""});
  AddDelayRoutines(p);
  p.Routine("DELAYX", {" nop"}, 1);
  p.Lines({"WAIT 1 MS", "WAIT 1 10US", "DELAYX"});
  kestrel::AnalyseSubroutineUsage(p.s);
  EXPECT_EQ(p.RequiredNames(), Lines({"DELAYX", "Delay_10US", "Delay_MS"}));
}

TEST(StructureUsage, RequireListsANameOnceWhateverItsLetterCase) {
  Program p;
  kestrel::Require(p.s, "Delay_MS", 3);
  kestrel::Require(p.s, "DELAY_MS", 4);
  kestrel::Require(p.s, "SYSCOMPEQUAL", 0);
  EXPECT_EQ(p.Required(), Lines({"Delay_MS 3", "SYSCOMPEQUAL 0"}));
}

TEST(StructureUsage, FileRegistersOfIncludedRoutinesBecomeVariables) {
  // A routine that reaches the output without being called (X = 3 * 5 is folded at
  // compile time) must still assemble: its working variables need addresses.
  Program p;
  p.Files({"", ""});
  AddLibrary(p, 2);
  p.Lines({"X = 3 * 5"});
  kestrel::AnalyseSubroutineUsage(p.s);
  ASSERT_EQ(p.RequiredNames(), Lines({"SYSMULTSUB"}));
  std::vector<std::string> names;
  for (int i = 1; i <= p.s.Variables.Count(); i++) names.push_back(p.s.Variables.NameAt(i));
  EXPECT_NE(std::find(names.begin(), names.end(), "SYSCALCTEMPA"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "SYSCALCTEMPX"), names.end());
}

TEST(StructureUsage, WordParametersNamedInInstructionsAreLeftToTheParameterPass) {
  // Listed here as bytes, the word parameters would clash with the WORD that the
  // parameter pass declares at the call; a byte parameter and other registers are listed.
  Program p;
  p.Routine("SHOW(#NR VALUE AS WORD, Other as Word, COUNT)",
            {" movf VALUE,W", " movwf PORTB", " movf other,W", " movf VALUE_H,W", " incf COUNT,F"});
  p.Lines({"SHOW BIG, 5, N"});
  kestrel::AnalyseSubroutineUsage(p.s);
  ASSERT_EQ(p.RequiredNames(), Lines({"SHOW"}));
  std::vector<std::string> names;
  for (int i = 1; i <= p.s.Variables.Count(); i++) names.push_back(p.s.Variables.NameAt(i));
  EXPECT_EQ(names, Lines({"PORTB", "VALUE_H", "COUNT"}));
}

}  // namespace
