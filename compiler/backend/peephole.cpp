#include "compiler/backend/peephole.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_set>

#include "compiler/backend/bankbits.h"
#include "compiler/backend/liveness.h"
#include "compiler/backend/vectors.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/commands/interrupts.h"
#include "compiler/driver/state.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "compiler/expr/instructions.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {

namespace {

constexpr int kUnknown = -1;
constexpr int kMaxRounds = 20;
// Instructions a flag search follows before it gives up and keeps the instruction.
constexpr int kFlagSearchSteps = 400;
constexpr int kMaxCallDepth = 4;
// Words either side of an address expression that is not $+n or $-n kept as they are.
constexpr int kUnknownReach = 64;
constexpr int kInterruptVector = 4;

// STATUS flags as bits of a mask.
constexpr int kCarry = kCarryFlag, kDigitCarry = kDigitCarryFlag, kZero = kZeroFlag, kAllFlags = kEveryFlag;

bool Is(const Instruction& e, const char* mnemonic) {
  return e.kind == EntryKind::Instruction && e.mnemonic == mnemonic;
}
bool IsBanksel(const Instruction& e) { return e.kind == EntryKind::Directive && e.mnemonic == "banksel"; }

bool IsBitInstruction(const std::string& m) { return m == "bcf" || m == "bsf" || m == "btfsc" || m == "btfss"; }

bool WritesPcl(const Instruction& e) { return WritesRegister(e, "PCL"); }

// The names an entry's operands hold, in capitals ("SysTemp1,F" gives SYSTEMP1 and F).
void AddOperandNames(const Instruction& e, std::unordered_set<std::string>& names) {
  for (std::string& name : NamesInOperands(e.operands)) names.insert(std::move(name));
}

class Peephole {
 public:
  Peephole(InstructionList& list, const PeepholeFacts& names) : list_(list), names_(names) {}

  int Run() {
    int saved = 0;
    for (int round = 0; round < kMaxRounds; round++) {
      Prepare();
      bool changed = ThreadJumps();
      changed |= DropJumpsToNextLine();
      changed |= DropRepeatedLoads();
      changed |= DropRepeatedBankSelections();
      changed |= DropOverwrittenBankSelections();
      changed |= ClearAcrossBankSelections();
      changed |= DropUnreadFlagWrites();
      changed |= DropUnreachedReturns();
      saved += Compact();
      changed |= ApplyLivenessRules();
      saved += Compact();
      if (!changed) break;
    }
    return saved;
  }

 private:
  InstructionList& list_;
  const PeepholeFacts& names_;
  std::vector<bool> fixed_;      // entries that must stay as they are in length
  std::vector<bool> untouched_;  // entries that stay exactly as written
  std::vector<bool> removed_;  // entries this round removes
  std::unordered_map<std::string, size_t> labels_;
  Liveness live_;
  std::vector<bool> touched_;  // entries a liveness rule changed this round
  std::set<std::string> interruptNames_;  // and their addresses: another name may reach them
  std::set<int> interruptAddresses_;
  bool interruptReachesAll_ = false;

  void Prepare() {
    labels_.clear();
    for (size_t i = 0; i < list_.size(); i++)
      if (list_[i].kind == EntryKind::Label) labels_.emplace(list_[i].label, i);
    removed_.assign(list_.size(), false);
    MarkFixedEntries();
  }

