#include "compiler/frontend/lexer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "compiler/driver/text.h"
#include "compiler/expr/instructions.h"

namespace kestrel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool StartsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

// Length of the digits accepted by isDigit from index at.
template <typename Pred>
size_t RunOf(const std::string& line, size_t at, Pred isDigit) {
  size_t end = at;
  while (end < line.size() && isDigit(line[end])) end++;
  return end - at;
}

// Length of the number at index at, 0 when none starts there: 0x3C, &H3C, &B1010,
// b'1010', or decimal digits with an optional fraction. In statements "&" begins &H3C
// and &B1010; in expressions it is the AND operator, and a number may begin with its
// point (.5, as the clock frequency 0.5 MHz is written).
size_t NumberAt(const std::string& line, size_t at, bool statements) {
  if (size_t binary = BinaryConstantAt(line, at)) return binary;
  const char c = line[at];
  const char next = at + 1 < line.size() ? UpperChar(line[at + 1]) : '\0';
  if (c == '0' && next == 'X') {
    size_t digits = RunOf(line, at + 2, IsHexDigit);
    if (digits > 0) return 2 + digits;
  }
  if (statements && c == '&' && (next == 'H' || next == 'B')) {
    size_t digits = next == 'H' ? RunOf(line, at + 2, IsHexDigit)
                                : RunOf(line, at + 2, [](char d) { return d == '0' || d == '1'; });
    if (digits > 0) return 2 + digits;
  }
  if (!statements && c == '.' && IsDigit(next) && (at == 0 || !ContinuesWord(line[at - 1])))
    return 1 + RunOf(line, at + 1, IsDigit);
  if (!IsDigit(c)) return 0;
  size_t length = RunOf(line, at, IsDigit);
  if (at + length + 1 < line.size() && line[at + length] == '.' && IsDigit(line[at + length + 1]))
    length += 1 + RunOf(line, at + length + 1, IsDigit);
  return length;
}

// Length of the string literal at index at (a quote): up to its closing quote, or up to
// a comment mark or the end of the line when it has none.
size_t StringAt(const std::string& line, size_t at) {
  size_t i = at + 1;
  while (i < line.size()) {
    if (line[i] == '"') return i + 1 - at;
    if (line[i] == ';') break;
    if (size_t binary = BinaryConstantAt(line, i)) {
      i += binary;
      continue;
    }
    if (line[i] == '\'') break;
    i++;
  }
  return i - at;
}

size_t OperatorAt(const std::string& line, size_t at) {
  static const char* const kPairs[] = {"<>", "<=", ">=", "=<", "=>", "+=", "-=", "<<", ">>"};
  for (const char* pair : kPairs)
    if (line.compare(at, 2, pair) == 0) return 2;
  return 1;
}

// The end of an assembler statement that starts at index at: the next ":" or comment
// mark, or the end of the line, without the blanks before it.
size_t AssemblerEnd(const std::string& line, size_t at) {
  size_t end = at;
  while (end < line.size() && line[end] != ':' && line[end] != ';' && line[end] != '\'')
    end += std::max<size_t>(1, BinaryConstantAt(line, end));
  while (end > at && IsBlank(line[end - 1])) end--;
  return end;
}

// Length of the name or directive name that starts at index at: its first character,
// then every character that continues a word.
size_t NameLength(const std::string& line, size_t at) {
  size_t length = 1;
  while (at + length < line.size() && ContinuesWord(line[at + length])) length++;
  return length;
}

bool StartsDirective(const std::string& line, size_t at) {
  return line[at] == '#' && at + 1 < line.size() && StartsName(line[at + 1]);
}

size_t SkipBlanks(const std::string& line, size_t at) {
  while (at < line.size() && IsBlank(line[at])) at++;
  return at;
}

// A name that begins a statement: a label, REM, an assembler line or a plain name.
Token StatementName(const std::string& line, size_t at, size_t length) {
  Token t{TokenKind::Name, line.substr(at, length), at, length, {}};
  const std::string upper = UCase(t.text);
  const size_t end = at + length, after = SkipBlanks(line, end);
  const bool blankFollows = end < line.size() && IsBlank(line[end]);
  if (end < line.size() && line[end] == ':' && SkipBlanks(line, end + 1) == line.size()) {
    t.kind = TokenKind::Label;
    t.length = length + 1;
  } else if (upper == "REM" && (blankFollows || after == line.size())) {
    t.kind = TokenKind::Comment;
    t.length = line.size() - at;
    t.text = line.substr(at);
  } else if ((blankFollows && after < line.size() && IsAsmMnemonic(upper, false)) ||
             (after == line.size() && IsAsmMnemonic(upper, true))) {
    t.kind = TokenKind::Assembler;
    t.length = AssemblerEnd(line, at) - at;
    t.text = line.substr(at, t.length);
  }
  return t;
}

}  // namespace

