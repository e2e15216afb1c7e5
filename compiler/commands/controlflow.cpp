// ELSE IF and ELSE, SELECT CASE, EXIT DO and EXIT FOR become plain IF blocks, jumps and
// labels before any pass that reads statements: the usage analysis, the function calls,
// the IF, DO and FOR passes and the bank and page selection then meet only what they
// already know.
//
//   IF a THEN            IF a THEN             SELECT CASE K      SysSelect1 = K (or nothing)
//     x                    x                   CASE 1               IF K = 1 THEN
//   ELSE IF b THEN         goto SysIfEnd1        x                    x
//     y                  END IF                CASE 2, 5 TO 9         goto SysSelectEnd1
//   ELSE                 IF b THEN               y                  END IF
//     z                    y                   CASE ELSE            IF K = 2 THEN: goto SysCase1_1: END IF
//   END IF                 goto SysIfEnd1        z                  IF K >= 5 THEN: IF K <= 9 THEN
//                        END IF                END SELECT             goto SysCase1_1: END IF: END IF
//                        z                                          goto SysCase1_1Next
//                        SysIfEnd1                                SysCase1_1
//                                                                   y
//                                                                   goto SysSelectEnd1
//                                                                 SysCase1_1Next
//                                                                   z
//                                                                 SysSelectEnd1
//
// A test after the first is reached only when the ones before it failed, so its function
// calls and array reads run only then. EXIT DO and EXIT FOR jump to a label put after the
// LOOP or NEXT of the innermost loop of their kind.
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/chip/variables.h"
#include "compiler/commands/arrays.h"
#include "compiler/commands/selectchain.h"
#include "compiler/commands/selecttable.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The program or the subroutine store, as one list of lines.
class Store {
 public:
  Store(CompilerState& s, bool subroutines) : s_(s), subroutines_(subroutines) {}
  std::string& At(int i) { return subroutines_ ? s_.SubroutineLines[i] : s_.ProgramLines[i]; }
  const Statement& StatementAt(int i) const {
    return subroutines_ ? s_.SubroutineLines.StatementAt(i) : s_.ProgramLines.StatementAt(i);
  }
  LineOrigin OriginAt(int i) const {
    return subroutines_ ? s_.SubroutineLines.OriginAt(i) : s_.ProgramLines.OriginAt(i);
  }
  void Focus(int i) { subroutines_ ? SetCurrentSubroutineLine(s_, i) : SetCurrentLine(s_, i); }
  // The line at i becomes the lines given (none: it goes); returns how many there are.
  int Replace(int i, const std::vector<std::string>& lines) {
    if (lines.empty()) {
      subroutines_ ? DeleteSubroutineLine(s_, i) : DeleteLine(s_, i);
      return 0;
    }
    At(i) = lines[0];
    for (size_t k = 1; k < lines.size(); k++) {
      const int at = i + static_cast<int>(k);
      subroutines_ ? InsertSubroutineLine(s_, lines[k], at) : InsertLine(s_, lines[k], at);
    }
    return static_cast<int>(lines.size());
  }

 private:
  CompilerState& s_;
  bool subroutines_;
};

struct OpenBlock {
  BlockKind kind = BlockKind::If;
  LineOrigin origin;
  std::string line;
  int number = 0;         // label number; for IF, DO and FOR given when first needed
  bool sawElse = false;   // ELSE or CASE ELSE seen
  bool sawCase = false;   // SELECT: a CASE seen
  bool caseOpen = false;  // SELECT: the lines of a CASE are open
  std::string caseLabel;  // SELECT: the label of the open CASE's lines, empty for an IF block
  int cases = 0;          // SELECT: CASEs given labels so far
  std::string selector;   // SELECT: the operand the CASEs compare
  bool chain = false;     // SELECT: tested by one chain at its start; a CASE is a label
};

// Label numbers, one series for each kind, over the whole program.
struct Numbers {
  int ifs = 0, selects = 0, dos = 0, fors = 0;
};

std::string Upper(const std::string& line) { return UCase(Trim(line)); }

bool IsExit(const Statement& line, const char* kind) {
  return line.kind == StatementKind::Exit && UCase(line.Text(line.rest)) == kind;
}

