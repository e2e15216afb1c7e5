#include "compiler/expr/instructions.h"

#include <string_view>

#include "compiler/driver/text.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {

namespace {

// The mid-range (14-bit) instruction set without GOTO, which stays a BASIC command.
// RETURN is listed twice; the second entry never matches, since the first wins.
constexpr std::string_view kMnemonics[] = {
    "ADDWF", "ANDWF", "CLRF",  "CLRW",  "COMF",   "DECF",  "DECFSZ", "INCF",  "INCFSZ",
    "IORWF", "MOVF",  "MOVWF", "NOP",   "RLF",    "RRF",   "SUBWF",  "SWAPF", "XORWF",
    "BCF",   "BSF",   "BTFSC", "BTFSS", "ADDLW",  "ANDLW", "CALL",   "CLRWDT", "IORLW",
    "MOVLW", "RETFIE", "RETLW", "RETURN", "SLEEP", "SUBLW", "XORLW", "RETURN",
};

// The enhanced core's instructions on a file register, which the library's forms for that
// core use. Only library lines are read so, since a program may name a variable LSLF.
constexpr std::string_view kEnhancedMnemonics[] = {"ADDWFC", "SUBWFB", "LSLF", "LSRF", "ASRF"};

// Instructions without operands that are also taken when they stand alone on a line.
// RETURN alone is not among them: it is the BASIC RETURN.
constexpr std::string_view kAloneMnemonics[] = {"NOP", "CLRW", "CLRWDT", "RETFIE", "SLEEP"};

// The instructions whose second operand is a destination or a bit number, with gpasm's
// pseudo-instructions of the same form.
const char* const kDestinationOrBitMnemonics[] = {
    "addwf", "andwf", "comf",  "decf",  "decfsz", "incf",  "incfsz", "iorwf", "movf",
    "rlf",   "rrf",   "subwf", "swapf", "xorwf",  "bcf",   "bsf",    "btfsc", "btfss",
    "addcf", "subcf", "adddcf", "subdcf", "addwfc", "subwfb", "lslf", "lsrf", "asrf",
};

bool MarkMnemonic(std::string& line, std::string_view mnemonic) {
  const size_t length = mnemonic.size();
  if (line.size() <= length || line[length] != ' ' || line.compare(0, length, mnemonic) != 0) return false;
  line = " " + LCase(std::string(mnemonic)) + line.substr(length);
  return true;
}

}  // namespace

void MarkAsmInstruction(CompilerState& s, std::string& line) {
  for (std::string_view entry : kMnemonics)
    if (MarkMnemonic(line, entry)) return;
  if (IsLibraryFile(s, s.CurrentOrigin.file))
    for (std::string_view entry : kEnhancedMnemonics)
      if (MarkMnemonic(line, entry)) return;
  for (std::string_view entry : kAloneMnemonics) {
    if (line == entry) {
      line = " " + LCase(line);
      return;
    }
  }
}

bool IsAsmMnemonic(const std::string& word, bool alone) {
  if (alone) {
    for (std::string_view entry : kAloneMnemonics)
      if (word == entry) return true;
    return false;
  }
  for (std::string_view entry : kMnemonics)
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
