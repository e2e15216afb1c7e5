// Reads simulation case files, runs them through kestrel, gpasm and gpsim, and registers
// every file under tests/cases/ as one test.
#include "tests/support/cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace bench {

namespace {

// Carriage return counts as blank, so a line that std::getline took from a CRLF file compares like
// one from an LF file. Text made only of such characters gives "".
std::string TrimText(const std::string& text) {
  size_t a = text.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = text.find_last_not_of(" \t\r");
  return text.substr(a, b - a + 1);
}

std::string UpperText(std::string text) {
  // std::toupper is undefined for negative values, and a plain char above 127 may be negative,
  // hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "12", "0x1F", "0b101"; false when the text is no such number.
bool ReadNumber(const std::string& text, long& value) {
  std::string t = TrimText(text);
  int base = 10;
  std::string digits = t;
  // The prefix is cut off and sets the base: "0x1F" is read as "1F" in base 16, giving 31, and
  // "0b101" as "101" in base 2, giving 5. A bare "0x" is too short for this branch, stays decimal
  // and fails below because only its "0" is used.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) base = 16, digits = t.substr(2);
  else if (t.size() > 2 && t[0] == '0' && (t[1] == 'b' || t[1] == 'B')) base = 2, digits = t.substr(2);
  if (digits.empty()) return false;
  try {
    size_t used = 0;
    value = std::stol(digits, &used, base);
    // std::stol stops quietly at the first character it can't use, so "12abc" would pass as 12
    // without this check. Text with no digits and values out of range throw and end in the catch.
    // Callers must look at the result before they use value.
    return used == digits.size();
  } catch (...) {
    return false;
  }
}

// Runs of blanks and tabs become one blank, as gpasm reads them.
std::string Collapse(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool blank = c == ' ' || c == '\t';
    // A tab has already been stored as a blank, so looking at the last stored character catches
    // mixed runs too. Line ends are kept, and a leading run still leaves one blank.
    if (blank && !out.empty() && out.back() == ' ') continue;
    out += blank ? ' ' : c;
  }
  return out;
}

// An operator outside the six compares as false, so a check with a bad operator fails instead of
// passing unnoticed.
bool Compare(long actual, const std::string& op, long expected) {
  if (op == "=") return actual == expected;
  if (op == "<>") return actual != expected;
  if (op == "<") return actual < expected;
  if (op == "<=") return actual <= expected;
  if (op == ">") return actual > expected;
  if (op == ">=") return actual >= expected;
  return false;
}

// "NAME OP VALUE" with OP one of = <> < <= > >=.
bool SplitComparison(const std::string& text, std::string& name, std::string& op, long& value) {
  size_t at = text.find_first_of("=<>");
  if (at == std::string::npos) return false;
  // The operator is the whole run of comparison characters: "X <= 5" gives "X", "<=" and 5. Runs
  // such as "==" or "=<" are taken whole as well and then rejected by the list below.
  size_t end = text.find_first_not_of("=<>", at);
  if (end == std::string::npos) return false;
  name = TrimText(text.substr(0, at));
  op = text.substr(at, end - at);
  if (op != "=" && op != "<>" && op != "<" && op != "<=" && op != ">" && op != ">=") return false;
  return !name.empty() && ReadNumber(text.substr(end), value);
}

// "text" with \r \n \t \\ \" and \xNN; false when it is not such a quoted text.
bool ReadQuoted(const std::string& written, std::string& text) {
  const std::string t = TrimText(written);
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  text.clear();
  // The loop bounds leave out the opening and the closing quote.
  for (size_t i = 1; i + 1 < t.size(); i++) {
    if (t[i] != '\\') {
      text += t[i];
      continue;
    }
    // Steps to the character after the backslash. If that is the closing quote, as in "abc\", the
    // escape is incomplete and the text is refused.
    if (++i + 1 > t.size() - 1) return false;
    char c = t[i];
    if (c == 'r') text += '\r';
    else if (c == 'n') text += '\n';
    else if (c == 't') text += '\t';
    else if (c == '\\' || c == '"') text += c;
    else if (c == 'x' && i + 2 < t.size() - 1 && std::isxdigit(static_cast<unsigned char>(t[i + 1])) &&
             std::isxdigit(static_cast<unsigned char>(t[i + 2]))) {
      // Both hex digits were checked to lie before the closing quote, so std::stoi can't throw
      // here. "\x41" becomes the single byte 65, and the index then skips the two digits.
      text += static_cast<char>(std::stoi(t.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else return false;
  }
  return true;
}

// The text shown with its control characters escaped, for messages.
std::string Escaped(const std::string& text) {
  std::string out;
  // Going through unsigned char keeps bytes above 127 positive, so they land in the hex branch as
  // two digits, for example 0xE9 as \xE9.
  for (unsigned char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else out += static_cast<char>(c);
  }
  return "\"" + out + "\"";
}

// The clock of the program's first #CHIP line outside #IFDEF blocks (the one that
// counts), in Hz; 0 when it has none.
double ChipClockHz(const std::string& source) {
  static const std::regex chip(R"(^[ \t]*#chip[ \t]+[^,]+,[ \t]*([0-9.]+))", std::regex::icase);
  std::istringstream in(source);
  std::string line;
  int depth = 0;
  while (std::getline(in, line)) {
    // Seven characters are enough for the prefix tests below, which makes the directive names
    // match in either case and after any indentation.
    const std::string word = UpperText(TrimText(line)).substr(0, 7);
    if (word.rfind("#IFDEF", 0) == 0) depth++;
    else if (word.rfind("#ENDIF", 0) == 0 && depth > 0) depth--;
    std::smatch m;
    // Only a line with a comma and a number after the chip matches; "#CHIP 16F84, 4" gives 4 * 1e6
    // = 4000000. A #CHIP line without a clock is passed over and the search goes on.
    if (depth == 0 && std::regex_search(line, m, chip)) return std::stod(m[1].str()) * 1e6;
  }
  return 0;
}

// The bytes that the listening usart module printed while the program ran: gpsim shows
// them after "running..." and before the message of the breakpoint that stopped it.
std::string CapturedSerial(const std::string& output) {
  const std::string start = "running...\n";
  size_t from = output.find(start);
  if (from == std::string::npos) return "";
  from += start.size();
  size_t to = output.size();
  // A stop text that is absent gives npos, the largest size_t, so std::min keeps the earlier
  // bound. With neither present the capture runs to the end of the output.
  for (const char* stop : {"Hit a Breakpoint!", "cycle break:"}) to = std::min(to, output.find(stop, from));
  return output.substr(from, to - from);
}

// The script lines below create, configure and attach the module under this one name, so they must
// all use the same text.
const char* const kSerialModule = "serialmodule";

// '@serial PIN BAUD: a usart module whose receiver listens on the pin.
bool ParseSerialListen(const std::string& arg, double clockHz, std::vector<std::string>& setup) {
  std::istringstream in(arg);
  std::string pin;
  long baud = 0;
  // The script needs the clock as a frequency, so a program without a readable #CHIP clock makes
  // the directive fail; ParseCase then reports it as unreadable.
  if (!(in >> pin >> baud) || baud <= 0 || clockHz <= 0) return false;
  const std::string m = kSerialModule;
  // The order matters to gpsim: the library is loaded before the module is created from it, the
  // module exists before its attributes are set, and the node exists before the pin and the
  // receiver are attached to it.
  for (const std::string& line :
       {"frequency " + std::to_string(static_cast<long>(clockHz)), std::string("module library libgpsim_modules.so.0"),
        "module load usart " + m, m + ".rxbaud = " + std::to_string(baud), m + ".txbaud = " + std::to_string(baud),
        m + ".console = true", std::string("node serial_listen_node"),
        "attach serial_listen_node " + pin + " " + m + ".RXPIN"})
    setup.push_back(line);
  return true;
}

// '@serialsend PIN BAUD CYCLE "text" [every N]: the frames as level changes of a pin
// stimulus, one after another or each N cycles after the one before.
bool ParseSerialSend(const std::string& arg, double clockHz, std::vector<std::string>& setup) {
  std::istringstream in(arg);
  std::string pin, rest;
  long baud = 0, cycle = 0;
  if (!(in >> pin >> baud >> cycle) || baud <= 0 || clockHz <= 0) return false;
  std::getline(in, rest);
  long every = 0;
  // The last quote ends the text, so escaped quotes and the word "every" inside the text are not
  // mistaken for the tail.
  const size_t close = rest.rfind('"');
  if (close != std::string::npos) {
    std::istringstream tail(rest.substr(close + 1));
    std::string word;
    // The tail may be empty; otherwise it must start with "every" and a positive number.
    if (tail >> word && (word != "every" || !(tail >> every) || every <= 0)) return false;
    rest = rest.substr(0, close + 1);
  }
  std::string text;
  if (!ReadQuoted(rest, text)) return false;
  // A PIC instruction cycle takes four clock periods, so this is the length of one bit in cycles.
  // At 4 MHz and 9600 baud it is 1000000 / 9600, about 104.17.
  const double bit = clockHz / 4 / baud;
  std::vector<std::pair<long, int>> changes;
  double at = static_cast<double>(cycle);
  for (unsigned char byte : text) {
    const double frameStart = at;
    // A frame is a low start bit, eight data bits with the lowest first, and a high stop bit. 'A'
    // (0x41) gives 0, 1 0 0 0 0 0 1 0, 1.
    std::vector<int> levels = {0};
    for (int b = 0; b < 8; b++) levels.push_back((byte >> b) & 1);
    levels.push_back(1);
    for (int level : levels) {
      // Only the stored cycle is rounded; the running time keeps its fraction, so errors don't add
      // up over a long text. With bits of 104.17 cycles the fourth edge after the start falls at
      // 417, not at 4 * 104 = 416.
      changes.push_back({static_cast<long>(at + 0.5), level});
      at += bit;
    }
    at += bit;  // idle between frames
    // The next frame can't start before this one and its idle bit are over, so N only has an
    // effect above 11 bit times. At 104.17 cycles per bit that is about 1146: "every 1000" changes
    // nothing, "every 2000" starts frames 2000 cycles apart.
    if (every > 0) at = std::max(at, frameStart + static_cast<double>(every));
  }
  // An empty text produces no frames and is treated as an unreadable directive.
  if (changes.empty()) return false;
  // The pin starts at 1, the idle level of a serial line, so that the first start bit is a falling
  // edge. Period 0 sends the text once.
  for (const std::string& line : PinStimulus(pin, changes, 1, 0)) setup.push_back(line);
  return true;
}

// Returns true when e holds a complete check. False has two meanings, told apart by expectEnd:
// cleared, the directive was "noend"; still set, the text could not be read.
bool ParseExpectation(const std::string& body, Expectation& e, bool& expectEnd) {
  std::string upper = UpperText(body);
  if (upper == "NOEND") {
    expectEnd = false;
    return false;  // no check of its own
  }
  // Keywords are matched in the upper-case copy, but the text is cut from body at the same offset,
  // so the searched text keeps its case.
  if (upper.rfind("ASM ", 0) == 0) {
    e.kind = Expectation::kAsm;
    e.text = TrimText(body.substr(4));
    return !e.text.empty();
  }
  if (upper.rfind("ERROR ", 0) == 0) {
    e.kind = Expectation::kError;
    e.text = TrimText(body.substr(6));
    return !e.text.empty();
  }
  if (upper.rfind("WARNING ", 0) == 0) {
    e.kind = Expectation::kWarning;
    e.text = TrimText(body.substr(8));
    return !e.text.empty();
  }
  if (upper.rfind("SERIAL ", 0) == 0) {
    e.kind = Expectation::kSerial;
    return ReadQuoted(body.substr(7), e.text);
  }
  if (upper.rfind("WRITES ", 0) == 0) {
    e.kind = Expectation::kWrites;
    size_t eq = body.find('=');
    if (eq == std::string::npos) return false;
    e.name = TrimText(body.substr(7, eq - 7));
    // "WRITES PORTB = 1 2 0x03" gives the values 1, 2, 3. Nothing after the equals sign is valid
    // and demands that the register is not written at all.
    std::istringstream in(body.substr(eq + 1));
    std::string word;
    while (in >> word) {
      long v;
      if (!ReadNumber(word, v)) return false;
      e.values.push_back(static_cast<int>(v));
    }
    return !e.name.empty();
  }
  std::string rest = body;
  if (upper.rfind("WORD ", 0) == 0) {
    e.kind = Expectation::kWord;
    rest = body.substr(5);
  } else if (upper.rfind("INTEGER ", 0) == 0) {
    e.kind = Expectation::kInteger;
    rest = body.substr(8);
  } else if (upper.rfind("LONG ", 0) == 0) {
    e.kind = Expectation::kLong;
    rest = body.substr(5);
  }
  // The plain, word, integer and long forms all share this comparison; only the type word before
  // it has been cut off.
  if (!SplitComparison(rest, e.name, e.op, e.value)) return false;
  // For the multi-byte kinds the name is final. CYCLES and a bit number after a dot have a special
  // meaning only without a type word.
  if (e.kind == Expectation::kWord || e.kind == Expectation::kInteger || e.kind == Expectation::kLong) return true;
  if (UpperText(e.name) == "CYCLES") {
    e.kind = Expectation::kCycles;
    return true;
  }
  // "PORTB.3 = 1" becomes name PORTB and bit 3. Bits outside 0 to 7 are refused because the value
  // read is a single byte.
  size_t dot = e.name.find('.');
  if (dot != std::string::npos) {
    long bit;
    if (!ReadNumber(e.name.substr(dot + 1), bit) || bit < 0 || bit > 7) return false;
    e.kind = Expectation::kBit;
    e.bit = static_cast<int>(bit);
    e.name = e.name.substr(0, dot);
  }
  return true;
}

// A variable by its equ line, otherwise a special register of the chip.
long ReadNamed(const Run& r, const std::string& name) {
  // The variable is tried first, so a program variable hides a special register of the same name.
  // An unknown name ends as -1, which CheckOne turns into a failure.
  if (VariableAddress(r.compilation.asmText, name) >= 0) return r.Variable(name);
  return r.sim.Register(name);
}

// NAME and NAME_H as a signed 16-bit number.
std::optional<long> IntegerValue(const Run& r, const std::string& name) {
  const int word = r.Word(name);
  if (word < 0) return std::nullopt;
  // Values from 32768 up are negative in two's complement: 65535 gives -1 and 32768 gives -32768.
  // As -1 is a real value here, a missing variable is reported by an empty optional.
  return word >= 32768 ? word - 65536L : word;
}

// NAME, NAME_H, NAME_U and NAME_E as an unsigned 32-bit number.
std::optional<long> LongValue(const Run& r, const std::string& name) {
  long value = 0;
  const char* const suffixes[] = {"", "_H", "_U", "_E"};
  for (int k = 0; k < 4; k++) {
    const int byte = r.Variable(name + suffixes[k]);
    if (byte < 0) return std::nullopt;
    // The suffixes run from the lowest byte to the highest, so bytes 1, 2, 0, 0 give 1 + 2 * 256 =
    // 513. One unknown byte makes the whole number unknown.
    value |= static_cast<long>(byte) << (8 * k);
  }
  return value;
}

// Returns "" when the expectation holds, otherwise the reason for the message. Text, write-list
// and signed or 32-bit checks return from their own case; the others leave a number in actual,
// with -1 for unknown, for the common comparison at the end.
std::string CheckOne(const Run& r, const Expectation& e) {
  long actual = -1;
  switch (e.kind) {
    case Expectation::kError:
      return r.compilation.errorLog.find(e.text) != std::string::npos ? "" : "no error containing \"" + e.text + "\"";
    case Expectation::kWarning:
      return r.compilation.warnings.find(e.text) != std::string::npos ? "" : "no warning containing \"" + e.text + "\"";
    case Expectation::kAsm:
      // Both sides are collapsed, so the expected text need not copy the column spacing of the
      // .asm file. Upper and lower case still matter.
      return Collapse(r.compilation.asmText).find(Collapse(e.text)) != std::string::npos ? "" : "not in the .asm file";
    case Expectation::kSerial: {
      const std::string got = CapturedSerial(r.sim.output);
      return got == e.text ? "" : "the usart module received " + Escaped(got);
    }
    case Expectation::kWrites: {
      std::vector<int> got = r.sim.WritesTo(e.name);
      // The whole sequence must match: an additional write, a missing one or another order fails.
      if (got == e.values) return "";
      std::string list;
      for (int v : got) list += " " + std::to_string(v);
      return "writes to " + e.name + " were:" + (list.empty() ? " none" : list);
    }
    case Expectation::kCycles:
      actual = r.sim.cycles;
      break;
    case Expectation::kWord:
      actual = r.Word(e.name);
      break;
    case Expectation::kInteger:
    case Expectation::kLong: {
      const std::optional<long> value = e.kind == Expectation::kLong ? LongValue(r, e.name) : IntegerValue(r, e.name);
      if (!value) return "no value for " + e.name;
      return Compare(*value, e.op, e.value) ? "" : "got " + std::to_string(*value);
    }
    case Expectation::kValue:
      actual = ReadNamed(r, e.name);
      break;
    case Expectation::kBit:
      actual = ReadNamed(r, e.name);
      // An unknown value must stay -1. Shifting and masking it would yield 1 and could satisfy the
      // check.
      if (actual >= 0) actual = (actual >> e.bit) & 1;
      break;
  }
  // Must come before the comparison, or "X <> 5" would pass for a variable that does not exist.
  if (actual < 0) return "no value for " + e.name;
  if (Compare(actual, e.op, e.value)) return "";
  return "got " + std::to_string(actual);
}

// "portb0 500=1 900=0 period 1000 initial 0" -> the stimulus lines.
bool ParseDrive(const std::string& arg, std::vector<std::string>& setup) {
  std::istringstream in(arg);
  std::string pin, word;
  if (!(in >> pin)) return false;
  std::vector<std::pair<long, int>> changes;
  long period = 0, initial = 0;
  while (in >> word) {
    std::string lower = word;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string number;
    // These two words take the next word as their number and may stand anywhere among the changes.
    if (lower == "period" || lower == "initial") {
      if (!(in >> number)) return false;
      long& target = lower == "period" ? period : initial;
      if (!ReadNumber(number, target)) return false;
      continue;
    }
    size_t eq = word.find('=');
    long cycle, level;
    if (eq == std::string::npos || !ReadNumber(word.substr(0, eq), cycle) || !ReadNumber(word.substr(eq + 1), level))
      return false;
    // "500=1" is stored as level 1 from cycle 500. Changes keep the order in which they are
    // written; nothing here sorts them.
    changes.push_back({cycle, static_cast<int>(level)});
  }
  if (changes.empty()) return false;
  for (const std::string& line : PinStimulus(pin, changes, static_cast<int>(initial), period)) setup.push_back(line);
  return true;
}

}  // namespace

// Reads the directives in one pass over the lines. The source is kept whole, directives included,
// since they are comments to the compiler. Script lines from @script, @drive, @serial and
// @serialsend go into one setup list, so their order in the case file is their order in gpsim.
SimulationCase ParseCase(const std::string& source) {
  SimulationCase c;
  c.source = source;
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    std::string t = TrimText(line);
    // A directive is a line whose first characters after any indentation are '@ or ;@. Other lines
    // are program text and are skipped.
    if (t.size() < 2 || (t[0] != '\'' && t[0] != ';') || t[1] != '@') continue;
    std::string directive = t.substr(2);
    size_t blank = directive.find(' ');
    std::string word = UpperText(directive.substr(0, blank));
    std::string arg = blank == std::string::npos ? "" : TrimText(directive.substr(blank + 1));
    bool ok = true;
    if (word == "EXPECT") {
      Expectation e;
      e.line = t;
      bool expectEnd = true;
      bool isCheck = ParseExpectation(arg, e, expectEnd);
      // Tested before isCheck because "noend" also returns false and would otherwise be reported
      // as unreadable.
      if (!expectEnd) c.expectEnd = false;
      else if (isCheck) c.expectations.push_back(e);
      else ok = false;
    } else if (word == "CYCLES") {
      long limit;
      ok = ReadNumber(arg, limit) && limit > 0;
      if (ok) c.options.cycleLimit = limit;
    } else if (word == "PROCESSOR") {
      ok = !arg.empty();
      c.options.processor = arg;
    } else if (word == "SCRIPT") {
      ok = !arg.empty();
      c.options.setup.push_back(arg);
    } else if (word == "DRIVE") {
      ok = ParseDrive(arg, c.options.setup);
    } else if (word == "SERIAL") {
      // The clock is looked up in the whole source, so the directive may stand above the #CHIP
      // line.
      ok = ParseSerialListen(arg, ChipClockHz(source), c.options.setup);
    } else if (word == "SERIALSEND") {
      ok = ParseSerialSend(arg, ChipClockHz(source), c.options.setup);
    } else if (word == "SWITCHES") {
      c.switches = arg;
    } else {
      ok = false;
    }
    // An unreadable directive is recorded, not dropped, so a typing error in a case makes it fail
    // instead of quietly checking less.
    if (!ok) c.problems.push_back("cannot read: " + t);
  }
  // Logging has to be set up before the run, so each register named in a writes check is passed on
  // to the simulation options here.
  for (const Expectation& e : c.expectations)
    if (e.kind == Expectation::kWrites) c.options.logWrites.push_back(e.name);
  return c;
}

// Returns the failures, none when the case passes. The stages are compile, assemble, simulate and
// check; a stage whose result the next one needs ends the function when it fails, while single
// failed checks are collected.
std::vector<std::string> CheckCase(const SimulationCase& c) {
  std::vector<std::string> failures = c.problems;
  // Warning and asm checks need only the compiler's output. The other kinds, apart from errors,
  // read something from the simulation.
  bool expectsError = false, needsRun = false;
  for (const Expectation& e : c.expectations) {
    if (e.kind == Expectation::kError) expectsError = true;
    else if (e.kind != Expectation::kAsm && e.kind != Expectation::kWarning) needsRun = true;
  }

  TempDir dir;
  // Extra files must be in place before the compile, which runs in the same folder. The folder
  // lives until this function returns.
  for (const auto& [name, content] : c.files) dir.Write(name, content);
  Run r;
  r.compilation = Compile(dir, c.source, "prog.bas", c.switches);
  if (r.compilation.hung) {
    failures.push_back("kestrel did not finish within " + std::to_string(bench::kCompileWatchdogSeconds) + " s");
    return failures;
  }
  // A case that expects an error is not held to a clean log; its error checks look for their text
  // in it.
  if (!expectsError && !r.CompiledCleanly()) failures.push_back("compile errors:\n" + r.compilation.errorLog);
  // With an expected error and nothing to read from a run, the case ends here without assembling.
  // Without an expected error the program is assembled and run even if there are only asm or
  // warning checks, so it must also reach its end.
  if (expectsError && !needsRun) {
    for (const Expectation& e : c.expectations) {
      std::string f = CheckOne(r, e);
      if (!f.empty()) failures.push_back(e.line + ": " + f + "\n" + r.compilation.errorLog);
    }
    return failures;
  }
  // Without an .asm text there is nothing to assemble; the Assembly then keeps ok = false and
  // Built() reports the failure below.
  if (!r.compilation.asmText.empty()) r.assembly = Assemble(r.compilation.asmPath);
  if (!r.Built()) {
    failures.push_back(r.Diagnosis());
    return failures;
  }
  if (c.noAssemblerWarnings) {
    std::istringstream messages(r.assembly.output);
    std::string message;
    // Warnings count except number 231, and of the plain messages only 306 counts. Each matching
    // line becomes a failure of its own.
    while (std::getline(messages, message))
      if ((message.find("Warning[") != std::string::npos && message.find("Warning[231]") == std::string::npos) ||
          message.find("Message[306]") != std::string::npos)  // code crossing a page boundary
        failures.push_back("gpasm: " + message);
  }
  r.sim = RunProgram(r.assembly.codPath, c.options);
  if (!r.sim.ok) {
    failures.push_back("gpsim: " + r.sim.problem);
    return failures;
  }
  // Reaching the end is checked in both directions: by default the program must get there within
  // the cycle limit, and with noend it must not.
  if (c.expectEnd && !r.sim.reachedEnd)
    failures.push_back("did not reach BASPROGRAMEND within " + std::to_string(c.options.cycleLimit) + " cycles");
  if (!c.expectEnd && r.sim.reachedEnd) failures.push_back("reached BASPROGRAMEND, '@expect noend says it should not");
  for (const Expectation& e : c.expectations) {
    std::string f = CheckOne(r, e);
    if (!f.empty()) failures.push_back(e.line + ": " + f);
  }
  // The generated assembly is added once, and only if something failed beyond the unreadable
  // directives that were in the list from the start.
  if (failures.size() > c.problems.size()) failures.push_back("program:\n" + r.compilation.asmText);
  return failures;
}

namespace {

std::string CasesFolder() { return std::string(KESTREL_SOURCE_DIR) + "/tests/cases"; }

// Gives paths relative to the cases folder with forward slashes, which serve both as test
// parameter and in messages.
std::vector<std::string> FindCaseFiles() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  // The error_code overload doesn't throw on a missing folder; the list is then empty and no case
  // tests are created.
  if (!fs::is_directory(CasesFolder(), ec)) return files;
  for (auto it = fs::recursive_directory_iterator(CasesFolder(), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".bas")
      files.push_back(fs::relative(it->path(), CasesFolder()).generic_string());
  }
  // Directory order is unspecified, so sorting keeps the order of the tests the same between runs
  // and machines.
  std::sort(files.begin(), files.end());
  return files;
}

// GoogleTest accepts only letters, digits and underscores in these names: "math/add-1.bas" becomes
// "math_add_1_bas". Names must also be unique, so two files that differ only in such replaced
// characters can't exist side by side.
std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class SimulationCaseTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SimulationCaseTest, Runs) {
  // Binary mode hands the source to the compiler with its line ends unchanged.
  std::ifstream in(CasesFolder() + "/" + GetParam(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  SimulationCase c = ParseCase(text.str());
  // A case that checks nothing would pass whatever the compiler does. "noend" alone adds no
  // expectation and is refused too. With unreadable directives the test goes on, so that CheckCase
  // can report them.
  ASSERT_FALSE(c.expectations.empty() && c.problems.empty()) << GetParam() << " expects nothing";
  // ADD_FAILURE doesn't stop the test, so one run shows all the failures of a case.
  for (const std::string& failure : CheckCase(c)) ADD_FAILURE() << GetParam() << ": " << failure;
}

// The folder is searched when the test program starts, so it finds a new case file without being
// recompiled.
INSTANTIATE_TEST_SUITE_P(Cases, SimulationCaseTest, ::testing::ValuesIn(FindCaseFiles()), TestNameOf);
// GoogleTest otherwise reports a failure for a parameterized suite without any values, as happens
// when the folder is missing or empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SimulationCaseTest);

}  // namespace

}  // namespace bench
