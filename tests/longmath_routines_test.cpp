// The signed 16-bit and unsigned 32-bit routines of include/lowlevel/longmath.h, run in
// gpsim on two classic chips (PIC16F877A, PIC16F628A) and an enhanced one (PIC16F1823).
// Each routine is called by a small BASIC program compiled by kestrel and assembled
// without warnings:
//
//   TSTART:
//   SysDivSub32          the routine, as a statement
//   TDONE:
//   T0 = NumberText(0)   copies of a text, for the text routines
//   GOTO TSTART
//
// The gpsim script writes the operand bytes at TSTART, runs to TDONE (the cycles from
// the call to the return), runs round to TSTART and reads the results; a few hundred
// operand sets go through one simulator run. Every result is checked against a C++
// model: the edges (0, 1, -1 and 0xFFFFFFFF, the limits, a divisor above the dividend,
// division by zero) and thousands of random operands. The cycles and words are printed
// for BENCHMARKS.md:
//   build/tests/kestrel_tests --gtest_filter='*LongMath*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {

// One run of a routine: the bytes written before the call, the bytes read after it.
struct Case {
  std::vector<int> inputs;
};

struct Measured {
  std::vector<std::vector<int>> results;  // per case, the bytes of the output names
  std::vector<long> cycles;               // per case, from the call to the return
};

// The number of words gpasm placed for the SUB of this name: the code lines of the
// listing from its "SUB name" comment up to the separator after its return.
int RoutineWords(const std::string& listing, const std::string& name) {
  std::istringstream in(listing);
  std::string line;
  bool inside = false;
  int words = 0;
  while (std::getline(in, line)) {
    if (!inside) {
      inside = line.find(": SUB " + name) != std::string::npos &&
               (line.size() == line.find(name) + name.size() || line[line.find(name) + name.size()] == '(');
      continue;
    }
    if (line.find(";****") != std::string::npos) break;
    // "00E6   01B1 1303      00370 ..." : an address, then one or more words.
    std::istringstream fields(line);
    std::string address, word;
    if (!(fields >> address) || address.size() != 4 || address.find_first_not_of("0123456789ABCDEF") != std::string::npos)
      continue;
    while (fields >> word && word.size() == 4 && word.find_first_not_of("0123456789ABCDEF") == std::string::npos)
      words++;
  }
  return words;
}

// The value of a "REGxxx[...] = $hh" line, -1 when the line is none.
int RegisterLineValue(const std::string& line) {
  if (line.rfind("REG", 0) != 0 && line.find("gpsim> REG") == std::string::npos) return -1;
  size_t value = line.find("] = $");
  if (value == std::string::npos) return -1;
  return static_cast<int>(std::strtol(line.c_str() + value + 5, nullptr, 16));
}

// A break report: the cycle counter in hex at the start ("0x00000000000003A1 p16f877a ...").
bool BreakLine(const std::string& line, long& cycle) {
  size_t at = line.find("0x");
  if (at == std::string::npos || line.size() < at + 19 || line[at + 18] != ' ') return false;
  if (line.find(" p16f", at) != at + 18) return false;
  cycle = std::strtol(line.c_str() + at + 2, nullptr, 16);
  return true;
}

class RoutineBench {
 public:
  RoutineBench(std::string chip, std::string routine, std::vector<std::string> inputs,
               std::vector<std::string> outputs, std::string copies = "")
      : chip_(std::move(chip)), routine_(std::move(routine)), inputs_(std::move(inputs)),
        outputs_(std::move(outputs)), copies_(std::move(copies)) {}

