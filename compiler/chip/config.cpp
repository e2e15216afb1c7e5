// The configuration words: the #OSC and #CONFIG settings checked against the chip's own
// setting names, completed with safe defaults (the watchdog and low-voltage programming
// off, an oscillator the chip has) and written as the operands of the __CONFIG
// directives ("_A & _B & _C"), one per configuration word the settings fall in.
#include <algorithm>

#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

void AppendSymbol(std::string& setting, const std::string& symbol) {
  setting = setting.empty() ? symbol : setting + "," + symbol;
}

void ReplaceAll(std::string& text, const std::string& find, const std::string& repl) {
  size_t at = 0;
  while ((at = text.find(find, at)) != std::string::npos) {
    text.replace(at, find.size(), repl);
    at += repl.size();
  }
}

// "CP_OFF, _PWRTE_ON,XT_OSC" -> "_CP_OFF & _PWRTE_ON & _XT_OSC".
std::string AssemblerForm(std::string setting) {
  setting.erase(std::remove(setting.begin(), setting.end(), ' '), setting.end());
  // ",__X" needs two rounds: repeat until no ",_" is left.
  while (setting.find(",_") != std::string::npos) ReplaceAll(setting, ",_", ",");
  if (Left(setting, 1) == "_") setting = Mid(setting, 2);
  ReplaceAll(setting, ",", ",_");
  if (!setting.empty()) setting = "_" + setting;
  ReplaceAll(setting, ",", " & ");
  return setting;
}

// ---- a chip whose include file names no settings: the text as written, no defaults -------

void CalculateUncheckedConfig(CompilerState& s) {
  if (!s.Oscillator.empty()) {
    if (!Contains(s.Oscillator, "OSC")) s.Oscillator += "_OSC";
    AppendSymbol(s.ConfigSetting, s.Oscillator);
  }
  s.ConfigSetting = AssemblerForm(s.ConfigSetting);
  s.ConfigLines = {s.ConfigSetting};
}

// ---- a chip whose settings are known: every name checked --------------------------------------

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// The #CONFIG items without blanks and leading underscores; empty items (a trailing
// comma) are dropped.
std::vector<std::string> ConfigItems(const std::string& setting) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= setting.size()) {
    size_t comma = setting.find(',', start);
    if (comma == std::string::npos) comma = setting.size();
    std::string item = setting.substr(start, comma - start);
    item.erase(std::remove_if(item.begin(), item.end(), [](char c) { return c == ' ' || c == '\t'; }), item.end());
    while (Left(item, 1) == "_") item = Mid(item, 2);
    if (!item.empty()) items.push_back(item);
    start = comma + 1;
  }
  return items;
}

bool IsOption(const ChipModel& chip, SettingKind kind, const std::string& option) {
  for (const std::string& o : SettingOptions(chip, kind))
    if (o == option) return true;
  return false;
}

bool AnyOfKind(const ChipModel& chip, const std::vector<std::string>& options, SettingKind kind) {
  return std::any_of(options.begin(), options.end(),
                     [&](const std::string& o) { return IsOption(chip, kind, o); });
}

// #OSC XT on a chip that spells it XT_OSC or FOSC_XT; "" after reporting a name the
// chip has no oscillator setting for.
std::string ChipOscillator(CompilerState& s, std::string name) {
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  while (Left(name, 1) == "_") name = Mid(name, 2);
  const std::vector<std::string> oscillators = SettingOptions(s.Chip, SettingKind::Oscillator);
  for (const std::string& candidate : {name, name + "_OSC", "FOSC_" + name}) {
    const std::string option = FindConfigOption(s.Chip, candidate);
    if (!option.empty() && IsOption(s.Chip, SettingKind::Oscillator, option)) return option;
  }
  AddError(s, "#OSC " + name + ": the " + s.ChipName + " has no such oscillator setting; its settings are " +
                  Listed(oscillators));
  return "";
}

// The #CONFIG items in the chip's spelling; each name the chip lacks is reported.
std::vector<std::string> ChipOptions(CompilerState& s) {
  std::vector<std::string> options;
  for (const std::string& item : ConfigItems(s.ConfigSetting)) {
    const std::string option = FindConfigOption(s.Chip, item);
    if (option.empty())
      AddError(s, "#CONFIG " + item + ": the " + s.ChipName + " has no such configuration setting; its settings are " +
                      Listed(ConfigOptionNames(s.Chip)));
    else
      options.push_back(option);
  }
  return options;
}

// "_A & _B & _C"
std::string Operand(const std::vector<std::string>& options) {
  std::string operand;
  for (const std::string& option : options) operand += (operand.empty() ? "_" : " & _") + option;
  return operand;
}

// One operand for a chip with one configuration word, or when every option falls in
// the first; otherwise one per word, each naming its word ("_CONFIG2, _IESO_OFF"). The
// enhanced core's words are always named: gpasm warns about a __CONFIG without.
std::vector<std::string> ConfigWordOperands(const ChipModel& chip, const std::vector<std::string>& options) {
  std::vector<std::vector<std::string>> perWord(std::max<size_t>(chip.configWords.size(), 1));
  for (const std::string& option : options) perWord[std::max(ConfigWordOf(chip, option), 0)].push_back(option);
  const bool onlyFirst = std::all_of(perWord.begin() + 1, perWord.end(), [](const auto& w) { return w.empty(); });
  const bool nameless = std::any_of(chip.configWords.begin(), chip.configWords.end(),
                                    [](const ConfigWord& w) { return w.name.empty(); });
  if (nameless || (onlyFirst && chip.core != ChipCore::Enhanced)) return {Operand(options)};
  std::vector<std::string> operands;
  for (size_t i = 0; i < perWord.size(); i++)
    if (!perWord[i].empty()) operands.push_back("_" + chip.configWords[i].name + ", " + Operand(perWord[i]));
  return operands;
}

void CalculateCheckedConfig(CompilerState& s) {
  std::vector<std::string> options = ChipOptions(s);
  // The default oscillator gives way to one that #CONFIG chooses; without #OSC there is
  // a default unless #CONFIG chooses one (ReadDirectives only guesses that from "_OSC").
  if (s.OscillatorDefaulted || s.Oscillator.empty()) {
    s.Oscillator = AnyOfKind(s.Chip, options, SettingKind::Oscillator)
                       ? ""
                       : DefaultOscillator(s.Chip, static_cast<double>(s.ChipMHz));
  } else {
    s.Oscillator = ChipOscillator(s, s.Oscillator);
  }
  if (!s.Oscillator.empty()) options.push_back(s.Oscillator);
  for (SettingKind kind : {SettingKind::Watchdog, SettingKind::LowVoltageProgramming}) {
    const std::string off = OffOption(s.Chip, kind);
    if (!off.empty() && !AnyOfKind(s.Chip, options, kind)) options.push_back(off);
  }
  s.ConfigLines = ConfigWordOperands(s.Chip, options);
  s.ConfigSetting = Operand(options);
}

}  // namespace

void CalculateConfig(CompilerState& s) {
  if (ConfigOptionNames(s.Chip).empty()) CalculateUncheckedConfig(s);
  else CalculateCheckedConfig(s);
}

}  // namespace kestrel
