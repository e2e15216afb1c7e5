// The USART's baud rate set-up that SerialStart compiles: the SPBRG value and BRGH bit
// closest to the rate, as the data sheets' tables give them, and the error that decides
// whether the compiler accepts the rate (2% at most).
#include <gtest/gtest.h>

#include "compiler/subs/hardware.h"

namespace {

struct BaudRow {
  double mhz;
  double baud;
  int spbrg;
  bool highSpeed;
  double errorPercent;  // to 0.01
};

TEST(SerialBaud, ClosestSettingAndItsError) {
  const BaudRow rows[] = {
      {4, 9600, 25, true, 0.16},     {4, 19200, 12, true, 0.16},   {4, 2400, 103, true, 0.16},
      {4, 115200, 1, true, 8.51},    {4, 38400, 6, true, 6.99},    {8, 9600, 51, true, 0.16},
      {8, 57600, 8, true, 3.55},     {20, 9600, 129, true, 0.16},  {20, 115200, 10, true, 1.36},
      {20, 1200, 255, false, 1.73},  {20, 2400, 129, false, 0.16}, {8, 1200, 103, false, 0.16},
  };
  for (const BaudRow& row : rows) {
    const kestrel::BaudSetting s = kestrel::ChooseBaud(row.mhz, row.baud);
    SCOPED_TRACE(std::to_string(row.baud) + " baud at " + std::to_string(row.mhz) + " MHz");
    EXPECT_EQ(s.spbrg, row.spbrg);
    EXPECT_EQ(s.highSpeed, row.highSpeed);
    EXPECT_NEAR(s.error * 100, row.errorPercent, 0.01);
    const double divisor = row.highSpeed ? 16 : 64;
    EXPECT_NEAR(s.actual, row.mhz * 1e6 / (divisor * (row.spbrg + 1)), 1e-6);
  }
}

}  // namespace
