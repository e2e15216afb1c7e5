// The code-cost suite (bench/costsuite): each program is built three ways, compiled by
// kestrel with and without the peephole pass (/O0) and written by hand in assembler;
// every version must assemble with gpasm without errors or warnings, reach its end
// label in gpsim and leave the end state the program is for: RAM variables and arrays,
// pins, registers, and the writes to logged registers with their timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/costsuite/programs.h"
#include "tests/support/bench.h"

namespace {

enum class Build { Optimised, Unoptimised, ByHand };

std::string BuildName(Build build) {
  switch (build) {
    case Build::Optimised: return "Kestrel";
    case Build::Unoptimised: return "KestrelO0";
    case Build::ByHand: return "ByHand";
  }
  return "";
}

std::string SuiteFile(const std::string& name) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/bench/costsuite/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "NAME equ 32" (the compiler's) or "NAME equ 0x20" (the hand-written files); -1 when absent.
int EquAddress(const std::string& asmText, const std::string& name) {
  static const std::regex equ(R"(^(\w+)\??\s+equ\s+(0x[0-9A-Fa-f]+|[0-9]+))", std::regex::icase);
  std::istringstream lines(asmText);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (std::regex_search(line, m, equ) && Upper(m[1].str()) == Upper(name)) return std::stoi(m[2].str(), nullptr, 0);
  }
  return -1;
}

// The compiler gives an array no equ line: its address is the constant that the
// statement writing it (the source line as the .asm quotes it, such as "VALUES(0) = 57")
// puts into FSR last (loaded or added before the move to FSR), with the IRP bit set
// before it, or the address it stores to directly; -1 when the code shows none.
int ArrayAddressFromCode(const std::string& asmText, const std::string& statement) {
  std::istringstream lines(asmText);
  std::string line;
  bool inside = false;
  int address = -1, pending = -1, irp = 0;
  static const std::regex movlw(R"(^\s+(?:movlw|addlw)\s+(\d+)\s*$)");
  static const std::regex toFsr(R"(^\s+movwf\s+FSR\s*$)");
  static const std::regex bank(R"(^\s+(bsf|bcf)\s+STATUS,\s*IRP\s*$)");
  // An element of a constant index may be stored to by its address.
  static const std::regex direct(R"(^\s+(?:movwf|clrf)\s+(\d+)\s*$)");
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(";", 0) == 0 && line.find(".bas:") != std::string::npos) {
      if (inside) break;
      inside = line.size() >= statement.size() && line.compare(line.size() - statement.size(), statement.size(), statement) == 0;
      continue;
    }
    if (!inside) continue;
    std::smatch m;
    if (std::regex_search(line, m, movlw)) pending = std::stoi(m[1].str());
    else if (std::regex_search(line, m, bank)) irp = m[1].str() == "bsf" ? 0x100 : 0;
    else if (std::regex_search(line, toFsr) && pending >= 0) address = irp + pending;
    else if (std::regex_search(line, m, direct)) address = std::stoi(m[1].str());
  }
  return address;
}

struct Version {
  std::string asmText;
  bench::Assembly assembly;
  std::string problem;  // why the version was not built, "" when it was
};

// Compiles (or copies) one version of a program into dir and assembles it.
Version BuildVersion(const bench::TempDir& dir, const costsuite::Program& program, Build build) {
  Version v;
  std::string asmPath;
  if (build == Build::ByHand) {
    asmPath = dir.File(program.name + ".asm");
    v.asmText = SuiteFile(program.name + ".asm");
    if (v.asmText.empty()) v.problem = "no bench/costsuite/" + program.name + ".asm";
    dir.Write(program.name + ".asm", v.asmText);
  } else {
    const std::string source = SuiteFile(program.name + ".bas");
    if (source.empty()) v.problem = "no bench/costsuite/" + program.name + ".bas";
    bench::Compilation c = bench::Compile(dir, source, program.name + ".bas", build == Build::Unoptimised ? "/O0" : "");
    if (c.hung || !c.errorLog.empty() || !c.warnings.empty() || c.asmText.empty())
      v.problem = "kestrel: " + c.run.output + c.errorLog + c.warnings;
    v.asmText = c.asmText;
    asmPath = c.asmPath;
  }
  if (!v.problem.empty()) return v;
  v.assembly = bench::Assemble(asmPath);
  static const std::regex complaint(R"((Error|Warning)\[)");
  if (!v.assembly.ok || std::regex_search(v.assembly.output, complaint)) v.problem = "gpasm: " + v.assembly.output;
  return v;
}

// What a version left behind, read by the names of its variables.
class EndState {
 public:
  EndState(const bench::Simulation& sim, const std::string& asmText) : sim_(sim), asm_(asmText) {}

