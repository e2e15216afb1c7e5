// What the output includes against what it calls. In every .asm file the compiler writes,
// the routines of the section "Subroutines included in program" must be exactly those the
// code reaches: from the code before that section (start-up, interrupt vector and
// handler, main program, the user's own assembler lines among it), through every name an
// instruction of a reached routine mentions (calls, jumps, table addresses). A routine
// included but reached by nothing is reported, and so is a call or jump to a label the
// file does not define (gpasm would reject it). Every working variable declared (the
// compiler's and the library's: SYS..., DELAYTEMP..., StringPointer) must be named by an
// instruction; a word counts as named when any of its bytes is.
//
// Checked over the golden corpus as kept (every program, /O0 and optimised), and over the
// guide's examples and the cost-suite programs, compiled both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bench.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives empty text, so callers that depend on content check for it
// themselves.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Names are compared in capitals throughout, since the output mixes spellings such as SysTemp1 and
// SYSCALCTEMPA.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The dollar sign is not among them, so "goto $" mentions no name.
bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '?'; }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Without the CR the section headings and star lines can be compared as whole lines, whichever
    // line ends the file has.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The names (upper case) that the operands of an instruction line mention.
std::set<std::string> OperandNames(const std::string& line) {
  // The comment goes first, so a name that only a comment mentions does not count. Without a
  // semicolon find gives npos and the whole line stays.
  std::string code = line.substr(0, line.find(';'));
  std::set<std::string> names;
  const size_t start = code.find_first_not_of(" \t");
  if (start == std::string::npos) return names;
  // Names are collected from behind the mnemonic; an instruction without operands gives an empty
  // set.
  const size_t operands = code.find_first_of(" \t", start);
  if (operands == std::string::npos) return names;
  code = Upper(code.substr(operands));
  for (size_t at = 0; at < code.size();) {
    if (!NameChar(code[at])) {
      at++;
      continue;
    }
    size_t stop = at;
    while (stop < code.size() && NameChar(code[stop])) stop++;
    // A piece that begins with a digit is a number. Words such as HIGH in "movlw high T" or the F
    // of a destination do get in, but matter only if a label or variable has that name.
    if (!std::isdigit(static_cast<unsigned char>(code[at]))) names.insert(code.substr(at, stop - at));
    at = stop;
  }
  return names;
}

// Instructions are indented and labels stand in the first column; an indented comment is neither.
bool IsInstruction(const std::string& line) {
  const size_t at = line.find_first_not_of(" \t");
  return !line.empty() && (line[0] == ' ' || line[0] == '\t') && at != std::string::npos && line[at] != ';';
}