  // Compiles and assembles the program; returns what went wrong, empty when nothing.
  std::string Build() {
    // The nop keeps TSTART off address 0, where gpsim starts without stopping at an
    // execution break (the optimised start-up code may be empty).
    const std::string source = "#chip " + chip_ + ", 4\nnop\nTSTART:\n" + routine_ + "\nTDONE:\n" + copies_ +
                               "GOTO TSTART\n";
    bench::Compilation c = bench::Compile(dir_, source);
    if (c.hung || c.asmText.empty() || !c.errorLog.empty() || !c.warnings.empty())
      return "kestrel: " + c.run.output + c.errorLog + c.warnings;
    assembly_ = bench::Assemble(c.asmPath);
    if (!assembly_.ok) return "gpasm: " + assembly_.output;
    std::istringstream messages(assembly_.output);
    // Warnings fail, except the one about the letter case of the include file's name,
    // and so does the message about code crossing a page boundary.
    for (std::string m; std::getline(messages, m);)
      if ((m.find("Warning[") != std::string::npos && m.find("Warning[231]") == std::string::npos) ||
          m.find("Message[306]") != std::string::npos)
        return "gpasm: " + m;
    for (const std::string& name : inputs_) inputAddresses_.push_back(bench::VariableAddress(c.asmText, name));
    for (const std::string& name : outputs_) outputAddresses_.push_back(bench::VariableAddress(c.asmText, name));
    for (size_t i = 0; i < inputs_.size(); i++)
      if (inputAddresses_[i] < 0) return "no address for " + inputs_[i];
    for (size_t i = 0; i < outputs_.size(); i++)
      if (outputAddresses_[i] < 0) return "no address for " + outputs_[i];
    return "";
  }

  int Words(const std::string& name) const { return RoutineWords(assembly_.listing, name); }

  // Runs every case; the result has one entry per case unless gpsim failed. A routine
  // that does not return leaves gpsim running until its time limit, so a run that came
  // back short ends the cases there.
  Measured Run(const std::vector<Case>& cases) const {
    Measured measured;
    constexpr size_t kCasesPerRun = 500;
    for (size_t from = 0; from < cases.size() && measured.results.size() == from; from += kCasesPerRun)
      RunChunk(cases, from, std::min(cases.size(), from + kCasesPerRun), measured);
    return measured;
  }

 private:
  void RunChunk(const std::vector<Case>& cases, size_t from, size_t to, Measured& measured) const {
    // A first call from reset, whose stops are not counted, then the cases.
    std::vector<std::string> script = {"break e TSTART", "break e TDONE", "run", "run", "run"};
    char buffer[64];
    for (size_t k = from; k < to; k++) {
      for (size_t i = 0; i < inputs_.size(); i++) {
        std::snprintf(buffer, sizeof buffer, "reg(0x%x) = %d", inputAddresses_[i], cases[k].inputs[i]);
        script.push_back(buffer);
      }
      script.push_back("run");
      script.push_back("run");
      script.push_back("echo @R");
      for (int address : outputAddresses_) {
        std::snprintf(buffer, sizeof buffer, "reg(0x%x)", address);
        script.push_back(buffer);
      }
    }
    std::istringstream out(bench::Simulate(assembly_.codPath, script));
    std::vector<long> stops;
    size_t wanted = 0;
    for (std::string line; std::getline(out, line);) {
      long cycle = 0;
      if (BreakLine(line, cycle)) {
        stops.push_back(cycle);
        continue;
      }
      if (line.find("@R") != std::string::npos && line.find("echo") == std::string::npos) {
        measured.results.emplace_back();
        wanted = outputAddresses_.size();
        // Stops: reset→TSTART, TDONE, TSTART, then per case TDONE and TSTART.
        size_t k = measured.results.size() - 1 - from;
        size_t done = 3 + 2 * k;
        measured.cycles.push_back(done < stops.size() ? stops[done] - stops[done - 1] : -1);
        continue;
      }
      int value = RegisterLineValue(line);
      if (wanted > 0 && value >= 0) {
        measured.results.back().push_back(value);
        wanted--;
      }
    }
  }

