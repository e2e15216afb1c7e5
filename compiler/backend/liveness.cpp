/*
 * Works out, for each entry of an instruction list, which of W, the carry, digit carry and zero
 * flags and the temporaries may still be read after it. The free functions classify a single
 * instruction by its mnemonic and operands. The Liveness constructor gives the temporaries bits,
 * looks for addresses taken, maps the labels, turns every entry into an Effect (what it reads and
 * writes, where it goes on) and repeats a backward pass until nothing changes. That order matters,
 * since the effects depend on the bits and the address test. Only after_ and the bit numbers serve
 * the queries later.
 */
#include "compiler/backend/liveness.h"

#include <cctype>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

constexpr int kFirstFlagBit = 1;  // carry, digit carry, zero follow W
// Bit 0 is W and bits 1 to 3 are the flags, so 252 of the 256 tracked bits are left for
// temporaries.
constexpr int kFirstTemporaryBit = 4;

bool IsLiteralOperation(const std::string& m) {
  static const std::unordered_set<std::string_view> kLiteral = {"addlw", "andlw", "iorlw", "sublw", "xorlw"};
  return kLiteral.count(m) > 0;
}

// The mnemonics whose effect on W, the flags and the file register the analysis knows.
bool IsUnderstood(const std::string& m) {
  // A mnemonic missing here costs only precision: EffectOf then takes the instruction as reading
  // everything. One added here must also be right in the flag tables, TakesW and ChangesW.
  static const std::unordered_set<std::string_view> kOthers = {
      "movlw", "clrw",  "nop",   "clrwdt", "sleep", "clrc",  "setc",  "clrz", "setz", "clrdc", "setdc",
      "skpc",  "skpnc", "skpz",  "skpnz",  "skpdc", "skpndc", "movfw", "tstf", "goto", "call",  "return",
      "retlw", "retfie", "movlb", "movlp", "moviw", "movwi", "addfsr"};
  return TakesFileRegister(m) || IsLiteralOperation(m) || kOthers.count(m) > 0;
}

// The real target of these depends on what FSR holds at run time, so the operand text cannot say
// which temporary is touched.
bool IsIndirect(const Instruction& e) {
  const std::string& m = e.mnemonic;
  if (m == "moviw" || m == "movwi") return true;
  return TakesFileRegister(m) &&
         (FileOperandIs(e, "INDF") || FileOperandIs(e, "INDF0") || FileOperandIs(e, "INDF1"));
}

}  // namespace

// Expects capitals, as SecondOperand gives them. RP0 or "5" gives 0, so bank switching does not
// count as touching a flag.
int FlagOfBit(const std::string& bit) {
  if (bit == "C" || bit == "0") return kCarryFlag;
  if (bit == "DC" || bit == "1") return kDigitCarryFlag;
  if (bit == "Z" || bit == "2") return kZeroFlag;
  return 0;
}

std::vector<std::string> NamesInOperands(const std::string& operands) {
  std::vector<std::string> names;
  std::string name;
  // The added blank ends a name that stands last in the text. Digits count as name characters, so
  // "SysTemp1+1" gives SYSTEMP1 and 1.
  for (char c : operands + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!name.empty()) {
      names.push_back(name);
      name.clear();
    }
  }
  return names;
}

// With no destination written the answer is false: the result is taken to go to the file register.
bool ResultToW(const Instruction& e) {
  const std::string d = SecondOperand(e);
  return d == "W" || d == "0";
}

