// Subroutine calls with parameters: each parameter is a global variable of the SUB,
// set before the call and copied back after it; an array parameter is reached through
// a handler variable that the caller loads with the array's address.
#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "compiler/commands/arrays.h"
#include "compiler/chip/variables.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

enum class ArgumentKind { Variable = 0, Literal = 1, Expression = 2, Array = 3, StringConstant = 4 };

// True when the "(" at position open (1-based) is closed by the line's last character.
bool BracketClosesAtEnd(const std::string& line, int open) {
  int depth = 0;
  for (size_t i = static_cast<size_t>(open - 1); i < line.size(); i++) {
    if (line[i] == '(') depth++;
    if (line[i] == ')' && --depth == 0) return i + 1 == RTrim(line).size();
  }
  return false;
}

// " call NAME X, 5" becomes " call NAME (X, 5)"; calls already in brackets stay. A
// bracket after the name that closes before the line ends opens the first argument
// (" call NAME (A + 2) * 2"), not the list.
std::string BracketArguments(const std::string& line) {
  if (!Contains(Mid(line, 7), " ")) return line;
  const int space = InStr(line, " ", 7);
  const int open = InStr(line, "(");
  const bool listInBrackets = open != 0 && open <= space + 1 && BracketClosesAtEnd(line, open);
  if (!listInBrackets) return Left(line, space) + "(" + Mid(line, space + 1) + ")";
  return line;
}

int ParameterCount(const std::string& text) {
  int count = Contains(text, "(") ? 1 : 0;
  for (char c : text)
    if (c == ',') count++;
  return count;
}

