#include "compiler/backend/interruptcontext.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/backend/liveness.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

constexpr int kFirstPageWords = 0x800;

bool Names(const Instruction& entry, const std::string& upper) {
  const std::vector<std::string> names = NamesInOperands(entry.operands);
  return std::find(names.begin(), names.end(), upper) != names.end();
}

// The entries of one saved register: its copy in and out at the vector, and, for PCLATH,
// the selection of the handler's page before the call.
bool BelongsToSave(const InstructionList& list, size_t i, const std::string& reg) {
  const std::string copy = "SYSINTSAVE" + reg;
  const Instruction& entry = list[i];
  if (Names(entry, copy) || UCase(entry.label) == copy) return true;
  if (!Names(entry, reg) || entry.kind != EntryKind::Instruction) return false;
  // "movf FSR, W" before its copy, "movwf FSR" after the copy is read back.
  const bool before = i + 1 < list.size() && Names(list[i + 1], copy);
  const bool after = i > 0 && Names(list[i - 1], copy);
  const bool pageSelection = reg == "PCLATH" && i > 0 && Names(list[i - 1], "SYSINTERRUPTHANDLER") &&
                             list[i - 1].mnemonic == "movlw";
  return before || after || pageSelection;
}

bool IsPageSelectionOfHandler(const Instruction& entry) {
  return entry.mnemonic == "movlw" && Names(entry, "SYSINTERRUPTHANDLER");
}

// An instruction of the program's own assembler may name a register by its address
// ("movwf 4"); such a line might be any register.
bool NamesRegisterByNumber(const Instruction& entry) {
  return entry.kind == EntryKind::Instruction && !entry.operands.empty() &&
         std::isdigit(static_cast<unsigned char>(entry.operands[0])) && TakesFileRegister(entry.mnemonic);
}

// True when an entry outside the register's own save and restore names one of names.
bool NamedElsewhere(const InstructionList& list, const std::string& reg, const std::vector<std::string>& names) {
  for (size_t i = 0; i < list.size(); i++) {
    if (BelongsToSave(list, i, reg) || (reg == "PCLATH" && IsPageSelectionOfHandler(list[i]))) continue;
    if (NamesRegisterByNumber(list[i])) return true;
    for (const std::string& name : names)
      if (Names(list[i], name)) return true;
  }
  return false;
}

void DropSave(InstructionList& list, const std::string& reg) {
  std::vector<bool> drop(list.size(), false);
  for (size_t i = 0; i < list.size(); i++)
    drop[i] = BelongsToSave(list, i, reg) || (reg == "PCLATH" && IsPageSelectionOfHandler(list[i]));
  InstructionList kept;
  for (size_t i = 0; i < list.size(); i++)
    if (!drop[i]) kept.push_back(std::move(list[i]));
  list = std::move(kept);
}

bool SavesInCode(const InstructionList& list) {
  return std::any_of(list.begin(), list.end(), [](const Instruction& e) {
    return e.kind == EntryKind::Instruction && e.mnemonic == "movwf" && Names(e, "SYSINTSAVEW");
  });
}

}  // namespace

void TrimInterruptContext(CompilerState& s) {
  InstructionList& list = s.Program;
  if (!s.Optimise || !SavesInCode(list)) return;
  const size_t before = list.size();
  if (!NamedElsewhere(list, "FSR", {"FSR", "INDF"})) DropSave(list, "FSR");
  if (ProgramTop(list) <= kFirstPageWords && !NamedElsewhere(list, "PCLATH", {"PCLATH"})) DropSave(list, "PCLATH");
  s.ProgramStart -= std::min(s.ProgramStart, before - list.size());
}

}  // namespace kestrel
