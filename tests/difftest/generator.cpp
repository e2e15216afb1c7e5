/*
 * Draws random BASIC programs from a seed and a set of named features, and recognises in a program
 * the shapes that belong to the features marked as known faults. Generate runs Generator::Make,
 * which declares the variables, makes the routines, sets start values and then draws the main
 * statements. Each statement passes Filtered, which draws again while StmtFaults reports a feature
 * that is off. Generate then adds read-back lines, the timer handler and the typed block, and
 * starts over with the next attempt number unless the whole program passes the same check and runs
 * validly in the model. The order of draws decides the program, so an added or moved draw changes
 * what a seed gives.
 */
#include "tests/difftest/generator.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace difftest {

// The second field marks a known fault and keeps the feature out of "passing". The names are
// matched as plain strings by On and by the used.insert calls further down, so a name changed here
// must change there too; ParseFeatures accepts no name that is not in this table. The table is
// built on the first call, and the reference stays good for the rest of the run.
const std::vector<FeatureInfo>& AllFeatures() {
  static const std::vector<FeatureInfo> kFeatures = {
      {"words", false, "word variables and word statements"},
      {"muldiv", false, "* and /"},
      {"compare", false, "= < > comparisons"},
      {"compare2", false, "<> <= >= comparisons (one in a line)"},
      {"bitops", false, "AND OR XOR"},
      {"not", false, "NOT"},
      {"brackets", false, "extra brackets around any subexpression"},
      {"hex", false, "hexadecimal constants 0x.."},
      {"binary", false, "binary constants b'..'"},
      {"defines", false, "constants written as #DEFINE names of constant expressions"},
      {"negconst", false, "negative constants -n"},
      {"bitread", false, "bit operands VAR.n"},
      {"bitdest", false, "bit destinations VAR.n = e"},
      {"if", false, "IF blocks and one-line IFs"},
      {"for", false, "FOR loops with constant bounds and steps"},
      {"forvar", false, "FOR loops with computed bounds and variable steps"},
      {"do", false, "DO and WHILE loops"},
      {"arrays", false, "arrays with constant indexes"},
      {"index", false, "computed array indexes"},
      {"subs", false, "SUBs with parameters, copy-back"},
      {"functions", false, "byte functions in expressions"},
      {"wordfn", false, "word functions"},
      {"loopfn", false, "functions in loop heads"},
      {"strings", false, "string literals copied into strings"},
      {"chipnames", false, "byte and word variables named like symbols of the chip or of gpasm (C, Z, W, B, F, BC, RD)"},
      {"compound", false, "+= and -= with one operand"},
      {"callspace", false, "a blank between a function's name and its brackets"},
      {"pad", false, "nop lines that carry the program across page boundaries (on chips of more than one page)"},
      {"interrupt", false, "a Timer0 handler firing at random points, with its own variables and library calls"},
      {"elseif", false, "ELSE IF / ELSEIF chains, ELSE, the one-line IF ... ELSE, ENDIF"},
      {"select", false, "SELECT CASE with values, lists, ranges, IS comparisons and CASE ELSE"},
      {"selecttable", false, "SELECT CASE whose CASEs give one byte a constant (a table when optimising)"},
      {"exit", false, "EXIT DO and EXIT FOR"},
      {"modshift", false, "MOD, << and >>"},
      {"wordarrays", false, "a word array (DIM AW1(4) AS WORD) in expressions, conditions and as destination"},
      {"pow2", false, "*, / and MOD by powers of two, 1 and 0 (worked out inline when optimising)"},
      {"idxcmp", true, "array indexes holding a comparison or a bit operator"},
      {"compoundx", true, "+= and -= with an expression"},
      {"wordfn2", true, "word function results used twice in one line"},
      {"wordcopy", true, "a word variable copied alone into a word"},
      {"notconst", true, "NOT of a constant in a word statement"},
      {"constcond", true, "conditions without a variable"},
      {"minusneg", true, "a negative constant after a minus or divided (folded as a signed number)"},
      {"subargx", true, "SUB arguments in brackets or holding a comparison"},
      {"mixwidth", true, "an argument or index needing a routine in another width than its line"},
      {"multicmp", true, "several <> <= >= in one line"},
      {"notbit", true, "NOT of a bit operand"},
      {"cmpbit", true, "a bit operand right of a comparison"},
      {"constfold", true, "an operator between two constants"},
      {"forfnbody", true, "a FOR whose end calls a function the body also calls"},
      {"wideconst", true, "a constant above 255 in a byte statement"},
      {"wordtemp", true, "a comparison of bytes in a 16-bit line (undeclared word temporaries)"},
      {"binary2", true, "two binary constants in one line"},
      {"forheadop", true, "a FOR start or end holding a bit operator or a comparison"},
      {"bitword", true, "a bit operand alone assigned to a word or passed to a word parameter"},
      {"callspacearg", true, "NAME (a) with a blank anywhere but in an assignment"},
      {"callorder", true, "calls in a line in another order than the functions are defined"},
      {"fnarg", true, "a function call as a SUB argument"},
      {"bitcmp", true, "a bit operand compared other than by = 0 or = 1"},
      {"fornegend", true, "a FOR counting down to a negative constant"},
      {"loopfnbare", true, "a function without arguments in a DO head tested at the top (called once)"},
      {"bitbrackets", true, "a bit operand in brackets, (FLAGS.0)"},
      {"wordfordown", true, "a FOR with a word variable counting down"},
      {"wordbitdest", true, "a bit of a word set from a comparison, product or quotient"},
      {"types", false, "INTEGER and LONG variables after the main program: conversions, + - * / MOD, bit operations, ABS and signed and 32-bit comparisons"},
  };
  return kFeatures;
}

// Items are applied from left to right, so "all,-words" leaves words out while "-words,all" puts
// it back. Blanks are not trimmed: "if, for" fails at " for". An empty text gives an empty set and
// succeeds, an empty item between two commas fails, and after a failure out still holds the items
// before the bad one.
bool ParseFeatures(const std::string& text, Features& out, std::string& error) {
  out.clear();
  std::stringstream in(text);
  std::string word;
  while (std::getline(in, word, ',')) {
    bool remove = !word.empty() && word[0] == '-';
    if (remove) word = word.substr(1);
    std::vector<std::string> names;
    for (const FeatureInfo& f : AllFeatures())
      if (word == "all" || (word == "passing" && !f.knownFault) || word == f.name) names.push_back(f.name);
    if (names.empty()) {
      error = "unknown feature " + word;
      return false;
    }
    // The casts to void give both branches of the conditional one type, since erase and insert
    // return different things.
    for (const std::string& n : names) remove ? (void)out.erase(n) : (void)out.insert(n);
  }
  return true;
}

// Joined by commas without blanks, so that ParseFeatures reads the text back into the same set.
std::string FeaturesText(const Features& f) {
  std::string s;
  for (const std::string& n : f) s += (s.empty() ? "" : ",") + n;
  return s;
}

