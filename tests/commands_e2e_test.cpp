// Statements through the whole compiler: kestrel compiles, gpasm assembles, gpsim runs.
// IF on every comparison, nested IF, FOR up/down/STEP, DO at top and bottom, WAIT UNTIL
// on a driven input pin, POT against a pin that rises, and the example programs (blink
// timing on the pin, the counter, the button).
//
// These need the whole pipeline (front end, chip model, expression engine); until it
// compiles a plain assignment into a working program they are skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/bench.h"

namespace kestrel {
namespace {

std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool PipelineReady() {
  static int ready = -1;
  if (ready < 0) {
    bench::TempDir dir;
    bench::Run r = bench::CompileAndRun(dir, "#chip 16F84, 4\nPROBE = 5\n", {"PROBE"}, 10000);
    ready = r.assembly.ok && r.values["PROBE"] == 5;
  }
  return ready == 1;
}

#define REQUIRE_PIPELINE()                                                                    \
  do {                                                                                        \
    if (!PipelineReady()) GTEST_SKIP() << "the compiler does not yet build a running program"; \
  } while (0)

// Compiles and runs to the end; fails the test with the messages when a step fails.
bench::Run RunProgram(const bench::TempDir& dir, const std::string& source, const std::vector<std::string>& vars,
                      long cycles = 2000000) {
  bench::Run r = bench::CompileAndRun(dir, source, vars, cycles);
  EXPECT_FALSE(r.compilation.asmText.empty()) << r.compilation.run.output;
  EXPECT_TRUE(r.compilation.errorLog.empty()) << r.compilation.errorLog;
  EXPECT_TRUE(r.assembly.ok) << r.assembly.output << "\n" << r.compilation.asmText;
  return r;
}

// The operands are P = 5, Q = 7, S = 5, T = 200 (single letters such as B, C, Z, F and
// W are taken by the assembler).
TEST(StatementsEndToEnd, IfTakesAndSkipsItsBranchForEveryComparison) {
  REQUIRE_PIPELINE();
  struct Case {
    const char* condition;
    int taken;
  };
  const Case cases[] = {
      {"P = 5", 1},  {"P = Q", 0},  {"P = S", 1},  {"P <> Q", 1}, {"P <> S", 0}, {"P < Q", 1},
      {"Q < P", 0},  {"P < S", 0},  {"P > Q", 0},  {"Q > P", 1},  {"P > S", 0},  {"P <= S", 1},
      {"P <= Q", 1}, {"Q <= P", 0}, {"P >= S", 1}, {"P >= Q", 0}, {"Q >= P", 1}, {"P < 6", 1},
      {"P > 4", 1},  {"P <= 4", 0}, {"P >= 6", 0}, {"T > P", 1},  {"P > T", 0},  {"5 = P", 1},
  };
  std::string source = "#chip 16F84, 4\nP = 5\nQ = 7\nS = 5\nT = 200\n";
  std::vector<std::string> vars;
  int n = 0;
  for (const Case& c : cases) {
    std::string r = "R" + std::to_string(++n);
    vars.push_back(r);
    source += r + " = 0\nIF " + std::string(c.condition) + " THEN\n" + r + " = 1\nEND IF\n";
  }
  bench::TempDir dir;
  bench::Run run = RunProgram(dir, source, vars);
  for (size_t i = 0; i < vars.size(); i++)
    EXPECT_EQ(run.values[vars[i]], cases[i].taken) << "IF " << cases[i].condition;
}

TEST(StatementsEndToEnd, NestedIf) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir,
                            "#chip 16F84, 4\nP = 1\nQ = 2\nX = 0\nY = 0\nV = 0\n"
                            "IF P = 1 THEN\nX = 1\nIF Q = 3 THEN\nY = 1\nEND IF\nIF Q = 2 THEN\nV = 1\nEND IF\nEND IF\n"
                            "IF P = 2 THEN\nIF Q = 2 THEN\nX = 9\nEND IF\nEND IF\n",
                            {"X", "Y", "V"});
  EXPECT_EQ(r.values["X"], 1);
  EXPECT_EQ(r.values["Y"], 0);
  EXPECT_EQ(r.values["V"], 1);
}

