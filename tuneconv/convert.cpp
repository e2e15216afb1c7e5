// Reading numbers and turning NQC statements into Tone and Wait lines.
#include <cmath>
#include <cstdlib>

#include "tuneconv/tuneconv.h"

namespace tuneconv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text after the first occurrence of mark; the whole line when mark is absent
// (reading "after position 0" starts at the first character).
std::string TextAfter(const std::string& line, char mark) {
  size_t at = line.find(mark);
  return at == std::string::npos ? line : line.substr(at + 1);
}

// Rounds a number and reports a value that does not fit in 16 bits.
bool RoundChecked(double value, const std::string& what, const std::string& line, int& result,
                  std::string& error) {
  if (RoundToInt16(value, result)) return true;
  error = "Overflow: the " + what + " in \"" + line +
          "\" is outside the range -32768 to 32767";
  return false;
}

}  // namespace

double ReadNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false, point = false;
  for (; i < text.size(); i++) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += text[i];
  }
  if (!digits) return 0;
  return std::strtod(number.c_str(), nullptr);
}

bool RoundToInt16(double value, int& result) {
  if (!std::isfinite(value)) return false;
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  if (whole < -32768 || whole > 32767) return false;
  result = static_cast<int>(whole);
  return true;
}

std::string NumberText(long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  return (value < 0 ? "-" : " ") + digits;
}

long ToneValue(int frequency) {
  float tens = (static_cast<float>(frequency) + 5.0f) / 10.0f;
  return static_cast<long>(std::floor(tens));
}

bool ConvertLine(const std::string& raw, std::vector<std::string>& out, std::string& error) {
  std::string line = raw.substr(0, raw.find(';'));  // drops the terminator and what follows
  if (line.find("PlayTone") != std::string::npos) {
    int frequency = 0, duration = 0;
    if (!RoundChecked(ReadNumber(TextAfter(line, '(')), "frequency", raw, frequency, error)) return false;
    if (!RoundChecked(ReadNumber(TextAfter(line, ',')) / 1.5, "duration", raw, duration, error)) return false;
    // The tone value is written without its sign position: a negative value loses its minus.
    out.push_back("Tone " + NumberText(ToneValue(frequency)).substr(1) + "," + NumberText(duration));
  }
  if (line.find("Wait") != std::string::npos) {
    int duration = 0;
    if (!RoundChecked(ReadNumber(TextAfter(line, '(')) / 1.5, "duration", raw, duration, error)) return false;
    out.push_back("Wait" + NumberText(duration) + " 10ms");
  }
  return true;
}

Conversion ConvertLines(const std::vector<std::string>& input) {
  Conversion result;
  for (size_t i = 0; i < input.size(); i++) {
    std::string error;
    if (!ConvertLine(input[i], result.lines, error)) {
      result.ok = false;
      result.error = error + " (line " + std::to_string(i + 1) + ")";
      break;
    }
  }
  return result;
}

}  // namespace tuneconv
