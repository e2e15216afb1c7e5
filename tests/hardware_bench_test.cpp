// Words and cycles of the hardware library's routines (the figures of BENCHMARKS.md):
// each statement is measured as the difference between a program with it and the same
// program without it, both run in gpsim to their end at 4 MHz; the words are those gpasm
// counts, so they include the call and its argument set-up, and the routines the
// statement pulls in that the program without it does not use. The table is printed;
// the checks hold the figures to the ranges the guide states.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "hardware_frame.h"
#include "support/bench.h"

namespace {

struct Cost {
  long cycles = -1;
  int words = -1;
};

int WordsUsed(const std::string& listing) {
  std::smatch m;
  if (!std::regex_search(listing, m, std::regex(R"(Program Memory Words Used:\s+(\d+))"))) return -1;
  return std::stoi(m[1].str());
}

Cost CostOf(const std::string& chip, const std::string& before, const std::string& statement,
            const std::vector<std::string>& setup) {
  Cost cost[2];
  for (int with = 0; with < 2; with++) {
    bench::TempDir dir;
    bench::SimOptions options;
    options.setup = setup;
    options.cycleLimit = 1000000;
    const std::string source = "#chip " + chip + ", 4\n" + before + (with ? statement + "\n" : "");
    bench::Run r = bench::CompileAndSimulate(dir, source, options);
    EXPECT_TRUE(r.Built() && r.sim.reachedEnd) << statement << "\n" << r.Diagnosis();
    cost[with] = {r.sim.cycles, WordsUsed(r.assembly.listing)};
  }
  return {cost[1].cycles - cost[0].cycles, cost[1].words - cost[0].words};
}

struct Measured {
  const char* chip;
  const char* before;     // lines before the statement, in both programs
  const char* statement;
  long minCycles, maxCycles;
  int maxWords;
  bool eeprom;  // the 24xx024 and pull-ups on the I2C pins
};

// The EEPROM on the MSSP pins of the 16F877A or the default software pins of the 16F628A.
std::vector<std::string> Eeprom(const std::string& chip) {
  return chip == "16F877A" ? hardware::EepromOn("portc4", "portc3") : hardware::EepromOn("porta1", "porta0");
}

TEST(HardwareBenchmark, WordsAndCyclesOfEachRoutine) {
  const std::vector<Measured> table = {
      {"16F877A", "DIM F AS WORD\nF = 1000\n", "PWMStart 1, F", 400, 1500, 220, false},
      // Optimised, a constant PWMStart writes PR2 and T2CON in place and sets the duty of 0
      // through the channel's own routine, which multiplies by shifting right: 98 and 91
      // cycles.
      {"16F877A", "", "PWMStart 1, 1000", 60, 250, 100, false},
      {"16F877A", "PWMStart 1, 1000\n", "PWMDuty 1, 128", 60, 400, 60, false},
      {"16F877A", "PWMStart 1, 1000\n", "PWMStop 1", 5, 40, 30, false},
      {"16F628A", "", "LCDInit", 40000, 60000, 200, false},
      {"16F628A", "LCDInit\n", "LCDWrite 65", 50, 200, 20, false},
      {"16F628A", "LCDInit\n", "LCDPrint \"Hello\"", 250, 1100, 80, false},
      {"16F628A", "LCDInit\n", "LCDLocate 1, 4", 50, 200, 50, false},
      {"16F628A", "LCDInit\n", "LCDClear", 2000, 2300, 20, false},
      {"16F628A", "LCDInit\nDIM V AS WORD\nV = 12345\n", "LCDPrintNumber V", 500, 2000, 200, false},
      {"16F877A", "", "I2CStart", 10, 100, 40, true},
      {"16F877A", "I2CStart\n", "I2CSend 0xA0", 80, 200, 30, true},
      {"16F877A", "I2CStart\nI2CSend 0xA1\n", "X = I2CReceive(NACK)", 80, 250, 40, true},
      {"16F877A", "I2CStart\n", "I2CStop", 5, 100, 20, true},
      {"16F628A", "", "I2CStart", 10, 100, 60, true},
      {"16F628A", "I2CStart\n", "I2CSend 0xA0", 100, 600, 60, true},
      {"16F628A", "I2CStart\nI2CSend 0xA1\n", "X = I2CReceive(NACK)", 100, 600, 60, true},
      {"16F628A", "I2CStart\n", "I2CStop", 10, 100, 30, true},
      {"16F877A", "SPIStart\n", "X = SPITransfer(0x5A)", 10, 60, 20, false},
      {"16F628A", "SPIStart\n", "X = SPITransfer(0x5A)", 80, 250, 40, false},
      {"16F628A", "DIM N AS WORD\n", "PulseCount 1, N", 1000, 1150, 100, false},
  };
  std::printf("| Chip | Statement | Cycles | Words |\n|---|---|---|---|\n");
  for (const Measured& m : table) {
    Cost c = CostOf(m.chip, m.before, m.statement, m.eeprom ? Eeprom(m.chip) : std::vector<std::string>{});
    std::printf("| %s | `%s` | %ld | %d |\n", m.chip, m.statement, c.cycles, c.words);
    EXPECT_GE(c.cycles, m.minCycles) << m.statement;
    EXPECT_LE(c.cycles, m.maxCycles) << m.statement;
    EXPECT_GT(c.words, 0) << m.statement;
    EXPECT_LE(c.words, m.maxWords) << m.statement;
  }
}

}  // namespace
