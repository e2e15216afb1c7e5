#include "tests/difftest/program.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace difftest {

std::string ExprText(const Expr& e);

namespace {

int Level(const Expr& e) {
  if (e.kind == Expr::kNot) return 0;
  if (e.kind != Expr::kBinary) return 9;
  if (e.op == "*" || e.op == "/" || e.op == "MOD" || e.op == "<<" || e.op == ">>") return 3;
  if (e.op == "+" || e.op == "-") return 2;
  if (e.op == "AND" || e.op == "OR" || e.op == "XOR") return 0;
  return 1;  // comparisons
}

std::string Binary(uint32_t v) {
  std::string digits;
  int width = v > 255 ? 16 : 8;
  for (int i = width - 1; i >= 0; --i) digits += (v >> i) & 1 ? '1' : '0';
  return "b'" + digits + "'";
}

std::string ConstText(const Expr& e) {
  std::string digits;
  if (e.notation == 1) {
    std::ostringstream s;
    s << "0x" << std::uppercase << std::hex << e.value;
    digits = s.str();
  } else if (e.notation == 2) {
    digits = Binary(e.value);
  } else if (e.notation == 3) {
    digits = "KD" + std::to_string(e.value);
  } else {
    digits = std::to_string(e.value);
  }
  return (e.negative ? "-" : "") + digits;
}

std::string Operand(const Expr& e, bool bracket) { return bracket && !e.brackets ? "(" + ExprText(e) + ")" : ExprText(e); }

std::string BareText(const Expr& e) {
  switch (e.kind) {
    case Expr::kConst: return ConstText(e);
    case Expr::kVar: return e.name;
    case Expr::kBit: return e.name + "." + std::to_string(e.bit);
    case Expr::kElem: return e.name + "(" + ExprText(e.kids[0]) + ")";
    case Expr::kCall: {
      if (e.kids.empty()) return e.name;
      std::string s = e.name + (e.spaceBeforeArgs ? " (" : "(");
      for (size_t i = 0; i < e.kids.size(); ++i) s += (i ? ", " : "") + ExprText(e.kids[i]);
      return s + ")";
    }
    case Expr::kNot: return "NOT " + Operand(e.kids[0], Level(e.kids[0]) < 1);
    case Expr::kBinary: {
      const Expr& l = e.kids[0];
      const Expr& r = e.kids[1];
      int level = Level(e);
      bool rightNotUnderBitOp = r.kind == Expr::kNot && level == 0;
      return Operand(l, Level(l) < level || (l.kind == Expr::kNot && level > 0)) + " " + e.op + " " +
             Operand(r, !rightNotUnderBitOp && Level(r) <= level);
    }
  }
  return "";
}

}  // namespace

std::string ExprText(const Expr& e) { return e.brackets ? "(" + BareText(e) + ")" : BareText(e); }

