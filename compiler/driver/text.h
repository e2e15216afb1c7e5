// Text helpers shared by every pass: case changes, trimming, searching, the Replace
// operation, whole-word matching and the BASIC-style conversions between numbers and
// text. Every pass uses these; none writes its own.
#pragma once

#include <string>
#include <vector>

namespace kestrel {

// Letters a to z only; other bytes are kept.
std::string UCase(std::string text);
std::string LCase(std::string text);
char UpperChar(char c);
// UCase(a) compared with UCase(b) (below 0, 0 or above 0), without copying either.
int CompareNoCase(const std::string& a, const std::string& b);
bool EqualsNoCase(const std::string& a, const std::string& b);

// Blanks only (not TABs), as the BASIC LTRIM$/RTRIM$.
std::string LTrim(const std::string& text);
std::string RTrim(const std::string& text);
std::string Trim(const std::string& text);

// 1-based position of find in text from position start (1-based), 0 when absent:
// the BASIC INSTR. An empty find is found at start when start is within the text.
int InStr(const std::string& text, const std::string& find, int start = 1);
// As InStr, ignoring the case of a to z.
int InStrNoCase(const std::string& text, const std::string& find, int start = 1);
// 1-based position of the last occurrence, 0 when absent.
int InStrRev(const std::string& text, const std::string& find);
bool Contains(const std::string& text, const std::string& find);
bool ContainsNoCase(const std::string& text, const std::string& find);

// BASIC LEFT$, RIGHT$ and MID$ (1-based start); out-of-range arguments give the part
// that exists, never a read outside the text.
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
std::string Mid(const std::string& text, int start);
std::string Mid(const std::string& text, int start, int count);

// Replaces the first occurrence of find (ignoring the case of a to z) by repl, in
// place; the rest of the text keeps its case. When find does not occur, repl is
// appended to the end of the text.
void Replace(std::string& text, const std::string& find, const std::string& repl);

// Whole-word test on the first occurrence of word in text (exact case): 0 when word
// does not occur; otherwise 1 for a delimiter (or the text edge) before it plus 1 for
// one after it, so 2 means the word stands alone.
int WholeWordMatch(const std::string& text, const std::string& word);
bool IsWordDelimiter(char c);
// True when some occurrence of word (exact case) in an expression text stands alone:
// bounded by the text's edges, the delimiters of WholeWordMatch or the operator
// characters "&", "|", "#", "~", "{", "}". Unlike WholeWordMatch it looks at every
// occurrence, so COUNT is found in "COUNTER>COUNT".
bool StandsAloneInExpression(const std::string& text, const std::string& word);
// A letter, digit or "_": a character that continues a name or keyword.
bool ContinuesWord(char c);
// 1-based position of the first occurrence of word, at or after start, that is a whole
// word: no letter, digit or "_" touches it on either side (letter case ignored). 0 when
// there is none. Keywords are found so: THEN is not found in STRENGTHEN, nor IF in DIFF.
int FindWord(const std::string& text, const std::string& word, int start = 1);
// True when text begins with word as a whole word ("GOTO X", "GOTO", not "GOTOEND").
bool StartsWithWord(const std::string& text, const std::string& word);
// The runs of characters that white space (blanks, TABs, line ends) separates, as a
// stream reads them word by word; the first `most` of them only when given.
std::vector<std::string> WhiteSpaceWords(const std::string& text, size_t most = std::string::npos);

// ---- numbers and text ------------------------------------------------------------------

// The BASIC VAL: skips leading blanks, reads an optional sign, digits, a decimal point
// and an exponent (E or D), and stops at the first character that cannot continue the
// number. "&H" and "&B" prefixes read hexadecimal and binary. An empty text reads 0.
double Val(const std::string& text);
// Val rounded to the nearest integer (halves to even), clamped to the int range.
int ValInt(const std::string& text);
// Rounds to the nearest integer, halves to even, clamped to the int range.
int RoundToInt(double value);

// The BASIC STR$ of a single-precision value: a leading blank for a non-negative
// number, at most 7 significant digits, no decimal point for a whole number, no zero
// before the point of a value below 1 (".5"), and the exponent form "1.5E-07" or
// "1E+10" where the plain form would need more digits.
std::string StrSingle(double value);
// The same for a double-precision value: 16 digits, exponent letter "D".
std::string StrDouble(double value);
// StrSingle without its leading blank ("4", ".5", "-3").
std::string SingleText(double value);
// Decimal digits of an integer without a leading blank ("12", "-3").
std::string IntText(long long value);
// The BASIC STR$ of an integer: a leading blank for a non-negative number (" 12").
std::string StrInt(long long value);

}  // namespace kestrel
