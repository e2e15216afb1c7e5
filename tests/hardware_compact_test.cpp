// The compact forms of the hardware library that the compiler uses when optimising
// (SerialStart written in place, SerialPrintNumber and SerialNewLine sending digits as
// they are found, PWMDuty of a constant channel, ADCRead8 of a constant channel set up
// in place), run in gpsim against the run-time routines that /O0 keeps: the same bytes
// on the TX pin, the same CCP registers, the same readings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compiler/subs/hardware.h"
#include "tests/support/cases.h"

namespace {

struct SerialRun {
  const char* chip;
  const char* txPin;  // gpsim's name of the USART's TX pin
  const char* mhz;
  int baud;
};

// (gpsim's usart module reads the 16F1788's TX pin, and the 16F690's above 4 MHz, as
// overruns with the run-time routines as well, so those are checked by output only.)
const SerialRun kSerialRuns[] = {
    {"16F877A", "portc6", "4", 9600},  {"16F877A", "portc6", "8", 19200}, {"16F877A", "portc6", "20", 115200},
    {"16F628A", "portb2", "4", 9600},  {"16F628A", "portb2", "20", 19200}, {"16F88", "portb5", "4", 9600},
    {"16F88", "portb5", "8", 19200},   {"16F690", "portb7", "4", 9600}};

// Each number of digits, zeros inside and at the end, the largest word, a byte
// variable, a word variable and a word expression; then a line end and a mark after it.
const char* const kNumbers =
    "SerialPrintNumber 0\nSerialSend 44\nSerialPrintNumber 7\nSerialSend 44\n"
    "SerialPrintNumber 10\nSerialSend 44\nSerialPrintNumber 99\nSerialSend 44\n"
    "SerialPrintNumber 100\nSerialSend 44\nSerialPrintNumber 109\nSerialSend 44\n"
    "SerialPrintNumber 1000\nSerialSend 44\nSerialPrintNumber 4096\nSerialSend 44\n"
    "SerialPrintNumber 10000\nSerialSend 44\nSerialPrintNumber 10001\nSerialSend 44\n"
    "SerialPrintNumber 65535\nSerialSend 44\n"
    "B = 255\nSerialPrintNumber B\nSerialSend 44\n"
    "DIM W AS WORD\nW = 300\nSerialPrintNumber W\nSerialSend 44\n"
    "SerialPrintNumber W * 6 + 224\nSerialNewLine\nSerialSend 124\nWAIT 5 ms\n";

const char* const kNumbersSent = "0,7,10,99,100,109,1000,4096,10000,10001,65535,255,300,2024\\r\\n|";

std::vector<std::string> RunSerialCase(const std::string& head, const std::string& body) {
  bench::SimulationCase sim = bench::ParseCase(head + body);
  sim.noAssemblerWarnings = true;
  return bench::CheckCase(sim);
}

TEST(CompactSerial, NumbersAndLineEndsAsTheRunTimeRoutinesSendThem) {
  for (const SerialRun& run : kSerialRuns)
    for (const bool optimise : {true, false}) {
      const std::string baud = std::to_string(run.baud);
      SCOPED_TRACE(std::string(run.chip) + " at " + run.mhz + " MHz, " + baud + " baud" + (optimise ? "" : ", /O0"));
      // The optimised build calls the compact routine, /O0 the one through NumberText.
      const std::string head =
          std::string("'@serial ") + run.txPin + " " + baud + "\n'@expect serial \"" + kNumbersSent +
          "\"\n'@cycles 900000\n" +
          (optimise ? "'@expect asm call SYSSERIALPRINTWORD\n"
                    : "'@switches /O0\n'@expect asm call NUMBERTOTEXT\n'@expect asm call SYSSERIALSTART\n") +
          "#chip " + run.chip + ", " + run.mhz + "\nSerialStart " + baud + "\n";
      for (const std::string& failure : RunSerialCase(head, kNumbers)) ADD_FAILURE() << failure;
    }
}

// In a program longer than a page the compact routines lie in page 1 and are called
// from page 0, and their own calls and jumps (to the digit step and the sender) reach
// them there.
TEST(CompactSerial, RoutinesBeyondTheFirstPage) {
  std::string program = "'@serial portc6 19200\n'@expect serial \"40321\\r\\n9\\r\\n\"\n'@cycles 400000\n"
                        "'@expect asm call SYSSERIALPRINTWORD\n#chip 16F877A, 8\nSerialStart 19200\n"
                        "DIM W AS WORD\nW = 40321\nSerialPrintNumber W\nSerialNewLine\n";
  for (int k = 0; k < 1100; k++) program += "PORTB = " + std::to_string(k % 256) + "\n";
  program += "SerialPrintNumber 9\nSerialNewLine\nWAIT 5 ms\n";
  for (const std::string& failure : RunSerialCase("", program)) ADD_FAILURE() << failure;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
  return count;
}

// Up to three SerialStarts are written in place; a fourth makes every one a call of the
// set-up routine, which is smaller then. Each sets the port up again and the bytes
// after it go out.
TEST(CompactSerial, ManyStartsShareTheSetUpRoutine) {
  for (const int starts : {1, 3, 4}) {
    SCOPED_TRACE(std::to_string(starts) + " SerialStarts");
    std::string program = "#chip 16F877A, 4\n";
    for (int k = 0; k < starts; k++) program += "SerialStart 9600\nSerialSend " + std::to_string(65 + k) + "\n";
    program += "SerialNewLine\nWAIT 5 ms\n";
    bench::TempDir dir;
    const bench::Compilation compiled = bench::Compile(dir, program);
    EXPECT_EQ(Occurrences(compiled.asmText, "call\tSYSSERIALSTART"), starts > 3 ? starts : 0);
    EXPECT_EQ(Occurrences(compiled.asmText, "movwf\tSPBRG"), starts > 3 ? 1 : starts);
    const std::string sent = std::string("ABCD").substr(0, starts) + "\\r\\n";
    const std::string head = "'@serial portc6 9600\n'@expect serial \"" + sent + "\"\n'@cycles 200000\n";
    for (const std::string& failure : RunSerialCase(head, program)) ADD_FAILURE() << failure;
  }
}

// A program that reads NumberText after SerialPrintNumber finds the digits there, as
// without optimising: it keeps the routine that fills the text (its label stands where
// the routine is called, or where its one call placed it).
TEST(CompactSerial, ReadingNumberTextKeepsTheRoutineThatFillsIt) {
  const std::string program =
      "'@serial portc6 9600\n'@expect serial \"305\\r\\n\"\n'@expect DIGITS = 3\n'@expect FIRST = 51\n"
      "'@expect LAST = 53\n'@expect asm NUMBERTOTEXT\n'@expect asm call SYSSERIALNEWLINE\n'@cycles 200000\n"
      "#chip 16F877A, 4\nSerialStart 9600\nSerialPrintNumber 305\nSerialNewLine\n"
      "DIGITS = NumberText(0)\nFIRST = NumberText(1)\nLAST = NumberText(3)\nWAIT 5 ms\n";
  for (const std::string& failure : RunSerialCase("", program)) ADD_FAILURE() << failure;
}

// ---- PWM --------------------------------------------------------------------------------

struct PwmRun {
  const char* chip;
  const char* mhz;
  int channel;
  int frequency;
};

// Periods of 256 cycles (PR2 255), 250, a short one and both prescalers, on each chip's
// modules: CCP1 everywhere, CCP2 where the chip has one. (On the 16F1788 gpsim names
// PR2 otherwise, and a program with CCP2 does not come to its end in gpsim with the
// run-time routines either, so the enhanced core is run with CCP1 and its PR2 is not read.)
const PwmRun kPwmRuns[] = {
    {"16F877A", "4", 1, 3906}, {"16F877A", "4", 1, 4000}, {"16F877A", "4", 2, 50000}, {"16F877A", "20", 2, 4883},
    {"16F877A", "4", 1, 300},  {"16F628A", "4", 1, 1000}, {"16F628A", "20", 1, 19531}, {"16F88", "8", 1, 2000},
    {"16F1788", "4", 1, 4000}, {"16F1788", "4", 1, 976}};

const int kLevels[] = {0, 1, 63, 64, 100, 128, 200, 254, 255};

// The duty's top eight bits (CCPRxL) and CCPxCON (PWM mode, the two low bits in bits 5
// and 4) for a level: the 10-bit duty is level * (PR2 + 1) * 4 / 256, rounded down.
std::pair<int, int> DutyRegisters(int level, int pr2) {
  const int duty = level * (pr2 + 1) * 4 / 256;
  return {duty >> 2, 12 | ((duty & 3) << 4)};
}

std::string Values(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += " " + std::to_string(v);
  return text;
}

// PWMDuty of a constant channel calls the channel's own routine when optimising; each
// level, given as a variable, a constant and an expression, must give the registers the
// run-time routine of /O0 gives, which are the data sheet's.
TEST(CompactPwm, ConstantChannelGivesTheDutyRegistersOfPwmDuty) {
  for (const PwmRun& run : kPwmRuns)
    for (const bool optimise : {true, false}) {
      const std::string ch = std::to_string(run.channel);
      SCOPED_TRACE(std::string(run.chip) + " at " + run.mhz + " MHz, CCP" + ch + " at " + std::to_string(run.frequency) +
                   " Hz" + (optimise ? "" : ", /O0"));
      const long cyclesPerSecond = std::lround(std::stod(run.mhz) * 250000);
      const int pr2 = kestrel::ChoosePwmPeriod(cyclesPerSecond, run.frequency).pr2;
      std::vector<int> low = {0}, control = {12};  // PWMStart's duty of 0
      std::string body = "PWMStart " + ch + ", " + std::to_string(run.frequency) + "\n";
      for (int level : kLevels) {
        body += "L = " + std::to_string(level) + "\nPWMDuty " + ch + ", L\n";
        body += "PWMDuty " + ch + ", " + std::to_string(level) + "\n";
        body += "L = " + std::to_string(level - 1 < 0 ? 255 : level - 1) + "\nPWMDuty " + ch + ", L + 1\n";
        for (int k = 0; k < 3; k++) {
          low.push_back(DutyRegisters(level, pr2).first);
          control.push_back(DutyRegisters(level, pr2).second);
        }
      }
      const std::string head = "'@expect writes CCPR" + ch + "L =" + Values(low) + "\n'@expect writes CCP" + ch +
                               "CON =" + Values(control) + "\n" +
                               (std::string(run.chip) == "16F1788" ? "" : "'@expect PR2 = " + std::to_string(pr2) + "\n") +
                               (optimise ? "'@expect asm call SYSPWMDUTY" + ch + "\n" : "'@switches /O0\n'@expect asm call PWMDUTY\n") +
                               "#chip " + run.chip + ", " + run.mhz + "\n";
      bench::SimulationCase sim = bench::ParseCase(head + body);
      sim.noAssemblerWarnings = true;
      for (const std::string& failure : bench::CheckCase(sim)) ADD_FAILURE() << failure;
    }
}

// Four PWMStarts call the shared set-up routine instead of being written in place, and
// PWMDuty of a channel in a variable keeps the run-time routine; both still set the
// registers up as PWMDuty would.
TEST(CompactPwm, ManyStartsAndAVariableChannelKeepTheRoutines) {
  const std::string program =
      "'@expect asm call SYSPWMPERIOD\n'@expect asm call PWMDUTY\n'@expect PR2 = 249\n'@expect T2CON = 4\n"
      "'@expect writes CCPR1L = 0 0 125\n'@expect writes CCP2CON = 12 12 44\n'@expect writes CCPR2L = 0 0 62\n"
      "#chip 16F877A, 4\nPWMStart 1, 4000\nPWMStart 2, 4000\nPWMStart 1, 4000\nPWMStart 2, 4000\n"
      "C = 1\nPWMDuty C, 128\nC = 2\nPWMDuty C, 64\n";
  bench::SimulationCase sim = bench::ParseCase(program);
  sim.noAssemblerWarnings = true;
  for (const std::string& failure : bench::CheckCase(sim)) ADD_FAILURE() << failure;
}

// ---- ADC ---------------------------------------------------------------------------------

// ADCRead8 of a constant channel assigned to a variable has ADCON1 and ADCON0 written in
// place when optimising (on the 16F87x(A)); in an expression, a condition, an array
// element or a SUB it stays a call. AN0 is held at 4.0 V (204 of 255), AN1 at 1.0 V
// (51): every form must read its own channel as the run-time routine of /O0 does, and
// leave the converter set up for the last channel read.
TEST(CompactAdc, ConstantChannelReadsInEveryPlace) {
  const char* const program =
      "DIM ARR(3)\nA = ADCRead8(0)\nB = ADCRead8(1)\nC = ADCRead8(0) / 2\nD = 0\n"
      "IF ADCRead8(1) > 40 THEN D = 1\nARR(2) = ADCRead8(0)\nE = ARR(2)\nREADINSUB\nG = ADCRead8(1)\nEND\n"
      "SUB READINSUB\n  F = ADCRead8(0)\nEND SUB\n";
  const char* const stimulus =
      "'@script module library libgpsim_modules.so.0\n'@script module load pullup V0\n"
      "'@script V0.resistance = 100.0\n'@script V0.voltage = 4.0\n'@script module load pullup V1\n"
      "'@script V1.resistance = 100.0\n'@script V1.voltage = 1.0\n'@script node an0node\n'@script node an1node\n"
      "'@script attach an0node V0.pin porta0\n'@script attach an1node V1.pin porta1\n";
  std::string expectations;
  for (const char* high : {"A", "E", "F"})
    expectations += std::string("'@expect ") + high + " >= 203\n'@expect " + high + " <= 205\n";
  for (const char* low : {"B", "G"})
    expectations += std::string("'@expect ") + low + " >= 50\n'@expect " + low + " <= 52\n";
  expectations += "'@expect C >= 101\n'@expect C <= 102\n'@expect D = 1\n'@expect ADCON1 = 4\n'@cycles 60000\n";
  for (const char* mhz : {"4", "20"})
    for (const bool optimise : {true, false}) {
      SCOPED_TRACE(std::string(mhz) + " MHz" + (optimise ? "" : ", /O0"));
      const std::string adcon0 = std::string("'@expect ADCON0 = ") + (std::string(mhz) == "4" ? "73" : "137") + "\n";
      const std::string build = optimise ? "'@expect asm call SYSADCGO\n'@expect asm call FN_SYSADCREAD8FIXED\n"
                                         : "'@switches /O0\n'@expect asm call FN_ADCREAD8\n";
      bench::SimulationCase sim = bench::ParseCase(std::string(stimulus) + expectations + adcon0 + build +
                                                   "#chip 16F877A, " + mhz + "\n" + program);
      sim.noAssemblerWarnings = true;
      for (const std::string& failure : bench::CheckCase(sim)) ADD_FAILURE() << failure;
    }
}

// ---- the program's own routines -----------------------------------------------------------

// A program that declares SerialPrintNumber or PWMDuty itself has its own routine
// called, not the compact one; SerialNewLine, which it leaves to the library, still
// takes the compact form. PWMStart comes twice, so that its period routine is called and
// not placed at a single call.
TEST(CompactForms, TheProgramsOwnRoutinesStandInstead) {
  const std::string program =
      "'@serial portc6 9600\n'@expect serial \"\\r\\n\"\n'@expect PRINTED = 5\n'@expect DUTY = 9\n"
      "'@expect asm call SYSSERIALNEWLINE\n'@expect asm call SYSPWMPERIOD\n'@cycles 200000\n"
      "#chip 16F877A, 4\nSerialStart 9600\nSerialPrintNumber 5\nSerialNewLine\nPWMStart 1, 4000\nPWMStart 1, 4000\n"
      "PWMDuty 1, 9\nWAIT 5 ms\nEND\n"
      "SUB SerialPrintNumber(V AS WORD)\n  PRINTED = V\nEND SUB\n"
      "SUB PWMDuty(C, L)\n  DUTY = L\nEND SUB\n";
  for (const std::string& failure : RunSerialCase("", program)) ADD_FAILURE() << failure;
}

}  // namespace
