// Page selection over the instruction list.
//
// PCLATH's page bits are tracked down the list as they stand when each instruction runs
// (a page, or unknown). The rules that keep the tracking true with few added words:
// - at every label PCLATH names the label's page: a jump selects it before jumping, and
//   code falling into a label selects it first (the main program may run across a page
//   boundary, where the program counter moves on but PCLATH does not);
// - before a return PCLATH names the return's own page, so a routine that lies in one
//   page and only jumps within itself gives back its page; after a call to it PCLATH is
//   known, and no restoring is needed until the next jump to another page (a return on
//   a page's last word that the selection pushes into the next page selects that one);
// - the interrupt entry starts with the page unknown (the handler's own entry code sets
//   PCLATH); a computed jump (a write to PCL, or brw) goes into a table that needs no selection.
// Inserted lines move labels, so the pass lays the program out, selects, and repeats
// until the pages it assumed are the pages the labels land on. A selection never goes
// between a skip and the instruction it skips: it goes before the skip.
#include "compiler/backend/pages.h"

#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"

namespace kestrel {

namespace {

constexpr int kUnknownPage = -1;
constexpr int kMaxLayouts = 100;
constexpr int kFreeLayouts = 4;

int PageOf(int address) { return address / kPageWords; }

int Merge(int a, int b) { return a == b ? a : kUnknownPage; }

bool IsRelativeJump(const Instruction& e) {
  return e.kind == EntryKind::Instruction && (e.mnemonic == "goto" || e.mnemonic == "call") &&
         !e.operands.empty() && e.operands[0] == '$';
}

// A routine after the end of the main program: from a label that a call names to the
// next such label. Kept inside one page where it fits.
struct Block {
  size_t first = 0, end = 0;  // entries of the source list
  bool closed = false;        // every goto stays inside, and no way out but return
};

class PageSelector {
 public:
  PageSelector(CompilerState& s, int pageBits, bool movlp)
      : s_(s), source_(s.Program), pageBits_(pageBits), movlp_(movlp) {}

  void Run(int memoryWords) {
    FindBlocks();
    bool stable = Settle(true);
    // Routines moved to page starts leave gaps; where the program then no longer fits,
    // it is laid out again without moving them.
    if (stable && ProgramTop(out_) > memoryWords) stable = Settle(false);
    if (!stable) {
      AddError(s_, "Page selection did not settle: the program's labels keep moving between pages");
      return;
    }
    CheckRelativeJumps();
    ReportConflicts();
    s_.Program = std::move(out_);
  }

 private:
  // Lays the program out until the pages assumed are the pages found; false when that
  // does not happen.
  bool Settle(bool alignBlocks) {
    alignBlocks_ = alignBlocks;
    labelPage_.clear();
    EstimateFromSource();
    leastWords_.assign(source_.size(), 0);
    alignedPage_.assign(blocks_.size(), kUnknownPage);
    for (int layout = 0; layout < kMaxLayouts; layout++) {
      // The first layouts choose freely; from then on no place loses selection lines.
      sticky_ = layout >= kFreeLayouts;
      Emit();
      const bool stable = placed_ == labelPage_ && emittedBlockPage_ == blockPage_;
      labelPage_ = placed_;
      blockPage_ = emittedBlockPage_;
      blockWords_ = emittedBlockWords_;
      if (stable) return true;
    }
    return false;
  }

  void FindBlocks() {
    std::unordered_map<std::string, bool> called;
    for (const Instruction& e : source_)
      if (e.mnemonic == "call" && !JumpLabel(e).empty()) called[JumpLabel(e)] = true;
    bool afterEnd = false;
    for (size_t k = 0; k < source_.size(); k++) {
      const Instruction& e = source_[k];
      if (e.kind != EntryKind::Label) continue;
      if (e.label == "BASPROGRAMEND") afterEnd = true;
      if (!afterEnd || !called.count(e.label)) continue;
      if (!blocks_.empty()) blocks_.back().end = k;
      blockAt_[k] = blocks_.size();
      blockOfLabel_[e.label] = blocks_.size();
      blocks_.push_back({k, source_.size(), false});
    }
    for (Block& b : blocks_) b.closed = IsClosed(b);
  }