namespace {

bool IsCompare(const std::string& op) {
  return op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=";
}
bool IsBitOp(const std::string& op) { return op == "AND" || op == "OR" || op == "XOR"; }
bool IsConst(const Expr& e) { return e.kind == Expr::kConst; }
// The sign is kept apart from the unsigned value, so a constant of value 3 with negative set
// counts as -3 when FOR bounds are compared.
long Written(const Expr& c) { return c.negative ? -static_cast<long>(c.value) : static_cast<long>(c.value); }

// Visits a node before its kids and the kids from left to right. CallOrder depends on that order,
// since it stands for the order of the calls in the text.
template <class F>
void Walk(const Expr& e, F&& f) {
  f(e);
  for (const Expr& k : e.kids) Walk(k, f);
}

// Whatever is not a constant, an operator or NOT counts as a variable here, so a bit, an array
// element and a call without arguments do too.
bool HasVariable(const Expr& e) {
  bool found = false;
  Walk(e, [&](const Expr& x) { found |= x.kind != Expr::kConst && x.kind != Expr::kBinary && x.kind != Expr::kNot; });
  return found;
}

// An expression that calls a library routine: a product, a quotient or a 16-bit comparison.
bool NeedsRoutine(const Program&, const Expr& e, int width) {
  bool found = false;
  Walk(e, [&](const Expr& x) {
    // A comparison counts just in a 16-bit line: BV1 < 3 needs no routine at width 8 but needs one
    // at width 16. The walk also enters call arguments and array indexes, which are judged by the
    // same width.
    if (x.kind == Expr::kBinary && (x.op == "*" || x.op == "/" || x.op == "MOD" || (width == 16 && IsCompare(x.op))))
      found = true;
  });
  return found;
}

// Notation 2 is the binary one, as Number hands it out. Callers add up the counts of all
// expressions that share a line.
int BinaryConstants(const Expr& e) {
  int n = 0;
  Walk(e, [&](const Expr& x) { n += x.kind == Expr::kConst && x.notation == 2; });
  return n;
}

// An argument that begins with a bracket or holds a comparison.
bool ArgumentInBracketsOrComparing(const Expr& a) {
  bool hasCompare = false;
  Walk(a, [&](const Expr& x) { hasCompare |= x.kind == Expr::kBinary && IsCompare(x.op); });
  // The first character of the printed text is tested, so a bracket that opens a longer expression
  // counts as well as brackets around the whole argument.
  return hasCompare || ExprText(a)[0] == '(';
}

// Calls of different functions whose order in the text is not the order in which the
// functions are defined.
bool CallOrder(const Program& p, const Expr& e) {
  // The highest routine position met so far. With FNR1 defined before FNR2, FNR2(..) + FNR1(..)
  // meets the later position first and the earlier one after it, which sets out; two calls of the
  // same function have equal positions and do not.
  int last = -1;
  bool out = false;
  Walk(e, [&](const Expr& x) {
    if (x.kind != Expr::kCall) return;
    // The position is the distance from the start of the routine list, so each name called must
    // belong to a routine of p.
    int at = static_cast<int>(p.FindRoutine(x.name) - p.routines.data());
    if (at < last) out = true;
    last = std::max(last, at);
  });
  return out;
}

// Hangs the expressions under one node so that the highest position carries over from one argument
// to the next. The node needs no operator, since CallOrder looks at calls alone.
bool CallOrderOf(const Program& p, const std::vector<Expr>& parts) {
  Expr all;
  all.kind = Expr::kBinary;
  for (const Expr& e : parts) all.kids.push_back(e);
  return CallOrder(p, all);
}

// A byte line made 16-bit only by a constant above 255.
bool WidenedByConstant(const Program& p, const Expr& e) {
  bool large = false, word = false;
  Walk(e, [&](const Expr& x) {
    if (x.kind == Expr::kConst && x.value > 255) large = true;
    if ((x.kind == Expr::kVar || x.kind == Expr::kCall) && ExprWidth(p, x, false) == 16) word = true;
  });
  return large && !word;
}

// The fault features of one line: its expressions, with the width of the line.
void LineFaults(const Program& p, const Expr& e, int width, Features& used, bool inArgument = false) {
  // Names are added to used and none is taken out, so one set can gather the faults of many lines.
  if (CallOrder(p, e)) used.insert("callorder");
  int less = 0;
  Walk(e, [&](const Expr& x) {
    if (x.kind == Expr::kNot && x.kids[0].kind == Expr::kBit) used.insert("notbit");
    if (x.kind == Expr::kBit && x.brackets) used.insert("bitbrackets");
    if (x.kind == Expr::kNot && IsConst(x.kids[0])) used.insert("notconst");
    if (x.kind == Expr::kBinary) {
      if (x.op == "<>" || x.op == "<=" || x.op == ">=") ++less;
      if (IsCompare(x.op) && x.kids[1].kind == Expr::kBit) used.insert("cmpbit");
      // The one form let through is a bit = a plain decimal 0 or 1. BV1.3 = 1 passes, while BV1.3
      // = 2, BV1.3 > 0 and a 1 written in hexadecimal each count as bitcmp.
      if (IsCompare(x.op) && x.kids[0].kind == Expr::kBit &&
          !(x.op == "=" && IsConst(x.kids[1]) && !x.kids[1].negative && x.kids[1].value <= 1 &&
            x.kids[1].notation == 0))
        used.insert("bitcmp");
      if (IsConst(x.kids[0]) && IsConst(x.kids[1])) used.insert("constfold");
      // The printed text is tested, not the node, so a negative constant that opens a longer
      // operand counts too, as in BV1 - -3 / 2.
      if (x.op == "-" && ExprText(x.kids[1])[0] == '-') used.insert("minusneg");
      if ((x.op == "/" || x.op == "MOD" || x.op == ">>") && ExprText(x.kids[0])[0] == '-') used.insert("minusneg");
    }
    if (x.kind == Expr::kConst && x.value > 255 && width == 8) used.insert("wideconst");
    if (x.kind == Expr::kCall && x.spaceBeforeArgs && !x.kids.empty() && inArgument) used.insert("callspacearg");
    if (x.kind == Expr::kElem) {
      const Expr& i = x.kids[0];
      Walk(i, [&](const Expr& y) {
        if (y.kind == Expr::kNot || (y.kind == Expr::kBinary && (IsCompare(y.op) || IsBitOp(y.op)))) used.insert("idxcmp");
      });
      // The index has a width of its own. A product worked out in 8 bits inside a 16-bit line
      // counts as mixwidth, while a plain index of another width does not.
      int iw = ExprWidth(p, i, false);
      if (iw != width && NeedsRoutine(p, i, iw)) used.insert("mixwidth");
    }
    if (x.kind == Expr::kCall) {
      const Routine* r = p.FindRoutine(x.name);
      // Arguments are paired with parameters up to the shorter of the two lists, and a name
      // without a routine is passed over.
      for (size_t k = 0; r && k < x.kids.size() && k < r->params.size(); ++k) {
        if (ArgumentInBracketsOrComparing(x.kids[k])) used.insert("subargx");
        // The parameter's width goes into the argument's width, whatever the width of the line. An
        // argument that needs a routine counts as mixwidth even when both widths agree.
        int aw = ExprWidth(p, x.kids[k], r->params[k].word);
        if (NeedsRoutine(p, x.kids[k], aw)) used.insert("mixwidth");
        if (aw == 16 && ArgumentInBracketsOrComparing(x.kids[k])) used.insert("wordtemp");
        if (r->params[k].word && x.kids[k].kind == Expr::kBit) used.insert("bitword");
      }
    }
  });
  if (less > 1) used.insert("multicmp");
  if (BinaryConstants(e) > 1) used.insert("binary2");
  // Calls are counted, not functions, so the same word function used twice counts, and so does one
  // call inside the arguments of another.
  int wordCalls = 0;
  Walk(e, [&](const Expr& x) {
    const Routine* r = x.kind == Expr::kCall ? p.FindRoutine(x.name) : nullptr;
    if (r && r->word) ++wordCalls;
  });
  if (wordCalls > 1) used.insert("wordfn2");
}

// A 16-bit value (not a condition) that holds a comparison.
void ValueFaults(const Program& p, const Expr& e, int width, Features& used) {
  LineFaults(p, e, width, used);
  bool compares = false;
  Walk(e, [&](const Expr& x) { compares |= x.kind == Expr::kBinary && IsCompare(x.op); });
  if (width == 16 && compares) used.insert("wordtemp");
}

// Calls without arguments are left out, so a blank before empty brackets does not count.
bool SpacedCall(const Expr& e) {
  bool found = false;
  Walk(e, [&](const Expr& x) { found |= x.kind == Expr::kCall && x.spaceBeforeArgs && !x.kids.empty(); });
  return found;
}

bool CallsFunction(const Expr& e, const std::string& name) {
  bool found = false;
  Walk(e, [&](const Expr& x) { found |= x.kind == Expr::kCall && x.name == name; });
  return found;
}

// Declared ahead because StmtCalls and BodyCalls call each other to reach nested blocks.
bool BodyCalls(const std::vector<Stmt>& body, const std::string& name);
// Looks in the statement's own expressions, then in the conditions of its arms, then in its nested
// blocks. A FOR step and CASE items are not searched; the generator fills those with constants and
// variables.
bool StmtCalls(const Stmt& s, const std::string& name) {
  if (CallsFunction(s.value, name) || CallsFunction(s.end, name) || CallsFunction(s.target, name)) return true;
  for (const Expr& a : s.args)
    if (CallsFunction(a, name)) return true;
  for (const Stmt& arm : s.arms)
    if (CallsFunction(arm.value, name)) return true;
  bool calls = false;
  ForEachBlock(s, [&](const std::vector<Stmt>& b) { calls |= BodyCalls(b, name); });
  return calls;
}
bool BodyCalls(const std::vector<Stmt>& body, const std::string& name) {
  for (const Stmt& s : body)
    if (StmtCalls(s, name)) return true;
  return false;
}

// An unknown name gives false. For an array the answer is the width of its elements, which the
// assignment case relies on.
bool IsWordVar(const Program& p, const std::string& name) {
  const VarDecl* v = p.Var(name);
  return v && v->word;
}

// inRoutine tells that the statement stands in a SUB or function body, where a 16-bit assignment
// that needs a routine counts as mixwidth. Nested statements inherit it.
void StmtFaults(const Program& p, const Stmt& s, Features& used, bool inRoutine = false) {
  switch (s.kind) {
    case Stmt::kAssign: {
      bool wordDest = s.target.kind == Expr::kVar && IsWordVar(p, s.target.name);
      bool wordElement = s.target.kind == Expr::kElem && IsWordVar(p, s.target.name);
      int w = ExprWidth(p, s.value, wordDest || wordElement);
      ValueFaults(p, s.value, w, used);
      if (!wordDest && WidenedByConstant(p, s.value)) used.insert("wideconst");
      const VarDecl* dest = s.target.kind == Expr::kVar ? p.Var(s.target.name) : nullptr;
      // Parameters are entered in the variable list as not declared. The result variable of a byte
      // function is not declared either, so the routine lookup is what tells the two apart.
      bool parameter = dest && !dest->declared && !p.FindRoutine(dest->name);
      if ((parameter || inRoutine) && w == 16 && NeedsRoutine(p, s.value, 16)) used.insert("mixwidth");
      // The index on the left side is judged by the width of the line that computes the value.
      if (s.target.kind == Expr::kElem) LineFaults(p, s.target, w, used);
      if (s.target.kind == Expr::kBit && IsWordVar(p, s.target.name) && NeedsRoutine(p, s.value, 16))
        used.insert("wordbitdest");
      if (wordDest && s.value.kind == Expr::kVar && !s.value.brackets && IsWordVar(p, s.value.name)) used.insert("wordcopy");
      if (wordDest && s.value.kind == Expr::kBit) used.insert("bitword");
      break;
    }
    case Stmt::kCompound: {
      int w = ExprWidth(p, s.value, IsWordVar(p, s.target.name));
      ValueFaults(p, s.value, w, used);
      if (s.value.kind == Expr::kBinary || s.value.kind == Expr::kNot || s.value.brackets) used.insert("compoundx");
      break;
    }
    case Stmt::kIf:
      if (SpacedCall(s.value)) used.insert("callspacearg");
      if (!s.block && s.body.size() == 1) {
        const Stmt& b = s.body[0];
        // A one-line IF puts its condition and its statement in the same line, so their binary
        // constants are counted together: one in each makes two.
        int n = BinaryConstants(s.value) + BinaryConstants(b.value) + BinaryConstants(b.target);
        for (const Expr& a : b.args) n += BinaryConstants(a);
        if (n > 1) used.insert("binary2");
      }
      [[fallthrough]];
    case Stmt::kDo: {
      // Gathered apart from used, because the constant-condition step below erases constfold
      // again. Erasing it from used itself would also lose a constfold found in another statement.
      Features line;
      LineFaults(p, s.value, ExprWidth(p, s.value, false), line);
      // Forms 0, 1 and 4 are the ones tested at the top; Do uses the same three numbers and must
      // stay in step with this line.
      if (s.kind == Stmt::kDo && (s.doForm == 0 || s.doForm == 1 || s.doForm == 4)) {
        bool bare = false;
        Walk(s.value, [&](const Expr& x) { bare |= x.kind == Expr::kCall && x.kids.empty(); });
        if (bare) line.insert("loopfnbare");
      }
      if (SpacedCall(s.value)) line.insert("callspacearg");
      if (!HasVariable(s.value)) {  // a constant condition: its folding is the constcond fault
        line.erase("constfold");
        line.insert("constcond");
      }
      used.insert(line.begin(), line.end());
      break;
    }
    case Stmt::kFor: {
      // The loop variable sets the width for start and end alike, so byte bounds of a word loop
      // are judged as 16-bit lines.
      bool w = IsWordVar(p, s.target.name);
      LineFaults(p, s.value, ExprWidth(p, s.value, w), used);
      LineFaults(p, s.end, ExprWidth(p, s.end, w), used);
      // A loop counts as going down by a negative constant step, or by two constant bounds with
      // the end below the start, such as 10 TO 4. With computed bounds the step alone decides.
      bool down = (s.hasStep && s.step.kind == Expr::kConst && s.step.negative) ||
                  (IsConst(s.value) && IsConst(s.end) && Written(s.end) < Written(s.value));
      if (w && down) used.insert("wordfordown");
      if (down && IsConst(s.end) && s.end.negative) used.insert("fornegend");
      // The end and the step are treated like the right side of a comparison, so a bit in either
      // place counts.
      if (s.end.kind == Expr::kBit || (s.hasStep && s.step.kind == Expr::kBit)) used.insert("cmpbit");
      if (BinaryConstants(s.value) + BinaryConstants(s.end) > 1) used.insert("binary2");
      for (const Expr* bound : {&s.value, &s.end})
        Walk(*bound, [&](const Expr& x) {
          if (x.kind == Expr::kNot || (x.kind == Expr::kBinary && (IsCompare(x.op) || IsBitOp(x.op))))
            used.insert("forheadop");
        });
      Expr head;  // the start and the end, whose calls are made together before the loop
      head.kind = Expr::kBinary;
      head.op = "+";
      head.kids = {s.value, s.end};
      if (CallOrder(p, head)) used.insert("callorder");
      if (SpacedCall(s.value) || SpacedCall(s.end)) used.insert("callspacearg");
      // Calls inside the end expression count too, not just an end that is a single call.
      // BodyCalls looks through all nested blocks of the loop.
      Walk(s.end, [&](const Expr& x) {
        if (x.kind == Expr::kCall && BodyCalls(s.body, x.name)) used.insert("forfnbody");
      });
      break;
    }
    case Stmt::kCall: {
      const Routine* r = p.FindRoutine(s.name);
      int binaries = 0;
      for (const Expr& a : s.args) binaries += BinaryConstants(a);
      if (CallOrderOf(p, s.args)) used.insert("callorder");  // all argument calls come first
      if (binaries > 1) used.insert("binary2");
      for (size_t k = 0; k < s.args.size(); ++k) {
        const Expr& a = s.args[k];
        // Arguments beyond the routine's parameters, and those of an unknown routine, are judged
        // as bytes.
        bool pw = r && k < r->params.size() && r->params[k].word;
        ValueFaults(p, a, ExprWidth(p, a, pw), used);
        // Goes over the argument again with inArgument set, which adds callspacearg for a call
        // written with a blank before its arguments.
        LineFaults(p, a, ExprWidth(p, a, pw), used, true);
        if (NeedsRoutine(p, a, ExprWidth(p, a, pw))) used.insert("mixwidth");
        // A bare element whose width differs from the parameter's counts as mixwidth even though
        // no routine is involved.
        if (pw != (ExprWidth(p, a, false) == 16) && a.kind == Expr::kElem) used.insert("mixwidth");
        if (ArgumentInBracketsOrComparing(a)) used.insert("subargx");
        if (pw && a.kind == Expr::kVar && IsWordVar(p, a.name)) used.insert("wordcopy");
        if (pw && a.kind == Expr::kBit) used.insert("bitword");
        if (a.kind == Expr::kCall) used.insert("fnarg");
      }
      break;
    }
    case Stmt::kPad: break;
    case Stmt::kSelect: {
      // The selector is assigned once; each CASE is a condition on it.
      const int w = ExprWidth(p, s.value, false);
      // Unlike a condition, the selector is a value that gets stored, so a comparison inside a
      // 16-bit selector counts as wordtemp.
      ValueFaults(p, s.value, w, used);
      if (SpacedCall(s.value)) used.insert("callspacearg");
      Expr selector;
      selector.kind = Expr::kVar;
      selector.name = w == 16 ? "WV1" : "BV1";
      for (const Stmt& arm : s.arms) {
        const Expr c = CaseCondition(selector, arm);
        LineFaults(p, c, ExprWidth(p, c, false), used);
      }
      break;
    }
    case Stmt::kString: case Stmt::kCase: case Stmt::kExit: break;
  }
  // ELSE IF arms are IF statements of their own, so their conditions are checked by this
  // recursion. For a CASE arm it reaches just the body; its items were judged with the SELECT.
  for (const Stmt& arm : s.arms) StmtFaults(p, arm, used, inRoutine);
  for (const Stmt& b : s.body) StmtFaults(p, b, used, inRoutine);
  for (const Stmt& b : s.elseBody) StmtFaults(p, b, used, inRoutine);
}

// ---- generation ----

Expr Const(uint32_t v, int notation = 0) {
  Expr e;
  e.kind = Expr::kConst;
  e.value = v;
  e.notation = notation;
  return e;
}
Expr VarRef(const std::string& n) {
  Expr e;
  e.kind = Expr::kVar;
  e.name = n;
  return e;
}
// The kids keep the written order, left operand first, which the checks on calls and on the right
// side of a comparison depend on.
Expr Bin(const std::string& op, Expr l, Expr r) {
  Expr e;
  e.kind = Expr::kBinary;
  e.op = op;
  e.kids = {std::move(l), std::move(r)};
  return e;
}
Stmt AssignStmt(Expr target, Expr value) {
  Stmt s;
  s.kind = Stmt::kAssign;
  s.target = std::move(target);
  s.value = std::move(value);
  return s;
}

const std::vector<std::string> kBytes = {"BV1", "BV2", "BV3", "BV4"};
const std::vector<std::string> kWords = {"WV1", "WV2", "WV3"};
// The same variables named like the carry and zero bits, the destinations, gpasm's
// branch instructions and a bit of EECON1.
const std::vector<std::string> kChipBytes = {"C", "Z", "W", "B"};
const std::vector<std::string> kChipWords = {"F", "BC", "RD"};
// Set to 0..3 once at the start and not used as a destination afterwards, so MaxIndex can bound an
// array index by trying those four values.
const std::vector<std::string> kIndexVars = {"IX1", "IX2"};
const std::vector<std::string> kLoopVars = {"LI1", "LI2"};
const char* kWordLoopVar = "LW1";
const std::vector<std::string> kDoCounters = {"DC1", "DC2"};
const char* kArray = "AR1";
const int kArraySize = 6;
const char* kWordArray = "AW1";
const int kWordArraySize = 4;
const char* kString = "ST1";
const int kStringSize = 5;
const char* kCallCounter = "FCNT";

// Builds one program into p_, to which each step appends, so an object serves for one call of
// Make. Choices come from rng_, and features are asked for through On. Compound statements are
// made in two parts: the head passes Filtered, then the bodies are filled with statements that
// each passed Filtered themselves.
class Generator {
 public:
  Generator(uint64_t seed, const Features& f, const std::string& chip)
      : rng_(seed),
        f_(f),
        bytes_(On("chipnames") ? kChipBytes : kBytes),
        words_(On("chipnames") ? kChipWords : kWords) {
    p_.chip = chip;
  }

