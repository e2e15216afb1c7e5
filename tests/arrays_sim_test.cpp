// Arrays and subroutine parameters in gpsim, on a PIC16F877A whose RAM has banks 2 and
// 3: the lines written by the array and parameter passes are assembled and run.
//
// The passes leave plain assignments ("FSR = 23+I", "SysArrayTemp1 = INDF", "V = X")
// for the variable setting pass; this test turns those few forms into instructions
// itself, so that what is proved here is the work of the array and parameter passes:
// addresses, the IRP bank bit, handlers, the order of the lines and the copy-back.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string NoSpaces(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// D = A or D = A+B, with byte variables and decimal constants.
Lines TranslateAssignment(const std::string& line) {
  const std::string text = NoSpaces(line);
  const size_t equals = text.find('=');
  const std::string dest = text.substr(0, equals);
  const std::string expr = text.substr(equals + 1);
  const size_t plus = expr.find('+');
  const std::string a = expr.substr(0, plus);
  Lines out = {IsNumber(a) ? " movlw " + a : " movf " + a + ",W"};
  if (plus != std::string::npos) {
    const std::string b = expr.substr(plus + 1);
    out.push_back(IsNumber(b) ? " addlw " + b : " addwf " + b + ",W");
  }
  out.push_back(" movwf " + dest);
  return out;
}

TEST(ArraysInGpsim, ElementsSubroutineArraysAndCopyBackAbove255) {
  CompilerState s;
  // The lines as /O0 writes them: assignments that TranslateAssignment reads, IRP set
  // before every access.
  s.Optimise = false;
  const Lines program = {
      "DIM A(8)", "DIM B(20)",
      "I = 3", "A(0) = 7", "A(I) = 9", "B(I) = 11",
      "X = A(3)", "Y = A(0)", "B(1) = A(I)", "Z1 = B(1)",
      " call PUTN A(), 5", " call PUTN B(), 2",
      "V1 = 10", " call BUMP V1", " call BUMP 4",
      "BASPROGRAMEND", " sleep", " goto $",
      "PUTN", "BUF(N) = N", " return",
      "BUMP", "V = V+1", " return"};
  for (const std::string& line : program) s.ProgramLines[++s.ProgramLineCount] = line;
  s.Subroutines.Declare("PUTN(BUF(), N)");
  s.Subroutines.Declare("BUMP(V)");
  // Free RAM: 48 bytes of bank 0 and 16 bytes of bank 2.
  for (int a = 0x20; a <= 0x4F; a++) s.VariableAddresses[++s.FreeRamCount] = a;
  for (int a = 0x110; a <= 0x11F; a++) s.VariableAddresses[++s.FreeRamCount] = a;

  CreateArrays(s);
  SetSubroutineParameters(s);
  ProcessArrayReferences(s);
  ASSERT_EQ(s.ErrorCount, 0) << s.ErrorMessages[1];
  // B (20) fits only in bank 0, A (8) goes to the top of bank 2.
  ASSERT_EQ(s.Arrays.At(1).name, "B");
  ASSERT_EQ(s.Arrays.At(1).address, 59);  // 0x3B
  ASSERT_EQ(s.Arrays.At(2).name, "A");
  ASSERT_EQ(s.Arrays.At(2).address, 279);  // 0x117

  // Variables take the free bytes left below the arrays, all in bank 0.
  std::vector<std::string> variables = {"I", "X", "Y", "Z1", "N", "V", "V1"};
  for (int i = 1; i <= s.Variables.Count(); i++) variables.push_back(s.Variables.NameAt(i));
  std::map<std::string, int> address;
  std::string text = "\tlist p=16f877a, r=DEC\n#include <p16f877a.inc>\n";
  int next = 1;
  for (const std::string& v : variables) {
    if (address.count(v)) continue;
    address[v] = s.VariableAddresses[next++];
    ASSERT_LT(address[v], 0x80) << v;
    text += v + "\tequ\t" + std::to_string(address[v]) + "\n";
  }
  text += "\torg 0\n";
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string& line = s.ProgramLines[i];
    if (line.find('=') != std::string::npos && line[0] != ' ') {
      for (const std::string& out : TranslateAssignment(line)) text += out + "\n";
    } else {
      text += line + "\n";
    }
  }
  text += "\tend\n";

  bench::TempDir dir;
  dir.Write("arrays.asm", text);
  bench::Assembly assembly = bench::Assemble(dir.File("arrays.asm"));
  ASSERT_TRUE(assembly.ok) << assembly.output << "\n" << text;
  const int a = 0x117, b = 0x3B;
  std::map<int, int> ram = bench::RunAndReadRegisters(
      assembly.codPath,
      {a + 0, a + 3, a + 5, b + 1, b + 2, b + 3, address["X"], address["Y"], address["Z1"],
       address["V1"], address["V"]},
      100000, "p16f877a");
  EXPECT_EQ(ram[a + 0], 7);
  EXPECT_EQ(ram[a + 3], 9);
  EXPECT_EQ(ram[a + 5], 5);   // PUTN A(), 5 through the handler with the upper-bank bit
  EXPECT_EQ(ram[b + 3], 11);
  EXPECT_EQ(ram[b + 1], 9);   // B(1) = A(I)
  EXPECT_EQ(ram[b + 2], 2);   // PUTN B(), 2 through the handler in bank 0
  EXPECT_EQ(ram[address["X"]], 9);
  EXPECT_EQ(ram[address["Y"]], 7);
  EXPECT_EQ(ram[address["Z1"]], 9);
  EXPECT_EQ(ram[address["V1"]], 11);  // copied back after BUMP V1
  EXPECT_EQ(ram[address["V"]], 5);    // BUMP 4: nothing to copy back
}

}  // namespace
}  // namespace kestrel
