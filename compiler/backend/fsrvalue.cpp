// What the indirect address register holds, followed along the instruction list (see
// fsrvalue.h for the rules).
#include "compiler/backend/fsrvalue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/backend/liveness.h"
#include "compiler/backend/peephole.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {
namespace {

// W and the STATUS flags, as bits of a mask: the liveness module's flag bits and W.
constexpr int kZ = kZeroFlag, kC = kCarryFlag, kDC = kDigitCarryFlag, kW = 8;
constexpr int kFlags = kEveryFlag;
// Instructions a search for the next read of W or a flag follows before it gives up.
constexpr int kSearchLimit = 40;

// A register's value as a variable plus a constant (base "" for a constant alone).
struct Value {
  bool known = false;
  std::string base;  // in capitals
  int offset = 0;    // 0 to 255
};

bool SameValue(const Value& a, const Value& b) {
  return a.known && b.known && a.base == b.base && a.offset == b.offset;
}

Value Unknown() { return {}; }

bool ReadNumber(const std::string& text, int& value) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 0);
  if (!end || *end != '\0') return false;
  value = static_cast<int>(v & 255);
  return true;
}

// The flags and W an instruction reads, and those it sets whatever they held, as the
// liveness module reads them.
int ReadsOf(const Instruction& e) { return (TakesW(e) ? kW : 0) | FlagsRead(e); }

int WritesOf(const Instruction& e) { return (ChangesW(e) ? kW : 0) | FlagsWritten(e); }

bool IsCall(const Instruction& e) { return e.kind == EntryKind::Instruction && e.mnemonic == "call"; }

// How an entry uses a register a liveness walk follows.
enum class Use { None, Read, Write, Opaque };

class IndirectTracker {
 public:
  explicit IndirectTracker(CompilerState& s)
      : s_(s),
        list_(s.Program),
        fsr_(UCase(IndirectAddressRegister(s.Chip))),
        indf_(UCase(IndirectDataRegister(s.Chip))) {
    for (int row = 1; row <= s.SourceFileCount; row++)
      if (IsLibraryFile(s, row)) libraryFiles_.insert(row);
    ownLines_ = OwnInstructionLines(s);
    for (const ChipRegister& r : s.Chip.registers) {
      registerAddresses_.insert(r.address);
      if (IsCoreRegisterOffset(s.Chip, r.address)) everyBank_.insert(UCase(r.name));
      else bankOf_.emplace(UCase(r.name), BankBase(s.Chip, r.address));
    }
    for (int v = 1; v <= s.Variables.Count(); v++) {
      const int address = s.VariableAddresses[v];
      if (IsCommonRam(s.Chip, address)) everyBank_.insert(UCase(s.Variables.NameAt(v)));
      else bankOf_.emplace(UCase(s.Variables.NameAt(v)), BankBase(s.Chip, address));
    }
  }

  void Run() {
    first_ = std::min(s_.ProgramStart, list_.size());
    highZero_ = IndirectHighStaysZero();
    // Loads of known RAM addresses are first left for naming the address; those still
    // read afterwards may step from the address before.
    for (bool stepToAddresses : {false, true}) {
      stepToAddresses_ = stepToAddresses;
      Rewrite();
      Compact();
      DropTemporaryCopies();
      Compact();
      if (!stepToAddresses) NameConstantElements();
      for (int round = 0; round < 64 && DropDeadLoads(); round++) Compact();
      Compact();
    }
    DropUnusedTemporaries();
  }

 private:
  // ---- the entries ----------------------------------------------------------------------

  bool IsInstruction(size_t i) const { return i < list_.size() && list_[i].kind == EntryKind::Instruction; }

  // The next code entry after i with no label between, or npos.
  size_t NextAdjacent(size_t i) const {
    for (size_t j = i + 1; j < list_.size(); j++) {
      if (removed_[j]) continue;
      if (list_[j].kind == EntryKind::Label) return std::string::npos;
      if (IsCode(list_[j])) return j;
    }
    return std::string::npos;
  }

