#include "compiler/driver/simulate.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "compiler/chip/indirect.h"
#include "compiler/chip/startup.h"
#include "compiler/commands/arrays.h"
#include "compiler/driver/assemble.h"
#include "compiler/driver/files.h"
#include "compiler/driver/report.h"
#include "compiler/driver/writer.h"
#include "compiler/driver/text.h"
#include "compiler/driver/usernames.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// "PORTB.0" gives "portb0", "GPIO.2" "gpio2"; "" for anything else.
std::string GpsimPinName(const std::string& pin) {
  static const std::regex kPin(R"(^(PORT[A-E]|GPIO)\.([0-7])$)", std::regex::icase);
  std::smatch m;
  if (!std::regex_match(pin, m, kPin)) return "";
  return LCase(m[1].str()) + m[2].str();
}

// "pin PORTB.0 = 1 at 3000, 0 at 5000"; false when it is not of that form.
bool ReadPinLine(const std::string& text, PinStimulus& stimulus) {
  static const std::regex kLine(R"(^PIN\s+(\S+)\s*=\s*(.*)$)", std::regex::icase);
  static const std::regex kChange(R"(^\s*([01])\s+AT\s+(\d+)\s*$)", std::regex::icase);
  std::smatch m;
  if (!std::regex_match(text, m, kLine)) return false;
  stimulus.pin = GpsimPinName(m[1].str());
  if (stimulus.pin.empty()) return false;
  std::istringstream changes(m[2].str());
  std::string change;
  while (std::getline(changes, change, ',')) {
    std::smatch c;
    if (!std::regex_match(change, c, kChange)) return false;
    stimulus.changes.push_back({std::stol(c[2].str()), std::stoi(c[1].str())});
  }
  return !stimulus.changes.empty();
}

}  // namespace

RunSettings ReadRunSettings(const std::vector<std::string>& sourceLines) {
  static const std::regex kCycles(R"(^CYCLES\s+(\d{1,12})$)", std::regex::icase);
  RunSettings settings;
  for (const std::string& raw : sourceLines) {
    const std::string line = Trim(raw);
    if (UCase(line.substr(0, 5)) != "'RUN:") continue;
    const std::string text = Trim(line.substr(5));
    std::smatch m;
    PinStimulus stimulus;
    if (std::regex_match(text, m, kCycles)) settings.cycleLimit = std::stol(m[1].str());
    else if (ReadPinLine(text, stimulus)) settings.stimuli.push_back(stimulus);
    else settings.faults.push_back(line);
  }
  return settings;
}

