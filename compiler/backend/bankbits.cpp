// The bank on the way into every entry is found by walking the list repeatedly until
// nothing changes, joining what each way in brings: the entry above (unless it ends the
// flow), a goto or call naming the label, a skip passing over the next instruction, a
// relative jump landing there, a computed jump landing in a table. Each bank bit is
// known or not on its own, so a bcf of RP1 after an unknown bank still tells that bit.
// A computed jump (a write to PCL, brw) may land in the table that follows it or from a
// label the program names other than in a goto or call (movlw low TABLE) up to the next
// label: those entries are reached in any bank some computed jump is made in. What
// cannot be followed gives an unknown bank: the interrupt vector (an ORG other than 0),
// an entry no way reaches as read, a write to STATUS or BSR.
//
// A call returns in bank 0: bank selection selects bank 0 before every return of the
// program's routines. The walk checks it: when a return or retlw is reached in another
// or an unknown bank, calls leave the bank unknown and the walk starts again.
#include "compiler/backend/bankbits.h"

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"

namespace kestrel {

namespace {

constexpr int kRp0 = 0x80, kRp1 = 0x100;
constexpr int kStatusOffset = 0x03, kBsrOffset = 0x08;
constexpr int kNoAddress = -1;

// The bank bits known on a way in; reached is false until some way brings a bank.
struct BankState {
  bool reached = false;
  int value = 0;  // the bank's base address bits (H'80', H'100' ...), where known
  int known = 0;  // the bits of value that are known
  bool operator==(const BankState& o) const { return reached == o.reached && value == o.value && known == o.known; }
};

BankState Unknown() { return {true, 0, 0}; }

BankState Join(const BankState& a, const BankState& b) {
  if (!a.reached) return b;
  if (!b.reached) return a;
  const int known = a.known & b.known & ~(a.value ^ b.value);
  return {true, a.value & known, known};
}

bool IsEquate(const Instruction& e) {
  if (e.kind != EntryKind::Label) return false;
  std::string rest = e.text.substr(e.label.size());
  for (char& c : rest)
    if (c == '\t') c = ' ';
  rest = UCase(Trim(rest));
  return rest.rfind("EQU", 0) == 0 && (rest.size() == 3 || rest[3] == ' ' || rest[3] == '\t');
}

// Directives that put no code and change no bank.
bool IsQuietDirective(const Instruction& e) {
  const std::string& m = e.mnemonic;
  return m == "equ" || m == "list" || m == "nolist" || m == "errorlevel" || m == "#define" || m == "#undefine" ||
         m == "messg" || m == "title" || m == "subtitle" || m == "space" || m == "page" || m == "end" ||
         m == "__config" || m == "cblock" || m == "endc" || m == "constant" || m == "variable" || m == "expand" ||
         m == "noexpand";
}

bool IsBanksel(const Instruction& e) { return e.kind == EntryKind::Directive && e.mnemonic == "banksel"; }
bool IsOrg(const Instruction& e) { return e.kind == EntryKind::Directive && e.mnemonic == "org"; }


class BankBits {
 public:
  BankBits(InstructionList& list, const PeepholeFacts& facts, const BankCore& core)
      : list_(list), facts_(facts), core_(core),
        mask_(core.enhanced ? 0xF80 : (core.bankselWords >= 2 ? kRp0 | kRp1 : kRp0)) {}

  int Run() {
    if (!Link()) return 0;
    MarkFixed();
    callsReturnInBankZero_ = true;
    Solve();
    if (!ReturnsInBankZero()) {
      callsReturnInBankZero_ = false;
      Solve();
    }
    return Rewrite();
  }

 private:
  InstructionList& list_;
  const PeepholeFacts& facts_;
  const BankCore core_;
  const int mask_;
  bool callsReturnInBankZero_ = true;
  std::vector<std::vector<int>> jumpsTo_;  // per entry: the entries whose jump lands there
  std::vector<std::vector<int>> skipsTo_;  // per entry: the skips that land there
  std::vector<bool> tableEntry_;           // where a computed jump may land
  std::vector<int> computedJumps_;
  std::vector<bool> isComputedJump_;  // per entry: whether computedJumps_ holds it
  std::vector<bool> fixed_;
  std::vector<BankState> in_, out_;
  // The ways into the computed jumps joined, while none of them has changed: every table
  // entry asks for it, and a long program has many of both.
  mutable BankState computedJumpsIn_;
  mutable bool computedJumpsInKnown_ = false;

