#include "tests/support/bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace bench {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "kestrel-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  char* made = mkdtemp(buffer.data());
  path_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
  std::error_code ec;
  if (path_ != "/tmp") fs::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << content;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempDir::Exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

CommandResult RunCommand(const std::string& command, const std::string& dir, int timeoutSeconds) {
  CommandResult result;
  std::string full = "cd " + ShellQuote(dir) + " && timeout " + std::to_string(timeoutSeconds) +
                     " sh -c " + ShellQuote(command) + " </dev/null 2>&1";
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.timedOut = result.status == 124;
  return result;
}

Compilation Compile(const TempDir& dir, const std::string& source, const std::string& name,
                    const std::string& switches) {
  Compilation c;
  dir.Write(name, source);
  c.run = RunCommand(ShellQuote(KESTREL_BINARY) + " /NC " + switches + " " + ShellQuote(name), dir.path(), 30);
  std::string base = name.substr(0, name.rfind('.'));
  c.asmPath = dir.File(base + ".asm");
  if (dir.Exists(base + ".asm")) c.asmText = dir.Read(base + ".asm");
  if (dir.Exists("ERRORS.TXT")) c.errorLog = dir.Read("ERRORS.TXT");
  return c;
}

Assembly Assemble(const std::string& asmPath) {
  Assembly a;
  fs::path p(asmPath);
  CommandResult r = RunCommand("gpasm " + ShellQuote(p.filename().string()), p.parent_path().string(), 60);
  a.output = r.output;
  a.ok = r.status == 0 && r.output.find("Error") == std::string::npos;
  a.codPath = (p.parent_path() / (p.stem().string() + ".cod")).string();
  return a;
}

std::string Simulate(const std::string& codPath, const std::vector<std::string>& script,
                     const std::string& processor) {
  fs::path cod(codPath);
  std::string scriptPath = (cod.parent_path() / "bench.stc").string();
  {
    std::ofstream out(scriptPath);
    if (!processor.empty()) out << "processor " << processor << "\n";
    out << "load \"" << cod.filename().string() << "\"\n";
    for (const std::string& line : script) out << line << "\n";
    out << "quit\nquit\n";
  }
  CommandResult r = RunCommand("gpsim -i -S disable -c bench.stc", cod.parent_path().string(), 120);
  return r.output;
}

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
  std::istringstream in(asmText);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string prefix = name + "\tequ\t";
    if (line.rfind(prefix, 0) == 0) return std::atoi(line.c_str() + prefix.size());
  }
  return -1;
}

Run CompileAndRun(const TempDir& dir, const std::string& source, const std::vector<std::string>& variables,
                  long cycleLimit, const std::string& processor) {
  Run r;
  r.compilation = Compile(dir, source);
  if (r.compilation.asmText.empty()) return r;
  r.assembly = Assemble(r.compilation.asmPath);
  if (!r.assembly.ok) return r;
  std::vector<int> addresses;
  for (const std::string& v : variables) addresses.push_back(VariableAddress(r.compilation.asmText, v));
  std::vector<std::string> script = {"break e BASPROGRAMEND", "break c " + std::to_string(cycleLimit), "run"};
  for (int a : addresses) {
    char line[32];
    std::snprintf(line, sizeof line, "reg(0x%02x)", a < 0 ? 0 : a);
    script.push_back(line);
  }
  r.simOutput = Simulate(r.assembly.codPath, script, processor);
  for (size_t i = 0; i < variables.size(); i++)
    r.values[variables[i]] = addresses[i] < 0 ? -1 : RegisterValue(r.simOutput, addresses[i]);
  return r;
}

}  // namespace bench
