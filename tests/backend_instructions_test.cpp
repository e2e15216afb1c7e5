// The instruction module's operand kinds, which the output check and the passes that
// look for file registers share: a table of mnemonics and what the module says of them
// on either core, and gpasm assembling a line of each kind as the module describes it.
#include "compiler/backend/instructions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/bench.h"

namespace kestrel {
namespace {

struct OperandCase {
  const char* mnemonic;
  std::optional<OperandKind> midRange;  // nothing: no instruction of the mid-range core
  std::optional<OperandKind> enhanced;
  bool takesFileRegister;
};

const OperandCase kOperandCases[] = {
    {"movwf", OperandKind::FileOnly, OperandKind::FileOnly, true},
    {"MOVWF", OperandKind::FileOnly, OperandKind::FileOnly, false},  // the passes write lower case
    {"addwf", OperandKind::File, OperandKind::File, true},
    {"btfsc", OperandKind::Bit, OperandKind::Bit, true},
    {"clrf", OperandKind::FileOnly, OperandKind::FileOnly, true},
    {"tris", OperandKind::FileOnly, OperandKind::FileOnly, false},  // a port number
    {"tstf", OperandKind::FileOnly, OperandKind::FileOnly, false},  // gpasm's movf f, F
    {"addcf", OperandKind::File, OperandKind::File, false},
    {"movlw", OperandKind::Literal, OperandKind::Literal, false},
    {"goto", OperandKind::Jump, OperandKind::Jump, false},
    {"lgoto", OperandKind::Jump, OperandKind::Jump, false},
    {"skpnz", OperandKind::None, OperandKind::None, false},
    {"retfie", OperandKind::None, OperandKind::None, false},
    {"lslf", std::nullopt, OperandKind::File, true},
    {"addwfc", std::nullopt, OperandKind::File, true},
    {"movlb", std::nullopt, OperandKind::Literal, false},
    {"brw", std::nullopt, OperandKind::None, false},
    {"bra", std::nullopt, OperandKind::Jump, false},
    {"moviw", std::nullopt, OperandKind::Indirect, false},
    {"org", std::nullopt, std::nullopt, false},
    {"banksel", std::nullopt, std::nullopt, false},
    {"movff", std::nullopt, std::nullopt, false},  // another core's
};

TEST(InstructionOperands, KindsOnEitherCore) {
  for (const OperandCase& c : kOperandCases) {
    EXPECT_EQ(InstructionOperands(c.mnemonic, false), c.midRange) << c.mnemonic;
    EXPECT_EQ(InstructionOperands(c.mnemonic, true), c.enhanced) << c.mnemonic;
    EXPECT_EQ(TakesFileRegister(c.mnemonic), c.takesFileRegister) << c.mnemonic;
  }
}

// Operands of each kind as gpasm takes them.
std::string OperandsOf(OperandKind kind) {
  switch (kind) {
    case OperandKind::None: return "";
    case OperandKind::File: return "X, F";
    case OperandKind::FileOnly: return "X";
    case OperandKind::Bit: return "X, 3";
    case OperandKind::Literal: return "5";
    case OperandKind::Jump: return "Here";
    case OperandKind::Indirect: return "FSR0++";
  }
  return "";
}

// gpasm assembles each instruction of the table, on the core the module gives it, with
// the operands of its kind (tris excepted: the enhanced core has none), without a warning.
TEST(InstructionOperands, GpasmTakesTheOperandsOfEachKind) {
  bench::TempDir dir;
  for (const bool enhanced : {false, true}) {
    std::string text = enhanced ? " LIST p=16F1827\n#include <p16f1827.inc>\n" : " LIST p=16F84\n#include <p16f84.inc>\n";
    text += " errorlevel -224, -302\nX equ 0x20\nHere\n";
    for (const OperandCase& c : kOperandCases) {
      const std::optional<OperandKind> kind = InstructionOperands(c.mnemonic, enhanced);
      if (!kind || (enhanced && std::string(c.mnemonic) == "tris")) continue;
      text += " " + std::string(c.mnemonic) + " " + OperandsOf(*kind) + "\n";
    }
    text += " END\n";
    dir.Write("kinds.asm", text);
    const bench::Assembly assembly = bench::Assemble(dir.File("kinds.asm"));
    EXPECT_TRUE(assembly.ok) << text << assembly.output;
    EXPECT_EQ(assembly.output.find("Warning"), std::string::npos) << text << assembly.output;
  }
}

// What the passes ask of one instruction line: the register it writes, whether it is a
// computed jump, ends the flow or skips. Letter case and blanks vary as the library and
// the code generators write them.
TEST(InstructionFacts, WrittenRegisterJumpsAndSkips) {
  struct Case {
    const char* text;
    const char* written;
    bool computedJump, endsFlow, skip;
  };
  const Case cases[] = {
      {" movwf PORTB", "PORTB", false, false, false},
      {" movwf  pcl ", "PCL", true, true, false},
      {" clrf PCL", "PCL", true, true, false},
      {" addwf PCL,F", "PCL", true, true, false},
      {" addwf pcl , f", "PCL", true, true, false},
      {" addwf PCL,1", "PCL", true, true, false},
      {" addwf PCL,W", "", false, false, false},
      {" addwf PCL,0", "", false, false, false},
      {" movf PCL,w", "", false, false, false},
      {" incf COUNT, F", "COUNT", false, false, false},
      {" decf count,f", "COUNT", false, false, false},
      {" bsf PCL,0", "PCL", false, false, false},
      {" bcf STATUS,RP0", "STATUS", false, false, false},
      {" movlw PCL", "", false, false, false},
      {" movwf PCLATH", "PCLATH", false, false, false},
      {" brw", "", true, true, false},
      {" goto MAIN", "", false, true, false},
      {" return", "", false, true, false},
      {" retlw 4", "", false, true, false},
      {" retfie", "", false, true, false},
      {" call DELAY_MS", "", false, false, false},
      {" btfsc STATUS,Z", "", false, false, true},
      {" btfss PORTA,2", "", false, false, true},
      {" decfsz DELAYTEMP,F", "DELAYTEMP", false, false, true},
      {" incfsz COUNT,W", "", false, false, true},
      {" skpnz", "", false, false, true},
      {" skpndc", "", false, false, true},
      {" nop", "", false, false, false},
      {"PCL", "", false, false, false},
      {" banksel PCL", "", false, false, false},
      {"; movwf PCL", "", false, false, false},
  };
  for (const Case& c : cases) {
    const Instruction entry = ReadInstruction(c.text, {}, 2);
    EXPECT_EQ(WrittenRegister(entry), c.written) << c.text;
    EXPECT_EQ(IsComputedJump(entry), c.computedJump) << c.text;
    EXPECT_EQ(EndsFlow(entry), c.endsFlow) << c.text;
    EXPECT_EQ(IsSkip(entry), c.skip) << c.text;
  }
}

TEST(InstructionFacts, OperandsInCapitalsWithoutBlanks) {
  struct Case {
    const char* text;
    const char* file;
    const char* second;
  };
  const Case cases[] = {
      {" movwf portb", "PORTB", ""},
      {" bcf  status , rp0 ", "STATUS", "RP0"},
      {" addwf SysTemp1,f", "SYSTEMP1", "F"},
      {" movlw low Table", "LOW TABLE", ""},
      {" btfss PORTA,", "PORTA", ""},
      {" return", "", ""},
  };
  for (const Case& c : cases) {
    const Instruction entry = ReadInstruction(c.text, {}, 2);
    EXPECT_EQ(FileOperand(entry), c.file) << c.text;
    EXPECT_EQ(SecondOperand(entry), c.second) << c.text;
  }
}

}  // namespace
}  // namespace kestrel