  // Declarations come first because the fault checks look up widths in p_.vars, and routines come
  // before the main program so that its statements can call them. Pad is last, so the one draw it
  // takes from rng_ cannot shift anything else.
  Program Make() {
    Declare();
    MakeRoutines();
    Initialise();
    int n = Between(4, 10);
    for (int i = 0; i < n; ++i) Statement(0, p_.main);
    if (On("pad")) Pad();
    return p_;
  }

 private:
  bool On(const char* name) const { return f_.count(name) > 0; }
  // Both ends are included, and lo must not be above hi. How the engine's numbers are mapped to a
  // range is left to the standard library, so another library may make another program from the
  // same seed.
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // In the form On(..) && Chance(..) nothing is drawn while the feature is off, so the feature set
  // also shifts the sequence of later draws.
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  // The vector must not be empty, since the highest index would then be -1. The result refers into
  // the vector, which has to outlive its use.
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[Between(0, static_cast<int>(v.size()) - 1)]; }

  // Program memory words of the chips the tester runs on that have more than one page.
  static int PagedMemoryWords(const std::string& chip) {
    // A result of 0 means one page, and Pad then leaves the program alone.
    if (chip == "16F877A" || chip == "16F877" || chip == "16F876A" || chip == "16F876") return 8192;
    if (chip == "16F88" || chip == "16F648A") return 4096;
    return 0;
  }

