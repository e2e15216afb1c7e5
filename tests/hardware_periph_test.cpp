// The hardware library's PWM, ADC set-up, LCD, I2C, SPI and pulse routines, compiled from BASIC and
// run in gpsim: the PWM wave measured by FileRecorders, the LCD bus decoded as an HD44780
// reads it, I2C against gpsim's 24xx024 EEPROM, SPI through a loopback wire with the
// clock and data lines recorded, pulses from stimuli; and the errors for peripherals a
// chip lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "hardware_frame.h"
#include "support/bench.h"

namespace {

using bench::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program for a chip: "#chip <chip>, 4" and the lines.
std::string ForChip(const std::string& chip, const std::string& lines, int mhz = 4) {
  return "#chip " + chip + ", " + std::to_string(mhz) + "\n" + lines;
}

// Test names: the chip and the case's place in its table (PwmWave/16F877A_0).
template <typename Case>
std::string ChipAndIndex(const ::testing::TestParamInfo<Case>& info) {
  return std::string("PIC") + info.param.chip + "_" + std::to_string(info.index);
}

// ---- pin recordings ---------------------------------------------------------------------

struct Edge {
  long cycle;
  int level;
};

// The logic levels of a FileRecorder file: of the two lines written per change (the
// state, then the voltage) the first of each cycle.
std::vector<Edge> ReadRecording(const std::string& text) {
  std::vector<Edge> edges;
  std::istringstream in(text);
  long cycle;
  std::string value;
  while (in >> cycle >> value) {
    if (!edges.empty() && edges.back().cycle == cycle) continue;
    edges.push_back({cycle, value == "1" ? 1 : 0});
  }
  return edges;
}

// Runs the program for a number of cycles with a FileRecorder on each pin (gpsim names,
// "portc2") and returns the recordings. setup lines come first (modules, wires).
std::map<std::string, std::vector<Edge>> RecordPins(const TempDir& dir, const std::string& codPath,
                                                    const std::vector<std::string>& pins, long cycles,
                                                    const std::vector<std::string>& setup = {}) {
  std::vector<std::string> script = {"frequency 4000000", "module library libgpsim_modules.so.0"};
  script.insert(script.end(), setup.begin(), setup.end());
  for (size_t k = 0; k < pins.size(); k++) {
    const std::string rec = "rec" + std::to_string(k), node = "recnode" + std::to_string(k);
    script.push_back("module load FileRecorder " + rec);
    script.push_back("node " + node);
    script.push_back("attach " + node + " " + pins[k] + " " + rec + ".pin");
    script.push_back(rec + ".digital = true");
    // gpsim runs in the program's folder and keeps 19 characters of a file name.
    script.push_back(rec + ".file = \"r" + std::to_string(k) + "\"");
  }
  script.push_back("break c " + std::to_string(cycles));
  script.push_back("run");
  for (size_t k = 0; k < pins.size(); k++) script.push_back("rec" + std::to_string(k) + ".file = \"\"");
  bench::Simulate(codPath, script);
  std::map<std::string, std::vector<Edge>> recorded;
  for (size_t k = 0; k < pins.size(); k++) recorded[pins[k]] = ReadRecording(ReadFile(dir.File("r" + std::to_string(k))));
  return recorded;
}

struct Built {
  bench::Compilation compilation;
  bench::Assembly assembly;
  bool ok() const { return assembly.ok && compilation.errorLog.empty(); }
  std::string Diagnosis() const { return compilation.run.output + compilation.errorLog + assembly.output; }
};

Built Build(const TempDir& dir, const std::string& source) {
  Built b;
  b.compilation = bench::Compile(dir, source);
  if (!b.compilation.asmText.empty()) b.assembly = bench::Assemble(b.compilation.asmPath);
  return b;
}

// ---- PWM --------------------------------------------------------------------------------

// The periods and high times of the last whole cycles of a recording.
struct Wave {
  long period = -1;
  long high = -1;
};

Wave SteadyWave(const std::vector<Edge>& edges) {
  Wave w;
  std::vector<long> rises;
  for (size_t k = 0; k < edges.size(); k++)
    if (edges[k].level == 1) rises.push_back(static_cast<long>(k));
  if (rises.size() < 3) return w;
  const size_t a = rises[rises.size() - 3], b = rises[rises.size() - 2];
  w.period = edges[b].cycle - edges[a].cycle;
  if (a + 1 < edges.size() && edges[a + 1].level == 0) w.high = edges[a + 1].cycle - edges[a].cycle;
  return w;
}

struct PwmCase {
  const char* chip;
  const char* pin;  // of channel 1
  int frequency;
  int duty;
  long period;  // instruction cycles
  long high;
};

class PwmWave : public ::testing::TestWithParam<PwmCase> {};

TEST_P(PwmWave, HasThePeriodAndDutyAsked) {
  const PwmCase& c = GetParam();
  TempDir dir;
  Built b = Build(dir, ForChip(c.chip, "PWMStart 1, " + std::to_string(c.frequency) + "\nPWMDuty 1, " +
                                           std::to_string(c.duty) + "\nDO\nLOOP\n"));
  ASSERT_TRUE(b.ok()) << b.Diagnosis();
  auto rec = RecordPins(dir, dir.File("prog.cod"), {c.pin}, 40000);
  Wave w = SteadyWave(rec[c.pin]);
  EXPECT_EQ(w.period, c.period);
  EXPECT_EQ(w.high, c.high);
}

// 4 MHz: 1000000 cycles a second. 4000 Hz: 250 cycles, prescaler 1:1; 1000 Hz: 1000
// cycles, 1:4 (PR2 249); 300 Hz: 3333 cycles, 1:16 (PR2 207: 3328). Duty 64/256 of 250
// is 62.5 cycles: the 10-bit duty is 250, 62 whole cycles high.
INSTANTIATE_TEST_SUITE_P(Chips, PwmWave,
                         ::testing::Values(PwmCase{"16F877A", "portc2", 4000, 64, 250, 62},
                                           PwmCase{"16F877A", "portc2", 1000, 128, 1000, 500},
                                           PwmCase{"16F877A", "portc2", 300, 192, 3328, 2496},
                                           PwmCase{"16F628A", "portb3", 4000, 128, 250, 125},
                                           PwmCase{"16F628A", "portb3", 1000, 32, 1000, 125},
                                           PwmCase{"16F88", "portb0", 2000, 255, 500, 498}),
                         ChipAndIndex<PwmCase>);

TEST(Pwm, TwoChannelsShareTheFrequencyAndStop) {
  TempDir dir;
  Built b = Build(dir, ForChip("16F877A", "PWMStart 1, 2000\nPWMStart 2, 2000\nPWMDuty 1, 64\nPWMDuty 2, 192\n"
                                          "WAIT 10 ms\nPWMStop 2\nDO\nLOOP\n"));
  ASSERT_TRUE(b.ok()) << b.Diagnosis();
  auto rec = RecordPins(dir, dir.File("prog.cod"), {"portc2", "portc1"}, 30000);
  Wave one = SteadyWave(rec["portc2"]);
  EXPECT_EQ(one.period, 500);
  EXPECT_EQ(one.high, 125);
  // Channel 2 ran at 3/4 duty, then stopped low.
  const std::vector<Edge>& two = rec["portc1"];
  ASSERT_GE(two.size(), 6u);
  EXPECT_EQ(two[2].cycle - two[1].cycle, 375);
  EXPECT_EQ(two.back().level, 0);
  EXPECT_LT(two.back().cycle, 15000);
}

// At 20 MHz (5000000 cycles a second): 20000 Hz is 250 cycles at 1:1, 5000 Hz 1000 cycles
// at 1:4, and 1300 Hz 3846 cycles, 240 × 16 = 3840 at 1:16.
TEST(Pwm, PeriodsAt20MHz) {
  const struct {
    int frequency;
    long period;
  } cases[] = {{20000, 250}, {5000, 1000}, {1300, 3840}};
  for (const auto& c : cases) {
    TempDir dir;
    Built b = Build(dir, ForChip("16F877A", "PWMStart 1, " + std::to_string(c.frequency) + "\nPWMDuty 1, 128\nDO\nLOOP\n", 20));
    ASSERT_TRUE(b.ok()) << b.Diagnosis();
    Wave w = SteadyWave(RecordPins(dir, dir.File("prog.cod"), {"portc2"}, 40000)["portc2"]);
    EXPECT_EQ(w.period, c.period) << c.frequency;
    EXPECT_EQ(w.high, c.period / 2) << c.frequency;
  }
}

// PWMStart with a constant frequency has PR2 and T2CON worked out by the compiler (when
// optimising); they must be those the run-time division makes from the same frequency
// in a word variable, at the edges of each prescaler range and of the clamp.
TEST(Pwm, ConstantFrequencyGivesTheRunTimePeriod) {
  const struct {
    const char* mhz;
    int frequency;
  } cases[] = {{"4", 1},       {"4", 244},    {"4", 245},   {"4", 300},   {"4", 975},
               {"4", 976},     {"4", 977},    {"4", 3891},  {"4", 3905},  {"4", 3906},
               {"4", 4000},    {"4", 65535},  {"20", 76},   {"20", 1300}, {"20", 4883},
               {"20", 19531},  {"20", 65535}, {"3.579", 500}, {"3.579", 3000}};
  for (const auto& c : cases) {
    const std::string head = std::string("#chip 16F877A, ") + c.mhz + "\n";
    const std::string f = std::to_string(c.frequency);
    TempDir fixed, computed;
    bench::Run a = bench::CompileAndSimulate(fixed, head + "PWMStart 1, " + f + "\n");
    bench::Run b = bench::CompileAndSimulate(computed, head + "DIM FREQ AS WORD\nFREQ = " + f + "\nPWMStart 1, FREQ\n");
    ASSERT_TRUE(a.Built() && a.sim.reachedEnd) << a.Diagnosis();
    ASSERT_TRUE(b.Built() && b.sim.reachedEnd) << b.Diagnosis();
    EXPECT_EQ(a.compilation.asmText.find("PWMDIVSTEP"), std::string::npos) << c.mhz << " MHz, " << f << " Hz";
    EXPECT_NE(b.compilation.asmText.find("PWMDIVSTEP"), std::string::npos) << c.mhz << " MHz, " << f << " Hz";
    EXPECT_EQ(a.sim.Register("PR2"), b.sim.Register("PR2")) << c.mhz << " MHz, " << f << " Hz";
    EXPECT_EQ(a.sim.Register("T2CON"), b.sim.Register("T2CON")) << c.mhz << " MHz, " << f << " Hz";
    EXPECT_EQ(a.sim.Register("CCP1CON"), 12) << c.mhz << " MHz, " << f << " Hz";
  }
}

// With /O0 the constant frequency goes through the run-time division as written.
TEST(Pwm, ConstantFrequencyIsDividedAtRunTimeWithoutOptimising) {
  TempDir dir;
  bench::Run r = bench::CompileAndSimulate(dir, "#chip 16F877A, 4\nPWMStart 1, 1000\n", {}, "/O0");
  ASSERT_TRUE(r.Built() && r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_NE(r.compilation.asmText.find("PWMDIVSTEP"), std::string::npos);
  EXPECT_EQ(r.sim.Register("PR2"), 249);
  EXPECT_EQ(r.sim.Register("T2CON"), 5);
}

// ---- ADC with a constant channel ------------------------------------------------------

// ADCRead8 of a constant channel has ADCON1 and ADCON0 worked out by the compiler on the
// 16F87x(A) (when optimising); they must be those SysADCConvert sets from the same
// channel in a variable, for every channel and both ranges of the conversion clock.
TEST(AdcRead, ConstantChannelSetsTheConverterAsAVariableOne) {
  for (const char* mhz : {"4", "20", "25"}) {
    for (int channel = 0; channel < 8; channel++) {
      const std::string head = std::string("#chip 16F877A, ") + mhz + "\n";
      const std::string n = std::to_string(channel);
      TempDir fixed, computed;
      bench::Run a = bench::CompileAndSimulate(fixed, head + "X = ADCRead8(" + n + ")\n");
      bench::Run b = bench::CompileAndSimulate(computed, head + "C = " + n + "\nX = ADCRead8(C)\n");
      ASSERT_TRUE(a.Built() && a.sim.reachedEnd) << a.Diagnosis();
      ASSERT_TRUE(b.Built() && b.sim.reachedEnd) << b.Diagnosis();
      const std::string where = std::string(mhz) + " MHz, channel " + n;
      EXPECT_EQ(a.compilation.asmText.find("SYSADCCONVERT"), std::string::npos) << where;
      EXPECT_NE(b.compilation.asmText.find("SYSADCCONVERT"), std::string::npos) << where;
      EXPECT_EQ(a.sim.Register("ADCON0"), b.sim.Register("ADCON0")) << where;
      EXPECT_EQ(a.sim.Register("ADCON1"), b.sim.Register("ADCON1")) << where;
      EXPECT_EQ(a.sim.Register("ADCON0") & 0x38, channel << 3) << where;
    }
  }
}

// With /O0 a constant channel goes through the general routine.
TEST(AdcRead, ConstantChannelKeepsTheGeneralRoutineWithoutOptimising) {
  TempDir dir;
  bench::Run r = bench::CompileAndSimulate(dir, "#chip 16F877A, 4\nX = ADCRead8(3)\n", {}, "/O0");
  ASSERT_TRUE(r.Built() && r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_NE(r.compilation.asmText.find("SYSADCCONVERT"), std::string::npos);
  EXPECT_EQ(r.sim.Register("ADCON0") & 0x38, 3 << 3);
  EXPECT_EQ(r.sim.Register("ADCON1") & 0x0F, 4);
}

// examples/pwm_fader.bas: at 2 kHz (500 cycles) the high time climbs in steps of 5/256
// of the period (9 or 10 cycles) to 250/256 (488 cycles), one step every 20 ms, then
// comes down again.
TEST(HardwareExamples, PwmFaderFadesUpAndDown) {
  TempDir dir;
  Built b = Build(dir, ReadFile(std::string(KESTREL_SOURCE_DIR) + "/examples/pwm_fader.bas"));
  ASSERT_TRUE(b.ok()) << b.Diagnosis();
  auto rec = RecordPins(dir, dir.File("prog.cod"), {"portb3"}, 1400000);
  const std::vector<Edge>& edges = rec["portb3"];
  // Each new high time that lasts three periods or more, in order. (PWMDuty writes the
  // top eight bits of the duty and the two low ones one after the other, so a period may
  // begin between the two writes and show a mixture, less than a cycle off.)
  std::vector<long> periodHighs;
  for (size_t k = 0; k + 1 < edges.size(); k++) {
    if (edges[k].level != 1 || edges[k + 1].level != 0) continue;
    periodHighs.push_back(edges[k + 1].cycle - edges[k].cycle);
    if (k + 2 < edges.size()) {
      EXPECT_EQ(edges[k + 2].cycle - edges[k].cycle, 500) << "at " << edges[k].cycle;
    }
  }
  std::vector<long> highs;
  for (size_t k = 0; k + 2 < periodHighs.size(); k++) {
    const long high = periodHighs[k];
    if (periodHighs[k + 1] == high && periodHighs[k + 2] == high && (highs.empty() || highs.back() != high))
      highs.push_back(high);
  }
  ASSERT_GE(highs.size(), 60u);
  const size_t top = static_cast<size_t>(std::max_element(highs.begin(), highs.end()) - highs.begin());
  EXPECT_EQ(highs[top], 488);
  EXPECT_EQ(top, 49u);  // levels 5 to 250
  for (size_t k = 1; k < highs.size(); k++) {
    const long step = k <= top ? highs[k] - highs[k - 1] : highs[k - 1] - highs[k];
    EXPECT_TRUE(step == 9 || step == 10) << "step " << k << ": " << highs[k - 1] << " to " << highs[k];
  }
}

// ---- errors for missing peripherals ---------------------------------------------------------

struct MissingCase {
  const char* chip;
  const char* line;
  const char* error;
};

class MissingPeripheral : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingPeripheral, IsReportedAtTheStatement) {
  const MissingCase& c = GetParam();
  TempDir dir;
  bench::Compilation comp = bench::Compile(dir, ForChip(c.chip, "X = 1\n" + std::string(c.line) + "\n"));
  EXPECT_NE(comp.errorLog.find(c.error), std::string::npos) << comp.errorLog;
}

INSTANTIATE_TEST_SUITE_P(
    Chips, MissingPeripheral,
    ::testing::Values(MissingCase{"16F84", "PWMStart 1, 1000", "prog.bas:3: The 16F84 has no CCP1 module (PWMSTART 1, 1000)"},
                      MissingCase{"12F675", "PWMDuty 1, 5", "prog.bas:3: The 12F675 has no CCP1 module (PWMDUTY 1, 5)"},
                      MissingCase{"16F628A", "PWMStart 2, 500", "prog.bas:3: The 16F628A has no CCP2 module (PWMSTART 2, 500)"},
                      MissingCase{"16F628A", "PWMStop 2", "prog.bas:3: The 16F628A has no CCP2 module (PWMSTOP 2)"}),
                         ChipAndIndex<MissingCase>);

TEST(MissingPeripheral, UnusedRoutinesCostNothing) {
  // A program that uses none of the routines compiles on a chip without the modules, and
  // its output holds none of them.
  TempDir dir;
  Built b = Build(dir, ForChip("16F84", "X = 1\n"));
  ASSERT_TRUE(b.ok()) << b.Diagnosis();
  EXPECT_EQ(b.compilation.asmText.find("PWM"), std::string::npos);
  EXPECT_EQ(b.compilation.asmText.find("I2C"), std::string::npos);
}

TEST(MissingPeripheral, CallInsideASubIsReportedAtItsLine) {
  TempDir dir;
  bench::Compilation comp =
      bench::Compile(dir, ForChip("16F628A", "GLOW\nEND\n\nSUB GLOW\n  PWMStart 1, 500\n  PWMDuty 2, 9\nEND SUB\n"));
  EXPECT_NE(comp.errorLog.find("prog.bas:7: The 16F628A has no CCP2 module (PWMDUTY 2, 9)"), std::string::npos)
      << comp.errorLog;
  EXPECT_EQ(comp.errorLog.find("prog.bas:6:"), std::string::npos) << comp.errorLog;
}

// The HW_ defines follow the registers of each chip's include file, and a program can
// test them with #IFDEF: each found define sets one bit.
struct DefinesCase {
  const char* chip;
  int bits;  // CCP1, CCP2, SSP, MSSP, USART, ADC, EEPROM, TIMER1 from bit 0; TIMER2 in HIGH
  int timer2;
};

class PeripheralDefines : public ::testing::TestWithParam<DefinesCase> {};

TEST_P(PeripheralDefines, NameTheChipsModules) {
  const DefinesCase& c = GetParam();
  static const char* const kNames[] = {"HW_CCP1", "HW_CCP2", "HW_SSP", "HW_MSSP",
                                       "HW_USART", "HW_ADC", "HW_EEPROM", "HW_TIMER1"};
  std::string program = "FOUND = 0\nHIGH2 = 0\n";
  for (int k = 0; k < 8; k++)
    program += std::string("#IFDEF ") + kNames[k] + "\nSET FOUND." + std::to_string(k) + " ON\n#ENDIF\n";
  program += "#IFDEF HW_TIMER2 1\nHIGH2 = 1\n#ENDIF\n";
  TempDir dir;
  bench::Run r = bench::CompileAndRun(dir, ForChip(c.chip, program), {"FOUND", "HIGH2"});
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  EXPECT_EQ(r.Variable("FOUND"), c.bits);
  EXPECT_EQ(r.Variable("HIGH2"), c.timer2);
}

INSTANTIATE_TEST_SUITE_P(Chips, PeripheralDefines,
                         ::testing::Values(DefinesCase{"16F84", 0x40, 0}, DefinesCase{"16F628A", 0xD1, 1},
                                           DefinesCase{"16F877A", 0xFF, 1}, DefinesCase{"12F675", 0xE0, 0},
                                           DefinesCase{"16F88", 0xF5, 1}),
                         ChipAndIndex<DefinesCase>);

// ---- LCD --------------------------------------------------------------------------------

// An HD44780 as the bus shows it: nibbles latched as E falls, in 8-bit mode until the
// function set 0x2_, then two nibbles a byte; the display memory of two lines. Faults:
// an E rise while the controller is still busy (15 ms after power-up, 4.1 ms after the
// first 8-bit function set, 100 us after the others, 37 us after a byte, 1.52 ms after a
// clear or home) and an E pulse shorter than 450 ns. Times in nanoseconds.
struct Hd44780 {
  std::vector<int> commands;
  std::map<int, char> ram;
  std::vector<std::string> faults;
  int address = 0;
  bool fourBit = false;
  bool half = false;
  int high = 0;
  long long busyUntil = 15000000;
  long long eRose = 0;
  bool e = false;

  void Byte(int value, bool rs, long long ns) {
    if (!rs) {
      commands.push_back(value);
      if (value == 1 || (value & 0xFE) == 2) {
        address = 0;
        if (value == 1) ram.clear();
        busyUntil = ns + 1520000;
        return;
      }
      if (value & 0x80) address = value & 0x7F;
    } else {
      ram[address++] = static_cast<char>(value);
    }
    busyUntil = ns + 37000;
  }
  void Nibble(int nibble, bool rs, long long ns) {
    if (!fourBit) {
      const int value = nibble << 4;
      commands.push_back(value);
      busyUntil = ns + (commands.size() == 1 ? 4100000 : 100000);
      if ((value & 0xF0) == 0x20) fourBit = true;
      return;
    }
    if (!half) {
      high = nibble;
      half = true;
      return;
    }
    half = false;
    Byte(high << 4 | nibble, rs, ns);
  }
  void Pins(bool eNow, bool rs, int nibble, long long ns) {
    if (eNow && !e) {
      if (ns < busyUntil)
        faults.push_back("E rose at " + std::to_string(ns / 1000) + " us, busy until " + std::to_string(busyUntil / 1000));
      eRose = ns;
    }
    if (!eNow && e) {
      if (ns - eRose < 450) faults.push_back("E high for " + std::to_string(ns - eRose) + " ns");
      Nibble(nibble, rs, ns);
    }
    e = eNow;
  }
  std::string Line(int start) const {
    std::string text;
    for (int k = 0; k < 16; k++) {
      auto found = ram.find(start + k);
      text += found == ram.end() ? ' ' : found->second;
    }
    return text;
  }
};

// Decodes the writes to one port whose bits hold RS, E and D4..D7; an instruction cycle
// is 4000 / MHz nanoseconds.
Hd44780 DecodeLcd(const bench::Simulation& sim, const std::string& port, int rsBit, int eBit, int d4Bit, int mhz = 4) {
  Hd44780 lcd;
  for (const bench::RegisterWrite& w : sim.writes) {
    if (w.reg != port) continue;
    lcd.Pins((w.value >> eBit) & 1, (w.value >> rsBit) & 1, (w.value >> d4Bit) & 15, w.cycle * 4000LL / mhz);
  }
  return lcd;
}

struct LcdCase {
  const char* chip;
  const char* defines;
  const char* port;
  int rs, e, d4;
  int mhz;
};

class LcdBus : public ::testing::TestWithParam<LcdCase> {};

TEST_P(LcdBus, ShowsTextAndNumbersWhereLocated) {
  const LcdCase& c = GetParam();
  TempDir dir;
  const std::string program = std::string(c.defines) +
                              "LCDInit\nLCDPrint \"Hi there\"\nLCDLocate 1, 3\nN = 7\nLCDPrintNumber N * 6\n"
                              "LCDWrite 33\nDIM TEXT AS STRING * 6\nTEXT = \"ab\"\nLCDPrint TEXT()\n"
                              "DIM BIG AS WORD\nBIG = 60000\nLCDLocate 1, 10\nLCDPrintNumber BIG\n"
                              "LCDLocate 0, 15\nLCDPrintNumber 0\n";
  bench::SimOptions options;
  options.logWrites = {c.port};
  options.cycleLimit = 200000 * c.mhz / 4;
  bench::Run r = bench::CompileAndSimulate(dir, ForChip(c.chip, program, c.mhz), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  Hd44780 lcd = DecodeLcd(r.sim, c.port, c.rs, c.e, c.d4, c.mhz);
  const std::vector<int> init = {0x30, 0x30, 0x30, 0x20, 0x28, 0x0C, 0x01, 0x06};
  ASSERT_GE(lcd.commands.size(), init.size());
  EXPECT_EQ(std::vector<int>(lcd.commands.begin(), lcd.commands.begin() + 8), init);
  EXPECT_EQ(lcd.Line(0), "Hi there       0");
  EXPECT_EQ(lcd.Line(0x40), "   42!ab  60000 ");
  EXPECT_TRUE(lcd.faults.empty()) << lcd.faults.front();
}

INSTANTIATE_TEST_SUITE_P(Chips, LcdBus,
                         ::testing::Values(LcdCase{"16F628A", "", "portb", 2, 3, 4, 4},
                                           LcdCase{"16F877A", "", "portb", 2, 3, 4, 4},
                                           LcdCase{"16F628A", "", "portb", 2, 3, 4, 20},
                                           LcdCase{"16F877A",
                                                   "#define LCD_RS PORTD.0\n#define LCD_E PORTD.1\n#define LCD_D4 "
                                                   "PORTD.4\n#define LCD_D5 PORTD.5\n#define LCD_D6 PORTD.6\n"
                                                   "#define LCD_D7 PORTD.7\n",
                                                   "portd", 0, 1, 4, 4}),
                         ChipAndIndex<LcdCase>);

TEST(LcdBus, ClearEmptiesTheDisplayAndHexFollows) {
  TempDir dir;
  bench::SimOptions options;
  options.logWrites = {"portb"};
  options.cycleLimit = 200000;
  bench::Run r = bench::CompileAndSimulate(
      dir, ForChip("16F628A", "LCDInit\nLCDPrint \"old\"\nLCDClear\nLCDPrint \"new\"\nLCDPrintHex 0x2F, 4\n"), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  Hd44780 lcd = DecodeLcd(r.sim, "portb", 2, 3, 4);
  EXPECT_EQ(lcd.Line(0), "new002F         ");
  EXPECT_TRUE(lcd.faults.empty()) << lcd.faults.front();
}

// examples/lcd_counter.bas: after about 1.5 s the display shows the count and the
// seconds, and every count written on the way was the next number.
TEST(HardwareExamples, LcdCounterCounts) {
  TempDir dir;
  bench::SimOptions options;
  options.logWrites = {"portb"};
  options.stopAtEnd = false;
  options.cycleLimit = 1500000;
  bench::Run r = bench::CompileAndSimulate(dir, ReadFile(std::string(KESTREL_SOURCE_DIR) + "/examples/lcd_counter.bas"),
                                           options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  Hd44780 lcd = DecodeLcd(r.sim, "portb", 2, 3, 4);
  EXPECT_TRUE(lcd.faults.empty()) << lcd.faults.front();
  // Each pass takes a little over 100 ms (the WAIT and the display's own times): 13 or
  // 14 counts in 1.5 s.
  const std::string top = lcd.Line(0), bottom = lcd.Line(0x40);
  EXPECT_TRUE(top == "Count: 13       " || top == "Count: 14       ") << top;
  EXPECT_EQ(bottom, "Seconds: 1      ");
}

// ---- I2C --------------------------------------------------------------------------------

using hardware::EepromOn;

const char* kEepromProgram =
    "I2CStart\nI2CSend 0xA0\nA1 = I2CAck\nI2CSend 0x10\nA2 = I2CAck\nI2CSend 0x5A\nI2CSend 0xC3\nA3 = I2CAck\n"
    "I2CStop\nWAIT 6 ms\n"
    "I2CStart\nI2CSend 0xA0\nI2CSend 0x10\nI2CRestart\nI2CSend 0xA1\nA4 = I2CAck\n"
    "R1 = I2CReceive(ACK)\nR2 = I2CReceive(NACK)\nI2CStop\n";

struct I2cCase {
  const char* chip;
  const char* defines;
  const char* sda;
  const char* scl;
  bool hardware;
  int mhz = 4;
};

class I2cEeprom : public ::testing::TestWithParam<I2cCase> {};

TEST_P(I2cEeprom, WritesAndReadsBack) {
  const I2cCase& c = GetParam();
  TempDir dir;
  bench::SimOptions options;
  options.setup = EepromOn(c.sda, c.scl);
  options.cycleLimit = 400000 * c.mhz / 4;
  bench::Run r =
      bench::CompileAndSimulate(dir, ForChip(c.chip, std::string(c.defines) + kEepromProgram, c.mhz), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_EQ(r.Variable("R1"), 0x5A);
  EXPECT_EQ(r.Variable("R2"), 0xC3);
  for (const char* ack : {"A1", "A2", "A3", "A4"}) EXPECT_EQ(r.Variable(ack), 1) << ack;
  EXPECT_EQ(r.compilation.asmText.find("SSPCON2") != std::string::npos, c.hardware);
}

INSTANTIATE_TEST_SUITE_P(Chips, I2cEeprom,
                         ::testing::Values(I2cCase{"16F877A", "", "portc4", "portc3", true},
                                           I2cCase{"16F877A", "#define I2C_SOFTWARE 1\n", "portc4", "portc3", false},
                                           I2cCase{"16F628A", "", "porta1", "porta0", false},
                                           I2cCase{"12F675", "", "gpio1", "gpio0", false},
                                           I2cCase{"16F84", "", "porta1", "porta0", false},
                                           I2cCase{"16F88", "", "portb1", "portb4", false},
                                           I2cCase{"16F877A", "", "portc4", "portc3", true, 20},
                                           I2cCase{"16F628A", "", "porta1", "porta0", false, 20}),
                         ChipAndIndex<I2cCase>);

// Without a device nobody pulls SDA low at the ninth clock. (gpsim's MSSP model does not
// set ACKSTAT for a missing acknowledge, so this is checked on the software master.)
TEST(I2cEeprom, NoDeviceIsNoAcknowledge) {
  TempDir dir;
  bench::SimOptions options;
  options.setup = EepromOn("porta1", "porta0", false);
  options.cycleLimit = 100000;
  bench::Run r = bench::CompileAndSimulate(
      dir, ForChip("16F628A", "I2CStart\nI2CSend 0xA0\nA1 = I2CAck\nR1 = I2CReceive(NACK)\nI2CStop\n"), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_EQ(r.Variable("A1"), 0);
  EXPECT_EQ(r.Variable("R1"), 0xFF);
}

// ---- SPI --------------------------------------------------------------------------------

// The bytes on the data line at the rising clock edges, highest bit first.
std::vector<int> BytesClocked(const std::vector<Edge>& clock, const std::vector<Edge>& data) {
  std::vector<int> bytes;
  int value = 0, bits = 0;
  for (const Edge& c : clock) {
    if (c.level != 1) continue;
    int level = 0;
    for (const Edge& d : data)
      if (d.cycle <= c.cycle) level = d.level;
    value = value << 1 | level;
    if (++bits == 8) {
      bytes.push_back(value);
      value = bits = 0;
    }
  }
  return bytes;
}

struct SpiCase {
  const char* chip;
  const char* defines;
  const char* sck;
  const char* sdo;
  const char* sdi;
};

class SpiLoopback : public ::testing::TestWithParam<SpiCase> {};

TEST_P(SpiLoopback, SendsHighestBitFirstAndReceives) {
  const SpiCase& c = GetParam();
  TempDir dir;
  Built b = Build(dir, ForChip(c.chip, std::string(c.defines) +
                                           "SPIStart\nR1 = SPITransfer(0x5A)\nR2 = SPITransfer(0xC3)\n"
                                           "R3 = SPITransfer(1)\nDONE = 1\nDO\nLOOP\n"));
  ASSERT_TRUE(b.ok()) << b.Diagnosis();
  const std::vector<std::string> wire = {"node loop", std::string("attach loop ") + c.sdo + " " + c.sdi};
  auto rec = RecordPins(dir, dir.File("prog.cod"), {c.sck, c.sdo}, 5000, wire);
  EXPECT_EQ(BytesClocked(rec[c.sck], rec[c.sdo]), (std::vector<int>{0x5A, 0xC3, 0x01}));
  // The received bytes, read back from RAM.
  bench::SimOptions options;
  options.setup = wire;
  options.stopAtEnd = false;
  options.cycleLimit = 5000;
  bench::Simulation sim = bench::RunProgram(dir.File("prog.cod"), options);
  const std::string& asmText = b.compilation.asmText;
  EXPECT_EQ(sim.Ram(bench::VariableAddress(asmText, "R1")), 0x5A);
  EXPECT_EQ(sim.Ram(bench::VariableAddress(asmText, "R2")), 0xC3);
  EXPECT_EQ(sim.Ram(bench::VariableAddress(asmText, "R3")), 0x01);
  EXPECT_EQ(sim.Ram(bench::VariableAddress(asmText, "DONE")), 1);
}

INSTANTIATE_TEST_SUITE_P(Chips, SpiLoopback,
                         ::testing::Values(SpiCase{"16F877A", "", "portc3", "portc5", "portc4"},
                                           SpiCase{"16F877A", "#define SPI_SOFTWARE 1\n", "portc3", "portc5", "portc4"},
                                           SpiCase{"16F628A", "", "porta0", "porta1", "porta2"},
                                           SpiCase{"12F675", "", "gpio0", "gpio1", "gpio2"},
                                           SpiCase{"16F84", "", "porta0", "porta1", "porta2"},
                                           SpiCase{"16F88", "", "portb4", "portb2", "portb1"}),
                         ChipAndIndex<SpiCase>);

// ---- pulses -----------------------------------------------------------------------------

struct PulseCase {
  const char* chip;
  const char* pin;
};

class Pulses : public ::testing::TestWithParam<PulseCase> {};

// High from 1000 to 1500 and 2300 to 3000, low from 3000 to 4000: PulseIn 1 measures
// the first high pulse (50 units of 10 cycles), PulseIn 0 waits out the low level
// going on when it starts and the next high one, and measures 3000 to 4000.
TEST_P(Pulses, InMeasuresHighAndLowPulses) {
  const PulseCase& c = GetParam();
  TempDir dir;
  bench::SimOptions options;
  options.setup = bench::PinStimulus(c.pin, {{1000, 1}, {1500, 0}, {2300, 1}, {3000, 0}, {4000, 1}});
  options.cycleLimit = 100000;
  bench::Run r = bench::CompileAndSimulate(
      dir, ForChip(c.chip, "DIM W1 AS WORD\nDIM W2 AS WORD\nPulseIn 1, W1\nPulseIn 0, W2\n"), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_NEAR(r.Word("W1"), 50, 1);
  EXPECT_NEAR(r.Word("W2"), 100, 1);
}

// A square wave of period 400 cycles (high from 100 to 300 of each) for 20 ms (20000
// cycles at 4 MHz): 50 rising edges, one more or less by where the window falls; and a
// pin that stays low times PulseIn out to 0.
TEST_P(Pulses, CountCountsRisingEdgesAndInTimesOut) {
  const PulseCase& c = GetParam();
  TempDir dir;
  bench::SimOptions options;
  options.setup = bench::PinStimulus(c.pin, {{100, 1}, {300, 0}}, 0, 400);
  options.cycleLimit = 3000000;
  bench::Run r = bench::CompileAndSimulate(
      dir, ForChip(c.chip, "DIM N AS WORD\nPulseCount 20, N\nDIM WT AS WORD\nWT = 5\n"), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_GE(r.Word("N"), 49);
  EXPECT_LE(r.Word("N"), 51);

  TempDir quiet;
  options.setup = bench::PinStimulus(c.pin, {{10, 0}});
  bench::Run t = bench::CompileAndSimulate(quiet, ForChip(c.chip, "DIM WT AS WORD\nWT = 5\nPulseIn 1, WT\n"), options);
  ASSERT_TRUE(t.Built()) << t.Diagnosis();
  ASSERT_TRUE(t.sim.reachedEnd) << t.Diagnosis();
  EXPECT_EQ(t.Word("WT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Chips, Pulses,
                         ::testing::Values(PulseCase{"16F877A", "portb0"}, PulseCase{"16F628A", "portb0"},
                                           PulseCase{"12F675", "gpio0"}),
                         ChipAndIndex<PulseCase>);

// At 20 MHz a millisecond is 5000 cycles: the 400-cycle wave rises 250 times in 20 ms.
TEST(Pulses, CountAt20MHz) {
  TempDir dir;
  bench::SimOptions options;
  options.setup = bench::PinStimulus("portb0", {{100, 1}, {300, 0}}, 0, 400);
  options.cycleLimit = 3000000;
  bench::Run r = bench::CompileAndSimulate(dir, ForChip("16F628A", "DIM N AS WORD\nPulseCount 20, N\n", 20), options);
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  ASSERT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
  EXPECT_GE(r.Word("N"), 249);
  EXPECT_LE(r.Word("N"), 251);
}

}  // namespace
