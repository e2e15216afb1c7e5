// Programs longer than one page of program memory, generated here: SUBs spread over
// every page and called in a scrambled order from every page, a loop body longer than a
// page, and the library routines and string tables in the last page. Each is compiled,
// assembled and run in gpsim, its results compared with what the generator worked out,
// and where its labels landed read from gpasm's listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/bench.h"
#include "tests/support/cases.h"

namespace {

constexpr int kPage = 2048;

// A small deterministic generator, so that a failing program can be made again.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : state_(seed) {}
  uint32_t Next(uint32_t below) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % below;
  }

 private:
  uint32_t state_;
};

struct Generated {
  std::string source;
  std::string expectations;  // '@ lines
  std::vector<std::string> subs;
};

// What the program computes, followed as the generator writes it.
struct Model {
  uint32_t acc = 0;  // word: ACC = ACC + ACC + k
  uint32_t count = 0;
  uint32_t pad = 0;

  std::string Step(int k) {
    acc = (acc * 2 + static_cast<uint32_t>(k)) & 0xFFFF;
    count = (count + 1) & 0xFF;
    return "ACC = ACC + ACC + " + std::to_string(k) + "\nCNT = CNT + 1\n";
  }
  std::string Padding(int lines, Lcg& random) {
    std::string text;
    for (int i = 0; i < lines; i++) {
      const int k = 1 + static_cast<int>(random.Next(200));
      pad = (pad + static_cast<uint32_t>(k)) & 0xFF;
      text += "PAD = PAD + " + std::to_string(k) + "\n";
    }
    return text;
  }
  std::string Expectations() const {
    return "'@expect word ACC = " + std::to_string(acc) + "\n'@expect CNT = " + std::to_string(count) +
           "\n'@expect PAD = " + std::to_string(pad) + "\n";
  }
};

struct Shape {
  const char* chip;
  int callers;     // SUBs that call three leaves each
  int leaves;      // SUBs that call none
  int subPadding;  // padding lines per SUB
  int mainPadding; // padding lines of the main program, spread between its calls
  uint32_t seed;
};

// Callers and leaves, defined in a scrambled order; the main program calls every SUB in
// another scrambled order, and each caller calls three leaves. Every call runs once
// from main and once per caller that names it, in the order the model follows.
Generated CrossPageCalls(const Shape& shape) {
  Lcg random(shape.seed);
  std::vector<std::string> leaves, callers;
  for (int i = 1; i <= shape.leaves; i++) leaves.push_back("LEAF" + std::to_string(i));
  for (int i = 1; i <= shape.callers; i++) callers.push_back("CALLER" + std::to_string(i));
  std::vector<std::vector<int>> calls(shape.callers);  // leaves each caller calls
  for (auto& list : calls)
    for (int n = 0; n < 3; n++) list.push_back(static_cast<int>(random.Next(static_cast<uint32_t>(shape.leaves))));

  // The model runs the program: the bodies are written as it goes, each SUB's once.
  Model model;
  std::vector<std::string> leafBody(shape.leaves), callerBody(shape.callers);
  std::vector<bool> leafWritten(shape.leaves), callerWritten(shape.callers);
  Lcg padding(shape.seed ^ 0x5A5A5A5Au);
  // A SUB does the same every time it runs; its padding is written once and counted
  // again on every later run.
  std::vector<int> leafPad(shape.leaves), callerPad(shape.callers);
  auto runLeaf = [&](int leaf) {
    if (!leafWritten[leaf]) {
      const uint32_t before = model.pad;
      std::string body = model.Step(leaf + 1) + model.Padding(shape.subPadding, padding);
      leafPad[leaf] = static_cast<int>((model.pad - before) & 0xFF);
      leafBody[leaf] = body;
      leafWritten[leaf] = true;
    } else {
      model.Step(leaf + 1);
      model.pad = (model.pad + static_cast<uint32_t>(leafPad[leaf])) & 0xFF;
    }
  };
  // A caller pads the same block before each of its three calls.
  auto runCaller = [&](int caller) {
    const bool first = !callerWritten[caller];
    std::string body = model.Step(100 + caller);
    std::string block;
    uint32_t blockPad = 0;
    if (first) {
      const uint32_t p = model.pad;
      block = model.Padding(shape.subPadding / 3, padding);
      blockPad = (model.pad - p) & 0xFF;
      model.pad = p;
      callerPad[caller] = static_cast<int>(blockPad);
    } else {
      blockPad = static_cast<uint32_t>(callerPad[caller]);
    }
    for (int leaf : calls[caller]) {
      model.pad = (model.pad + blockPad) & 0xFF;
      body += block + leaves[leaf] + "\n";
      runLeaf(leaf);
    }
    if (first) {
      callerBody[caller] = body;
      callerWritten[caller] = true;
    }
  };

  std::vector<std::string> mainOrder;  // "L<n>" or "C<n>"
  for (int i = 0; i < shape.leaves; i++) mainOrder.push_back("L" + std::to_string(i));
  for (int i = 0; i < shape.callers; i++) mainOrder.push_back("C" + std::to_string(i));
  for (size_t i = mainOrder.size(); i > 1; i--) std::swap(mainOrder[i - 1], mainOrder[random.Next(static_cast<uint32_t>(i))]);

  std::string main = "#chip " + std::string(shape.chip) + ", 4\nDIM ACC AS WORD\nACC = 0\nCNT = 0\nPAD = 0\n";
  const int perCall = shape.mainPadding / static_cast<int>(mainOrder.size());
  for (const std::string& call : mainOrder) {
    main += model.Padding(perCall, padding);
    const int index = std::stoi(call.substr(1));
    if (call[0] == 'L') {
      main += leaves[index] + "\n";
      runLeaf(index);
    } else {
      main += callers[index] + "\n";
      runCaller(index);
    }
  }
  main += "END\n";

  // The SUBs in a third order.
  std::vector<std::string> definitions;
  for (int i = 0; i < shape.leaves; i++) definitions.push_back("SUB " + leaves[i] + "\n" + leafBody[i] + "END SUB\n");
  for (int i = 0; i < shape.callers; i++)
    definitions.push_back("SUB " + callers[i] + "\n" + callerBody[i] + "END SUB\n");
  for (size_t i = definitions.size(); i > 1; i--)
    std::swap(definitions[i - 1], definitions[random.Next(static_cast<uint32_t>(i))]);

  Generated g;
  g.source = main;
  for (const std::string& d : definitions) g.source += d;
  g.expectations = model.Expectations() + "'@cycles 3000000\n";
  g.subs = leaves;
  g.subs.insert(g.subs.end(), callers.begin(), callers.end());
  return g;
}

