#include "compiler/subs/hardware.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "compiler/chip/peripherals.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/frontend/statements.h"

namespace kestrel {

namespace {

// The value of a define (the first definition counts), "" when there is none.
std::string DefineValue(const CompilerState& s, const std::string& name) {
  return s.Constants.At(s.Constants.FindNoCase(name)).value;
}

// Puts the lines expand(line) gives in place of each line of the main program and the
// SUB store (of the program's own files only, when ownOnly); no lines leave the line as
// it is. The current origin is the line's while expand looks at it, and the lines put
// in place keep that origin.
void ExpandLines(CompilerState& s, bool ownOnly,
                 const std::function<std::vector<std::string>(const std::string&)>& expand) {
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    if (ownOnly && IsLibraryFile(s, s.ProgramLines.OriginAt(i).file)) continue;
    SetCurrentLine(s, i);
    const std::vector<std::string> lines = expand(s.ProgramLines.Get(i));
    if (lines.empty()) continue;
    s.ProgramLines[i] = lines.front();
    for (size_t k = 1; k < lines.size(); k++) InsertLine(s, lines[k], ++i);
  }
  for (int i = 1; i <= s.SubroutineLineCount; i++) {
    if (ownOnly && IsLibraryFile(s, s.SubroutineLines.OriginAt(i).file)) continue;
    SetCurrentSubroutineLine(s, i);
    const std::vector<std::string> lines = expand(s.SubroutineLines.Get(i));
    if (lines.empty()) continue;
    s.SubroutineLines[i] = lines.front();
    for (size_t k = 1; k < lines.size(); k++) InsertSubroutineLine(s, lines[k], ++i);
  }
  s.CurrentOrigin = {};
}

// Puts rewrite(line) in place of every line (of the program's own files only, when
// ownOnly) that it changes.
void RewriteLines(CompilerState& s, bool ownOnly, const std::function<std::string(const std::string&)>& rewrite) {
  ExpandLines(s, ownOnly, [&rewrite](const std::string& line) {
    std::string changed = rewrite(line);
    return changed == line ? std::vector<std::string>{} : std::vector<std::string>{std::move(changed)};
  });
}

// The lines of the main program and the SUB store for which test holds.
int CountLines(const CompilerState& s, const std::function<bool(const std::string&)>& test) {
  int count = 0;
  for (int i = 1; i <= s.ProgramLineCount; i++) count += test(s.ProgramLines.Get(i)) ? 1 : 0;
  for (int i = 1; i <= s.SubroutineLineCount; i++) count += test(s.SubroutineLines.Get(i)) ? 1 : 0;
  return count;
}

// True when test holds for a line of the program's own (the main program or the SUB
// store, not the library's files).
bool AnyOwnLine(const CompilerState& s, const std::function<bool(const std::string&)>& test) {
  for (int i = 1; i <= s.ProgramLineCount; i++)
    if (test(s.ProgramLines.Get(i)) && !IsLibraryFile(s, s.ProgramLines.OriginAt(i).file)) return true;
  for (int i = 1; i <= s.SubroutineLineCount; i++)
    if (test(s.SubroutineLines.Get(i)) && !IsLibraryFile(s, s.SubroutineLines.OriginAt(i).file)) return true;
  return false;
}

// True when the program declares a SUB or FUNCTION of the name (in capitals) itself,
// which then stands in place of the library's.
bool ProgramDeclares(const CompilerState& s, const std::string& name) {
  for (int row : s.Subroutines.RowsWithBaseNoCase(name))
    if (!IsLibraryFile(s, s.Subroutines.At(row).file)) return true;
  return false;
}

bool ProgramNames(const CompilerState& s, const std::string& word) {
  return AnyOwnLine(s, [&word](const std::string& line) { return FindWord(line, word) > 0; });
}

// ---- SerialStart ---------------------------------------------------------------------------

constexpr double kBaudTolerance = 0.02;
constexpr int kTxEnable = 0x20;  // TXSTA: TXEN
constexpr int kHighSpeed = 0x04; // TXSTA: BRGH

std::string RateText(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The #CHIP clock as the messages name it: "4", "20", "3.579".
std::string ClockText(const CompilerState& s) {
  const double mhz = static_cast<double>(s.ChipMHz);
  return RateText(mhz, mhz == std::floor(mhz) ? 0 : 3);
}

// The statement's baud: the text after SERIALSTART, brackets around it dropped.
std::string BaudArgument(const std::string& line) {
  std::string argument = Trim(Mid(line, 12));
  if (argument.size() >= 2 && argument.front() == '(' && argument.back() == ')')
    argument = Trim(argument.substr(1, argument.size() - 2));
  return argument;
}

bool ChipHasUsart(const CompilerState& s);

// A SerialStart reported as faulty still becomes a call, so that nothing else reports it.
const char* const kFailedStart = "SYSSERIALSTART 0, 0";


// The port's set-up in place of the call: the pins, SPBRG, TXSTA and RCSTA as
// SysSerialStart (include/lowlevel/serial.h) writes them.
std::vector<std::string> SerialStartStatements(const CompilerState& s, int spbrg, int txsta) {
  return {"DIR " + DefineValue(s, "SYSSERIALTXPIN") + " OUT", "DIR " + DefineValue(s, "SYSSERIALRXPIN") + " IN",
          "SPBRG = " + IntText(spbrg), "TXSTA = " + IntText(txsta), "RCSTA = 144"};
}

// The line's replacement, the failed start after reporting a fault. On a chip without a
// USART the statement is reported as written and still replaced, so that the routine
// check after the usage analysis does not report it again. With inPlace the set-up
// is written as statements instead of a call.
std::vector<std::string> SerialStartCall(CompilerState& s, const std::string& line, bool inPlace) {
  const std::string argument = BaudArgument(line);
  if (!ChipHasUsart(s)) {
    AddError(s, "The " + s.ChipName + " has no USART (" + WrittenStatement(s, line) + ")");
    return {kFailedStart};
  }
  if (argument.empty() || !IsConstant(argument) || Val(argument) <= 0) {
    AddError(s, "SerialStart needs a baud rate as a number, as in SerialStart 9600 (" +
                    WrittenStatement(s, line) + ")");
    return {kFailedStart};
  }
  const double baud = Val(argument);
  const double mhz = static_cast<double>(s.ChipMHz);
  const BaudSetting setting = ChooseBaud(mhz, baud);
  if (setting.error > kBaudTolerance) {
    AddError(s, "SerialStart " + RateText(baud, 0) + ": the USART cannot make " + RateText(baud, 0) +
                    " baud within 2% at " + ClockText(s) +
                    " MHz (the nearest is " + RateText(setting.actual, 0) + " baud, " +
                    RateText(setting.error * 100, 1) + "% off) (" + WrittenStatement(s, line) + ")");
    return {kFailedStart};
  }
  const int txsta = kTxEnable | (setting.highSpeed ? kHighSpeed : 0);
  if (inPlace && !DefineValue(s, "SYSSERIALTXPIN").empty() && !DefineValue(s, "SYSSERIALRXPIN").empty())
    return SerialStartStatements(s, setting.spbrg, txsta);
  return {"SYSSERIALSTART " + IntText(setting.spbrg) + ", " + IntText(txsta)};
}

// A SerialStart call, with its arguments written with or without brackets; an
// assignment to a variable of that name is none.
bool IsSerialStart(const Statement& line) {
  return line.kind == StatementKind::Call && line.tokens[0].kind == TokenKind::Name &&
         EqualsNoCase(line.tokens[0].text, "SERIALSTART");
}

// The same for a line's text; only a line that names SerialStart is read into a record.
bool IsSerialStartLine(const std::string& line) {
  return Contains(UCase(line), "SERIALSTART") && IsSerialStart(ReadStatement(line));
}

// A set-up in place costs about ten words, a call five and the routine sixteen: in place
// is smaller up to three SerialStarts.
constexpr int kMostSerialStartsInPlace = 3;

// The line with its first word, the routine written, replaced by another routine's name;
// "" when the line does not begin with the routine's name.
std::string WithRoutineRenamed(const std::string& line, const std::string& written, const std::string& used) {
  const std::string text = Trim(line);
  if (!StartsWithWord(UCase(text), written)) return "";
  return used + text.substr(written.size());
}

// When optimising, the program's SerialPrintNumber and SerialNewLine call serial.h's
// compact forms, which send each digit as it is found and pass bytes in W. The compact
// SerialPrintNumber leaves NumberText alone, so a program that reads NumberText keeps
// the routine that fills it.
void UseCompactSerialRoutines(CompilerState& s) {
  const bool keepPrint = ProgramNames(s, "NUMBERTEXT") || ProgramDeclares(s, "SERIALPRINTNUMBER");
  const bool keepNewLine = ProgramDeclares(s, "SERIALNEWLINE");
  RewriteLines(s, true, [keepPrint, keepNewLine](const std::string& line) {
    for (const auto& [written, used] : {std::pair<const char*, const char*>{"SERIALPRINTNUMBER", "SYSSERIALPRINTWORD"},
                                        {"SERIALNEWLINE", "SYSSERIALNEWLINE"}}) {
      if (std::string(written) == "SERIALPRINTNUMBER" ? keepPrint : keepNewLine) continue;
      const std::string renamed = WithRoutineRenamed(line, written, used);
      if (!renamed.empty()) return renamed;
    }
    return line;
  });
}

// ---- peripherals of the library routines --------------------------------------------------

// The routines of one peripheral: their names begin with one of the prefixes; the
// peripheral is one of the chip model's (compiler/chip/peripherals.h), by its define.
struct RoutineFamily {
  std::vector<std::string> prefixes;  // routine names, in capitals
  const char* define;
};

const std::vector<RoutineFamily>& Families() {
  static const std::vector<RoutineFamily> list = {
      {{"SERIAL", "SYSSERIAL"}, "HW_USART"},
      {{"ADC", "SYSADC"}, "HW_ADC"},
      {{"EEPROM", "SYSEEPROM"}, "HW_EEPROM"},
  };
  return list;
}

const Peripheral& ModuleOf(const RoutineFamily& f) { return *FindPeripheral(f.define); }

bool HasPeripheral(const CompilerState& s, const RoutineFamily& f) { return ChipHas(s.Chip, ModuleOf(f)); }

// The peripheral a library routine needs, nullptr when none.
const RoutineFamily* PeripheralOf(const CompilerState& s, int row, const std::string& name) {
  if (row < 1 || row > s.Subroutines.Count()) return nullptr;
  if (!IsLibraryFile(s, s.Subroutines.At(row).file)) return nullptr;
  std::string upper = UCase(name);
  if (Left(upper, 3) == "FN_") upper = upper.substr(3);  // a function's label
  for (const RoutineFamily& p : Families())
    for (const std::string& prefix : p.prefixes)
      if (Left(upper, static_cast<int>(prefix.size())) == prefix) return &p;
  return nullptr;
}

bool ChipHasUsart(const CompilerState& s) { return HasPeripheral(s, Families().front()); }

bool IsCompiledSerialStart(const std::string& line) { return FindWord(line, "SYSSERIALSTART") > 0; }

// True when a line of the program's own holds a SerialStart, which CompileSerialStarts
// has reported on a chip without a USART.
bool HasSerialStart(const CompilerState& s) { return AnyOwnLine(s, IsCompiledSerialStart); }

// A call line as the program wrote it: without the " call " the passes put in front.
std::string AsWritten(const std::string& line) {
  const std::string text = Trim(line);
  return StartsWithWord(UCase(text), "CALL") ? Trim(text.substr(4)) : text;
}

bool NamesRoutine(const std::string& line, const std::string& name) {
  return FindWord(line, name) > 0;
}

// A line of the program's own: in the main program (inSub false) or the SUB store.
struct UseSite {
  bool inSub = false;
  int index = 0;  // 0: none
  bool operator<(const UseSite& o) const { return inSub != o.inSub ? !inSub : index < o.index; }
};

// The first line of the program's own that names the routine (the main program, then
// the SUBs of files that are not the library's).
UseSite FirstUse(const CompilerState& s, const std::string& name) {
  for (int i = 1; i <= s.ProgramLineCount; i++)
    if (NamesRoutine(s.ProgramLines.Get(i), name) && !IsLibraryFile(s, s.ProgramLines.OriginAt(i).file))
      return {false, i};
  for (int i = 1; i <= s.SubroutineLineCount; i++)
    if (NamesRoutine(s.SubroutineLines.Get(i), name) && !IsLibraryFile(s, s.SubroutineLines.OriginAt(i).file))
      return {true, i};
  return {};
}

// A function is found by its use, the line after the call of its FN_ label.
std::string UsedName(const std::string& label) {
  std::string plain = Trim(label);
  if (Left(UCase(plain), 3) == "FN_") plain = plain.substr(3);
  return plain;
}

// Points the current origin at the site; returns its line.
std::string PointAt(CompilerState& s, const UseSite& site) {
  if (site.inSub) SetCurrentSubroutineLine(s, site.index);
  else SetCurrentLine(s, site.index);
  return site.inSub ? s.SubroutineLines.Get(site.index) : s.ProgramLines.Get(site.index);
}

// Reports the peripheral at the site.
void ReportMissing(CompilerState& s, const RoutineFamily& p, const UseSite& site) {
  const std::string line = PointAt(s, site);
  AddError(s, "The " + s.ChipName + " has no " + ModuleOf(p).name + " (" + WrittenStatement(s, AsWritten(line)) + ")");
  s.CurrentOrigin = {};
}

// The first use of a library routine whose name begins with prefix (after FN_).
UseSite FirstUseOfRoutines(const CompilerState& s, const std::string& prefix) {
  UseSite first;
  for (const RequiredRoutine& entry : s.Subroutines.Required()) {
    const std::string& name = entry.label;
    const int row = entry.row;
    if (row < 1 || row > s.Subroutines.Count() || !IsLibraryFile(s, s.Subroutines.At(row).file)) continue;
    if (Left(UCase(UsedName(name)), static_cast<int>(prefix.size())) != prefix) continue;
    const UseSite site = FirstUse(s, UsedName(name));
    if (site.index != 0 && (first.index == 0 || site < first)) first = site;
  }
  return first;
}

// ---- software serial ----------------------------------------------------------------------

constexpr int kShortestSoftBit = 14;   // cycles: the sending loop's own 10 and a delay of 4
constexpr int kLongestSoftBit = 4590;  // the stop bit's delay: 255 turns of 18 cycles


// The bit time that softserial.h's script worked out must lie within what its delay
// loops can make; reported at the first line that uses a software serial routine.
void CheckSoftSerialTiming(CompilerState& s) {
  const UseSite first = FirstUseOfRoutines(s, "SOFTSERIAL");
  if (first.index == 0) return;
  const int bit = ValInt(DefineValue(s, "SYSSOFTBIT"));
  if (bit >= kShortestSoftBit && bit <= kLongestSoftBit) return;
  const std::string baud = DefineValue(s, "SOFTSERIALBAUD");
  const std::string line = PointAt(s, first);
  AddError(s, "SoftSerialBaud " + baud + ": one bit would last " + IntText(bit) + " instruction cycles at " +
                  ClockText(s) + " MHz; software serial times bits of " +
                  IntText(kShortestSoftBit) + " to " + IntText(kLongestSoftBit) + " cycles (" +
                  WrittenStatement(s, AsWritten(line)) + ")");
  s.CurrentOrigin = {};
}

// ---- converters adc.h knows -----------------------------------------------------------

// adc.h sets the channel up in one of the ways it knows for the chip (SysADCGoBit names
// the chip's GO bit); a chip with a converter of another kind is reported.
void CheckConverterKnown(CompilerState& s) {
  if (!DefineValue(s, "SYSADCGOBIT").empty()) return;
  const UseSite first = FirstUseOfRoutines(s, "ADC");
  if (first.index == 0) return;
  const std::string line = PointAt(s, first);
  AddError(s, "The ADC routines do not know the analog-to-digital converter of the " + s.ChipName +
                  " yet: they read the 16F87x(A), 16F88, 16F88x, 16F677 to 16F690, 12F675, 12F683 and 16F676 (" +
                  WrittenStatement(s, AsWritten(line)) + ")");
  s.CurrentOrigin = {};
}

// ---- PWMStart with a constant frequency ----------------------------------------------------

bool IsPwmStart(const std::string& line) { return StartsWithWord(UCase(Trim(line)), "PWMSTART"); }

// Whether the chip has the CCP module of the channel (1 or 2).
bool HasCcpChannel(const CompilerState& s, int channel) {
  const Peripheral* module = FindPeripheral(channel == 1 ? "HW_CCP1" : "HW_CCP2");
  return module && ChipHas(s.Chip, *module);
}

// A PWMStart written in place costs about ten words, a call of SysPWMPeriod seven and
// the routine six: in place is smaller up to three PWMStarts.
constexpr int kMostPwmStartsInPlace = 3;

// The channel (1 or 2) of a PWM statement's arguments when it is a constant one of a
// module the chip has, else 0; rest is the text after the channel's comma.
int ConstantCcpChannel(const CompilerState& s, const std::string& arguments, std::string& rest) {
  const size_t comma = arguments.find(',');
  if (comma == std::string::npos) return 0;
  const std::string channel = Trim(arguments.substr(0, comma));
  rest = Trim(arguments.substr(comma + 1));
  if (!IsConstant(channel)) return 0;
  const int number = ValInt(channel);
  return (number == 1 || number == 2) && HasCcpChannel(s, number) ? number : 0;
}

// The line's replacement, none to leave it to the library's PWMStart: with a constant
// channel of a module the chip has and a constant frequency, PR2 and T2CON are worked out
// here and written in place (inPlace) followed by the channel's duty of 0, or passed to
// SysPWMPeriod.
std::vector<std::string> PwmStartCall(const CompilerState& s, const std::string& line, bool inPlace) {
  std::string frequency;
  const int number = ConstantCcpChannel(s, Trim(Trim(line).substr(8)), frequency);
  if (number == 0 || !IsConstant(frequency)) return {};
  const std::string cycles = DefineValue(s, "PWMCYCLESPERSECOND");
  if (cycles.empty() || !IsConstant(cycles)) return {};
  const double hertz = Val(frequency);
  if (hertz < 1 || hertz > 65535 || hertz != std::floor(hertz)) return {};
  const PwmPeriod period = ChoosePwmPeriod(ValInt(cycles), static_cast<int>(hertz));
  if (inPlace)
    return {"PR2 = " + IntText(period.pr2), "T2CON = " + IntText(period.t2con), "SYSPWMDUTY" + IntText(number) + " 0"};
  return {"SYSPWMPERIOD " + IntText(number) + ", " + IntText(period.pr2) + ", " + IntText(period.t2con)};
}

bool IsPwmDuty(const std::string& line) { return StartsWithWord(UCase(Trim(line)), "PWMDUTY"); }

// PWMDuty of a constant channel of a module the chip has calls the channel's own
// routine with the duty; "" leaves the line to PWMDuty.
std::string PwmDutyCall(const CompilerState& s, const std::string& line) {
  std::string duty;
  const int number = ConstantCcpChannel(s, Trim(Trim(line).substr(7)), duty);
  if (number == 0 || duty.empty()) return "";
  return "SYSPWMDUTY" + IntText(number) + " " + duty;
}

// ---- ADCRead8 of a constant channel ---------------------------------------------------------

bool HasDefine(const CompilerState& s, const std::string& name) {
  return s.Constants.FindNoCase(name) != 0;
}

// ADCON1 and ADCON0 for a left-justified read of the channel on the chips whose ADCON1
// chooses groups of analog pins, the values SysADCConvert (include/lowlevel/adc.h) makes.
std::pair<int, int> GroupedAdcSetup(const CompilerState& s, int channel) {
  int pins = 0;
  if (channel == 0) pins = 14;
  else if (channel == 1 || channel == 3) pins = 4;
  else if (channel == 2 || channel == 4) pins = 2;
  const int adcon1 = (pins + ValInt(DefineValue(s, "SYSADCCON1CLOCK"))) & 0xFF;
  const int adcon0 = (channel * 8 + ValInt(DefineValue(s, "SYSADCCON0CLOCK")) + 1) & 0xFF;
  return {adcon1, adcon0};
}

bool InsideString(const std::string& line, size_t position) {
  size_t quotes = 0;
  for (size_t k = 0; k < position && k < line.size(); k++)
    if (line[k] == '"') quotes++;
  return quotes % 2 == 1;
}

// The line with each ADCRead8(constant channel) replaced by SysADCRead8Fixed(ADCON1,
// ADCON0).
std::string WithFixedAdcReads(const CompilerState& s, const std::string& line) {
  std::string text = line;
  int start = 1;
  while (int found = FindWord(text, "ADCREAD8", start)) {
    const size_t name = static_cast<size_t>(found - 1);
    start = found + 8;
    size_t open = name + 8;
    while (open < text.size() && text[open] == ' ') open++;
    if (open >= text.size() || text[open] != '(' || InsideString(text, name)) continue;
    const size_t close = text.find(')', open);
    if (close == std::string::npos) continue;
    const std::string channel = Trim(text.substr(open + 1, close - open - 1));
    if (channel.find('(') != std::string::npos || !IsConstant(channel)) continue;
    const double number = Val(channel);
    if (number < 0 || number > 255 || number != std::floor(number)) continue;
    const auto [adcon1, adcon0] = GroupedAdcSetup(s, static_cast<int>(number));
    const std::string call = "SYSADCREAD8FIXED(" + IntText(adcon1) + ", " + IntText(adcon0) + ")";
    text = text.substr(0, name) + call + text.substr(close + 1);
    start = static_cast<int>(name + call.size()) + 1;
  }
  return text;
}

// A variable's name: a letter or "_" first, then letters, digits and "_".
bool IsVariableName(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!ContinuesWord(c)) return false;
  return true;
}

// NAME = SysADCRead8Fixed(ADCON1, ADCON0) as the registers written in place, the
// conversion and NAME = ADRESH; none for another line.
std::vector<std::string> AdcReadInPlace(const std::string& line) {
  const std::string text = Trim(line);
  const size_t equals = text.find('=');
  if (equals == std::string::npos || text.back() != ')') return {};
  const std::string target = Trim(text.substr(0, equals));
  const std::string value = Trim(text.substr(equals + 1));
  const std::string call = "SYSADCREAD8FIXED(";
  if (!IsVariableName(target) || value.compare(0, call.size(), call) != 0) return {};
  const std::string arguments = value.substr(call.size(), value.size() - call.size() - 1);
  const size_t comma = arguments.find(',');
  if (comma == std::string::npos || arguments.find_first_of("()") != std::string::npos) return {};
  return {"ADCON1 = " + Trim(arguments.substr(0, comma)), "ADCON0 = " + Trim(arguments.substr(comma + 1)), "SYSADCGO",
          target + " = ADRESH"};
}

}  // namespace

