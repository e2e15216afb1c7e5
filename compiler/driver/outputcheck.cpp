#include "compiler/driver/outputcheck.h"

#include <cctype>
#include <optional>
#include <sstream>

#include "compiler/backend/instructions.h"
#include "compiler/chip/memorymap.h"
#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "compiler/frontend/sourcefiles.h"

namespace kestrel {

namespace {

// How gpasm reads a directive's operands.
enum class DirectiveKind {
  kSymbolic,  // expressions of symbols (org, banksel ...)
  kFree,      // not expressions (list, errorlevel ...)
  kEqu,
  kEnd,
  kCblock,
  kEndc,
};

// How gpasm reads a mnemonic's operands: an instruction's kind (the instruction
// module's) or a directive's.
struct Kind {
  std::optional<OperandKind> operands;  // an instruction's
  DirectiveKind directive = DirectiveKind::kFree;
  bool Is(OperandKind k) const { return operands == k; }
  bool Is(DirectiveKind k) const { return !operands && directive == k; }
};

// The assembler directives the output may hold, with how gpasm reads their operands;
// the instructions' operands are the instruction module's.
const std::map<std::string, DirectiveKind>& Directives() {
  static const std::map<std::string, DirectiveKind> table = [] {
    std::map<std::string, DirectiveKind> t;
    for (const char* m : {"org", "banksel", "pagesel", "bankisel", "__config", "dt", "dw", "data", "de", "da",
                          "db", "fill", "res", "constant", "variable", "set", "__idlocs", "__badram", "__maxram"})
      t[m] = DirectiveKind::kSymbolic;
    for (const char* m : {"list", "nolist", "include", "#include", "errorlevel", "processor", "radix", "title",
                          "subtitle", "space", "page", "expand", "noexpand", "messg", "#define", "#undefine"})
      t[m] = DirectiveKind::kFree;
    t["equ"] = DirectiveKind::kEqu;
    t["end"] = DirectiveKind::kEnd;
    t["cblock"] = DirectiveKind::kCblock;
    t["endc"] = DirectiveKind::kEndc;
    return t;
  }();
  return table;
}

// How gpasm reads the operands of an instruction or directive of the chip's core.
std::optional<Kind> MnemonicKind(const std::string& word, bool enhanced) {
  if (const std::optional<OperandKind> operands = InstructionOperands(word, enhanced)) return Kind{operands};
  auto found = Directives().find(LCase(word));
  if (found == Directives().end()) return std::nullopt;
  return Kind{std::nullopt, found->second};
}

// One line as gpasm splits it: label (first column), mnemonic, operands; no comment.
struct AsmLine {
  std::string label;
  std::string mnemonic;
  std::string operands;
  bool mnemonicInFirstColumn = false;  // a label spelt like an instruction or directive
};

std::string WithoutComment(const std::string& line) {
  char quote = 0;
  for (size_t i = 0; i < line.size(); i++) {
    char c = line[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      return line.substr(0, i);
    }
  }
  return line;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The next word of text from pos on (blanks skipped); pos moves past it.
std::string NextWord(const std::string& text, size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) pos++;
  size_t start = pos;
  while (pos < text.size() && !IsBlank(text[pos])) pos++;
  return text.substr(start, pos - start);
}

std::string TrimBlanks(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && IsBlank(text[a])) a++;
  while (b > a && IsBlank(text[b - 1])) b--;
  return text.substr(a, b - a);
}

AsmLine SplitLine(const std::string& raw) {
  const std::string text = WithoutComment(raw);
  AsmLine line;
  size_t pos = 0;
  if (!text.empty() && !IsBlank(text[0]) && text[0] != '#') {
    line.label = NextWord(text, pos);
    if (!line.label.empty() && line.label.back() == ':') line.label.pop_back();
    // gpasm reads an instruction or directive in the first column as one.
    if (MnemonicKind(line.label, false) && LCase(line.label) != "equ") {
      line.mnemonic = line.label;
      line.mnemonicInFirstColumn = true;
      line.label.clear();
      line.operands = TrimBlanks(text.substr(pos));
      return line;
    }
  }
  line.mnemonic = NextWord(text, pos);
  line.operands = TrimBlanks(text.substr(pos));
  return line;
}

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '?';
}

