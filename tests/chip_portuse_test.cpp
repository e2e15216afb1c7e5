// The start-up code of whole programs when optimising: which of its comparator and
// analog writes stay, from the ports, registers and assembler lines of the program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {

// The registers the start-up code writes (movwf, clrf), in order, separated by blanks.
std::string StartupWrites(const std::string& asmText) {
  std::istringstream lines(asmText);
  std::string line, written;
  bool inStartup = false;
  while (std::getline(lines, line)) {
    // getline splits at the newline only, so a CRLF file leaves a '\r' on each line. Left there,
    // it would defeat both the label comparison and the test for an empty line below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The label has to be the whole line, so an indented call that names it does not start the
    // scan.
    if (line == "SystemInitialise") {
      inStartup = true;
      continue;
    }
    if (!inStartup) continue;
    // The first blank or comment line after the label ends the scan, so writes further down are
    // not counted.
    if (line.empty() || line[0] == ';') break;
    std::istringstream words(line);
    std::string mnemonic, operand;
    words >> mnemonic >> operand;
    // A blank goes before every operand but the first, giving "CMCON ADCON1". A register written
    // twice is listed twice.
    if (mnemonic == "movwf" || mnemonic == "clrf") written += (written.empty() ? "" : " ") + operand;
  }
  return written;
}

// One program and the exact, ordered list of registers its start-up code may write; "" stands for
// none. Rows that leave out switches compile with the default options.
struct ProgramCase {
  const char* chip;
  const char* what;
  const char* source;
  const char* writes;
  const char* switches = "";
};

TEST(StartupOfPrograms, KeepsTheWritesOfWhatTheProgramTouches) {
  // Neighbouring rows often differ in one detail. OPTION_REG b'10000010' and b'10100000' differ in
  // bit 5, the Timer0 clock select, and only the second keeps CMCON and ADCON1. In "movwf 5" the
  // address 5 is PORTA.
  const std::vector<ProgramCase> cases = {
      {"16F877A", "nothing but a variable", "X = 1\n", ""},
      {"16F877A", "a PORTB pin", "DIR PORTB.0 OUT\nPORTB.0 = 1\n", ""},
      {"16F877A", "a PORTA pin read", "DIR PORTA.0 IN\nX = PORTA.0\n", "CMCON ADCON1"},
      {"16F877A", "a PORTE pin", "DIR PORTE.0 OUT\nPORTE.0 = 1\n", "ADCON1"},
      {"16F877A", "PORTA in an assembler line", "bsf PORTA,1\n", "CMCON ADCON1"},
      {"16F877A", "a register by its address", "PORTB = 1\nmovwf 5\n", "CMCON ADCON1"},
      {"16F877A", "the program's own FSR", "PORTB = 0\nFSR = 5\nINDF = 1\n", "CMCON ADCON1"},
      {"16F877A", "an array (the compiler's FSR)", "DIM T(4)\nI = 2\nT(I) = 3\nPORTB = T(I)\n", ""},
      {"16F877A", "the A/D converter", "PORTB = ADCRead8(0)\n", "CMCON ADCON1"},
      // A peripheral's pins count as a port used where the chip's table knows them.
      {"16F877A", "the USART (RC6, RC7)", "PORTB = 1\nTXSTA = 0x24\n", ""},
      {"16F877A", "the SSP (SS on RA5)", "SSPCON = 0x20\n", "CMCON ADCON1"},
      {"16F88", "the USART (RB2, RB5)", "TXSTA = 0x24\n", "ANSEL"},
      {"16F88", "Timer1's oscillator (RB6, RB7)", "T1CON = 0x0B\n", "ANSEL"},
      {"16F628A", "CCP1 (RB3)", "CCP1CON = 0x0C\n", ""},
      {"16F690", "the USART of a chip the table does not list", "TXSTA = 0x24\n", "ANSEL ANSELH"},
      {"16F1788", "the USART of an enhanced chip", "TXSTA = 0x24\n", "ANSELA ANSELB ANSELC"},
      {"16F877A", "Timer0 on the internal clock", "PORTB = 1\nOPTION_REG = b'10000010'\n", ""},
      {"16F877A", "Timer0 clocked from T0CKI", "PORTB = 1\nOPTION_REG = b'10100000'\n", "CMCON ADCON1"},
      {"16F877A", "the RB0 interrupt enabled", "PORTB = 1\nINTCON.4 = 1\n", "CMCON ADCON1"},
      {"16F877A", "a PORTB pin, /O0", "PORTB.0 = 1\n", "CMCON ADCON1", "/O0"},
      {"16F628A", "a PORTB pin", "PORTB.0 = 1\n", ""},
      {"16F628A", "a PORTA pin", "PORTA.0 = 1\n", "CMCON"},
      {"16F88", "a PORTB pin (RB6, RB7 are analog)", "PORTB.0 = 1\n", "ANSEL"},
      {"16F88", "a PORTA pin", "PORTA.0 = 1\n", "CMCON ANSEL"},
      {"16F1788", "a PORTB pin", "LATB.0 = 1\n", "ANSELB"},
      {"16F1788", "a PORTA and a PORTC pin", "PORTA.0 = 1\nTRISC.1 = 0\n", "ANSELA ANSELC"},
      {"12F675", "a pin of a chip the table does not list", "GPIO.0 = 1\n", "OSCCAL CMCON ANSEL"},
      {"12F675", "no pin", "X = 1\n", "OSCCAL"},
  };
  for (const ProgramCase& c : cases) {
    // All rows share one test, so the trace tells which program failed.
    SCOPED_TRACE(std::string(c.chip) + ": " + c.what);
    bench::TempDir dir;
    const bench::Compilation out =
        bench::Compile(dir, "#chip " + std::string(c.chip) + ", 4\n" + c.source, "prog.bas", c.switches);
    // A program that does not compile ends the whole test here, while a mismatch below lets the
    // remaining rows run.
    ASSERT_TRUE(out.errorLog.empty()) << out.errorLog;
    EXPECT_EQ(StartupWrites(out.asmText), c.writes);
    EXPECT_TRUE(bench::Assemble(out.asmPath).ok);
  }
}

}  // namespace
