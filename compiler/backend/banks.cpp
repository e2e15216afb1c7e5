// Bank selection over the instruction list: banksel entries wherever the program moves
// to a register or variable of another bank.
//
// The entries of the program are walked from top to bottom with one current bank, as
// the assembly reads. Where control can reach an entry from more than one place (a label
// that jumps lead to, the entry after a skipped instruction), the bank there is the one
// every way in agrees on, or unknown when they differ, so the next access selects its
// bank again. These states are found first by walking the entries repeatedly until
// nothing changes; the banksel entries are inserted afterwards. A program that stays in
// one bank, or whose jumps always arrive in the bank the straight walk assumes, gets
// exactly the selections of the straight walk.
//
// A banksel is never put between a skip instruction and the instruction it skips: that
// instruction's bank is selected before the skip when the skip's own register allows,
// and an instruction that only touches the core registers every bank mirrors needs none.
#include "compiler/backend/banks.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/commands/interrupts.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"

namespace kestrel {

namespace {

constexpr int kUnknownBank = -1;  // ways in with different banks
constexpr int kNotReached = -2;   // not yet computed


struct BankedName {
  std::string name;
  int bank = 0;
  bool everyBank = false;
  std::string upper;  // the name in capitals, as operands are searched
};

// A name as it occurs in an entry: its row in the names and what bank selection asks of it.
struct PooledName {
  int32_t index = 0;
  int16_t bank = 0;
  bool everyBank = false;
};

// How an instruction changes the selected bank. WriteBankRegister leaves it unknown: on
// the classic core a write to STATUS other than a bit or clrf, on the enhanced core
// movlb or any write to BSR (its STATUS holds no bank bits).
enum class BankControl : uint8_t { None, Banksel, SetBits, ClearBits, ClearStatus, WriteBankRegister };

// What bank selection needs to know of one entry, read from its parsed parts. Kept small:
// a long program has a quarter of a million of them. The names in the entry are a range
// of the shared pool.
struct EntryFacts {
  uint32_t firstName = 0;      // registers then variables, from here in the name pool
  uint32_t registerCount = 0;  // occurring in the entry, table order
  uint32_t variableCount = 0;
  int32_t target = 0;          // goto or call: the entry it leads to, 0 when none is known
  int16_t controlBits = 0;     // SetBits/ClearBits: H'80' and/or H'100'
  int16_t bankselBank = 0;     // Banksel: the bank selected
  BankControl control = BankControl::None;
  bool instruction = false;
  bool skip = false;
  bool endsFlow = false;       // no way on to the next entry
  bool jump = false;           // goto or call
  bool relativeJump = false;   // goto or call by a number of words ("$+3")
  bool call = false;
  bool ret = false;            // return (not retlw or retfie)
  bool entry = false;          // reached from outside the program in any bank (the interrupt handler)
};

constexpr int32_t kNoName = -1;

struct Decision {
  int32_t banksel = kNoName;  // name to select before the entry (index into the names)
  int32_t after = 0;          // bank once the entry has run
};

// The first word of an operand field: a label, a register or "$+3".
std::string FirstWord(const std::string& text) {
  size_t end = 0;
  while (end < text.size() && text[end] != ' ' && text[end] != ';' && text[end] != ':') end++;
  return text.substr(0, end);
}

// The entry as written, TABs read as blanks, for messages.
std::string WrittenText(const Instruction& entry) {
  std::string text = entry.text;
  std::replace(text.begin(), text.end(), '\t', ' ');
  return Trim(text);
}

// An entry the pass adds, read as the writer reads the program lines.
Instruction AddedEntry(const std::string& line, LineOrigin origin, int bankBits) {
  return ReadInstruction(FormatOutputLine(line), origin, bankBits);
}

class BankSelector {
 public:
  explicit BankSelector(CompilerState& s)
      : s_(s), first_(std::min(s.ProgramStart, s.Program.size())), n_(static_cast<int>(s.Program.size() - first_)) {}

  // Works out the bank of every entry and inserts the banksel entries.
  void RunAndInsert() {
    CollectNames();
    ReadEntries();
    LinkJumps();
    Solve();
    Insert();
  }

