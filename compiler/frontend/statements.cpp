/*
 * Turns one line of source text into a Statement record: its kind, and index spans into its tokens
 * that mark the parts. ReadStatement settles plain lines by their first character; the others go
 * through the lexer to Reader, which decides the kind first and then fills the spans that kind
 * uses. The functions after Reader work on a finished record, splitting CASE and DIM lists or
 * recognising loop heads. Spans are bare token indexes, so they mean something only together with
 * the tokens of the record they came from.
 */
#include "compiler/frontend/statements.h"

#include <cstring>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// How a keyword must end for the statement to count as its kind.
enum class WordEnd {
  Blank,        // a blank follows: the statement has more to it (FOR I = ..., IF A THEN)
  BlankOrLine,  // a blank or the end of the line follows (DO, DO WHILE A)
  Any,          // anything: the keyword is a whole token already (END IF, END IF:)
};

// The statement ends at a comment: its parts never take one in.
int TokensBeforeComment(const std::vector<Token>& tokens) {
  int count = 0;
  while (count < static_cast<int>(tokens.size()) && tokens[count].kind != TokenKind::Comment) count++;
  return count;
}

// Works in place on a record whose tokens are already filled, since the constructor counts them.
// It keeps references to the record and the line, so both must outlive it.
class Reader {
 public:
  Reader(Statement& st, const std::string& line) : st_(st), line_(line), count_(TokensBeforeComment(st.tokens)) {}

  void Read() {
    st_.kind = KindOfLine();
    FillParts();
  }

 private:
  // The test against count_ lets callers ask about an index past the end, and keeps words inside a
  // trailing comment from matching.
  bool IsName(int i, const char* word) const {
    return i < count_ && st_.tokens[i].kind == TokenKind::Name && EqualsNoCase(st_.tokens[i].text, word);
  }
  bool IsOperator(int i, const char* op) const {
    return i < count_ && st_.tokens[i].Is(TokenKind::Operator, op);
  }

  // True when the statement begins with the keyword words, each a whole name, one blank
  // apart, ended as end asks. The first stands at the start of the line.
  bool Begins(std::initializer_list<const char*> words, WordEnd end) const {
    int i = 0;
    for (const char* word : words) {
      if (!IsName(i, word)) return false;
      if (i == 0 && st_.tokens[0].offset != 0) return false;
      // For "END IF", END ends at 3 and IF must start at 4 with a blank at 3. Two blanks or a TAB
      // between the words fail.
      if (i > 0 && (st_.tokens[i].offset != st_.tokens[i - 1].End() + 1 || line_[st_.tokens[i].offset - 1] != ' '))
        return false;
      i++;
    }
    const size_t after = st_.tokens[i - 1].End();
    if (end == WordEnd::Any) return true;
    // With nothing after the keyword only BlankOrLine accepts: "DO" alone is a Do, while "FOR"
    // alone falls through the rules and ends as a Call.
    if (after == line_.size()) return end == WordEnd::BlankOrLine;
    return line_[after] == ' ';
  }

  StatementKind KindOfLine() const {
    // The steps below read the first token and the first character, so a line without tokens has
    // to leave here.
    if (st_.tokens.empty()) return StatementKind::Empty;
    if (line_[0] == ' ' || line_[0] == '\t') return StatementKind::Assembler;
    const Token& first = st_.tokens[0];
    switch (first.kind) {
      case TokenKind::Comment: return StatementKind::Comment;
      case TokenKind::Assembler: return StatementKind::Assembler;
      // "ELSE:" is the ELSE of a one-line IF whose ELSE part is empty, never a label.
      case TokenKind::Label: return EqualsNoCase(first.text, "ELSE") ? StatementKind::Else : StatementKind::Label;
      default: break;
    }
    if (first.kind == TokenKind::Name && first.text[0] == '#') return StatementKind::Directive;
    return KeywordKind();
  }

  struct KeywordRule {
    StatementKind kind;
    std::initializer_list<const char*> words;
    WordEnd end;
  };

