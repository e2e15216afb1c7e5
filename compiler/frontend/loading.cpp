#include <vector>

#include "compiler/driver/files.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/instructions.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/frontend/lexer.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The statement being rewritten is read by one step after another.
thread_local LastLineTokens lastLexed;

const std::vector<Token>& TokensOf(const std::string& statement) { return lastLexed.Of(statement); }

struct LoadState {
  int file = 0;   // row of SourceFiles being read
  bool inSub = false;
  std::vector<std::string> subIfdefs;  // the #IFDEF lines open in the current SUB
  size_t mirrored = 0;                 // how many of them the program has open too
};

// Closes in the program the #IFDEF blocks of a SUB that were opened there.
void CloseMirroredIfdefs(CompilerState& s, LoadState& load) {
  for (; load.mirrored > 0; load.mirrored--) AppendLine(s, "#ENDIF");
}

// Reported at the SUB line of the routine left open (the last one begun).
void ReportMissingEndSub(CompilerState& s) {
  const LineOrigin current = s.CurrentOrigin;
  const Subroutine& open = s.Subroutines.At(s.Subroutines.Count());
  s.CurrentOrigin = open.origin;
  AddError(s, "Subroutine " + open.declaration +
                  " does not have a corresponding END SUB");
  s.CurrentOrigin = current;
}

// Every string literal keeps the letter case it has in the source; one without its
// closing quote runs to the end of the line. The line is the raw line trimmed, with
// tabs as blanks, in capitals: its characters stand where they stand in that text.
void RestoreLiteralCase(std::string& line, const std::string& raw) {
  std::string original = raw;
  for (char& c : original)
    if (c == '\t') c = ' ';
  original = Trim(original);
  if (original.size() != line.size()) return;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '"') quoted = !quoted;
    else if (quoted) line[i] = original[i];
  }
}

// Cuts the line at its first comment mark (";" or "'"), unless the line begins with
// one: such a line is dropped whole.
void RemoveComment(std::string& line) {
  size_t mark = CommentMarkAt(TokensOf(line));
  if (mark != std::string::npos && mark >= 1) line = line.substr(0, mark);
  line = RTrim(line);
}

// REM as the first word of a statement makes the rest of the line a comment.
bool IsRemark(const std::vector<Token>& tokens) {
  return !tokens.empty() && tokens[0].kind == TokenKind::Comment && tokens[0].text[0] != ';' &&
         tokens[0].text[0] != '\'';
}

bool IsDroppedLine(const std::string& line) {
  if (line.empty()) return true;
  const std::vector<Token>& tokens = TokensOf(line);
  return tokens[0].kind == TokenKind::Comment || BeginsWithWords(tokens, line, {"#INCLUDE"}, false);
}

// Steps 1 to 9: the line as read becomes a clean upper-case line; false when nothing of
// it is kept.
bool CleanLine(CompilerState& s, const std::string& raw, std::string& line) {
  line = raw;
  for (char& c : line)
    if (c == '\t') c = ' ';
  line = UCase(Trim(line));
  RestoreLiteralCase(line, raw);
  RemoveComment(line);
  if (IsDroppedLine(line)) return false;
  MarkAsmInstruction(s, line);
  return true;
}

// Moves the first string literal into the string table. A literal without its
// closing quote runs to the end of the statement.
void MoveStringLiteral(CompilerState& s, std::string& statement) {
  int open = InStr(statement, "\"");
  if (open == 0) return;
  int close = InStr(statement, "\"", open + 1);
  std::string text = close > 0 ? statement.substr(open, close - open - 1) : statement.substr(open);
  s.StringCount++;
  s.StringTable[s.StringCount] = text;
  const std::string marker = "%STRING" + IntText(s.StringCount) + "%";
  if (close > 0) Replace(statement, "\"" + text + "\"", marker);
  else statement = statement.substr(0, open - 1) + marker;
}