bool IsName(const std::string& word) {
  if (word.empty() || !IsNameStart(word[0])) return false;
  for (char c : word)
    if (!IsNameChar(c)) return false;
  return true;
}

// The operands split at the commas outside brackets and quotes.
std::vector<std::string> SplitOperands(const std::string& operands) {
  std::vector<std::string> parts;
  if (TrimBlanks(operands).empty()) return parts;
  std::string current;
  int depth = 0;
  char quote = 0;
  for (char c : operands) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      depth++;
    } else if (c == ')') {
      depth--;
    } else if (c == ',' && depth == 0) {
      parts.push_back(TrimBlanks(current));
      current.clear();
      continue;
    }
    current += c;
  }
  parts.push_back(TrimBlanks(current));
  return parts;
}

// The names an expression uses; "" in bad when it holds something gpasm cannot read.
std::vector<std::string> ExpressionNames(const std::string& expression, std::string& bad) {
  static const std::string kOperators = "+-*/%&|^~!<>=()$, \t";
  std::vector<std::string> names;
  size_t i = 0;
  while (i < expression.size()) {
    char c = expression[i];
    if (c == '"' || c == '\'') {  // a character or string constant
      size_t close = expression.find(c, i + 1);
      if (close == std::string::npos) {
        bad = "an unclosed quote";
        return names;
      }
      i = close + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < expression.size() &&
                                                               std::isdigit(static_cast<unsigned char>(expression[i + 1])))) {
      i++;
      while (i < expression.size() && std::isalnum(static_cast<unsigned char>(expression[i]))) i++;
    } else if (IsNameStart(c)) {
      size_t start = i;
      while (i < expression.size() && IsNameChar(expression[i])) i++;
      // b'0101', h'FF', d'10', o'17', a'c': a number in the radix of the letter
      if (i - start == 1 && i < expression.size() && expression[i] == '\'' &&
          std::string("bBdDhHoOaA").find(c) != std::string::npos)
        continue;
      names.push_back(expression.substr(start, i - start));
    } else if (kOperators.find(c) != std::string::npos) {
      i++;
    } else {
      bad = std::string("the character '") + c + "'";
      return names;
    }
  }
  return names;
}

bool IsOperatorWord(const std::string& name) {
  const std::string lower = LCase(name);
  return lower == "high" || lower == "low" || lower == "upper" || lower == "w" || lower == "f";
}

// The definitions of the program: its labels and the names it gives values with equ.
struct Definitions {
  std::map<std::string, int> labels;             // name -> word address (as far as known)
  std::map<std::string, std::string> values;     // equ and cblock names -> value text
  std::map<std::string, int> valueLines;         // name -> line of its equ
};

int MinimumOperands(Kind kind) {
  if (!kind.operands) return 0;
  switch (*kind.operands) {
    case OperandKind::File:
    case OperandKind::FileOnly:
    case OperandKind::Literal:
    case OperandKind::Jump:
      return 1;
    case OperandKind::Bit:
      return 2;
    default:
      return 0;
  }
}

bool EmitsCode(Kind kind) { return kind.operands.has_value(); }

long NumberValue(const std::string& text, bool& ok) {
  const std::string t = TrimBlanks(text);
  char* end = nullptr;
  long value = std::strtol(t.c_str(), &end, 0);
  ok = !t.empty() && end && *end == '\0';
  if (ok && t.size() > 1 && t[0] == '0' && std::isdigit(static_cast<unsigned char>(t[1])))
    value = std::strtol(t.c_str(), nullptr, 10);  // r=DEC: a leading 0 is no octal mark
  return value;
}

class Checker {
 public:
  Checker(const std::vector<std::string>& lines, const ChipSymbolTable& chip) : lines_(lines), chip_(chip) {
    for (const std::string& line : lines) parsed_.push_back(SplitLine(line));
  }

  std::vector<OutputFault> Run() {
    CollectDefinitions();
    for (size_t i = 0; i < parsed_.size() && i < endLine_; i++) {
      faultName_.clear();
      std::string message = CheckLine(i);
      if (message.empty()) message = LineDefinitionFaults(i);
      if (!message.empty())
        faults_.push_back({static_cast<int>(i) + 1, lines_[i], message, faultName_, faultName_ == parsed_[i].mnemonic});
    }
    return faults_;
  }