  // The first rule that fits wins, so the order of the table is part of the logic. A line no rule
  // takes is tried as RETURN or END alone, then as an assignment, and is a Call if all of these
  // fail.
  StatementKind KeywordKind() const {
    // Longer forms first: ELSE IF before ELSE, END IF before END.
    static const KeywordRule kRules[] = {
        {StatementKind::If, {"IF"}, WordEnd::Blank},
        {StatementKind::ElseIf, {"ELSE", "IF"}, WordEnd::Blank},
        {StatementKind::Else, {"ELSE"}, WordEnd::Any},
        {StatementKind::EndIf, {"END", "IF"}, WordEnd::Any},
        {StatementKind::Select, {"SELECT", "CASE"}, WordEnd::Blank},
        {StatementKind::Case, {"CASE"}, WordEnd::Blank},
        {StatementKind::EndSelect, {"END", "SELECT"}, WordEnd::Any},
        {StatementKind::Do, {"DO"}, WordEnd::BlankOrLine},
        {StatementKind::Loop, {"LOOP"}, WordEnd::BlankOrLine},
        {StatementKind::For, {"FOR"}, WordEnd::Blank},
        {StatementKind::Next, {"NEXT"}, WordEnd::BlankOrLine},
        {StatementKind::Exit, {"EXIT"}, WordEnd::Blank},
        {StatementKind::Sub, {"SUB"}, WordEnd::Blank},
        {StatementKind::EndSub, {"END", "SUB"}, WordEnd::Any},
        {StatementKind::Function, {"FUNCTION"}, WordEnd::Blank},
        {StatementKind::EndFunction, {"END", "FUNCTION"}, WordEnd::Any},
        {StatementKind::Goto, {"GOTO"}, WordEnd::Any},
        {StatementKind::Gosub, {"GOSUB"}, WordEnd::Any},
        {StatementKind::Dim, {"DIM"}, WordEnd::Blank},
    };
    for (const KeywordRule& rule : kRules)
      if (Begins(rule.words, rule.end)) return rule.kind;
    // count_ leaves out a comment, so RETURN followed by one still stands alone. With anything
    // else after it the line goes on to the assignment test.
    if (count_ == 1 && IsName(0, "RETURN")) return StatementKind::Return;
    if (count_ == 1 && IsName(0, "END")) return StatementKind::End;
    return AssignmentAt() > 0 ? StatementKind::Assignment : StatementKind::Call;
  }

  static bool IsAssignOperator(const Token& t) {
    return t.kind == TokenKind::Operator && (t.text == "=" || t.text == "+=" || t.text == "-=");
  }

  // The index of the assignment operator when the statement is "target = expression":
  // the target is a name, with ".name" or ".bit" parts and one bracketed index at most
  // (PORTB.0, A(I + 1)); 0 when the statement is no assignment.
  int AssignmentAt() const {
    // 0 can mean "none" because token 0 belongs to the target. In "A(I + 1) = 2" the bracket opens
    // at token 1 and closes at 5, so the operator is found at 6.
    if (st_.tokens[0].kind != TokenKind::Name) return 0;
    int i = 1;
    while (IsOperator(i, ".") && i + 1 < count_ &&
           (st_.tokens[i + 1].kind == TokenKind::Name || st_.tokens[i + 1].kind == TokenKind::Number))
      i += 2;
    if (IsOperator(i, "(")) {
      int depth = 0;
      for (; i < count_; i++) {
        if (IsOperator(i, "(")) depth++;
        else if (IsOperator(i, ")") && --depth == 0) break;
      }
      // The bracket never closes, so no operator can follow the target and the line is not taken
      // as an assignment.
      if (i >= count_) return 0;
      i++;
    }
    return i < count_ && IsAssignOperator(st_.tokens[i]) ? i : 0;
  }

  int FindNameFrom(int from, const char* word) const {
    for (int i = from; i < count_; i++)
      if (IsName(i, word)) return i;
    return -1;
  }

  // An end before first is raised to first, so the length of a part is never negative. NEXT alone
  // gives {1, 1}, an empty variable.
  TokenSpan Span(int first, int end) const { return {first, end < first ? first : end}; }
  TokenSpan ToEnd(int first) const { return Span(first, count_); }

