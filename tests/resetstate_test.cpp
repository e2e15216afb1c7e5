// Writes of the direction registers that a reset made already, on small instruction
// lists: which go in the straight run from the reset entry, and which stay because the
// register may have changed or the run can no longer be followed.
#include <gtest/gtest.h>

#include <string>

#include "compiler/backend/resetstate.h"
#include "support/bench.h"
#include "support/lists.h"

namespace kestrel {
namespace {

// A 16F877A-like chip: TRISA with six direction bits, TRISB with eight, TRISE with
// three and PSPMODE beside them.
ResetStateFacts Facts() {
  ResetStateFacts facts;
  facts.directions = {{0x85, {0x3F, true}}, {0x86, {0xFF, true}}, {0x89, {0x07, false}}};
  facts.addresses = {{"TRISA", 0x85}, {"TRISB", 0x86},  {"TRISE", 0x89}, {"DIRB", 0x86},
                     {"INTCON", 0x0B}, {"STATUS", 0x03}, {"PORTB", 0x06}, {"X", 0x20}};
  facts.untouchedFiles = {2};
  facts.calibrationWord = 0x3FF;
  return facts;
}

// The vectors and the start-up, `body` as the first statements, and the program's end.
std::string Program(const std::string& body, const std::string& after = "") {
  return " ORG 0\n goto SystemInitialise\n ORG 4\n retfie\nSystemInitialise\n movlw 7\n movwf X\n" + body +
         "BASPROGRAMEND\n sleep\n goto $\n" + after;
}

std::string Dropped(const std::string& program) {
  InstructionList list = bench::ListOf(program, 2, 1);
  DropResetStateWrites(list, Facts(), 0);
  return bench::CodeOf(list);
}

std::string Unchanged(const std::string& program) { return bench::CodeOf(bench::ListOf(program, 2, 1)); }

TEST(ResetState, WritesOfTheResetValueGo) {
  const struct {
    const char* what;
    std::string body, left;
  } cases[] = {
      {"the first DIR IN", " bsf TRISB,0\n bcf TRISB,1\n", " bcf TRISB,1\n"},
      {"a whole port as input, W loaded again after", " movlw 255\n movwf TRISB\n movlw 5\n movwf X\n",
       " movlw 5\n movwf X\n"},
      {"two ports from one W", " movlw 255\n movwf TRISA\n movwf TRISB\n clrw\n movwf X\n", " clrw\n movwf X\n"},
      {"another register written between", " bcf TRISB,0\n bsf TRISA,1\n bsf TRISB,2\n", " bcf TRISB,0\n bsf TRISB,2\n"},
      {"a direction bit beside PSPMODE", " bsf TRISE,0\n", ""},
      {"the store goes, its W stays for the copy", " movlw 255\n movwf TRISB\n movwf X\n", " movlw 255\n movwf X\n"},
      {"after the call of the calibration word", " call 0x3FF\n movwf X\n bsf TRISB,0\n", " call 0x3FF\n movwf X\n"},
      {"an interrupt disabled, a label nothing names", " bcf INTCON,GIE\nHERE\n bsf TRISB,0\n", " bcf INTCON,GIE\nHERE\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Dropped(Program(c.body)), Unchanged(Program(c.left))) << c.what;
}

TEST(ResetState, WritesThatMayMatterStay) {
  const struct {
    const char* why;
    std::string body, after = "";
  } cases[] = {
      {"after a bcf of the same register", " bcf TRISB,0\n bsf TRISB,0\n bsf TRISB,3\n"},
      {"after the register's write under another name", " clrf DIRB\n bsf TRISB,0\n"},
      {"after a label a jump names", "LOOP\n bsf TRISB,0\n goto LOOP\n"},
      {"after a call", " call SETUP\n bsf TRISB,0\n"},
      {"after a call of another address", " call 0x3FE\n bsf TRISB,0\n"},
      {"after an indirect write", " clrf INDF\n bsf TRISB,0\n"},
      {"after an indirect bit set", " bsf INDF,0\n bsf TRISB,1\n"},
      {"after an interrupt enable", " bsf INTCON,GIE\n bsf TRISB,0\n"},
      {"after a skip, and what follows it", " btfss PORTB,1\n bsf TRISB,0\n bsf TRISB,1\n"},
      {"a register named by a number", " movwf 0x86\n bsf TRISB,0\n"},
      {"the program's own assembler", "! bsf TRISB,0\n"},
      {"a relative jump back to it", " bsf TRISB,0\n goto $-1\n"},
      {"PSPMODE set with the direction bits", " movlw 255\n movwf TRISE\n"},
      {"PSPMODE itself", " bsf TRISE,4\n bsf TRISE,0\n"},
      {"W not 255", " movlw 254\n movwf TRISB\n"},
      {"W 255 again after a bcf of the register", " bcf TRISB,0\n movlw 255\n movwf TRISB\n"},
      {"a start-up the program jumps to again", " bsf TRISB,0\n", " goto SystemInitialise\n"},
  };
  for (const auto& c : cases) {
    const std::string program = Program(c.body, c.after);
    EXPECT_EQ(Dropped(program), Unchanged(program)) << c.why;
  }
}

TEST(ResetState, TheIndexOfTheProgramMovesWithTheDroppedLoads) {
  InstructionList list = bench::ListOf(Program(" movlw 255\n movwf TRISB\n movlw 5\n movwf X\n"), 2, 1);
  size_t mark = 0;
  while (list[mark].mnemonic != "movlw" || list[mark].operands != "5") mark++;
  const size_t gone = DropResetStateWrites(list, Facts(), mark);
  EXPECT_EQ(gone, 1u);
  EXPECT_EQ(list[mark - gone].operands, "5");
  // The store leaves a comment in its place, naming what went.
  bool noted = false;
  for (const Instruction& e : list) noted |= e.kind == EntryKind::Comment && e.text.find("movwf TRISB") != std::string::npos;
  EXPECT_TRUE(noted);
}

// The chip's own file decides the direction bits: the 16F877A's TRISE also holds
// PSPMODE, so DIR PORTE IN sets its direction bits alone, which is kept, while TRISC's
// 255 goes; /O0 keeps both.
TEST(ResetState, TheChipFileNamesTheDirectionBits) {
  const std::string source = "#chip 16F877A, 4\nDIR PORTC IN\nDIR PORTE IN\nDIR PORTB.0 IN\nX = PORTB\n";
  bench::TempDir dir;
  const std::string code = bench::Compile(dir, source).asmText;
  EXPECT_EQ(code.find("\tmovwf\tTRISC"), std::string::npos) << code;
  EXPECT_NE(code.find("\tmovlw\t7\r\n\tiorwf\tTRISE,F"), std::string::npos) << code;
  EXPECT_EQ(code.find("\tbsf\tTRISB,0"), std::string::npos) << code;
  const std::string plain = bench::Compile(dir, source, "prog.bas", "/O0").asmText;
  EXPECT_NE(plain.find("TRISC"), std::string::npos);
  EXPECT_NE(plain.find("\tbsf\tTRISB,0"), std::string::npos) << plain;
}

}  // namespace
}  // namespace kestrel
