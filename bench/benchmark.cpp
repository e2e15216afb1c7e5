// The benchmark: compile speed and scale against gpasm, and the cost of generated code.
//
//     build/kestrel_benchmark [--quick | --cost | --costsuite]
//
// prints three tables. Compile speed: for generated programs of 500, 2,000, 4,000 and
// 40,000 lines, kestrel's median compile time and peak memory, gpasm's median time to
// assemble the output, their ratio, and the growth from 4,000 to 40,000 lines; the time
// to compile three programs of one construct repeated thousands of times. Code
// cost: for small programs on the PIC16F84, PIC16F877A and the enhanced-core PIC16F1823
// (--cost prints only this table), the program size in words
// (gpasm's listing), the cycles to run it (gpsim), and the cycles and words of the
// library routine it exercises. The code-cost suite (--costsuite prints only this
// table): for each program of bench/costsuite, written in BASIC and by hand in
// assembler for the PIC16F877A, the words and the cycles from reset to its end label of
// kestrel's output, optimised and with /O0, and of the hand-written version, with the
// ratios and totals. It only prints; it never fails on a figure.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/costsuite/programs.h"
#include "bench/program_generator.h"

namespace fs = std::filesystem;

namespace {

// What one child process left behind. The status is its exit code, or -1 when a signal ended it,
// so callers test for 0 and need not tell the failures apart.
struct Measured {
  double seconds = 0;
  long peakKiB = 0;
  int status = -1;
};

// Runs a program (argv) in dir with output to /dev/null; wall time and peak memory.
Measured RunMeasured(const std::vector<std::string>& argv, const std::string& dir) {
  Measured m;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  // The child changes to dir before the exec, so argv can name files relative to dir while the
  // benchmark keeps its own directory. Failures leave by _exit: fork copied any table text still
  // buffered in stdout, and a normal exit would flush that copy a second time.
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    FILE* null = std::fopen("/dev/null", "w");
    if (null) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 gives the resource usage of this one child. getrusage for all children would give the
  // largest peak so far, and a small program after a large one would show the large one's memory.
  wait4(pid, &status, 0, &usage);
  // The clock started before the fork, so process creation and program start-up are part of the
  // time.
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Linux reports ru_maxrss in KiB; the tables divide it by 1024.
  m.peakKiB = usage.ru_maxrss;
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return m;
}

// Takes the values by copy because it sorts them. The callers pass 3, 5 or 11 runs, so the middle
// element is exact: index 2 of 5. An even count would give the upper of the two middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// A file that cannot be opened reads as an empty string, so a missing listing or report looks like
// an empty one to the callers.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the command through the shell and returns what it wrote to stdout; stderr comes along only
// if the command redirects it. The exit status is dropped, so callers judge success by the text,
// and an empty string may also mean that popen failed.
std::string Capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Counts newline characters, so a last line without one is not counted.
int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// ---- compile speed ------------------------------------------------------------------------

struct SpeedRow {
  // Times are kept in seconds and turned into milliseconds when printed.
  int lines;
  double compile, assemble;
  long peakKiB;
  int asmLines, errors;
};

// Compiles the generated program runs times, then assembles the output of the last compile runs
// times. The times are medians, but the peak memory is the largest seen in any run.
SpeedRow MeasureSize(const std::string& kestrel, const std::string& dir, int lines, int runs) {
  std::string name = "bench" + std::to_string(lines);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the compiler opens it.
  std::ofstream(dir + "/" + name + ".bas") << kestrel_bench::GenerateProgram(lines);
  SpeedRow row{lines, 0, 0, 0, 0, 0};
  std::vector<double> compiles, assembles;
  for (int i = 0; i < runs; i++) {
    Measured m = RunMeasured({kestrel, "/NC", name + ".bas"}, dir);
    compiles.push_back(m.seconds);
    row.peakKiB = std::max(row.peakKiB, m.peakKiB);
  }
  std::string errors = fs::exists(dir + "/ERRORS.TXT") ? ReadFile(dir + "/ERRORS.TXT") : "";
  // An absent or empty report must give 0 without the subtraction, which would make it -3. A
  // report with 5 newlines gives 2.
  row.errors = errors.empty() ? 0 : CountLines(errors) - 3;
  row.asmLines = CountLines(ReadFile(dir + "/" + name + ".asm"));
  for (int i = 0; i < runs; i++) assembles.push_back(RunMeasured({"gpasm", "-q", name + ".asm"}, dir).seconds);
  row.compile = Median(compiles);
  row.assemble = Median(assembles);
  return row;
}

void PrintSpeedTable(const std::vector<SpeedRow>& rows) {
  std::printf("Compile speed (PIC16F877A programs from the generator; medians)\n\n");
  std::printf("| source lines | asm lines | kestrel ms | peak MB | gpasm ms | kestrel/gpasm | errors |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const SpeedRow& r : rows)
    std::printf("| %d | %d | %.1f | %.1f | %.1f | %.2f | %d |\n", r.lines, r.asmLines, r.compile * 1000,
                r.peakKiB / 1024.0, r.assemble * 1000, r.assemble > 0 ? r.compile / r.assemble : 0, r.errors);
  // Both pointers lead into rows, which does not change here. With --quick the 40,000-line row is
  // absent, at40k stays null and the growth line is left out.
  const SpeedRow* at4k = nullptr;
  const SpeedRow* at40k = nullptr;
  for (const SpeedRow& r : rows) {
    if (r.lines == 4000) at4k = &r;
    if (r.lines == 40000) at40k = &r;
  }
  if (at4k && at40k && at4k->compile > 0)
    std::printf("\nGrowth from 4,000 to 40,000 lines: compile %.1fx, gpasm %.1fx\n", at40k->compile / at4k->compile,
                at4k->assemble > 0 ? at40k->assemble / at4k->assemble : 0);
}

// The time to compile and assemble one small file, the everyday case.
void PrintSmallFileTime(const std::string& kestrel, const std::string& dir) {
  std::ofstream(dir + "/small.bas") << "#CHIP 16F84, 4\nDIR PORTB.0 OUT\nDO\nSET PORTB.0 ON\nWAIT 1 S\n"
                                       "SET PORTB.0 OFF\nWAIT 1 S\nLOOP\n";
  std::vector<double> compiles, assembles;
  // The two steps alternate, so each assembly reads the file that the compile just before it
  // wrote.
  for (int i = 0; i < 11; i++) {
    compiles.push_back(RunMeasured({kestrel, "/NC", "small.bas"}, dir).seconds);
    assembles.push_back(RunMeasured({"gpasm", "-q", "small.asm"}, dir).seconds);
  }
  std::printf("\nOne small file (blink, 9 lines), median of 11: kestrel %.1f ms, gpasm %.1f ms\n",
              Median(compiles) * 1000, Median(assembles) * 1000);
}

// One construct many times over: programs that once took the compiler far more than
// linear time. None fits the chip; the figure is the time to say so.
struct ShapeRow {
  const char* shape;
  std::string program;
};

void PrintShapeTable(const std::string& kestrel, const std::string& dir) {
  const ShapeRow shapes[] = {
      {"10,000 nested FOR loops (own variable, NEXT with its name)", kestrel_bench::GenerateNestedForLoops(10000, 2)},
      {"X = A + A + ... with 20,000 terms", kestrel_bench::GenerateLongSum(20000)},
      {"IF with 5,000 comparisons joined by AND", kestrel_bench::GenerateLongAndCondition(5000, false)},
  };
  std::printf("\nOne construct many times (medians of 3; none fits the chip)\n\n");
  std::printf("| program | source bytes | kestrel ms | peak MB | errors |\n|---|---:|---:|---:|---:|\n");
  int n = 0;
  // Each shape gets its own file name, written once and compiled three times. The exit status is
  // not looked at, because a program too large for the chip still has a time worth printing.
  for (const ShapeRow& shape : shapes) {
    const std::string name = "shape" + std::to_string(n++);
    std::ofstream(dir + "/" + name + ".bas") << shape.program;
    std::vector<double> compiles;
    long peakKiB = 0;
    for (int i = 0; i < 3; i++) {
      Measured m = RunMeasured({kestrel, "/NC", name + ".bas"}, dir);
      compiles.push_back(m.seconds);
      peakKiB = std::max(peakKiB, m.peakKiB);
    }
    std::string errors = fs::exists(dir + "/ERRORS.TXT") ? ReadFile(dir + "/ERRORS.TXT") : "";
    std::printf("| %s | %zu | %.1f | %.1f | %d |\n", shape.shape, shape.program.size(), Median(compiles) * 1000,
                peakKiB / 1024.0, errors.empty() ? 0 : CountLines(errors) - 3);
  }
}

// ---- generated-code cost ---------------------------------------------------------------------

struct CostCase {
  const char* work;
  const char* body;       // program lines after #CHIP
  // An empty baseline makes PrintCostTable skip the third build and print n/a for the work cycles.
  const char* baseline;   // the same program without the work measured, or ""
  const char* routine;    // library routine whose size is reported, or ""
};

// In the arithmetic, shift and comparison cases the baseline keeps the assignments and turns the
// last line into NC = NA. The difference in cycles is then the operation itself, with its operand
// passing and any library call, less one plain copy. A new case should keep its baseline equally
// close to its body.
const CostCase kCostCases[] = {
    {"blink (SET and WAIT 1 S, one period)", "DIR PORTB.0 OUT\nSET PORTB.0 ON\nWAIT 1 S\nSET PORTB.0 OFF\nWAIT 1 S\n", "", "Delay_S"},
    {"8-bit counter loop to 100", "DIM COUNTER AS BYTE\nFOR COUNTER = 1 TO 100\nNEXT\n", "", ""},
    {"16-bit sum of an 8-byte array", "DIM SUM AS WORD\nDIM VALUES(9)\nFOR I = 1 TO 8\nVALUES(I) = I * 30\nNEXT\nSUM = 0\nFOR I = 1 TO 8\nSUM = SUM + VALUES(I)\nNEXT\n", "", ""},
    {"8x8 multiply", "NA = 213\nNB = 187\nNC = NA * NB\n", "NA = 213\nNB = 187\nNC = NA\n", "SysMultSub"},
    {"16x16 multiply", "DIM NA AS WORD\nDIM NB AS WORD\nDIM NC AS WORD\nA = 1234\nNB = 53\nNC = NA * NB\n", "DIM NA AS WORD\nDIM NB AS WORD\nDIM NC AS WORD\nA = 1234\nNB = 53\nNC = NA\n", "SysMultSub16"},
    {"8/8 divide", "NA = 213\nNB = 7\nNC = NA / NB\n", "NA = 213\nNB = 7\nNC = NA\n", "SysDivSub"},
    {"16/16 divide", "DIM NA AS WORD\nDIM NB AS WORD\nDIM NC AS WORD\nA = 54321\nNB = 123\nNC = NA / NB\n", "DIM NA AS WORD\nDIM NB AS WORD\nDIM NC AS WORD\nA = 54321\nNB = 123\nNC = NA\n", "SysDivSub16"},
    {"16-bit add", "DIM NA AS WORD\nDIM NB AS WORD\nDIM NC AS WORD\nA = 1234\nNB = 4321\nNC = NA + NB\n", "DIM NA AS WORD\nDIM NB AS WORD\nDIM NC AS WORD\nA = 1234\nNB = 4321\nNC = NA\n", ""},
    {"string copy (5 characters)", "DIM MESSAGE AS STRING\nMESSAGE = \"Hello\"\n", "DIM MESSAGE AS STRING\n", ""},
    {"16-bit shift left by 3", "DIM NA AS WORD\nDIM NC AS WORD\nNA = 1234\nNC = NA << 3\n", "DIM NA AS WORD\nDIM NC AS WORD\nNA = 1234\nNC = NA\n", ""},
    {"16-bit less-than", "DIM NA AS WORD\nDIM NB AS WORD\nNA = 1234\nNB = 4321\nNC = NA < NB\n", "DIM NA AS WORD\nDIM NB AS WORD\nNA = 1234\nNB = 4321\nNC = NA\n", "SysCompLessThan16"},
};

// -1 marks a figure that could not be had and prints as n/a. The fields fail separately: a program
// may have its words but no cycles, or no routine of the name asked for.
struct Cost {
  int words = -1;
  long cycles = -1;
  int routineWords = -1;
};

// Program words and label addresses from a gpasm listing.
void ReadListing(const std::string& lst, int& words, std::map<std::string, int>& labels) {
  std::istringstream in(lst);
  std::string line;
  // A code line starts with a four-digit hex address, three spaces and a four-digit hex word. Each
  // such line counts as one program word.
  std::regex code("^([0-9A-F]{4})   [0-9A-F]{4} ");
  // A label line has an address, the five-digit source line number and a lone name. A line reading
  // 0012, then 00034 and Delay_S, stores Delay_S at hex 12, which is 18.
  std::regex label("^([0-9A-F]{4})\\s+[0-9]{5} ([A-Za-z_][A-Za-z0-9_]*)\\s*$");
  // Starts from 0, so a listing without code gives 0 words and not the -1 of a failed build. The
  // labels are only added to, so the caller passes an empty map.
  words = 0;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_search(line, m, code)) words++;
    else if (std::regex_match(line, m, label)) labels[m[2].str()] = std::stoi(m[1].str(), nullptr, 16);
  }
}