namespace {

// What a table of flags by mnemonic holds for the bit instructions, whose flags their
// operands decide.
constexpr int kTestsABit = -1, kSetsABit = -2;

// The flags each mnemonic reads when its file register is not STATUS; every flag for
// one not in the table.
int FlagsReadByMnemonic(const std::string& m) {
  // The two markers are negative so that they cannot be mistaken for a mask of 0 to 7; FlagsRead
  // resolves them from the operands.
  constexpr int C = kCarryFlag, DC = kDigitCarryFlag, Z = kZeroFlag;
  static const std::unordered_map<std::string_view, int> kReads = {
      {"btfsc", kTestsABit}, {"btfss", kTestsABit}, {"bcf", kSetsABit}, {"bsf", kSetsABit},
      {"rlf", C}, {"rrf", C}, {"skpz", Z}, {"skpnz", Z}, {"skpc", C}, {"skpnc", C}, {"skpdc", DC}, {"skpndc", DC},
      {"addwfc", C}, {"subwfb", C},
      // the instructions blind to the flags
      {"addwf", 0}, {"andwf", 0}, {"clrf", 0}, {"clrw", 0}, {"comf", 0}, {"decf", 0}, {"decfsz", 0}, {"incf", 0},
      {"incfsz", 0}, {"iorwf", 0}, {"movf", 0}, {"movwf", 0}, {"nop", 0}, {"subwf", 0}, {"swapf", 0},
      {"xorwf", 0}, {"addlw", 0}, {"andlw", 0}, {"call", 0}, {"clrwdt", 0}, {"goto", 0}, {"iorlw", 0},
      {"movlw", 0}, {"retfie", 0}, {"retlw", 0}, {"return", 0}, {"sleep", 0}, {"sublw", 0}, {"xorlw", 0},
      {"clrc", 0}, {"setc", 0}, {"clrz", 0}, {"setz", 0}, {"clrdc", 0}, {"setdc", 0}, {"movfw", 0}, {"tstf", 0},
      // the enhanced core's own
      {"movlb", 0}, {"movlp", 0}, {"lslf", 0}, {"lsrf", 0}, {"asrf", 0}, {"moviw", 0}, {"movwi", 0},
      {"addfsr", 0}};
  auto found = kReads.find(m);
  return found == kReads.end() ? kEveryFlag : found->second;
}

// The flags each mnemonic sets; none for one not in the table.
int FlagsWrittenByMnemonic(const std::string& m) {
  constexpr int C = kCarryFlag, DC = kDigitCarryFlag, Z = kZeroFlag, All = kEveryFlag;
  static const std::unordered_map<std::string_view, int> kWrites = {
      {"bcf", kSetsABit}, {"bsf", kSetsABit},
      {"addwf", All}, {"subwf", All}, {"addlw", All}, {"sublw", All}, {"addwfc", All}, {"subwfb", All},
      {"lslf", C | Z}, {"lsrf", C | Z}, {"asrf", C | Z},
      {"andwf", Z}, {"clrf", Z}, {"clrw", Z}, {"comf", Z}, {"decf", Z}, {"incf", Z}, {"iorwf", Z}, {"movf", Z},
      {"xorwf", Z}, {"andlw", Z}, {"iorlw", Z}, {"xorlw", Z}, {"movfw", Z}, {"tstf", Z}, {"clrz", Z},
      {"setz", Z}, {"moviw", Z},
      {"rlf", C}, {"rrf", C}, {"clrc", C}, {"setc", C}, {"clrdc", DC}, {"setdc", DC}};
  auto found = kWrites.find(m);
  // The defaults of the two tables lean the same way: an unknown mnemonic reads every flag and
  // sets none, so the flags stay live across it.
  return found == kWrites.end() ? 0 : found->second;
}

}  // namespace

// "btfsc STATUS,2" reads only the zero flag, and bcf or bsf on STATUS reads none. Any other
// instruction with STATUS as its file operand counts as reading all three, even "movwf STATUS",
// which errs towards keeping flags.
int FlagsRead(const Instruction& e) {
  const int read = FlagsReadByMnemonic(e.mnemonic);
  if (read == kTestsABit) return FileOperandIs(e, "STATUS") ? FlagOfBit(SecondOperand(e)) : 0;
  if (read == kSetsABit) return 0;
  return FileOperandIs(e, "STATUS") ? kEveryFlag : read;
}

// "bsf STATUS,C" sets carry alone, while a bit instruction on another register sets no flag.
// "movwf STATUS" reports none, so earlier flag values stay live rather than being called dead.
int FlagsWritten(const Instruction& e) {
  const int written = FlagsWrittenByMnemonic(e.mnemonic);
  if (written == kSetsABit) return FileOperandIs(e, "STATUS") ? FlagOfBit(SecondOperand(e)) : 0;
  return written;
}

bool IsFileOperation(const std::string& m) {
  static const std::unordered_set<std::string_view> kFileOperations = {"movf", "comf",   "decf",   "incf", "rlf",  "rrf",
                                                        "swapf", "decfsz", "incfsz", "lslf", "lsrf", "asrf"};
  return kFileOperations.count(m) > 0;
}

bool LeavesW(const std::string& m) {
  static const std::unordered_set<std::string_view> kLeaveW = {
      "bcf",  "bsf",  "btfsc", "btfss", "clrf",  "nop",  "clrwdt", "goto", "call",   "return", "sleep",  "clrc",
      "setc", "clrz", "setz",  "clrdc", "setdc", "skpc", "skpnc",  "skpz", "skpnz",  "skpdc",  "skpndc", "tstf",
      "movlb", "movlp", "addfsr"};
  return kLeaveW.count(m) > 0;
}

