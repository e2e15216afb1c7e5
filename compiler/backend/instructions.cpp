/*
 * Turns lines of assembler text into entries and answers what the passes need to know about them:
 * where an entry stands, what it writes, whether it skips, jumps or ends the flow. ReadInstruction
 * does the only parsing of a line; it leaves the mnemonic in lower case and the operands in the
 * case they were written in. The questions below then compare mnemonics directly and operands in
 * capitals, and look at those fields rather than at the text, so an entry whose text is changed
 * must be read again. Nothing is kept between calls but constant tables, built on first use.
 */
#include "compiler/backend/instructions.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <iterator>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks, as Trim cuts it, without a copy.
std::string_view TrimmedView(std::string_view text) {
  // Cuts spaces but not TABs, so CodePart turns TABs into spaces first. The view points into the
  // caller's text and must not outlive it.
  const size_t start = text.find_first_not_of(' ');
  // A text of spaces alone has no start, and substr from npos would throw.
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// The 14-bit core's instructions and gpasm's one-word pseudo-instructions.
bool IsOneWordInstruction(const std::string& mnemonic) {
  // Membership decides whether ReadInstruction makes an entry an instruction or a directive.
  // FindForm has a table of its own, so a new mnemonic has to be entered in both: lcall, for one,
  // has a form there but is read as a directive.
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
  // The copy is needed because the view points into body, which ends with this call.
  return std::string(TrimmedView(body));
}

}  // namespace

// Splits one line by its column: a character in the first column starts a label, a leading blank
// means a mnemonic. For example " MOVF Count,W ; x" gives the mnemonic "movf" and the operands
// "Count,W", while the whole line stays in text.
Instruction ReadInstruction(const std::string& text, LineOrigin origin, int bankBits) {
  Instruction entry;
  entry.text = text;
  entry.origin = origin;
  const std::string code = CodePart(text);
  if (code.empty()) {
    // No code is left, so the line is either blank throughout or holds just a comment.
    entry.kind = Trim(text).empty() ? EntryKind::Empty : EntryKind::Comment;
    return entry;
  }
  // Looks at text, since code has lost its leading blanks. Code is not empty here, so text has a
  // first character.
  if (!IsBlankChar(text[0])) {
    size_t end = 0;
    while (end < code.size() && !IsBlankChar(code[end]) && code[end] != ':') end++;
    // The name ends at a blank or a colon: "Loop: nop" gives the label "Loop", and what follows
    // the name is kept in text only.
    entry.kind = EntryKind::Label;
    entry.label = code.substr(0, end);
    return entry;
  }
  // CodePart has made TABs into spaces, so this also finds the end of a mnemonic followed by a
  // TAB.
  size_t blank = code.find(' ');
  entry.mnemonic = LCase(blank == std::string::npos ? code : code.substr(0, blank));
  entry.operands = blank == std::string::npos ? "" : Trim(code.substr(blank + 1));
  if (IsOneWordInstruction(entry.mnemonic)) {
    entry.kind = EntryKind::Instruction;
    entry.words = 1;
  } else {
    entry.kind = EntryKind::Directive;
    // A banksel counts one word for each bank bit, as each bit of STATUS takes its own bcf or bsf:
    // with bankBits 2 it moves the entries after it by two addresses.
    if (entry.mnemonic == "banksel") entry.words = bankBits;
  }
  return entry;
}

Instruction MakeInstruction(const std::string& mnemonic, const std::string& operands, LineOrigin origin) {
  // The leading space keeps the mnemonic from being read as a label. Empty operands are fine, as
  // the trailing space is trimmed. The bankBits of 0 matter to a banksel only.
  return ReadInstruction(" " + mnemonic + " " + operands, origin, 0);
}

// Gives each entry the address before its own words are added, so a label shares the address of
// the code that follows it.
std::vector<int> EntryAddresses(const InstructionList& list) {
  std::vector<int> addresses(list.size());
  int address = 0;
  for (size_t i = 0; i < list.size(); i++) {
    const Instruction& entry = list[i];
    // An org takes effect on its own entry too. Base 0 lets strtol read 0x04 as well as 4.
    if (entry.kind == EntryKind::Directive && entry.mnemonic == "org")
      address = static_cast<int>(std::strtol(entry.operands.c_str(), nullptr, 0));
    addresses[i] = address;
    address += entry.words;
  }
  return addresses;
}

// The first address above all the code: a single word at address 5 gives 6, an empty list 0. The
// maximum is needed because an org may step back to a lower address, and an org with no code after
// it does not raise the top.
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
  // A skip added here must begin with one of the letters tested below, or it is turned away before
  // the search.
  static constexpr std::string_view kSkips[] = {"btfsc", "btfss", "decfsz", "incfsz", "skpc",
                                                "skpnc", "skpz",  "skpnz",  "skpdc",  "skpndc"};
  const std::string_view m = entry.mnemonic;
  // Every skip begins with b, d, i or s: most instructions go without a search.
  if (m.empty() || (m[0] != 'b' && m[0] != 'd' && m[0] != 'i' && m[0] != 's')) return false;
  return std::find(std::begin(kSkips), std::end(kSkips), m) != std::end(kSkips);
}