// The ELSE (or ELSEIF) that belongs to the IF whose THEN is token then, -1 when none: an
// IF written after THEN takes the first ELSE that follows its own THEN.
int MatchingElse(const std::vector<Token>& tokens, int then) {
  int inner = 0;
  for (size_t k = static_cast<size_t>(then) + 1; k < tokens.size(); k++) {
    if (tokens[k].kind != TokenKind::Name) continue;
    if (tokens[k].text == "THEN") inner++;
    else if ((tokens[k].text == "ELSE" || tokens[k].text == "ELSEIF") && inner-- == 0) return static_cast<int>(k);
  }
  return -1;
}

std::string OpenIfText(const std::string& text, bool closed);

// A statement of a one-line IF: another one-line IF opens here too, so that it ends
// where the statement ends (before the outer ELSE).
std::string OpenStatement(const std::string& text) {
  const std::vector<Token>& tokens = TokensOf(text);
  if (!tokens.empty() && tokens[0].Is(TokenKind::Name, "IF")) return OpenIfText(text, true);
  return text;
}

// "IF condition THEN statement" becomes the block "IF condition THEN:", the statement,
// ": END IF", and "IF c THEN a ELSE b" the block with its ELSE; the END IF only when
// closed. Text that is no one-line IF stays as it is.
std::string OpenIfText(const std::string& text, bool closed) {
  const std::vector<Token>& tokens = TokensOf(text);
  const int then = FindName(tokens, "THEN"), at = FindName(tokens, "IF");
  if (then < 0 || at < 0 || at > then) return text;
  const size_t thenEnd = tokens[then].End();
  const std::string after = LTrim(text.substr(thenEnd));
  if (after.empty() || after[0] == ':') return text;
  const std::string end = closed ? ": END IF" : "";
  const int otherwise = MatchingElse(tokens, then);
  if (otherwise < 0) return text.substr(0, thenEnd) + ":" + (at == 0 ? " " + OpenStatement(after) : text.substr(thenEnd)) + end;
  const std::string thenPart = Trim(text.substr(thenEnd, tokens[otherwise].offset - thenEnd));
  const std::string elseIf = tokens[otherwise].text == "ELSEIF" ? "IF " : "";
  const std::string elsePart = elseIf + Trim(text.substr(tokens[otherwise].End()));
  return text.substr(0, thenEnd) + ": " + OpenStatement(thenPart) + ": ELSE: " + OpenStatement(elsePart) + end;
}

// IF and THEN count as whole words only (not in DIFF or STRENGTHEN). A colon right after
// THEN opens a block written on one line ("IF A THEN: B = 1: END IF"). "ELSE IF c THEN
// statement" goes on with the block it stands in, so it gets no END IF of its own.
void OpenOneLineIf(std::string& statement) {
  const std::vector<Token>& tokens = TokensOf(statement);
  const bool elseIf = !tokens.empty() && tokens[0].Is(TokenKind::Name, "ELSE");
  statement = OpenIfText(statement, !elseIf);
}

// The spellings other BASICs use: ELSEIF is ELSE IF, ENDIF is END IF. "ELSE statement"
// on a line of a block IF is ELSE and the statement after it.
void NormaliseIfWords(std::string& statement) {
  const std::vector<Token>& tokens = TokensOf(statement);
  if (tokens.empty() || tokens[0].kind != TokenKind::Name) return;
  const std::string& first = tokens[0].text;
  const size_t end = tokens[0].End();
  if (first == "ELSEIF") statement.replace(0, end, "ELSE IF");
  else if (first == "ENDIF") statement.replace(0, end, "END IF");
  else if (first == "ELSE" && tokens.size() > 1 && !tokens[1].Is(TokenKind::Name, "IF") &&
           !tokens[1].Is(TokenKind::Operator, ":"))
    statement.insert(end, ":");
}

