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

// The PIC16F88 names its internal oscillator INTRC_IO: #OSC takes it as it is, and a
// #CONFIG that chooses it (or any other of the chip's oscillator settings) drops the
// default HS_OSC; an oscillator chosen by #OSC stays as before.
TEST(CalculateConfig, TheChipsOwnOscillatorSettingsAreTakenAsTheyAre) {
  struct Case {
    const char* oscillator;
    bool defaulted;
    const char* config;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"INTRC_IO", false, "", "_INTRC_IO & _WDT_OFF & _LVP_OFF"},
      {"intrc_io", false, "", "_intrc_io & _WDT_OFF & _LVP_OFF"},
      {"XT", false, "", "_XT_OSC & _WDT_OFF & _LVP_OFF"},
      {"HS_OSC", true, "INTRC_IO", "_INTRC_IO & _WDT_OFF & _LVP_OFF"},
      {"HS_OSC", true, "CP_OFF, _EXTCLK", "_CP_OFF & _EXTCLK & _WDT_OFF & _LVP_OFF"},
      {"HS_OSC", true, "FOSC_INTOSCIO", "_FOSC_INTOSCIO & _WDT_OFF & _LVP_OFF"},
      {"HS_OSC", true, "CP_OFF", "_CP_OFF & _HS_OSC & _WDT_OFF & _LVP_OFF"},
      // WDT_OFF is no oscillator setting, and a default is only dropped, never a choice
      {"HS_OSC", true, "WDT_ON", "_WDT_ON & _HS_OSC & _LVP_OFF"},
      {"XT", false, "INTRC_IO", "_INTRC_IO & _XT_OSC & _WDT_OFF & _LVP_OFF"},
  };
  bench::TempDir empty;
  for (const Case& c : cases) {
    CompilerState s;
    s.CompilerDir = empty.path();
    s.ChipName = "16F88";
    BuildMemoryMap(s);
    s.Oscillator = c.oscillator;
    s.OscillatorDefaulted = c.defaulted ? 1 : 0;
    s.ConfigSetting = c.config;
    CalculateConfig(s);
    EXPECT_EQ(s.ConfigSetting, c.expected) << "#OSC " << c.oscillator << " #CONFIG " << c.config;
  }
}

TEST(CalculateConfig, TheOscillatorSettingsAreTheBlockOfTheHeaderThatNamesOsc) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = "16F88";
  BuildMemoryMap(s);
  std::vector<std::string> names;
  for (int i = 1; i <= s.OscillatorConfigCount; i++) names.push_back(s.OscillatorConfigNames[i]);
  EXPECT_EQ(names, (std::vector<std::string>{"FOSC_LP", "LP_OSC", "FOSC_XT", "XT_OSC", "FOSC_HS", "HS_OSC",
                                             "FOSC_EC", "EXTCLK", "FOSC_INTOSCIO", "INTRC_IO", "FOSC_INTOSCCLK",
                                             "INTRC_CLKOUT", "FOSC_EXTRCIO", "EXTRC_IO", "FOSC_EXTRCCLK",
                                             "EXTRC_CLKOUT"}));
}

// Both ways of choosing the internal oscillator give a program that gpasm assembles and
// gpsim runs on the PIC16F88.
TEST(CalculateConfig, APic16F88ProgramWithTheInternalOscillatorAssemblesAndRuns) {
  for (const char* directive : {"#osc INTRC_IO", "#config INTRC_IO"}) {
    bench::TempDir dir;
    bench::Run run =
        bench::CompileAndRun(dir, std::string("#chip 16F88, 8\n") + directive + "\nX = 7\nY = X + 1\n", {"Y"});
    ASSERT_TRUE(run.Built()) << directive << "\n" << run.Diagnosis();
    EXPECT_TRUE(run.CompiledCleanly()) << run.compilation.errorLog;
    EXPECT_NE(run.compilation.asmText.find("__CONFIG _INTRC_IO & _WDT_OFF & _LVP_OFF"), std::string::npos)
        << directive << "\n" << run.compilation.asmText.substr(0, 600);
    EXPECT_EQ(run.values["Y"], 8) << directive;
  }
}

}  // namespace
}  // namespace kestrel