bool LoadsW(const Instruction& e) {
  const std::string& m = e.mnemonic;
  if (m == "movlw" || m == "clrw" || m == "retlw" || m == "movfw" || m == "moviw") return true;
  return IsFileOperation(m) && ResultToW(e);
}

bool ChangesW(const Instruction& e) {
  const std::string& m = e.mnemonic;
  if (LoadsW(e) || IsLiteralOperation(m)) return true;
  // These must leave before the ResultToW test: in "bcf PORTB,0" the second operand is a bit
  // number, which ResultToW would take for the destination W.
  if (m == "movwf" || m == "clrf" || m == "bcf" || m == "bsf" || m == "btfsc" || m == "btfss") return false;
  return TakesFileRegister(m) && ResultToW(e);
}

// Moves a flag mask up past W: kZeroFlag is 4, so k is 2 and bit 3 is set.
LiveSet FlagBits(int flags) {
  LiveSet bits;
  for (int k = 0; k < 3; k++)
    if (flags & (1 << k)) bits.set(kFirstFlagBit + k);
  return bits;
}

Liveness::Liveness(const InstructionList& list, const LivenessNames& names, EffectCache cache)
    : cacheEffects_(cache == EffectCache::kByText) {
  for (const std::string& name : names.temporaries) {
    // The number comes from the map's size, so a name given twice keeps its first bit and uses up
    // no other. Names past the limit get no bit, and TemporaryBit answers -1 for them.
    const int bit = kFirstTemporaryBit + static_cast<int>(temporaryBits_.size());
    if (bit >= kMaxTracked) break;
    if (temporaryBits_.emplace(name, bit).second) allTemporaries_.set(bit);
  }
  everything_.set();
  wAndFlags_ = FlagBits(kEveryFlag);
  wAndFlags_.set(kLiveW);
  // Needs temporaryBits_ filled, and must come before the effects, because TemporariesNamed reads
  // the flag for indirect accesses.
  addressTaken_ = TakesTemporaryAddress(list);
  std::unordered_map<std::string, size_t> labels;
  for (size_t i = 0; i < list.size(); i++)
    if (list[i].kind == EntryKind::Label) labels.emplace(list[i].label, i);
  list_ = &list;
  labels_ = &labels;
  std::vector<Effect> effects;
  effects.reserve(list.size());
  for (size_t i = 0; i < list.size(); i++) effects.push_back(EffectOf(list, i, names, labels));
  // Backward to a fixed point: what is read before entry i runs is what it reads, and
  // what is read after it that it does not write.
  std::vector<LiveSet> before(list.size());
  after_.assign(list.size(), LiveSet());
  // The way past a skipped instruction can lead to list.size() when that instruction is the last
  // entry; what follows the list is unknown, so everything is live there.
  auto liveAt = [&](size_t at) { return at < before.size() ? before[at] : everything_; };
  // The sets start empty and only grow, so the loop must end. Going backward settles straight code
  // in one pass; jumps back to earlier entries need more.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = list.size(); i-- > 0;) {
      const Effect& effect = effects[i];
      LiveSet out = effect.readsEverythingAfter ? everything_ : LiveSet();
      if (effect.next != kNowhere) out |= liveAt(effect.next);
      if (effect.other != kNowhere) out |= liveAt(effect.other);
      // What an entry reads is added after its writes are taken away, so "addlw 1", which does
      // both to W, leaves W live before it.
      LiveSet in = effect.read | (out & ~effect.written);
      // before[] at the routine's label tells whether W and the flags are read there before being
      // set. Temporaries are masked out because effect.read already holds those the routine names.
      if (effect.routine != kNowhere) in |= before[effect.routine] & wAndFlags_;
      // Both sets are compared because after_ can grow while before does not: a movlw hides a
      // later read of W from the entries above it, yet W is live after the movlw itself.
      if (in != before[i] || out != after_[i]) {
        before[i] = in;
        after_[i] = out;
        changed = true;
      }
    }
  }
  // labels_ points at a local map and list_ at the caller's list, so neither may be used once the
  // constructor returns.
  list_ = nullptr;
  labels_ = nullptr;
  localEffects_.clear();
}

int Liveness::TemporaryBit(const std::string& name) const {
  auto found = temporaryBits_.find(name);
  return found == temporaryBits_.end() ? -1 : found->second;
}

