// The peephole rules on small instruction lists: each rule where it fires, and the
// cases where it must not (a label between, a skip before, a flag read later, a special
// function register, a write between, a relative or computed jump over the lines, the
// library's lines). Then the switch that turns the pass off, on a whole program.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "compiler/backend/peephole.h"
#include "compiler/driver/writer.h"
#include "tests/support/lists.h"
#include "tests/support/bench.h"

namespace {

using kestrel::EntryKind;
using kestrel::Instruction;
using kestrel::InstructionList;

// The number goes into every list this file builds through ListOf, and Facts() names the same
// number as untouched. If the two differed, the cases whose lines start with "!" would no longer
// show that the pass leaves such lines alone.
constexpr int kLibraryFile = 7;

// One fixed memory map serves every small list below, so the cases differ only in their
// instructions. A name that stands in none of these tables, such as SOMETHING or FSR, gives the
// pass no address to reason about, and the cases that use one expect their list back unchanged.
kestrel::PeepholeFacts Facts() {
  kestrel::PeepholeFacts facts;
  // The addresses are chosen for the cases. XALIAS shares 0x20 with X, so a comparison of names
  // alone would miss that clrf XALIAS changes X. FAR is 0xA0, which is X plus 0x80: the same
  // offset one bank higher, so that only the selected bank tells the two apart. The other names
  // here lie below 0x80, in one bank with X, which makes a banksel Y after a banksel X
  // superfluous.
  facts.ram = {{"X", 0x20},    {"Y", 0x21},  {"Z", 0x22},  {"XALIAS", 0x20}, {"FAR", 0xA0},
               {"PAT", 0x23},  {"PAT_H", 0x24}, {"T1", 0x30}, {"T1_H", 0x31},   {"T2", 0x32}};
  // A store to one of these may go once nothing reads it any more. X, Y and the other variables
  // are not listed, so their last store has to stay: in TemporaryNeverRead the movwf T2 goes, but
  // the clrf Y after it is kept although nothing reads Y either.
  facts.temporaries = {"T1", "T1_H", "T2"};
  // Reading one of these need not give back what was written, and reading or writing it can have
  // an effect of its own. So movf PORTB,W stays after movwf PORTB, where the same pair on X would
  // lose its load. TRISB at 0x86 also gives the bank cases a register in the bank of FAR.
  facts.special = {{"INDF", 0}, {"PCL", 2}, {"STATUS", 3}, {"PORTB", 6}, {"TRISB", 0x86}};
  // These are reached whatever bank is selected, so an access to them does not need the banksel
  // before it. That is why a banksel TRISB followed by bcf STATUS,C and banksel Y can go, while
  // one followed by clrf TRISB cannot.
  facts.everyBank = {"INDF", "PCL", "STATUS"};
  facts.untouchedFiles = {kLibraryFile};
  return facts;
}

// The lists are written as small assembler text: an instruction starts with a blank, a label
// stands in the first column, a semicolon starts a comment, and a leading "!" marks a line of the
// library.
InstructionList ListOf(const std::string& lines) { return bench::ListOf(lines, kLibraryFile, 1); }

using bench::CodeOf;

// The name also becomes the last part of the test's name, so it may hold only letters, digits and
// underscores and must be unique within its table. Two tables may share one, as both tables of
// unchanged lists do with LabelBetween, because each table is instantiated under its own prefix.
struct RuleCase {
  const char* name;
  const char* input;
  const char* expected;  // nullptr: the list stays as it is
};

// GoogleTest prints the parameter of a failing case through this operator; without it the message
// would show the bytes of the struct. It has to stay in the namespace of RuleCase to be found.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

class PeepholeRule : public testing::TestWithParam<RuleCase> {};

// Each case runs the whole pass, not one chosen rule. An expected list is therefore what is left
// after all rules have had their turn, and an unchanged list means that none of them found
// anything to do. A new rule can thus alter the result of a case written for another one.
TEST_P(PeepholeRule, RewritesOnlyWhereItIsSafe) {
  const RuleCase& c = GetParam();
  InstructionList list = ListOf(c.input);
  // Taken before the pass runs, because ApplyPeephole changes the list in place and nothing else
  // keeps the old lines.
  const std::string before = CodeOf(list);
  kestrel::ApplyPeephole(list, Facts());
  // The expected text goes through ListOf and CodeOf as well, so both sides are written the same
  // way and the tables need not follow the output's spacing.
  EXPECT_EQ(CodeOf(list), c.expected ? CodeOf(ListOf(c.expected)) : before);
}

// In these lists Z alone is the register at 0x22 and STATUS,Z the zero flag. Many lists end in a
// clrf because it sets that flag: a dropped movf would have set it too, so the flag must be
// written again before anything reads it. ZeroStoredAcrossABankSelection shows both needs of a
// clrf in place of a store: movlw 3 reloads W and clrf Z sets the flag anew. In
// ReturnNoWayReachesAnyMore the return goes only because its one jump was replaced and the retlw
// above it cannot run on into it.
const RuleCase kFiring[] = {
    {"LoadAfterStore", " movwf X\n movf X,W\n addwf Y,F", " movwf X\n addwf Y,F"},
    {"LoadOfWhatWHolds", " movf X,W\n movwf PORTB\n movf X,W\n movwf Y\n clrf Z",
     " movf X,W\n movwf PORTB\n movwf Y\n clrf Z"},
    {"RepeatedLiteral", " movlw 3\n movwf X\n movlw 3\n subwf X,W", " movlw 3\n movwf X\n subwf X,W"},
    {"LiteralKeptOverSkipAndBankselection", " movlw 5\n banksel X\n btfsc X,0\n movwf Y\n movlw 5\n movwf Z",
     " movlw 5\n banksel X\n btfsc X,0\n movwf Y\n movwf Z"},
    {"ZeroSetAgainOnBothWaysOfASkip", " movwf X\n movf X,W\n btfss PORTB,0\n clrf Y\n clrf Z\n btfsc STATUS,Z",
     " movwf X\n btfss PORTB,0\n clrf Y\n clrf Z\n btfsc STATUS,Z"},
    {"ZeroSetAgainAfterAJump", " movwf X\n movf X,W\n goto L\n nop\nL\n iorlw 0\n btfsc STATUS,Z",
     " movwf X\n goto L\n nop\nL\n iorlw 0\n btfsc STATUS,Z"},
    {"ZeroSetAgainInACalledRoutine", " movwf X\n movf X,W\n call S\n btfsc STATUS,Z\n sleep\nS\n clrf Y\n return",
     " movwf X\n call S\n btfsc STATUS,Z\n sleep\nS\n clrf Y\n return"},
    {"CarryReadButNotZero", " movwf X\n movf X,W\n btfsc STATUS,C\n clrf Y\n clrf Z", " movwf X\n btfsc STATUS,C\n clrf Y\n clrf Z"},
    {"JumpToTheNextLine", " goto L1\n; a comment\nL0\nL1\n nop", "L0\nL1\n nop"},
    {"JumpToAJump", " btfss STATUS,Z\n goto A\n nop\nA\n goto B\n nop\nB\n sleep",
     " btfss STATUS,Z\n goto B\n nop\nA\n goto B\n nop\nB\n sleep"},
    {"CallOfAJump", " call A\n sleep\nA\n goto B\nB2\n nop\nB\n clrf X\n return",
     " call B\n sleep\nA\n goto B\nB2\n nop\nB\n clrf X\n return"},
    {"JumpChainEndingInALoop", "A\n goto B\nB\n goto A", "A\n goto A\nB\n goto A"},
    {"JumpToAReturn", " btfss STATUS,Z\n goto A\n clrf X\n goto B\n nop\nA\n return\nB\n goto $",
     " btfss STATUS,Z\n return\n clrf X\n goto B\n nop\nA\n return\nB\n goto $"},
    {"ReturnNoWayReachesAnyMore", "S\n movwf X\n goto A\n retlw 1\nA\n return\nB\n goto $",
     "S\n movwf X\n return\n retlw 1\nB\n goto $"},
    {"BankAlreadySelected", " banksel X\n movwf X\n banksel Y\n movwf Y", " banksel X\n movwf X\n movwf Y"},
    {"OtherNameOfTheSameBank", " banksel TRISB\n clrf TRISB\n banksel FAR\n clrf FAR", " banksel TRISB\n clrf TRISB\n clrf FAR"},
    {"BankKeptOverAFlagWrite", " banksel X\n bcf STATUS,C\n banksel Y\n rlf Y,F", " banksel X\n bcf STATUS,C\n rlf Y,F"},
    {"BankselOverwrittenAtOnce", " movwf X\n banksel TRISB\n banksel X\n movwf X", " movwf X\n banksel X\n movwf X"},
    {"BankselOverwrittenOverAComment", " clrf Y\n banksel TRISB\n; back\n banksel X\n movwf X",
     " clrf Y\n; back\n banksel X\n movwf X"},
    {"BankselOverwrittenOverLiterals", " clrf Y\n banksel TRISB\n movlw 5\n addlw 1\n banksel X\n movwf X",
     " clrf Y\n movlw 5\n addlw 1\n banksel X\n movwf X"},
    {"BankselOverwrittenOverACoreRegister", " clrf Y\n banksel TRISB\n bcf STATUS,C\n banksel Y\n rlf Y,F",
     " clrf Y\n bcf STATUS,C\n banksel Y\n rlf Y,F"},
    {"ZeroStoredAcrossABankSelection", " movlw 0\n banksel FAR\n movwf FAR\n movlw 3\n movwf Y\n clrf Z",
     " banksel FAR\n clrf FAR\n movlw 3\n movwf Y\n clrf Z"},
    {"ZeroStoredBeforeARoutineThatLoadsW",
     " movlw 0\n banksel FAR\n movwf FAR\n call S\n sleep\nS\n movlw 1\n movwf Y\n clrf Y\n return",
     " banksel FAR\n clrf FAR\n call S\n sleep\nS\n movlw 1\n movwf Y\n clrf Y\n return"},
    {"CarryClearedBeforeAShiftThatSetsIt", " bcf STATUS,C\n lslf X,F\n clrf Y", " lslf X,F\n clrf Y"},
    {"CarryClearedBeforeAnAddition", " bcf STATUS,C\n movf X,W\n addwf Y,W\n rlf Z,F", " movf X,W\n addwf Y,W\n rlf Z,F"},
    {"ZeroSetBeforeAnIncrementOnBothWays", " bsf STATUS,Z\n btfss PORTB,0\n incf X,F\n incf Y,F\n btfsc STATUS,Z",
     " btfss PORTB,0\n incf X,F\n incf Y,F\n btfsc STATUS,Z"},
    // W is loaded again before anything reads the first load, which goes; the second
    // stays, as the bank or the way there differs.
    {"BankBitWrittenBetween", " movf X,W\n bsf STATUS,RP0\n movf X,W\n clrf Y",
     " bsf STATUS,RP0\n movf X,W\n clrf Y"},
    {"BankselBetween", " movf X,W\n banksel FAR\n movf X,W\n clrf Y",
     " banksel FAR\n movf X,W\n clrf Y"},
    {"LiteralAfterAConditionalLoad", " movlw 3\n btfss STATUS,C\n movlw 4\n movlw 3\n movwf X",
     " btfss STATUS,C\n movlw 4\n movlw 3\n movwf X"},
};

// Most of these are a firing list with one thing changed, so keep the rest of a list able to fire
// when editing it; otherwise it passes for the wrong reason. In InsideARelativeJump, goto $+3
// lands on clrf Y, and dropping the movf between would carry the jump one instruction past it. In
// ReturnAfterALabelNamedElsewhere, movlw low A uses the label as a value, so the return can be
// reached without a jump that names it. JumpToAReturnOnTheNextLine does change: the goto is
// dropped, not replaced by a second return.
const RuleCase kNotFiring[] = {
    {"CarryClearedBeforeARotation", " bcf STATUS,C\n movf X,W\n rlf Y,F", nullptr},
    {"CarryClearedAfterASkip", " btfss X,0\n bcf STATUS,C\n addwf Y,W\n clrf Z", nullptr},
    {"CarryPerhapsReadByTheCaller", " bcf STATUS,C\n return", nullptr},
    {"ZeroSetBeforeAConditionalIncrement", " bsf STATUS,Z\n btfss PORTB,0\n incf X,F\n btfsc STATUS,Z\n clrf Y", nullptr},
    {"LabelBetween", " movwf X\nL\n movf X,W\n movwf Y\n clrf Z", nullptr},
    {"ZeroReadNext", " movwf X\n movf X,W\n btfsc STATUS,Z\n clrf Y\n clrf Z", nullptr},
    {"ZeroReadOnOneWayOfASkip", " movwf X\n movf X,W\n btfss PORTB,0\n clrf Y\n btfsc STATUS,Z\n clrf Z", nullptr},
    {"ZeroReadAfterAJump", " movwf X\n movf X,W\n goto L\n clrf Y\nL\n btfsc STATUS,Z\n clrf Z", nullptr},
    {"ZeroReadInACalledRoutine", " movwf X\n movf X,W\n call S\n clrf Y\nS\n btfsc STATUS,Z\n return", nullptr},
    {"ZeroPerhapsReadByTheCaller", " movwf X\n movf X,W\n return", nullptr},
    {"StatusCopied", " movwf X\n movf X,W\n swapf STATUS,W\n clrf Y", nullptr},
    {"SpecialRegister", " movwf PORTB\n movf PORTB,W\n clrf Z", nullptr},
    {"InstructionAfterASkip", " movf X,W\n btfss STATUS,C\n movf X,W\n clrf Y", nullptr},
    {"RegisterWrittenBetween", " movwf X\n incf X,F\n movf X,W\n clrf Y", nullptr},
    {"SameAddressWrittenBetween", " movwf X\n clrf XALIAS\n movf X,W\n clrf Y", nullptr},
    {"IndirectWriteBetween", " movwf X\n movwf INDF\n movf X,W\n clrf Y", nullptr},
    {"CallBetweenLiterals", " movlw 3\n call S\n movlw 3\n movwf X\nS\n return", nullptr},
    {"TestOfARegisterIsNoLoad", " movwf X\n movf X,F\n clrf Y", nullptr},
    {"InsideARelativeJump", " btfss STATUS,Z\n goto $+3\n movwf X\n movf X,W\n clrf Y", nullptr},
    {"InsideAComputedJump", " addwf PCL,F\n goto L0\nL0\n retlw 1", nullptr},
    {"JumpToTheNextLineAfterASkip", " btfss STATUS,C\n goto L\nL\n clrf Y", nullptr},
    {"JumpOverAnInstruction", " goto L\n nop\nL\n clrf Y", nullptr},
    {"JumpToAJumpToAnAddress", " goto A\n nop\nA\n goto $", nullptr},
    {"JumpToAReturnOnTheNextLine", " clrf X\n goto A\nA\n return", " clrf X\nA\n return"},
    {"JumpToAReturnOfTheLibrary", " goto A\n nop\n!A\n! return", nullptr},
    {"ReturnAfterALabelNamedElsewhere", " movlw low A\n movwf X\n goto $\nA\n return", nullptr},
    {"ReturnAfterAGuardedJump", " btfss STATUS,Z\n goto $\nA\n return", nullptr},
    {"ReturnAfterARelativeJump", " goto $+1\nA\n return", nullptr},
    {"ReturnAfterATable", " addwf PCL,F\n retlw 1\nA\n return", nullptr},
    {"BankselAfterALabel", " banksel X\n movwf X\nL\n banksel Y\n movwf Y", nullptr},
    {"BankselAfterACall", " banksel X\n call S\n banksel Y\nS\n return", nullptr},
    {"BankselOfAnotherBank", " banksel X\n movwf X\n banksel TRISB\n movwf TRISB", nullptr},
    {"BankselAfterABankBitWrite", " banksel X\n bsf STATUS,RP0\n banksel Y", nullptr},
    {"BankselAfterAnFsrWrite", " banksel X\n movwf FSR\n banksel Y", nullptr},
    {"BankselOfAnUnknownName", " banksel X\n banksel SOMETHING\n banksel SOMETHING", nullptr},
    {"BankselBeforeALabelAndABanksel", " movwf X\n banksel TRISB\nL\n banksel X\n movwf X", nullptr},
    {"BankselAfterASkipBeforeABanksel", " btfss X,0\n banksel TRISB\n banksel X\n movwf X", nullptr},
    {"BankselBeforeAnInstructionAndABanksel", " movwf X\n banksel TRISB\n clrf TRISB\n banksel X\n movwf X", nullptr},
    {"BankselBeforeACallAndABanksel", " banksel TRISB\n movlw 1\n call S\n banksel X\nS\n return", nullptr},
    {"BankselBeforeAProgramCounterWrite", " banksel TRISB\n movwf PCL\n banksel X\n movwf X", nullptr},
    {"BankKeptOverMovlb", " banksel X\n movwf X\n movlb 1\n banksel Y\n movwf Y", nullptr},
    {"CarryClearedBeforeAnAdditionWithCarry", " bcf STATUS,C\n addwfc X,F\n clrf Y", nullptr},
    {"ZeroStoreWhoseWIsTakenNext", " movlw 0\n banksel FAR\n movwf FAR\n movwf Y\n clrf Z", nullptr},
    {"ZeroStoreWhoseWIsTakenAfterAJump", " movlw 0\n banksel FAR\n movwf FAR\n goto L\n nop\nL\n movwf Y\n clrf Z",
     nullptr},
    {"ZeroStoreWhoseWIsTakenInARoutine", " movlw 0\n banksel FAR\n movwf FAR\n call S\n clrf Z\nS\n movwf Y\n return",
     nullptr},
    {"ZeroStoreWhoseZeroFlagIsRead", " movlw 0\n banksel FAR\n movwf FAR\n movlw 1\n btfsc STATUS,Z\n clrf Y\n clrf Z",
     nullptr},
    {"ZeroStoreWithALabelBetween", " movlw 0\n banksel FAR\nL\n movwf FAR\n movlw 1\n clrf Z", nullptr},
    {"ZeroStoreBeforeAReturn", " movlw 0\n banksel FAR\n movwf FAR\n return", nullptr},
    {"ZeroStoreOfTheLibrary", "! movlw 0\n! banksel FAR\n! movwf FAR\n! movlw 1\n! clrf Z", nullptr},
    {"LibraryLines", "!L0\n! goto L1\n!L1\n! movwf X\n! movf X,W\n! clrf Y\n! goto L2\n!L2\n! goto L0", nullptr},
};

// The rules that ask what W, the flags and the temporaries (T1, T1_H, T2) are still
// needed for. "goto $" ends a list where nothing is read any more; a list that just
// ends may go on anywhere, where everything is read.
const RuleCase kLivenessFiring[] = {
    {"WordShiftIntoItself",
     " movf PAT,W\n movwf T1\n movf PAT_H,W\n movwf T1_H\n bcf STATUS,C\n rlf T1,F\n rlf T1_H,F\n"
     " movf T1,W\n movwf PAT\n movf T1_H,W\n movwf PAT_H\n goto $",
     " bcf STATUS,C\n rlf PAT,F\n rlf PAT_H,F\n goto $"},
    {"WordShiftIntoAnotherWord",
     " movf PAT,W\n movwf T1\n movf PAT_H,W\n movwf T1_H\n bcf STATUS,C\n rlf T1,F\n rlf T1_H,F\n"
     " movf T1,W\n movwf X\n movf T1_H,W\n movwf Y\n goto $",
     " movf PAT,W\n movwf X\n movf PAT_H,W\n movwf Y\n bcf STATUS,C\n rlf X,F\n rlf Y,F\n goto $"},
    {"ByteAddedToAWord",
     " movf INDF,W\n addwf PAT,W\n movwf T1\n movf PAT_H,W\n btfsc STATUS,C\n incf PAT_H,W\n movwf T1_H\n"
     " movf T1,W\n movwf PAT\n movf T1_H,W\n movwf PAT_H\n goto $",
     " movf INDF,W\n addwf PAT,F\n btfsc STATUS,C\n incf PAT_H,F\n goto $"},
    {"BitCopiedThroughATemporary", " clrf T1\n btfsc PAT_H,7\n incf T1,F\n movf T1,W\n movwf X\n goto $",
     " clrf X\n btfsc PAT_H,7\n incf X,F\n goto $"},
    {"LiteralAddedThroughATemporary", " movf Y,W\n movwf T1\n movlw 11\n addwf T1,W\n movwf INDF\n goto $",
     " movf Y,W\n addlw 11\n movwf INDF\n goto $"},
    {"RegisterOredThroughATemporary", " movf Y,W\n movwf T1\n movf Z,W\n iorwf T1,W\n movwf X\n goto $",
     " movf Y,W\n iorwf Z,W\n movwf X\n goto $"},
    {"OperationIntoItsRegister", " decf X,W\n movwf X\n goto $", " decf X,F\n goto $"},
    {"LoadNeverRead", " movf X,W\n movlw 3\n movwf Y\n goto $", " movlw 3\n movwf Y\n goto $"},
    {"StoreOfWhatIsThere", " movf X,W\n movwf X\n addwf Y,F\n goto $", " movf X,W\n addwf Y,F\n goto $"},
    {"StoreRepeated", " movlw 3\n movwf X\n movwf X\n addwf Y,F\n goto $", " movlw 3\n movwf X\n addwf Y,F\n goto $"},
    {"TemporaryNeverRead", " movwf T2\n clrf Y\n goto $", " clrf Y\n goto $"},
    {"TemporaryNotNamedByTheCalledRoutine",
     " movwf T1\n movlw 11\n addwf T1,W\n call S\n goto $\nS\n movwf Y\n return",
     " addlw 11\n call S\n goto $\nS\n movwf Y\n return"},
    {"WLoadedFirstByTheCalledRoutine",
     " movf Y,W\n movwf T1\n incf T1,F\n movf T1,W\n movwf X\n call S\n goto $\nS\n movlw 1\n movwf Z\n clrf Y\n return",
     " movf Y,W\n movwf X\n incf X,F\n call S\n goto $\nS\n movlw 1\n movwf Z\n clrf Y\n return"},
    {"TemporaryDeadAroundALoop",
     "L\n movf Y,W\n movwf T1\n movlw 1\n addwf T1,W\n movwf X\n decfsz Z,F\n goto L\n goto $",
     "L\n movf Y,W\n addlw 1\n movwf X\n decfsz Z,F\n goto L\n goto $"},
};

// Working in the target directly moves its writes to an earlier point, and these cases show who
// would notice. An interrupt handler that reads X could run between the clrf and the incf and see
// the unfinished value; in BankSelectionBetween the clrf FAR would run before its bank is
// selected. TemporaryReadThroughItsAddress reads T1 by way of FSR and INDF, so the store counts
// although no later line names T1. LiteralFoldOfASubtraction has no addlw counterpart: subwf gives
// T1 - 11, while sublw 11 would give 11 - W, so 20 would yield -9 instead of 9.
const RuleCase kLivenessNotFiring[] = {
    {"CopyWhoseWIsReadAfter", " clrf T1\n btfsc PAT_H,7\n incf T1,F\n movf T1,W\n movwf X\n movwf Y\n goto $", nullptr},
    {"CopyWhoseZeroIsTestedAfter",
     " clrf T1\n btfsc PAT_H,7\n incf T1,F\n movf T1,W\n movwf X\n btfsc STATUS,Z\n clrf Y\n goto $", nullptr},
    {"CopyIntoAPort", " clrf T1\n btfsc PAT_H,7\n incf T1,F\n movf T1,W\n movwf PORTB\n goto $", nullptr},
    {"TargetReadBetween", " clrf T1\n incf T1,F\n movf PAT,W\n movwf Y\n movf T1,W\n movwf PAT\n goto $", nullptr},
    {"TargetWrittenBetween", " clrf T1\n incf T1,F\n clrf PAT\n movf T1,W\n movwf PAT\n goto $", nullptr},
    {"TargetReadUnderAnotherName", " clrf T1\n incf T1,F\n movf XALIAS,W\n movwf Y\n movf T1,W\n movwf X\n goto $",
     nullptr},
    {"IndirectReadBetween", " clrf T1\n incf T1,F\n movf INDF,W\n movwf Y\n movf T1,W\n movwf X\n goto $", nullptr},
    {"LabelBetween", " clrf T1\nL\n incf T1,F\n movf T1,W\n movwf X\n goto $", nullptr},
    {"CallBetween", " clrf T1\n incf T1,F\n call S\n movf T1,W\n movwf X\n goto $\nS\n clrf Y\n return", nullptr},
    {"BankSelectionBetween", " clrf T1\n incf T1,F\n banksel FAR\n movf T1,W\n movwf FAR\n goto $", nullptr},
    {"CopyAfterASkip", " clrf T1\n incf T1,F\n btfsc PORTB,0\n movf T1,W\n movwf X\n goto $", nullptr},
    {"TemporaryWrittenAfterASkip", " btfsc PORTB,0\n clrf T1\n incf T1,F\n movf T1,W\n movwf X\n goto $", nullptr},
    {"TemporaryReadLater", " clrf T1\n incf T1,F\n movf T1,W\n movwf X\n incf T1,W\n movwf Y\n goto $", nullptr},
    {"TemporaryReadAfterAJump",
     " clrf T1\n incf T1,F\n movf T1,W\n movwf X\n goto L\n nop\nL\n movf T1,W\n movwf Y\n goto $", nullptr},
    {"TemporaryReadOnTheSkippedWay",
     " clrf T1\n incf T1,F\n movf T1,W\n movwf X\n btfsc PORTB,0\n goto $\n movf T1,W\n movwf Y\n goto $", nullptr},
    {"TemporaryReadByTheCalledRoutine",
     " clrf T1\n incf T1,F\n movf T1,W\n movwf X\n call S\n goto $\nS\n movf T1,W\n movwf Y\n return", nullptr},
    {"TemporaryReadByARoutineTheCalledOneCalls",
     " movwf T1\n movlw 11\n addwf T1,W\n call S\n goto $\nS\n btfsc PORTB,0\n goto R\n return\nR\n movf T1,W\n movwf Y\n return",
     nullptr},
    // The routine's return may hand back the Z flag the copy sets.
    {"ZeroPerhapsHandedBackByTheCalledRoutine",
     " movf Y,W\n movwf T1\n incf T1,F\n movf T1,W\n movwf X\n call S\n goto $\nS\n movlw 1\n movwf Z\n return", nullptr},
    {"WReadByTheCalledRoutine",
     " movf Y,W\n movwf T1\n incf T1,F\n movf T1,W\n movwf X\n call S\n goto $\nS\n movwf Z\n clrf Y\n return", nullptr},
    {"WReadByTheCalledRoutineOnOneWay",
     " movf Y,W\n movwf T1\n incf T1,F\n movf T1,W\n movwf X\n call S\n goto $\nS\n btfsc PORTB,0\n movlw 1\n movwf Z\n"
     " clrf Y\n return",
     nullptr},
    {"TemporaryPerhapsReadByTheCaller", " clrf T1\n incf T1,F\n movf T1,W\n movwf X\n return", nullptr},
    {"TemporaryReadThroughItsAddress",
     " movlw T1\n movwf FSR\n movlw 5\n movwf T1\n movf INDF,W\n movwf Y\n goto $", nullptr},
    {"TargetNamedByTheInterruptHandler",
     " goto START\n org 4\n movf X,W\n movwf Y\n retfie\nSTART\n clrf T1\n btfsc PORTB,0\n incf T1,F\n"
     " movf T1,W\n movwf X\n goto $",
     nullptr},
    {"TargetNamedByTheInterruptHandlerUnderAnotherName",
     " goto START\n org 4\n movf XALIAS,W\n movwf Y\n retfie\nSTART\n clrf T1\n btfsc PORTB,0\n incf T1,F\n"
     " movf T1,W\n movwf X\n goto $",
     nullptr},
    {"LiteralFoldOfASubtraction", " movwf T1\n movlw 11\n subwf T1,W\n movwf Y\n goto $", nullptr},
    {"OperationIntoAPort", " incf PORTB,W\n movwf PORTB\n goto $", nullptr},
    {"OperationAfterASkip", " btfsc Y,0\n incf X,W\n movwf X\n goto $", nullptr},
    {"OperationWhoseWIsRead", " incf X,W\n movwf X\n movwf Y\n goto $", nullptr},
    {"ConditionalUpdateAfterAZeroTest", " movf X,W\n btfsc STATUS,Z\n incf X,W\n movwf X\n goto $", nullptr},
    {"StoreAfterASkippedLoad", " btfsc Y,0\n movf X,W\n movwf X\n movwf Z\n goto $", nullptr},
    {"LoadOfASpecialRegister", " movf PORTB,W\n movlw 3\n movwf Y\n goto $", nullptr},
    {"LoadBeforeAComputedJump", " movwf T1\n movf T1,W\n addwf PCL,F\n retlw 1\n retlw 2", nullptr},
    {"LibraryCopy", "! movwf T1\n! movlw 11\n! addwf T1,W\n! movwf INDF\n! goto $", nullptr},
};

// The lambda puts the case's name in place of a running number, which gives names such as
// Fires/PeepholeRule.RewritesOnlyWhereItIsSafe/LoadAfterStore. A single case can then be picked
// with a filter, and adding a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Fires, PeepholeRule, testing::ValuesIn(kFiring),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(DoesNotFire, PeepholeRule, testing::ValuesIn(kNotFiring),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
// The liveness tables use the same test body and the same facts as the first two; only the prefix
// tells them apart in the results.
INSTANTIATE_TEST_SUITE_P(LivenessFires, PeepholeRule, testing::ValuesIn(kLivenessFiring),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(LivenessDoesNotFire, PeepholeRule, testing::ValuesIn(kLivenessNotFiring),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The return value is a number of program words, not of list entries. The list brings three
// different rules together, so the sum also shows that their savings are added up.
TEST(Peephole, CountsTheWordsItSaves) {
  // A banksel fills one word per bank bit (one here), the goto and the load one each.
  InstructionList list = ListOf(" banksel X\n movwf X\n movf X,W\n banksel Y\n clrf Y\n goto L\nL\n sleep");
  // The movf goes because W still holds what was stored in X and clrf Y sets the zero flag again;
  // banksel Y goes because 0x21 lies in the bank of 0x20; the goto goes because L is the next
  // line. That makes 1 + 1 + 1 = 3.
  EXPECT_EQ(kestrel::ApplyPeephole(list, Facts()), 3);
  // The label L stays in the list although its only jump is gone.
  EXPECT_EQ(CodeOf(list), CodeOf(ListOf(" banksel X\n movwf X\n clrf Y\nL\n sleep")));
}

// A jump the rule rewrites is written like the code generators' lines.
TEST(Peephole, RewrittenJumpKeepsTheOutputFormat) {
  // The first nop keeps goto A from being a jump to the next line, which would be dropped instead
  // of redirected. The rewritten jump therefore remains the first entry, which the checks below
  // rely on.
  InstructionList list = ListOf(" goto A\n nop\nA\n goto B\n nop\nB\n sleep");
  kestrel::ApplyPeephole(list, Facts());
  // Compares the stored line itself, tabs included, where the table cases compare only what CodeOf
  // makes of a list.
  EXPECT_EQ(list[0].text, "\tgoto\tB");
  EXPECT_EQ(list[0].words, 1);
}

// On a whole program: /O0 gives the code generators' output, the default the shorter
// program, and both run to the same result in gpsim.
TEST(Peephole, SwitchTurnsThePassOff) {
  // TOTAL becomes 1 + 2 + ... + 10 = 55, and Y receives it only if the comparison of X with 3
  // holds. The two values together thus cover the loop, the addition and the branch, all of which
  // the pass may have shortened.
  const std::string source =
      "#chip 16F877A, 4\n"
      "DIR PORTB OUT\n"
      "TOTAL = 0\n"
      "FOR I = 1 TO 10\n"
      "  PORTB = I\n"
      "  TOTAL = TOTAL + I\n"
      "NEXT\n"
      "X = 3\n"
      "IF X = 3 THEN Y = TOTAL\n";
  // Indexed by the loop below: entry 0 is the default build, entry 1 the one with /O0.
  long lines[2] = {0, 0};
  for (int off = 0; off < 2; off++) {
    // A fresh directory for each round, so that the second build does not meet the files of the
    // first.
    bench::TempDir dir;
    const bench::Run run = bench::CompileAndSimulate(dir, source, {}, off ? "/O0" : "");
    // A failed build ends the test here, before variables are read from a run that did not take
    // place.
    ASSERT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis();
    EXPECT_EQ(run.Variable("TOTAL"), 55);
    EXPECT_EQ(run.Variable("Y"), 55);
    // Counts every line of the assembler text, not only instructions. That is enough here, since
    // both builds come from the same source and only the order of the two counts is compared.
    lines[off] = static_cast<long>(std::count(run.compilation.asmText.begin(), run.compilation.asmText.end(), '\n'));
  }
  // Strictly less: equal counts would mean that the switch made no difference, or that the pass
  // found nothing to shorten.
  EXPECT_LT(lines[0], lines[1]);
}

// The program's own PIC instructions stay as written, as the library's do: a load after
// a store is a cycle a program may count. The same instructions made by the compiler
// (X = 3 then Y = X) are shortened. (GOTO is a BASIC statement, not one of these.)
TEST(Peephole, TheProgramsOwnInstructionsStayAsWritten) {
  // The four instructions leave 5 in COUNT and in Y, replacing the 3 that Y = X had put there, and
  // the last statement makes Y 6. Had the instructions been lost, COUNT would still be 0 and Y
  // would end as 4.
  const std::string source =
      "#chip 16F877A, 4\n"
      "COUNT = 0\n"
      "X = 3\n"
      "Y = X\n"
      "movlw 5\n"
      "movwf COUNT\n"
      "movf COUNT,W\n"
      "movwf Y\n"
      "Y = Y + 1\n";
  bench::TempDir dir;
  const bench::Run run = bench::CompileAndRun(dir, source, {"COUNT", "Y"});
  ASSERT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis();
  const std::string& text = run.compilation.asmText;
  // The two lines must stand directly one after the other, as a store and a load of the same
  // register; from the compiler this pair would lose its second line. The text has tabs between
  // the fields and ends its lines with CR and LF, so a change of the output format also breaks
  // this search. The search for X below would then pass without having shown anything, which makes
  // this one its control.
  EXPECT_NE(text.find("\tmovwf\tCOUNT\r\n\tmovf\tCOUNT,W\r\n"), std::string::npos) << text;
  // the compiler's own store and load of X: the load goes
  EXPECT_EQ(text.find("\tmovwf\tX\r\n\tmovf\tX,W\r\n"), std::string::npos) << text;
  EXPECT_EQ(run.Variable("COUNT"), 5);
  // 5 from the program's own movwf Y, plus 1 from the BASIC statement after it, so the compiler's
  // code picks up the value the instructions stored.
  EXPECT_EQ(run.Variable("Y"), 6);
}

}  // namespace