  // The code entry before i with no label between, or npos.
  size_t PreviousAdjacent(size_t i) const {
    for (size_t j = i; j-- > first_;) {
      if (removed_[j]) continue;
      if (list_[j].kind == EntryKind::Label) return std::string::npos;
      if (IsCode(list_[j])) return j;
    }
    return std::string::npos;
  }

  // True when a skip may jump over entry i: the code entry above it is a skip.
  bool MaybeSkipped(size_t i) const {
    for (size_t j = i; j-- > first_;) {
      if (!removed_[j] && IsCode(list_[j])) return IsSkip(list_[j]);
    }
    return false;
  }

  // Entries that keep their words: the library's routines and the user's own
  // instructions (their cycles may be counted), and those a relative jump reaches over.
  bool Changeable(size_t i) const {
    const Instruction& e = list_[i];
    if (e.kind != EntryKind::Instruction || removed_[i] || fixed_[i]) return false;
    if (libraryFiles_.count(e.origin.file)) return false;
    return !ownLines_.count({e.origin.file, e.origin.line});
  }

  void MarkFixed() {
    fixed_.assign(list_.size(), false);
    removed_.assign(list_.size(), false);
    for (size_t i = first_; i < list_.size(); i++) {
      int distance = 0;
      const bool relative = list_[i].kind == EntryKind::Instruction &&
                            (list_[i].mnemonic == "goto" || list_[i].mnemonic == "call") &&
                            RelativeJumpDistance(list_[i].operands, distance);
      if (IsComputedJump(list_[i])) MarkTable(i);
      if (!relative) continue;
      // A relative jump reaches that many words either way.
      const size_t reach = static_cast<size_t>(std::abs(distance)) + 2;
      const size_t low = i > reach + first_ ? i - reach : first_;
      for (size_t k = low; k < list_.size() && k <= i + reach; k++) fixed_[k] = true;
    }
  }

  // The table after a computed jump: its entries (retlw or goto) keep their places.
  void MarkTable(size_t jump) {
    fixed_[jump] = true;
    for (size_t k = jump + 1; k < list_.size(); k++) {
      const Instruction& e = list_[k];
      if (IsCode(e) && !(e.kind == EntryKind::Instruction && (e.mnemonic == "retlw" || e.mnemonic == "goto"))) {
        fixed_[k] = true;
        return;
      }
      fixed_[k] = true;
    }
  }

  void Compact() {
    InstructionList kept;
    kept.reserve(list_.size());
    for (size_t i = 0; i < list_.size(); i++)
      if (i >= removed_.size() || !removed_[i]) kept.push_back(std::move(list_[i]));
    list_ = std::move(kept);
    MarkFixed();
  }

  void Replace(size_t i, const std::string& mnemonic, const std::string& operands) {
    const LineOrigin origin = list_[i].origin;
    list_[i] = ReadInstruction(FormatOutputLine(" " + mnemonic + " " + operands), origin, 0);
  }

  // ---- what a place holds ------------------------------------------------------------------

  // True when on the way on from entry i neither W nor the flags in needed are read before
  // they are set again. Only straight code is followed.
  bool DeadAfter(size_t i, int needed) const {
    int steps = 0;
    for (size_t j = i + 1; j < list_.size() && needed != 0; j++) {
      const Instruction& e = list_[j];
      if (removed_[j] || !IsCode(e)) continue;
      if (e.kind != EntryKind::Instruction || ++steps > kSearchLimit) return false;
      if (ReadsOf(e) & needed) return false;
      needed &= ~WritesOf(e);
      if (needed != 0 && (IsSkip(e) || EndsFlow(e) || IsCall(e))) return false;
    }
    return needed == 0;
  }

