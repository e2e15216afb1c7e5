// The page selection pass on small instruction lists: where the selection lines go (before
// a skip, not after it), when PCLATH is set back, what an interrupt entry and a relative
// jump ask. nop lines carry the code into the next page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/backend/pages.h"
#include "compiler/driver/state.h"
#include "compiler/driver/writer.h"

namespace kestrel {
namespace {

// A chip of four pages (the 16F877A's code pages).
void FourPages(CompilerState& s) {
  for (int page = 0; page < 4; page++)
    s.Chip.codePages.push_back({"page" + std::to_string(page), {page * 2048, page * 2048 + 2047}, false});
}

void Program(CompilerState& s, const std::vector<std::string>& lines) {
  s.Program.clear();
  for (const std::string& line : lines) s.Program.push_back(ReadInstruction(FormatOutputLine(line), {}, 2));
  s.ProgramListed = true;
}

std::vector<std::string> Nops(int count) { return std::vector<std::string>(count, " nop"); }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The list's labels, instructions and directives, without the nop lines, as
// "label" and "mnemonic operands".
std::vector<std::string> Code(const CompilerState& s) {
  std::vector<std::string> code;
  for (const Instruction& e : s.Program) {
    if (e.kind == EntryKind::Label) code.push_back(e.label);
    if ((e.kind == EntryKind::Instruction && e.mnemonic != "nop") || e.kind == EntryKind::Directive)
      code.push_back(e.operands.empty() ? e.mnemonic : e.mnemonic + " " + e.operands);
  }
  return code;
}

// The enhanced core's own instructions are one word each, as gpasm writes them, so the
// page layout places the code after them where gpasm does; a banksel there is one movlb.
TEST(PageSelectionPass, EnhancedInstructionsAreOneWordEach) {
  for (const char* line : {" movlb 2", " movlp 8", " moviw FSR0++", " movwi 3[FSR1]", " addfsr FSR0, 1",
                           " addwfc X, F", " subwfb X, W", " lslf X, F", " lsrf X, F", " asrf X, W", " brw",
                           " callw", " bra $", " reset"}) {
    const Instruction entry = ReadInstruction(FormatOutputLine(line), {}, 1);
    EXPECT_EQ(entry.kind, EntryKind::Instruction) << line;
    EXPECT_EQ(entry.words, 1) << line;
  }
  EXPECT_EQ(ReadInstruction(FormatOutputLine(" banksel X"), {}, 1).words, 1);
}

TEST(PageSelectionPass, ProgramInPageZeroIsLeftAsItIs) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 0", " call FAR", " goto $"}, Nops(1000), {"BASPROGRAMEND", "FAR", " return"}}));
  const std::vector<std::string> before = Code(s);
  AddPageSelection(s);
  EXPECT_EQ(Code(s), before);
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(PageSelectionPass, SelectionGoesBeforeTheSkipAndIsSetBackLazily) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 0", "MAIN", " btfsc STATUS, Z", " goto FAR", " call FAR", " call FAR2", " goto MAIN",
                    "BASPROGRAMEND"},
                   Nops(2100),
                   {"FAR", " goto $", "FAR2", " return"}}));
  AddPageSelection(s);
  // The nop lines after BASPROGRAMEND run on into page 1, where FAR is: selected.
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "MAIN", "bsf PCLATH,3", "btfsc STATUS, Z",
                                               "goto FAR", "call FAR", "call FAR2", "bcf PCLATH,3",
                                               "goto MAIN", "BASPROGRAMEND", "bsf PCLATH,3", "FAR", "goto $", "FAR2",
                                               "return"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(PageSelectionPass, RoutineSetsItsOwnPageBackBeforeReturning) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 0", " call FAR", " call FILL", "BASPROGRAMEND", " goto $", "NEAR", " return", "FILL"},
                   Nops(4200), {" return", "FAR", " call NEAR", " return"}}));
  AddPageSelection(s);
  // FAR lies in page 2, so only bit 4 differs from page 0; NEAR gives back page 0. FILL
  // runs across two boundaries: after a call to it the page is unknown, and its return
  // sets its own page (2) first.
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "bsf PCLATH,4", "call FAR", "bcf PCLATH,4",
                                               "call FILL", "bcf PCLATH,3", "bcf PCLATH,4", "BASPROGRAMEND",
                                               "goto $", "NEAR", "return", "FILL", "bsf PCLATH,4",
                                               "return", "FAR", "bcf PCLATH,4", "call NEAR",
                                               "bsf PCLATH,4", "return"}));
}

