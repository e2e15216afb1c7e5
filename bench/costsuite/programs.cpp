/*
 * Holds the table of suite programs and the simulator input that some of them need. PinDrive and
 * AnalogInput turn pin edges and a voltage into gpsim command lines, which Programs stores as the
 * setup of its entries; the benchmark writes them into its command file between load and run.
 * ListedWords works apart from the table and reads a program's size from a listing.
 */
#include "bench/costsuite/programs.h"

#include <cstdio>
#include <regex>
#include <utility>

namespace costsuite {

namespace {

// A command-file stimulus that drives an input pin through the given edges, once.
std::vector<std::string> PinDrive(const std::string& pin, const std::vector<std::pair<long, int>>& edges) {
  // Cycle and level alternate in one flat list: the edges (3000, 1) and (3200, 0) become { 3000,
  // 1, 3200, 0 }. The period is far longer than any cycle limit in the table, so the edges do not
  // repeat.
  std::string list = "{ ";
  for (size_t i = 0; i < edges.size(); i++)
    list += (i ? ", " : "") + std::to_string(edges[i].first) + ", " + std::to_string(edges[i].second);
  list += " }";
  return {"stimulus asynchronous_stimulus", "initial_state 0", "start_cycle 0", "period 1000000000", list,
          "name drive_" + pin, "end", "node node_" + pin, "attach node_" + pin + " " + pin + " drive_" + pin};
}

}  // namespace

// Times are in instruction cycles, 1,000 to the millisecond at 4 MHz. They must rise, and the
// level alternates from the low start.
std::vector<std::pair<long, int>> ButtonEdges() {
  return {
      {3000, 1},  {3200, 0},  {3400, 1},  {5400, 0},                           // a glitch of 2 ms
      {10000, 1}, {10300, 0}, {10600, 1}, {30000, 0}, {30300, 1}, {30500, 0},  // press 1, bouncing
      {40000, 1}, {60000, 0},                                                  // press 2
      {70000, 1}, {72000, 0}, {72500, 1}, {90000, 0},                          // press 3, a dip of 0.5 ms
      {92000, 1}, {93500, 0},                                                  // a glitch after it
  };
}

std::vector<std::string> AnalogInput(double volts) {
  char voltage[64];
  std::snprintf(voltage, sizeof voltage, "V1.voltage = %.2f", volts);
  return {"module library libgpsim_modules.so.0", "module load pullup V1", "V1.resistance = 100.0", voltage,
          "node node_an0", "attach node_an0 V1.pin porta0"};
}

const std::vector<Program>& Programs() {
  // Built on the first call and kept, so the returned reference stays valid. The last button edge,
  // at 93,500, lies well inside the debounce limit of 300,000.
  static const std::vector<Program> programs = {
      {"blink", "blink: RB0 on and off 3 times, WAIT 10 ms", {}, 200000, true},
      {"debounce", "button debounce: 3 presses, 5 samples 1 ms apart", PinDrive("portb0", ButtonEdges()), 300000, true},
      {"average", "average of 8 samples in an array", {}, 20000, false},
      {"bubblesort", "bubble sort of 8 bytes", {}, 50000, false},
      {"sevenseg", "7-segment codes of the digits 0-9 on PORTB", {}, 20000, false},
      {"serialnumber", "USART: 3012 in decimal and CR LF at 9600 baud", {}, 50000, true},
      {"pwmfade", "CCP1 PWM at 4 kHz, duty 0 to 250 in 6 steps of 1 ms", {}, 50000, true},
      {"adcthreshold", "ADC read of AN0, RB1 on above 128", AnalogInput(3.5), 20000, false},
      {"statemachine", "state machine (SELECT CASE) over 16 bits", {}, 20000, false},
      {"wordmath", "word arithmetic: 20 Fibonacci steps, sum of the excess", {}, 20000, false},
      {"strings", "string copy, copy by bytes, compare", {}, 20000, false},
      {"timerirq", "Timer0 interrupt counter to 10", {}, 100000, true},
  };
  return programs;
}

long ListedWords(const std::string& listing) {
  static const std::regex used(R"(Program Memory Words Used:\s+(\d+))");
  std::smatch m;
  return std::regex_search(listing, m, used) ? std::stol(m[1].str()) : -1;
}

}  // namespace costsuite
