#include <gtest/gtest.h>

#include <string>

#include "compiler/frontend/blocks.h"

namespace kestrel {
namespace {

// The program's lines, separated by '|', as lines 1, 2, ... of a list.
TextList Lines(const std::string& program, int& count) {
  TextList lines;
  count = 0;
  size_t from = 0;
  while (true) {
    const size_t bar = program.find('|', from);
    lines[++count] = program.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (bar == std::string::npos) return lines;
    from = bar + 1;
  }
}

// The match as "open-close" for every paired block in the order of its opening line,
// "open-close/middle" for an IF with an ELSE, "open@depth" for nested ones, then
// "open:" for the unmatched openers and "stray:" for the unmatched closers.
std::string Shown(const BlockMatch& m) {
  std::string out;
  auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " ") + item; };
  for (size_t L = 1; L < m.closeOf.size(); L++) {
    if (m.closeOf[L] == 0) continue;
    std::string item = std::to_string(L) + "-" + std::to_string(m.closeOf[L]);
    auto middles = m.middlesOf.find(L);
    if (middles != m.middlesOf.end())
      for (int middle : middles->second) item += "/" + std::to_string(middle);
    if (m.depthOf[L] > 0) item += "@" + std::to_string(m.depthOf[L]);
    add(item);
  }
  for (int L : m.unmatchedOpeners) add("open:" + std::to_string(L) + "@" + std::to_string(m.depthOf[L]));
  for (int L : m.unmatchedClosers) add("stray:" + std::to_string(L));
  return out;
}

struct BlockCase {
  BlockKind kind;
  const char* program;
  const char* pairs;
};

const BlockCase kCases[] = {
    // Plain and nested blocks of every kind.
    {BlockKind::For, "FOR I = 1 TO 3|X = X + 1|NEXT", "1-3"},
    {BlockKind::For, "FOR I = 1 TO 3|FOR J = 1 TO 2|NEXT J|NEXT I", "1-4 2-3@1"},
    {BlockKind::Do, "DO|DO WHILE A < 3|LOOP|LOOP UNTIL B = 1", "1-4 2-3@1"},
    {BlockKind::If, "IF A = 1 THEN|IF B = 2 THEN|END IF|IF C THEN|END IF|END IF", "1-6 2-3@1 4-5@1"},
    {BlockKind::If, "IF A THEN|X = 1|ELSE|X = 2|END IF", "1-5/3"},
    {BlockKind::If, "IF A THEN|IF B THEN|ELSE|END IF|ELSE|END IF", "1-6/5 2-4/3@1"},
    {BlockKind::If, "IF A THEN|ELSE IF B THEN|X = 1|ELSE|END IF", "1-5/2/4"},
    {BlockKind::Select, "SELECT CASE K|CASE 1|SELECT CASE J|CASE ELSE|END SELECT|CASE 2, 3|END SELECT",
     "1-7/2/6 3-5/4@1"},
    {BlockKind::Select, "SELECT CASE K|CASEY = 1|CASE|END SELECTED = 1|END SELECT", "1-5"},
    {BlockKind::Sub, "SUB SHOW(A)|X = A|END SUB|SUB OTHER|END SUB", "1-3 4-5"},
    {BlockKind::Function, "FUNCTION TWICE(A)|TWICE = A + A|END FUNCTION", "1-3"},
    // Letter case does not matter; END IF ends at anything that cannot continue a name.
    {BlockKind::For, "for i = 1 to 2|next i", "1-2"},
    {BlockKind::If, "If A Then|End If", "1-2"},
    {BlockKind::If, "IF A THEN|END IF: X = 1", "1-2"},
    // Openers without a closer: the inner one is closed first, the outer stays open.
    {BlockKind::For, "FOR I = 1 TO 3|FOR J = 1 TO 3|NEXT", "2-3@1 open:1@0"},
    {BlockKind::Do, "DO|DO|LOOP|DO", "2-3@1 open:1@0 open:4@1"},
    {BlockKind::If, "IF A THEN|X = 1", "open:1@0"},
    // Closers without an opener.
    {BlockKind::For, "NEXT|FOR I = 1 TO 2|NEXT|NEXT", "2-3 stray:1 stray:4"},
    {BlockKind::Do, "LOOP|DO|LOOP", "2-3 stray:1"},
    {BlockKind::If, "END IF|IF A THEN|END IF|END IF|IF B THEN", "2-3 open:5@0 stray:1 stray:4"},
    {BlockKind::Sub, "END SUB|SUB A|END SUB", "2-3 stray:1"},
    // Keywords inside names are names.
    {BlockKind::For, "FOR I = 1 TO 3|NEXTVAL = I|FORMAT = 1|NEXT", "1-4"},
    {BlockKind::Do, "DO|LOOPY = 1|DONE = 1|DOWN = 2|LOOP", "1-5"},
    {BlockKind::If, "IF A THEN|ENDIFFY = 1|END IFFY = 1|IFFY = 2|ELSEWHERE = 1|END IF", "1-6"},
    {BlockKind::Sub, "SUB A|SUBTOTAL = 1|END SUBS = 2|END SUB", "1-4"},
    // A keyword that needs more after it is no opener alone; one written with its
    // condition or variable is.
    {BlockKind::For, "FOR|NEXT", "stray:2"},
    {BlockKind::If, "IF|END IF", "stray:2"},
    {BlockKind::If, "IFA = 1|END IF", "stray:2"},
    // Each walk sees its own kind only.
    {BlockKind::Do, "FOR I = 1 TO 2|DO|NEXT|LOOP", "2-4"},
    {BlockKind::For, "DO|FOR I = 1 TO 2|LOOP|NEXT", "2-4"},
};

