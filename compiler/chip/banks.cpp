// Bank selection: " banksel" lines wherever the program moves to a register or variable
// of another bank.
//
// The lines are walked from top to bottom with one current bank, as the assembly reads.
// Where control can reach a line from more than one place (a label that jumps lead to,
// the line after a skipped instruction), the bank there is the one every way in agrees
// on, or unknown when they differ, so the next access selects its bank again. These
// states are found first by walking the lines repeatedly until nothing changes; the
// banksel lines are inserted afterwards. A program that stays in one bank, or whose
// jumps always arrive in the bank the straight walk assumes, gets exactly the lines of
// the straight walk.
//
// A banksel is never put between a skip instruction and the instruction it skips: that
// instruction's bank is selected before the skip when the skip's own register allows,
// and an instruction that only touches the core registers every bank mirrors needs none.
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"
#include "compiler/subs/fixfunctions.h"

namespace kestrel {

namespace {

constexpr int kUnknownBank = -1;  // ways in with different banks
constexpr int kNotReached = -2;   // not yet computed

int BankOf(int address) { return address & 0x180; }

// INDF, PCL, STATUS, FSR, PCLATH and INTCON answer at the same offset in every bank.
bool IsCoreRegisterAddress(int address) {
  switch (address) {
    case 0x00: case 0x02: case 0x03: case 0x04: case 0x0A: case 0x0B: return true;
    default: return false;
  }
}

struct BankedName {
  std::string name;
  int bank = 0;
  bool everyBank = false;
};

enum class BankControl { None, Banksel, SetBits, ClearBits, ClearStatus, WriteStatus };

struct LineFacts {
  bool instruction = false;
  std::string mnemonic;  // lower case
  std::string operands;  // trimmed, comment removed
  std::vector<const BankedName*> registers;  // occurring in the line, table order
  std::vector<const BankedName*> variables;
  BankControl control = BankControl::None;
  int controlBits = 0;         // SetBits/ClearBits: H'80' and/or H'100'
  int bankselBank = 0;         // Banksel: the bank selected
  bool skip = false;
  bool endsFlow = false;       // no way on to the next line
  std::string jumpTarget;      // goto or call operand
};

struct Decision {
  std::string banksel;  // name to select before the line; empty for none
  int after = 0;        // bank once the line has run
};

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

std::string FirstWord(const std::string& text) {
  size_t end = 0;
  while (end < text.size() && !IsBlankChar(text[end]) && text[end] != ';' && text[end] != ':') end++;
  return text.substr(0, end);
}

bool IsInstructionLine(const std::string& line) {
  if (line.empty() || !IsBlankChar(line[0])) return false;
  size_t at = line.find_first_not_of(" \t");
  return at != std::string::npos && line[at] != ';';
}

bool IsLabelLine(const std::string& line) {
  return !line.empty() && !IsBlankChar(line[0]) && line[0] != ';';
}

class BankSelector {
 public:
  explicit BankSelector(CompilerState& s) : s_(s), n_(s.ProgramLineCount) {}

  void Run() {
    CollectNames();
    ReadLines();
    LinkJumps();
    Solve();
    Insert();
  }

 private:
  void CollectNames() {
    for (int r = 1; r <= s_.ChipRegisterCount; r++) {
      int address = ValInt("&H" + Trim(s_.ChipRegisters(r, 2)));
      registers_.push_back({s_.ChipRegisters(r, 1), BankOf(address), IsCoreRegisterAddress(address)});
    }
    for (int v = 1; v <= s_.VariableCount; v++)
      variables_.push_back({s_.VariableNames[v], BankOf(s_.VariableAddresses[v]), false});
    for (size_t i = 0; i < registers_.size(); i++) registerIndex_[registers_[i].name].push_back(i);
    for (size_t i = 0; i < variables_.size(); i++) variableIndex_[variables_[i].name].push_back(i);
  }

  using NameIndex = std::unordered_map<std::string, std::vector<size_t>>;

  // Calls word for every run of characters between word delimiters.
  template <typename Visit>
  static void ForEachWord(const std::string& text, Visit visit) {
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); i++) {
      if (i < text.size() && !IsWordDelimiter(text[i])) continue;
      if (i > start) visit(text.substr(start, i - start));
      start = i + 1;
    }
  }