// Compiles and assembles the program once more, for the listing's addresses.
struct Listed {
  std::string asmText;
  std::string listing;
};

Listed CompileAndList(const std::string& source) {
  bench::TempDir dir;
  const bench::Compilation c = bench::Compile(dir, source);
  EXPECT_TRUE(c.errorLog.empty()) << c.errorLog;
  const bench::Assembly a = bench::Assemble(c.asmPath);
  EXPECT_TRUE(a.ok) << a.output;
  return {c.asmText, a.listing};
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

// gpasm's count at the end of the listing: "Program Memory Words Used:  6012".
int WordsUsed(const std::string& listing) {
  const std::string mark = "Program Memory Words Used:";
  const size_t at = listing.find(mark);
  return at == std::string::npos ? -1 : std::stoi(listing.substr(at + mark.size()));
}

void RunInGpsim(const Generated& g) {
  const bench::SimulationCase c = bench::ParseCase(g.expectations + g.source);
  for (const std::string& failure : bench::CheckCase(c)) ADD_FAILURE() << failure;
}

// The lines page selection adds: bcf/bsf on PCLATH's page bits, or the enhanced core's
// movlp (the generated programs write PCLATH nowhere else).
int SelectionLines(const std::string& asmText) {
  return CountOf(asmText, "bsf\tPCLATH,") + CountOf(asmText, "bcf\tPCLATH,") + CountOf(asmText, "\tmovlp\t");
}

// BENCHMARKS.md: the words page selection adds to a program, below 3% of it.
void PrintAndCheckSelectionCost(const Listed& listed) {
  const int added = SelectionLines(listed.asmText), total = WordsUsed(listed.listing);
  std::printf("page selection: %d of %d words (%.2f%%), %d calls, %d routines moved to a page start\n", added, total,
              100.0 * added / total, CountOf(listed.asmText, "\tcall\t"), CountOf(listed.asmText, "\tORG\t") - 2);
  EXPECT_LT(added * 100, total * 3) << "page selection takes 3% of the program or more";
}

TEST(PageSelection, SixThousandWordsOverFourPagesOf16F877A) {
  const Generated g = CrossPageCalls({"16F877A", 12, 16, 90, 420, 877});
  RunInGpsim(g);
  const Listed listed = CompileAndList(g.source);
  PrintAndCheckSelectionCost(listed);
  std::set<int> pages;
  for (const std::string& sub : g.subs) {
    const int address = bench::LabelAddress(listed.listing, sub);
    ASSERT_GE(address, 0) << sub;
    pages.insert(address / kPage);
    // Each SUB lies inside one page: its return is on the page of its label.
  }
  EXPECT_EQ(pages, (std::set<int>{0, 1, 2, 3}));
  const int words = WordsUsed(listed.listing);
  EXPECT_GT(words, 5500);
  EXPECT_LT(words, 7000);
  EXPECT_GT(CountOf(listed.asmText, "PCLATH,4"), 0);
}

TEST(PageSelection, ThreeThousandWordsOnThe16F88) {
  const Generated g = CrossPageCalls({"16F88", 5, 8, 60, 650, 88});
  RunInGpsim(g);
  const Listed listed = CompileAndList(g.source);
  std::set<int> pages;
  for (const std::string& sub : g.subs) pages.insert(bench::LabelAddress(listed.listing, sub) / kPage);
  EXPECT_EQ(pages, (std::set<int>{0, 1}));
  PrintAndCheckSelectionCost(listed);
  // Two pages: only bit 3 is ever selected.
  EXPECT_EQ(CountOf(listed.asmText, "PCLATH,4"), 0);
  EXPECT_GT(CountOf(listed.asmText, "PCLATH,3"), 0);
}

// The enhanced 16F1788 has eight pages (16K words). Within its first four the generated
// program runs in gpsim as on the 16F877A.
TEST(PageSelection, SixThousandWordsOverFourPagesOfThe16F1788) {
  const Generated g = CrossPageCalls({"16F1788", 12, 16, 80, 700, 1788});
  RunInGpsim(g);
  const Listed listed = CompileAndList(g.source);
  std::set<int> pages;
  for (const std::string& sub : g.subs) pages.insert(bench::LabelAddress(listed.listing, sub) / kPage);
  EXPECT_EQ(pages, (std::set<int>{0, 1, 2, 3}));
  PrintAndCheckSelectionCost(listed);
  // Every selection is one movlp, of the pages the SUBs lie in.
  EXPECT_EQ(CountOf(listed.asmText, "PCLATH,"), 0);
  for (const char* page : {"\tmovlp\t0\r\n", "\tmovlp\t8\r\n", "\tmovlp\t16\r\n", "\tmovlp\t24\r\n"})
    EXPECT_GT(CountOf(listed.asmText, page), 0) << page;
}

// A jump into pages 4 to 7 also sets PCLATH bit 5: movlp 40 for page 5. gpsim keeps only
// five bits of PCLATH on this chip, so the call is checked in the listing, not run.
TEST(PageSelection, ACallIntoPageFiveOfThe16F1788SelectsBitFive) {
  // Called twice, the SUB stays a routine of its own (one call would place it there).
  std::string source = "#chip 16F1788, 4\nX = 1\nFARSUB\nX = X + 1\nFARSUB\nEND\n";
  for (int i = 0; i < 11000; i++) source += "nop\n";
  source += "SUB FARSUB\n  X = X + 10\nEND SUB\n";
  const Listed listed = CompileAndList(source);
  EXPECT_EQ(bench::LabelAddress(listed.listing, "FARSUB") / kPage, 5);
  EXPECT_NE(listed.asmText.find("\tmovlp\t40\r\n\tcall\tFARSUB\r\n"), std::string::npos)
      << listed.asmText.substr(0, 3000);
  // The program's end lies after the padding, on the SUB's page: the jump there after
  // the call needs no selection.
  EXPECT_EQ(bench::LabelAddress(listed.listing, "BASPROGRAMEND") / kPage, 5);
  EXPECT_EQ(SelectionLines(listed.asmText), 1);
}

// A call into another page inside a loop costs its selection before the call and the
// selection back before the loop's jump: one cycle each from page 0 to page 1.
// Measured against the same program with everything in page 0; the nop lines after END
// never run and only move the SUB into page 1.
TEST(PageSelection, CostOfACrossPageCallInCycles) {
  // Two calls a turn keep BUMP a routine of its own (one call would place it there); the
  // second finds PCLATH on BUMP's page already.
  const std::string loop = "#chip 16F877A, 4\nCOUNT = 0\nFOR I = 1 TO 100\nBUMP\nBUMP\nNEXT\nEND\n";
  const std::string sub = "SUB BUMP\nCOUNT = COUNT + 1\nEND SUB\n";
  std::string padding;
  for (int i = 0; i < 2100; i++) padding += "nop\n";
  long cycles[2] = {0, 0};
  for (int far = 0; far < 2; far++) {
    bench::TempDir dir;
    const bench::Run run = bench::CompileAndRun(dir, loop + (far ? padding : "") + sub, {"COUNT"});
    ASSERT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis();
    EXPECT_EQ(run.Variable("COUNT"), 200);
    EXPECT_EQ(bench::LabelAddress(run.assembly.listing, "BUMP") / kPage, far);
    cycles[far] = run.sim.cycles;
  }
  const long perCall = (cycles[1] - cycles[0] - 3) / 100;
  std::printf("cross-page call in a loop: %ld cycles (%ld against %ld for 100 calls)\n", perCall, cycles[1], cycles[0]);
  // And three cycles once: END's jump to the program end, which the nop lines carry into
  // page 1 with its selection; without them the program end is END's next line, and the
  // peephole pass removes the jump.
  EXPECT_EQ(cycles[1] - cycles[0], 2 * 100 + 3);
}

// A constant WAIT in microseconds is code in place, counted to the cycle: in a loop that
// the padding before it carries into page 3, where its jumps select their page, each
// WAIT lasts what it lasts with everything in page 0.
TEST(PageSelection, ConstantWaitKeepsItsLengthAcrossPages) {
  std::string padding;
  for (int i = 0; i < 6200; i++) padding += "nop\n";
  auto cycles = [&](bool wait, bool far) {
    const std::string source = std::string("#chip 16F877A, 20\nCOUNT = 0\n") + (far ? padding : "") +
                               "FOR I = 1 TO 10\n" + (wait ? "WAIT 100 us\n" : "") +
                               "COUNT = COUNT + 1\nNEXT\nEND\n";
    bench::TempDir dir;
    const bench::Run run = bench::CompileAndRun(dir, source, {"COUNT"});
    EXPECT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis();
    EXPECT_EQ(run.Variable("COUNT"), 10);
    return run.sim.cycles;
  };
  const long near = cycles(true, false) - cycles(false, false);
  const long far = cycles(true, true) - cycles(false, true);
  std::printf("ten WAIT 100 us at 20 MHz: %ld cycles in one page, %ld across pages\n", near, far);
  EXPECT_LE(std::labs(far - near), 10) << "more than a cycle per WAIT";
}

// A FOR loop whose body alone is longer than a page: its NEXT jumps back from page 1 to
// page 0; the string read after the loop calls a table placed after it.
TEST(PageSelection, LoopBodyLongerThanAPageThenAString) {
  Lcg random(7);
  Model model;
  std::string body = model.Padding(1100, random);
  const uint32_t pad = model.pad;
  const std::string source = "#chip 16F877A, 4\nDIM NAME AS STRING * 10\nPAD = 0\nFOR I = 1 TO 3\n" + body +
                             "NEXT\nNAME$ = \"Pages\"\nLENGTH = NAME(0)\nFIRST = NAME(1)\nLAST = NAME(5)\n";
  const std::string expectations = "'@expect PAD = " + std::to_string((pad * 3) & 0xFF) +
                                   "\n'@expect LENGTH = 5\n'@expect FIRST = 80\n'@expect LAST = 115\n'@expect I = 3\n";
  RunInGpsim({source, expectations, {}});
  const Listed listed = CompileAndList(source);
  EXPECT_GT(bench::LabelAddress(listed.listing, "BASPROGRAMEND"), kPage);
}

// The main program fills pages 0 to 2 and some of 3, so that the string table and the
// library's multiplication, division, delays and Tone are placed in the last page.
TEST(PageSelection, LibraryRoutinesAndStringTableInTheLastPage) {
  Lcg random(3);
  Model model;
  const std::string padding = model.Padding(3100, random);
  const std::string source =
      "#chip 16F877A, 4\n#define SoundOut PORTB.1\nDIM NAME AS STRING * 8\nDIM PRODUCT AS WORD\n"
      "DIM QUOTIENT AS WORD\nDIR PORTB.1 OUT\nPAD = 0\n" +
      padding +
      "FA = 37\nFB = 11\nPRODUCT = FA * FB\nM8 = FA * FB\nX = 200\nY = 7\nQ8 = X / Y\nQUOTIENT = PRODUCT / 13\n"
      "WAIT 2 ms\nLEN = 30\nWAIT LEN us\nTone 44, 1\nNAME$ = \"Last\"\nLENGTH = NAME(0)\nFIRST = NAME(1)\n";
  const std::string expectations = "'@expect PAD = " + std::to_string(model.pad) +
                                   "\n'@expect word PRODUCT = 407\n'@expect M8 = 151\n'@expect Q8 = 28\n'@expect word QUOTIENT = 31\n"
                                   "'@expect LENGTH = 4\n'@expect FIRST = 76\n'@cycles 3000000\n";
  RunInGpsim({source, expectations, {}});
  const Listed listed = CompileAndList(source);
  for (const char* routine : {"StringLookup1", "Delay_MS", "Delay_US", "SYSMULTSUBLOOP", "SYSMULTSUB16", "SYSDIVSUB", "SYSDIVSUB16", "TONE"}) {
    const int address = bench::LabelAddress(listed.listing, routine);
    EXPECT_EQ(address / kPage, 3) << routine << " at " << address;
  }
}

}  // namespace
