// The configuration word: defaults for the watchdog and low-voltage programming, the
// oscillator, and the rewriting into "_A & _B" form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

struct ConfigCase {
  std::string oscillator;
  std::string config;
  std::vector<std::string> chipBits;
  std::string expected;
};

std::string Calculate(const ConfigCase& c) {
  CompilerState s;
  s.ChipName = "16F84";
  s.Oscillator = c.oscillator;
  s.ConfigSetting = c.config;
  for (const std::string& bit : c.chipBits) s.ConfigBitNames[++s.ConfigBitCount] = bit;
  CalculateConfig(s);
  return s.ConfigSetting;
}

const std::vector<std::string> kWdtOnly = {"CP_OFF", "WDT_ON", "WDT_OFF", "XT_OSC"};
// As a real header gives them: several blanks before EQU stay on the names.
const std::vector<std::string> kWdtAndLvp = {"CONFIG", "WDT_ON            ", "WDT_OFF           ",
                                             "LVP_ON            ", "LVP_OFF           "};

TEST(CalculateConfig, WorkedExamplesDefaultsAndEdgeCases) {
  const std::vector<ConfigCase> cases = {
      {"XT", "CP_OFF, _PWRTE_ON", kWdtOnly, "_CP_OFF & _PWRTE_ON & _XT_OSC & _WDT_OFF"},
      {"HS_OSC", "", kWdtAndLvp, "_HS_OSC & _WDT_OFF & _LVP_OFF"},
      // an oscillator already naming OSC is used as written
      {"INTRC_OSC_NOCLKOUT", "", {}, "_INTRC_OSC_NOCLKOUT"},
      // any symbol containing WDT_ (or LVP_) suppresses its default
      {"", "WDT_ON", kWdtAndLvp, "_WDT_ON & _LVP_OFF"},
      {"", "NOWDT_X", kWdtAndLvp, "_NOWDT_X & _LVP_OFF"},
      {"", "LVP_ON", kWdtAndLvp, "_LVP_ON & _WDT_OFF"},
      // a chip without configuration bits gets no defaults
      {"XT", "", {}, "_XT_OSC"},
      // user underscores are normalised
      {"", "_CP_OFF,_XT_OSC", {}, "_CP_OFF & _XT_OSC"},
      {"", "CP_OFF,XT_OSC", {}, "_CP_OFF & _XT_OSC"},
      {"", "CP_OFF,__XT_OSC", {}, "_CP_OFF & _XT_OSC"},
      // blanks vanish, inside symbols too
      {"", "  CP OFF ,  PWRTE_ON  ", {}, "_CPOFF & _PWRTE_ON"},
      // a trailing comma leaves a lone underscore
      {"", "CP_OFF,", {}, "_CP_OFF & _"},
      // both oscillators appear when both are given
      {"XT", "HS_OSC", {}, "_HS_OSC & _XT_OSC"},
      // nothing at all stays nothing
      {"", "", {}, ""},
      // the tests are case-sensitive
      {"", "wdt_on", kWdtOnly, "_wdt_on & _WDT_OFF"},
  };
  for (const ConfigCase& c : cases)
    EXPECT_EQ(Calculate(c), c.expected) << "#OSC " << c.oscillator << " #CONFIG " << c.config;
}

TEST(CalculateConfig, OscillatorGainsItsSuffix) {
  CompilerState s;
  s.Oscillator = "XT";
  CalculateConfig(s);
  EXPECT_EQ(s.Oscillator, "XT_OSC");
  EXPECT_EQ(s.ConfigSetting, "_XT_OSC");
}

// The defaults with the chips' own configuration bit names, read from their headers.
TEST(CalculateConfig, DefaultsOnRealChips) {
  struct Chip {
    const char* name;
    const char* expected;
  };
  const std::vector<Chip> chips = {
      {"16F84", "_HS_OSC & _WDT_OFF"},  // no low-voltage programming on the PIC16F84
      {"16F628A", "_HS_OSC & _WDT_OFF & _LVP_OFF"},
      {"16F877A", "_HS_OSC & _WDT_OFF & _LVP_OFF"},
      {"12F675", "_HS_OSC & _WDT_OFF"},
  };
  bench::TempDir empty;
  for (const Chip& chip : chips) {
    CompilerState s;
    s.CompilerDir = empty.path();
    s.ChipName = chip.name;
    s.Oscillator = "HS_OSC";
    BuildMemoryMap(s);
    CalculateConfig(s);
    EXPECT_EQ(s.ConfigSetting, chip.expected) << chip.name;
  }
}

}  // namespace
}  // namespace kestrel
