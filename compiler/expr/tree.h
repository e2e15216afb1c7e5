// Expression trees: an expression read once from its tokens into nodes that carry the
// operator, the type, the children and, when it is known while compiling, the value.
//
// Precedence, tightest first (operators of one level work from left to right):
//   signs (+ -), then  ^ (a power, in values worked out while compiling),
//   * / MOD << >>,  + -,  = <> < > <= >=,  NOT,  AND OR XOR.
// NOT takes everything after it up to the next AND, OR or XOR (NOT A = B is
// NOT (A = B)). The passes' one-character forms are read as well: ~ { } for <> <= >=,
// & | # ! for AND OR XOR NOT, and @ [ ] for MOD << >>.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrel {

// The types of values: a bit, unsigned 8, 16 and 32 bits, and signed 16 bits.
enum class ValueType { Bit, Byte, Word, Integer, Long };

// Bits of a type (a bit is 1).
int BitsOf(ValueType type);
// The type a calculation on operands of types a and b is done in: the wider one; of a
// signed and an unsigned type of 16 bits, the unsigned one.
ValueType WiderType(ValueType a, ValueType b);
// The smallest type that holds a whole number: Byte, Word or Long for 0 and above,
// Integer for a negative number from -32768 on; nothing for what no type holds.
std::optional<ValueType> TypeHolding(int64_t value);
// "BYTE", "WORD", "INTEGER", "LONG", "BIT" as the variable table writes types.
std::optional<ValueType> TypeNamed(const std::string& upper);

// An exact number: num / den in lowest terms, den above 0.
struct Rational {
  int64_t num = 0;
  int64_t den = 1;
  bool Whole() const { return den == 1; }
  bool operator==(const Rational&) const = default;
};

enum class Op {
  Number,       // a constant as written
  Name,         // a variable (or a register)
  BitOf,        // NAME.N: bit N of a variable
  Element,      // NAME(index): an element of an array
  Call,         // NAME(arguments): a function
  Negate,       // a minus sign in front of an operand
  Not,
  Power,
  Multiply, Divide, Modulo, ShiftLeft, ShiftRight,
  Add, Subtract,
  Equal, NotEqual, Less, More, LessOrEqual, MoreOrEqual,
  And, Or, Xor,
};

bool IsComparison(Op op);
// The operators that take two operands.
bool IsBinary(Op op);
// The operator as the user writes it ("MOD", "<>", "AND"; a name for the leaves).
std::string OperatorText(Op op);

struct Node {
  Op op = Op::Number;
  ValueType type = ValueType::Byte;
  std::string text;            // a name, a function's or array's name, a number as written
  int bit = 0;                 // BitOf: the bit number
  ValueType ownerType = ValueType::Byte;  // BitOf: the type of the variable the bit is of
  std::vector<Node> children;  // operands, the index of an element, a call's arguments
  std::optional<Rational> constant;  // a number's value (also what folding found)
  int signs = 0;               // the + and - signs written in front of this operand
  int brackets = 0;            // the pairs of brackets written round this node
  std::string written;         // BitOf: NAME.N as written
};

// What the parser needs to know of the names it meets.
struct NameFacts {
  // The type of a variable or of a function's result; Byte when not told otherwise.
  std::function<ValueType(const std::string&)> typeOf;
  // True when NAME(...) is an element of an array rather than a function call.
  std::function<bool(const std::string&)> isArray;
};

struct ParseResult {
  std::optional<Node> tree;
  std::string error;  // why the text is no expression, when tree is empty
};

// Reads an expression. Every name is a Byte and no name an array unless facts say so.
ParseResult ParseExpression(const std::string& text, const NameFacts& facts = {});

// How constant operations are folded.
struct Arithmetic {
  // Exact: whole and fractional numbers of any size that 64 bits hold, without wrapping
  // round; a comparison is 1 when true; NOT N is -N - 1. Otherwise: the calculation's
  // type, each result of an operation wrapped into it as the chip computes it (a number
  // keeps its written value, so 1000 / 4 is 250 even in a byte); MOD and the shifts
  // take whole numbers wrapped into the width (the shift count unwrapped, a count beyond
  // the width or below 0 gives 0); a comparison is all ones when true.
  bool exact = false;
  ValueType width = ValueType::Byte;
};

struct FoldResult {
  std::optional<Rational> value;  // empty: not a constant, or refused
  std::string refusal;             // why a constant expression was not folded
};

// The value of a tree made only of constants (and of INT, ABS and SGN in exact
// arithmetic). Refused, with the reason, when the result cannot be represented: a
// division by zero, a number beyond 64 bits, a bit operation on a fraction.
FoldResult Evaluate(const Node& tree, const Arithmetic& arithmetic);

// Folds every constant part of the tree in place: each node whose operands are all
// constants gets its value. Returns the first refusal, empty when there was none.
std::string FoldConstants(Node& tree, const Arithmetic& arithmetic);

// A constant expression folded in the width given: text holds decimal digits, empty
// when it is no constant expression or the fold is refused (refusal says why).
struct WidthFold {
  std::string text;
  std::string refusal;
};
WidthFold FoldInWidth(const std::string& expression, ValueType width);

// The number as decimal digits ("-3", "2.5"); empty when it has no finite decimal form.
std::string DecimalText(const Rational& value);

// The type of the whole calculation: the widest of its operands, a bit of a word
// counting as a word.
ValueType CalculationType(const Node& tree);
// The operators written in the tree: two-operand operators, NOT, and every sign (also
// a plus sign, and both of "- -").
int OperatorCount(const Node& tree);
// True when some node of the tree satisfies test.
bool AnyNode(const Node& tree, const std::function<bool(const Node&)>& test);

}  // namespace kestrel