  // Blocks of nop lines in the main program (also inside its loops and IFs) and in every
  // routine, of random lengths that carry the code across one or more page boundaries.
  // They are drawn from a generator of their own, so that the rest of the program is
  // the one drawn without them.
  void Pad() {
    const int memory = PagedMemoryWords(p_.chip);
    if (memory == 0) return;
    std::mt19937_64 padRng(rng_());
    auto between = [&padRng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(padRng); };
    // What the blocks may take together: 6692 words on a chip of 8192, 2596 on one of 4096.
    int budget = memory - 1500;  // the program's own code stays below 1500 words
    // Draws a length, cuts it to what is left of the budget and inserts the block before position
    // at. Once the budget is used up it inserts nothing.
    auto block = [&](std::vector<Stmt>& body, int at, int least, int most) {
      Stmt pad;
      pad.kind = Stmt::kPad;
      pad.padWords = std::min(between(least, most), budget);
      if (pad.padWords <= 0) return;
      budget -= pad.padWords;
      body.insert(body.begin() + at, pad);
    };
    // For a function the highest position is its last line, so the block lands before that line
    // and the result is still set last. For a SUB the block may also go at the very end.
    for (Routine& r : p_.routines)  // before a function's last line, which sets its result
      block(r.body, between(0, static_cast<int>(r.body.size()) - (r.function ? 1 : 0)), 1, memory / 6);
    std::vector<Stmt*> bodies;
    // The pointers go into p_.main. Adding to an inner body leaves them valid, but inserting into
    // p_.main may move its statements, so the blocks of the main program itself come after this
    // part.
    for (Stmt& s : p_.main)
      if (!s.body.empty()) bodies.push_back(&s);
    if (!bodies.empty() && between(0, 2) == 0) {
      std::vector<Stmt>& inner = bodies[between(0, static_cast<int>(bodies.size()) - 1)]->body;
      block(inner, between(0, static_cast<int>(inner.size())), kPageWords / 2, kPageWords + 200);
    }
    for (int n = between(1, 3); n > 0; n--)
      block(p_.main, between(0, static_cast<int>(p_.main.size())), 1, memory / 4);
    // At least one boundary is crossed.
    const int padded = memory - 1500 - budget;
    // If the blocks so far are shorter than a page and 300 words, one more makes up the rest. The
    // budget allows for it: on a chip of 4096 words with 1000 spent, more is 1348 and 1596 words
    // are left.
    if (padded < kPageWords + 300) {
      const int more = kPageWords + 300 - padded;
      block(p_.main, between(0, static_cast<int>(p_.main.size())), more, more + 500);
    }
  }

  static constexpr int kPageWords = 2048;

  // Entries are filled by position: name, word, array size, string, declared. Loop variables, DO
  // counters and the call counter are entered whatever the features are, words and arrays just
  // with theirs.
  void Declare() {
    for (const std::string& n : bytes_) p_.vars.push_back({n});
    for (const std::string& n : kIndexVars) p_.vars.push_back({n});
    for (const std::string& n : kLoopVars) p_.vars.push_back({n});
    for (const std::string& n : kDoCounters) p_.vars.push_back({n});
    p_.vars.push_back({kCallCounter});
    if (On("words")) {
      for (const std::string& n : words_) p_.vars.push_back({n, true});
      p_.vars.push_back({kWordLoopVar, true});
    }
    if (On("arrays")) p_.vars.push_back({kArray, false, kArraySize});
    if (On("strings")) p_.vars.push_back({kString, false, kStringSize, true});
    if (On("wordarrays")) p_.vars.push_back({kWordArray, true, kWordArraySize});
  }

  void MakeRoutines() {
    // Filtered hands this flag to StmtFaults, which applies a stricter rule to 16-bit assignments
    // in routines.
    inRoutine_ = true;
    int subs = On("subs") ? Between(0, 2) : 0;
    // SUBs are made while no function exists yet, so their bodies hold no function calls. They
    // also take the first places in the routine list.
    for (int i = 0; i < subs; ++i) MakeSub("SUBR" + std::to_string(i + 1));
    int fns = On("functions") ? Between(0, 2) : 0;
    for (int i = 0; i < fns; ++i) MakeFunction("FNR" + std::to_string(i + 1));
    inRoutine_ = false;
  }

  std::vector<Param> Params(const std::string& routine, int count) {
    std::vector<Param> ps;
    for (int i = 0; i < count; ++i) {
      Param prm{routine + "P" + std::to_string(i + 1), On("words") && Chance(0.3)};
      // Parameters go into the variable list so that their width can be looked up. The last false
      // marks them as not declared, which is how StmtFaults knows a parameter.
      p_.vars.push_back({prm.name, prm.word, 0, false, false});
      ps.push_back(prm);
    }
    return ps;
  }

  void MakeSub(const std::string& name) {
    Routine r;
    r.name = name;
    r.params = Params(name, Between(1, 2));
    // While scope_ is filled, Readable offers the parameters as operands and Simple may assign to
    // them. It has to be cleared after the body, or the main program would use them as well.
    scope_ = r.params;
    int n = Between(1, 3);
    for (int i = 0; i < n; ++i) {
      // About half of the lines assign to a parameter, so that there is a changed value to copy
      // back to the caller's variable.
      Stmt s = Chance(0.5) ? AssignParameter(Pick(r.params)) : Simple();
      r.body.push_back(s);
    }
    scope_.clear();
    p_.routines.push_back(r);
  }

  // A byte parameter now and then gets an expression drawn for 16 bits, which brings word operands
  // into the line.
  Stmt AssignParameter(const Param& target) {
    return Filtered([&] {
      Ctx c{target.word || (On("words") && Chance(0.3)), false};
      return AssignStmt(VarRef(target.name), Expression(c, 2));
    });
  }

  void MakeFunction(const std::string& name) {
    Routine r;
    r.name = name;
    r.function = true;
    r.word = On("wordfn") && On("words") && Chance(0.5);
    // The result is assigned to a variable with the function's own name. It is marked as declared
    // for a word function but not for a byte function.
    p_.vars.push_back({name, r.word, 0, false, r.word});
    r.params = Params(name, Between(0, 2));
    scope_ = r.params;
    // Makes both the number and the order of calls show in the final value. From 0, a call adding
    // 2 and then one adding 5 give 2 and 11; the other way round gives 5 and 17.
    if (Chance(0.6)) r.body.push_back(AssignStmt(VarRef(kCallCounter), Bin("+", Bin("*", VarRef(kCallCounter), Const(3)), Const(Between(1, 9)))));
    p_.routines.push_back(r);  // visible to the checks, without calls of itself
    // The reference stays good because nothing is added to p_.routines before the result line is
    // stored.
    Routine& stored = p_.routines.back();
    Stmt result = Filtered([&] {
      Ctx c{stored.word, false};
      return AssignStmt(VarRef(name), Expression(c, 2));
    });
    // The result line must stay last; Pad counts on it when it picks a place for its block.
    stored.body.push_back(result);
    scope_.clear();
  }

  // Gives the variables that expressions read a known value before the first random statement.
  // Loop variables and DO counters are left out: a FOR sets its own variable, and Do puts a
  // clearing line before its loop.
  void Initialise() {
    auto init = [&](const std::string& n, uint32_t v) { p_.main.push_back(AssignStmt(VarRef(n), Number(v))); };
    for (const std::string& n : bytes_) init(n, Between(1, 255));
    for (const std::string& n : kIndexVars) init(n, Between(0, 3));
    init(kCallCounter, 0);
    // Half of the words start below 256 and half above, so that lines meet both an empty and a
    // filled high byte.
    if (On("words"))
      for (const std::string& n : words_) init(n, Chance(0.5) ? Between(1, 255) : Between(256, 65535));
    if (On("arrays"))
      for (int i = 0; i < kArraySize; ++i) {
        Expr el;
        el.kind = Expr::kElem;
        el.name = kArray;
        el.kids = {Const(i)};
        p_.main.push_back(AssignStmt(el, Number(Between(0, 255))));
      }
    if (On("wordarrays"))
      for (int i = 0; i < kWordArraySize; ++i) {
        Expr el;
        el.kind = Expr::kElem;
        el.name = kWordArray;
        el.kids = {Const(i)};
        p_.main.push_back(AssignStmt(el, Number(Chance(0.3) ? Between(0, 255) : Between(256, 65535))));
      }
  }

  // Picks among plain (0), hexadecimal (1), binary (2) and #DEFINE (3), the last three just when
  // their feature is on. The value is the same in each; the notation matters for printing and for
  // some fault checks.
  Expr Number(uint32_t v) {
    std::vector<int> notations = {0};
    if (On("hex")) notations.push_back(1);
    if (On("binary")) notations.push_back(2);
    if (On("defines")) notations.push_back(3);
    return Const(v, Pick(notations));
  }

