// Pairing of block lines: IF ... END IF (with its ELSE IF and ELSE lines), SELECT CASE ...
// END SELECT (with its CASE lines), DO ... LOOP, FOR ... NEXT, SUB ... END SUB and
// FUNCTION ... END FUNCTION. Every pass that needs to know which line closes which
// block asks here, so that all passes pair blocks the same way.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "compiler/driver/tables.h"

namespace kestrel {

struct Statement;  // compiler/frontend/statements.h

enum class BlockKind { If, Select, Do, For, Sub, Function };

// What a line is to blocks of one kind, told by its statement record
// (compiler/frontend/statements.h), whose kinds follow the leading keyword as a whole
// word in any letter case: "NEXT" and "NEXT I" close a FOR, NEXTVAL = 1 does not. FOR,
// IF, SUB, FUNCTION, SELECT CASE and CASE open a block (or go on with one) only with
// something after a blank; DO, LOOP and NEXT also alone. ELSE (and so ELSE IF), END IF
// and END SELECT end at any character that cannot continue a name (END IF: ...).
// Loading pairs the SUB and END SUB lines as it reads the source and takes them out
// (FUNCTION blocks become SUB blocks there), so the passes meet no SUB blocks; the Sub
// and Function kinds pair them in lists that still hold them. The walks below read each
// line's record from the line store, which keeps it while the line stays as it is.
enum class BlockRole { None, Opens, Middle, Closes };
BlockRole BlockRoleOf(const std::string& line, BlockKind kind);
BlockRole BlockRoleOf(const Statement& statement, BlockKind kind);

// The blocks of one kind among lines first to last of a list, paired by one walk down
// them: a closing line closes the innermost block still open. Indexed by line number.
struct BlockMatch {
  std::vector<int> closeOf;  // opening line -> its closing line; 0 when none (and for other lines)
  std::vector<int> depthOf;  // opening line -> how many blocks of the kind are open around it
  std::map<int, std::vector<int>> middlesOf;  // IF line -> its ELSE lines, SELECT -> its CASEs
  std::vector<int> unmatchedOpeners;          // opening lines without a closing line, in order
  std::vector<int> unmatchedClosers;          // closing lines without an open block, in order
};
BlockMatch MatchBlocks(const TextList& lines, int first, int last, BlockKind kind);

// The line that closes the block opened at line open, looking no further than last
// (the lines above open play no part); 0 when there is none. Costs the block's length.
int BlockEnd(const TextList& lines, int open, int last, BlockKind kind);

}  // namespace kestrel
