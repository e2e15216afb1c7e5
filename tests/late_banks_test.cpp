#include <gtest/gtest.h>

#include <random>

#include "compiler/backend/banks.h"
#include "compiler/passes.h"
#include "tests/late_support.h"

namespace kestrel::late {
namespace {

using Lines_ = std::vector<std::string>;

// A small chip: PORTB and STATUS in bank 0, TRISB and OPTION_REG in bank 1, EEDATA in
// bank 2; the variable COUNTER at 12 (bank 0), FAR at H'A0' (bank 1), HIGH3 at H'190'.
CompilerState SmallChip() {
  CompilerState s;
  const std::pair<const char*, const char*> rows[] = {
      {"STATUS", "0003"}, {"PORTB", "0006"},  {"INTCON", "000B"},  {"OPTION_REG", "0081"},
      {"TRISB", "0086"},  {"EEDATA", "010C"}, {"EECON1", "018C"},
  };
  for (const auto& [name, address] : rows) {
    s.ChipRegisterCount++;
    s.ChipRegisters(s.ChipRegisterCount, 1) = name;
    s.ChipRegisters(s.ChipRegisterCount, 2) = address;
  }
  SetVariables(s, {{"COUNTER", 12}, {"FAR", 0xA0}, {"FAR_H", 0xA1}, {"HIGH3", 0x190}});
  return s;
}

// The lines as the instruction list holds them, bank selection run on them.
CompilerState BankedState(const Lines_& lines) {
  CompilerState s = SmallChip();
  SetListedLines(s, lines);
  AddBankSelection(s);
  return s;
}

Lines_ Banked(const Lines_& lines) { return ListedLines(BankedState(lines)); }

TEST(BankSelection, WorkedExample) {
  EXPECT_EQ(Banked({" movlw 255", " movwf TRISB", " movf COUNTER, W", " return"}),
            Printed({" movlw 255", " banksel TRISB", " movwf TRISB", " banksel COUNTER", " movf COUNTER, W",
                     " return"}));
  EXPECT_EQ(Banked({" movlw 255", " movwf TRISB", " return"}),
            Printed({" movlw 255", " banksel TRISB", " movwf TRISB", " banksel STATUS", " return"}));
}

TEST(BankSelection, StraightLineRules) {
  struct Case {
    const char* what;
    Lines_ before, after;
  } cases[] = {
      {"STATUS counts as bank 0 after a bank-1 access",
       {" bsf TRISB,1", " bcf STATUS, C"},
       {" banksel TRISB", " bsf TRISB,1", " banksel STATUS", " bcf STATUS, C"}},
      {"two accesses to one bank select it once",
       {" movwf TRISB", " movwf OPTION_REG", " movwf FAR"},
       {" banksel TRISB", " movwf TRISB", " movwf OPTION_REG", " movwf FAR"}},
      {"two registers of other banks: the first in table order",
       {" movf COUNTER, W", " movlw EEDATA+TRISB"},
       {" movf COUNTER, W", " banksel TRISB", " movlw EEDATA+TRISB"}},
      {"a bit reference names its register",
       {" bsf TRISB.1", " bcf PORTB.1"},
       {" banksel TRISB", " bsf TRISB.1", " banksel PORTB", " bcf PORTB.1"}},
      {"a longer name is not the register",
       {" movwf TRISBX"}, {" movwf TRISBX"}},
      {"a call outside bank 0 gets bank 0 first",
       {" movwf HIGH3", " call Delay_MS", " movwf COUNTER"},
       {" banksel HIGH3", " movwf HIGH3", " banksel STATUS", " call Delay_MS", " movwf COUNTER"}},
      {"bank 0 throughout is left alone",
       {" movlw 5", " movwf COUNTER", "LOOP", " incf COUNTER, F", " btfss STATUS, Z", " goto LOOP", " call X",
        " return"},
       {" movlw 5", " movwf COUNTER", "LOOP", " incf COUNTER, F", " btfss STATUS, Z", " goto LOOP", " call X",
        " return"}},
      {"a label nothing jumps to keeps the bank",
       {" movwf TRISB", "HERE", " movwf OPTION_REG"},
       {" banksel TRISB", " movwf TRISB", "HERE", " movwf OPTION_REG"}},
      {"tab-indented instructions and comments",
       {"\tmovwf\tTRISB ; to bank 1", "\tcall\tX"},
       {" banksel TRISB", "\tmovwf\tTRISB ; to bank 1", " banksel STATUS", "\tcall\tX"}},
      {"a banksel already written is followed, not repeated",
       {" banksel TRISB", " movwf TRISB", " bcf STATUS, RP0", " movwf PORTB"},
       {" banksel TRISB", " movwf TRISB", " bcf STATUS, RP0", " movwf PORTB"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Banked(c.before), Printed(c.after)) << c.what;
}

// The code before the program (the vectors and the initialisation) is not the pass's:
// only the entries from ProgramStart on get selections, and each banksel fills as many
// words as it sets bank bits.
TEST(BankSelection, SelectsInTheProgramPartOfTheListOnly) {
  for (const int maxRam : {0xFF, 0x1FF}) {
    CompilerState s = SmallChip();
    s.MaxRAM = maxRam;
    SetListedLines(s, {"PRE", " movwf TRISB", "MAIN", " movwf TRISB", " movwf COUNTER", " return"});
    s.ProgramStart = 2;
    AddBankSelection(s);
    EXPECT_EQ(ListedLines(s), Printed({"PRE", " movwf TRISB", "MAIN", " banksel TRISB", " movwf TRISB",
                                       " banksel COUNTER", " movwf COUNTER", " return"}));
    const int bankselWords = maxRam > 0xFF ? 2 : 1;
    EXPECT_EQ(ProgramTop(s.Program), 4 + 2 * bankselWords) << maxRam;
  }
  // The list built from the program lines starts the program after the writer's code.
  CompilerState built = StateFor("16F877A");
  SetLines(built, {"MAIN", " movwf TRISB", " return"});
  BuildInstructionList(built);
  ASSERT_EQ(built.Program.size() - built.ProgramStart, 3u);
  const InstructionList before(built.Program.begin(), built.Program.begin() + built.ProgramStart);
  AddBankSelection(built);
  for (size_t i = 0; i < before.size(); i++) EXPECT_EQ(built.Program[i].text, before[i].text) << i;
  EXPECT_EQ(built.Program[built.ProgramStart].text, FormatOutputLine("MAIN"));
  EXPECT_EQ(built.Program[built.ProgramStart + 1].text, FormatOutputLine(" banksel TRISB"));
}

TEST(BankSelection, LoopBackToBankZeroHeadSelectsAgain) {
  // The straight walk would enter LOOP in bank 1 on the second pass without a banksel.
  EXPECT_EQ(Banked({"LOOP", " incf COUNTER, F", " movwf TRISB", " goto LOOP"}),
            Printed({"LOOP", " banksel COUNTER", " incf COUNTER, F", " banksel TRISB", " movwf TRISB",
                    " goto LOOP"}));
  // A jump arriving in the bank the head expects needs nothing more.
  EXPECT_EQ(Banked({"LOOP", " movwf TRISB", " incf FAR, F", " goto LOOP"}),
            Printed({"LOOP", " banksel TRISB", " movwf TRISB", " incf FAR, F", " goto LOOP"}));
}

TEST(BankSelection, IfEndWhereBanksDifferSelectsAgain) {
  // After ENDIF1 the bank is 0 (jump) or 1 (the block ran): the next access selects.
  EXPECT_EQ(Banked({" btfss COUNTER, 0", " goto ENDIF1", " incf FAR, F", "ENDIF1", " incf COUNTER, F", " call X"}),
            Printed({" btfss COUNTER, 0", " goto ENDIF1", " banksel FAR", " incf FAR, F", "ENDIF1",
                    " banksel COUNTER", " incf COUNTER, F", " call X"}));
  // A call or return reached in an unknown bank selects bank 0.
  EXPECT_EQ(Banked({" btfss COUNTER, 0", " goto ENDIF1", " incf FAR, F", "ENDIF1", " return"}),
            Printed({" btfss COUNTER, 0", " goto ENDIF1", " banksel FAR", " incf FAR, F", "ENDIF1",
                    " banksel STATUS", " return"}));
}

TEST(BankSelection, NothingBetweenSkipAndSkippedInstruction) {
  // Word carry: the skip tests STATUS, which every bank has, so the skipped increment's
  // bank is selected before the skip (here it is already selected).
  EXPECT_EQ(Banked({" movlw 7", " addwf FAR, F", " btfsc STATUS,C", " incf FAR_H,F", " movwf PORTB"}),
            Printed({" movlw 7", " banksel FAR", " addwf FAR, F", " btfsc STATUS,C", " incf FAR_H,F",
                    " banksel PORTB", " movwf PORTB"}));
  EXPECT_EQ(Banked({" movwf HIGH3", " btfsc STATUS,C", " incf FAR_H,F"}),
            Printed({" banksel HIGH3", " movwf HIGH3", " banksel FAR_H", " btfsc STATUS,C", " incf FAR_H,F"}));
  // A skipped instruction that touches only STATUS needs no bank at all.
  EXPECT_EQ(Banked({" bcf STATUS, IRP", " btfsc FAR_H,0", " bsf STATUS, IRP", " movwf FAR"}),
            Printed({" bcf STATUS, IRP", " banksel FAR_H", " btfsc FAR_H,0", " bsf STATUS, IRP", " movwf FAR"}));
  // Two skips in a row: the bank of the first is the bank of all three.
  EXPECT_EQ(Banked({" movwf TRISB", " btfsc STATUS, Z", " btfss STATUS, C", " incf COUNTER, F"}),
            Printed({" banksel TRISB", " movwf TRISB", " banksel STATUS", " btfsc STATUS, Z", " btfss STATUS, C",
                    " incf COUNTER, F"}));
  // A call after a skip: bank 0 is selected before the skip.
  EXPECT_EQ(Banked({" movwf TRISB", " btfsc STATUS, Z", " call X"}),
            Printed({" banksel TRISB", " movwf TRISB", " banksel STATUS", " btfsc STATUS, Z", " call X"}));
}

TEST(BankSelection, BitTestOverAnInstructionOfAnotherBankBecomesAJumpAroundIt) {
  CompilerState s = SmallChip();
  SetListedLines(s, {" btfss TRISB, 0", " incf COUNTER, F", " btfsc FAR, 1", " bsf COUNTER, 2", " return"});
  AddBankSelection(s);
  EXPECT_EQ(ListedLines(s), Printed({" banksel TRISB", " btfsc TRISB, 0", " goto SysBankSkip1", " banksel COUNTER",
                              " incf COUNTER, F", "SysBankSkip1", " banksel FAR", " btfss FAR, 1",
                              " goto SysBankSkip2", " banksel COUNTER", " bsf COUNTER, 2", "SysBankSkip2",
                              " banksel STATUS", " return"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(BankSelection, SkipAndSkippedInDifferentBanksIsReported) {
  // A count and skip (decfsz, incfsz) has no inverse to jump with.
  CompilerState s = SmallChip();
  SetListedLines(s, {" decfsz TRISB, F", " incf COUNTER, F"});
  AddBankSelection(s);
  EXPECT_EQ(ListedLines(s), Printed({" banksel TRISB", " decfsz TRISB, F", " incf COUNTER, F"}));
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_NE(s.ErrorMessages[1].find("decfsz TRISB, F"), std::string::npos);

  // A label between a skip and its instruction: the jumps to it decide the bank, and a
  // selection needed there is reported.
  CompilerState label = SmallChip();
  SetListedLines(label, {" movwf TRISB", " btfsc STATUS, Z", "HERE", " incf COUNTER, F", " goto HERE"});
  AddBankSelection(label);
  EXPECT_EQ(ListedLines(label), Printed({" banksel TRISB", " movwf TRISB", " banksel STATUS", " btfsc STATUS, Z", "HERE",
                                  " incf COUNTER, F", " goto HERE"}));
  EXPECT_EQ(label.ErrorCount, 0);
  CompilerState far = SmallChip();
  SetListedLines(far, {" btfsc STATUS, Z", "HERE", " incf FAR, F", " goto HERE"});
  AddBankSelection(far);
  EXPECT_EQ(ListedLines(far), Printed({" btfsc STATUS, Z", "HERE", " banksel FAR", " incf FAR, F", " goto HERE"}));
  EXPECT_EQ(far.ErrorCount, 1);

  // A skipped skip cannot have a bank selected before it either.
  CompilerState chain = SmallChip();
  SetListedLines(chain, {" btfsc COUNTER, 0", " btfss STATUS, C", " incf FAR, F"});
  AddBankSelection(chain);
  EXPECT_EQ(ListedLines(chain), Printed({" btfsc COUNTER, 0", " btfss STATUS, C", " incf FAR, F"}));
  EXPECT_EQ(chain.ErrorCount, 1);
}

TEST(BankSelection, RelativeJumpOverABankSelectionIsReported) {
  CompilerState s = SmallChip();
  SetListedLines(s, {" btfsc STATUS, Z", " goto $+3", " incf COUNTER, F", " movwf TRISB", " clrw", " goto $-2"});
  AddBankSelection(s);
  ASSERT_EQ(s.ErrorCount, 2);
  EXPECT_EQ(s.ErrorMessages[1], "A bank selection lies within the reach of the relative jump: goto $+3");
  EXPECT_EQ(s.ErrorMessages[2], "A bank selection lies within the reach of the relative jump: goto $-2");
  CompilerState fine = SmallChip();
  SetListedLines(fine, {" movwf TRISB", " btfsc FAR, 0", " goto $+2", " incf FAR, F", " goto $"});
  AddBankSelection(fine);
  EXPECT_EQ(fine.ErrorCount, 0);
}

TEST(BankSelection, FunctionLoopHeadSelectsBankZeroInsideTheLoop) {
  // The function fix moves SysDoLoop_S1 above the call before banks are selected, so the
  // jump back arrives at the call: it must select bank 0 there, after the label.
  CompilerState s = SmallChip();
  SetLines(s, {" call FN_READKEY", "SysDoLoop_S1", " movf READKEY, W", " btfss STATUS, Z", " goto SysDoLoop_E1",
               " incf FAR, F", " goto SysDoLoop_S1", "SysDoLoop_E1"});
  FixFunctionCalls(s);
  SetListedLines(s, Lines(s));
  AddBankSelection(s);
  EXPECT_EQ(ListedLines(s), Printed({"SysDoLoop_S1", " banksel STATUS", " call FN_READKEY", " movf READKEY, W",
                                     " btfss STATUS, Z", " goto SysDoLoop_E1", " banksel FAR", " incf FAR, F",
                                     " goto SysDoLoop_S1", "SysDoLoop_E1"}));
}

TEST(BankSelection, ManyLabelsAndJumpsSettle) {
  // Jumps in both directions between heads of different banks must neither hang nor
  // leave any head without a selection.
  Lines_ lines;
  for (int k = 1; k <= 60; k++) {
    lines.push_back("L" + std::to_string(k));
    lines.push_back(k % 2 ? " incf FAR, F" : " incf COUNTER, F");
    lines.push_back(k % 2 ? " btfsc FAR, 0" : " btfsc COUNTER, 0");
    lines.push_back(" goto L" + std::to_string(61 - k));
  }
  Lines_ after = Banked(lines);
  // Every head is reached from a block of the other bank.
  for (size_t i = 0; i + 1 < after.size(); i++) {
    if (after[i][0] == 'L') {
      EXPECT_EQ(after[i + 1].rfind(FormatOutputLine(" banksel "), 0), 0u) << after[i];
    }
  }
}

// ---- in gpsim ------------------------------------------------------------------------

struct ChipCase {
  const char* chip;
  int bank0, bank1, bank2, bank3;  // a free RAM byte in each bank (0: none)
};

// A DO WHILE loop of 100 passes whose head reads a bank-0 variable, whose body writes
// PORTB, TRISB and a variable in every bank, increments a 16-bit counter in bank 1
// with a skipped carry, calls a routine that works in the highest bank, and holds a
// one-instruction IF on a bank-1 variable.
Lines_ LoopProgram(const ChipCase& c) {
  Lines_ lines = {
      " clrf V0", " clrf V1", " clrf W1", " clrf W1_H", " clrf ODD1", " clrf AFTER0",
      "SysDoLoop_S1",
      " movlw 100", " subwf V0, W", " btfsc STATUS, C", " goto SysDoLoop_E1",
      " incf V0, F", " movf V0, W", " movwf PORTB",
      " btfss V0, 0", " goto ENDIF1", " incf ODD1, F", "ENDIF1",
      " incf AFTER0, F",
      " movlw 7", " addwf W1, F", " btfsc STATUS, C", " incf W1_H, F",
      " movlw 15", " movwf TRISB",
      " call BUMP",
      " incf V1, F",
      " goto SysDoLoop_S1",
      "SysDoLoop_E1",
      "BASPROGRAMEND", " sleep", " goto $", "",
      "BUMP"};
  if (c.bank2) lines.push_back(" incf V2, F");
  if (c.bank3) lines.push_back(" incf V3, F");
  lines.push_back(" return");
  return lines;
}

TEST(BankSelectionSim, LoopTouchingEveryBankLeavesRightValues) {
  const ChipCase chips[] = {{"16F877A", 0x20, 0xA0, 0x110, 0x190}, {"16F628A", 0x20, 0xA0, 0x120, 0}};
  for (const ChipCase& c : chips) {
    CompilerState s = StateFor(c.chip);
    std::vector<std::pair<std::string, int>> vars = {{"V0", c.bank0},          {"AFTER0", c.bank0 + 1},
                                                     {"V1", c.bank1},          {"W1", c.bank1 + 1},
                                                     {"W1_H", c.bank1 + 2},    {"ODD1", c.bank1 + 3}};
    if (c.bank2) vars.push_back({"V2", c.bank2});
    if (c.bank3) vars.push_back({"V3", c.bank3});
    SetVariables(s, vars);
    SetLines(s, LoopProgram(c));
    FixFunctionCalls(s);
    BuildInstructionList(s);
    AddBankSelection(s);
    OptimiseIfs(s);
    EXPECT_EQ(s.ErrorCount, 0) << c.chip;
    std::vector<int> addresses = {c.bank0, c.bank0 + 1, c.bank1, c.bank1 + 1, c.bank1 + 2, c.bank1 + 3,
                                  };
    if (c.bank2) addresses.push_back(c.bank2);
    if (c.bank3) addresses.push_back(c.bank3);
    SimResult r = AssembleAndRun(s, addresses, {"trisb", "portb"});
    ASSERT_TRUE(r.assembled) << c.chip << "\n" << r.gpasmOutput;
    EXPECT_EQ(r.values[c.bank0], 100) << c.chip;
    EXPECT_EQ(r.values[c.bank0 + 1], 100) << c.chip;
    EXPECT_EQ(r.values[c.bank1], 100) << c.chip;
    EXPECT_EQ(r.values[c.bank1 + 1], 700 % 256) << c.chip;
    EXPECT_EQ(r.values[c.bank1 + 2], 700 / 256) << c.chip;
    EXPECT_EQ(r.values[c.bank1 + 3], 50) << c.chip;
    EXPECT_EQ(r.named["trisb"], 15) << c.chip;
    EXPECT_EQ(r.named["portb"], 100) << c.chip;
    if (c.bank2) {
      EXPECT_EQ(r.values[c.bank2], 100) << c.chip;
    }
    if (c.bank3) {
      EXPECT_EQ(r.values[c.bank3], 100) << c.chip;
    }
  }
}

}  // namespace
}  // namespace kestrel::late

namespace kestrel::late {
namespace {

// The whole compiler: declared variables fill bank 0 and bank 1, so B001/B002 land in
// bank 1 and C001 in bank 2; the loop counts down in bank 1 and jumps back to a head
// that works in bank 0.
std::string EveryBankProgram(const std::string& chip) {
  std::string source = "#CHIP " + chip + ", 4\n";
  for (auto [prefix, count] : std::vector<std::pair<char, int>>{{'A', 96}, {'B', 80}, {'C', 1}})
    for (int k = 1; k <= count; k++) {
      char name[16];
      std::snprintf(name, sizeof name, "%c%03d", prefix, k);
      source += std::string("DIM ") + name + " AS BYTE\n";
    }
  for (const char* line : {"CLRF A001", "CLRF B001", "CLRF C001", "MOVLW 100", "MOVWF B002", "HEAD:", "INCF A001, F",
                           "MOVF A001, W", "MOVWF PORTB", "MOVLW 15", "MOVWF TRISB", "INCF C001, F", "INCF B001, F",
                           "DECFSZ B002, F", "GOTO HEAD"})
    source += std::string(line) + "\n";
  return source;
}

// The same in BASIC: a DO WHILE loop whose head tests a bank-0 variable and whose body
// writes PORTB, TRISB bits (DIR) and a variable in every bank with RAM.
TEST(BankSelectionEndToEnd, BasicLoopWritesPortTrisAndEveryBank) {
  struct Chip {
    const char* name;
    bool bank3;
  } chips[] = {{"16F628A", false}, {"16F877A", true}};
  for (const Chip& chip : chips) {
    std::string source = "#CHIP " + std::string(chip.name) + ", 4\n";
    for (auto [prefix, count] : std::vector<std::pair<char, int>>{{'A', 96}, {'B', 80}, {'C', chip.bank3 ? 96 : 1}})
      for (int k = 1; k <= count; k++) {
        char name[16];
        std::snprintf(name, sizeof name, "%c%03d", prefix, k);
        source += std::string("DIM ") + name + " AS BYTE\n";
      }
    if (chip.bank3) source += "DIM D001 AS BYTE\nD001 = 0\n";
    // The loop is entered in bank 0 and jumped back to from a higher bank.
    source += "B001 = 0\nC001 = 0\nA001 = 0\nDO WHILE A001 < 100\nA001 = A001 + 1\nPORTB = A001\n"
              "DIR PORTB.1 IN\nDIR PORTB.2 OUT\nB001 = B001 + 1\nC001 = C001 + 2\n";
    if (chip.bank3) source += "D001 = D001 + 3\n";
    source += "LOOP\n";
    bench::TempDir dir;
    bench::Compilation c = bench::Compile(dir, source);
    bench::Assembly a = bench::Assemble(c.asmPath);
    ASSERT_TRUE(a.ok) << chip.name << a.output << c.run.output;
    std::vector<std::string> names = {"A001", "B001", "C001"};
    if (chip.bank3) names.push_back("D001");
    std::vector<std::string> script = {"break e BASPROGRAMEND", "break c 200000", "run", "trisb", "portb"};
    for (const std::string& name : names) {
      char line[32];
      std::snprintf(line, sizeof line, "reg(0x%03x)", bench::VariableAddress(c.asmText, name));
      script.push_back(line);
    }
    std::string out = bench::Simulate(a.codPath, script);
    EXPECT_EQ(bench::VariableAddress(c.asmText, "C001") & 0x180, 0x100) << chip.name;
    EXPECT_EQ(bench::RegisterValue(out, bench::VariableAddress(c.asmText, "A001")), 100) << chip.name;
    EXPECT_EQ(bench::RegisterValue(out, bench::VariableAddress(c.asmText, "B001")), 100) << chip.name;
    EXPECT_EQ(bench::RegisterValue(out, bench::VariableAddress(c.asmText, "C001")), 200) << chip.name;
    if (chip.bank3) {
      EXPECT_EQ(bench::VariableAddress(c.asmText, "D001") & 0x180, 0x180);
      EXPECT_EQ(bench::RegisterValue(out, bench::VariableAddress(c.asmText, "D001")), 300 % 256);
    }
    EXPECT_EQ(NamedRegisterValue(out, "trisb"), 0xFB) << chip.name;
    EXPECT_EQ(NamedRegisterValue(out, "portb"), 100) << chip.name;
  }
}

TEST(BankSelectionEndToEnd, LoopOverThreeBanksRunsRight) {
  for (const char* chip : {"16F628A", "16F877A"}) {
    bench::TempDir dir;
    bench::Run run = bench::CompileAndRun(dir, EveryBankProgram(chip), {"A001", "B001", "B002", "C001"});
    ASSERT_TRUE(run.assembly.ok) << chip << run.assembly.output << run.compilation.run.output;
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "B001") & 0x180, 0x80) << chip;
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "C001") & 0x180, 0x100) << chip;
    EXPECT_EQ(run.values["A001"], 100) << chip;
    EXPECT_EQ(run.values["B001"], 100) << chip;
    EXPECT_EQ(run.values["B002"], 0) << chip;
    EXPECT_EQ(run.values["C001"], 100) << chip;
  }
}

// A program that writes the register holding the bank (BSR on the enhanced core, STATUS
// on the classic one) leaves the bank unknown: the next access to a variable selects its
// bank again. On the enhanced core STATUS holds no bank bits, so clearing it selects
// nothing. FARV lies in bank 1, A0COUNT and A0PICK (sorted first) at the start of bank 0.
TEST(BankSelectionEndToEnd, WritesToTheBankRegisterAreFollowedByABankSelection) {
  std::string fillBankZero;
  for (int k = 1; k <= 96; k++) {
    const std::string name = "A" + std::to_string(k);
    fillBankZero += "DIM " + name + " AS BYTE\n" + name + " = 0\n";
  }
  const std::string bsrTwice = "A0PICK = 1\nBSR = A0PICK\nA0COUNT = A0COUNT + 2\n"
                               "A0PICK = 0\nBSR = A0PICK\nA0COUNT = A0COUNT + 1\n";
  struct Case {
    const char* what;
    const char* chip;
    std::string statements;
    int expected;
  } cases[] = {
      {"BSR = A0PICK", "16F1823", bsrTwice, 8},
      {"BSR = A0PICK", "16F1788", bsrTwice, 8},
      {"STATUS = 0 after bank 1", "16F1823", "FARV = 1\nSTATUS = 0\nA0COUNT = A0COUNT + 2\n", 7},
      {"iorwf STATUS, F setting RP0", "16F877A", "movlw 32\niorwf STATUS, F\nA0COUNT = A0COUNT + 2\n", 7},
      {"iorwf STATUS, F setting RP0", "16F628A", "movlw 32\niorwf STATUS, F\nA0COUNT = A0COUNT + 2\n", 7},
  };
  for (const Case& c : cases) {
    const std::string source = "#CHIP " + std::string(c.chip) + ", 4\nDIM A0COUNT AS BYTE\nDIM A0PICK AS BYTE\n" +
                               fillBankZero + "DIM FARV AS BYTE\nA0COUNT = 5\n" + c.statements;
    bench::TempDir dir;
    bench::Run run = bench::CompileAndRun(dir, source, {"A0COUNT"});
    ASSERT_TRUE(run.assembly.ok) << c.what << c.chip << run.assembly.output << run.compilation.run.output;
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "A0COUNT"), 0x20) << c.chip;
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "A0PICK"), 0x21) << c.chip;
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "FARV") & 0xF80, 0x80) << c.chip;
    EXPECT_EQ(run.values["A0COUNT"], c.expected) << c.what << " on " << c.chip;
  }
}

}  // namespace
}  // namespace kestrel::late