  // Works out the bank of every entry. Returns the bit tests whose skipped instruction
  // needs another bank than the test and that can be turned into a jump around the
  // instruction; when there are none, the banksel entries are inserted.
  std::vector<int> Run() {
    CollectNames();
    ReadEntries();
    LinkJumps();
    Solve();
    std::vector<int> branches = SkipsToBranch();
    if (branches.empty()) Insert();
    return branches;
  }

 private:
  // Entry i of the program, counted from 1 as the facts are.
  const Instruction& Entry(int i) const { return s_.Program[first_ + i - 1]; }

  // names_ holds the registers, then the variables, then STATUS as selected before a
  // call or return.
  void CollectNames() {
    for (int r = 1; r <= s_.ChipRegisterCount; r++) {
      int address = ValInt("&H" + Trim(s_.ChipRegisters(r, 2)));
      names_.push_back({s_.ChipRegisters(r, 1), BankBase(s_.Chip, address), IsCoreRegisterOffset(s_.Chip, address),
                        UCase(s_.ChipRegisters(r, 1))});
    }
    registerCount_ = names_.size();
    // The enhanced core's common RAM (H'70'-H'7F') answers in every bank.
    for (int v = 1; v <= s_.Variables.Count(); v++) {
      const int address = s_.VariableAddresses[v];
      const std::string& name = s_.Variables.NameAt(v);
      names_.push_back({name, BankBase(s_.Chip, address), IsCommonRam(s_.Chip, address), UCase(name)});
    }
    statusName_ = static_cast<int32_t>(names_.size());
    names_.push_back({"STATUS", 0, true, "STATUS"});
    // Names are looked up without regard to letter case: an operand the symbol case pass
    // left as written (in a line indented with a TAB) may spell a name otherwise.
    for (size_t i = 0; i < registerCount_; i++) registerIndex_[names_[i].upper].push_back(i);
    for (size_t i = registerCount_; i < size_t(statusName_); i++) variableIndex_[names_[i].upper].push_back(i);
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

  // When optimising, the RAM byte an instruction names by its address (an array element
  // the indirect address pass reaches directly); -1 for any other operand. Numbers of
  // registers, and those of the program's own instructions, are left as written.
  int NumberedRamAddress(const Instruction& entry) const {
    if (!s_.Optimise || !TakesFileRegister(entry.mnemonic)) return -1;
    const std::string file = FileOperand(entry);
    if (file.empty() || file.find_first_not_of("0123456789") != std::string::npos || file.size() > 4) return -1;
    const int address = std::stoi(file);
    if ((address & 0x7F) < 0x20) return -1;
    for (const ChipRegister& r : s_.Chip.registers)
      if (r.address == address) return -1;
    return address;
  }

  // The row of a RAM byte named by its address, added the first time it is asked for.
  size_t AddressRow(int address) {
    auto found = addressRows_.find(address);
    if (found != addressRows_.end()) return found->second;
    const std::string name = IntText(address);
    names_.push_back({name, BankBase(s_.Chip, address), IsCommonRam(s_.Chip, address), name});
    addressRows_.emplace(address, names_.size() - 1);
    return names_.size() - 1;
  }

  int BankOfName(const std::string& name) const {
    const std::string upper = UCase(name);
    for (int32_t i = 0; i < statusName_; i++)
      if (names_[i].upper == upper) return names_[i].bank;
    return kUnknownBank;
  }

  const PooledName* RegistersBegin(const EntryFacts& f) const { return namePool_.data() + f.firstName; }
  const PooledName* RegistersEnd(const EntryFacts& f) const { return RegistersBegin(f) + f.registerCount; }
  const PooledName* VariablesEnd(const EntryFacts& f) const { return RegistersEnd(f) + f.variableCount; }

  PooledName Pooled(size_t row) const {
    return {static_cast<int32_t>(row), static_cast<int16_t>(names_[row].bank), names_[row].everyBank};
  }

  void ReadEntries() {
    facts_.assign(n_ + 2, EntryFacts());
    for (int i = 1; i <= n_; i++) {
      const Instruction& entry = Entry(i);
      if (entry.kind == EntryKind::Label) {
        const std::string& label = entry.label;
        if (!label.empty() && !labels_.count(label)) labels_[label] = i;
        if (!label.empty()) upperLabels_.emplace(UCase(label), i);
        facts_[i].entry = label == kInterruptHandlerLabel;
        continue;
      }
      if (!IsCode(entry)) continue;
      EntryFacts& f = facts_[i];
      f.instruction = true;
      // The names the instruction works on are words of its operands (a comment names
      // nothing), compared in capitals, in table order.
      std::vector<size_t> registerRows, variableRows;
      ForEachWord(UCase(entry.operands), [&](const std::string& word) {
        AddRows(registerIndex_, word, registerRows);
        AddRows(variableIndex_, word, variableRows);
      });
      const int address = NumberedRamAddress(entry);
      if (address >= 0) variableRows.push_back(AddressRow(address));
      f.firstName = static_cast<uint32_t>(namePool_.size());
      for (size_t row : SortedUnique(registerRows)) {
        namePool_.push_back(Pooled(row));
        f.registerCount++;
      }
      for (size_t row : SortedUnique(variableRows)) {
        namePool_.push_back(Pooled(row));
        f.variableCount++;
      }
      ClassifyFlow(f, entry.mnemonic);
      ClassifyBankControl(f, entry);
    }
    NameIndex().swap(registerIndex_);
    NameIndex().swap(variableIndex_);
  }

  static void ClassifyFlow(EntryFacts& f, const std::string& m) {
    f.skip = m == "btfsc" || m == "btfss" || m == "decfsz" || m == "incfsz";
    f.endsFlow = m == "goto" || m == "return" || m == "retlw" || m == "retfie";
    f.jump = m == "goto" || m == "call";
    f.call = m == "call";
    f.ret = m == "return";
  }

  void ClassifyBankControl(EntryFacts& f, const Instruction& entry) const {
    const std::string& m = entry.mnemonic;
    const std::string& operands = entry.operands;
    if (m == "banksel") {
      f.control = BankControl::Banksel;
      f.bankselBank = static_cast<int16_t>(BankOfName(FirstWord(operands)));
      return;
    }
    if (IsEnhancedCore(s_.Chip)) {
      if (m == "movlb" || WrittenRegister(entry) == "BSR") f.control = BankControl::WriteBankRegister;
      return;
    }
    if (FileOperand(entry) != "STATUS") return;
    const std::string bit = SecondOperand(entry);
    int bits = (bit == "RP0" || bit == "5") ? 0x80 : (bit == "RP1" || bit == "6") ? 0x100 : 0;
    if ((m == "bsf" || m == "bcf") && bits) {
      f.control = m == "bsf" ? BankControl::SetBits : BankControl::ClearBits;
      f.controlBits = static_cast<int16_t>(bits);
    } else if (m == "clrf") {
      f.control = BankControl::ClearStatus;
    } else if (m != "bsf" && m != "bcf" && WrittenRegister(entry) == "STATUS") {
      f.control = BankControl::WriteBankRegister;
    }
  }

  // The next instruction or directive after entry i, 0 when there is none.
  int NextInstruction(int i) const {
    for (int j = i + 1; j <= n_; j++)
      if (facts_[j].instruction) return j;
    return 0;
  }

  bool LabelBetween(int from, int to) const {
    for (int k = from + 1; k < to; k++)
      if (Entry(k).kind == EntryKind::Label) return true;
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
        if (facts_[j].instruction) left--;
      }
      return j;
    }
    auto found = labels_.find(target);
    if (found == labels_.end()) {
      // A label the symbol case pass could not respell matches in any case.
      auto upper = upperLabels_.find(UCase(target));
      return upper == upperLabels_.end() ? 0 : upper->second;
    }
    return found->second;
  }