  // The number passed on is the count of keyword tokens to skip: 1 for IF, 2 for ELSE IF and
  // SELECT CASE. Kinds without a case here keep their default, empty spans.
  void FillParts() {
    switch (st_.kind) {
      case StatementKind::If: return Conditional(1);
      case StatementKind::ElseIf: return Conditional(2);
      case StatementKind::Do:
      case StatementKind::Loop:
        st_.rest = ToEnd(1);
        return LoopCondition();
      case StatementKind::For: return ForParts();
      case StatementKind::Next: st_.variable = ToEnd(1); return;
      case StatementKind::Select: st_.expression = ToEnd(2); return;
      case StatementKind::Case: st_.expression = ToEnd(1); return;
      case StatementKind::Goto:
      case StatementKind::Gosub: st_.target = ToEnd(1); return;
      case StatementKind::Exit:
      case StatementKind::Sub:
      case StatementKind::Function:
      case StatementKind::Dim: st_.rest = ToEnd(1); return;
      case StatementKind::Directive:
        st_.name = Span(0, 1);
        st_.rest = ToEnd(1);
        return;
      case StatementKind::Assignment: return AssignmentParts();
      case StatementKind::Call:
        st_.name = Span(0, 1);
        st_.arguments = ToEnd(1);
        return;
      default: return;
    }
  }

  // "IF A THEN B = 1" gives condition {1, 2} and rest {3, 6}. Without THEN the condition takes
  // everything up to the end and rest is empty.
  void Conditional(int from) {
    const int then = FindNameFrom(from, "THEN");
    st_.condition = Span(from, then < 0 ? count_ : then);
    st_.rest = then < 0 ? Span(count_, count_) : ToEnd(then + 1);
  }

  // When neither word follows, condition stays empty, which is how IsTopTestedLoopHead tells a
  // bare DO from DO WHILE.
  void LoopCondition() {
    if (IsName(1, "WHILE") || IsName(1, "UNTIL")) {
      st_.until = IsName(1, "UNTIL");
      st_.condition = ToEnd(2);
    }
  }

  // FOR variable = start TO finish STEP step: the variable is what stands before the
  // first "="; TO and STEP count as whole words after it, so that TOTAL and STEPS are
  // names.
  void ForParts() {
    // "FOR I = 1 TO 10 STEP 2" gives variable {1, 2}, start {3, 4}, finish {5, 6} and step {7, 8}.
    int equals = 1;
    while (equals < count_ && !IsOperator(equals, "=")) equals++;
    // Without "=" every part and op stay empty, so an empty op marks such a line.
    if (equals == count_) return;
    st_.op = "=";
    st_.variable = Span(1, equals);
    const int to = FindNameFrom(equals + 1, "TO");
    // STEP is looked for only after TO; without TO, whatever follows "=" belongs to start.
    const int step = to < 0 ? -1 : FindNameFrom(to + 1, "STEP");
    st_.start = Span(equals + 1, to < 0 ? count_ : to);
    if (to < 0) return;
    st_.finish = Span(to + 1, step < 0 ? count_ : step);
    if (step >= 0) st_.step = ToEnd(step + 1);
  }

  void AssignmentParts() {
    // Above 0 here, because the same scan has just made the line an Assignment.
    const int at = AssignmentAt();
    const std::string& op = st_.tokens[at].text;
    // op is a string_view, so it is pointed at a literal. A view of the token's text would depend
    // on that token staying alive and in place.
    st_.op = op == "+=" ? "+=" : op == "-=" ? "-=" : "=";
    st_.target = Span(0, at);
    st_.expression = ToEnd(at + 1);
  }

  Statement& st_;
  const std::string& line_;
  const int count_;
};

}  // namespace

std::string Statement::Text(TokenSpan span) const {
  if (span.Empty() || span.end > static_cast<int>(tokens.size())) return "";
  std::string out = tokens[span.first].text;
  for (int k = span.first + 1; k < span.end; k++) {
    // The gap is rebuilt from the offsets, which needs the tokens in line order.
    out.append(tokens[k].offset - tokens[k - 1].End(), ' ');
    out += tokens[k].text;
  }
  return out;
}

