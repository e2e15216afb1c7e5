/*
 * Builds BASIC source as text, from fixed pieces and counters alone, so equal arguments give equal
 * programs. GenerateProgram joins a header, as many numbered blocks as the size needs and the SUB
 * they call; the other functions repeat a single construct.
 */
#include "bench/program_generator.h"

#include <sstream>

namespace kestrel_bench {

namespace {

const char* const kHeader =
    "' Generated benchmark program\n"
    "#CHIP 16F877A, 20\n"
    "DIM TOTAL AS WORD\n"
    "DIM SCALED AS WORD\n"
    "DIM VALUES(8)\n"
    "DIM GREETING AS STRING\n"
    "DIR PORTB.0 OUT\n"
    "DIR PORTB.1 OUT\n";

// One block of the main program; n keeps its comment and constants apart.
void WriteBlock(std::ostringstream& out, int n) {
  // k stays within 1 to 200, so the IF constant, 2 to 201, fits a byte. Block 1 has k = 2 and
  // tests COUNTER > 3.
  int k = n % 200 + 1;
  out << "' block " << n << "\n"
      << "COUNTER = COUNTER + " << (n % 7 + 1) << "\n"
      << "TOTAL = TOTAL + COUNTER * " << (n % 5 + 2) << "\n"
      << "IF COUNTER > " << (k % 250 + 1) << " THEN\n"
      << "  COUNTER = 0\n"
      << "  SET PORTB.0 ON\n"
      << "END IF\n"
      << "FOR INDEX = 1 TO 4\n"
      << "  VALUES(INDEX) = INDEX + COUNTER\n"
      << "NEXT\n"
      << "DO WHILE COUNTER < 3\n"
      << "  COUNTER = COUNTER + 1\n"
      << "LOOP\n"
      << "WAIT " << (n % 9 + 1) << " MS\n"
      << "ADDTOTAL COUNTER, " << k << "\n"
      << "GREETING = \"Hi" << (n % 10) << "\"\n"
      << "SCALED = TOTAL / " << (n % 3 + 2) << "\n"
      << "SET PORTB.1 OFF\n";
}

// Must equal the number of lines WriteBlock writes, or GenerateProgram misses its size.
const int kBlockLines = 18;

const char* const kSubroutines =
    "END\n"
    "\n"
    "SUB ADDTOTAL(AMOUNT, EXTRA)\n"
    "  TOTAL = TOTAL + AMOUNT\n"
    "  TOTAL = TOTAL + EXTRA\n"
    "END SUB\n";

}  // namespace

std::string GenerateProgram(int lines) {
  std::ostringstream out;
  out << kHeader;
  // Counts the 8 header and 6 closing lines in advance. For 500 lines, 14 + 27 * 18 fits exactly;
  // 2,000 takes 111 blocks and gives 2,012.
  int written = 8 + 6;
  for (int n = 1; written < lines; n++) {
    WriteBlock(out, n);
    written += kBlockLines;
  }
  out << kSubroutines;
  return out.str();
}

std::string GenerateNestedForLoops(int depth, int turns) {
  std::ostringstream out;
  out << "#CHIP 16F877A, 20\nDIM COUNT AS WORD\nCOUNT = 0\n";
  for (int k = 1; k <= depth; k++) out << "FOR V" << k << " = 1 TO " << turns << "\n";
  out << "COUNT = COUNT + 1\n";
  // Counts down, because the innermost loop has to be closed first.
  for (int k = depth; k >= 1; k--) out << "NEXT V" << k << "\n";
  return out.str();
}

std::string GenerateLongSum(int terms) {
  std::ostringstream out;
  out << "#CHIP 16F877A, 20\nDIM X AS WORD\nA = 3\nX = A";
  for (int k = 1; k < terms; k++) out << " + A";
  out << "\n";
  return out.str();
}

std::string GenerateLongAndCondition(int terms, bool lastFails) {
  std::ostringstream out;
  out << "#CHIP 16F877A, 20\nA = 1\nFLAG = 0\nIF A = 1";
  for (int k = 2; k <= terms; k++) out << " AND A = " << (k == terms && lastFails ? 2 : 1);
  out << " THEN\nFLAG = 1\nEND IF\n";
  return out.str();
}

}  // namespace kestrel_bench
