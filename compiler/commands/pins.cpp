// Pin and register commands: POT and PULSEOUT are rewritten into BASIC for the later
// passes; DIR, SET and ROTATE become PIC instructions.
#include <algorithm>
#include <string>
#include <vector>

#include "compiler/chip/otherchips.h"
#include "compiler/chip/variables.h"
#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// Turns a line that cannot be compiled into a comment, after reporting it.
void RejectLine(CompilerState& s, int L, const std::string& message) {
  AddError(s, message);
  s.ProgramLines[L] = ";" + s.ProgramLines[L];
}

// ---- POT and PULSEOUT --------------------------------------------------------------------

// POT pin, variable: discharge the capacitor for 5 ms, then count in 100 us steps until
// the pin reads high (at most 255).
std::vector<std::string> PotLines(const std::string& pin, const std::string& variable, const std::string& n) {
  return {"DIR " + pin + " OUT",
          "SET " + pin + " 0",
          "WAIT 5 MS",
          "DIR " + pin + " IN",
          variable + "=0",
          "DO WHILE " + pin + " OFF",
          variable + "=" + variable + "+1",
          "IF " + variable + " = 255 THEN",
          "GOTO ENDPOT" + n,
          "END IF",
          "WAIT 10 10US",
          "LOOP",
          "ENDPOT" + n};
}

int CompilePotLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  std::string line = s.ProgramLines[L];
  std::string argument = Mid(line, 5);
  int comma = InStr(argument, ",");
  std::string pin = comma > 0 ? Trim(Left(argument, comma - 1)) : "";
  std::string variable = comma > 0 ? Trim(Mid(argument, comma + 1)) : "";
  if (pin.empty() || variable.empty()) {
    RejectLine(s, L, "POT needs a pin and a variable (POT pin, variable)! Command:" + line);
    return L;
  }
  // The pin's register is checked here: the DIR lines POT becomes would each report it.
  const int dot = InStr(pin, ".");
  const std::string port = dot > 0 ? Trim(Left(pin, dot - 1)) : pin;
  if (IsRegisterOfOtherChip(s, port)) {
    ReportMissingRegister(s, port, line);
    s.ProgramLines[L] = ";" + line;
    return L;
  }
  std::string n = IntText(++s.PotCount);
  s.FoundCount++;
  return L + ReplaceLineBy(s, L, PotLines(pin, variable, n)) - 1;
}

int CompilePulseOutLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  std::string line = s.ProgramLines[L];
  std::string argument = Trim(Mid(line, 10));
  int comma = InStr(argument, ",");
  std::string pin = comma > 0 ? RTrim(Left(argument, comma - 1)) : "";
  std::string length = comma > 0 ? LTrim(Mid(argument, comma + 1)) : "";
  if (pin.empty() || length.empty()) {
    RejectLine(s, L, "PULSEOUT needs a pin and a length (PULSEOUT pin, length unit)! Command:" + line);
    return L;
  }
  s.FoundCount++;
  return L + ReplaceLineBy(s, L, {"SET " + pin + " 1", "WAIT " + length, "SET " + pin + " 0"}) - 1;
}

// ---- DIR -----------------------------------------------------------------------------------

std::string LoadValue(const std::string& value) {
  return IsConstant(value) ? " movlw " + value : " movf " + value + ",W";
}