  bench::TempDir dir_;
  std::string chip_, routine_;
  std::vector<std::string> inputs_, outputs_;
  std::string copies_;
  bench::Assembly assembly_;
  std::vector<int> inputAddresses_, outputAddresses_;
};

// --- Operands --------------------------------------------------------------------------

const std::vector<std::string> kA32 = {"SysCalcTempA", "SysCalcTempA_H", "SysCalcTempA_U", "SysCalcTempA_E"};
const std::vector<std::string> kB32 = {"SysCalcTempB", "SysCalcTempB_H", "SysCalcTempB_U", "SysCalcTempB_E"};
const std::vector<std::string> kX32 = {"SysCalcTempX", "SysCalcTempX_H", "SysCalcTempX_U", "SysCalcTempX_E"};
const std::vector<std::string> kA16 = {"SysCalcTempA", "SysCalcTempA_H"};
const std::vector<std::string> kB16 = {"SysCalcTempB", "SysCalcTempB_H"};
const std::vector<std::string> kX16 = {"SysCalcTempX", "SysCalcTempX_H"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void PutBytes(std::vector<int>& bytes, uint32_t value, int count) {
  for (int i = 0; i < count; i++) bytes.push_back(static_cast<int>((value >> (8 * i)) & 255));
}

uint32_t GetBytes(const std::vector<int>& bytes, size_t from, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; i--) value = value << 8 | static_cast<uint32_t>(bytes[from + i]);
  return value;
}

const uint32_t kEdges32[] = {0,          1,          2,          3,          10,         255,
                             256,        65535,      65536,      16777215,   16777216,   1000000000,
                             0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 0x12345678, 0xFF00FF00};
const int kEdges16[] = {0, 1, -1, 2, -2, 7, -7, 10, -10, 127, -128, 255, 256, -256, 32767, -32767, -32768, 1000, -1000};

// Random 32-bit values: half uniform, half of a random length, so that small values,
// divisors above the dividend and leading zero bytes all come often.
uint32_t Random32(std::mt19937& random) {
  uint32_t value = static_cast<uint32_t>(random());
  if (random() & 1) value >>= random() % 32;
  return value;
}

int16_t Random16(std::mt19937& random) {
  uint32_t value = static_cast<uint32_t>(random()) & 0xFFFF;
  if (random() & 1) value = (value >> (random() % 16)) * ((random() & 1) ? 1u : 0xFFFFu);
  return static_cast<int16_t>(value & 0xFFFF);
}

std::vector<std::pair<uint32_t, uint32_t>> Pairs32(unsigned seed, int randomCount) {
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  for (uint32_t a : kEdges32)
    for (uint32_t b : kEdges32) pairs.push_back({a, b});
  std::mt19937 random(seed);
  for (int i = 0; i < randomCount; i++) pairs.push_back({Random32(random), Random32(random)});
  return pairs;
}

std::vector<std::pair<int16_t, int16_t>> Pairs16(unsigned seed, int randomCount) {
  std::vector<std::pair<int16_t, int16_t>> pairs;
  for (int a : kEdges16)
    for (int b : kEdges16) pairs.push_back({static_cast<int16_t>(a), static_cast<int16_t>(b)});
  std::mt19937 random(seed);
  for (int i = 0; i < randomCount; i++) pairs.push_back({Random16(random), Random16(random)});
  return pairs;
}

// --- Cycle figures -----------------------------------------------------------------------

struct Figures {
  long best = 0, median = 0, worst = 0;
};

Figures CycleFigures(std::vector<long> cycles) {
  Figures f;
  if (cycles.empty()) return f;
  std::sort(cycles.begin(), cycles.end());
  f.best = cycles.front();
  f.worst = cycles.back();
  f.median = cycles[cycles.size() / 2];
  return f;
}