// Words of a routine: from its label to the label of whatever follows it in the
// program. Routines are placed as: label, body, " return", an empty line, a star line.
int RoutineWords(const std::string& asmText, const std::map<std::string, int>& labels, int totalWords,
                 const std::string& routine) {
  auto start = labels.find(routine);
  // The listing may hold the name in capitals, and the map is case-sensitive, so the upper-case
  // form is tried before giving up with -1.
  if (start == labels.end()) start = labels.find(Upper(routine));
  if (start == labels.end()) return -1;
  std::istringstream in(asmText);
  std::string line;
  // The scan moves one way only: Before until the routine's label line, Inside until a line
  // starting with ;****, then AfterEnd until a label with a known address. Labels inside the
  // routine are passed over while Inside, so they cannot cut its size short.
  enum { Before, Inside, AfterEnd } where = Before;
  while (std::getline(in, line)) {
    // On a bare label line a carriage return would become part of the first word, and the name
    // would match nothing.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // An indented line gives an empty first word, so instructions are never taken for labels.
    std::string first = line.substr(0, line.find_first_of(" \t"));
    if (where == Before && Upper(first) == Upper(routine)) where = Inside;
    else if (where == Inside && line.rfind(";****", 0) == 0) where = AfterEnd;
    else if (where == AfterEnd && !first.empty() && first[0] != ';') {
      // A routine at hex 20 followed by a label at hex 2C has 12 words. A name missing from the
      // listing is passed over and the scan goes on.
      auto next = labels.find(first);
      if (next != labels.end()) return next->second - start->second;
    }
  }
  // Nothing follows the routine, so it runs to the end of the program: a start at 88 in a program
  // of 100 words gives 12. This relies on code that fills memory from address 0 without gaps.
  return totalWords - start->second;
}

