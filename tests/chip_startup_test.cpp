// The start-up code of real chips, decided from their include files and linker scripts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "compiler/chip/startup.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

ChipModel ModelOf(const std::string& chip) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = chip;
  BuildMemoryMap(s);
  EXPECT_EQ(s.ErrorCount, 0) << chip;
  return s.Chip;
}

struct StartupCase {
  const char* chip;
  std::vector<std::string> lines;
};

TEST(Startup, EachChipGetsTheSetUpItsRegistersNeed) {
  const std::vector<StartupCase> cases = {
      // No comparators, no analog inputs.
      {"16F84", {}},
      // Comparators that power up on; the A/D pins made digital by ADCON1 (011x of four
      // PCFG bits), both in bank 1.
      {"16F628A", {" movlw 7", " movwf CMCON"}},
      {"16F877A", {" movlw 7", " banksel CMCON", " movwf CMCON", " movlw 6", " movwf ADCON1", " banksel TMR0"}},
      // Reference bits beside four PCFG bits: all digital is 1111.
      {"16F737", {" movlw 7", " banksel CMCON", " movwf CMCON", " movlw 15", " movwf ADCON1", " banksel TMR0"}},
      // Three PCFG bits (11x), two (11).
      {"16F72", {" movlw 6", " banksel ADCON1", " movwf ADCON1", " banksel TMR0"}},
      {"16C71", {" movlw 3", " banksel ADCON1", " movwf ADCON1", " banksel TMR0"}},
      // ANSEL chooses the analog pins; ADCON1 has no PCFG bits.
      {"16F88", {" movlw 7", " banksel CMCON", " movwf CMCON", " clrf ANSEL", " banksel TMR0"}},
      {"12F683", {" movlw 7", " movwf CMCON0", " banksel ANSEL", " clrf ANSEL", " banksel TMR0"}},
      // Comparators with an enable bit are off at reset; two ANSEL registers.
      {"16F887", {" banksel ANSEL", " clrf ANSEL", " clrf ANSELH", " banksel TMR0"}},
      // The calibration word first: the linker script's oscval page, else the last word.
      {"12F675",
       {" call 0x3FF", " banksel OSCCAL", " movwf OSCCAL", " movlw 7", " banksel CMCON", " movwf CMCON",
        " banksel ANSEL", " clrf ANSEL", " banksel TMR0"}},
      {"12F629", {" call 0x3FF", " banksel OSCCAL", " movwf OSCCAL", " movlw 7", " banksel CMCON", " movwf CMCON"}},
      {"12C672", {" call 0x7FF", " banksel OSCCAL", " movwf OSCCAL", " movlw 6", " movwf ADCON1", " banksel TMR0"}},
  };
  for (const StartupCase& c : cases) EXPECT_EQ(StartupLines(ModelOf(c.chip)), c.lines) << c.chip;
}

struct PortsCase {
  const char* chip;
  std::set<char> ports;
  std::vector<std::string> lines;
};

// When optimising, only the writes that reach a pin of a port the program uses; a chip
// the table does not list keeps them all once any port is used.
TEST(Startup, OnlyTheWritesOfTheUsedPortsStay) {
  const std::vector<std::string> allOf877A = {" movlw 7", " banksel CMCON", " movwf CMCON",
                                              " movlw 6", " movwf ADCON1",  " banksel TMR0"};
  const std::vector<PortsCase> cases = {
      // ADCON1 on PORTA and PORTE, CMCON on PORTA.
      {"16F877A", {}, {}},
      {"16F877A", {'B'}, {}},
      {"16F877A", {'B', 'C', 'D'}, {}},
      {"16F877A", {'A'}, allOf877A},
      {"16F877A", {'E'}, {" movlw 6", " banksel ADCON1", " movwf ADCON1", " banksel TMR0"}},
      {"16F628A", {'B'}, {}},
      {"16F628A", {'A', 'B'}, {" movlw 7", " movwf CMCON"}},
      // ANSEL also reaches RB6 and RB7.
      {"16F88", {'B'}, {" banksel ANSEL", " clrf ANSEL", " banksel TMR0"}},
      {"16F88", {'A'}, {" movlw 7", " banksel CMCON", " movwf CMCON", " clrf ANSEL", " banksel TMR0"}},
      // ANSEL on PORTA and PORTC, ANSELH on PORTB and PORTC.
      {"16F690", {'A'}, {" banksel ANSEL", " clrf ANSEL", " banksel TMR0"}},
      {"16F690", {'B'}, {" banksel ANSELH", " clrf ANSELH", " banksel TMR0"}},
      {"16F690", {'C'}, {" banksel ANSEL", " clrf ANSEL", " clrf ANSELH", " banksel TMR0"}},
      {"16F887", {'B', 'C'}, {" banksel ANSELH", " clrf ANSELH", " banksel TMR0"}},
      {"16F887", {'E'}, {" banksel ANSEL", " clrf ANSEL", " banksel TMR0"}},
      {"16F737", {'B'}, {" movlw 15", " banksel ADCON1", " movwf ADCON1", " banksel TMR0"}},
      // The enhanced core's ANSELx name their port.
      {"16F1788", {'B'}, {" banksel ANSELB", " clrf ANSELB", " banksel STATUS"}},
      {"16F1788", {'A', 'C'}, {" banksel ANSELA", " clrf ANSELA", " clrf ANSELC", " banksel STATUS"}},
      // Not in the table: everything as soon as a port is used; the calibration always.
      {"12F675", {}, {" call 0x3FF", " banksel OSCCAL", " movwf OSCCAL", " banksel TMR0"}},
      {"12F675",
       {'A'},
       {" call 0x3FF", " banksel OSCCAL", " movwf OSCCAL", " movlw 7", " banksel CMCON", " movwf CMCON",
        " banksel ANSEL", " clrf ANSEL", " banksel TMR0"}},
      {"16C71", {'B'}, {" movlw 3", " banksel ADCON1", " movwf ADCON1", " banksel TMR0"}},
      {"16F72", {'B', 'C'}, {}},
  };
  for (const PortsCase& c : cases) {
    const std::string ports(c.ports.begin(), c.ports.end());
    EXPECT_EQ(StartupLines(ModelOf(c.chip), c.chip, PortUse{false, c.ports, {}}), c.lines) << c.chip << " " << ports;
    EXPECT_EQ(StartupLines(ModelOf(c.chip), c.chip, PortUse::Every()), StartupLines(ModelOf(c.chip))) << c.chip;
  }
}

TEST(Startup, BitPositionsComeFromTheBitsSections) {
  const ChipModel chip = ModelOf("16F877A");
  EXPECT_EQ(BitPosition(chip, "ADCON1", "PCFG3"), 3);
  EXPECT_EQ(BitPosition(chip, "adcon1", "adfm"), 7);
  EXPECT_EQ(BitPosition(chip, "CMCON", "CM2"), 2);
  EXPECT_EQ(BitPosition(chip, "CMCON", "PCFG0"), -1);  // a bit of another register
  EXPECT_EQ(BitPosition(chip, "NOSUCH", "CM0"), -1);
}

}  // namespace
}  // namespace kestrel
