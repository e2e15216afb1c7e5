// Subroutine usage analysis over hand-made program text and subroutine store.
#include <algorithm>

#include "compiler/driver/driver.h"
#include "compiler/driver/linestore.h"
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
  for (int row = 1; row <= p.s.Subroutines.Count(); row++)
    if (p.s.Subroutines.At(row).declaration == name) return row;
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

  // Ascending character codes: capitals before "e", so DISPSETUP comes first. The
  // comparison and the multiplication are left to the code: their routines, written in
  // assembly, are put in when the generated code calls them (usage_calls_test.cpp).
  EXPECT_EQ(p.Required(), Lines({Entry(p, "DISPSETUP"), Entry(p, "Delay_10US"), Entry(p, "Delay_MS"),
                                 Entry(p, "STARTDISP")}));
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
        NeedCase{{"WAIT 100 MS", "PULSEOUT PORTB.1, 10 10US", "WAIT 5 US"}, {"Delay_10US", "Delay_MS", "Delay_US"}},
        NeedCase{{"WAIT 1 second", "WAIT X + 1 MS", "WAIT 2 min", "WAIT 1 HOUR"},
                 {"Delay_H", "Delay_M", "Delay_MS", "Delay_S"}},
        NeedCase{{"WAIT 10 10ms"}, {"Delay_10MS", "Delay_MS"}},
        // No unit, an unknown unit, a length of 0 and a conditional wait call no delay
        // routine, as the WAIT pass compiles them.
        NeedCase{{"WAIT 100", "WAIT 3 ticks", "WAIT 0 S", "WAIT WHILE H", "WAIT UNTIL PORTA.0 = 1"}, {}},
        NeedCase{{"POT PORTB.1, X", "POT PORTB.2, Y"}, {"Delay_10US", "Delay_MS"}},
        // Comparisons, multiplications and divisions are left to the code (their
        // routines are assembly, put in when the code calls them), and so is a WAIT
        // condition's comparison.
        NeedCase{{"IF A + 1 > B AND C = D THEN", "X = A * 3", "W = W / B", "WAIT UNTIL NOT A = 1"}, {}},
        // The "~" that marks the name of a plain #IFDEF is no comparison.
        NeedCase{{"#IFDEF ~HW_CLASSIC_CORE", "X = W + 1", "#ENDIF", "#IFDEF ~W"}, {}}));

// A routine of assembly that no statement calls is kept aside; when the generated code
// calls it, it goes among the included routines in its sorted place, with its SUB
// line's origin, as if the analysis had required it.
TEST(StructureUsage, AnAssemblyRoutineCalledByTheCodeGoesInItsSortedPlace) {
  Program p;
  p.Files({"", ""});
  p.Routine("AAA", {" nop"}, 1);
  p.Routine("ZZZ", {" nop"}, 1);
  p.Routine("SYSMULTSUB", {" movf SYSCALCTEMPA,0", "SYSMULTLOOP", " movwf SYSCALCTEMPX"}, 2);
  p.Routine("SYSDIVSUB", {" clrf SYSCALCTEMPX"}, 2);
  p.Lines({"AAA", "ZZZ"});
  kestrel::AnalyseSubroutineUsage(p.s);
  ASSERT_EQ(p.RequiredNames(), Lines({"AAA", "ZZZ"}));
  kestrel::AddRequiredSubroutines(p.s);
  kestrel::KeepSpareRoutines(p.s);
  kestrel::InsertLine(p.s, " call SYSMULTSUB", 2);
  kestrel::AddRoutinesCalledLate(p.s);
  const std::string star = p.s.StarLine;
  EXPECT_EQ(p.ProgramText(),
            Lines({" call AAA", " call SYSMULTSUB", " call ZZZ", star, ";Subroutines included in program", star,
                   "", "AAA", " nop", " return", "", star,
                   "", "SYSMULTSUB", " movf SYSCALCTEMPA,0", "SYSMULTLOOP", " movwf SYSCALCTEMPX", " return", "", star,
                   "", "ZZZ", " nop", " return", "", star}));
  std::vector<std::string> names;
  for (const kestrel::Variable& v : p.s.Variables) names.push_back(v.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "SYSCALCTEMPX"), names.end());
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
  // A routine the analysis includes must assemble until the code shows whether it is
  // called: its working variables need addresses.
  Program p;
  p.Files({"", ""});
  AddLibrary(p, 2);
  p.Lines({"SYSMULTSUB"});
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