// An instruction that is no file instruction but names a temporary ("movlw SysTemp1")
// takes its address: an indirect access may then reach it.
bool Liveness::TakesTemporaryAddress(const InstructionList& list) const {
  for (const Instruction& e : list) {
    // Directives are examined too, since data may hold an address. File instructions are passed
    // over because they use the temporary itself, not its address.
    if (!IsCode(e) || e.operands.empty() || (e.kind == EntryKind::Instruction && TakesFileRegister(e.mnemonic)))
      continue;
    // These name a temporary only to select its bank.
    if (e.mnemonic == "banksel" || e.mnemonic == "bankisel") continue;
    if (NamesATemporary(e.operands)) return true;
  }
  return false;
}

// Whether an operand text holds a tracked temporary's name (NamesInOperands without a
// list of copies).
bool Liveness::NamesATemporary(const std::string& operands) const {
  // Borrows key_ as scratch to save an allocation. This runs before the effects are computed, so
  // it does not disturb the lookup in AddLocalEffect.
  std::string& name = key_;
  name.clear();
  for (size_t k = 0; k <= operands.size(); k++) {
    const char c = k < operands.size() ? operands[k] : ' ';
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!name.empty()) {
      if (temporaryBits_.count(name)) return true;
      name.clear();
    }
  }
  return false;
}

Liveness::Effect Liveness::EffectOf(const InstructionList& list, size_t i, const LivenessNames& names,
                                    const std::unordered_map<std::string, size_t>& labels) const {
  Effect effect;
  const Instruction& e = list[i];
  // The opaque vector may be shorter than the list; entries past its end are ordinary ones.
  const bool opaque = i < names.opaque.size() && names.opaque[i];
  if (e.kind == EntryKind::Directive) {
    const bool selection = e.mnemonic == "banksel" || e.mnemonic == "pagesel" || e.mnemonic == "bankisel";
    if (!selection) effect.read = everything_;
    effect.next = i + 1;
  } else if (e.kind != EntryKind::Instruction) {
    effect.next = i + 1;
  } else if (!opaque && e.mnemonic == "goto" && Trim(e.operands) == "$") {
    effect.next = i;  // the loop that ends the program reads nothing
  } else if (opaque || e.operands.find('$') != std::string::npos || !AddLocalEffect(e, names, effect)) {
    effect.read = everything_;
    effect.next = i + 1;
  } else {
    AddFlow(list, i, labels, effect);
  }
  // kNowhere is the largest size_t and would pass the first test, so it is excluded: a return must
  // not be handled as running off the end.
  if (effect.next >= list.size() && effect.next != kNowhere) {
    effect.next = kNowhere;
    effect.readsEverythingAfter = true;
  }
  return effect;
}

bool Liveness::AddLocalEffect(const Instruction& e, const LivenessNames& names, Effect& effect) const {
  // A call is never cached, because its effect includes the routine's index, which LocalEffect
  // does not hold.
  if (!cacheEffects_ || e.mnemonic == "call") {
    if (!IsUnderstood(e.mnemonic)) return false;
    AddInstructionEffect(e, names, effect);
    return true;
  }
  // The line break keeps mnemonic and operands apart in the key. key_ must stay unchanged until
  // the emplace below; AddInstructionEffect leaves it alone for everything but calls, and those
  // have already returned.
  key_.assign(e.mnemonic);
  key_ += '\n';
  key_ += e.operands;
  auto found = localEffects_.find(key_);
  if (found == localEffects_.end()) {
    LocalEffect local;
    local.understood = IsUnderstood(e.mnemonic);
    if (local.understood) {
      Effect computed;
      AddInstructionEffect(e, names, computed);
      local.read = computed.read;
      local.written = computed.written;
    }
    found = localEffects_.emplace(key_, local).first;
  }
  effect.read = found->second.read;
  effect.written = found->second.written;
  return found->second.understood;
}

void Liveness::AddInstructionEffect(const Instruction& e, const LivenessNames& names, Effect& effect) const {
  const std::string& m = e.mnemonic;
  if (m == "call") {
    // The routine may take W and the flags, and the temporaries it names; the others
    // live on to the line after the call, where it returns.
    effect.read = TemporariesOfRoutine(JumpLabel(e), names);
    auto found = labels_->find(JumpLabel(e));
    // A target that is not a label in the list, such as a numeric address, could read anything.
    if (found == labels_->end()) effect.read = everything_;
    else effect.routine = found->second;
    return;
  }
  if (TakesW(e)) effect.read.set(kLiveW);
  if (ChangesW(e)) effect.written.set(kLiveW);
  effect.read |= FlagBits(FlagsRead(e));
  effect.written |= FlagBits(FlagsWritten(e));
  const LiveSet named = TemporariesNamed(e, names);
  // A store of a whole temporary writes it; every other instruction on one reads it.
  const int bit = TakesFileRegister(m) ? TemporaryBit(FileOperand(e)) : -1;
  // "movwf INDF" has no bit of its own, so it falls to the second branch and reads all temporaries
  // once an address is taken: it overwrites one of them, but which one is unknown. "incf
  // SysTemp1,F" is a read too, as the new value depends on the old.
  if (bit >= 0 && (m == "movwf" || m == "clrf")) effect.written.set(bit);
  else effect.read |= named;
}

