// The compiler state: every table, counter and setting of one compilation.
//
// The passes are plain functions over one CompilerState. A new object is a fresh run:
// empty tables, counters at 0. Tables are numbered from 1 and grow as needed; each has
// its own counter of the entries in use, and entries above the counter are empty.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/driver/console.h"
#include "compiler/driver/arraytable.h"
#include "compiler/driver/constanttable.h"
#include "compiler/driver/subroutinetable.h"
#include "compiler/driver/tables.h"
#include "compiler/driver/variabletable.h"

namespace kestrel {

// An ON INTERRUPT line: the event's source on the chip and the SUB it calls (its label).
struct InterruptHandler {
  InterruptSource source;
  std::string routine;
  LineOrigin origin;
};

struct CompilerState {
  CompilerState();

  // ---- program text -------------------------------------------------------------
  TextList ProgramLines;
  int ProgramLineCount = 0;
  // The code part of the output once the text passes are done: the later passes and the
  // writer work on it instead of the program lines.
  InstructionList Program;
  bool ProgramListed = false;
  size_t ProgramStart = 0;  // the first entry of Program made from the program lines
  TextList SubroutineLines;
  int SubroutineLineCount = 0;
  // The routines of the subroutine store, and those the program needs.
  SubroutineTable Subroutines;
  // 1 path as opened, 2 start-up routine (";" + name while not needed), 3 the name as
  // the user wrote it (on the command line, in the #INCLUDE, in lowlevel.dat)
  TextGrid<3> SourceFiles;
  int SourceFileCount = 0;
  std::vector<LineOrigin> IncludedAt;  // per row of SourceFiles: the #INCLUDE that names it
  // Per row of SourceFiles: 1 when the file lies in the library folder, 0 when not, -1
  // not yet worked out (IsLibraryFile reads the paths once per file, not once per line).
  mutable std::vector<signed char> LibraryFileRows;
  // Each DIM of arrays written inside a SUB: its line and the SUB's row of Subroutines.
  std::vector<std::pair<LineOrigin, int>> SubroutineArrayDims;
  TextList StringTable;
  int StringCount = 0;
  TextList ErrorMessages;
  TextList ErrorPlaces;  // per message: its "file:line", "" when it names none
  int ErrorCount = 0;
  // Warnings: printed and logged to ERRORS.TXT like errors, but the compilation still
  // succeeds.
  TextList WarningMessages;
  TextList WarningPlaces;
  int WarningCount = 0;
  // The origin of the line a pass is working on: lines it inserts take it, and the
  // errors it reports begin with it. Each pass sets it as it walks its lines; the driver
  // clears it between passes, so that errors about the whole program have none.
  LineOrigin CurrentOrigin;

  // ---- names ----------------------------------------------------------------------
  ConstantTable Constants;
  VariableTable Variables;
  // The variables (upper case) that DIM lines of the library's files declare: like the
  // compiler's working variables, they keep their RAM only when a line of the output names them.
  std::set<std::string> LibraryVariables;
  IntList VariableAddresses;  // the free RAM addresses, ascending, then the late ones ascending
  int FreeRamCount = 0;
  int LateRamCount = 0;       // the last entries of VariableAddresses: RAM used after all other
  ArrayTable Arrays;
  ChipModel Chip;  // the facts of the chip, read from its include file and linker script
  // 1 name, 2 address
  TextGrid<2> ChipRegisters;
  int ChipRegisterCount = 0;
  IntList MemoryMap;  // used/free flag per RAM address
  int MaxRAM = 0;     // highest RAM address of the chip
  int SFRTop = 0;     // last address of the register block at the start of bank 0
  TextList CircularDefines;  // defines whose values lead back to themselves: never substituted
  int CircularDefineCount = 0;

  // ---- scratch lists ----------------------------------------------------------------
  TextList ScratchLines;
  TextList ConditionLines;
  int ConditionLineCount = 0;
  TextList SpareList;

