// The start-up code, decided from the registers and bit names of the chip's include file.
#include "compiler/chip/startup.h"

#include <cstdio>
#include <optional>

#include "compiler/chip/analogports.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

struct RegisterWrite {
  std::string name;
  int value = 0;
};

// The value of the named bits of the register set; -1 when the chip lacks one of them.
int BitsValue(const ChipModel& chip, const std::string& reg, std::initializer_list<const char*> bits) {
  int value = 0;
  for (const char* bit : bits) {
    const int position = BitPosition(chip, reg, bit);
    if (position < 0) return -1;
    value |= 1 << position;
  }
  return value;
}

// CM2:CM0 = 111 turns the comparators off and leaves their pins digital on every chip
// that chooses the comparator mode with these bits (CMCON, or CMCON0 where there are two
// such registers). Comparators with an enable bit (C1ON of CM1CON0) are off at reset.
void AddComparatorsOff(const ChipModel& chip, std::vector<RegisterWrite>& writes) {
  for (const char* reg : {"CMCON", "CMCON0"}) {
    const int off = BitsValue(chip, reg, {"CM0", "CM1", "CM2"});
    if (HasRegister(chip, reg) && off >= 0) writes.push_back({reg, off});
  }
}

// The ADCON1 value that makes every A/D pin digital where ADCON1 chooses them (PCFG
// bits): with reference bits VCFG beside four PCFG bits the choice counts up to all
// digital at 1111; otherwise the all-digital choice is 011x of four or 11x of three PCFG
// bits, 11 of two.
int AllDigitalAdcon1(const ChipModel& chip) {
  const int four = BitsValue(chip, "ADCON1", {"PCFG0", "PCFG1", "PCFG2", "PCFG3"});
  if (four >= 0 && BitPosition(chip, "ADCON1", "VCFG0") >= 0) return four;
  const int three = BitsValue(chip, "ADCON1", {"PCFG1", "PCFG2"});
  if (three >= 0) return three;
  return BitsValue(chip, "ADCON1", {"PCFG0", "PCFG1"});
}

// ANSEL, ANSELH and the ANSELA, ANSELB, ... of each port: 0 is digital.
bool IsAnalogSelectRegister(const std::string& name) {
  const std::string upper = UCase(name);
  if (upper == "ANSEL" || upper == "ANSELH") return true;
  return upper.size() == 6 && Left(upper, 5) == "ANSEL" && upper[5] >= 'A' && upper[5] <= 'K';
}

void AddAnalogInputsOff(const ChipModel& chip, std::vector<RegisterWrite>& writes) {
  for (const ChipRegister& r : chip.registers)
    if (IsAnalogSelectRegister(r.name)) writes.push_back({r.name, 0});
  const int adcon1 = HasRegister(chip, "ADCON1") ? AllDigitalAdcon1(chip) : -1;
  if (adcon1 >= 0) writes.push_back({"ADCON1", adcon1});
}

constexpr int kBankSize = 0x80;

// The word that holds the chip's factory calibration of its internal oscillator, a retlw:
// the linker script's protected "oscval" code page where it has one, else the last word
// of program memory (the 12C67x); -1 when unknown.
int CalibrationAddress(const ChipModel& chip) {
  for (const ScriptRange& page : chip.codePages)
    if (page.isProtected && Contains(UCase(page.name), "OSCVAL")) return page.range.first;
  return ProgramMemoryWords(chip) - 1;
}

// The mid-range chips with an OSCCAL register load it from the calibration word at reset.
void AddCalibration(const ChipModel& chip, std::vector<std::string>& lines, int& bank) {
  const int word = CalibrationWord(chip);
  if (word < 0) return;
  const ChipRegister* osccal = FindRegister(chip, "OSCCAL");
  char address[16];
  std::snprintf(address, sizeof address, "0x%X", word);
  lines.push_back(std::string(" call ") + address);
  lines.push_back(" banksel OSCCAL");
  lines.push_back(" movwf OSCCAL");
  bank = osccal->address / kBankSize;
}

// The ports named and those of the peripherals used; every port (everyPort) for a
// peripheral whose pins the chip's table does not know.
PortUse PortsWithPeripherals(const std::string& chipName, const PortUse& use) {
  PortUse all = use;
  for (const std::string& peripheral : use.peripherals) {
    const std::optional<std::string> ports = PortsOfPeripheral(chipName, peripheral);
    if (!ports) all.everyPort = true;
    if (ports) all.ports.insert(ports->begin(), ports->end());
  }
  return all;
}

// Whether the program can see a pin the write makes digital: the write's ports from the
// chip's table, every port for a register it does not list.
bool PinsInUse(const std::string& chipName, const std::string& reg, const PortUse& use) {
  if (use.everyPort) return true;
  if (use.ports.empty()) return false;
  const std::optional<std::string> ports = PortsOfAnalogControl(chipName, reg);
  if (!ports) return true;
  for (char port : *ports)
    if (use.ports.count(port)) return true;
  return false;
}

}  // namespace

int CalibrationWord(const ChipModel& chip) {
  const ChipRegister* osccal = FindRegister(chip, "OSCCAL");
  if (chip.core != ChipCore::MidRange || !osccal || osccal->address < 0) return -1;
  return CalibrationAddress(chip);
}

std::vector<std::string> StartupLines(const ChipModel& chip) { return StartupLines(chip, "", PortUse::Every()); }

std::vector<std::string> StartupLines(const ChipModel& chip, const std::string& chipName, const PortUse& named) {
  const PortUse use = PortsWithPeripherals(chipName, named);
  std::vector<std::string> lines;
  if (chip.core != ChipCore::MidRange && chip.core != ChipCore::Enhanced) return lines;
  int bank = 0;  // every reset clears the bank bits
  AddCalibration(chip, lines, bank);
  std::vector<RegisterWrite> writes;
  AddComparatorsOff(chip, writes);
  AddAnalogInputsOff(chip, writes);
  for (const RegisterWrite& write : writes) {
    const ChipRegister* reg = FindRegister(chip, write.name);
    if (!reg || reg->address < 0 || !PinsInUse(chipName, reg->name, use)) continue;
    if (write.value != 0) lines.push_back(" movlw " + IntText(write.value));
    if (reg->address / kBankSize != bank) lines.push_back(" banksel " + reg->name);
    bank = reg->address / kBankSize;
    lines.push_back((write.value != 0 ? " movwf " : " clrf ") + reg->name);
  }
  // Back to bank 0: the enhanced 16F183xx have no TMR0 (TMR0L), STATUS is everywhere.
  if (bank != 0) lines.push_back(IsEnhancedCore(chip) ? " banksel STATUS" : " banksel TMR0");
  return lines;
}

}  // namespace kestrel