  static void AddRows(const NameIndex& index, const std::string& word, std::vector<size_t>& rows) {
    auto found = index.find(word);
    if (found != index.end()) rows.insert(rows.end(), found->second.begin(), found->second.end());
  }

  static std::vector<size_t> SortedUnique(std::vector<size_t> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
  }

  int BankOfName(const std::string& name) const {
    for (const BankedName& r : registers_)
      if (r.name == name) return r.bank;
    for (const BankedName& v : variables_)
      if (v.name == name) return v.bank;
    return kUnknownBank;
  }

  void ReadLines() {
    lines_.assign(n_ + 2, LineFacts());
    for (int i = 1; i <= n_; i++) {
      const std::string& text = s_.ProgramLines[i];
      if (IsLabelLine(text)) {
        std::string label = FirstWord(text);
        if (!label.empty() && !labels_.count(label)) labels_[label] = i;
        if (!label.empty()) upperLabels_.emplace(UCase(label), i);
        continue;
      }
      if (!IsInstructionLine(text)) continue;
      LineFacts& f = lines_[i];
      f.instruction = true;
      // A TAB separates words like a blank.
      std::string spaced = text;
      for (char& c : spaced)
        if (c == '\t') c = ' ';
      std::string body = Trim(spaced);
      size_t semi = body.find(';');
      if (semi != std::string::npos) body = RTrim(body.substr(0, semi));
      size_t blank = body.find(' ');
      f.mnemonic = LCase(blank == std::string::npos ? body : body.substr(0, blank));
      f.operands = blank == std::string::npos ? "" : Trim(body.substr(blank + 1));
      // A name that stands alone in the line is one of its words, so only the names
      // among the line's words are tested, in table order.
      std::vector<size_t> registerRows, variableRows;
      ForEachWord(spaced, [&](const std::string& word) {
        AddRows(registerIndex_, word, registerRows);
        AddRows(variableIndex_, word, variableRows);
      });
      for (size_t row : SortedUnique(registerRows))
        if (WholeWordMatch(spaced, registers_[row].name) == 2) f.registers.push_back(&registers_[row]);
      for (size_t row : SortedUnique(variableRows))
        if (WholeWordMatch(spaced, variables_[row].name) == 2) f.variables.push_back(&variables_[row]);
      ClassifyFlow(f);
      ClassifyBankControl(f);
    }
  }

  static void ClassifyFlow(LineFacts& f) {
    const std::string& m = f.mnemonic;
    f.skip = m == "btfsc" || m == "btfss" || m == "decfsz" || m == "incfsz";
    f.endsFlow = m == "goto" || m == "return" || m == "retlw" || m == "retfie";
    if (m == "goto" || m == "call") f.jumpTarget = FirstWord(f.operands);
  }

  void ClassifyBankControl(LineFacts& f) const {
    const std::string& m = f.mnemonic;
    if (m == "banksel") {
      f.control = BankControl::Banksel;
      f.bankselBank = BankOfName(FirstWord(f.operands));
      return;
    }
    int comma = InStr(f.operands, ",");
    std::string file = UCase(Trim(comma ? Left(f.operands, comma - 1) : f.operands));
    if (file != "STATUS") return;
    std::string bit = UCase(Trim(comma ? Mid(f.operands, comma + 1) : ""));
    int bits = (bit == "RP0" || bit == "5") ? 0x80 : (bit == "RP1" || bit == "6") ? 0x100 : 0;
    if ((m == "bsf" || m == "bcf") && bits) {
      f.control = m == "bsf" ? BankControl::SetBits : BankControl::ClearBits;
      f.controlBits = bits;
    } else if (m == "clrf") {
      f.control = BankControl::ClearStatus;
    } else if (m == "movwf") {
      f.control = BankControl::WriteStatus;
    }
  }

  // The next instruction line after line i, 0 when there is none.
  int NextInstruction(int i) const {
    for (int j = i + 1; j <= n_; j++)
      if (lines_[j].instruction) return j;
    return 0;
  }

  bool LabelBetween(int from, int to) const {
    for (int k = from + 1; k < to; k++)
      if (IsLabelLine(s_.ProgramLines[k])) return true;
    return false;
  }

