#include "compiler/driver/writer.h"

#include <filesystem>
#include <iterator>

#include "compiler/chip/startup.h"
#include "compiler/commands/interrupts.h"
#include "compiler/driver/cmdline.h"
#include "compiler/driver/files.h"
#include "compiler/driver/text.h"

namespace kestrel {

std::string FormatOutputLine(const std::string& line) {
  if (!line.empty() && line[0] == ';') return line;
  std::string result = line;
  Replace(result, " ", "\t");
  Replace(result, " ", "\t");
  return result;
}

namespace {

void AppendVariableBlock(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  if (s.VariableCount <= 0) return;
  out(";Set aside memory locations for variables");
  for (int i = 1; i <= s.VariableCount; i++)
    out(FormatOutputLine(s.VariableNames[i] + " equ " + IntText(s.VariableAddresses[i])));
  out("");
}

void AppendInitialisation(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  out(";Various initialisation routines, automatically called by KESTREL");
  out("SystemInitialise");
  for (const std::string& line : StartupLines(s.Chip)) out(FormatOutputLine(line));
  for (int i = 1; i <= s.SourceFileCount; i++) {
    std::string routine = Trim(s.SourceFiles(i, 2));
    if (!routine.empty() && !Contains(routine, ";")) out("\tcall\t" + routine);
  }
  out("");
  if (!s.InterruptSetting.empty()) {
    out(";Initialise interrupt");
    // The timer interrupt's enable and flag are bits 5 and 2 of INTCON on every chip;
    // their names differ between include files (T0IE, TMR0IE: the PIC16F88's has only
    // the second).
    for (const char* line : {" clrf INTCON", " clrf TMR0", " banksel OPTION_REG",
                             " bcf OPTION_REG, T0CS", " bcf OPTION_REG, PSA", " banksel INTCON",
                             " bsf INTCON, 5", " bsf INTCON, GIE"})
      out(FormatOutputLine(line));
    out("");
  }
}

// The code at the interrupt vector: the entry code of the BASIC handlers, else the
// placeholder routine.
void AppendInterruptRoutine(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  if (HandlesInterrupts(s)) {
    out(";Save the context, run the handlers in bank 0 and page 0, restore the context");
    for (const std::string& line : InterruptEntryLines(s)) out(FormatOutputLine(line));
    return;
  }
  out("INTERRUPT");
  out(";Interrupt code will be inserted here in a later version");
  // With the timer interrupt on, its flag (bit 2) must be cleared before returning, or the
  // interrupt is taken again at once and the main program hardly runs. bcf touches
  // neither W nor STATUS, and INTCON is in every bank.
  if (!s.InterruptSetting.empty()) out(FormatOutputLine(" bcf INTCON, 2"));
  out(FormatOutputLine(" retfie"));
}

// The include file as gputils spells it on disk (p16f84.inc): gpasm warns about any other
// letter case.
std::string IncludeFileName(const CompilerState& s) {
  if (!s.Chip.headerPath.empty()) return std::filesystem::path(s.Chip.headerPath).filename().string();
  return "P" + s.ChipName + ".inc";
}

}  // namespace

namespace {

// The lines that end the file after the program lines.
constexpr const char* kLinesAfterProgram[] = {"", " END"};

}  // namespace

namespace {

// The code part of the file before the program: the reset and interrupt vectors and the
// initialisation, as printed.
void AppendCodeBeforeProgram(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  for (const std::string& line :
       {s.StarLine, std::string(), std::string(";Jump to initialisation code when PIC is reset"),
        FormatOutputLine(" ORG 0"), FormatOutputLine(" goto SystemInitialise"), std::string(),
        s.StarLine, std::string(), std::string(";Interrupt routine"), FormatOutputLine(" ORG 4")})
    out(line);
  AppendInterruptRoutine(s, out);
  for (const std::string& line : {std::string(), s.StarLine, std::string()}) out(line);
  AppendInitialisation(s, out);
  out(s.StarLine);
  out("");
  out(";Start of the main program");
}

}  // namespace

InstructionList ListProgram(const CompilerState& s) {
  InstructionList list;
  const int bankBits = s.MaxRAM > 0xFF ? 2 : 1;
  AppendCodeBeforeProgram(s, [&](const std::string& line) { list.push_back(ReadInstruction(line, {}, bankBits)); });
  for (int i = 1; i <= s.ProgramLineCount; i++)
    list.push_back(ReadInstruction(FormatOutputLine(s.ProgramLines[i]), s.ProgramLines.OriginAt(i), bankBits));
  return list;
}

void BuildInstructionList(CompilerState& s) {
  s.Program = ListProgram(s);
  s.ProgramListed = true;
  // One copy of the program: the lines are not read again.
  s.ProgramLines.Clear();
  s.ProgramLineCount = 0;
}

void ForEachOutputLine(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  for (const std::string& line : std::initializer_list<std::string>{
      ";Program compiled by KESTREL, which is the best language for PICs, ever!",
      std::string(";Please report any problems with this program to ") + kContactAddress,
      ";KESTREL Version: " + s.Version,
      "",
      s.StarLine,
      "",
      ";Set up the assembler options (Chip type, clock source, other bits and pieces)",
      " LIST p=" + s.ChipName + ", r=DEC",
      "#include <" + IncludeFileName(s) + ">",
  })
    out(line);
  if (s.ConfigLines.empty()) out(" __CONFIG " + s.ConfigSetting);
  for (const std::string& operand : s.ConfigLines) out(" __CONFIG " + operand);
  for (const std::string& line : {std::string(), s.StarLine, std::string()}) out(line);
  AppendVariableBlock(s, out);
  // Before the list is built (single passes under test), the program lines as they are.
  const InstructionList unlisted = s.ProgramListed ? InstructionList() : ListProgram(s);
  for (const Instruction& entry : s.ProgramListed ? s.Program : unlisted) out(entry.text);
  for (const char* line : kLinesAfterProgram) out(line);
}

LineOrigin OutputLineOrigin(const CompilerState& s, int outputLine, int outputLineCount) {
  const int after = static_cast<int>(std::size(kLinesAfterProgram));
  const InstructionList unlisted = s.ProgramListed ? InstructionList() : ListProgram(s);
  const InstructionList& list = s.ProgramListed ? s.Program : unlisted;
  const int entry = outputLine - (outputLineCount - after - static_cast<int>(list.size()));
  if (entry < 1 || entry > static_cast<int>(list.size())) return {};
  return list[entry - 1].origin;
}

std::vector<std::string> BuildOutputLines(const CompilerState& s) {
  std::vector<std::string> lines;
  ForEachOutputLine(s, [&lines](const std::string& line) { lines.push_back(line); });
  return lines;
}

void WriteOutputFile(CompilerState& s) {
  // The folder part is found without regard to case; the file keeps the name typed.
  std::string path = NativeSeparators(s.OutputPath.empty() ? s.OutputFile : s.OutputPath);
  size_t sep = path.rfind(PathSeparator());
  if (sep != std::string::npos && sep > 0)
    path = ResolvePath(path.substr(0, sep)) + path.substr(sep);
  auto produce = [&s](const std::function<void(const std::string&)>& write) { ForEachOutputLine(s, write); };
  if (!WriteTextLines(path, produce))
    AddError(s, "Cannot write the output file " + path);
}

}  // namespace kestrel