namespace {

// The addresses of the labels in a gpasm listing's symbol table, by upper-case name.
std::map<std::string, int> ListedLabels(const std::string& listingPath) {
  std::map<std::string, int> labels;
  std::vector<std::string> lines;
  if (!ReadTextLines(listingPath, lines)) return labels;
  static const std::regex kSymbol(R"(^(\w+)\s+([0-9A-Fa-f]{8})\s*$)");
  std::smatch m;
  for (const std::string& line : lines)
    if (std::regex_match(line, m, kSymbol)) labels.emplace(UCase(m[1].str()), std::stoi(m[2].str(), nullptr, 16));
  return labels;
}

// A variable the user wrote: not the compiler's own, not the high byte of a word.
bool IsUserVariable(const CompilerState& s, int i) {
  const std::string upper = UCase(s.Variables.NameAt(i));
  if (upper.empty() || upper.rfind("SYS", 0) == 0 || upper.rfind("DELAYTEMP", 0) == 0 || upper == "STRINGPOINTER")
    return false;
  return !(upper.size() > 2 && upper.compare(upper.size() - 2, 2, "_H") == 0);
}

int VariableIndex(const CompilerState& s, const std::string& name) { return s.Variables.FindNoCase(name); }

// The chip's ports, in order (PORTA to PORTE, GPIO).
std::vector<std::string> Ports(const CompilerState& s) {
  std::vector<std::string> ports;
  for (const char* port : {"PORTA", "PORTB", "PORTC", "PORTD", "PORTE", "GPIO"})
    for (int r = 1; r <= s.ChipRegisterCount; r++)
      if (UCase(Trim(s.ChipRegisters(r, 1))) == port) {
        ports.push_back(port);
        break;
      }
  return ports;
}

// The elements shown of an array: the first kArrayElementsShown.
constexpr int kArrayElementsShown = 32;

// The RAM address that gpsim reads for a byte of an array: an array in the enhanced
// core's linear memory names its bytes by their linear addresses.
int ElementByteAddress(int address) { return address >= kLinearMemoryBase ? BankedAddress(address) : address; }

// The addresses of the elements shown of every array.
std::vector<int> ArrayElementAddresses(const CompilerState& s) {
  std::vector<int> addresses;
  for (int r = 1; r <= s.Arrays.Count(); r++) {
    const int first = s.Arrays.At(r).address, size = s.Arrays.At(r).bytes;
    const int shownBytes = std::min(size, kArrayElementsShown * ElementWidth(s, r));
    for (int k = 0; k < shownBytes; k++) addresses.push_back(ElementByteAddress(first + k));
  }
  return addresses;
}

std::string Hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

std::string StimulusScript(const PinStimulus& p, int n) {
  std::string script = "stimulus asynchronous_stimulus\ninitial_state 0\nstart_cycle 0\n{ ";
  for (size_t k = 0; k < p.changes.size(); k++)
    script += (k ? ", " : "") + IntText(p.changes[k].first) + ", " + IntText(p.changes[k].second);
  const std::string name = "kestrelpin" + IntText(n);
  return script + " }\nname " + name + "\nend\nnode " + name + "node\nattach " + name + "node " + p.pin + " " + name +
         "\n";
}

struct Stop {
  bool ran = false;
  long cycles = -1;
  int pc = -1;
  std::map<std::string, int> values;  // "R <address>" and port names -> value
  std::string output;
};

// A program with no code before its end label starts there (at the reset address): gpsim
// does not stop at a breakpoint on the instruction it starts with, and the program has
// ended before its first cycle.
bool EndsAtReset(const std::map<std::string, int>& labels) {
  const auto end = labels.find("BASPROGRAMEND");
  return end != labels.end() && end->second == 0;
}

// The gpsim script: the stimuli, a break at the end and at each ASSERT marker, the cycle
// limit, then the registers and ports read back between markers.
std::string RunScript(const CompilerState& s, const std::string& codPath, const RunSettings& settings,
                      const std::map<std::string, int>& labels) {
  std::ostringstream script;
  if (UCase(s.ChipName) == "16F84A") script << "processor p16f84\n";  // gpsim has no 16F84A
  script << "load \"" << codPath << "\"\n";
  for (size_t n = 0; n < settings.stimuli.size(); n++) script << StimulusScript(settings.stimuli[n], int(n + 1));
  for (const auto& [name, address] : labels)
    if (name == "BASPROGRAMEND" || name.rfind("SYSASSERTFAILED", 0) == 0) script << "break e " << Hex(address) << "\n";
  script << "break c " << (EndsAtReset(labels) ? 1 : settings.cycleLimit) << "\nrun\necho ==KESTREL STOP\npc\ncycles\n";
  for (int i = 1; i <= s.Variables.Count(); i++)
    script << "echo ==R " << s.VariableAddresses[i] << "\nreg(" << Hex(s.VariableAddresses[i]) << ")\n";
  for (int address : ArrayElementAddresses(s))
    script << "echo ==R " << address << "\nreg(" << Hex(address) << ")\n";
  for (const std::string& port : Ports(s)) script << "echo ==R " << port << "\n" << LCase(port) << "\n";
  script << "echo ==KESTREL END\nquit\nquit\n";
  return script.str();
}

Stop ReadStop(const std::string& output) {
  Stop stop;
  stop.output = output;
  const size_t at = output.find("==KESTREL STOP");
  if (at == std::string::npos || output.find("==KESTREL END") == std::string::npos) return stop;
  std::istringstream lines(output.substr(at));
  std::string line, pending;
  static const std::regex kPc(R"(^pc = 0x([0-9A-Fa-f]+))"), kCycles(R"(^(\d+) = 0x)");
  static const std::regex kValue(R"(= \$([0-9A-Fa-f]+)|= 0x([0-9A-Fa-f]+))");
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, kPc)) stop.pc = std::stoi(m[1].str(), nullptr, 16);
    else if (stop.cycles < 0 && std::regex_search(line, m, kCycles)) stop.cycles = std::stol(m[1].str());
    else if (line.rfind("==R ", 0) == 0) pending = line.substr(4);
    else if (!pending.empty() && std::regex_search(line, m, kValue)) {
      stop.values[pending] = std::stoi(m[1].matched ? m[1].str() : m[2].str(), nullptr, 16);
      pending.clear();
    }
  }
  stop.ran = stop.pc >= 0;
  return stop;
}

