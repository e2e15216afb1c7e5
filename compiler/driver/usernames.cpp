#include "compiler/driver/usernames.h"

#include <cctype>
#include <map>

#include "compiler/driver/outputcheck.h"
#include "compiler/driver/text.h"
#include "compiler/expr/instructions.h"

namespace kestrel {

namespace {

// Words that gpasm reads as instructions, pseudo-instructions, directives or operators,
// in any letter case.
const std::set<std::string>& AssemblerWords() {
  static const std::set<std::string> words = {
      "ADDWF", "ANDWF", "CLRF", "CLRW", "COMF", "DECF", "DECFSZ", "INCF", "INCFSZ", "IORWF", "MOVF",
      "MOVWF", "NOP", "RLF", "RRF", "SUBWF", "SWAPF", "XORWF", "BCF", "BSF", "BTFSC", "BTFSS",
      "ADDLW", "ANDLW", "CALL", "CLRWDT", "GOTO", "IORLW", "MOVLW", "RETFIE", "RETLW", "RETURN",
      "SLEEP", "SUBLW", "XORLW", "OPTION", "TRIS", "B", "BC", "BZ", "BNC", "BNZ", "BDC", "BNDC",
      "SKPC", "SKPNC", "SKPZ", "SKPNZ", "SKPDC", "SKPNDC", "CLRC", "SETC", "CLRZ", "SETZ", "CLRDC",
      "SETDC", "MOVFW", "TSTF", "NEGF", "ADDCF", "SUBCF", "ADDDCF", "SUBDCF", "LCALL", "LGOTO",
      "END", "ORG", "EQU", "LIST", "NOLIST", "HIGH", "LOW", "UPPER", "DT", "DW", "DA", "DB", "DE",
      "DATA", "CBLOCK", "ENDC", "IF", "IFDEF", "IFNDEF", "ELSE", "ENDIF", "WHILE", "ENDW", "MACRO",
      "ENDM", "LOCAL", "EXITM", "ERROR", "MESSG", "PAGE", "TITLE", "SUBTITLE", "SPACE", "CONSTANT",
      "VARIABLE", "SET", "RES", "CODE", "UDATA", "IDATA", "EXTERN", "GLOBAL", "BANKSEL", "PAGESEL",
      "BANKISEL", "PROCESSOR", "RADIX", "EXPAND", "NOEXPAND", "INCLUDE", "FILL", "ERRORLEVEL",
      "IDLOCS", "UDATA_SHR", "UDATA_OVR", "UDATA_ACS", "CODE_PACK", "__CONFIG", "__IDLOCS",
      "__BADRAM", "__MAXRAM"};
  return words;
}

// The label the compiler itself writes at the end of every program's main part, in
// capitals as the program's own labels are: a label of the program so named would stand
// at two places. (SystemInitialise differs from the program's SYSTEMINITIALISE in case,
// and so is another symbol for gpasm.)
bool IsCompilerLabel(const std::string& upperName) { return upperName == "BASPROGRAMEND"; }

bool IsSymbolStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSymbolChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '?'; }

// A line that starts in the first column and is no comment: its first word is a label.
bool IsLabelLine(const std::string& line) {
  return !line.empty() && line[0] != ' ' && line[0] != '\t' && line[0] != ';';
}

size_t SymbolEnd(const std::string& text, size_t start) {
  size_t end = start;
  while (end < text.size() && IsSymbolChar(text[end])) end++;
  return end;
}

// The label of a line that holds one word in its first column, perhaps with blanks or a
// comment after it; "" for any other line.
std::string LabelOf(const std::string& line) {
  if (!IsLabelLine(line) || !IsSymbolStart(line[0])) return "";
  const size_t end = SymbolEnd(line, 0);
  const size_t rest = line.find_first_not_of(" \t", end);
  if (rest != std::string::npos && line[rest] != ';') return "";
  return line.substr(0, end);
}

using Renames = std::map<std::string, std::string>;

// The clashing names of the variable table and of the label lines, with their new form.
Renames ClashingNames(const CompilerState& s) {
  std::string includeFile;
  const std::set<std::string> chipSymbols = ChipIncludeSymbols(s, includeFile);
  Renames renames;
  auto consider = [&](const std::string& name) {
    if (!name.empty() && ClashesWithAssembler(chipSymbols, name)) renames.emplace(name, ClashFreeName(name));
  };
  for (const Variable& v : s.Variables) consider(v.name);
  for (int i = 1; i <= s.ProgramLineCount; i++) consider(LabelOf(s.ProgramLines[i]));
  return renames;
}

// b'0101', h'FF', d'10', o'17', a'c': a single letter before a quote is a radix mark.
bool IsRadixMark(const std::string& text, size_t start, size_t end) {
  return end - start == 1 && end < text.size() && text[end] == '\'' &&
         std::string("bBdDhHoOaA").find(text[start]) != std::string::npos;
}

// Renames the symbols of an instruction line's operands, up to its comment, except in the
// operands that only the chip's include file can fill.
void RenameOperands(std::string& line, const Renames& renames) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return;
  const size_t mnemonicEnd = line.find_first_of(" \t", i);
  if (mnemonicEnd == std::string::npos) return;
  const std::string mnemonic = line.substr(i, mnemonicEnd - i);
  int operand = 0, depth = 0;
  for (i = mnemonicEnd; i < line.size() && line[i] != ';';) {
    const char c = line[i];
    if (c == '"' || c == '\'') {  // a character or string constant
      const size_t close = line.find(c, i + 1);
      if (close == std::string::npos) return;
      i = close + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i]))) i++;
    } else if (IsSymbolStart(c)) {
      const size_t end = SymbolEnd(line, i);
      auto found = IsRadixMark(line, i, end) || IsChipOperand(mnemonic, operand)
                       ? renames.end()
                       : renames.find(line.substr(i, end - i));
      if (found == renames.end()) {
        i = end;
        continue;
      }
      line.replace(i, end - i, found->second);
      i += found->second.size();
    } else {
      if (c == '(') depth++;
      if (c == ')') depth--;
      if (c == ',' && depth == 0) operand++;
      i++;
    }
  }
}

