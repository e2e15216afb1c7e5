#include "compiler/chip/analogports.h"

#include <sstream>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

struct AnalogControl {
  const char* chips;  // separated by blanks, as #CHIP names them without "PIC"
  const char* reg;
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

}  // namespace

std::optional<std::string> PortsOfAnalogControl(const std::string& chipName, const std::string& reg) {
  const std::string upperReg = UCase(reg);
  if (auto port = PortOfAnselRegister(upperReg)) return port;
  std::string chip = UCase(chipName);
  if (Left(chip, 3) == "PIC") chip = chip.substr(3);
  for (const AnalogControl& control : kAnalogControls)
    if (upperReg == control.reg && ListsChip(control.chips, chip)) return std::string(control.ports);
  return std::nullopt;
}

}  // namespace kestrel
