// Every 14-bit chip (classic and enhanced core) that gputils has an include file for:
// a small portable program (a pin, byte and word arithmetic, a FOR loop, WAIT 1 ms) compiles, and
// gpasm assembles it without an error or a warning; on every chip that gpsim can
// start it runs to its end with the right results. And the watchdog stays off on a
// chip whose include file calls it WDTE only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/chip/memorymap.h"
#include "compiler/passes.h"
#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

const char* const kHeaderFolder = "/usr/share/gputils/header";

struct SweepChip {
  std::string name;  // "16F84", "RF675F"
  std::string port;  // PORTB, or GPIO or PORTA where the chip has no PORTB
  std::string tris;  // its direction register
  int bit = 1;       // a pin the port has (the 16F690's PORTB is RB4-RB7)
};

// Bit 1 of the port where the include file names that pin (RB1, GP1), else another;
// never bit 3, which is an input only on the 10F and 12F chips.
int PortBit(const std::vector<std::string>& header, const std::string& port) {
  const std::string prefix = port == "PORTB" ? "RB" : port == "PORTA" ? "RA" : "GP";
  for (int bit : {1, 0, 2, 4, 5, 6, 7}) {
    const std::string name = prefix + std::to_string(bit);
    for (const std::string& line : header) {
      std::istringstream words(line);
      std::string first, second;
      if (words >> first >> second && first == name && second == "EQU") return bit;
    }
  }
  return 1;
}

std::string DirectionRegister(const ChipModel& chip, const std::string& port) {
  if (port == "GPIO") return HasRegister(chip, "TRISIO") ? "TRISIO" : "TRISGPIO";
  return "TRIS" + port.substr(4);
}

// The chips whose include file the model reads as the given core.
std::vector<SweepChip> ChipsOfCore(ChipCore core) {
  std::vector<SweepChip> chips;
  for (const auto& entry : fs::directory_iterator(kHeaderFolder)) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() != ".inc") continue;
    std::string name = entry.path().stem().string();
    if (name[0] == 'p' && name.size() > 1 && std::isdigit(static_cast<unsigned char>(name[1]))) name = name.substr(1);
    else if (Left(name, 2) != "rf") continue;
    std::vector<std::string> lines;
    if (!ReadTextLines(entry.path().string(), lines)) continue;
    const ChipModel chip = ParseChipModel(lines, {});
    if (chip.core != core) continue;
    const std::string port = HasRegister(chip, "PORTB") ? "PORTB" : HasRegister(chip, "GPIO") ? "GPIO" : "PORTA";
    chips.push_back({UCase(name), port, DirectionRegister(chip, port), PortBit(lines, port)});
  }
  std::sort(chips.begin(), chips.end(), [](const SweepChip& a, const SweepChip& b) { return a.name < b.name; });
  return chips;
}

std::vector<SweepChip> ClassicChips() { return ChipsOfCore(ChipCore::MidRange); }
std::vector<SweepChip> EnhancedChips() { return ChipsOfCore(ChipCore::Enhanced); }

// The processors gpsim can simulate, as chip names ("16F84").
std::set<std::string> GpsimChips() {
  bench::TempDir dir;
  dir.Write("list.stc", "processor list\nquit\nquit\n");
  const bench::CommandResult r = bench::RunCommand("gpsim -i -c list.stc", dir.path(), 60);
  std::set<std::string> chips;
  std::istringstream words(r.output);
  std::string word;
  while (words >> word)
    if (Left(word, 3) == "pic") chips.insert(UCase(word.substr(3)));
  return chips;
}

std::string Pin(const SweepChip& chip) { return chip.port + "." + std::to_string(chip.bit); }

std::string SweepProgram(const SweepChip& chip) {
  return "#chip " + chip.name + ", 4\n"
         "DIM total AS WORD\n"
         "DIR " + Pin(chip) + " OUT\n"
         "count = 0\n"
         "total = 0\n"
         "FOR i = 1 TO 10\n"
         "  count = count + i\n"
         "  total = total + i * 100\n"
         "NEXT\n"
         "WAIT 1 ms\n"
         "SET " + Pin(chip) + " ON\n";
}

