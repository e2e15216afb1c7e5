// The configuration word: the #OSC and #CONFIG settings completed with safe defaults and
// written as the operand of the __CONFIG directive ("_A & _B & _C").
#include <algorithm>

#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

void AppendSymbol(std::string& setting, const std::string& symbol) {
  setting = setting.empty() ? symbol : setting + "," + symbol;
}

bool ChipHasSetting(const CompilerState& s, const std::string& part) {
  for (int i = 1; i <= s.ConfigBitCount; i++)
    if (Contains(s.ConfigBitNames[i], part)) return true;
  return false;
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

// A name that the chip's include file defines as an oscillator setting.
bool IsOscillatorSetting(const CompilerState& s, std::string name) {
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  while (Left(name, 1) == "_") name = Mid(name, 2);
  for (int i = 1; i <= s.OscillatorConfigCount; i++)
    if (UCase(name) == s.OscillatorConfigNames[i]) return true;
  return false;
}

bool ConfigNamesOscillator(const CompilerState& s) {
  size_t start = 0;
  while (start <= s.ConfigSetting.size()) {
    size_t comma = s.ConfigSetting.find(',', start);
    if (comma == std::string::npos) comma = s.ConfigSetting.size();
    if (IsOscillatorSetting(s, s.ConfigSetting.substr(start, comma - start))) return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace

void CalculateConfig(CompilerState& s) {
  // The default oscillator gives way to one that #CONFIG chooses.
  if (s.OscillatorDefaulted && ConfigNamesOscillator(s)) s.Oscillator.clear();
  if (!s.Oscillator.empty()) {
    // A setting of the chip is taken as it is (INTRC_IO); otherwise XT stands for XT_OSC.
    if (!IsOscillatorSetting(s, s.Oscillator) && !Contains(s.Oscillator, "OSC")) s.Oscillator += "_OSC";
    AppendSymbol(s.ConfigSetting, s.Oscillator);
  }
  if (!Contains(s.ConfigSetting, "WDT_") && ChipHasSetting(s, "WDT_"))
    AppendSymbol(s.ConfigSetting, "WDT_OFF");
  if (!Contains(s.ConfigSetting, "LVP_") && ChipHasSetting(s, "LVP_"))
    AppendSymbol(s.ConfigSetting, "LVP_OFF");
  s.ConfigSetting = AssemblerForm(s.ConfigSetting);
}

}  // namespace kestrel
