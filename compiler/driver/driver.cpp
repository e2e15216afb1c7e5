#include "compiler/driver/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "compiler/backend/banks.h"
#include "compiler/backend/fsrvalue.h"
#include "compiler/backend/inlineonce.h"
#include "compiler/backend/instructions.h"
#include "compiler/backend/interruptcontext.h"
#include "compiler/backend/pages.h"
#include "compiler/backend/tailcalls.h"
#include "compiler/backend/peephole.h"
#include "compiler/backend/resetstate.h"
#include "compiler/backend/tablecarry.h"
#include "compiler/chip/memorymap.h"
#include "compiler/commands/interrupts.h"
#include "compiler/chip/otherchips.h"
#include "compiler/chip/peripherals.h"
#include "compiler/chip/variables.h"
#include "compiler/driver/assemble.h"
#include "compiler/driver/cmdline.h"
#include "compiler/driver/files.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/outputcheck.h"
#include "compiler/driver/report.h"
#include "compiler/driver/simulate.h"
#include "compiler/driver/symbolcase.h"
#include "compiler/driver/usernames.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/widecalc.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"
#include "compiler/subs/usage.h"
#include "compiler/subs/hardware.h"
#include "compiler/subs/libraryarrays.h"
#include "compiler/subs/unwritten.h"

