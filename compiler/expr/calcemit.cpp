#include "compiler/expr/calcemit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "compiler/expr/calculation.h"
#include "compiler/expr/operands.h"
#include "compiler/expr/tree.h"

namespace kestrel {

namespace {

// The operator character the calculation's steps take for op; 0 for the leaves, a sign
// and the operators they do not compile (a power).
char OperatorChar(Op op) {
  switch (op) {
    case Op::Multiply: return '*';
    case Op::Divide: return '/';
    case Op::Modulo: return '@';
    case Op::ShiftLeft: return '[';
    case Op::ShiftRight: return ']';
    case Op::Add: return '+';
    case Op::Subtract: return '-';
    case Op::Equal: return '=';
    case Op::NotEqual: return '~';
    case Op::Less: return '<';
    case Op::More: return '>';
    case Op::LessOrEqual: return '{';
    case Op::MoreOrEqual: return '}';
    case Op::And: return '&';
    case Op::Or: return '|';
    case Op::Xor: return '#';
    case Op::Not: return '!';
    default: return 0;
  }
}

// The precedence class an operator is compiled in: 0 for * / MOD << >>, 1 for + -, 2
// for the comparisons, 3 for AND OR XOR NOT; -1 for the rest.
int ClassOf(Op op) {
  const char ch = OperatorChar(op);
  if (ch == 0) return -1;
  const std::string classes[] = {"*/@[]", "+-", "=~<>{}", "&|#!"};
  for (int k = 0; k < 4; k++)
    if (classes[k].find(ch) != std::string::npos) return k;
  return -1;
}

bool IsBitOperator(Op op) { return ClassOf(op) == 3; }

// A bracketed node other than a bit alone in brackets, which stands for the bit itself.
bool IsGroup(const Node& n) { return n.brackets > 0 && n.op != Op::BitOf; }

// The operations the text walk folds when both operands are constants.
bool IsFoldedOperator(Op op) { return ClassOf(op) == 0 || ClassOf(op) == 1; }

// Only constants, joined by operators that fold and signs: the value is known before
// any code is written, as the text walk's folding of a negative constant needs.
bool IsConstantArithmetic(const Node& n) {
  if (n.op == Op::Number) return IsConstant(n.text);
  if (n.op == Op::Negate) return IsConstantArithmetic(n.children[0]);
  if (!IsFoldedOperator(n.op)) return false;
  return IsConstantArithmetic(n.children[0]) && IsConstantArithmetic(n.children[1]);
}

// Characters of a calculation's text that the tree and the text walk read alike.
bool HasOnlyPlainCharacters(const std::string& text) {
  for (char ch : text) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (!std::isalnum(u) && ch != '_' && ch != '.' && ch != '(' && ch != ')' && ch != '\'' && !IsExpressionOperator(ch))
      return false;
  }
  for (const char* pair : {"<>", "<=", ">=", "=<", "=>", "<<", ">>"})
    if (text.find(pair) != std::string::npos) return false;
  return true;
}

// The leaves' texts hold the text's quotes (B'...' numbers, not a comment) and no
// operator character (an &H number is an AND to the text walk).
bool LeavesReadAlike(const Node& tree, const std::string& text) {
  size_t quotes = 0;
  bool alike = true;
  AnyNode(tree, [&](const Node& n) {
    if (n.op != Op::Number && n.op != Op::Name) return false;
    quotes += std::count(n.text.begin(), n.text.end(), '\'');
    for (char ch : n.text) alike = alike && !IsExpressionOperator(ch);
    return false;
  });
  return alike && quotes == static_cast<size_t>(std::count(text.begin(), text.end(), '\''));
}

// Deeper than a calculation a program writes by hand; a longer chain of operators
// ("A + A + ... + A" of thousands of terms) is left to the text walk, which takes it
// without recursion.
constexpr int kMaxTreeDepth = 1000;

// True when some path from n down is longer than limit nodes; the recursion goes no
// deeper than limit.
bool DeeperThan(const Node& n, int limit) {
  if (limit <= 0) return true;
  for (const Node& child : n.children)
    if (DeeperThan(child, limit - 1)) return true;
  return false;
}

// ---- signs after + and - -----------------------------------------------------------------

// The node that holds the signs written first in r's text, when r has no brackets: r or
// a node down its left side; spine gets the operators passed on the way, outermost first.
Node& SignedFront(Node& r, std::vector<Node*>& spine) {
  Node* x = &r;
  while (x->brackets == 0 && x->signs == 0 && IsBinary(x->op)) {
    spine.push_back(x);
    x = &x->children[0];
  }
  return *x;
}

// The signs written in front of an operand at the front of the level stand inside its
// brackets: true for a bracketed node whose minus sign is its own ("(-3)").
bool SignsInside(const Node& n) { return n.brackets > 0 && n.op == Op::Negate; }

// Whether an operator character stands in n's text outside its brackets; empty when the
// tree does not tell (signs of a bracketed operand other than its own minus).
std::optional<bool> HasOpenOperator(const Node& n) {
  if (n.brackets > 0) return n.signs == 0 || SignsInside(n) ? std::optional<bool>(false) : std::nullopt;
  if (n.signs > 0 || n.op == Op::Negate || n.op == Op::Not) return true;
  if (n.op == Op::Name || n.op == Op::Number || n.op == Op::BitOf) return false;
  return std::nullopt;
}

// The text walk's test for a negative number after + or -: the number is then divided
// (by /, MOD or >>) before any + or - applies, with only * and << between, which is not
// the same for its wrapped value and for its sign. spine as SignedFront gives it.
std::optional<bool> IsDividedNumber(const std::vector<Node*>& spine) {
  for (auto at = spine.rbegin(); at != spine.rend(); ++at) {
    const Op op = (*at)->op;
    if (op == Op::Divide || op == Op::Modulo || op == Op::ShiftRight) return true;
    if (op != Op::Multiply && op != Op::ShiftLeft) return false;
    const std::optional<bool> open = HasOpenOperator((*at)->children[1]);
    if (!open) return std::nullopt;
    if (*open) return false;
  }
  return false;
}

// The signs written right after a + or - are joined with it as the text walk joins
// them: "A - -3" is A + 3 and "A + -3" is A - 3, but "A + -6 / B" divides the wrapped
// -6. False when the tree does not tell where the signs stand.
bool JoinSigns(Node& n) {
  for (Node& child : n.children)
    if (!JoinSigns(child)) return false;
  if (n.op != Op::Add && n.op != Op::Subtract) return true;
  std::vector<Node*> spine;
  Node& front = SignedFront(n.children[1], spine);
  if (front.signs == 0) return true;
  // A bracketed operand's signs are an even run outside the brackets, which leaves the
  // operator as it is, or stand inside them, after the "(": the operator stays either way.
  const bool negative = front.op == Op::Negate && front.brackets == 0;
  front.signs = 0;
  if (!negative) return true;
  const Node& number = front.children[0];
  if (number.op == Op::Number && number.brackets == 0 && IsConstant(number.text)) {
    const std::optional<bool> divided = IsDividedNumber(spine);
    if (!divided) return false;
    if (*divided) return true;
  }
  n.op = n.op == Op::Add ? Op::Subtract : Op::Add;
  Node operand = std::move(front.children[0]);
  front = std::move(operand);
  front.signs = 0;  // signs of a bracketed operand stand inside its brackets
  return true;
}

// ---- NOT after an operator ------------------------------------------------------------------

// A NOT at the front of an operator's right operand takes all of that operand, as the
// text walk gives it: the text walk works out the operand's tighter operators first,
// with the NOT's own operand as their left one, and the NOT just before the operator
// ("A = NOT B + 1" is A = NOT (B + 1), "A + NOT B * 2" is A + NOT (B * 2)).
void WidenNots(Node& n) {
  for (Node& child : n.children) WidenNots(child);
  if (!IsBinary(n.op) || IsBitOperator(n.op)) return;
  Node& r = n.children[1];
  if (r.brackets > 0 || !IsBinary(r.op)) return;
  Node* front = &r;
  while (front->brackets == 0 && IsBinary(front->op)) front = &front->children[0];
  if (front->op != Op::Not || front->brackets > 0) return;
  // The NOTs in a row at the front, and the operand they stand in front of.
  std::vector<Node> nots;
  while (front->op == Op::Not && front->brackets == 0) {
    Node operand = std::move(front->children[0]);
    Node shell = std::move(*front);
    shell.children.clear();
    nots.push_back(std::move(shell));
    *front = std::move(operand);
  }
  Node widened = std::move(r);
  for (auto at = nots.rbegin(); at != nots.rend(); ++at) {
    Node shell = std::move(*at);
    shell.type = widened.type;
    shell.children.push_back(std::move(widened));
    widened = std::move(shell);
  }
  r = std::move(widened);
}

// True when the walk reads the node. precede is the operator written before the node
// within its level ('\0' at the front of a level); notHere is true where a NOT would
// not stand at the front of the operand the text walk gives it.
bool Readable(const Node& n, char precede, bool notHere) {
  const char before = n.brackets > 0 ? '\0' : precede;
  // The text walk joins a sign after + or - with that operator (JoinSigns has done so
  // where the tree tells where the signs stand).
  if (n.signs > 0 && !SignsInside(n) && (precede == '+' || precede == '-')) return false;
  switch (n.op) {
    case Op::Number: case Op::Name: return true;
    case Op::BitOf: return !n.written.empty();
    case Op::Negate: return IsConstantArithmetic(n.children[0]) && Readable(n.children[0], '-', false);
    case Op::Not:
      if (notHere && n.brackets == 0) return false;
      return Readable(n.children[0], '!', false);
    default: break;
  }
  if (!IsBinary(n.op) || OperatorChar(n.op) == 0) return false;
  const bool bitLevel = IsBitOperator(n.op);
  // The text walk gives an operator the operand written right before it, so a NOT at
  // the front of a left operand would take all of it, not one operand (WidenNots has
  // moved such NOTs up already).
  return Readable(n.children[0], before, !bitLevel) && Readable(n.children[1], OperatorChar(n.op), false);
}

class TreeWalk {
 public:
  explicit TreeWalk(Calc& c) : c_(c) {}

