#include "compiler/driver/tables.h"

#include <gtest/gtest.h>

#include <string>

#include <random>
#include <vector>

namespace kestrel {
namespace {

// The gap buffer behind TextList must behave exactly like a plain vector under any
// mix of reads, writes past the end, inserts and erases.
TEST(TextList, MatchesAPlainVectorUnderRandomEdits) {
  std::mt19937 random(12345);
  TextList list;
  std::vector<std::string> model;
  for (int step = 0; step < 20000; step++) {
    int size = static_cast<int>(model.size());
    int op = random() % 4;
    int index = size == 0 ? 0 : static_cast<int>(random() % (size + 3));
    std::string text = "t" + std::to_string(step);
    if (op == 0) {
      list.InsertAt(index, text);
      if (index > size) model.resize(index);
      model.insert(model.begin() + index, text);
    } else if (op == 1) {
      list.EraseAt(index);
      if (index < size) model.erase(model.begin() + index);
    } else if (op == 2) {
      list[index] = text;
      if (index >= size) model.resize(index + 1);
      model[index] = text;
    } else {
      const TextList& view = list;
      std::string expected = index < size ? model[index] : std::string();
      ASSERT_EQ(view[index], expected) << "step " << step;
    }
    ASSERT_EQ(list.StoredSize(), static_cast<int>(model.size())) << "step " << step;
  }
  for (size_t i = 0; i < model.size(); i++) ASSERT_EQ(list[static_cast<int>(i)], model[i]);
}

// The rows a sorted table need not check again: every way of changing an entry lowers
// the count below it, reading leaves it.
TEST(TextList, UnchangedRowsFallBelowEveryChange) {
  TextList list;
  for (int i = 1; i <= 20; i++) list[i] = "row" + std::to_string(i);
  EXPECT_EQ(list.UnchangedRows(), 0);
  const TextList& read = list;
  struct Step {
    const char* change;
    void (*apply)(TextList&);
    int unchanged;
  };
  const Step steps[] = {
      {"const read", [](TextList& l) { (void)static_cast<const TextList&>(l)[3]; }, 20},
      {"write 12", [](TextList& l) { l[12] = "x"; }, 11},
      {"write past the end", [](TextList& l) { l[30] = "x"; }, 20},
      {"insert at 5", [](TextList& l) { l.InsertAt(5, "x"); }, 4},
      {"erase 1", [](TextList& l) { l.EraseAt(1); }, 0},
      {"scratch entry", [](TextList& l) { l[-1] = "x"; }, 20},
      {"clear", [](TextList& l) { l.Clear(); }, 0},
  };
  for (const Step& step : steps) {
    list.MarkUnchanged(20);
    step.apply(list);
    EXPECT_EQ(read.UnchangedRows(), step.unchanged) << step.change;
  }
}

}  // namespace
}  // namespace kestrel
