/*
 * Checks the compile-time script language, whose assignments become defines and whose ERROR lines
 * become compiler messages. Most tests put script lines into ScratchLines, call RunScript with
 * their count and then read the define table and the error list. The RunScripts tests work one
 * level higher: there the blocks are first cut out of the program and subroutine lines, and the
 * stores have to be consistent afterwards. Line stores, messages and strings are all counted from
 * 1.
 */
#include <gtest/gtest.h>

#include "compiler/frontend/scripts.h"
#include "compiler/passes.h"
#include "tests/late_support.h"

namespace kestrel::late {
namespace {

using Lines_ = std::vector<std::string>;

void Define(CompilerState& s, const std::string& name, const std::string& value) {
  s.Constants.Add(name, value);
}

// Find gives 0 for an unknown name, so a real row is never 0. The text "(none)" lets a test tell a
// define that was never set from one with a value.
std::string DefineValue(const CompilerState& s, const std::string& name) {
  const int row = s.Constants.Find(name);
  return row ? s.Constants.At(row).value : "(none)";
}

Lines_ Errors(const CompilerState& s) {
  Lines_ out;
  for (int i = 1; i <= s.ErrorCount; i++) out.push_back(s.ErrorMessages[i]);
  return out;
}

// Runs one script on a fresh state with CHIPNAME and CHIPMHZ defined. Only the define CHIPMHZ is
// set, not the ChipMHz field, which a later test relies on.
CompilerState RunLines(const Lines_& script, const std::string& mhz = "4") {
  CompilerState s;
  Define(s, "CHIPNAME", "16F84");
  Define(s, "CHIPMHZ", mhz);
  // The loop variable is a reference into the vector, so the pointer difference is the index from
  // 0; adding 1 gives the place in ScratchLines.
  for (const std::string& line : script) s.ScratchLines[static_cast<int>(&line - &script[0]) + 1] = line;
  RunScript(s, static_cast<int>(script.size()));
  return s;
}

TEST(RunScripts, RemovesBlocksFromProgramAndSubroutinesAndRunsThem) {
  CompilerState s;
  Define(s, "CHIPMHZ", "4");
  // The two blocks follow each other directly, so the second one moves into the place of the first
  // when that is removed and must not be skipped.
  SetLines(s, {"A = 1", "#SCRIPT", "X = 5", "#ENDSCRIPT", "#SCRIPT", "Y = CHIPMHZ", "#ENDSCRIPT", "B = 2"});
  s.Subroutines.Declare("INIT", 1, 5);
  // The doubled #SCRIPT is deliberate: both starts and the one end go as a single block, and Z = 7
  // still runs.
  const Lines_ store = {"movlw 1", "#SCRIPT", "#SCRIPT", "Z = 7", "#ENDSCRIPT", "NEXT"};
  for (const std::string& line : store) s.SubroutineLines[++s.SubroutineLineCount] = line;
  s.Subroutines.SetLast(1, 6);
  RunScripts(s);
  EXPECT_EQ(Lines(s), (Lines_{"A = 1", "B = 2"}));
  EXPECT_EQ(s.SubroutineLineCount, 2);
  EXPECT_EQ(s.SubroutineLines[1], "movlw 1");
  EXPECT_EQ(s.SubroutineLines[2], "NEXT");
  EXPECT_EQ(s.Subroutines.At(1).last, 2);
  EXPECT_EQ(DefineValue(s, "X"), "5");
  EXPECT_EQ(DefineValue(s, "Y"), "4");  // defines are substituted into values
  EXPECT_EQ(DefineValue(s, "Z"), "7");
  // A define made by a script is stored with file number 0.
  EXPECT_EQ(s.Constants.At(s.Constants.Count()).file, 0);
}

TEST(RunScripts, UnclosedScriptIsReportedAndNotRun) {
  CompilerState s;
  // Only the #SCRIPT line itself is taken out; what follows it stays in the program as ordinary
  // lines.
  SetLines(s, {"#SCRIPT", "X = 5", "B = 2"});
  RunScripts(s);
  EXPECT_EQ(Lines(s), (Lines_{"X = 5", "B = 2"}));
  EXPECT_EQ(DefineValue(s, "X"), "(none)");
  EXPECT_EQ(Errors(s), (Lines_{"#SCRIPT without #ENDSCRIPT"}));
}

TEST(RunScript, WorkedExample) {
  // ERROR does not stop a script. At 32 the message is recorded and the last line still gives 32 *
  // 250 = 8000; at 4 it gives 1000.
  const Lines_ script = {"IF CHIPMHZ > 20 THEN", "ERROR CLOCK TOO FAST", "END IF", "TIMERCOUNT = CHIPMHZ * 250"};
  CompilerState slow = RunLines(script, "4");
  EXPECT_EQ(Errors(slow), Lines_{});
  EXPECT_EQ(DefineValue(slow, "TIMERCOUNT"), "1000");
  CompilerState fast = RunLines(script, "32");
  EXPECT_EQ(Errors(fast), (Lines_{"CLOCK TOO FAST"}));
  EXPECT_EQ(DefineValue(fast, "TIMERCOUNT"), "8000");
}

TEST(RunScript, Conditions) {
  // Numbers have to be compared by value: as text, "4" would sort after "10" and "12" before "4",
  // and both "<" cases would turn round. THEN may be left out, and "!" means not equal.
  struct Case {
    const char* condition;
    bool holds;
  } cases[] = {
      {"IF CHIPMHZ = 4 THEN", true},       {"IF CHIPMHZ = 5", false},
      {"IF CHIPMHZ ! 5 THEN", true},       {"IF CHIPMHZ ! 4 THEN", false},
      {"IF CHIPMHZ < 10 THEN", true},      {"IF 12 < CHIPMHZ THEN", false},
      {"IF CHIPMHZ > 3.5 THEN", true},     {"IF CHIPNAME = 16F84 THEN", true},
      {"IF CHIPNAME = 16F628A THEN", false},
      // "<>" arrives as "~", which is no script operator: "=" is not there either, so
      // the condition has none.
      {"IF CHIPMHZ ~ 4 THEN", false},
  };
  for (const Case& c : cases) {
    CompilerState s = RunLines({c.condition, "HIT = 1", "END IF"});
    // HIT exists only if the body ran, so a missing define stands for a condition that did not
    // hold.
    EXPECT_EQ(DefineValue(s, "HIT"), c.holds ? "1" : "(none)") << c.condition;
  }
}

TEST(RunScript, ComputedConditionOperands) {
  // An operand that computes is folded, also when it starts with a number.
  for (const auto& [condition, holds] : std::vector<std::pair<std::string, bool>>{
           {"IF CHIPMHZ * 2 = 8 THEN", true}, {"IF CHIPMHZ * 5 > 8 THEN", true}, {"IF (CHIPMHZ+1) = 5", true},
           {"IF 2 * 2 = CHIPMHZ", true}, {"IF CHIPMHZ - 1 > 3", false}}) {
    CompilerState s = RunLines({condition, "HIT = 1", "END IF"});
    EXPECT_EQ(DefineValue(s, "HIT"), holds ? "1" : "(none)") << condition;
  }
}

TEST(RunScript, ValuesFoldExactlyOrAreReported) {
  // A value is folded only when the result is exact in decimal: 1 / 4 becomes 0.25, but 4 / 3 is
  // reported and stored as its substituted text. INT makes such a quotient usable, as 4 * 12500 /
  // 3 is cut to 16666. In the MOD row, 1 + 16 gives 17. COS(0) is kept as text without a message.
  struct Case {
    const char* line;
    const char* value;
    const char* error;  // empty: none
  } cases[] = {
      {"V = 0x10 + 1", "17", ""},
      {"V = 1 / 4", "0.25", ""},
      {"V = 10 MOD 3 + (1 << 4)", "17", ""},
      {"V = 2 ^ CHIPMHZ", "16", ""},
      {"V = int(CHIPMHZ * 12500 / 3)", "16666", ""},
      {"V = 3 - 5", "-2", ""},
      {"V = 1 / 0", "1 / 0", "Script value cannot be worked out (division by zero): V = 1 / 0"},
      {"V = CHIPMHZ / 3", "4 / 3",
       "Script value cannot be worked out (the result 4/3 has no exact decimal form (INT(...) gives its whole part)): "
       "V = 4 / 3"},
      {"V = COS(0)", "COS(0)", ""},
  };
  for (const Case& c : cases) {
    CompilerState s = RunLines({c.line});
    EXPECT_EQ(DefineValue(s, "V"), c.value) << c.line;
    // Looks at the first character of the expected message; an empty text means that no error may
    // be recorded.
    EXPECT_EQ(Errors(s), *c.error ? Lines_{c.error} : Lines_{}) << c.line;
  }
  // Two values that fold compare as numbers, whatever their writing.
  for (const char* condition : {"IF CHIPMHZ = 4.0", "IF CHIPMHZ = 0x4", "IF CHIPMHZ ! 4.5", "IF 2 ^ 2 = CHIPMHZ"}) {
    CompilerState s = RunLines({condition, "HIT = 1", "END IF"});
    EXPECT_EQ(DefineValue(s, "HIT"), "1") << condition;
  }
}

TEST(RunScript, NestedConditionsAndErrors) {
  // In the first half the outer condition fails, so A must stay unset although 4 > 1 holds. The
  // inner END IF must not close the outer block, or B would be set. The second half turns this
  // round: the inner condition fails, D is skipped and E still runs.
  CompilerState s = RunLines({"IF CHIPMHZ > 10", "IF CHIPMHZ > 1", "A = 1", "END IF", "B = 1", "END IF", "C = 1",
                              "IF CHIPMHZ < 10", "IF CHIPMHZ > 10", "D = 1", "END IF", "E = 1", "END IF"});
  EXPECT_EQ(DefineValue(s, "A"), "(none)");
  EXPECT_EQ(DefineValue(s, "B"), "(none)");
  EXPECT_EQ(DefineValue(s, "C"), "1");
  EXPECT_EQ(DefineValue(s, "D"), "(none)");
  EXPECT_EQ(DefineValue(s, "E"), "1");
  EXPECT_EQ(Errors(s), Lines_{});
}

TEST(RunScript, ErrorLinesAndAssignments) {
  // ERROR X = 5 is a message and an assignment to "ERROR X".
  CompilerState s = RunLines({"ERROR X = 5", "CHIPMHZ = 8", "N = 16F628A ; the chip", "N = 7"});
  EXPECT_EQ(Errors(s), (Lines_{"X = 5"}));
  EXPECT_EQ(DefineValue(s, "ERROR X"), "5");
  EXPECT_EQ(DefineValue(s, "CHIPMHZ"), "8");  // changes the define, not the setting
  EXPECT_EQ(DefineValue(s, "N"), "7");
  EXPECT_EQ(s.ChipMHz, 0.0f);
}

TEST(RunScript, NamesAreStoredAsWritten) {
  // PORTB holds OR and GPIO holds PI: neither may be folded as an expression.
  CompilerState s = RunLines({"LEDS = PORTB", "PIN = GPIO.2", "BOTH = 2 OR 4"});
  EXPECT_EQ(DefineValue(s, "LEDS"), "PORTB");
  EXPECT_EQ(DefineValue(s, "PIN"), "GPIO.2");
  EXPECT_EQ(DefineValue(s, "BOTH"), "6");
}

TEST(RunScript, ADefineFromAnIncludedFileCanBeChanged) {
  // Substituting a define of file 3 marks the line ";STARTUP3"; the value stays clean.
  CompilerState s;
  Define(s, "CHIPNAME", "12F675");
  s.Constants.Add("SOUNDOUT", "PORTB.1", 3);
  // The same name is needed in two ways: its value, PORTB.1, in the condition and the name itself
  // in the assignment. If the second were substituted too, SOUNDOUT would keep its old value.
  const Lines_ script = {"IF SOUNDOUT = PORTB.1 THEN", "SOUNDOUT = GPIO.2", "END IF"};
  for (size_t i = 0; i < script.size(); i++) s.ScratchLines[static_cast<int>(i) + 1] = script[i];
  RunScript(s, static_cast<int>(script.size()));
  EXPECT_EQ(DefineValue(s, "SOUNDOUT"), "GPIO.2");
}

TEST(RunScript, BadScriptsEndWithMessages) {
  // A condition without an operator counts as false, so A is skipped, but the script goes on after
  // END IF and sets B. The message shows the line as written, with CHIPMHZ and not 4.
  CompilerState noOperator = RunLines({"IF CHIPMHZ THEN", "A = 1", "END IF", "B = 1"});
  EXPECT_EQ(DefineValue(noOperator, "A"), "(none)");
  EXPECT_EQ(DefineValue(noOperator, "B"), "1");
  EXPECT_EQ(Errors(noOperator), (Lines_{"Script condition without =, !, < or >: IF CHIPMHZ THEN"}));

  // With no END IF to stop at, a false condition skips everything to the end of the script, B
  // included.
  CompilerState noEnd = RunLines({"IF CHIPMHZ > 10", "A = 1", "B = 1"});
  EXPECT_EQ(DefineValue(noEnd, "B"), "(none)");
  EXPECT_EQ(Errors(noEnd), (Lines_{"Script IF without END IF: IF CHIPMHZ > 10"}));
}

TEST(RunScript, StringLiteralsAndStrayPercentSigns) {
  CompilerState s;
  Define(s, "CHIPMHZ", "4");
  // The text contains a define name on purpose: it has to come out as CHIPMHZ and not as 4.
  s.StringTable[1] = "Clock is CHIPMHZ";
  s.StringCount = 1;
  // The second line has the name inside and outside the quotes, and only the outer one becomes 4;
  // the quotes themselves are dropped. %STRING9 has no closing percent sign, so it is not taken as
  // a reference to the string table.
  const Lines_ script = {"ERROR %STRING1%", "ERROR \"Need CHIPMHZ\" at CHIPMHZ", "ERROR 50% OF %2% AND %X",
                         "ERROR %STRING9"};
  for (size_t i = 0; i < script.size(); i++) s.ScratchLines[static_cast<int>(i) + 1] = script[i];
  RunScript(s, static_cast<int>(script.size()));
  // Literals keep their text (no substitution inside), other "%" signs stay as written.
  EXPECT_EQ(Errors(s), (Lines_{"Clock is CHIPMHZ", "Need CHIPMHZ at 4", "50% OF %2% AND %X", "%STRING9"}));
}

TEST(RunScript, LongScripts) {
  Lines_ script;
  // V1 and V10 are defined here as well, so V101 is found only if the whole name is compared and
  // not just its beginning.
  for (int k = 1; k <= 250; k++) script.push_back("V" + std::to_string(k) + " = " + std::to_string(k));
  CompilerState s = RunLines(script);
  EXPECT_EQ(DefineValue(s, "V250"), "250");
  EXPECT_EQ(DefineValue(s, "V101"), "101");
}

}  // namespace
}  // namespace kestrel::late

namespace kestrel::late {
namespace {

TEST(RunScripts, StringsOnlyAScriptUsedLeaveTheStringTable) {
  CompilerState s;
  Define(s, "CHIPMHZ", "32");
  for (const char* text : {"Hello", "Clock too fast", "Bye"}) s.StringTable[++s.StringCount] = text;
  // String 2 is used only inside the script. Once that is removed, "Bye" moves from place 3 to 2,
  // and the reference in the last program line has to change from %STRING3% to %STRING2% with it.
  // The message still shows the removed text, so the script must run before its string is dropped.
  SetLines(s, {"A() = %STRING1%", "#SCRIPT", "IF CHIPMHZ > 20", "ERROR %STRING2%", "END IF", "#ENDSCRIPT",
               "B() = %STRING3%"});
  RunScripts(s);
  EXPECT_EQ(Errors(s), (Lines_{"Clock too fast"}));
  EXPECT_EQ(Lines(s), (Lines_{"A() = %STRING1%", "B() = %STRING2%"}));
  ASSERT_EQ(s.StringCount, 2);
  EXPECT_EQ(s.StringTable[1], "Hello");
  EXPECT_EQ(s.StringTable[2], "Bye");
}

}  // namespace
}  // namespace kestrel::late
