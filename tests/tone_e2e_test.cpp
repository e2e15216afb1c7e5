// The whole road of a tune: tuneconv turns the example NQC file into song.txt, kestrel
// compiles the example program that includes it, gpasm assembles it and gpsim plays it.
// Every note is measured from the writes to the sound pin and the cycle counter.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/bench.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Example(const std::string& name) { return ReadFile(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name); }

struct Step {
  int tone;    // Tone value (tens of hertz)
  int length;  // Tone length (10 ms units)
  int wait;    // the Wait that follows (10 ms units)
};

// The example tune as song.txt holds it.
const std::vector<Step> kTwinkle = {{52, 30, 4}, {52, 30, 4}, {78, 30, 4}, {78, 30, 4},
                                    {88, 30, 4}, {88, 30, 4}, {78, 60, 20}};

// Cycles of the rising edges of a pin (port and bit mask) in a gpsim "log w" file.
std::vector<long> RisingEdges(const std::string& log, const std::string& port = "portb", int mask = 2) {
  std::vector<long> edges;
  std::istringstream in(log);
  std::regex trace("^(0x[0-9A-Fa-f]+) p16f84.*"), wrote(".*Wrote: 0x([0-9A-Fa-f]+) to " + port + ".*");
  std::smatch m;
  long cycle = -1;
  bool high = false;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, m, trace)) {
      cycle = std::stol(m[1].str(), nullptr, 16);
    } else if (cycle >= 0 && std::regex_match(line, m, wrote)) {
      bool now = (std::stoi(m[1].str(), nullptr, 16) & mask) != 0;
      if (now && !high) edges.push_back(cycle);
      high = now;
      cycle = -1;
    }
  }
  return edges;
}

// The cycle of the BASPROGRAMEND breakpoint in gpsim's output; -1 when not reached.
long ProgramEnd(const std::string& out) {
  std::smatch end;
  if (!std::regex_search(out, end, std::regex("\\n(0x[0-9A-Fa-f]{16}) p16f84"))) return -1;
  return std::stol(end[1].str(), nullptr, 16);
}

// Splits the edges into notes: within a note the edges are evenly spaced, so a spacing
// that differs from the note's own starts the next one.
std::vector<std::vector<long>> Notes(const std::vector<long>& edges) {
  std::vector<std::vector<long>> notes;
  for (long edge : edges) {
    if (notes.empty()) {
      notes.push_back({edge});
      continue;
    }
    std::vector<long>& note = notes.back();
    long spacing = edge - note.back();
    if (note.size() >= 2 && std::labs(spacing - (note[1] - note[0])) > 2) {
      notes.push_back({edge});
    } else {
      note.push_back(edge);
    }
  }
  return notes;
}

void PlayExample(double mhz) {
  SCOPED_TRACE(std::to_string(mhz) + " MHz");
  bench::TempDir dir;
  dir.Write("twinkle.nqc", Example("twinkle.nqc"));
  bench::CommandResult convert = bench::RunCommand(bench::ShellQuote(TUNECONV_BINARY) + " twinkle.nqc", dir.path());
  ASSERT_EQ(convert.status, 0) << convert.output;
  ASSERT_EQ(dir.Read("song.txt"), Example("song.txt"));  // the example's song.txt is tuneconv's

  std::string program = Example("twinkle.bas");
  if (mhz != 4) program = std::regex_replace(program, std::regex("#chip 16F84, 4"), "#chip 16F84, 20");
  bench::Compilation compilation = bench::Compile(dir, program, "twinkle.bas");
  ASSERT_FALSE(compilation.asmText.empty()) << compilation.run.output;
  EXPECT_NE(compilation.run.output.find("Program compiled successfully!"), std::string::npos)
      << compilation.run.output;
  bench::Assembly assembly = bench::Assemble(compilation.asmPath);
  ASSERT_TRUE(assembly.ok) << assembly.output;

  std::string out = bench::Simulate(assembly.codPath, {"break e BASPROGRAMEND", "break c 100000000",
                                                       "log on " + dir.File("pins.log"), "log w portb", "run"});
  long programEnd = ProgramEnd(out);
  ASSERT_GT(programEnd, 0) << out;

  std::vector<std::vector<long>> notes = Notes(RisingEdges(dir.Read("pins.log")));
  ASSERT_EQ(notes.size(), kTwinkle.size());
  double cyclesPer10ms = mhz * 1e6 / 4 / 100;
  for (size_t i = 0; i < notes.size(); i++) {
    SCOPED_TRACE("note " + std::to_string(i + 1));
    const Step& step = kTwinkle[i];
    const std::vector<long>& edges = notes[i];
    ASSERT_GE(edges.size(), 2u);
    long period = edges[1] - edges[0];
    for (size_t k = 2; k < edges.size(); k++) ASSERT_EQ(edges[k] - edges[k - 1], period);
    double frequency = mhz * 1e6 / 4 / period;
    EXPECT_NEAR(frequency, step.tone * 10.0, step.tone * 10.0 * 0.02);
    // The note sounds for its length (less the routine's set-up of about 1250 cycles).
    double sounding = edges.back() - edges.front() + period;
    EXPECT_NEAR(sounding, step.length * cyclesPer10ms, step.length * cyclesPer10ms * 0.02);
    // From this note's onset to the next one: the note and its Wait; the pin is silent
    // for at least the Wait.
    long next = i + 1 < notes.size() ? notes[i + 1].front() : programEnd;
    double expected = (step.length + step.wait) * cyclesPer10ms;
    EXPECT_NEAR(next - edges.front(), expected, expected * 0.02);
    EXPECT_GE(next - (edges.back() + period), step.wait * cyclesPer10ms * 0.98);
  }
}

TEST(ToneEndToEnd, ExampleTunePlaysAt4MHz) { PlayExample(4); }
TEST(ToneEndToEnd, ExampleTunePlaysAt20MHz) { PlayExample(20); }

// Variables as arguments (a word pitch above 255, a byte length) and a sound pin that
// the program chooses with its own define.
TEST(ToneEndToEnd, VariablesAndAnotherPin) {
  bench::TempDir dir;
  bench::Compilation compilation = bench::Compile(dir,
                                                  "#chip 16F84, 4\n"
                                                  "#define SoundOut PORTA.1\n"
                                                  "dim Pitch as word\n"
                                                  "Pitch = 300\n"
                                                  "Len = 20\n"
                                                  "Tone Pitch, Len\n");
  ASSERT_FALSE(compilation.asmText.empty()) << compilation.run.output;
  EXPECT_NE(compilation.run.output.find("Program compiled successfully!"), std::string::npos)
      << compilation.run.output;
  bench::Assembly assembly = bench::Assemble(compilation.asmPath);
  ASSERT_TRUE(assembly.ok) << assembly.output;
  std::string out = bench::Simulate(assembly.codPath, {"break e BASPROGRAMEND", "break c 10000000",
                                                       "log on " + dir.File("pins.log"), "log w porta", "run"});
  long programEnd = ProgramEnd(out);
  ASSERT_GT(programEnd, 0) << out;
  std::vector<long> edges = RisingEdges(dir.Read("pins.log"), "porta", 2);
  ASSERT_GE(edges.size(), 2u);
  for (size_t k = 1; k < edges.size(); k++) ASSERT_EQ(edges[k] - edges[k - 1], 334);  // 3000 Hz at 4 MHz
  EXPECT_NEAR(programEnd, 200000, 200000 * 0.01);  // 200 ms
}

}  // namespace