long CyclesToEnd(const std::string& dir, const std::string& name, const std::string& chip) {
  // Writes the simulator's command file. The run stops at the end label or at the break on
  // 50,000,000 cycles, whichever comes first. At 4 MHz a second is 1,000,000 instruction cycles,
  // so the two waits of the blink case take about 2,000,000 and stay far below that.
  std::ofstream(dir + "/" + name + ".stc") << (chip == "16F84" ? "processor p16f84\n" : "")
                                           << "load \"" << name << ".cod\"\nbreak e BASPROGRAMEND\n"
                                           << "break c 50000000\nrun\ncycles\nquit\nquit\n";
  std::string out = Capture("cd " + dir + " && timeout 120 gpsim -i -S disable -c " + name + ".stc </dev/null 2>&1");
  std::smatch m;
  std::regex cycles("> ([0-9]+) = 0x[0-9A-Fa-f]+");
  // The output may hold several lines of this form. The last match wins, as the cycles command
  // comes after the run; with no match the result stays -1.
  long last = -1;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), cycles); it != std::sregex_iterator(); ++it)
    last = std::stol((*it)[1].str());
  return last;
}

// optimise false: compiled with /O0.
Cost MeasureProgram(const std::string& kestrel, const std::string& dir, const std::string& name,
                    const std::string& chip, const std::string& body, const std::string& routine,
                    bool optimise = true) {
  Cost c;
  std::ofstream(dir + "/" + name + ".bas") << "#CHIP " << chip << ", 4\n" << body;
  std::vector<std::string> command = {kestrel, "/NC", name + ".bas"};
  // Index 2 puts the option after /NC and before the file name: kestrel, /NC, /O0, name.bas.
  if (!optimise) command.insert(command.begin() + 2, "/O0");
  // Each step reads files of the one before, so a failed compile or assembly returns at once with
  // all figures still -1.
  if (RunMeasured(command, dir).status != 0) return c;
  if (RunMeasured({"gpasm", "-q", name + ".asm"}, dir).status != 0) return c;
  std::map<std::string, int> labels;
  ReadListing(ReadFile(dir + "/" + name + ".lst"), c.words, labels);
  if (!routine.empty()) {
    // The enhanced core's own form of a routine is named with "Enh" after it.
    const std::string asmText = ReadFile(dir + "/" + name + ".asm");
    // The Enh name is tried first. Where the program has no such label the result is -1 and the
    // plain name is looked up instead.
    c.routineWords = RoutineWords(asmText, labels, c.words, routine + "Enh");
    if (c.routineWords < 0) c.routineWords = RoutineWords(asmText, labels, c.words, routine);
  }
  c.cycles = CyclesToEnd(dir, name, chip);
  return c;
}

