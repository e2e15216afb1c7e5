// Interrupts written in BASIC (see interrupts.h).
#include "compiler/commands/interrupts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "compiler/chip/variables.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"
#include "compiler/subs/usage.h"

namespace kestrel {

const char* const kInterruptHandlerLabel = "SysInterruptHandler";
const char* const kInterruptNextLabel = "SysIntNext";

namespace {

// The names of the context bytes, in the order of InterruptContext.
const char* const kContextNames[] = {"SysIntSaveW", "SysIntSaveStatus", "SysIntSavePCLATH", "SysIntSaveFSR"};
constexpr int kContextBytes = 4;

// The flags that only the peripheral clears (reading RCREG, writing TXREG): bcf on them
// does nothing.
bool FlagIsReadOnly(const InterruptSource& source) {
  const std::string flag = UCase(source.flagBit);
  return flag == "RCIF" || flag == "TXIF";
}

// The row of the subroutine table whose routine has the name (any case), 0 when none.
int FindRoutineRow(const CompilerState& s, const std::string& name) { return s.Subroutines.FindBaseNoCase(name); }

bool HasParameters(const CompilerState& s, int row) {
  const std::string& declaration = s.Subroutines.At(row).declaration;
  const size_t open = declaration.find('(');
  if (open == std::string::npos) return false;
  return !Trim(declaration.substr(open + 1, declaration.find(')', open) - open - 1)).empty();
}

// A routine of the program's own files (the main file or an #INCLUDE), not of the library.
bool IsUserRoutine(const CompilerState& s, int row) {
  const int file = s.Subroutines.At(row).file;
  if (file == 1) return true;
  return file > 1 && file < static_cast<int>(s.IncludedAt.size()) && s.IncludedAt[file].Known();
}

std::string KnownEvents() {
  std::string list;
  for (const std::string& name : InterruptEventNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// "ON INTERRUPT event CALL sub": its handler, or false after reporting what is wrong.
bool ReadOnInterrupt(CompilerState& s, const std::string& line, const std::vector<InterruptSource>& sources,
                     InterruptHandler& handler) {
  const std::vector<std::string> words = WhiteSpaceWords(line);
  if (words.size() != 5 || UCase(words[3]) != "CALL") {
    AddError(s, "ON INTERRUPT takes an event and a SUB, as in ON INTERRUPT Timer0Overflow CALL Tick: " + line);
    return false;
  }
  const std::string& event = words[2];
  const bool known = std::any_of(InterruptEventNames().begin(), InterruptEventNames().end(),
                                 [&](const std::string& name) { return EqualsNoCase(name, event); });
  if (!known) {
    AddError(s, "Unknown interrupt event " + event + " (the events are " + KnownEvents() + "): " + line);
    return false;
  }
  const InterruptSource* source = FindInterruptSource(sources, event);
  if (!source) {
    std::string name = event;
    for (const std::string& written : InterruptEventNames())
      if (EqualsNoCase(written, event)) name = written;
    AddError(s, "The " + s.ChipName + " has no " + name + " interrupt: " + line);
    return false;
  }
  const int row = FindRoutineRow(s, words[4]);
  if (row == 0) {
    AddError(s, "ON INTERRUPT names " + words[4] + ", which is no SUB of the program: " + line);
    return false;
  }
  if (HasParameters(s, row)) {
    AddError(s, "The interrupt handler " + words[4] + " cannot take parameters: " + line);
    return false;
  }
  for (const InterruptHandler& other : s.InterruptHandlers)
    if (other.source.event == source->event) {
      AddError(s, source->event + " has a handler already (" + other.routine + "): " + line);
      return false;
    }
  handler = {*source, s.Subroutines.At(row).base, s.CurrentOrigin};
  return true;
}

// The lines that start the source: a stale flag cleared, the enable bits set.
std::vector<std::string> EnablingLines(const InterruptSource& source) {
  std::vector<std::string> lines;
  if (!FlagIsReadOnly(source)) lines.push_back(" bcf " + source.flagRegister + ", " + source.flagBit);
  lines.push_back(" bsf " + source.enableRegister + ", " + source.enableBit);
  if (source.peripheral) lines.push_back(" bsf INTCON, PEIE");
  lines.push_back(" bsf INTCON, GIE");
  return lines;
}

// INTOFF clears GIE until it reads back as clear: on some mid-range chips an interrupt
// taken during the bcf sets it again with its retfie.
std::vector<std::string> MaskingLines(bool on, int& count) {
  if (on) return {" bsf INTCON, GIE"};
  const std::string label = "SysIntOff" + IntText(++count);
  return {label, " bcf INTCON, GIE", " btfsc INTCON, GIE", " goto " + label};
}

// The lines a statement (the line and its record) stands for, or false when it is none
// of the interrupt commands.
bool InterruptCommandLines(CompilerState& s, const Statement& record, const std::string& line,
                           const std::vector<InterruptSource>& sources, int& maskCount,
                           std::vector<std::string>& lines) {
  for (const char* masking : {"INTON", "INTOFF"})
    if (record.IsCall(masking) && record.arguments.Empty()) {
      lines = MaskingLines(record.IsCall("INTON"), maskCount);
      return true;
    }
  if (!IsOnInterrupt(record)) return false;
  InterruptHandler handler;
  lines.clear();
  if (ReadOnInterrupt(s, Trim(line), sources, handler)) {
    s.InterruptHandlers.push_back(handler);
    lines = EnablingLines(handler.source);
  }
  return true;
}

// Removes the addresses from the list of free RAM (variable i lives at free address i).
void TakeFromFreeRam(CompilerState& s, const std::set<int>& taken) {
  std::vector<int> kept;
  int lateTaken = 0;
  const int firstLate = s.FreeRamCount - s.LateRamCount + 1;
  for (int i = 1; i <= s.FreeRamCount; i++) {
    if (!taken.count(s.VariableAddresses[i])) kept.push_back(s.VariableAddresses[i]);
    else if (i >= firstLate) lateTaken++;
  }
  s.VariableAddresses.Clear();
  for (size_t i = 0; i < kept.size(); i++) s.VariableAddresses[static_cast<int>(i) + 1] = kept[i];
  s.FreeRamCount = static_cast<int>(kept.size());
  s.LateRamCount -= lateTaken;
}

bool IsMirror(const ChipModel& chip, int address) {
  for (const ScriptRange& share : chip.sharedBanks)
    if (share.isProtected && address >= share.range.first && address <= share.range.last) return true;
  return false;
}

// The context bytes: offsets of a bank at which every bank reaches free RAM, either a
// byte of its own or the linker script's mirror of another bank's. Offsets where one
// byte serves every bank (the shared RAM) come first, highest first; then offsets that
// need a byte reserved in several banks (the 16F73 mirrors bank 0 in bank 2 and bank 1
// in bank 3). Each byte used is put into reserved; the result holds the bank 0 addresses.
std::vector<int> ChooseContextBytes(CompilerState& s, std::set<int>& reserved) {
  std::vector<int> banks;
  for (int base = 0; base <= s.MaxRAM; base += 0x80) banks.push_back(base);
  auto ownBytes = [&](int offset, std::vector<int>& own) {
    own.clear();
    for (int base : banks) {
      const int a = base + offset;
      if (a <= s.MaxRAM && IsMirror(s.Chip, a)) continue;
      if (a > s.MaxRAM || s.MemoryMap[a] != 0) return false;
      own.push_back(a);
    }
    return !own.empty();
  };
  std::vector<int> chosen, own;
  for (bool shared : {true, false})
    for (int offset = 0x7F; offset >= 0 && static_cast<int>(chosen.size()) < kContextBytes; offset--) {
      if (std::find(chosen.begin(), chosen.end(), offset) != chosen.end()) continue;
      if (!ownBytes(offset, own) || (own.size() == 1) != shared) continue;
      chosen.push_back(offset);
      reserved.insert(own.begin(), own.end());
    }
  return chosen;
}

void ReserveContext(CompilerState& s) {
  std::set<int> reserved;
  s.InterruptContext = ChooseContextBytes(s, reserved);
  if (static_cast<int>(s.InterruptContext.size()) < kContextBytes) {
    AddError(s, "The " + s.ChipName + " has no RAM that every bank reaches for the interrupt context (W, STATUS, "
                    "PCLATH and FSR)");
    s.InterruptContext.clear();
    return;
  }
  TakeFromFreeRam(s, reserved);
}

template <typename Lines, typename Insert>
void ReplaceCommands(CompilerState& s, Lines& lines, int& count, const std::vector<InterruptSource>& sources,
                     int& maskCount, bool inSubroutines, Insert insert) {
  for (int i = 1; i <= count; i++) {
    if (inSubroutines) SetCurrentSubroutineLine(s, i);
    else SetCurrentLine(s, i);
    std::vector<std::string> replacement;
    const Statement& record = lines.StatementAt(i);
    if (!InterruptCommandLines(s, record, lines.Get(i), sources, maskCount, replacement)) continue;
    lines[i] = replacement.empty() ? ";" + lines[i] : replacement[0];
    for (size_t k = 1; k < replacement.size(); k++) insert(replacement[k], i + static_cast<int>(k));
    i += static_cast<int>(replacement.size()) - 1;
  }
}

}  // namespace

bool HandlesInterrupts(const CompilerState& s) {
  return !s.InterruptHandlers.empty() || !s.InterruptCatchAll.empty();
}

void ReadInterruptCommands(CompilerState& s) {
  s.InterruptHandlers.clear();
  s.InterruptCatchAll.clear();
  s.InterruptContext.clear();
  if (s.Chip.core != ChipCore::MidRange && s.Chip.core != ChipCore::Enhanced) return;
  const std::vector<InterruptSource> sources = InterruptSources(s.Chip);
  int maskCount = 0;
  ReplaceCommands(s, s.ProgramLines, s.ProgramLineCount, sources, maskCount, false,
                  [&s](const std::string& text, int at) { InsertLine(s, text, at); });
  ReplaceCommands(s, s.SubroutineLines, s.SubroutineLineCount, sources, maskCount, true,
                  [&s](const std::string& text, int at) { InsertSubroutineLine(s, text, at); });
  s.CurrentOrigin = {};
  const int catchAll = FindRoutineRow(s, "INTERRUPT");
  if (catchAll != 0) {
    s.CurrentOrigin = s.Subroutines.At(catchAll).origin;
    if (HasParameters(s, catchAll)) AddError(s, "The interrupt handler SUB Interrupt cannot take parameters");
    else s.InterruptCatchAll = s.Subroutines.At(catchAll).base;
    s.CurrentOrigin = {};
  }
  std::stable_sort(s.InterruptHandlers.begin(), s.InterruptHandlers.end(),
                   [](const InterruptHandler& a, const InterruptHandler& b) {
                     const auto& names = InterruptEventNames();
                     return std::find(names.begin(), names.end(), a.source.event) <
                            std::find(names.begin(), names.end(), b.source.event);
                   });
  // The enhanced core saves W, STATUS, BSR, FSR0/FSR1 and PCLATH itself.
  if (HandlesInterrupts(s) && !HasAutomaticContextSave(s.Chip)) ReserveContext(s);
}

void AppendInterruptHandler(CompilerState& s) {
  if (!HandlesInterrupts(s)) return;
  AppendLine(s, s.StarLine);
  AppendLine(s, ";Interrupt handler: called by the code at the interrupt vector");
  AppendLine(s, kInterruptHandlerLabel);
  int next = 0;
  bool timer0Handled = false;
  for (const InterruptHandler& h : s.InterruptHandlers) {
    const std::string skip = kInterruptNextLabel + IntText(++next);
    s.CurrentOrigin = h.origin;
    AppendLine(s, " btfss " + h.source.enableRegister + ", " + h.source.enableBit);
    AppendLine(s, " goto " + skip);
    AppendLine(s, " btfss " + h.source.flagRegister + ", " + h.source.flagBit);
    AppendLine(s, " goto " + skip);
    if (!FlagIsReadOnly(h.source)) AppendLine(s, " bcf " + h.source.flagRegister + ", " + h.source.flagBit);
    AppendLine(s, " call " + h.routine);
    AppendLine(s, skip);
    timer0Handled = timer0Handled || h.source.event == "Timer0Overflow";
  }
  s.CurrentOrigin = {};
  if (!s.InterruptCatchAll.empty()) AppendLine(s, " call " + s.InterruptCatchAll);
  // #INT's routine clears the Timer0 flag after all else, as without handlers.
  if (!s.InterruptSetting.empty() && !timer0Handled) AppendLine(s, " bcf INTCON, 2");
  AppendLine(s, " return");
  AppendLine(s, "");
}

namespace {

bool IsInstruction(const std::string& line) {
  if (line.empty() || (line[0] != ' ' && line[0] != '\t')) return false;
  const size_t at = line.find_first_not_of(" \t");
  return at != std::string::npos && line[at] != ';';
}

// The label a line defines, in capitals; "" for other lines.
std::string LabelOf(const std::string& line) {
  if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';') return "";
  size_t end = 0;
  while (end < line.size() && ContinuesWord(line[end])) end++;
  return UCase(line.substr(0, end));
}

void SplitInstruction(const std::string& line, std::string& mnemonic, std::string& operands) {
  std::string body = line;
  std::replace(body.begin(), body.end(), '\t', ' ');
  body = Trim(body.substr(0, body.find(';')));
  const size_t blank = body.find(' ');
  mnemonic = LCase(body.substr(0, blank));
  operands = blank == std::string::npos ? "" : Trim(body.substr(blank + 1));
}

// What one side of the program reaches: its lines, the labels it calls, and the
// variables its instructions name (upper case).
struct Reach {
  std::set<std::string> calls;
  std::set<std::string> variables;
  std::set<std::string> labels;
  std::vector<int> gieSets;  // lines that set GIE
};

// bsf INTCON, GIE (or bit 7): INTON, ON INTERRUPT or INTCON.7 = 1.
bool SetsGie(const std::string& mnemonic, const std::string& operands) {
  if (mnemonic != "bsf") return false;
  std::string compact;
  for (char c : UCase(operands))
    if (c != ' ' && c != '\t') compact += c;
  return compact == "INTCON,GIE" || compact == "INTCON,7";
}

class ProgramWalk {
 public:
  explicit ProgramWalk(const CompilerState& s) : s_(s) {
    for (int i = 1; i <= s.ProgramLineCount; i++) {
      const std::string label = LabelOf(s.ProgramLines[i]);
      if (!label.empty() && !labels_.count(label)) labels_[label] = i;
    }
    for (const Variable& v : s.Variables) variables_.insert(UCase(v.name));
  }

  int LabelLine(const std::string& label) const {
    auto found = labels_.find(UCase(label));
    return found == labels_.end() ? 0 : found->second;
  }

  // Everything the flow reaches from the lines, calls followed.
  Reach From(const std::vector<int>& entries) const {
    Reach reach;
    std::vector<char> seen(s_.ProgramLineCount + 2, 0);
    std::vector<int> work(entries.begin(), entries.end());
    std::string mnemonic, operands;
    while (!work.empty()) {
      const int i = work.back();
      work.pop_back();
      if (i < 1 || i > s_.ProgramLineCount || seen[i]) continue;
      seen[i] = 1;
      const std::string& line = s_.ProgramLines[i];
      if (!IsInstruction(line)) {
        if (!LabelOf(line).empty()) reach.labels.insert(LabelOf(line));
        work.push_back(i + 1);
        continue;
      }
      SplitInstruction(line, mnemonic, operands);
      NoteVariables(operands, reach);
      if (SetsGie(mnemonic, operands)) reach.gieSets.push_back(i);
      const std::string target = Trim(operands.substr(0, operands.find(',')));
      if (mnemonic == "goto") {
        work.push_back(LabelLine(target));
      } else if (mnemonic == "call") {
        if (LabelLine(target)) reach.calls.insert(UCase(target));
        work.push_back(LabelLine(target));
        work.push_back(i + 1);
      } else if (mnemonic == "return" || mnemonic == "retlw" || mnemonic == "retfie") {
      } else if (mnemonic == "btfsc" || mnemonic == "btfss" || mnemonic == "decfsz" || mnemonic == "incfsz") {
        work.push_back(i + 1);
        work.push_back(NextInstruction(i) + 1);
      } else {
        work.push_back(i + 1);
      }
    }
    return reach;
  }

 private:
  int NextInstruction(int i) const {
    for (int j = i + 1; j <= s_.ProgramLineCount; j++)
      if (IsInstruction(s_.ProgramLines[j])) return j;
    return s_.ProgramLineCount;
  }

  void NoteVariables(const std::string& operands, Reach& reach) const {
    const std::string upper = UCase(operands);
    size_t start = 0;
    while (start < upper.size()) {
      while (start < upper.size() && !ContinuesWord(upper[start])) start++;
      size_t end = start;
      while (end < upper.size() && ContinuesWord(upper[end])) end++;
      const std::string word = upper.substr(start, end - start);
      if (variables_.count(word)) reach.variables.insert(word);
      start = end;
    }
  }

  const CompilerState& s_;
  std::map<std::string, int> labels_;
  std::set<std::string> variables_;
};

// The library's routines (upper case): rows that no file of the program defines.
std::set<std::string> LibraryRoutines(const CompilerState& s) {
  std::set<std::string> names;
  for (int row = 1; row <= s.Subroutines.Count(); row++)
    if (!IsUserRoutine(s, row)) names.insert(UCase(s.Subroutines.At(row).base));
  return names;
}

// A variable of the compiler or the library, not one the program means to share.
bool IsWorkingVariable(const std::string& upper, const std::set<std::string>& libraryVariables) {
  return IsCompilerVariableName(upper) || libraryVariables.count(upper) > 0;
}

// Reports a routine that both sides call, at its SUB line (or its label's line).
void ReportSharedRoutine(CompilerState& s, const ProgramWalk& walk, const std::string& label) {
  const int row = FindRoutineRow(s, label);
  const bool known = row > 0 && s.Subroutines.At(row).origin.Known();
  s.CurrentOrigin = known ? s.Subroutines.At(row).origin : s.ProgramLines.OriginAt(walk.LabelLine(label));
  const std::string name = row > 0 ? s.Subroutines.At(row).base : label;
  AddError(s, name + " is called both by the main program and by the interrupt handler: an interrupt during " +
                  "the main program's call would overwrite its variables (call it from one side only)");
  s.CurrentOrigin = {};
}

// GIE set while the handler runs lets another interrupt overwrite the saved context;
// INTOFF there lasts only until retfie sets GIE again.
void CheckMaskingInHandler(CompilerState& s, const ProgramWalk& walk, const Reach& handler) {
  for (int line : handler.gieSets) {
    s.CurrentOrigin = s.ProgramLines.OriginAt(line);
    AddError(s, "GIE is set while the interrupt handler runs (INTON, ON INTERRUPT or INTCON.7 = 1): an interrupt "
                "during the handler would overwrite the saved context");
  }
  for (const std::string& label : handler.labels)
    if (Left(label, 9) == "SYSINTOFF") {
      s.CurrentOrigin = s.ProgramLines.OriginAt(walk.LabelLine(label));
      AddWarning(s, "INTOFF in an interrupt handler lasts only until the handler returns, whose retfie sets GIE "
                    "again (clear the source's enable bit instead)");
    }
  s.CurrentOrigin = {};
}

void InsertSaving(CompilerState& s, const std::vector<std::string>& saved) {
  int handler = 0;
  for (int i = 1; i <= s.ProgramLineCount && !handler; i++)
    if (s.ProgramLines[i] == kInterruptHandlerLabel) handler = i;
  if (!handler) return;
  int ret = handler + 1;
  while (ret <= s.ProgramLineCount && s.ProgramLines[ret] != " return") ret++;
  for (size_t k = saved.size(); k-- > 0;) {
    const std::string copy = "SysIntSave" + IntText(static_cast<long long>(k) + 1);
    InsertLine(s, " movwf " + saved[k], ret);
    InsertLine(s, " movf " + copy + ", W", ret);
  }
  for (size_t k = saved.size(); k-- > 0;) {
    const std::string copy = "SysIntSave" + IntText(static_cast<long long>(k) + 1);
    InsertLine(s, " movwf " + copy, handler + 1);
    InsertLine(s, " movf " + saved[k] + ", W", handler + 1);
  }
  for (size_t k = 0; k < saved.size(); k++) {
    s.Variables.Append("SysIntSave" + IntText(static_cast<long long>(k) + 1));
  }
  SortVariables(s);
}

}  // namespace

void SeparateInterruptWork(CompilerState& s) {
  s.InterruptSaved.clear();
  if (!HandlesInterrupts(s)) return;
  const ProgramWalk walk(s);
  const int handlerLine = walk.LabelLine(kInterruptHandlerLabel);
  if (!handlerLine) return;
  const Reach main = walk.From({1});
  const Reach handler = walk.From({handlerLine});
  const std::set<std::string> library = LibraryRoutines(s);
  std::vector<int> libraryEntries;
  for (const std::string& name : library)
    if (walk.LabelLine(name)) libraryEntries.push_back(walk.LabelLine(name));
  const Reach libraryReach = walk.From(libraryEntries);
  for (const std::string& label : handler.calls)
    if (main.calls.count(label) && !library.count(label)) ReportSharedRoutine(s, walk, label);
  CheckMaskingInHandler(s, walk, handler);
  for (const std::string& name : handler.variables)
    if (main.variables.count(name) && IsWorkingVariable(name, libraryReach.variables))
      s.InterruptSaved.push_back(name);
  InsertSaving(s, s.InterruptSaved);
}

std::vector<std::string> InterruptEntryLines(const CompilerState& s) {
  std::vector<std::string> lines;
  const std::vector<std::string> callHandler = {std::string(" movlw high ") + kInterruptHandlerLabel, " movwf PCLATH",
                                                std::string(" call ") + kInterruptHandlerLabel};
  if (HasAutomaticContextSave(s.Chip)) {
    if (!HandlesInterrupts(s)) return {" retfie"};
    lines = callHandler;
    lines.push_back(" retfie");
    return lines;
  }
  if (static_cast<int>(s.InterruptContext.size()) < kContextBytes) return {" retfie"};
  for (int k = 0; k < kContextBytes; k++)
    lines.push_back(std::string(kContextNames[k]) + " equ " + IntText(s.InterruptContext[k]));
  // The bytes are reached from every bank; STATUS is saved swapped, as swapf leaves the
  // flags alone, and W is restored by swapf for the same reason.
  for (const char* line :
       {" movwf SysIntSaveW", " swapf STATUS, W", " clrf STATUS", " movwf SysIntSaveStatus", " movf PCLATH, W",
        " movwf SysIntSavePCLATH", " movf FSR, W", " movwf SysIntSaveFSR"})
    lines.push_back(line);
  // PCLATH selects the handler's page, as before any call: page 0 while the program
  // fits the first page.
  lines.insert(lines.end(), callHandler.begin(), callHandler.end());
  for (const char* line : {" movf SysIntSaveFSR, W", " movwf FSR", " movf SysIntSavePCLATH, W", " movwf PCLATH",
                           " swapf SysIntSaveStatus, W", " movwf STATUS", " swapf SysIntSaveW, F",
                           " swapf SysIntSaveW, W", " retfie"})
    lines.push_back(line);
  return lines;
}

}  // namespace kestrel
