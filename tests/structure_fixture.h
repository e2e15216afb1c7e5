// A compiler state set up by hand for the program-structure passes: program lines,
// subroutines in the store, defines, source files and variables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/driver/text.h"

namespace structure {

using kestrel::CompilerState;

struct Program {
  CompilerState s;

  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
  }
  // Appends a routine to the store; returns its row. file is the SourceFiles row, or 0
  // for a generated routine.
  int Routine(const std::string& declaration, const std::vector<std::string>& body, int file = 0) {
    const int first = s.SubroutineLineCount + 1;
    for (const std::string& line : body) s.SubroutineLines[++s.SubroutineLineCount] = line;
    return s.Subroutines.Declare(declaration, first, s.SubroutineLineCount, file);
  }
  void Define(const std::string& name, const std::string& value, const std::string& file = "") {
    s.Constants.Add(name, value, kestrel::ValInt(file));
  }
  // Source files 1..n with their start-up column.
  void Files(const std::vector<std::string>& startups) {
    for (const std::string& startup : startups) {
      int row = ++s.SourceFileCount;
      s.SourceFiles(row, 1) = "FILE" + kestrel::IntText(row) + ".BAS";
      s.SourceFiles(row, 2) = startup;
    }
  }
  void Variable(const std::string& name, const std::string& type = "") {
    s.Variables.Append(name, kestrel::VarType::Parse(type));
  }

  std::vector<std::string> ProgramText() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= s.ProgramLineCount; i++) lines.push_back(s.ProgramLines[i]);
    return lines;
  }
  std::vector<std::string> SubroutineText() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= s.SubroutineLineCount; i++) lines.push_back(s.SubroutineLines[i]);
    return lines;
  }
  // The body of a store row, as the driver would copy it.
  std::vector<std::string> Body(int row) const {
    std::vector<std::string> lines;
    int first = s.Subroutines.At(row).first;
    int last = s.Subroutines.At(row).last;
    for (int i = first; i <= last; i++) lines.push_back(s.SubroutineLines[i]);
    return lines;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (int i = 1; i <= s.ErrorCount; i++) errors.push_back(s.ErrorMessages[i]);
    return errors;
  }
  // The required routines as "label row" texts, in list order.
  std::vector<std::string> Required() const {
    std::vector<std::string> rows;
    for (const kestrel::RequiredRoutine& entry : s.Subroutines.Required())
      rows.push_back(entry.label + " " + kestrel::IntText(entry.row));
    return rows;
  }
  std::vector<std::string> RequiredNames() const {
    std::vector<std::string> names;
    for (const kestrel::RequiredRoutine& entry : s.Subroutines.Required()) names.push_back(entry.label);
    return names;
  }
};

using Lines = std::vector<std::string>;

}  // namespace structure
