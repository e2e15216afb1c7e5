// The lexer: one source line becomes tokens, each with its kind, its text as written,
// its place in the line and the origin (source file row and line) of the line.
//
// A directive ("#DEFINE") begins a statement; elsewhere "#" is an operator.
// Comments: ";" or "'" anywhere (the quotes of a binary number b'0101' excepted, and a
// comment mark inside a string literal cuts the literal too), and REM as the first word
// of a statement (at the start of the line or after ":"). A name that stands first in a
// statement is a label when only ":" follows it, and begins an assembler line when it is
// an instruction mnemonic. Keywords are names: a keyword is a whole token, never part of
// one.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "compiler/driver/tables.h"

namespace kestrel {

enum class TokenKind {
  Name,       // a name or keyword (letters, digits, "_"); "#DEFINE" and the other directives
  Number,     // 200, 1.5, 0x3C, &H3C, b'1010', &B1010
  String,     // "text" with its quotes; without its closing quote it runs to a comment or the end
  Operator,   // one character, or one of <> <= >= =< => += -= << >>
  Comment,    // ; or ' and the rest of the line, or REM and the rest of the line
  Assembler,  // an instruction line: the mnemonic and its operands, up to ":" or a comment
  Label,      // a name followed by ":" and nothing else; the text is the name
};

struct Token {
  TokenKind kind = TokenKind::Name;
  std::string text;  // as written (the label without its colon)
  size_t offset = 0;  // index of the first character in the line
  size_t length = 0;  // characters taken from the line (the label's colon included)
  LineOrigin origin;

  size_t End() const { return offset + length; }
  bool Is(TokenKind k, const std::string& t) const { return kind == k && text == t; }
};

// The tokens of one line; blanks and tabs separate them and are not tokens.
std::vector<Token> LexLine(const std::string& line, LineOrigin origin = {});

// The tokens of an expression as the passes hold it: no statement begins in it (a name
// is never a label or an instruction), and "&" and "#" are operators (AND and XOR in the
// passes' writing), never the start of &H3C or of a directive name.
std::vector<Token> LexExpression(const std::string& text, LineOrigin origin = {});

// The name of the directive a line begins with as the lexer reads it, as written
// ("#IFDEF" for "#IFDEF DEBUG", "#IFDEFX" for "#IFDEFX 1"); "" when the line begins with
// none.
std::string DirectiveAt(const std::string& line);

// Length of the binary constant b'0101' (either letter case) that starts at index at, 0
// when none does: a "B" that begins a word, binary digits and the closing quote.
size_t BinaryConstantAt(const std::string& line, size_t at);

// The tokens of the line last lexed, kept: the steps that each read a statement, and
// mostly leave it as it was, lex it once. What Of returns is LexLine(line), valid until
// the next call.
class LastLineTokens {
 public:
  const std::vector<Token>& Of(const std::string& line);

 private:
  bool filled_ = false;
  std::string line_;
  std::vector<Token> tokens_;
};

// The index of the first comment mark (";" or "'") of a line, npos when none.
size_t CommentMarkAt(const std::vector<Token>& tokens);

// True when the tokens begin with the words given (letter case as written, one blank
// between two of them) and, when more is true, something follows them after a blank.
bool BeginsWithWords(const std::vector<Token>& tokens, const std::string& line,
                     std::initializer_list<const char*> words, bool more);
// True when the tokens are exactly the words given, one blank apart.
bool IsWords(const std::vector<Token>& tokens, const std::string& line,
             std::initializer_list<const char*> words);
// Index of the first token that is the name word, -1 when none.
int FindName(const std::vector<Token>& tokens, const std::string& word);
// Index of the first operator token op, -1 when none.
int FindOperator(const std::vector<Token>& tokens, const std::string& op);

}  // namespace kestrel