// True when name is a FUNCTION of the program: written alone, it calls the function.
bool IsFunctionName(const CompilerState& s, const std::string& name) {
  const std::string wanted = "FN_" + UCase(name);
  for (const Subroutine& routine : s.Subroutines) {
    const std::string declaration = UCase(Trim(routine.declaration));
    const size_t end = declaration.find_first_of(" (");
    if (declaration.substr(0, end) == wanted) return true;
  }
  return false;
}

// A name the CASEs may read again and again: a variable of the program, not a register
// of the chip (a port may change between two tests), no function and no array element
// or bit.
bool IsPlainVariable(const CompilerState& s, const std::string& text) {
  if (text.empty() || IsConstant(text) || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!ContinuesWord(c)) return false;
  return !HasRegister(s.Chip, text) && !IsFunctionName(s, text);
}

// The tests one item of a CASE line stands for, each a condition of one comparison: "IS
// op value", "low TO high" (two tests, both must hold) or a value. Empty when the item
// is none of them.
std::vector<std::string> CaseItemTests(const std::string& selector, const Statement& line, const CaseItem& item) {
  const std::string value = line.Text(item.value);
  switch (item.form) {
    case CaseItem::Form::Comparison:
      if (value.empty() || std::string("=~<>{}").find(value[0]) == std::string::npos) return {};
      return {selector + " " + value};
    case CaseItem::Form::Range: {
      const std::string high = line.Text(item.high);
      if (value.empty() || high.empty()) return {};
      return {selector + " } " + AsOneOperand(value, false), selector + " { " + AsOneOperand(high, false)};
    }
    case CaseItem::Form::Value: break;
  }
  if (value.empty()) return {};
  return {selector + " = " + AsOneOperand(value, false)};
}

// The lines that jump to target when all the tests hold: nested IF blocks, each
// compiled as one comparison.
void AppendJumpWhen(std::vector<std::string>& lines, const std::vector<std::string>& tests, const std::string& target,
                    const std::string& tail) {
  for (const std::string& test : tests) lines.push_back("IF " + test + " THEN" + tail);
  lines.push_back(" goto " + target);
  for (size_t k = 0; k < tests.size(); k++) lines.push_back("END IF");
}

// Reports message (which ends in "Command:") with the line at i; the line stays in the
// program as a comment.
int Refuse(CompilerState& s, Store& store, int i, const std::string& message) {
  AddError(s, message + store.At(i));
  store.At(i) = ";" + store.At(i);
  return 1;
}

class Lowering {
 public:
  Lowering(CompilerState& s, Store& store, Numbers& numbers) : s_(s), store_(store), n_(numbers) {}

  // Lowers the lines first to last(); last() is read again as lines are inserted.
  void Walk(int first, std::function<int()> last) {
    open_.clear();
    last_ = last;
    for (int i = first; i <= last(); i += Lower(i)) {}
    while (!open_.empty()) CloseInnermost();
  }

 private:
  // Lowers the line at i; returns how many lines it became (0: it went).
  int Lower(int i) {
    const Statement& record = store_.StatementAt(i);
    const std::string line = store_.At(i);
    if (line.empty() || line[0] == ' ' || line[0] == ';') return 1;
    store_.Focus(i);
    switch (BlockRoleOf(record, BlockKind::If)) {
      case BlockRole::Opens: return Push(BlockKind::If, i);
      case BlockRole::Middle: return Else(i, line);
      case BlockRole::Closes: return EndIf(i);
      case BlockRole::None: break;
    }
    switch (BlockRoleOf(record, BlockKind::Select)) {
      case BlockRole::Opens: return Select(i, line);
      case BlockRole::Middle: return Case(i, line);
      case BlockRole::Closes: return EndSelect(i);
      case BlockRole::None: break;
    }
    for (BlockKind kind : {BlockKind::Do, BlockKind::For}) {
      const BlockRole role = BlockRoleOf(record, kind);
      if (role == BlockRole::Opens) return Push(kind, i);
      if (role == BlockRole::Closes) return CloseLoop(i, kind);
    }
    if (IsExit(record, "DO")) return Exit(i, BlockKind::Do);
    if (IsExit(record, "FOR")) return Exit(i, BlockKind::For);
    if (!open_.empty() && open_.back().kind == BlockKind::Select && !open_.back().sawCase)
      AddError(s_, "Statement between SELECT CASE and its first CASE! Command:" + line);
    return 1;
  }

