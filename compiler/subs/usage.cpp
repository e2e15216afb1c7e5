// Subroutine usage analysis: decides which routines of the subroutine store reach the
// output. Before code generation it chooses the routines to compile: the main program's
// calls, the delay routines of timed waits, the wide arithmetic routines, the start-up
// routines of the files in use, and everything those routines need in turn. The routines
// written in assembly (byte and word arithmetic and comparison among them) are kept
// aside and put in when the generated code calls them. After code generation, what the
// code reaches stays and the rest goes (DropUncalledRoutines).
#include "compiler/subs/usage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/chip/variables.h"
#include "compiler/commands/delays.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/widecalc.h"
#include "compiler/passes.h"
#include "compiler/subs/hardware.h"

namespace kestrel {

namespace {

// Guard against a closure that would not end (each round needs a new routine).
constexpr int kMaxRounds = 10000;

// The line that heads the included routines (AddRequiredSubroutines writes it).
const char kIncludedRoutinesHeading[] = ";Subroutines included in program";

// The text cut before its first "(" and then before its first blank, trimmed: the base
// name of a routine declaration, or the first word of a line (empty for an
// instruction line, which begins with a blank).
std::string FirstWord(const std::string& text) {
  std::string word = text.substr(0, text.find('('));
  word = word.substr(0, word.find(' '));
  return Trim(word);
}

int FindRoutineExact(const CompilerState& s, const std::string& name) { return s.Subroutines.FindBase(name); }

int FindRoutineNoCase(const CompilerState& s, const std::string& name) { return s.Subroutines.FindBaseNoCase(name); }

// The start-up routine of a source file is needed: its ";" goes.
void ActivateStartup(CompilerState& s, int file) {
  if (file < 1 || file > s.SourceFileCount) return;
  std::string& routine = s.SourceFiles(file, 2);
  size_t mark = routine.find(';');
  if (mark != std::string::npos) routine.erase(mark, 1);
}

// A store routine is called: it is required under its base name, and its file's
// start-up routine is needed.
void RequireRow(CompilerState& s, int row) {
  Require(s, s.Subroutines.At(row).base, row);
  ActivateStartup(s, s.Subroutines.At(row).file);
}

// Start-up marker rule: every ";STARTUP" + file number activates that file's start-up
// routine; the line loses the markers.
void ApplyStartupMarkers(CompilerState& s, std::string& line) {
  static const std::string kMarker = ";STARTUP";
  size_t first = line.find(kMarker);
  if (first == std::string::npos) return;
  for (size_t at = first; at != std::string::npos; at = line.find(kMarker, at + 1))
    ActivateStartup(s, ValInt(line.substr(at + kMarker.size())));
  line.erase(first);
}

// Delay rule: a timed WAIT (or a PULSEOUT, which the PULSEOUT pass turns into one)
// requires the delay routine that the WAIT pass will call for it (TimedWaitRoutine). A
// conditional wait (WAIT WHILE, WAIT UNTIL) calls no delay routine.
void ApplyDelayRule(CompilerState& s, const std::string& line) {
  std::string argument;
  if (Left(line, 5) == "WAIT ") {
    argument = Mid(line, 6);
    std::string upper = UCase(LTrim(argument));
    if (Left(upper, 6) == "WHILE " || Left(upper, 6) == "UNTIL ") return;
  } else if (Left(line, 9) == "PULSEOUT ") {
    size_t comma = line.find(',');
    if (comma == std::string::npos) return;
    argument = line.substr(comma + 1);
  } else {
    return;
  }
  const std::string routine = TimedWaitRoutine(s, argument);
  if (!routine.empty()) Require(s, routine, FindRoutineNoCase(s, routine));
}

// POT rule: the first POT command of the program requires the delays it uses.
void ApplyPotRule(CompilerState& s, const std::string& line) {
  if (s.PotSeen != 0 || Left(line, 4) != "POT ") return;
  s.PotSeen = 1;
  Require(s, "Delay_MS", FindRoutineNoCase(s, "Delay_MS"));
  // Its 100 us steps lie in place when the clock is known (see the delay rule).
  if (!(s.ChipMHz > 0)) Require(s, "Delay_10US", FindRoutineNoCase(s, "Delay_10US"));
}

// The arithmetic rule for a line with an INTEGER or LONG: the routine that the
// calculation calls in the line's width.
void RequireWideArithmetic(CompilerState& s, const std::string& line, char op, bool inSubroutine) {
  const std::string name = UCase(WideRoutine(op == '*' ? Op::Multiply : Op::Divide, WideLineWidth(s, line)));
  const int row = FindRoutineExact(s, name);
  if (row == 0 && !inSubroutine) return;
  Require(s, name, row);
}

// Arithmetic rule for "*", "/" or MOD in a line with an INTEGER or LONG: the routine the
// calculation calls in the line's width, whose lines are not all assembly. A main-program
// line requires the routine only when the store has it; a subroutine line requires it in
// any case. The byte and word routines of arithmetic and comparison are assembly: the
// late addition (AddRoutinesCalledLate) puts them in when the generated code calls them.
void ApplyWideArithmeticRule(CompilerState& s, const std::string& line, char op, bool inSubroutine) {
  if (line.find(op) == std::string::npos && !(op == '/' && FindWord(line, "MOD") > 0)) return;
  if (NamesWideVariable(s, line)) RequireWideArithmetic(s, line, op, inSubroutine);
}

// Call rule: a line whose first word names store routines requires them and activates
// their files' start-up routines; returns true when the line is a call.
bool ApplyCallRule(CompilerState& s, const std::string& line) {
  std::string word = FirstWord(line);
  if (word.empty()) return false;
  const std::vector<int>& rows = s.Subroutines.RowsWithBaseNoCase(word);
  for (int row : rows) RequireRow(s, row);
  return !rows.empty();
}

std::string CallTarget(const std::string& line);
bool IsAssemblyRoutine(const CompilerState& s, int row);

// Instruction call rule: an instruction line that calls or jumps to a store routine
// (" call NAME", the program's own assembler) requires it, as a call statement does. A
// routine written in assembly is left to the late addition (AddRoutinesCalledLate),
// which adds it when the generated code calls it.
void ApplyInstructionCallRule(CompilerState& s, const std::string& line) {
  const std::string target = CallTarget(line);
  if (target.empty()) return;
  for (int row : s.Subroutines.RowsWithBaseNoCase(target))
    if (!IsAssemblyRoutine(s, row)) RequireRow(s, row);
}

void AnalyseMainProgram(CompilerState& s) {
  for (int i = 1; i <= s.ProgramLineCount; i++) ApplyStartupMarkers(s, s.ProgramLines[i]);

  // Calls, routine by routine; a rewritten line has no first word any more, so the
  // first routine of its name takes it.
  std::unordered_map<std::string, std::vector<int>> linesByWord;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string word = UCase(FirstWord(s.ProgramLines[i]));
    if (!word.empty()) linesByWord[word].push_back(i);
  }
  for (int row = 1; row <= s.Subroutines.Count(); row++) {
    const std::string& base = s.Subroutines.At(row).base;
    if (base.empty()) continue;
    auto found = linesByWord.find(UCase(base));
    if (found == linesByWord.end()) continue;
    for (int i : found->second) {
      RequireRow(s, row);
      s.ProgramLines[i] = " call " + s.ProgramLines[i];
    }
    linesByWord.erase(found);
  }
  for (int i = 1; i <= s.ProgramLineCount; i++) ApplyInstructionCallRule(s, s.ProgramLines[i]);

