// A test frame for the low-level library routines: each routine is taken from the
// library files named in include/lowlevel.dat, its lines put in the form the compiler
// gives them (upper case, instruction lines with a lower-case mnemonic after one blank,
// labels without their colon, GOTO and RETURN as instructions), and placed in a small
// program that calls it in a loop, so that gpsim can run many operand pairs in one go:
//
//   TSTART  call <routine>
//   TEND    goto TSTART
//
// The script writes the operands, runs to TEND, and reads the results and the cycles.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace libframe {

// Addresses of the working variables in the frame (PIC16F84 RAM starts at 0x0C).
constexpr int kA = 0x0C, kAH = 0x0D, kB = 0x0E, kBH = 0x0F, kX = 0x10, kXH = 0x11, kDivLoop = 0x12;
// The enhanced core's forms of routines (named ...ENH) run on the PIC16F1823, with the
// working variables in its common RAM from 0x70: the addresses above moved up by this.
constexpr int kEnhancedOffset = 0x70 - kA;

struct Routine {
  std::string name;                 // upper case, as the compiler lists it
  std::vector<std::string> lines;   // body lines in compiled form
  std::vector<std::string> problems;  // source lines the frame could not place
  // The enhanced core's own form of a routine: its name ends in ENH.
  bool Enhanced() const { return name.size() > 3 && name.compare(name.size() - 3, 3, "ENH") == 0; }
  int AddressOffset() const { return Enhanced() ? kEnhancedOffset : 0; }
  int Words() const {
    int words = 1;  // the return the compiler appends
    for (const std::string& l : lines)
      if (!l.empty() && l[0] == ' ') words++;
    return words;
  }
};

inline std::string Upper(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}
inline std::string Lower(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}
inline std::string TrimBlanks(const std::string& t) {
  size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = t.find_last_not_of(' ');
  return t.substr(a, b - a + 1);
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A source line cleaned as loading cleans it: TABs, blanks, case and comments.
inline std::string CleanLine(std::string line) {
  for (char& c : line)
    if (c == '\t') c = ' ';
  line = Upper(TrimBlanks(line));
  size_t semi = line.find(';');
  if (semi != std::string::npos && semi >= 1) line = line.substr(0, semi);
  size_t apos = line.find('\'');
  if (apos != std::string::npos && apos >= 1) line = line.substr(0, apos);
  line = TrimBlanks(line);
  if (line.empty() || line[0] == ';' || line[0] == '\'' || line.rfind("REM ", 0) == 0 || line == "REM")
    return "";
  return line;
}

// The compiled form of a body line; empty with a problem noted when it has none.
inline std::string CompiledLine(const std::string& line, std::vector<std::string>& problems) {
  static const char* const kMnemonics[] = {
      "ADDWF", "ANDWF", "CLRF",  "CLRW",  "COMF",  "DECF",  "DECFSZ", "INCF",  "INCFSZ",
      "IORWF", "MOVF",  "MOVWF", "NOP",   "RLF",   "RRF",   "SUBWF",  "SWAPF", "XORWF",
      "BCF",   "BSF",   "BTFSC", "BTFSS", "ADDLW", "ANDLW", "CALL",   "CLRWDT", "IORLW",
      "MOVLW", "RETFIE", "RETLW", "RETURN", "SLEEP", "SUBLW", "XORLW",
      // the enhanced core's, in its routines' forms
      "ADDWFC", "SUBWFB", "LSLF", "LSRF", "ASRF"};
  for (const char* m : kMnemonics) {
    std::string prefix = std::string(m) + " ";
    if (line.rfind(prefix, 0) == 0) return " " + Lower(m) + line.substr(std::string(m).size());
  }
  if (line.rfind("GOTO ", 0) == 0) return " goto" + line.substr(4);
  if (line == "RETURN") return " return";
  if (!line.empty() && line.back() == ':' && line.find(' ') == std::string::npos)
    return line.substr(0, line.size() - 1);
  problems.push_back(line);
  return "";
}

inline std::string LibraryDir() { return std::string(KESTREL_SOURCE_DIR) + "/include"; }

// Every SUB of the library files named in lowlevel.dat, by upper-case name.
inline std::map<std::string, Routine> LoadLibrary() {
  std::map<std::string, Routine> routines;
  for (const std::string& entry : ReadLines(LibraryDir() + "/lowlevel.dat")) {
    std::string file = TrimBlanks(entry);
    if (file.empty() || file[0] == '\'') continue;
    Routine* current = nullptr;
    for (const std::string& raw : ReadLines(LibraryDir() + "/lowlevel/" + file)) {
      std::string line = CleanLine(raw);
      if (line.empty()) continue;
      if (line.rfind("SUB ", 0) == 0) {
        std::string name = TrimBlanks(line.substr(4));
        current = &routines[name];
        current->name = name;
        continue;
      }
      if (line.rfind("END SUB", 0) == 0) {
        current = nullptr;
        continue;
      }
      if (current == nullptr) continue;
      std::string compiled = CompiledLine(line, current->problems);
      if (!compiled.empty()) current->lines.push_back(compiled);
    }
  }
  return routines;
}

inline std::string FrameProgram(const Routine& r) {
  std::ostringstream out;
  out << (r.Enhanced() ? " LIST p=16F1823, r=DEC\n#include <P16F1823.inc>\n" : " LIST p=16F84, r=DEC\n#include <P16F84.inc>\n");
  const std::pair<const char*, int> vars[] = {
      {"SYSCALCTEMPA", kA}, {"SYSCALCTEMPA_H", kAH}, {"SYSCALCTEMPB", kB}, {"SYSCALCTEMPB_H", kBH},
      {"SYSCALCTEMPX", kX}, {"SYSCALCTEMPX_H", kXH}, {"SYSDIVLOOP", kDivLoop}};
  for (const auto& [name, address] : vars) out << name << " equ " << address + r.AddressOffset() << "\n";
  out << " ORG 0\nTSTART\n call " << r.name << "\nTEND\n goto TSTART\n" << r.name << "\n";
  for (const std::string& l : r.lines) out << l << "\n";
  out << " return\n END\n";
  return out.str();
}

struct Case {
  std::vector<std::pair<int, int>> writes;  // address, byte
};

struct Outcome {
  std::vector<std::vector<int>> reads;  // per case, the bytes at the read addresses
  std::vector<long> cycles;             // per case, cycles from the call to the return
  std::string error;                    // assembler or simulator trouble
};

// gpsim slows down more than linearly with the length of a script, so the cases go
// through in chunks, one simulator run each.
constexpr size_t kCasesPerRun = 1000;

// The value of a "REGxxx[...] = $hh" line, -1 when the line is none.
inline int RegisterLineValue(const std::string& line) {
  size_t reg = line.find("REG");
  if (reg == std::string::npos) return -1;
  size_t value = line.find("] = $", reg);
  if (value == std::string::npos) return -1;
  return static_cast<int>(std::strtol(line.c_str() + value + 5, nullptr, 16));
}

// Runs the cases of one chunk, appending to the outcome.
inline void RunChunk(const std::string& codPath, const std::vector<Case>& cases, size_t from, size_t to,
                     const std::vector<int>& reads, int offset, Outcome& outcome) {
  std::vector<std::string> script = {"break e TEND"};
  char buffer[64];
  for (size_t k = from; k < to; k++) {
    for (const auto& [address, value] : cases[k].writes) {
      std::snprintf(buffer, sizeof buffer, "reg(0x%02x) = %d", address + offset, value);
      script.push_back(buffer);
    }
    script.push_back("run");
    script.push_back("echo @R");
    for (int address : reads) {
      std::snprintf(buffer, sizeof buffer, "reg(0x%02x)", address + offset);
      script.push_back(buffer);
    }
  }
  std::istringstream in(bench::Simulate(codPath, script));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  long lastBreak = 0, previousBreak = 0;
  bool firstStop = true, inCase = false;
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string& line = lines[i];
    if (line.rfind("0x", 0) == 0 && line.size() > 19 && line[18] == ' ') {
      previousBreak = lastBreak;
      lastBreak = std::strtol(line.c_str() + 2, nullptr, 16);
      continue;
    }
    if (line.find("@R") != std::string::npos) {
      outcome.reads.emplace_back();
      // Between two stops: goto TSTART (2 cycles), then call, body and return. The
      // first stop, reached from reset, is reported two cycles early by gpsim.
      outcome.cycles.push_back(firstStop ? lastBreak + 2 : lastBreak - previousBreak - 2);
      firstStop = false;
      inCase = true;
      continue;
    }
    if (!inCase) continue;
    int value = RegisterLineValue(line);
    if (value < 0) continue;
    bool isWrite = i + 1 < lines.size() && lines[i + 1].rfind("was ", 0) == 0;
    if (!isWrite) outcome.reads.back().push_back(value);
  }
}

