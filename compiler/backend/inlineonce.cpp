#include "compiler/backend/inlineonce.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/commands/interrupts.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

constexpr int kNone = -1;

// The words of an entry's code (its comment left out), in capitals.
std::vector<std::string> CodeWords(const Instruction& entry) {
  std::vector<std::string> words;
  if (entry.kind == EntryKind::Empty || entry.kind == EntryKind::Comment) return words;
  const std::string code = entry.text.substr(0, entry.text.find(';'));
  size_t start = 0;
  while (start < code.size()) {
    while (start < code.size() && !ContinuesWord(code[start])) start++;
    size_t end = start;
    while (end < code.size() && ContinuesWord(code[end])) end++;
    if (end > start) words.push_back(UCase(code.substr(start, end - start)));
    start = end;
  }
  return words;
}

bool IsReturnKind(const Instruction& e) {
  return e.kind == EntryKind::Instruction && (e.mnemonic == "return" || e.mnemonic == "retlw" || e.mnemonic == "retfie");
}

// The branches gpasm expands to two instructions: a body holding one is left alone.
bool IsPseudoBranch(const std::string& m) {
  return m == "b" || m == "bc" || m == "bz" || m == "bnc" || m == "bnz" || m == "bdc" || m == "bndc";
}

// Position dependent: a write or read of the program counter or its latch, a computed
// jump or call, or a file register given as a number (which might be either).
bool IsPositionDependent(const Instruction& e, const std::vector<std::string>& words) {
  if (e.kind != EntryKind::Instruction) return false;
  const std::string& m = e.mnemonic;
  if (m == "brw" || m == "callw" || m == "movlp" || IsPseudoBranch(m)) return true;
  for (const std::string& w : words)
    if (w == "PCL" || w == "PCLATH" || w == "PCLATU") return true;
  return TakesFileRegister(m) && !e.operands.empty() && std::isdigit(static_cast<unsigned char>(e.operands[0]));
}

bool IsJump(const Instruction& e) {
  return e.kind == EntryKind::Instruction && (e.mnemonic == "goto" || e.mnemonic == "call" || e.mnemonic == "bra");
}

// A goto, call or bra by a number of words: its address and the address it leads to.
struct RelativeJump {
  size_t entry;
  int from, to;
};

struct Routine {
  size_t label = 0, ret = 0, call = 0;
  size_t tidyEnd = 0;  // the last entry removed with the routine (the empty line and star line after it)
};