namespace {

void StmtText(const Stmt& s, const std::string& indent, std::ostringstream& out);

void BodyText(const std::vector<Stmt>& body, const std::string& indent, std::ostringstream& out) {
  for (const Stmt& s : body) StmtText(s, indent, out);
}

std::string SimpleText(const Stmt& s) {
  switch (s.kind) {
    case Stmt::kAssign: return ExprText(s.target) + " = " + ExprText(s.value);
    case Stmt::kCompound: return ExprText(s.target) + " " + s.op + " " + ExprText(s.value);
    case Stmt::kString: return s.name + " = \"" + s.text + "\"";
    case Stmt::kCall: {
      std::string args;
      for (size_t i = 0; i < s.args.size(); ++i) args += (i ? ", " : "") + ExprText(s.args[i]);
      if (s.args.empty()) return s.name;
      return s.callBrackets ? s.name + "(" + args + ")" : s.name + " " + args;
    }
    default: return "";
  }
}

std::string CaseItemText(const CaseItem& item) {
  switch (item.form) {
    case CaseItem::kValue: return ExprText(item.low);
    case CaseItem::kRange: return ExprText(item.low) + " TO " + ExprText(item.high);
    case CaseItem::kIs: return "IS " + item.op + " " + ExprText(item.low);
  }
  return "";
}

// A one-line IF: one simple statement, and one in the ELSE when there is one.
bool IsOneLine(const Stmt& s) {
  auto simple = [](const std::vector<Stmt>& b) { return b.size() == 1 && !SimpleText(b[0]).empty(); };
  return !s.block && s.arms.empty() && simple(s.body) && (!s.hasElse || simple(s.elseBody));
}

void StmtText(const Stmt& s, const std::string& indent, std::ostringstream& out) {
  const std::string inner = indent + "  ";
  switch (s.kind) {
    case Stmt::kIf:
      if (IsOneLine(s)) {
        out << indent << "IF " << ExprText(s.value) << " THEN " << SimpleText(s.body[0]);
        if (s.hasElse) out << " ELSE " << SimpleText(s.elseBody[0]);
        out << "\n";
        return;
      }
      out << indent << "IF " << ExprText(s.value) << " THEN\n";
      BodyText(s.body, inner, out);
      for (const Stmt& arm : s.arms) {
        out << indent << (arm.spelling ? "ELSEIF " : "ELSE IF ") << ExprText(arm.value) << " THEN\n";
        BodyText(arm.body, inner, out);
      }
      if (s.hasElse) {
        out << indent << "ELSE\n";
        BodyText(s.elseBody, inner, out);
      }
      out << indent << (s.spelling ? "ENDIF\n" : "END IF\n");
      return;
    case Stmt::kSelect:
      out << indent << "SELECT CASE " << ExprText(s.value) << "\n";
      for (const Stmt& arm : s.arms) {
        out << inner << "CASE ";
        for (size_t i = 0; i < arm.items.size(); ++i) out << (i ? ", " : "") << CaseItemText(arm.items[i]);
        out << "\n";
        BodyText(arm.body, inner + "  ", out);
      }
      if (s.hasElse) {
        out << inner << "CASE ELSE\n";
        BodyText(s.elseBody, inner + "  ", out);
      }
      out << indent << "END SELECT\n";
      return;
    case Stmt::kExit:
      out << indent << (s.exitFor ? "EXIT FOR" : "EXIT DO") << "\n";
      return;
    case Stmt::kFor:
      out << indent << "FOR " << s.target.name << " = " << ExprText(s.value) << " TO " << ExprText(s.end);
      if (s.hasStep) out << " STEP " << ExprText(s.step);
      out << "\n";
      BodyText(s.body, inner, out);
      out << indent << "NEXT\n";
      return;
    case Stmt::kDo: {
      const std::string c = ExprText(s.value);
      static const char* kHead[] = {"DO WHILE ", "DO UNTIL ", "DO", "DO", "WHILE "};
      static const char* kTail[] = {"LOOP", "LOOP", "LOOP WHILE ", "LOOP UNTIL ", "WEND"};
      bool top = s.doForm == 0 || s.doForm == 1 || s.doForm == 4;
      out << indent << kHead[s.doForm] << (top ? c : "") << "\n";
      BodyText(s.body, inner, out);
      out << indent << kTail[s.doForm] << (top ? "" : c) << "\n";
      return;
    }
    case Stmt::kPad:
      for (int i = 0; i < s.padWords; i++) out << indent << "nop\n";
      return;
    default: out << indent << SimpleText(s) << "\n";
  }
}

// ---- the model ----

struct Invalid {
  std::string reason;
};

uint32_t Mask(int width) { return width == 16 ? 0xFFFFu : 0xFFu; }

bool HasWordOperand(const Program& p, const Expr& e) {
  switch (e.kind) {
    case Expr::kConst: return e.value > 255;
    case Expr::kVar: {
      const VarDecl* v = p.Var(e.name);
      return (v && v->word) || e.name == "SELECTOR16";
    }
    case Expr::kCall: {
      const Routine* r = p.FindRoutine(e.name);
      return r && r->word;
    }
    case Expr::kBit: {  // a bit of a word makes the line 16-bit, as the word itself does
      const VarDecl* v = p.Var(e.name);
      return v && v->word;
    }
    case Expr::kElem: {  // an element of a word array is a word operand
      const VarDecl* v = p.Var(e.name);
      return v && v->word;
    }
    default:
      for (const Expr& k : e.kids)
        if (HasWordOperand(p, k)) return true;
      return false;
  }
}

// The variables the model keeps a SELECT's value in while its CASEs are tested.
const char* const kSelectorByte = "SELECTOR8";
const char* const kSelectorWord = "SELECTOR16";

class Model {
 public:
  Model(const Program& p, long limit) : p_(p), limit_(limit) {}

