// The calculation compiler: expressions on byte and word operands into PIC code.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Compiles expression into ScratchLines(1..CalcLineCount); on return expression holds
// the result operand. CalcLineCount, SysTempCount and WordCalculation are set by the
// caller.
void CompileCalculation(CompilerState& s, std::string& expression);

// What a calculation left behind, for callers that need more than the result operand.
struct CalculationOutcome {
  bool failed = false;      // an error was reported; expression holds "0", no lines added
  bool wordResult = false;   // 16-bit mode and the result operand has a high byte
  bool truthResult = false;  // the result is a comparison's truth value (255 or 0)
};

// As above; statement is the text quoted in error messages (the expression itself when
// empty).
void CompileCalculation(CompilerState& s, std::string& expression, const std::string& statement,
                        CalculationOutcome& outcome);

// The library routine that does a calculation's work on the chip's core: the enhanced
// core has forms of its own of the multiply routines, the word divide and the ordered
// word comparisons, named with "Enh" after the routine (SysMultSub16Enh). Any letter
// case; the name comes back in the case it was given.
std::string CoreRoutine(const CompilerState& s, const std::string& routine);

// Rewrites the words AND, OR, XOR, NOT and MOD (any letter case, whole words only, never
// inside double quotes) as the operator characters "&", "|", "#", "!" and "@". Must run
// while the blanks between words are still there.
void TranslateWordOperators(std::string& text);

// e in brackets when it holds an operator that would otherwise take a neighbour into its
// own operation: a comparison or bit operator, and + or - too when subtract (the text
// is subtracted). X -= A + 1 is X = X - (A + 1); a plain operand stays as it is.
std::string AsOneOperand(const std::string& e, bool subtract);

// Finds two operands that stand side by side with only blanks between them ("X DIV 5",
// "A B"): an unknown word is no operator, and the blanks must not glue the two into
// one name. Runs after TranslateWordOperators, on the text with its blanks.
bool FindGluedOperands(const std::string& text, std::string& first, std::string& second);
// Reports such operands as an invalid expression quoting statement; true when it did.
bool ReportGluedOperands(CompilerState& s, const std::string& text, const std::string& statement);

// The statement as written for messages: the comparison characters "~", "{" and "}"
// that loading put in are shown as "<>", "<=" and ">=" again.
std::string ReadableStatement(const std::string& statement);

// With optimisation on, a multiplication, division or MOD by a constant power of two
// is worked out inline rather than by the library routine: "*" and "/" become shifts,
// MOD an AND with the power less one, a factor or divisor 1 the other operand itself
// and a factor 0 zero. True when op ("*", "/" or "@") between the operand texts left
// and right is done so in a calculation of widthBits (8 or 16) bits. The usage analysis
// asks the same, so that it includes the routines exactly when calls to them remain.
bool IsReducedArithmetic(const CompilerState& s, char op, const std::string& left, const std::string& right,
                         int widthBits);

// True when c is one of the operator characters of compiled expressions.
bool IsExpressionOperator(char c);

// Appends a name to the variable table (duplicates are merged later by SortVariables).
void RegisterVariable(CompilerState& s, const std::string& name, const std::string& type = "");
// Empties every line of a scratch list (at least entries 1 to 100).
void ClearList(TextList& list);

}  // namespace kestrel
