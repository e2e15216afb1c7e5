// A compiler state set up for the front-end passes: a main file in a fresh folder, the
// folder as the data folder (include/lowlevel.dat, include/lowlevel/), and the console
// captured as plain text.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "tests/support/bench.h"

namespace kestrel {

class FrontEndFixture {
 public:
  explicit FrontEndFixture(const std::string& mainName = "prog.bas") : mainName_(mainName) {
    s.console = Console(out_, false);
    s.SourceFile = dir.File(mainName);
    s.SourceDir = dir.path();
    s.CompilerDir = dir.path();
    s.DataDir = dir.path();
    dir.Write("include/lowlevel.dat", "");
  }

  void WriteMain(const std::string& text) const { dir.Write(mainName_, text); }
  void Verbose() { s.Verbose = 1; }
  std::string Output() const { return out_.str(); }

  std::vector<std::string> Program() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= s.ProgramLineCount; i++) lines.push_back(s.ProgramLines[i]);
    return lines;
  }
  std::vector<std::string> SubroutineStore() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= s.SubroutineLineCount; i++) lines.push_back(s.SubroutineLines[i]);
    return lines;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= s.ErrorCount; i++) lines.push_back(s.ErrorMessages[i]);
    return lines;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> rows;
    for (int i = 1; i <= s.SourceFileCount; i++) rows.push_back(s.SourceFiles(i, 1));
    return rows;
  }

  bench::TempDir dir;
  CompilerState s;

 private:
  std::string mainName_;
  std::ostringstream out_;
};

}  // namespace kestrel
