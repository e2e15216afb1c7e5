#include "compiler/frontend/blocks.h"

#include <cstring>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// How the keyword must end for the line to count.
enum class WordEnd {
  Blank,         // a blank follows: the statement has more to it (FOR I = ..., IF A THEN)
  BlankOrLine,   // a blank or the end of the line follows (DO, DO WHILE A)
  NotNameChar,   // no character that could continue a name follows (END IF, END IF:)
};

struct BlockWord {
  BlockKind kind;
  BlockRole role;
  const char* word;  // in capitals
  WordEnd end;
};

constexpr BlockWord kBlockWords[] = {
    {BlockKind::If, BlockRole::Opens, "IF", WordEnd::Blank},
    {BlockKind::If, BlockRole::Middle, "ELSE", WordEnd::NotNameChar},
    {BlockKind::If, BlockRole::Closes, "END IF", WordEnd::NotNameChar},
    {BlockKind::Select, BlockRole::Opens, "SELECT CASE", WordEnd::Blank},
    {BlockKind::Select, BlockRole::Middle, "CASE", WordEnd::Blank},
    {BlockKind::Select, BlockRole::Closes, "END SELECT", WordEnd::NotNameChar},
    {BlockKind::Do, BlockRole::Opens, "DO", WordEnd::BlankOrLine},
    {BlockKind::Do, BlockRole::Closes, "LOOP", WordEnd::BlankOrLine},
    {BlockKind::For, BlockRole::Opens, "FOR", WordEnd::Blank},
    {BlockKind::For, BlockRole::Closes, "NEXT", WordEnd::BlankOrLine},
    {BlockKind::Sub, BlockRole::Opens, "SUB", WordEnd::Blank},
    {BlockKind::Sub, BlockRole::Closes, "END SUB", WordEnd::NotNameChar},
    {BlockKind::Function, BlockRole::Opens, "FUNCTION", WordEnd::Blank},
    {BlockKind::Function, BlockRole::Closes, "END FUNCTION", WordEnd::NotNameChar},
};

// Tested in place, without a copy of the line: the passes ask about every line.
bool BeginsWithKeyword(const std::string& line, const char* word, WordEnd end) {
  const size_t length = std::strlen(word);
  if (line.size() < length) return false;
  for (size_t i = 0; i < length; i++)
    if (UpperChar(line[i]) != word[i]) return false;
  if (line.size() == length) return end != WordEnd::Blank;
  const char next = line[length];
  if (end == WordEnd::NotNameChar) return !ContinuesWord(next);
  return next == ' ';
}

}  // namespace

BlockRole BlockRoleOf(const std::string& line, BlockKind kind) {
  for (const BlockWord& w : kBlockWords)
    if (w.kind == kind && BeginsWithKeyword(line, w.word, w.end)) return w.role;
  return BlockRole::None;
}

BlockMatch MatchBlocks(const TextList& lines, int first, int last, BlockKind kind) {
  BlockMatch m;
  const size_t size = static_cast<size_t>(last < 0 ? 0 : last) + 1;
  m.closeOf.assign(size, 0);
  m.depthOf.assign(size, 0);
  std::vector<int> open;
  for (int L = first; L <= last; L++) {
    switch (BlockRoleOf(lines[L], kind)) {
      case BlockRole::Opens:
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
  m.unmatchedOpeners = open;
  return m;
}

int BlockEnd(const TextList& lines, int open, int last, BlockKind kind) {
  int depth = 0;
  for (int L = open; L <= last; L++) {
    const BlockRole role = BlockRoleOf(lines[L], kind);
    if (role == BlockRole::Opens) depth++;
    else if (role == BlockRole::Closes) depth--;
    if (depth == 0) return L;
  }
  return 0;
}

}  // namespace kestrel
