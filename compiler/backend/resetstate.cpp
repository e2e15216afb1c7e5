// Writes of the direction registers that the reset made already (see resetstate.h for
// the rules).
#include "compiler/backend/resetstate.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compiler/backend/peephole.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/chip/startup.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {
namespace {

constexpr int kUnknown = -1;
constexpr size_t kNowhere = static_cast<size_t>(-1);

// A number as the compiler writes one: decimal or 0x hexadecimal; kUnknown otherwise.
int NumberOf(const std::string& text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return kUnknown;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 0);
  return end && *end == '\0' && value >= 0 ? static_cast<int>(value) : kUnknown;
}

bool IsCodeOrDirective(const Instruction& e) {
  return e.kind == EntryKind::Instruction || e.kind == EntryKind::Directive;
}

// The words of an entry's operands, in capitals: the names it may refer to.
void AddOperandNames(const Instruction& e, std::set<std::string>& names) {
  const std::string& text = e.operands;
  for (size_t start = 0; start < text.size();) {
    size_t end = start;
    while (end < text.size() && ContinuesWord(text[end])) end++;
    if (end > start) names.insert(UCase(text.substr(start, end - start)));
    start = end + 1;
  }
}

size_t FindLabel(const InstructionList& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); i++)
    if (list[i].kind == EntryKind::Label && EqualsNoCase(list[i].label, name)) return i;
  return kNowhere;
}

// Where a reset starts: the first entry after "ORG 0", or the label the goto there
// names. resetJump is that goto (kNowhere when there is none).
size_t ResetEntry(const InstructionList& list, size_t& resetJump) {
  resetJump = kNowhere;
  size_t i = 0;
  while (i < list.size() && !(list[i].kind == EntryKind::Directive && list[i].mnemonic == "org" &&
                              NumberOf(list[i].operands) == 0))
    i++;
  for (i++; i < list.size(); i++) {
    const Instruction& e = list[i];
    if (e.kind == EntryKind::Label) return i;
    if (e.kind != EntryKind::Instruction) {
      if (e.kind == EntryKind::Directive) return kNowhere;
      continue;
    }
    if (e.mnemonic != "goto") return i;
    const std::string target = JumpLabel(e);
    if (target.empty()) return kNowhere;
    resetJump = i;
    return FindLabel(list, target);
  }
  return kNowhere;
}

bool OneOf(const std::string& m, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (m == name) return true;
  return false;
}

// Whether the run may go on through an instruction: one that does not leave the straight
// line and touches no register through FSR.
bool StaysInLine(const Instruction& e, OperandKind kind) {
  if (EndsFlow(e)) return false;
  switch (kind) {
    case OperandKind::None:
      return OneOf(e.mnemonic, {"nop", "clrw", "clrwdt", "sleep", "clrc", "setc", "clrz", "setz", "clrdc", "setdc"});
    case OperandKind::Literal:
      return OneOf(e.mnemonic, {"movlw", "addlw", "andlw", "iorlw", "xorlw", "sublw", "movlb", "movlp"});
    case OperandKind::File:
    case OperandKind::FileOnly:
    case OperandKind::Bit: {
      if (!TakesFileRegister(e.mnemonic)) return false;  // gpasm's pseudo-instructions (tstf, negf ...)
      const std::string file = FileOperand(e);
      return file.rfind("INDF", 0) != 0 && file.rfind("FSR", 0) != 0;
    }
    default:
      return false;  // jumps and calls, the enhanced core's indirect moves
  }
}

// The register an instruction writes, in capitals; "" for none. A file instruction
// without a destination writes its register, as gpasm takes F then.
std::string WrittenName(const Instruction& e, OperandKind kind) {
  if (kind == OperandKind::File && SecondOperand(e).empty()) return FileOperand(e);
  return WrittenRegister(e);
}

bool ResultToW(const Instruction& e, OperandKind kind) {
  if (kind == OperandKind::File) {
    const std::string d = SecondOperand(e);
    return d == "W" || d == "0";
  }
  if (kind == OperandKind::Literal) return e.mnemonic != "movlb" && e.mnemonic != "movlp";
  return e.mnemonic == "clrw";
}

// The instructions of the straight run from the reset entry, and which of them go.
class ResetRun {
 public:
  ResetRun(const InstructionList& list, const ResetStateFacts& facts)
      : list_(list), facts_(facts), addresses_(EntryAddresses(list)), drop_(list.size(), false) {
    intcon_ = facts.AddressOf("INTCON");
  }

