// The final output check: the assembler file is read once more, as gpasm will read it,
// before success is reported. Every call and goto goes to a label of the program (or a
// number, or an address relative to $), every symbol of an operand is a variable, a
// label or a name of the chip's include file, every mnemonic is an instruction of the
// 14-bit core or a directive gpasm knows, no name is given two values, and no variable
// lies on a special-function register. What would make gpasm fail becomes a compiler
// error, so that a program is never reported compiled when it does not assemble.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// What the checker knows of the chip.
struct ChipSymbolTable {
  std::set<std::string> symbols;          // every EQU name of the include file, as written
  std::map<int, std::string> registers;   // special-function register addresses -> name
  bool enhancedCore = false;               // the enhanced core's instructions are valid too
};

// One line of the assembler text that gpasm would reject.
struct OutputFault {
  int line = 0;          // 1-based line number in the assembler text
  std::string text;      // the line, without its line end
  std::string message;   // what is wrong
  std::string name;      // the name at fault, "" when the fault is not one of a name
  bool nameIsMnemonic = false;  // name is the line's mnemonic: a BASIC statement began so
};

// The text of the source line an origin names, as written ("GOTO NOWHERE"), at most
// 60 characters; "" when it cannot be read.
std::string SourceTextAt(const CompilerState& s, const LineOrigin& origin);

// Every EQU name of the chip's include file, as the chip model read it (in the letter
// case of the file, as gpasm compares them); fileName is set to the include file's name
// when it was found.
std::set<std::string> ChipIncludeSymbols(const CompilerState& s, std::string& fileName);

// The chip's table once BuildMemoryMap has read the include file: its EQU names and its
// register addresses, with the core registers' mirrors in every bank. includeFile is
// set as by ChipIncludeSymbols ("" when the file was not found).
ChipSymbolTable ReadChipSymbolTable(const CompilerState& s, std::string& includeFile);

// The faults of an assembler text (lines without line ends, as the writer gives them),
// at most one per line, in line order.
std::vector<OutputFault> FindOutputFaults(const std::vector<std::string>& lines, const ChipSymbolTable& chip);

// The pass: checks the program's assembler text and adds one error per fault (the
// first few, then a count of the rest).
void CheckOutput(CompilerState& s);

}  // namespace kestrel