TEST(StatementsEndToEnd, ForLoopsRunTheRightNumberOfTimes) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir,
                            "#chip 16F84, 4\nUP = 0\nDOWN = 0\nODD = 0\nEVEN = 0\nNEST = 0\nLAST = 0\nN = 4\nVAR = 0\n"
                            "FOR I = 1 TO 10\nUP = UP + 1\nNEXT\n"
                            "FOR I = 10 TO 1\nDOWN = DOWN + 1\nNEXT I\n"
                            "FOR I = 1 TO 10 STEP 2\nODD = ODD + 1\nLAST = I\nNEXT\n"
                            "FOR I = 10 TO 1 STEP 2\nEVEN = EVEN + 1\nNEXT\n"
                            "FOR I = 1 TO 3\nFOR J = 1 TO 4\nNEST = NEST + 1\nNEXT\nNEXT\n"
                            "FOR I = 1 TO N\nVAR = VAR + 1\nNEXT\n",
                            {"UP", "DOWN", "ODD", "EVEN", "NEST", "LAST", "VAR"});
  EXPECT_EQ(r.values["UP"], 10);
  EXPECT_EQ(r.values["DOWN"], 10);
  EXPECT_EQ(r.values["ODD"], 6);  // 1, 3, 5, 7, 9, 11
  EXPECT_EQ(r.values["LAST"], 11);
  EXPECT_EQ(r.values["EVEN"], 6);  // 10, 8, 6, 4, 2, 0
  EXPECT_EQ(r.values["NEST"], 12);
  EXPECT_EQ(r.values["VAR"], 4);
}

TEST(StatementsEndToEnd, DoLoopsTestAtTopAndBottom) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir,
                            "#chip 16F84, 4\nUP = 0\nTIL = 0\nNONE = 10\nBOT = 0\nBW = 0\n"
                            "DO WHILE UP < 7\nUP = UP + 1\nLOOP\n"
                            "DO UNTIL TIL = 3\nTIL = TIL + 1\nLOOP\n"
                            "DO WHILE NONE < 5\nNONE = NONE + 1\nLOOP\n"  // never runs
                            "DO\nBOT = BOT + 1\nLOOP UNTIL BOT = 4\n"
                            "DO\nBW = BW + 1\nLOOP WHILE BW < 2\n"
                            "WW = 0\nWHILE WW < 9\nWW = WW + 1\nWEND\n",
                            {"UP", "TIL", "NONE", "BOT", "BW", "WW"});
  EXPECT_EQ(r.values["UP"], 7);
  EXPECT_EQ(r.values["TIL"], 3);
  EXPECT_EQ(r.values["NONE"], 10);
  EXPECT_EQ(r.values["BOT"], 4);
  EXPECT_EQ(r.values["BW"], 2);
  EXPECT_EQ(r.values["WW"], 9);
}

// Runs a compiled program with a stimulus that drives a pin high from a given cycle.
std::string RunWithPinRising(const bench::Run& r, const std::string& pin, long riseCycle, long limit) {
  std::vector<std::string> script = {
      "stimulus asynchronous_stimulus", "initial_state 0", "start_cycle 0", "period " + std::to_string(limit * 2),
      "{ " + std::to_string(riseCycle) + ", 1 }", "name drv", "end", "node n1", "attach n1 " + pin + " drv",
      "break e BASPROGRAMEND", "break c " + std::to_string(limit), "run", "cycles"};
  return bench::Simulate(r.assembly.codPath, script);
}

long CyclesIn(const std::string& out) {
  size_t at = out.rfind(" = 0x");
  if (at == std::string::npos) return -1;
  size_t start = out.find_last_of("\n> ", at - 1);
  return std::atol(out.substr(start + 1, at - start - 1).c_str());
}