  for (int i = 1; i <= s.ProgramLineCount; i++) {
    ApplyPotRule(s, s.ProgramLines[i]);
    ApplyDelayRule(s, s.ProgramLines[i]);
  }
  for (int i = 1; i <= s.ProgramLineCount; i++) ApplyWideArithmeticRule(s, s.ProgramLines[i], '*', false);
  for (int i = 1; i <= s.ProgramLineCount; i++) ApplyWideArithmeticRule(s, s.ProgramLines[i], '/', false);
}

void AnalyseBody(CompilerState& s, int row) {
  int first = std::max(1, s.Subroutines.At(row).first);
  int last = std::min(s.SubroutineLineCount, s.Subroutines.At(row).last);
  for (int j = first; j <= last; j++) {
    std::string& line = s.SubroutineLines[j];
    ApplyStartupMarkers(s, line);
    ApplyPotRule(s, UCase(line));
    ApplyDelayRule(s, UCase(line));
    ApplyWideArithmeticRule(s, line, '*', true);
    ApplyWideArithmeticRule(s, line, '/', true);
    ApplyInstructionCallRule(s, line);
    if (ApplyCallRule(s, line)) line = " call " + line;
  }
}

// Lists the start-up routines of the files in use, each once.
void RequireActiveStartups(CompilerState& s, std::vector<char>& done) {
  done.resize(s.SourceFileCount + 1, 0);
  for (int file = 1; file <= s.SourceFileCount; file++) {
    std::string name = Trim(s.SourceFiles(file, 2));
    if (name.empty() || Contains(name, ";") || done[file]) continue;
    done[file] = 1;
    Require(s, name, FindRoutineExact(s, name));
  }
}

// The closure: bodies of the listed routines, round after round, until a round lists
// nothing new. A routine's body is examined once.
void AnalyseRequiredBodies(CompilerState& s) {
  std::vector<char> examined(s.Subroutines.Count() + 1, 0);
  std::vector<char> startupsDone;
  int from = 1;
  for (int round = 0; round < kMaxRounds; round++) {
    const int to = s.Subroutines.RequiredCount();
    for (int r = from; r <= to; r++) {
      const int row = s.Subroutines.RequiredAt(r).row;
      if (row < 1 || row > s.Subroutines.Count() || examined[row]) continue;
      examined[row] = 1;
      AnalyseBody(s, row);
    }
    RequireActiveStartups(s, startupsDone);
    if (s.Subroutines.RequiredCount() == to) return;
    from = to + 1;
  }
}


bool IsPlainName(const std::string& text) {
  if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) return false;
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// An instruction line of the library (a blank, then a lower-case mnemonic) that names a
// file register by a plain name: that name; empty otherwise.
std::string FileRegisterOperand(const std::string& line) {
  if (line.size() < 2 || line[0] != ' ' || !std::islower(static_cast<unsigned char>(line[1]))) return "";
  std::string body = Mid(line, 2);
  size_t blank = body.find(' ');
  if (blank == std::string::npos || !TakesFileRegister(body.substr(0, blank))) return "";
  std::string operand = Trim(body.substr(blank + 1));
  operand = Trim(operand.substr(0, operand.find(',')));
  return IsPlainName(operand) ? operand : "";
}

// The names of a routine's parameters declared AS WORD, upper case. The parameter pass
// declares them (with their high bytes) at the first call; listed here as bytes they
// would clash with that declaration.
std::vector<std::string> WordParameters(const std::string& declaration) {
  std::vector<std::string> names;
  size_t open = declaration.find('(');
  if (open == std::string::npos) return names;
  std::string list = UCase(declaration.substr(open + 1));
  Replace(list, "#NR", "");
  size_t close = list.rfind(')');
  if (close != std::string::npos) list.erase(close);
  size_t from = 0;
  for (;;) {
    size_t comma = list.find(',', from);
    std::string parameter = Trim(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    size_t as = parameter.find(" AS ");
    const std::string type = as != std::string::npos ? Trim(parameter.substr(as + 4)) : "";
    if (type == "WORD" || type == "INTEGER" || type == "LONG") names.push_back(Trim(parameter.substr(0, as)));
    if (comma == std::string::npos) return names;
    from = comma + 1;
  }
}

// The file registers that the instruction lines of the included routines name become
// variables, so that a routine which reaches the output without being called (its
// working variables then registered by no generated line) still assembles. Names of
// the chip's own registers are removed again by the tidying pass.
// The word parameters of every included routine: an instruction of one routine may name
// the word parameter of another (its low byte), which must not become a byte.
std::set<std::string> IncludedWordParameters(const CompilerState& s) {
  std::set<std::string> names;
  for (const RequiredRoutine& entry : s.Subroutines.Required()) {
    if (entry.row < 1 || entry.row > s.Subroutines.Count()) continue;
    for (const std::string& name : WordParameters(s.Subroutines.At(entry.row).declaration)) names.insert(name);
  }
  return names;
}

void RegisterRoutineVariables(CompilerState& s) {
  const std::set<std::string> wordParameters = IncludedWordParameters(s);
  for (const RequiredRoutine& entry : s.Subroutines.Required()) {
    const int row = entry.row;
    if (row < 1 || row > s.Subroutines.Count()) continue;
    int first = std::max(1, s.Subroutines.At(row).first);
    int last = std::min(s.SubroutineLineCount, s.Subroutines.At(row).last);
    for (int j = first; j <= last; j++) {
      const std::string operand = FileRegisterOperand(s.SubroutineLines[j]);
      if (operand.empty()) continue;
      if (wordParameters.count(UCase(operand))) continue;
      s.Variables.Append(operand);
    }
  }
}

// ---- routines called after all ----------------------------------------------------------

// A line of a routine written in assembly: an instruction, a label (with or without its
// ":", but no routine's name, which would be a call), a GOTO to a label, a comment or
// nothing. A routine with other BASIC lines would need the command passes.
bool IsAssemblyLine(const CompilerState& s, const std::string& line) {
  if (line.empty() || line[0] == ';') return true;
  if (line[0] == ' ') return line.size() > 1 && std::islower(static_cast<unsigned char>(line[1]));
  if (Left(line, 5) == "GOTO ") return IsPlainName(Trim(Mid(line, 6)));
  std::string label = line.back() == ':' ? line.substr(0, line.size() - 1) : line;
  return IsPlainName(label) && FindRoutineNoCase(s, label) == 0;
}

// A routine without parameters whose lines are all assembly.
bool IsAssemblyRoutine(const CompilerState& s, int row) {
  const Subroutine& routine = s.Subroutines.At(row);
  if (Contains(routine.declaration, "(") || routine.base.empty()) return false;
  int first = std::max(1, routine.first);
  int last = std::min(s.SubroutineLineCount, routine.last);
  for (int j = first; j <= last; j++)
    if (!IsAssemblyLine(s, s.SubroutineLines[j])) return false;
  return true;
}

// The label a label line defines, in capitals; empty for other lines.
std::string DefinedLabel(const std::string& line) {
  if (line.empty() || line[0] == ' ' || line[0] == ';' || Left(line, 5) == "GOTO ") return "";
  std::string label = line.substr(0, line.find_first_of(" \t:"));
  return UCase(label);
}

// The target of a call or goto line, empty for other lines.
std::string CallTarget(const std::string& line) {
  if (line.empty() || line[0] != ' ') return "";
  std::string body = Trim(line);
  for (char& c : body)
    if (c == '\t') c = ' ';
  size_t blank = body.find(' ');
  if (blank == std::string::npos) return "";
  const std::string mnemonic = LCase(body.substr(0, blank));
  if (mnemonic != "call" && mnemonic != "goto") return "";
  std::string target = Trim(body.substr(blank + 1));
  return target.substr(0, target.find_first_of(" ;"));
}

// The spare routine of that name (any case); nullptr when there is none (any more).
const CompilerState::SpareRoutine* FindSpareRoutine(const CompilerState& s, const std::string& name) {
  for (const CompilerState::SpareRoutine& spare : s.SpareRoutines)
    if (!spare.name.empty() && EqualsNoCase(spare.name, name)) return &spare;
  return nullptr;
}

void DeclareRoutineVariable(CompilerState& s, const std::string& name) {
  s.Variables.AppendOnce(name);
}

int IncludedRoutinesHeadingLine(const CompilerState& s);

// The line before which a routine of that name goes among the included routines, which
// stand sorted by name: the first line of the first routine whose name comes after it,
// else the line after the last.
int SortedRoutinePlace(const CompilerState& s, int heading, const std::string& name) {
  for (int i = heading + 2; i <= s.ProgramLineCount; i++) {
    if (s.ProgramLines[i - 1] != s.StarLine) continue;
    int label = i;
    while (label <= s.ProgramLineCount && s.ProgramLines[label].empty()) label++;
    if (label <= s.ProgramLineCount && s.ProgramLines[label] != s.StarLine && name < s.ProgramLines[label]) return i;
  }
  return s.ProgramLineCount + 1;
}

// Puts a spare routine among the included routines as the analysis would have put it
// there (the GOTO pass, still to come, reads its labels and jumps), and declares the
// variables it works on (the tidying pass removes the chip's registers).
void InsertSpareRoutine(CompilerState& s, const CompilerState::SpareRoutine& spare, std::set<std::string>& labels) {
  int heading = IncludedRoutinesHeadingLine(s);
  if (heading == 0) {
    AppendLine(s, s.StarLine, {});
    AppendLine(s, kIncludedRoutinesHeading, {});
    AppendLine(s, s.StarLine, {});
    heading = s.ProgramLineCount - 1;
  }
  int at = SortedRoutinePlace(s, heading, spare.name);
  auto insert = [&](const std::string& text, LineOrigin origin) {
    s.ProgramLines.InsertAt(at++, text, origin);
    s.ProgramLineCount++;
  };
  insert("", {});
  insert(spare.name, spare.origin);
  labels.insert(UCase(spare.name));
  for (const auto& [line, origin] : spare.lines) {
    if (!DefinedLabel(line).empty()) labels.insert(DefinedLabel(line));
    const std::string operand = FileRegisterOperand(line);
    if (!operand.empty()) DeclareRoutineVariable(s, operand);
    insert(line, origin);
  }
  insert(" return", spare.origin);
  insert("", {});
  insert(s.StarLine, {});
}

}  // namespace

void KeepSpareRoutines(CompilerState& s) {
  s.SpareRoutines.clear();
  const std::set<int> required = s.Subroutines.RequiredRows();
  for (int row = 1; row <= s.Subroutines.Count(); row++) {
    if (required.count(row) || !IsAssemblyRoutine(s, row)) continue;
    CompilerState::SpareRoutine spare;
    const Subroutine& routine = s.Subroutines.At(row);
    spare.name = routine.base;
    spare.origin = routine.origin;
    int first = std::max(1, routine.first);
    int last = std::min(s.SubroutineLineCount, routine.last);
    for (int j = first; j <= last; j++) spare.lines.emplace_back(s.SubroutineLines[j], s.SubroutineLines.OriginAt(j));
    s.SpareRoutines.push_back(std::move(spare));
  }
}

// The usage analysis foresees the library routines from the statements' text; a call
// that the code generators made and it did not foresee gets its routine here, so that
// what the output calls is always there.
void AddRoutinesCalledLate(CompilerState& s) {
  std::set<std::string> labels;
  for (int i = 1; i <= s.ProgramLineCount; i++)
    if (!DefinedLabel(s.ProgramLines[i]).empty()) labels.insert(DefinedLabel(s.ProgramLines[i]));
  bool added = false;
  // A routine put in moves the lines after it: the search begins again after each.
  for (bool found = !s.SpareRoutines.empty(); found;) {
    found = false;
    for (int i = 1; i <= s.ProgramLineCount && !found; i++) {
      const std::string target = CallTarget(s.ProgramLines[i]);
      if (target.empty() || labels.count(UCase(target))) continue;
      const CompilerState::SpareRoutine* spare = FindSpareRoutine(s, target);
      if (!spare) continue;
      InsertSpareRoutine(s, *spare, labels);
      found = added = true;
    }
  }
  if (added) SortVariables(s);
  s.SpareRoutines.clear();
}

void Require(CompilerState& s, const std::string& name, int row) { s.Subroutines.Require(name, row); }

namespace {

// The interrupt handlers are called from the handler routine, which no statement
// names: each is required as a call would require it.
void RequireInterruptHandlers(CompilerState& s) {
  std::vector<std::string> names;
  for (const InterruptHandler& handler : s.InterruptHandlers) names.push_back(handler.routine);
  if (!s.InterruptCatchAll.empty()) names.push_back(s.InterruptCatchAll);
  for (const std::string& name : names)
    for (int row : s.Subroutines.RowsWithBaseNoCase(name)) RequireRow(s, row);
}

}  // namespace

void AnalyseSubroutineUsage(CompilerState& s) {
  RequireInterruptHandlers(s);
  AnalyseMainProgram(s);
  AnalyseRequiredBodies(s);
  s.Subroutines.SortRequired();
  // Before the routines' registers become variables: a routine left out names none.
  CheckHardwareRoutines(s);
  RegisterRoutineVariables(s);
}

}  // namespace kestrel

