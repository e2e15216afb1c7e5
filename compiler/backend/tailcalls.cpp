// A call followed by a return becomes a goto: the routine called returns straight to
// the caller, one word, two cycles and a stack level fewer. When a skip guards the call
// the return stays, for the way that skips the call. A return right after an unguarded
// goto is never run and goes. Neither is done after a computed jump with no label since
// (the entries of a jump table are reached through PCL), nor to an entry a relative
// jump ($+n) may land on, since no label marks it.
#include "compiler/backend/tailcalls.h"

#include <set>

#include "compiler/backend/instructions.h"
#include "compiler/driver/writer.h"

namespace kestrel {

namespace {

bool IsMnemonic(const Instruction& e, const char* mnemonic) {
  return e.kind == EntryKind::Instruction && e.mnemonic == mnemonic;
}

bool IsCallOfLabel(const Instruction& e) { return IsMnemonic(e, "call") && !JumpLabel(e).empty(); }

class RoutineEnds {
 public:
  RoutineEnds(InstructionList& list, size_t& mark) : list_(list), mark_(mark), addresses_(EntryAddresses(list)) {
    for (size_t i = 0; i < list_.size(); i++) {
      int distance = 0;
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Instruction && RelativeJumpDistance(e.operands, distance))
        landings_.insert(addresses_[i] + distance);
    }
  }

  int Run() {
    bool inTable = false;  // after a computed jump, until the next label
    bool skipped = false;  // the code entry before is a skip
    for (size_t i = 0; i < list_.size(); i++) {
      Instruction& e = list_[i];
      if (e.kind == EntryKind::Label) inTable = false;
      if (!IsCode(e)) continue;
      const bool guarded = skipped;
      skipped = IsSkip(e);
      if (inTable) continue;
      if (IsComputedJump(e)) {
        inTable = true;
      } else if (IsCallOfLabel(e)) {
        JumpInsteadOfCall(i, guarded);
      } else if (IsMnemonic(e, "goto") && !guarded) {
        DropUnreachedReturn(i + 1);
      }
    }
    return saved_;
  }

 private:
  // The next entry from i on that is code or a label; the list's size when none.
  size_t NextCodeOrLabel(size_t i) const {
    while (i < list_.size() && !IsCode(list_[i]) && list_[i].kind != EntryKind::Label) i++;
    return i;
  }

  void Erase(size_t k) {
    saved_ += list_[k].words;
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(k));
    addresses_.erase(addresses_.begin() + static_cast<std::ptrdiff_t>(k));
    if (k < mark_) mark_--;
  }

  void JumpInsteadOfCall(size_t i, bool guarded) {
    const size_t next = NextCodeOrLabel(i + 1);
    if (next >= list_.size() || !IsMnemonic(list_[next], "return")) return;
    list_[i] = ReadInstruction(FormatOutputLine(" goto " + list_[i].operands), list_[i].origin, 0);
    if (!guarded && !landings_.count(addresses_[next])) Erase(next);
  }

  // A return right after the jump (comments between), which nothing reaches unless a
  // relative jump lands on it. Other code is left as written: the program's own lines
  // after an END may be padding or data it reaches in ways no label shows.
  void DropUnreachedReturn(size_t k) {
    const size_t next = NextCodeOrLabel(k);
    if (next < list_.size() && IsMnemonic(list_[next], "return") && !landings_.count(addresses_[next])) Erase(next);
  }

  InstructionList& list_;
  size_t& mark_;
  std::vector<int> addresses_;  // as they were before anything went
  std::set<int> landings_;
  int saved_ = 0;
};

}  // namespace

int ShortenRoutineEndsOf(InstructionList& list, size_t& mark) { return RoutineEnds(list, mark).Run(); }

void ShortenRoutineEnds(CompilerState& s) {
  if (!s.Optimise) return;
  ShortenRoutineEndsOf(s.Program, s.ProgramStart);
}

}  // namespace kestrel