std::string Binary(int value) {
  std::string bits;
  for (int b = 7; b >= 0; b--) bits += (value >> b & 1) ? '1' : '0';
  return bits;
}

int ValueAt(const Stop& stop, int address) {
  auto found = stop.values.find(IntText(address));
  return found == stop.values.end() ? -1 : found->second;
}

// The element of width bytes at address, low byte first; -1 when a byte is unknown.
long long ElementValueAt(const Stop& stop, int address, int width) {
  long long value = 0;
  for (int b = width - 1; b >= 0; b--) {
    const int byte = ValueAt(stop, ElementByteAddress(address + b));
    if (byte < 0) return -1;
    value = value * 256 + byte;
  }
  return value;
}

// "INTEGER" or "LONG" for a variable declared so, else "".
std::string DeclaredWideType(const CompilerState& s, const std::string& name) {
  return VarType(s.Variables.DeclaredWideKind(name)).Text();
}

// NAME_U or NAME_E beside a LONG NAME.
bool IsHigherByteOfLong(const CompilerState& s, const std::string& name) {
  const std::string upper = UCase(name);
  if (upper.size() < 3 || (upper.compare(upper.size() - 2, 2, "_U") != 0 && upper.compare(upper.size() - 2, 2, "_E") != 0))
    return false;
  return DeclaredWideType(s, name.substr(0, name.size() - 2)) == "LONG";
}

// The value of variable row i (named name in the program) from its bytes; none when a
// byte is unknown.
std::optional<long long> ShownValue(const CompilerState& s, const Stop& stop, int i, const std::string& name) {
  const std::string type = DeclaredWideType(s, name);
  std::vector<std::string> higher = {"_H"};
  if (type == "LONG") higher = {"_H", "_U", "_E"};
  long long value = ValueAt(stop, s.VariableAddresses[i]);
  if (value < 0) return std::nullopt;
  for (size_t k = 0; k < higher.size(); k++) {
    const int row = VariableIndex(s, name + higher[k]);
    if (row == 0) break;
    const int byte = ValueAt(stop, s.VariableAddresses[row]);
    if (byte < 0) return std::nullopt;
    value += static_cast<long long>(byte) << (8 * (k + 1));
  }
  if (type == "INTEGER" && value >= 32768) value -= 65536;
  return value;
}

