#include "compiler/backend/instructions.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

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