  // Built by position at each use, in the order word, inLoopHead, noCalls, so a new field belongs
  // at the end with a default.
  struct Ctx {
    bool word;       // the line works in 16 bits: word operands and constants are welcome
    bool inLoopHead; // DO heads tested at the top: at most one function use
    bool noCalls = false;  // a function's argument: no calls inside calls
  };

  Expr Constant(const Ctx& c) {
    uint32_t limit = c.word || (On("wideconst") && Chance(0.1)) ? 65535 : 255;
    // Six in ten constants lie in 0..20, where carries, zero results and equal operands come up
    // more often than over the full range.
    uint32_t v = Chance(0.6) ? Between(0, 20) : Between(0, static_cast<int>(limit));
    Expr e = Number(v);
    // A negative constant is kept to a magnitude of 1 to 199 and put back into plain notation, so
    // no sign meets a hexadecimal, binary or #DEFINE constant.
    if (On("negconst") && v > 0 && v < 200 && Chance(0.15)) {
      e.negative = true;
      e.notation = 0;
    }
    return e;
  }

  // The variables an expression may read. Loop variables, DO counters and FCNT are not among them.
  // Word variables and word parameters are offered just in a 16-bit context, since one of them
  // would widen a byte line.
  std::vector<std::string> Readable(bool word) {
    std::vector<std::string> v = bytes_;
    v.insert(v.end(), kIndexVars.begin(), kIndexVars.end());
    for (const Param& prm : scope_)
      if (!prm.word || word) v.push_back(prm.name);
    if (word && On("words")) v.insert(v.end(), words_.begin(), words_.end());
    return v;
  }

  // Gives an index below size for any values the index variables can hold. Four in ten are
  // constants; the others are drawn until MaxIndex fits.
  Expr Index(int size = kArraySize) {
    if (!On("index") || Chance(0.4)) return Const(Between(0, size - 1));
    for (;;) {
      Expr i = Pick(kIndexVars) == "IX1" ? VarRef("IX1") : VarRef("IX2");
      int form = Between(0, On("idxcmp") ? 5 : 3);
      // IX1 + 2 reaches 5, which fits the 6 elements of AR1 but not the 4 of AW1, where it is
      // drawn again.
      if (form == 1) i = Bin("+", i, Const(Between(0, 2)));
      if (form == 2) i = Bin("+", Const(Between(0, 2)), i);
      if (form == 3) i = Bin("+", i, VarRef(Pick(kIndexVars)));
      if (form == 4) i = Bin("+", i, Bin("AND", Bin(">", VarRef(Pick(kIndexVars)), Const(1)), Const(1)));
      if (form == 5) i = Bin("AND", Bin(Chance(0.5) ? "OR" : "XOR", i, Const(Between(0, 7))), Const(3));
      if (form == 4 && Chance(0.5)) i = Bin("+", VarRef("IX1"), Bin("AND", VarRef("IX2"), Const(2)));
      // A bare index variable reaches 3, so an array needs at least 4 elements for this loop to
      // come to an end.
      if (MaxIndex(i) < size) return i;
    }
  }