  const std::vector<bool>& Follow() {
    size_t resetJump = kNowhere;
    const size_t start = ResetEntry(list_, resetJump);
    if (start == kNowhere) return drop_;
    NoteNamesAndReaches(resetJump);
    bool guarded = false;  // the entry before was a skip
    for (size_t i = start; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (e.kind == EntryKind::Empty || e.kind == EntryKind::Comment) continue;
      if (e.kind == EntryKind::Label) {
        if (named_.count(UCase(e.label)) || targets_.count(addresses_[i])) break;
        continue;
      }
      if (e.kind == EntryKind::Directive) {
        if (guarded || !OneOf(e.mnemonic, {"banksel", "pagesel", "bankisel"})) break;
        continue;
      }
      if (!Step(i, guarded)) break;
      guarded = IsSkip(e);
    }
    return drop_;
  }

 private:
  // Names every label the program names, but for the goto at the reset vector, and the
  // reach of every relative jump.
  void NoteNamesAndReaches(size_t resetJump) {
    for (size_t i = 0; i < list_.size(); i++) {
      const Instruction& e = list_[i];
      if (!IsCodeOrDirective(e) || i == resetJump) continue;
      AddOperandNames(e, named_);
      int distance = 0;
      const auto kind = InstructionOperands(e.mnemonic, facts_.enhanced);
      if (kind == OperandKind::Jump && RelativeJumpDistance(e.operands, distance)) {
        const int from = addresses_[i];
        reaches_.emplace_back(std::min(from, from + distance), std::max(from, from + distance));
        targets_.insert(from + distance);
      }
    }
  }

  bool InReach(int address) const {
    for (const auto& [low, high] : reaches_)
      if (address >= low && address <= high) return true;
    return false;
  }

  bool Untouchable(const Instruction& e) const {
    return facts_.untouchedFiles.count(e.origin.file) || facts_.untouchedLines.count({e.origin.file, e.origin.line});
  }

  // Follows instruction i; false where the run ends before it.
  bool Step(size_t i, bool guarded) {
    const Instruction& e = list_[i];
    const auto kind = InstructionOperands(e.mnemonic, facts_.enhanced);
    if (!kind || Untouchable(e) || targets_.count(addresses_[i])) return false;
    if (CallsCalibration(e)) {
      NewW(i, e, guarded);  // the factory's retlw there returns the calibration in W
      return true;
    }
    if (!StaysInLine(e, *kind)) return false;
    int written = kUnknown;
    const std::string writtenName = WrittenName(e, *kind);
    if (!writtenName.empty()) {
      written = facts_.AddressOf(writtenName);
      if (written == kUnknown) return false;
      // An interrupt may come once an enable bit may be set.
      if (written == intcon_ && e.mnemonic != "bcf" && e.mnemonic != "clrf") return false;
    }
    const bool drop = !guarded && !InReach(addresses_[i]) && written != kUnknown && AtReset(written) &&
                      WritesResetValue(e, facts_.directions.at(written));
    if (TakesW(e)) (drop ? wFeedsDropped_ : wReadElsewhere_) = true;
    if (ResultToW(e, *kind)) NewW(i, e, guarded);
    if (drop) drop_[i] = true;
    else if (written != kUnknown) changed_.insert(written);
    return true;
  }

  bool CallsCalibration(const Instruction& e) const {
    return e.mnemonic == "call" && facts_.calibrationWord >= 0 && NumberOf(e.operands) == facts_.calibrationWord;
  }

  bool AtReset(int address) const { return facts_.directions.count(address) && !changed_.count(address); }

  bool WritesResetValue(const Instruction& e, const DirectionRegister& r) const {
    if (e.mnemonic == "movwf") return w_ == 255 && r.wholeByte;
    if (e.mnemonic != "bsf") return false;
    const int bit = NumberOf(SecondOperand(e));
    return bit >= 0 && bit < 8 && (r.resetOnes >> bit & 1);
  }

  // W is loaded again at entry i: the load of 255 before it goes when only dropped
  // stores read it.
  void NewW(size_t i, const Instruction& e, bool guarded) {
    if (!guarded && wLoad_ != kNowhere && wFeedsDropped_ && !wReadElsewhere_ && !InReach(addresses_[wLoad_]))
      drop_[wLoad_] = true;
    const bool known = !guarded && e.mnemonic == "movlw";
    w_ = known ? NumberOf(e.operands) : kUnknown;
    wLoad_ = known ? i : kNowhere;
    wFeedsDropped_ = wReadElsewhere_ = false;
  }

