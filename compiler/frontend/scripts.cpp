// Compiler scripts. A #SCRIPT block is taken out of the program (or out of a library
// routine) and run at once: it tests defines, adds error messages and sets defines,
// before the defines are substituted into the program.
#include "compiler/frontend/scripts.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/constant.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"
#include "compiler/frontend/defines.h"
#include "compiler/frontend/ifdefs.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// Defines are substituted into the operands, not into string literals: a literal is
// held in SpareList and stands in the line as "%q%" meanwhile. Both the double-quoted
// literals of the line and the "%STRINGn%" markers loading left in place of them count
// as literals (a marker gives the literal's text as written).
std::string HideLiterals(CompilerState& s, const std::string& line) {
  s.SpareList.Clear();
  int count = 0;
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    std::string literal;
    size_t next;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) close = line.size();
      literal = line.substr(i + 1, close - i - 1);
      next = close + 1;
    } else if (line.compare(i, 7, "%STRING") == 0 && line.find('%', i + 1) != std::string::npos) {
      size_t close = line.find('%', i + 1);
      std::string number = line.substr(i + 7, close - i - 7);
      if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        out += line[i++];
        continue;
      }
      literal = s.StringTable.Get(ValInt(number));  // a marker the program spelt itself reads empty
      next = close + 1;
    } else {
      out += line[i++];
      continue;
    }
    s.SpareList[++count] = literal;
    out += "%" + IntText(count) + "%";
    i = next;
  }
  return out;
}

// Puts the literals back. Only this line's own placeholders are replaced; any other "%"
// stays as it is.
std::string RestoreLiterals(const CompilerState& s, const std::string& line) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '%') {
      size_t close = line.find('%', i + 1);
      if (close != std::string::npos && close > i + 1) {
        std::string number = line.substr(i + 1, close - i - 1);
        int q = number.find_first_not_of("0123456789") == std::string::npos ? ValInt(number) : 0;
        if (q >= 1 && q <= s.SpareList.StoredSize() - 1) {
          out += s.SpareList[q];
          i = close + 1;
          continue;
        }
      }
    }
    out += line[i++];
  }
  return out;
}

// A value or condition operand of a script: an expression of numbers (the defines
// replaced) is folded; anything else (16F84, 2BAND, PORTB.0) stays as written. A constant
// expression without a value (a division by zero) is reported.
CompileTimeValue ScriptValue(CompilerState& s, const std::string& text, const std::string& line) {
  CompileTimeValue value = FoldCompileTime(text);
  if (value.kind == CompileTimeValue::Kind::Refused)
    AddError(s, "Script value cannot be worked out (" + value.reason + "): " + Trim(line));
  if (value.kind != CompileTimeValue::Kind::Folded) value.text = Trim(text);
  return value;
}

// Whether a script condition holds: two values that fold compare as numbers; else "="
// and "!" compare the texts, and "<" and ">" the numbers they begin with.
bool Compares(char op, const CompileTimeValue& a, const CompileTimeValue& b) {
  const bool numbers = a.kind == CompileTimeValue::Kind::Folded && b.kind == CompileTimeValue::Kind::Folded;
  if (op == '=') return numbers ? Val(a.text) == Val(b.text) : a.text == b.text;
  if (op == '!') return numbers ? Val(a.text) != Val(b.text) : a.text != b.text;
  if (op == '<') return Val(a.text) < Val(b.text);
  return Val(a.text) > Val(b.text);
}

// The condition of an IF line (text after substitution); -1 when it has no operator.
int ConditionHolds(CompilerState& s, const std::string& t) {
  std::string c = Mid(t, 4);
  int then = FindWord(c, "THEN");
  if (then) c = Left(c, then - 1);
  c = Trim(c);
  std::string op;
  for (const char* candidate : {"=", "!", "<", ">"})
    if (Contains(c, candidate)) op = candidate;
  if (op.empty()) return -1;
  int at = InStr(c, op);
  const CompileTimeValue a = ScriptValue(s, RTrim(Left(c, at - 1)), t);
  const CompileTimeValue b = ScriptValue(s, LTrim(Mid(c, at + 1)), t);
  return Compares(op[0], a, b) ? 1 : 0;
}

void AssignDefine(CompilerState& s, const std::string& line, const std::string& substituted) {
  std::string name = Trim(Left(line, InStr(line, "=") - 1));
  std::string value = Trim(Mid(substituted, InStr(substituted, "=") + 1));
  value = Trim(UCase(ScriptValue(s, value, substituted).text));
  s.Constants.Define(name, value);
}

// The numbers of the "%STRINGn%" markers in a text, in order.
std::vector<int> StringMarkers(const std::string& text) {
  std::vector<int> numbers;
  size_t at = 0;
  while ((at = text.find("%STRING", at)) != std::string::npos) {
    size_t close = text.find('%', at + 1);
    if (close == std::string::npos) break;
    std::string number = text.substr(at + 7, close - at - 7);
    if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
      numbers.push_back(ValInt(number));
    at = close;
  }
  return numbers;
}

bool AnyLineNames(const CompilerState& s, const std::string& marker) {
  for (int i = 1; i <= s.ProgramLineCount; i++)
    if (Contains(s.ProgramLines[i], marker)) return true;
  for (int i = 1; i <= s.SubroutineLineCount; i++)
    if (Contains(s.SubroutineLines[i], marker)) return true;
  return false;
}

