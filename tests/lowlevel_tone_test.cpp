// The library's Tone routine run in gpsim: pitch and duration measured from the writes
// to the sound pin and the cycle counter.
//
// ToneFrame builds the routine the way the compiler lays out a library SUB (defines and
// script constants substituted, instruction lines marked, labels, GOTO, SET, DIR and
// byte assignments and copies in their compiled forms) inside a small program that calls it once
// per note between the labels NOTEn and NOTEENDn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/bench.h"

namespace {

struct Note {
  int tone;
  int length;
};

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(const std::string& text) {
  size_t a = text.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = text.find_last_not_of(" \t\r");
  return text.substr(a, b - a + 1);
}

// The routine's body lines in the form the command passes leave them.
std::vector<std::string> CompiledToneBody(double mhz, const std::string& pin, std::vector<std::string>& variables) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/include/lowlevel/tone.h");
  const std::vector<std::pair<std::string, std::string>> defines = {
      {"SOUNDOUT", pin},
      {"TONEHALFK", std::to_string(static_cast<long>(std::floor(mhz * 12500 + 0.5)))},
      {"TONETICK", std::to_string(static_cast<long>(std::floor(mhz * 2500 + 0.5)))}};
  const std::regex mnemonic(
      "^(ADDWF|ANDWF|CLRF|COMF|DECF|DECFSZ|INCF|INCFSZ|IORWF|MOVF|MOVWF|RLF|RRF|SUBWF|SWAPF|XORWF|BCF|"
      "BSF|BTFSC|BTFSS|ADDLW|ANDLW|CALL|IORLW|MOVLW|RETLW|SUBLW|XORLW) (.*)$");
  const std::regex set("^SET (\\w+)\\.(\\d) (\\d)$"), dir("^DIR PORT(\\w)\\.(\\d) OUT$"),
      assign("^(\\w+) = (\\d+)$"), copy("^(\\w+) = ([A-Z]\\w*)$");
  std::vector<std::string> body;
  bool inSub = false;
  std::string raw;
  while (std::getline(in, raw)) {
    std::string line = Upper(raw);
    for (char mark : {'\'', ';'}) line = line.substr(0, line.find(mark));
    line = Trimmed(line);
    if (line.empty()) continue;
    if (line.rfind("SUB ", 0) == 0) { inSub = true; continue; }
    if (line == "END SUB") { inSub = false; continue; }
    if (!inSub) continue;
    for (const auto& [name, value] : defines) line = std::regex_replace(line, std::regex("\\b" + name + "\\b"), value);
    std::smatch m;
    if (std::regex_match(line, m, mnemonic)) {
      std::string op = m[1].str();
      for (char& c : op) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      body.push_back(" " + op + " " + m[2].str());
    } else if (line.rfind("GOTO ", 0) == 0) {
      body.push_back(" goto " + line.substr(5));
    } else if (line.back() == ':') {
      body.push_back(line.substr(0, line.size() - 1));
    } else if (std::regex_match(line, m, set)) {
      body.push_back((m[3].str() == "0" ? " bcf " : " bsf ") + m[1].str() + "," + m[2].str());
    } else if (std::regex_match(line, m, dir)) {
      for (std::string l : std::vector<std::string>{" bsf STATUS,RP0", " bcf TRIS" + m[1].str() + "," + m[2].str(), " bcf STATUS,RP0"})
        body.push_back(l);
    } else if (std::regex_match(line, m, copy)) {
      variables.push_back(m[1].str());
      body.push_back(" movf " + m[2].str() + ",W");
      body.push_back(" movwf " + m[1].str());
    } else if (std::regex_match(line, m, assign)) {
      variables.push_back(m[1].str());
      if (m[2].str() == "0") {
        body.push_back(" clrf " + m[1].str());
      } else {
        body.push_back(" movlw " + m[2].str());
        body.push_back(" movwf " + m[1].str());
      }
    } else {
      ADD_FAILURE() << "line of tone.h with no compiled form here: " << line;
    }
  }
  return body;
}

