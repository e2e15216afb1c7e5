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
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The condition of an IF line: the text after "IF " up to the first THEN (a whole
// word: THENCE is a name).
std::string IfCondition(CompilerState& s, const std::string& line) {
  std::string rest = Mid(line, 4);
  int then = FindWord(rest, "THEN");
  if (then == 0) {
    // A block IF without THEN: take the rest of the line, so the block still pairs
    // with its END IF.
    AddError(s, "Missing THEN in IF command! Command:" + line);
    return rest;
  }
  return Left(rest, then - 1);
}

// The code that replaces the IF line at L: its condition and the jump to its label.
std::vector<std::string> CompileIfLine(CompilerState& s, int L, std::vector<std::string>& ifLines) {
  ifLines.push_back(s.ProgramLines[L]);
  std::string condition = IfCondition(s, s.ProgramLines[L]);
  s.IfCount++;
  s.ConditionLineCount = 0;  // the compiler resets it too; never count stale lines
  CompileCondition(s, condition, "FALSE");
  s.ConditionLineCount++;
  s.ConditionLines[s.ConditionLineCount] = " goto ENDIF" + IntText(s.IfCount);
  return ConditionCode(s);
}

// "IF " at the start of a line, in any letter case (tested without copying the line).
bool IsIfLine(const std::string& line) {
  return line.size() >= 3 && (line[0] == 'I' || line[0] == 'i') && (line[1] == 'F' || line[1] == 'f') &&
         line[2] == ' ';
}

bool IsEndIfLine(const std::string& line) { return StartsWithWord(line, "END IF"); }

// Which IF lines are converted, in which order, and which END IF lines become which
// labels. Each scan of the program converts the outermost blocks it meets: an IF that
// brings the depth to 1 and the END IF that brings it back to 0 (labelled with the
// number of IFs converted so far); the blocks nested in them are outermost in the next
// scan. The scans need not be run one by one: counting the depth over the whole program
// once, an IF that brings it from k - 1 to k is converted by scan k, and so is an END IF
// that brings it from k to k - 1 (each scan takes one level off everything inside the
// blocks it converts). Depths of 0 and below come from END IF lines without an IF, which
// no scan converts. Thousands of nested blocks would otherwise cost thousands of passes.
struct IfConversion {
  std::vector<int> order;                   // IF lines in the order they are converted
  std::unordered_map<int, int> endIfLabel;  // END IF line -> label number
};

IfConversion PlanIfConversion(const CompilerState& s) {
  struct BlockLine {
    int line;
    bool isIf;
    int scan;  // the scan that converts it
  };
  std::vector<BlockLine> blocks;
  std::vector<int> convertedByScan(1, 0);  // IF lines converted by scan k
  int depth = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    const std::string& line = s.ProgramLines[L];
    if (IsIfLine(line)) {
      depth++;
      if (depth < 1) continue;
      blocks.push_back({L, true, depth});
      if (static_cast<int>(convertedByScan.size()) <= depth) convertedByScan.resize(depth + 1, 0);
      convertedByScan[depth]++;
    } else if (IsEndIfLine(line)) {
      if (depth >= 1) blocks.push_back({L, false, depth});
      depth--;
    }
  }
  // Scan k numbers its IFs after those of scans 1 to k - 1, in the order of the lines.
  std::vector<int> numberedBefore(convertedByScan.size(), 0);
  for (size_t k = 1; k < convertedByScan.size(); k++)
    numberedBefore[k] = numberedBefore[k - 1] + convertedByScan[k - 1];
  IfConversion plan;
  plan.order.resize(numberedBefore.back() + convertedByScan.back());
  std::vector<int> numberedInScan(convertedByScan.size(), 0);
  for (const BlockLine& b : blocks) {
    if (b.isIf) {
      plan.order[numberedBefore[b.scan] + numberedInScan[b.scan]] = b.line;
      numberedInScan[b.scan]++;
    } else {
      plan.endIfLabel[b.line] = numberedBefore[b.scan] + numberedInScan[b.scan];
    }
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
    const std::string& line = s.ProgramLines[L];
    if (IsEndIfLine(line)) AddError(s, "END IF without IF! Command:" + line);
    if (UCase(Left(line, 3)) == "IF ") AddError(s, "IF not compiled, an END IF before it has no IF! Command:" + line);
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