// Laid out as written, SUB1 ends with its call into page 1 and its return on page 0's
// last word: selecting page 0 there would push the return into page 1. Page 1 is set
// again instead, so that the return and PCLATH agree; SUB1, now across the boundary,
// starts on page 1 in the next layout, and every caller sets its page back.
TEST(PageSelectionPass, ReturnOnAPagesLastWordAfterACallIntoTheNextPage) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 0", "MAIN", " call SUB1", " goto MAIN", " call SUB2", "BASPROGRAMEND", " goto $", "SUB1"},
                   Nops(2039), {" call SUB3", " return", "SUB2"}, Nops(10), {" return", "SUB3", " return"}}));
  AddPageSelection(s);
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "MAIN", "bsf PCLATH,3", "call SUB1", "bcf PCLATH,3",
                                               "goto MAIN", "bsf PCLATH,4", "call SUB2", "bcf PCLATH,4",
                                               "BASPROGRAMEND", "goto $", "org 2048", "SUB1", "bcf PCLATH,3",
                                               "bsf PCLATH,4", "call SUB3", "bsf PCLATH,3", "bcf PCLATH,4", "return",
                                               "org 4096", "SUB2", "return", "SUB3", "return"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(PageSelectionPass, InterruptEntryStartsWithThePageUnknown) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 4", "INTERRUPT", " call FAR", " retfie"}, Nops(2100), {"FAR", " return"}}));
  AddPageSelection(s);
  // Both bits are set (PCLATH holds whatever the interrupted code left), and the retfie
  // gets nothing: the handler's own exit code restores PCLATH. (The nop lines after it
  // fall into FAR with the page unknown.)
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 4", "INTERRUPT", "bsf PCLATH,3", "bcf PCLATH,4",
                                               "call FAR", "retfie", "bsf PCLATH,3", "bcf PCLATH,4", "FAR", "return"}));
}

TEST(PageSelectionPass, SelectionWithinARelativeJumpIsAnError) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 0", " goto $+3", " call FAR", " nop", " goto $"}, Nops(2100), {"FAR", " return"}}));
  AddPageSelection(s);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_NE(s.ErrorMessages[1].find("A page selection lies within the reach of the relative jump: $+3"),
            std::string::npos)
      << s.ErrorMessages[1];
}

TEST(PageSelectionPass, RoutineThatWouldCrossABoundaryStartsOnTheNextPage) {
  CompilerState s;
  FourPages(s);
  Program(s, Join({{" ORG 0", " call SUB1"}, Nops(2030), {"BASPROGRAMEND", " goto $", "SUB1"}, Nops(40),
                   {" return"}}));
  AddPageSelection(s);
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "bsf PCLATH,3", "call SUB1", "bcf PCLATH,3",
                                               "BASPROGRAMEND", "goto $", "org 2048", "SUB1", "return"}));
}

// The enhanced core selects a page with one movlp (PCLATH = page * 8) where the classic
// core sets or clears each page bit that differs.
void EnhancedFourPages(CompilerState& s) {
  FourPages(s);
  s.Chip.core = ChipCore::Enhanced;
}

TEST(PageSelectionPass, EnhancedCoreSelectsWithOneMovlpBeforeTheSkip) {
  CompilerState s;
  EnhancedFourPages(s);
  Program(s, Join({{" ORG 0", "MAIN", " btfsc STATUS, Z", " goto FAR", " call FAR", " call FAR2", " goto MAIN",
                    "BASPROGRAMEND"},
                   Nops(2100),
                   {"FAR", " goto $", "FAR2", " return"}}));
  AddPageSelection(s);
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "MAIN", "movlp 8", "btfsc STATUS, Z", "goto FAR",
                                               "call FAR", "call FAR2", "movlp 0", "goto MAIN", "BASPROGRAMEND",
                                               "movlp 8", "FAR", "goto $", "FAR2", "return"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(PageSelectionPass, EnhancedCoreRoutinesSetTheirPageBackWithMovlp) {
  CompilerState s;
  EnhancedFourPages(s);
  Program(s, Join({{" ORG 0", " call FAR", " call FILL", "BASPROGRAMEND", " goto $", "NEAR", " return", "FILL"},
                   Nops(4200), {" return", "FAR", " call NEAR", " return"}}));
  AddPageSelection(s);
  // From an unknown page (after FILL, which runs across two boundaries) one movlp too.
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "movlp 16", "call FAR", "movlp 0", "call FILL", "movlp 0",
                                               "BASPROGRAMEND", "goto $", "NEAR", "return", "FILL", "movlp 16",
                                               "return", "FAR", "movlp 0", "call NEAR", "movlp 16", "return"}));
}

TEST(PageSelectionPass, EnhancedInterruptEntrySelectsWithMovlp) {
  CompilerState s;
  EnhancedFourPages(s);
  Program(s, Join({{" ORG 4", "INTERRUPT", " call FAR", " retfie"}, Nops(2100), {"FAR", " return"}}));
  AddPageSelection(s);
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 4", "INTERRUPT", "movlp 8", "call FAR", "retfie", "movlp 8",
                                               "FAR", "return"}));
}

// A movlp that the code writes itself names the page from then on.
TEST(PageSelectionPass, MovlpInTheCodeIsFollowed) {
  CompilerState s;
  EnhancedFourPages(s);
  Program(s, Join({{" ORG 0", " movlp 8", " call FAR", "BASPROGRAMEND", " goto $"}, Nops(2100), {"FAR", " return"}}));
  AddPageSelection(s);
  // (The nop lines after the program's end fall into FAR: selected.)
  EXPECT_EQ(Code(s), (std::vector<std::string>{"org 0", "movlp 8", "call FAR", "movlp 0", "BASPROGRAMEND", "goto $",
                                               "movlp 8", "FAR", "return"}));
}

}  // namespace
}  // namespace kestrel
