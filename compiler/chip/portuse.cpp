#include "compiler/chip/portuse.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/backend/liveness.h"
#include "compiler/chip/analogports.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {

namespace {

// Registers whose use leaves every pin to the port registers: the core's, the interrupt
// flags and enables, Timer2, the counting registers of Timer1 (T1CON chooses its pins),
// the EEPROM and program memory access, the oscillator and reset controls. INTCON and
// OPTION_REG are looked at bit by bit.
bool LeavesPinsAlone(const std::string& reg) {
  static const std::set<std::string> kPinFree = {
      "INDF",   "INDF0",  "INDF1",  "FSR",    "FSR0L",  "FSR0H",  "FSR1L",  "FSR1H",  "PCL",
      "PCLATH", "STATUS", "BSR",    "WREG",   "TMR0",   "PIR1",   "PIR2",   "PIR3",   "PIR4",
      "PIE1",   "PIE2",   "PIE3",   "PIE4",   "TMR2",   "PR2",    "T2CON",  "TMR1L",  "TMR1H",
      "EEDATA", "EEDAT",  "EEDATL", "EEDATH", "EEADR",  "EEADRL", "EEADRH", "EECON1", "EECON2",
      "PMDATL", "PMDATH", "PMADRL", "PMADRH", "PMCON1", "PMCON2", "OSCCON", "OSCTUNE", "OSCSTAT",
      "PCON",   "WDTCON"};
  return kPinFree.count(reg) > 0;
}

// The port of PORTx, TRISx and LATx; GPIO and TRISIO are the one port of a small chip.
char PortLetter(const std::string& reg) {
  if (reg == "GPIO" || reg == "TRISIO") return 'A';
  for (const char* prefix : {"PORT", "TRIS", "LAT"}) {
    const std::string p = prefix;
    if (reg.size() == p.size() + 1 && Left(reg, p.size()) == p && reg.back() >= 'A' && reg.back() <= 'K')
      return reg.back();
  }
  return 0;
}

// The bit an instruction's second operand names (a number or a bit name of reg), -1 when
// it names none.
int BitOperand(const ChipModel& chip, const Instruction& entry, const std::string& reg) {
  const std::string bit = Trim(SecondOperand(entry));
  if (bit.empty()) return -1;
  if (std::isdigit(static_cast<unsigned char>(bit[0]))) return ValInt(bit);
  return BitPosition(chip, reg, bit);
}

// INTCON's INTE and RBIE (IOCIE, GPIE) let a pin interrupt, OPTION_REG's T0CS clocks
// Timer0 from its pin: set by bsf or by a byte from W (w, -1 when not known).
bool LetsPinIn(const ChipModel& chip, const Instruction& entry, const std::string& reg, int w) {
  const int pinBits = reg == "INTCON" ? 0x18 : 0x20;
  if (entry.mnemonic == "movwf") return w < 0 || (w & pinBits) != 0;
  if (entry.mnemonic != "bsf") return false;
  const int bit = BitOperand(chip, entry, reg);
  return bit < 0 || ((1 << bit) & pinBits) != 0;
}

// The names in an operand text, in capitals (numbers are no names).
std::vector<std::string> Names(const std::string& operands) {
  std::vector<std::string> names = NamesInOperands(operands);
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& n) { return std::isdigit(static_cast<unsigned char>(n[0])); }),
              names.end());
  return names;
}

void NoteRegister(const ChipModel& chip, const Instruction& entry, const std::string& reg, int w, PortUse& use) {
  if (const char port = PortLetter(reg)) {
    use.ports.insert(port);
  } else if (reg == "INTCON" || reg == "OPTION_REG") {
    if (LetsPinIn(chip, entry, reg, w)) use.everyPort = true;
  } else if (const std::string peripheral = PinPeripheral(reg); !peripheral.empty()) {
    use.peripherals.insert(peripheral);
  } else if (!LeavesPinsAlone(reg)) {
    use.everyPort = true;
  }
}

// The chip's registers by their names in capitals, for the many names one pass looks up.
using RegisterIndex = std::unordered_map<std::string, const ChipRegister*>;

RegisterIndex IndexRegisters(const ChipModel& chip) {
  RegisterIndex index;
  for (const ChipRegister& r : chip.registers)
    if (!r.name.empty()) index.emplace(UCase(r.name), &r);  // the first of a name, as FindRegister
  return index;
}

void NoteInstruction(const ChipModel& chip, const RegisterIndex& registers, const Instruction& entry, int w,
                     PortUse& use) {
  if (entry.kind != EntryKind::Instruction && entry.kind != EntryKind::Directive) return;
  // "movwf 5", "tris 6": any register; "option" writes OPTION_REG from W.
  const bool numbered = !entry.operands.empty() && std::isdigit(static_cast<unsigned char>(entry.operands[0]));
  if ((numbered && (TakesFileRegister(entry.mnemonic) || entry.mnemonic == "tris")) || entry.mnemonic == "option") {
    use.everyPort = true;
    return;
  }
  for (const std::string& name : Names(entry.operands)) {
    const auto found = registers.find(name);
    if (found != registers.end()) NoteRegister(chip, entry, UCase(found->second->name), w, use);
  }
}

// The value W holds after the entry: a movlw of a number sets it, movwf and banksel leave
// it, anything else (a label too: it may be jumped to) makes it unknown (-1).
int WAfter(const Instruction& entry, int w) {
  if (entry.mnemonic == "movlw" && IsConstant(entry.operands)) return static_cast<int>(ConstantValue(entry.operands)) & 0xFF;
  if (entry.mnemonic == "movwf" || entry.mnemonic == "banksel") return w;
  return -1;
}

bool NamesIndirectRegister(const std::string& line) {
  for (const std::string& name : Names(line))
    if (Left(name, 3) == "FSR" || Left(name, 4) == "INDF") return true;
  return false;
}

// The program's own FSR or INDF may point at any register; the compiler's arrays and
// the library's string routines only at variables.
bool OwnLinesNameIndirectRegisters(const CompilerState& s) {
  for (int row = 1; row <= s.SourceFileCount; row++) {
    if (IsLibraryFile(s, row)) continue;
    for (const std::string& line : ReadSourceLines(s, row))
      if (NamesIndirectRegister(line)) return true;
  }
  return false;
}

}  // namespace

PortUse FindPortUse(const CompilerState& s, const InstructionList& program) {
  PortUse use;
  const RegisterIndex registers = IndexRegisters(s.Chip);
  int w = -1;
  for (size_t i = 0; i < program.size() && !use.everyPort; i++) {
    NoteInstruction(s.Chip, registers, program[i], w, use);
    w = WAfter(program[i], w);
  }
  if (!use.everyPort && OwnLinesNameIndirectRegisters(s)) use.everyPort = true;
  return use;
}

}  // namespace kestrel