void PrintVariablesAndPins(CompilerState& s, const Stop& stop) {
  Console& c = s.console;
  c.PrintLine("Variables:");
  for (int i = 1; i <= s.Variables.Count(); i++) {
    if (!IsUserVariable(s, i)) continue;
    // A word is the pair NAME and NAME_H (a clashing NAME? keeps NAME_H), a LONG
    // NAME, NAME_H, NAME_U and NAME_E; an INTEGER is shown with its sign.
    const std::string name = ProgramName(s.Variables.NameAt(i));
    if (IsHigherByteOfLong(s, name)) continue;
    const std::optional<long long> value = ShownValue(s, stop, i, name);
    c.PrintLine("     " + name + " = " + (value ? IntText(*value) : std::string("?")));
  }
  for (int r = 1; r <= s.Arrays.Count(); r++) {
    const ArrayRecord& array = s.Arrays.At(r);
    const int width = ElementWidth(s, r);
    const int first = array.address, size = array.bytes / width;
    std::string elements;
    for (int k = 0; k < size && k < kArrayElementsShown; k++) {
      long long value = ElementValueAt(stop, first + k * width, width);
      const bool unknown = value < 0;
      if (array.element.kind == VariableKind::Integer && value >= 32768) value -= 65536;
      elements += (k ? ", " : "") + (unknown ? std::string("?") : std::to_string(value));
    }
    if (size > kArrayElementsShown) elements += ", ...";
    c.PrintLine("     " + array.name + "() = " + elements);
  }
  c.PrintLine("Pins:");
  for (const std::string& port : Ports(s)) {
    auto found = stop.values.find(port);
    c.PrintLine("     " + port + " = " + (found == stop.values.end() ? std::string("?") : Binary(found->second)));
  }
}

std::string Duration(const CompilerState& s, long cycles) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g ms", cycles * 4.0 / (s.ChipMHz > 0 ? s.ChipMHz : 4) / 1000);
  return IntText(cycles) + " cycles (" + text + " at " + SingleText(s.ChipMHz) + " MHz)";
}

// The ASSERT whose marker stands at the address, 0 for none.
int FailedAssert(const std::map<std::string, int>& labels, int pc, int assertCount) {
  for (int n = 1; n <= assertCount; n++) {
    auto found = labels.find(UCase(AssertMarkerLabel(n)));
    if (found != labels.end() && found->second == pc) return n;
  }
  return 0;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

// gpsim as KESTREL_GPSIM names it, else as found on PATH.
std::string GpsimProgram() {
  const char* named = std::getenv("KESTREL_GPSIM");
  if (named && *named) return named;
  return FindProgram("gpsim");
}

// Runs the script in gpsim and returns what it printed.
std::string RunGpsim(const std::string& gpsim, const std::string& script) {
  char path[] = "/tmp/kestrel-run-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  close(fd);
  std::ofstream(path) << script;
  const std::string limit = FindProgram("timeout").empty() ? "" : "timeout 600 ";
  std::string output;
  RunCapturingOutput(limit + ShellQuoted(gpsim) + " -i -S disable -c " + ShellQuoted(path) + " </dev/null", output);
  std::remove(path);
  return output;
}

// The program as gpsim runs it: the assembled output, or, on a chip whose start-up calls
// the factory calibration word, a copy assembled in a folder of its own with that word
// programmed as the factory would (retlw with the middle value). gpsim's program memory is
// blank there, so the call would run on into the reset vector and start the program again.
class SimulatedCode {
 public:
  explicit SimulatedCode(const CompilerState& s) : cod_(WithExtension(s.HexPath, ".cod")) {
    const int word = CalibrationWord(s.Chip);
    if (word >= 0) AssembleWithCalibration(OutputFilePath(s), word);
    cod_ = std::filesystem::absolute(cod_).string();
  }
  ~SimulatedCode() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  SimulatedCode(const SimulatedCode&) = delete;
  SimulatedCode& operator=(const SimulatedCode&) = delete;

  const std::string& Cod() const { return cod_; }
  std::string Listing() const { return WithExtension(cod_, ".lst"); }

 private:
  void AssembleWithCalibration(const std::string& asmPath, int word) {
    std::vector<std::string> lines;
    const std::string gpasm = GpasmProgram();
    if (gpasm.empty() || !ReadTextLines(asmPath, lines)) return;
    auto end = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return UCase(Trim(l)) == "END"; });
    if (end == lines.rend()) return;
    char folder[] = "/tmp/kestrel-run-XXXXXX";
    if (!mkdtemp(folder)) return;
    folder_ = folder;
    // gpasm warns of code in the word kept for the calibration; here it stands for the chip.
    lines.insert(end.base() - 1, {"\terrorlevel\t-220", "\tORG\t" + Hex(word), "\tretlw\t0x80", "\terrorlevel\t+220"});
    const std::string copy = folder_ + "/" + std::filesystem::path(asmPath).filename().string();
    std::ofstream out(copy);
    for (const std::string& line : lines) out << line << "\n";
    out.close();
    std::string output;
    if (RunCapturingOutput(ShellQuoted(gpasm) + " -o " + ShellQuoted(WithExtension(copy, ".hex")) + " " + ShellQuoted(copy),
                           output) == 0)
      cod_ = WithExtension(copy, ".cod");
  }

  std::string cod_;
  std::string folder_;
};

}  // namespace