bool Statement::Matches(const std::string& line) const {
  if (tokens.empty()) return IsPlainLine(line) && PlainKindOf(line) == kind;
  // With equal lengths, the offsets and the character after a label stay within the line.
  if (line.size() != length) return false;
  size_t at = 0;
  for (const Token& t : tokens) {
    for (; at < t.offset; at++)
      if (line[at] != ' ') return false;
    if (line.compare(t.offset, t.text.size(), t.text) != 0) return false;
    // A label token's text leaves out its colon, so the colon is compared separately.
    if (t.kind == TokenKind::Label && line[t.offset + t.text.size()] != ':') return false;
    at = t.End();
  }
  for (; at < line.size(); at++)
    if (line[at] != ' ') return false;
  return true;
}

// A Call has at least one token, so testing the kind first makes reading tokens[0] valid.
bool Statement::IsCall(const char* word) const {
  if (kind != StatementKind::Call || tokens[0].kind != TokenKind::Name || !EqualsNoCase(tokens[0].text, word))
    return false;
  // A blank or the end of the line follows the name.
  return tokens.size() == 1 || tokens[1].offset > tokens[0].End();
}

int Statement::WordAt(const char* word) const {
  for (size_t i = 0; i < tokens.size() && tokens[i].kind != TokenKind::Comment; i++)
    if (tokens[i].kind == TokenKind::Name && EqualsNoCase(tokens[i].text, word)) return static_cast<int>(i);
  return -1;
}

bool Statement::PartBeginsWith(TokenSpan span, const char* word) const {
  return !span.Empty() && tokens[span.first].kind == TokenKind::Name && EqualsNoCase(tokens[span.first].text, word);
}

bool IsTopTestedLoopHead(const Statement& st) {
  if (st.kind == StatementKind::Do) return !st.condition.Empty();
  // WAIT is no keyword of the rule table and arrives as a Call. Two argument tokens are needed,
  // the word and some condition: "WAIT UNTIL A" has them, "WAIT UNTIL" does not.
  if (!st.IsCall("WAIT") || st.arguments.end - st.arguments.first < 2) return false;
  return st.PartBeginsWith(st.arguments, "WHILE") || st.PartBeginsWith(st.arguments, "UNTIL");
}

bool IsOnInterrupt(const Statement& st) {
  return st.IsCall("ON") && st.PartBeginsWith(st.arguments, "INTERRUPT");
}

bool IsCaseElse(const Statement& st) {
  return st.kind == StatementKind::Case && st.expression.end - st.expression.first == 1 &&
         st.PartBeginsWith(st.expression, "ELSE");
}

namespace {

bool IsNameToken(const Token& t, const char* word) { return t.kind == TokenKind::Name && EqualsNoCase(t.text, word); }

// IS is tested first, so a TO after it stays part of the comparison. For "CASE 3 TO 5" the value
// is {1, 2} and high is {3, 4}.
CaseItem ReadCaseItem(const Statement& st, TokenSpan span) {
  CaseItem item;
  if (!span.Empty() && IsNameToken(st.tokens[span.first], "IS")) {
    item.form = CaseItem::Form::Comparison;
    item.value = {span.first + 1, span.end};
    return item;
  }
  item.value = span;
  for (int i = span.first; i < span.end; i++)
    if (IsNameToken(st.tokens[i], "TO")) {
      item.form = CaseItem::Form::Range;
      item.value = {span.first, i};
      item.high = {i + 1, span.end};
      break;
    }
  return item;
}

}  // namespace