  // The entry after a skip, the entries a relative jump reaches over and the table after
  // a computed jump keep their place and size.
  void MarkFixedEntries() {
    fixed_.assign(list_.size(), false);
    untouched_.assign(list_.size(), false);
    for (size_t i = 0; i < list_.size(); i++)
      if (names_.untouchedFiles.count(list_[i].origin.file) ||
          names_.untouchedLines.count({list_[i].origin.file, list_[i].origin.line}))
        untouched_[i] = fixed_[i] = true;
    const std::vector<int> addresses = EntryAddresses(list_);
    bool inTable = false;
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Label) inTable = false;
      if (inTable) fixed_[i] = true;
      if (WritesPcl(e)) inTable = true;
      if (IsSkip(e)) {
        const size_t next = NextCode(i + 1, true);
        if (next < list_.size()) fixed_[next] = true;
      }
      if (e.kind == EntryKind::Instruction && e.operands.find('$') != std::string::npos) FixRelativeReach(i, addresses);
    }
  }

  void FixRelativeReach(size_t at, const std::vector<int>& addresses) {
    int distance = 0;
    const bool known = RelativeJumpDistance(list_[at].operands, distance);
    const int reach = known ? std::abs(distance) : kUnknownReach;
    const int low = addresses[at] - reach, high = addresses[at] + reach;
    for (size_t j = 0; j < list_.size(); j++)
      if (addresses[j] >= low && addresses[j] <= high) fixed_[j] = true;
  }

  // The first instruction or directive from `from` on; labels count as code unless passed
  // over.
  size_t NextCode(size_t from, bool overLabels) const {
    for (size_t i = from; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (IsCode(e) || (e.kind == EntryKind::Label && !overLabels)) return i;
    }
    return list_.size();
  }

  bool Removable(size_t i) const { return !fixed_[i] && !removed_[i]; }

  // The goto a label leads to at once, or list size.
  size_t JumpAtLabel(const std::string& label) const {
    auto found = labels_.find(label);
    if (found == labels_.end()) return list_.size();
    const size_t at = NextCode(found->second, true);
    return at < list_.size() && Is(list_[at], "goto") && !JumpLabel(list_[at]).empty() ? at : list_.size();
  }

  // goto/call L where L starts with goto M becomes goto/call M.
  bool ThreadJumps() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      Instruction& e = list_[i];
      std::string target = JumpLabel(e);
      if (target.empty() || untouched_[i]) continue;
      std::set<std::string> seen = {target};
      for (size_t at = JumpAtLabel(target); at < list_.size(); at = JumpAtLabel(target)) {
        const std::string next = JumpLabel(list_[at]);
        if (!seen.insert(next).second) break;
        target = next;
      }
      if (e.mnemonic == "goto" && ReturnsAtLabel(target) && !LabelFollows(i, target)) {
        e = ReadInstruction(FormatOutputLine(" return"), e.origin, 0);
        changed = true;
      } else if (target != e.operands) {
        e = ReadInstruction(FormatOutputLine(" " + e.mnemonic + " " + target), e.origin, 0);
        changed = true;
      }
    }
    return changed;
  }

  // Whether the label comes after entry i with no code between (a jump there goes).
  bool LabelFollows(size_t i, const std::string& label) const {
    for (size_t j = i + 1; j < list_.size() && !IsCode(list_[j]); j++)
      if (list_[j].kind == EntryKind::Label && list_[j].label == label) return true;
    return false;
  }

  // Whether a label's first instruction is a return: a goto there returns at once. The
  // bank is the same either way (a goto selects none), so the bank a return expects holds.
  // Not the interrupt handler's own labels: the handler may yet be placed in the vector,
  // where the way to its end is a jump and a return would be none.
  bool ReturnsAtLabel(const std::string& label) const {
    if (UCase(label).rfind(UCase(kInterruptNextLabel), 0) == 0) return false;
    auto found = labels_.find(label);
    if (found == labels_.end()) return false;
    const size_t at = NextCode(found->second, true);
    return at < list_.size() && Is(list_[at], "return") && !untouched_[at];
  }

  bool DropJumpsToNextLine() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      const std::string target = JumpLabel(list_[i]);
      if (target.empty() || !Is(list_[i], "goto") || !Removable(i)) continue;
      for (size_t j = i + 1; j < list_.size() && !IsCode(list_[j]); j++)
        if (list_[j].kind == EntryKind::Label && list_[j].label == target) {
          removed_[i] = changed = true;
          break;
        }
    }
    return changed;
  }

  int RamAddress(const std::string& name) const {
    auto found = names_.ram.find(name);
    return found == names_.ram.end() ? kUnknown : found->second;
  }
  int AnyAddress(const std::string& name) const {
    const int ram = RamAddress(name);
    if (ram != kUnknown) return ram;
    auto found = names_.special.find(name);
    return found == names_.special.end() ? kUnknown : found->second;
  }

  // What W is known to hold: a RAM variable's value, a literal, both or nothing.
  struct WContent {
    int ram = kUnknown;
    std::string literal;
    void Forget() {
      ram = kUnknown;
      literal.clear();
    }
  };

  // What W holds both when a skipped instruction runs and when it does not.
  static WContent Common(const WContent& a, const WContent& b) {
    WContent both;
    if (a.ram == b.ram) both.ram = a.ram;
    if (a.literal == b.literal) both.literal = a.literal;
    return both;
  }

  // movf X,W when W holds X, movlw k when W holds k.
  bool DropRepeatedLoads() {
    bool changed = false;
    WContent w;
    bool conditional = false;  // the instruction runs only when a skip does not skip it
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Comment || e.kind == EntryKind::Empty) continue;
      if (IsBanksel(e)) {
        w.ram = kUnknown;  // the names now reach other registers; W keeps its value
        continue;
      }
      if (e.kind != EntryKind::Instruction) {
        w.Forget();
        continue;
      }
      if (!conditional && IsRepeatedLoad(i, w)) {
        removed_[i] = changed = true;
        continue;
      }
      const WContent before = w;
      Follow(e, w);
      if (conditional) w = Common(before, w);
      conditional = IsSkip(e);
    }
    return changed;
  }

  bool IsRepeatedLoad(size_t i, const WContent& w) const {
    const Instruction& e = list_[i];
    if (!Removable(i)) return false;
    if (e.mnemonic == "movlw") return !w.literal.empty() && w.literal == UCase(Trim(e.operands));
    if (e.mnemonic != "movf" || !ResultToW(e)) return false;
    const int address = RamAddress(FileOperand(e));
    return address != kUnknown && address == w.ram && FlagUnread(i + 1, kZero);
  }

  // W's content after the instruction.
  void Follow(const Instruction& e, WContent& w) const {
    const std::string& m = e.mnemonic;
    const std::string written = WrittenRegister(e);
    if (!written.empty() && w.ram != kUnknown) {
      const int address = AnyAddress(written);
      if (address == kUnknown || written == "INDF" || (address & 0x7F) == (w.ram & 0x7F)) w.ram = kUnknown;
    }
    if (m == "movwf") {
      const int address = RamAddress(FileOperand(e));
      if (address != kUnknown) w.ram = address;
    } else if (m == "movlw") {
      w.Forget();
      w.literal = UCase(Trim(e.operands));
    } else if (m == "movf" && ResultToW(e)) {
      w.Forget();
      w.ram = RamAddress(FileOperand(e));
    } else if (WritesW(e) || EndsFlow(e) || m == "call") {
      w.Forget();
    }
    if (m == "movwi") w.ram = kUnknown;         // a store through FSR may reach the variable
    if (FlagsRead(e) == kAllFlags) w.Forget();  // not understood, or works on STATUS
    if (ChangesBank(e)) w.ram = kUnknown;
  }

  static bool WritesW(const Instruction& e) {
    static const std::unordered_set<std::string_view> kLiteral = {"addlw", "andlw", "iorlw", "sublw", "xorlw",
                                                   "clrw",  "movfw", "moviw"};
    if (kLiteral.count(e.mnemonic)) return true;
    if (IsBitInstruction(e.mnemonic) || e.mnemonic == "movwf" || e.mnemonic == "clrf") return false;
    return ResultToW(e) || FlagsRead(e) == kAllFlags;
  }

  // What an instruction does with what a search follows (flags, W).
  enum class Use { kNone, kRead, kWritten };

  // True when on every way on from entry `from` the flags are set again before anything
  // reads them. Follows gotos and calls to labels; anything else it cannot follow counts
  // as a read.
  bool FlagUnread(size_t from, int flags) const {
    return Unread(from, [flags](const Instruction& e) {
      if (e.kind == EntryKind::Directive || (FlagsRead(e) & flags) != 0 || WritesPcl(e)) return Use::kRead;
      return (FlagsWritten(e) & flags) == flags ? Use::kWritten : Use::kNone;
    });
  }

  // True when on every way on from entry `from` W is loaded again before anything takes
  // it. A return whose caller is not known takes it (a routine may hand back W).
  bool WUnread(size_t from) const {
    return Unread(from, [](const Instruction& e) {
      if (e.kind == EntryKind::Directive || TakesW(e) || WritesPcl(e)) return Use::kRead;
      if (LoadsW(e)) return Use::kWritten;
      const bool toFile = IsFileOperation(e.mnemonic) && !ResultToW(e);
      return toFile || LeavesW(e.mnemonic) ? Use::kNone : Use::kRead;
    });
  }

  template <typename Classify>
  bool Unread(size_t from, Classify classify) const {
    int steps = kFlagSearchSteps;
    std::vector<size_t> returns;
    return UnreadFrom(from, classify, returns, steps);
  }

  template <typename Classify>
  bool UnreadFrom(size_t at, Classify& classify, std::vector<size_t> returns, int& steps) const {
    while (at < list_.size()) {
      if (--steps <= 0) return false;
      const Instruction& e = list_[at];
      // What a rule of this round removes is no longer there to read or write.
      if (!IsCode(e) || IsBanksel(e) || removed_[at]) {
        at++;
        continue;
      }
      const Use use = classify(e);
      if (use == Use::kRead) return false;
      if (use == Use::kWritten) return true;
      if (IsSkip(e)) {
        const size_t next = NextCode(at + 1, true);
        if (next >= list_.size()) return false;
        if (!UnreadFrom(next, classify, returns, steps)) return false;
        at = next + 1;
        continue;
      }
      if (!JumpTo(e, at, returns)) return false;
    }
    return false;
  }

  // Moves `at` to where the instruction leads (the next entry, a jump's or call's label, a
  // return's caller); false when that is not known.
  bool JumpTo(const Instruction& e, size_t& at, std::vector<size_t>& returns) const {
    const std::string& m = e.mnemonic;
    if (m == "goto" || m == "call") {
      auto found = labels_.find(JumpLabel(e));
      if (found == labels_.end()) return false;
      if (m == "call") {
        if (returns.size() >= kMaxCallDepth) return false;
        returns.push_back(at + 1);
      }
      at = found->second;
      return true;
    }
    if (m == "return" || m == "retlw") {
      if (returns.empty()) return false;
      at = returns.back();
      returns.pop_back();
      return true;
    }
    if (m == "retfie") return false;
    at++;
    return true;
  }

  int BankOf(const std::string& name) const {
    const int address = AnyAddress(UCase(Trim(name)));
    return address == kUnknown ? kUnknown : (address & 0x180);
  }

  // A banksel of the bank already selected, with no way in or bank change between.
  bool DropRepeatedBankSelections() {
    bool changed = false;
    int bank = kUnknown;
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Comment || e.kind == EntryKind::Empty) continue;
      if (IsBanksel(e)) {
        const int wanted = BankOf(e.operands);
        if (wanted != kUnknown && wanted == bank && Removable(i)) removed_[i] = changed = true;
        else bank = wanted;
        continue;
      }
      if (e.kind != EntryKind::Instruction || e.mnemonic == "call" || EndsFlow(e) || ChangesBank(e)) bank = kUnknown;
    }
    return changed;
  }

  // A banksel followed by another with nothing between that works on a bank (no label,
  // only instructions on W, literals and the core registers every bank holds): the
  // second sets every bank bit, so the first does nothing (the start-up code's return to
  // bank 0 before the program's first banksel). One the earlier rule already dropped
  // does not count as the second, nor one of a name whose bank is not known.
  bool DropOverwrittenBankSelections() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      if (!IsBanksel(list_[i]) || !Removable(i)) continue;
      size_t next = i + 1;
      while (next < list_.size() && (list_[next].kind == EntryKind::Comment ||
                                     list_[next].kind == EntryKind::Empty || WorksInNoBank(list_[next])))
        next++;
      if (next < list_.size() && IsBanksel(list_[next]) && !removed_[next] && !fixed_[next] &&
          BankOf(list_[next].operands) != kUnknown)
        removed_[i] = changed = true;
    }
    return changed;
  }

  // An instruction that runs the same in every bank and stays on the way on: it takes
  // no register, or only one that every bank holds, and changes no bank.
  bool WorksInNoBank(const Instruction& e) const {
    if (e.kind != EntryKind::Instruction || e.mnemonic == "call" || EndsFlow(e) || ChangesBank(e)) return false;
    static const std::unordered_set<std::string_view> kNoRegister = {
        "movlw", "addlw", "andlw", "iorlw", "sublw", "xorlw", "clrw",  "nop",  "clrwdt", "clrc", "setc",
        "clrz",  "setz",  "clrdc", "setdc", "skpc",  "skpnc", "skpz", "skpnz", "skpdc",  "skpndc", "movlp"};
    if (kNoRegister.count(e.mnemonic)) return true;
    return names_.everyBank.count(FileOperand(e)) > 0 && WrittenRegister(e) != "PCL";
  }

  static bool IsZeroLiteral(const Instruction& e) {
    if (!Is(e, "movlw")) return false;
    const std::string k = UCase(Trim(e.operands));
    return k == "0" || k == "0X0" || k == "0X00" || k == "H'0'" || k == "H'00'" || k == "B'00000000'";
  }

  // "movlw 0", bank selections, "movwf X" becomes the bank selections and "clrf X" where
  // W is loaded again before anything takes it and Z (which clrf sets) is not read.
  bool ClearAcrossBankSelections() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      if (!IsZeroLiteral(list_[i]) || !Removable(i)) continue;
      size_t j = i + 1;
      while (j < list_.size() && (list_[j].kind == EntryKind::Comment || list_[j].kind == EntryKind::Empty ||
                                  (IsBanksel(list_[j]) && !removed_[j])))
        j++;
      if (j >= list_.size() || !Is(list_[j], "movwf") || !Removable(j)) continue;
      if (!WUnread(j + 1) || !FlagUnread(j + 1, kZero)) continue;
      removed_[i] = changed = true;
      list_[j] = ReadInstruction(FormatOutputLine(" clrf " + list_[j].operands), list_[j].origin, 0);
    }
    return changed;
  }

  // bcf/bsf of a STATUS flag that is set again before anything reads it: the carry
  // cleared before an addition, which sets it itself.
  bool DropUnreadFlagWrites() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (!(Is(e, "bcf") || Is(e, "bsf")) || FileOperand(e) != "STATUS" || !Removable(i)) continue;
      const int flag = FlagOfBit(SecondOperand(e));
      if (flag != 0 && FlagUnread(i + 1, flag)) removed_[i] = changed = true;
    }
    return changed;
  }

  // A write to the bank bits of STATUS, or to FSR and BSR, which select banks on the
  // baseline and enhanced cores.
  static bool ChangesBank(const Instruction& e) {
    if (e.kind != EntryKind::Instruction) return false;
    if (e.mnemonic == "movlb") return true;
    if (!WritesFileRegister(e)) return false;
    if (!FileOperandIs(e, "STATUS")) return FileOperandIs(e, "FSR") || FileOperandIs(e, "BSR");
    return !((e.mnemonic == "bcf" || e.mnemonic == "bsf") && FlagOfBit(SecondOperand(e)) != 0);
  }

  // A label nothing names, after an instruction that leaves for good (a goto, return,
  // retlw or retfie no skip guards), and the return after it: no way reaches them (the
  // goto that led there returns itself now). A jump table reaches no further than its
  // next label.
  bool DropUnreachedReturns() {
    std::unordered_set<std::string> named;  // read only when some label may go
    bool namesRead = false;
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind != EntryKind::Label || !Removable(i) || untouched_[i] || !LeftForGood(i)) continue;
      const size_t at = NextCode(i + 1, false);
      if (at >= list_.size() || !Is(list_[at], "return") || !Removable(at) || untouched_[at]) continue;
      if (!namesRead) {
        for (const Instruction& code : list_)
          if (IsCode(code)) AddOperandNames(code, named);
        namesRead = true;
      }
      if (named.count(UCase(e.label))) continue;
      removed_[i] = removed_[at] = changed = true;
    }
    return changed;
  }

  // Whether the code before entry i ends the way unconditionally.
  bool LeftForGood(size_t i) const {
    size_t before = i;
    while (before-- > 0 && (list_[before].kind == EntryKind::Comment || list_[before].kind == EntryKind::Empty)) {
    }
    if (before >= list_.size() || removed_[before]) return false;
    const Instruction& e = list_[before];
    const bool jump = Is(e, "goto") && (!JumpLabel(e).empty() || Trim(e.operands) == "$");  // not $+n
    const bool leaves = jump || Is(e, "return") || Is(e, "retlw") || Is(e, "retfie");
    return leaves && !AfterASkip(before) && !AfterAComputedJump(i);
  }

  // Whether a computed jump comes before entry i with no label between: its table may
  // reach entry i.
  bool AfterAComputedJump(size_t i) const {
    for (size_t k = i; k-- > 0 && list_[k].kind != EntryKind::Label;)
      if (IsComputedJump(list_[k])) return true;
    return false;
  }

  // ---- The rules that ask what W, the flags and the temporaries are still needed for.

  bool ApplyLivenessRules() {
    Prepare();
    touched_.assign(list_.size(), false);
    FindInterruptNames();
    LivenessNames names;
    names.temporaries.assign(names_.temporaries.begin(), names_.temporaries.end());
    names.known = [this](const std::string& name) { return names_.AddressOf(name) != kUnknown && !IsNumber(name); };
    // The library's routines are read as they are (they are what a call reads); the
    // program's own instructions count as reading everything.
    names.opaque.assign(list_.size(), false);
    for (size_t i = 0; i < list_.size(); i++)
      names.opaque[i] = names_.untouchedLines.count({list_[i].origin.file, list_[i].origin.line}) > 0;
    live_ = Liveness(list_, names);
    bool changed = RenameTemporaries();
    changed |= FoldTemporaryOperands();
    changed |= FoldConditionalUpdates();
    changed |= FoldOperationsIntoStores();
    changed |= DropStoresOfWhatIsThere();
    changed |= DropDeadInstructions();
    return changed;
  }

  static bool IsNumber(const std::string& name) {
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
  }

  // An entry a liveness rule may change or remove: not the library's or the program's
  // own lines, not changed by another rule of this round (whose liveness is then stale).
  bool Free(size_t i) const { return i < list_.size() && !untouched_[i] && !touched_[i] && !removed_[i]; }
  bool FreeToRemove(size_t i) const { return Free(i) && !fixed_[i]; }

  void Touch(size_t from, size_t to) {
    for (size_t i = from; i <= to && i < list_.size(); i++) touched_[i] = true;
  }

  bool LiveAfter(size_t i, int bit) const { return live_.LiveAfter(i, bit); }
  bool FlagsLiveAfter(size_t i, int flags) const { return live_.AnyLiveAfter(i, FlagBits(flags)); }

  // The next code entry after i when only comments lie between (no label, no banksel).
  size_t Following(size_t i) const {
    const size_t next = NextCode(i + 1, false);
    return next < list_.size() && list_[next].kind == EntryKind::Instruction ? next : list_.size();
  }
  // The code entry before i when only comments lie between; list size when there is none.
  size_t Preceding(size_t i) const {
    for (size_t k = i; k-- > 0;) {
      if (list_[k].kind == EntryKind::Comment || list_[k].kind == EntryKind::Empty) continue;
      return list_[k].kind == EntryKind::Instruction ? k : list_.size();
    }
    return list_.size();
  }
  bool AfterASkip(size_t i) const {
    for (size_t k = i; k-- > 0;) {
      if (!IsCode(list_[k])) continue;
      return IsSkip(list_[k]);
    }
    return false;
  }

  // A RAM variable the rules may write early or leave alone: a known address, not named
  // by the interrupt handler (which may look at it at any moment).
  bool IsQuietRam(const std::string& name) const {
    const int address = RamAddress(name);
    return address != kUnknown && !interruptReachesAll_ && !interruptNames_.count(name) &&
           !interruptAddresses_.count(address);
  }

  void Rewrite(size_t i, const std::string& mnemonic, const std::string& operands) {
    list_[i] = ReadInstruction(FormatOutputLine(" " + mnemonic + " " + operands), list_[i].origin, 0);
  }
  // The file register as written ("SysTemp1" of "SysTemp1,F").
  static std::string FileText(const Instruction& e) { return Trim(e.operands.substr(0, e.operands.find(','))); }
  // The operands with the file register replaced ("SYSTEMP1,F" to "TOTAL,F").
  static std::string WithFile(const Instruction& e, const std::string& file) {
    const size_t comma = e.operands.find(',');
    return comma == std::string::npos ? file : file + e.operands.substr(comma);
  }

  // The names the interrupt handler's code reaches from the vector at 4: what it reads may
  // change at any moment for the main program, so no rule writes it earlier.
  void FindInterruptNames() {
    interruptNames_.clear();
    interruptAddresses_.clear();
    interruptReachesAll_ = false;
    size_t vector = list_.size();
    for (size_t i = 0; i < list_.size(); i++)
      if (list_[i].kind == EntryKind::Directive && list_[i].mnemonic == "org" &&
          names_.AddressOf(UCase(Trim(list_[i].operands))) == kInterruptVector)
        vector = i;
    if (vector == list_.size()) return;
    std::vector<size_t> work = {vector + 1};
    std::vector<bool> seen(list_.size(), false);
    while (!work.empty() && !interruptReachesAll_) {
      size_t at = work.back();
      work.pop_back();
      bool skipped = false;  // the instruction before is a skip: the way goes on past a jump
      for (; at < list_.size() && !seen[at]; at++) {
        seen[at] = true;
        const Instruction& e = list_[at];
        if (e.kind != EntryKind::Instruction) continue;
        const bool conditional = skipped;
        skipped = IsSkip(e);
        if (TakesFileRegister(e.mnemonic)) {
          interruptNames_.insert(FileOperand(e));
          interruptAddresses_.insert(names_.AddressOf(FileOperand(e)));
        }
        if (e.mnemonic == "moviw" || e.mnemonic == "movwi" || interruptNames_.count("INDF") ||
            interruptNames_.count("INDF0") || interruptNames_.count("INDF1"))
          interruptReachesAll_ = true;
        if (e.mnemonic == "goto" || e.mnemonic == "call") {
          auto found = labels_.find(JumpLabel(e));
          if (found != labels_.end()) work.push_back(found->second);
          else if (e.operands.find('$') == std::string::npos) interruptReachesAll_ = true;
          if (e.mnemonic == "goto" && !conditional) break;
        } else if (EndsFlow(e)) {
          if (IsComputedJump(e)) interruptReachesAll_ = true;
          if (!conditional) break;
        }
      }
    }
  }

  // "movf T,W / movwf X" copying a temporary into a RAM variable, where T was written
  // from a point P on in a straight run that does not touch X: T becomes X from P on and
  // the copy goes. W and Z (which the copy sets) and T must not be read after it.
  bool RenameTemporaries() {
    bool changed = false;
    for (size_t c = 0; c < list_.size(); c++) {
      if (!Is(list_[c], "movf") || !ResultToW(list_[c]) || !FreeToRemove(c)) continue;
      const std::string temporary = FileOperand(list_[c]);
      const int bit = live_.TemporaryBit(temporary);
      const size_t j = Following(c);
      if (bit < 0 || j >= list_.size() || !Is(list_[j], "movwf") || !FreeToRemove(j)) continue;
      const std::string target = FileOperand(list_[j]);
      if (target == temporary || !IsQuietRam(target)) continue;
      if (LiveAfter(j, kLiveW) || FlagsLiveAfter(j, kZero) || LiveAfter(j, bit)) continue;
      const size_t start = StartOfTemporary(c, temporary, target);
      if (start >= list_.size()) continue;
      for (size_t k = start; k < c; k++)
        if (list_[k].kind == EntryKind::Instruction && TakesFileRegister(list_[k].mnemonic) &&
            FileOperand(list_[k]) == temporary)
          Rewrite(k, list_[k].mnemonic, WithFile(list_[k], FileText(list_[j])));
      removed_[c] = removed_[j] = changed = true;
      Touch(start, j);
    }
    return changed;
  }

  // Instructions a renaming scan passes before it gives up.
  static constexpr int kRenameReach = 48;

  // The store (movwf or clrf) that begins the temporary's value read at entry c, in a
  // straight run back from c: no label, jump, call, bank change, indirect access or
  // instruction not understood between, nothing that names the target's byte, and the
  // store not after a skip; list size when there is none.
  size_t StartOfTemporary(size_t c, const std::string& temporary, const std::string& target) const {
    const int targetAddress = RamAddress(target);
    int steps = kRenameReach;
    for (size_t k = c; k-- > 0 && steps-- > 0;) {
      const Instruction& e = list_[k];
      if (e.kind == EntryKind::Comment || e.kind == EntryKind::Empty) continue;
      if (e.kind != EntryKind::Instruction || !Free(k) || !PlainInRun(e)) return list_.size();
      if (!TakesFileRegister(e.mnemonic)) continue;
      const std::string file = FileOperand(e);
      if (file == temporary) {
        if (e.mnemonic != "movwf" && e.mnemonic != "clrf") continue;
        return AfterASkip(k) ? list_.size() : k;
      }
      const int address = names_.AddressOf(file);
      if (address == kUnknown || IsNumber(file) || file == "INDF" || file == "INDF0" || file == "INDF1" ||
          (address & 0x7F) == (targetAddress & 0x7F))
        return list_.size();
    }
    return list_.size();
  }

  // An instruction a renaming may pass: it goes on to the next line (a skip too), works in
  // the selected bank and reaches no register indirectly.
  static bool PlainInRun(const Instruction& e) {
    const std::string& m = e.mnemonic;
    if (EndsFlow(e) || m == "call" || ChangesBank(e) || e.operands.find('$') != std::string::npos) return false;
    static const std::unordered_set<std::string_view> kLiteral = {"movlw", "addlw", "andlw", "iorlw", "sublw", "xorlw", "clrw",
                                                   "nop",   "clrc",  "setc",  "clrz",  "setz",  "clrdc", "setdc",
                                                   "skpc",  "skpnc", "skpz",  "skpnz", "skpdc", "skpndc"};
    return TakesFileRegister(m) || kLiteral.count(m) > 0;
  }

  // "movwf T / movlw k / addwf T,W" becomes "addlw k", and "movwf T / movf Y,W / addwf
  // T,W" becomes "addwf Y,W", where T is not read after; the same for and, inclusive and
  // exclusive or, which take their operands either way round and set the same flags.
  bool FoldTemporaryOperands() {
    static const std::unordered_map<std::string, std::string> kLiteralForm = {
        {"addwf", "addlw"}, {"andwf", "andlw"}, {"iorwf", "iorlw"}, {"xorwf", "xorlw"}};
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      if (!Is(list_[i], "movwf") || !FreeToRemove(i)) continue;
      const std::string temporary = FileOperand(list_[i]);
      const int bit = live_.TemporaryBit(temporary);
      const size_t load = Following(i);
      if (bit < 0 || load >= list_.size() || !FreeToRemove(load)) continue;
      const bool literal = Is(list_[load], "movlw");
      const bool file = Is(list_[load], "movf") && ResultToW(list_[load]) && FileOperand(list_[load]) != temporary;
      const size_t op = Following(load);
      if ((!literal && !file) || op >= list_.size() || !Free(op) || fixed_[op]) continue;
      auto form = kLiteralForm.find(list_[op].mnemonic);
      if (form == kLiteralForm.end() || FileOperand(list_[op]) != temporary || !ResultToW(list_[op])) continue;
      if (LiveAfter(op, bit)) continue;
      if (literal) Rewrite(op, form->second, list_[load].operands);
      else Rewrite(op, list_[op].mnemonic, FileText(list_[load]) + ",W");
      removed_[i] = removed_[load] = changed = true;
      Touch(i, op);
    }
    return changed;
  }

  // The operations whose result may go to the register instead of W.
  static bool HasFileResult(const std::string& m) {
    static const std::unordered_set<std::string_view> kOperations = {"addwf", "andwf", "iorwf", "xorwf", "subwf", "incf",
                                                      "decf",  "comf",  "rlf",   "rrf",   "swapf", "addwfc",
                                                      "subwfb", "lslf", "lsrf",  "asrf"};
    return kOperations.count(m) > 0;
  }

  // "op X,W / movwf X" becomes "op X,F" where W is not read after.
  bool FoldOperationsIntoStores() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind != EntryKind::Instruction || !HasFileResult(e.mnemonic) || !ResultToW(e) || !Free(i) || fixed_[i])
        continue;
      const std::string file = FileOperand(e);
      const size_t store = Following(i);
      if (RamAddress(file) == kUnknown || store >= list_.size() || !Is(list_[store], "movwf") ||
          FileOperand(list_[store]) != file || !FreeToRemove(store) || LiveAfter(store, kLiveW))
        continue;
      Rewrite(i, e.mnemonic, FileText(e) + ",F");
      removed_[store] = changed = true;
      Touch(i, store);
    }
    return changed;
  }

  // "movf X,W / skip / op X,W / movwf X" (the increment of a word's high byte on a carry)
  // becomes "skip / op X,F" where W and Z are not read after, the skip does not test Z
  // and changes no register.
  bool FoldConditionalUpdates() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      if (!Is(list_[i], "movf") || !ResultToW(list_[i]) || !FreeToRemove(i)) continue;
      const std::string file = FileOperand(list_[i]);
      const size_t skip = Following(i);
      if (RamAddress(file) == kUnknown || skip >= list_.size() || !Free(skip)) continue;
      if (!(Is(list_[skip], "btfsc") || Is(list_[skip], "btfss")) || (FlagsRead(list_[skip]) & kZero)) continue;
      const size_t op = Following(skip);
      if (op >= list_.size() || !Free(op) || !HasFileResult(list_[op].mnemonic) || !ResultToW(list_[op]) ||
          FileOperand(list_[op]) != file || TakesW(list_[op]))
        continue;
      const size_t store = Following(op);
      if (store >= list_.size() || !Is(list_[store], "movwf") || FileOperand(list_[store]) != file ||
          !FreeToRemove(store) || LiveAfter(store, kLiveW) || FlagsLiveAfter(store, kZero))
        continue;
      Rewrite(op, list_[op].mnemonic, FileText(list_[op]) + ",F");
      removed_[i] = removed_[store] = changed = true;
      Touch(i, store);
    }
    return changed;
  }

  // "movf X,W / movwf X" and "movwf X / movwf X" store what X holds: the store goes.
  bool DropStoresOfWhatIsThere() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      if (!Is(list_[i], "movwf") || !FreeToRemove(i)) continue;
      const std::string file = FileOperand(list_[i]);
      const size_t load = Preceding(i);
      if (RamAddress(file) == kUnknown || load >= list_.size() || !Free(load) || AfterASkip(load)) continue;
      const bool reload = Is(list_[load], "movf") && ResultToW(list_[load]);
      if (!(reload || Is(list_[load], "movwf")) || FileOperand(list_[load]) != file) continue;
      removed_[i] = changed = true;
      Touch(load, i);
    }
    return changed;
  }

  // An instruction whose every result is not read after: a load of W from RAM or of a
  // literal, a store to a temporary, an operation on a temporary.
  bool DropDeadInstructions() {
    bool changed = false;
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind != EntryKind::Instruction || !FreeToRemove(i) || !ResultsUnread(i)) continue;
      removed_[i] = changed = true;
      Touch(i, i);
    }
    return changed;
  }

  bool ResultsUnread(size_t i) const {
    const Instruction& e = list_[i];
    const std::string& m = e.mnemonic;
    if (FlagsLiveAfter(i, FlagsWritten(e))) return false;
    static const std::unordered_set<std::string_view> kLiteral = {"movlw", "addlw", "andlw", "iorlw", "sublw", "xorlw", "clrw"};
    if (kLiteral.count(m)) return !LiveAfter(i, kLiveW);
    if (!TakesFileRegister(m) || IsSkip(e)) return false;
    const std::string file = FileOperand(e);
    if (ResultToW(e))
      return (IsFileOperation(m) || HasFileResult(m)) && RamAddress(file) != kUnknown && !LiveAfter(i, kLiveW);
    const int bit = live_.TemporaryBit(file);
    if (bit < 0 || LiveAfter(i, bit)) return false;
    return m == "movwf" || m == "clrf" || m == "bcf" || m == "bsf" || HasFileResult(m) || m == "movf";
  }

  int Compact() {
    if (std::find(removed_.begin(), removed_.end(), true) == removed_.end()) return 0;
    int words = 0;
    InstructionList kept;
    kept.reserve(list_.size());
    for (size_t i = 0; i < list_.size(); i++) {
      if (removed_[i]) words += list_[i].words;
      else kept.push_back(std::move(list_[i]));
    }
    list_ = std::move(kept);
    return words;
  }
};

}  // namespace