  // Whether the upper part of every indirect address is zero all the time: no
  // instruction of the program may set STATUS IRP, or (enhanced core) write FSR0H or move
  // FSR0 as a whole.
  bool IndirectHighStaysZero() const {
    const bool enhanced = IsEnhancedCore(s_.Chip);
    for (size_t i = first_; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (!IsCode(e)) continue;
      const std::string operands = UCase(e.operands);
      if (enhanced) {
        if (Contains(operands, "FSR0H") || Contains(operands, "FSR0++") || Contains(operands, "FSR0--") ||
            Contains(operands, "++FSR0") || Contains(operands, "--FSR0") || e.mnemonic == "addfsr")
          return false;
        continue;
      }
      if (FileOperand(e) != "STATUS" || e.mnemonic == "bcf" || e.mnemonic == "btfsc" || e.mnemonic == "btfss")
        continue;
      if (e.mnemonic == "bsf") {
        const std::string bit = SecondOperand(e);
        if (bit == "IRP" || bit == "7") return false;
        continue;
      }
      if (e.mnemonic == "clrf" || (TakesFileRegister(e.mnemonic) && ResultToW(e))) continue;
      return false;
    }
    return true;
  }

  // A RAM byte that INDF may be replaced by: below H'100', of no register.
  bool IsPlainRam(int address) const {
    return (address & 0x7F) >= 0x20 && !registerAddresses_.count(address) && address < 0x100;
  }

  // ---- following FSR and W -------------------------------------------------------------

  // "incf FSR,F" or "decf FSR,F".
  bool IsPointerStep(const Instruction& e) const {
    return (e.mnemonic == "incf" || e.mnemonic == "decf") && FileOperand(e) == fsr_ && SecondOperand(e) == "F";
  }

  // The enhanced core's "moviw k[FSR0]" and "movwi k[FSR0]", which leave FSR0 as it is.
  static bool IsOffsetAccess(const Instruction& e) {
    const std::string operands = UCase(e.operands);
    return (e.mnemonic == "moviw" || e.mnemonic == "movwi") && Contains(operands, "[FSR");
  }

  struct State {
    Value w, fsr;
  };

  void Forget(State& st, const std::string& name) const {
    if (st.w.known && st.w.base == name) st.w = Unknown();
    if (st.fsr.known && st.fsr.base == name) st.fsr = Unknown();
  }

  // A name W may be said to hold a value of: a plain name that is not an indirect register.
  bool IsTrackedName(const std::string& name) const {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
      if (!ContinuesWord(c)) return false;
    return !Contains(name, "FSR") && !Contains(name, "INDF") && name != "STATUS" && name != "PCL";
  }

  void Step(State& st, const Instruction& e) const {
    if (e.kind == EntryKind::Label || e.kind == EntryKind::Directive) {
      st = State();
      return;
    }
    if (e.kind != EntryKind::Instruction) return;
    const std::string& m = e.mnemonic;
    if (IsCall(e) || EndsFlow(e)) {
      st = State();
      return;
    }
    const std::string file = FileOperand(e);
    int number = 0;
    Value w = (WritesOf(e) & kW) ? Unknown() : st.w;
    if (m == "movlw" && ReadNumber(file, number)) w = {true, "", number};
    if (m == "addlw" && st.w.known && ReadNumber(file, number)) w = {true, st.w.base, (st.w.offset + number) & 255};
    if (m == "movf" && ResultToW(e)) {
      if (file == fsr_) w = st.fsr;
      else if (IsTrackedName(file)) w = {true, file, 0};
    }
    Value fsr = st.fsr;
    const std::string written = WrittenRegister(e);
    if (written == fsr_) {
      fsr = Unknown();
      if (m == "movwf") fsr = st.w;
      if ((m == "incf" || m == "decf") && st.fsr.known)
        fsr = {true, st.fsr.base, (st.fsr.offset + (m == "incf" ? 1 : 255)) & 255};
    } else if (Contains(UCase(e.operands), "FSR") && !IsOffsetAccess(e)) {
      fsr = Unknown();  // a write to the pointer by any other way (moviw FSR0++ ...)
    }
    st.w = w;
    st.fsr = fsr;
    if (!written.empty() && written != fsr_) Forget(st, written);
    // A byte written through a known address may be a variable a value is based on.
    if (written == indf_ && st.fsr.known && st.fsr.base.empty() && st.w.known && !st.w.base.empty())
      st.w = Unknown();
  }