  BankState ComputedJumpsIn() const {
    if (!computedJumpsInKnown_) {
      computedJumpsIn_ = BankState();
      for (int from : computedJumps_) computedJumpsIn_ = Join(computedJumpsIn_, in_[from]);
      computedJumpsInKnown_ = true;
    }
    return computedJumpsIn_;
  }

  int NameAddress(const std::string& name) const { return facts_.AddressOf(UCase(Trim(name))); }

  bool WritesOffset(const Instruction& e, int offset) const {
    const std::string written = WrittenRegister(e);
    if (written.empty()) return false;
    const int address = NameAddress(written);
    return address == kNoAddress ? false : (address & 0x7F) == offset;
  }

  // The entry a relative jump at `from` lands on, or list size.
  size_t RelativeTarget(const std::vector<int>& addresses, size_t from, int distance) const {
    const int wanted = addresses[from] + distance;
    for (size_t j = 0; j < list_.size(); j++)
      if (list_[j].words > 0 && addresses[j] == wanted) return j;
    return list_.size();
  }

  // The ways in of every entry. False when the program holds what the walk cannot follow
  // (a jump to an address expression, a directive that puts code, a skip over anything
  // but one word): then nothing is rewritten.
  bool Link() {
    const size_t n = list_.size();
    jumpsTo_.assign(n, {});
    skipsTo_.assign(n, {});
    tableEntry_.assign(n, false);
    computedJumps_.clear();
    std::unordered_map<std::string, size_t> labels, upperLabels;
    for (size_t i = 0; i < n; i++)
      if (list_[i].kind == EntryKind::Label && !IsEquate(list_[i])) {
        labels.emplace(list_[i].label, i);
        upperLabels.emplace(UCase(list_[i].label), i);
      }
    auto findLabel = [&](const std::string& name) -> size_t {
      auto exact = labels.find(name);
      if (exact != labels.end()) return exact->second;
      auto upper = upperLabels.find(UCase(name));
      return upper == upperLabels.end() ? n : upper->second;
    };
    const std::vector<int> addresses = EntryAddresses(list_);
    bool inTable = false;
    for (size_t i = 0; i < n; i++) {
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Directive && !IsBanksel(e) && !IsOrg(e) && !IsQuietDirective(e)) return false;
      if (e.kind == EntryKind::Label && !IsEquate(e)) inTable = false;
      if (inTable) tableEntry_[i] = true;
      if (e.kind != EntryKind::Instruction) continue;
      if (e.mnemonic == "callw") return false;
      if (IsComputedJump(e)) {
        computedJumps_.push_back(static_cast<int>(i));
        inTable = true;
      }
      if (e.mnemonic == "goto" || e.mnemonic == "call") {
        int distance = 0;
        const std::string label = JumpLabel(e);
        const size_t target = !label.empty() ? findLabel(label)
                              : RelativeJumpDistance(e.operands, distance) ? RelativeTarget(addresses, i, distance)
                                                                       : n;
        if (target >= n) return false;
        jumpsTo_[target].push_back(static_cast<int>(i));
        continue;
      }
      if (IsSkip(e)) {
        size_t skipped = i + 1;
        while (skipped < n && !IsCode(list_[skipped])) skipped++;
        if (skipped >= n || list_[skipped].words != 1 || list_[skipped].kind != EntryKind::Instruction) return false;
        if (skipped + 1 < n) skipsTo_[skipped + 1].push_back(static_cast<int>(i));
      }
      MarkNamedLabels(e, findLabel);
    }
    return true;
  }

