// Dropping the carry of computed jumps into retlw tables that lie in one 256-word block.
//
// The index never passes the table's last entry: a SELECT table is called only after the
// range test that sends every other selector past it (compiler/commands/selecttable.cpp),
// and a string literal's copy loop reads the length and the characters, its pointer
// running from 0 to the length (compiler/expr/assignments.cpp). So when the first and the
// last entry share a block, the low byte of the table's address plus the index never
// carries.
//
// Dropping two words moves the code after them down, and the later tables with it; each
// table is judged where it stands after the drops before it. Moving code is safe only
// where nothing depends on where it lies: the program fits the first page (no page
// selection), every goto and call names a label or is a relative jump that reaches over
// no dropped pair, and no other code reads or writes PCL.
#include "compiler/backend/tablecarry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "compiler/backend/pages.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

constexpr int kBlockWords = 256;
constexpr int kCarryWords = 2;  // btfsc STATUS, C / incf PCLATH, F
constexpr size_t kNone = static_cast<size_t>(-1);

bool IsInstruction(const Instruction& e, const char* mnemonic) {
  return e.kind == EntryKind::Instruction && e.mnemonic == mnemonic;
}

// An instruction on a register with the given second operand ("PCLATH", "F").
bool IsOn(const Instruction& e, const char* mnemonic, const char* file, const char* second) {
  return IsInstruction(e, mnemonic) && FileOperand(e) == file && SecondOperand(e) == second;
}

// The operands in capitals without blanks ("low SysStringTable1" gives "LOWSYSSTRINGTABLE1").
std::string Squeezed(const std::string& operands) {
  std::string text;
  for (char c : UCase(operands))
    if (c != ' ' && c != '\t') text += c;
  return text;
}

bool IsLiteralOf(const Instruction& e, const char* mnemonic, const std::string& part, const std::string& label) {
  return IsInstruction(e, mnemonic) && Squeezed(e.operands) == part + UCase(label);
}

// A label or an instruction: the entries comments and empty lines stand between.
bool IsLabelOrCode(const Instruction& e) { return e.kind == EntryKind::Label || IsCode(e); }

size_t NextEntry(const InstructionList& list, size_t k) {
  for (size_t i = k + 1; i < list.size(); i++)
    if (IsLabelOrCode(list[i])) return i;
  return kNone;
}

size_t PreviousEntry(const InstructionList& list, size_t k) {
  for (size_t i = k; i-- > 0;)
    if (IsLabelOrCode(list[i])) return i;
  return kNone;
}

// The label of a table the compiler writes: SysStringTable<n> or SysSelectData<n>.
bool IsTableLabel(const std::string& label) {
  const std::string upper = UCase(label);
  for (const std::string prefix : {"SYSSTRINGTABLE", "SYSSELECTDATA"}) {
    if (upper.rfind(prefix, 0) != 0 || upper.size() == prefix.size()) continue;
    return upper.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
  }
  return false;
}

// A bank selection, which leaves C as it is.
bool SelectsBank(const Instruction& e) {
  if (e.mnemonic == "banksel") return true;
  return (IsInstruction(e, "bcf") || IsInstruction(e, "bsf")) && FileOperand(e) == "STATUS" &&
         (SecondOperand(e) == "RP0" || SecondOperand(e) == "RP1");
}

struct Table {
  size_t skip = 0;  // btfsc STATUS, C; the incf PCLATH, F after it
  size_t carry = 0;
  size_t jump = 0;  // movwf PCL
  size_t data = 0;  // the label of the first entry
  int entries = 0;  // the retlw lines
};

// The entry before k, bank selections passed over: they leave W and C as they are.
size_t PreviousWork(const InstructionList& list, size_t k) {
  size_t i = PreviousEntry(list, k);
  while (i != kNone && SelectsBank(list[i])) i = PreviousEntry(list, i);
  return i;
}

// Whether the jump's lead-in stands before entry `from`: PCLATH set to the table's high
// byte, then W to its low byte plus the index, C the carry of that add (bank selections
// anywhere between).
bool LeadInBefore(const InstructionList& list, size_t from, const std::string& label) {
  const size_t add = PreviousWork(list, from);
  if (add == kNone) return false;
  size_t before = PreviousWork(list, add);
  if (before == kNone) return false;
  if (IsInstruction(list[add], "addwf") && SecondOperand(list[add]) == "W") {
    // movlw low T / addwf X, W
    if (!IsLiteralOf(list[before], "movlw", "LOW", label)) return false;
  } else if (IsLiteralOf(list[add], "addlw", "LOW", label)) {
    // movlw k / subwf X, W / addlw low T
    if (!IsInstruction(list[before], "subwf") || SecondOperand(list[before]) != "W") return false;
    before = PreviousWork(list, before);
    if (before == kNone || !IsInstruction(list[before], "movlw")) return false;
  } else {
    return false;
  }
  const size_t pclath = PreviousWork(list, before);
  if (pclath == kNone || !IsInstruction(list[pclath], "movwf") || FileOperand(list[pclath]) != "PCLATH") return false;
  const size_t high = PreviousWork(list, pclath);
  return high != kNone && IsLiteralOf(list[high], "movlw", "HIGH", label);
}

