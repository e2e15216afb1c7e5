// The example programs of the hardware library, run in gpsim with the parts around the
// chip simulated: the thermometer's sensor voltage and serial output, the button and
// EEPROM of the setting example.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/cases.h"

namespace {

std::string Example(const std::string& name) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectCasePasses(const std::string& example, const std::string& caseLines) {
  const std::string source = Example(example);
  ASSERT_FALSE(source.empty()) << example;
  bench::SimulationCase c = bench::ParseCase(caseLines + source);
  c.noAssemblerWarnings = true;
  for (const std::string& failure : bench::CheckCase(c)) ADD_FAILURE() << example << ": " << failure;
}

// 0.25 V is 25 degrees: a reading of 51, times 49 / 100 is 24. The first line is sent
// before the first second's wait ends; the program loops for ever.
TEST(HardwareExamples, ThermometerSendsTheTemperatureAsText) {
  ExpectCasePasses("thermometer.bas",
                   "'@script module library libgpsim_modules.so.0\n"
                   "'@script module load pullup sensor\n"
                   "'@script sensor.resistance = 100.0\n"
                   "'@script sensor.voltage = 0.25\n"
                   "'@script node sensornode\n"
                   "'@script attach sensornode sensor.pin porta0\n"
                   "'@serial portc6 9600\n"
                   "'@expect serial \"Temperature: 24 C\\r\\n\"\n"
                   "'@expect noend\n"
                   "'@cycles 400000\n");
}

// gpsim's EEPROM starts all 0 (a chip's erased EEPROM holds 255), so the level starts
// at 0; two presses of the button make it 2, and each press saves it.
TEST(HardwareExamples, SettingStepsAndSavesTheLevel) {
  ExpectCasePasses("setting.bas",
                   "'@drive porta0 100000=1 200000=0 300000=1 400000=0\n"
                   "'@expect PORTB = 2\n"
                   "'@expect LEVEL = 2\n"
                   "'@expect noend\n"
                   "'@cycles 600000\n");
}

}  // namespace