  OpenBlock Opened(BlockKind kind, int i) {
    OpenBlock block;
    block.kind = kind;
    block.origin = store_.OriginAt(i);
    block.line = store_.At(i);
    return block;
  }

  int Push(BlockKind kind, int i) {
    open_.push_back(Opened(kind, i));
    return 1;
  }

  OpenBlock* Innermost(BlockKind kind) {
    return !open_.empty() && open_.back().kind == kind ? &open_.back() : nullptr;
  }

  int Else(int i, const std::string& line) {
    std::string rest = Trim(Mid(line, 5));
    if (!rest.empty() && rest[0] == ':') rest = Trim(rest.substr(1));  // "ELSE:" is kept whole as a label would be
    const bool elseIf = BlockRoleOf(rest, BlockKind::If) == BlockRole::Opens;
    OpenBlock* block = Innermost(BlockKind::If);
    if (!block) return Refuse(s_, store_, i, elseIf ? "ELSE IF without IF! Command:" : "ELSE without IF! Command:");
    if (block->sawElse) return Refuse(s_, store_, i, elseIf ? "ELSE IF after the ELSE of its IF! Command:" : "Second ELSE in one IF! Command:");
    if (!elseIf && Upper(rest) == "IF") return Refuse(s_, store_, i, "Missing THEN in IF command! Command:");
    if (!elseIf && !rest.empty()) return Refuse(s_, store_, i, "ELSE followed by something other than IF! Command:");
    if (block->number == 0) block->number = ++n_.ifs;
    std::vector<std::string> lines = {" goto SysIfEnd" + IntText(block->number), "END IF"};
    if (elseIf) lines.push_back(rest);
    else block->sawElse = true;
    return store_.Replace(i, lines);
  }

  int EndIf(int i) {
    OpenBlock* block = Innermost(BlockKind::If);
    if (!block) return 1;  // the IF pass names an END IF without an IF
    const OpenBlock closed = *block;
    open_.pop_back();
    if (closed.number == 0) return 1;
    const std::string label = "SysIfEnd" + IntText(closed.number);
    // After ELSE no IF of the chain is open any more: the END IF is the label alone.
    if (closed.sawElse) return store_.Replace(i, {label});
    return store_.Replace(i, {store_.At(i), label});
  }

  int Select(int i, const std::string& line) {
    OpenBlock block = Opened(BlockKind::Select, i);
    block.number = ++n_.selects;
    // A define's start-up marker (";STARTUP1") stays with the assignment of the selector.
    const size_t marker = line.find(";STARTUP");
    const std::string tail = marker == std::string::npos ? "" : line.substr(marker);
    const std::string expression = Trim(Mid(line.substr(0, marker), 13));
    open_.push_back(block);
    OpenBlock& added = open_.back();
    // A number written alone is read as it is; "1 XOR 0x10" is no number to compare.
    const bool number = IsConstant(expression) && expression.find(' ') == std::string::npos;
    const bool plain = IsPlainVariable(s_, expression) && tail.empty();
    if (plain || (number && tail.empty())) {
      added.selector = expression;
      if (plain && OperandType(s_, expression) == ValueType::Byte) return AsTable(i, {});
      return store_.Replace(i, {});
    }
    // Evaluated once, into a variable of the expression's width: a word when it names a
    // word or an element of a word array, or holds a constant above 255, as its
    // calculation is then 16-bit.
    added.selector = "SYSSELECT" + IntText(block.number);
    const std::vector<std::string> assignment = {added.selector + " = " + expression + tail};
    if (ContainsWordVariable(s_, expression) || NamesWordArray(s_, expression) || HasWideConstant(expression)) {
      DeclareLateWord(s_, added.selector);
      return store_.Replace(i, assignment);
    }
    if (NamesWideVariable(s_, expression) || IsSixteenBitCalculation(s_, expression))
      return store_.Replace(i, assignment);
    return AsTable(i, assignment);
  }

