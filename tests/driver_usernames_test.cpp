#include "compiler/driver/usernames.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "compiler/driver/linestore.h"

namespace kestrel {
namespace {

// A state for the 16F84 with a few of its include file's symbols, the given variables
// and program lines.
CompilerState ProgramWith(const std::vector<std::string>& variables, const std::vector<std::string>& lines) {
  CompilerState s;
  s.ChipName = "16F84";
  s.Chip.headerPath = "/headers/p16f84.inc";
  s.Chip.symbols = {"C", "Z", "W", "F", "RP0", "STATUS", "RD", "_CP_OFF"};
  for (const std::string& name : variables) s.Variables.Append(name);
  for (const std::string& line : lines) AppendLine(s, line);
  return s;
}

// Each line before and after: the variables C, W, B, RP0 and COUNT, the labels FILL,
// DATA, RD and MAIN. A file register, a literal and a jump target name the program's;
// a destination and a bit stay the chip's, as do comments and character constants.
const std::pair<const char*, const char*> kLines[] = {
    {" movf C, W", " movf C?, W"},
    {" movf W,W", " movf W?,W"},
    {" movwf W", " movwf W?"},
    {" incf B, F", " incf B?, F"},
    {" btfss STATUS, C", " btfss STATUS, C"},
    {" bcf STATUS, RP0", " bcf STATUS, RP0"},
    {" bsf C, 0", " bsf C?, 0"},
    {" clrf RP0", " clrf RP0?"},
    {" movf C+1, W", " movf C?+1, W"},
    {" banksel C", " banksel C?"},
    {" movlw B'0101'", " movlw B'0101'"},
    {" retlw 'C'", " retlw 'C'"},
    {" movlw high (RD + B)", " movlw high (RD? + B?)"},
    {" movf COUNT, W\t;C and W", " movf COUNT, W\t;C and W"},
    {" call FILL", " call FILL?"},
    {" goto DATA", " goto DATA?"},
    {" goto MAIN", " goto MAIN"},
    {"DATA", "DATA?"},
    {"FILL", "FILL?"},
    {"RD", "RD?"},
    {"MAIN", "MAIN"},
    {";C = 1", ";C = 1"},
    {" return", " return"},
};

TEST(GiveClashFreeNames, OperandsNameWhatTheirPositionAllows) {
  std::vector<std::string> before;
  for (const auto& line : kLines) before.push_back(line.first);
  CompilerState s = ProgramWith({"B", "C", "COUNT", "RP0", "W"}, before);
  GiveClashFreeNames(s);
  for (size_t i = 0; i < std::size(kLines); i++)
    EXPECT_EQ(s.ProgramLines[static_cast<int>(i) + 1], kLines[i].second) << "from: " << kLines[i].first;
  EXPECT_EQ(s.Variables.NameAt(1), "B?");
  EXPECT_EQ(s.Variables.NameAt(2), "C?");
  EXPECT_EQ(s.Variables.NameAt(3), "COUNT");
  EXPECT_EQ(s.Variables.NameAt(4), "RP0?");
  EXPECT_EQ(s.Variables.NameAt(5), "W?");
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(GiveClashFreeNames, NamesThatClashWithNothingKeepTheirSpelling) {
  const std::vector<std::string> lines = {" movf COUNT, W", "LOOP1", " goto LOOP1", " btfss STATUS, C"};
  CompilerState s = ProgramWith({"COUNT", "C_H", "WIDTH"}, lines);
  GiveClashFreeNames(s);
  for (size_t i = 0; i < lines.size(); i++) EXPECT_EQ(s.ProgramLines[static_cast<int>(i) + 1], lines[i]);
  EXPECT_EQ(s.Variables.NameAt(2), "C_H");
}

TEST(GiveClashFreeNames, AssemblerWordsClashInAnyCaseChipSymbolsInTheirOwn) {
  const std::set<std::string> chip = {"C", "STATUS"};
  for (const char* name : {"C", "STATUS", "fill", "Data", "LOW", "B", "BC", "END", "__CONFIG"})
    EXPECT_TRUE(ClashesWithAssembler(chip, name)) << name;
  for (const char* name : {"c", "CC", "DONE", "FILLER", "LOWER", "C_H"}) EXPECT_FALSE(ClashesWithAssembler(chip, name)) << name;
  EXPECT_EQ(ClashFreeName("DATA"), "DATA?");
}

// A label of the program that the compiler writes itself would stand twice; the
// compiler's own line has no source line. SystemInitialise is another symbol than the
// program's SYSTEMINITIALISE.
TEST(CheckVariableNames, CompilerLabelsOfTheProgramAreRefused) {
  CompilerState s = ProgramWith({"GOOD", "BAD NAME"}, {});
  s.SourceFileCount = 1;
  s.SourceFiles(1, 1) = "prog.bas";
  AppendLine(s, "BASPROGRAMEND", LineOrigin{1, 4});
  AppendLine(s, "BASPROGRAMEND");
  AppendLine(s, "DATA", LineOrigin{1, 6});
  AppendLine(s, "SYSTEMINITIALISE", LineOrigin{1, 7});
  CheckVariableNames(s);
  ASSERT_EQ(s.ErrorCount, 2);
  EXPECT_EQ(s.ErrorMessages[1], "Invalid variable name: BAD NAME");
  EXPECT_EQ(s.ErrorMessages[2], "prog.bas:4: Invalid label or subroutine name: BASPROGRAMEND (the compiler's own code uses this name)");
}

}  // namespace
}  // namespace kestrel