  int TargetLine(const std::string& target, int from) const {
    if (target.empty()) return 0;
    if (target[0] == '$') {
      int offset = ValInt(Mid(target, 2));
      if (offset == 0) return 0;
      int j = from, step = offset > 0 ? 1 : -1;
      for (int left = offset > 0 ? offset : -offset; left > 0;) {
        j += step;
        if (j < 1 || j > n_) return 0;
        if (lines_[j].instruction) left--;
      }
      return j;
    }
    auto found = labels_.find(target);
    if (found == labels_.end()) {
      // The assembler's own spelling is fixed later, so a label matches in any case.
      auto upper = upperLabels_.find(UCase(target));
      return upper == upperLabels_.end() ? 0 : Redirect(upper->second);
    }
    return Redirect(found->second);
  }

  // The function fix moves a loop head label above the function calls just before it;
  // jumps to that label arrive at the first of those calls.
  int Redirect(int labelIndex) const {
    int first = FirstFunctionCallBeforeLabel(s_, labelIndex);
    return first ? first : labelIndex;
  }

  void LinkJumps() {
    from_.assign(n_ + 2, {});
    for (int i = 1; i <= n_; i++) {
      const LineFacts& f = lines_[i];
      if (!f.instruction) continue;
      if (!f.jumpTarget.empty()) {
        int target = TargetLine(f.jumpTarget, i);
        if (target) from_[target].push_back(i);
      }
      if (f.skip) {
        int skipped = NextInstruction(i);
        if (skipped && skipped + 1 <= n_) from_[skipped + 1].push_back(i);
      }
    }
  }

  bool FallsThrough(int i) const { return !lines_[i].instruction || !lines_[i].endsFlow; }

  int BankOnEntry(int i) const {
    int bank = kNotReached;
    auto join = [&bank](int other) {
      if (other == kNotReached) return;
      bank = (bank == kNotReached || bank == other) ? other : kUnknownBank;
    };
    if (i == 1) join(0);
    if (i > 1 && FallsThrough(i - 1)) join(out_[i - 1]);
    for (int from : from_[i]) join(out_[from]);
    // A line no known way reaches keeps the bank of the line above, as read.
    if (bank == kNotReached) bank = (i > 1 && out_[i - 1] != kNotReached) ? out_[i - 1] : 0;
    return bank;
  }

  static int ApplyControl(const LineFacts& f, int bank) {
    switch (f.control) {
      case BankControl::Banksel: return f.bankselBank;
      case BankControl::SetBits: return bank == kUnknownBank ? bank : (bank | f.controlBits);
      case BankControl::ClearBits: return bank == kUnknownBank ? bank : (bank & ~f.controlBits);
      case BankControl::ClearStatus: return 0;
      default: return bank;
    }
  }

  static Decision Decide(const LineFacts& f, int bank) {
    Decision d{"", bank};
    if (!f.instruction) return d;
    if (f.control != BankControl::None && f.control != BankControl::WriteStatus) {
      d.after = ApplyControl(f, bank);
      return d;
    }
    bool call = f.mnemonic == "call", ret = f.mnemonic == "return";
    if ((call || ret) && bank != 0) return {"STATUS", 0};
    for (const BankedName* r : f.registers)
      if (r->bank != bank) {
        d = {r->name, r->bank};
        break;
      }
    if (d.banksel.empty())
      for (const BankedName* v : f.variables)
        if (v->bank != bank) {
          d = {v->name, v->bank};
          break;
        }
    if (call) d.after = 0;  // every routine returns in bank 0
    if (f.control == BankControl::WriteStatus) d.after = kUnknownBank;
    return d;
  }

  static bool TouchesOnlyCoreRegisters(const LineFacts& f) {
    if (f.registers.empty() || !f.variables.empty()) return false;
    for (const BankedName* r : f.registers)
      if (!r->everyBank) return false;
    return true;
  }

  static bool WorksInBank(const LineFacts& f, int bank) {
    for (const BankedName* r : f.registers)
      if (!r->everyBank && r->bank != bank) return false;
    for (const BankedName* v : f.variables)
      if (v->bank != bank) return false;
    return true;
  }