namespace kestrel {

namespace {

// Runs one pass: it starts and ends without a current line, so that an error about the
// whole program names none and no line takes an origin left by the pass before.
template <typename Pass>
void Run(CompilerState& s, Pass pass) {
  s.CurrentOrigin = {};
  pass(s);
  s.CurrentOrigin = {};
}

// A counted step: the message, then " (Found n)" once the pass has run.
template <typename Pass>
void CountedStep(CompilerState& s, const std::string& message, Pass pass) {
  if (s.Verbose) s.console.Print("          " + message);
  Run(s, pass);
  if (s.Verbose) s.console.PrintLine(" (Found" + StrInt(s.FoundCount) + ")");
}

void ClearScratchLists(CompilerState& s) {
  s.ScratchLines.Clear();
  s.ConditionLines.Clear();
}

void RunFrontEnd(CompilerState& s) {
  Run(s, FindSourceFiles);
  Run(s, LoadSourceFiles);
  Run(s, ReadDirectives);
  Run(s, AddPeripheralDefines);
  Run(s, AddDelayRoutines);
  if (s.Verbose) s.console.PrintLine("     Running compiler scripts ...");
  Run(s, RunScripts);
  Run(s, KeepPlainIfdefNames);
  if (s.Verbose) s.console.Print("     Replacing defines with values ...");
  Run(s, ReplaceDefines);
  if (s.Verbose) s.console.EndLine();
  if (s.Verbose) s.console.PrintLine("     Splitting lines with multiple commands ...");
  Run(s, SplitLines);
  Run(s, CompileAsserts);
  Run(s, RefuseDeepBrackets);
}

void RunCommandPasses(CompilerState& s) {
  VerboseHeading(s, "Compiling commands ...");
  struct Step {
    const char* message;
    void (*pass)(CompilerState&);
  };
  static const Step kSteps[] = {
      {"POT ...", CompilePots},
      {"DO ...", CompileDoLoops},
      {"DIR ...", CompileDirs},
      {"PULSEOUT ...", CompilePulseOuts},
      {"WAIT ...", CompileWaits},
      {"SET ...", CompileSets},
      {"ROTATE ...", CompileRotates},
      {"EXIT SUB/END ...", CompileExitSubAndEnd},
      {"IF ...", CompileIfs},
      {"Variable setting commands ...", CompileAssignments},
  };
  for (const Step& step : kSteps) {
    CountedStep(s, step.message, step.pass);
    SortVariables(s);
  }
  CountedStep(s, "GOSUB/RETURN ...", CompileGosubReturn);
  Run(s, DropUncalledStringTables);
  Run(s, CheckUnknownCommands);
  Run(s, AddRoutinesCalledLate);
  CountedStep(s, "GOTO ...", CompileGotosAndLabels);
  Run(s, DropUncalledRoutines);
}

// The peephole pass may leave a routine that now ends at its first return, so routines
// are placed at their one call again. The body runs as it did from the call, in the same
// banks, so the selections stand; the peephole pass then reads the joins once more.
void PlaceRoutinesAgain(CompilerState& s) {
  const size_t entries = s.Program.size();
  InlineOnceCalledRoutinesOfProgram(s);
  if (s.Program.size() != entries) OptimisePeephole(s);
}

}  // namespace

void CompileProgram(CompilerState& s) {
  RunFrontEnd(s);
  s.InputLineCount = s.ProgramLineCount;

  VerboseHeading(s, "Building memory map of PIC ...");
  Run(s, BuildMemoryMap);
  Run(s, ReadInterruptCommands);
  Run(s, RefuseMissingPeripherals);
  VerboseHeading(s, "Finding non-byte variables ...");
  Run(s, FindDeclaredVariables);
  Run(s, RouteWideNumberText);
  VerboseHeading(s, "Compiling ELSE, SELECT CASE and EXIT ...");
  Run(s, LowerControlFlow);
  Run(s, ReplaceCharacterConstants);
  VerboseHeading(s, "Compiling functions ...");
  Run(s, CompileConstantAdcReads);
  Run(s, CompileFunctions);
  ClearScratchLists(s);
  VerboseHeading(s, "Analysing subroutine usage ...");
  Run(s, CompileSerialStarts);
  Run(s, CompilePwmStarts);
  Run(s, AnalyseSubroutineUsage);
  Run(s, DropArraysOfUnusedLibraryRoutines);

  Run(s, AppendProgramEnd);
  Run(s, AppendInterruptHandler);
  if (s.StringCount != 0) {
    VerboseHeading(s, "Adding string lookup tables ...");
    Run(s, AddStringLookupTables);
  }
  if (s.Subroutines.RequiredCount() > 0) {
    VerboseHeading(s, "Adding required subroutines ...");
    Run(s, AddRequiredSubroutines);
  }
  Run(s, KeepSpareRoutines);
  Run(s, ReleaseSubroutineStore);

  VerboseHeading(s, "Removing #IFDEF commands ...");
  Run(s, RemoveIfdefs);
  VerboseHeading(s, "Compiling FOR commands...");
  Run(s, CompileForLoops);
  VerboseHeading(s, "Creating arrays ...");
  Run(s, CreateArrays);
  VerboseHeading(s, "Setting subroutine parameters ...");
  Run(s, SetSubroutineParameters);
  SortVariables(s);
  VerboseHeading(s, "Processing array references ...");
  Run(s, ProcessArrayReferences);
  s.Constants.Clear();
  Run(s, ExpandPlusMinusEquals);

  RunCommandPasses(s);

  VerboseHeading(s, "Tidying code ...");
  Run(s, TidyVariables);
  Run(s, SeparateInterruptWork);
  Run(s, RefuseRegistersOfOtherChips);
  Run(s, WarnUnwrittenVariables);
  Run(s, CheckVariableNames);
  Run(s, GiveClashFreeNames);
  Run(s, CheckVariableRoom);
  VerboseStep(s, "Calculating CONFIG ...");
  Run(s, CalculateConfig);
  VerboseStep(s, "Fixing functions ...");
  Run(s, FixFunctionCalls);
  Run(s, UnifySymbolCase);
  // From here on the passes work on the instruction list.
  Run(s, BuildInstructionList);
  Run(s, InlineOnceCalledRoutinesOfProgram);
  Run(s, DropWritesOfResetState);
  Run(s, TrackIndirectAddress);
  if (s.Verbose) s.console.Print("          Adding bank setting commands ...");
  Run(s, AddBankSelection);
  if (s.Verbose) s.console.EndLine();
  VerboseStep(s, "Optimising IFs ...");
  Run(s, OptimiseIfs);
  VerboseStep(s, "Optimising variable clears ...");
  Run(s, OptimiseVariableClears);
  VerboseStep(s, "Optimising instructions ...");
  Run(s, OptimisePeephole);
  Run(s, PlaceRoutinesAgain);
  Run(s, ShortenRoutineEnds);
  Run(s, TrimInterruptContext);
  Run(s, InlineInterruptHandler);
  VerboseStep(s, "Adding page selection ...");
  Run(s, AddPageSelection);
  // Last to move code: table addresses are final only now.
  Run(s, DropTableCarriesOfProgram);
  Run(s, CheckProgramSize);

  VerboseHeading(s, "Writing output to " + s.OutputFile + " ...");
  Run(s, WriteOutputFile);
  // Last: success is never reported for a file the assembler would reject.
  if (s.ErrorCount == 0) {
    VerboseHeading(s, "Checking the assembler file ...");
    Run(s, CheckOutput);
  }
}

int RunCompiler(CompilerState& s, const std::vector<std::string>& args) {
  if (FileExists("ERRORS.TXT")) DeleteFile("ERRORS.TXT");
  s.StartTime = TimeOfDaySeconds();
  if (s.ProgramDir.empty()) s.ProgramDir = ExecutableDirectory();
  int exitStatus = 0;
  if (!ParseCommandLine(s, args, exitStatus)) return exitStatus;
  CompileProgram(s);
  if (s.AssembleHex && s.ErrorCount == 0) AssembleHexFile(s);
  const int status = CompletionReport(s);
  if (status != 0 || !s.RunInSimulator || s.HexPath.empty()) return status;
  return RunProgramInSimulator(s);
}

// ---- the driver's own passes -------------------------------------------------------------

void AppendProgramEnd(CompilerState& s) {
  for (const char* line : {"BASPROGRAMEND", " sleep", " goto $", ""}) AppendLine(s, line);
}

namespace {
const char kStringTablesHeading[] = "; String Lookup Tables";
}  // namespace

// The table a string lookup jumps into: the length, then the characters.
void AppendStringTableData(CompilerState& s, const std::string& label, const std::string& text) {
  AppendLine(s, label);
  AppendLine(s, " retlw " + IntText(static_cast<long long>(text.size())));
  for (unsigned char c : text)
    AppendLine(s, " retlw " + IntText(c) + "\t;" + std::string(1, static_cast<char>(c)));
  AppendLine(s, " return");
  AppendLine(s, "");
}

void AddStringLookupTables(CompilerState& s) {
  if (s.StringCount <= 0) return;
  s.Variables.Append("StringPointer");
  AppendLine(s, s.StarLine);
  AppendLine(s, "");
  AppendLine(s, kStringTablesHeading);
  for (int n = 1; n <= s.StringCount; n++) {
    const std::string& text = s.StringTable[n];
    // The computed jump goes through PCLATH: the table may lie above address 255 or
    // cross a 256-word boundary, where "addwf PCL, F" alone would land in the wrong place.
    // The enhanced core's brw jumps relative to itself, over any boundary.
    const std::string data = "SysStringTable" + IntText(n);
    AppendLine(s, "StringLookup" + IntText(n));
    if (IsEnhancedCore(s.Chip)) {
      AppendLine(s, " movf StringPointer, W");
      AppendLine(s, " brw");
      AppendStringTableData(s, data, text);
      continue;
    }
    AppendLine(s, " movlw high " + data);
    AppendLine(s, " movwf PCLATH");
    AppendLine(s, " movlw low " + data);
    AppendLine(s, " addwf StringPointer, W");
    AppendLine(s, " btfsc STATUS, C");
    AppendLine(s, " incf PCLATH, F");
    AppendLine(s, " movwf PCL");
    AppendStringTableData(s, data, text);
  }
}

namespace {

// The number n of a "StringLookup<n>" label line, 0 for any other line.
int StringTableNumber(const std::string& line) {
  const std::string prefix = "StringLookup";
  if (line.rfind(prefix, 0) != 0 || line.size() == prefix.size()) return 0;
  const std::string digits = line.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6) return 0;
  return std::atoi(digits.c_str());
}

// The string tables some line other than the table's own label names.
std::set<int> CalledStringTables(const CompilerState& s) {
  std::set<int> called;
  const std::string name = "STRINGLOOKUP";
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string& line = s.ProgramLines[i];
    if (StringTableNumber(line) != 0) continue;
    const std::string upper = UCase(line);
    for (size_t at = upper.find(name); at != std::string::npos; at = upper.find(name, at + 1)) {
      size_t end = at + name.size();
      while (end < upper.size() && std::isdigit(static_cast<unsigned char>(upper[end]))) end++;
      if (end > at + name.size()) called.insert(std::atoi(upper.c_str() + at + name.size()));
    }
  }
  return called;
}

}  // namespace