PwmPeriod ChoosePwmPeriod(long cyclesPerSecond, int frequency) {
  // The same steps as PWMStart's at run time: a 24-bit quotient, clamped to 4096 cycles
  // (0 becomes 1), then the prescaler from the period less one and the rounded division.
  long cycles = (cyclesPerSecond & 0xFFFFFF) / frequency;
  if (cycles >= 4096) cycles = 4096;
  if (cycles == 0) cycles = 1;
  const long highOfLess = (cycles - 1) >> 8;
  PwmPeriod period;
  if (highOfLess >= 4) {
    period.t2con = 6;
    cycles = (cycles + 8) >> 4;
  } else if (highOfLess != 0) {
    period.t2con = 5;
    cycles = (cycles + 2) >> 2;
  }
  period.pr2 = static_cast<int>((cycles - 1) & 0xFF);
  return period;
}


void CompilePwmStarts(CompilerState& s) {
  if (!s.Optimise) return;
  // A program's own PWMDuty is what PWMStart's duty of 0 calls, through SysPWMPeriod.
  const bool ownDuty = ProgramDeclares(s, "PWMDUTY");
  const bool inPlace = CountLines(s, IsPwmStart) <= kMostPwmStartsInPlace && !ownDuty;
  ExpandLines(s, false, [&s, inPlace, ownDuty](const std::string& line) {
    if (IsPwmStart(line)) return PwmStartCall(s, line, inPlace);
    const std::string call = IsPwmDuty(line) && !ownDuty ? PwmDutyCall(s, line) : "";
    return call.empty() ? std::vector<std::string>{} : std::vector<std::string>{call};
  });
}