std::string WithoutSpaces(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string WithoutFinalBracket(std::string text) {
  if (!text.empty() && text.back() == ')') text.pop_back();
  return text;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// True when the argument computes a value rather than naming a variable or an array
// element: a bracket that follows no name (A + 1 in brackets), an operator or a
// comparison outside index brackets, or a logic word or MOD standing alone (a variable
// such as COLOR is still a variable).
bool IsExpressionArgument(const std::string& argument) {
  const std::string trimmed = Trim(argument);
  if (!trimmed.empty() && trimmed[0] == '(') return true;
  const bool compares = trimmed.find_first_of("=<>~{}") != std::string::npos;
  if (!compares && !IsCalculation(argument)) return false;
  int depth = 0;
  std::string word;
  auto isLogicWord = [](const std::string& w) {
    return w == "AND" || w == "OR" || w == "NOT" || w == "XOR" || w == "MOD";
  };
  for (char c : argument) {
    if (c == '(') depth++;
    if (c == ')') depth--;
    if (depth > 0) continue;
    if (IsNameChar(c)) {
      word += c;
      continue;
    }
    if (isLogicWord(word)) return true;
    word.clear();
    if (std::string("+-*/@[]&|!#=<>~{}").find(c) != std::string::npos) return true;
  }
  return isLogicWord(word);
}

// True when the argument is a function's name outside that function's own body: the
// use of the function, whose call the functions pass has put in front of the line, and
// which is an expression (SHOW ADD(1, 2) leaves ADD alone). Inside the body the name is
// the result variable, copied back as any variable.
bool IsFunctionUse(const CompilerState& s, const std::string& argument, const std::string& routine) {
  const std::string label = "FN_" + Trim(argument);
  return label != routine && s.Subroutines.Find(label) != 0;
}

ArgumentKind Classify(const CompilerState& s, const std::string& argument, const std::string& declaration,
                      const std::string& routine) {
  ArgumentKind kind = ArgumentKind::Variable;
  if (IsConstant(argument)) kind = ArgumentKind::Literal;
  if (IsExpressionArgument(argument) || IsFunctionUse(s, argument, routine)) kind = ArgumentKind::Expression;
  if (Contains(declaration, "()")) kind = ArgumentKind::Array;
  if (Contains(argument, "%STRING")) kind = ArgumentKind::StringConstant;
  return kind;
}

// Registers a WORD, INTEGER or LONG parameter once, with its bytes; reports a clash
// with a variable of another type.
void DeclareTypedParameter(CompilerState& s, const std::string& name, const std::string& type) {
  const int row = s.Variables.FindNoCase(name);
  if (row == 0) {
    DeclareVariable(s, name, type);
  } else if (s.Variables.TypeAt(row) != VarType::Parse(type)) {
    AddError(s, "Duplicate definition for " + name);
  }
}

// The lines being written around one call: before it (in order) and after it.
struct CallSite {
  int at = 0;          // the call line
  int linesAfter = 0;  // copy-back lines below it
};

void InsertBefore(CompilerState& s, CallSite& call, const std::string& text) {
  InsertLine(s, text, call.at);
  call.at++;
}

// Copy-back lines go directly below the call, so they end up in reverse order.
void InsertAfter(CompilerState& s, CallSite& call, const std::string& text) {
  InsertLine(s, text, call.at + 1);
  call.linesAfter++;
}

void PassValue(CompilerState& s, CallSite& call, const std::string& argument,
               const std::string& declaration, ArgumentKind kind, bool copyBack) {
  const int as = InStr(declaration, " AS ");
  const std::string name = Trim(as > 0 ? Left(declaration, as - 1) : declaration);
  const std::string type = as > 0 ? UCase(Trim(Mid(declaration, as + 4))) : "";
  if (type == "WORD" || type == "INTEGER" || type == "LONG") DeclareTypedParameter(s, name, type);
  InsertBefore(s, call, name + " = " + argument);
  if (kind == ArgumentKind::Variable && copyBack) InsertAfter(s, call, argument + " = " + name);
}

std::string TextBeforeBracket(const std::string& text) {
  const int open = InStr(text, "(");
  return Trim(open > 0 ? Left(text, open - 1) : text);
}

// The element type of an array parameter: "T() AS WORD" gives WORD, "T()" bytes ("").
std::string ParameterElementType(const std::string& declaration) {
  const int as = InStr(declaration, " AS ");
  const std::string type = as > 0 ? Trim(Mid(declaration, as + 4)) : "";
  return type == "BYTE" ? "" : type;
}

// An array is handed only to a parameter whose elements have the same type: a word
// array read as bytes, or bytes read as words, would give other elements. A mismatch is
// reported.
bool ElementTypesAgree(CompilerState& s, const std::string& argument, const std::string& declaration,
                       const std::string& routine, const std::string& line) {
  const int callerRow = FindArray(s, TextBeforeBracket(argument));
  if (callerRow == 0) return true;  // reported when the array is passed
  const std::string parameterType = ParameterElementType(declaration);
  if (ElementTypeWidth(parameterType) == 0) {
    AddError(s, "Invalid parameter " + declaration + " of " + routine + ". The elements of an array are BYTE, WORD, INTEGER or LONG");
    return false;
  }
  const std::string callerType = s.Arrays.At(callerRow).element.Text();
  if (callerType == parameterType) return true;
  auto named = [](const std::string& type) { return type.empty() ? std::string("BYTE") : type; };
  AddError(s, "The array " + TextBeforeBracket(argument) + " holds " + named(callerType) +
                  " elements, but the parameter " + declaration + " of " + routine + " takes " +
                  named(parameterType) + " elements. Correct syntax: " + line);
  return false;
}

// Loads the handler of the parameter array with the address of the caller's array.
void PassArray(CompilerState& s, CallSite& call, const std::string& argument,
               const std::string& declaration) {
  const std::string callerArray = TextBeforeBracket(argument);
  const std::string parameter = TextBeforeBracket(declaration);
  const int callerRow = FindArray(s, callerArray);
  if (FindArray(s, parameter) == 0) {
    s.Arrays.AddParameter(parameter, VarType::Parse(ParameterElementType(declaration)));
  }
  const std::string handler = ArrayHandlerName(parameter);
  AddVariableOnce(s, handler);
  AddVariableOnce(s, handler + "_H");
  if (callerRow == 0) {
    AddError(s, "Array " + callerArray +
                    " has not been declared. Please use DIM to declare the size of this array before using it!");
    return;
  }
  if (s.Arrays.At(callerRow).parameter) {
    // The caller's array is itself a parameter: hand its address on.
    if (callerArray == parameter) return;
    const std::string callerHandler = ArrayHandlerName(callerArray);
    InsertBefore(s, call, " movf " + callerHandler + ",W");
    InsertBefore(s, call, " movwf " + handler);
    InsertBefore(s, call, " movf " + callerHandler + "_H,W");
    InsertBefore(s, call, " movwf " + handler + "_H");
    return;
  }
  const int address = s.Arrays.At(callerRow).address;
  InsertBefore(s, call, " movlw " + IntText(address & 255));
  InsertBefore(s, call, " movwf " + handler);
  if (IsEnhancedCore(s.Chip)) {
    InsertBefore(s, call, " movlw " + IntText(address >> 8));
    InsertBefore(s, call, " movwf " + handler + "_H");
  } else {
    InsertBefore(s, call, (address > 255 ? " bsf " : " bcf ") + handler + "_H,0");
  }
}

// Writes the lines that hand one argument to its parameter.
void PassParameter(CompilerState& s, CallSite& call, const std::string& name, const std::string& declaration,
                   std::string argument, const std::string& parameter, bool copyBack, const std::string& routine) {
  ArgumentKind kind = Classify(s, argument, parameter, routine);
  if (kind == ArgumentKind::StringConstant) {
    if (!Contains(parameter, "()")) {
      AddError(s, "A string constant cannot be passed to the parameter " + parameter + " of " + name +
                      ", which is not an array. Correct syntax: " + declaration);
      return;
    }
    // The constant is copied into the system array, whose address is passed.
    InsertBefore(s, call, std::string(kSystemParameterArray) + "()=" + argument);
    argument = std::string(kSystemParameterArray) + "()";
    kind = ArgumentKind::Array;
  }
  if (kind == ArgumentKind::Array) {
    // A mismatch is reported; the array is passed all the same, so that the SUB's
    // elements are not reported as undeclared on top.
    ElementTypesAgree(s, argument, parameter, name, declaration);
    PassArray(s, call, argument, parameter);
    return;
  }
  if (Contains(argument, "()")) {
    AddError(s, "The array " + argument + " cannot be passed to the parameter " + parameter + " of " + name +
                    ", which is not an array. Correct syntax: " + declaration);
    return;
  }
  PassValue(s, call, argument, parameter, kind, copyBack);
}

// ---- functions in the head of a loop tested at the top ------------------------------------

// The call line of a function without arguments, as the functions pass wrote it (the
// line of the previous statement that stands above a loop head's calls is never one).
bool IsCallWithoutArguments(const std::string& line) {
  return Left(line, 9) == " call FN_" && !Contains(line, "(");
}

// A function used in the head of a loop tested at the top (DO WHILE, DO UNTIL, WAIT
// WHILE, WAIT UNTIL) has its call, with the lines that hand over its arguments, in front
// of the head. The loop must jump back to the first of those lines, or the function
// would be evaluated with the first arguments only, once. The lines get a label of their
// own, the loop jumps back to it, and a conditional WAIT becomes the DO loop it stands
// for. first is the first line of the call's block, after the line behind it; returns
// how many lines were inserted in front of after.
int LoopBackThroughFunctionCall(CompilerState& s, int first, int after) {
  int head = after;
  while (head <= s.ProgramLineCount && Left(s.ProgramLines[head], 9) == " call FN_") head++;
  if (head > s.ProgramLineCount || !IsTopTestedLoopHead(s.ProgramLines.StatementAt(head))) return 0;
  if (s.ProgramLines.StatementAt(head).IsCall("WAIT")) {
    s.ProgramLines[head] = "DO " + Trim(Mid(s.ProgramLines[head], 6));
    InsertLine(s, "LOOP", head + 1);
  }
  const int loop = BlockEnd(s.ProgramLines, head, s.ProgramLineCount, BlockKind::Do);
  // A head with several functions: the first call's block has the label already.
  if (loop == 0 || Left(s.ProgramLines[loop - 1], 15) == " goto SysFnLoop") return 0;
  // Calls of functions without arguments written before the first one with arguments
  // (DO WHILE COUNTER + NEXTVAL(2) < 9) stand above its block: they are repeated too.
  while (first > 1 && IsCallWithoutArguments(s.ProgramLines[first - 1])) first--;
  const std::string label = "SysFnLoop" + IntText(++s.FnLoopCount);
  InsertLine(s, " goto " + label, loop);
  InsertLine(s, label, first);
  return 1;
}

// A call with no arguments hands nothing over; a function's call in the head of a loop
// tested at the top is still repeated at every test. Returns the line to look at next.
int PassNoArguments(CompilerState& s, int L, const std::string& name) {
  const int inserted = Left(name, 3) == "FN_" ? LoopBackThroughFunctionCall(s, L, L + 1) : 0;
  return L + 1 + inserted;
}

// Rewrites the call at L, a line of the routine whose label is routine (empty in the
// main program); returns the line to look at next.
int PassParameters(CompilerState& s, int L, const std::string& routine) {
  SetCurrentLine(s, L);
  std::string line = s.ProgramLines[L];
  if (Left(line, 6) != " call ") return L + 1;
  if (!Contains(line, "(") && !Contains(Mid(line, 7), " ")) return PassNoArguments(s, L, Mid(line, 7));
  line = BracketArguments(line);
  s.ProgramLines[L] = line;

  const int open = InStr(line, "(");
  const std::string name = WithoutSpaces(Mid(line, 7, open - 7));
  const int row = s.Subroutines.Find(name);
  if (row == 0) return L + 1;
  const Subroutine& callee = s.Subroutines.At(row);
  const std::string declaration = callee.declaration;
  const std::vector<std::string> parameters = callee.parameters;
  const bool copyBack = !callee.byValue;

  std::string calls = WithoutFinalBracket(Trim(Mid(line, open + 1)));
  // Empty lists on both sides make a plain call; one empty side is a wrong count.
  const bool noArguments = Trim(calls).empty(), noParameters = parameters.empty();
  if (ParameterCount(line) != ParameterCount(declaration) || noArguments != noParameters) {
    AddError(s, "Incorrect number of parameters: " + line + ". Correct syntax: " + declaration);
    return L + 1;
  }
  s.ProgramLines[L] = Left(line, open - 1);
  if (noArguments) return PassNoArguments(s, L, name);

  const std::vector<std::string> arguments = SplitAtCommas(calls);
  const int count = static_cast<int>(std::min(arguments.size(), parameters.size()));
  s.SpareList.Clear();
  for (int p = 1; p <= count; p++) {
    s.SpareList[p] = arguments[p - 1];
    s.SpareList[count + p] = parameters[p - 1];
  }

  CallSite call{L, 0};
  for (int p = 1; p <= count; p++)
    PassParameter(s, call, name, declaration, s.SpareList[p], s.SpareList[count + p], copyBack, routine);
  int next = call.at + 1 + call.linesAfter;
  if (Left(name, 3) == "FN_") next += LoopBackThroughFunctionCall(s, L, next);
  return next;
}

}  // namespace

void SetSubroutineParameters(CompilerState& s) {
  std::string routine;
  int L = 1;
  while (L <= s.ProgramLineCount) {
    const std::string& line = s.ProgramLines[L];
    if (!line.empty() && line[0] != ' ' && s.Subroutines.Find(Trim(line)) != 0) routine = Trim(line);
    L = PassParameters(s, L, routine);
  }
}

}  // namespace kestrel