  const InstructionList& list_;
  const ResetStateFacts& facts_;
  const std::vector<int> addresses_;
  std::vector<bool> drop_;
  int intcon_ = kUnknown;
  std::set<std::string> named_;               // the labels something names
  std::vector<std::pair<int, int>> reaches_;  // the addresses each relative jump spans
  std::set<int> targets_;                     // where relative jumps go
  std::set<int> changed_;                     // direction registers written already
  int w_ = kUnknown;                          // what W holds
  size_t wLoad_ = kNowhere;                   // the movlw that loaded it
  bool wFeedsDropped_ = false;                // a dropped store reads that W
  bool wReadElsewhere_ = false;               // another instruction does
};

std::string LeftOutComment(const Instruction& e) {
  return ";" + e.mnemonic + " " + e.operands + " left out: every reset sets it so";
}

bool IsDirectionRegisterName(const std::string& upper) {
  if (upper == "TRISIO") return true;
  return upper.size() == 5 && upper.rfind("TRIS", 0) == 0 && upper[4] >= 'A' && upper[4] <= 'K';
}

// The direction bits of each TRIS register: the bits the chip's file names TRISxn.
std::map<int, DirectionRegister> DirectionRegisters(const ChipModel& chip) {
  std::map<int, DirectionRegister> directions;
  for (const ChipRegister& r : chip.registers) {
    const std::string name = UCase(r.name);
    if (!IsDirectionRegisterName(name) || r.address < 0) continue;
    const DirectionBits bits = DirectionBitsOf(chip, name);
    DirectionRegister d;
    d.resetOnes = bits.mask;
    d.wholeByte = bits.mask != 0 && !bits.otherBits;
    if (d.resetOnes != 0) directions[r.address] = d;
  }
  return directions;
}

ResetStateFacts FactsOf(const CompilerState& s) {
  ResetStateFacts facts;
  facts.directions = DirectionRegisters(s.Chip);
  facts.enhanced = s.Chip.core == ChipCore::Enhanced;
  facts.calibrationWord = CalibrationWord(s.Chip);
  for (const ChipRegister& r : s.Chip.registers)
    if (r.address >= 0) facts.addresses.emplace(UCase(r.name), r.address);
  for (int v = 1; v <= s.Variables.Count(); v++)
    facts.addresses.emplace(UCase(s.Variables.NameAt(v)), s.VariableAddresses[v]);
  for (int row = 1; row <= s.SourceFileCount; row++)
    if (IsLibraryFile(s, row)) facts.untouchedFiles.insert(row);
  facts.untouchedLines = OwnInstructionLines(s);
  return facts;
}

}  // namespace

int ResetStateFacts::AddressOf(const std::string& operand) const {
  std::string text;
  for (char c : operand)
    if (c != ' ' && c != '\t') text += UpperChar(c);
  const size_t sign = text.find_first_of("+-");
  const std::string base = text.substr(0, sign);
  int offset = 0;
  if (sign != std::string::npos) {
    offset = NumberOf(text.substr(sign + 1));
    if (offset == kUnknown) return kUnknown;
    if (text[sign] == '-') offset = -offset;
  }
  const auto found = addresses.find(base);
  // A number names a register of whichever bank is selected: not followed.
  if (found == addresses.end() || found->second < 0) return kUnknown;
  return found->second + offset;
}

size_t DropResetStateWrites(InstructionList& list, const ResetStateFacts& facts, size_t mark) {
  const std::vector<bool> drop = ResetRun(list, facts).Follow();
  size_t goneBeforeMark = 0;
  InstructionList kept;
  kept.reserve(list.size());
  for (size_t i = 0; i < list.size(); i++) {
    Instruction& e = list[i];
    if (!drop[i]) {
      kept.push_back(std::move(e));
    } else if (e.mnemonic == "movlw") {
      goneBeforeMark += i < mark;
    } else {
      // A comment in its place keeps the statement's line in the output.
      Instruction note;
      note.kind = EntryKind::Comment;
      note.text = LeftOutComment(e);
      note.origin = e.origin;
      kept.push_back(std::move(note));
    }
  }
  list = std::move(kept);
  return goneBeforeMark;
}

void DropWritesOfResetState(CompilerState& s) {
  if (!s.Optimise || !s.ProgramListed) return;
  const ResetStateFacts facts = FactsOf(s);
  if (facts.directions.empty()) return;
  s.ProgramStart -= DropResetStateWrites(s.Program, facts, s.ProgramStart);
}

}  // namespace kestrel
