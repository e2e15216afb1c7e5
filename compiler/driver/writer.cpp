#include "compiler/driver/writer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>

#include "compiler/chip/startup.h"
#include "compiler/commands/interrupts.h"
#include "compiler/driver/cmdline.h"
#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/frontend/statements.h"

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
  if (s.Variables.Count() <= 0) return;
  out(";Set aside memory locations for variables");
  for (int i = 1; i <= s.Variables.Count(); i++)
    out(FormatOutputLine(s.Variables.NameAt(i) + " equ " + IntText(s.VariableAddresses[i])));
  out("");
}

void AppendInitialisation(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  out(";Various initialisation routines, automatically called by KESTREL");
  out("SystemInitialise");
  const PortUse use = s.Optimise ? FindPortUse(s) : PortUse::Every();
  for (const std::string& line : StartupLines(s.Chip, s.ChipName, use)) out(FormatOutputLine(line));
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

// The source files' lines, each file read once, for the comments that name them.
class SourceTexts {
 public:
  explicit SourceTexts(const CompilerState& s) : s_(s) {}
  // The line an origin names, tabs as blanks and trimmed; "" when it cannot be read.
  std::string At(const LineOrigin& origin) {
    auto [file, added] = files_.try_emplace(origin.file);
    if (added) file->second = ReadSourceLines(s_, origin.file);
    if (origin.line > static_cast<int>(file->second.size())) return "";
    return file->second[origin.line - 1];
  }

 private:
  const CompilerState& s_;
  std::map<int, std::vector<std::string>> files_;
};

using OriginVisit = std::function<void(const std::string&, const LineOrigin&)>;

// A line without blanks, letter case and a label's colon, to see whether the source
// line already reads as the assembler line.
std::string Unadorned(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != ' ' && c != '\t') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!out.empty() && out.back() == ':') out.pop_back();
  return out;
}

// A SUB or FUNCTION line, whose origin the return that ends the routine takes.
bool OpensRoutine(const Statement& line) {
  return line.kind == StatementKind::Sub || line.kind == StatementKind::Function;
}

// The comment that opens the code of a statement: ";prog.bas:12: WAIT 1 s". Written
// before the first entry of each run of entries from one source line (not between a
// skip and the instruction it skips, where it would read as the skipped statement, nor
// before a line that reads as its source line already); shown holds the origin last
// named, which is not named again until another has been. Comments are printed only:
// they are no entries of the list, so no pass sees them.
void WriteSourceComment(const CompilerState& s, const Instruction& entry, const Instruction* previous,
                        LineOrigin& shown, SourceTexts& texts, const OriginVisit& out) {
  const LineOrigin& origin = entry.origin;
  if (!origin.Known() || origin == shown || entry.kind == EntryKind::Empty) return;
  if (previous && IsSkip(*previous)) return;
  const std::string text = texts.At(origin);
  // An instruction or label written as such (in a library routine) needs no comment,
  // nor the return that ends a routine (it takes the origin of the SUB line).
  const std::string line = Unadorned(entry.text);
  if (!text.empty() && Unadorned(text) == line) return;
  if (line == "RETURN" && OpensRoutine(ReadStatement(text))) return;
  shown = origin;
  out(";" + OriginText(s, origin) + (text.empty() ? "" : ": " + text), origin);
}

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
  const int bankBits = BankselWords(s.Chip, s.MaxRAM);
  AppendCodeBeforeProgram(s, [&](const std::string& line) { list.push_back(ReadInstruction(line, {}, bankBits)); });
  // Room for the program and about one bank selection in eight lines, which the bank
  // pass inserts in place: the list is the largest store of a long program.
  const size_t lines = static_cast<size_t>(std::max(s.ProgramLineCount, 0));
  list.reserve(list.size() + lines + lines / 8);
  for (int i = 1; i <= s.ProgramLineCount; i++)
    list.push_back(ReadInstruction(FormatOutputLine(s.ProgramLines[i]), s.ProgramLines.OriginAt(i), bankBits));
  return list;
}

void BuildInstructionList(CompilerState& s) {
  s.Program = ListProgram(s);
  s.ProgramListed = true;
  s.ProgramStart = s.Program.size() - static_cast<size_t>(s.ProgramLineCount);
  // One copy of the program: the lines are not read again.
  s.ProgramLines.Clear();
  s.ProgramLineCount = 0;
}

namespace {

// Every line of the assembler file with the origin of the entry it stands for (a comment
// naming a statement has the statement's; none for the lines around the program).
void ForEachOriginLine(const CompilerState& s, const OriginVisit& visit) {
  const auto out = [&visit](const std::string& line) { visit(line, LineOrigin{}); };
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
  SourceTexts texts(s);
  LineOrigin shown;
  const Instruction* previous = nullptr;
  for (const Instruction& entry : s.ProgramListed ? s.Program : unlisted) {
    WriteSourceComment(s, entry, previous, shown, texts, visit);
    visit(entry.text, entry.origin);
    if (entry.kind != EntryKind::Empty && entry.kind != EntryKind::Comment) previous = &entry;
  }
  for (const char* line : kLinesAfterProgram) out(line);
}

}  // namespace

void ForEachOutputLine(const CompilerState& s, const std::function<void(const std::string&)>& out) {
  ForEachOriginLine(s, [&out](const std::string& line, const LineOrigin&) { out(line); });
}

std::vector<LineOrigin> OutputLineOrigins(const CompilerState& s) {
  std::vector<LineOrigin> origins(1);
  ForEachOriginLine(s, [&origins](const std::string&, const LineOrigin& origin) { origins.push_back(origin); });
  return origins;
}

std::vector<std::string> BuildOutputLines(const CompilerState& s) {
  std::vector<std::string> lines;
  ForEachOutputLine(s, [&lines](const std::string& line) { lines.push_back(line); });
  return lines;
}

std::string OutputFilePath(const CompilerState& s) {
  // The folder part is found without regard to case; the file keeps the name typed.
  std::string path = NativeSeparators(s.OutputPath.empty() ? s.OutputFile : s.OutputPath);
  size_t sep = path.rfind(PathSeparator());
  if (sep != std::string::npos && sep > 0)
    path = ResolvePath(path.substr(0, sep)) + path.substr(sep);
  return path;
}

void WriteOutputFile(CompilerState& s) {
  const std::string path = OutputFilePath(s);
  auto produce = [&s](const std::function<void(const std::string&)>& write) { ForEachOutputLine(s, write); };
  if (!WriteTextLines(path, produce))
    AddError(s, "Cannot write the output file " + path);
}

}  // namespace kestrel