// gpasm's warnings and errors (its messages, such as the bank reminders, are neither).
std::string WarningsAndErrors(const std::string& gpasmOutput) {
  std::string found;
  std::istringstream lines(gpasmOutput);
  std::string line;
  while (std::getline(lines, line))
    if (Contains(line, "Warning[") || Contains(line, "Error[")) found += line + "\n";
  return found;
}

// What is wrong with a run of the sweep program; "" when nothing.
std::string CheckRun(const SweepChip& chip, const bench::Compilation& c, const bench::Simulation& sim) {
  if (!sim.ok) return "gpsim: " + sim.problem;
  if (!sim.reachedEnd) return "did not reach the end (cycles " + std::to_string(sim.cycles) + ")";
  auto variable = [&](const std::string& name) { return sim.Ram(bench::VariableAddress(c.asmText, name)); };
  const int count = variable("COUNT");
  const int total = variable("TOTAL") + 256 * variable("TOTAL_H");
  std::string problems;
  if (count != 55) problems += "COUNT = " + std::to_string(count) + " ";
  if (total != 5500) problems += "TOTAL = " + std::to_string(total) + " ";
  const int tris = sim.Register(chip.tris);
  const int mask = 1 << chip.bit;
  if (tris < 0 || (tris & mask) != 0) problems += chip.tris + " = " + std::to_string(tris) + " ";
  // The start-up code makes every pin digital, so the output pin reads back high after
  // the port was written. (The logged value of a read-modify-write of the port hides
  // the pin where its neighbours are floating inputs: gpsim prints "0x00??".)
  const std::vector<int> writes = sim.WritesTo(LCase(chip.port));
  if (writes.empty()) problems += "no write to " + chip.port + " ";
  if (sim.Pin(chip.port, chip.bit) != 1) problems += Pin(chip) + " does not read 1 ";
  // 1 ms at 4 MHz is 1000 instruction cycles.
  if (sim.cycles < 1000) problems += "ran only " + std::to_string(sim.cycles) + " cycles ";
  return problems;
}

// How far the sweep program got on one chip.
enum class SweepOutcome { NotCompiled, NotAssembled, Assembled, GpsimCannotStart, RanWrong, Ran };

struct SweepRow {
  SweepChip chip;
  int ramBytes = 0;      // the free RAM the compiler gives variables
  int programWords = 0;  // the linker script's code pages
  SweepOutcome outcome = SweepOutcome::NotCompiled;
  std::string problem;   // what went wrong, when anything did
};

void ReadChipSizes(SweepRow& row) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = row.chip.name;
  BuildMemoryMap(s);
  row.ramBytes = s.FreeRamCount;
  row.programWords = ProgramMemoryWords(s.Chip);
}

// Compiles and assembles the sweep program, and runs it when gpsim has the chip.
SweepRow Sweep(const SweepChip& chip, const std::set<std::string>& simulated) {
  SweepRow row;
  row.chip = chip;
  ReadChipSizes(row);
  bench::TempDir dir;
  const bench::Compilation c = bench::Compile(dir, SweepProgram(chip));
  if (c.run.status != 0 || c.asmText.empty() || !c.errorLog.empty()) {
    row.problem = "does not compile: " + c.errorLog + c.run.output;
    return row;
  }
  row.outcome = SweepOutcome::NotAssembled;
  const bench::Assembly a = bench::Assemble(c.asmPath);
  const std::string complaints = WarningsAndErrors(a.output);
  if (!a.ok || !complaints.empty()) {
    row.problem = "gpasm: " + complaints;
    return row;
  }
  row.outcome = SweepOutcome::Assembled;
  if (!simulated.count(chip.name)) return row;
  bench::SimOptions options;
  options.logWrites = {LCase(chip.port)};
  const bench::Simulation sim = bench::RunProgram(a.codPath, options);
  if (Contains(sim.output, "unable to add a processor")) {
    row.outcome = SweepOutcome::GpsimCannotStart;
    return row;
  }
  row.problem = CheckRun(chip, c, sim);
  row.outcome = row.problem.empty() ? SweepOutcome::Ran : SweepOutcome::RanWrong;
  if (!row.problem.empty()) row.problem = "in gpsim: " + row.problem;
  return row;
}

