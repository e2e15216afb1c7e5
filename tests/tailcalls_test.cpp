// The ends of routines on small instruction lists: a call before a return as a jump, and
// code after a jump that nothing can reach; and the places where either would change
// what the program does.
#include <gtest/gtest.h>

#include <string>

#include "compiler/backend/tailcalls.h"
#include "support/lists.h"

namespace kestrel {
namespace {

std::string Shortened(const std::string& program, int* saved = nullptr) {
  InstructionList list = bench::ListOf(program, 2, 1);
  size_t mark = 0;
  const int words = ShortenRoutineEndsOf(list, mark);
  if (saved) *saved = words;
  return bench::CodeOf(list);
}

struct EndCase {
  const char* name;
  const char* program;
  const char* expected;  // the code afterwards; nullptr when it stays as it was
  int saved;
};

const EndCase kEndCases[] = {
    {"CallBeforeReturn", "R\n movlw 1\n call SEND\n return\n", "R\n movlw 1\n goto SEND\n", 1},
    {"CommentBetween", "R\n call SEND\n; a comment\n return\n", "R\n goto SEND\n", 1},
    // The skip passes over the jump to the return, which must stay.
    {"SkipBeforeTheCall", "R\n btfsc X,0\n call SEND\n return\n", "R\n btfsc X,0\n goto SEND\n return\n", 0},
    // The return is a label's: other ways lead to it.
    {"LabelBeforeTheReturn", "R\n call SEND\nDONE\n return\n", nullptr, 0},
    {"RelativeCall", "R\n call $+2\n return\n", nullptr, 0},
    {"CallThenOther", "R\n call SEND\n movwf X\n return\n", nullptr, 0},
    // A relative jump lands on the return after the call.
    {"ReturnReachedByARelativeJump", "R\n btfss X,0\n goto $+2\n call SEND\n return\n",
     "R\n btfss X,0\n goto $+2\n goto SEND\n return\n", 0},
    {"ReturnAfterAGoto", "R\n goto SEND\n return\nNEXT\n return\n", "R\n goto SEND\nNEXT\n return\n", 1},
    // Other code after a jump may be the program's padding or data: it stays.
    {"OtherCodeAfterAGoto", "R\n goto SEND\n nop\n return\n", nullptr, 0},
    {"GuardedGotoKeepsWhatFollows", "R\n btfsc X,0\n goto SEND\n return\n", nullptr, 0},
    // goto $+1 pads two cycles: the entry after it is its target.
    {"PaddingJump", "R\n goto $+1\n nop\n return\n", nullptr, 0},
    {"DirectiveAfterTheGoto", " goto START\n ORG 4\n movwf W_SAVE\n", nullptr, 0},
    // The entries of a jump table are reached through PCL.
    {"JumpTable", "T\n addwf PCL,F\n goto A\n goto B\n call C\n return\n", nullptr, 0},
    {"TableOfReturns", "T\n movwf PCL\n retlw 1\n retlw 2\n return\n", nullptr, 0},
};

TEST(RoutineEnds, Cases) {
  for (const EndCase& c : kEndCases) {
    int saved = -1;
    const std::string after = Shortened(c.program, &saved);
    const std::string expected = c.expected ? c.expected : bench::CodeOf(bench::ListOf(c.program, 2, 1));
    EXPECT_EQ(after, expected) << c.name;
    EXPECT_EQ(saved, c.saved) << c.name;
  }
}

TEST(RoutineEnds, TheMarkMovesWithTheEntriesBeforeIt) {
  InstructionList list = bench::ListOf("R\n call SEND\n return\nMAIN\n movlw 1\n", 2, 1);
  size_t mark = 0;
  while (mark < list.size() && list[mark].label != "MAIN") mark++;
  ASSERT_LT(mark, list.size());
  ShortenRoutineEndsOf(list, mark);
  EXPECT_EQ(list[mark].label, "MAIN");
}

}  // namespace
}  // namespace kestrel