void DropUncalledStringTables(CompilerState& s) {
  if (s.StringCount <= 0) return;
  const std::set<int> called = CalledStringTables(s);
  int heading = 0, kept = 0;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    if (s.ProgramLines[i] == kStringTablesHeading) heading = i;
    const int n = StringTableNumber(s.ProgramLines[i]);
    if (n == 0) continue;
    if (called.count(n)) {
      kept++;
      continue;
    }
    // The table runs from its label to its return and the empty line after it.
    while (i <= s.ProgramLineCount && s.ProgramLines[i] != " return") DeleteLine(s, i);
    if (i <= s.ProgramLineCount) DeleteLine(s, i);
    if (i <= s.ProgramLineCount && s.ProgramLines[i].empty()) DeleteLine(s, i);
    i--;
  }
  // With no table left, the heading and the star line and empty line before it go too.
  if (kept == 0 && heading >= 3) for (int k = 0; k < 3; k++) DeleteLine(s, heading - 2);
}


// True when the program's last line is a goto of the routine's own assembler that no
// skip guards: the return written after it would never run.
bool EndsInJump(const CompilerState& s) {
  const int last = s.ProgramLineCount;
  if (last < 2) return false;
  const Instruction jump = ReadInstruction(s.ProgramLines.Get(last), {}, 0);
  const Instruction before = ReadInstruction(s.ProgramLines.Get(last - 1), {}, 0);
  return jump.kind == EntryKind::Instruction && jump.mnemonic == "goto" &&
         before.kind == EntryKind::Instruction && !IsSkip(before);
}