void CompileConstantAdcReads(CompilerState& s) {
  if (!s.Optimise || !HasDefine(s, "SYSADCGROUPS") || !HasDefine(s, "HW_ADC")) return;
  ExpandLines(s, true, [&s](const std::string& line) {
    const std::string fixed = WithFixedAdcReads(s, line);
    if (fixed == line) return std::vector<std::string>{};
    std::vector<std::string> inPlace = AdcReadInPlace(fixed);
    return inPlace.empty() ? std::vector<std::string>{fixed} : inPlace;
  });
}

BaudSetting ChooseBaud(double clockMHz, double baud) {
  BaudSetting best;
  best.error = 1e9;
  const double fosc = clockMHz * 1e6;
  for (bool high : {true, false}) {
    const double divisor = high ? 16 : 64;
    int n = static_cast<int>(std::lround(fosc / (divisor * baud))) - 1;
    if (n < 0) n = 0;
    if (n > 255) n = 255;
    const double actual = fosc / (divisor * (n + 1));
    const double error = std::fabs(actual - baud) / baud;
    if (error < best.error - 1e-12) best = {n, high, actual, error};
  }
  return best;
}

void CompileSerialStarts(CompilerState& s) {
  const bool inPlace = s.Optimise && CountLines(s, IsSerialStartLine) <= kMostSerialStartsInPlace;
  ExpandLines(s, false, [&s, inPlace](const std::string& line) {
    return IsSerialStartLine(line) ? SerialStartCall(s, line, inPlace) : std::vector<std::string>{};
  });
  if (s.Optimise && ChipHasUsart(s)) UseCompactSerialRoutines(s);
}