// The program for the chip: the enhanced 16F1823 has no PORTB, its LED is on PORTC.
std::string OnChip(std::string body, const std::string& chip) {
  if (chip != "16F1823") return body;
  // Offset 4 is the B of PORTB. The replaced text no longer matches, so searching again from the
  // same position moves on to the next occurrence and the loop ends.
  for (size_t at = body.find("PORTB"); at != std::string::npos; at = body.find("PORTB", at)) body[at + 4] = 'C';
  return body;
}

void PrintCostTable(const std::string& kestrel, const std::string& dir) {
  std::printf("\nGenerated-code cost at 4 MHz (program words and cycles from reset to the program's end;\n"
              "work cycles = cycles minus those of the same program without the work)\n\n");
  std::printf("| work | chip | program words | cycles | work cycles | routine | routine words | words /O0 | cycles /O0 |\n");
  std::printf("|---|---|---:|---:|---:|---|---:|---:|---:|\n");
  int n = 0;
  for (const CostCase& cc : kCostCases) {
    for (const char* chip : {"16F84", "16F877A", "16F1823"}) {
      // Every case and chip pair gets a new number, and the suffixes u and b keep the unoptimised
      // and baseline builds apart, so no build reads the files of another.
      std::string name = "cost" + std::to_string(n++);
      Cost full = MeasureProgram(kestrel, dir, name, chip, OnChip(cc.body, chip), cc.routine);
      Cost unoptimised = MeasureProgram(kestrel, dir, name + "u", chip, OnChip(cc.body, chip), cc.routine, false);
      long work = -1;
      if (*cc.baseline) {
        Cost base = MeasureProgram(kestrel, dir, name + "b", chip, OnChip(cc.baseline, chip), "");
        // Both runs must have given a count, or a -1 would enter the subtraction. With 200 cycles
        // for the full program and 150 for the baseline, the work is 50.
        if (full.cycles >= 0 && base.cycles >= 0) work = full.cycles - base.cycles;
      }
      auto num = [](long v) { return v < 0 ? std::string("n/a") : std::to_string(v); };
      std::printf("| %s | PIC%s | %s | %s | %s | %s | %s | %s | %s |\n", cc.work, chip, num(full.words).c_str(),
                  num(full.cycles).c_str(), num(work).c_str(), *cc.routine ? cc.routine : "-",
                  num(full.routineWords).c_str(), num(unoptimised.words).c_str(), num(unoptimised.cycles).c_str());
    }
  }
}

