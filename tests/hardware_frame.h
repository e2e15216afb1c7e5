// Shared by the hardware library's tests: the gpsim lines that put the 24xx024 EEPROM
// module and 4.7 kilohm pull-ups on two I2C pins.
#pragma once

#include <string>
#include <vector>

namespace hardware {

// With device false only the pull-ups are attached: a bus on which nobody answers.
inline std::vector<std::string> EepromOn(const std::string& sda, const std::string& scl, bool device = true) {
  std::vector<std::string> lines = {"module library libgpsim_modules.so.0",
                                    "module load pullup pu1",
                                    "module load pullup pu2",
                                    "pu1.resistance = 4700",
                                    "pu2.resistance = 4700",
                                    "node sda",
                                    "node scl"};
  const std::string eeprom = device ? " ee.SDA" : "", clock = device ? " ee.SCL" : "";
  if (device) lines.push_back("module load e24xx024 ee");
  lines.push_back("attach sda " + sda + " pu1.pin" + eeprom);
  lines.push_back("attach scl " + scl + " pu2.pin" + clock);
  return lines;
}

}  // namespace hardware
