#include "compiler/expr/instructions.h"

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// The mid-range (14-bit) instruction set without GOTO, which stays a BASIC command.
// RETURN is listed twice; the second entry never matches, since the first wins.
const char* const kMnemonics[] = {
    "ADDWF", "ANDWF", "CLRF",  "CLRW",  "COMF",   "DECF",  "DECFSZ", "INCF",  "INCFSZ",
    "IORWF", "MOVF",  "MOVWF", "NOP",   "RLF",    "RRF",   "SUBWF",  "SWAPF", "XORWF",
    "BCF",   "BSF",   "BTFSC", "BTFSS", "ADDLW",  "ANDLW", "CALL",   "CLRWDT", "IORLW",
    "MOVLW", "RETFIE", "RETLW", "RETURN", "SLEEP", "SUBLW", "XORLW", "RETURN",
};

// Instructions without operands that are also taken when they stand alone on a line.
// RETURN alone is not among them: it is the BASIC RETURN.
const char* const kAloneMnemonics[] = {"NOP", "CLRW", "CLRWDT", "RETFIE", "SLEEP"};

// The instructions whose second operand is a destination or a bit number, with gpasm's
// pseudo-instructions of the same form.
const char* const kDestinationOrBitMnemonics[] = {
    "addwf", "andwf", "comf",  "decf",  "decfsz", "incf",  "incfsz", "iorwf", "movf",
    "rlf",   "rrf",   "subwf", "swapf", "xorwf",  "bcf",   "bsf",    "btfsc", "btfss",
    "addcf", "subcf", "adddcf", "subdcf",
    // the enhanced core's
    "lslf",  "lsrf",  "asrf",  "addwfc", "subwfb",
};

}  // namespace

void MarkAsmInstruction(CompilerState&, std::string& line) {
  for (const char* entry : kMnemonics) {
    const std::string mnemonic = entry;
    const int length = static_cast<int>(mnemonic.size());
    if (Left(line, length + 1) == mnemonic + " ") {
      line = " " + LCase(mnemonic) + Mid(line, length + 1);
      return;
    }
  }
  for (const char* entry : kAloneMnemonics) {
    if (line == entry) {
      line = " " + LCase(line);
      return;
    }
  }
}

bool IsAsmMnemonic(const std::string& word, bool alone) {
  if (alone) {
    for (const char* entry : kAloneMnemonics)
      if (word == entry) return true;
    return false;
  }
  for (const char* entry : kMnemonics)
    if (word == entry) return true;
  return false;
}

bool IsChipOperand(const std::string& mnemonic, int index) {
  if (index != 1) return false;
  const std::string lower = LCase(mnemonic);
  for (const char* entry : kDestinationOrBitMnemonics)
    if (lower == entry) return true;
  return false;
}

}  // namespace kestrel
