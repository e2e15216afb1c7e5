// SELECT CASE as a chain of tests on W. The selector is loaded once; each value is one
// xorlw of the difference from the value tested before (W then holds the selector xor
// the value, zero when they are equal), a skip and a jump to its CASE's lines:
//
//   SELECT CASE K          movf K, W
//   CASE 0                   btfsc STATUS, Z      K = 0 (movf sets Z)
//     x                      goto SysCase1_1
//   CASE 5, 7                xorlw 5              W = K xor 5
//     y                      btfsc STATUS, Z
//   CASE ELSE                goto SysCase1_2
//     z                      xorlw 2              W = K xor 7
//   END SELECT               btfsc STATUS, Z
//                            goto SysCase1_2
//                            goto SysCase1_Else
//
// three words a value instead of the four of a subtraction and a test, after one for the
// load. A value a CASE before names already is not tested again; since the values left
// differ, their order does not matter, and 0 goes first, where the load's Z tests it.
#include "compiler/commands/selectchain.h"

#include <algorithm>
#include <set>

#include "compiler/commands/selecttable.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/statements.h"

namespace kestrel {

namespace {

// The words the tests one by one take for a value: a subtraction and a skip and jump,
// one word less against 0, 1 or 255 (movf, decf, incf); a CASE of several items jumps to
// its lines from each and past them after the last.
int WordsOneByOne(const std::vector<std::vector<int>>& cases) {
  int words = 0;
  for (const std::vector<int>& values : cases) {
    for (int v : values) words += v == 0 || v == 1 || v == 255 ? 3 : 4;
    if (values.size() > 1) words += 1;
  }
  return words;
}

}  // namespace

std::optional<std::vector<std::string>> SelectAsChain(const std::string& selector,
                                                      const std::vector<std::string>& caseLines, int number) {
  std::vector<std::vector<int>> cases;
  bool otherwise = false;
  for (const std::string& line : caseLines) {
    const Statement record = ReadStatement(Trim(line));
    if (IsCaseElse(record)) {
      if (otherwise) return std::nullopt;
      otherwise = true;
      continue;
    }
    if (otherwise) return std::nullopt;  // a CASE after CASE ELSE: reported by the tests one by one
    std::vector<int> values;
    for (const CaseItem& item : CaseItems(record)) {
      if (item.form != CaseItem::Form::Value) return std::nullopt;
      const std::optional<int> value = ByteConstant(record.Text(item.value));
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    cases.push_back(values);
  }
  // (value, CASE number) in the order tested: the first CASE naming a value wins.
  std::vector<std::pair<int, int>> tests;
  std::set<int> seen;
  for (size_t k = 0; k < cases.size(); k++)
    for (int v : cases[k])
      if (seen.insert(v).second) tests.emplace_back(v, static_cast<int>(k) + 1);
  for (size_t k = 0; k < tests.size(); k++)
    if (tests[k].first == 0) std::rotate(tests.begin(), tests.begin() + static_cast<long>(k), tests.begin() + static_cast<long>(k) + 1);
  const int chainWords = 1 + 3 * static_cast<int>(tests.size()) - (!tests.empty() && tests[0].first == 0 ? 1 : 0) + 1;
  if (tests.empty() || chainWords >= WordsOneByOne(cases)) return std::nullopt;

  const std::string prefix = "SysCase" + IntText(number) + "_";
  std::vector<std::string> lines = {" movf " + selector + ", W"};
  int held = 0;  // W holds the selector xor this value
  for (const auto& [value, k] : tests) {
    if (value != held) lines.push_back(" xorlw " + IntText(value ^ held));
    held = value;
    lines.push_back(" btfsc STATUS, Z");
    lines.push_back(" goto " + prefix + IntText(k));
  }
  lines.push_back(" goto " + (otherwise ? prefix + "Else" : "SysSelectEnd" + IntText(number)));
  return lines;
}

}  // namespace kestrel