// ---- the code-cost suite against hand-written assembler ----------------------------------

struct SuiteCost {
  // Both start at -1, so a version that fails at any step shows n/a. Code that sums costs has to
  // start from explicit zeros.
  long words = -1;
  long cycles = -1;  // -1 when the program did not reach its end label within its limit
};

// Cycles from reset to BASPROGRAMEND with the program's stimuli.
long SuiteCycles(const std::string& dir, const std::string& stem, const costsuite::Program& program) {
  std::ofstream script(dir + "/" + stem + ".stc");
  script << "load \"" << stem << ".cod\"\n";
  // The stimuli go after the load and before the run, since they attach to pins of the loaded
  // processor and must be in place from the first cycle.
  for (const std::string& line : program.setup) script << line << "\n";
  // The echoed @@cycles marks the count that matters, so the pattern below cannot pick up a number
  // from other simulator output.
  script << "break e BASPROGRAMEND\nbreak c " << program.cycleLimit << "\nrun\necho @@cycles\ncycles\nquit\nquit\n";
  // The stream lives until the function returns, so it is closed by hand here; otherwise gpsim
  // could read a file whose text is still in the buffer.
  script.close();
  std::string out = Capture("cd " + dir + " && timeout 120 gpsim -i -S disable -c " + stem + ".stc </dev/null 2>&1");
  std::smatch m;
  static const std::regex cycles(R"(@@cycles\s+(\d+) = 0x)");
  if (!std::regex_search(out, m, cycles)) return -1;
  long count = std::stol(m[1].str());
  // A count at the limit means that the cycle break stopped the run and not the end label, so it
  // is no measurement.
  return count < program.cycleLimit ? count : -1;
}