  // The operations of one level (the whole expression or a bracket group), then its
  // result operand.
  std::string Level(const Node& root) {
    Groups(root, true);
    if (c_.failed) return "";
    Bits(root, '\0', true);
    if (c_.failed) return "";
    for (int k = 0; k < 4 && !c_.failed; k++) Round(root, k, true);
    if (c_.failed) return "";
    const std::string result = Operand(root);
    if (!c_.failed && !IsUsableOperand(result)) FailCalculation(c_, "Invalid expression: ");
    return result;
  }

 private:
  bool Done(const Node& n) const { return results_.count(&n) > 0; }

  // The bracket groups of the level, leftmost first, each compiled whole.
  void Groups(const Node& n, bool root) {
    if (c_.failed) return;
    if (!root && IsGroup(n)) {
      const std::string result = Level(n);
      if (!c_.failed) results_[&n] = result;
      return;
    }
    for (const Node& child : n.children) Groups(child, false);
  }

  // The bit operands of the level, left to right; follow is the operator after the
  // node's text in the level ('\0' at its end). NOT of a bit alone is the inverted bit.
  void Bits(const Node& n, char follow, bool root) {
    if (c_.failed || (!root && IsGroup(n)) || Done(n)) return;
    if (n.op == Op::BitOf) {
      results_[&n] = LoadBitOperand(c_, n.written, false);
      return;
    }
    if (n.op == Op::Not && n.children[0].op == Op::BitOf && (follow == '\0' || std::string("&|#").find(follow) != std::string::npos)) {
      results_[&n] = LoadBitOperand(c_, n.children[0].written, true);
      return;
    }
    if (n.op == Op::Not || n.op == Op::Negate) return Bits(n.children[0], follow, false);
    if (!IsBinary(n.op)) return;
    Bits(n.children[0], OperatorChar(n.op), false);
    Bits(n.children[1], follow, false);
  }

