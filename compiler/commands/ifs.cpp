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

bool IsEndIfLine(const std::string& line) { return line.compare(0, 6, "END IF") == 0; }

// An IF or END IF line still to be converted.
struct BlockLine {
  int line;
  bool isIf;
};

// Which IF lines are converted, in which order, and which END IF lines become which
// labels. Each scan of the program converts the outermost blocks it meets: an IF that
// brings the depth to 1 and the END IF that brings it back to 0 (then labelled with
// the number of IFs converted so far); the blocks nested in them are outermost in the
// next scan. Only IF and END IF lines count in a scan, so the scans run over those
// lines alone: thousands of nested blocks would otherwise cost thousands of passes
// over the whole program.
struct IfConversion {
  std::vector<int> order;                  // IF lines in the order they are converted
  std::unordered_map<int, int> endIfLabel;  // END IF line -> label number
};

IfConversion PlanIfConversion(const CompilerState& s) {
  IfConversion plan;
  std::vector<BlockLine> open;
  int ifLines = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    if (IsIfLine(s.ProgramLines[L])) {
      open.push_back({L, true});
      ifLines++;
    } else if (IsEndIfLine(s.ProgramLines[L])) {
      open.push_back({L, false});
    }
  }
  // Every productive scan converts at least one IF line.
  for (int scan = 0; scan <= ifLines; scan++) {
    int depth = 0;
    const size_t convertedBefore = plan.order.size();
    std::vector<BlockLine> left;
    for (const BlockLine& b : open) {
      if (b.isIf && ++depth == 1) {
        plan.order.push_back(b.line);
        continue;
      }
      if (!b.isIf && --depth == 0) {
        plan.endIfLabel[b.line] = static_cast<int>(plan.order.size());
        continue;
      }
      left.push_back(b);
    }
    open.swap(left);
    if (plan.order.size() == convertedBefore) break;
  }
  return plan;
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
  const IfConversion plan = PlanIfConversion(s);
  // The conditions are compiled in the order of the scans, so the labels and working
  // variables are numbered as the scans number them; then the program is rewritten once.
  std::unordered_map<int, std::vector<std::string>> code;
  for (int L : plan.order) code[L] = CompileIfLine(s, L, ifLines);
  if (!plan.order.empty()) {
    std::vector<std::string> program;
    program.reserve(s.ProgramLineCount);
    for (int L = 1; L <= s.ProgramLineCount; L++) {
      auto compiled = code.find(L);
      auto label = plan.endIfLabel.find(L);
      if (compiled != code.end()) {
        for (std::string& line : compiled->second) program.push_back(std::move(line));
      } else if (label != plan.endIfLabel.end()) {
        program.push_back("ENDIF" + IntText(label->second));
      } else {
        program.push_back(std::move(s.ProgramLines[L]));
      }
    }
    s.ProgramLines.Clear();
    s.ProgramLineCount = 0;
    for (std::string& line : program) s.ProgramLines[++s.ProgramLineCount] = std::move(line);
  }
  ReportUnbalancedBlocks(s, ifLines);
  s.FoundCount = s.IfCount;
}

}  // namespace kestrel