// ---- the table of supported chips in docs/guide.md ----------------------------------------

// The chips the case programs and the suite name (#CHIP lines, '@chips and '@processor),
// with the number of programs that name each.
std::map<std::string, int> ChipsOfTestPrograms() {
  std::map<std::string, int> programs;
  const std::string tests = std::string(KESTREL_SOURCE_DIR) + "/tests";
  for (const std::string folder : {"/cases", "/suite"}) {
    for (const auto& entry : fs::recursive_directory_iterator(tests + folder)) {
      if (entry.path().extension() != ".bas") continue;
      std::vector<std::string> lines;
      if (!ReadTextLines(entry.path().string(), lines)) continue;
      std::set<std::string> named;
      for (const std::string& line : lines) {
        std::string spaced = UCase(line);
        std::replace(spaced.begin(), spaced.end(), ',', ' ');
        std::istringstream words(spaced);
        std::string first, word;
        words >> first;
        if (first != "#CHIP" && first != "'@CHIPS") continue;
        while (words >> word && (first == "'@CHIPS" || named.empty())) named.insert(word);
      }
      for (const std::string& chip : named) programs[chip]++;
    }
  }
  return programs;
}

std::string OutcomeText(SweepOutcome outcome) {
  switch (outcome) {
    case SweepOutcome::NotCompiled: return "no";
    case SweepOutcome::NotAssembled: return "compiles; gpasm complains";
    case SweepOutcome::Assembled: return "assembles (no gpsim model)";
    case SweepOutcome::GpsimCannotStart: return "assembles (gpsim cannot start it)";
    case SweepOutcome::RanWrong: return "assembles; runs wrong in gpsim";
    case SweepOutcome::Ran: return "runs in gpsim";
  }
  return "";
}

std::string TableRow(const SweepRow& row, const std::map<std::string, int>& programs) {
  auto found = programs.find(row.chip.name);
  const std::string cases = found == programs.end() ? "" : std::to_string(found->second);
  return "| " + row.chip.name + " | " + std::to_string(row.ramBytes) + " | " + std::to_string(row.programWords) +
         " | " + OutcomeText(row.outcome) + " | " + cases + " |\n";
}

// The number of gputils include files of each core, as the chip model reads them.
std::string CoreCounts() {
  std::map<ChipCore, int> counts;
  for (const auto& entry : fs::directory_iterator(kHeaderFolder)) {
    if (entry.path().extension() != ".inc") continue;
    std::vector<std::string> lines;
    if (ReadTextLines(entry.path().string(), lines)) counts[ParseChipModel(lines, {}).core]++;
  }
  return std::to_string(counts[ChipCore::MidRange]) + " classic 14-bit (listed below), " +
         std::to_string(counts[ChipCore::Baseline]) + " baseline, " + std::to_string(counts[ChipCore::Enhanced]) +
         " enhanced 14-bit, " + std::to_string(counts[ChipCore::Pic18]) + " PIC18 and " +
         std::to_string(counts[ChipCore::Unknown]) + " other files";
}

std::string ChipTable(const std::vector<SweepRow>& rows) {
  const std::map<std::string, int> programs = ChipsOfTestPrograms();
  std::string table = "gputils' include files: " + CoreCounts() + ".\n\n"
                      "| Chip | RAM bytes | Program words | Sweep program | Case programs |\n"
                      "|---|---|---|---|---|\n";
  for (const SweepRow& row : rows) table += TableRow(row, programs);
  return table;
}

