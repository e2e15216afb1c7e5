#include "compiler/chip/analogports.h"

#include <iterator>
#include <map>
#include <sstream>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

struct AnalogControl {
  const char* chips;  // separated by blanks, as #CHIP names them without "PIC"
  const char* reg;    // or the peripheral of kPeripheralPins
  const char* ports;
};

// From the pin tables of the data sheets (the ANx and CxIN pins of each register).
// Registers of the start-up code missing here are taken to reach every port.
constexpr AnalogControl kAnalogControls[] = {
    // AN0-AN4 on RA0-RA3 and RA5, AN5-AN7 on RE0-RE2; comparator pins RA0-RA5.
    {"16F873 16F874 16F876 16F877 16F873A 16F874A 16F876A 16F877A", "ADCON1", "AE"},
    {"16F873A 16F874A 16F876A 16F877A", "CMCON", "A"},
    // AN0-AN4 on RA0-RA3 and RA5, AN5-AN7 on RE0-RE2.
    {"16F72 16F73 16F74 16F76 16F77", "ADCON1", "AE"},
    // As the 16F87x, and AN8-AN13 on RB0-RB5.
    {"16F737 16F747 16F767 16F777", "ADCON1", "ABE"},
    {"16F737 16F747 16F767 16F777", "CMCON", "A"},
    // AN0-AN4 on RA0-RA4.
    {"16F818 16F819", "ADCON1", "A"},
    // Comparator pins RA0-RA5.
    {"16F627 16F628 16F627A 16F628A 16F648A", "CMCON", "A"},
    // Comparator pins RA0-RA4; AN0-AN4 on RA0-RA4, AN5 on RB6, AN6 on RB7.
    {"16F87 16F88", "CMCON", "A"},
    {"16F88", "ANSEL", "AB"},
    // AN0-AN3 on RA0-RA2 and RA4, AN4-AN7 on RC0-RC3; AN8, AN9 on RC6, RC7 and AN10,
    // AN11 on RB4, RB5.
    {"16F677 16F685 16F687 16F689 16F690", "ANSEL", "AC"},
    {"16F677 16F685 16F687 16F689 16F690", "ANSELH", "BC"},
    // AN0-AN4 on RA0-RA3 and RA5, AN5-AN7 on RE0-RE2; AN8-AN13 on RB0-RB5.
    {"16F882 16F883 16F884 16F886 16F887", "ANSEL", "AE"},
    {"16F882 16F883 16F884 16F886 16F887", "ANSELH", "B"},
};

// From the pin tables of the data sheets: the pins of each peripheral in every mode
// (SS of the SPI slave, the enhanced PWM outputs, the Timer1 gate and oscillator).
constexpr AnalogControl kPeripheralPins[] = {
    // RC6/RC7; CCP1 on RC2, CCP2 on RC1; SCK, SDI, SDO on RC3-RC5 and SS on RA5; the
    // Timer1 oscillator and clock on RC0/RC1.
    {"16F873 16F874 16F876 16F877 16F873A 16F874A 16F876A 16F877A", "USART", "C"},
    {"16F873 16F874 16F876 16F877 16F873A 16F874A 16F876A 16F877A", "CCP1", "C"},
    {"16F873 16F874 16F876 16F877 16F873A 16F874A 16F876A 16F877A", "CCP2", "C"},
    {"16F873 16F874 16F876 16F877 16F873A 16F874A 16F876A 16F877A", "SSP", "AC"},
    {"16F873 16F874 16F876 16F877 16F873A 16F874A 16F876A 16F877A", "TIMER1", "C"},
    // RB1/RB2; CCP1 on RB3; the Timer1 oscillator and clock on RB6/RB7.
    {"16F627 16F628 16F627A 16F628A 16F648A", "USART", "B"},
    {"16F627 16F628 16F627A 16F628A 16F648A", "CCP1", "B"},
    {"16F627 16F628 16F627A 16F628A 16F648A", "TIMER1", "B"},
    // RB2/RB5; CCP1 on RB0 or RB3; SDI, SDO, SCK, SS on RB1, RB2, RB4, RB5; the Timer1
    // oscillator and clock on RB6/RB7.
    {"16F87 16F88", "USART", "B"},
    {"16F87 16F88", "CCP1", "B"},
    {"16F87 16F88", "SSP", "B"},
    {"16F87 16F88", "TIMER1", "B"},
    // RC6/RC7; ECCP P1A-P1D on RC2, RD5-RD7, CCP2 on RC1; SCK, SDI, SDO on RC3-RC5 and
    // SS on RA5; the Timer1 oscillator and clock on RC0/RC1, its gate on RB5.
    {"16F882 16F883 16F884 16F886 16F887", "USART", "C"},
    {"16F882 16F883 16F884 16F886 16F887", "CCP1", "CD"},
    {"16F882 16F883 16F884 16F886 16F887", "CCP2", "C"},
    {"16F882 16F883 16F884 16F886 16F887", "SSP", "AC"},
    {"16F882 16F883 16F884 16F886 16F887", "TIMER1", "BC"},
};