// The table whose carry skip is entry k, if k is one.
std::optional<Table> TableAt(const InstructionList& list, size_t k) {
  Table t;
  t.skip = k;
  if (!IsOn(list[k], "btfsc", "STATUS", "C")) return std::nullopt;
  t.carry = NextEntry(list, k);
  if (t.carry == kNone || !IsOn(list[t.carry], "incf", "PCLATH", "F")) return std::nullopt;
  t.jump = NextEntry(list, t.carry);
  if (t.jump == kNone || !IsInstruction(list[t.jump], "movwf") || FileOperand(list[t.jump]) != "PCL")
    return std::nullopt;
  t.data = NextEntry(list, t.jump);
  if (t.data == kNone || list[t.data].kind != EntryKind::Label || !IsTableLabel(list[t.data].label))
    return std::nullopt;
  for (size_t i = NextEntry(list, t.data); i != kNone && IsInstruction(list[i], "retlw"); i = NextEntry(list, i))
    t.entries++;
  if (t.entries == 0 || !LeadInBefore(list, k, list[t.data].label)) return std::nullopt;
  return t;
}

std::vector<Table> FindTables(const InstructionList& list) {
  std::vector<Table> tables;
  for (size_t k = 0; k < list.size(); k++)
    if (std::optional<Table> t = TableAt(list, k)) tables.push_back(*t);
  return tables;
}

bool IsNumber(const std::string& text) {
  const std::string t = Trim(text);
  char* end = nullptr;
  std::strtol(t.c_str(), &end, 0);
  return !t.empty() && end && *end == '\0';
}

bool IsJumpOrCall(const Instruction& e) {
  return e.kind == EntryKind::Instruction &&
         (e.mnemonic == "goto" || e.mnemonic == "call" || e.mnemonic == "lgoto" || e.mnemonic == "lcall");
}

bool NamesLabel(const std::string& operand) {
  const std::string t = Trim(operand);
  if (t.empty() || std::isdigit(static_cast<unsigned char>(t[0]))) return false;
  for (char c : t)
    if (!ContinuesWord(c)) return false;
  return true;
}

// Whether the code may move: it fits the first page, every jump names a label or is
// relative, every ORG gives a number, and only the tables' own jumps touch PCL.
bool CodeMayMove(const InstructionList& list, const std::vector<Table>& tables) {
  if (ProgramTop(list) > kPageWords) return false;
  std::vector<bool> tableJump(list.size(), false);
  for (const Table& t : tables) tableJump[t.jump] = true;
  for (size_t k = 0; k < list.size(); k++) {
    const Instruction& e = list[k];
    if (!IsCode(e)) continue;
    int distance = 0;
    if (e.kind == EntryKind::Directive && e.mnemonic == "org" && !IsNumber(e.operands)) return false;
    if (IsJumpOrCall(e) && !NamesLabel(e.operands) && !RelativeJumpDistance(e.operands, distance)) return false;
    // An address taken from $ anywhere else ("movlw low $") would move with the code.
    if (!IsJumpOrCall(e) && e.operands.find('$') != std::string::npos) return false;
    if (!tableJump[k] && (IsComputedJump(e) || FileOperand(e) == "PCL")) return false;
  }
  return true;
}

// Whether a relative jump reaches over, into or out of the carry's words from `first` on.
bool RelativeJumpReaches(const InstructionList& list, const std::vector<int>& addresses, int first) {
  for (size_t k = 0; k < list.size(); k++) {
    int distance = 0;
    if (!IsJumpOrCall(list[k]) || !RelativeJumpDistance(list[k].operands, distance)) continue;
    const int from = addresses[k], to = from + distance;
    if (std::min(from, to) < first + kCarryWords && std::max(from, to) >= first) return true;
  }
  return false;
}

bool EntriesShareABlock(int firstEntry, int entries) {
  return firstEntry % kBlockWords + entries - 1 < kBlockWords;
}

}  // namespace

int DropTableCarries(InstructionList& list) {
  if (!CodeMayMove(list, FindTables(list))) return 0;
  int dropped = 0;
  // In list order: a drop moves only what follows it, up to the next ORG.
  for (size_t k = 0; k < list.size(); k++) {
    const std::optional<Table> t = TableAt(list, k);
    if (!t) continue;
    const std::vector<int> addresses = EntryAddresses(list);
    // The table moves down with its own drop.
    if (!EntriesShareABlock(addresses[t->data] - kCarryWords, t->entries)) continue;
    if (RelativeJumpReaches(list, addresses, addresses[t->skip])) continue;
    list.erase(list.begin() + static_cast<long>(t->carry));
    list.erase(list.begin() + static_cast<long>(t->skip));
    dropped++;
  }
  return dropped;
}

void DropTableCarriesOfProgram(CompilerState& s) {
  if (!s.Optimise || !s.ProgramListed || IsEnhancedCore(s.Chip)) return;
  DropTableCarries(s.Program);
}

}  // namespace kestrel