namespace kestrel::late {
namespace {

// Runs the instruction list with a real bank register, taking skips and not at random,
// and reports the first access made in a wrong bank.
class BankChecker {
 public:
  BankChecker(const CompilerState& s, unsigned seed) : s_(s), random_(seed), lines_(1) {
    // Each entry as a line: a label, " mnemonic operands", or empty.
    for (const Instruction& entry : s.Program) {
      if (entry.kind == EntryKind::Label) labels_[entry.label] = static_cast<int>(lines_.size());
      if (entry.kind == EntryKind::Label) lines_.push_back(entry.label);
      else if (IsCode(entry)) lines_.push_back(" " + entry.mnemonic + (entry.operands.empty() ? "" : " " + entry.operands));
      else lines_.push_back("");
    }
  }

  std::string Run(int steps) {
    int pc = 1, bank = 0;
    std::vector<int> stack;
    const int count = static_cast<int>(lines_.size()) - 1;
    for (int step = 0; step < steps && pc >= 1 && pc <= count; step++) {
      const std::string line = lines_[pc];
      if (line.empty() || line[0] != ' ') {
        pc++;
        continue;
      }
      std::string mnemonic = Trim(line).substr(0, Trim(line).find(' '));
      std::string operand = Trim(Mid(Trim(line), static_cast<int>(mnemonic.size()) + 1));
      if (mnemonic == "banksel") {
        bank = BankOf(operand);
        pc++;
        continue;
      }
      for (const char* name : {"COUNTER", "FAR", "HIGH3", "TRISB", "PORTB", "EEDATA"})
        if (WholeWordMatch(line, name) == 2 && BankOf(name) != bank)
          return "line " + std::to_string(pc) + " (" + line + ") in bank " + std::to_string(bank);
      if (mnemonic == "goto") {
        pc = labels_[operand];
      } else if (mnemonic == "call") {
        stack.push_back(pc + 1);
        pc = labels_[operand];
      } else if (mnemonic == "return") {
        if (stack.empty()) return "";
        pc = stack.back();
        stack.pop_back();
      } else if (mnemonic == "btfsc" || mnemonic == "btfss" || mnemonic == "incfsz" || mnemonic == "decfsz") {
        pc++;
        if (random_() % 2) {
          if (Left(lines_[pc], 9) == " banksel ") return "banksel skipped at line " + std::to_string(pc);
          pc++;
        }
      } else {
        pc++;
      }
    }
    return "";
  }

