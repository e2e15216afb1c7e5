// Compile-time values: the expression tree folded in exact arithmetic.
#include "compiler/expr/constant.h"

#include "compiler/driver/text.h"
#include "compiler/expr/tree.h"

namespace kestrel {

namespace {

// Why a tree that folds to nothing is no constant: the first name or unknown function.
std::string WhyNotConstant(const Node& tree) {
  std::string why = "it is not made of numbers";
  AnyNode(tree, [&why](const Node& n) {
    if (n.op == Op::Name || n.op == Op::BitOf || n.op == Op::Element)
      why = n.text + " is known only when the program runs";
    else if (n.op == Op::Call)
      why = UCase(n.text) + " is no function known while compiling (INT, ABS and SGN are)";
    else
      return false;
    return true;
  });
  return why;
}

}  // namespace

CompileTimeValue FoldCompileTime(const std::string& expression) {
  using Kind = CompileTimeValue::Kind;
  const ParseResult parsed = ParseExpression(expression);
  if (!parsed.tree) return {Kind::NotConstant, "", parsed.error};
  const FoldResult folded = Evaluate(*parsed.tree, Arithmetic{true, ValueType::Byte});
  if (!folded.refusal.empty()) return {Kind::Refused, "", folded.refusal};
  if (!folded.value) return {Kind::NotConstant, "", WhyNotConstant(*parsed.tree)};
  const std::string text = DecimalText(*folded.value);
  if (text.empty())
    return {Kind::Refused, "", "the result " + IntText(folded.value->num) + "/" + IntText(folded.value->den) +
                                   " has no exact decimal form (INT(...) gives its whole part)"};
  return {Kind::Folded, text, ""};
}

}  // namespace kestrel