// The fewest and most cycles of the cases that pass the test, for the figures of
// common operands.
template <typename Pairs, typename Test>
std::string RangeWhere(const Pairs& pairs, const std::vector<long>& cycles, Test test) {
  long best = -1, worst = -1;
  for (size_t k = 0; k < pairs.size() && k < cycles.size(); k++) {
    if (!test(pairs[k])) continue;
    best = best < 0 ? cycles[k] : std::min(best, cycles[k]);
    worst = std::max(worst, cycles[k]);
  }
  return std::to_string(best) + "-" + std::to_string(worst);
}

void Report(const std::string& chip, const std::string& routine, int words, const Figures& f) {
  std::cout << "| " << routine << " | " << chip << " | " << f.best << " | " << f.median << " | " << f.worst << " | "
            << words << " |\n";
}

// Runs the routine once for each operand (its input bytes from inputs) and checks each
// result with the model, which gives "" for a right result and a message for a wrong
// one; the first 20 wrong results are reported. Returns the cycles of every run.
template <typename Operand>
std::vector<long> RunAndCheck(const RoutineBench& bench, const std::vector<Operand>& operands,
                              const std::function<std::vector<int>(const Operand&)>& inputs,
                              const std::function<std::string(const Operand&, const std::vector<int>&)>& model) {
  std::vector<Case> cases;
  for (const Operand& operand : operands) cases.push_back(Case{inputs(operand)});
  Measured m = bench.Run(cases);
  EXPECT_EQ(m.results.size(), cases.size()) << "gpsim gave too few results";
  int failures = 0;
  for (size_t k = 0; k < operands.size() && k < m.results.size() && failures < 20; k++) {
    std::string wrong = model(operands[k], m.results[k]);
    if (wrong.empty()) continue;
    ADD_FAILURE() << wrong;
    failures++;
  }
  return m.cycles;
}

using Pair32 = std::pair<uint32_t, uint32_t>;
using Pair16 = std::pair<int16_t, int16_t>;

std::vector<int> Bytes32(const Pair32& p) {
  std::vector<int> bytes;
  PutBytes(bytes, p.first, 4);
  PutBytes(bytes, p.second, 4);
  return bytes;
}

std::vector<int> Bytes16(const Pair16& p) {
  std::vector<int> bytes;
  PutBytes(bytes, static_cast<uint16_t>(p.first), 2);
  PutBytes(bytes, static_cast<uint16_t>(p.second), 2);
  return bytes;
}

// "a op b gave q remainder r, not ..." when the two differ, "" when they agree.
template <typename A, typename V>
std::string Mismatch(A a, const char* op, A b, V got, V gotRest, V want, V wantRest) {
  if (got == want && gotRest == wantRest) return "";
  std::ostringstream message;
  message << +a << " " << op << " " << +b << " gave " << +got << " remainder " << +gotRest << ", not " << +want
          << " remainder " << +wantRest;
  return message.str();
}

class LongMathRoutines : public ::testing::TestWithParam<std::string> {};

TEST_P(LongMathRoutines, MultiplyGivesTheLow32BitsOfTheProduct) {
  RoutineBench bench(GetParam(), "SysMultSub32", Join(kA32, kB32), kX32);
  ASSERT_EQ(bench.Build(), "");
  const auto pairs = Pairs32(20261225, 3000);
  std::vector<long> cycles = RunAndCheck<Pair32>(bench, pairs, Bytes32, [](const Pair32& p, const std::vector<int>& r) {
    if (r.size() != 4) return std::string("no product read");
    return Mismatch(p.first, "*", p.second, GetBytes(r, 0, 4), 0u, p.first * p.second, 0u);
  });
  Figures f = CycleFigures(cycles);
  Report(GetParam(), "SysMultSub32", bench.Words("SysMultSub32"), f);
  std::cout << "  multiplier below 256: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second < 256; })
            << " cycles; below 65536: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second < 65536; })
            << "\n";
  EXPECT_GT(f.best, 0);
  EXPECT_LT(f.worst, 900);
}