  Outcome Run() {
    Outcome o;
    try {
      CheckExits(p_.main, false, false);
      for (const Routine& r : p_.routines) CheckExits(r.body, false, false);
      Exec(p_.main);
      RunTyped();
      Exec(p_.readBack);
      if (p_.irq.on) vals_["IRQBAD"] = 0;
      o.valid = true;
    } catch (const Invalid& why) {
      o.invalidReason = why.reason;
    }
    o.steps = steps_;
    o.arrays = arrays_;
    for (const auto& [name, value] : vals_) {
      o.values[name] = value;
      if (IsWord(name) || typedWords_.count(name)) o.words.insert(name);
    }
    o.longs = typedLongs_;
    return o;
  }

 private:
  // An EXIT outside a loop of its kind does not compile (the shrinker can leave one).
  static void CheckExits(const std::vector<Stmt>& body, bool inDo, bool inFor) {
    for (const Stmt& s : body) {
      if (s.kind == Stmt::kExit && !(s.exitFor ? inFor : inDo)) throw Invalid{"EXIT outside its loop"};
      ForEachBlock(s, [&](const std::vector<Stmt>& b) {
        CheckExits(b, inDo || s.kind == Stmt::kDo, inFor || s.kind == Stmt::kFor);
      });
    }
  }

  void RunTyped() {
    if (!p_.typed.On()) return;
    std::set<std::string> wordVariables;
    for (const VarDecl& v : p_.vars)
      if (v.word) wordVariables.insert(v.name);
    const std::string why = RunTypedBlock(p_.typed, vals_, typedWords_, typedLongs_, wordVariables);
    if (!why.empty()) throw Invalid{why};
  }

  std::set<std::string> typedWords_, typedLongs_;

  bool IsWord(const std::string& name) const {
    if (name == kSelectorWord) return true;
    const VarDecl* v = p_.Var(name);
    return v && v->word;
  }
  int WidthOf(const std::string& name) const { return IsWord(name) ? 16 : 8; }

  uint32_t Read(const std::string& name) const {
    auto it = vals_.find(name);
    if (it == vals_.end()) throw Invalid{name + " is read before it is set"};
    return it->second;
  }
  void Write(const std::string& name, uint32_t v) { vals_[name] = v & Mask(WidthOf(name)); }

  int Index(const Expr& e) {
    const VarDecl* a = p_.Var(e.name);
    uint32_t i = Eval(e.kids[0], ExprWidth(p_, e.kids[0], false)) & 0xFF;
    if (!a || static_cast<int>(i) >= a->arraySize) throw Invalid{"index outside " + e.name};
    return static_cast<int>(i);
  }
  uint32_t ReadElement(const Expr& e) {
    int i = Index(e);
    auto it = arrays_.find(e.name);
    if (it == arrays_.end() || !it->second.count(i)) throw Invalid{e.name + " element read before it is set"};
    return it->second[i];
  }

  // The calls of a line are made first, left to right; the line then reads their results.
  void MakeCalls(const Expr& e) {
    if (e.kind == Expr::kCall) {
      for (const Expr& a : e.kids) MakeCalls(a);
      results_.push_back(Call(e.name, e.kids));
      return;
    }
    for (const Expr& k : e.kids) MakeCalls(k);
  }