void CheckHardwareRoutines(CompilerState& s) {
  // Each missing peripheral: the first line of the program that uses one of its routines.
  std::map<const RoutineFamily*, UseSite> missing;
  for (int r = 1; r <= s.Subroutines.RequiredCount(); r++) {
    const std::string name = s.Subroutines.RequiredAt(r).label;
    const RoutineFamily* p = PeripheralOf(s, s.Subroutines.RequiredAt(r).row, Trim(name));
    if (!p || HasPeripheral(s, *p)) continue;
    // Its body names registers the chip lacks: it stays out (an empty routine).
    s.Subroutines.LeaveOutBody(r);
    const UseSite site = FirstUse(s, UsedName(name));
    if (site.index == 0) continue;  // called by other routines only
    auto found = missing.find(p);
    if (found == missing.end() || site < found->second) missing[p] = site;
  }
  CheckSoftSerialTiming(s);
  if (!missing.count(&Families()[1])) CheckConverterKnown(s);  // Families()[1] is the ADC
  // A SerialStart on a chip without a USART was reported as it was compiled.
  if (HasSerialStart(s)) missing.erase(&Families().front());
  for (const RoutineFamily& p : Families()) {
    auto found = missing.find(&p);
    if (found != missing.end()) ReportMissing(s, p, found->second);
  }
}

}  // namespace kestrel