  bool IsClosed(const Block& b) const {
    std::unordered_map<std::string, bool> inside;
    for (size_t k = b.first; k < b.end; k++)
      if (source_[k].kind == EntryKind::Label) inside[source_[k].label] = true;
    const Instruction* last = nullptr;
    bool lastSkipped = false, skipBefore = false;
    for (size_t k = b.first; k < b.end; k++) {
      const Instruction& e = source_[k];
      if (e.kind != EntryKind::Instruction) continue;
      if (e.mnemonic == "goto" && !IsRelativeJump(e) && !inside.count(JumpLabel(e))) return false;
      lastSkipped = skipBefore;
      skipBefore = IsSkip(e);
      last = &e;
    }
    return last && EndsFlow(*last) && !lastSkipped;
  }

  // The first layout: the program without page selection.
  void EstimateFromSource() {
    const std::vector<int> addresses = EntryAddresses(source_);
    for (size_t k = 0; k < source_.size(); k++)
      if (source_[k].kind == EntryKind::Label) labelPage_.emplace(source_[k].label, PageOf(addresses[k]));
    blockPage_.assign(blocks_.size(), kUnknownPage);
    blockWords_.assign(blocks_.size(), 0);
    for (size_t b = 0; b < blocks_.size(); b++) {
      for (size_t k = blocks_[b].first; k < blocks_[b].end; k++) blockWords_[b] += source_[k].words;
      const int first = addresses[blocks_[b].first];
      if (PageOf(first) == PageOf(first + std::max(blockWords_[b], 1) - 1)) blockPage_[b] = PageOf(first);
    }
  }

  // ---- one layout -------------------------------------------------------------------

  void Emit() {
    out_.clear();
    inserted_.clear();
    placed_.clear();
    conflicts_.clear();
    emittedBlockPage_.assign(blocks_.size(), kUnknownPage);
    emittedBlockWords_.assign(blocks_.size(), 0);
    address_ = 0;
    page_ = 0;  // PCLATH is 0 after reset
    fallsThrough_ = true;
    afterSkip_ = false;
    labelInChain_ = false;
    inTable_ = false;
    std::vector<int> blockStart(blocks_.size(), 0);
    size_t openBlock = blocks_.size();
    for (size_t k = 0; k < source_.size(); k++) {
      auto block = blockAt_.find(k);
      if (block != blockAt_.end()) {
        CloseBlock(openBlock, blockStart);
        openBlock = block->second;
        AlignBlock(openBlock);
        blockStart[openBlock] = address_;
      }
      site_ = k;
      Process(source_[k]);
    }
    CloseBlock(openBlock, blockStart);
  }

  void CloseBlock(size_t b, const std::vector<int>& blockStart) {
    if (b >= blocks_.size()) return;
    const int words = address_ - blockStart[b];
    emittedBlockWords_[b] = words;
    if (PageOf(blockStart[b]) == PageOf(blockStart[b] + std::max(words, 1) - 1))
      emittedBlockPage_[b] = PageOf(blockStart[b]);
  }

  // A routine that would run across a page boundary starts on the next page instead,
  // where it fits one and nothing falls into the gap. Once moved to a page it starts
  // there in every later layout (unless the code before it has grown past that page's
  // start), so that the layouts only ever grow and come to rest; it is not moved on to
  // a further page while it fits where it stands.
  void AlignBlock(size_t b) {
    if (!alignBlocks_ || fallsThrough_) return;
    const int words = std::max(blockWords_[b], 1);
    const bool fits = words > kPageWords || PageOf(address_) == PageOf(address_ + words - 1);
    int target = alignedPage_[b];
    if (target == kUnknownPage || address_ > target * kPageWords) {
      if (fits) return;
      target = PageOf(address_) + 1;
    }
    alignedPage_[b] = target;
    if (address_ == target * kPageWords) return;
    Append(ReadInstruction(FormatOutputLine(" ORG " + IntText(target * kPageWords)), source_[blocks_[b].first].origin, 0),
           true);
  }

  void Process(const Instruction& e) {
    switch (e.kind) {
      case EntryKind::Label: ProcessLabel(e); break;
      case EntryKind::Instruction: ProcessInstruction(e); break;
      default: Append(e, false); break;
    }
  }

  void ProcessLabel(const Instruction& e) {
    if (e.label == "INTERRUPT") {
      Append(e, false);
      placed_.emplace(e.label, PageOf(address_));
      page_ = kUnknownPage;
      return;
    }
    if (fallsThrough_ && !inTable_) SelectPageOfNext(e.origin);
    placed_.emplace(e.label, PageOf(address_));
    if (!inTable_) page_ = PageOf(address_);
    Append(e, false);
  }