void RenumberMarkers(std::string& line, int removed) {
  if (!Contains(line, "%STRING")) return;
  for (int n : StringMarkers(line))
    if (n > removed) Replace(line, "%STRING" + IntText(n) + "%", "%STRING" + IntText(n - 1) + "%");
}

// A literal that only a script used has no place in the program: its string table
// entry goes, so no lookup table is written for it.
void ReleaseScriptStrings(CompilerState& s, std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (auto n = numbers.rbegin(); n != numbers.rend(); ++n) {
    if (*n < 1 || *n > s.StringCount || AnyLineNames(s, "%STRING" + IntText(*n) + "%")) continue;
    for (int k = *n; k < s.StringCount; k++) s.StringTable[k] = s.StringTable[k + 1];
    s.StringTable[s.StringCount].clear();
    s.StringCount--;
    for (int i = 1; i <= s.ProgramLineCount; i++) RenumberMarkers(s.ProgramLines[i], *n);
    for (int i = 1; i <= s.SubroutineLineCount; i++) RenumberMarkers(s.SubroutineLines[i], *n);
  }
}

struct LineStore {
  TextList& lines;
  int& count;
  void (*remove)(CompilerState&, int);
};

// Follows the #IFDEF blocks around the line just read: whether each open block and the
// blocks around it stay, by the defines as they stand when the line is reached.
void TrackIfdefs(CompilerState& s, const std::string& line, std::vector<char>& open) {
  if (IsIfdefLine(line)) open.push_back((open.empty() || open.back()) && IfdefHolds(s, line));
  if (IsEndifLine(line) && !open.empty()) open.pop_back();
}

// A script runs where it stands in no #IFDEF block or in blocks that all stay; the
// script of a block that goes is removed without running.
void RunScriptsIn(CompilerState& s, LineStore store) {
  std::vector<char> open;
  int i = 0;
  while (store.count > i) {
    i++;
    TrackIfdefs(s, store.lines[i], open);
    if (store.lines[i] != "#SCRIPT") continue;
    // Blocks do not nest: another #SCRIPT before the end means this one was left
    // open (else it would swallow the lines up to a library file's script).
    int end = 0;
    bool reopened = false;
    for (int k = i + 1; k <= store.count && !end && !reopened; k++) {
      if (store.lines[k] == "#ENDSCRIPT") end = k;
      reopened = store.lines[k] == "#SCRIPT";
    }
    if (!end) {
      // Without its end the script would swallow the rest of the file: only the
      // #SCRIPT line goes, and nothing is run.
      s.CurrentOrigin = store.lines.OriginAt(i);
      AddError(s, "#SCRIPT without #ENDSCRIPT");
      store.remove(s, i);
      i--;
      continue;
    }
    s.ScratchLines.Clear();
    int n = 0;
    std::vector<int> strings;
    for (int k = i + 1; k < end; k++) {
      s.ScratchLines[++n] = store.lines[k];
      s.ScratchLines.SetOrigin(n, store.lines.OriginAt(k));
      for (int number : StringMarkers(store.lines[k])) strings.push_back(number);
    }
    for (int k = end; k >= i; k--) store.remove(s, k);
    if (open.empty() || open.back()) RunScript(s, n);
    ReleaseScriptStrings(s, strings);
    i--;
  }
}

}  // namespace

void RunScript(CompilerState& s, int lineCount) {
  int j = 1;
  while (j <= lineCount) {
    s.CurrentOrigin = s.ScratchLines.OriginAt(j);
    const bool isIf = s.ScratchLines.StatementAt(j).kind == StatementKind::If;
    std::string line = s.ScratchLines[j];
    int semi = InStr(line, ";");
    if (semi) line = Left(line, semi - 1);
    std::string t = HideLiterals(s, line);
    ReplaceDefinesInLine(s, t);
    t = RestoreLiterals(s, t);
    // A define from an included file leaves its start-up marker behind the line; it is
    // no part of the value or condition.
    size_t marker = t.find(";STARTUP");
    if (marker != std::string::npos) t.erase(marker);

    if (isIf) {
      int holds = ConditionHolds(s, t);
      if (holds < 0) AddError(s, "Script condition without =, !, < or >: " + Trim(line));
      if (holds != 1) {
        int endIf = BlockEnd(s.ScratchLines, j, lineCount, BlockKind::If);
        if (!endIf) {
          AddError(s, "Script IF without END IF: " + Trim(line));
          return;
        }
        j = endIf + 1;
        continue;
      }
    }
    if (Left(line, 6) == "ERROR ") AddError(s, Mid(t, 7));
    if (Contains(line, "=") && !isIf) AssignDefine(s, line, t);
    j++;
  }
}

void RunScripts(CompilerState& s) {
  RunScriptsIn(s, {s.ProgramLines, s.ProgramLineCount, DeleteLine});
  RunScriptsIn(s, {s.SubroutineLines, s.SubroutineLineCount, DeleteSubroutineLine});
}

void ReleaseUnusedStrings(CompilerState& s, const std::vector<int>& numbers) { ReleaseScriptStrings(s, numbers); }

}  // namespace kestrel