 private:
  int BankOf(const std::string& name) const {
    for (int r = 1; r <= s_.ChipRegisterCount; r++)
      if (s_.ChipRegisters(r, 1) == name) return ValInt("&H" + s_.ChipRegisters(r, 2)) & 0x180;
    for (int v = 1; v <= s_.Variables.Count(); v++)
      if (s_.Variables.NameAt(v) == name) return s_.VariableAddresses[v] & 0x180;
    return -1;
  }

  const CompilerState& s_;
  std::mt19937 random_;
  std::vector<std::string> lines_;  // from 1
  std::map<std::string, int> labels_;
};

// Random programs of labels, jumps, skips, calls and accesses in four banks: every run
// through them, whichever way the skips go, makes each access in its own bank.
TEST(BankSelection, RandomProgramsAccessEveryRegisterInItsBank) {
  std::mt19937 random(12345);
  const char* accesses[] = {" incf COUNTER, F", " incf FAR, F", " incf HIGH3, F", " movwf TRISB",
                            " movwf PORTB",     " movf EEDATA, W", " bcf STATUS, C", " clrw"};
  for (int program = 0; program < 300; program++) {
    const int labels = 2 + static_cast<int>(random() % 8);
    auto anyLabel = [&] { return "L" + std::to_string(1 + random() % labels); };
    auto instruction = [&](std::vector<std::string>& out, bool inSub) {
      switch (random() % 10) {
        case 0: out.push_back(" goto " + anyLabel()); break;
        case 1:
          out.push_back(random() % 2 ? " btfsc STATUS, Z" : " btfss FAR, 0");
          out.push_back(" goto " + anyLabel());
          break;
        case 2:
          out.push_back(" btfsc STATUS, C");
          out.push_back(accesses[random() % 8]);
          break;
        case 3:
          if (!inSub) out.push_back(" call SUB1");
          break;
        case 4: {
          // carry into a multi-byte sum: a skip that skips a skip
          const char* name = random() % 2 ? "FAR" : "HIGH3";
          out.push_back(" btfsc STATUS, C");
          out.push_back(std::string(" incfsz ") + name + ", W");
          out.push_back(std::string(" addwf ") + name + ", F");
          break;
        }
        default: out.push_back(accesses[random() % 8]);
      }
    };
    std::vector<std::string> lines;
    for (int l = 1; l <= labels; l++) {
      lines.push_back("L" + std::to_string(l));
      for (int k = random() % 5; k >= 0; k--) instruction(lines, false);
    }
    lines.push_back("DONE");
    lines.push_back(" goto DONE");
    lines.push_back("SUB1");
    for (int k = random() % 4; k >= 0; k--) instruction(lines, true);
    lines.push_back(" return");

    // Jumps inside SUB1 must stay inside it: its labels get their own names.
    bool inSub = false;
    for (std::string& line : lines) {
      if (line == "SUB1") inSub = true;
      if (inSub && Left(line, 6) == " goto ") line = " goto SUB1";
    }
    CompilerState s = BankedState(lines);
    EXPECT_EQ(s.ErrorCount, 0) << "program " << program;
    for (unsigned run = 0; run < 20; run++) {
      std::string fault = BankChecker(s, run).Run(400);
      if (!fault.empty()) {
        std::string listing;
        for (const std::string& line : ListedLines(s)) listing += line + "\n";
        FAIL() << "program " << program << ": " << fault << "\n" << listing;
      }
    }
  }
}

// The interrupt handler is entered from the vector in whatever bank the main program
// was: its first access selects its bank even where the line above it left bank 0
// selected, and a label with any other name keeps the bank of the way in.
TEST(BankSelection, TheInterruptHandlerIsEnteredInAnUnknownBank) {
  EXPECT_EQ(Banked({" movf COUNTER, W", " goto $", "SysInterruptHandler", " incf COUNTER, F", " return"}),
            Printed({" movf COUNTER, W", " goto $", "SysInterruptHandler", " banksel COUNTER", " incf COUNTER, F",
                    " return"}));
  EXPECT_EQ(Banked({" movf COUNTER, W", " goto $", "SomeLabel", " incf COUNTER, F", " return"}),
            Printed({" movf COUNTER, W", " goto $", "SomeLabel", " incf COUNTER, F", " return"}));
}

}  // namespace
}  // namespace kestrel::late