std::string ToneFrame(double mhz, const std::vector<Note>& notes, const std::string& pin = "PORTB.1") {
  std::vector<std::string> variables = {"TONEVALUE", "TONEVALUE_H", "TONELENGTH", "TONELENGTH_H"};
  std::vector<std::string> body = CompiledToneBody(mhz, pin, variables);
  std::ostringstream out;
  out << " LIST p=16F84, r=DEC\n#include <P16F84.inc>\n __CONFIG _HS_OSC & _WDT_OFF\n";
  std::vector<std::string> declared;
  for (const std::string& name : variables)
    if (std::find(declared.begin(), declared.end(), name) == declared.end()) declared.push_back(name);
  for (size_t i = 0; i < declared.size(); i++) out << declared[i] << " equ " << 12 + i << "\n";
  out << " ORG 0\n goto START\n ORG 4\n retfie\nSTART\n";
  for (size_t i = 0; i < notes.size(); i++) {
    out << " movlw " << (notes[i].tone & 255) << "\n movwf TONEVALUE\n movlw " << (notes[i].tone >> 8)
        << "\n movwf TONEVALUE_H\n movlw " << (notes[i].length & 255) << "\n movwf TONELENGTH\n movlw "
        << (notes[i].length >> 8) << "\n movwf TONELENGTH_H\nNOTE" << i << "\n call TONE\nNOTEEND" << i << "\n";
  }
  out << "BASPROGRAMEND\n sleep\n goto BASPROGRAMEND\nTONE\n";
  for (const std::string& line : body) out << line << "\n";
  out << " return\n END\n";
  return out.str();
}

struct PinWrite {
  long cycle;
  int value;
};

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cycle at the start of a gpsim trace line ("0x<cycle> p16f84 ..."), or -1.
long TraceCycle(const std::string& line) {
  static const std::regex re("^(0x[0-9A-Fa-f]+) p16f84.*");
  std::smatch m;
  return std::regex_match(line, m, re) ? std::stol(m[1].str(), nullptr, 16) : -1;
}

// Writes to a port from a gpsim "log w" file: a trace line with the cycle, followed by
// a line "Wrote: 0x.. to <port>".
std::vector<PinWrite> PortWrites(const std::string& log, const std::string& port) {
  std::vector<PinWrite> writes;
  std::regex wrote(".*Wrote: 0x([0-9A-Fa-f]+) to " + port + ".*");
  std::vector<std::string> lines = TextLines(log);
  std::smatch m;
  for (size_t i = 0; i + 1 < lines.size(); i++) {
    long cycle = TraceCycle(lines[i]);
    if (cycle >= 0 && std::regex_match(lines[i + 1], m, wrote))
      writes.push_back({cycle, std::stoi(m[1].str(), nullptr, 16)});
  }
  return writes;
}

struct NoteRun {
  long start = 0, end = 0;         // cycles at NOTEn and NOTEENDn
  std::vector<long> risingEdges;   // cycles of writes that set the pin after it was clear
  bool pinEverHigh = false;
  bool pinLowAtEnd = true;
};

// Runs the frame and splits the pin writes by note.
std::vector<NoteRun> PlayNotes(double mhz, const std::vector<Note>& notes, const std::string& pin = "PORTB.1") {
  bench::TempDir dir;
  dir.Write("tone.asm", ToneFrame(mhz, notes, pin));
  bench::Assembly assembly = bench::Assemble(dir.File("tone.asm"));
  EXPECT_TRUE(assembly.ok) << assembly.output;
  if (!assembly.ok) return {};
  std::string port = Upper(pin.substr(0, pin.find('.')));
  for (char& c : port) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  int mask = 1 << (pin.back() - '0');
  std::vector<std::string> script;
  for (size_t i = 0; i < notes.size(); i++) {
    script.push_back("break e NOTE" + std::to_string(i));
    script.push_back("break e NOTEEND" + std::to_string(i));
  }
  script.push_back("break c 200000000");
  script.push_back("log on " + dir.File("pins.log"));
  script.push_back("log w " + port);
  for (size_t i = 0; i < 2 * notes.size(); i++) script.push_back("run");
  std::string out = bench::Simulate(assembly.codPath, script);
  // Each breakpoint hit prints one trace line.
  std::vector<long> hits;
  for (const std::string& line : TextLines(out))
    if (long cycle = TraceCycle(line); cycle >= 0) hits.push_back(cycle);
  EXPECT_EQ(hits.size(), 2 * notes.size()) << out;
  std::vector<PinWrite> writes = PortWrites(dir.Read("pins.log"), port);
  std::vector<NoteRun> runs;
  for (size_t i = 0; 2 * i + 1 < hits.size(); i++) {
    NoteRun run;
    run.start = hits[2 * i];
    run.end = hits[2 * i + 1];
    bool high = false;
    for (const PinWrite& w : writes) {
      if (w.cycle < run.start || w.cycle > run.end) continue;
      bool now = (w.value & mask) != 0;
      if (now && !high) run.risingEdges.push_back(w.cycle);
      run.pinEverHigh |= now;
      high = now;
    }
    run.pinLowAtEnd = !high;
    runs.push_back(run);
  }
  return runs;
}