  uint32_t Eval(const Expr& e, int width) {
    const uint32_t m = Mask(width);
    switch (e.kind) {
      case Expr::kConst: return (e.negative ? 0u - e.value : e.value) & m;
      case Expr::kVar: return Read(e.name) & m;
      case Expr::kBit: return (Read(e.name) >> e.bit) & 1;
      case Expr::kElem: return ReadElement(e) & m;
      case Expr::kCall: {
        if (next_ >= results_.size()) throw Invalid{"internal: call results out of step"};
        return results_[next_++] & m;
      }
      case Expr::kNot:  // NOT of a bit operand alone is the inverted bit
        if (e.kids[0].kind == Expr::kBit) return Eval(e.kids[0], width) ^ 1;
        return ~Eval(e.kids[0], width) & m;
      case Expr::kBinary: break;
    }
    uint32_t l = Eval(e.kids[0], width), r = Eval(e.kids[1], width);
    const std::string& op = e.op;
    if (op == "+") return (l + r) & m;
    if (op == "-") return (l - r) & m;
    if (op == "*") return (l * r) & m;
    if (op == "/" || op == "MOD") {
      if (r == 0) throw Invalid{"division by zero"};
      return op == "/" ? l / r : l % r;
    }
    // Zero fill; a shift by the width or more leaves nothing.
    if (op == "<<") return r >= static_cast<uint32_t>(width) ? 0 : (l << r) & m;
    if (op == ">>") return r >= static_cast<uint32_t>(width) ? 0 : l >> r;
    if (op == "AND") return l & r;
    if (op == "OR") return l | r;
    if (op == "XOR") return l ^ r;
    bool t = op == "=" ? l == r : op == "<>" ? l != r : op == "<" ? l < r : op == ">" ? l > r : op == "<=" ? l <= r : l >= r;
    return t ? m : 0;
  }

  // Makes the line's calls, then evaluates it.
  uint32_t Line(const Expr& e, int width) {
    results_.clear();
    next_ = 0;
    MakeCalls(e);
    return Eval(e, width);
  }

  // A function's arguments are lines of their own (they hold no calls). The calls of a
  // SUB call's arguments are all made first, left to right, as for any line; each
  // argument is then handed to its parameter in turn.
  uint32_t Call(const std::string& name, const std::vector<Expr>& args, bool callsMade = false) {
    const Routine* r = p_.FindRoutine(name);
    if (!r) throw Invalid{"no routine " + name};
    if (++depth_ > 3) throw Invalid{"calls nested too deeply"};
    auto savedResults = results_;
    auto savedNext = next_;
    for (size_t i = 0; i < r->params.size() && i < args.size(); ++i) {
      const Param& prm = r->params[i];
      const int width = ExprWidth(p_, args[i], prm.word);
      Write(prm.name, callsMade ? Eval(args[i], width) : Line(args[i], width));
    }
    Exec(r->body);
    for (size_t i = 0; i < r->params.size() && i < args.size() && !r->function; ++i) {
      const Expr& a = args[i];  // a SUB copies its parameters back; a function does not
      if (a.brackets) continue;
      if (a.kind == Expr::kVar) Write(a.name, Read(r->params[i].name));
      if (a.kind == Expr::kElem) arrays_[a.name][Index(a)] = Read(r->params[i].name) & Mask(WidthOf(a.name));
      if (a.kind == Expr::kBit) {  // a bit argument is copied back as a bit destination
        uint32_t old = Read(a.name), bit = 1u << a.bit;
        Write(a.name, Read(r->params[i].name) ? old | bit : old & ~bit);
      }
    }
    results_ = savedResults;
    next_ = savedNext;
    --depth_;
    return r->function ? Read(r->name) : 0;
  }

  // A bracket after the name that closes at the end of the line encloses the argument
  // list: NAME (A) passes the variable A, copied back, as NAME(A) does.
  static std::vector<Expr> ArgumentsAsRead(const Stmt& s) {
    std::vector<Expr> args = s.args;
    if (!s.callBrackets && args.size() == 1) args[0].brackets = false;
    return args;
  }

  void Step() {
    if (++steps_ > limit_) throw Invalid{"runs too long"};
  }

  void Assign(const Expr& target, const Expr& value) {
    if (target.kind == Expr::kVar) {
      Write(target.name, Line(value, ExprWidth(p_, value, IsWord(target.name))));
    } else if (target.kind == Expr::kElem) {
      // A word array's element takes 16 bits, as a word variable does.
      uint32_t v = Line(value, ExprWidth(p_, value, IsWord(target.name)));
      arrays_[target.name][Index(target)] = v & Mask(WidthOf(target.name));
    } else {
      // A bit of a word is a word operand: it makes the line 16-bit.
      uint32_t v = Line(value, ExprWidth(p_, value, IsWord(target.name)));
      uint32_t old = Read(target.name);
      Write(target.name, v ? old | (1u << target.bit) : old & ~(1u << target.bit));
    }
  }

  bool Condition(const Expr& c) { return Line(c, ExprWidth(p_, c, false)) != 0; }

