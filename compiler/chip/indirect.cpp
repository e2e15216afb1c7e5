// The lines of indirect access that differ between the two 14-bit cores.
#include "compiler/chip/indirect.h"

#include "compiler/driver/text.h"

namespace kestrel {

// Builds assembly text for the upper part of an indirect address, and converts between banked and
// linear RAM addresses; on the enhanced core, loading a nonzero upper byte overwrites W.
std::vector<std::string> IndirectBankLines(const ChipModel& chip, int address) {
  if (!IsEnhancedCore(chip)) return {address > 255 ? " bsf STATUS, IRP" : " bcf STATUS, IRP"};
  const std::string high = IndirectAddressHigh(chip);
  if (address < 256) return {" clrf " + high};
  return {" movlw " + IntText(address >> 8), " movwf " + high};
}

std::vector<std::string> IndirectBankLinesFrom(const ChipModel& chip, const std::string& highVariable) {
  // btfsc skips the bsf when bit 0 is clear, so IRP must be cleared first; W is left alone.
  if (!IsEnhancedCore(chip)) return {" bcf STATUS, IRP", " btfsc " + highVariable + ",0", " bsf STATUS, IRP"};
  return {" movf " + highVariable + ",W", " movwf " + IndirectAddressHigh(chip)};
}

int LinearAddress(const ChipModel& chip, int address) {
  if (!IsEnhancedCore(chip) || address < 0 || address >= kLinearMemoryBase) return -1;
  const int offset = address & 0x7F;
  if (offset < 0x20 || offset >= 0x20 + kLinearBankBytes) return -1;
  // H'A0' is bank 1, offset H'20', giving H'2000' + 80 = H'2050'.
  return kLinearMemoryBase + (address >> 7) * kLinearBankBytes + offset - 0x20;
}

// Undoes LinearAddress without a range check, so its -1 must be filtered out first; H'2050' gives
// index 80, hence H'A0'.
int BankedAddress(int linear) {
  const int index = linear - kLinearMemoryBase;
  return (index / kLinearBankBytes) * 0x80 + 0x20 + index % kLinearBankBytes;
}

}  // namespace kestrel