// The pitch and the duration of each note, within 2 % of the request (in practice to the
// cycle: the half period is the nearest whole number of cycles).
TEST(ToneRoutine, PlaysEachNoteAtItsPitchForItsDuration) {
  for (double mhz : {4.0, 20.0}) {
    const std::vector<Note> notes = {{44, 33}, {45, 10}, {44, 1}, {26, 100}, {419, 50}, {131, 20}, {1, 300}};
    std::vector<NoteRun> runs = PlayNotes(mhz, notes);
    ASSERT_EQ(runs.size(), notes.size());
    double cyclesPerSecond = mhz * 1e6 / 4;
    for (size_t i = 0; i < notes.size(); i++) {
      const NoteRun& run = runs[i];
      SCOPED_TRACE(std::to_string(mhz) + " MHz, Tone " + std::to_string(notes[i].tone) + ", " +
                   std::to_string(notes[i].length));
      double wanted = notes[i].length * 0.01 * cyclesPerSecond;
      EXPECT_NEAR(run.end - run.start, wanted, wanted * 0.001);
      EXPECT_TRUE(run.pinLowAtEnd);
      double halfPeriod = std::round(mhz * 12500 / notes[i].tone);
      ASSERT_GE(run.risingEdges.size(), 2u);
      for (size_t k = 1; k < run.risingEdges.size(); k++)
        ASSERT_EQ(run.risingEdges[k] - run.risingEdges[k - 1], 2 * halfPeriod) << "edge " << k;
      double frequency = cyclesPerSecond / (2 * halfPeriod);
      EXPECT_NEAR(frequency, notes[i].tone * 10.0, notes[i].tone * 10.0 * 0.02);
      // As many periods as fit in the duration after the set-up (about 1250 cycles).
      double periods = (wanted - 1250) / (2 * halfPeriod);
      EXPECT_NEAR(static_cast<double>(run.risingEdges.size()), periods, 1.0);
    }
  }
}

TEST(ToneRoutine, RestKeepsThePinLowAndZeroLengthReturnsAtOnce) {
  for (double mhz : {4.0, 20.0}) {
    std::vector<NoteRun> runs = PlayNotes(mhz, {{0, 20}, {44, 0}, {44, 5}});
    ASSERT_EQ(runs.size(), 3u);
    double tick = mhz * 2500;
    EXPECT_FALSE(runs[0].pinEverHigh);
    EXPECT_NEAR(runs[0].end - runs[0].start, 20 * tick, 20 * tick * 0.001);
    EXPECT_FALSE(runs[1].pinEverHigh);
    EXPECT_LT(runs[1].end - runs[1].start, 40);
    EXPECT_TRUE(runs[2].pinEverHigh);  // a rest leaves nothing behind for the next note
  }
}

TEST(ToneRoutine, TooHighPitchPlaysTheHighestOneForTheRightTime) {
  std::vector<NoteRun> runs = PlayNotes(4, {{2000, 10}, {3277, 10}});
  ASSERT_EQ(runs.size(), 2u);
  for (const NoteRun& run : runs) {
    EXPECT_NEAR(run.end - run.start, 100000, 100);
    ASSERT_GE(run.risingEdges.size(), 2u);
    EXPECT_EQ(run.risingEdges[1] - run.risingEdges[0], 88);  // two half periods of 44 cycles
  }
}

TEST(ToneRoutine, SoundPinIsChosenByTheDefine) {
  std::vector<NoteRun> runs = PlayNotes(4, {{44, 10}}, "PORTA.2");
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_GE(runs[0].risingEdges.size(), 2u);
  EXPECT_EQ(runs[0].risingEdges[1] - runs[0].risingEdges[0], 2272);
}

}  // namespace
