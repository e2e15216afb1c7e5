// The cost of the hardware library's routines on the 16F877A at 4 MHz: the words one use
// adds to a program (the routine, the routines it calls and the call with its
// arguments) and the cycles from the line before the call to the line after it, measured
// in gpsim. Prints the table that BENCHMARKS.md records:
//   build/tests/kestrel_tests --gtest_filter='HardwareBenchmark.*'
// and checks the figures that follow from the design: a software serial byte lasts ten
// bits, an idle USART takes a byte at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {

struct Measured {
  std::string statement;
  int words = -1;
  long cycles = -1;
  std::string problem;
};

struct BenchCase {
  std::string statement;        // the use measured
  std::string setup;            // lines before it, in the base program too
  std::vector<std::string> sim = {};  // gpsim lines before the run (stimuli)
};

int ProgramWords(const std::string& listing) {
  std::smatch m;
  static const std::regex used(R"(Program Memory Words Used:\s+(\d+))");
  return std::regex_search(listing, m, used) ? std::stoi(m[1].str()) : -1;
}

// The cycle count printed by "cycles" after the marker.
long CyclesAfter(const std::string& output, const std::string& marker) {
  size_t at = output.find(marker);
  if (at == std::string::npos) return -1;
  std::smatch m;
  static const std::regex count(R"((\d+) = 0x[0-9A-Fa-f]+)");
  const std::string rest = output.substr(at);
  return std::regex_search(rest, m, count) ? std::stol(m[1].str()) : -1;
}

// The nop keeps BENCHSTART off address 0, where gpsim starts without stopping at an
// execution break (the optimised start-up code may be empty).
std::string Program(const BenchCase& c, bool withUse) {
  return "#chip 16F877A, 4\nDIM BENCHWORD AS WORD\nnop\n" + c.setup + "BENCHSTART:\n" + (withUse ? c.statement + "\n" : "") +
         "BENCHEND:\nBENCHRESULT = BENCHRESULT\n";
}

// Compiles and assembles; the words used, -1 on failure with the reason in problem.
int BuildWords(const bench::TempDir& dir, const std::string& source, std::string& cod, std::string& problem) {
  bench::Compilation c = bench::Compile(dir, source);
  if (c.asmText.empty() || !c.errorLog.empty()) {
    problem = "compile: " + c.errorLog + c.run.output;
    return -1;
  }
  bench::Assembly a = bench::Assemble(c.asmPath);
  if (!a.ok) {
    problem = "gpasm: " + a.output;
    return -1;
  }
  cod = a.codPath;
  return ProgramWords(a.listing);
}

Measured Measure(const BenchCase& c) {
  Measured m;
  m.statement = c.statement;
  bench::TempDir baseDir, useDir;
  std::string baseCod, useCod;
  const int base = BuildWords(baseDir, Program(c, false), baseCod, m.problem);
  const int used = BuildWords(useDir, Program(c, true), useCod, m.problem);
  if (base < 0 || used < 0) return m;
  m.words = used - base;
  std::vector<std::string> script = c.sim;
  for (const std::string& line : {std::string("frequency 4000000"), std::string("break e BENCHSTART"),
                                  std::string("break c 3000000"), std::string("run"), std::string("echo @@start"),
                                  std::string("cycles"), std::string("clear 0"), std::string("break e BENCHEND"),
                                  std::string("run"), std::string("echo @@end"), std::string("cycles")})
    script.push_back(line);
  const std::string out = bench::Simulate(useCod, script);
  const long start = CyclesAfter(out, "@@start"), end = CyclesAfter(out, "@@end");
  if (start < 0 || end < 0 || end <= start) {
    m.problem = "gpsim did not reach both labels:\n" + out;
    return m;
  }
  m.cycles = end - start;
  return m;
}

// A byte 'A' arriving on RC7 at 9600 baud from cycle 100 (104 cycles a bit).
std::vector<std::string> ByteOnRx() {
  std::vector<std::pair<long, int>> edges;
  const int bits[] = {0, 1, 0, 0, 0, 0, 0, 1, 0, 1};
  for (int i = 0; i < 10; i++) edges.push_back({100 + 104 * i, bits[i]});
  return bench::PinStimulus("portc7", edges, 1);
}

const std::vector<BenchCase>& Cases() {
  static const std::vector<BenchCase> cases = {
      {"NumberToText 0", ""},
      {"NumberToText 65535", ""},
      {"NumberToText BENCHWORD", "BENCHWORD = 50505\n"},
      {"NumberToHex 0xBEEF, 4", ""},
      {"NumberToHex 0xBE, 2", ""},
      {"SerialStart 9600", ""},
      {"SerialSend 65", "SerialStart 9600\n"},
      {"BENCHRESULT = SerialReady", "SerialStart 9600\n"},
      {"BENCHRESULT = SerialReceive", "SerialStart 9600\nWAIT 2 ms\n", ByteOnRx()},
      {"SerialPrint \"Hi\"", "SerialStart 9600\n"},
      {"SerialPrintNumber 65535", "SerialStart 9600\n"},
      {"SerialPrintHex 0xBEEF, 4", "SerialStart 9600\n"},
      {"SoftSerialSend 65", ""},
      {"SoftSerialPrintNumber 65535", ""},
      {"BENCHRESULT = ADCRead8(0)", ""},
      {"ADCRead10 0, BENCHWORD", ""},
      {"EEPROMWrite 1, 2", ""},
      {"BENCHRESULT = EEPROMRead(1)", ""},
  };
  return cases;
}

const std::vector<Measured>& Results() {
  static const std::vector<Measured> results = [] {
    std::vector<Measured> all;
    for (const BenchCase& c : Cases()) all.push_back(Measure(c));
    return all;
  }();
  return results;
}

const Measured& Result(const std::string& statement) {
  for (const Measured& m : Results())
    if (m.statement == statement) return m;
  static const Measured none;
  return none;
}

TEST(HardwareBenchmark, EveryUseIsMeasured) {
  std::cout << "| Use | Words | Cycles |\n|---|---|---|\n";
  for (const Measured& m : Results()) {
    EXPECT_TRUE(m.problem.empty()) << m.statement << ": " << m.problem;
    EXPECT_GT(m.words, 0) << m.statement;
    EXPECT_GT(m.cycles, 0) << m.statement;
    std::cout << "| `" << m.statement << "` | " << m.words << " | " << m.cycles << " |\n";
  }
}

// Ten bits of 104 cycles, and the call with its set-up on top.
TEST(HardwareBenchmark, SoftSerialByteLastsTenBits) {
  const Measured& m = Result("SoftSerialSend 65");
  EXPECT_GE(m.cycles, 1040);
  EXPECT_LE(m.cycles, 1040 + 40);
}

// An idle sender takes the byte at once; a receiver with a byte waiting returns it at
// once; neither waits for a bit time.
TEST(HardwareBenchmark, IdleUsartDoesNotWait) {
  EXPECT_GT(Result("SerialSend 65").cycles, 0);
  EXPECT_LT(Result("SerialSend 65").cycles, 30);
  EXPECT_GT(Result("BENCHRESULT = SerialReceive").cycles, 0);
  EXPECT_LT(Result("BENCHRESULT = SerialReceive").cycles, 40);
}

// Five characters at 9600 baud: the first two go into the shift register and TXREG at
// once, each of the other three waits for a frame to go out.
TEST(HardwareBenchmark, PrintingWaitsForTheSender) {
  EXPECT_GE(Result("SerialPrintNumber 65535").cycles, 3 * 1040);
  EXPECT_LE(Result("SerialPrintNumber 65535").cycles, 4 * 1040);
}

}  // namespace
