// The random programs of the differential tester: their syntax tree, the BASIC text they
// print as, and the reference model that works out what every variable holds at the end.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/difftest/typed.h"

namespace difftest {

struct Expr {
  enum Kind { kConst, kVar, kBit, kElem, kCall, kBinary, kNot } kind = kConst;
  uint32_t value = 0;      // kConst: the magnitude written
  bool negative = false;   // kConst: written with a minus (-5)
  int notation = 0;        // kConst: 0 decimal, 1 hexadecimal, 2 binary, 3 a #DEFINE name (KDn)
  std::string name;        // kVar, kBit (its variable), kElem (the array), kCall (the function)
  int bit = 0;             // kBit
  std::string op;          // kBinary: + - * / MOD << >> = <> < > <= >= AND OR XOR
  std::vector<Expr> kids;  // kBinary: 2, kNot: 1, kElem: the index, kCall: the arguments
  bool brackets = false;   // written inside brackets
  bool spaceBeforeArgs = false;  // kCall: NAME (a) rather than NAME(a)
};

// One item of a CASE: a value, "low TO high" or "IS op value".
struct CaseItem {
  enum Form { kValue, kRange, kIs } form = kValue;
  Expr low, high;  // kValue and kIs: low; kRange: both
  std::string op;  // kIs: = <> < > <= >=
};

struct Stmt {
  enum Kind { kAssign, kCompound, kIf, kFor, kDo, kCall, kString, kPad, kSelect, kCase, kExit } kind = kAssign;
  Expr target;             // kAssign: kVar, kBit or kElem; kCompound and kFor: kVar
  std::string op;          // kCompound: += or -=
  Expr value;              // kAssign, kCompound; kIf and kDo: the condition; kFor: the start
  Expr end, step;          // kFor
  bool hasStep = false;    // kFor
  std::vector<Expr> args;  // kCall
  std::string name;        // kCall: the SUB; kString: the string variable
  std::string text;        // kString: the literal
  std::vector<Stmt> body;  // kIf, kFor, kDo, kCase
  std::vector<Stmt> arms;  // kIf: its ELSE IF parts (kIf: value and body); kSelect: its CASEs (kCase)
  std::vector<Stmt> elseBody;  // kIf: the ELSE part; kSelect: the CASE ELSE part
  bool hasElse = false;    // kIf, kSelect
  std::vector<CaseItem> items;  // kCase
  bool spelling = false;   // kIf: ENDIF for END IF; an arm: ELSEIF for ELSE IF
  bool exitFor = false;    // kExit: EXIT FOR rather than EXIT DO
  bool block = true;       // kIf: IF ... END IF rather than one line
  int doForm = 0;          // kDo: 0 DO WHILE, 1 DO UNTIL, 2 LOOP WHILE, 3 LOOP UNTIL, 4 WHILE ... WEND
  bool callBrackets = false;  // kCall: NAME(a, b) rather than NAME a, b
  int padWords = 0;        // kPad: lines of nop, which change nothing
};

struct Param {
  std::string name;
  bool word = false;
};

struct Routine {
  std::string name;
  bool function = false;
  bool word = false;       // a function with a word result
  std::vector<Param> params;
  std::vector<Stmt> body;  // a function's last statement assigns its result
};

struct VarDecl {
  std::string name;
  bool word = false;       // a word, or with arraySize an array of words
  int arraySize = 0;       // > 0: an array of that many elements
  bool string = false;     // declared AS STRING * arraySize
  bool declared = true;    // false: a parameter or a byte function's result, declared by its SUB line
};

// A Timer0 interrupt handler beside the program: it counts its ticks and multiplies and
// divides with the library's routines in variables of its own (IRQ...), and counts any
// result that comes out wrong in IRQBAD, which the model expects to stay 0. Timer0
// counts every 4th instruction cycle; the first count of TMR0 and the count the handler
// sets again at its end choose when it fires.
struct TimerHandler {
  bool on = false;
  int timerStart = 0;
  int reload = 0;
};

struct Program {
  std::string chip = "16F84";
  TimerHandler irq;
  std::vector<VarDecl> vars;
  std::vector<Routine> routines;
  std::vector<Stmt> main;
  std::vector<Stmt> readBack;  // copies of array elements into byte variables, never shrunk
  TypedBlock typed;            // the INTEGER and LONG statements after the main program

  std::string Text() const;
  std::set<std::string> UsedNames() const;
  const VarDecl* Var(const std::string& name) const;
  const Routine* FindRoutine(const std::string& name) const;
};

// What the model says a program leaves behind: the final value of every variable that it
// set (words as 0..65535), or why the program is not a valid test (division by zero, an
// index outside its array, a variable read before it is set, too long a run).
struct Outcome {
  bool valid = false;
  std::string invalidReason;
  std::map<std::string, uint32_t> values;  // variable name (upper case) -> value
  std::set<std::string> words;             // which of them are words (INTEGERs too, as 0..65535)
  std::set<std::string> longs;             // which are LONGs
  std::map<std::string, std::map<int, uint32_t>> arrays;  // the array elements set
  long steps = 0;
};

// An expression as BASIC text, with the brackets that its tree needs.
std::string ExprText(const Expr& e);

// Every statement list directly inside s: its body, the bodies of its arms, its ELSE.
template <class S, class F>
void ForEachBlock(S& s, F&& f) {
  f(s.body);
  for (auto& arm : s.arms) f(arm.body);
  f(s.elseBody);
}

// The tests of a CASE as one condition, sel = a OR (sel >= l AND sel <= h) OR sel op v,
// for the checks of fault shapes (the compiler tests each item on its own).
Expr CaseCondition(const Expr& selector, const Stmt& arm);

Outcome RunModel(const Program& p, long stepLimit = 400);

// The width, in bits, of a statement's arithmetic: 16 when the destination, an operand, a
// function result or a constant above 255 is a word, otherwise 8.
int ExprWidth(const Program& p, const Expr& e, bool wordDestination);

}  // namespace difftest