void AddRequiredSubroutines(CompilerState& s) {
  if (s.Subroutines.RequiredCount() <= 0) return;
  AppendLine(s, s.StarLine);
  AppendLine(s, ";Subroutines included in program");
  AppendLine(s, s.StarLine);
  for (const RequiredRoutine& entry : s.Subroutines.Required()) {
    const std::string& name = entry.label;
    VerboseStep(s, name);
    const int row = entry.row;
    int first = s.Subroutines.At(row).first;
    int last = s.Subroutines.At(row).last;
    AppendLine(s, "");
    // The routine's label and return stand for its SUB line.
    s.CurrentOrigin = s.Subroutines.At(row).origin;
    AppendLine(s, name);
    // Row 0 stands for a routine that no file defines: it gets an empty body.
    if (row >= 1 && row <= s.Subroutines.Count()) {
      if (first < 1) first = 1;
      if (last > s.SubroutineLineCount) last = s.SubroutineLineCount;
      for (int i = first; i <= last; i++) {
        AppendLine(s, s.SubroutineLines[i], s.SubroutineLines.OriginAt(i));
        s.SubroutineLines[i].clear();
      }
    }
    if (!s.Optimise || !EndsInJump(s)) AppendLine(s, " return");
    s.CurrentOrigin = {};
    AppendLine(s, "");
    AppendLine(s, s.StarLine);
  }
}

void ReleaseSubroutineStore(CompilerState& s) {
  s.SubroutineLines.Clear();
  s.Subroutines.ClearRequired();
}

void ExpandPlusMinusEquals(CompilerState& s) {
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    SetCurrentLine(s, i);
    const std::string before = s.ProgramLines[i];
    int plus = InStr(before, "+=");
    if (plus > 0) {
      std::string a = before.substr(0, plus - 1), b = before.substr(plus + 1);
      s.ProgramLines[i] = a + "=" + a + "+" + AsOneOperand(b, false);
    }
    int minus = InStr(before, "-=");
    if (minus > 0) {
      std::string a = before.substr(0, minus - 1), b = before.substr(minus + 1);
      s.ProgramLines[i] = a + "=" + a + "-" + AsOneOperand(b, true);
    }
  }
}

void CompileExitSubAndEnd(CompilerState& s) {
  s.FoundCount = 0;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const Statement& line = s.ProgramLines.StatementAt(i);
    const std::string exited = line.kind == StatementKind::Exit ? UCase(line.Text(line.rest)) : "";
    if (exited == "SUB" || exited == "FUNCTION") {
      s.ProgramLines[i] = " return";
      s.FoundCount++;
    } else if (line.kind == StatementKind::End) {
      s.ProgramLines[i] = " goto BASPROGRAMEND";
      s.FoundCount++;
    }
  }
}