namespace {

struct InstructionForm {
  const char* mnemonic;
  OperandKind operands;
  // InstructionOperands refuses these mnemonics unless asked for the enhanced core.
  bool enhancedOnly;
  bool pseudo;  // one of gpasm's pseudo-instructions
};

// The form of a mnemonic written in lower case.
const InstructionForm* FindForm(const std::string& mnemonic) {
  using K = OperandKind;
  static const InstructionForm kForms[] = {
      {"nop", K::None, false, false},       {"clrw", K::None, false, false},      {"clrwdt", K::None, false, false},
      {"retfie", K::None, false, false},    {"return", K::None, false, false},    {"sleep", K::None, false, false},
      {"option", K::None, false, false},    {"addwf", K::File, false, false},     {"andwf", K::File, false, false},
      {"comf", K::File, false, false},      {"decf", K::File, false, false},      {"decfsz", K::File, false, false},
      {"incf", K::File, false, false},      {"incfsz", K::File, false, false},    {"iorwf", K::File, false, false},
      {"movf", K::File, false, false},      {"rlf", K::File, false, false},       {"rrf", K::File, false, false},
      {"subwf", K::File, false, false},     {"swapf", K::File, false, false},     {"xorwf", K::File, false, false},
      {"clrf", K::FileOnly, false, false},  {"movwf", K::FileOnly, false, false}, {"tris", K::FileOnly, false, false},
      {"bcf", K::Bit, false, false},        {"bsf", K::Bit, false, false},        {"btfsc", K::Bit, false, false},
      {"btfss", K::Bit, false, false},      {"addlw", K::Literal, false, false},  {"andlw", K::Literal, false, false},
      {"iorlw", K::Literal, false, false},  {"movlw", K::Literal, false, false},  {"retlw", K::Literal, false, false},
      {"sublw", K::Literal, false, false},  {"xorlw", K::Literal, false, false},  {"call", K::Jump, false, false},
      {"goto", K::Jump, false, false},
      // gpasm's pseudo-instructions
      {"clrc", K::None, false, true},       {"setc", K::None, false, true},       {"clrz", K::None, false, true},
      {"setz", K::None, false, true},       {"clrdc", K::None, false, true},      {"setdc", K::None, false, true},
      {"skpc", K::None, false, true},       {"skpnc", K::None, false, true},      {"skpz", K::None, false, true},
      {"skpnz", K::None, false, true},      {"skpdc", K::None, false, true},      {"skpndc", K::None, false, true},
      {"addcf", K::File, false, true},      {"subcf", K::File, false, true},      {"adddcf", K::File, false, true},
      {"subdcf", K::File, false, true},     {"tstf", K::FileOnly, false, true},   {"movfw", K::FileOnly, false, true},
      {"negf", K::FileOnly, false, true},   {"lcall", K::Jump, false, true},      {"lgoto", K::Jump, false, true},
      {"b", K::Jump, false, true},          {"bc", K::Jump, false, true},         {"bz", K::Jump, false, true},
      {"bnc", K::Jump, false, true},        {"bnz", K::Jump, false, true},        {"bdc", K::Jump, false, true},
      {"bndc", K::Jump, false, true},
      // the enhanced core's own
      {"movlb", K::Literal, true, false},   {"movlp", K::Literal, true, false},   {"addwfc", K::File, true, false},
      {"subwfb", K::File, true, false},     {"lslf", K::File, true, false},       {"lsrf", K::File, true, false},
      {"asrf", K::File, true, false},       {"brw", K::None, true, false},        {"callw", K::None, true, false},
      {"reset", K::None, true, false},      {"bra", K::Jump, true, false},        {"moviw", K::Indirect, true, false},
      {"movwi", K::Indirect, true, false},  {"addfsr", K::Indirect, true, false}};
  // The keys view string literals and the values point into kForms; both last as long as the
  // program, so the table never dangles.
  static const std::unordered_map<std::string_view, const InstructionForm*> kByMnemonic = [] {
    std::unordered_map<std::string_view, const InstructionForm*> table;
    for (const InstructionForm& form : kForms) table[form.mnemonic] = &form;
    return table;
  }();
  const auto found = kByMnemonic.find(mnemonic);
  return found == kByMnemonic.end() ? nullptr : found->second;
}

}  // namespace

// Accepts either case. Empty for an unknown mnemonic and also for one the chosen core lacks:
// "MOVLB" gives Literal when enhanced is true and nothing otherwise.
std::optional<OperandKind> InstructionOperands(const std::string& mnemonic, bool enhanced) {
  const InstructionForm* form = FindForm(LCase(mnemonic));
  if (!form || (form->enhancedOnly && !enhanced)) return std::nullopt;
  return form->operands;
}

