/*
 * Works on strings byte by byte in the manner of the BASIC string functions: positions count from
 * 1, and 0 means not found. Changes of letter case touch the ASCII letters alone, so other bytes
 * pass through as they are. The word searches find a candidate first and then judge the characters
 * on both sides of it. Numbers are read through Val, which accepts a number at the front of a text
 * and ignores what follows, and floating-point values are written through BasicNumberText, which
 * picks plain or exponent form. Nothing is kept between calls, and Replace is the function that
 * edits its argument in place.
 */
#include "compiler/driver/text.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kestrel {

// In ASCII a small letter lies 32 above its capital: 'a' is 97, 'A' is 65.
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string UCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

// Orders by the capitals' codes, so "ab_" comes after "abc": '_' is 95 and 'C' is 67. When one
// text begins with the other, the shorter comes first.
int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; i++) {
    if (a[i] == b[i]) continue;
    // Compared as unsigned, bytes from 128 up sort after ASCII whether or not char is signed.
    const unsigned char x = static_cast<unsigned char>(UpperChar(a[i]));
    const unsigned char y = static_cast<unsigned char>(UpperChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string LCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

// The blank alone is stripped, here and in RTrim; a tab counts as text.
std::string LTrim(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

std::string RTrim(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Trim(const std::string& text) { return LTrim(RTrim(text)); }

int InStr(const std::string& text, const std::string& find, int start) {
  if (start < 1) start = 1;
  // One past the end is still a valid start: an empty find in "AB" from 3 gives 3, from 4 it gives
  // 0.
  if (start > static_cast<int>(text.size()) + 1) return 0;
  size_t at = text.find(find, start - 1);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int InStrNoCase(const std::string& text, const std::string& find, int start) {
  if (start < 1) start = 1;
  if (start > static_cast<int>(text.size()) + 1) return 0;
  const size_t length = find.size();
  // The bound keeps text[at + k] inside the text, and a find longer than the text never enters the
  // loop. An empty find matches at start.
  for (size_t at = static_cast<size_t>(start - 1); at + length <= text.size(); at++) {
    size_t k = 0;
    while (k < length && UpperChar(text[at + k]) == UpperChar(find[k])) k++;
    if (k == length) return static_cast<int>(at) + 1;
  }
  return 0;
}

int InStrRev(const std::string& text, const std::string& find) {
  size_t at = text.rfind(find);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

bool Contains(const std::string& text, const std::string& find) {
  return text.find(find) != std::string::npos;
}

bool ContainsNoCase(const std::string& text, const std::string& find) {
  return InStrNoCase(text, find) > 0;
}

std::string Left(const std::string& text, int count) {
  if (count <= 0) return std::string();
  return text.substr(0, static_cast<size_t>(count));
}

std::string Right(const std::string& text, int count) {
  if (count <= 0) return std::string();
  // Without this return, a count above the size would wrap the unsigned subtraction below.
  if (count >= static_cast<int>(text.size())) return text;
  return text.substr(text.size() - count);
}

std::string Mid(const std::string& text, int start) {
  if (start < 1) start = 1;
  if (start > static_cast<int>(text.size())) return std::string();
  return text.substr(start - 1);
}

std::string Mid(const std::string& text, int start, int count) {
  // Raising start does not shorten count: Mid("SHOW", 0, 2) gives "SH", as from 1.
  if (start < 1) start = 1;
  if (count <= 0 || start > static_cast<int>(text.size())) return std::string();
  return text.substr(start - 1, static_cast<size_t>(count));
}

// Replaces the first match, in any letter case. When find is empty or absent, repl is appended: "A
// B" with find "X" and repl "C" becomes "A BC". A caller that wants such a text left alone must
// test for the match first.
void Replace(std::string& text, const std::string& find, const std::string& repl) {
  int at = find.empty() ? 0 : InStrNoCase(text, find);
  if (at == 0) {
    text += repl;
    return;
  }
  text.replace(static_cast<size_t>(at - 1), find.size(), repl);
}

bool IsWordDelimiter(char c) {
  switch (c) {
    case ' ': case '(': case ')': case ',': case '.': case ':': case '+': case '-':
    case '*': case '/': case '=': case '!': case '<': case '>':
    case '@': case '[': case ']':  // MOD, << and >> as the expression compilers write them
      return true;
    default:
      return false;
  }
}

// Gives the number of free sides of the first occurrence: 2 for a whole word, 1 when one side
// touches other text, 0 when both do or the word is absent. "B" in "AB+B" gives 1, since the
// later, free "B" is not looked at.
int WholeWordMatch(const std::string& text, const std::string& word) {
  if (word.empty()) return 0;
  size_t at = text.find(word);
  if (at == std::string::npos) return 0;
  int count = 0;
  if (at == 0 || IsWordDelimiter(text[at - 1])) count++;
  size_t end = at + word.size();
  if (end >= text.size() || IsWordDelimiter(text[end])) count++;
  return count;
}

// Unlike WholeWordMatch this tries each occurrence, so "B" in "AB+B" is found. The operator and
// brace characters added in bounds also end a word here.
bool StandsAloneInExpression(const std::string& text, const std::string& word) {
  if (word.empty()) return false;
  auto bounds = [](char c) {
    return IsWordDelimiter(c) || c == '&' || c == '|' || c == '#' || c == '~' || c == '{' || c == '}';
  };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if ((at == 0 || bounds(text[at - 1])) && (end >= text.size() || bounds(text[end]))) return true;
  }
  return false;
}

// The letters and digits of the C locale, which the compiler never leaves, without a
// call into the C library: every character of every line is asked about.
bool ContinuesWord(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Searching "A1 + a" for "A" passes over position 1, because a digit continues the word, and gives
// 6. Characters such as '.' or '?' end a word here.
int FindWord(const std::string& text, const std::string& word, int start) {
  if (word.empty()) return 0;
  for (int at = InStrNoCase(text, word, start); at > 0; at = InStrNoCase(text, word, at + 1)) {
    const size_t begin = static_cast<size_t>(at - 1), end = begin + word.size();
    if ((begin == 0 || !ContinuesWord(text[begin - 1])) && (end >= text.size() || !ContinuesWord(text[end])))
      return at;
  }
  return 0;
}

// The match must begin at the very first character, so a leading blank gives false.
bool StartsWithWord(const std::string& text, const std::string& word) { return FindWord(text, word) == 1; }

std::vector<std::string> WhiteSpaceWords(const std::string& text, size_t most) {
  // The cast is needed because isspace is undefined for the negative values a signed char can
  // hold.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::vector<std::string> words;
  size_t at = 0;
  while (words.size() < most) {
    while (at < text.size() && isSpace(text[at])) at++;
    // Trailing white space ends here, so it adds no empty word.
    if (at == text.size()) break;
    const size_t start = at;
    while (at < text.size() && !isSpace(text[at])) at++;
    words.push_back(text.substr(start, at - start));
  }
  return words;
}

// ---- numbers ------------------------------------------------------------------------------

namespace {

double ReadRadix(const std::string& text, size_t pos, int radix) {
  double value = 0;
  for (; pos < text.size(); pos++) {
    char c = UpperChar(text[pos]);
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    // A digit too large for the radix ends the number: "&B102" reads as binary 10 and gives 2.
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return value;
}

}  // namespace

// "12AB" gives 12 and "AB" gives 0. A sign before a radix prefix is not taken: "-&H10" gives 0, as
// no decimal digit follows the sign.
double Val(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) pos++;
  if (pos + 1 < text.size() && text[pos] == '&') {
    char kind = UpperChar(text[pos + 1]);
    if (kind == 'H') return ReadRadix(text, pos + 2, 16);
    if (kind == 'B') return ReadRadix(text, pos + 2, 2);
    if (kind == 'O') return ReadRadix(text, pos + 2, 8);
  }
  // The text for strtod and the running value in whole are built side by side, so that short whole
  // numbers can skip strtod.
  std::string number;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) number += text[pos++];
  bool digits = false, point = false;
  int wholeDigits = 0;
  double whole = 0;
  while (pos < text.size()) {
    char c = text[pos];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (!point) {
        wholeDigits++;
        whole = whole * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
    pos++;
  }
  // Catches a lone sign or point as well as text that is no number.
  if (!digits) return 0;
  // An exponent only counts when digits follow it.
  bool scaled = false;
  // Both exponent letters are handed on as 'e', the form strtod reads, so the 'D' that StrDouble
  // writes can be read back: "1.5D3" becomes "1.5e3", 1500. In "12E" no digit follows, and the
  // result is 12.
  if (pos < text.size() && (UpperChar(text[pos]) == 'E' || UpperChar(text[pos]) == 'D')) {
    size_t e = pos + 1;
    std::string exponent = "e";
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) exponent += text[e++];
    size_t firstDigit = e;
    while (e < text.size() && text[e] >= '0' && text[e] <= '9') exponent += text[e++];
    scaled = e > firstDigit;
    if (scaled) number += exponent;
  }
  // A whole number of up to 15 digits is exact in a double, as strtod would read it.
  if (!point && !scaled && wholeDigits <= 15) return negative ? -whole : whole;
  double value = std::strtod(number.c_str(), nullptr);
  // An exponent too large for a double, as in "1E999", makes strtod give infinity, which reads as
  // 0.
  if (!std::isfinite(value)) return 0;
  return value;
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  double r = std::nearbyint(value);
  // The limits are tested before the cast, as converting a double outside the range of int is
  // undefined. Infinities end at the limits too.
  if (r >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

int ValInt(const std::string& text) { return RoundToInt(Val(text)); }

namespace {

// Formats like the BASIC STR$ with the given number of significant digits.
std::string BasicNumberText(double value, int significant, char exponentLetter) {
  // NaN is not below zero, so it takes the positive text.
  if (std::isnan(value) || std::isinf(value)) return value < 0 ? "-1.#INF" : " 1.#INF";
  std::string sign = value < 0 ? "-" : " ";
  double magnitude = std::fabs(value);
  if (magnitude == 0) return " 0";
  char buffer[64];
  // Lets the library round to the wanted number of digits. 1234.5 with 7 digits gives
  // "1.234500e+03", from which the digits "12345" and the exponent 3 are taken.
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
  // buffer: d.ddddde[+-]xx
  std::string text(buffer);
  size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
  int exponent = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int count = static_cast<int>(digits.size());

  std::string body;
  if (exponent >= 0 && exponent < significant) {
    if (count <= exponent + 1) {
      // 1200 has the digits "12" and the exponent 3, so two zeros fill it up to the point.
      body = digits + std::string(exponent + 1 - count, '0');
    } else {
      body = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  } else if (exponent < 0 && (-exponent - 1) + count <= significant) {
    // No zero stands before the point: 0.05 gives ".05". This form needs the zeros after the point
    // and the digits to fit in significant places; with 7, 0.01234567 would need 8 and becomes
    // "1.234567E-02".
    body = "." + std::string(-exponent - 1, '0') + digits;
  } else {
    // With 7 digits, 10000000 has the exponent 7, one too many for the plain form, and gives
    // "1E+07".
    body = digits.substr(0, 1);
    if (count > 1) body += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "%c%c%02d", exponentLetter, exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    body += exp;
  }
  return sign + body;
}

}  // namespace

std::string StrSingle(double value) {
  // The cast drops the precision a single cannot hold before the digits are made.
  return BasicNumberText(static_cast<float>(value), 7, 'E');
}

std::string StrDouble(double value) { return BasicNumberText(value, 16, 'D'); }

std::string SingleText(double value) { return LTrim(StrSingle(value)); }

std::string IntText(long long value) { return std::to_string(value); }

std::string StrInt(long long value) {
  // The blank takes the place of the minus sign, as in BasicNumberText; IntText leaves it out.
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace kestrel