  // The ways in of each entry, as one list: entry i's are fromLines_[fromStart_[i]] up to
  // fromLines_[fromStart_[i + 1]], in the order of the entries they come from.
  void LinkJumps() {
    std::vector<std::pair<int32_t, int32_t>> arrivals;  // (entry reached, entry coming from)
    for (int i = 1; i <= n_; i++) {
      EntryFacts& f = facts_[i];
      if (!f.instruction) continue;
      if (f.jump) {
        const std::string target = FirstWord(Entry(i).operands);
        f.relativeJump = target.size() >= 2 && target[0] == '$';
        f.target = TargetLine(target, i);
        if (f.target) arrivals.emplace_back(f.target, i);
      }
      if (f.skip) {
        int skipped = NextInstruction(i);
        if (skipped && skipped + 1 <= n_) arrivals.emplace_back(skipped + 1, i);
      }
    }
    std::map<std::string, int>().swap(labels_);
    std::unordered_map<std::string, int>().swap(upperLabels_);
    fromStart_.assign(n_ + 3, 0);
    for (const auto& a : arrivals) fromStart_[a.first + 1]++;
    for (int i = 1; i < n_ + 3; i++) fromStart_[i] += fromStart_[i - 1];
    fromLines_.assign(arrivals.size(), 0);
    std::vector<int32_t> next(fromStart_.begin(), fromStart_.end() - 1);
    for (const auto& a : arrivals) fromLines_[next[a.first]++] = a.second;
  }

