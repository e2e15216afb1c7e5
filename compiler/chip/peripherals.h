// The chip's peripherals as the library sees them. Once the chip is chosen, a define
// is added for each peripheral the chip has (HW_CCP1, HW_MSSP, ...), so that a library
// routine chooses its code with a plain #IFDEF; and a statement of the program that calls
// a routine made for a peripheral the chip lacks is reported with the chip and the
// peripheral ("The 16F84 has no CCP1 module (PWMSTART 1, 1000)").
#pragma once

#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/driver/state.h"

namespace kestrel {

struct Peripheral {
  const char* define;  // HW_CCP1
  const char* name;    // CCP1 module
  // The chip has the peripheral when it has one register of each group (ADRESH or the
  // ADRES of the 8-bit converters, EEDATA or EEDAT).
  std::vector<std::vector<const char*>> registers;
};

// Every peripheral the library knows, in a fixed order.
const std::vector<Peripheral>& KnownPeripherals();
// The peripheral of a define (HW_USART), nullptr when none has it.
const Peripheral* FindPeripheral(const std::string& define);
// Whether the chip has a register of each group of the peripheral.
bool ChipHas(const ChipModel& chip, const Peripheral& peripheral);

// Adds a define of value 1 for each peripheral the chip has (HW_CCP1, ...): after the
// directives have chosen the chip, before the scripts run, so that scripts, #IFDEF NAME
// and #IFDEF NAME 1 all see them. (#DEFINE lines inside such a block are decided before
// the pass, without them.)
void AddPeripheralDefines(CompilerState& s);
// Reports each statement of the program that calls a routine made for a peripheral the
// chip lacks. Runs after BuildMemoryMap.
void RefuseMissingPeripherals(CompilerState& s);

}  // namespace kestrel