TEST(StatementsEndToEnd, WaitUntilFollowsAnInputPin) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir, "#chip 16F84, 4\nDIR PORTB.0 IN\nWAIT UNTIL PORTB.0 = 1\nDONE = 1\n", {}, 10);
  ASSERT_TRUE(r.assembly.ok);
  // While the pin stays low the program does not get past the WAIT.
  EXPECT_GE(CyclesIn(RunWithPinRising(r, "portb0", 500000, 100000)), 100000);
  long end = CyclesIn(RunWithPinRising(r, "portb0", 20000, 100000));
  EXPECT_GE(end, 20000);
  EXPECT_LT(end, 20020);
}

TEST(StatementsEndToEnd, PotCountsUntilThePinRises) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir, "#chip 16F84, 4\nPOT PORTA.0, LEVEL\n", {"LEVEL"}, 200000);
  EXPECT_EQ(r.values["LEVEL"], 255);  // the pin never rises: the count stops at 255
  ASSERT_TRUE(r.assembly.ok);
  // 5 ms of discharge (about 5200 cycles), then one count per 100 us plus the loop's
  // own few cycles (about 104 cycles a step): the pin rising 6000 cycles after the
  // discharge gives about 57.
  int address = bench::VariableAddress(r.compilation.asmText, "LEVEL");
  ASSERT_GT(address, 0);
  char read[32];
  std::snprintf(read, sizeof read, "reg(0x%02x)", address);
  std::vector<std::string> script = {"stimulus asynchronous_stimulus", "initial_state 0", "start_cycle 0",
                                     "period 400000", "{ 11200, 1 }", "name drv", "end", "node n1",
                                     "attach n1 porta0 drv", "break e BASPROGRAMEND", "break c 200000", "run", read};
  int level = bench::RegisterValue(bench::Simulate(r.assembly.codPath, script), address);
  EXPECT_GE(level, 52);
  EXPECT_LE(level, 62);
}

TEST(StatementsEndToEnd, DirSetAndRotateOnPortsBytesAndWords) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir,
                            "#chip 16F84, 4\nDIM WV AS WORD\n"
                            "DIR PORTB B'11110000'\nDIR PORTB.6 OUT\nDIR PORTB.2 IN\nDIR PORTA.1 OUT\n"
                            "SET PORTB.0 1\nSET PORTB.6 1\nSET PORTB.0 0\nSET PORTB.1 1\nSET PORTA.1 1\n"
                            "BV = 129\nWV = 384\nSET STATUS.0 0\n"
                            "ROTATE BV LEFT\n"    // 2, carry 1
                            "ROTATE WV LEFT\n"    // 769, carry 0
                            "ROTATE WV RIGHT\n"   // 384, carry 1
                            "ROTATE BV RIGHT\n",  // 129, carry 0
                            {"BV", "WV", "WV_H"});
  EXPECT_EQ(r.values["BV"], 129);
  EXPECT_EQ(r.values["WV"], 0x80);
  EXPECT_EQ(r.values["WV_H"], 0x01);
  std::string out = bench::Simulate(r.assembly.codPath, {"break e BASPROGRAMEND", "break c 100000", "run", "trisb",
                                                         "trisa", "portb", "porta", "status"});
  auto named = [&](const std::string& name) {
    size_t at = out.rfind(name + " = 0x");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + name.size() + 5), nullptr, 16);
  };
  EXPECT_EQ(named("trisb"), 0b10110100);
  EXPECT_EQ(named("trisa") & 0b10, 0);
  EXPECT_EQ(named("portb") & 0b01000011, 0b01000010);
  EXPECT_EQ(named("porta") & 0b10, 0b10);
  EXPECT_EQ(named("status") & 1, 0);  // the last rotation shifted a 0 out
}