 private:
  // The instruction or directive, with the enhanced core's own on its chips.
  std::optional<Kind> KindOf(const std::string& mnemonic) const {
    return MnemonicKind(mnemonic, chip_.enhancedCore);
  }

  // Labels, equ names and cblock names, with the faults of names given two values.
  void CollectDefinitions() {
    int address = 0;
    bool inCblock = false;
    endLine_ = parsed_.size();
    for (size_t i = 0; i < parsed_.size(); i++) {
      const AsmLine& line = parsed_[i];
      const std::optional<Kind> kind = KindOf(line.mnemonic);
      if (inCblock) {
        if (kind && kind->Is(DirectiveKind::kEndc)) inCblock = false;
        else DefineCblockNames(i, line);
        continue;
      }
      if (kind && kind->Is(DirectiveKind::kEnd)) {
        endLine_ = i + 1;
        break;
      }
      if (kind && kind->Is(DirectiveKind::kCblock)) inCblock = true;
      if (kind && kind->Is(DirectiveKind::kSymbolic) && LCase(line.mnemonic) == "org") {
        bool ok = false;
        long value = NumberValue(line.operands, ok);
        if (ok) address = static_cast<int>(value);
      }
      if (!line.label.empty()) Define(i, line, kind, address);
      if (kind && EmitsCode(*kind)) address++;
      if (kind && (LCase(line.mnemonic) == "banksel" || LCase(line.mnemonic) == "pagesel")) address++;
    }
  }

  void DefineCblockNames(size_t i, const AsmLine& line) {
    std::string text = line.label.empty() ? line.mnemonic + " " + line.operands : line.label + " " + line.mnemonic +
                                                                                     " " + line.operands;
    for (std::string part : SplitOperands(text)) {
      part = TrimBlanks(part.substr(0, part.find(':')));
      if (IsName(part)) Redefine(i, part, "cblock " + std::to_string(i));
    }
  }

  void Define(size_t i, const AsmLine& line, std::optional<Kind> kind, int address) {
    if (kind && kind->Is(DirectiveKind::kEqu)) {
      Redefine(i, line.label, TrimBlanks(line.operands));
      return;
    }
    auto found = defs_.labels.find(line.label);
    if (found != defs_.labels.end() && found->second != address)
      lineFaults_[i] = {line.label, "the label " + line.label + " stands at two places"};
    else if (defs_.values.count(line.label))
      lineFaults_[i] = {line.label, "the label " + line.label + " has the name of a variable"};
    else if (chip_.symbols.count(line.label))
      lineFaults_[i] = {line.label, "the label " + line.label + " has the name of a symbol of the chip"};
    defs_.labels[line.label] = address;
  }

  void Redefine(size_t i, const std::string& name, const std::string& value) {
    auto found = defs_.values.find(name);
    if (found != defs_.values.end() && found->second != value)
      lineFaults_[i] = {name, name + " is given two values (" + found->second + " and " + value + ")"};
    else if (defs_.labels.count(name))
      lineFaults_[i] = {name, "the variable " + name + " has the name of a label"};
    defs_.values[name] = value;
    defs_.valueLines[name] = static_cast<int>(i);
  }

  std::string LineDefinitionFaults(size_t i) const {
    auto found = lineFaults_.find(i);
    if (found == lineFaults_.end()) return "";
    faultName_ = found->second.first;
    return found->second.second;
  }

  // The name, noted as the one at fault.
  const std::string& Named(const std::string& name) const {
    faultName_ = name;
    return name;
  }

  bool Known(const std::string& name) const {
    return IsOperatorWord(name) || defs_.labels.count(name) || defs_.values.count(name) || chip_.symbols.count(name);
  }

