// IF condition THEN ... END IF blocks.
//
// Whole scans of the program convert the outermost blocks they meet; the blocks nested
// in them become outermost for the next scan. So outer blocks get the lower numbers.
#include <string>
#include <unordered_set>
#include <vector>

#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/condition.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The condition of an IF line: the text after "IF " up to the first THEN.
std::string IfCondition(CompilerState& s, const std::string& line) {
  std::string rest = Mid(line, 4);
  int then = InStr(UCase(rest), "THEN");
  if (then == 0) {
    // A block IF without THEN: take the rest of the line, so the block still pairs
    // with its END IF.
    AddError(s, "Missing THEN in IF command! Command:" + line);
    return rest;
  }
  return Left(rest, then - 1);
}

// Replaces the IF line at L by its condition code and the jump to its label; returns
// the position of the jump line.
int CompileIfLine(CompilerState& s, int L, std::vector<std::string>& ifLines) {
  ifLines.push_back(s.ProgramLines[L]);
  std::string condition = IfCondition(s, s.ProgramLines[L]);
  s.IfCount++;
  s.ConditionLineCount = 0;  // the compiler resets it too; never count stale lines
  CompileCondition(s, condition, "FALSE");
  s.ConditionLineCount++;
  s.ConditionLines[s.ConditionLineCount] = " goto ENDIF" + IntText(s.IfCount);
  return L + ReplaceLineBy(s, L, ConditionCode(s)) - 1;
}

// "IF " at the start of a line, in any letter case (tested without copying the line:
// a scan looks at every line of the program).
bool IsIfLine(const std::string& line) {
  return line.size() >= 3 && (line[0] == 'I' || line[0] == 'i') && (line[1] == 'F' || line[1] == 'f') &&
         line[2] == ' ';
}

bool IsEndIfLine(const std::string& line) { return line.compare(0, 6, "END IF") == 0; }

// One scan from line start; true when it converted an IF line. start moves on to the
// first IF or END IF line met: the lines before it hold neither, and later scans leave
// them as they are, so they need not be looked at again.
bool ConvertOutermostIfs(CompilerState& s, std::vector<std::string>& ifLines, int& start) {
  int depth = 0;
  bool converted = false;
  bool startFound = false;
  for (int L = start; L <= s.ProgramLineCount; L++) {
    if (!startFound && (IsIfLine(s.ProgramLines[L]) || IsEndIfLine(s.ProgramLines[L]))) {
      start = L;
      startFound = true;
    }
    if (IsIfLine(s.ProgramLines[L])) {
      depth++;
      if (depth == 1) {
        L = CompileIfLine(s, L, ifLines);
        converted = true;
      }
    }
    if (IsEndIfLine(s.ProgramLines[L])) {
      depth--;
      if (depth == 0) s.ProgramLines[L] = "ENDIF" + IntText(s.IfCount);
    }
  }
  return converted;
}

int CountIfLines(const CompilerState& s) {
  int count = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++)
    if (UCase(Left(s.ProgramLines[L], 3)) == "IF ") count++;
  return count;
}

// Unbalanced blocks leave jumps without labels or lines nobody compiles; the assembler
// would only fail later, so name the statements here.
void ReportUnbalancedBlocks(CompilerState& s, const std::vector<std::string>& ifLines) {
  std::unordered_set<std::string> lines;
  for (int L = 1; L <= s.ProgramLineCount; L++) lines.insert(s.ProgramLines[L]);
  for (size_t k = 0; k < ifLines.size(); k++)
    if (!lines.count("ENDIF" + IntText(static_cast<long long>(k + 1))))
      AddError(s, "No corresponding END IF for \"" + ifLines[k] + "\"");
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    const std::string& line = s.ProgramLines[L];
    if (Left(line, 6) == "END IF") AddError(s, "END IF without IF! Command:" + line);
    if (UCase(Left(line, 3)) == "IF ") AddError(s, "IF not compiled, an END IF before it has no IF! Command:" + line);
  }
}

}  // namespace

void CompileIfs(CompilerState& s) {
  s.IfCount = 0;
  std::vector<std::string> ifLines;
  // Every productive scan removes at least one IF line; the bound only guards against
  // condition code that would itself begin with "IF ".
  int scansLeft = CountIfLines(s) + 1;
  int start = 1;
  while (scansLeft-- > 0 && ConvertOutermostIfs(s, ifLines, start)) {
  }
  ReportUnbalancedBlocks(s, ifLines);
  s.FoundCount = s.IfCount;
}

}  // namespace kestrel
