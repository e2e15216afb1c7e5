// The compact forms of the hardware library that the compiler uses when optimising
// (SerialStart written in place, SerialPrintNumber and SerialNewLine sending digits as
// they are found, PWMDuty of a constant channel), run in gpsim against the run-time
// routines that /O0 keeps: the same bytes on the TX pin, the same CCP registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
// without optimising: it keeps the routine that fills the text.
TEST(CompactSerial, ReadingNumberTextKeepsTheRoutineThatFillsIt) {
  const std::string program =
      "'@serial portc6 9600\n'@expect serial \"305\\r\\n\"\n'@expect DIGITS = 3\n'@expect FIRST = 51\n"
      "'@expect LAST = 53\n'@expect asm call NUMBERTOTEXT\n'@expect asm call SYSSERIALNEWLINE\n'@cycles 200000\n"
      "#chip 16F877A, 4\nSerialStart 9600\nSerialPrintNumber 305\nSerialNewLine\n"
      "DIGITS = NumberText(0)\nFIRST = NumberText(1)\nLAST = NumberText(3)\nWAIT 5 ms\n";
  for (const std::string& failure : RunSerialCase("", program)) ADD_FAILURE() << failure;
}

}  // namespace