// The two-character operators become the one character the expression compilers read:
// the shifts "<<" and ">>" as "[" and "]", the comparisons as "~", "}" and "{". An
// assembler line keeps its shifts (movlw 1 << RP0 is gpasm's to read).
void CodeComparisonOperators(std::string& statement) {
  static const char* const kOperators[][2] = {
      {"<<", "["}, {">>", "]"}, {"<>", "~"}, {"=>", "}"}, {">=", "}"}, {"=<", "{"}, {"<=", "{"}};
  // Every occurrence: a condition may hold several ("A <> 1 AND B <> 2").
  const bool assembler = !statement.empty() && statement[0] == ' ';
  for (const auto& op : kOperators)
    if (!assembler || (op[1][0] != '[' && op[1][0] != ']'))
      while (Contains(statement, op[0])) Replace(statement, op[0], op[1]);
}

// FUNCTION blocks become SUB blocks, WHILE/WEND becomes DO/LOOP, "$" becomes "()".
void RewriteBlockWords(std::string& statement) {
  const std::vector<Token>& tokens = TokensOf(statement);
  if (BeginsWithWords(tokens, statement, {"FUNCTION"}, true)) statement = "SUB FN_" + Trim(Mid(statement, 10));
  else if (IsWords(tokens, statement, {"END", "FUNCTION"})) statement = "END SUB";
  else if (IsWords(tokens, statement, {"EXIT", "FUNCTION"})) statement = "EXIT SUB";
  else if (BeginsWithWords(tokens, statement, {"WHILE"}, true)) statement = "DO " + statement;
  else if (IsWords(tokens, statement, {"WEND"})) statement = "LOOP";
  std::string out;
  for (char c : statement) {
    if (c == '$') out += "()";
    else out += c;
  }
  statement = out;
}

// SUB, END SUB and #STARTUP lines are bookkeeping: true when the statement was one.
// The SUB blocks are told as the block matcher tells them.
bool HandleBookkeeping(CompilerState& s, LoadState& load, const std::string& statement, const Statement& record) {
  const BlockRole role = BlockRoleOf(record, BlockKind::Sub);
  if (role == BlockRole::Opens) {
    if (load.inSub) ReportMissingEndSub(s);
    CloseMirroredIfdefs(s, load);
    load.inSub = true;
    load.subIfdefs.clear();
    s.Subroutines.Declare(Mid(statement, 5), s.SubroutineLineCount + 1, 0, load.file, s.CurrentOrigin);
    return true;
  }
  if (role == BlockRole::Closes) {
    CloseMirroredIfdefs(s, load);
    load.inSub = false;
    s.Subroutines.SetLast(s.Subroutines.Count(), s.SubroutineLineCount);
    return true;
  }
  if (BeginsWithWords(record.tokens, statement, {"#STARTUP"}, false)) {
    s.SourceFiles(load.file, 2) = ";" + Trim(Mid(statement, 9));
    return true;
  }
  return false;
}

bool GoesToProgram(const std::vector<Token>& tokens, const std::string& statement) {
  for (const char* word : {"#DEFINE", "#OSC", "#CONFIG", "DIM"})
    if (BeginsWithWords(tokens, statement, {word}, true)) return true;
  return false;
}

// Cuts the statement at its first colon outside string literals.
bool SplitAtColon(const std::vector<Token>& tokens, std::string& statement, std::string& rest) {
  const int colon = FindOperator(tokens, ":");
  if (colon < 0) return false;
  const size_t at = tokens[colon].offset;
  rest = LTrim(statement.substr(at + 1));
  statement = RTrim(statement.substr(0, at));
  return true;
}

// Follows the #IFDEF blocks of a SUB. A line of a SUB that goes to the program (#DEFINE,
// #OSC, #CONFIG, DIM) goes there with the blocks open around it (each opened there
// once, and closed with its #ENDIF), so that the directives and the declarations see
// which blocks it stands in.
void TrackSubIfdefs(CompilerState& s, LoadState& load, const std::string& statement) {
  if (!load.inSub) return;
  if (IsIfdefLine(statement)) load.subIfdefs.push_back(statement);
  if (IsEndifLine(statement) && !load.subIfdefs.empty()) {
    if (load.mirrored == load.subIfdefs.size()) {
      AppendLine(s, "#ENDIF");
      load.mirrored--;
    }
    load.subIfdefs.pop_back();
  }
}