std::string Mnemonic(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  std::string lower;
  for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Gives the name in the first column in capitals, or an empty text for indented lines, comments
// and numbers. It also answers for EQU lines, so the caller has to tell labels from variables.
std::string LabelOf(const std::string& line) {
  if (line.empty() || !NameChar(line[0]) || std::isdigit(static_cast<unsigned char>(line[0]))) return "";
  size_t end = 0;
  while (end < line.size() && NameChar(line[end])) end++;
  return Upper(line.substr(0, end));
}

// The findings for one .asm file. The names are in capitals, and the uncalled routines and
// variables follow the order of the file.
struct Drift {
  std::vector<std::string> uncalled;        // included routines nothing reaches
  std::vector<std::string> missing;         // call or goto targets no label defines
  std::vector<std::string> unusedWorkVars;  // working variables no instruction names
  bool Clean() const { return uncalled.empty() && missing.empty() && unusedWorkVars.empty(); }
};

// Kinds without a finding are left out, so a clean result gives an empty text.
std::string Describe(const Drift& drift) {
  std::string text;
  auto list = [&](const char* what, const std::vector<std::string>& names) {
    if (names.empty()) return;
    text += std::string(" ") + what + ":";
    for (const std::string& name : names) text += " " + name;
  };
  list("included but uncalled", drift.uncalled);
  list("called but missing", drift.missing);
  list("declared but unused", drift.unusedWorkVars);
  return text;
}

// Expects capitals, as LabelOf returns them. rfind with position 0 looks at the beginning only, so
// a name with SYS further in does not match.
bool IsWorkingVariable(const std::string& upper) {
  return upper.rfind("SYS", 0) == 0 || upper.rfind("DELAYTEMP", 0) == 0 || upper == "STRINGPOINTER";
}

// Compared with whole lines, so its length has to match the line in the output exactly.
const char kStarLine[] = ";********************************************************************************";

// The lines between two star lines of the routine section, normally one routine. Reaching any of
// its labels counts as reaching all of it.
struct Block {
  std::string entry;  // its first label
  std::set<std::string> labels;
  std::set<std::string> mentioned;
  // Set when control can run past the last instruction into the next block.
  bool fallsThrough = false;
};

// Works in two stages. One pass over the lines collects variables, labels and blocks and the names
// that each block and the code before the routines mention. Then the blocks are followed from that
// earlier code until no new one turns up; what is left over is uncalled, and only the names in
// reached code count as a use of a variable.
Drift FindDrift(const std::string& asmText) {
  const std::vector<std::string> lines = SplitLines(asmText);
  Drift drift;
  std::vector<std::string> variables;
  std::set<std::string> labels, named, rootNames;
  std::vector<Block> blocks;
  bool inVariables = false, inRoutines = false;
  std::string lastMnemonic, beforeLast;
  // Judges the block that is ending by its last two mnemonics, so it has to run before the next
  // block is pushed, and once more after the last line.
  auto closeBlock = [&]() {
    if (!blocks.empty()) {
      const bool ends = lastMnemonic == "return" || lastMnemonic == "retlw" || lastMnemonic == "retfie" ||
                        lastMnemonic == "goto";
      // A skip instruction in front can jump over the closing return or goto: after "btfsc" and
      // "return" control may still run on into the next block.
      const bool skipped = beforeLast == "btfsc" || beforeLast == "btfss" || beforeLast == "decfsz" ||
                           beforeLast == "incfsz";
      blocks.back().fallsThrough = !ends || skipped;
    }
    // Cleared so that a block without instructions does not take over the ending of the one before
    // it.
    lastMnemonic.clear();
    beforeLast.clear();
  };
  for (const std::string& line : lines) {
    if (line == ";Set aside memory locations for variables") inVariables = true;
    // The first empty line ends the list of variables; EQU lines after it are constants.
    if (inVariables && line.empty()) inVariables = false;
    // Star lines before this heading only frame other sections. From here on each one closes a
    // block and opens the next.
    if (line == ";Subroutines included in program") {
      inRoutines = true;
      continue;
    }
    if (inRoutines && line == kStarLine) {
      closeBlock();
      blocks.push_back({});
      continue;
    }
    // A call that is commented out must not keep a routine.
    if (!line.empty() && line[0] == ';') continue;
    const std::string label = LabelOf(line);
    if (!label.empty()) {
      std::istringstream words(line);
      std::string first, second;
      words >> first >> second;
      if (Upper(second) == "EQU") {
        if (inVariables) variables.push_back(label);
        // Constants and variables count as defined names too, so a jump to an address given by EQU
        // is not reported.
        labels.insert(label);
        continue;
      }
      // Directives in the first column look like labels but define nothing.
      if (label == "END" || label == "LIST") continue;
      labels.insert(label);
      if (inRoutines && !blocks.empty()) {
        // The first label names the block in the report; further ones, such as loop labels inside
        // a routine, lead to the same block.
        if (blocks.back().entry.empty()) blocks.back().entry = label;
        blocks.back().labels.insert(label);
      }
      continue;
    }
    if (!IsInstruction(line)) continue;
    const std::set<std::string> names = OperandNames(line);
    named.insert(names.begin(), names.end());
    const std::string mnemonic = Mnemonic(line);
    // This is a directive, and it must not pass for the last instruction of a block.
    if (mnemonic == "end") continue;
    beforeLast = lastMnemonic;
    lastMnemonic = mnemonic;
    // Code ahead of the routine section is where the search starts; names inside it count only if
    // that block is reached.
    if (inRoutines && !blocks.empty()) blocks.back().mentioned.insert(names.begin(), names.end());
    else rootNames.insert(names.begin(), names.end());
    if (mnemonic == "call" || mnemonic == "goto") {
      // Takes the operand out of the line: the mnemonic and the blanks go, then everything from
      // the next blank, TAB or semicolon on.
      std::string target = line.substr(line.find_first_not_of(" \t"));
      target = target.substr(target.find_first_of(" \t"));
      const size_t begin = target.find_first_not_of(" \t");
      target = begin == std::string::npos ? "" : target.substr(begin);
      target = Upper(target.substr(0, target.find_first_of(" \t;")));
      // Only a bare label can be looked up. Addresses relative to the current one, such as "$",
      // and numbers are left out.
      const bool plainName = !target.empty() && !std::isdigit(static_cast<unsigned char>(target[0])) &&
                             std::all_of(target.begin(), target.end(), NameChar);
      if (plainName)
        drift.missing.push_back(target);  // kept while the labels are not all known
    }
  }
  closeBlock();
  // Labels may stand below the jumps to them, so the targets can be judged only now. Each unknown
  // one is kept once, in the order of first use.
  std::vector<std::string> missing;
  for (const std::string& target : drift.missing)
    if (!labels.count(target) && std::find(missing.begin(), missing.end(), target) == missing.end())
      missing.push_back(target);
  drift.missing = missing;

  // Maps every label to its block. emplace keeps the first entry if a label turns up twice.
  std::map<std::string, size_t> blockOf;
  for (size_t b = 0; b < blocks.size(); b++)
    for (const std::string& label : blocks[b].labels) blockOf.emplace(label, b);
  // A block is marked when it is put on the list, so it gets there once and the loop ends even for
  // routines that call each other.
  std::vector<char> reached(blocks.size(), 0);
  std::vector<size_t> work;
  auto reach = [&](const std::set<std::string>& names) {
    for (const std::string& name : names) {
      auto found = blockOf.find(name);
      // Names of variables, constants and registers lead to no block and are passed over.
      if (found == blockOf.end() || reached[found->second]) continue;
      reached[found->second] = 1;
      work.push_back(found->second);
    }
  };
  reach(rootNames);
  while (!work.empty()) {
    const size_t b = work.back();
    work.pop_back();
    reach(blocks[b].mentioned);
    // The next block in the file is reached without being named when this one runs on into it.
    if (blocks[b].fallsThrough && b + 1 < blocks.size() && !reached[b + 1]) {
      reached[b + 1] = 1;
      work.push_back(b + 1);
    }
  }
  // Names in uncalled routines are left out on purpose: a variable that only such a routine uses
  // has no use either.
  std::set<std::string> reachedNames = rootNames;
  for (size_t b = 0; b < blocks.size(); b++) {
    // A block without a label is skipped, such as the one the last star line opens; it has no name
    // to report.
    if (reached[b]) reachedNames.insert(blocks[b].mentioned.begin(), blocks[b].mentioned.end());
    else if (!blocks[b].entry.empty()) drift.uncalled.push_back(blocks[b].entry);
  }

  const std::set<std::string> declared(variables.begin(), variables.end());
  for (const std::string& name : variables) {
    if (!IsWorkingVariable(name)) continue;
    // The bytes of a word are judged together. SYSCALCTEMPA_H belongs to SYSCALCTEMPA if that is
    // declared as well, so an instruction on the high byte is enough for both. Without the shorter
    // name the variable stands for itself.
    std::string word = name;
    for (const char* suffix : {"_H", "_U", "_E"})
      if (name.size() > 2 && name.compare(name.size() - 2, 2, suffix) == 0 && declared.count(name.substr(0, name.size() - 2)))
        word = name.substr(0, name.size() - 2);
    bool used = false;
    for (const std::string& part : {word, word + "_H", word + "_U", word + "_E"}) used = used || reachedNames.count(part);
    if (!used) drift.unusedWorkVars.push_back(name);
  }
  return drift;
}

// ---- the check itself, on small files -----------------------------------------------------

struct CheckCase {
  const char* name;
  std::string asmText;
  // What FindDrift has to report for the text. Unused names may be spelled as in the program; the
  // test turns them into capitals.
  std::vector<std::string> uncalled, missing, unused;
};

// Builds a small .asm file with the headings and star lines FindDrift looks for. The line end
// after the variables makes the empty line that closes their section, and main becomes part of the
// code the search starts from.
std::string Program(const std::string& variables, const std::string& main, const std::string& routines) {
  std::string text = ";Set aside memory locations for variables\n" + variables + "\n" + std::string(kStarLine) +
                     "\n\tORG\t0\n\tgoto\tSystemInitialise\n" + kStarLine + "\nSystemInitialise\n" + main +
                     "BASPROGRAMEND\n\tsleep\n\tgoto\t$\n";
  // Without routines the section is left out altogether, heading included.
  if (!routines.empty()) text += std::string(kStarLine) + "\n;Subroutines included in program\n" + kStarLine + "\n" + routines;
  return text + "\n END\n";
}

// Ends the body with a return, so the block does not run on, and with the star line that closes
// it. A case that needs a block to run on has to write it out itself.
std::string Routine(const std::string& name, const std::string& body) {
  return "\n" + name + "\n" + body + "\treturn\n\n" + kStarLine + "\n";
}

// Covers each way a routine can be reached (call, jump, table address, inner label, running on)
// and each kind of finding. Two routines that call only each other are both reported, because the
// search starts outside them.
TEST(UsageCallsCheck, FindsEveryKindOfDrift) {
  const std::vector<CheckCase> cases = {
      {"all called", Program("SysTemp1\tequ\t12\n", "\tcall\tA\n\tmovwf\tSysTemp1\n", Routine("A", "\tcall\tB\n") + Routine("B", "")),
       {}, {}, {}},
      {"one uncalled", Program("", "\tcall\tA\n", Routine("A", "") + Routine("B", "")), {"B"}, {}, {}},
      {"a pair that only calls itself", Program("", "", Routine("A", "\tcall\tB\n") + Routine("B", "\tgoto\tA\n")),
       {"A", "B"}, {}, {}},
      {"reached through a table address", Program("", "\tmovlw\thigh T\n", Routine("T", "\tretlw\t1\n")), {}, {}, {}},
      {"reached from an inner label", Program("", "\tcall\tINNER\n", Routine("A", "INNER\n\tnop\n")), {}, {}, {}},
      {"runs on into the next block", Program("", "\tcall\tA\n", "\nA\n\tnop\n\n" + std::string(kStarLine) + "\n" + Routine("B", "")),
       {}, {}, {}},
      {"only a comment names it", Program("", ";\tcall\tB\n", Routine("B", "")), {"B"}, {}, {}},
      {"a call to no label", Program("", "\tcall\tGONE\n\tgoto\t$\n", ""), {}, {"GONE"}, {}},
      {"working variables unused", Program("SysTemp1\tequ\t12\nSYSCALCTEMPA\tequ\t13\nSYSCALCTEMPA_H\tequ\t14\nX\tequ\t15\n", "\tmovf\tSYSCALCTEMPA_H,W\n", ""),
       {}, {}, {"SysTemp1"}},
      {"named only by an uncalled routine", Program("SysDivLoop\tequ\t12\n", "", Routine("D", "\tdecfsz\tSysDivLoop,F\n")),
       {"D"}, {}, {"SysDivLoop"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Drift drift = FindDrift(c.asmText);
    std::vector<std::string> unused;
    EXPECT_EQ(drift.uncalled, std::vector<std::string>(c.uncalled.begin(), c.uncalled.end()));
    EXPECT_EQ(drift.missing, c.missing);
    for (const std::string& name : c.unused) unused.push_back(Upper(name));
    EXPECT_EQ(drift.unusedWorkVars, unused);
  }
}

// ---- what stays in the output, run in gpsim ----------------------------------------------

struct KeptCase {
  const char* name;
  std::string source;
  std::vector<std::pair<std::string, std::string>> files;  // written into the folder first
  std::vector<std::string> kept;     // labels the output defines
  std::vector<std::string> dropped;  // labels and variables it holds no more
  std::vector<std::pair<std::string, int>> bytes, words;  // values after the run
};

// Finds variables as well as routines, since LabelOf also answers for EQU lines.
bool DefinesLabel(const std::string& asmText, const std::string& label) {
  for (const std::string& line : SplitLines(asmText))
    if (LabelOf(line) == Upper(label)) return true;
  return false;
}

// A library of its own: the folder with include/lowlevel.dat is the compiler's data folder.
std::vector<std::pair<std::string, std::string>> Library(const std::string& text) {
  return {{"include/lowlevel.dat", "mylib.h\n"}, {"include/lowlevel/mylib.h", text}};
}

// Each program is compiled with and without optimisation and then run: the names show what was
// dropped, and the values show that the program still works without it. The sort, for example,
// must turn 91, 3, 200, 57 into 3, 57, 91, 200, and 300 has the high byte 1.
TEST(UsageFromCode, TheOutputKeepsWhatItsCodeReaches) {
  const std::vector<KeptCase> cases = {
      {"a comparison made of branches calls no routine",
       "#chip 16F877A, 4\nDIM VALUES(4)\nVALUES(0) = 91\nVALUES(1) = 3\nVALUES(2) = 200\nVALUES(3) = 57\n"
       "DO\n  SWAPPED = 0\n  FOR I = 0 TO 2\n    IF VALUES(I) > VALUES(I + 1) THEN\n      HELD = VALUES(I)\n"
       "      VALUES(I) = VALUES(I + 1)\n      VALUES(I + 1) = HELD\n      SWAPPED = 1\n    END IF\n  NEXT\n"
       "LOOP UNTIL SWAPPED = 0\nFIRST = VALUES(0)\nSECOND = VALUES(1)\nTHIRD = VALUES(2)\nLAST = VALUES(3)\n",
       {}, {}, {"SysCompMoreThan", "SysCompMoreThan16"}, {{"FIRST", 3}, {"SECOND", 57}, {"THIRD", 91}, {"LAST", 200}}, {}},
      {"an ADC read leaves the routines it does not call",
       "#chip 16F877A, 20\nDIM READING AS WORD\nX = 7\nADCRead10 0, READING\n", {}, {},
       {"SysADCAnalog", "SysADCHighPins"}, {{"X", 7}}, {}},
      {"a word without multiplication leaves the routines' variables",
       "#chip 16F84, 4\nDIM W AS WORD\nW = 300\nH = W_H\n", {}, {},
       {"SYSDIVMULTA", "SYSDIVMULTA_H", "SYSDIVMULTB", "SYSDIVMULTX"}, {{"H", 1}}, {{"W", 300}}},
      {"the program's own call instruction keeps a SUB",
       "#chip 16F84, 4\nX = 4\n call BUMP\nSUB BUMP\n  X = X + 1\nEND SUB\n", {}, {"BUMP"}, {}, {{"X", 5}}, {}},
      {"a library SUB's DIM gets RAM only with its SUB",
       "#chip 16F84, 4\nUsed\n",
       Library("sub Unused\n  dim LibCount as word\n  LibCount = LibCount + 1\nend sub\n"
               "sub Used\n  dim LibFlag as word\n  LibFlag = 261\nend sub\n"),
       {"USED"}, {"UNUSED", "LIBCOUNT", "LIBCOUNT_H"}, {}, {{"LIBFLAG", 261}}},
      {"a call in another chip's block keeps nothing",
       "#chip 16F84, 4\n#IFDEF CHIPNAME 16F877A\n  Helper\n#ENDIF\nX = 9\n",
       Library("sub Helper\n  Inner\nend sub\nsub Inner\n  dim HelperCount as byte\n  HelperCount = 1\nend sub\n"),
       {}, {"HELPER", "INNER", "HELPERCOUNT"}, {{"X", 9}}, {}},
  };
  for (const KeptCase& c : cases)
    for (const char* switches : {"/O0", ""}) {
      SCOPED_TRACE(std::string(c.name) + (*switches ? " (/O0)" : " (optimised)"));
      bench::TempDir dir;
      // The files have to be in place before the compiler runs, as it reads its library from this
      // folder.
      for (const auto& [name, text] : c.files) dir.Write(name, text);
      const bench::Run r = bench::CompileAndSimulate(dir, c.source, {}, switches);
      // The checks below read the .asm text and the simulated memory, so there is no point in
      // going on without a build.
      ASSERT_TRUE(r.Built()) << r.Diagnosis();
      EXPECT_TRUE(r.CompiledCleanly()) << r.compilation.errorLog;
      EXPECT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
      const std::string& asmText = r.compilation.asmText;
      for (const std::string& label : c.kept) EXPECT_TRUE(DefinesLabel(asmText, label)) << label;
      for (const std::string& name : c.dropped) {
        EXPECT_FALSE(DefinesLabel(asmText, name)) << name;
        // A negative address means that the name has no RAM.
        EXPECT_LT(bench::VariableAddress(asmText, name), 0) << name;
      }
      for (const auto& [name, value] : c.bytes) EXPECT_EQ(r.Variable(name), value) << name;
      for (const auto& [name, value] : c.words) EXPECT_EQ(r.Word(name), value) << name;
      EXPECT_TRUE(FindDrift(asmText).Clean()) << Describe(FindDrift(asmText));
    }
}

// ---- the routines the code calls, end to end ----------------------------------------------

// The arithmetic and comparison routines of the library (labels, upper case) that the
// output holds.
std::set<std::string> ArithmeticRoutines(const std::string& asmText) {
  static const std::set<std::string> kRoutines = {
      "SYSCOMPEQUAL",   "SYSCOMPNOTEQUAL",   "SYSCOMPLESSTHAN",   "SYSCOMPMORETHAN",   "SYSCOMPLESSOREQUAL",
      "SYSCOMPMOREOREQUAL", "SYSCOMPEQUAL16", "SYSCOMPNOTEQUAL16", "SYSCOMPLESSTHAN16", "SYSCOMPMORETHAN16",
      "SYSCOMPLESSOREQUAL16", "SYSCOMPMOREOREQUAL16", "SYSMULTSUB", "SYSMULTSUBLOOP", "SYSMULTSUB16", "SYSDIVSUB", "SYSDIVSUB16"};
  std::set<std::string> found;
  for (const std::string& line : SplitLines(asmText))
    if (kRoutines.count(LabelOf(line))) found.insert(LabelOf(line));
  return found;
}

// Each program runs in gpsim from the same start (A = 1, B = 2, C = 3, D = 4, W = 700)
// and must hold exactly the routines its code calls: those named, /O0 and optimised
// (with the optimisation, conditions of plain comparisons become branches and arithmetic
// by powers of two is worked out inline).
TEST(UsageFromCode, TheCodeGetsTheRoutinesItCalls) {
  const struct {
    const char* body;
    // The routines expected with /O0 and without it. The sets are compared as a whole, so a
    // routine too many fails just like one that is not there.
    std::set<std::string> unoptimised, optimised;
    const char* checked;  // a variable and its value after the run
    // Worked out from the common start values: A + 1 > B is 2 > 2 and false, so X stays 0; a true
    // comparison stored in a byte is 255; FOR K = 1 TO B + 1 runs three times.
    int value;
  } cases[] = {
      {"IF A + 1 > B AND C = D THEN X = 1\n", {"SYSCOMPEQUAL", "SYSCOMPMORETHAN"}, {"SYSCOMPEQUAL", "SYSCOMPMORETHAN"}, "X", 0},
      {"X = A = 1\n", {"SYSCOMPEQUAL"}, {"SYSCOMPEQUAL"}, "X", 255},
      {"IF W = 700 THEN X = 5\n", {"SYSCOMPEQUAL16"}, {}, "X", 5},
      {"IF A < 300 THEN X = 6\n", {"SYSCOMPLESSTHAN16"}, {"SYSCOMPLESSTHAN16"}, "X", 6},
      {"X = A * 3\nW = W * 3\n", {"SYSMULTSUB", "SYSMULTSUB16"}, {"SYSMULTSUBLOOP", "SYSMULTSUB16"}, "X", 3},
      {"X = D / 3\nW = W / B\n", {"SYSDIVSUB", "SYSDIVSUB16"}, {"SYSDIVSUB", "SYSDIVSUB16"}, "X", 1},
      {"X = C * 8\nY = D / 2\nZ = D MOD 4\n", {"SYSMULTSUB", "SYSDIVSUB"}, {}, "X", 24},
      {"X = D - 2 * A\n", {"SYSMULTSUB"}, {}, "X", 2},
      {"X = 0\nFOR K = 1 TO B + 1\n  X = X + 1\nNEXT\n", {"SYSCOMPLESSTHAN"}, {"SYSCOMPLESSTHAN"}, "X", 3},
      {"WAIT UNTIL NOT A = 2\nX = 7\n", {"SYSCOMPEQUAL"}, {"SYSCOMPEQUAL"}, "X", 7},
  };
  for (const auto& c : cases)
    for (const char* switches : {"/O0", ""}) {
      SCOPED_TRACE(std::string(c.body) + (*switches ? " (/O0)" : " (optimised)"));
      // X starts at 0, so a body whose condition is false still leaves a known value to check.
      const std::string source =
          std::string("#chip 16F877A, 4\nDIM W AS WORD\nA = 1\nB = 2\nC = 3\nD = 4\nX = 0\nW = 700\n") + c.body;
      bench::TempDir dir;
      const bench::Run r = bench::CompileAndSimulate(dir, source, {}, switches);
      ASSERT_TRUE(r.Built()) << r.Diagnosis();
      EXPECT_TRUE(r.sim.reachedEnd) << r.Diagnosis();
      EXPECT_EQ(r.Variable(c.checked), c.value);
      EXPECT_EQ(ArithmeticRoutines(r.compilation.asmText), *switches ? c.unoptimised : c.optimised);
      EXPECT_TRUE(FindDrift(r.compilation.asmText).Clean()) << Describe(FindDrift(r.compilation.asmText));
    }
}

// ---- the corpus -----------------------------------------------------------------------------

// ERRORS.TXT beside a kept .asm file names an error: the program did not compile, and
// its .asm file is what the compiler had when it stopped.
bool FailedToCompile(const fs::path& asmFile) {
  const fs::path log = asmFile.parent_path() / "ERRORS.TXT";
  // No log beside the file means that the program compiled.
  if (!fs::exists(log)) return false;
  // A line with ": " names an error unless it is a warning or begins with KESTREL. "prog.bas:10:
  // Warning: Y is read" therefore does not count as a failure.
  for (const std::string& line : SplitLines(ReadFile(log)))
    if (line.find(": ") != std::string::npos && line.find(": Warning:") == std::string::npos &&
        line.rfind("KESTREL", 0) != 0)
      return true;
  return false;
}

TEST(UsageCalls, GoldenOutputCallsWhatItIncludes) {
  const fs::path root = fs::path(KESTREL_SOURCE_DIR) / "tests" / "golden";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".asm") files.push_back(entry.path());
  // The order of a directory walk is not defined; sorting keeps the report the same from run to
  // run.
  std::sort(files.begin(), files.end());
  // Guards against a pass over an empty or incomplete folder.
  ASSERT_GT(files.size(), 1000u);
  int drifting = 0, checked = 0;
  std::string report;
  for (const fs::path& file : files) {
    if (FailedToCompile(file)) continue;
    checked++;
    const Drift drift = FindDrift(ReadFile(file));
    if (drift.Clean()) continue;
    drifting++;
    // All findings are gathered first, so one run shows every file that drifts.
    report += fs::relative(file, root).generic_string() + ":" + Describe(drift) + "\n";
  }
  // If the filter above took most programs for failed ones, the check would pass without having
  // looked at much.
  EXPECT_GT(checked, 700);
  EXPECT_EQ(drifting, 0) << report;
}

// Collects the blocks fenced as basic in the guide, each under the line number of its opening
// fence, so that a finding can be looked up there.
std::vector<std::pair<std::string, std::string>> GuideExamples() {
  std::vector<std::pair<std::string, std::string>> examples;
  std::istringstream in(ReadFile(fs::path(KESTREL_SOURCE_DIR) / "docs" / "guide.md"));
  std::string line, source;
  int lineNumber = 0, start = 0;
  bool inBlock = false;
  while (std::getline(in, line)) {
    lineNumber++;
    if (!inBlock && line.rfind("```basic", 0) == 0) {
      inBlock = true;
      source.clear();
      start = lineNumber;
    } else if (inBlock && line.rfind("```", 0) == 0) {
      inBlock = false;
      // Many short examples may leave out the chip; the compiler gets a default line in front of
      // those that do not name one.
      const bool hasChip = Upper(source).find("#CHIP") != std::string::npos;
      examples.emplace_back("docs/guide.md:" + std::to_string(start), hasChip ? source : "#chip 16F84, 4\n" + source);
    } else if (inBlock) {
      source += line + "\n";
    }
  }
  return examples;
}

std::vector<std::pair<std::string, std::string>> CostSuitePrograms() {
  std::vector<std::pair<std::string, std::string>> programs;
  const fs::path folder = fs::path(KESTREL_SOURCE_DIR) / "bench" / "costsuite";
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".bas")
      programs.emplace_back("bench/costsuite/" + entry.path().filename().string(), ReadFile(entry.path()));
  // Sorts by name, as the directory gives its entries in no fixed order.
  std::sort(programs.begin(), programs.end());
  return programs;
}

// Compiles every program with /O0 and optimised and reports all drift at once. It returns void
// because ASSERT_FALSE needs that.
void ExpectNoDrift(const std::vector<std::pair<std::string, std::string>>& programs) {
  ASSERT_FALSE(programs.empty());
  std::string report;
  int compiled = 0;
  for (const auto& [name, source] : programs)
    for (const char* switches : {"/O0", ""}) {
      // A new folder for each compilation keeps the .asm file and ERRORS.TXT of the previous one
      // out of the result.
      bench::TempDir dir;
      const bench::Compilation c = bench::Compile(dir, source, "prog.bas", switches);
      if (c.asmText.empty() || !c.errorLog.empty()) continue;  // a fragment the guide shows failing
      compiled++;
      const Drift drift = FindDrift(c.asmText);
      if (!drift.Clean()) report += name + (*switches ? " /O0" : "") + ":" + Describe(drift) + "\n";
    }
  // Programs that do not compile are passed over, so at least one must have come through for the
  // empty report to mean something.
  EXPECT_GT(compiled, 0);
  EXPECT_EQ(report, "");
}

TEST(UsageCalls, GuideExamplesCallWhatTheyInclude) { ExpectNoDrift(GuideExamples()); }

TEST(UsageCalls, CostSuiteProgramsCallWhatTheyInclude) { ExpectNoDrift(CostSuitePrograms()); }

}  // namespace