  // One walk over all lines with the current estimates; true when anything changed.
  bool Walk() {
    bool changed = false;
    std::vector<bool> forced(n_ + 2, false);
    std::vector<Decision> forcedDecision(n_ + 2);
    std::vector<int> skippedFrom(n_ + 2, 0);
    for (int i = 1; i <= n_; i++) {
      int bank = stuck_[i] ? kUnknownBank : BankOnEntry(i);
      if (bank != in_[i]) {
        // A bank that keeps changing is treated as unknown, so the walks always end.
        if (in_[i] != kNotReached && ++changes_[i] > 3) {
          stuck_[i] = true;
          bank = kUnknownBank;
        }
        if (bank != in_[i]) changed = true;
        in_[i] = bank;
      }
      Decision d = forced[i] ? forcedDecision[i] : Decide(lines_[i], bank);
      conflict_[i] = false;
      if (skippedFrom[i] && !d.banksel.empty()) conflict_[skippedFrom[i]] = true;
      if (lines_[i].skip) {
        int j = NextInstruction(i);
        if (j && LabelBetween(i, j)) {
          // Jumps arrive between the skip and its instruction: that instruction's bank
          // is its own, and selecting it there cannot be done safely.
          skippedFrom[j] = i;
        } else if (j) {
          Decision dj = Decide(lines_[j], d.after);
          if (!dj.banksel.empty()) {
            const LineFacts& skipped = lines_[j];
            bool callOrReturn = skipped.mnemonic == "call" || skipped.mnemonic == "return";
            // The skip itself may be a skipped instruction: then nothing may go before it.
            bool hoist = WorksInBank(lines_[i], dj.after) && (!forced[i] || bank == dj.after);
            if (!callOrReturn && TouchesOnlyCoreRegisters(skipped)) {
              dj = {"", d.after};
            } else if (hoist) {
              d = {bank == dj.after ? "" : dj.banksel, dj.after};
              dj = Decide(skipped, d.after);
            } else {
              conflict_[i] = true;
              dj = {"", d.after};
            }
          }
          forced[j] = true;
          forcedDecision[j] = dj;
        }
      }
      if (d.after != out_[i]) changed = true;
      out_[i] = d.after;
      decisions_[i] = d;
    }
    return changed;
  }

  void Solve() {
    in_.assign(n_ + 2, kNotReached);
    out_.assign(n_ + 2, kNotReached);
    changes_.assign(n_ + 2, 0);
    stuck_.assign(n_ + 2, false);
    conflict_.assign(n_ + 2, false);
    decisions_.assign(n_ + 2, Decision());
    const int maxWalks = 4 * n_ + 8;
    for (int walk = 0; walk < maxWalks && Walk(); walk++) {
    }
  }

  // A jump by a number of words ("goto $+3") no longer reaches its line once a banksel
  // stands in its way.
  void CheckRelativeJumps() {
    for (int i = 1; i <= n_; i++) {
      const std::string& target = lines_[i].jumpTarget;
      if (target.size() < 2 || target[0] != '$') continue;
      int to = TargetLine(target, i);
      int first = to > i ? i + 1 : to, last = to > i ? to : i;
      for (int k = first; to && k <= last; k++)
        if (!decisions_[k].banksel.empty()) {
          AddError(s_, "A bank selection lies within the reach of the relative jump: " + Trim(s_.ProgramLines[i]));
          break;
        }
    }
  }

  void Insert() {
    CheckRelativeJumps();
    int inserted = 0;
    for (int i = 1; i <= n_; i++) {
      int at = i + inserted;
      if (s_.Verbose) {
        int percent = static_cast<int>(static_cast<long long>(at) * 100 / s_.ProgramLineCount);
        s_.console.PrintAtColumn(60, IntText(percent) + "%");
      }
      if (conflict_[i])
        AddError(s_, "No bank can be selected for the instruction skipped by: " + Trim(s_.ProgramLines[at]));
      if (decisions_[i].banksel.empty()) continue;
      InsertLine(s_, " banksel " + decisions_[i].banksel, at);
      inserted++;
    }
  }

  CompilerState& s_;
  const int n_;
  std::vector<BankedName> registers_, variables_;
  std::vector<LineFacts> lines_;
  std::map<std::string, int> labels_;
  std::unordered_map<std::string, int> upperLabels_;  // first label of each upper-cased name
  NameIndex registerIndex_;
  NameIndex variableIndex_;
  std::vector<std::vector<int>> from_;  // jumps and skips arriving at each line
  std::vector<int> in_, out_, changes_;
  std::vector<bool> stuck_, conflict_;
  std::vector<Decision> decisions_;
};

}  // namespace

void AddBankSelection(CompilerState& s) { BankSelector(s).Run(); }

}  // namespace kestrel