TEST_P(LongMathRoutines, UnsignedDivideGivesQuotientAndRemainder) {
  RoutineBench bench(GetParam(), "SysDivSub32", Join(kA32, kB32), Join(kA32, kX32));
  ASSERT_EQ(bench.Build(), "");
  const auto pairs = Pairs32(20261226, 3000);
  std::vector<long> cycles = RunAndCheck<Pair32>(bench, pairs, Bytes32, [](const Pair32& p, const std::vector<int>& r) {
    if (r.size() != 8) return std::string("no quotient and remainder read");
    const auto [a, b] = p;
    // By zero: the largest value, the dividend as the remainder.
    return Mismatch(a, "/", b, GetBytes(r, 0, 4), GetBytes(r, 4, 4), b == 0 ? 0xFFFFFFFFu : a / b, b == 0 ? a : a % b);
  });
  Figures f = CycleFigures(cycles);
  Report(GetParam(), "SysDivSub32", bench.Words("SysDivSub32"), f);
  std::cout << "  divisor 1 to 255: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second - 1 < 255; })
            << " cycles; 256 to 65535: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second - 256 < 65280; })
            << "; 65536 or more: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second >= 65536; })
            << "; dividend below 65536 (divisor not 0): "
            << RangeWhere(pairs, cycles, [](const auto& p) { return p.first < 65536 && p.second != 0; })
            << "; by zero: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second == 0; }) << "\n";
  EXPECT_GT(f.best, 0);
  EXPECT_LT(f.worst, 750);
}

// The signed quotient and remainder the routine defines: truncation toward zero, the
// remainder with the dividend's sign; -32768 / -1 wraps to -32768; by zero the largest
// value of the dividend's sign.
std::pair<int, int> SignedDivision(int a, int b) {
  if (b == 0) return {a < 0 ? -32768 : 32767, a};
  if (a == -32768 && b == -1) return {-32768, 0};
  return {a / b, a % b};
}

TEST_P(LongMathRoutines, SignedDivideTruncatesTowardZero) {
  RoutineBench bench(GetParam(), "SysDivSubInt", Join(kA16, kB16), Join(kA16, kX16));
  ASSERT_EQ(bench.Build(), "");
  const auto pairs = Pairs16(20261227, 3000);
  std::vector<long> cycles = RunAndCheck<Pair16>(bench, pairs, Bytes16, [](const Pair16& p, const std::vector<int>& r) {
    if (r.size() != 4) return std::string("no quotient and remainder read");
    const auto [quotient, remainder] = SignedDivision(p.first, p.second);
    return Mismatch<int, int>(p.first, "/", p.second, static_cast<int16_t>(GetBytes(r, 0, 2)),
                              static_cast<int16_t>(GetBytes(r, 2, 2)), quotient, remainder);
  });
  Figures f = CycleFigures(cycles);
  Report(GetParam(), "SysDivSubInt", bench.Words("SysDivSubInt"), f);
  std::cout << "  both operands 0 or more: "
            << RangeWhere(pairs, cycles, [](const auto& p) { return p.first >= 0 && p.second > 0; })
            << " cycles; both negative: "
            << RangeWhere(pairs, cycles, [](const auto& p) { return p.first < 0 && p.second < 0; })
            << "; by zero: " << RangeWhere(pairs, cycles, [](const auto& p) { return p.second == 0; }) << "\n";
  EXPECT_GT(f.best, 0);
  EXPECT_LT(f.worst, 500);
}

// The program copies NumberText(0) to NumberText(last) into T0...
std::string TextCopies(int last) {
  std::string lines;
  for (int i = 0; i <= last; i++) lines += "T" + std::to_string(i) + " = NumberText(" + std::to_string(i) + ")\n";
  return lines;
}

std::vector<std::string> TextNames(int last) {
  std::vector<std::string> names;
  for (int i = 0; i <= last; i++) names.push_back("T" + std::to_string(i));
  return names;
}