namespace {

// Prints how the run ended, and the failed ASSERT on standard error; returns the exit
// status.
int ReportOutcome(CompilerState& s, const Stop& stop, const std::map<std::string, int>& labels) {
  const int failed = FailedAssert(labels, stop.pc, static_cast<int>(s.Asserts.size()));
  const auto end = labels.find("BASPROGRAMEND");
  if (failed > 0) {
    const CompilerState::AssertSite& site = s.Asserts[failed - 1];
    s.console.PrintLine("The program stopped at a failed ASSERT after " + Duration(s, stop.cycles) + ".");
    s.diagnostics.PrintLine(DiagnosticLine(s, OriginText(s, site.origin), "error", "ASSERT failed: " + site.statement));
  } else if (EndsAtReset(labels)) {
    s.console.PrintLine("The program ended after " + Duration(s, 0) + ".");
  } else if (end != labels.end() && end->second == stop.pc) {
    s.console.PrintLine("The program ended after " + Duration(s, stop.cycles) + ".");
  } else {
    s.console.PrintLine("The program had not ended after " + Duration(s, stop.cycles) +
                        ", the cycle limit ('run: cycles N sets another).");
  }
  PrintVariablesAndPins(s, stop);
  return failed > 0 ? 1 : 0;
}

// The run settings of the main file, and of a file beside it named as the program with
// .run (prog.run: the same settings without 'run:, # for comments); the lines that
// cannot be read are warned of.
RunSettings MainFileRunSettings(CompilerState& s) {
  std::vector<std::string> source, side;
  ReadTextLines(SourceFileOpenPath(s, 1), source);
  if (ReadTextLines(WithExtension(SourceFileOpenPath(s, 1), ".run"), side))
    for (const std::string& line : side)
      if (!Trim(line).empty() && Trim(line)[0] != '#') source.push_back("'run: " + Trim(line));
  const RunSettings settings = ReadRunSettings(source);
  for (const std::string& fault : settings.faults)
    s.diagnostics.PrintLine(
        DiagnosticLine(s, "", "warning", "not a run setting (cycles N, pin PORTB.0 = 1 at 3000): " + fault));
  return settings;
}

}  // namespace

int RunProgramInSimulator(CompilerState& s) {
  const std::string gpsim = GpsimProgram();
  if (gpsim.empty()) {
    s.diagnostics.PrintLine(
        "kestrel: error: --run needs gpsim, the simulator, which is not installed (apt-get install gpsim)");
    return 1;
  }
  const RunSettings settings = MainFileRunSettings(s);
  const SimulatedCode code(s);
  const std::map<std::string, int> labels = ListedLabels(code.Listing());
  s.console.PrintLine();
  s.console.PrintLine("Running " + s.SourceFile + " in gpsim ...");
  const Stop stop = ReadStop(RunGpsim(gpsim, RunScript(s, code.Cod(), settings, labels)));
  if (!stop.ran) {
    s.diagnostics.PrintLine(
        DiagnosticLine(s, "", "error", "gpsim did not run the program: " + Left(Trim(stop.output), 400)));
    return 1;
  }
  return ReportOutcome(s, stop, labels);
}

}  // namespace kestrel