void StoreStatement(CompilerState& s, LoadState& load, const std::string& statement, bool toProgram) {
  if (statement.empty()) return;
  TrackSubIfdefs(s, load, statement);
  if (load.inSub && toProgram) {
    for (; load.mirrored < load.subIfdefs.size(); load.mirrored++) AppendLine(s, load.subIfdefs[load.mirrored]);
    AppendLine(s, statement);
  } else if (!load.inSub) {
    AppendLine(s, statement);
  } else {
    AppendSubroutineLine(s, statement);
  }
}

// Steps 10 to 26 for one clean line and the statements split off it.
void RewriteStatements(CompilerState& s, LoadState& load, std::string statement) {
  // Every split removes a colon, so this ends; the bound is a guard only.
  const size_t limit = 4 * statement.size() + 64;
  for (size_t guard = 0; !statement.empty() && guard < limit; guard++) {
    MoveStringLiteral(s, statement);
    if (BeginsWithWords(TokensOf(statement), statement, {"LET"}, true)) statement = Mid(statement, 5);
    if (IsRemark(TokensOf(statement))) return;
    NormaliseIfWords(statement);
    OpenOneLineIf(statement);
    CodeComparisonOperators(statement);
    RewriteBlockWords(statement);
    Statement record = ReadStatement(statement);
    if (HandleBookkeeping(s, load, statement, record)) return;
    // An assembler line's record has no tokens; its colons still split it.
    std::vector<Token> tokens = record.tokens.empty() ? LexLine(statement) : std::move(record.tokens);
    const bool define = BeginsWithWords(tokens, statement, {"#DEFINE"}, false);
    if (define) {
      statement += "': " + IntText(load.file);
      tokens = LexLine(statement);
    }

    const bool toProgram = GoesToProgram(tokens, statement);
    std::string rest;
    // A #DEFINE keeps its colons, and so does a label ("MAIN:"); a DIM is always cut.
    const bool dim = BeginsWithWords(tokens, statement, {"DIM"}, true);
    if (!define && (statement.back() != ':' || dim)) SplitAtColon(tokens, statement, rest);
    if (dim && load.inSub && !Contains(statement, " AS "))
      s.SubroutineArrayDims.push_back({s.CurrentOrigin, s.Subroutines.Count()});
    StoreStatement(s, load, statement, toProgram);
    statement = rest;
  }
}

void LoadFile(CompilerState& s, LoadState& load) {
  std::vector<std::string> lines;
  // A missing file was reported when the files were listed.
  const std::string path = SourceFileOpenPath(s, load.file);
  if (!FileExists(path) || !ReadTextLines(path, lines)) return;
  for (size_t n = 0; n < lines.size(); n++) {
    s.CurrentOrigin = LineOrigin{load.file, static_cast<int>(n + 1)};
    std::string line;
    if (CleanLine(s, lines[n], line)) RewriteStatements(s, load, line);
  }
  if (load.inSub) {
    ReportMissingEndSub(s);
    CloseMirroredIfdefs(s, load);
    load.inSub = false;
  }
}

}  // namespace

void LoadSourceFiles(CompilerState& s) {
  if (s.Verbose) s.console.Print("     Loading source files ...");
  LoadState load;
  for (load.file = 1; load.file <= s.SourceFileCount; load.file++) {
    LoadFile(s, load);
    s.CurrentOrigin = {};
    if (s.Verbose)
      s.console.PrintAtColumn(60, IntText(load.file * 100LL / s.SourceFileCount) + "% ");
  }
}

}  // namespace kestrel
