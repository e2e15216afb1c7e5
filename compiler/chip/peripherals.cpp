#include "compiler/chip/peripherals.h"

#include "compiler/chip/memorymap.h"
#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {

namespace {

// A library routine that needs a peripheral. The PWM routines take the channel as their
// first argument: a constant 2 needs CCP2, anything else CCP1.
struct PeripheralRoutine {
  const char* name;        // upper case
  const char* define;      // the peripheral it needs
  const char* secondDefine;  // needed instead when the first argument is the constant 2
};

const PeripheralRoutine kRoutines[] = {
    {"PWMSTART", "HW_CCP1", "HW_CCP2"},
    {"PWMDUTY", "HW_CCP1", "HW_CCP2"},
    {"PWMSTOP", "HW_CCP1", "HW_CCP2"},
};


bool IsDefineName(const CompilerState& s, const std::string& name) {
  return s.Constants.Has(name);
}

void AddDefine(CompilerState& s, const std::string& name) {
  if (IsDefineName(s, name)) return;
  s.Constants.Add(name, "1");
}

// The register names of the chip's include file, read as BuildMemoryMap will read them
// (an unknown chip reads none: BuildMemoryMap reports it).
ChipModel ChipRegistersEarly(const CompilerState& s) {
  if (s.ChipName.empty()) return {};
  for (const std::string& place : ChipHeaderPlaces(s)) {
    if (!FileExists(place)) continue;
    std::vector<std::string> header;
    if (!ReadTextLines(place, header)) return {};
    return ParseChipModel(header, {});
  }
  return {};
}

// Whether a line comes from the library's own files: those are written for every chip
// and choose their code with #IFDEF, so only the program's calls are checked.
bool FromLibrary(const CompilerState& s, const LineOrigin& origin) { return IsLibraryFile(s, origin.file); }

// The routine the statement calls as a command (its first word), or nullptr.
const PeripheralRoutine* CalledRoutine(const std::string& line, std::string& arguments) {
  std::string text = Trim(line);
  size_t end = text.find_first_of(" (");
  const std::string word = UCase(text.substr(0, end));
  for (const PeripheralRoutine& r : kRoutines)
    if (word == r.name) {
      arguments = end == std::string::npos ? "" : Trim(text.substr(end));
      if (Left(arguments, 1) == "(") arguments = Mid(arguments, 2);
      return &r;
    }
  return nullptr;
}

std::string FirstArgument(const std::string& arguments) {
  return Trim(arguments.substr(0, arguments.find_first_of(",)")));
}

// Reports the statement when the chip lacks what its routine needs.
void CheckStatement(CompilerState& s, const std::string& line) {
  std::string arguments;
  const PeripheralRoutine* routine = CalledRoutine(line, arguments);
  if (routine == nullptr) return;
  const std::string define =
      routine->secondDefine != nullptr && FirstArgument(arguments) == "2" ? routine->secondDefine : routine->define;
  const Peripheral* needed = FindPeripheral(define);
  if (needed == nullptr || ChipHas(s.Chip, *needed)) return;
  AddError(s, "The " + s.ChipName + " has no " + needed->name + " (" + WrittenStatement(s, Trim(line)) + ")");
}

}  // namespace

const std::vector<Peripheral>& KnownPeripherals() {
  static const std::vector<Peripheral> known = {
      {"HW_CCP1", "CCP1 module", {{"CCP1CON"}, {"CCPR1L"}, {"PR2"}, {"T2CON"}}},
      {"HW_CCP2", "CCP2 module", {{"CCP2CON"}, {"CCPR2L"}, {"PR2"}, {"T2CON"}}},
      {"HW_SSP", "SSP module", {{"SSPBUF"}, {"SSPCON"}, {"SSPSTAT"}}},
      {"HW_MSSP", "MSSP module", {{"SSPBUF"}, {"SSPCON"}, {"SSPCON2"}, {"SSPSTAT"}, {"SSPADD"}}},
      {"HW_USART", "USART", {{"TXREG"}, {"RCREG"}, {"SPBRG"}, {"TXSTA"}, {"RCSTA"}}},
      {"HW_ADC", "analog-to-digital converter", {{"ADCON0"}, {"ADRESH", "ADRES"}}},
      {"HW_EEPROM", "data EEPROM", {{"EEDATA", "EEDAT"}, {"EECON1"}, {"EEADR"}}},
      {"HW_TIMER1", "Timer1", {{"TMR1L"}, {"TMR1H"}, {"T1CON"}}},
      {"HW_TIMER2", "Timer2", {{"TMR2"}, {"PR2"}, {"T2CON"}}},
  };
  return known;
}

const Peripheral* FindPeripheral(const std::string& define) {
  for (const Peripheral& p : KnownPeripherals())
    if (define == p.define) return &p;
  return nullptr;
}

bool ChipHas(const ChipModel& chip, const Peripheral& peripheral) {
  for (const auto& group : peripheral.registers) {
    bool found = false;
    for (const char* reg : group) found = found || HasRegister(chip, reg);
    if (!found) return false;
  }
  return true;
}

void AddPeripheralDefines(CompilerState& s) {
  const ChipModel chip = ChipRegistersEarly(s);
  for (const Peripheral& p : KnownPeripherals())
    if (ChipHas(chip, p)) AddDefine(s, p.define);
}

void RefuseMissingPeripherals(CompilerState& s) {
  if (s.Chip.registers.empty()) return;  // no include file read: reported elsewhere
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    if (FromLibrary(s, s.ProgramLines.OriginAt(i))) continue;
    SetCurrentLine(s, i);
    CheckStatement(s, s.ProgramLines[i]);
  }
  for (int i = 1; i <= s.SubroutineLineCount; i++) {
    if (FromLibrary(s, s.SubroutineLines.OriginAt(i))) continue;
    SetCurrentSubroutineLine(s, i);
    CheckStatement(s, s.SubroutineLines[i]);
  }
}

}  // namespace kestrel