  // The largest value an index takes over every value 0..3 of the index variables.
  int MaxIndex(const Expr& i) {
    // Runs a small program through the model for each of the 16 pairs of values instead of working
    // out the bound itself, so that comparisons and bit operators get the values the model gives
    // them.
    int most = 0;
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b) {
        Program probe;
        probe.vars = {{"IX1"}, {"IX2"}, {"Q"}};
        probe.main = {AssignStmt(VarRef("IX1"), Const(a)), AssignStmt(VarRef("IX2"), Const(b)), AssignStmt(VarRef("Q"), i)};
        Outcome o = RunModel(probe);
        // A run that is not valid counts as 255, which is above both array sizes, so such an index
        // is rejected.
        most = std::max(most, o.valid ? static_cast<int>(o.values["Q"]) : 255);
      }
    return most;
  }

  Expr Element() {
    Expr e;
    e.kind = Expr::kElem;
    e.name = kArray;
    e.kids = {Index()};
    return e;
  }

  Expr WordElement() {
    Expr e;
    e.kind = Expr::kElem;
    e.name = kWordArray;
    e.kids = {Index(kWordArraySize)};
    return e;
  }

  // An element to read or write: of the byte array, or with wordarrays now and then of
  // the word array.
  Expr AnyElement() {
    if (On("wordarrays") && (!On("arrays") || Chance(0.5))) return WordElement();
    return Element();
  }

  // Byte contexts get byte functions alone, and while parameters are in scope the list is empty.
  // The pointers lead into p_.routines and last until another routine is added.
  std::vector<const Routine*> Functions(bool word) {
    std::vector<const Routine*> v;
    for (const Routine& r : p_.routines)
      if (r.function && (word || !r.word) && scope_.empty()) v.push_back(&r);
    return v;
  }

  Expr CallOf(const Routine& r) {
    Expr e;
    e.kind = Expr::kCall;
    e.name = r.name;
    e.spaceBeforeArgs = On("callspace") && Chance(0.3);
    for (const Param& prm : r.params) {
      // noCalls keeps further calls out of the arguments, so calls do not nest.
      Ctx c{prm.word, false, true};
      e.kids.push_back(Chance(0.5) ? Constant(c) : Expression(c, 1));
    }
    return e;
  }

  // Draws again when the choice needs a feature that is off or a function that is not there. Six
  // of the ten values of k return at once, so the loop ends soon.
  Expr Operand(const Ctx& c) {
    for (;;) {
      int k = Between(0, 9);
      if (k <= 2) return Constant(c);
      if (k <= 5) return VarRef(Pick(Readable(c.word)));
      if (k == 6 && On("bitread")) {
        bool word = c.word && On("words") && Chance(0.3);
        Expr e;
        e.kind = Expr::kBit;
        e.name = word ? Pick(words_) : Pick(bytes_);
        e.bit = Between(0, word ? 15 : 7);
        return e;
      }
      if (k == 7 && (On("arrays") || On("wordarrays"))) return AnyElement();
      if (k >= 8 && On("functions") && !c.noCalls) {
        auto fns = Functions(c.word);
        // A loop head takes one call at most. The counter goes up with each call drawn here and is
        // cleared by Filtered before each try; outside loop heads it is counted but not tested.
        if (!fns.empty() && !(c.inLoopHead && loopHeadCalls_ > 0)) {
          ++loopHeadCalls_;
          return CallOf(*Pick(fns));
        }
      }
    }
  }

  // The shapes of the known faults, made often when their feature is on, so that a batch
  // with the feature meets them; none when nothing fits.
  std::optional<Expr> FaultShape(const Ctx& c) {
    // Tried first at each level of an expression, so a shape can also turn up deep inside a larger
    // one.
    if (!Chance(0.15)) return std::nullopt;
    std::vector<int> shapes;
    if (On("constfold")) shapes.push_back(0);
    if (On("notconst") && c.word) shapes.push_back(1);
    if (On("minusneg") && On("negconst")) shapes.push_back(2);
    if (On("notbit") && On("bitread") && On("not")) shapes.push_back(3);
    if (On("wordfn2") && c.word && !c.noCalls && !c.inLoopHead) shapes.push_back(4);
    if (On("wideconst") && !c.word) shapes.push_back(5);
    if (On("callorder") && !c.noCalls && !c.inLoopHead && Functions(c.word).size() > 1) shapes.push_back(6);
    if (shapes.empty()) return std::nullopt;
    switch (Pick(shapes)) {
      case 0: {  // two constants, large enough to wrap: 4097 * 4097, (200 + 100) / 3
        uint32_t big = c.word ? 65535 : 255;
        // The right constant starts at 1, so the division among the four operators does not divide
        // by zero.
        Expr l = Const(Between(0, static_cast<int>(big))), r = Const(Between(1, static_cast<int>(big)));
        return Bin(Pick(std::vector<std::string>{"+", "-", "*", "/"}), l, r);
      }
      case 1: {
        Expr n;
        n.kind = Expr::kNot;
        n.kids = {Const(Between(0, 2))};
        return n;
      }
      case 2: {
        Expr neg = Const(Between(1, 9));
        neg.negative = true;
        Expr divisor = Chance(0.5) ? Const(Between(1, 5)) : VarRef(Pick(bytes_));
        // Printed without brackets, the negative constant follows the minus directly, as in BV1 -
        // -3 / 2.
        return Bin("-", Operand(c), Bin("/", neg, divisor));
      }
      case 3: {
        Expr b;
        b.kind = Expr::kBit;
        b.name = Pick(bytes_);
        b.bit = Between(0, 7);
        Expr n;
        n.kind = Expr::kNot;
        n.kids = {b};
        return n;
      }
      case 4: {
        std::vector<const Routine*> words;
        for (const Routine& r : p_.routines)
          if (r.function && r.word && scope_.empty()) words.push_back(&r);
        if (words.empty()) return std::nullopt;
        // Both picks may give the same function; two calls in a line are what counts.
        return Bin("+", CallOf(*Pick(words)), CallOf(*Pick(words)));
      }
      case 5: return Bin(Pick(std::vector<std::string>{"/", "<", "+"}), Operand(c), Const(Between(256, 65535)));
      case 6: {  // a later-defined function called first
        auto fns = Functions(c.word);
        // Functions keeps the order of definition, so the last one in the list is defined after
        // the first. The shape is offered just when there are at least two, which makes them
        // different.
        return Bin("+", CallOf(*fns.back()), CallOf(*fns.front()));
      }
    }
    return std::nullopt;
  }

  // A factor or divisor 2^k within the width (now and then 0 as a factor), the factor
  // on either side.
  Expr PowerOfTwoOperation(const Ctx& c, const std::string& op, int depth) {
    const Expr value = Expression(c, depth - 1);
    const bool zero = op == "*" && Chance(0.1);
    // The shift gives 1 to 128 for bytes and 1 to 32768 for words. Zero is possible as a factor
    // alone, so the power is not 0 as a divisor.
    const Expr power = Const(zero ? 0u : 1u << Between(0, c.word ? 15 : 7));
    // Swapping sides is limited to products. In a quotient or MOD the power has to stay on the
    // right to be the divisor.
    if (op == "*" && Chance(0.5)) return Bin(op, power, value);
    return Bin(op, value, power);
  }

  // Each level of operators lowers depth by one and an operand ends the branch. Depth 2 therefore
  // gives at most four operands, not counting indexes, call arguments and fault shapes.
  Expr Expression(const Ctx& c, int depth) {
    Expr e;
    if (auto shape = FaultShape(c)) return *shape;
    if (depth <= 0 || Chance(0.3)) {
      e = Operand(c);
    } else {
      std::vector<std::string> ops = {"+", "-"};
      if (On("muldiv")) ops.insert(ops.end(), {"*", "/"});
      if (On("compare")) ops.insert(ops.end(), {"=", "<", ">"});
      if (On("compare2")) ops.insert(ops.end(), {"<>", "<=", ">="});
      if (On("bitops")) ops.insert(ops.end(), {"AND", "OR", "XOR"});
      if (On("not")) ops.push_back("NOT");
      if (On("modshift")) ops.insert(ops.end(), {"MOD", "<<", ">>"});
      const std::string op = Pick(ops);
      if (op == "NOT") {
        e.kind = Expr::kNot;
        e.kids = {Expression(c, depth - 1)};
      } else if ((op == "/" || op == "MOD" || op == "*") && On("pow2") && Chance(0.4)) {
        e = PowerOfTwoOperation(c, op, depth);
      } else if (op == "/" || op == "MOD") {
        // The divisor is a constant from 1 to 20 or a byte variable, not a whole expression.
        Expr divisor = Chance(0.5) ? Const(Between(1, 20)) : VarRef(Pick(bytes_));
        e = Bin(op, Expression(c, depth - 1), divisor);
      } else if (op == "<<" || op == ">>") {
        // mostly counts within the width, sometimes a variable or more than the width
        Expr count = Chance(0.6) ? Const(Between(0, c.word ? 17 : 9)) : Chance(0.5) ? VarRef(Pick(kIndexVars)) : Operand(c);
        e = Bin(op, Expression(c, depth - 1), count);
      } else {
        e = Bin(op, Expression(c, depth - 1), Expression(c, depth - 1));
      }
    }
    if (On("brackets") && Chance(0.1)) e.brackets = true;
    return e;
  }

  Expr Condition(bool inLoopHead) {
    Ctx c{On("words") && Chance(0.3), inLoopHead};
    std::vector<std::string> cmps;
    if (On("compare")) cmps.insert(cmps.end(), {"=", "<", ">"});
    if (On("compare2")) cmps.insert(cmps.end(), {"<>", "<=", ">="});
    auto comparison = [&] {
      // Without either comparison feature the condition is a plain expression, taken as true or
      // false by its value.
      if (cmps.empty()) return Expression(c, 2);
      return Bin(Pick(cmps), Expression(c, 1), Expression(c, 1));
    };
    Expr e = comparison();
    if (On("bitops") && Chance(0.3)) e = Bin(Chance(0.5) ? "AND" : "OR", e, comparison());
    if (On("not") && Chance(0.15)) {
      Expr n;
      n.kind = Expr::kNot;
      n.kids = {e};
      e = n;
    }
    return e;
  }

  // Generates until the statement needs no fault feature that is off.
  template <class F>
  Stmt Filtered(F make) {
    // Fault shapes are not avoided while drawing; a statement that has one is thrown away and
    // drawn afresh. After 50 tries the assignment below takes its place, whatever kind was asked
    // for.
    for (int tries = 0; tries < 50; ++tries) {
      loopHeadCalls_ = 0;
      Stmt s = make();
      Features used;
      // Just what make filled in is checked. Bodies added later are made of statements that passed
      // here themselves, and Generate checks the whole program once more.
      StmtFaults(p_, s, used, inRoutine_);
      bool ok = true;
      for (const std::string& n : used) ok &= On(n.c_str());
      if (ok) return s;
    }
    return AssignStmt(VarRef(Pick(bytes_)), Const(Between(0, 255)));
  }

  // Makes a statement without a body: an element, a bit, a compound or a plain assignment. A
  // choice whose feature is off falls through to the plain assignment at the end.
  Stmt Simple() {
    return Filtered([&] {
      int k = Between(0, 9);
      if (k <= 1 && (On("arrays") || On("wordarrays"))) {
        Expr target = AnyElement();
        const bool word = target.name == kWordArray;
        return AssignStmt(target, Expression(Ctx{word, false}, 2));
      }
      if (k == 2 && On("bitdest")) {
        Expr t;
        t.kind = Expr::kBit;
        bool word = On("words") && Chance(0.3);
        t.name = word ? Pick(words_) : Pick(bytes_);
        t.bit = Between(0, word ? 15 : 7);
        return AssignStmt(t, Expression(Ctx{false, false}, 1));
      }
      if (k == 3 && On("compound")) {
        Stmt s;
        s.kind = Stmt::kCompound;
        bool word = On("words") && Chance(0.3);
        s.target = VarRef(word ? Pick(words_) : Pick(bytes_));
        s.op = Chance(0.5) ? "+=" : "-=";
        s.value = On("compoundx") && Chance(0.5) ? Expression(Ctx{word, false}, 2) : Operand(Ctx{word, false});
        return s;
      }
      bool word = On("words") && Chance(0.35);
      std::string dest = word ? Pick(words_) : Pick(bytes_);
      // Inside a routine each parameter of the right width has a 20 percent chance to replace the
      // destination; in the main program scope_ is empty and nothing changes.
      for (const Param& prm : scope_)
        if (Chance(0.2) && (prm.word == word)) dest = prm.name;
      // A byte destination gets a 16-bit expression in a quarter of the cases when words are on,
      // which tests a wide result stored in a byte.
      Ctx c{word || (On("words") && Chance(0.25)), false};
      if (word && On("wordcopy") && Chance(0.3)) return AssignStmt(VarRef(dest), VarRef(Pick(words_)));
      return AssignStmt(VarRef(dest), Expression(c, Between(1, 3)));
    });
  }

  // Appends a statement to out (a DO loop with the line that clears its counter first).
  void Statement(int depth, std::vector<Stmt>& out) { out.push_back(OneStatement(depth, out)); }

  // The tests form a chain: a value of k whose feature is off goes on to the next test that fits
  // it and in the end to Simple. With IF off, k = 1 makes a FOR if that is on.
  Stmt OneStatement(int depth, std::vector<Stmt>& out) {
    int k = Between(0, 19);
    if (k == 0 && On("exit") && !loops_.empty()) return Exit();
    // An IF has no depth limit but dies out by itself. It has at most 2.25 bodies of 2 statements
    // on average, and 3 in 20 draws make an IF, which gives about 0.7 nested IFs for each one.
    if (k <= 2 && On("if")) return If(depth);
    // SELECT, FOR and DO stop at depth 2, which bounds how far they nest and how often an inner
    // loop body is run.
    if (k == 9 && On("select") && depth < 2) return Select(depth);
    if (k <= 4 && On("for") && depth < 2) return For(depth);
    if (k == 5 && On("do") && depth < 2) return Do(depth, out);
    if (k <= 7 && On("subs")) {
      std::vector<const Routine*> subs;
      for (const Routine& r : p_.routines)
        if (!r.function) subs.push_back(&r);
      if (!subs.empty()) return SubCall(*Pick(subs));
    }
    if (k == 8 && On("strings")) {
      Stmt s;
      s.kind = Stmt::kString;
      s.name = kString;
      int n = Between(0, kStringSize - 1);
      // Up to 4 characters of a mix of capitals, small letters, digits, a blank and a number sign;
      // the text may also stay empty.
      for (int i = 0; i < n; ++i) s.text += "AbZz09 #"[Between(0, 7)];
      return s;
    }
    return Simple();
  }

  std::vector<Stmt> Body(int depth) {
    std::vector<Stmt> b;
    int n = Between(1, 3);
    for (int i = 0; i < n; ++i) Statement(depth + 1, b);
    return b;
  }

  Stmt If(int depth) {
    Stmt s = Filtered([&] {
      Stmt i;
      i.kind = Stmt::kIf;
      // A sum of two constants from 0 and 1 has no variable, so StmtFaults reports it as constcond
      // and not as constfold.
      i.value = On("constcond") && Chance(0.4) ? Bin("+", Const(Between(0, 1)), Const(Between(0, 1))) : Condition(false);
      if (On("elseif")) {
        int arms = Chance(0.5) ? 0 : Between(1, 2);
        for (int a = 0; a < arms; ++a) {
          Stmt arm;
          arm.kind = Stmt::kIf;
          arm.value = Condition(false);
          arm.spelling = Chance(0.3);
          i.arms.push_back(arm);
        }
        i.spelling = Chance(0.2);
      }
      return i;
    });
    // Bodies are made after the filter has accepted the head. Made inside it, a rejected condition
    // would throw away whole bodies and draw them again.
    s.body = Body(depth);
    for (Stmt& arm : s.arms) arm.body = Body(depth);
    if (On("elseif") && Chance(0.5)) {
      s.hasElse = true;
      s.elseBody = Body(depth);
    }
    // The one-line form with ELSE has room for one statement on each side, so both bodies drawn
    // above are replaced by simple ones.
    if (On("elseif") && s.arms.empty() && Chance(0.25)) {  // IF c THEN a ELSE b
      s.body = {Simple()};
      s.hasElse = true;
      s.elseBody = {Simple()};
      s.block = false;
      return s;
    }
    // Block form is forced by ELSE IF arms, by a body of more than one statement and by a
    // statement that is not an assignment. Otherwise either form will do and chance decides.
    s.block = !s.arms.empty() || s.body.size() > 1 || s.body[0].kind != Stmt::kAssign ||
              (s.hasElse && (s.elseBody.size() > 1 || s.elseBody[0].kind != Stmt::kAssign)) || Chance(0.5);
    return s;
  }

  // An EXIT of one of the loops the statement stands in, mostly behind a condition.
  Stmt Exit() {
    Stmt e;
    e.kind = Stmt::kExit;
    // Needs at least one enclosing loop, which OneStatement tests before the call. The loop picked
    // need not be the innermost: an EXIT FOR inside a DO inside a FOR leaves the outer loop and
    // with it the DO.
    e.exitFor = Pick(loops_) == 'F';
    if (Chance(0.3)) return e;
    Stmt s = Filtered([&] {
      Stmt i;
      i.kind = Stmt::kIf;
      i.value = Condition(false);
      return i;
    });
    s.body = {e};
    s.block = Chance(0.5);
    return s;
  }

  CaseItem Item(const Ctx& c) {
    CaseItem item;
    int form = Between(0, 2);
    auto value = [&] { return Chance(0.7) ? Constant(c) : VarRef(Pick(Readable(c.word))); };
    if (form == 0) {
      item.low = value();
    } else if (form == 1) {
      item.form = CaseItem::kRange;
      int low = Between(0, c.word ? 2000 : 200);
      item.low = Number(low);
      // The high end is drawn upwards from the low end, so a range is not turned round; low 2000
      // in a word SELECT gives a high end of 2000 to 5000.
      item.high = Number(low + Between(0, c.word ? 3000 : 60));
    } else {
      item.form = CaseItem::kIs;
      item.op = Pick(std::vector<std::string>{"=", "<>", "<", ">", "<=", ">="});
      item.low = value();
    }
    return item;
  }

  // CASEs of byte constants near each other (values, lists, short ranges, a value named
  // twice now and then), each giving the same byte a constant, CASE ELSE too if any.
  Stmt TableSelect() {
    return Filtered([&] {
      Stmt sel;
      sel.kind = Stmt::kSelect;
      sel.value = Chance(0.5) ? VarRef(Pick(Readable(false))) : Expression(Ctx{false, false}, 1);
      const Expr target = VarRef(Pick(bytes_));
      // The constants come from a window of 4 to 15 neighbouring values. With up to six CASEs of
      // up to three items in it, repeated and overlapping values come about by themselves.
      const int base = Chance(0.4) ? 0 : Between(0, 240);
      const int top = std::min(255, base + Between(3, 14));
      auto constant = [&] { return Number(Between(base, top)); };
      for (int k = Between(2, 6); k > 0; --k) {
        Stmt arm;
        arm.kind = Stmt::kCase;
        for (int n = Chance(0.6) ? 1 : Between(2, 3); n > 0; --n) {
          CaseItem item;
          item.low = constant();
          if (Chance(0.3)) {
            item.form = CaseItem::kRange;
            const int low = Between(base, top);
            item.low = Number(low);
            item.high = Number(std::min(top, low + Between(0, 4)));
          }
          arm.items.push_back(item);
        }
        arm.body = {AssignStmt(target, Number(Between(0, 255)))};
        sel.arms.push_back(arm);
      }
      if (Chance(0.6)) {
        sel.hasElse = true;
        sel.elseBody = {AssignStmt(target, Number(Between(0, 255)))};
      }
      return sel;
    });
  }

  Stmt Select(int depth) {
    if (On("selecttable") && Chance(0.4)) return TableSelect();
    Stmt s = Filtered([&] {
      Stmt sel;
      sel.kind = Stmt::kSelect;
      Ctx c{On("words") && Chance(0.3), false};
      sel.value = Chance(0.5) ? VarRef(Pick(Readable(c.word))) : Expression(c, 1);
      // The width of the selector actually drawn decides the size of the CASE constants, not the
      // context it was drawn in: a 16-bit context can still pick a byte variable.
      const bool word = ExprWidth(p_, sel.value, false) == 16;
      int cases = Between(1, 4);
      for (int k = 0; k < cases; ++k) {
        Stmt arm;
        arm.kind = Stmt::kCase;
        int items = Chance(0.6) ? 1 : Between(2, 3);
        for (int n = 0; n < items; ++n) arm.items.push_back(Item(Ctx{word, false, true}));
        sel.arms.push_back(arm);
      }
      return sel;
    });
    for (Stmt& arm : s.arms) arm.body = Body(depth);
    if (Chance(0.5)) {
      s.hasElse = true;
      s.elseBody = Body(depth);
    }
    return s;
  }

  // Takes a loop variable that no enclosing loop uses and marks it busy while the body is made, so
  // nested loops cannot count with the same one. When none is free it makes a simple statement
  // instead.
  Stmt For(int depth) {
    std::vector<std::string> free;
    for (const std::string& v : kLoopVars)
      if (!busyLoops_.count(v)) free.push_back(v);
    if (On("words") && !busyLoops_.count(kWordLoopVar)) free.push_back(kWordLoopVar);
    if (free.empty()) return Simple();
    const std::string var = Pick(free);
    bool word = var == kWordLoopVar;
    busyLoops_.insert(var);
    Stmt s = Filtered([&] {
      Stmt f;
      f.kind = Stmt::kFor;
      f.target = VarRef(var);
      // Half of the word loops start at 250 to 1000, so that some count across 255 and change the
      // high byte.
      uint32_t start = word && Chance(0.5) ? Between(250, 1000) : Between(0, 30);
      int count = Between(1, 4), step = Between(1, 3);
      bool down = Chance(0.3);
      f.value = Number(start);
      // Counting down is given up when the end would fall below 0, because the subtraction below
      // is unsigned and would wrap.
      if (down && start < static_cast<uint32_t>(count * step)) down = false;
      // The end often lies between two steps. Start 5, count 3 and step 2 give 10 or 11: with 10
      // the loop runs for 5, 7 and 9, with 11 for 11 as well.
      f.end = Number(down ? start - count * step + Between(0, step - 1) : start + count * step - Between(0, step - 1));
      if (step > 1 || Chance(0.3)) {
        f.hasStep = true;
        f.step = Const(step);
        if (down && On("negconst") && Chance(0.5)) f.step.negative = true;
      }
      if (On("forvar") && Chance(0.5)) {
        Ctx c{word, false};
        if (Chance(0.5)) f.value = Expression(c, 1);
        f.end = Chance(0.5) ? Bin("+", VarRef(Pick(Readable(word))), Const(Between(0, 3))) : Expression(c, 1);
        // Computed bounds do not show the direction, so a loop meant to count down carries a
        // negative constant step here in any case.
        if (down) {
          f.hasStep = true;
          f.step = Const(step);
          f.step.negative = true;
        } else if (Chance(0.3)) {
          f.hasStep = true;
          f.step = VarRef(Pick(kIndexVars));
        }
      }
      if (On("loopfn") && Chance(0.3)) {
        auto fns = Functions(word);
        if (!fns.empty()) f.end = CallOf(*Pick(fns));
      }
      if (On("fornegend") && !word && Chance(0.2)) {
        f.value = Number(Between(1, 30));
        f.end = Const(Between(1, 60));
        f.end.negative = true;
        f.hasStep = false;
      }
      f.value.brackets = f.end.brackets = false;  // a bracketed number is not a constant bound
      return f;
    });
    loops_.push_back('F');
    s.body = Body(depth);
    loops_.pop_back();
    // Makes the body call the function that the loop's end calls. The line is checked once and
    // dropped if it needs a feature that is off, and a word function is left out because the
    // destination is a byte.
    if (On("forfnbody") && s.end.kind == Expr::kCall && Chance(0.7)) {
      const Routine* f = p_.FindRoutine(s.end.name);
      Stmt again = AssignStmt(VarRef(Pick(bytes_)), CallOf(*f));
      Features used;
      StmtFaults(p_, again, used, inRoutine_);
      bool ok = true;
      for (const std::string& n : used) ok &= On(n.c_str());
      if (ok && !f->word) s.body.insert(s.body.begin(), again);
    }
    // From here on a later loop beside this one may use the variable again.
    busyLoops_.erase(var);
    return s;
  }

  // Makes a loop that is sure to end: a counter of its own is cleared before the loop, counted up
  // as the body's last line and tested in the condition. The clearing line goes into out, ahead of
  // the loop, which the caller appends.
  Stmt Do(int depth, std::vector<Stmt>& out) {
    std::string counter;
    for (const std::string& v : kDoCounters)
      if (!busyLoops_.count(v)) counter = v;
    if (counter.empty()) return Simple();
    busyLoops_.insert(counter);
    Stmt s;
    s.kind = Stmt::kDo;
    s.doForm = Between(0, 4);
    bool until = s.doForm == 1 || s.doForm == 3;
    uint32_t limit = Between(1, 3);
    // The limit is at least 1 because a loop tested at the bottom has already counted to 1 at its
    // first test. An UNTIL waiting for 0 would have passed it by then.
    Expr counting = Bin(until ? "=" : "<", VarRef(counter), Const(limit));
    Stmt withCondition = Filtered([&] {
      Stmt d = s;
      d.value = counting;
      if (Chance(0.5)) {
        bool top = s.doForm == 0 || s.doForm == 1 || s.doForm == 4;
        Expr extra = Condition(top && On("loopfn"));
        if (!On("loopfn")) extra = Condition(false);
        std::vector<const Routine*> bare;
        for (const Routine* f : Functions(false))
          if (f->params.empty()) bare.push_back(f);
        if (top && On("loopfnbare") && !bare.empty() && Chance(0.5))
          extra = Bin("<", VarRef(Pick(bytes_)), CallOf(*Pick(bare)));
        // OR for UNTIL and AND for WHILE let the extra condition end the loop early but not
        // prolong it: UNTIL DC2 = 3 OR extra stops at 3 at the latest.
        d.value = Bin(until ? "OR" : "AND", counting, extra);
      }
      return d;
    });
    s = withCondition;
    loops_.push_back('D');
    s.body = Body(depth);
    loops_.pop_back();
    // Added after Body, whose statements have no way to name the counter, so nothing else in the
    // loop changes it.
    s.body.push_back(AssignStmt(VarRef(counter), Bin("+", VarRef(counter), Const(1))));
    busyLoops_.erase(counter);
    // Lands directly before the loop, so in a loop nested in another the count starts again on
    // each pass of the outer one.
    out.push_back(AssignStmt(VarRef(counter), Const(0)));
    return s;
  }

  Stmt SubCall(const Routine& r) {
    return Filtered([&] {
      Stmt s;
      s.kind = Stmt::kCall;
      s.name = r.name;
      s.callBrackets = Chance(0.4);
      std::set<std::string> passed;
      for (const Param& prm : r.params) {
        int k = Between(0, 3);
        Ctx c{prm.word, false};
        Expr a;
        std::string v = prm.word && On("words") ? Pick(words_) : Pick(bytes_);
        if (k == 0) {
          a = VarRef(v);
        } else if (k == 1 && On("arrays") && !prm.word) {
          a = Element();
          // The element gets a constant index in place of the drawn one, so the place that the
          // copy-back writes to is fixed.
          int i = Between(0, kArraySize - 1);
          a.kids[0] = Const(i);

        } else if (k == 2) {
          a = Constant(c);
        } else {
          a = Expression(c, 2);
          // Expression can return a bare variable that must not be changed, such as IX1. Brackets
          // make it a value, so it is not counted as copied back.
          if (a.kind == Expr::kVar) a.brackets = true;
        }
        // A variable is passed once: its copy-backs would overwrite each other.
        bool copied = (a.kind == Expr::kVar || a.kind == Expr::kBit || a.kind == Expr::kElem) && !a.brackets;
        // One key stands for all array elements, so a second element is replaced by a constant
        // even when its index differs. A bit shares the key of its variable, so BV1.2 and BV1 are
        // not passed together.
        if (copied && !passed.insert(a.kind == Expr::kElem ? "AR1" : a.name).second) a = Constant(c);
        s.args.push_back(a);
      }
      return s;
    });
  }

  std::mt19937_64 rng_;
  // Must stay declared before bytes_ and words_. Members are set in the order of declaration, and
  // On reads f_ to choose the names.
  Features f_;
  const std::vector<std::string>& bytes_;  // the byte and word variables' names
  const std::vector<std::string>& words_;
  Program p_;
  // The parameters of the routine being made; empty while the main program is made.
  std::vector<Param> scope_;
  // FOR variables and DO counters in use by the enclosing loops, both kinds in one set.
  std::set<std::string> busyLoops_;
  std::vector<char> loops_;  // the loops around the statement being made: 'D' or 'F' 
  // Calls drawn by Operand since the last try began in Filtered.
  int loopHeadCalls_ = 0;
  bool inRoutine_ = false;
};

}  // namespace