  // The operators of class k in the level, left to right.
  void Round(const Node& n, int k, bool root) {
    if (c_.failed || (!root && IsGroup(n)) || Done(n)) return;
    if (n.op == Op::Not) {
      Round(n.children[0], k, false);
      if (k == 3) Compile(n);
      return;
    }
    if (!IsBinary(n.op)) return;
    Round(n.children[0], k, false);
    Round(n.children[1], k, false);
    if (ClassOf(n.op) != k || c_.failed) return;
    // A NOT right after the operator is worked out first.
    if (n.children[1].op == Op::Not) NotChain(n.children[1]);
    Compile(n);
  }

  void NotChain(const Node& n) {
    if (c_.failed || Done(n)) return;
    if (n.children[0].op == Op::Not && n.children[0].brackets == 0) NotChain(n.children[0]);
    Compile(n);
  }

  void Compile(const Node& n) {
    if (c_.failed || Done(n)) return;
    const std::string left = n.op == Op::Not ? "" : Operand(n.children[0]);
    const std::string right = Operand(n.children[n.op == Op::Not ? 0 : 1]);
    if (c_.failed) return;
    const std::string result = CompileOneOperation(c_, OperatorChar(n.op), left, right);
    if (!c_.failed) results_[&n] = result;
  }

  // The operand text a node stands for now.
  std::string Operand(const Node& n) {
    const auto found = results_.find(&n);
    if (found != results_.end()) return found->second;
    if (n.op == Op::Number || n.op == Op::Name) return n.text;
    if (n.op == Op::Negate) {
      const std::string value = Operand(n.children[0]);
      if (c_.failed) return "";
      if (IsConstant(value)) return NegativeConstantText(c_, value);
      FailCalculation(c_, "Invalid expression: ");
      return "";
    }
    FailCalculation(c_, "Invalid expression: ");
    return "";
  }

  Calc& c_;
  std::map<const Node*, std::string> results_;
};

WalkComparisonSink& Sink() {
  static WalkComparisonSink sink;
  return sink;
}

}  // namespace

bool CompileFromTree(Calc& c, std::string& expression) {
  if (!HasOnlyPlainCharacters(expression)) return false;
  ParseResult parsed = ParseExpression(expression, NameFactsOf(c.s));
  if (!parsed.tree || DeeperThan(*parsed.tree, kMaxTreeDepth) || !LeavesReadAlike(*parsed.tree, expression) ||
      !JoinSigns(*parsed.tree))
    return false;
  WidenNots(*parsed.tree);
  if (!Readable(*parsed.tree, '\0', false)) return false;
  TreeWalk walk(c);
  const std::string result = walk.Level(*parsed.tree);
  if (!c.failed) expression = result;
  return true;
}

void SetWalkComparison(WalkComparisonSink sink) { Sink() = std::move(sink); }
const WalkComparisonSink& CurrentWalkComparison() { return Sink(); }

}  // namespace kestrel
