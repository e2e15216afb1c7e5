/*
 * Runs BASIC programs through the real tool chain for the tests: the kestrel compiler, gpasm and
 * gpsim, each started as a shell command with a time limit. The stages hand over through files in
 * one folder that share the program's stem, such as .asm, .cod and .lst. RunProgram writes a gpsim
 * script, cuts the printed output apart at marker lines and parses registers, cycles and logged
 * writes from it. CompileAndSimulate chains the stages and stops at the first without a usable
 * result, so the later parts of a Run keep their defaults. Lookups of addresses and register
 * values answer -1 when nothing was found.
 */
#include "tests/support/bench.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace bench {

namespace fs = std::filesystem;

// mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated copy of
// the pattern. If it fails, the object falls back to /tmp itself.
TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "kestrel-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  char* made = mkdtemp(buffer.data());
  path_ = made ? made : "/tmp";
}

// The fallback /tmp is shared with other programs and must not be deleted. Errors while removing
// go into ec, so that a leftover file does not throw out of a destructor.
TempDir::~TempDir() {
  std::error_code ec;
  if (path_ != "/tmp") fs::remove_all(path_, ec);
}

// The name may contain folders, which are created first. Binary mode keeps the line ends exactly
// as the test wrote them.
void TempDir::Write(const std::string& name, const std::string& content) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << content;
}

// A file that cannot be opened reads as an empty string; use Exists to tell it from an empty file.
std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempDir::Exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

// Inside single quotes the shell takes everything literally except the quote itself. Each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

