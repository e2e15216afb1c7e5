// Shared set-up for the late-pass tests: a compiler state filled by hand with a chip's
// registers, variables at chosen addresses and program lines, and a way to frame the
// lines with the output writer and run them in gpsim.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "tests/support/bench.h"

namespace kestrel::late {

// The register rows the chip header reader gives for a gputils header: the names and
// H'....' addresses of the "Register Files" section.
inline void LoadChipRegisters(CompilerState& s, const std::string& chip) {
  std::ifstream in("/usr/share/gputils/header/p" + LCase(chip) + ".inc");
  std::string line;
  bool registers = false;
  s.ChipRegisterCount = 0;
  while (std::getline(in, line)) {
    if (line.find("Register Files") != std::string::npos) registers = true;
    else if (line.find("Bits") != std::string::npos && line.find("-----") != std::string::npos) registers = false;
    size_t h = line.find("H'");
    if (!registers || line.find("EQU") == std::string::npos || h == std::string::npos) continue;
    std::string name = line.substr(0, line.find_first_of(" \t"));
    std::string address = line.substr(h + 2, line.find('\'', h + 2) - h - 2);
    s.ChipRegisterCount++;
    s.ChipRegisters(s.ChipRegisterCount, 1) = name;
    s.ChipRegisters(s.ChipRegisterCount, 2) = address;
  }
}

inline void SetVariables(CompilerState& s, const std::vector<std::pair<std::string, int>>& variables) {
  s.Variables.Clear();
  for (const auto& [name, address] : variables) s.VariableAddresses[s.Variables.Append(name)] = address;
}

inline void SetLines(CompilerState& s, const std::vector<std::string>& lines) {
  s.ProgramLines.Clear();
  s.ProgramLineCount = 0;
  for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
}

inline std::vector<std::string> Lines(const CompilerState& s) {
  std::vector<std::string> out;
  for (int i = 1; i <= s.ProgramLineCount; i++) out.push_back(s.ProgramLines[i]);
  return out;
}

// The lines as the instruction list holds them (as printed), for the passes that work on
// the list; ListedLines reads them back, Printed gives the printed form of lines.
inline void SetListedLines(CompilerState& s, const std::vector<std::string>& lines) {
  s.Program.clear();
  for (const std::string& line : lines) s.Program.push_back(ReadInstruction(FormatOutputLine(line), {}, 1));
  s.ProgramListed = true;
}

inline std::vector<std::string> ListedLines(const CompilerState& s) {
  std::vector<std::string> out;
  for (const Instruction& entry : s.Program) out.push_back(entry.text);
  return out;
}

inline std::vector<std::string> Printed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) out.push_back(FormatOutputLine(line));
  return out;
}

inline std::string ConfigFor(const std::string& chip) {
  if (chip == "16F628A") return "_INTOSC_OSC_NOCLKOUT & _WDT_OFF & _LVP_OFF";
  return "_HS_OSC & _WDT_OFF & _LVP_OFF";
}

struct SimResult {
  bool assembled = false;
  std::string gpasmOutput;
  std::string simOutput;
  std::map<int, int> values;  // address -> value
  std::map<std::string, int> named;  // special register (lower-case gpsim name) -> value
};

// The value gpsim prints for a special register asked for by name ("trisb = 0xf").
inline int NamedRegisterValue(const std::string& output, const std::string& name) {
  std::istringstream in(output);
  std::string line;
  const std::string prefix = name + " = 0x";
  while (std::getline(in, line)) {
    size_t at = line.find(prefix);
    if (at != std::string::npos) return std::stoi(line.substr(at + prefix.size()), nullptr, 16);
  }
  return -1;
}

// Frames the program lines of s with the output writer, assembles them and runs them
// in gpsim up to BASPROGRAMEND, then reads the given file register addresses.
inline SimResult AssembleAndRun(const CompilerState& s, const std::vector<int>& addresses,
                                const std::vector<std::string>& names = {}, long cycleLimit = 500000) {
  SimResult r;
  bench::TempDir dir;
  std::ostringstream text;
  for (const std::string& line : BuildOutputLines(s)) text << line << "\r\n";
  dir.Write("prog.asm", text.str());
  bench::Assembly a = bench::Assemble(dir.File("prog.asm"));
  r.gpasmOutput = a.output;
  r.assembled = a.ok;
  if (!a.ok) return r;
  std::vector<std::string> script = {"break e BASPROGRAMEND", "break c " + std::to_string(cycleLimit), "run"};
  for (int address : addresses) {
    char line[32];
    std::snprintf(line, sizeof line, "reg(0x%03x)", address);
    script.push_back(line);
  }
  for (const std::string& name : names) script.push_back(name);
  r.simOutput = bench::Simulate(a.codPath, script);
  for (int address : addresses) r.values[address] = bench::RegisterValue(r.simOutput, address);
  for (const std::string& name : names) r.named[name] = NamedRegisterValue(r.simOutput, name);
  return r;
}

// A state ready for the writer: chip, registers, configuration.
inline CompilerState StateFor(const std::string& chip) {
  CompilerState s;
  s.ChipName = chip;
  s.ConfigSetting = ConfigFor(chip);
  s.Version = "test";
  s.StarLine = ";********************************************************************************";
  LoadChipRegisters(s, chip);
  return s;
}

}  // namespace kestrel::late