// Expects lower case, as ReadInstruction leaves it. Pseudo-instructions answer false even when
// they name a file register, as movfw does.
bool TakesFileRegister(const std::string& mnemonic) {
  const InstructionForm* form = FindForm(mnemonic);
  // tris names a port by its number, not a file register.
  return form && !form->pseudo && mnemonic != "tris" &&
         (form->operands == OperandKind::File || form->operands == OperandKind::FileOnly ||
          form->operands == OperandKind::Bit);
}

// Goes by the mnemonic alone: addwf reads W whether its result goes to W or to the file register.
bool TakesW(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction) return false;
  static const std::unordered_set<std::string_view> kReaders = {"movwf", "addwf", "andwf", "iorwf", "xorwf", "subwf", "addlw",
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
  // The upper argument must really be in capitals, since only text is converted: a lower-case
  // letter in upper would never match.
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); i++)
    if (UpperChar(text[i]) != upper[i]) return false;
  return true;
}

// Whether an instruction writes its file register: movwf, clrf, bcf, bsf, or a result to F.
bool WritesItsFileRegister(const Instruction& entry) {
  const std::string_view m = entry.mnemonic;
  // These write without naming a destination. For bcf and bsf the part after the comma is a bit
  // number, so "bcf STATUS,0" must be settled before the 0 could be taken for a destination.
  if (m == "movwf" || m == "clrf" || m == "bcf" || m == "bsf") return true;
  const std::string_view operands = entry.operands;
  const size_t comma = operands.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view destination = TrimmedView(operands.substr(comma + 1));
  // Both spellings of the destination count: "incf Count,f" and "incf Count,1" write Count, "incf
  // Count,W" does not.
  return IsInCapitals(destination, "F") || destination == "1";
}

}  // namespace

// The part before the comma, or all of the operands when there is none. The kind of instruction is
// not checked, so a goto gives its target here.
std::string FileOperand(const Instruction& entry) {
  const std::string_view operands = entry.operands;
  return InCapitals(TrimmedView(operands.substr(0, operands.find(','))));
}

// The same comparison as with FileOperand, but without building a string; upper must be in
// capitals.
bool FileOperandIs(const Instruction& entry, std::string_view upper) {
  const std::string_view operands = entry.operands;
  return IsInCapitals(TrimmedView(operands.substr(0, operands.find(','))), upper);
}

// The bit or destination in capitals: "STATUS, rp0" gives "RP0". Empty when there is no comma.
std::string SecondOperand(const Instruction& entry) {
  const std::string_view operands = entry.operands;
  const size_t comma = operands.find(',');
  return comma == std::string_view::npos ? "" : InCapitals(TrimmedView(operands.substr(comma + 1)));
}

// Gives the name as written, not the byte reached: "movwf INDF" gives "INDF", whatever FSR points
// to.
std::string WrittenRegister(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction || !WritesItsFileRegister(entry)) return "";
  return FileOperand(entry);
}

bool WritesFileRegister(const Instruction& entry) {
  return entry.kind == EntryKind::Instruction && WritesItsFileRegister(entry);
}

// Compares spelling, so a register written by its number does not match its name.
bool WritesRegister(const Instruction& entry, std::string_view upper) {
  return entry.kind == EntryKind::Instruction && WritesItsFileRegister(entry) && FileOperandIs(entry, upper);
}

// Judges the entry by itself. After a skip the next instruction can still be reached, so a caller
// must also look at the code before it.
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
  if (m == "bcf" || m == "bsf" || !WritesItsFileRegister(entry)) return false;
  const std::string_view operands = entry.operands;
  // A result written to PCL moves execution: "addwf PCL,F" counts, "addwf PCL,W" only reads it.
  return IsInCapitals(TrimmedView(operands.substr(0, operands.find(','))), "PCL");
}

// Reads "$", "$+n" and "$-n" as a signed number of words from the jump's own address: "$ - 3"
// gives -3. The distance has meaning only when the result is true, as a failed reading may already
// have changed it.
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
  // The whole rest must be a number with a sign: "$5" fails for want of a sign, "$+" and "$+2*3"
  // because characters are left over.
  return end && *end == '\0' && (text[1] == '+' || text[1] == '-');
}

// Empty for anything but a goto or call to a single word, so "$+2" gives no label, and neither
// does a bra. The label keeps its case, so callers convert it before looking it up.
std::string JumpLabel(const Instruction& entry) {
  if (entry.kind != EntryKind::Instruction || (entry.mnemonic != "goto" && entry.mnemonic != "call")) return "";
  const std::string& target = entry.operands;
  if (target.empty()) return "";
  for (char c : target)
    if (!ContinuesWord(c)) return "";
  return target;
}

}  // namespace kestrel