namespace {

// 4 MiB of kept output per command. The size is tested before a block is added, so the result can
// exceed this by less than one 4096-byte buffer.
constexpr size_t kOutputLimit = 4 << 20;

// Gives an empty string when the file is missing, which ChipRegisterAddresses uses to try the next
// folder.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Accepts both LF and CRLF line ends. A newline at the very end does not produce an extra empty
// line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The part of text between two marker lines printed by "echo"; "" when absent.
std::string Section(const std::string& text, const std::string& from, const std::string& to) {
  size_t a = text.find(from);
  if (a == std::string::npos) return "";
  a += from.size();
  // The end marker is searched only behind the start marker. If it is missing, the rest of the
  // text is returned, so cut-off output still yields what was printed.
  size_t b = text.find(to, a);
  return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Writes a gpsim command file beside the .cod and runs it; the script ends with two
// quits, since a script error swallows the line after it.
CommandResult RunGpsimScript(const std::string& codPath, const std::string& processor,
                             const std::vector<std::string>& script, int timeoutSeconds) {
  fs::path cod(codPath);
  const std::string scriptPath = (cod.parent_path() / "bench.stc").string();
  {
    // The inner block closes the stream, and so flushes the script to disk, before gpsim opens it.
    std::ofstream out(scriptPath);
    if (!processor.empty()) out << "processor " << processor << "\n";
    // The bare file name is enough because gpsim is started in the folder of the .cod file.
    out << "load \"" << cod.filename().string() << "\"\n";
    for (const std::string& line : script) out << line << "\n";
    out << "quit\nquit\n";
  }
  return RunCommand("gpsim -i -S disable -c bench.stc", cod.parent_path().string(), timeoutSeconds);
}

}  // namespace

// Standard input is /dev/null, so a tool that asks a question gets end of file instead of waiting.
// Error output is merged into the normal output. timeout ends the command after the given seconds
// and kills it 5 seconds later if it is still running.
CommandResult RunCommand(const std::string& command, const std::string& dir, int timeoutSeconds) {
  CommandResult result;
  std::string full = "cd " + ShellQuote(dir) + " && timeout -k 5 " + std::to_string(timeoutSeconds) +
                     " sh -c " + ShellQuote(command) + " </dev/null 2>&1";
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  // A runaway program can print without end: keep the start, drain the rest.
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    if (result.output.size() < kOutputLimit) result.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // -1 stands for a shell that did not exit normally, for example one ended by a signal.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // timeout exits with 124 when the limit was reached; 137 is 128 + 9, the status after a kill
  // signal. A command that returns one of these codes by itself is counted as timed out too.
  result.timedOut = result.status == 124 || result.status == 137;
  return result;
}

namespace {

// ERRORS.TXT holds the errors and then the warnings; a log of warnings alone (the
// compilation succeeded) leaves errorLog empty.
void SplitErrorLog(const std::string& log, Compilation& c) {
  std::istringstream lines(log);
  std::string line;
  bool anyError = false;
  while (std::getline(lines, line)) {
    if (line.find("Warning: ") != std::string::npos) {
      c.warnings += line + "\n";
      continue;
    }
    // The title line and blank lines say nothing about success. Any other line that is not a
    // warning counts as an error.
    const bool heading = line.rfind("KESTREL ", 0) == 0 || line.find_first_not_of(" \r") == std::string::npos;
    anyError = anyError || !heading;
  }
  // With at least one error the whole log is kept, headings and warnings included, so a warning
  // can appear in both fields.
  if (anyError) c.errorLog = log;
}

}  // namespace

// Turns a logged line into the form printed on the console: "prog.bas:12: Warning: text" becomes
// "prog.bas:12: warning: text". A line without file and line number is put behind a plain "error:
// ".
std::string PrintedMessage(const std::string& logged) {
  static const std::regex kPlace(R"(^([^ :]+:\d+): (Warning: )?)");
  std::smatch m;
  if (!std::regex_search(logged, m, kPlace)) return "error: " + logged;
  return m[1].str() + (m[2].matched ? ": warning: " : ": error: ") + m.suffix().str();
}

// The compiler runs inside the temporary folder and writes its results there. The switches are
// passed unquoted, so one string can hold several of them.
Compilation Compile(const TempDir& dir, const std::string& source, const std::string& name,
                    const std::string& switches) {
  Compilation c;
  dir.Write(name, source);
  c.run = RunCommand(ShellQuote(KESTREL_BINARY) + " /NC " + switches + " " + ShellQuote(name), dir.path(),
                     kCompileWatchdogSeconds);
  c.hung = c.run.timedOut;
  std::string base = name.substr(0, name.rfind('.'));
  // The path is set even if no .asm file was written; an empty asmText is the sign of that.
  c.asmPath = dir.File(base + ".asm");
  if (dir.Exists(base + ".asm")) c.asmText = dir.Read(base + ".asm");
  if (dir.Exists("ERRORS.TXT")) SplitErrorLog(dir.Read("ERRORS.TXT"), c);
  return c;
}

namespace {

// The start-up code of a chip with an oscillator calibration word calls it (call 0x3FF,
// then movwf OSCCAL). On a real chip that word holds a retlw from the factory; gpsim's
// program memory is blank there, so the bench programs one as the factory would (before
// the END line), with a value unlike OSCCAL's reset value 0x80, so a test sees the load. Other programs are left as they are.
void ProgramCalibrationWord(const fs::path& asmPath) {
  const std::string text = ReadFile(asmPath.string());
  static const std::regex call(R"(\n\s*call\s+(0x[0-9A-Fa-f]+)\s*\n\s*banksel\s+OSCCAL\s*\n)");
  static const std::regex end(R"(\n\s*END\s*\n?$)");
  std::smatch found, last;
  // Both places are needed: the call supplies the address for the ORG line, and the END line marks
  // where the word must go in, since gpasm ignores what follows END.
  if (!std::regex_search(text, found, call) || !std::regex_search(text, last, end)) return;
  // gpasm warns of any code in the word the chip keeps for the calibration.
  const std::string word =
      "\n\terrorlevel\t-220\n\tORG\t" + found[1].str() + "\n\tretlw\t0x94\n\terrorlevel\t+220";
  // The text is cut before END, the word is added and END is put back. The stream is a temporary
  // that closes at the end of this statement, so gpasm reads a complete file.
  std::ofstream(asmPath) << text.substr(0, last.position(0)) + word + last.str(0);
}

}  // namespace

Assembly Assemble(const std::string& asmPath) {
  Assembly a;
  fs::path p(asmPath);
  // The .cod path is filled in before anything runs, so its presence does not show that assembling
  // worked; ok does.
  a.codPath = (p.parent_path() / (p.stem().string() + ".cod")).string();
  if (!fs::exists(p)) {
    a.output = "no file " + asmPath;
    return a;
  }
  ProgramCalibrationWord(p);
  CommandResult r = RunCommand("gpasm " + ShellQuote(p.filename().string()), p.parent_path().string(), 60);
  a.output = r.output;
  // Success takes three things: exit status 0, no "Error" in the output and a .cod file on disk.
  // Warnings alone do not fail it.
  a.ok = r.status == 0 && r.output.find("Error") == std::string::npos && fs::exists(a.codPath);
  a.listing = ReadFile((p.parent_path() / (p.stem().string() + ".lst")).string());
  return a;
}

std::string Simulate(const std::string& codPath, const std::vector<std::string>& script,
                     const std::string& processor) {
  return RunGpsimScript(codPath, processor, script, 120).output;
}

// Reads the chip from the LIST directive, without an optional PIC prefix and in capitals: "LIST
// p=16f84" gives 16F84. Without such a line the result is empty.
std::string ListedChip(const std::string& asmText) {
  static const std::regex list(R"(^\s+LIST\s+p\s*=\s*(?:PIC)?([0-9A-Za-z]+))", std::regex::icase);
  for (const std::string& line : SplitLines(asmText)) {
    std::smatch m;
    if (std::regex_search(line, m, list)) return Upper(m[1].str());
  }
  return "";
}

// The 16F84A is simulated as a p16f84; other chips use their own name in lower case with a p in
// front.
std::string GpsimModel(const std::string& chip) {
  std::string model = "p" + Lower(chip);
  if (model == "p16f84a") return "p16f84";
  return model;
}

// Takes the addresses from the include file that gputils installs for the chip, trying two usual
// folders. If neither has it, the map is empty and Register answers -1 for all names but W.
std::map<std::string, int> ChipRegisterAddresses(const std::string& chip) {
  std::map<std::string, int> registers;
  std::string text;
  for (const char* dir : {"/usr/share/gputils/header/", "/usr/local/share/gputils/header/"}) {
    text = ReadFile(dir + ("p" + Lower(chip) + ".inc"));
    if (!text.empty()) break;
  }
  static const std::regex equ(R"(^(\w+)\s+EQU\s+H'([0-9A-Fa-f]+)')");
  // Bit names are defined with the same EQU form as registers. Tracking the section headings keeps
  // a bit number from being taken for a register address.
  bool inRegisters = false;
  for (const std::string& line : SplitLines(text)) {
    if (line.find("Register Files") != std::string::npos) inRegisters = true;
    else if (line.find("Bits") != std::string::npos && line.find("-----") != std::string::npos) inRegisters = false;
    std::smatch m;
    if (inRegisters && std::regex_search(line, m, equ))
      registers.emplace(Upper(m[1].str()), std::stoi(m[2].str(), nullptr, 16));
  }
  return registers;
}

// Each change is a pair of cycle and level, so {100, 1} and {200, 0} become "{ 100, 1, 200, 0 }".
// The pin name is part of the stimulus and node names, which keeps them apart when one script
// drives several pins.
std::vector<std::string> PinStimulus(const std::string& pin, const std::vector<std::pair<long, int>>& changes,
                                     int initialLevel, long period) {
  const std::string name = Lower(pin);
  // Without a period the pattern must not come round again within any run.
  const long every = period > 0 ? period : 1000000000000L;
  std::string edges = "{ ";
  for (size_t i = 0; i < changes.size(); i++)
    edges += (i ? ", " : "") + std::to_string(changes[i].first) + ", " + std::to_string(changes[i].second ? 1 : 0);
  edges += " }";
  return {"stimulus asynchronous_stimulus", "initial_state " + std::to_string(initialLevel ? 1 : 0),
          "start_cycle 0", "period " + std::to_string(every), edges, "name drive_" + name, "end",
          "node node_" + name, "attach node_" + name + " " + name + " drive_" + name};
}

// Finds the label in the symbol table of the listing, where a name is followed by eight hex
// digits: 0000002A gives 42. The label goes into the pattern unescaped, so it must be a plain
// identifier. Address 0 is a valid result, so test for -1.
int LabelAddress(const std::string& listing, const std::string& label) {
  const std::regex symbol("^" + label + R"(\s+([0-9A-Fa-f]{8})\s*$)");
  for (const std::string& line : SplitLines(listing)) {
    std::smatch m;
    if (std::regex_search(line, m, symbol)) return std::stoi(m[1].str(), nullptr, 16);
  }
  return -1;
}

// A register holds 0 to 255, so -1 cannot be mistaken for a value. It means that the dump had no
// readable cell at this address.
int Simulation::Ram(int address) const {
  auto it = ram.find(address);
  return it == ram.end() ? -1 : it->second;
}

// W is handled apart because it was read by its own gpsim command and has no address in the
// register map.
int Simulation::Register(const std::string& name) const {
  const std::string upper = Upper(name);
  if (upper == "W") return w;
  auto it = registerAddresses.find(upper);
  return it == registerAddresses.end() ? -1 : Ram(it->second);
}

// A missing register must be caught before shifting, since -1 has every bit set and would read as
// a high pin.
int Simulation::Pin(const std::string& port, int bit) const {
  int value = Register(port);
  if (value < 0 || bit < 0 || bit > 7) return -1;
  return (value >> bit) & 1;
}

// Gives the values in the order they were logged. Only registers listed in the logWrites option
// can appear here.
std::vector<int> Simulation::WritesTo(const std::string& reg) const {
  std::vector<int> values;
  for (const RegisterWrite& w : writes)
    if (w.reg == Lower(reg)) values.push_back(w.value);
  return values;
}

namespace {

// The script echoes these lines between its commands, and the parser cuts the output at the same
// texts. They have to be strings that gpsim does not print on its own.
const char* const kStopped = "@@bench-stopped";
const char* const kDump = "@@bench-dump";
const char* const kRegisters = "@@bench-registers";
const char* const kEnd = "@@bench-end";

// A row holds its start address and up to 16 cells. A cell that is not two hex digits is left out
// but still counted: "0020: 05 -- 1f" sets addresses 32 and 34 and leaves 33 unset. Stopping after
// 16 cells ignores text at the end of a row.
void ParseDump(const std::string& dump, std::map<int, int>& ram) {
  static const std::regex row(R"(^([0-9a-fA-F]{4}):\s+(.*)$)");
  for (const std::string& line : SplitLines(dump)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    int base = std::stoi(m[1].str(), nullptr, 16);
    std::istringstream cells(m[2].str());
    std::string cell;
    for (int i = 0; i < 16 && cells >> cell; i++) {
      if (cell.size() == 2 && std::isxdigit(static_cast<unsigned char>(cell[0])) &&
          std::isxdigit(static_cast<unsigned char>(cell[1])))
        ram[base + i] = std::stoi(cell, nullptr, 16);
    }
  }
}

// Returns the first group of the match, or -1 without a match. Base 0 accepts both 0x1F and
// decimal digits; hex digits without a prefix need base 16.
long FirstNumberBefore(const std::string& text, const std::regex& pattern, int base = 0) {
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) return -1;
  return std::stol(m[1].str(), nullptr, base);
}

void ParseWriteLog(const std::string& log, std::vector<RegisterWrite>& writes) {
  static const std::regex cycleLine(R"(^0x([0-9A-Fa-f]+)\s)");
  // gpsim prints a "?" for a hex digit whose bits include unimplemented or floating
  // input pins (GPIO of the PIC12F675: 0x00?4); such a digit is read as 0, so a test
  // that logs a port makes the pins it looks at outputs, with their neighbours.
  static const std::regex wrote(R"(Wrote:\s*0x([0-9A-Fa-f?]+)\s+to\s+(\w+)\()");
  // The cycle carries over to lines that show none of their own. The all-ones cycle of the reset
  // becomes -1 as a signed number and is then raised to 0.
  long cycle = 0;
  for (const std::string& line : SplitLines(log)) {
    std::smatch m;
    // gpsim logs the writes of the reset itself at cycle 0xFFFFFFFFFFFFFFFF.
    if (std::regex_search(line, m, cycleLine)) cycle = std::max(0L, static_cast<long>(std::stoull(m[1].str(), nullptr, 16)));
    if (!std::regex_search(line, m, wrote)) continue;
    std::string digits = m[1].str();
    std::replace(digits.begin(), digits.end(), '?', '0');
    RegisterWrite w{cycle, Lower(m[2].str()), std::stoi(digits, nullptr, 16)};
    // gpsim logs the last instruction before a breakpoint a second time, with the same
    // cycle: one instruction never writes one register twice in one cycle.
    bool repeated = false;
    // The list grows in log order, so looking back can stop at the first entry with another cycle.
    for (auto o = writes.rbegin(); o != writes.rend() && o->cycle == w.cycle; ++o)
      repeated = repeated || (o->reg == w.reg && o->value == w.value);
    if (repeated) continue;
    writes.push_back(w);
  }
}

}  // namespace