// Covers the main program and the routine bodies. The read-back lines, the timer handler and the
// typed block are not looked at.
Features FaultFeaturesUsed(const Program& p) {
  Features used;
  for (const Stmt& s : p.main) StmtFaults(p, s, used);
  for (const Routine& r : p.routines)
    for (const Stmt& s : r.body) StmtFaults(p, s, used, true);
  return used;
}

// Gives each array element a line that copies it into a variable of its own, such as RBAR1_0 for
// element 0 of AR1. Older lines and variables are removed first, so the call can be repeated on a
// changed program. The prefix RB is thereby reserved: any other variable beginning with it would
// be dropped as well.
void AddReadBack(Program& p) {
  p.readBack.clear();
  std::vector<VarDecl> kept;
  for (const VarDecl& v : p.vars)
    if (v.name.rfind("RB", 0) != 0) kept.push_back(v);
  p.vars = kept;
  // The run tells which arrays and elements exist, so the names and indexes come from the model's
  // result and not from the declarations.
  Outcome o = RunModel(p);
  for (const auto& [array, elements] : o.arrays)
    for (const auto& element : elements) {
      const int index = element.first;
      std::string name = "RB" + array + "_" + std::to_string(index);
      // Looked up again for each element, because adding a variable may move the list and leave an
      // older pointer dangling.
      const VarDecl* a = p.Var(array);
      if (a && a->word) p.vars.push_back({name, true});  // a word element is read back into a word
      Expr el;
      el.kind = Expr::kElem;
      el.name = array;
      el.kids = {Const(index)};
      p.readBack.push_back(AssignStmt(VarRef(name), el));
    }
}