  bool FallsThrough(int i) const { return !facts_[i].instruction || !facts_[i].endsFlow; }

  int BankOnEntry(int i) const {
    int bank = kNotReached;
    auto join = [&bank](int other) {
      if (other == kNotReached) return;
      bank = (bank == kNotReached || bank == other) ? other : kUnknownBank;
    };
    if (i == 1) join(0);
    if (facts_[i].entry) join(kUnknownBank);
    if (i > 1 && FallsThrough(i - 1)) join(out_[i - 1]);
    for (int32_t k = fromStart_[i]; k < fromStart_[i + 1]; k++) join(out_[fromLines_[k]]);
    // An entry no known way reaches keeps the bank of the entry above, as read.
    if (bank == kNotReached) bank = (i > 1 && out_[i - 1] != kNotReached) ? out_[i - 1] : 0;
    return bank;
  }

  static int ApplyControl(const EntryFacts& f, int bank) {
    switch (f.control) {
      case BankControl::Banksel: return f.bankselBank;
      case BankControl::SetBits: return bank == kUnknownBank ? bank : (bank | f.controlBits);
      case BankControl::ClearBits: return bank == kUnknownBank ? bank : (bank & ~f.controlBits);
      case BankControl::ClearStatus: return 0;
      default: return bank;
    }
  }

  Decision Decide(const EntryFacts& f, int bank) const {
    Decision d{kNoName, bank};
    if (!f.instruction) return d;
    if (f.control != BankControl::None && f.control != BankControl::WriteBankRegister) {
      d.after = ApplyControl(f, bank);
      return d;
    }
    if ((f.call || f.ret) && bank != 0) return {statusName_, 0};
    // The first name of another bank, registers before variables.
    // On the enhanced core the names every bank reaches need no selection.
    for (const PooledName* n = RegistersBegin(f); n != VariablesEnd(f); n++)
      if (n->bank != bank && !(n->everyBank && IsEnhancedCore(s_.Chip))) {
        d = {n->index, n->bank};
        break;
      }
    if (f.call) d.after = 0;  // every routine returns in bank 0
    if (f.control == BankControl::WriteBankRegister) d.after = kUnknownBank;
    return d;
  }

  bool TouchesOnlyCoreRegisters(const EntryFacts& f) const {
    if (f.registerCount == 0 || f.variableCount != 0) return false;
    for (const PooledName* r = RegistersBegin(f); r != RegistersEnd(f); r++)
      if (!r->everyBank) return false;
    return true;
  }

  bool WorksInBank(const EntryFacts& f, int bank) const {
    for (const PooledName* r = RegistersBegin(f); r != RegistersEnd(f); r++)
      if (!r->everyBank && r->bank != bank) return false;
    for (const PooledName* v = RegistersEnd(f); v != VariablesEnd(f); v++)
      if (!v->everyBank && v->bank != bank) return false;
    return true;
  }