std::vector<CaseItem> CaseItems(const Statement& st) {
  if (st.kind != StatementKind::Case || IsCaseElse(st)) return {};
  std::vector<CaseItem> items;
  int depth = 0, first = st.expression.first;
  for (int i = st.expression.first; i < st.expression.end; i++) {
    const Token& t = st.tokens[i];
    if (t.Is(TokenKind::Operator, "(")) depth++;
    if (t.Is(TokenKind::Operator, ")")) depth--;
    if (t.Is(TokenKind::Operator, ",") && depth == 0) {
      items.push_back(ReadCaseItem(st, {first, i}));
      first = i + 1;
    }
  }
  // No comma closes the last item, so it is added here; after a trailing comma it is empty.
  items.push_back(ReadCaseItem(st, {first, st.expression.end}));
  return items;
}

// "DIM W AS WORD" gives list {1, 2} and type {3, 4}. hasAs tells a line without AS from one with
// nothing after AS, as type is empty in both.
DimParts ReadDimParts(const Statement& st) {
  DimParts parts;
  if (st.kind != StatementKind::Dim) return parts;
  parts.list = st.rest;
  for (int i = st.rest.first; i < st.rest.end; i++)
    if (st.tokens[i].Is(TokenKind::Name, "AS")) {
      parts.hasAs = true;
      parts.list = {st.rest.first, i};
      parts.type = {i + 1, st.rest.end};
      break;
    }
  return parts;
}

namespace {

// An entry of a DIM list: its tokens up to its brackets stand without a blank between.
bool IsDimEntry(const Statement& st, TokenSpan entry) {
  // In "A B" the second token does not start where the first ends, so the entry is refused; in "T
  // (2 + 1)" the check stops at the bracket.
  if (entry.Empty()) return false;
  if (st.tokens[entry.first].Is(TokenKind::Operator, "(")) return true;
  for (int i = entry.first + 1; i < entry.end && !st.tokens[i].Is(TokenKind::Operator, "("); i++)
    if (st.tokens[i].offset != st.tokens[i - 1].End()) return false;
  return true;
}

}  // namespace

bool DimEntries(const Statement& st, TokenSpan list, std::vector<std::string>& entries) {
  entries.clear();
  int depth = 0, first = list.first;
  // The loop runs one step past the last token, and that step closes the last entry as a comma
  // would. The end tests keep it from reading a token there.
  for (int i = list.first; i <= list.end; i++) {
    const bool end = i == list.end;
    if (!end && st.tokens[i].Is(TokenKind::Operator, "(")) depth++;
    if (!end && st.tokens[i].Is(TokenKind::Operator, ")")) depth--;
    if (!end && !(st.tokens[i].Is(TokenKind::Operator, ",") && depth == 0)) continue;
    // On false, entries still holds those read before the bad one, so callers should not use it.
    if (!IsDimEntry(st, {first, i})) return false;
    entries.push_back(st.Text({first, i}));
    first = i + 1;
  }
  return true;
}

bool IsPlainLine(const std::string& line) {
  return line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';';
}

// Expects a line that IsPlainLine accepts; any other non-empty line not starting with ";" would be
// called Assembler.
StatementKind PlainKindOf(const std::string& line) {
  return line.empty() ? StatementKind::Empty : line[0] == ';' ? StatementKind::Comment : StatementKind::Assembler;
}

Statement ReadStatement(const std::string& line, LineOrigin origin) {
  Statement st;
  st.length = line.size();
  if (IsPlainLine(line)) {
    st.kind = PlainKindOf(line);
    return st;
  }
  st.tokens = LexLine(line, origin);
  st.tokens.shrink_to_fit();  // the line store keeps the record while the line stays
  Reader(st, line).Read();
  return st;
}

const char* StatementKindName(StatementKind kind) {
  // Indexed by the enum's value without a range check, so the names must keep the order of
  // StatementKind and a new kind needs its name at the same position.
  static const char* const kNames[] = {
      "Empty", "Comment", "Assembler", "Label", "Directive", "Assignment", "If", "ElseIf", "Else", "EndIf",
      "Select", "Case", "EndSelect", "Do", "Loop", "For", "Next", "Exit", "Sub", "EndSub", "Function",
      "EndFunction", "Goto", "Gosub", "Return", "End", "Dim", "Call"};
  return kNames[static_cast<int>(kind)];
}

}  // namespace kestrel
