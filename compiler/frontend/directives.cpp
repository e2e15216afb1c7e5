#include "compiler/frontend/directives.h"

#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/constant.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// A directive line of the program, read from its record: the directive's name ("#OSC",
// a whole word: "#OSCCAL" is no #OSC) and the text after the name as written, trimmed
// (a #DEFINE's file marker "': 1" included). A "#" that no name follows is a directive
// without a name.
struct Directive {
  std::string name, value;
};

// The directive of a line; false for any other line and for those the later passes read
// (#IFDEF, #ENDIF, #SCRIPT, #ENDSCRIPT).
bool ReadDirectiveLine(const Statement& st, const std::string& line, Directive& directive) {
  if (st.tokens.empty() || line[0] != '#') return false;
  if (st.kind != StatementKind::Directive) {
    directive = {"", Trim(line.substr(1))};
    return true;
  }
  const Token& name = st.tokens[st.name.first];
  for (const char* kept : {"#IFDEF", "#ENDIF", "#SCRIPT", "#ENDSCRIPT"})
    if (EqualsNoCase(name.text, kept)) return false;
  directive = {name.text, Trim(line.substr(name.End()))};
  return true;
}

bool IsDefined(const CompilerState& s, const std::string& name) {
  return s.Constants.Has(name);
}

void AddConstant(CompilerState& s, const std::string& name, const std::string& value,
                 const std::string& file) {
  s.Constants.Add(name, value, ValInt(file));
}

// An #IFDEF block met among the directives: its line and the block around it (-1: none).
struct IfdefBlock {
  std::string line;
  int outer;
};

// A #DEFINE line read, with the innermost block around it (-1: none).
struct DefineLine {
  std::string name, value, file;
  int block = -1;
  std::string problem;  // why a "= expression" has no value, for the error
  LineOrigin origin;
};

// "#DEFINE name = expression": the value folded once. One that cannot be folded stays
// as written, and the define keeps the reason for an error when it is chosen.
void FoldDefineValue(DefineLine& define) {
  const CompileTimeValue folded = FoldCompileTime(define.value);
  if (folded.kind == CompileTimeValue::Kind::Folded) {
    define.value = folded.text;
    return;
  }
  define.value = Trim(define.value);
  define.problem = folded.reason;
}

// #DEFINE name [value]': file, from the text after #DEFINE. False for a line that names
// nothing.
bool ReadDefine(const std::string& v, DefineLine& define) {
  define.problem.clear();
  int apostrophe = InStr(v, "'");
  const std::string n = RTrim(apostrophe > 0 ? Left(v, apostrophe - 1) : v);
  std::string name, value, file;
  if (!Contains(n, " ")) {
    name = n;
  } else {
    int nameEnd = InStr(v, " ");
    name = Left(v, nameEnd - 1);
    const std::string valueText = Mid(v, nameEnd + 1);
    int marker = InStr(valueText, "':");
    if (marker > 0) {
      file = Trim(Mid(valueText, marker + 2));
      value = Trim(Left(valueText, marker - 1));
    } else {
      value = Trim(valueText);
    }
  }
  define.name = name;
  define.value = value;
  define.file = file;
  if (!value.empty() && value[0] == '=') {
    define.value = value.substr(1);
    FoldDefineValue(define);
  }
  return !name.empty();
}

void AddBuiltInDefines(CompilerState& s) {
  AddConstant(s, "CHIPNAME", s.ChipName, "");
  AddConstant(s, "CHIPMHZ", ChipMHzText(s), "");
  AddConstant(s, "OSC", s.Oscillator, "");
}

// The define table from the rows of base on: the chosen defines in the order of their
// lines (the first definition of a name wins), then the built-in ones.
void BuildDefineTable(CompilerState& s, int base, const std::vector<DefineLine>& defines,
                      const std::vector<char>& chosen) {
  s.Constants.KeepFirst(base);
  for (size_t i = 0; i < defines.size(); i++)
    if (chosen[i] && !IsDefined(s, defines[i].name))
      AddConstant(s, defines[i].name, defines[i].value, defines[i].file);
  AddBuiltInDefines(s);
}

// Whether block b and every block around it stay, by the defines now in the table.
// keeps[k] remembers the answer for block k (-1: not known yet) through one round.
bool BlocksStay(CompilerState& s, const std::vector<IfdefBlock>& blocks, std::vector<signed char>& keeps, int b) {
  std::vector<int> unknown;  // b and its outer blocks up to the first known one
  int k = b;
  for (; k >= 0 && keeps[k] < 0; k = blocks[k].outer) unknown.push_back(k);
  bool stays = k < 0 || keeps[k] == 1;
  for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
    stays = stays && IfdefHolds(s, blocks[*it].line);
    keeps[*it] = stays ? 1 : 0;
  }
  return stays;
}