// The text read back: NumberText(0) characters, "?" when the count is out of range.
std::string ReadText(const std::vector<int>& bytes) {
  if (bytes.empty() || bytes[0] < 1 || bytes[0] >= static_cast<int>(bytes.size())) return "?";
  std::string text;
  for (int i = 1; i <= bytes[0]; i++) text += static_cast<char>(bytes[i]);
  return text;
}

// The text a value gave, checked against the C++ decimal text of the value.
template <typename V>
std::string WrongText(V value, const std::vector<int>& bytes) {
  std::string got = ReadText(bytes);
  return got == std::to_string(value) ? "" : std::to_string(value) + " gave \"" + got + "\"";
}

TEST_P(LongMathRoutines, SignedWordAsText) {
  RoutineBench bench(GetParam(), "SysIntToText", kA16, TextNames(6), TextCopies(6));
  ASSERT_EQ(bench.Build(), "");
  std::vector<int16_t> values(std::begin(kEdges16), std::end(kEdges16));
  for (int v : {9, -9, 99, -99, 100, -100, 9999, -9999, 10000, -10000, 10001, 20000, 30000, -30009, 32766})
    values.push_back(static_cast<int16_t>(v));
  std::mt19937 random(20261228);
  for (int i = 0; i < 1500; i++) values.push_back(Random16(random));
  std::vector<long> cycles = RunAndCheck<int16_t>(
      bench, values,
      [](const int16_t& v) {
        std::vector<int> bytes;
        PutBytes(bytes, static_cast<uint16_t>(v), 2);
        return bytes;
      },
      WrongText<int16_t>);
  Figures f = CycleFigures(cycles);
  Report(GetParam(), "SysIntToText", bench.Words("SysIntToText"), f);
  std::cout << "  with NumberToText (" << bench.Words("NumberToText") << " words), SysNumberDigitOf ("
            << bench.Words("SysNumberDigitOf") << " words) and SysNumberPut (" << bench.Words("SysNumberPut")
            << " words) of digits.h\n";
  EXPECT_GT(f.best, 0);
  EXPECT_LT(f.worst, 1000);
}

TEST_P(LongMathRoutines, UnsignedLongAsText) {
  RoutineBench bench(GetParam(), "SysLongToText", kA32, TextNames(10), TextCopies(10));
  ASSERT_EQ(bench.Build(), "");
  std::vector<uint32_t> values(std::begin(kEdges32), std::end(kEdges32));
  for (uint64_t power = 1; power <= 1000000000u; power *= 10)
    for (uint64_t v : {power - 1, power, power + 1, power * 9 - 1, power * 10 - 1})
      if (v <= 0xFFFFFFFFu) values.push_back(static_cast<uint32_t>(v));
  values.push_back(4294967294u);
  values.push_back(4000000000u);
  values.push_back(4294967295u - 1000000000u);
  std::mt19937 random(20261229);
  for (int i = 0; i < 1500; i++) values.push_back(Random32(random));
  std::vector<long> cycles = RunAndCheck<uint32_t>(
      bench, values,
      [](const uint32_t& v) {
        std::vector<int> bytes;
        PutBytes(bytes, v, 4);
        return bytes;
      },
      WrongText<uint32_t>);
  Figures f = CycleFigures(cycles);
  Report(GetParam(), "SysLongToText", bench.Words("SysLongToText"), f);
  std::cout << "  with SysLongDigitOf (" << bench.Words("SysLongDigitOf") << " words), SysNumberDigitOf ("
            << bench.Words("SysNumberDigitOf") << " words) and SysNumberPut (" << bench.Words("SysNumberPut")
            << " words)\n";
  EXPECT_GT(f.best, 0);
  EXPECT_LT(f.worst, 2200);
}

INSTANTIATE_TEST_SUITE_P(Chips, LongMathRoutines, ::testing::Values("16F877A", "16F628A", "16F1823"));

}  // namespace