class Inliner {
 public:
  Inliner(InstructionList& list, InlineRange range)
      : list_(list), range_(range), addresses_(EntryAddresses(list)), words_(list.size()) {
    for (size_t i = 0; i < list_.size(); i++) {
      words_[i] = CodeWords(list_[i]);
      for (const std::string& w : words_[i]) counts_[w]++;
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Label && !e.label.empty()) labelsAt_[UCase(e.label)].push_back(i);
      if (e.kind == EntryKind::Instruction && e.mnemonic == "call" && !JumpLabel(e).empty())
        calls_[UCase(JumpLabel(e))].push_back(i);
      int distance = 0;
      if (IsJump(e) && RelativeJumpDistance(e.operands, distance))
        relative_.push_back({i, addresses_[i], addresses_[i] + distance});
    }
  }

  long Run(size_t mark) {
    FindRoutines();
    DropCycles();
    return Emit(mark);
  }

 private:
  // The code entry before entry i (labels passed over when passLabels), kNone at the top.
  long CodeBefore(size_t i, bool passLabels) const {
    for (size_t k = i; k-- > 0;) {
      const Instruction& e = list_[k];
      if (IsCode(e)) return static_cast<long>(k);
      if (e.kind == EntryKind::Label && !passLabels) return kNone;
    }
    return kNone;
  }

  bool AfterSkip(size_t i) const {
    const long before = CodeBefore(i, true);
    return before != kNone && IsSkip(list_[before]);
  }

  // Nothing but a goto or return that no skip guards stands before the label.
  bool NotFallenInto(size_t label) const {
    const long before = CodeBefore(label, false);
    if (before == kNone) return false;
    const Instruction& e = list_[before];
    const bool ends = e.kind == EntryKind::Instruction && (e.mnemonic == "goto" || IsReturnKind(e));
    return ends && !AfterSkip(before);
  }

  // The routine's return: the first return of any kind after its label.
  long ReturnOf(size_t label) const {
    for (size_t k = label + 1; k < list_.size(); k++)
      if (IsReturnKind(list_[k])) return list_[k].mnemonic == "return" ? static_cast<long>(k) : kNone;
    return kNone;
  }

  bool Inside(const Routine& r, int address) const {
    return addresses_[r.label] <= address && address <= addresses_[r.ret];
  }

  // Every entry of the body moves as it is: its jumps lead inside, its labels are named
  // only inside, it is no table or computed jump, and its last instruction is no skip.
  bool BodyMoves(const Routine& r) const {
    std::unordered_map<std::string, int> inside;
    std::vector<std::string> labels;
    for (size_t k = r.label + 1; k < r.ret; k++) {
      const Instruction& e = list_[k];
      if (e.kind == EntryKind::Directive && e.mnemonic != "banksel") return false;
      if (IsPositionDependent(e, words_[k])) return false;
      if (e.kind == EntryKind::Label) labels.push_back(UCase(e.label));
      for (const std::string& w : words_[k]) inside[w]++;
      int distance = 0;
      if (IsJump(e) && RelativeJumpDistance(e.operands, distance)) {
        if (e.mnemonic == "call" || !Inside(r, addresses_[k] + distance)) return false;
      } else if (IsJump(e) && e.mnemonic != "call") {
        const std::string target = JumpLabel(e).empty() ? UCase(e.operands) : UCase(JumpLabel(e));
        auto found = labelsAt_.find(target);
        if (found == labelsAt_.end() || found->second.size() != 1) return false;
        if (found->second[0] <= r.label || found->second[0] >= r.ret) return false;
      }
    }
    for (const std::string& label : labels)
      if (inside[label] != counts_.at(label)) return false;
    const long last = CodeBefore(r.ret, true);
    return last == kNone || static_cast<size_t>(last) <= r.label || !IsSkip(list_[last]);
  }

  // No relative jump outside the body reaches over the call or into or over the routine.
  bool NoJumpReaches(const Routine& r) const {
    const int call = addresses_[r.call], first = addresses_[r.label], last = addresses_[r.ret];
    for (const RelativeJump& j : relative_) {
      if (r.label < j.entry && j.entry < r.ret) continue;
      const int low = std::min(j.from, j.to), high = std::max(j.from, j.to);
      if (low <= call && call < high) return false;
      if (low <= last && first < high) return false;
    }
    return true;
  }

  void FindRoutines() {
    for (const auto& [name, at] : calls_) {
      if (at.size() != 1 || at[0] < range_.callsFrom || at[0] >= range_.callsTo) continue;
      if (range_.only && name != UCase(range_.only)) continue;
      auto label = labelsAt_.find(name);
      if (label == labelsAt_.end() || label->second.size() != 1 || counts_.at(name) != 2) continue;
      Routine r;
      r.label = label->second[0];
      r.call = at[0];
      const long ret = ReturnOf(r.label);
      if (ret == kNone) continue;
      r.ret = static_cast<size_t>(ret);
      r.tidyEnd = r.ret;
      if (r.label <= r.call && r.call <= r.ret) continue;
      if (AfterSkip(r.call) || !NotFallenInto(r.label) || !BodyMoves(r) || !NoJumpReaches(r)) continue;
      if (TidiedAfter(r)) r.tidyEnd = r.ret + 2;
      routines_.push_back(r);
    }
    Own();
  }

  static bool IsBlankLine(const Instruction& e) {
    return (e.kind == EntryKind::Empty || e.kind == EntryKind::Comment) &&
           e.text.find_first_not_of(" \t") == std::string::npos;
  }

  // The empty line and star line that closed the routine's block, when an empty line opened it.
  bool TidiedAfter(const Routine& r) const {
    if (r.ret + 2 >= list_.size() || r.label == 0) return false;
    const Instruction& star = list_[r.ret + 2];
    return IsBlankLine(list_[r.ret + 1]) && star.kind == EntryKind::Comment && star.text.rfind(";****", 0) == 0 &&
           IsBlankLine(list_[r.label - 1]);
  }

  // Which routine each entry belongs to; a routine overlapping another (which the rules
  // above leave no room for) stays in its place.
  void Own() {
    owner_.assign(list_.size(), kNone);
    atCall_.clear();
    std::vector<Routine> kept;
    for (const Routine& r : routines_) {
      bool free = true;
      for (size_t k = r.label; k <= r.tidyEnd && free; k++) free = owner_[k] == kNone;
      if (!free) continue;
      for (size_t k = r.label; k <= r.tidyEnd; k++) owner_[k] = static_cast<int>(kept.size());
      kept.push_back(r);
    }
    routines_ = std::move(kept);
    for (size_t n = 0; n < routines_.size(); n++) atCall_[routines_[n].call] = static_cast<int>(n);
  }

  // Routines that call each other round in a ring would have no place left: they stay.
  void DropCycles() {
    std::vector<Routine> kept;
    for (size_t n = 0; n < routines_.size(); n++) {
      int at = owner_[routines_[n].call];
      size_t steps = 0;
      while (at != kNone && at != static_cast<int>(n) && steps++ <= routines_.size()) at = owner_[routines_[at].call];
      if (at == kNone) kept.push_back(routines_[n]);
    }
    if (kept.size() == routines_.size()) return;
    routines_ = std::move(kept);
    Own();
  }

  // The call's place keeps its statement's comment, the routine its label (which
  // nothing names now) and the body.
  void EmitBody(const Routine& r, InstructionList& out) {
    Instruction placed;
    placed.kind = EntryKind::Comment;
    placed.text = ";" + list_[r.label].label + " stands here, in place of its only call:";
    placed.origin = list_[r.call].origin;
    out.push_back(std::move(placed));
    for (size_t k = r.label; k < r.ret; k++) EmitEntry(k, out);
  }

  void EmitEntry(size_t k, InstructionList& out) {
    auto inlined = atCall_.find(k);
    if (inlined != atCall_.end()) EmitBody(routines_[inlined->second], out);
    else out.push_back(std::move(list_[k]));
  }

  long Emit(size_t mark) {
    if (routines_.empty()) return static_cast<long>(mark);
    InstructionList out;
    out.reserve(list_.size());
    long markAt = kNone;
    for (size_t k = 0; k < list_.size(); k++) {
      if (k >= mark && markAt == kNone) markAt = static_cast<long>(out.size());
      if (owner_[k] == kNone) EmitEntry(k, out);
    }
    if (markAt == kNone) markAt = static_cast<long>(out.size());
    list_ = std::move(out);
    return markAt;
  }

  InstructionList& list_;
  const InlineRange range_;
  const std::vector<int> addresses_;
  std::vector<std::vector<std::string>> words_;
  std::unordered_map<std::string, int> counts_;
  std::map<std::string, std::vector<size_t>> labelsAt_, calls_;
  std::vector<RelativeJump> relative_;
  std::vector<Routine> routines_;
  std::vector<int> owner_;
  std::map<size_t, int> atCall_;
};