  // Steps over an entry that a skip above may jump over: what it changes is unknown after.
  void StepMaybeSkipped(State& st, const Instruction& e) const {
    if (EndsFlow(e)) return;  // where it runs, the way on is elsewhere
    State after = st;
    Step(after, e);
    if (!SameValue(after.w, st.w)) st.w = Unknown();
    if (!SameValue(after.fsr, st.fsr)) st.fsr = Unknown();
  }

  // A load of FSR starting at entry i: "movf X,W [/ addlw K] / movwf FSR" or
  // "movlw K / movwf FSR". Fills its entries and the value it loads.
  bool MatchLoad(size_t i, std::vector<size_t>& entries, Value& value, int& flags) const {
    const Instruction& e = list_[i];
    const std::string file = FileOperand(e);
    int number = 0;
    entries = {i};
    if (e.mnemonic == "movlw" && ReadNumber(file, number)) {
      value = {true, "", number};
      flags = 0;
    } else if (e.mnemonic == "movf" && ResultToW(e) && IsTrackedName(file)) {
      value = {true, file, 0};
      flags = kZ;
      const size_t add = NextAdjacent(i);
      if (add != std::string::npos && list_[add].mnemonic == "addlw" && ReadNumber(FileOperand(list_[add]), number)) {
        value.offset = number;
        flags = kFlags;
        entries.push_back(add);
      }
    } else {
      return false;
    }
    const size_t store = NextAdjacent(entries.back());
    if (store == std::string::npos || list_[store].mnemonic != "movwf" || FileOperand(list_[store]) != fsr_)
      return false;
    entries.push_back(store);
    for (size_t k : entries)
      if (!Changeable(k)) return false;
    return true;
  }

  // A load of FSR with the value FSR (known as st.fsr) nearly holds, made cheaper. True
  // when it was; st then holds what the new entries leave.
  bool ShortenLoad(size_t i, State& st) {
    std::vector<size_t> entries;
    Value value;
    int flags = 0;
    if (!st.fsr.known || MaybeSkipped(i) || !MatchLoad(i, entries, value, flags) || value.base != st.fsr.base)
      return false;
    const size_t last = entries.back();
    const int delta = (value.offset - st.fsr.offset) & 255;
    if (delta == 0) {
      if (!DeadAfter(last, kW | flags)) return false;
      for (size_t k : entries) removed_[k] = true;
      return true;
    }
    // A known RAM address may be named directly; its load then goes as a whole.
    if (!stepToAddresses_ && value.base.empty() && highZero_ && IsPlainRam(value.offset)) return false;
    if (delta == 1 || delta == 255) {
      if (!DeadAfter(last, kW | flags | kZ)) return false;
      Replace(entries[0], delta == 1 ? "incf" : "decf", fsr_ + ",F");
      for (size_t k = 1; k < entries.size(); k++) removed_[entries[k]] = true;
      st.fsr = value;
      return true;
    }
    if (entries.size() == 3 && DeadAfter(last, kW | kFlags)) {
      Replace(entries[0], "movlw", IntText(delta));
      Replace(entries[1], "addwf", fsr_ + ",F");
      removed_[entries[2]] = true;
      st.fsr = value;
      st.w = {true, "", delta};
      return true;
    }
    return false;
  }

  // The bank of the register an instruction names; -1 for none or one every bank holds,
  // -2 when it is not known.
  int BankNamed(const Instruction& e) const {
    if (!TakesFileRegister(e.mnemonic)) return -1;
    const std::string file = FileOperand(e);
    if (everyBank_.count(file) || Contains(file, "INDF") || Contains(file, "FSR")) return -1;
    int address = 0;
    if (ReadNumber(file, address)) {
      const long full = std::strtol(file.c_str(), nullptr, 0);
      return BankBase(s_.Chip, static_cast<int>(full));
    }
    auto found = bankOf_.find(file);
    return found == bankOf_.end() ? -2 : found->second;
  }

