// Narrowed bank selections on small instruction lists: where the bank on every way in is
// known (straight on, after a call, at a label all of whose jumps agree, after the bits a
// line of the program's own sets), a banksel becomes the bcf/bsf of the bits that change
// or goes; where a way in brings another or an unknown bank (a second jump, the interrupt
// vector, a write to STATUS, a computed jump, a routine returning in another bank) it
// stays; and nothing changes size after a skip, in a relative jump's reach or in the
// library's lines. The programs these rules run on are proven in gpsim by the suite
// (bank_bits.bas, bank_bits_asm.bas and the other bank programs).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "compiler/backend/bankbits.h"
#include "compiler/driver/writer.h"
#include "tests/support/lists.h"

namespace {

using kestrel::EntryKind;
using kestrel::Instruction;
using kestrel::InstructionList;

constexpr int kLibraryFile = 7;

// PORTB and X in bank 0, TRISB and ONE in bank 1, TWO in bank 2, THREE in bank 3.
kestrel::PeepholeFacts Facts() {
  kestrel::PeepholeFacts facts;
  facts.ram = {{"X", 0x20}, {"ONE", 0xA0}, {"TWO", 0x120}, {"THREE", 0x1A0}};
  facts.special = {{"PCL", 2}, {"STATUS", 3}, {"PORTB", 6}, {"TRISB", 0x86}, {"BSR", 0x08}};
  facts.untouchedFiles = {kLibraryFile};
  return facts;
}

InstructionList ListOf(const std::string& lines) { return bench::ListOf(lines, kLibraryFile, 2); }

using bench::CodeOf;

struct NarrowCase {
  const char* name;
  const char* input;
  const char* expected;  // nullptr: the list stays as it is
  int saved;
};

std::ostream& operator<<(std::ostream& out, const NarrowCase& c) { return out << c.name; }

class Narrowing : public testing::TestWithParam<NarrowCase> {};

TEST_P(Narrowing, ChangesOnlyTheBitsThatEveryWayInLeavesWrong) {
  const NarrowCase& c = GetParam();
  InstructionList list = ListOf(c.input);
  const std::string before = CodeOf(list);
  kestrel::BankCore core;
  EXPECT_EQ(kestrel::NarrowBankSelections(list, Facts(), core), c.saved);
  EXPECT_EQ(CodeOf(list), c.expected ? CodeOf(ListOf(c.expected)) : before);
}

// Every list starts at the reset vector, in bank 0.
const NarrowCase kNarrowed[] = {
    {"StraightOn", " org 0\n banksel TRISB\n clrf TRISB\n banksel PORTB\n clrf PORTB\n banksel TWO\n clrf TWO",
     " org 0\n bsf STATUS,RP0\n clrf TRISB\n bcf STATUS,RP0\n clrf PORTB\n bsf STATUS,RP1\n clrf TWO", 3},
    {"SameBankAgain", " org 0\n banksel ONE\n clrf ONE\n movlw 3\n banksel TRISB\n movwf TRISB",
     " org 0\n bsf STATUS,RP0\n clrf ONE\n movlw 3\n movwf TRISB", 3},
    {"AfterACall", " org 0\n call S\n banksel ONE\n clrf ONE\n goto $\nS\n banksel X\n clrf X\n return",
     " org 0\n call S\n bsf STATUS,RP0\n clrf ONE\n goto $\nS\n clrf X\n return", 3},
    {"LabelWhoseJumpsAgree",
     " org 0\n banksel ONE\n btfsc ONE,0\n goto L\n clrf ONE\nL\n banksel THREE\n clrf THREE",
     " org 0\n bsf STATUS,RP0\n btfsc ONE,0\n goto L\n clrf ONE\nL\n bsf STATUS,RP1\n clrf THREE", 2},
    {"ProgramsOwnBitKeepsTheOtherKnown", " org 0\n banksel THREE\n clrf THREE\n bcf STATUS,RP1\n banksel X\n clrf X",
     " org 0\n banksel THREE\n clrf THREE\n bcf STATUS,RP1\n bcf STATUS,RP0\n clrf X", 1},
    {"ClearedStatus", " org 0\n banksel TWO\n clrf TWO\n clrf STATUS\n banksel ONE\n clrf ONE",
     " org 0\n bsf STATUS,RP1\n clrf TWO\n clrf STATUS\n bsf STATUS,RP0\n clrf ONE", 2},
    {"LoopHeadReachedFromOneBank",
     " org 0\n banksel ONE\nTOP\n incf ONE,F\n banksel TWO\n clrf TWO\n banksel ONE\n goto TOP",
     " org 0\n bsf STATUS,RP0\nTOP\n incf ONE,F\n banksel TWO\n clrf TWO\n banksel ONE\n goto TOP", 1},
    {"TableReachedInBankZero",
     " org 0\n call T\n banksel ONE\n movwf ONE\n goto $\nT\n addwf PCL,F\n retlw 1\n retlw 2",
     " org 0\n call T\n bsf STATUS,RP0\n movwf ONE\n goto $\nT\n addwf PCL,F\n retlw 1\n retlw 2", 1},
};

const NarrowCase kKept[] = {
    {"LabelReachedFromTwoBanksSetsTheBitTheyDifferIn",
     " org 0\n btfsc PORTB,0\n goto L\n banksel ONE\n clrf ONE\nL\n banksel X\n clrf X",
     " org 0\n btfsc PORTB,0\n goto L\n bsf STATUS,RP0\n clrf ONE\nL\n bcf STATUS,RP0\n clrf X", 2},
    {"LoopHeadReachedFromTwoBanks", " org 0\nTOP\n banksel ONE\n incf ONE,F\n banksel TWO\n clrf TWO\n goto TOP",
     nullptr, 0},
    {"InterruptVector", " org 4\n banksel ONE\n clrf ONE", nullptr, 0},
    {"StatusWritten", " org 0\n movwf STATUS\n banksel ONE\n clrf ONE", nullptr, 0},
    {"CallOfARoutineEndingInAnotherBank",
     " org 0\n call S\n banksel ONE\n clrf ONE\n goto $\nS\n banksel ONE\n retlw 0",
     " org 0\n call S\n banksel ONE\n clrf ONE\n goto $\nS\n bsf STATUS,RP0\n retlw 0", 1},
    {"LabelNamedByAComputedJump",
     " org 0\n goto L\nC\n movlw low L\n banksel ONE\n movwf PCL\nL\n banksel X\n clrf X",
     " org 0\n goto L\nC\n movlw low L\n banksel ONE\n movwf PCL\nL\n bcf STATUS,RP0\n clrf X", 1},
    {"AfterASkip", " org 0\n btfsc PORTB,0\n banksel ONE\n clrf ONE", nullptr, 0},
    {"WithinARelativeJump", " org 0\n btfsc PORTB,0\n goto $+3\n banksel ONE\n clrf ONE\n nop", nullptr, 0},
    {"LibraryLines", " org 0\n! banksel ONE\n! clrf ONE", nullptr, 0},
    {"JumpToAnAddressExpression", " org 0\n goto L+1\n banksel ONE\nL\n clrf ONE\n nop", nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Narrowed, Narrowing, testing::ValuesIn(kNarrowed),
                         [](const testing::TestParamInfo<NarrowCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Kept, Narrowing, testing::ValuesIn(kKept),
                         [](const testing::TestParamInfo<NarrowCase>& info) { return std::string(info.param.name); });

// The enhanced core's banksel is one movlb: it goes where the bank is known to be the
// same, and stays otherwise.
TEST(Narrowing, EnhancedCoreDropsOnlySelectionsOfTheSameBank) {
  kestrel::BankCore core;
  core.enhanced = true;
  core.bankselWords = 1;
  InstructionList list = ListOf(" org 0\n banksel ONE\n clrf ONE\n banksel TRISB\n clrf TRISB\n movlb 2\n banksel ONE\n"
                                " clrf ONE\n movwf BSR\n banksel ONE\n clrf ONE");
  for (Instruction& e : list)
    if (e.mnemonic == "banksel") e.words = 1;
  EXPECT_EQ(kestrel::NarrowBankSelections(list, Facts(), core), 1);
  EXPECT_EQ(CodeOf(list), CodeOf(ListOf(" org 0\n banksel ONE\n clrf ONE\n clrf TRISB\n movlb 2\n banksel ONE\n"
                                        " clrf ONE\n movwf BSR\n banksel ONE\n clrf ONE")));
}

}  // namespace
