// The configuration words: defaults for the watchdog and low-voltage programming and
// the oscillator by the chip's own names, the checking of #OSC and #CONFIG names, the
// words each setting goes into, and the rewriting into "_A & _B" form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/driver/text.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

struct ConfigCase {
  std::string oscillator;
  std::string config;
  std::string expected;
};

// A chip whose include file names no configuration settings: the text is written as
// given, without defaults.
std::string CalculateUnchecked(const ConfigCase& c) {
  CompilerState s;
  s.ChipName = "16X";
  s.Oscillator = c.oscillator;
  s.ConfigSetting = c.config;
  CalculateConfig(s);
  return s.ConfigSetting;
}

TEST(CalculateConfig, WithoutTheChipsSettingsTheTextIsWrittenAsGiven) {
  const std::vector<ConfigCase> cases = {
      {"XT", "CP_OFF, _PWRTE_ON", "_CP_OFF & _PWRTE_ON & _XT_OSC"},
      // an oscillator already naming OSC is used as written
      {"INTRC_OSC_NOCLKOUT", "", "_INTRC_OSC_NOCLKOUT"},
      // user underscores are normalised
      {"", "_CP_OFF,_XT_OSC", "_CP_OFF & _XT_OSC"},
      {"", "CP_OFF,XT_OSC", "_CP_OFF & _XT_OSC"},
      {"", "CP_OFF,__XT_OSC", "_CP_OFF & _XT_OSC"},
      // blanks vanish, inside symbols too
      {"", "  CP OFF ,  PWRTE_ON  ", "_CPOFF & _PWRTE_ON"},
      // a trailing comma leaves a lone underscore
      {"", "CP_OFF,", "_CP_OFF & _"},
      // both oscillators appear when both are given
      {"XT", "HS_OSC", "_HS_OSC & _XT_OSC"},
      // nothing at all stays nothing
      {"", "", ""},
  };
  for (const ConfigCase& c : cases)
    EXPECT_EQ(CalculateUnchecked(c), c.expected) << "#OSC " << c.oscillator << " #CONFIG " << c.config;
}

TEST(CalculateConfig, OscillatorGainsItsSuffix) {
  CompilerState s;
  s.Oscillator = "XT";
  CalculateConfig(s);
  EXPECT_EQ(s.Oscillator, "XT_OSC");
  EXPECT_EQ(s.ConfigSetting, "_XT_OSC");
}

// The outcome of CalculateConfig on a real chip: the __CONFIG operands, or the first
// error.
struct ChipConfigCase {
  const char* chip;
  double mhz;
  const char* oscillator;  // "" for none; "HS_OSC*" for the default that ReadDirectives sets
  const char* config;
  std::vector<std::string> expected;  // the operands, or {"error: ..."} for the start of the error
};

std::vector<std::string> CalculateOnChip(const ChipConfigCase& c) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = c.chip;
  s.ChipMHz = static_cast<float>(c.mhz);
  BuildMemoryMap(s);
  // The enhanced core is refused (the one error), but its configuration words are
  // still worked out from its include file, and written.
  if (s.Chip.core == ChipCore::Enhanced && s.ErrorCount == 1 && Contains(s.ErrorMessages[1], "enhanced 14-bit core"))
    s.ErrorCount = 0;
  std::string oscillator = c.oscillator;
  if (oscillator == "HS_OSC*") {
    oscillator = "HS_OSC";
    s.OscillatorDefaulted = 1;
  }
  s.Oscillator = oscillator;
  s.ConfigSetting = c.config;
  CalculateConfig(s);
  if (s.ErrorCount > 0) return {"error: " + s.ErrorMessages[1]};
  return s.ConfigLines;
}

bool Matches(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
  if (expected.size() == 1 && expected[0].rfind("error: ", 0) == 0)
    return got.size() == 1 && got[0].rfind(expected[0], 0) == 0;
  return got == expected;
}