// An instruction of the vector's restore: a copy of the context read back from its saved
// byte (which every bank reaches) into W, FSR, PCLATH or STATUS.
bool RestoresContext(const Instruction& e) {
  if (e.kind != EntryKind::Instruction) return false;
  const std::string file = FileOperand(e);
  const bool saved = file == "SYSINTSAVEW" || file == "SYSINTSAVESTATUS" || file == "SYSINTSAVEFSR" ||
                     file == "SYSINTSAVEPCLATH";
  if (e.mnemonic == "movf" || e.mnemonic == "swapf") return saved;
  return e.mnemonic == "movwf" && (file == "FSR" || file == "PCLATH" || file == "STATUS");
}

bool SelectsBank(const Instruction& e) {
  if (e.kind == EntryKind::Directive) return e.mnemonic == "banksel";
  if (e.kind != EntryKind::Instruction) return false;
  const std::string bit = SecondOperand(e);
  return (e.mnemonic == "bcf" || e.mnemonic == "bsf") && FileOperand(e) == "STATUS" && (bit == "RP0" || bit == "RP1");
}

// The handler placed in the vector ends where the restore begins: the bank it selects
// there for its return (bank 0) does nothing, as the restore writes STATUS whole and
// reads only bytes every bank reaches. Not when a skip would pass over the selection.
void DropBankSelectionBeforeRestore(InstructionList& list, size_t end) {
  size_t status = end;
  for (size_t k = end; k-- > 0 && status == end;)
    if (RestoresContext(list[k]) && FileOperand(list[k]) == "STATUS") status = k;
  if (status == end) return;
  size_t restore = status;
  while (restore > 0 && (RestoresContext(list[restore - 1]) || !IsCode(list[restore - 1])) &&
         list[restore - 1].kind != EntryKind::Label)
    restore--;
  std::vector<size_t> selections;
  size_t k = restore;
  while (k > 0 && (SelectsBank(list[k - 1]) || !IsCode(list[k - 1]))) {
    if (SelectsBank(list[k - 1])) selections.push_back(k - 1);
    k--;
  }
  if (selections.empty()) return;
  for (size_t before = selections.back(); before-- > 0;) {
    if (!IsCode(list[before])) continue;
    if (IsSkip(list[before])) return;
    break;
  }
  for (size_t at : selections) list.erase(list.begin() + static_cast<long>(at));
}

}  // namespace

long InlineOnceCalledRoutines(InstructionList& list, InlineRange range, size_t mark) {
  return Inliner(list, range).Run(mark);
}

void InlineOnceCalledRoutinesOfProgram(CompilerState& s) {
  if (!s.Optimise) return;
  const size_t start = std::min(s.ProgramStart, s.Program.size());
  s.ProgramStart = static_cast<size_t>(InlineOnceCalledRoutines(s.Program, {start, s.Program.size()}, start));
}

void InlineInterruptHandler(CompilerState& s) {
  if (!s.Optimise) return;
  const size_t start = std::min(s.ProgramStart, s.Program.size());
  const size_t placed = static_cast<size_t>(InlineOnceCalledRoutines(s.Program, {0, start, kInterruptHandlerLabel}, start));
  s.ProgramStart = placed;
  if (placed == start) return;
  const size_t before = s.Program.size();
  DropBankSelectionBeforeRestore(s.Program, placed);
  s.ProgramStart -= before - s.Program.size();
}

}  // namespace kestrel