  // A label named other than by a goto or call (movlw low TABLE) may be where a computed
  // jump lands, or a little after it: the entries from it to the next label are table
  // entries. A label named after "high" only gives PCLATH its page.
  template <typename Find>
  void MarkNamedLabels(const Instruction& e, Find findLabel) {
    std::string previous;
    std::string word;
    auto visit = [&]() {
      if (!word.empty()) {
        const size_t at = findLabel(word);
        if (at < list_.size() && UCase(previous) != "HIGH")
          for (size_t k = at; k < list_.size() && (k == at || list_[k].kind != EntryKind::Label); k++)
            tableEntry_[k] = true;
        previous = word;
      }
      word.clear();
    };
    for (char c : e.operands) {
      if (ContinuesWord(c)) {
        word += c;
      } else {
        visit();
        if (c != ' ' && c != '\t') previous.clear();
      }
    }
    visit();
  }

  // Entries whose size may not change: the library's and the program's own assembler
  // lines, the instruction after a skip, a jump table after a computed jump, and all
  // within the reach of a relative jump.
  void MarkFixed() {
    const size_t n = list_.size();
    fixed_.assign(n, false);
    const std::vector<int> addresses = EntryAddresses(list_);
    bool inTable = false;
    for (size_t i = 0; i < n; i++) {
      const Instruction& e = list_[i];
      if (facts_.untouchedFiles.count(e.origin.file) || facts_.untouchedLines.count({e.origin.file, e.origin.line}))
        fixed_[i] = true;
      if (e.kind == EntryKind::Label && !IsEquate(e)) inTable = false;
      if (inTable) fixed_[i] = true;
      if (IsComputedJump(e)) inTable = true;
      if (IsSkip(e)) {
        size_t next = i + 1;
        while (next < n && !IsCode(list_[next])) next++;
        if (next < n) fixed_[next] = true;
      }
      int distance = 0;
      if (e.kind == EntryKind::Instruction && RelativeJumpDistance(e.operands, distance)) {
        const int low = addresses[i] - std::abs(distance), high = addresses[i] + std::abs(distance);
        for (size_t j = 0; j < n; j++)
          if (addresses[j] >= low && addresses[j] <= high) fixed_[j] = true;
      }
    }
  }

  BankState After(const Instruction& e, const BankState& in) const {
    const BankState known0{true, 0, mask_};
    if (IsOrg(e)) return std::strtol(e.operands.c_str(), nullptr, 0) == 0 ? known0 : Unknown();
    if (IsBanksel(e)) {
      const int address = NameAddress(e.operands);
      return address == kNoAddress ? Unknown() : BankState{true, address & mask_, mask_};
    }
    if (e.kind != EntryKind::Instruction) return in;
    const std::string& m = e.mnemonic;
    if (m == "call") return callsReturnInBankZero_ ? known0 : Unknown();
    if (core_.enhanced) {
      if (m == "movlb") {
        const std::string operand = Trim(e.operands);  // end points into it
        char* end = nullptr;
        const long bank = std::strtol(operand.c_str(), &end, 0);
        return end && *end == '\0' ? BankState{true, static_cast<int>(bank << 7) & mask_, mask_} : Unknown();
      }
      return WritesOffset(e, kBsrOffset) ? Unknown() : in;
    }
    if (!WritesOffset(e, kStatusOffset)) return in;
    if (m == "clrf") return known0;
    if (m != "bcf" && m != "bsf") return Unknown();
    const int bit = BankBit(SecondOperand(e));
    if (bit == 0) return in;
    BankState out = in;
    out.known |= bit;
    out.value = m == "bsf" ? (out.value | bit) : (out.value & ~bit);
    return out;
  }

  // RP0 or RP1 as a bank bit, 0 for the other bits of STATUS.
  int BankBit(const std::string& bit) const {
    if (bit == core_.rp0 || bit == "RP0" || bit == "5") return kRp0;
    if (bit == core_.rp1 || bit == "RP1" || bit == "6") return kRp1 & mask_;
    return 0;
  }

  bool IsWayPoint(const Instruction& e) const {
    return IsCode(e) || (e.kind == EntryKind::Label && !IsEquate(e));
  }