  // ---- settings -----------------------------------------------------------------------
  std::string SourceFile;   // upper case, blanks removed, as printed
  std::string SourceDir;    // directory of the main source file, no trailing separator
  std::string OutputFile;   // as printed
  std::string CompilerDir;  // where ERRORS.TXT goes; the current directory unless /D:
  std::string BatchFile;
  int Verbose = 0;
  bool Optimise = true;     // the peephole pass runs; /O0 turns it off
  std::string ChipName;
  LineOrigin ChipOrigin;  // the #CHIP line that named the chip; unknown when none did
  float ChipMHz = 0;
  std::string Oscillator;
  std::string ConfigSetting;
  std::vector<std::string> ConfigLines;  // the operand of each __CONFIG line, by CalculateConfig
  std::string InterruptSetting;
  // Interrupts written in BASIC (compiler/commands/interrupts.h): the ON INTERRUPT
  // handlers in the order of their events, the catch-all SUB's label ("" when the program
  // has no SUB Interrupt), the RAM addresses (reachable from every bank) that keep W,
  // STATUS, PCLATH and FSR while the handler runs, and the working variables that the
  // handler saves and restores because the main program uses them too.
  std::vector<InterruptHandler> InterruptHandlers;
  std::string InterruptCatchAll;
  std::vector<int> InterruptContext;
  std::vector<std::string> InterruptSaved;
  int RAMLimit = 0;
  std::string Version;
  std::string StarLine;
  float StartTime = 0;
  int SeriousError = 0;
  int FoundCount = 0;
  int InputLineCount = 0;
  int UsesWordVariables = 0;
  int OscillatorDefaulted = 0;  // no #OSC and no _OSC in #CONFIG: Oscillator holds the default

  // Host side of the settings: the file names in the letter case the user typed (the
  // files we create keep it), and the folder that holds the compiler's data
  // (include/lowlevel.dat, the library, MPASM/): the same folder as CompilerDir.
  std::string SourcePath;
  std::string OutputPath;
  std::string BatchPath;
  std::string DataDir;
  std::string ProgramDir;   // folder of the running executable, empty when unknown
  std::string ErrorLogDir;  // where ERRORS.TXT is written: CompilerDir, or the current
                            // directory when CompilerDir is the shipped data folder
  std::vector<std::string> IncludeDirs;  // -I folders, searched for #INCLUDE files in order
  bool AssembleHex = false;      // --hex: gpasm assembles the output after a success
  bool RunInSimulator = false;   // --run: the assembled program is run in gpsim
  std::string HexPath;           // the .hex file gpasm wrote, "" when none
  // The ASSERT statements of a run, in the order of their marker labels.
  struct AssertSite {
    LineOrigin origin;
    std::string statement;
  };
  std::vector<AssertSite> Asserts;

  // ---- expression engine ----------------------------------------------------------------
  int CalcLineCount = 0;
  int SysTempCount = 0;
  int WordCalculation = 0;
  int StringReadCount = 0;

  // ---- command passes: label counters ---------------------------------------------------
  int IfCount = 0;
  int ForLoopCount = 0;
  int DoLoopCount = 0;
  int WaitLoopCount = 0;
  int PotCount = 0;
  int ArrayTempCount = 0;
  int FnLoopCount = 0;
  int ShiftLoopCount = 0;  // SysShiftStep labels: shifts by a variable number of places
  int WaitRepeatCount = 0;  // SysWaitRepeat labels: timed waits longer than one count  // SysFnLoop labels: loops whose head calls a function with arguments

  // ---- subroutine analysis ----------------------------------------------------------------
  int PotSeen = 0;  // a POT command has required its delay routines
  int FnResultCount = 0;  // SYSFNRESULT variables: function results kept while other calls run
  // Routines of assembly only that the analysis left out, with the origins of their SUB
  // line and of their lines. Generated code that calls one of them gets it, in the place
  // and form the analysis would have given it.
  struct SpareRoutine {
    std::string name;
    LineOrigin origin;
    std::vector<std::pair<std::string, LineOrigin>> lines;
  };
  std::vector<SpareRoutine> SpareRoutines;

  // ---- console --------------------------------------------------------------------------
  Console console;                                   // results: standard output
  Console diagnostics = Console::StandardError();    // errors and warnings
};

// Appends a message to the error list. With a known current origin it begins with
// "file:line: "; the compiler's markers in it are shown as written (<> <= >= for ~ { },
// a string literal for %STRINGn%).
void AddError(CompilerState& s, const std::string& message);
// Appends a warning, "file:line: Warning: message" with a known current origin.
void AddWarning(CompilerState& s, const std::string& message);
// The line a pass works on next: its origin becomes the current origin.
void SetCurrentLine(CompilerState& s, int programLine);
void SetCurrentSubroutineLine(CompilerState& s, int subroutineLine);
// "file:line" of an origin, "" when it is unknown.
std::string OriginText(const CompilerState& s, const LineOrigin& origin);
// A statement as the compiler holds it, with its markers shown as written.
std::string WrittenStatement(const CompilerState& s, const std::string& statement);

// Prints verbose progress: a pass heading (empty line, 5 blanks), a sub-step (10
// blanks) or a detail line (15 blanks). Nothing is printed without /V.
void VerboseHeading(CompilerState& s, const std::string& message);
void VerboseStep(CompilerState& s, const std::string& message);
void VerboseDetail(CompilerState& s, const std::string& message);

}  // namespace kestrel
