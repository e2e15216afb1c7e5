// The test bench: runs the built kestrel on a BASIC source in a fresh folder, assembles
// the output with gpasm and runs it in gpsim.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

// A folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
  bool timedOut = false;
};

// Runs a shell command in a folder, with a time limit; standard input is closed.
CommandResult RunCommand(const std::string& command, const std::string& dir, int timeoutSeconds = 60);
std::string ShellQuote(const std::string& text);

struct Compilation {
  CommandResult run;        // kestrel's console output and status
  std::string asmText;      // the .asm file, empty when none was written
  std::string errorLog;     // ERRORS.TXT, empty when none
  std::string asmPath;
};

// Writes source as dir/name and compiles it with kestrel (/NC plus extra switches).
// A compile that has not finished within 30 seconds counts as a hang.
Compilation Compile(const TempDir& dir, const std::string& source,
                    const std::string& name = "prog.bas", const std::string& switches = "");

struct Assembly {
  bool ok = false;
  std::string output;  // gpasm's messages
  std::string codPath;
};
// Assembles an .asm file with gpasm.
Assembly Assemble(const std::string& asmPath);

// Runs gpsim on a .cod file with the given script lines (without load and quit);
// returns what gpsim printed.
std::string Simulate(const std::string& codPath, const std::vector<std::string>& script,
                     const std::string& processor = "");

// The value of file register address in gpsim output of "reg(0x..)"; -1 when absent.
int RegisterValue(const std::string& gpsimOutput, int address);
// Reads several registers after running to BASPROGRAMEND (cycle limit given).
std::map<int, int> RunAndReadRegisters(const std::string& codPath, const std::vector<int>& addresses,
                                       long cycleLimit = 2000000, const std::string& processor = "");

// The address given to a variable in the equ block of an .asm text; -1 when absent.
int VariableAddress(const std::string& asmText, const std::string& name);

// Compiles, assembles and runs a program to its end; reads the named variables.
struct Run {
  Compilation compilation;
  Assembly assembly;
  std::string simOutput;
  std::map<std::string, int> values;  // variable name -> value, -1 when unknown
};
Run CompileAndRun(const TempDir& dir, const std::string& source, const std::vector<std::string>& variables,
                  long cycleLimit = 2000000, const std::string& processor = "");

}  // namespace bench