// One version in dir: kestrel's output of <name>.bas (with /O0 when asked), or the
// hand-written <name>.asm.
SuiteCost MeasureSuiteVersion(const std::string& kestrel, const std::string& dir, const costsuite::Program& program,
                              const std::string& version) {
  const std::string suite = std::string(KESTREL_SOURCE_DIR) + "/bench/costsuite/";
  // The version is part of the file name, as in blink_O0, so the three versions of a program do
  // not overwrite each other in dir.
  const std::string stem = program.name + "_" + version;
  SuiteCost cost;
  // The hand-written source is only copied and goes straight to gpasm. The other versions are
  // compiled first, which produces the .asm file that the shared steps below assemble and
  // simulate.
  if (version == "hand") {
    std::ofstream(dir + "/" + stem + ".asm") << ReadFile(suite + program.name + ".asm");
  } else {
    std::ofstream(dir + "/" + stem + ".bas") << ReadFile(suite + program.name + ".bas");
    std::vector<std::string> command = {kestrel, "/NC", stem + ".bas"};
    if (version == "O0") command.insert(command.begin() + 2, "/O0");
    if (RunMeasured(command, dir).status != 0) return cost;
  }
  if (RunMeasured({"gpasm", "-q", stem + ".asm"}, dir).status != 0) return cost;
  cost.words = costsuite::ListedWords(ReadFile(dir + "/" + stem + ".lst"));
  cost.cycles = SuiteCycles(dir, stem, program);
  return cost;
}

std::string Figure(long value) { return value < 0 ? "n/a" : std::to_string(value); }

// Returns text so that a missing figure can appear as n/a in a table. A divisor of 0 is refused as
// well as a negative one; 130 against 100 gives 1.30.
std::string Ratio(long a, long b) {
  if (a < 0 || b <= 0) return "n/a";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(a) / static_cast<double>(b));
  return text;
}

void PrintCostSuiteTable(const std::string& kestrel, const std::string& dir) {
  std::printf("\nCode-cost suite against hand-written assembler (PIC16F877A at 4 MHz; program words from\n"
              "gpasm's listing, cycles from reset to the end label BASPROGRAMEND in gpsim)\n\n");
  std::printf("| program | words | words /O0 | words by hand | words / hand | cycles | cycles /O0 | cycles by hand |"
              " cycles / hand |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  // The explicit zeros replace the -1 defaults, which would make every total one too small.
  SuiteCost total{0, 0}, totalO0{0, 0}, totalHand{0, 0};
  bool complete = true;
  double logWords = 0, logCycles = 0;  // sums of the logarithms of the per-program ratios
  long busyCycles = 0, busyHandCycles = 0;  // of the programs that do not wait
  for (const costsuite::Program& program : costsuite::Programs()) {
    SuiteCost opt = MeasureSuiteVersion(kestrel, dir, program, "opt");
    SuiteCost o0 = MeasureSuiteVersion(kestrel, dir, program, "O0");
    SuiteCost hand = MeasureSuiteVersion(kestrel, dir, program, "hand");
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", program.title.c_str(), Figure(opt.words).c_str(),
                Figure(o0.words).c_str(), Figure(hand.words).c_str(), Ratio(opt.words, hand.words).c_str(),
                Figure(opt.cycles).c_str(), Figure(o0.cycles).c_str(), Figure(hand.cycles).c_str(),
                Ratio(opt.cycles, hand.cycles).c_str());
    // Once false, complete stays false. The remaining rows are still measured and printed, but the
    // sums may then contain -1 values and must not be shown.
    for (const SuiteCost* c : {&opt, &o0, &hand}) complete = complete && c->words > 0 && c->cycles > 0;
    if (!program.waits) {
      busyCycles += opt.cycles;
      busyHandCycles += hand.cycles;
    }
    // Has to come after the check above: the logarithm of a ratio needs all four figures to be
    // positive. Programs skipped here do no harm, because the means are not printed once complete
    // is false.
    if (complete) {
      // Summed logarithms give the geometric mean after the division and exp at the end. Ratios of
      // 2.0 and 0.5 cancel to 1.00, where their arithmetic mean would be 1.25.
      logWords += std::log(static_cast<double>(opt.words) / static_cast<double>(hand.words));
      logCycles += std::log(static_cast<double>(opt.cycles) / static_cast<double>(hand.cycles));
    }
    total.words += opt.words;
    total.cycles += opt.cycles;
    totalO0.words += o0.words;
    totalO0.cycles += o0.cycles;
    totalHand.words += hand.words;
    totalHand.cycles += hand.cycles;
  }
  // This return also protects the percentages below: past it every /O0 figure is positive, so
  // their divisors cannot be 0.
  if (!complete) {
    std::printf("\nA version failed to build or to reach its end: no totals.\n");
    return;
  }
  std::printf("| **total** | %ld | %ld | %ld | %s | %ld | %ld | %ld | %s |\n", total.words, totalO0.words,
              totalHand.words, Ratio(total.words, totalHand.words).c_str(), total.cycles, totalO0.cycles,
              totalHand.cycles, Ratio(total.cycles, totalHand.cycles).c_str());
  std::printf("\nOptimised against hand-written: %s x the words (target 1.3 at most), %s x the cycles (target 1.5 at "
              "most);\nagainst /O0: %.1f %% fewer words (target 30 %% or more), %.1f %% fewer cycles.\n",
              Ratio(total.words, totalHand.words).c_str(), Ratio(total.cycles, totalHand.cycles).c_str(),
              100.0 * (totalO0.words - total.words) / totalO0.words,
              100.0 * (totalO0.cycles - total.cycles) / totalO0.cycles);
  // The waits (blink, debounce, serial, PWM, timer) make most of the cycle total; the
  // geometric mean weighs every program alike.
  const double programs = static_cast<double>(costsuite::Programs().size());
  std::printf("Geometric mean of the per-program ratios against hand-written: %.2f x the words, %.2f x the cycles.\n",
              std::exp(logWords / programs), std::exp(logCycles / programs));
  std::printf("The programs that do not wait (no delay, USART or timer sets their time): %s x the cycles.\n",
              Ratio(busyCycles, busyHandCycles).c_str());
}