// The defaults with the chips' own setting names: the watchdog off by whatever name the
// chip gives it, LVP off where there is LVP, an oscillator the chip has.
TEST(CalculateConfig, DefaultsOnRealChips) {
  const std::vector<ChipConfigCase> cases = {
      {"16F84", 4, "HS_OSC*", "", {"_HS_OSC & _WDT_OFF"}},  // no low-voltage programming on the PIC16F84
      {"16F628A", 4, "HS_OSC*", "", {"_HS_OSC & _WDT_OFF & _LVP_OFF"}},
      {"16F877A", 20, "HS_OSC*", "", {"_HS_OSC & _WDT_OFF & _LVP_OFF"}},
      {"12F675", 4, "HS_OSC*", "", {"_HS_OSC & _WDT_OFF"}},
      // no HS_OSC: FOSC_HS
      {"14000", 4, "HS_OSC*", "", {"_FOSC_HS & _WDT_OFF"}},
      // no crystal: the internal oscillator up to 4 MHz, an external clock above
      {"10F320", 4, "HS_OSC*", "", {"_FOSC_INTOSC & _WDTE_OFF & _LVP_OFF"}},
      {"10F320", 16, "HS_OSC*", "", {"_FOSC_EC & _WDTE_OFF & _LVP_OFF"}},
      {"12F752", 4, "HS_OSC*", "", {"_FOSC0_INT & _WDTE_OFF"}},
      {"16F753", 20, "HS_OSC*", "", {"_FOSC0_EC & _WDTE_OFF"}},
      {"16F720", 1, "HS_OSC*", "", {"_FOSC_INTOSCIO & _WDTE_OFF"}},
      {"16F720", 8, "HS_OSC*", "", {"_FOSC_ECIO & _WDTE_OFF"}},
      // a chip with both WDT_OFF and WDTE_OFF gets the shorter name, as before
      {"16F616", 20, "HS_OSC*", "", {"_HS_OSC & _WDT_OFF"}},
      {"12F609", 4, "INTOSCIO", "", {"_INTOSCIO & _WDT_OFF"}},
      // the enhanced core names its words always
      {"16F1827", 4, "HS_OSC*", "", {"_CONFIG1, _FOSC_HS & _WDTE_OFF", "_CONFIG2, _LVP_OFF"}},
  };
  for (const ChipConfigCase& c : cases) {
    const std::vector<std::string> got = CalculateOnChip(c);
    EXPECT_TRUE(Matches(got, c.expected)) << c.chip << " at " << c.mhz << " MHz: " << testing::PrintToString(got);
  }
}

// #OSC and #CONFIG take any name the chip defines, in any letter case and with or
// without "_", and write it as the chip spells it; a name the chip lacks is reported
// with the chip's names. A setting #CONFIG chooses replaces its default.
TEST(CalculateConfig, TheChipsOwnNamesAreTakenAndOthersRejected) {
  const std::vector<ChipConfigCase> cases = {
      {"16F84", 4, "XT", "PWRTE_ON, CP_OFF", {"_PWRTE_ON & _CP_OFF & _XT_OSC & _WDT_OFF"}},
      {"16F88", 8, "INTRC_IO", "", {"_INTRC_IO & _WDT_OFF & _LVP_OFF"}},
      {"16F88", 8, "intrc_io", "", {"_INTRC_IO & _WDT_OFF & _LVP_OFF"}},
      {"16F88", 8, "XT", "", {"_XT_OSC & _WDT_OFF & _LVP_OFF"}},
      {"16F88", 8, "HS_OSC*", "INTRC_IO", {"_INTRC_IO & _WDT_OFF & _LVP_OFF"}},
      {"16F88", 8, "HS_OSC*", "CP_OFF, _EXTCLK", {"_CP_OFF & _EXTCLK & _WDT_OFF & _LVP_OFF"}},
      {"16F88", 8, "HS_OSC*", "FOSC_INTOSCIO", {"_FOSC_INTOSCIO & _WDT_OFF & _LVP_OFF"}},
      {"16F88", 8, "HS_OSC*", "CP_OFF", {"_CP_OFF & _HS_OSC & _WDT_OFF & _LVP_OFF"}},
      // a watchdog or LVP setting of the program replaces the default one
      {"16F88", 8, "HS_OSC*", "WDT_ON", {"_WDT_ON & _HS_OSC & _LVP_OFF"}},
      {"16F88", 8, "HS_OSC*", "wdte_on, LVP_ON", {"_WDTE_ON & _LVP_ON & _HS_OSC"}},
      {"10F320", 4, "HS_OSC*", "WDTE_SWDTEN", {"_WDTE_SWDTEN & _FOSC_INTOSC & _LVP_OFF"}},
      // an oscillator chosen by #OSC stays beside one that #CONFIG names, as before
      {"16F88", 8, "XT", "INTRC_IO", {"_INTRC_IO & _XT_OSC & _WDT_OFF & _LVP_OFF"}},
      // #OSC finds the chip's FOSC_ spelling too
      {"10F320", 4, "EC", "", {"_FOSC_EC & _WDTE_OFF & _LVP_OFF"}},
      // a setting of the second word goes into that word
      {"16F88", 8, "HS_OSC*", "IESO_OFF, FCMEN_OFF",
       {"_CONFIG1, _HS_OSC & _WDT_OFF & _LVP_OFF", "_CONFIG2, _IESO_OFF & _FCMEN_OFF"}},
      {"16F887", 8, "XT", "BOR4V_BOR21V", {"_CONFIG1, _XT_OSC & _WDT_OFF & _LVP_OFF", "_CONFIG2, _BOR4V_BOR21V"}},
      // the internal oscillator's frequency is no oscillator choice: the default stays
      {"16F616", 8, "HS_OSC*", "IOSCFS_8MHZ", {"_IOSCFS_8MHZ & _HS_OSC & _WDT_OFF"}},
      // a trailing comma is no setting
      {"16F84", 4, "XT", "CP_OFF,", {"_CP_OFF & _XT_OSC & _WDT_OFF"}},
      // names the chip does not have
      {"10F320", 4, "HS_OSC*", "WDT_OFF",
       {"error: #CONFIG WDT_OFF: the 10F320 has no such configuration setting; its settings are FOSC_INTOSC, "
        "FOSC_EC, BOREN_OFF"}},
      {"16F84", 4, "INTRC_IO", "",
       {"error: #OSC INTRC_IO: the 16F84 has no such oscillator setting; its settings are FOSC_LP, LP_OSC, "
        "FOSC_XT, XT_OSC, FOSC_HS, HS_OSC, FOSC_EXTRC, RC_OSC"}},
      {"16F84", 4, "XT", "CP OFF", {"error: #CONFIG CPOFF: the 16F84 has no such configuration setting"}},
      // a name of another setting is no oscillator
      {"16F84", 4, "CP_OFF", "", {"error: #OSC CP_OFF: the 16F84 has no such oscillator setting"}},
  };
  for (const ChipConfigCase& c : cases) {
    const std::vector<std::string> got = CalculateOnChip(c);
    EXPECT_TRUE(Matches(got, c.expected))
        << c.chip << " #OSC " << c.oscillator << " #CONFIG " << c.config << ": " << testing::PrintToString(got);
  }
}

