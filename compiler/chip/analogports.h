// Which ports each analog or comparator control of the start-up code reaches: a fact of
// each chip, from its data sheet.
#pragma once

#include <optional>
#include <string>

namespace kestrel {

// The letters of the ports whose pins the register makes analog at reset ("AE" for
// ADCON1 of the 16F877A), or nothing when the chip's pins of that register are not
// known here. ANSELA ... ANSELG name their own port on every chip.
std::optional<std::string> PortsOfAnalogControl(const std::string& chipName, const std::string& reg);

// The peripheral with pins of its own that a register belongs to ("USART" for TXSTA,
// "CCP1", "CCP2", "SSP", "TIMER1"), "" for any other register.
std::string PinPeripheral(const std::string& reg);
// The ports of the peripheral's pins on the chip (the pins it may take over in any of
// its modes), or nothing when the chip's pins of it are not known here.
std::optional<std::string> PortsOfPeripheral(const std::string& chipName, const std::string& peripheral);

}  // namespace kestrel