// The .asm and .lst files must lie beside the .cod file: the first names the chip, the second
// gives the address of the end label. On failure, problem holds the reason and the fields not yet
// filled keep their defaults.
Simulation RunProgram(const std::string& codPath, const SimOptions& options) {
  Simulation sim;
  fs::path cod(codPath);
  if (!fs::exists(cod)) {
    sim.problem = "no file " + codPath;
    return sim;
  }
  const std::string stem = (cod.parent_path() / cod.stem()).string();
  const std::string chip = ListedChip(ReadFile(stem + ".asm"));
  sim.registerAddresses = ChipRegisterAddresses(chip);
  std::string processor = options.processor;
  // A processor is named in the script only if the caller asks for one or gpsim has no model under
  // the chip's own name, as with the 16F84A.
  if (processor.empty() && !chip.empty() && GpsimModel(chip) != "p" + Lower(chip)) processor = GpsimModel(chip);
  const int endLabel = LabelAddress(ReadFile(stem + ".lst"), "BASPROGRAMEND");

  std::vector<std::string> script = options.setup;
  const std::string logPath = (cod.parent_path() / "bench-writes.log").string();
  if (!options.logWrites.empty()) {
    // An old log in the same folder would otherwise be read as the writes of this run if gpsim
    // wrote none.
    fs::remove(logPath);
    script.push_back("log on \"" + fs::path(logPath).filename().string() + "\"");
    for (const std::string& reg : options.logWrites) script.push_back("log w " + Lower(reg));
  }
  const bool endsAtReset = endLabel == 0 && options.stopAtEnd;
  // The cycle limit ends programs that never reach their end label. A program that starts at that
  // label needs just one cycle, enough to have registers to read.
  script.push_back("break c " + std::to_string(endsAtReset ? 1 : options.cycleLimit));
  // Without the label in the listing no breakpoint can be set, and the cycle limit alone stops the
  // run.
  if (options.stopAtEnd && endLabel >= 0) script.push_back("break e BASPROGRAMEND");
  for (const std::string& line : {std::string("run"), "echo " + std::string(kStopped), std::string("cycles"),
                                  "echo " + std::string(kDump), std::string("dump"),
                                  "echo " + std::string(kRegisters), std::string("W"), std::string("pc"),
                                  "echo " + std::string(kEnd)})
    script.push_back(line);
  if (!options.logWrites.empty()) script.push_back("log off");

  CommandResult r = RunGpsimScript(codPath, processor, script, options.timeoutSeconds);
  sim.output = r.output;
  sim.timedOut = r.timedOut;
  const std::string& out = sim.output;
  if (sim.timedOut) {
    sim.problem = "gpsim did not finish within " + std::to_string(options.timeoutSeconds) + " s";
    return sim;
  }
  // The last marker is missing if gpsim stopped partway through the script, so partial output is
  // not parsed as a result.
  if (out.find("running...") == std::string::npos || out.find(kEnd) == std::string::npos) {
    sim.problem = "gpsim did not run the program:\n" + out;
    return sim;
  }
  // The reason for the stop is looked for only in the text before the first marker, so later
  // output cannot be confused with it.
  const std::string beforeStop = out.substr(0, out.find(kStopped));
  sim.hitCycleLimit = beforeStop.find("cycle break") != std::string::npos;
  // gpsim prints the count as "1234 = 0x4d2"; the decimal part is taken.
  sim.cycles = FirstNumberBefore(Section(out, kStopped, kDump), std::regex(R"((\d+) = 0x[0-9A-Fa-f]+)"));
  ParseDump(Section(out, kDump, kRegisters), sim.ram);
  const std::string regs = Section(out, kRegisters, kEnd);
  sim.w = static_cast<int>(FirstNumberBefore(regs, std::regex(R"(W = (0x[0-9A-Fa-f]+))")));
  sim.pc = static_cast<int>(FirstNumberBefore(regs, std::regex(R"(pc = (0x[0-9A-Fa-f]+))")));
  // Some models (the PIC16F73/74, 16C63/65/71/72/73) reject the W command, which swallows
  // the pc command after it: the dump's "PC = 33" tells the same.
  if (sim.pc < 0)
    sim.pc = static_cast<int>(FirstNumberBefore(Section(out, kDump, kRegisters), std::regex(R"(PC\s+=\s+([0-9A-Fa-f]+))"), 16));
  // The program counter must stand on the label, and gpsim must also have reported a breakpoint
  // before the stop marker.
  sim.reachedEnd = endLabel >= 0 && sim.pc == endLabel && beforeStop.find("Hit a Breakpoint") != std::string::npos;
  // A program with no code before its end label starts there: gpsim does not stop at a
  // breakpoint on the instruction it starts with, so the end is reached at cycle 0.
  if (endsAtReset) {
    sim.reachedEnd = true;
    sim.hitCycleLimit = false;
    sim.cycles = 0;
  }
  if (!options.logWrites.empty()) ParseWriteLog(ReadFile(logPath), sim.writes);
  // ok means that the results could be read, not that the program reached its end. W and pc are
  // not required, because some models do not print them this way.
  sim.ok = sim.cycles >= 0 && !sim.ram.empty();
  if (!sim.ok) sim.problem = "gpsim's results could not be read:\n" + out;
  return sim;
}

