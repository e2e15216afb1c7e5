// The INTEGER and LONG part of a random program (the `types` feature): a block of
// statements after the main program on INTEGER variables IV1, IV2 and LONG variables
// LV1, LV2, reading the program's bytes and words too, and the model of what they
// leave: each statement worked out in its width (LONG when the destination or an
// operand is a LONG or a constant is beyond 65535, else signed 16 bits), an INTEGER
// sign-extended and a byte or word zero-extended to it, the destination keeping the
// low bytes.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace difftest {

struct TypedExpr {
  enum Kind { kConst, kVar, kNeg, kNot, kAbs, kBinary } kind = kConst;
  int64_t value = 0;              // kConst, as written (may be negative)
  std::string name;               // kVar
  std::string op;                 // kBinary: + - * / MOD AND OR XOR
  std::vector<TypedExpr> kids;    // kNeg, kNot, kAbs: 1; kBinary: 2
};

// dest = value, or IF left cmp right THEN dest = value.
struct TypedStmt {
  std::string dest;
  TypedExpr value;
  bool conditional = false;
  TypedExpr left, right;
  std::string cmp;  // = <> < > <= >=
};

struct TypedBlock {
  std::vector<TypedStmt> stmts;
  bool On() const { return !stmts.empty(); }
};

extern const char* const kTypedDeclarations;

// A block drawn from the seed; bytes and words are the program's variables it may read
// (all set at the program's start).
TypedBlock MakeTypedBlock(uint64_t seed, const std::vector<std::string>& bytes, const std::vector<std::string>& words);

std::string TypedBlockText(const TypedBlock& block);

// Runs the block on the variables' values (a word or an INTEGER as 0..65535, a LONG as
// 0..4294967295) and marks the INTEGER and LONG results in words and longs. Returns why
// the block is no valid test (a variable read before it is set), empty when it is.
std::string RunTypedBlock(const TypedBlock& block, std::map<std::string, uint32_t>& values,
                          std::set<std::string>& words, std::set<std::string>& longs,
                          const std::set<std::string>& wordVariables);

}  // namespace difftest