std::string KestrelPath(const char* argv0) {
  // The path is made absolute because RunMeasured changes directory before the exec, where a
  // relative one would no longer lead to the compiler. The benchmark's own directory is tried
  // first, then its parent; failing both, the bare name leaves the search to PATH.
  fs::path self = fs::absolute(argv0).parent_path();
  for (const fs::path& candidate : {self / "kestrel", self.parent_path() / "kestrel"})
    if (fs::exists(candidate)) return candidate.string();
  return "kestrel";
}

}  // namespace

int main(int argc, char** argv) {
  // Only the first argument is looked at. Without one of these three words the full set of tables
  // is printed; --quick leaves out just the largest generated program.
  bool quick = argc > 1 && std::string(argv[1]) == "--quick";
  bool costOnly = argc > 1 && std::string(argv[1]) == "--cost";
  bool suiteOnly = argc > 1 && std::string(argv[1]) == "--costsuite";
  std::string kestrel = KestrelPath(argv[0]);
  // The process id in the name keeps two benchmarks running at once out of each other's files.
  std::string dir = (fs::temp_directory_path() / ("kestrel-bench-" + std::to_string(getpid()))).string();
  fs::create_directories(dir);

  std::printf("kestrel: %s\nmachine: %s\n\n", kestrel.c_str(),
              Capture("sh -c 'nproc; grep -m1 \"model name\" /proc/cpuinfo | cut -d: -f2' | tr '\\n' ' '").c_str());
  if (costOnly || suiteOnly) {
    if (costOnly) PrintCostTable(kestrel, dir);
    else PrintCostSuiteTable(kestrel, dir);
    // With an error_code remove_all does not throw, so a directory that cannot be deleted does not
    // turn a finished run into a failure.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
  }
  std::vector<SpeedRow> rows;
  for (int lines : {500, 2000, 4000, 40000}) {
    if (quick && lines > 4000) continue;
    // The largest program gets 3 runs and the smaller ones 5, which bounds the total time and
    // keeps the count odd for the median.
    rows.push_back(MeasureSize(kestrel, dir, lines, lines >= 40000 ? 3 : 5));
  }
  PrintSpeedTable(rows);
  PrintSmallFileTime(kestrel, dir);
  PrintShapeTable(kestrel, dir);
  PrintCostTable(kestrel, dir);
  PrintCostSuiteTable(kestrel, dir);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