// Address 12 is looked for first as REG00C[...] = $05, then as [0x00c] = with or without a $ or 0x
// prefix. The value is read as hex in both forms; -1 means neither was printed.
int RegisterValue(const std::string& output, int address) {
  char pattern[64];
  std::snprintf(pattern, sizeof pattern, "REG%03X\\[[^\\]]*\\] = \\$([0-9A-Fa-f]+)", address);
  std::smatch m;
  std::regex re(pattern, std::regex::icase);
  if (std::regex_search(output, m, re)) return std::stoi(m[1].str(), nullptr, 16);
  // gpsim names registers it knows (such as "reg(0x0c)" printing "REG00C" or a symbol).
  std::snprintf(pattern, sizeof pattern, "\\[0x%0*x\\] = \\$?(?:0x)?([0-9A-Fa-f]+)", 3, address);
  std::regex alt(pattern, std::regex::icase);
  if (std::regex_search(output, m, alt)) return std::stoi(m[1].str(), nullptr, 16);
  return -1;
}

// The breakpoints are set before run and the register reads follow it, so the values are those at
// the stop. Each address gets an entry, with -1 for one that was not printed.
std::map<int, int> RunAndReadRegisters(const std::string& codPath, const std::vector<int>& addresses,
                                       long cycleLimit, const std::string& processor) {
  std::vector<std::string> script = {"break e BASPROGRAMEND", "break c " + std::to_string(cycleLimit), "run"};
  for (int a : addresses) {
    char line[32];
    std::snprintf(line, sizeof line, "reg(0x%02x)", a);
    script.push_back(line);
  }
  std::string out = Simulate(codPath, script, processor);
  std::map<int, int> values;
  for (int a : addresses) values[a] = RegisterValue(out, a);
  return values;
}