// Collects the temporaries named in a routine and in what it jumps to or calls, walking from label
// to label with a work list. The result is kept by label, so several calls to one routine cost one
// walk. It stops early once all temporaries are in the set.
LiveSet Liveness::TemporariesOfRoutine(const std::string& label, const LivenessNames& names) const {
  auto cached = routineTemporaries_.find(label);
  if (cached != routineTemporaries_.end()) return cached->second;
  LiveSet named;
  std::vector<bool> seen(list_->size(), false);
  std::vector<std::string> work = {label};
  while (!work.empty() && named != allTemporaries_) {
    auto found = labels_->find(work.back());
    work.pop_back();
    if (found == labels_->end()) {
      named = allTemporaries_;
      break;
    }
    bool skipped = false;  // the instruction before is a skip: the way goes on past a jump
    // seen ends the walk on loops and recursion. The size test comes first so that an index past
    // the end enters the body, where it is handled, instead of being looked up in seen.
    for (size_t at = found->second; at >= list_->size() || !seen[at]; at++) {
      if (at >= list_->size()) {
        named = allTemporaries_;  // runs off the end: not a routine that is understood
        break;
      }
      seen[at] = true;
      const Instruction& e = (*list_)[at];
      if (e.kind != EntryKind::Instruction) continue;
      if (!IsUnderstood(e.mnemonic) || IsComputedJump(e) || (e.operands.find('$') != std::string::npos)) {
        named = allTemporaries_;
        break;
      }
      named |= TemporariesNamed(e, names);
      if (e.mnemonic == "goto" || e.mnemonic == "call") work.push_back(JumpLabel(e));
      // After "btfss STATUS,Z" a return may be skipped, so the walk goes on to the line below it;
      // without the skip the return ends this path.
      if (EndsFlow(e) && !skipped) break;
      skipped = IsSkip(e);
    }
  }
  routineTemporaries_.emplace(label, named);
  return named;
}

LiveSet Liveness::TemporariesNamed(const Instruction& e, const LivenessNames& names) const {
  LiveSet named;
  // With no address taken, an indirect access cannot reach a temporary and names none.
  if (IsIndirect(e)) return addressTaken_ ? allTemporaries_ : named;
  if (!TakesFileRegister(e.mnemonic)) return named;
  const std::string file = FileOperand(e);
  const int bit = TemporaryBit(file);
  // Without a known function no name counts as known, so a file operand that is not a tracked
  // temporary may be any of them.
  if (bit >= 0) named.set(bit);
  else if (!names.known || !names.known(file)) named = allTemporaries_;
  return named;
}

void Liveness::AddFlow(const InstructionList& list, size_t i, const std::unordered_map<std::string, size_t>& labels,
                       Effect& effect) const {
  const Instruction& e = list[i];
  if (e.mnemonic == "goto") {
    auto found = labels.find(JumpLabel(e));
    // The target cannot be followed, so whatever it may read is kept live.
    if (found == labels.end()) effect.readsEverythingAfter = true;
    else effect.next = found->second;
    return;
  }
  if (EndsFlow(e)) {  // return, retlw, retfie, a computed jump
    effect.readsEverythingAfter = true;
    return;
  }
  effect.next = i + 1;
  if (!IsSkip(e)) return;
  // The processor skips the next instruction, not the next entry, so labels, comments and empty
  // lines are passed over. With a btfsc at entry 10, a comment at 11 and a goto at 12, next is 11
  // and other is 13. A skip passes one word only: over a banksel of two words it would land on the
  // second, a place no entry stands for, so everything is taken as read.
  size_t skipped = i + 1;
  while (skipped < list.size() && !IsCode(list[skipped])) skipped++;
  if (skipped >= list.size() || list[skipped].kind != EntryKind::Instruction || list[skipped].words != 1)
    effect.readsEverythingAfter = true;
  else
    effect.other = skipped + 1;
}

}  // namespace kestrel