  std::string CheckLine(size_t i) const {
    const AsmLine& line = parsed_[i];
    if (!line.label.empty() && !IsName(line.label)) return line.label + " is not a name the assembler can read";
    if (line.mnemonic.empty()) return "";
    const std::optional<Kind> kind = KindOf(line.mnemonic);
    if (!kind) faultName_ = line.mnemonic;
    if (!kind) return line.mnemonic + " is not an instruction of the 14-bit core nor an assembler directive";
    if (kind->Is(DirectiveKind::kEqu)) return CheckEqu(line);
    if (line.mnemonicInFirstColumn && line.operands.empty())
      return Named(line.mnemonic) + " in the first column is read as an instruction or directive, not as a label";
    if (kind->Is(DirectiveKind::kFree) || kind->Is(DirectiveKind::kEnd) || kind->Is(DirectiveKind::kCblock) ||
        kind->Is(DirectiveKind::kEndc) || kind->Is(OperandKind::Indirect))
      return "";
    const std::vector<std::string> operands = SplitOperands(line.operands);
    if (static_cast<int>(operands.size()) < MinimumOperands(*kind))
      return line.mnemonic + " lacks an operand";
    if (kind->Is(OperandKind::Jump)) return CheckJumpTarget(line);
    return CheckSymbols(line.operands);
  }

  std::string CheckSymbols(const std::string& operands) const {
    std::string bad;
    const std::vector<std::string> names = ExpressionNames(operands, bad);
    if (!bad.empty()) return "the operand holds " + bad;
    for (const std::string& name : names)
      if (!Known(name)) return Named(name) + " is not defined (no variable, label or register of the chip has this name)";
    return "";
  }

  std::string CheckJumpTarget(const AsmLine& line) const {
    std::string bad;
    const std::vector<std::string> names = ExpressionNames(line.operands, bad);
    if (!bad.empty()) return "the operand holds " + bad;
    for (const std::string& name : names)
      if (!defs_.labels.count(name)) return "the jump target " + Named(name) + " is not a label of the program";
    return "";
  }

  std::string CheckEqu(const AsmLine& line) const {
    if (line.label.empty()) return "equ without a name";
    std::string problem = CheckSymbols(line.operands);
    if (!problem.empty()) return problem;
    if (chip_.symbols.count(line.label)) return "the variable " + Named(line.label) + " has the name of a symbol of the chip";
    bool ok = false;
    const long address = NumberValue(line.operands, ok);
    auto reg = chip_.registers.find(static_cast<int>(address));
    if (ok && reg != chip_.registers.end())
      return "the variable " + Named(line.label) + " lies on the register " + reg->second + " (address " +
             std::to_string(address) + ")";
    return "";
  }

  const std::vector<std::string>& lines_;
  const ChipSymbolTable& chip_;
  std::vector<AsmLine> parsed_;
  Definitions defs_;
  std::map<size_t, std::pair<std::string, std::string>> lineFaults_;  // line -> name, message
  mutable std::string faultName_;  // the name of the fault CheckLine found
  size_t endLine_ = 0;
  std::vector<OutputFault> faults_;
};

// The core registers (INDF, PCL, STATUS, FSR, PCLATH, INTCON; on the enhanced core the
// twelve from INDF0 to INTCON) answer at the same offset in every bank of a mid-range
// chip, whether or not the include file names the mirror.
void AddCoreRegisterMirrors(const ChipModel& model, std::map<int, std::string>& registers) {
  for (int offset = 0; offset < 0x80; offset++) {
    auto found = registers.find(offset);
    if (found == registers.end() || !IsCoreRegisterOffset(model, offset)) continue;
    for (int bank = 1; bank < BankCount(model); bank++) registers.emplace(bank * 0x80 + offset, found->second);
  }
}

// A line of the assembler file as shown in a message: tabs as blanks, no end blanks.
std::string Shown(std::string line) {
  for (char& c : line)
    if (c == '\t' || c == '\r') c = ' ';
  return TrimBlanks(line);
}

// Where a name is first written in the program's source files (as the first word of a
// line when asFirstWord): "PROG.BAS line 2: GOTO NOWHERE", "" when in none (the compiler's own names begin with Sys and are not looked
// for). BASIC names are read without regard to letter case; comment lines are skipped.
bool NamesWord(const std::string& upperLine, const std::string& upperName, bool asFirstWord) {
  if (!asFirstWord) return StandsAloneInExpression(upperLine, upperName);
  const size_t end = upperLine.find_first_of(" \t:");
  return upperLine.substr(0, end) == upperName;
}

