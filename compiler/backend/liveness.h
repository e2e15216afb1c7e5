// What each instruction does with W, the STATUS flags and the compiler's temporaries,
// and a backward liveness over the instruction list: after each entry, which of them a
// later instruction may still read. The peephole pass asks it whether a load, a store or
// a copy through a temporary can go.
//
// The analysis errs on the side of "still read": a call reads every temporary the routine
// names, or may reach through the routines it calls (all of them when it holds a jump
// the analysis cannot follow), and W and the flags where the routine may read them
// before it sets them (its returns read everything), a return, retfie, a computed jump (a write to
// PCL, brw) or a jump it cannot follow reads everything, and so does an instruction it
// does not understand, a directive other than a bank or page selection, and any entry
// the caller marks opaque (the library's routines, the program's own assembler lines).
// An operand that is not a known name (an address, "SYSTEMP1+1") may be any temporary.
// Indirect accesses (INDF, moviw, movwi) reach no temporary unless some instruction
// takes a temporary's address.
#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/backend/instructions.h"

namespace kestrel {

// STATUS flags as bits of a mask.
constexpr int kCarryFlag = 1, kDigitCarryFlag = 2, kZeroFlag = 4, kEveryFlag = 7;

// The STATUS flag a bit operand names (C, DC, Z or 0 to 2); 0 for the other bits.
int FlagOfBit(const std::string& bit);
// The flags an instruction reads; every flag for what is not understood.
int FlagsRead(const Instruction& e);
// The flags an instruction sets, whatever they were.
int FlagsWritten(const Instruction& e);
// Whether an instruction's destination operand is W ("movf X,W", "incf X,0").
bool ResultToW(const Instruction& e);
// The file instructions that put their result in W when told to ("incf X,W"), and read
// nothing else into it.
bool IsFileOperation(const std::string& mnemonic);
// The instructions that leave W alone (a result to F is decided by the operand).
bool LeavesW(const std::string& mnemonic);
// An instruction that loads W without taking what it held: movlw, "movf X,W", retlw ...
bool LoadsW(const Instruction& e);
// An instruction that changes W: a load, a literal operation, a result to W.
bool ChangesW(const Instruction& e);

// The names an operand text holds, in capitals ("LOW SysTemp1" gives LOW and SYSTEMP1).
std::vector<std::string> NamesInOperands(const std::string& operands);

// What is tracked, as bits: W, the three flags, then one bit for each temporary.
constexpr int kLiveW = 0;
constexpr int kMaxTracked = 256;
using LiveSet = std::bitset<kMaxTracked>;
// The bits of the flags in a mask of kCarryFlag, kDigitCarryFlag, kZeroFlag.
LiveSet FlagBits(int flags);

struct LivenessNames {
  // The temporaries, in capitals; those past the tracked number are never dead.
  std::vector<std::string> temporaries;
  // Whether a file operand (in capitals) is a name whose address is known.
  std::function<bool(const std::string&)> known;
  // Entries taken as reading everything, by index (may be shorter than the list).
  std::vector<bool> opaque;
};

// How the constructor finds what an instruction reads and writes: once for each text
// ("movf SysTemp1,W" anywhere), or afresh at every entry (the tests compare the two).
enum class EffectCache { kByText, kNone };

class Liveness {
 public:
  Liveness() = default;
  Liveness(const InstructionList& list, const LivenessNames& names, EffectCache cache = EffectCache::kByText);

  // Whether bit may be read after entry runs (on the way on from it).
  bool LiveAfter(size_t entry, int bit) const { return entry >= after_.size() || after_[entry].test(bit); }
  bool AnyLiveAfter(size_t entry, const LiveSet& bits) const {
    return entry >= after_.size() || (after_[entry] & bits).any();
  }
  // The bit of a temporary, -1 for a name that is not a tracked temporary.
  int TemporaryBit(const std::string& name) const;

 private:
  static constexpr size_t kNowhere = static_cast<size_t>(-1);
  struct Effect {
    LiveSet read, written;
    size_t next = kNowhere, other = kNowhere;  // where the program goes on
    bool readsEverythingAfter = false;         // a return, or a jump that is not followed
    size_t routine = kNowhere;                 // a call's label: what W and the flags are read for there
  };
  std::unordered_map<std::string, int> temporaryBits_;
  LiveSet everything_, allTemporaries_;
  bool addressTaken_ = false;
  std::vector<LiveSet> after_;
  // While the constructor runs: the list and its labels, and the temporaries each called
  // routine names (through the routines it calls and jumps to).
  const InstructionList* list_ = nullptr;
  const std::unordered_map<std::string, size_t>* labels_ = nullptr;
  mutable std::unordered_map<std::string, LiveSet> routineTemporaries_;

  // While the constructor runs: what each instruction text reads and writes, apart from
  // where it goes on (which its place decides), and a buffer for looking it up.
  struct LocalEffect {
    bool understood = false;
    LiveSet read, written;
  };
  bool cacheEffects_ = true;
  mutable std::unordered_map<std::string, LocalEffect> localEffects_;
  mutable std::string key_;

  LiveSet wAndFlags_;
  Effect EffectOf(const InstructionList& list, size_t i, const LivenessNames& names,
                  const std::unordered_map<std::string, size_t>& labels) const;
  // Adds what e reads and writes; false for an instruction the analysis does not understand.
  bool AddLocalEffect(const Instruction& e, const LivenessNames& names, Effect& effect) const;
  bool NamesATemporary(const std::string& operands) const;
  void AddInstructionEffect(const Instruction& e, const LivenessNames& names, Effect& effect) const;
  void AddFlow(const InstructionList& list, size_t i, const std::unordered_map<std::string, size_t>& labels,
               Effect& effect) const;
  bool TakesTemporaryAddress(const InstructionList& list) const;
  LiveSet TemporariesOfRoutine(const std::string& label, const LivenessNames& names) const;
  LiveSet TemporariesNamed(const Instruction& e, const LivenessNames& names) const;
};

}  // namespace kestrel
