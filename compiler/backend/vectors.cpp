#include "compiler/backend/vectors.h"

#include <cstdlib>

#include "compiler/commands/interrupts.h"
#include "compiler/driver/state.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

constexpr int kIntconOffset = 0x0B;
constexpr int kNoAddress = -1;
const char kInitialisationLabel[] = "SystemInitialise";
const char kPlaceholderLabel[] = "INTERRUPT";

bool IsOrg(const Instruction& e) { return e.kind == EntryKind::Directive && e.mnemonic == "org"; }

// The entries of the vectors as the writer lays them out: ORG 0, goto SystemInitialise,
// ORG 4, INTERRUPT, retfie, then the label SystemInitialise (comments and empty lines
// between). Gives the index of ORG 0 and of the retfie; false for any other layout.
bool FindPlaceholderVector(const InstructionList& list, size_t& org0, size_t& retfie) {
  std::vector<size_t> code;  // code entries and labels from ORG 0 to SystemInitialise
  for (size_t i = 0; i < list.size(); i++) {
    const Instruction& e = list[i];
    if (e.kind == EntryKind::Label && e.label == kInitialisationLabel) break;
    if (IsCode(e) || e.kind == EntryKind::Label) code.push_back(i);
  }
  if (code.size() != 5) return false;
  const Instruction& jump = list[code[1]];
  const Instruction& org4 = list[code[2]];
  const Instruction& placeholder = list[code[3]];
  const Instruction& ret = list[code[4]];
  const bool layout = IsOrg(list[code[0]]) && std::strtol(list[code[0]].operands.c_str(), nullptr, 0) == 0 &&
                      jump.mnemonic == "goto" && JumpLabel(jump) == kInitialisationLabel && IsOrg(org4) &&
                      std::strtol(org4.operands.c_str(), nullptr, 0) == 4 &&
                      placeholder.kind == EntryKind::Label && placeholder.label == kPlaceholderLabel &&
                      ret.kind == EntryKind::Instruction && ret.mnemonic == "retfie";
  org0 = code[0];
  retfie = code[4];
  return layout;
}

// Whether an operand of the entry names the label (a jump to the placeholder).
bool NamesLabel(const Instruction& e, const std::string& label) {
  bool named = false;
  std::string word;
  for (size_t i = 0; i <= e.operands.size(); i++) {
    if (i < e.operands.size() && ContinuesWord(e.operands[i])) {
      word += e.operands[i];
      continue;
    }
    named |= EqualsNoCase(word, label);
    word.clear();
  }
  return named;
}

}  // namespace

bool MayEnableInterrupts(std::span<const Instruction> list, const PeepholeFacts& facts) {
  for (const Instruction& e : list) {
    if (e.kind != EntryKind::Instruction) continue;
    if (e.mnemonic == "retfie") return true;  // sets GIE
    const std::string written = WrittenRegister(e);
    if (written.empty() || e.mnemonic == "bcf") continue;
    const int address = facts.AddressOf(written);
    if (address == kNoAddress || (address & 0x7F) == kIntconOffset) return true;
  }
  return false;
}

int DropUnusedInterruptVector(CompilerState& s, const PeepholeFacts& facts) {
  if (HandlesInterrupts(s) || !s.InterruptSetting.empty()) return 0;
  InstructionList& list = s.Program;
  size_t org0 = 0, retfie = 0;
  if (!FindPlaceholderVector(list, org0, retfie)) return 0;
  // The entries after the vector, looked at where they stand.
  const std::span<const Instruction> rest(list.data() + retfie + 1, list.size() - retfie - 1);
  if (MayEnableInterrupts(rest, facts)) return 0;
  for (const Instruction& e : rest)
    if (IsOrg(e) || NamesLabel(e, kPlaceholderLabel)) return 0;
  int words = 0;
  for (size_t i = org0 + 1; i <= retfie; i++) words += list[i].words;
  list.erase(list.begin() + static_cast<long>(org0) + 1, list.begin() + static_cast<long>(retfie) + 1);
  if (s.ProgramStart > retfie) s.ProgramStart -= retfie - org0;
  // The comment above ORG 0 no longer tells of a jump.
  for (size_t i = org0; i-- > 0;)
    if (list[i].kind == EntryKind::Comment) {
      list[i] = ReadInstruction(";Reset vector: no interrupt is ever enabled, the initialisation starts here", {}, 0);
      break;
    }
  return words;
}

}  // namespace kestrel
