// The generated program as an instruction list: what the writer prints from the first
// ORG on, one entry per line of the assembler file. An entry is a label, an instruction
// or directive, a comment or an empty line; it keeps the text the code generators wrote,
// read into its parts once, the BASIC line it came from, and the program words it fills.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/driver/tables.h"

namespace kestrel {

enum class EntryKind { Empty, Comment, Label, Instruction, Directive };

struct Instruction {
  EntryKind kind = EntryKind::Empty;
  std::string text;      // as the code generator wrote it (" movwf PORTB", "LOOP1")
  std::string label;     // Label: the name in the first column
  std::string mnemonic;  // Instruction, Directive: lower case ("movwf", "org")
  std::string operands;  // trimmed, without the comment
  LineOrigin origin;
  int words = 0;         // program words filled (banksel: one per bank bit)
};

using InstructionList = std::vector<Instruction>;

// Reads one line; bankBits is the number of STATUS bits a banksel sets on the chip.
Instruction ReadInstruction(const std::string& text, LineOrigin origin, int bankBits);
// An instruction entry the compiler adds (" bsf PCLATH,3").
Instruction MakeInstruction(const std::string& mnemonic, const std::string& operands, LineOrigin origin);

// The address of every entry (the word it starts at), ORG lines setting it.
std::vector<int> EntryAddresses(const InstructionList& list);
// The highest address the list fills, plus one.
int ProgramTop(const InstructionList& list);

// An instruction or a directive: an entry the assembler reads as code.
bool IsCode(const Instruction& entry);
bool IsSkip(const Instruction& entry);          // btfsc, btfss, decfsz, incfsz
bool EndsFlow(const Instruction& entry);        // goto, return, retlw, retfie, a computed jump
bool IsComputedJump(const Instruction& entry);  // a write to PCL, or the enhanced core's brw
// Whether an instruction takes W as an operand (movwf, addwf, addlw ...). The compiler's
// own routines take nothing in W, so calls and returns do not count.
bool TakesW(const Instruction& entry);
// How the assembler reads an instruction's operands.
enum class OperandKind {
  None,      // nop, return, clrc ...
  File,      // f or f,d
  FileOnly,  // f
  Bit,       // f,b
  Literal,   // k
  Jump,      // a program address: a label, a number or $ +- n
  Indirect,  // the enhanced core's moviw, movwi, addfsr: FSR0++, 2[FSR1] ...
};
// The operand kind of an instruction of the 14-bit core or one of gpasm's
// pseudo-instructions (clrc, tstf, lgoto ...), and with enhanced of those only the
// enhanced core has (movlb, lslf, brw ...); nothing for any other word, directives
// included. Letter case ignored.
std::optional<OperandKind> InstructionOperands(const std::string& mnemonic, bool enhanced);
// Whether a mnemonic's first operand is a file register (movwf, addwf, bcf, btfsc, and the
// enhanced core's addwfc, subwfb, lslf, lsrf and asrf); not for gpasm's pseudo-instructions.
bool TakesFileRegister(const std::string& mnemonic);
// The first operand in capitals, the file register of a file or bit instruction
// ("DELAYTEMP, F" gives "DELAYTEMP"), and the operand after the comma in capitals (the
// destination or the bit: "F", "W", "RP0"), "" when there is none.
std::string FileOperand(const Instruction& entry);
std::string SecondOperand(const Instruction& entry);
// Whether the first operand is upper, letter case ignored: FileOperand(entry) == upper
// without a copy.
bool FileOperandIs(const Instruction& entry, std::string_view upper);
// The register an instruction writes (movwf, clrf, bcf, bsf, or a result to F), upper
// case; "" when it writes W or nothing.
std::string WrittenRegister(const Instruction& entry);
// Whether it writes a file register: WrittenRegister(entry) != "" without a copy.
bool WritesFileRegister(const Instruction& entry);
// Whether it writes upper: WrittenRegister(entry) == upper without a copy (upper not "").
bool WritesRegister(const Instruction& entry, std::string_view upper);
// The distance in words of a relative jump's operand: "$+3", "$-2" or "$" (blanks
// allowed); false for any other operand.
bool RelativeJumpDistance(const std::string& operand, int& distance);
// The label a goto or call names, "" for any other entry or an address expression ($+2).
std::string JumpLabel(const Instruction& entry);

}  // namespace kestrel
