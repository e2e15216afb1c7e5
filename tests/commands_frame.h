// A small hand-made assembler frame for running the lines of the statement passes in
// gpsim before the rest of the pipeline compiles them: BASIC assignments of a constant
// and routine-call lines are translated here the way the later passes do it, every
// variable gets a RAM address, and routines are framed as label, body and return.
#pragma once

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "compiler/driver/text.h"
#include "tests/support/bench.h"

namespace kestrel::testing {

struct Frame {
  std::string chip = "16F84";
  std::vector<std::string> variables;  // given addresses from 0x0C upwards (0x20 on other chips)
  std::vector<std::string> main;       // runs from the reset vector, ends at BASPROGRAMEND
  // name and body of each routine; framed as label, body and return
  std::vector<std::pair<std::string, std::vector<std::string>>> routines;

  void AddRoutine(const std::string& name, const std::vector<std::string>& body) {
    routines.emplace_back(name, body);
  }

  int FirstAddress() const { return chip == "16F84" ? 0x0C : 0x20; }
  int AddressOf(const std::string& name) const {
    for (size_t i = 0; i < variables.size(); i++)
      if (UCase(variables[i]) == UCase(name)) return FirstAddress() + static_cast<int>(i);
    return -1;
  }

  // "NAME = 12" becomes movlw/movwf; a line that is a routine name becomes a call.
  std::vector<std::string> Translate(const std::vector<std::string>& lines, const std::set<std::string>& calls) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      int eq = InStr(line, "=");
      if (!line.empty() && line[0] != ' ' && line[0] != ';' && eq > 0) {
        std::string name = Trim(Left(line, eq - 1));
        std::string value = Trim(Mid(line, eq + 1));
        out.push_back(" movlw " + value);
        out.push_back(" movwf " + name);
      } else if (calls.count(line)) {
        out.push_back(" call " + line);
      } else {
        out.push_back(line);
      }
    }
    return out;
  }

  std::string Text(const std::set<std::string>& calls = {}) const {
    std::string text = " list p=" + chip + ", r=DEC\n #include <P" + chip + ".inc>\n";
    for (const std::string& v : variables)
      text += v + " equ " + std::to_string(AddressOf(v)) + "\n";
    text += " org 0\n";
    for (const std::string& line : Translate(main, calls)) text += line + "\n";
    text += "BASPROGRAMEND\n sleep\n goto $\n";
    for (const auto& [name, body] : routines) {
      text += name + "\n";
      for (const std::string& line : Translate(body, calls)) text += line + "\n";
      text += " return\n";
    }
    text += " end\n";
    return text;
  }
};

// Writes and assembles the frame; the .cod path, or empty with the messages in errors.
inline std::string AssembleFrame(const bench::TempDir& dir, const Frame& frame, const std::set<std::string>& calls,
                                 std::string& errors) {
  dir.Write("frame.asm", frame.Text(calls));
  bench::Assembly a = bench::Assemble(dir.File("frame.asm"));
  errors = a.ok ? "" : a.output + "\n" + frame.Text(calls);
  return a.ok ? a.codPath : "";
}

// The cycle count gpsim reports for "cycles" (a line such as "1039 = 0x40F").
inline long CyclesIn(const std::string& output) {
  size_t at = output.rfind(" = 0x");
  if (at == std::string::npos) return -1;
  size_t start = output.find_last_of("\n> ", at - 1);
  start = start == std::string::npos ? 0 : start + 1;
  return std::atol(output.substr(start, at - start).c_str());
}

}  // namespace kestrel::testing