// With KESTREL_CHIP_TABLE set to a file name, the sweep writes the table of supported
// chips there (scripts/chip-table.sh puts it into docs/guide.md).
void WriteChipTable(const std::vector<SweepRow>& rows) {
  const char* path = std::getenv("KESTREL_CHIP_TABLE");
  if (path == nullptr || *path == 0) return;
  std::ofstream out(path);
  out << ChipTable(rows);
  EXPECT_TRUE(out.good()) << path;
}

// Sweeps the chips, checks that every one compiles and assembles cleanly and that every
// one gpsim starts runs right; the rows for the chip table.
std::vector<SweepRow> SweepAndCheck(const std::vector<SweepChip>& chips, const std::string& coreName) {
  const std::set<std::string> simulated = GpsimChips();
  EXPECT_GT(simulated.size(), 50u) << "gpsim's processor list not read";
  std::string failures, unstartable;
  std::vector<SweepRow> rows;
  for (const SweepChip& chip : chips) {
    rows.push_back(Sweep(chip, simulated));
    const SweepRow& row = rows.back();
    if (!row.problem.empty()) failures += chip.name + ": " + row.problem + "\n";
    if (row.outcome == SweepOutcome::GpsimCannotStart) unstartable += " " + chip.name;
    EXPECT_GT(row.ramBytes, 0) << chip.name;
    EXPECT_GT(row.programWords, 0) << chip.name;
  }
  auto count = [&rows](auto test) { return static_cast<int>(std::count_if(rows.begin(), rows.end(), test)); };
  const int compiled = count([](const SweepRow& r) { return r.outcome != SweepOutcome::NotCompiled; });
  const int assembled = count([](const SweepRow& r) { return r.outcome >= SweepOutcome::Assembled; });
  const int runnable = count([](const SweepRow& r) { return r.outcome >= SweepOutcome::RanWrong; });
  const int ran = count([](const SweepRow& r) { return r.outcome == SweepOutcome::Ran; });
  std::cout << coreName << " chips: " << chips.size() << "; compiled " << compiled << ", assembled without "
            << "warnings " << assembled << ", ran in gpsim " << ran << " of the " << runnable
            << " that gpsim starts\n";
  // gpsim lists these processors but cannot create them ("unable to add a processor").
  if (!unstartable.empty()) std::cout << "gpsim lists but cannot start:" << unstartable << "\n";
  EXPECT_EQ(failures, "");
  EXPECT_EQ(compiled, static_cast<int>(chips.size()));
  EXPECT_EQ(assembled, compiled);
  EXPECT_EQ(ran, runnable);
  return rows;
}

TEST(ChipSweep, TheSmallProgramBuildsOnEveryClassicChipAndRunsWhereGpsimCan) {
  const std::vector<SweepChip> chips = ClassicChips();
  ASSERT_GT(chips.size(), 150u) << "gputils' headers missing?";
  WriteChipTable(SweepAndCheck(chips, "Classic 14-bit"));
}

// The enhanced core (16F1xxx, 12F1xxx): the same program on each of its chips, run on
// every one gpsim can start.
TEST(ChipSweep, TheSmallProgramBuildsOnEveryEnhancedChipAndRunsWhereGpsimCan) {
  const std::vector<SweepChip> chips = EnhancedChips();
  ASSERT_EQ(chips.size(), 136u) << "gputils' headers missing?";
  const std::vector<SweepRow> rows = SweepAndCheck(chips, "Enhanced 14-bit");
  // The chips gpsim models: each one ran.
  for (const char* name : {"12F1822", "12F1840", "16F1503", "16F1705", "16F1709", "16F1788", "16F1823", "16F1825",
                           "16LF1823"}) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const SweepRow& r) { return r.chip.name == name; });
    ASSERT_NE(row, rows.end()) << name;
    EXPECT_EQ(OutcomeText(row->outcome), OutcomeText(SweepOutcome::Ran)) << name;
  }
}