  // The SELECT opened at i (the innermost block) as a lookup table when optimising and
  // its CASEs are of that kind: the lines before (the selector's assignment) and the
  // table replace the SELECT up to its END SELECT. Otherwise the lines before replace
  // the SELECT line and its CASEs are lowered one by one.
  int AsTable(int i, std::vector<std::string> lines) {
    const int end = s_.Optimise ? EndSelectOf(i) : 0;
    std::optional<std::vector<std::string>> table;
    if (end > 0) {
      std::vector<std::string> body;
      for (int k = i + 1; k < end; k++)
        if (!Trim(store_.At(k)).empty()) body.push_back(store_.At(k));
      table = SelectAsTable(s_, open_.back().selector, body, open_.back().number);
    }
    if (!table) return AsChain(i, end, lines);
    lines.insert(lines.end(), table->begin(), table->end());
    for (int k = end; k > i; k--) store_.Replace(k, {});
    open_.pop_back();
    return store_.Replace(i, lines);
  }

  // The SELECT opened at i (closed at end, 0 when not optimising) as one chain of tests
  // on W when its CASEs list only byte constants and that is shorter: the lines before,
  // then the chain, replace the SELECT line, and each CASE line becomes its label. The
  // CASE lines' start-up markers go with the chain.
  int AsChain(int i, int end, std::vector<std::string> lines) {
    std::vector<std::string> caseLines;
    std::string markers;
    int depth = 0;
    for (int k = i + 1; k < end; k++) {
      const std::string& line = store_.At(k);
      const BlockRole role = BlockRoleOf(line, BlockKind::Select);
      if (role == BlockRole::Opens) depth++;
      if (role == BlockRole::Closes) depth--;
      if (depth != 0 || role != BlockRole::Middle) {
        if (caseLines.empty() && !Trim(line).empty()) return store_.Replace(i, lines);  // reported one by one
        continue;
      }
      caseLines.push_back(line);
      const size_t marker = line.find(";STARTUP");
      if (marker != std::string::npos) markers += line.substr(marker);
    }
    OpenBlock& block = open_.back();
    const std::optional<std::vector<std::string>> chain = SelectAsChain(block.selector, caseLines, block.number);
    if (chain) {
      block.chain = true;
      lines.insert(lines.end(), chain->begin(), chain->end());
      lines[lines.size() - chain->size()] += markers;
    }
    return store_.Replace(i, lines);
  }

  // The END SELECT that closes the SELECT at i, 0 when there is none before the range ends.
  int EndSelectOf(int i) {
    int depth = 0;
    for (int k = i + 1; k <= last_(); k++) {
      const BlockRole role = BlockRoleOf(store_.At(k), BlockKind::Select);
      if (role == BlockRole::Opens) depth++;
      if (role == BlockRole::Closes && depth-- == 0) return k;
    }
    return 0;
  }

  // The end of the CASE that is open: a jump past the rest of the SELECT, and the end
  // of its IF block or the label its tests jump to when they fail.
  static void CloseCase(OpenBlock& block, std::vector<std::string>& lines, bool last) {
    if (!block.caseOpen) return;
    if (!last) lines.push_back(" goto SysSelectEnd" + IntText(block.number));
    if (block.chain) {}  // the chain jumps to the CASE's label; nothing ends here
    else if (block.caseLabel.empty()) lines.push_back("END IF");
    else lines.push_back(block.caseLabel + "Next");
    block.caseOpen = false;
  }

  // A CASE of one value or comparison is an IF block; one of several items or a range
  // tests each item in turn (an item that holds jumps to the lines of the CASE) and
  // jumps past them when none holds.
  int Case(int i, const std::string& line) {
    OpenBlock* block = Innermost(BlockKind::Select);
    if (!block) return Refuse(s_, store_, i, "CASE outside SELECT CASE! Command:");
    // A define's start-up marker (";STARTUP1", see defines.cpp) follows the CASE's items;
    // it goes after the THEN of each test.
    const size_t marker = line.find(";STARTUP");
    const std::string tail = marker == std::string::npos ? "" : line.substr(marker);
    const Statement& record = store_.StatementAt(i);
    const bool otherwise = IsCaseElse(record);
    if (block->sawElse) return Refuse(s_, store_, i, otherwise ? "Second CASE ELSE in one SELECT CASE! Command:" : "CASE after CASE ELSE! Command:");
    std::vector<std::vector<std::string>> items;
    if (!otherwise) {
      for (const CaseItem& item : CaseItems(record)) {
        items.push_back(CaseItemTests(block->selector, record, item));
        if (items.back().empty()) return Refuse(s_, store_, i, "CASE item not understood, expected a value, a TO b or IS and a comparison! Command:");
      }
    }
    std::vector<std::string> lines;
    CloseCase(*block, lines, false);
    block->sawCase = true;
    block->sawElse = otherwise;
    block->caseLabel.clear();
    if (block->chain) {
      // A CASE ELSE's lines end at END SELECT; a CASE's jump past the rest.
      block->caseOpen = true;
      lines.push_back("SysCase" + IntText(block->number) + "_" + (otherwise ? "Else" : IntText(++block->cases)));
      return store_.Replace(i, lines);
    }
    block->caseOpen = !otherwise;
    if (!otherwise && items.size() == 1 && items[0].size() == 1) {
      lines.push_back("IF " + items[0][0] + " THEN" + tail);
    } else if (!otherwise) {
      block->caseLabel = "SysCase" + IntText(block->number) + "_" + IntText(++block->cases);
      for (const std::vector<std::string>& tests : items) AppendJumpWhen(lines, tests, block->caseLabel, tail);
      lines.push_back(" goto " + block->caseLabel + "Next");
      lines.push_back(block->caseLabel);
    }
    return store_.Replace(i, lines);
  }

