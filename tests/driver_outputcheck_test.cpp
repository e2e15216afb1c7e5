// The final output check: tables of assembler texts that it must refuse and that it
// must let through, each also given to gpasm, which must agree wherever gpasm itself can
// tell (a variable placed on a register assembles, but is a fault all the same); and
// programs that once reported success for output gpasm rejected, which now fail.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "compiler/driver/outputcheck.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

// The PIC16F84's table, read from the installed gputils header by the compiler's reader.
const ChipSymbolTable& Pic16F84() {
  static const ChipSymbolTable table = [] {
    bench::TempDir dir;
    CompilerState s;
    s.CompilerDir = dir.path();
    s.DataDir = dir.path();
    s.ChipName = "16F84";
    BuildMemoryMap(s);
    std::string includeFile;
    ChipSymbolTable chip = ReadChipSymbolTable(s, includeFile);
    EXPECT_EQ(includeFile, "P16F84.inc");
    return chip;
  }();
  return table;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

const char kHead[] = " LIST p=16F84, r=DEC\n#include <P16F84.inc>\n __CONFIG _HS_OSC & _WDT_OFF\n";
constexpr int kHeadLines = 3;

std::string Program(const std::string& body) { return std::string(kHead) + body + " END\n"; }

bench::Assembly AssembleText(const bench::TempDir& dir, const std::string& text) {
  dir.Write("check.asm", text);
  return bench::Assemble(dir.File("check.asm"));
}

struct FaultCase {
  const char* what;
  const char* body;       // lines after the head
  int line;               // the faulty line, counted in the body from 1
  const char* message;    // a part of the fault's message
  bool gpasmRejects;
  const char* name;       // the name the fault is about, "" for none
};

const FaultCase kFaults[] = {
    {"jump to no label", " goto NOWHERE\n", 1, "NOWHERE is not a label", true, "NOWHERE"},
    {"call to a routine never written", " call SysCompLessThan16\n", 1, "SysCompLessThan16 is not a label", true, "SysCompLessThan16"},
    {"label spelt in another case", "Start\n goto START\n", 2, "START is not a label", true, "START"},
    {"unknown symbol in an operand", "X equ 12\n movf COUNTER, W\n", 2, "COUNTER is not defined", true, "COUNTER"},
    {"register in the wrong case", " clrf portb\n", 1, "portb is not defined", true, "portb"},
    {"unknown symbol beside high", " movlw high TABLE\n", 1, "TABLE is not defined", true, "TABLE"},
    {"bad mnemonic (GOTO glued to its label)", "GOTOEND\n gotoEND\n", 2, "gotoEND is not an instruction", true, "gotoEND"},
    {"bad mnemonic of another core", " movff X, Y\nX equ 12\nY equ 13\n", 1, "movff is not an instruction", true, "movff"},
    {"bit instruction without its bit", " bcf PORTB\n", 1, "bcf lacks an operand", true, ""},
    {"variable on a register", "X equ 6\n clrf X\n", 1, "lies on the register PORTB", false, "X"},
    {"variable on a register's mirror in bank 1", "X equ 131\n clrf X\n", 1, "lies on the register STATUS", false, "X"},
    {"variable named as a register", "PORTB equ 12\n", 1, "PORTB", true, "PORTB"},
    {"variable given two values", "X equ 12\nX equ 13\n", 2, "two values", true, "X"},
    {"label at two places", "L1\n nop\nL1\n goto L1\n", 3, "stands at two places", true, "L1"},
    {"label with a variable's name", "X_H equ 13\n nop\nX_H\n goto X_H\n", 3, "name of a variable", true, "X_H"},
    {"call to a variable", "X equ 12\n call X\n", 2, "X is not a label", false, "X"},
    {"label with the name of a bit", " nop\nC\n goto C\n", 2, "the label C has the name of a symbol of the chip", true, "C"},
    {"label spelt like a directive", "FILL\n nop\n", 1, "FILL in the first column is read as", true, "FILL"},
    {"label spelt like a directive gpasm only warns of", "DATA\n nop\n", 1, "DATA in the first column", false, "DATA"},
    {"character no expression holds", " movlw 5 @ 3\n", 1, "the character '@'", true, ""},
    {"unclosed quote", " movlw 'A\n", 1, "unclosed quote", true, ""},
};

TEST(OutputCheck, RefusesFaultyAssemblerText) {
  bench::TempDir dir;
  for (const FaultCase& c : kFaults) {
    const std::string text = Program(c.body);
    const std::vector<OutputFault> faults = FindOutputFaults(Lines(text), Pic16F84());
    ASSERT_FALSE(faults.empty()) << c.what << ": no fault found in\n" << text;
    EXPECT_EQ(faults[0].line, kHeadLines + c.line) << c.what << ": " << faults[0].message;
    EXPECT_NE(faults[0].message.find(c.message), std::string::npos)
        << c.what << ": the message is \"" << faults[0].message << "\"";
    EXPECT_EQ(faults[0].name, c.name) << c.what;
    if (c.gpasmRejects) {
      EXPECT_FALSE(AssembleText(dir, text).ok) << c.what << ": gpasm assembles\n" << text;
    }
  }
}

struct GoodCase {
  const char* what;
  const char* body;
};

const GoodCase kGoodInputs[] = {
    {"variables, registers and bits", "X equ 12\nX_H equ 13\n clrf X\n movf X, W\n movwf X_H\n bsf STATUS, C\n"
                                      " btfss PORTB, 0\n incf X, F\n movf X, w\n"},
    {"jumps to labels, numbers and $", "Start\n goto Start\n goto $\n goto $-1\n goto $+2\n call 5\nLater:\n"
                                       " goto Later\n nop\n nop\n"},
    {"labels used before they are written", " goto SystemInitialise\nSystemInitialise\n call Routine\n"
                                            " sleep\nRoutine\n return\n"},
    {"string table with high and low", " movlw high Table\n movwf PCLATH\n movlw low Table\n movwf PCL\n"
                                       "Table\n retlw 2\n retlw 59\t;;\n retlw 65\t;A\n"},
    {"numbers in every form", " movlw b'0101'\n movlw h'FF'\n movlw 0x1F\n movlw d'10'\n movlw 'A'\n movlw 255\n"},
    {"bank selection, also in the first column", "X equ 12\n banksel TRISB\n bcf TRISB, 0\nBANKSEL PORTB\n"
                                                 " banksel X\n"},
    {"interrupt start at ORG 4", " ORG 0\n goto Main\n ORG 4\nINTERRUPT\n bcf INTCON, 2\n retfie\nMain\n"},
    {"the same value given twice", "X equ 12\nX equ 12\n clrf X\n"},
    {"a label written twice at one place", "Here\nHere\n goto Here\n"},
    {"variable above the registers", "X equ 79\n clrf X\n"},
    {"names in their clash-free form", "C? equ 12\nW? equ 13\n movf C?, W\n movwf W?\n btfss STATUS, C\n"
                                       "DATA?\n goto DATA?\n"},
};

TEST(OutputCheck, LetsCorrectAssemblerTextThrough) {
  bench::TempDir dir;
  for (const GoodCase& c : kGoodInputs) {
    const std::string text = Program(c.body);
    const std::vector<OutputFault> faults = FindOutputFaults(Lines(text), Pic16F84());
    EXPECT_TRUE(faults.empty()) << c.what << ": line " << faults[0].line << ": " << faults[0].message;
    const bench::Assembly assembly = AssembleText(dir, text);
    EXPECT_TRUE(assembly.ok) << c.what << ": gpasm refuses\n" << text << assembly.output;
  }
}

// The enhanced core's twelve core registers answer in each of its 32 banks: a variable
// on one of their mirrors is found; the general-purpose RAM after them is no register.
TEST(OutputCheck, FindsAVariableOnAnEnhancedCoreRegisterMirror) {
  bench::TempDir dir;
  CompilerState s;
  s.CompilerDir = dir.path();
  s.DataDir = dir.path();
  s.ChipName = "16F1823";
  BuildMemoryMap(s);
  std::string includeFile;
  const ChipSymbolTable chip = ReadChipSymbolTable(s, includeFile);
  const std::string head = " LIST p=16F1823, r=DEC\n#include <p16f1823.inc>\n";
  const std::pair<int, const char*> mirrors[] = {{0x205, "FSR0H"}, {0xF88, "BSR"}, {0x389, "WREG"}, {0x1000 - 0x80 + 0x0B, "INTCON"}};
  for (const auto& [address, name] : mirrors) {
    const std::string text = head + "X equ " + std::to_string(address) + "\n clrf X\n END\n";
    const std::vector<OutputFault> faults = FindOutputFaults(Lines(text), chip);
    ASSERT_FALSE(faults.empty()) << address;
    EXPECT_NE(faults[0].message.find(std::string("lies on the register ") + name), std::string::npos)
        << faults[0].message;
  }
  const std::string free = head + "X equ " + std::to_string(0x20) + "\n clrf X\n END\n";
  EXPECT_TRUE(FindOutputFaults(Lines(free), chip).empty());
  // The enhanced core's own instructions pass on its chips, and gpasm takes them; on a
  // classic chip they are no instructions.
  const std::string own = head + "X equ 32\n movlb 1\n movwi FSR0++\n moviw 2[FSR1]\n addwfc X, F\n"
                                 " subwfb X, W\n lslf X, F\n lsrf X, W\n asrf X, F\n movlp 0\n brw\n"
                                 " addfsr FSR0, 3\n bra Here\nHere\n nop\n END\n";
  const std::vector<OutputFault> faults = FindOutputFaults(Lines(own), chip);
  EXPECT_TRUE(faults.empty()) << faults[0].message;
  bench::TempDir asmDir;
  const bench::Assembly assembly = AssembleText(asmDir, own);
  EXPECT_TRUE(assembly.ok) << assembly.output;
  for (const char* line : {" movlb 1\n", " movwi FSR0++\n", " moviw 2[FSR1]\n", " addfsr FSR0, 3\n", " lslf X, F\n",
                           " lsrf X, W\n", " asrf X, F\n", " addwfc X, F\n", " subwfb X, W\n", " movlp 8\n",
                           " brw\n", " callw\n", " reset\n", " bra $\n"}) {
    const std::vector<OutputFault> classic = FindOutputFaults(Lines(Program(std::string("X equ 12\n") + line)), Pic16F84());
    ASSERT_FALSE(classic.empty()) << line;
    EXPECT_NE(classic[0].message.find("is not an instruction"), std::string::npos) << classic[0].message;
  }
}

TEST(OutputCheck, StopsReadingAtEnd) {
  const std::string text = Program("") + " goto NOWHERE\n gotoEND\n";
  EXPECT_TRUE(FindOutputFaults(Lines(text), Pic16F84()).empty());
}

struct ProgramCase {
  const char* what;
  const char* body;     // after #CHIP 16F84, 4
  const char* message;  // a part of the error, when the program is refused
};

// Each of these once reported success, and gpasm then refused the file. Now each either
// compiles to a file gpasm assembles or is refused with an error naming the fault.
const ProgramCase kOnceSilent[] = {
    {"GOTO to a label that does not exist", "GOTO NOWHERE\n", "NOWHERE"},
    {"label whose name begins with GOTO", "GOTO GOTOEND\nGOTOEND:\n", "GOTOEND"},
    {"word loop that compares with a routine never included",
     "T = 0\nFOR I = 1 TO 300\nT = T + 1\nIF T = 10 THEN GOTO DONE\nNEXT\nDONE:\n", "SysComp"},
};

TEST(OutputCheck, ProgramsWhoseOutputGpasmRefusesNeverReportSuccess) {
  for (const ProgramCase& c : kOnceSilent) {
    bench::TempDir dir;
    const bench::Compilation compiled = bench::Compile(dir, std::string("#chip 16F84, 4\n") + c.body);
    if (compiled.run.status == 0) {
      EXPECT_TRUE(bench::Assemble(compiled.asmPath).ok) << c.what << ": reported compiled, gpasm refuses";
      continue;
    }
    EXPECT_EQ(compiled.run.status, 1) << c.what << "\n" << compiled.run.output;
    EXPECT_EQ(compiled.run.output.find("compiled successfully"), std::string::npos) << c.what;
    EXPECT_NE(compiled.errorLog.find(c.message), std::string::npos) << c.what << "\n" << compiled.errorLog;
  }
}

// The check itself, on a name the compiler does not see: an operand of the program's own
// assembler line.
TEST(OutputCheck, AnUnknownNameInAnAssemblerLineIsAnErrorNamingItsLine) {
  bench::TempDir dir;
  const bench::Compilation compiled = bench::Compile(dir, "#chip 16F84, 4\nX = 1\n btfss NOSUCH, 0\n");
  EXPECT_EQ(compiled.run.status, 1) << compiled.run.output;
  EXPECT_NE(compiled.errorLog.find("would not assemble"), std::string::npos) << compiled.errorLog;
  // The assembler line's origin names the source line, as the message's prefix and in full.
  EXPECT_NE(compiled.errorLog.find("prog.bas:3: The assembler file would not assemble: NOSUCH"), std::string::npos)
      << compiled.errorLog;
  EXPECT_NE(compiled.errorLog.find("(source line: btfss NOSUCH, 0; line "), std::string::npos) << compiled.errorLog;
  EXPECT_FALSE(bench::Assemble(compiled.asmPath).ok) << "the check fired, gpasm assembles";
}

}  // namespace
}  // namespace kestrel