TEST(BlockMatcher, PairsEachKindOfBlock) {
  for (const BlockCase& c : kCases) {
    int count = 0;
    const TextList lines = Lines(c.program, count);
    EXPECT_EQ(Shown(MatchBlocks(lines, 1, count, c.kind)), c.pairs) << c.program;
  }
}

TEST(BlockMatcher, WalksOnlyTheLinesAskedFor) {
  int count = 0;
  const TextList lines = Lines("NEXT|FOR I = 1 TO 2|NEXT|FOR J = 1 TO 2", count);
  EXPECT_EQ(Shown(MatchBlocks(lines, 2, 3, BlockKind::For)), "2-3");
  EXPECT_EQ(Shown(MatchBlocks(lines, 1, 0, BlockKind::For)), "");
}

// BlockEnd answers for one block, from its opening line on, as MatchBlocks pairs it.
TEST(BlockMatcher, BlockEndFindsTheCloserOfOneBlock) {
  struct EndCase {
    const char* program;
    int open, end;
  };
  const EndCase cases[] = {
      {"DO|DO|LOOP|LOOPY = 1|LOOP", 1, 5},
      {"DO|DO|LOOP|LOOP", 2, 3},
      {"DO|DO|LOOP", 1, 0},
      {"LOOP|DO WHILE A|LOOP", 2, 3},
      {"X = 1|LOOP", 1, 1},  // not an opener: the block is the line itself
  };
  for (const EndCase& c : cases) {
    int count = 0;
    const TextList lines = Lines(c.program, count);
    EXPECT_EQ(BlockEnd(lines, c.open, count, BlockKind::Do), c.end) << c.program << " from " << c.open;
    if (c.end > 0 && c.end != c.open) {
      EXPECT_EQ(MatchBlocks(lines, c.open, count, BlockKind::Do).closeOf[c.open], c.end) << c.program;
    }
  }
}

TEST(BlockMatcher, TellsTheRoleOfALine) {
  EXPECT_EQ(BlockRoleOf("NEXT", BlockKind::For), BlockRole::Closes);
  EXPECT_EQ(BlockRoleOf("NEXT I", BlockKind::For), BlockRole::Closes);
  EXPECT_EQ(BlockRoleOf("NEXTVAL = 1", BlockKind::For), BlockRole::None);
  EXPECT_EQ(BlockRoleOf("NEXT", BlockKind::Do), BlockRole::None);
  EXPECT_EQ(BlockRoleOf("ELSE", BlockKind::If), BlockRole::Middle);
  EXPECT_EQ(BlockRoleOf("END IF", BlockKind::If), BlockRole::Closes);
  EXPECT_EQ(BlockRoleOf("END IFFY", BlockKind::If), BlockRole::None);
  EXPECT_EQ(BlockRoleOf("", BlockKind::If), BlockRole::None);
  EXPECT_EQ(BlockRoleOf("END FUNCTION", BlockKind::Function), BlockRole::Closes);
}

}  // namespace
}  // namespace kestrel