// The operand sets of the routines: every byte pair in A and B; word pairs in A:A_H and
// B:B_H, the edges and 10,000 random ones.
inline std::vector<Case> ByteCases() {
  std::vector<Case> cases;
  for (int a = 0; a < 256; a++)
    for (int b = 0; b < 256; b++) cases.push_back(Case{{{kA, a}, {kB, b}}});
  return cases;
}

// Word operands; for the crosswise routines the bytes only change places, which does
// not change the set of operand pairs.
inline std::vector<Case> WordCases() {
  static const int kEdges[] = {0, 1, 255, 256, 32767, 32768, 65535};
  std::vector<std::pair<int, int>> pairs;
  for (int a : kEdges)
    for (int b : kEdges) pairs.push_back({a, b});
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> word(0, 65535);
  for (int i = 0; i < 10000; i++) pairs.push_back({word(random), word(random)});
  std::vector<Case> cases;
  for (const auto& [a, b] : pairs)
    cases.push_back(Case{{{kA, a & 255}, {kAH, a >> 8}, {kB, b & 255}, {kBH, b >> 8}}});
  return cases;
}

// Runs every case through the routine; reads the given addresses after each.
inline Outcome RunCases(const Routine& r, const std::vector<Case>& cases, const std::vector<int>& reads) {
  Outcome outcome;
  bench::TempDir dir;
  dir.Write("frame.asm", FrameProgram(r));
  bench::Assembly assembly = bench::Assemble(dir.File("frame.asm"));
  if (!assembly.ok) {
    outcome.error = "gpasm: " + assembly.output;
    return outcome;
  }
  for (size_t from = 0; from < cases.size(); from += kCasesPerRun)
    RunChunk(assembly.codPath, cases, from, std::min(cases.size(), from + kCasesPerRun), reads, r.AddressOffset(),
             outcome);
  if (outcome.reads.size() != cases.size())
    outcome.error = "gpsim gave " + std::to_string(outcome.reads.size()) + " results for " +
                    std::to_string(cases.size()) + " cases";
  return outcome;
}

}  // namespace libframe