bool ListsChip(const char* chips, const std::string& chipName) {
  std::istringstream words(chips);
  std::string word;
  while (words >> word)
    if (word == chipName) return true;
  return false;
}

// ANSELA ... ANSELG: the port of the last letter (ANSELH is the high half of ANSEL; no
// mid-range chip has a PORTH).
std::optional<std::string> PortOfAnselRegister(const std::string& reg) {
  if (reg.size() == 6 && Left(reg, 5) == "ANSEL" && reg[5] >= 'A' && reg[5] <= 'G') return std::string(1, reg[5]);
  return std::nullopt;
}

std::string ChipWithoutPrefix(const std::string& chipName) {
  const std::string chip = UCase(chipName);
  return Left(chip, 3) == "PIC" ? chip.substr(3) : chip;
}

std::optional<std::string> Lookup(const AnalogControl* first, const AnalogControl* last, const std::string& chipName,
                                  const std::string& name) {
  const std::string chip = ChipWithoutPrefix(chipName);
  for (const AnalogControl* row = first; row != last; ++row)
    if (name == row->reg && ListsChip(row->chips, chip)) return std::string(row->ports);
  return std::nullopt;
}

}  // namespace

std::string PinPeripheral(const std::string& reg) {
  static const std::map<std::string, std::string> kPeripheral = {
      {"TXSTA", "USART"},  {"RCSTA", "USART"},  {"SPBRG", "USART"},   {"SPBRGH", "USART"},  {"TXREG", "USART"},
      {"RCREG", "USART"},  {"BAUDCTL", "USART"}, {"CCP1CON", "CCP1"},  {"CCPR1L", "CCP1"},   {"CCPR1H", "CCP1"},
      {"PWM1CON", "CCP1"}, {"ECCPAS", "CCP1"},  {"PSTRCON", "CCP1"},  {"CCP2CON", "CCP2"},  {"CCPR2L", "CCP2"},
      {"CCPR2H", "CCP2"},  {"SSPCON", "SSP"},   {"SSPCON2", "SSP"},   {"SSPSTAT", "SSP"},   {"SSPBUF", "SSP"},
      {"SSPADD", "SSP"},   {"SSPMSK", "SSP"},   {"T1CON", "TIMER1"}};
  const auto found = kPeripheral.find(UCase(reg));
  return found == kPeripheral.end() ? "" : found->second;
}

std::optional<std::string> PortsOfPeripheral(const std::string& chipName, const std::string& peripheral) {
  return Lookup(std::begin(kPeripheralPins), std::end(kPeripheralPins), chipName, peripheral);
}

std::optional<std::string> PortsOfAnalogControl(const std::string& chipName, const std::string& reg) {
  const std::string upperReg = UCase(reg);
  if (auto port = PortOfAnselRegister(upperReg)) return port;
  return Lookup(std::begin(kAnalogControls), std::end(kAnalogControls), chipName, upperReg);
}

}  // namespace kestrel