namespace {

bool IsJumpLine(const Statement& line) {
  return line.kind == StatementKind::Goto || line.kind == StatementKind::Gosub;
}

// The labels a GOTO or GOSUB can reach, upper-cased: the first word of every line that
// is no instruction, comment or jump (the user's labels, the routines and the
// compiler's own).
std::set<std::string> ProgramLabels(const CompilerState& s) {
  std::set<std::string> labels;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string& line = s.ProgramLines[i];
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';') continue;
    if (IsJumpLine(s.ProgramLines.StatementAt(i))) continue;
    size_t end = 0;
    while (end < line.size() && ContinuesWord(line[end])) end++;
    if (end > 0) labels.insert(UCase(line.substr(0, end)));
  }
  return labels;
}

// A GOTO or GOSUB names a label of the program; gpasm would otherwise only report an
// undefined symbol in the output, far from the statement.
void CheckJumpTarget(CompilerState& s, const std::string& keyword, const std::string& line,
                     const std::set<std::string>& labels) {
  const std::string target = Trim(Mid(line, static_cast<int>(keyword.size()) + 1));
  if (target.empty()) {
    AddError(s, keyword + " without a label: " + line);
    return;
  }
  for (char c : target)
    if (!ContinuesWord(c)) return;  // an address expression such as $+2 is gpasm's to read
  if (!labels.count(UCase(target)))
    AddError(s, keyword + " to a label that does not exist: " + target + " in " + line);
}

}  // namespace

void CompileGosubReturn(CompilerState& s) {
  s.FoundCount = 0;
  const std::set<std::string> labels = ProgramLabels(s);
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    SetCurrentLine(s, i);
    const Statement& line = s.ProgramLines.StatementAt(i);
    if (line.kind == StatementKind::Gosub && !line.target.Empty()) {
      CheckJumpTarget(s, "GOSUB", s.ProgramLines[i], labels);
      Replace(s.ProgramLines[i], "GOSUB", " call");
      s.FoundCount++;
    } else if (line.kind == StatementKind::Return) {
      s.ProgramLines[i] = " return";
      s.FoundCount++;
    }
  }
}

// "GOTO label" becomes " goto label" (only the keyword: a label may begin with GOTO), and
// the user's "label:" lines lose their colon.
void CompileGotosAndLabels(CompilerState& s) {
  s.FoundCount = 0;
  const std::set<std::string> labels = ProgramLabels(s);
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    SetCurrentLine(s, i);
    if (s.ProgramLines.StatementAt(i).kind == StatementKind::Goto) {
      std::string& line = s.ProgramLines[i];
      CheckJumpTarget(s, "GOTO", line, labels);
      line = " goto" + line.substr(4);
      s.FoundCount++;
    }
  }
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    std::string& line = s.ProgramLines[i];
    if (!line.empty() && line.back() == ':') {
      line.erase(line.find(':'), 1);
      s.FoundCount++;
    }
  }
}


// Page selection lets calls and jumps reach every page, so the limit is the chip's
// memory. Without a linker script the pages are unknown: none is selected, and the
// program must fit the first.
void CheckProgramSize(CompilerState& s) {
  const int words = ProgramTop(s.ProgramListed ? s.Program : ListProgram(s));
  const int memory = ProgramMemoryWords(s.Chip);
  if (memory > 0 && words > memory)
    AddError(s, "Program is too large for the " + s.ChipName + ": it needs " + IntText(words) +
                    " words of program memory, the chip has " + IntText(memory));
  else if (memory == 0 && words > kPageWords)
    AddError(s, "Program is too large: it needs " + IntText(words) + " words of program memory, but the " +
                    s.ChipName + "'s pages are not known (no linker script) and only the first " +
                    IntText(kPageWords) + " can be used");
}

namespace {

// Calls visit(word, line) for every word (upper case) of every program line, in order.
template <typename Visit>
void ForEachProgramWord(const CompilerState& s, Visit visit) {
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string upper = UCase(s.ProgramLines[i]);
    size_t start = 0;
    while (start < upper.size()) {
      while (start < upper.size() && !ContinuesWord(upper[start])) start++;
      size_t end = start;
      while (end < upper.size() && ContinuesWord(upper[end])) end++;
      if (end > start) visit(upper.substr(start, end - start), i);
      start = end;
    }
  }
}

// How often each word (upper case) stands in the program lines.
std::unordered_map<std::string, int> WordCounts(const CompilerState& s) {
  std::unordered_map<std::string, int> counts;
  ForEachProgramWord(s, [&](const std::string& word, int) { counts[word]++; });
  return counts;
}

