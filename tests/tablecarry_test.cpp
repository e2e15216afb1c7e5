// Dropping the carry of computed jumps into retlw tables, on small instruction lists:
// a table whose entries end at the last word of a 256-word block loses the carry, one that
// ends a word further keeps it; each table is judged where the drops before it and its
// own leave it; and nothing moves where moving code could change what it does.
#include <gtest/gtest.h>

#include <string>

#include "compiler/backend/tablecarry.h"
#include "support/lists.h"

namespace kestrel {
namespace {

std::string Nops(int count) {
  std::string text;
  for (int i = 0; i < count; i++) text += " nop\n";
  return text;
}

std::string Entries(int count) {
  std::string text;
  for (int i = 0; i < count; i++) text += " retlw " + std::to_string(i + 1) + "\n";
  return text;
}

// A string literal's lookup: seven words up to the table, `entries` retlw lines, return.
std::string StringTable(int n, int entries) {
  const std::string data = "SysStringTable" + std::to_string(n);
  return "StringLookup" + std::to_string(n) + "\n movlw high " + data + "\n movwf PCLATH\n movlw low " + data +
         "\n addwf StringPointer, W\n btfsc STATUS, C\n incf PCLATH, F\n movwf PCL\n" + data + "\n" +
         Entries(entries) + " return\n";
}

// A SELECT table from a lowest value of 3: nine words up to the table.
std::string SelectTable(int n, int entries) {
  const std::string data = "SysSelectData" + std::to_string(n);
  return "SysSelectTable" + std::to_string(n) + "\n movlw high " + data + "\n movwf PCLATH\n movlw 3\n subwf K, W\n" +
         " addlw low " + data + "\n bcf STATUS, RP0\n btfsc STATUS, C\n incf PCLATH, F\n movwf PCL\n" + data + "\n" +
         Entries(entries);
}

InstructionList ListOf(const std::string& program) { return bench::ListOf(program, 2, 2); }

// The number of carries the pass drops, and the program left without them.
struct Result {
  int dropped = 0;
  std::string code;
};

Result Dropped(const std::string& program) {
  InstructionList list = ListOf(program);
  const int dropped = DropTableCarries(list);
  return {dropped, bench::CodeOf(list)};
}

int Carries(const std::string& code) {
  int count = 0;
  for (size_t at = code.find("incf PCLATH, F"); at != std::string::npos; at = code.find("incf PCLATH, F", at + 1))
    count++;
  return count;
}

TEST(TableCarry, AtTheEdgeOfABlock) {
  // Where the table's sixteen entries lie once its own carry has gone: from `pad` + 5 on.
  const struct {
    const char* why;
    int pad;
    bool drops;
  } cases[] = {
      {"the entries end at 0xFF", 235, true},
      {"the entries end at 0x100", 236, false},
      {"across the boundary as written, inside it once the carry has gone", 234, true},
      {"inside the block as written (from 0x100), across it once the carry has gone", 249, false},
  };
  for (const auto& c : cases) {
    const std::string program = Nops(c.pad) + StringTable(1, 16);
    const Result result = Dropped(program);
    EXPECT_EQ(result.dropped, c.drops ? 1 : 0) << c.why;
    EXPECT_EQ(Carries(result.code), c.drops ? 0 : 1) << c.why;
  }
  // The skip and the increment go, nothing else.
  const std::string program = Nops(235) + StringTable(1, 16);
  std::string expected = bench::CodeOf(ListOf(program));
  const std::string carry = " btfsc STATUS, C\n incf PCLATH, F\n";
  expected.erase(expected.find(carry), carry.size());
  EXPECT_EQ(Dropped(program).code, expected);
}

TEST(TableCarry, SelectTablesAndBankSelectionsToo) {
  // Nine words up to the entries, seven once the carry has gone: 10 entries from 0xF6.
  EXPECT_EQ(Dropped(Nops(239) + SelectTable(1, 10)).dropped, 1);
  EXPECT_EQ(Dropped(Nops(240) + SelectTable(1, 10)).dropped, 0);
  // The index in bank 1: its selection before the add, bank 0 again after it.
  std::string banked = StringTable(1, 16);
  banked.replace(banked.find(" addwf"), 0, " bsf STATUS, RP0\n");
  banked.replace(banked.find(" btfsc"), 0, " bcf STATUS, RP0\n");
  EXPECT_EQ(Dropped(Nops(233) + banked).dropped, 1);
  EXPECT_EQ(Dropped(Nops(234) + banked).dropped, 0);
}

TEST(TableCarry, EachTableWhereTheDropsBeforeItLeaveIt) {
  // The first table takes twelve words (entries at 7 to 10) and loses its carry; the
  // second's eight entries then lie from `pad` + 15 on, once its own carry has gone too.
  const struct {
    const char* why;
    int pad;
    int dropped;
  } cases[] = {
      {"the second fits the block only because the first moved it down", 233, 2},
      {"the first moves the second down across the boundary below it", 239, 1},
  };
  for (const auto& c : cases) {
    const Result result = Dropped(StringTable(1, 4) + Nops(c.pad) + StringTable(2, 8));
    EXPECT_EQ(result.dropped, c.dropped) << c.why;
    // The first table's carry goes in both; the second keeps its own where it would cross.
    const size_t second = result.code.find("StringLookup2");
    EXPECT_EQ(Carries(result.code.substr(0, second)), 0) << c.why;
    EXPECT_EQ(Carries(result.code.substr(second)), 2 - c.dropped) << c.why;
  }
}

TEST(TableCarry, ATableAfterAnOrgStaysWhereTheOrgPutsIt) {
  // After ORG 0xF8 the entries lie from 0xFD once the carry has gone, whatever went
  // before: three fit the block, four do not.
  const std::string first = StringTable(1, 4);
  EXPECT_EQ(Dropped(first + " org 0xF8\n" + StringTable(2, 3)).dropped, 2);
  const Result four = Dropped(first + " org 0xF8\n" + StringTable(2, 4));
  EXPECT_EQ(four.dropped, 1);
  EXPECT_EQ(Carries(four.code.substr(four.code.find("StringLookup2"))), 1);
}

TEST(TableCarry, RelativeJumpsOverTheCarryKeepIt) {
  const struct {
    const char* why;
    std::string before;
    int dropped;
  } cases[] = {
      // goto at 1; the table's skip at 2 + 4 = 6.
      {"a jump over the carry", " btfsc X, 0\n goto $+8\n", 0},
      {"a jump that lands on the skip", " btfsc X, 0\n goto $+5\n", 0},
      {"a jump that stops before the table's code", " btfsc X, 0\n goto $+2\n", 1},
      {"a jump to itself", " goto $\n nop\n", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Dropped(c.before + StringTable(1, 4)).dropped, c.dropped) << c.why;
  // A jump back over the carry, from after the table.
  EXPECT_EQ(Dropped(StringTable(1, 4) + " goto $-10\n").dropped, 0);
  EXPECT_EQ(Dropped(StringTable(1, 4) + " goto $-4\n").dropped, 1);
}

// Programs whose code must stay where it is, or whose jump is not one of the tables.
TEST(TableCarry, NothingMovesWhereTheAddressesMatter) {
  const struct {
    const char* why;
    std::string program;
  } cases[] = {
      {"the program runs into the second page", StringTable(1, 4) + " org 0x800\n nop\n"},
      {"a goto to an address", " goto 0x20\n" + StringTable(1, 4)},
      {"a call to an address expression", " call START+2\n" + StringTable(1, 4)},
      {"another write to PCL", StringTable(1, 4) + " movf X, W\n addwf PCL, F\n retlw 1\n retlw 2\n"},
      {"a read of PCL", " movf PCL, W\n" + StringTable(1, 4)},
      {"an address from $", " movlw low $\n" + StringTable(1, 4)},
      {"an ORG to a label", StringTable(1, 4) + " org START\n nop\n"},
  };
  for (const auto& c : cases) {
    const Result result = Dropped(c.program);
    EXPECT_EQ(result.dropped, 0) << c.why;
    EXPECT_EQ(result.code, bench::CodeOf(ListOf(c.program))) << c.why;
  }
}

TEST(TableCarry, OnlyTheCompilersOwnTableJumps) {
  const std::string table = StringTable(1, 4);
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = table;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* why;
    std::string program;
  } cases[] = {
      {"a label the program may jump to between the add and the skip",
       replaced(" btfsc STATUS, C\n", "INSIDE\n btfsc STATUS, C\n")},
      {"the low byte of another table", replaced("low SysStringTable1", "low SysStringTable2")},
      {"PCLATH from another table", replaced("high SysStringTable1", "high SysStringTable2")},
      {"a table label the compiler does not write", replaced("SysStringTable1\n", "MYTABLE\n")},
      {"no retlw after the label", replaced(" retlw 1\n retlw 2\n retlw 3\n retlw 4\n", "")},
      {"the add goes to F", replaced("StringPointer, W", "StringPointer, F")},
  };
  for (const auto& c : cases) EXPECT_EQ(Dropped(c.program).dropped, 0) << c.why;
}

TEST(TableCarry, OnlyWhenOptimisingOnTheClassicCore) {
  auto dropped = [](bool optimise, ChipCore core) {
    CompilerState s;
    s.Optimise = optimise;
    s.Chip.core = core;
    s.Program = ListOf(StringTable(1, 4));
    s.ProgramListed = true;
    DropTableCarriesOfProgram(s);
    return Carries(bench::CodeOf(s.Program)) == 0;
  };
  EXPECT_TRUE(dropped(true, ChipCore::MidRange));
  EXPECT_FALSE(dropped(false, ChipCore::MidRange));
  EXPECT_FALSE(dropped(true, ChipCore::Enhanced));
}

}  // namespace
}  // namespace kestrel