  void ProcessInstruction(const Instruction& e) {
    if (inTable_) {
      if (e.mnemonic == "retlw" || e.mnemonic == "return") {
        Append(e, false);
        if (e.mnemonic == "return") inTable_ = false;
        return;
      }
      inTable_ = false;
    }
    const bool skipped = afterSkip_;
    const std::string target = JumpLabel(e);
    auto known = labelPage_.find(target);
    if (!target.empty() && known != labelPage_.end()) {
      const int to = known->second;
      if (page_ != to || leastWords_[site_] > 0) Select(page_, to, e.origin);
      page_ = to;
      Append(e, false);
      if (e.mnemonic == "call") page_ = skipped ? Merge(to, ReturnPage(target)) : ReturnPage(target);
      return;
    }
    if (IsRelativeJump(e) || e.mnemonic == "return" || e.mnemonic == "retlw") {
      page_ = SelectPageOfNext(e.origin);
      Append(e, false);
      return;
    }
    const int before = page_;
    const std::string written = WrittenRegister(e);
    if (written == "PCLATH" || e.mnemonic == "movlp") page_ = AfterPclathWrite(e, page_);
    if (e.mnemonic == "call") page_ = kUnknownPage;  // a call to an address expression
    if (skipped) page_ = Merge(before, page_);
    Append(e, false);
    if (IsComputedJump(e)) inTable_ = true;
  }

  // Selects the page that the instruction about to be appended lands on, and returns it.
  // The selection may itself push that instruction into the next page: then it selects
  // that one, setting a bit again where none differs, so that the instruction and
  // PCLATH agree (a return at a page's last word after a call into the next page).
  int SelectPageOfNext(LineOrigin origin) {
    int target = PageOf(address_);
    const int words = std::max(SelectionWords(page_, target), leastWords_[site_]);
    target = PageOf(address_ + words);
    if (page_ != target || words > 0) Select(page_, target, origin, words);
    return target;
  }

  int AfterPclathWrite(const Instruction& e, int page) const {
    if (e.mnemonic == "clrf") return 0;
    if (e.mnemonic == "movlp") return (ValInt(e.operands) >> 3) & ((1 << pageBits_) - 1);
    if (e.mnemonic != "bsf" && e.mnemonic != "bcf") return kUnknownPage;
    const std::string second = SecondOperand(e);
    const int bit = second.empty() ? -1 : ValInt(second) - 3;
    if (bit < 0 || bit > 1) return page;  // a bit no jump reads
    if (bit >= pageBits_ || page == kUnknownPage) return page;
    return e.mnemonic == "bsf" ? (page | (1 << bit)) : (page & ~(1 << bit));
  }

  // The page PCLATH names after a call to the label returns.
  int ReturnPage(const std::string& label) const {
    auto block = blockOfLabel_.find(label);
    if (block == blockOfLabel_.end() || !blocks_[block->second].closed) return kUnknownPage;
    return blockPage_[block->second];
  }

  int SelectionWords(int from, int to) const {
    if (from == to) return 0;
    if (movlp_) return 1;
    int words = 0;
    for (int b = 0; b < pageBits_; b++)
      if (from == kUnknownPage || ((from >> b) & 1) != ((to >> b) & 1)) words++;
    return words;
  }

  // bcf/bsf PCLATH for each page bit that differs (on the enhanced core one movlp for
  // the page), before the instruction about to be appended, or before the skips that
  // lead to it. A place never gets fewer lines than an earlier layout gave it (the bits
  // that agree already are set again), so that no label moves back to a page it has
  // left and the layouts come to rest.
  void Select(int from, int to, LineOrigin origin, int minimum = 0) {
    InstructionList lines;
    int& least = leastWords_[site_];
    const int differing = SelectionWords(from, to);
    int again = std::max(std::max(least, minimum) - differing, 0);
    if (movlp_ && differing + again > 0)
      lines.push_back(ReadInstruction(FormatOutputLine(" movlp " + IntText(to << 3)), origin, 0));
    for (int b = 0; b < pageBits_ && !movlp_; b++) {
      const bool set = (to >> b) & 1;
      if (from != kUnknownPage && ((from >> b) & 1) == set && again-- <= 0) continue;
      lines.push_back(ReadInstruction(FormatOutputLine(std::string(set ? " bsf" : " bcf") + " PCLATH," + IntText(3 + b)),
                                      origin, 0));
    }
    if (sticky_) least = std::max(least, static_cast<int>(lines.size()));
    if (!afterSkip_) {
      for (Instruction& line : lines) Append(std::move(line), true);
      return;
    }
    if (labelInChain_) conflicts_.push_back(origin);
    for (Instruction& line : lines) {
      address_ += line.words;
      out_.insert(out_.begin() + static_cast<long>(chainStart_), std::move(line));
      inserted_.insert(inserted_.begin() + static_cast<long>(chainStart_), true);
      chainStart_++;
    }
  }

