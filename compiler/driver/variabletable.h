// The variable table: the program's variables by name, each with its type, in the order
// that gives them their RAM addresses (row i lives at free address i).
//
// Rows are numbered from 1. Passes append the names they write as they go, so a name
// may stand in several rows until Sort merges them: Sort orders the rows by name apart
// from case and keeps one row per name. Lookups go through an index: the rows that Sort
// left in order are searched by halves, the rows after them by a hash of their names.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrel {

enum class VariableKind : unsigned char {
  Untyped,  // registered by a pass that writes the name (a byte), or the upper byte of a wider variable
  Byte,     // declared BYTE
  Bit,
  Word,
  Integer,
  Long,
  String,
};

struct VarType {
  VariableKind kind = VariableKind::Untyped;
  int length = 0;  // a string's length when declared "STRING * n", else 0

  VarType() = default;
  VarType(VariableKind k) : kind(k) {}  // NOLINT: a kind is a type without length

  // The type a declaration names, "WORD" or "STRING * 8" in any case; "" is Untyped.
  static VarType Parse(const std::string& text);
  // As declarations write it: "", "BYTE", "WORD", ... "STRING" or "STRING * n".
  std::string Text() const;
  // INTEGER or LONG: calculations with it are compiled byte by byte.
  bool IsWide() const { return kind == VariableKind::Integer || kind == VariableKind::Long; }
  bool operator==(const VarType&) const = default;
};

// The bytes above the low one that a variable of the type has, low to high: a word's
// high byte, a LONG's _H, _U and _E. A byte or a string (its array) has none.
std::vector<std::string> HigherByteSuffixes(VarType type);

struct Variable {
  std::string name;
  VarType type;
};

class VariableTable {
 public:
  using Rows = std::vector<Variable>;

  int Count() const { return static_cast<int>(rows_.size()); }
  // Row 1 to Count; any other row reads as an empty record.
  const Variable& At(int row) const;
  const std::string& NameAt(int row) const { return At(row).name; }
  VarType TypeAt(int row) const { return At(row).type; }
  Rows::const_iterator begin() const { return rows_.begin(); }
  Rows::const_iterator end() const { return rows_.end(); }

  // Appends a row without looking for the name; gives its number.
  int Append(std::string name, VarType type = {});
  // Appends the name unless a row holds it already in some letter case.
  void AppendOnce(const std::string& name);

  enum class Declared { Added, Present, Clash };
  // Declares a variable: a row for the name (exact case) of the type and one for each
  // byte above its own (HigherByteSuffixes). Present when the name has a row of that
  // type already, Clash when its row has another type; neither adds anything.
  Declared Declare(const std::string& name, VarType type);

  // The first row named name, in exactly that case or in any; 0 when there is none.
  int Find(const std::string& name) const;
  int FindNoCase(const std::string& name) const;
  // The type of the first row named exactly name; Untyped when there is none.
  VarType TypeOf(const std::string& name) const;

  // The type a declaration (Declare) gave the name, in any case, kept while the rows are
  // merged, renamed or removed; Untyped when none did. A pass that only registers a
  // name it writes declares nothing.
  VarType DeclaredType(const std::string& name) const;
  bool IsDeclared(const std::string& name) const { return DeclaredType(name).kind != VariableKind::Untyped; }
  // The INTEGER or LONG kind of a declared name, Untyped for any other.
  VariableKind DeclaredWideKind(const std::string& name) const;
  bool HasWideVariables() const { return wideDeclarations_ > 0; }
  // The names (upper case) that some row gives a WORD, INTEGER, LONG or BIT type, with
  // the type of their first such row. Built when asked for after a change that can
  // alter it; cheap to ask for again.
  const std::unordered_map<std::string, VariableKind>& TypedNames() const;

  void Rename(int row, std::string name);
  void SetType(int row, VarType type);
  // Removes a row; the later rows move up one place.
  void RemoveAt(int row);
  // Removes a row; the last row takes its place.
  void ReplaceWithLast(int row);
  void RemoveLast();
  // Removes every row that drop picks, keeping the order of the rest.
  void RemoveIf(const std::function<bool(const Variable&)>& drop);
  void Clear();

  // Orders the rows by name apart from case (stable) and merges the rows of one name:
  // the later spelling stays and takes the earlier type when it has none.
  void Sort();
  // True when the rows are in order with one row per name, as Sort leaves them.
  bool IsSorted() const;

 private:
  void Changed(int row, bool typed);
  void IndexRow(int row);
  void UnindexRow(int row);
  const std::unordered_map<std::string, std::vector<int>>& Tail() const;
  int SortedRows(int from) const;
  void PlaceAppendedRows(int sorted);
  void SortAllRows();
  void CheckMergedTypes(const std::vector<int>& mergedRows);
  static bool Typed(VarType type);

  Rows rows_;
  // Rows 1..sorted_ are as Sort left them: ascending apart from case, one per name.
  int sorted_ = 0;
  // The rows after sorted_ by upper-case name, ascending; rebuilt when stale.
  mutable std::unordered_map<std::string, std::vector<int>> tail_;
  mutable bool tailStale_ = false;
  mutable std::unordered_map<std::string, VariableKind> typed_;
  mutable bool typedStale_ = false;
  std::map<std::string, VarType> declared_;  // by upper-case name
  int wideDeclarations_ = 0;                  // INTEGER and LONG ones among them
};

}  // namespace kestrel