  int Byte(const std::string& name) const {
    const int address = EquAddress(asm_, name);
    return address < 0 ? -1 : sim_.Ram(address);
  }
  int Word(const std::string& name) const {
    const int low = Byte(name), high = Byte(name + "_H");
    return low < 0 || high < 0 ? -1 : low + 256 * high;
  }
  // count bytes of an array: by its equ line, else by the statement that writes it.
  std::vector<int> Array(const std::string& name, int count, const std::string& statement) const {
    int address = EquAddress(asm_, name);
    if (address < 0) address = ArrayAddressFromCode(asm_, statement);
    if (address < 0) ADD_FAILURE() << "no address for the array " << name << ": no equ line, and the code of "
                                   << statement << " loads none into FSR";
    std::vector<int> bytes;
    for (int i = 0; i < count; i++) bytes.push_back(address < 0 ? -1 : sim_.Ram(address + i));
    return bytes;
  }
  int Register(const std::string& name) const { return sim_.Register(name); }
  int Pin(const std::string& port, int bit) const { return sim_.Pin(port, bit); }
  long Cycles() const { return sim_.cycles; }
  // The writes to a logged register, repeated values of the same value left out.
  std::vector<bench::RegisterWrite> Changes(const std::string& reg) const {
    std::vector<bench::RegisterWrite> changes;
    for (const bench::RegisterWrite& w : sim_.writes)
      if (w.reg == reg && (changes.empty() || changes.back().value != w.value)) changes.push_back(w);
    return changes;
  }
  std::vector<int> Values(const std::vector<bench::RegisterWrite>& writes) const {
    std::vector<int> values;
    for (const bench::RegisterWrite& w : writes) values.push_back(w.value);
    return values;
  }

 private:
  const bench::Simulation& sim_;
  const std::string& asm_;
};