int PeepholeFacts::AddressOf(const std::string& name) const {
  auto found = ram.find(name);
  if (found != ram.end()) return found->second;
  found = special.find(name);
  if (found != special.end()) return found->second;
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
    char* end = nullptr;
    const long value = std::strtol(name.c_str(), &end, 0);
    if (end && *end == '\0') return static_cast<int>(value);
  }
  return kUnknown;
}

int ApplyPeephole(InstructionList& list, const PeepholeFacts& facts) { return Peephole(list, facts).Run(); }

namespace {

// The lines of source file row that begin with a PIC instruction (the program's own
// assembler lines, "movf COUNT, W" or "nop").
void AddInstructionLines(const CompilerState& s, int row, std::set<std::pair<int, int>>& lines) {
  const std::vector<std::string> text = ReadSourceLines(s, row);
  for (size_t k = 0; k < text.size(); k++) {
    const std::string& line = text[k];
    const size_t blank = line.find(' ');
    const std::string word = UCase(line.substr(0, blank));
    if (!word.empty() && IsAsmMnemonic(word, blank == std::string::npos))
      lines.insert({row, static_cast<int>(k) + 1});
  }
}

}  // namespace

std::set<std::pair<int, int>> OwnInstructionLines(const CompilerState& s) {
  std::set<std::pair<int, int>> lines;
  for (int row = 1; row <= s.SourceFileCount; row++)
    if (!IsLibraryFile(s, row)) AddInstructionLines(s, row, lines);
  return lines;
}