// ---- the usage the generated code shows ---------------------------------------------------

namespace kestrel {

namespace {

bool ContinuesCodeName(char c) { return ContinuesWord(c) || c == '?'; }

// The names a line of generated code mentions, upper case: every word before its comment
// (the label of a label line too, which names nothing that matters here).
void AddCodeNames(const std::string& line, std::set<std::string>& names) {
  const size_t end = line.find(';');
  const std::string code = UCase(line.substr(0, end));
  for (size_t at = 0; at < code.size();) {
    if (!ContinuesCodeName(code[at])) {
      at++;
      continue;
    }
    size_t stop = at;
    while (stop < code.size() && ContinuesCodeName(code[stop])) stop++;
    if (!std::isdigit(static_cast<unsigned char>(code[at]))) names.insert(code.substr(at, stop - at));
    at = stop;
  }
}

bool IsCodeInstruction(const std::string& line) {
  const size_t at = line.find_first_not_of(" \t");
  return !line.empty() && (line[0] == ' ' || line[0] == '\t') && at != std::string::npos && line[at] != ';';
}

// The label a line of generated code defines, upper case; empty for other lines.
std::string CodeLabel(const std::string& line) {
  if (line.empty() || !ContinuesCodeName(line[0])) return "";
  size_t end = 0;
  while (end < line.size() && ContinuesCodeName(line[end])) end++;
  return UCase(line.substr(0, end));
}

std::string Mnemonic(const std::string& line) {
  std::string body = Trim(line);
  std::replace(body.begin(), body.end(), '\t', ' ');
  return LCase(body.substr(0, body.find(' ')));
}

bool IsSkip(const std::string& mnemonic) {
  return mnemonic == "btfsc" || mnemonic == "btfss" || mnemonic == "decfsz" || mnemonic == "incfsz";
}

// The lines of one included routine: from the line after a star line to the line before
// the next (or the program's end).
struct RoutineBlock {
  int first = 0, last = 0;
  std::set<std::string> labels;  // upper case
  bool fallsThrough = false;     // its last instruction can run on into the next block
};

int IncludedRoutinesHeadingLine(const CompilerState& s) {
  for (int i = 1; i <= s.ProgramLineCount; i++)
    if (s.ProgramLines[i] == kIncludedRoutinesHeading) return i;
  return 0;
}

bool FallsThrough(const CompilerState& s, int first, int last) {
  std::string lastMnemonic, before;
  for (int i = first; i <= last; i++) {
    if (!IsCodeInstruction(s.ProgramLines[i])) continue;
    before = lastMnemonic;
    lastMnemonic = Mnemonic(s.ProgramLines[i]);
  }
  const bool ends = lastMnemonic == "return" || lastMnemonic == "retlw" || lastMnemonic == "retfie" ||
                    lastMnemonic == "goto";
  return !ends || IsSkip(before);
}

std::vector<RoutineBlock> IncludedRoutineBlocks(const CompilerState& s, int heading) {
  std::vector<RoutineBlock> blocks;
  int first = heading + 2;  // past the heading's star line
  for (int i = first; i <= s.ProgramLineCount + 1; i++) {
    if (i <= s.ProgramLineCount && s.ProgramLines[i] != s.StarLine) continue;
    RoutineBlock block{first, i - 1, {}, false};
    for (int j = first; j < i; j++)
      if (!CodeLabel(s.ProgramLines[j]).empty()) block.labels.insert(CodeLabel(s.ProgramLines[j]));
    block.fallsThrough = FallsThrough(s, first, i - 1);
    if (first <= i - 1) blocks.push_back(std::move(block));
    first = i + 1;
  }
  return blocks;
}

// The names the code outside the included routines mentions, and the start-up routines,
// which the initialisation code calls.
std::set<std::string> RootNames(const CompilerState& s, int heading) {
  std::set<std::string> names;
  for (int i = 1; i < heading - 1; i++)
    if (IsCodeInstruction(s.ProgramLines[i])) AddCodeNames(s.ProgramLines[i], names);
  for (int file = 1; file <= s.SourceFileCount; file++) {
    const std::string routine = Trim(s.SourceFiles(file, 2));
    if (!routine.empty() && !Contains(routine, ";")) names.insert(UCase(routine));
  }
  return names;
}

// Which blocks the code reaches: a block is reached when reached code names one of its
// labels, or when the block before it is reached and runs on into it.
std::vector<char> ReachedBlocks(const CompilerState& s, const std::vector<RoutineBlock>& blocks,
                                std::set<std::string> names) {
  std::map<std::string, size_t> blockOf;
  for (size_t b = 0; b < blocks.size(); b++)
    for (const std::string& label : blocks[b].labels) blockOf.emplace(label, b);
  std::vector<char> reached(blocks.size(), 0);
  std::vector<size_t> work;
  auto reach = [&](size_t b) {
    if (b < blocks.size() && !reached[b]) {
      reached[b] = 1;
      work.push_back(b);
    }
  };
  for (const std::string& name : names)
    if (blockOf.count(name)) reach(blockOf[name]);
  while (!work.empty()) {
    const size_t b = work.back();
    work.pop_back();
    std::set<std::string> mentioned;
    for (int i = blocks[b].first; i <= blocks[b].last; i++)
      if (IsCodeInstruction(s.ProgramLines[i])) AddCodeNames(s.ProgramLines[i], mentioned);
    for (const std::string& name : mentioned)
      if (blockOf.count(name)) reach(blockOf[name]);
    if (blocks[b].fallsThrough) reach(b + 1);
  }
  return reached;
}

// Removes the blocks not reached (each with the star line after it), last first; the
// heading goes too when no block stays. Returns the names the removed blocks mentioned.
std::set<std::string> RemoveBlocks(CompilerState& s, int heading, const std::vector<RoutineBlock>& blocks,
                                   const std::vector<char>& reached) {
  std::set<std::string> mentioned;
  bool anyKept = false;
  for (size_t b = blocks.size(); b-- > 0;) {
    if (reached[b]) {
      anyKept = true;
      continue;
    }
    for (int i = blocks[b].first; i <= blocks[b].last; i++) AddCodeNames(s.ProgramLines[i], mentioned);
    const int end = std::min(s.ProgramLineCount, blocks[b].last + 1);  // its star line
    for (int i = end; i >= blocks[b].first; i--) DeleteLine(s, i);
  }
  if (!anyKept && heading >= 2 && s.ProgramLines[heading - 1] == s.StarLine) {
    while (s.ProgramLineCount >= heading - 1) DeleteLine(s, s.ProgramLineCount);
  }
  return mentioned;
}

// A variable of the compiler or of the library, as opposed to one the program declares.
bool IsWorkingVariable(const CompilerState& s, const std::string& upper) {
  return IsCompilerVariableName(upper) || s.LibraryVariables.count(upper) > 0;
}

// Removes the working variables that no line names: the compiler's, those the library
// declares and those only the removed routines named. A word and its higher bytes go together.
void DropUnnamedWorkingVariables(CompilerState& s, const std::set<std::string>& removedNames) {
  std::set<std::string> named;
  for (int i = 1; i <= s.ProgramLineCount; i++) AddCodeNames(s.ProgramLines[i], named);
  std::set<std::string> higherBytes;
  for (const Variable& v : s.Variables)
    for (const std::string& suffix : HigherByteSuffixes(v.type)) higherBytes.insert(UCase(v.name) + suffix);
  std::set<std::string> dropped;
  for (const Variable& v : s.Variables) {
    const std::string upper = UCase(v.name);
    if (higherBytes.count(upper)) continue;  // decided with its word
    if (!IsWorkingVariable(s, upper) && !removedNames.count(upper)) continue;
    std::vector<std::string> group = {upper};
    for (const std::string& suffix : HigherByteSuffixes(v.type)) group.push_back(upper + suffix);
    if (std::none_of(group.begin(), group.end(), [&](const std::string& n) { return named.count(n) > 0; }))
      dropped.insert(group.begin(), group.end());
  }
  if (dropped.empty()) return;
  s.Variables.RemoveIf([&](const Variable& v) { return dropped.count(UCase(v.name)) > 0; });
}

}  // namespace

bool IsCompilerVariableName(const std::string& upper) {
  return Left(upper, 3) == "SYS" || Left(upper, 9) == "DELAYTEMP" || upper == "STRINGPOINTER";
}

void DropUncalledRoutines(CompilerState& s) {
  const int heading = IncludedRoutinesHeadingLine(s);
  std::set<std::string> removedNames;
  if (heading > 0) {
    const std::vector<RoutineBlock> blocks = IncludedRoutineBlocks(s, heading);
    const std::vector<char> reached = ReachedBlocks(s, blocks, RootNames(s, heading));
    removedNames = RemoveBlocks(s, heading, blocks, reached);
  }
  DropUnnamedWorkingVariables(s, removedNames);
}

}  // namespace kestrel