TEST(CalculateConfig, TheOscillatorSettingsAreTheBlockOfTheHeaderThatNamesOsc) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = "16F88";
  BuildMemoryMap(s);
  EXPECT_EQ(SettingOptions(s.Chip, SettingKind::Oscillator),
            (std::vector<std::string>{"FOSC_LP", "LP_OSC", "FOSC_XT", "XT_OSC", "FOSC_HS", "HS_OSC", "FOSC_EC",
                                      "EXTCLK", "FOSC_INTOSCIO", "INTRC_IO", "FOSC_INTOSCCLK", "INTRC_CLKOUT",
                                      "FOSC_EXTRCIO", "EXTRC_IO", "FOSC_EXTRCCLK", "EXTRC_CLKOUT"}));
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

namespace kestrel {
namespace {

// Through the whole compiler: a name the chip lacks stops the compile with the chip's
// names in ERRORS.TXT; a setting of the 16F88's second word gives two __CONFIG lines that
// gpasm takes without a warning, and the program runs.
TEST(CalculateConfig, WholeCompilesCheckTheNamesAndFillBothWords) {
  {
    bench::TempDir dir;
    bench::Compilation c = bench::Compile(dir, "#chip 10F320, 4\n#config WDT_OFF\nX = 1\n");
    EXPECT_NE(c.errorLog.find("#CONFIG WDT_OFF: the 10F320 has no such configuration setting; its settings are "
                              "FOSC_INTOSC, FOSC_EC, "),
              std::string::npos)
        << c.errorLog << c.run.output;
    EXPECT_NE(c.errorLog.find("WDTE_OFF"), std::string::npos);
    EXPECT_EQ(c.run.output.find("compiled successfully"), std::string::npos) << c.run.output;
  }
  {
    bench::TempDir dir;
    bench::Compilation c = bench::Compile(dir, "#chip 16F84, 4\n#osc INTRC_IO\nX = 1\n");
    EXPECT_NE(c.errorLog.find("#OSC INTRC_IO: the 16F84 has no such oscillator setting; its settings are FOSC_LP"),
              std::string::npos)
        << c.errorLog << c.run.output;
  }
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, "#chip 16F88, 8\n#config IESO_OFF, fcmen_off\nX = 7\nY = X + 1\n", {"Y"});
  ASSERT_TRUE(run.Built()) << run.Diagnosis();
  // The output file has CR LF line ends.
  EXPECT_NE(run.compilation.asmText.find(" __CONFIG _CONFIG1, _HS_OSC & _WDT_OFF & _LVP_OFF\r\n"
                                         " __CONFIG _CONFIG2, _IESO_OFF & _FCMEN_OFF\r\n"),
            std::string::npos)
      << run.compilation.asmText.substr(0, 600);
  EXPECT_EQ(run.assembly.output.find("Warning"), std::string::npos) << run.assembly.output;
  EXPECT_EQ(run.values["Y"], 8);
}

}  // namespace
}  // namespace kestrel