// The names of the defines whose choice differs between two rounds.
std::string ChangedNames(const std::vector<DefineLine>& defines, const std::vector<char>& a,
                         const std::vector<char>& b) {
  std::string names;
  for (size_t i = 0; i < defines.size(); i++)
    if (a[i] != b[i] && !Contains(" " + names + ",", " " + defines[i].name + ","))
      names += (names.empty() ? "" : ", ") + defines[i].name;
  return names;
}

// The defines chosen whose "= expression" could not be folded, each at its line.
void ReportDefineProblems(CompilerState& s, const std::vector<DefineLine>& defines, const std::vector<char>& chosen) {
  for (size_t i = 0; i < defines.size(); i++) {
    if (!chosen[i] || defines[i].problem.empty()) continue;
    s.CurrentOrigin = defines[i].origin;
    AddError(s, "#DEFINE " + defines[i].name + " = " + defines[i].value + " cannot be worked out while compiling (" +
                    defines[i].problem + ")");
  }
  s.CurrentOrigin = {};
}

// A define applies only when every #IFDEF around it keeps its block. Those #IFDEFs may
// test defines of other blocks, so the choice starts from the defines outside any
// block; a round decides the defines in the order of their lines, each one chosen
// being seen by the blocks after it (so a chain of blocks is decided in one round),
// and rounds are repeated until the choice no longer changes. Blocks that decide each
// other backwards more deeply than the rounds allow, or switch each other on and off,
// are reported.
void ChooseDefines(CompilerState& s, const std::vector<DefineLine>& defines, const std::vector<IfdefBlock>& blocks) {
  constexpr int kMaxRounds = 32;
  const int base = s.Constants.Count();
  std::vector<char> chosen(defines.size());
  for (size_t i = 0; i < defines.size(); i++) chosen[i] = defines[i].block < 0;
  BuildDefineTable(s, base, defines, chosen);
  for (int round = 0;; round++) {
    std::vector<char> next(defines.size());
    std::vector<signed char> keeps(blocks.size(), -1);
    for (size_t i = 0; i < defines.size(); i++) {
      const DefineLine& define = defines[i];
      next[i] = BlocksStay(s, blocks, keeps, define.block);
      if (next[i] && !IsDefined(s, define.name)) AddConstant(s, define.name, define.value, define.file);
    }
    if (next == chosen) break;
    if (round == kMaxRounds) {
      AddError(s, "#IFDEF blocks decide each other's defines without end: " + ChangedNames(defines, chosen, next));
      break;
    }
    chosen = next;
    BuildDefineTable(s, base, defines, chosen);
  }
  BuildDefineTable(s, base, defines, chosen);
  ReportDefineProblems(s, defines, chosen);
}

// #CHIP model, MHz (t, the text after #CHIP): the model loses a "PIC" or "P" in front.
// Without a comma the whole text is the model and the clock stays 0.
void ReadChip(CompilerState& s, const std::string& t, const LineOrigin& origin) {
  if (!s.ChipName.empty()) return;
  s.ChipOrigin = origin;
  int comma = InStr(t, ",");
  std::string name;
  if (comma > 0) {
    s.ChipMHz = static_cast<float>(Val(Mid(t, comma + 1)));
    name = Trim(Left(t, comma - 1));
  } else {
    s.ChipMHz = 0;
    name = Trim(t);
  }
  if (UCase(Left(name, 3)) == "PIC") name = Mid(name, 4);
  if (UCase(Left(name, 1)) == "P") name = Mid(name, 2);
  s.ChipName = name;
}

// #OSC, #INT, #CONFIG or #RAM: the first setting wins, except #CONFIG, which collects.
// Any other directive is passed over.
void ApplySetting(CompilerState& s, const Directive& setting) {
  const std::string& name = setting.name;
  if (name == "#OSC" && s.Oscillator.empty()) s.Oscillator = setting.value;
  if (name == "#INT" && s.InterruptSetting.empty()) s.InterruptSetting = setting.value;
  if (name == "#CONFIG") {
    if (!s.ConfigSetting.empty()) s.ConfigSetting += ",";
    s.ConfigSetting += setting.value;
  }
  if (name == "#RAM" && s.RAMLimit == 0) s.RAMLimit = ValInt(setting.value);
}

// A setting directive read, with the innermost #IFDEF block around it (-1: none).
struct SettingLine {
  Directive directive;
  int block = -1;
  LineOrigin origin;
};

// The chip settings as they were before the directives were read.
struct Settings {
  std::string chip;
  float mhz = 0;
  std::string oscillator, interrupt, config;
  int ramLimit = 0;
};

Settings SettingsOf(const CompilerState& s) {
  return {s.ChipName, s.ChipMHz, s.Oscillator, s.InterruptSetting, s.ConfigSetting, s.RAMLimit};
}