  void Append(Instruction e, bool inserted) {
    if (e.kind == EntryKind::Directive && e.mnemonic == "org")
      address_ = static_cast<int>(std::strtol(e.operands.c_str(), nullptr, 0));
    address_ += e.words;
    if (e.kind == EntryKind::Label && afterSkip_) labelInChain_ = true;
    if (e.kind == EntryKind::Instruction && !inserted) {
      const bool skip = IsSkip(e);
      if (skip && !afterSkip_) {
        chainStart_ = out_.size();
        labelInChain_ = false;
      }
      fallsThrough_ = !EndsFlow(e) || afterSkip_;
      afterSkip_ = skip;
    }
    out_.push_back(std::move(e));
    inserted_.push_back(inserted);
  }

  // ---- checks ---------------------------------------------------------------------------

  // A jump by a number of words ("goto $+3") no longer reaches its line once a selection
  // stands in its way.
  void CheckRelativeJumps() {
    for (size_t j = 0; j < out_.size(); j++) {
      if (!IsRelativeJump(out_[j])) continue;
      const int offset = ValInt(Trim(out_[j].operands.substr(1)));
      const int step = offset > 0 ? 1 : -1;
      int left = offset > 0 ? offset : -offset;
      for (long k = static_cast<long>(j) + step; left > 0 && k >= 0 && k < static_cast<long>(out_.size()); k += step) {
        if (inserted_[k] && out_[k].words > 0) {
          s_.CurrentOrigin = out_[j].origin;
          AddError(s_, "A page selection lies within the reach of the relative jump: " + Trim(out_[j].operands));
          break;
        }
        left -= out_[k].words;
      }
    }
    s_.CurrentOrigin = {};
  }

  void ReportConflicts() {
    for (const LineOrigin& origin : conflicts_) {
      s_.CurrentOrigin = origin;
      AddError(s_, "No page can be selected for the instruction after a skip that a label separates from it");
    }
    s_.CurrentOrigin = {};
  }

  CompilerState& s_;
  const InstructionList source_;
  const int pageBits_;
  const bool movlp_;  // the enhanced core loads PCLATH with one movlp
  std::vector<Block> blocks_;
  std::unordered_map<size_t, size_t> blockAt_;
  std::unordered_map<std::string, size_t> blockOfLabel_;
  // What the layout before found: the page of each label, the page of each routine
  // (unknown when it runs across a boundary) and its words.
  std::map<std::string, int> labelPage_;
  std::vector<int> blockPage_, blockWords_;
  // The layout being made.
  InstructionList out_;
  std::vector<bool> inserted_;
  std::map<std::string, int> placed_;
  std::vector<int> emittedBlockPage_, emittedBlockWords_;
  std::vector<LineOrigin> conflicts_;
  std::vector<int> leastWords_;  // per source entry: the selection lines it had before
  std::vector<int> alignedPage_;  // per block: the page it was moved to the start of
  size_t site_ = 0;              // the source entry being laid out
  bool alignBlocks_ = true;
  bool sticky_ = false;
  int address_ = 0;
  int page_ = 0;
  bool fallsThrough_ = true;
  bool afterSkip_ = false;
  size_t chainStart_ = 0;  // where the skips before the current instruction begin
  bool labelInChain_ = false;
  bool inTable_ = false;
};

// Page bits the chip's jumps read: 1 for two pages, 2 for three or four, 3 for up to
// eight (the enhanced core's 16K words), 4 for up to sixteen.
int PageBits(int memoryWords) {
  const int pages = (memoryWords + kPageWords - 1) / kPageWords;
  int bits = 0;
  while ((1 << bits) < pages) bits++;
  return bits;
}

}  // namespace

void AddPageSelection(CompilerState& s) {
  const int memory = ProgramMemoryWords(s.Chip);
  const int top = ProgramTop(s.Program);
  const int pageBits = PageBits(memory);
  if (top <= kPageWords || top > memory || pageBits == 0) return;
  PageSelector(s, pageBits, IsEnhancedCore(s.Chip)).Run(memory);
}

}  // namespace kestrel
