// The liveness over instruction lists: what it reads for each instruction text once is
// what it finds when it works each entry out afresh, on a small list where the same
// texts stand in different places (where a table keyed on the mnemonic alone would go
// wrong) and on the golden corpus's generated programs; and the answers that decide the
// peephole's rules on the small list.
#include "compiler/backend/liveness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "compiler/driver/writer.h"
#include "tests/support/lists.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

LivenessNames NamesFor(const InstructionList& list) {
  LivenessNames names;
  for (const Instruction& e : list)
    if (IsCode(e))
      for (const std::string& name : NamesInOperands(e.operands))
        if (name.rfind("SYSTEMP", 0) == 0 || name.rfind("SYSCALCTEMP", 0) == 0 || name.rfind("T", 0) == 0)
          if (std::find(names.temporaries.begin(), names.temporaries.end(), name) == names.temporaries.end())
            names.temporaries.push_back(name);
  // Names of one word are known addresses; "SYSTEMP1+1" and numbers are not.
  names.known = [](const std::string& name) {
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           name.find_first_of("+-") == std::string::npos;
  };
  names.opaque.assign(list.size(), false);
  for (size_t i = 0; i < list.size(); i += 97) names.opaque[i] = true;
  return names;
}

// Every tracked bit after every entry agrees between the two ways; the count of entries
// where some temporary is dead shows the comparison looked at more than "all live".
int ExpectSameLiveness(const InstructionList& list, const std::string& what) {
  const LivenessNames names = NamesFor(list);
  const Liveness byText(list, names, EffectCache::kByText);
  const Liveness afresh(list, names, EffectCache::kNone);
  int deadSomewhere = 0;
  for (size_t i = 0; i < list.size(); i++) {
    bool dead = false;
    for (int bit = 0; bit < kMaxTracked; bit++) {
      EXPECT_EQ(byText.LiveAfter(i, bit), afresh.LiveAfter(i, bit)) << what << " entry " << i << " bit " << bit;
      dead |= !afresh.LiveAfter(i, bit);
    }
    deadSomewhere += dead;
  }
  return deadSomewhere;
}

InstructionList ReadList(const std::string& text) {
  InstructionList list;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    list.push_back(ReadInstruction(FormatOutputLine(line), LineOrigin{1, 1}, 1));
  return list;
}

// The same texts before a call that reads a temporary and after it, after a skip, in a
// loop, and an indirect access once a temporary's address is taken.
const char kRepeatedTexts[] =
    " movwf T1\n"
    " movf T1,W\n"
    " call READS_T2\n"
    " movwf T2\n"
    " movf T1,W\n"
    " movwf X\n"
    "LOOP\n"
    " movwf T1\n"
    " btfsc STATUS,Z\n"
    " movf T1,W\n"
    " incf T2,F\n"
    " decfsz T2,F\n"
    " goto LOOP\n"
    " movlw T1\n"
    " movwf FSR\n"
    " movf INDF,W\n"
    " movwf T2\n"
    " clrf T2\n"
    " goto $\n"
    "READS_T2\n"
    " movf T2,W\n"
    " return\n";

TEST(Liveness, ByTextAgreesWithEachEntryAfreshWhereTextsRepeat) {
  const InstructionList list = ReadList(kRepeatedTexts);
  EXPECT_GT(ExpectSameLiveness(list, "repeated texts"), 0);
  const Liveness live(list, NamesFor(list));
  const int t1 = live.TemporaryBit("T1"), t2 = live.TemporaryBit("T2");
  ASSERT_GE(t1, 0);
  ASSERT_GE(t2, 0);
  // The first "movf T1,W" is followed by the same text again; after that second one T1
  // is stored again (movwf T1 after LOOP) before anything reads it.
  EXPECT_TRUE(live.LiveAfter(1, t1));
  EXPECT_FALSE(live.LiveAfter(4, t1));
  // The call's routine reads T2; "movf INDF,W" loads W without reading it.
  EXPECT_TRUE(live.LiveAfter(1, t2));
  EXPECT_FALSE(live.LiveAfter(14, kLiveW));
  // The store to T2 after the call is read by the loop's incf.
  EXPECT_TRUE(live.LiveAfter(3, t2));
  // After "movf INDF,W" with T1's address taken, the store to T2 is overwritten by clrf.
  EXPECT_FALSE(live.LiveAfter(16, t2));
}

TEST(Liveness, ByTextAgreesWithEachEntryAfreshOnTheGoldenPrograms) {
  int programs = 0, deadSomewhere = 0;
  for (const auto& entry : fs::recursive_directory_iterator(std::string(KESTREL_SOURCE_DIR) + "/tests/golden")) {
    if (entry.path().extension() != ".asm") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    deadSomewhere += ExpectSameLiveness(ReadList(text.str()), entry.path().string());
    programs++;
  }
  EXPECT_GT(programs, 100);
  // W and the flags are dead after many entries (whole programs keep their temporaries
  // live: the small list above is where those differ).
  EXPECT_GT(deadSomewhere, programs);
}

}  // namespace
}  // namespace kestrel