int VariableAddress(const std::string& asmText, const std::string& name) {
  // "NAME<tab>equ<tab>12"; names compare without regard to case, as the compiler merges them.
  // A name that the chip's include file or the assembler uses is written NAME? instead.
  const std::string wanted = Upper(name);
  for (const std::string& line : SplitLines(asmText)) {
    std::istringstream words(line);
    std::string first, equ, value;
    // Lines with fewer than three words cannot be a definition and are passed over.
    if (!(words >> first >> equ >> value)) continue;
    if ((Upper(first) != wanted && Upper(first) != wanted + "?") || Lower(equ) != "equ") continue;
    // A matching name whose value does not start with a digit, such as another symbol, has no
    // address to read, so the search ends with -1.
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value[0]))) return -1;
    return std::atoi(value.c_str());
  }
  return -1;
}

// Covers compiling and assembling only; whether the simulation went well is in sim.
bool Run::Built() const {
  return !compilation.hung && !compilation.asmText.empty() && assembly.ok;
}

int Run::Variable(const std::string& name) const {
  int address = VariableAddress(compilation.asmText, name);
  return address < 0 ? -1 : sim.Ram(address);
}

// The compiler keeps the high byte in a second variable with the suffix _H. With 4 in the low byte
// and 3 in the high one the result is 4 + 256 * 3 = 772. If either half is missing, the result is
// -1.
int Run::Word(const std::string& name) const {
  int low = Variable(name), high = Variable(name + "_H");
  return low < 0 || high < 0 ? -1 : low + 256 * high;
}