  // Whether the flow runs on into entry i from the instruction or label above it.
  bool FallsInto(size_t i) const {
    for (size_t k = i; k-- > 0;)
      if (IsWayPoint(list_[k])) return !EndsFlow(list_[k]);
    return false;
  }

  bool HasWayIn(size_t i) const { return FallsInto(i) || !jumpsTo_[i].empty() || !skipsTo_[i].empty(); }

  BankState WayIn(size_t i) const {
    if (i == 0) return {true, 0, mask_};  // reset clears the bank bits
    // Comments, empty lines and equates pass the bank on, or nothing after a jump.
    if (!IsWayPoint(list_[i])) return EndsFlow(list_[i - 1]) ? BankState() : out_[i - 1];
    if (!HasWayIn(i) && !tableEntry_[i]) return Unknown();
    BankState state;
    if (tableEntry_[i]) {
      if (computedJumps_.empty()) return Unknown();
      state = ComputedJumpsIn();
    }
    if (FallsInto(i)) state = Join(state, out_[i - 1]);
    for (int from : jumpsTo_[i]) state = Join(state, in_[from]);
    for (int from : skipsTo_[i]) state = Join(state, out_[from]);
    return state;
  }

  void Solve() {
    const size_t n = list_.size();
    in_.assign(n, BankState());
    out_.assign(n, BankState());
    isComputedJump_.assign(n, false);
    for (int from : computedJumps_) isComputedJump_[from] = true;
    computedJumpsInKnown_ = false;
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i = 0; i < n; i++) {
        const BankState in = WayIn(i);
        const BankState out = in.reached ? After(list_[i], in) : in;
        if (!(in == in_[i]) || !(out == out_[i])) changed = true;
        if (!(in == in_[i]) && isComputedJump_[i]) computedJumpsInKnown_ = false;
        in_[i] = in;
        out_[i] = out;
      }
    }
  }

  bool ReturnsInBankZero() const {
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind != EntryKind::Instruction || (e.mnemonic != "return" && e.mnemonic != "retlw")) continue;
      if (in_[i].reached && (in_[i].known != mask_ || in_[i].value != 0)) return false;
    }
    return true;
  }

  // The bcf/bsf lines that take the bank in to the bank of the banksel.
  std::vector<std::string> BitChanges(const BankState& in, int wanted) const {
    std::vector<std::string> lines;
    for (int bit : {kRp0, kRp1}) {
      if (!(bit & mask_)) continue;
      if ((in.known & bit) && (in.value & bit) == (wanted & bit)) continue;
      lines.push_back(std::string(wanted & bit ? " bsf STATUS," : " bcf STATUS,") +
                      (bit == kRp0 ? core_.rp0 : core_.rp1));
    }
    return lines;
  }

  int Rewrite() {
    int saved = 0;
    InstructionList out;
    out.reserve(list_.size());
    for (size_t i = 0; i < list_.size(); i++) {
      Instruction& e = list_[i];
      const int address = IsBanksel(e) ? NameAddress(e.operands) : kNoAddress;
      if (address == kNoAddress || fixed_[i] || !in_[i].reached) {
        out.push_back(std::move(e));
        continue;
      }
      const int wanted = address & mask_;
      if (core_.enhanced) {
        if (in_[i].known == mask_ && in_[i].value == wanted) saved += e.words;
        else out.push_back(std::move(e));
        continue;
      }
      const std::vector<std::string> changes = BitChanges(in_[i], wanted);
      if (static_cast<int>(changes.size()) >= e.words) {
        out.push_back(std::move(e));
        continue;
      }
      saved += e.words - static_cast<int>(changes.size());
      for (const std::string& line : changes) out.push_back(ReadInstruction(FormatOutputLine(line), e.origin, 0));
    }
    list_ = std::move(out);
    return saved;
  }
};

}  // namespace

int NarrowBankSelections(InstructionList& list, const PeepholeFacts& facts, const BankCore& core) {
  return BankBits(list, facts, core).Run();
}

}  // namespace kestrel
