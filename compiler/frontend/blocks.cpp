/*
 * Gives each line a role for one block kind, then pairs openers with closers. MatchBlocks records
 * a whole range in one walk with a stack of open lines, while BlockEnd only counts depth to find
 * one closer. Both get roles from BlockRoleOf.
 */
#include "compiler/frontend/blocks.h"

#include "compiler/frontend/statements.h"

namespace kestrel {

namespace {

struct BlockWords {
  StatementKind opens, middle, closes;  // Empty where the block has no such line
};

BlockWords WordsOf(BlockKind kind) {
  using K = StatementKind;
  switch (kind) {
    case BlockKind::If: return {K::If, K::Else, K::EndIf};
    case BlockKind::Select: return {K::Select, K::Case, K::EndSelect};
    case BlockKind::Do: return {K::Do, K::Empty, K::Loop};
    case BlockKind::For: return {K::For, K::Empty, K::Next};
    case BlockKind::Sub: return {K::Sub, K::Empty, K::EndSub};
    case BlockKind::Function: return {K::Function, K::Empty, K::EndFunction};
  }
  return {K::Empty, K::Empty, K::Empty};
}

}  // namespace

BlockRole BlockRoleOf(const Statement& statement, BlockKind kind) {
  const BlockWords words = WordsOf(kind);
  const StatementKind k = statement.kind;
  // Must precede the comparisons: DO and FOR have Empty as their middle word, so an Empty line
  // would otherwise count as Middle.
  if (k == StatementKind::Empty) return BlockRole::None;
  if (k == words.opens) return BlockRole::Opens;
  if (k == words.middle || (kind == BlockKind::If && k == StatementKind::ElseIf)) return BlockRole::Middle;
  if (k == words.closes) return BlockRole::Closes;
  return BlockRole::None;
}

BlockRole BlockRoleOf(const std::string& line, BlockKind kind) { return BlockRoleOf(ReadStatement(line), kind); }

BlockMatch MatchBlocks(const TextList& lines, int first, int last, BlockKind kind) {
  BlockMatch m;
  const size_t size = static_cast<size_t>(last < 0 ? 0 : last) + 1;
  m.closeOf.assign(size, 0);
  m.depthOf.assign(size, 0);
  std::vector<int> open;
  for (int L = first; L <= last; L++) {
    switch (BlockRoleOf(lines.StatementAt(L), kind)) {
      case BlockRole::Opens:
        // Read before the push, so an outermost block gets depth 0.
        m.depthOf[L] = static_cast<int>(open.size());
        open.push_back(L);
        break;
      case BlockRole::Middle:
        if (!open.empty()) m.middlesOf[open.back()].push_back(L);
        break;
      case BlockRole::Closes:
        if (open.empty()) {
          m.unmatchedClosers.push_back(L);
        } else {
          m.closeOf[open.back()] = L;
          open.pop_back();
        }
        break;
      case BlockRole::None:
        break;
    }
  }
  // Pushed in walk order and never popped, so these line numbers ascend.
  m.unmatchedOpeners = open;
  return m;
}

int BlockEnd(const TextList& lines, int open, int last, BlockKind kind) {
  int depth = 0;
  for (int L = open; L <= last; L++) {
    const BlockRole role = BlockRoleOf(lines.StatementAt(L), kind);
    if (role == BlockRole::Opens) depth++;
    else if (role == BlockRole::Closes) depth--;
    if (depth == 0) return L;
  }
  return 0;
}

}  // namespace kestrel