// Applies the settings in the order of their lines, from the settings before any was
// read; inBlocks says whether those inside #IFDEF blocks that stay count too.
void ApplySettings(CompilerState& s, const Settings& before, const std::vector<SettingLine>& settings,
                   const std::vector<IfdefBlock>& blocks, bool inBlocks) {
  s.Oscillator = before.oscillator;
  s.InterruptSetting = before.interrupt;
  s.ConfigSetting = before.config;
  s.RAMLimit = before.ramLimit;
  s.OscillatorDefaulted = 0;
  std::vector<signed char> keeps(blocks.size(), -1);
  for (const SettingLine& setting : settings)
    if (setting.block < 0 || (inBlocks && BlocksStay(s, blocks, keeps, setting.block))) ApplySetting(s, setting.directive);
  // The default is dropped again when #CONFIG names another of the chip's oscillator
  // settings (INTRC_IO), which only the chip's include file tells.
  if (s.Oscillator.empty() && !Contains(s.ConfigSetting, "_OSC")) {
    s.Oscillator = "HS_OSC";
    s.OscillatorDefaulted = 1;
  }
}

// Reads the #CHIP lines in order (the first one that counts wins), from the chip before
// any was read; inBlocks says whether those inside #IFDEF blocks that stay count too.
void ApplyChips(CompilerState& s, const Settings& before, const std::vector<SettingLine>& chips,
                const std::vector<IfdefBlock>& blocks, bool inBlocks) {
  s.ChipName = before.chip;
  s.ChipMHz = before.mhz;
  s.ChipOrigin = {};
  std::vector<signed char> keeps(blocks.size(), -1);
  for (const SettingLine& chip : chips)
    if (chip.block < 0 || (inBlocks && BlocksStay(s, blocks, keeps, chip.block))) ReadChip(s, chip.directive.value, chip.origin);
}

// The built-in defines (the table's last three rows) name the chip and the oscillator
// finally chosen.
void UpdateBuiltInDefines(CompilerState& s) {
  ConstantTable& table = s.Constants;
  const int last = table.Count();
  if (last < 3 || table.At(last - 2).name != "CHIPNAME" || table.At(last).name != "OSC") return;
  table.SetValue(last - 2, s.ChipName);
  table.SetValue(last - 1, ChipMHzText(s));
  table.SetValue(last, s.Oscillator);
}

void PrintProgress(CompilerState& s, int j) {
  if (!s.Verbose) return;
  long long percent = s.ProgramLineCount > 0 ? j * 100LL / s.ProgramLineCount : 100;
  if (percent > 100) percent = 100;
  s.console.PrintAtColumn(60, IntText(percent) + "%");
}

}  // namespace

// The clock as the chip settings and the CHIPMHZ define write it: "4", ".5", "20".
std::string ChipMHzText(const CompilerState& s) { return SingleText(s.ChipMHz); }

void ReadDirectives(CompilerState& s) {
  if (s.Verbose) {
    s.console.EndLine();
    s.console.Print("     Reading compiler directives ...");
  }
  std::vector<DefineLine> defines;
  std::vector<SettingLine> chips, settings;
  std::vector<IfdefBlock> blocks;
  std::vector<int> open;  // the blocks around line j, innermost last
  int j = 0;
  do {
    j++;
    const std::string line = s.ProgramLines[j];
    if (IsIfdefLine(line)) {
      blocks.push_back({line, open.empty() ? -1 : open.back()});
      open.push_back(static_cast<int>(blocks.size()) - 1);
    }
    if (IsEndifLine(line) && !open.empty()) open.pop_back();
    Directive directive;
    if (ReadDirectiveLine(s.ProgramLines.StatementAt(j), line, directive)) {
      const LineOrigin origin = s.ProgramLines.OriginAt(j);
      DeleteLine(s, j);
      j--;
      const int block = open.empty() ? -1 : open.back();
      DefineLine define;
      define.block = block;
      define.origin = origin;
      if (directive.name == "#DEFINE") {
        if (ReadDefine(directive.value, define)) defines.push_back(define);
      } else if (directive.name == "#CHIP") {
        chips.push_back({directive, block, origin});
      } else {
        settings.push_back({directive, block, origin});
      }
    }
    PrintProgress(s, j);
  } while (s.ProgramLineCount > j);

  // The blocks may test the CHIPNAME, CHIPMHZ and OSC defines: they are decided with the
  // #CHIP and settings outside any block, and those of the blocks that stay are then
  // added in the order of their lines.
  const Settings before = SettingsOf(s);
  ApplyChips(s, before, chips, blocks, false);
  ApplySettings(s, before, settings, blocks, false);
  ChooseDefines(s, defines, blocks);
  ApplyChips(s, before, chips, blocks, true);
  ApplySettings(s, before, settings, blocks, true);
  UpdateBuiltInDefines(s);

  if (s.Verbose) {
    s.console.EndLine();
    VerboseStep(s, "Chip Settings:");
    VerboseDetail(s, "Chip Model: " + s.ChipName);
    VerboseDetail(s, "Clock MHz:  " + ChipMHzText(s));
    VerboseDetail(s, "Oscillator: " + s.Oscillator);
  }
}

}  // namespace kestrel