  void For(const Stmt& s) {
    const std::string& v = s.target.name;
    const int vw = WidthOf(v);
    // The calls of the start and the end are made once, before the loop.
    results_.clear();
    next_ = 0;
    MakeCalls(s.value);
    MakeCalls(s.end);
    std::vector<uint32_t> calls = results_;
    Write(v, Eval(s.value, ExprWidth(p_, s.value, vw == 16)));
    const size_t endCalls = next_;
    bool down = s.hasStep && s.step.kind == Expr::kConst && s.step.negative;
    // Two constant bounds with the end below the start count down, the numbers compared
    // as written (-19 is below 69, and -46 below 243).
    auto written = [](const Expr& c) { return c.negative ? -static_cast<long>(c.value) : static_cast<long>(c.value); };
    if (s.value.kind == Expr::kConst && s.end.kind == Expr::kConst && written(s.end) < written(s.value)) down = true;
    for (;;) {
      Exec(s.body);
      if (LeftLoop(false)) break;
      Step();
      results_ = calls;
      next_ = endCalls;
      uint32_t end = Eval(s.end, std::max(vw, ExprWidth(p_, s.end, vw == 16)));
      uint32_t step = 1;
      if (s.hasStep) step = s.step.kind == Expr::kConst ? s.step.value : Read(s.step.name);
      uint32_t cur = Read(v);
      if (down ? !(cur > end) : !(cur < end)) break;
      Write(v, down ? cur - step : cur + step);
    }
  }

  void Do(const Stmt& s) {
    const bool top = s.doForm == 0 || s.doForm == 1 || s.doForm == 4;
    const bool until = s.doForm == 1 || s.doForm == 3;
    for (;;) {
      if (top && Condition(s.value) == until) break;
      Exec(s.body);
      if (LeftLoop(true)) break;
      Step();
      if (!top && Condition(s.value) == until) break;
    }
  }

  // After a loop's body: true when an EXIT left it (an EXIT of this kind is done here, one
  // of the other kind goes on to the loop around).
  bool LeftLoop(bool isDo) {
    if (exiting_ == kNoExit) return false;
    if ((exiting_ == kExitDo) == isDo) exiting_ = kNoExit;
    return true;
  }

  // The SELECT: the selector once, in its own width (a plain variable is read as it is),
  // then each CASE as the condition the compiler makes of it.
  void Select(const Stmt& s) {
    const int width = ExprWidth(p_, s.value, false);
    const uint32_t value = Line(s.value, width);
    Expr selector;
    selector.kind = Expr::kVar;
    selector.name = width == 16 ? kSelectorWord : kSelectorByte;
    vals_[selector.name] = value;
    for (const Stmt& arm : s.arms)
      if (CaseMatches(selector, arm)) {
        vals_.erase(selector.name);
        Exec(arm.body);
        return;
      }
    vals_.erase(selector.name);
    if (s.hasElse) Exec(s.elseBody);
  }

  // Each item of a CASE is tested as a condition of its own (a range as two), in the
  // width of its own operands and the selector's.
  bool CaseMatches(const Expr& selector, const Stmt& arm) {
    auto test = [&](const std::string& op, const Expr& value) {
      Expr c;
      c.kind = Expr::kBinary;
      c.op = op;
      c.kids = {selector, value};
      return Condition(c);
    };
    for (const CaseItem& item : arm.items) {
      if (item.form == CaseItem::kValue && test("=", item.low)) return true;
      if (item.form == CaseItem::kIs && test(item.op, item.low)) return true;
      if (item.form == CaseItem::kRange && test(">=", item.low) && test("<=", item.high)) return true;
    }
    return false;
  }

  void If(const Stmt& s) {
    if (Condition(s.value)) return Exec(s.body);
    for (const Stmt& arm : s.arms)
      if (Condition(arm.value)) return Exec(arm.body);
    if (s.hasElse) Exec(s.elseBody);
  }