// The configuration lines CalculateConfig writes for a choice of the program.
std::string ConfigAsm(const SweepChip& chip, const std::string& oscillator, const std::string& config) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = chip.name;
  s.ChipMHz = 20;
  BuildMemoryMap(s);
  s.Oscillator = oscillator.empty() ? "HS_OSC" : oscillator;
  s.OscillatorDefaulted = oscillator.empty() ? 1 : 0;
  s.ConfigSetting = config;
  CalculateConfig(s);
  if (s.ErrorCount > 0) return "";
  std::string text = " LIST p=" + chip.name + "\n#include <" + fs::path(s.Chip.headerPath).filename().string() + ">\n";
  for (const std::string& operand : s.ConfigLines) text += " __CONFIG " + operand + "\n";
  return text + " ORG 0\n nop\n END\n";
}

// Every oscillator setting of every chip through #OSC, and every watchdog, low-voltage
// programming and MCLR setting through #CONFIG, with the defaults that complete them:
// gpasm takes each configuration without an error or a warning. Returns the number of
// configurations.
int AssembleEverySetting(const std::vector<SweepChip>& chips) {
  bench::TempDir dir;
  int files = 0;
  std::string refused;
  for (const SweepChip& chip : chips) {
    bench::TempDir empty;
    CompilerState s;
    s.CompilerDir = empty.path();
    s.ChipName = chip.name;
    BuildMemoryMap(s);
    std::vector<std::pair<std::string, std::string>> choices = {{"", ""}};  // the defaults alone
    for (const std::string& o : SettingOptions(s.Chip, SettingKind::Oscillator)) choices.push_back({o, ""});
    for (SettingKind kind : {SettingKind::Watchdog, SettingKind::LowVoltageProgramming, SettingKind::MasterClear})
      for (const std::string& o : SettingOptions(s.Chip, kind)) choices.push_back({"", o});
    for (const auto& [oscillator, config] : choices) {
      const std::string text = ConfigAsm(chip, oscillator, config);
      if (text.empty()) {
        refused += chip.name + " " + oscillator + config + "\n";
        continue;
      }
      dir.Write("c" + std::to_string(++files) + ".asm", text);
    }
  }
  EXPECT_EQ(refused, "");
  const bench::CommandResult r =
      bench::RunCommand("ls *.asm | xargs -P 6 -n 1 gpasm 2>&1 | grep -E 'Warning|Error' | head -50", dir.path(), 280);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.output, "");
  // Every file was assembled.
  const bench::CommandResult hex = bench::RunCommand("ls *.hex | wc -l", dir.path(), 60);
  EXPECT_EQ(std::stoi(hex.output), files);
  return files;
}

TEST(ChipSweep, EverySettingOfEveryClassicChipAssembles) { EXPECT_GT(AssembleEverySetting(ClassicChips()), 2500); }

// The enhanced chips name both configuration words in every __CONFIG line.
TEST(ChipSweep, EverySettingOfEveryEnhancedChipAssembles) { EXPECT_GT(AssembleEverySetting(EnhancedChips()), 1500); }

// The 10F320's include file names its watchdog WDTE only; the watchdog is turned off
// all the same, so a program that waits 5 s runs to its end instead of being reset
// every few hundred thousand cycles.
TEST(ChipSweep, AWdteOnlyChipRunsAFiveSecondWaitToItsEnd) {
  for (const char* chip : {"10F320", "10F322"}) {
    bench::TempDir dir;
    bench::SimOptions options;
    options.cycleLimit = 6000000;
    const bench::Run r = bench::CompileAndSimulate(
        dir, std::string("#chip ") + chip + ", 4\nWAIT 5 s\nDONE = 1\n", options);
    ASSERT_TRUE(r.Built()) << chip << "\n" << r.Diagnosis();
    EXPECT_NE(r.compilation.asmText.find("_WDTE_OFF"), std::string::npos) << chip;
    EXPECT_TRUE(r.sim.reachedEnd) << chip << ": stopped at cycle " << r.sim.cycles;
    EXPECT_GE(r.sim.cycles, 5000000) << chip;
    EXPECT_EQ(r.Variable("DONE"), 1) << chip;
    EXPECT_EQ(r.sim.output.find("WDT_RESET"), std::string::npos) << chip;
  }
}

}  // namespace
}  // namespace kestrel