namespace {

// Half of the programs get the handler. The first interrupt comes within 230 cycles of
// the start, the next 120 to 1000 cycles after the handler ends. Drawn apart from the
// program, which stays as without the feature.
void AddTimerHandler(Program& p, uint64_t seed) {
  // The program itself is drawn from a generator started with the same number, so the number is
  // mixed with a constant here to get an unrelated sequence.
  std::mt19937_64 rng(seed ^ 0x9e3779b97f4a7c15ULL);
  auto between = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  p.irq.on = between(0, 1) == 1;
  p.irq.timerStart = between(200, 255);
  p.irq.reload = between(6, 226);
}

}  // namespace

// The INTEGER and LONG block, drawn from a generator of its own (so the program before
// it is the one drawn without it), reading the program's bytes and words. Half of the
// programs get one, so that the RAM it takes leaves the others as many programs that fit
// a small chip.
void AddTypedBlock(Program& p, uint64_t seed) {
  std::mt19937_64 coin(seed ^ 0x5479706573ULL);
  if (coin() % 2 == 0) return;
  std::vector<std::string> bytes, words;
  for (const VarDecl& v : p.vars) {
    // Takes the declared plain variables named BV.. and WV.. and leaves out arrays and parameters.
    // With chipnames on, no variable has such a name and both lists stay empty.
    if (v.arraySize > 0 || !v.declared || (v.name.rfind("BV", 0) != 0 && v.name.rfind("WV", 0) != 0)) continue;
    (v.word ? words : bytes).push_back(v.name);
  }
  p.typed = MakeTypedBlock(seed ^ 0x7479706573ULL, bytes, words);
}

// The 16F84 has 68 bytes of RAM and 1K words: with every feature on, nearly no program
// fits it. Each of its programs keeps the language features and draws which of the ones
// that take the most RAM or code it carries, so that most programs run on it.
Features FittedToChip(const Features& features, const std::string& chip, uint64_t seed) {
  // Any other chip gets its features back unchanged.
  if (chip != "16F84" && chip != "16F84A") return features;
  std::mt19937_64 coin(seed ^ 0x536d616c6cULL);
  Features fitted = features;
  const char* const heavy[] = {"strings", "wordarrays", "types", "interrupt", "arrays", "subs", "functions", "words"};
  // At most two of the heavy features stay. Each one that is on is kept or dropped by a coin, and
  // once two are kept the rest are dropped without a draw, so names late in the list survive less
  // often.
  int kept = 0;
  for (const char* name : heavy)
    if (fitted.count(name) && (kept >= 2 || coin() % 2 == 0)) fitted.erase(name);
    else if (fitted.count(name)) kept++;
  return fitted;
}

// The same seed, features and chip lead through the same attempts to the same program. The
// features are fitted once, before the loop, so all attempts of a seed share them.
Program Generate(uint64_t seed, const Features& requested, const std::string& chip) {
  const Features features = FittedToChip(requested, chip, seed);
  for (uint64_t attempt = 0;; ++attempt) {
    // Seeds are spread 1000003 apart, far more than the 502 attempts a seed can use, so
    // neighbouring seeds do not run into each other's numbers.
    Program p = Generator(seed * 1000003u + attempt, features, chip).Make();
    AddReadBack(p);
    if (features.count("interrupt")) AddTimerHandler(p, seed * 1000003u + attempt);
    if (features.count("types")) AddTypedBlock(p, seed * 1000003u + attempt);
    // Checks the program as a whole, since some faults lie between statements: a FOR whose body
    // calls the function in its end, or a one-line IF with a binary constant in its condition and
    // another in its statement, cannot be seen while the head alone is filtered.
    bool allowed = true;
    for (const std::string& f : FaultFeaturesUsed(p)) allowed &= features.count(f) > 0;
    // The model runs after all additions, so the read-back lines and the typed block are in the
    // program it is given. On attempt 501 the program is returned whatever the checks say, which
    // ends the search.
    if ((allowed && RunModel(p).valid) || attempt > 500) return p;
  }
}

}  // namespace difftest
