#include "compiler/backend/instructions.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string_view>
#include <unordered_set>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks, as Trim cuts it, without a copy.
std::string_view TrimmedView(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// The 14-bit core's instructions and gpasm's one-word pseudo-instructions.
bool IsOneWordInstruction(const std::string& mnemonic) {
  static const std::unordered_set<std::string> kInstructions = {
      "addwf", "andwf", "clrf",  "clrw",  "comf",   "decf",   "decfsz", "incf",  "incfsz", "iorwf",
      "movf",  "movwf", "nop",   "rlf",   "rrf",    "subwf",  "swapf",  "xorwf", "bcf",    "bsf",
      "btfsc", "btfss", "addlw", "andlw", "call",   "clrwdt", "goto",   "iorlw", "movlw",  "retfie",
      "retlw", "return", "sleep", "sublw", "xorlw", "option", "tris",   "skpc",  "skpnc",  "skpz",
      "skpnz", "skpdc", "skpndc", "clrc", "setc",   "clrz",   "setz",   "clrdc", "setdc",  "movfw",
      "tstf",  "negf",  "b",     "bc",    "bz",     "bnc",    "bnz",    "bdc",   "bndc",
      // the enhanced core's own
      "movlb", "movlp", "moviw", "movwi", "addfsr", "addwfc", "subwfb", "lslf",  "lsrf",   "asrf",
      "brw",   "callw", "bra",   "reset"};
  return kInstructions.count(mnemonic) > 0;
}

// The text without its comment, TABs read as blanks, trimmed.
std::string CodePart(const std::string& text) {
  std::string body = text.substr(0, text.find(';'));
  for (char& c : body)
    if (c == '\t') c = ' ';
  return std::string(TrimmedView(body));
}

}  // namespace

Instruction ReadInstruction(const std::string& text, LineOrigin origin, int bankBits) {
  Instruction entry;
  entry.text = text;
  entry.origin = origin;
  const std::string code = CodePart(text);
  if (code.empty()) {
    entry.kind = Trim(text).empty() ? EntryKind::Empty : EntryKind::Comment;
    return entry;
  }
  if (!IsBlankChar(text[0])) {
    size_t end = 0;
    while (end < code.size() && !IsBlankChar(code[end]) && code[end] != ':') end++;
    entry.kind = EntryKind::Label;
    entry.label = code.substr(0, end);
    return entry;
  }
  size_t blank = code.find(' ');
  entry.mnemonic = LCase(blank == std::string::npos ? code : code.substr(0, blank));
  entry.operands = blank == std::string::npos ? "" : Trim(code.substr(blank + 1));
  if (IsOneWordInstruction(entry.mnemonic)) {
    entry.kind = EntryKind::Instruction;
    entry.words = 1;
  } else {
    entry.kind = EntryKind::Directive;
    if (entry.mnemonic == "banksel") entry.words = bankBits;
  }
  return entry;
}

Instruction MakeInstruction(const std::string& mnemonic, const std::string& operands, LineOrigin origin) {
  return ReadInstruction(" " + mnemonic + " " + operands, origin, 0);
}

std::vector<int> EntryAddresses(const InstructionList& list) {
  std::vector<int> addresses(list.size());
  int address = 0;
  for (size_t i = 0; i < list.size(); i++) {
    const Instruction& entry = list[i];
    if (entry.kind == EntryKind::Directive && entry.mnemonic == "org")
      address = static_cast<int>(std::strtol(entry.operands.c_str(), nullptr, 0));
    addresses[i] = address;
    address += entry.words;
  }
  return addresses;
}

int ProgramTop(const InstructionList& list) {
  const std::vector<int> addresses = EntryAddresses(list);
  int top = 0;
  for (size_t i = 0; i < list.size(); i++)
    if (list[i].words > 0) top = std::max(top, addresses[i] + list[i].words);
  return top;
}

bool IsCode(const Instruction& entry) {
  return entry.kind == EntryKind::Instruction || entry.kind == EntryKind::Directive;
}