  // The bank of the nearest instruction on one side of entry i that names a banked
  // register, up to a label, a call or a jump (over skips and the goto of a conditional
  // jump: the instructions a skip may pass over run on some way too); -1 when there is
  // none.
  int NeighbourBank(size_t i, bool after) const {
    for (size_t j = i;;) {
      if (after ? ++j >= list_.size() : j-- <= first_) return -1;
      const Instruction& e = list_[j];
      if (removed_[j] || !IsCode(e)) {
        if (e.kind == EntryKind::Label) return -1;
        continue;
      }
      // A conditional jump (a skip and a goto) leads on to the code of an IF.
      const bool conditional = e.mnemonic == "goto" && MaybeSkipped(j);
      if (e.kind != EntryKind::Instruction || IsCall(e) || (EndsFlow(e) && !conditional)) return -1;
      const int bank = BankNamed(e);
      if (bank != -1) return bank;
    }
  }

  // Whether INDF in entry i, while FSR holds the RAM address, may name the address: the
  // instructions round it work in the address's bank (a bank selection in and out would
  // cost more than the pointer).
  bool MayNameAddress(size_t i, int address) const {
    if (!TakesFileRegister(list_[i].mnemonic) || !IsPlainRam(address) || !Changeable(i)) return false;
    const int bank = BankBase(s_.Chip, address);
    for (bool after : {false, true}) {
      const int neighbour = NeighbourBank(i, after);
      if (neighbour != -1 && neighbour != bank) return false;
    }
    return true;
  }

  void NameAddress(size_t i, int address) {
    const Instruction& e = list_[i];
    const size_t comma = e.operands.find(',');
    Replace(i, e.mnemonic, IntText(address) + (comma == std::string::npos ? "" : e.operands.substr(comma)));
  }

  // A load of FSR with a known RAM address and what works with the address it loads: the
  // accesses through INDF (with the address each reaches) and the steps of FSR.
  struct AddressGroup {
    size_t load = 0;
    std::vector<std::pair<size_t, int>> accesses;
    std::set<size_t> members;  // the accesses and the steps
    bool nameable = true;
  };

  std::vector<AddressGroup> FindAddressGroups() const {
    std::vector<AddressGroup> groups;
    bool open = false;
    State st;
    for (size_t i = first_; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      const State before = st;
      const bool skipped = IsInstruction(i) && MaybeSkipped(i);
      if (skipped) StepMaybeSkipped(st, e);
      else Step(st, e);
      const bool constant = st.fsr.known && st.fsr.base.empty();
      if (IsInstruction(i) && e.mnemonic == "movwf" && FileOperand(e) == fsr_ && constant) {
        groups.push_back({i, {}, {}, Changeable(i) && !skipped});
        open = true;
        continue;
      }
      if (!open) continue;
      AddressGroup& group = groups.back();
      if (IsInstruction(i) && FileOperand(e) == indf_ && before.fsr.known && before.fsr.base.empty()) {
        group.accesses.push_back({i, before.fsr.offset});
        group.members.insert(i);
        if (!MayNameAddress(i, before.fsr.offset)) group.nameable = false;
      } else if (IsInstruction(i) && IsPointerStep(e) && constant && !skipped) {
        group.members.insert(i);
      }
      if (!constant) open = false;
    }
    return groups;
  }

  // INDF while FSR holds a known RAM address becomes that address, for every load whose
  // accesses can all name it so and that nothing else reads then: the load goes later.
  void NameConstantElements() {
    if (!highZero_) return;
    for (const AddressGroup& group : FindAddressGroups()) {
      if (!group.nameable || group.accesses.empty()) continue;
      const std::vector<bool> live = LiveAfter([&](const Instruction& e) {
        const size_t at = static_cast<size_t>(&e - list_.data());
        return group.members.count(at) ? Use::None : FsrUse(e);
      });
      if (live[group.load]) continue;
      for (const auto& [at, address] : group.accesses) NameAddress(at, address);
    }
  }