// A string as it lies in RAM: its length, then its characters.
std::vector<int> Text(const std::string& characters) {
  std::vector<int> bytes = {static_cast<int>(characters.size())};
  for (char c : characters) bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

// The cycles between each write and the next.
std::vector<long> Gaps(const std::vector<bench::RegisterWrite>& writes) {
  std::vector<long> gaps;
  for (size_t i = 1; i < writes.size(); i++) gaps.push_back(writes[i].cycle - writes[i - 1].cycle);
  return gaps;
}

#define EXPECT_ALL_WITHIN(values, low, high)                                   \
  for (long value : (values)) {                                                \
    EXPECT_GE(value, (low));                                                   \
    EXPECT_LE(value, (high));                                                  \
  }

// One run of a program: extra gpsim lines (none: the program's own), the registers
// whose writes are logged, and the end state it must leave.
struct Scenario {
  std::string label;
  std::vector<std::string> setup;
  std::vector<std::string> logged;
  std::function<void(const EndState&)> check;
};

std::vector<Scenario> ScenariosOf(const std::string& program) {
  if (program == "blink")
    return {{"", {}, {"portb"}, [](const EndState& e) {
               EXPECT_EQ(e.Pin("PORTB", 0), 0);
               EXPECT_EQ(e.Pin("TRISB", 0), 0);
               auto changes = e.Changes("portb");
               EXPECT_EQ(e.Values(changes), (std::vector<int>{1, 0, 1, 0, 1, 0}));
               EXPECT_ALL_WITHIN(Gaps(changes), 9990, 10010);
             }}};
  if (program == "debounce")
    return {{"", {}, {}, [](const EndState& e) {
               EXPECT_EQ(e.Byte("PRESSES"), 3);
               EXPECT_EQ(e.Byte("STABLE"), 5);
               // Five low samples after the last glitch (93500), not after an earlier release.
               EXPECT_GE(e.Cycles(), 97500);
               EXPECT_LE(e.Cycles(), 99700);
             }}};
  if (program == "average")
    return {{"", {}, {}, [](const EndState& e) {
               EXPECT_EQ(e.Array("SAMPLES", 8, "SAMPLES(I) = I * 37 + 11"),
                         (std::vector<int>{11, 48, 85, 122, 159, 196, 233, 14}));
               EXPECT_EQ(e.Word("TOTAL"), 868);
               EXPECT_EQ(e.Byte("AVERAGE"), 108);
             }}};
  if (program == "bubblesort")
    return {{"", {}, {}, [](const EndState& e) {
               EXPECT_EQ(e.Array("VALUES", 8, "VALUES(0) = 57"), (std::vector<int>{0, 3, 3, 57, 91, 128, 200, 255}));
               EXPECT_EQ(e.Byte("SWAPPED"), 0);
             }}};
  if (program == "sevenseg")
    return {{"", {}, {"portb"}, [](const EndState& e) {
               EXPECT_EQ(e.Values(e.Changes("portb")),
                         (std::vector<int>{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F}));
               EXPECT_EQ(e.Register("PORTB"), 0x6F);
               EXPECT_EQ(e.Register("TRISB"), 0);
             }}};
  if (program == "serialnumber")
    return {{"", {}, {"txreg"}, [](const EndState& e) {
               auto sent = e.Changes("txreg");
               std::string text;
               for (int c : e.Values(sent)) text += static_cast<char>(c);
               EXPECT_EQ(text, "3012\r\n");
               // Two bytes fill the shift register and TXREG; from the third on each
               // waits a frame of 10 bits at 9600 baud (1040 cycles at BRGH = 1, SPBRG = 25).
               std::vector<long> gaps = Gaps(sent);
               gaps.erase(gaps.begin(), gaps.begin() + std::min<size_t>(2, gaps.size()));
               EXPECT_ALL_WITHIN(gaps, 1000, 1200);
               EXPECT_EQ(e.Register("SPBRG"), 25);
               EXPECT_EQ(e.Register("TXSTA") & 0x24, 0x24);
               EXPECT_EQ(e.Register("RCSTA") & 0x80, 0x80);
               EXPECT_EQ(e.Pin("TRISC", 6), 0);
             }}};
  if (program == "pwmfade")
    return {{"", {}, {"ccpr1l", "ccp1con"}, [](const EndState& e) {
               EXPECT_EQ(e.Register("PR2"), 249);
               EXPECT_EQ(e.Register("T2CON"), 4);
               EXPECT_EQ(e.Pin("TRISC", 2), 0);
               // The duty bytes and the two low bits: level * 250 / 64 for 0, 50, ... 250.
               EXPECT_EQ(e.Values(e.Changes("ccpr1l")), (std::vector<int>{0, 48, 97, 146, 195, 244}));
               EXPECT_EQ(e.Values(e.Changes("ccp1con")), (std::vector<int>{0x0C, 0x3C, 0x2C, 0x1C, 0x0C}));
               EXPECT_ALL_WITHIN(Gaps(e.Changes("ccpr1l")), 1000, 1500);  // WAIT 1 ms and the new duty
               EXPECT_EQ(e.Register("CCPR1L"), 244);
               EXPECT_EQ(e.Register("CCP1CON") & 0x3F, 0x0C);
             }}};
  if (program == "adcthreshold") {
    auto reads = [](int expected, int led) {
      return [expected, led](const EndState& e) {
        EXPECT_NEAR(e.Byte("LEVEL"), expected, 1);
        EXPECT_EQ(e.Pin("PORTB", 1), led);
        EXPECT_EQ(e.Pin("TRISB", 1), 0);
        EXPECT_EQ(e.Register("ADCON0") & 0x39, 0x01);  // channel 0, converter on
      };
    };
    return {{"3.5 V", {}, {}, reads(179, 1)},
            {"1.0 V", costsuite::AnalogInput(1.0), {}, reads(51, 0)},
            {"2.6 V", costsuite::AnalogInput(2.6), {}, reads(133, 1)},
            {"2.4 V", costsuite::AnalogInput(2.4), {}, reads(123, 0)}};
  }
  if (program == "statemachine")
    return {{"", {}, {}, [](const EndState& e) {
               EXPECT_EQ(e.Byte("MATCHES"), 5);
               EXPECT_EQ(e.Byte("STATE"), 1);
               EXPECT_EQ(e.Word("PATTERN"), 0);
             }}};
  if (program == "wordmath")
    return {{"", {}, {}, [](const EndState& e) {
               EXPECT_EQ(e.Word("FA"), 6765);
               EXPECT_EQ(e.Word("FB"), 10946);
               EXPECT_EQ(e.Word("NEXTTERM"), 10946);
               EXPECT_EQ(e.Word("EXCESS"), 21073);
             }}};
  if (program == "strings")
    return {{"", {}, {}, [](const EndState& e) {
               EXPECT_EQ(e.Array("NAME", 8, "NAME = \"KESTREL\""), Text("KESTREL"));
               EXPECT_EQ(e.Array("COPY", 8, "COPY(I) = NAME(I)"), Text("KESTREL"));
               EXPECT_EQ(e.Array("OTHER", 8, "OTHER = \"KESTRAL\""), Text("KESTRAL"));
               EXPECT_EQ(e.Byte("DIFFAT"), 6);
             }}};
  if (program == "timerirq")
    return {{"", {}, {"portb"}, [](const EndState& e) {
               EXPECT_EQ(e.Byte("TICKS"), 10);
               EXPECT_EQ(e.Pin("PORTB", 0), 0);
               EXPECT_EQ(e.Register("INTCON") & 0x20, 0);  // Timer0's interrupt off at the end
               auto changes = e.Changes("portb");
               ASSERT_GE(changes.size(), 10u);
               changes.erase(changes.begin(), changes.end() - 10);
               EXPECT_EQ(e.Values(changes), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
               EXPECT_ALL_WITHIN(Gaps(changes), 2044, 2052);
               EXPECT_GE(e.Cycles(), 10 * 2048);
               EXPECT_LE(e.Cycles(), 10 * 2048 + 300);
             }}};
  return {};
}

struct Case {
  costsuite::Program program;
  Build build;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.program.name << " " << BuildName(c.build); }

class CostSuite : public ::testing::TestWithParam<Case> {};

TEST_P(CostSuite, AssemblesAndLeavesTheEndState) {
  const Case& c = GetParam();
  const std::vector<Scenario> scenarios = ScenariosOf(c.program.name);
  ASSERT_FALSE(scenarios.empty()) << "no end state defined for " << c.program.name;
  bench::TempDir dir;
  const Version v = BuildVersion(dir, c.program, c.build);
  ASSERT_TRUE(v.problem.empty()) << v.problem;
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.label);
    bench::SimOptions options;
    options.cycleLimit = c.program.cycleLimit;
    options.setup = scenario.setup.empty() ? c.program.setup : scenario.setup;
    options.logWrites = scenario.logged;
    const bench::Simulation sim = bench::RunProgram(v.assembly.codPath, options);
    ASSERT_TRUE(sim.ok) << sim.problem;
    ASSERT_TRUE(sim.reachedEnd) << "stopped at cycle " << sim.cycles << ", pc " << sim.pc;
    scenario.check(EndState(sim, v.asmText));
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const costsuite::Program& p : costsuite::Programs())
    for (Build build : {Build::Optimised, Build::Unoptimised, Build::ByHand}) cases.push_back({p, build});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, CostSuite, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.program.name + "_" + BuildName(info.param.build);
                         });