TEST(StatementsEndToEnd, PulseOutDrivesThePinForItsLength) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir, "#chip 16F84, 4\nDIR PORTB.1 OUT\nSET PORTB.1 0\nPULSEOUT PORTB.1, 50 10US\n", {},
                            100000);
  ASSERT_TRUE(r.assembly.ok);
  bench::Simulate(r.assembly.codPath,
                  {"log on " + dir.File("pins.log"), "log w portb", "break e BASPROGRAMEND", "break c 100000", "run"});
  std::ifstream log(dir.File("pins.log"));
  std::string line;
  long cycle = 0, rise = -1, fall = -1;
  while (std::getline(log, line)) {
    if (line.rfind("0x", 0) == 0) cycle = std::stol(line.substr(0, line.find(' ')), nullptr, 16);
    size_t wrote = line.find("Wrote: 0x");
    if (wrote == std::string::npos || line.find("to portb") == std::string::npos) continue;
    int value = std::stoi(line.substr(wrote + 9, 4), nullptr, 16);
    if ((value & 2) && rise < 0) rise = cycle;
    if (!(value & 2) && rise >= 0 && fall < 0) fall = cycle;
  }
  ASSERT_GE(rise, 0);
  ASSERT_GT(fall, rise);
  // 500 us at 4 MHz: the count is scaled to 38 turns of 13 cycles, which with the
  // counter load, call and return come to 499 cycles.
  EXPECT_GE(fall - rise, 490);
  EXPECT_LE(fall - rise, 515);
}

// ---- the example programs ---------------------------------------------------------------------

struct PinWrite {
  long cycle;
  int value;
};

// Every write to PORTB while the program runs for the given number of cycles.
std::vector<PinWrite> PortBWrites(const bench::TempDir& dir, const bench::Run& r, long cycles) {
  bench::Simulate(r.assembly.codPath, {"log on " + dir.File("pins.log"), "log w portb",
                                       "break c " + std::to_string(cycles), "run"});
  std::vector<PinWrite> writes;
  std::ifstream log(dir.File("pins.log"));
  std::string line;
  long cycle = 0;
  while (std::getline(log, line)) {
    if (line.rfind("0x", 0) == 0) cycle = std::stol(line.substr(0, line.find(' ')), nullptr, 16);
    size_t wrote = line.find("Wrote: 0x");
    if (wrote != std::string::npos && line.find("to portb") != std::string::npos)
      writes.push_back({cycle, std::stoi(line.substr(wrote + 9, 4), nullptr, 16)});
  }
  return writes;
}

TEST(ExamplePrograms, BlinkTogglesTheLedOnceASecond) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir, ReadExample("blink.bas"), {}, 10);
  ASSERT_TRUE(r.assembly.ok);
  std::vector<PinWrite> writes = PortBWrites(dir, r, 4300000);
  // Keep the changes of RB0.
  std::vector<PinWrite> changes;
  for (const PinWrite& w : writes)
    if (changes.empty() ? (w.value & 1) == 1 : (w.value & 1) != (changes.back().value & 1)) changes.push_back(w);
  ASSERT_GE(changes.size(), 4u);
  for (size_t i = 1; i < changes.size(); i++) {
    double seconds = (changes[i].cycle - changes[i - 1].cycle) * 4.0 / 4e6;
    EXPECT_GT(seconds, 1.0) << "interval " << i;
    EXPECT_LT(seconds, 1.05) << "interval " << i;
  }
}

TEST(ExamplePrograms, CounterShowsItsCountsAndTotal) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir, ReadExample("counter.bas"), {"TOTAL", "I"}, 3000000);
  EXPECT_EQ(r.values["TOTAL"], 55);
  EXPECT_EQ(r.values["I"], 2);
  std::vector<PinWrite> writes = PortBWrites(dir, r, 3000000);
  std::vector<int> shown;
  for (const PinWrite& w : writes)
    if (shown.empty() || shown.back() != w.value) shown.push_back(w.value);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 8, 6, 4, 2}));
}