namespace {

// The compiler's scratch bytes: the temporaries of calculations, conditions and array
// elements, and the working registers of calculations.
// The names are the compiler's: SYSTEMP and SYSARRAYTEMP with a number, SYSCALCTEMP with
// A, B or X, each perhaps with a higher byte's suffix (_H, _U, _E).
bool IsTemporaryName(const std::string& upper) {
  std::string name = upper;
  for (const char* suffix : {"_H", "_U", "_E"})
    if (name.size() > 2 && name.compare(name.size() - 2, 2, suffix) == 0) name.resize(name.size() - 2);
  auto numbered = [&name](const std::string& stem) {
    return name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 &&
           name.find_first_not_of("0123456789", stem.size()) == std::string::npos;
  };
  return numbered("SYSTEMP") || numbered("SYSARRAYTEMP") || name == "SYSCALCTEMPA" || name == "SYSCALCTEMPB" ||
         name == "SYSCALCTEMPX";
}

// The temporaries no line of the program names any more (the rules renamed them away)
// leave the variable table, with their addresses.
void DropUnnamedTemporaries(CompilerState& s, const std::set<std::string>& temporaries) {
  std::unordered_set<std::string> named;
  for (const Instruction& e : s.Program)
    if (IsCode(e)) AddOperandNames(e, named);
  for (int row = s.Variables.Count(); row >= 1; row--) {
    const std::string name = UCase(s.Variables.NameAt(row));
    if (!temporaries.count(name) || named.count(name)) continue;
    for (int k = row; k < s.Variables.Count(); k++) s.VariableAddresses[k] = s.VariableAddresses[k + 1];
    s.Variables.RemoveAt(row);
  }
}

// How the chip selects banks, for the bank selections the pass narrows.
BankCore ChipBankCore(const CompilerState& s) {
  BankCore core;
  core.enhanced = IsEnhancedCore(s.Chip);
  core.bankselWords = BankselWords(s.Chip, s.MaxRAM);
  // Include files that lack a bit name get its number.
  if (BitPosition(s.Chip, "STATUS", "RP0") != 5) core.rp0 = "5";
  if (BitPosition(s.Chip, "STATUS", "RP1") != 6) core.rp1 = "6";
  return core;
}

}  // namespace

void OptimisePeephole(CompilerState& s) {
  if (!s.Optimise) return;
  PeepholeFacts names;
  for (int row = 1; row <= s.SourceFileCount; row++)
    if (IsLibraryFile(s, row)) names.untouchedFiles.insert(row);
  names.untouchedLines = OwnInstructionLines(s);
  std::set<int> specialAddresses;
  for (const ChipRegister& r : s.Chip.registers) {
    names.special.emplace(UCase(r.name), r.address);
    specialAddresses.insert(r.address);
    if (IsCoreRegisterOffset(s.Chip, r.address)) names.everyBank.insert(UCase(r.name));
  }
  for (int i = 1; i <= s.Variables.Count(); i++) {
    const int address = s.VariableAddresses[i];
    if (address <= s.SFRTop || specialAddresses.count(address)) continue;
    const std::string name = UCase(s.Variables.NameAt(i));
    names.ram.emplace(name, address);
    if (IsTemporaryName(name)) names.temporaries.insert(name);
  }
  DropUnusedInterruptVector(s, names);
  ApplyPeephole(s.Program, names);
  DropUnnamedTemporaries(s, names.temporaries);
  NarrowBankSelections(s.Program, names, ChipBankCore(s));
}

}  // namespace kestrel