bool IsSkip(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction) return false;
  static constexpr std::string_view kSkips[] = {"btfsc", "btfss", "decfsz", "incfsz", "skpc",
                                                "skpnc", "skpz",  "skpnz",  "skpdc",  "skpndc"};
  const std::string_view m = entry.mnemonic;
  return std::find(std::begin(kSkips), std::end(kSkips), m) != std::end(kSkips);
}

bool TakesFileRegister(const std::string& mnemonic) {
  static const std::set<std::string> kMnemonics = {
      "addwf", "andwf", "clrf",  "comf",  "decf",  "decfsz", "incf",  "incfsz", "iorwf", "movf",
      "movwf", "rlf",   "rrf",   "subwf", "swapf", "xorwf",  "bcf",   "bsf",    "btfsc", "btfss",
      "addwfc", "subwfb", "lslf", "lsrf", "asrf"};
  return kMnemonics.count(mnemonic) > 0;
}

bool TakesW(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction) return false;
  static const std::set<std::string> kReaders = {"movwf", "addwf", "andwf", "iorwf", "xorwf", "subwf", "addlw",
                                                 "andlw", "iorlw", "xorlw", "sublw", "addwfc", "subwfb", "movwi",
                                                 "tris", "option"};
  return kReaders.count(entry.mnemonic) > 0;
}

namespace {

std::string InCapitals(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperChar(c);
  return upper;
}

// Whether text in capitals is upper (which is in capitals already).
bool IsInCapitals(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); i++)
    if (UpperChar(text[i]) != upper[i]) return false;
  return true;
}

// Whether an instruction writes its file register: movwf, clrf, bcf, bsf, or a result to F.
bool WritesFileRegister(const Instruction& entry) {
  const std::string_view m = entry.mnemonic;
  if (m == "movwf" || m == "clrf" || m == "bcf" || m == "bsf") return true;
  const std::string_view operands = entry.operands;
  const size_t comma = operands.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view destination = TrimmedView(operands.substr(comma + 1));
  return IsInCapitals(destination, "F") || destination == "1";
}

}  // namespace

std::string FileOperand(const Instruction& entry) {
  const std::string_view operands = entry.operands;
  return InCapitals(TrimmedView(operands.substr(0, operands.find(','))));
}

std::string SecondOperand(const Instruction& entry) {
  const std::string_view operands = entry.operands;
  const size_t comma = operands.find(',');
  return comma == std::string_view::npos ? "" : InCapitals(TrimmedView(operands.substr(comma + 1)));
}

std::string WrittenRegister(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction || !WritesFileRegister(entry)) return "";
  return FileOperand(entry);
}

bool EndsFlow(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction) return false;
  const std::string_view m = entry.mnemonic;
  if (m == "goto" || m == "return" || m == "retlw" || m == "retfie") return true;
  return IsComputedJump(entry);
}

bool IsComputedJump(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction) return false;
  const std::string_view m = entry.mnemonic;
  if (m == "brw") return true;
  if (m == "bcf" || m == "bsf" || !WritesFileRegister(entry)) return false;
  const std::string_view operands = entry.operands;
  return IsInCapitals(TrimmedView(operands.substr(0, operands.find(','))), "PCL");
}

bool RelativeJumpDistance(const std::string& operand, int& distance) {
  std::string text;
  for (char c : operand)
    if (c != ' ' && c != '\t') text += c;
  if (text.empty() || text[0] != '$') return false;
  if (text == "$") {
    distance = 0;
    return true;
  }
  char* end = nullptr;
  distance = static_cast<int>(std::strtol(text.c_str() + 1, &end, 0));
  return end && *end == '\0' && (text[1] == '+' || text[1] == '-');
}

std::string JumpLabel(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction || (entry.mnemonic != "goto" && entry.mnemonic != "call")) return "";
  const std::string& target = entry.operands;
  if (target.empty()) return "";
  for (char c : target)
    if (!ContinuesWord(c)) return "";
  return target;
}

}  // namespace kestrel