// DIR port.bit IN / OUT.
void CompileDirPin(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  std::string line = s.ProgramLines[L];
  if (Contains(UCase(line), "PORT")) {
    Replace(line, "PORT", "");
    Replace(line, ".", "");
  }
  int blank = InStr(line, " ");
  int nextBlank = InStr(line, " ", blank + 1);
  std::string pin = nextBlank > 0 ? Mid(line, blank + 1, nextBlank - blank - 1) : Mid(line, blank + 1);
  Replace(pin, ".", "");
  Replace(pin, "PORT", "");

  bool gpio = Left(UCase(pin), 4) == "GPIO";
  if (pin.size() > 2 && !gpio) {
    AddError(s, "Invalid port specified! Command: " + line);
    s.ProgramLines[L] = ";" + line;
    return;
  }
  std::string upper = UCase(line);
  std::string instruction;
  if (Contains(upper, "IN")) instruction = " bsf ";
  if (Contains(upper, "OUT")) instruction = " bcf ";
  if (instruction.empty())
    AddError(s, "Port direction not specified in a format the compiler understands! (" + line + ")");

  std::string tris = gpio ? "TRISIO" : "TRIS" + Left(pin, 1);
  std::string bit = gpio ? Mid(pin, 5) : Mid(pin, 2);
  const std::string port = gpio ? "GPIO" : "PORT" + UCase(Left(pin, 1));
  if (IsRegisterOfOtherChip(s, tris)) {
    ReportMissingRegister(s, port, s.ProgramLines[L]);
    s.ProgramLines[L] = ";" + s.ProgramLines[L];
    return;
  }
  AddVariableName(s, tris);
  if (bit.empty() && !instruction.empty()) {
    // A port without a bit number (DIR PORTB OUT) sets the whole port: the bit form
    // would leave an instruction without its bit. Where the register holds other bits
    // than the directions (PSPMODE in the 16F877A's TRISE), only the direction bits change.
    const bool in = instruction == " bsf ";
    const DirectionBits bits = DirectionBitsOf(s.Chip, tris);
    if (bits.mask != 0 && bits.otherBits) {
      s.ProgramLines[L] = " movlw " + IntText(in ? bits.mask : 0xFF & ~bits.mask);
      InsertLine(s, (in ? " iorwf " : " andwf ") + tris + ",F", L + 1);
      return;
    }
    s.ProgramLines[L] = in ? " movlw 255" : " movlw 0";
    InsertLine(s, " movwf " + tris, L + 1);
    return;
  }
  s.ProgramLines[L] = instruction + tris + "," + bit;
}

bool ChipHasRegister(const CompilerState& s, const std::string& name) {
  for (int r = 1; r <= s.ChipRegisterCount; r++)
    if (UCase(s.ChipRegisters(r, 1)) == name) return true;
  return false;
}

// DIR value (10 and 12 families) or DIR port value (16 family); returns the last line.
int CompileDirPort(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  std::string line = s.ProgramLines[L];
  std::string family = Left(s.ChipName, 2);
  std::string argument = Mid(line, 5);
  if (family == "10" || family == "12") {
    if (Trim(argument).empty()) {
      RejectLine(s, L, "DIR needs a value! Command:" + line);
      return L;
    }
    s.ProgramLines[L] = LoadValue(argument);
    // A chip with a TRISIO register (the 14-bit 12F6xx) is set through it: there the tris
    // instruction is not to be used and leaves the pins as they were. The baseline chips
    // have only the instruction, which takes its register alone (gpasm rejects a
    // destination).
    InsertLine(s, ChipHasRegister(s, "TRISIO") ? " movwf TRISIO" : " tris GPIO", L + 1);
    AddVariableName(s, "TRISIO");
    return L + 1;
  }
  if (family != "16") {
    RejectLine(s, L, "DIR of a whole port is not supported on chip " + s.ChipName + "! Command:" + line);
    return L;
  }
  int blank = InStr(argument, " ");
  std::string value = blank > 0 ? Mid(argument, blank + 1) : "";
  std::string port = blank > 0 ? Left(argument, blank - 1) : argument;
  Replace(port, "PORT", "");
  if (port.size() > 2) {
    AddError(s, "Invalid port specified! Command: " + line);
    s.ProgramLines[L] = ";" + line;
    return L;
  }
  if (Trim(value).empty()) {
    RejectLine(s, L, "DIR needs a port and a value (DIR port value)! Command:" + line);
    return L;
  }
  if (IsRegisterOfOtherChip(s, "TRIS" + port)) {
    ReportMissingRegister(s, "PORT" + UCase(port), line);
    s.ProgramLines[L] = ";" + line;
    return L;
  }
  s.ProgramLines[L] = LoadValue(value);
  InsertLine(s, " movwf TRIS" + port, L + 1);
  AddVariableName(s, "TRIS" + Left(port, 1));
  return L + 1;
}

// ---- SET and ROTATE ----------------------------------------------------------------------

void CompileSetLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  const std::string line = s.ProgramLines[L];
  int dot = InStr(line, ".");
  if (dot == 0) {
    AddError(s, "Missing . in SET command! Command:" + line);
    return;
  }
  int firstBlank = InStr(line, " ");
  int secondBlank = InStr(line, " ", firstBlank + 1);
  int bitEnd = InStr(line, " ", dot + 1);
  std::string variable = UCase(Mid(line, firstBlank + 1, dot - firstBlank - 1));
  std::string bit = bitEnd > 0 ? Mid(line, dot + 1, bitEnd - dot - 1) : Mid(line, dot + 1);
  std::string value = secondBlank > 0 ? Trim(Mid(line, secondBlank + 1)) : "";
  if (Trim(bit).empty()) {
    AddError(s, "Missing bit number in SET command! Command:" + line);
    return;
  }
  if (value.empty()) {
    AddError(s, "Missing value in SET command! Command:" + line);
    return;
  }
  std::string instruction = value[0] == '0' ? " bcf " : " bsf ";
  if (Val(bit) > (VariableType(s, variable) == "LONG" ? 31 : 15)) {
    RejectLine(s, L, "No bit " + bit + " in " + variable + "! Command:" + line);
    return;
  }
  if (Val(bit) > 7) {  // a bit of a higher byte; a bit that is no number stays as written
    int number = ValInt(bit);
    variable = BitByteName(variable, number);
    bit = IntText(number);
  }
  s.ProgramLines[L] = instruction + variable + "," + bit;
  AddVariableName(s, variable);
  s.FoundCount++;
}

// Returns the position of the ROTATE line's last instruction.
int CompileRotateLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  std::string upper = UCase(s.ProgramLines[L]);
  int first = InStr(upper, " ");
  int second = InStr(upper, " ", first + 1);
  std::string variable = second > 0 ? Mid(upper, first + 1, second - first - 1) : Mid(upper, first + 1);
  std::string direction = second > 0 ? Mid(upper, second + 1) : "";
  if (Trim(variable).empty() || Trim(direction).empty()) {
    RejectLine(s, L, "ROTATE needs a variable and a direction (LEFT or RIGHT)! Command:" + s.ProgramLines[L]);
    return L;
  }
  AddVariableName(s, variable);
  s.FoundCount++;
  // Every byte of a word, INTEGER or LONG goes through the carry: to the left from the
  // low byte up, to the right from the top byte down, so each carries into the next.
  // Another direction word rotates the low byte right, as it always has.
  const bool left = direction == "LEFT";
  std::vector<std::string> bytes = {variable};
  if (left || direction == "RIGHT")
    for (const std::string& suffix : HigherByteSuffixes(s.Variables.TypeOf(variable))) bytes.push_back(variable + suffix);
  if (!left) std::reverse(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  for (const std::string& byte : bytes) lines.push_back((left ? " rlf " : " rrf ") + byte + ",F");
  return L + ReplaceLineBy(s, L, lines) - 1;
}

}  // namespace

void CompilePots(CompilerState& s) {
  s.FoundCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++)
    if (s.ProgramLines.StatementAt(L).IsCall("POT")) L = CompilePotLine(s, L);
}

void CompilePulseOuts(CompilerState& s) {
  s.FoundCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++)
    if (s.ProgramLines.StatementAt(L).IsCall("PULSEOUT")) L = CompilePulseOutLine(s, L);
}

void CompileDirs(CompilerState& s) {
  s.FoundCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++) {
    if (!s.ProgramLines.StatementAt(L).IsCall("DIR")) continue;
    s.FoundCount++;
    std::string upper = UCase(s.ProgramLines[L]);
    if (Contains(upper, "IN") || Contains(upper, "OUT"))
      CompileDirPin(s, L);
    else
      L = CompileDirPort(s, L);
  }
}

void CompileSets(CompilerState& s) {
  s.FoundCount = 0;
  const int lineCount = s.ProgramLineCount;
  for (int L = 1; L <= lineCount; L++)
    if (s.ProgramLines.StatementAt(L).IsCall("SET")) CompileSetLine(s, L);
}

void CompileRotates(CompilerState& s) {
  s.FoundCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++)
    if (s.ProgramLines.StatementAt(L).IsCall("ROTATE")) L = CompileRotateLine(s, L);
}

}  // namespace kestrel