void RenameLabel(std::string& line, const Renames& renames) {
  auto found = renames.find(LabelOf(line));
  if (found != renames.end()) line.replace(0, found->first.size(), found->second);
}

}  // namespace

std::string ClashFreeName(const std::string& name) { return name + "?"; }

std::string ProgramName(const std::string& outputName) {
  if (!outputName.empty() && outputName.back() == '?') return outputName.substr(0, outputName.size() - 1);
  return outputName;
}

bool ClashesWithAssembler(const std::set<std::string>& chipSymbols, const std::string& name) {
  return chipSymbols.count(name) > 0 || AssemblerWords().count(UCase(name)) > 0;
}

void CheckVariableNames(CompilerState& s) {
  for (const Variable& v : s.Variables)
    if (Contains(v.name, " ")) AddError(s, "Invalid variable name: " + v.name);
  // The compiler's own label stands where no source line made it.
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string label = LabelOf(s.ProgramLines[i]);
    if (!IsCompilerLabel(label)) continue;
    if (!s.ProgramLines.OriginAt(i).Known()) continue;
    SetCurrentLine(s, i);
    AddError(s, "Invalid label or subroutine name: " + label + " (the compiler's own code uses this name)");
  }
}

void GiveClashFreeNames(CompilerState& s) {
  const Renames renames = ClashingNames(s);
  if (renames.empty()) return;
  for (int i = 1; i <= s.Variables.Count(); i++) {
    auto found = renames.find(s.Variables.NameAt(i));
    if (found != renames.end()) s.Variables.Rename(i, found->second);
  }
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    std::string& line = s.ProgramLines[i];
    if (IsLabelLine(line)) RenameLabel(line, renames);
    else if (!line.empty() && line[0] != ';') RenameOperands(line, renames);
  }
}

}  // namespace kestrel