  int EndSelect(int i) {
    OpenBlock* block = Innermost(BlockKind::Select);
    if (!block) return Refuse(s_, store_, i, "END SELECT without SELECT CASE! Command:");
    std::vector<std::string> lines;
    CloseCase(*block, lines, true);
    lines.push_back("SysSelectEnd" + IntText(block->number));
    open_.pop_back();
    return store_.Replace(i, lines);
  }

  // The loop closed at i; an EXIT out of it gets its label after the line.
  int CloseLoop(int i, BlockKind kind) {
    int k = static_cast<int>(open_.size()) - 1;
    while (k >= 0 && open_[k].kind != kind) k--;
    if (k < 0) return 1;  // the loop pass names a LOOP or NEXT without its DO or FOR
    while (static_cast<int>(open_.size()) > k + 1) CloseInnermost();
    const int number = open_.back().number;
    open_.pop_back();
    if (number == 0) return 1;
    const char* label = kind == BlockKind::Do ? "SysDoExit" : "SysForExit";
    return store_.Replace(i, {store_.At(i), label + IntText(number)});
  }

  int Exit(int i, BlockKind kind) {
    const bool isDo = kind == BlockKind::Do;
    int k = static_cast<int>(open_.size()) - 1;
    while (k >= 0 && open_[k].kind != kind) k--;
    if (k < 0) return Refuse(s_, store_, i, isDo ? "EXIT DO outside a DO loop! Command:" : "EXIT FOR outside a FOR loop! Command:");
    if (open_[k].number == 0) open_[k].number = isDo ? ++n_.dos : ++n_.fors;
    return store_.Replace(i, {std::string(isDo ? " goto SysDoExit" : " goto SysForExit") + IntText(open_[k].number)});
  }

  // A block left open where its range ends, or inside a block that closed: a SELECT, or
  // an IF with ELSE lines (whose END IF would have been its label), is named here; other
  // IF, DO and FOR blocks by their own passes.
  void CloseInnermost() {
    const OpenBlock& block = open_.back();
    const LineOrigin current = s_.CurrentOrigin;
    s_.CurrentOrigin = block.origin;
    if (block.kind == BlockKind::Select) AddError(s_, "SELECT CASE without END SELECT! Command:" + block.line);
    if (block.kind == BlockKind::If && block.number != 0)
      AddError(s_, "No corresponding END IF for \"" + block.line + "\"");
    s_.CurrentOrigin = current;
    open_.pop_back();
  }

  CompilerState& s_;
  Store& store_;
  Numbers& n_;
  std::vector<OpenBlock> open_;
  std::function<int()> last_;
};

}  // namespace

void LowerControlFlow(CompilerState& s) {
  Numbers numbers;
  Store program(s, false);
  Lowering(s, program, numbers).Walk(1, [&] { return s.ProgramLineCount; });
  Store routines(s, true);
  for (int row = 1; row <= s.Subroutines.Count(); row++) {
    Lowering lowering(s, routines, numbers);
    lowering.Walk(s.Subroutines.At(row).first, [&] { return s.Subroutines.At(row).last; });
  }
}

}  // namespace kestrel
