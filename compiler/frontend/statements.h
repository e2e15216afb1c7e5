// Statement records: what a line of the line store is (its kind) and its parts, read
// from the lexer's tokens of the line in the passes' working form (upper case, trimmed,
// generated and assembler lines beginning with a blank). A keyword counts only as a whole
// token at its place in the statement, never inside a name (IFFY = 2 is an assignment,
// GOTOEND: a label) nor inside a string or a comment.
//
// A keyword opens, continues or closes a block by the same rules the block matcher has
// always used: FOR, IF, SUB, FUNCTION, SELECT CASE, CASE, EXIT, DIM, GOTO and GOSUB only
// with a blank and something after it; DO, LOOP and NEXT also alone; ELSE, END IF, END
// SELECT, END SUB and END FUNCTION at any character that cannot continue a name. The
// words of a keyword of two words stand one blank apart.
//
// The line store keeps each line's record until the line is written again
// (TextList::StatementAt), so a line is read once per version of its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/frontend/lexer.h"

namespace kestrel {

enum class StatementKind {
  Empty,        // nothing but blanks
  Comment,      // a line that is a comment (";", "'" or REM first)
  Assembler,    // a line that begins with a blank: generated code or an instruction line
  Label,        // NAME: alone
  Directive,    // #NAME ...
  Assignment,   // TARGET = EXPRESSION (also TARGET += E, TARGET -= E, an element A(I) = E)
  If,           // IF condition THEN ...
  ElseIf,       // ELSE IF condition THEN
  Else,         // ELSE
  EndIf,        // END IF
  Select,       // SELECT CASE expression
  Case,         // CASE list (CASE ELSE too)
  EndSelect,    // END SELECT
  Do,           // DO, DO WHILE condition, DO UNTIL condition
  Loop,         // LOOP, LOOP WHILE condition, LOOP UNTIL condition
  For,          // FOR variable = start TO end [STEP step]
  Next,         // NEXT [variable]
  Exit,         // EXIT DO, EXIT FOR, EXIT SUB ...
  Sub,          // SUB name[(parameters)]
  EndSub,       // END SUB
  Function,     // FUNCTION name[(parameters)]
  EndFunction,  // END FUNCTION
  Goto,         // GOTO label
  Gosub,        // GOSUB label
  Return,       // RETURN alone
  End,          // END alone
  Dim,          // DIM declaration
  Call,         // any other statement: a command or a subroutine with its arguments
};

// A run of the statement's tokens, first to one past the last; empty when first == end.
struct TokenSpan {
  int first = 0;
  int end = 0;
  bool Empty() const { return end <= first; }
};

struct Statement {
  StatementKind kind = StatementKind::Empty;
  std::vector<Token> tokens;  // the lexer's tokens of the line; none for an empty line,
                              // an assembler line or a line that begins with ";"
  size_t length = 0;          // characters of the line read

  // The parts, by kind:
  //   If, ElseIf: condition (up to THEN), rest (after THEN);
  //   Do, Loop: rest (after the keyword), condition (after WHILE or UNTIL, empty when
  //   neither follows the keyword), with until telling which;
  //   For: variable (before the first "="), start, finish (empty without TO), step
  //   (empty without STEP); op is "=" when the line has its "=";
  //   Next: variable (empty for NEXT alone);
  //   Assignment: target, expression (op is "=", "+=" or "-=");
  //   Select: expression; Case: expression (the list, or ELSE);
  //   Goto, Gosub: target; Exit, Sub, Function, Dim: rest (after the keyword);
  //   Directive: name (the directive's word, "#OSC"), rest;
  //   Call: name (the first token), arguments (the rest).
  TokenSpan condition, rest, variable, start, finish, step, target, expression, name, arguments;
  bool until = false;
  std::string_view op;  // "=", "+=", "-=" or empty

  // The text of a part as it stands in the line, from its first token to its last (the
  // blanks between them as in the line).
  std::string Text(TokenSpan span) const;
  // True when the record is that of line: the line holds the same characters as the
  // one it was read from (for the lines read without tokens, the same first character).
  bool Matches(const std::string& line) const;
  // True for a Call whose name is word (letter case ignored), alone or with a blank
  // after it: IsCall("WAIT") for "WAIT 10 MS" and "WAIT" alone, not for "WAITER = 1",
  // "WAIT = 1" (an assignment) or "WAIT(1)".
  bool IsCall(const char* word) const;
  // True when a name of the statement is the word (letter case ignored), before any
  // comment: HasWord("AS") for "DIM W AS WORD", not for "DIM ALIAS(3)".
  bool HasWord(const char* word) const { return WordAt(word) >= 0; }
  // The index of the first such token, -1 when there is none.
  int WordAt(const char* word) const;
  // True when the part begins with the word (letter case ignored).
  bool PartBeginsWith(TokenSpan span, const char* word) const;
};

// True for "ON INTERRUPT event CALL sub": a Call named ON whose arguments begin with the
// word INTERRUPT (ONION = 1 and ON INTERRUPTS are not).
bool IsOnInterrupt(const Statement& statement);

// One item of a CASE list: a value (CASE 1), a range (CASE 3 TO 5) or a comparison
// (CASE IS > 7). IS and TO count as whole words only (CASE ISLAND, CASE TOTAL are values).
struct CaseItem {
  enum class Form { Value, Range, Comparison };
  Form form = Form::Value;
  TokenSpan value;  // Value: the value; Range: the low end; Comparison: what follows IS
  TokenSpan high;   // Range: the high end
};
// True for CASE ELSE.
bool IsCaseElse(const Statement& statement);
// The items of a CASE line's list, split at the commas outside brackets and strings; an
// item with nothing in it (CASE 1, , 2) has an empty value. None for CASE ELSE or a line
// of any other kind.
std::vector<CaseItem> CaseItems(const Statement& statement);

// The parts of a DIM line: the list before the word AS (in capitals, as loading writes
// it) and the type after it, empty without AS.
struct DimParts {
  TokenSpan list, type;
  bool hasAs = false;
};
DimParts ReadDimParts(const Statement& statement);
// The entries of a DIM list, split at the commas outside brackets, each as written
// ("BUF(8)", "T (2 + 1)"). False when the list is not names separated by commas: an entry
// is empty, or what stands before its brackets is more than one name ("A B", "A B(3)").
// An array without a name ("(5)") is left to the array declaration, which reports it.
bool DimEntries(const Statement& statement, TokenSpan list, std::vector<std::string>& entries);

// A loop head tested at the top, with its condition: DO WHILE c, DO UNTIL c, WAIT WHILE c
// or WAIT UNTIL c.
bool IsTopTestedLoopHead(const Statement& statement);

// Reads the record of one line.
Statement ReadStatement(const std::string& line, LineOrigin origin = {});
// True when the record of line has no tokens and depends on its first character alone
// (empty, assembler, ";" comment): such lines share one record of their kind.
bool IsPlainLine(const std::string& line);
// The kind of such a line.
StatementKind PlainKindOf(const std::string& line);

// The name of a kind, as the tests and messages show it ("If", "EndSelect").
const char* StatementKindName(StatementKind kind);

}  // namespace kestrel