std::string SourceLineNaming(const CompilerState& s, const std::string& name, bool asFirstWord) {
  const std::string upper = UCase(name);
  if (upper.empty() || Left(upper, 3) == "SYS") return "";
  for (int row = 1; row <= s.SourceFileCount; row++) {
    const std::vector<std::string> lines = ReadSourceLines(s, row);
    for (size_t n = 0; n < lines.size(); n++) {
      const std::string& text = lines[n];
      if (text.empty() || text[0] == '\'' || text[0] == ';') continue;
      if (NamesWord(UCase(text), upper, asFirstWord))
        return s.SourceFiles(row, 1) + " line " + IntText(static_cast<long long>(n + 1)) + ": " + Left(text, 60);
    }
  }
  return "";
}

}  // namespace

std::string SourceTextAt(const CompilerState& s, const LineOrigin& origin) {
  if (!origin.Known()) return "";
  const std::vector<std::string> lines = ReadSourceLines(s, origin.file);
  if (origin.line > static_cast<int>(lines.size())) return "";
  return Left(lines[origin.line - 1], 60);
}

namespace {

// The fault and where it is. When the assembler line's origin is known (the message
// begins with its file:line): "<what> (source line: <text>; line <n> of <file>: <text>)";
// else the first source line that names the word, "<what> (<name> is named in PROG.BAS
// line 2: <text>; ...)", or only the assembler line.
std::string FaultDescription(const CompilerState& s, const OutputFault& fault, const LineOrigin& origin) {
  std::string where = "line " + IntText(fault.line) + " of " + s.OutputFile + ": " + Shown(fault.text);
  const std::string source = SourceTextAt(s, origin);
  const std::string naming = source.empty() ? SourceLineNaming(s, fault.name, fault.nameIsMnemonic) : "";
  if (!source.empty()) where = "source line: " + source + "; " + where;
  else if (!naming.empty()) where = fault.name + " is named in " + naming + "; " + where;
  return fault.message + " (" + where + ")";
}

}  // namespace

std::set<std::string> ChipIncludeSymbols(const CompilerState& s, std::string& fileName) {
  if (s.ChipName.empty() || s.Chip.headerPath.empty()) return {};
  fileName = "P" + s.ChipName + ".inc";
  return s.Chip.symbols;
}

ChipSymbolTable ReadChipSymbolTable(const CompilerState& s, std::string& includeFile) {
  ChipSymbolTable chip;
  chip.symbols = ChipIncludeSymbols(s, includeFile);
  for (int r = 1; r <= s.ChipRegisterCount; r++) {
    const std::string name = Trim(s.ChipRegisters(r, 1));
    const int address = ValInt("&H" + Trim(s.ChipRegisters(r, 2)));
    if (!name.empty()) chip.registers.emplace(address, name);
  }
  AddCoreRegisterMirrors(s.Chip, chip.registers);
  chip.enhancedCore = IsEnhancedCore(s.Chip);
  return chip;
}

std::vector<OutputFault> FindOutputFaults(const std::vector<std::string>& lines, const ChipSymbolTable& chip) {
  return Checker(lines, chip).Run();
}

void CheckOutput(CompilerState& s) {
  constexpr size_t kFaultsShown = 10;
  std::string includeFile;
  const ChipSymbolTable chip = ReadChipSymbolTable(s, includeFile);
  if (includeFile.empty()) {
    AddError(s, "The assembler file cannot be checked: the include file P" + s.ChipName + ".inc was not found");
    return;
  }
  const std::vector<std::string> output = BuildOutputLines(s);
  const std::vector<OutputFault> faults = FindOutputFaults(output, chip);
  const std::vector<LineOrigin> origins = faults.empty() ? std::vector<LineOrigin>{} : OutputLineOrigins(s);
  for (size_t f = 0; f < faults.size() && f < kFaultsShown; f++) {
    s.CurrentOrigin = faults[f].line < static_cast<int>(origins.size()) ? origins[faults[f].line] : LineOrigin{};
    AddError(s, "The assembler file would not assemble: " + FaultDescription(s, faults[f], s.CurrentOrigin));
  }
  s.CurrentOrigin = {};
  if (faults.size() > kFaultsShown)
    AddError(s, "The assembler file has " + IntText(static_cast<long long>(faults.size() - kFaultsShown)) +
                    " more faults of this kind");
}

}  // namespace kestrel