  void Rewrite() {
    MarkFixed();
    State st;
    for (size_t i = first_; i < list_.size(); i++) {
      if (removed_[i]) continue;
      if (IsInstruction(i) && ShortenLoad(i, st)) continue;
      if (IsInstruction(i) && MaybeSkipped(i)) StepMaybeSkipped(st, list_[i]);
      else Step(st, list_[i]);
    }
  }

  // ---- liveness ------------------------------------------------------------------------

  // For every entry: whether the register may be read on some way on from it (before it
  // is written again). A call, a return or a jump that cannot be followed counts as a read.
  template <typename Classify>
  std::vector<bool> LiveAfter(Classify classify) const {
    std::map<std::string, size_t> labels;
    for (size_t i = first_; i < list_.size(); i++)
      if (list_[i].kind == EntryKind::Label && !list_[i].label.empty()) labels.emplace(UCase(list_[i].label), i);
    const size_t n = list_.size();
    std::vector<bool> in(n + 1, false), out(n + 1, false);
    in[n] = true;
    auto successorsLive = [&](size_t i) {
      const Instruction& e = list_[i];
      if (IsHalt(e)) return false;
      if (e.kind == EntryKind::Instruction && e.mnemonic == "goto") {
        auto found = labels.find(UCase(JumpLabel(e)));
        return found == labels.end() ? true : static_cast<bool>(in[found->second]);
      }
      bool live = in[i + 1];
      if (IsSkip(e)) {
        size_t j = i + 1;
        while (j < n && !IsCode(list_[j])) j++;
        live = live || (j < n ? in[j + 1] : true);
      }
      return live;
    };
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i = n; i-- > first_;) {
        const Use use = classify(list_[i]);
        const bool after = successorsLive(i);
        const bool before = use == Use::Read || use == Use::Opaque ? true : use == Use::Write ? false : after;
        if (after != out[i] || before != in[i]) changed = true;
        out[i] = after;
        in[i] = before;
      }
    }
    return out;
  }

  // "goto $": the program stops there.
  static bool IsHalt(const Instruction& e) {
    int distance = 0;
    return e.kind == EntryKind::Instruction && e.mnemonic == "goto" && RelativeJumpDistance(e.operands, distance) &&
           distance == 0;
  }

  static bool FlowLeaves(const Instruction& e) {
    if (IsHalt(e)) return false;
    return IsCall(e) || (EndsFlow(e) && !(e.mnemonic == "goto" && !JumpLabel(e).empty())) ||
           e.kind == EntryKind::Directive;
  }

  // How an entry uses FSR: any mention of an indirect register reads it, except the
  // writes of it alone.
  Use FsrUse(const Instruction& e) const {
    if (!IsCode(e)) return Use::None;
    if (FlowLeaves(e)) return Use::Opaque;
    const std::string operands = UCase(e.operands);
    if ((e.mnemonic == "movwf" || e.mnemonic == "clrf") && FileOperand(e) == fsr_) return Use::Write;
    return Contains(operands, "FSR") || Contains(operands, "INDF") ? Use::Read : Use::None;
  }

  static bool NamesWord(const std::string& operands, const std::string& name) {
    return FindWord(UCase(operands), name) > 0;
  }

  // ---- the rewrites after the walk ---------------------------------------------------------

  // "movwf T / incf FSR,F / movf T,W": W still holds T.
  void DropTemporaryCopies() {
    for (size_t i = first_; i < list_.size(); i++) {
      if (!IsInstruction(i) || list_[i].mnemonic != "movwf" || !Changeable(i) || MaybeSkipped(i)) continue;
      const std::string temp = FileOperand(list_[i]);
      if (!IsTrackedName(temp) || !IsWorkingVariable(temp)) continue;
      const size_t step = NextAdjacent(i);
      if (step == std::string::npos || !IsPointerStep(list_[step])) continue;
      const size_t load = NextAdjacent(step);
      if (load == std::string::npos || list_[load].mnemonic != "movf" || FileOperand(list_[load]) != temp ||
          !ResultToW(list_[load]) || !Changeable(load) || !DeadAfter(load, kZ))
        continue;
      removed_[load] = true;
      const std::vector<bool> live = LiveAfter([&](const Instruction& e) {
        if (!IsCode(e)) return Use::None;
        if (FlowLeaves(e)) return Use::Opaque;
        if ((e.mnemonic == "movwf" || e.mnemonic == "clrf") && FileOperand(e) == temp) return Use::Write;
        return NamesWord(e.operands, temp) ? Use::Read : Use::None;
      });
      if (!live[load]) {
        removed_[i] = true;
        droppedTemporaries_.insert(temp);
      }
    }
  }

  // A compiler's working variable ("Sys..."), which holds nothing a program reads back.
  static bool IsWorkingVariable(const std::string& upper) { return upper.rfind("SYS", 0) == 0; }

  // The working variables whose last use went leave the variable table: they would take
  // RAM that nothing uses.
  void DropUnusedTemporaries() {
    for (const std::string& temp : droppedTemporaries_) {
      bool named = false;
      for (const Instruction& e : list_) named = named || (IsCode(e) && NamesWord(e.operands, temp));
      if (named) continue;
      for (int row = s_.Variables.FindNoCase(temp); row > 0; row = s_.Variables.FindNoCase(temp))
        s_.Variables.RemoveAt(row);
    }
  }

  // A load of FSR that nothing reads: the store goes, and the loading of W before it
  // where W and the flags it set are not read.
  bool DropDeadLoads() {
    const std::vector<bool> live = LiveAfter([&](const Instruction& e) { return FsrUse(e); });
    bool dropped = false;
    for (size_t i = first_; i < list_.size(); i++) {
      if (!IsInstruction(i) || live[i] || !Changeable(i) || MaybeSkipped(i)) continue;
      const Instruction& e = list_[i];
      const bool step = IsPointerStep(e);
      if (step) {
        if (DeadAfter(i, kZ)) removed_[i] = dropped = true;
        continue;
      }
      if (e.mnemonic != "movwf" || FileOperand(e) != fsr_) continue;
      removed_[i] = dropped = true;
      DropLoadOfW(i);
    }
    return dropped;
  }

  // The "movlw K" or "movf X,W [/ addlw K]" just before the store at i, when nothing
  // reads what it leaves.
  void DropLoadOfW(size_t store) {
    const size_t add = PreviousAdjacent(store);
    if (add == std::string::npos || !Changeable(add) || MaybeSkipped(add)) return;
    const std::string& m = list_[add].mnemonic;
    if (m == "movlw") {
      if (DeadAfter(store, kW)) removed_[add] = true;
      return;
    }
    if (m == "movf" && ResultToW(list_[add])) {
      if (DeadAfter(store, kW | kZ)) removed_[add] = true;
      return;
    }
    if (m != "addlw") return;
    const size_t load = PreviousAdjacent(add);
    if (load == std::string::npos || !Changeable(load) || MaybeSkipped(load) || list_[load].mnemonic != "movf" ||
        !ResultToW(list_[load]) || !DeadAfter(store, kW | kFlags))
      return;
    removed_[add] = removed_[load] = true;
  }

  CompilerState& s_;
  InstructionList& list_;
  const std::string fsr_, indf_;
  size_t first_ = 0;
  bool highZero_ = false;
  bool stepToAddresses_ = false;  // a load of a known RAM address may become a step
  std::set<int> libraryFiles_;
  std::set<std::pair<int, int>> ownLines_;
  std::set<int> registerAddresses_;
  std::set<std::string> everyBank_;          // registers and variables every bank reaches
  std::map<std::string, int> bankOf_;        // the bank base of every other name
  std::vector<bool> fixed_, removed_;
  std::set<std::string> droppedTemporaries_;  // working variables whose store went
};

}  // namespace

void TrackIndirectAddress(CompilerState& s) {
  if (!s.Optimise || !s.ProgramListed) return;
  IndirectTracker(s).Run();
}

}  // namespace kestrel
