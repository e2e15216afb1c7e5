/*
 * Checks how one program line becomes a Statement: a kind plus spans that mark its parts among the
 * line's tokens. Most tests run a table of lines through ReadStatement and compare a short text
 * drawn from the record, so one string covers the kind and the parts together. The readers for
 * CASE lists, DIM lines and ON INTERRUPT take such a record rather than the raw line. A span holds
 * no text of its own, so it is turned into text through the record it belongs to. TextList is
 * tested as the store that keeps a record beside each line.
 */
#include <gtest/gtest.h>

#include <string>

#include "compiler/driver/tables.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"

namespace kestrel {
namespace {

// The kind and the parts that are not empty, as "Kind part=[text] ...".
std::string Shown(const Statement& st) {
  std::string out = StatementKindName(st.kind);
  // Leaving out empty spans makes each expected string also say which parts must be empty: "FOR I
  // 1 TO 3" lacks its = and must give just "For", with no variable or start.
  auto part = [&](const char* name, TokenSpan span) {
    if (!span.Empty()) out += std::string(" ") + name + "=[" + st.Text(span) + "]";
  };
  part("condition", st.condition);
  // This flag is all that tells an UNTIL condition from a WHILE condition, because the condition
  // span leaves the keyword out.
  if (st.until) out += " until";
  part("variable", st.variable);
  part("start", st.start);
  part("finish", st.finish);
  part("step", st.step);
  part("target", st.target);
  // The operator follows the = of the label, so a plain assignment shows "op==" and += shows
  // "op=+=".
  if (!st.op.empty()) out += " op=" + std::string(st.op);
  part("expression", st.expression);
  part("name", st.name);
  part("arguments", st.arguments);
  // The rest may overlap other parts: "DO WHILE DONE < 3" has the condition DONE < 3 and still
  // keeps the WHILE in its rest.
  part("rest", st.rest);
  return out;
}

// The CASE and DIM tests below use this pair too, each with its own format for the expected text.
struct StatementCase {
  const char* line;
  const char* shown;
};

// Keywords count only as whole words, so STRENGTHEN does not end a condition at its THEN, and "END
// IFFY = 1" is a call of END, not an END IF. A leading blank turns a line into assembler: " IF A
// THEN" is Assembler, while the same words at the first column are an If. A keyword that lacks
// what it needs, such as a bare IF, falls back to a call. Text after ELSE or END IF is not held in
// any part shown here.
const StatementCase kCases[] = {
    // Blocks and their parts.
    {"IF A = 1 THEN", "If condition=[A = 1]"},
    {"IF A = 1 THEN: B = 2", "If condition=[A = 1] rest=[: B = 2]"},
    {"IF STRENGTHEN > 2 THEN", "If condition=[STRENGTHEN > 2]"},
    {"IF THENCE = 5 THEN X = 1", "If condition=[THENCE = 5] rest=[X = 1]"},
    {"IF A", "If condition=[A]"},
    {"IF LI1 < (1#B'00100110') THEN", "If condition=[LI1 < (1#B'00100110')]"},
    {"ELSE IF B ~ 3 THEN", "ElseIf condition=[B ~ 3]"},
    {"ELSE", "Else"},
    {"ELSE X = 1", "Else"},
    {"ELSE:", "Else"},
    {"END IF", "EndIf"},
    {"END IF: X = 1", "EndIf"},
    {"SELECT CASE K + 1", "Select expression=[K + 1]"},
    {"CASE 1, 2", "Case expression=[1, 2]"},
    {"CASE ELSE", "Case expression=[ELSE]"},
    {"END SELECT", "EndSelect"},
    {"DO", "Do"},
    {"DO WHILE DONE < 3", "Do condition=[DONE < 3] rest=[WHILE DONE < 3]"},
    {"DO UNTIL PORTB.0 = 1", "Do condition=[PORTB.0 = 1] until rest=[UNTIL PORTB.0 = 1]"},
    {"DO FOREVER", "Do rest=[FOREVER]"},
    {"LOOP", "Loop"},
    {"LOOP UNTIL UNTILX = 2", "Loop condition=[UNTILX = 2] until rest=[UNTIL UNTILX = 2]"},
    {"FOR I = 1 TO 10", "For variable=[I] start=[1] finish=[10] op=="},
    {"FOR STEPS = TOP TO TOTAL STEP STEPSIZE",
     "For variable=[STEPS] start=[TOP] finish=[TOTAL] step=[STEPSIZE] op=="},
    {"FOR I = A + 1 TO B - 1 STEP -2", "For variable=[I] start=[A + 1] finish=[B - 1] step=[-2] op=="},
    {"FOR I = 1", "For variable=[I] start=[1] op=="},
    {"FOR I 1 TO 3", "For"},
    {"FOR TBL(2) = 1 TO 3", "For variable=[TBL(2)] start=[1] finish=[3] op=="},
    {"NEXT", "Next"},
    {"NEXT I", "Next variable=[I]"},
    {"EXIT DO", "Exit rest=[DO]"},
    {"EXIT SUB", "Exit rest=[SUB]"},
    {"SUB SHOW(A, B)", "Sub rest=[SHOW(A, B)]"},
    {"END SUB", "EndSub"},
    {"FUNCTION TWICE(A)", "Function rest=[TWICE(A)]"},
    {"END FUNCTION", "EndFunction"},
    {"GOTO GOTOEND", "Goto target=[GOTOEND]"},
    {"GOSUB RETURNTASK", "Gosub target=[RETURNTASK]"},
    {"RETURN", "Return"},
    {"END", "End"},
    {"DIM ARR(10)", "Dim rest=[ARR(10)]"},
    {"DIM W AS WORD", "Dim rest=[W AS WORD]"},
    // Assignments: a name, a bit of a register, an element, += and -=.
    {"X = Y + 1", "Assignment target=[X] op== expression=[Y + 1]"},
    {"PORTB.0 = 1", "Assignment target=[PORTB.0] op== expression=[1]"},
    {"ARR(I + 1) = (A + B) * 2", "Assignment target=[ARR(I + 1)] op== expression=[(A + B) * 2]"},
    {"COUNT += 2", "Assignment target=[COUNT] op=+= expression=[2]"},
    {"COUNT -= 1", "Assignment target=[COUNT] op=-= expression=[1]"},
    // A keyword inside a name is a name.
    {"FORMAT = 1", "Assignment target=[FORMAT] op== expression=[1]"},
    {"IFFY = 2", "Assignment target=[IFFY] op== expression=[2]"},
    {"DONE = 1", "Assignment target=[DONE] op== expression=[1]"},
    {"NEXTVAL = 3", "Assignment target=[NEXTVAL] op== expression=[3]"},
    {"SUBTOTAL = 4", "Assignment target=[SUBTOTAL] op== expression=[4]"},
    {"ENDING = 5", "Assignment target=[ENDING] op== expression=[5]"},
    {"STRENGTHEN = ELSEWHERE", "Assignment target=[STRENGTHEN] op== expression=[ELSEWHERE]"},
    {"GOTOCOUNT = 27", "Assignment target=[GOTOCOUNT] op== expression=[27]"},
    {"END IFFY = 1", "Call name=[END] arguments=[IFFY = 1]"},
    {"CASEY = 1", "Assignment target=[CASEY] op== expression=[1]"},
    {"LOOPY = DOWN", "Assignment target=[LOOPY] op== expression=[DOWN]"},
    // Labels, keyword or not, and keywords that need more after them.
    {"GOTOEND:", "Label"},
    {"NEXTONE:", "Label"},
    {"IF", "Call name=[IF]"},
    {"FOR", "Call name=[FOR]"},
    {"IFA = 1", "Assignment target=[IFA] op== expression=[1]"},
    // Commands and calls.
    {"WAIT 10 MS", "Call name=[WAIT] arguments=[10 MS]"},
    {"WAIT UNTIL PORTA.1 = 1", "Call name=[WAIT] arguments=[UNTIL PORTA.1 = 1]"},
    {"SET PORTB.1 ON", "Call name=[SET] arguments=[PORTB.1 ON]"},
    {"SHOW X, Y", "Call name=[SHOW] arguments=[X, Y]"},
    {"SHOW(X)", "Call name=[SHOW] arguments=[(X)]"},
    {"RETURNED = RETURNED + 1", "Assignment target=[RETURNED] op== expression=[RETURNED + 1]"},
    // Strings and comments hold no keywords.
    {"PRINT \"IF A THEN\"", "Call name=[PRINT] arguments=[\"IF A THEN\"]"},
    {"X = 1 ' GOTO THERE", "Assignment target=[X] op== expression=[1]"},
    {"GOTO THERE ; GOTO ELSEWHERE", "Goto target=[THERE]"},
    {"; IF A THEN", "Comment"},
    {"' FOR I = 1 TO 3", "Comment"},
    {"REM GOTO X", "Comment"},
    // Assembler lines, generated or written, and directives.
    {" movlw 5", "Assembler"},
    {" goto SysIfEnd1", "Assembler"},
    {" IF A THEN", "Assembler"},
    {"MOVLW 5", "Assembler"},
    {"#DEFINE LED PORTB.0", "Directive name=[#DEFINE] rest=[LED PORTB.0]"},
    {"#OSC HS", "Directive name=[#OSC] rest=[HS]"},
    {"#OSCCAL 52", "Directive name=[#OSCCAL] rest=[52]"},
    {"#CONFIG WDT_OFF, PWRTE_ON", "Directive name=[#CONFIG] rest=[WDT_OFF, PWRTE_ON]"},
    {"ONION = 1", "Assignment target=[ONION] op== expression=[1]"},
    {"DIMMER = 3", "Assignment target=[DIMMER] op== expression=[3]"},
    {"DIM DIMMER, CASEY AS WORD", "Dim rest=[DIMMER, CASEY AS WORD]"},
    {"", "Empty"},
    // Letter case does not matter.
    {"for i = 1 to 2", "For variable=[i] start=[1] finish=[2] op=="},
    {"End If", "EndIf"},
};

TEST(StatementRecords, ReadKindAndParts) {
  for (const StatementCase& c : kCases) EXPECT_EQ(Shown(ReadStatement(c.line)), c.shown) << c.line;
}

// IsCall needs a line of the Call kind whose whole name matches in any letter case. "SET = 1"
// fails because it is an assignment. "POT(1)" fails because of the parenthesis right after the
// name, although the table above reads "SHOW(X)" as a call named SHOW.
TEST(StatementRecords, TellCommandsByTheirWholeName) {
  EXPECT_TRUE(ReadStatement("WAIT 10 MS").IsCall("WAIT"));
  EXPECT_TRUE(ReadStatement("WAIT").IsCall("WAIT"));
  EXPECT_FALSE(ReadStatement("WAITER = 1").IsCall("WAIT"));
  EXPECT_FALSE(ReadStatement("WAITER").IsCall("WAIT"));
  EXPECT_FALSE(ReadStatement("SETTING = 1").IsCall("SET"));
  EXPECT_FALSE(ReadStatement("SET = 1").IsCall("SET"));
  EXPECT_FALSE(ReadStatement("POT(1)").IsCall("POT"));
  EXPECT_TRUE(ReadStatement("pot 1, x").IsCall("POT"));
  // DO has a kind of its own, so asking for it by name as a command fails.
  const Statement loop = ReadStatement("DO WHILE X");
  EXPECT_FALSE(loop.IsCall("DO"));
  // The span comes from a second reading of the same text. That works because equal lines give
  // equal spans, so a span from one record fits the other.
  EXPECT_TRUE(ReadStatement("CASE ELSE").PartBeginsWith(ReadStatement("CASE ELSE").expression, "ELSE"));
  EXPECT_FALSE(ReadStatement("CASE ELSEWHERE").PartBeginsWith(ReadStatement("CASE ELSEWHERE").expression, "ELSE"));
}

// A record matches the very characters it was read from; the lines without tokens match
// any line of their kind.
TEST(StatementRecords, MatchOnlyTheLineTheyWereReadFrom) {
  struct MatchCase {
    const char* read;
    const char* other;
    bool matches;
  };
  // Blanks count as well: one more between words, one at the end, or a tab in place of a blank
  // breaks the match. So does a changed letter inside a trailing comment. Two indented assembler
  // lines match whatever they say, but "MOVLW 5" at the first column does not match " movlw 5",
  // although both are of the Assembler kind.
  const MatchCase cases[] = {
      {"FOR I = 1 TO 3", "FOR I = 1 TO 3", true},
      {"FOR I = 1 TO 3", "FOR J = 1 TO 3", false},
      {"FOR I = 1 TO 3", "FOR I =  1 TO 3", false},
      {"FOR I = 1 TO 3", "FOR I = 1 TO 3 ", false},
      {"FOR I = 1 TO 3", "FOR\tI = 1 TO 3", false},
      {"MAIN:", "MAIN:", true},
      {"MAIN:", "MAIN;", false},
      {"X = 1 ' note", "X = 1 ' note", true},
      {"X = 1 ' note", "X = 1 ' nope", false},
      {" movlw 5", " goto SysIfEnd1", true},
      {" movlw 5", "MOVLW 5", false},
      {"; one", "; two", true},
      {"; one", "", false},
      {"", "", true},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(ReadStatement(c.read).Matches(c.other), c.matches) << c.read << " / " << c.other;
}

// A line's record is read when first asked for and kept while its text stays; writing
// the text gives the new text's record, also for a line moved by an insert or an erase.
TEST(StatementRecords, LineStoreKeepsEachRecordUntilItsTextChanges) {
  TextList lines;
  // Lines are numbered from 1, and writing to a number past the end makes the list grow.
  lines[1] = "FOR I = 1 TO 3";
  lines[2] = "NEXT";
  const Statement* first = &lines.StatementAt(1);
  EXPECT_EQ(first->kind, StatementKind::For);
  EXPECT_EQ(&lines.StatementAt(1), first);  // asked again: the same record
  lines[1];                                  // handed out for writing, not changed
  EXPECT_EQ(&lines.StatementAt(1), first);
  lines[1] = "FORMAT = 1";
  EXPECT_EQ(lines.StatementAt(1).kind, StatementKind::Assignment);
  lines[1] = "IFFY_X = 1";  // as long as FORMAT = 1: read again all the same
  EXPECT_EQ(lines.StatementAt(1).kind, StatementKind::Assignment);
  // Both texts have ten characters and the same kind, so only the target shows that the new text
  // was read; a check by length or kind would miss a stale record.
  EXPECT_EQ(lines.StatementAt(1).Text(lines.StatementAt(1).target), "IFFY_X");
  lines[1] = "FORMAT = 1";
  lines.InsertAt(1, "DO");
  EXPECT_EQ(lines.StatementAt(1).kind, StatementKind::Do);
  EXPECT_EQ(lines.StatementAt(2).kind, StatementKind::Assignment);
  EXPECT_EQ(lines.StatementAt(3).kind, StatementKind::Next);
  lines.EraseAt(1);
  EXPECT_EQ(lines.StatementAt(1).kind, StatementKind::Assignment);
  // A number past the last line reads as an empty statement and is not an error.
  EXPECT_EQ(lines.StatementAt(9).kind, StatementKind::Empty);
  lines.SetOrigin(2, LineOrigin{1, 7});
  EXPECT_EQ(lines.StatementAt(2).tokens.at(0).origin, (LineOrigin{1, 7}));
}

// The items of a CASE list as "form[text]": value[1], range[3|5], is[> 7].
std::string ShownItems(const Statement& st) {
  std::string out;
  for (const CaseItem& item : CaseItems(st)) {
    // Puts a blank between items but none before the first, so a line without items gives an empty
    // string.
    if (!out.empty()) out += " ";
    // Only a range uses the high span. For a comparison, the value span holds the operator
    // together with its operand, so "IS > 7" gives "> 7".
    switch (item.form) {
      case CaseItem::Form::Value: out += "value[" + st.Text(item.value) + "]"; break;
      case CaseItem::Form::Range: out += "range[" + st.Text(item.value) + "|" + st.Text(item.high) + "]"; break;
      case CaseItem::Form::Comparison: out += "is[" + st.Text(item.value) + "]"; break;
    }
  }
  return out;
}

// Commas split the list only outside parentheses and strings, so F(1, 2) is one item. Nothing
// between two commas still gives an item, with an empty value, and "1 TO" gives a range with an
// empty high end, so a caller has to expect empty spans. IS and TO count as whole words: ISLAND
// and TOTAL are values. CASE ELSE has no items, and neither has a line of another kind.
TEST(StatementRecords, CaseItemsAreValuesRangesAndComparisons) {
  const StatementCase cases[] = {
      {"CASE 1, 3 TO 5, IS > 7", "value[1] range[3|5] is[> 7]"},
      {"CASE IS{10", "is[{10]"},
      {"CASE CASEY", "value[CASEY]"},
      {"CASE TOTAL, ISLAND", "value[TOTAL] value[ISLAND]"},
      {"CASE TOP TO TOTAL", "range[TOP|TOTAL]"},
      {"CASE F(1, 2), 3", "value[F(1, 2)] value[3]"},
      {"CASE \",\", \"A\"", "value[\",\"] value[\"A\"]"},
      {"CASE 1, , 2", "value[1] value[] value[2]"},
      {"CASE 1 TO", "range[1|]"},
      {"CASE IS", "is[]"},
      {"CASE 2 ;STARTUP1", "value[2]"},
      {"case is < 3, 4 to 6", "is[< 3] range[4|6]"},
      {"CASE ELSE", ""},
      {"CASE ELSEWHERE", "value[ELSEWHERE]"},
      {"X = 1", ""},
  };
  for (const StatementCase& c : cases) EXPECT_EQ(ShownItems(ReadStatement(c.line)), c.shown) << c.line;
  EXPECT_TRUE(IsCaseElse(ReadStatement("CASE ELSE")));
  EXPECT_TRUE(IsCaseElse(ReadStatement("case else ;STARTUP2")));
  EXPECT_FALSE(IsCaseElse(ReadStatement("CASE ELSEWHERE")));
  // ELSE has to be the whole list; with another item after it, the line is not the else branch.
  EXPECT_FALSE(IsCaseElse(ReadStatement("CASE ELSE, 1")));
}

// AS is looked for as a whole word, so ALIAS and BASE stay in the list of names. All that follows
// it is the type, including the length in "STRING * 4".
TEST(StatementRecords, DimListAndTypeAroundTheWordAs) {
  const StatementCase cases[] = {
      {"DIM A, B AS WORD", "list=[A, B] type=[WORD]"},
      {"DIM X(8) AS WORD", "list=[X(8)] type=[WORD]"},
      {"DIM BUF(4)", "list=[BUF(4)]"},
      {"DIM ALIAS, BASE AS STRING * 4", "list=[ALIAS, BASE] type=[STRING * 4]"},
      {"DIM DIMMER AS LONG", "list=[DIMMER] type=[LONG]"},
      {"DIM T AS", "list=[T] type=[]"},
      {"DIMMER = 3", ""},
  };
  for (const StatementCase& c : cases) {
    // The record is kept in a variable because the spans in parts are turned into text through it.
    const Statement st = ReadStatement(c.line);
    const DimParts parts = ReadDimParts(st);
    std::string shown;
    // DIMMER = 3 is an assignment, so no list is added and the text stays empty, provided that
    // hasAs is false for it too.
    if (st.kind == StatementKind::Dim) shown = "list=[" + st.Text(parts.list) + "]";
    // The flag tells a line without AS from one where nothing follows it: "DIM T AS" must show
    // "type=[]", which an empty span alone could not express.
    if (parts.hasAs) shown += " type=[" + st.Text(parts.type) + "]";
    EXPECT_EQ(shown, c.shown) << c.line;
  }
}

// The line must begin with ON and then INTERRUPT, with nothing between them, in any letter case.
// What follows is not checked, so the two words alone are enough. An = or a colon after ON makes
// it another statement, and words inside a comment do not count.
TEST(StatementRecords, OnInterruptByItsWholeWords) {
  struct OnCase {
    const char* line;
    bool onInterrupt;
  };
  const OnCase cases[] = {
      {"ON INTERRUPT TIMER0OVERFLOW CALL TICK", true},
      {"on interrupt Timer0Overflow call Tick", true},
      {"ON INTERRUPT", true},
      {"ONION = 1", false},
      {"ONION INTERRUPT", false},
      {"ON INTERRUPTS", false},
      {"ON = INTERRUPT", false},
      {"SET ON INTERRUPT", false},
      {"X = 1 ' ON INTERRUPT", false},
      {"ON: ", false},
  };
  for (const OnCase& c : cases) EXPECT_EQ(IsOnInterrupt(ReadStatement(c.line)), c.onInterrupt) << c.line;
}

}  // namespace
}  // namespace kestrel