  void Exec(const std::vector<Stmt>& body) {
    for (const Stmt& s : body) {
      if (exiting_ != kNoExit) return;
      Step();
      switch (s.kind) {
        case Stmt::kSelect: Select(s); break;
        case Stmt::kCase: break;
        case Stmt::kExit: exiting_ = s.exitFor ? kExitFor : kExitDo; break;
        case Stmt::kAssign: Assign(s.target, s.value); break;
        case Stmt::kCompound: {
          Expr sum;
          sum.kind = Expr::kBinary;
          sum.op = s.op == "+=" ? "+" : "-";
          sum.kids = {s.target, s.value};
          Assign(s.target, sum);
          break;
        }
        case Stmt::kIf: If(s); break;
        case Stmt::kFor: For(s); break;
        case Stmt::kDo: Do(s); break;
        case Stmt::kCall: {
          results_.clear();
          next_ = 0;
          const std::vector<Expr> args = ArgumentsAsRead(s);
          for (const Expr& a : args) MakeCalls(a);
          Call(s.name, args, true);
          break;
        }
        case Stmt::kPad: break;
        case Stmt::kString: {
          auto& a = arrays_[s.name];
          a[0] = static_cast<uint32_t>(s.text.size());
          for (size_t i = 0; i < s.text.size(); ++i) a[static_cast<int>(i) + 1] = static_cast<unsigned char>(s.text[i]);
          break;
        }
      }
    }
  }

  const Program& p_;
  long limit_;
  long steps_ = 0;
  int depth_ = 0;
  std::map<std::string, uint32_t> vals_;
  std::map<std::string, std::map<int, uint32_t>> arrays_;
  std::vector<uint32_t> results_;
  size_t next_ = 0;
  enum { kNoExit, kExitDo, kExitFor } exiting_ = kNoExit;
};

}  // namespace

Expr CaseCondition(const Expr& selector, const Stmt& arm) {
  auto binary = [](const std::string& op, Expr l, Expr r) {
    Expr e;
    e.kind = Expr::kBinary;
    e.op = op;
    e.kids = {std::move(l), std::move(r)};
    return e;
  };
  Expr condition;
  for (size_t i = 0; i < arm.items.size(); ++i) {
    const CaseItem& item = arm.items[i];
    Expr test;
    if (item.form == CaseItem::kValue) test = binary("=", selector, item.low);
    if (item.form == CaseItem::kIs) test = binary(item.op, selector, item.low);
    if (item.form == CaseItem::kRange) {
      test = binary("AND", binary(">=", selector, item.low), binary("<=", selector, item.high));
      test.brackets = true;
    }
    condition = i == 0 ? test : binary("OR", condition, test);
  }
  return condition;
}

int ExprWidth(const Program& p, const Expr& e, bool wordDestination) {
  return wordDestination || HasWordOperand(p, e) ? 16 : 8;
}

const VarDecl* Program::Var(const std::string& name) const {
  for (const VarDecl& v : vars)
    if (v.name == name) return &v;
  return nullptr;
}

const Routine* Program::FindRoutine(const std::string& name) const {
  for (const Routine& r : routines)
    if (r.name == name) return &r;
  return nullptr;
}

namespace {

void NamesIn(const Expr& e, std::set<std::string>& names) {
  if (!e.name.empty()) names.insert(e.name);
  for (const Expr& k : e.kids) NamesIn(k, names);
}

void NamesIn(const std::vector<Stmt>& body, std::set<std::string>& names) {
  for (const Stmt& s : body) {
    for (const Expr* e : {&s.target, &s.value, &s.end, &s.step}) NamesIn(*e, names);
    for (const Expr& a : s.args) NamesIn(a, names);
    for (const Stmt& arm : s.arms) {
      NamesIn(arm.value, names);
      for (const CaseItem& item : arm.items) {
        NamesIn(item.low, names);
        NamesIn(item.high, names);
      }
    }
    if (!s.name.empty()) names.insert(s.name);
    ForEachBlock(s, [&](const std::vector<Stmt>& b) { NamesIn(b, names); });
  }
}

}  // namespace

// The names the program uses: the routines called from the main program (and from the
// routines they call), and every variable of those.
std::set<std::string> Program::UsedNames() const {
  std::set<std::string> names;
  NamesIn(main, names);
  NamesIn(readBack, names);
  for (bool grew = true; grew;) {
    grew = false;
    for (const Routine& r : routines) {
      if (!names.count(r.name)) continue;
      size_t before = names.size();
      NamesIn(r.body, names);
      grew |= names.size() > before;
    }
  }
  return names;
}