// A line of one word that the compiler did not write as a label: nothing jumps to it,
// it names no routine, and the system's labels start with "Sys".
bool IsUnknownWord(const CompilerState& s, const std::string& line,
                   const std::unordered_map<std::string, int>& counts) {
  const std::string upper = UCase(line);
  if (Left(upper, 3) == "SYS" || upper == "BASPROGRAMEND") return false;
  for (char c : upper)
    if (!ContinuesWord(c)) return false;
  auto found = counts.find(upper);
  if (found != counts.end() && found->second > 1) return false;
  return s.Subroutines.FindNoCase(upper) == 0;
}

constexpr int kMaxBracketDepth = 256;

bool BracketsTooDeep(const std::string& line) {
  int depth = 0;
  for (char c : line) {
    if (c == '(' && ++depth > kMaxBracketDepth) return true;
    if (c == ')') depth--;
  }
  return false;
}

void RefuseDeepBracketsIn(CompilerState& s, TextList& lines, int count) {
  for (int i = 1; i <= count; i++) {
    if (!BracketsTooDeep(lines[i])) continue;
    s.CurrentOrigin = lines.OriginAt(i);
    AddError(s, "Brackets nested too deeply: " + Left(lines[i], 60));
    lines[i] = ";" + lines[i];
  }
}

}  // namespace

// Once every command pass but the GOTO pass has run, a program line is an instruction
// (it starts with a blank), a comment, a label (one word; the user's end in ":"), a GOTO
// or empty. Anything else is a statement that no pass knew, which gpasm would reject or
// misread: a one-word line that is no label would become one, and do nothing.
void CheckUnknownCommands(CompilerState& s) {
  // The words of the whole program are counted when a line of one word first asks.
  std::optional<std::unordered_map<std::string, int>> counts;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const std::string& line = s.ProgramLines[i];
    SetCurrentLine(s, i);
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';') continue;
    if (s.ProgramLines.StatementAt(i).kind == StatementKind::Goto || line.back() == ':') continue;
    if (line.find_first_of(" \t") == std::string::npos) {
      if (!counts) counts = WordCounts(s);
      if (!IsUnknownWord(s, line, *counts)) continue;
    }
    AddError(s, "Unknown command: " + line);
  }
}

void RefuseDeepBrackets(CompilerState& s) {
  RefuseDeepBracketsIn(s, s.ProgramLines, s.ProgramLineCount);
  RefuseDeepBracketsIn(s, s.SubroutineLines, s.SubroutineLineCount);
}

namespace {

// Whether the instruction after entry `at` takes W (comments and empty lines passed over).
bool WTakenAfter(const InstructionList& list, size_t at) {
  for (size_t j = at + 1; j < list.size(); j++) {
    if (list[j].kind == EntryKind::Comment || list[j].kind == EntryKind::Empty) continue;
    return TakesW(list[j]);
  }
  return false;
}

}  // namespace

// "movlw 0" and "movwf X" become "clrf X" (the instructions as the code generators write
// them; the program's own assembler lines are left alone, as a routine of its own may
// take W). Not after a skip, which would then pass over the one instruction instead of
// the movlw alone, and not where the next instruction takes W, which then no longer
// holds 0.
void OptimiseVariableClears(CompilerState& s) {
  const std::string zero = FormatOutputLine(" movlw 0"), store = FormatOutputLine(" movwf ");
  const std::set<std::pair<int, int>> own = OwnInstructionLines(s);
  InstructionList& list = s.Program;
  // In place: entries before kept are the result so far, which never reaches entry i.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); i++) {
    if (i + 1 < list.size() && list[i].text == zero && (kept == 0 || !IsSkip(list[kept - 1])) &&
        !own.count({list[i].origin.file, list[i].origin.line}) &&
        Left(list[i + 1].text, static_cast<int>(store.size())) == store && !WTakenAfter(list, i + 1)) {
      Instruction clear = ReadInstruction("\tclrf" + list[i + 1].text.substr(store.size() - 1), list[i].origin, 0);
      list[kept++] = std::move(clear);
      i++;
      continue;
    }
    if (kept != i) list[kept] = std::move(list[i]);
    kept++;
  }
  list.resize(kept);
}

}  // namespace kestrel