size_t BinaryConstantAt(const std::string& line, size_t at) {
  if (at + 2 >= line.size() || UpperChar(line[at]) != 'B' || line[at + 1] != '\'') return 0;
  if (at > 0 && ContinuesWord(line[at - 1])) return 0;
  size_t end = at + 2;
  while (end < line.size() && (line[end] == '0' || line[end] == '1')) end++;
  if (end == at + 2 || end >= line.size() || line[end] != '\'') return 0;
  return end + 1 - at;
}

namespace {

// The tokens of a line. With statements, a name that begins a statement may be a label,
// REM or an instruction, "#NAME" there is a directive and "&H3C" a number; without, "&"
// and "#" are the operators the passes write for AND and XOR. Inside a statement "#" is
// always that operator (a FOR bound A XOR B'0110' becomes A#B'0110').
std::vector<Token> Lex(const std::string& line, LineOrigin origin, bool statements) {
  std::vector<Token> tokens;
  // About one token in three characters ("X = A + 1"): most lines need no second allocation.
  tokens.reserve(line.size() / 3 + 2);
  bool statementStart = statements;
  size_t i = SkipBlanks(line, 0);
  while (i < line.size()) {
    Token t{TokenKind::Operator, "", i, 1, origin};
    const char c = line[i];
    if (c == ';' || c == '\'') {
      t.kind = TokenKind::Comment;
      t.length = line.size() - i;
    } else if (size_t number = NumberAt(line, i, statements)) {
      t.kind = TokenKind::Number;
      t.length = number;
    } else if (c == '"') {
      t.kind = TokenKind::String;
      t.length = StringAt(line, i);
    } else if (StartsName(c) || (statementStart && StartsDirective(line, i))) {
      const size_t length = NameLength(line, i);
      if (statementStart) {
        t = StatementName(line, i, length);
        t.origin = origin;
      } else {
        t.kind = TokenKind::Name;
        t.length = length;
      }
    } else {
      t.length = OperatorAt(line, i);
    }
    if (t.text.empty()) t.text = line.substr(t.offset, t.length);
    statementStart = statements && t.Is(TokenKind::Operator, ":");
    i = SkipBlanks(line, t.End());
    tokens.push_back(std::move(t));
  }
  return tokens;
}

}  // namespace

std::vector<Token> LexLine(const std::string& line, LineOrigin origin) { return Lex(line, origin, true); }

const std::vector<Token>& LastLineTokens::Of(const std::string& line) {
  if (!filled_ || line != line_) {
    tokens_ = LexLine(line);
    line_ = line;
    filled_ = true;
  }
  return tokens_;
}

std::string DirectiveAt(const std::string& line) {
  if (line.empty() || !StartsDirective(line, 0)) return "";
  return line.substr(0, NameLength(line, 0));
}

std::vector<Token> LexExpression(const std::string& text, LineOrigin origin) {
  return Lex(text, origin, false);
}

size_t CommentMarkAt(const std::vector<Token>& tokens) {
  for (const Token& t : tokens)
    if (t.kind == TokenKind::Comment && (t.text[0] == ';' || t.text[0] == '\'')) return t.offset;
  return std::string::npos;
}

namespace {

// Index of the token after the words, or -1 when the tokens do not begin with them.
int AfterWords(const std::vector<Token>& tokens, const std::string& line,
               std::initializer_list<const char*> words) {
  int index = 0;
  for (const char* word : words) {
    if (index >= static_cast<int>(tokens.size())) return -1;
    const Token& t = tokens[index];
    if (t.kind != TokenKind::Name || t.text != word) return -1;
    if (index > 0 && (t.offset != tokens[index - 1].End() + 1 || line[t.offset - 1] != ' ')) return -1;
    index++;
  }
  return index;
}

}  // namespace

bool BeginsWithWords(const std::vector<Token>& tokens, const std::string& line,
                     std::initializer_list<const char*> words, bool more) {
  const int next = AfterWords(tokens, line, words);
  if (next < 0) return false;
  if (!more) return next == static_cast<int>(tokens.size()) || !ContinuesWord(line[tokens[next - 1].End()]);
  return next < static_cast<int>(tokens.size()) && line[tokens[next - 1].End()] == ' ';
}

bool IsWords(const std::vector<Token>& tokens, const std::string& line,
             std::initializer_list<const char*> words) {
  return AfterWords(tokens, line, words) == static_cast<int>(tokens.size());
}

int FindName(const std::vector<Token>& tokens, const std::string& word) {
  for (size_t i = 0; i < tokens.size(); i++)
    if (tokens[i].Is(TokenKind::Name, word)) return static_cast<int>(i);
  return -1;
}

int FindOperator(const std::vector<Token>& tokens, const std::string& op) {
  for (size_t i = 0; i < tokens.size(); i++)
    if (tokens[i].Is(TokenKind::Operator, op)) return static_cast<int>(i);
  return -1;
}

}  // namespace kestrel
