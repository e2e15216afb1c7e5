// IF condition THEN ... END IF blocks.
//
// Whole scans of the program convert the outermost blocks they meet; the blocks nested
// in them become outermost for the next scan. So outer blocks get the lower numbers.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/condition.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The condition of an IF line: its record's part up to the first THEN (a whole word:
// THENCE is a name).
std::string IfCondition(CompilerState& s, const Statement& line) {
  if (FindName(line.tokens, "THEN") < 0) {
    // A block IF without THEN: take the rest of the line, so the block still pairs
    // with its END IF.
    AddError(s, "Missing THEN in IF command! Command:" + line.text);
  }
  return line.Text(line.condition);
}

// The code that replaces the IF line at L: its condition and the jump to its label.
std::vector<std::string> CompileIfLine(CompilerState& s, int L, std::vector<std::string>& ifLines) {
  ifLines.push_back(s.ProgramLines[L]);
  std::string condition = IfCondition(s, s.ProgramLines.StatementAt(L));
  s.IfCount++;
  return ConditionJump(s, condition, "FALSE", "ENDIF" + IntText(s.IfCount));
}

bool IsIfLine(const Statement& line) { return line.kind == StatementKind::If; }

bool IsEndIfLine(const Statement& line) { return line.kind == StatementKind::EndIf; }

// Which IF lines are converted, in which order, and which END IF lines become which
// labels. Each scan of the program converts the outermost blocks it meets: an IF that
// brings the depth to 1 and the END IF that brings it back to 0 (labelled with the
// number of IFs converted so far); the blocks nested in them are outermost in the next
// scan. The scans need not be run one by one: a block nested in k - 1 others is
// converted by scan k (each scan takes one level off everything inside the blocks it
// converts). An END IF without an IF lowers the depth below 0 for the rest of the
// program, and no scan reaches the level it takes away: a block with n of them above it
// is converted by scan k - n, or never when that is 0 or less. Thousands of nested
// blocks would otherwise cost thousands of passes.
struct IfConversion {
  std::vector<int> order;                   // IF lines in the order they are converted
  std::unordered_map<int, int> endIfLabel;  // END IF line -> label number
};

IfConversion PlanIfConversion(const CompilerState& s) {
  const BlockMatch blocks = MatchBlocks(s.ProgramLines, 1, s.ProgramLineCount, BlockKind::If);
  std::vector<std::vector<int>> convertedByScan(1);  // IF lines of scan k, in the order of the lines
  size_t strayAbove = 0;                              // END IF lines without an IF above the line
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    while (strayAbove < blocks.unmatchedClosers.size() && blocks.unmatchedClosers[strayAbove] < L) strayAbove++;
    if (!IsIfLine(s.ProgramLines.StatementAt(L))) continue;
    const int scan = blocks.depthOf[L] + 1 - static_cast<int>(strayAbove);
    if (scan < 1) continue;
    if (static_cast<int>(convertedByScan.size()) <= scan) convertedByScan.resize(scan + 1);
    convertedByScan[scan].push_back(L);
  }
  // Scan k numbers its IFs after those of scans 1 to k - 1; an END IF gets its IF's number.
  IfConversion plan;
  for (const std::vector<int>& scan : convertedByScan)
    for (int L : scan) {
      plan.order.push_back(L);
      if (blocks.closeOf[L] > 0) plan.endIfLabel[blocks.closeOf[L]] = static_cast<int>(plan.order.size());
    }
  return plan;
}

// Unbalanced blocks leave jumps without labels or lines nobody compiles; the assembler
// would only fail later, so name the statements here.
void ReportUnbalancedBlocks(CompilerState& s, const std::vector<std::string>& ifLines,
                            const std::vector<LineOrigin>& ifOrigins) {
  std::unordered_set<std::string> lines;
  for (int L = 1; L <= s.ProgramLineCount; L++) lines.insert(s.ProgramLines[L]);
  for (size_t k = 0; k < ifLines.size(); k++)
    if (!lines.count("ENDIF" + IntText(static_cast<long long>(k + 1)))) {
      s.CurrentOrigin = k < ifOrigins.size() ? ifOrigins[k] : LineOrigin{};
      AddError(s, "No corresponding END IF for \"" + ifLines[k] + "\"");
    }
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    SetCurrentLine(s, L);
    const Statement& line = s.ProgramLines.StatementAt(L);
    if (IsEndIfLine(line)) AddError(s, "END IF without IF! Command:" + line.text);
    if (IsIfLine(line)) AddError(s, "IF not compiled, an END IF before it has no IF! Command:" + line.text);
  }
}

}  // namespace

void CompileIfs(CompilerState& s) {
  s.IfCount = 0;
  std::vector<std::string> ifLines;
  const IfConversion plan = PlanIfConversion(s);
  // The conditions are compiled in the order of the scans, so the labels and working
  // variables are numbered as the scans number them; then the program is rewritten once.
  std::unordered_map<int, std::vector<std::string>> code;
  std::vector<LineOrigin> ifOrigins;  // the origin of each IF of ifLines
  for (int L : plan.order) {
    SetCurrentLine(s, L);
    code[L] = CompileIfLine(s, L, ifLines);
    ifOrigins.resize(ifLines.size(), s.ProgramLines.OriginAt(L));
  }
  if (!plan.order.empty()) {
    // The lines compiled from a line keep its origin.
    std::vector<std::pair<std::string, LineOrigin>> program;
    program.reserve(s.ProgramLineCount);
    for (int L = 1; L <= s.ProgramLineCount; L++) {
      const LineOrigin origin = s.ProgramLines.OriginAt(L);
      auto compiled = code.find(L);
      auto label = plan.endIfLabel.find(L);
      if (compiled != code.end()) {
        for (std::string& line : compiled->second) program.emplace_back(std::move(line), origin);
      } else if (label != plan.endIfLabel.end()) {
        program.emplace_back("ENDIF" + IntText(label->second), origin);
      } else {
        program.emplace_back(std::move(s.ProgramLines[L]), origin);
      }
    }
    s.ProgramLines.Clear();
    s.ProgramLineCount = 0;
    for (auto& [line, origin] : program) AppendLine(s, line, origin);
  }
  ReportUnbalancedBlocks(s, ifLines, ifOrigins);
  s.FoundCount = s.IfCount;
}

}  // namespace kestrel