// The table the benchmark prints is worth only as much as the pairing: every program
// has both versions, and no two programs share a file.
TEST(CostSuiteFiles, EveryProgramHasABasicAndAnAssemblerVersion) {
  std::vector<std::string> names;
  for (const costsuite::Program& p : costsuite::Programs()) {
    EXPECT_FALSE(SuiteFile(p.name + ".bas").empty()) << p.name;
    EXPECT_FALSE(SuiteFile(p.name + ".asm").empty()) << p.name;
    EXPECT_NE(SuiteFile(p.name + ".asm").find("\nBASPROGRAMEND"), std::string::npos) << p.name;
    names.push_back(p.name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The cells of the row of a markdown table that begins with title, without the title.
std::vector<std::string> TableRow(const std::string& output, const std::string& title) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("| " + title + " |", 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream row(line.substr(title.size() + 4));
    std::string cell;
    while (std::getline(row, cell, '|')) {
      const size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
      if (first != std::string::npos) cells.push_back(cell.substr(first, last - first + 1));
    }
    return cells;
  }
  return {};
}

// kestrel_benchmark --costsuite measures with its own gpsim script: its words and cycles
// must be those the test bench reads for the same three builds of every program.
TEST(CostSuiteBenchmark, PrintsTheWordsAndCyclesOfEveryBuild) {
  bench::TempDir dir;
  const bench::CommandResult printed =
      bench::RunCommand(bench::ShellQuote(KESTREL_BENCHMARK) + " --costsuite", dir.path(), 600);
  ASSERT_EQ(printed.status, 0) << printed.output;
  EXPECT_NE(printed.output.find("| **total** |"), std::string::npos) << printed.output;
  for (const costsuite::Program& program : costsuite::Programs()) {
    SCOPED_TRACE(program.name);
    const std::vector<std::string> cells = TableRow(printed.output, program.title);
    ASSERT_EQ(cells.size(), 8u) << printed.output;
    const Build builds[] = {Build::Optimised, Build::Unoptimised, Build::ByHand};
    for (int i = 0; i < 3; i++) {
      bench::TempDir buildDir;
      const Version v = BuildVersion(buildDir, program, builds[i]);
      ASSERT_TRUE(v.problem.empty()) << v.problem;
      bench::SimOptions options;
      options.cycleLimit = program.cycleLimit;
      options.setup = program.setup;
      const bench::Simulation sim = bench::RunProgram(v.assembly.codPath, options);
      ASSERT_TRUE(sim.reachedEnd) << sim.problem;
      EXPECT_EQ(cells[i], std::to_string(costsuite::ListedWords(v.assembly.listing))) << BuildName(builds[i]);
      EXPECT_EQ(cells[4 + i], std::to_string(sim.cycles)) << BuildName(builds[i]);
    }
  }
}

}  // namespace