// Collects what each stage had to say, in order. The gpasm output and the assembler text appear
// only if an .asm file exists but did not assemble. The result is empty when no stage left
// anything to report.
std::string Run::Diagnosis() const {
  std::string d;
  if (compilation.hung)
    d += "kestrel did not finish within " + std::to_string(kCompileWatchdogSeconds) + " s\n";
  if (!compilation.run.output.empty()) d += "kestrel:\n" + compilation.run.output + "\n";
  if (!compilation.errorLog.empty()) d += "ERRORS.TXT:\n" + compilation.errorLog + "\n";
  if (compilation.asmText.empty()) d += "no .asm file written\n";
  else if (!assembly.ok) d += "gpasm:\n" + assembly.output + "\n.asm:\n" + compilation.asmText + "\n";
  if (!sim.problem.empty()) d += "gpsim: " + sim.problem + "\n";
  return d;
}

// The run continues as long as an .asm file was written, even if errors were logged, so callers
// that need a clean compilation must check that separately.
Run CompileAndSimulate(const TempDir& dir, const std::string& source, const SimOptions& options,
                       const std::string& switches) {
  Run r;
  r.compilation = Compile(dir, source, "prog.bas", switches);
  if (r.compilation.asmText.empty()) return r;
  r.assembly = Assemble(r.compilation.asmPath);
  if (!r.assembly.ok) return r;
  r.sim = RunProgram(r.assembly.codPath, options);
  r.simOutput = r.sim.output;
  return r;
}

Run CompileAndRun(const TempDir& dir, const std::string& source, const std::vector<std::string>& variables,
                  long cycleLimit, const std::string& processor) {
  SimOptions options;
  options.cycleLimit = cycleLimit;
  options.processor = processor;
  Run r = CompileAndSimulate(dir, source, options);
  // Each requested name gets an entry, so a variable missing from the assembler text, or a program
  // that never ran, shows as -1 rather than as 0.
  for (const std::string& v : variables) r.values[v] = r.Variable(v);
  return r;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, bool recursive) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (recursive) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
  } else {
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The order of directory entries is unspecified, so sorting makes it repeatable. A folder that
  // cannot be opened gives an empty list, since its error goes into ec.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace bench
