/*
 * Builds a small program whose names often differ from their definitions only in letter case, runs
 * UnifySymbolCase over it once and checks the rewritten lines. The definitions come from three
 * places: the chip's register table, the variable table and the labels among the lines themselves.
 */
#include "compiler/driver/symbolcase.h"

#include <gtest/gtest.h>

#include "compiler/driver/linestore.h"

namespace kestrel {
namespace {

TEST(UnifySymbolCase, OperandsTakeTheSpellingOfTheirDefinition) {
  CompilerState s;
  s.ChipRegisterCount = 1;
  s.ChipRegisters(1, 1) = "STATUS";
  s.Variables.Append("SysCalcTempA");
  s.Variables.Append("C?");  // a variable C in its clash-free form
  // Rows of ProgramLines count from 1, so the label SysMultSubX is row 7.
  for (const char* line : {" call SysMultSub", " movf sYSCALCTEMPA,W", "SYSMULTSUB", " clrf SYSCALCTEMPA",
                           " bcf status, C", " retlw 72\t;sysmultsub", "SysMultSubX", " goto sysmultsubx+1",
                           " movf c?, W"})
    AppendLine(s, line);
  UnifySymbolCase(s);
  EXPECT_EQ(s.ProgramLines[1], " call SYSMULTSUB");
  EXPECT_EQ(s.ProgramLines[2], " movf SysCalcTempA,W");
  EXPECT_EQ(s.ProgramLines[3], "SYSMULTSUB");
  EXPECT_EQ(s.ProgramLines[4], " clrf SysCalcTempA");
  EXPECT_EQ(s.ProgramLines[5], " bcf STATUS, C");
  EXPECT_EQ(s.ProgramLines[6], " retlw 72\t;sysmultsub") << "comments stay as they are";
  EXPECT_EQ(s.ProgramLines[8], " goto SysMultSubX+1");
  EXPECT_EQ(s.ProgramLines[9], " movf C?, W") << "the ? belongs to the name";
}

}  // namespace
}  // namespace kestrel