  // One walk over all entries with the current estimates; true when anything changed.
  bool Walk() {
    bool changed = false;
    // Per walk: the decisions a skip above has fixed for its skipped instruction, and the
    // skips whose instruction is reached by jumps as well.
    std::vector<bool>& forced = forced_;
    std::vector<Decision>& forcedDecision = forcedDecision_;
    std::vector<int32_t>& skippedFrom = skippedFrom_;
    forced.assign(n_ + 2, false);
    forcedDecision.assign(n_ + 2, Decision());
    skippedFrom.assign(n_ + 2, 0);
    for (int i = 1; i <= n_; i++) {
      int bank = stuck_[i] ? kUnknownBank : BankOnEntry(i);
      if (bank != in_[i]) {
        // A bank that keeps changing is treated as unknown, so the walks always end.
        if (in_[i] != kNotReached && ++changes_[i] > 3) {
          stuck_[i] = true;
          bank = kUnknownBank;
        }
        if (bank != in_[i]) changed = true;
        in_[i] = static_cast<int16_t>(bank);
      }
      Decision d = forced[i] ? forcedDecision[i] : Decide(facts_[i], bank);
      conflict_[i] = false;
      if (skippedFrom[i] && d.banksel != kNoName) conflict_[skippedFrom[i]] = true;
      if (facts_[i].skip) {
        int j = NextInstruction(i);
        if (j && LabelBetween(i, j)) {
          // Jumps arrive between the skip and its instruction: that instruction's bank
          // is its own, and selecting it there cannot be done safely.
          skippedFrom[j] = i;
        } else if (j) {
          Decision dj = Decide(facts_[j], d.after);
          if (dj.banksel != kNoName) {
            const EntryFacts& skipped = facts_[j];
            bool callOrReturn = skipped.call || skipped.ret;
            // The skip itself may be a skipped instruction: then nothing may go before it.
            bool hoist = WorksInBank(facts_[i], dj.after) && (!forced[i] || bank == dj.after);
            if (!callOrReturn && TouchesOnlyCoreRegisters(skipped)) {
              dj = {kNoName, d.after};
            } else if (hoist) {
              d = {bank == dj.after ? kNoName : dj.banksel, dj.after};
              dj = Decide(skipped, d.after);
            } else {
              conflict_[i] = true;
              dj = {kNoName, d.after};
            }
          }
          forced[j] = true;
          forcedDecision[j] = dj;
        }
      }
      if (d.after != out_[i]) changed = true;
      out_[i] = static_cast<int16_t>(d.after);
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

  // True when the instruction above the entry is a skip (which may jump over it).
  bool IsSkipped(int line) const {
    for (int k = line - 1; k >= 1; k--)
      if (facts_[k].instruction) return facts_[k].skip;
    return false;
  }

  bool WithinRelativeJump(int line) const {
    for (int i = 1; i <= n_; i++) {
      if (!facts_[i].relativeJump || !facts_[i].target) continue;
      int first = std::min(i, facts_[i].target), last = std::max(i, facts_[i].target);
      if (first <= line && line <= last) return true;
    }
    return false;
  }

  // The bit tests (btfsc, btfss) in conflict whose skipped instruction follows with no
  // label between, away from any relative jump.
  std::vector<int> SkipsToBranch() const {
    std::vector<int> skips;
    for (int i = 1; i <= n_; i++) {
      if (!conflict_[i] || !facts_[i].skip) continue;
      const std::string& mnemonic = Entry(i).mnemonic;
      int j = NextInstruction(i);
      if ((mnemonic != "btfsc" && mnemonic != "btfss") || !j || LabelBetween(i, j) || WithinRelativeJump(i))
        continue;
      // A test that is itself skipped must stay one instruction.
      if (IsSkipped(i)) continue;
      skips.push_back(i);
    }
    return skips;
  }

  // A jump by a number of words ("goto $+3") no longer reaches its entry once a banksel
  // stands in its way.
  void CheckRelativeJumps() {
    for (int i = 1; i <= n_; i++) {
      if (!facts_[i].relativeJump) continue;
      int to = facts_[i].target;
      int first = to > i ? i + 1 : to, last = to > i ? to : i;
      for (int k = first; to && k <= last; k++)
        if (decisions_[k].banksel != kNoName) {
          s_.CurrentOrigin = Entry(i).origin;
          AddError(s_, "A bank selection lies within the reach of the relative jump: " + WrittenText(Entry(i)));
          break;
        }
    }
  }

  // A banksel stands for the instruction it serves: it takes that instruction's origin.
  void Insert() {
    CheckRelativeJumps();
    const int bankBits = BankselWords(s_.Chip, s_.MaxRAM);
    size_t banksels = 0;
    for (int i = 1; i <= n_; i++) {
      if (s_.Verbose) s_.console.PrintAtColumn(60, IntText(static_cast<long long>(i) * 100 / n_) + "%");
      const Instruction& entry = Entry(i);
      s_.CurrentOrigin = entry.origin;
      if (conflict_[i]) AddError(s_, "No bank can be selected for the instruction skipped by: " + WrittenText(entry));
      banksels += decisions_[i].banksel != kNoName;
    }
    // In place, from the end: each entry moves down by the banksels in front of it, and
    // the list of a long program is not held twice.
    InstructionList& list = s_.Program;
    list.reserve(list.size() + banksels);
    list.resize(list.size() + banksels);
    size_t to = list.size();
    for (int i = n_; i >= 1 && banksels > 0; i--) {
      list[--to] = std::move(list[first_ + i - 1]);
      if (decisions_[i].banksel == kNoName) continue;
      const LineOrigin origin = list[to].origin;
      list[--to] = AddedEntry(" banksel " + names_[decisions_[i].banksel].name, origin, bankBits);
      banksels--;
    }
  }

  CompilerState& s_;
  const size_t first_;  // the program's first entry in s_.Program
  const int n_;         // the program's entries
  std::vector<BankedName> names_;  // registers, variables, STATUS
  size_t registerCount_ = 0;
  int32_t statusName_ = 0;
  std::vector<EntryFacts> facts_;      // per entry, from 1
  std::vector<PooledName> namePool_;  // the names occurring in each entry, entry after entry
  std::map<std::string, int> labels_;
  std::unordered_map<std::string, int> upperLabels_;  // first label of each upper-cased name
  NameIndex registerIndex_;
  NameIndex variableIndex_;
  std::map<int, size_t> addressRows_;  // RAM bytes named by their address
  std::vector<int32_t> fromStart_, fromLines_;  // jumps and skips arriving at each entry
  std::vector<int16_t> in_, out_;
  std::vector<uint8_t> changes_;
  std::vector<bool> stuck_, conflict_;
  std::vector<Decision> decisions_;
  std::vector<bool> forced_;
  std::vector<Decision> forcedDecision_;
  std::vector<int32_t> skippedFrom_;
};

// "btfsc B,7" + "addwf X,F", where B and X lie in different banks, becomes
// "btfss B,7" + "goto SysBankSkipN" + "addwf X,F" + "SysBankSkipN": the instruction is
// no longer skipped, so its bank can be selected in front of it. The skips are program
// entries counted from 1, in order.
void BranchAroundSkippedInstructions(CompilerState& s, const std::vector<int>& skips) {
  const int bankBits = BankselWords(s.Chip, s.MaxRAM);
  InstructionList& list = s.Program;
  const size_t first = std::min(s.ProgramStart, list.size());
  // The label that follows each skipped instruction, by its entry.
  std::map<size_t, std::string> labelAfter;
  std::map<size_t, std::string> gotoAfter;
  for (size_t k = 0; k < skips.size(); k++) {
    const size_t test = first + skips[k] - 1;
    size_t skipped = test + 1;
    while (skipped < list.size() && !IsCode(list[skipped])) skipped++;
    const std::string label = "SysBankSkip" + IntText(static_cast<long long>(k) + 1);
    std::string text = list[test].text;
    const size_t bit = LCase(text).find("btfs") + 4;
    text[bit] = (text[bit] == 'c' || text[bit] == 'C') ? 's' : 'c';
    list[test] = ReadInstruction(text, list[test].origin, bankBits);
    gotoAfter[test] = label;
    labelAfter[skipped] = label;
  }
  InstructionList out;
  out.reserve(list.size() + 2 * skips.size());
  for (size_t i = 0; i < list.size(); i++) {
    const LineOrigin origin = list[i].origin;
    out.push_back(std::move(list[i]));
    auto jump = gotoAfter.find(i);
    if (jump != gotoAfter.end()) out.push_back(AddedEntry(" goto " + jump->second, origin, bankBits));
    auto label = labelAfter.find(i);
    if (label != labelAfter.end()) out.push_back(AddedEntry(label->second, origin, bankBits));
  }
  list = std::move(out);
}

}  // namespace

void AddBankSelection(CompilerState& s) {
  std::vector<int> skips = BankSelector(s).Run();
  if (skips.empty()) return;
  BranchAroundSkippedInstructions(s, skips);
  // The tests rewritten, the walk starts afresh; a conflict left now is reported.
  BankSelector(s).RunAndInsert();
}

}  // namespace kestrel