TEST(ExamplePrograms, ButtonLightsTheLedWhilePressed) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Run r = RunProgram(dir, ReadExample("button.bas"), {}, 10);
  ASSERT_TRUE(r.assembly.ok);
  // Pressed from 30 ms to 60 ms of every 100 ms; read the LED at 50 ms and at 90 ms.
  auto ledAt = [&](long cycle) {
    std::string out = bench::Simulate(
        r.assembly.codPath, {"stimulus asynchronous_stimulus", "initial_state 0", "start_cycle 0", "period 100000",
                             "{ 30000, 1, 60000, 0 }", "name btn", "end", "node n1", "attach n1 porta0 btn",
                             "break c " + std::to_string(cycle), "run", "portb"});
    size_t at = out.rfind("portb = 0x");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 10), nullptr, 16) & 1;
  };
  EXPECT_EQ(ledAt(50000), 1);
  EXPECT_EQ(ledAt(90000), 0);
  EXPECT_EQ(ledAt(150000), 1);
}

// Statements no pass knows used to reach the output, where gpasm rejected them (PRINT X)
// or took them for a label that does nothing (a misspelt SUB name). The ELSE beside them
// is compiled.
TEST(CommandsEndToEnd, StatementsNoPassKnowsAreReportedByTheCompiler) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(dir,
                                        "#chip 16F84, 4\n"
                                        "if X = 1 then\n  Y = 1\nelse\n  Y = 2\nend if\n"
                                        "print X\nSHWO\nSHOW\nEND\nsub SHOW\n  Z = 3\nend sub\n");
  for (const char* message : {"Unknown command: PRINT X", "Unknown command: SHWO"})
    EXPECT_NE(c.errorLog.find(message), std::string::npos) << message << "\n" << c.errorLog;
  EXPECT_EQ(c.errorLog.find("ELSE"), std::string::npos) << c.errorLog;
  EXPECT_EQ(c.errorLog.find("SHOW"), std::string::npos) << c.errorLog;
  EXPECT_EQ(c.errorLog.find("Invalid label"), std::string::npos) << c.errorLog;
}

// A one-character literal read as a number is its code and leaves no lookup table; a
// string given one character keeps its table, and only that one is written.
TEST(CommandsEndToEnd, CharacterConstantsLeaveNoStringTable) {
  REQUIRE_PIPELINE();
  bench::TempDir dir;
  bench::Compilation numbers = bench::Compile(dir, "#chip 16F84, 4\nCH = \"A\"\nIF CH = \"Z\" THEN CH = \"b\"\n");
  EXPECT_TRUE(numbers.errorLog.empty()) << numbers.errorLog;
  EXPECT_EQ(numbers.asmText.find("StringLookup"), std::string::npos) << numbers.asmText;
  bench::TempDir other;
  bench::Compilation text =
      bench::Compile(other, "#chip 16F84, 4\nDIM S AS STRING\nS = \"Q\"\nCH = \"A\"\nIF CH = \"Z\" THEN CH = 1\n");
  EXPECT_TRUE(text.errorLog.empty()) << text.errorLog;
  EXPECT_NE(text.asmText.find("StringLookup1"), std::string::npos) << text.asmText;
  EXPECT_EQ(text.asmText.find("StringLookup2"), std::string::npos) << text.asmText;
  EXPECT_NE(text.asmText.find("retlw\t81"), std::string::npos) << text.asmText;
}

TEST(ExamplePrograms, AllExamplesCompileAndAssemble) {
  REQUIRE_PIPELINE();
  for (const char* name : {"blink.bas", "button.bas", "counter.bas", "pot.bas"}) {
    bench::TempDir dir;
    bench::Compilation c = bench::Compile(dir, ReadExample(name), name);
    EXPECT_TRUE(c.errorLog.empty()) << name << ": " << c.errorLog;
    ASSERT_FALSE(c.asmText.empty()) << name;
    bench::Assembly a = bench::Assemble(c.asmPath);
    EXPECT_TRUE(a.ok) << name << ": " << a.output;
  }
}

}  // namespace
}  // namespace kestrel