namespace {

const char* const kIrqDeclarations = "DIM IRQW AS WORD\nIRQC = 0\nIRQBAD = 0\nOPTION_REG = b'10000001'\n";
// Word and byte multiplication and division, a word comparison: the library routines
// the main program uses too, run at whatever point the interrupt comes.
const char* const kIrqHandler =
    "\nSUB IRQTICK\n"
    "  IRQC = IRQC + 1\n"
    "  IRQB = IRQC AND 127\n"
    "  IRQW = IRQB * 300 + 7\n"
    "  IF (IRQW - 7) / 300 <> IRQB THEN IRQBAD = IRQBAD + 1\n"
    "  IRQE = IRQB * 2 / 2\n"
    "  IF IRQE <> IRQB THEN IRQBAD = IRQBAD + 1\n";

// A constant expression of compile-time arithmetic that comes out exactly as v: sums,
// fractions, intermediate values beyond 16 bits, MOD, shifts, XOR on hexadecimal
// numbers and powers, chosen by v so that the text depends on the value alone.
std::string DefineExpression(uint32_t v) {
  const std::string n = std::to_string(v);
  switch (v % 7) {
    case 0: return "(" + n + " * 3 + 7) / 3 - 7 / 3";
    case 1: return std::to_string(v / 2) + " + " + std::to_string(v - v / 2);
    case 2: return "(" + n + " + 70000) - 70000";
    case 3: return n + " XOR 0x5A5A XOR 0x5A5A";
    case 4: return "(" + n + " << 4) >> 4";
    case 5: return n + " / 7 * 7 + 100 MOD 7 - 2";
    default: return "2 ^ 3 - 8 + " + n;
  }
}

// "#DEFINE KDn = ..." for every define name KDn the body text uses, in order of n.
std::string DefineLines(const std::string& body) {
  std::set<uint32_t> values;
  for (size_t at = body.find("KD"); at != std::string::npos; at = body.find("KD", at + 2)) {
    size_t end = at + 2;
    while (end < body.size() && std::isdigit(static_cast<unsigned char>(body[end]))) end++;
    if (end > at + 2 && (at == 0 || !std::isalnum(static_cast<unsigned char>(body[at - 1]))))
      values.insert(static_cast<uint32_t>(std::stoul(body.substr(at + 2, end - at - 2))));
  }
  std::string lines;
  for (uint32_t v : values) lines += "#DEFINE KD" + std::to_string(v) + " = " + DefineExpression(v) + "\n";
  return lines;
}

}  // namespace

std::string Program::Text() const {
  std::ostringstream out;
  const std::set<std::string> used = UsedNames();
  for (const VarDecl& v : vars) {
    if (!v.declared || !used.count(v.name)) continue;
    if (v.string) out << "DIM " << v.name << " AS STRING * " << v.arraySize << "\n";
    else if (v.arraySize > 0) out << "DIM " << v.name << "(" << v.arraySize << ")" << (v.word ? " AS WORD" : "") << "\n";
    else if (v.word) out << "DIM " << v.name << " AS WORD\n";
  }
  if (typed.On()) out << kTypedDeclarations;
  if (irq.on) out << kIrqDeclarations << "TMR0 = " << irq.timerStart << "\nON INTERRUPT Timer0Overflow CALL IRQTICK\n";
  BodyText(main, "", out);
  out << TypedBlockText(typed);
  BodyText(readBack, "", out);
  if (irq.on) out << "INTOFF\n";
  out << "END\n";
  if (irq.on) out << kIrqHandler << "  TMR0 = " << irq.reload << "\nEND SUB\n";
  for (const Routine& r : routines) {
    if (!used.count(r.name)) continue;  // never called: the compiler leaves it out
    const char* kind = r.function ? "FUNCTION" : "SUB";
    out << "\n" << kind << " " << r.name;
    if (!r.params.empty()) {
      out << "(";
      for (size_t i = 0; i < r.params.size(); ++i)
        out << (i ? ", " : "") << r.params[i].name << (r.params[i].word ? " AS WORD" : "");
      out << ")";
    }
    out << "\n";
    BodyText(r.body, "  ", out);
    out << "END " << kind << "\n";
  }
  const std::string body = out.str();
  return "#chip " + chip + ", 4\n" + DefineLines(body) + body;
}

Outcome RunModel(const Program& p, long stepLimit) { return Model(p, stepLimit).Run(); }

}  // namespace difftest
