// The test bench: runs the built kestrel on a BASIC source in a fresh folder, assembles
// the output with gpasm and runs it in gpsim, then reads back what the program left:
// RAM by variable name, special registers by name, port pins, the cycle count and the
// writes to chosen registers with their cycles.
//
// Typical use:
//   bench::TempDir dir;
//   bench::Run r = bench::CompileAndSimulate(dir, "#CHIP 16F84, 4\nX = 5\n");
//   ASSERT_TRUE(r.Built()) << r.Diagnosis();
//   EXPECT_TRUE(r.sim.reachedEnd);
//   EXPECT_EQ(r.Variable("X"), 5);
//
// Case files (tests/cases/**/*.bas) are BASIC programs with their expected results in
// comment lines; see tests/support/cases.h.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A compile that has not finished after this long is a hang. The sanitizer build runs
// the compiler some ten to twenty times slower, so it gets more time.
#ifdef KESTREL_SANITIZED
inline constexpr int kCompileWatchdogSeconds = 240;
#else
inline constexpr int kCompileWatchdogSeconds = 30;
#endif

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
  std::string output;  // standard output and standard error together (at most 4 MiB kept)
  bool timedOut = false;
};

// Runs a shell command in a folder, with a time limit; standard input is closed.
CommandResult RunCommand(const std::string& command, const std::string& dir, int timeoutSeconds = 60);
std::string ShellQuote(const std::string& text);

struct Compilation {
  CommandResult run;        // kestrel's console output and status
  std::string asmText;      // the .asm file, empty when none was written
  std::string errorLog;     // ERRORS.TXT, empty when none or when it holds warnings only
  std::string warnings;     // the warning lines of ERRORS.TXT ("file:line: Warning: ...")
  std::string asmPath;
  bool hung = false;        // kestrel had not finished within the watchdog time
};

// A message of ERRORS.TXT ("prog.bas:3: Unknown command: FROB", "prog.bas:7: Warning:
// ...") as kestrel prints it on standard error away from a terminal ("prog.bas:3:
// error: Unknown command: FROB", "prog.bas:7: warning: ...").
std::string PrintedMessage(const std::string& logged);

// Writes source as dir/name and compiles it with kestrel (/NC plus extra switches).
// A compile that has not finished within the watchdog time counts as a hang.
Compilation Compile(const TempDir& dir, const std::string& source,
                    const std::string& name = "prog.bas", const std::string& switches = "");

struct Assembly {
  bool ok = false;
  std::string output;  // gpasm's messages
  std::string codPath;
  std::string listing;  // the .lst file
};
// Assembles an .asm file with gpasm; ok when gpasm reports no error.
Assembly Assemble(const std::string& asmPath);

// Runs gpsim on a .cod file with the given script lines (without load and quit);
// returns what gpsim printed.
std::string Simulate(const std::string& codPath, const std::vector<std::string>& script,
                     const std::string& processor = "");

// The chip named in the LIST line of an .asm text ("16F84A"), "" when none.
std::string ListedChip(const std::string& asmText);
// gpsim's model for a chip: "p" + the name in lower case; gpsim has no PIC16F84A, so
// that chip runs on the PIC16F84 model.
std::string GpsimModel(const std::string& chip);
// Special register names (upper case) and addresses from the installed gputils header
// of a chip; empty when there is none.
std::map<std::string, int> ChipRegisterAddresses(const std::string& chip);
// The address of a label in a gpasm listing's symbol table, -1 when absent.
int LabelAddress(const std::string& listing, const std::string& label);

// Script lines (for SimOptions::setup) that drive an input pin such as "portb0" or
// "gpio3": the pin starts at initialLevel and takes each (cycle, level) in turn; with
// period > 0 the pattern repeats every period cycles.
std::vector<std::string> PinStimulus(const std::string& pin, const std::vector<std::pair<long, int>>& changes,
                                     int initialLevel = 0, long period = 0);

struct SimOptions {
  long cycleLimit = 2000000;          // the run stops here at the latest
  bool stopAtEnd = true;              // also stop when execution reaches BASPROGRAMEND
  std::string processor;              // gpsim model; "" takes it from the program's LIST line
  std::vector<std::string> setup;     // script lines after load, before run (stimuli, ...)
  std::vector<std::string> logWrites; // registers (such as "portb") whose writes are logged
  int timeoutSeconds = 60;
};

struct RegisterWrite {
  long cycle = 0;
  std::string reg;  // lower case, as gpsim names it
  int value = 0;
};

struct Simulation {
  bool ok = false;           // gpsim loaded the program, ran it and printed the results
  std::string problem;       // why not, when !ok
  bool timedOut = false;
  bool reachedEnd = false;   // stopped at BASPROGRAMEND
  bool hitCycleLimit = false;
  long cycles = -1;          // cycle counter when stopped
  int pc = -1;
  int w = -1;
  std::map<int, int> ram;    // every file register gpsim shows: address -> value
  std::map<std::string, int> registerAddresses;  // special registers of the chip
  std::vector<RegisterWrite> writes;
  std::string output;        // everything gpsim printed

  // A file register by address; -1 when gpsim showed none there.
  int Ram(int address) const;
  // A special register by name ("PORTB", "trisb", "W"); -1 when unknown.
  int Register(const std::string& name) const;
  // One pin (bit) of a port register: 0 or 1, -1 when unknown.
  int Pin(const std::string& port, int bit) const;
  // The values written to a logged register, in order.
  std::vector<int> WritesTo(const std::string& reg) const;
};

// Runs a program in gpsim until BASPROGRAMEND or the cycle limit and reads everything
// back. The .asm beside the .cod names the chip; its .lst gives the labels.
Simulation RunProgram(const std::string& codPath, const SimOptions& options = {});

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
  Simulation sim;
  std::string simOutput;
  std::map<std::string, int> values;  // variable name -> value, -1 when unknown

  // Compiled without hanging, wrote an .asm, and gpasm assembled it without errors.
  bool Built() const;
  // Compiled without entries in ERRORS.TXT.
  bool CompiledCleanly() const { return compilation.errorLog.find_first_not_of(" \r\n") == std::string::npos; }
  // A byte variable's value after the run (by its equ line); -1 when unknown.
  int Variable(const std::string& name) const;
  // A word variable: name + 256 * name_H; -1 when unknown.
  int Word(const std::string& name) const;
  // What went wrong, for assertion messages: errors, gpasm output, gpsim's complaint.
  std::string Diagnosis() const;
};
Run CompileAndRun(const TempDir& dir, const std::string& source, const std::vector<std::string>& variables,
                  long cycleLimit = 2000000, const std::string& processor = "");
// The same with every simulation option; switches are added to kestrel's command line.
Run CompileAndSimulate(const TempDir& dir, const std::string& source, const SimOptions& options = {},
                       const std::string& switches = "");

// The files of a folder (and of the folders in it when recursive), sorted by path.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, bool recursive);

}  // namespace bench
