/*
 * Judges a BASIC program by what its compiled code leaves in the simulated chip, and cuts a
 * failing program down. Check compiles, assembles, simulates and compares in that order and
 * returns at the first stage that fails, so a later stage can rely on the ones before it. Shrink
 * counts through Reducer's numbered cuts, lets the model throw out candidates that are no valid
 * test, and asks Check whether the same kind of failure is still there. CaseText takes its
 * expected values from the model, not from the chip.
 */
#include "tests/difftest/runner.h"

#include <cctype>
#include <functional>
#include <set>
#include <sstream>

#include "tests/difftest/generator.h"
#include "tests/support/bench.h"

namespace difftest {

const char* KindName(Verdict::Kind k) {
  switch (k) {
    case Verdict::kPass: return "pass";
    case Verdict::kMismatch: return "mismatch";
    case Verdict::kCompileError: return "compile-error";
    case Verdict::kAssemblyError: return "assembly-error";
    case Verdict::kNoEnd: return "no-end";
    case Verdict::kSkipped: return "skipped";
  }
  return "?";
}

namespace {

// Either text means that the program asks for more than the chip has; Check then skips it instead
// of reporting a compile error.
bool OutOfResources(const std::string& errors) {
  return errors.find("Not enough RAM") != std::string::npos || errors.find("too large") != std::string::npos;
}

// NAME, NAME_H, NAME_U, NAME_E as one number; -1 when a byte is missing.
long long LongOf(const bench::Run& r, const std::string& name) {
  long long value = 0;
  const char* const suffixes[] = {"", "_H", "_U", "_E"};
  for (int k = 0; k < 4; k++) {
    const int byte = r.Variable(name + suffixes[k]);
    if (byte < 0) return -1;
    // Widened before the shift, as a top byte of 128 or more would overflow an int. Bytes 4, 3, 2,
    // 1 give 0x01020304 = 16909060, and -1 stays outside the range of real values.
    value |= static_cast<long long>(byte) << (8 * k);
  }
  return value;
}

std::string Compare(const Outcome& o, const bench::Run& r) {
  std::ostringstream diffs;
  for (const auto& [name, want] : o.values) {
    // A name in both sets is read as a long, the wider reading. An empty result means that every
    // value agrees.
    bool word = o.words.count(name) > 0, isLong = o.longs.count(name) > 0;
    long long got = isLong ? LongOf(r, name) : word ? r.Word(name) : r.Variable(name);
    if (got != static_cast<long long>(want))
      diffs << (isLong ? "long " : word ? "word " : "") << name << ": expected " << want << ", got " << got << "\n";
  }
  return diffs.str();
}

// gpsim keeps only five bits of PCLATH, so code from address 0x2000 on (the 16F1788's
// pages 4 to 7) is out of its reach: whether the listing places an instruction there.
// The configuration words lie above that address too, and are no code.
bool CodeBeyondEightK(const std::string& listing) {
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    // A line of code reads "ADDR   CODE ..." (the memory map's "2000 : --X-" does not).
    if (line.size() < 12 || line.compare(4, 3, "   ") != 0 || line.find_first_not_of("0123456789ABCDEF") != 4 ||
        line.substr(7, 4).find_first_not_of("0123456789ABCDEF") != std::string::npos)
      continue;
    std::string upper = line;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("__CONFIG") != std::string::npos || upper.find("__IDLOCS") != std::string::npos) continue;
    if (std::stoi(line.substr(0, 4), nullptr, 16) >= 0x2000) return true;
  }
  return false;
}

}  // namespace

Verdict Check(const Program& p, long cycleLimit, const std::string& switches) {
  Verdict v;
  Outcome o = RunModel(p);
  bench::TempDir dir;
  bench::Run r;
  r.compilation = bench::Compile(dir, p.Text(), "prog.bas", switches);
  if (r.compilation.hung || !r.CompiledCleanly()) {
    // The log decides the kind even after a hang; only the detail tells a hang apart.
    v.kind = OutOfResources(r.compilation.errorLog) ? Verdict::kSkipped : Verdict::kCompileError;
    v.detail = r.compilation.hung ? "kestrel hung" : r.compilation.errorLog;
    return v;
  }
  if (!r.compilation.asmText.empty()) r.assembly = bench::Assemble(r.compilation.asmPath);
  if (!r.Built()) {
    v.kind = Verdict::kAssemblyError;
    v.detail = r.assembly.output;
    return v;
  }
  if (CodeBeyondEightK(r.assembly.listing)) {
    v.kind = Verdict::kSkipped;
    v.detail = "code beyond address 0x2000, which gpsim cannot reach";
    return v;
  }
  bench::SimOptions options;
  // The handler takes up to about 90 per cent of the time between ticks.
  if (p.irq.on) cycleLimit *= 10;
  // With interrupts on the limit is by now ten times the caller's, 5000000 for 500000, since about
  // a tenth of the time is left to the main program.
  options.cycleLimit = cycleLimit;
  r.sim = bench::RunProgram(r.assembly.codPath, options);
  if (!r.sim.ok || !r.sim.reachedEnd) {
    v.kind = Verdict::kNoEnd;
    v.detail = r.sim.ok ? "did not reach BASPROGRAMEND within " + std::to_string(cycleLimit) + " cycles" : r.sim.problem;
    return v;
  }
  // The kind is still kPass here, and an empty list of differences leaves it so.
  v.detail = Compare(o, r);
  if (!v.detail.empty()) v.kind = Verdict::kMismatch;
  return v;
}

namespace {

// The n-th way of making a program smaller; false when there are fewer than n + 1.
class Reducer {
 public:
  explicit Reducer(int n) : n_(n) {}

  // Walks the program in a fixed order, so the same n meets the same place in the same program. A
  // cut may leave nonsense, such as a call of a routine now gone; Shrink has the model judge that.
  bool Apply(Program& p) {
    if (Body(p.main)) return true;
    for (size_t i = 0; i < p.routines.size(); ++i) {
      if (Hit()) {
        p.routines.erase(p.routines.begin() + static_cast<long>(i));
        return true;
      }
      if (Body(p.routines[i].body)) return true;
    }
    return false;
  }

 private:
  // Counts one possible cut and is true for the n-th. It has to stand last in a condition: called
  // before the other tests, it would count places where nothing can be cut. After true the caller
  // returns at once.
  bool Hit() { return n_-- == 0; }

  bool Body(std::vector<Stmt>& body) {
    for (size_t i = 0; i < body.size(); ++i) {
      // The whole statement goes first and its parts later, so large cuts are tried before small
      // ones. For a lone X = 3, n = 0 removes it and n = 1 halves the 3 to 1.
      if (Hit()) {
        body.erase(body.begin() + static_cast<long>(i));
        return true;
      }
      Stmt& s = body[i];
      if (!s.body.empty() && Hit()) {
        // Copied because the erase destroys s, and its body with it. The inner statements then
        // take the place of the one that held them.
        std::vector<Stmt> inner = s.body;
        body.erase(body.begin() + static_cast<long>(i));
        body.insert(body.begin() + static_cast<long>(i), inner.begin(), inner.end());
        return true;
      }
      if (Statement(s)) return true;
    }
    return false;
  }

  bool Statement(Stmt& s) {
    if (s.kind == Stmt::kIf && s.block && s.body.size() == 1 && s.body[0].kind == Stmt::kAssign && Hit()) {
      s.block = false;
      return true;
    }
    if (s.kind == Stmt::kFor && s.hasStep && Hit()) {
      s.hasStep = false;
      return true;
    }
    // Of the target only an array index is reduced; the variable assigned to stays.
    if (Expression(s.value) || Expression(s.end) || (s.target.kind == Expr::kElem && Expression(s.target.kids[0])))
      return true;
    for (Expr& a : s.args)
      if (Expression(a)) return true;
    for (size_t k = 0; k < s.arms.size(); ++k) {
      if (Hit()) {
        s.arms.erase(s.arms.begin() + static_cast<long>(k));
        return true;
      }
      if (Expression(s.arms[k].value) || Body(s.arms[k].body)) return true;
    }
    if (s.hasElse && Hit()) {
      s.hasElse = false;
      s.elseBody.clear();
      return true;
    }
    return Body(s.body) || Body(s.elseBody);
  }

  bool Expression(Expr& e) {
    if (e.brackets && Hit()) {
      e.brackets = false;
      return true;
    }
    if (e.kind == Expr::kBinary || e.kind == Expr::kNot) {
      for (size_t k = 0; k < e.kids.size(); ++k)
        if (Hit()) {
          // The copy is needed: the kid lives inside e and would be destroyed while e is
          // overwritten.
          Expr kid = e.kids[k];
          e = kid;
          return true;
        }
    }
    if (e.kind != Expr::kConst && e.kind != Expr::kElem && Hit()) {
      Expr one;
      one.value = 1;
      e = one;
      return true;
    }
    // A plain 0 or 1 offers no cut, so repeated halving comes to an end: 200, 100, 50, 25, 12, 6,
    // 3, 1.
    if (e.kind == Expr::kConst && (e.notation != 0 || e.negative || e.value > 1) && Hit()) {
      e.notation = 0;
      e.negative = false;
      e.value = e.value > 1 ? e.value / 2 : e.value;
      return true;
    }
    for (Expr& k : e.kids)
      if (Expression(k)) return true;
    return false;
  }

  int n_;
};

}  // namespace

Program Shrink(const Program& start, Verdict::Kind kind, int maxTrials, const std::set<std::string>& allowed,
               const std::string& switches) {
  // Features of the starting program stay allowed, but a cut must not bring in a new one, or the
  // result could show another fault than the one being traced.
  std::set<std::string> keep = allowed;
  for (const std::string& f : FaultFeaturesUsed(start)) keep.insert(f);
  auto admissible = [&](const Program& p) {
    for (const std::string& f : FaultFeaturesUsed(p))
      if (!keep.count(f)) return false;
    return RunModel(p).valid;
  };
  Program best = start;
  int trials = 0;
  for (int n = 0; trials < maxTrials;) {
    Program candidate = best;
    if (!Reducer(n).Apply(candidate)) break;
    // Done before the model is asked, so that it judges the very program that Check will run.
    AddReadBack(candidate);
    if (!admissible(candidate)) {
      // A candidate turned down here costs no trial, as nothing was compiled or simulated.
      ++n;
      continue;
    }
    ++trials;
    // After a success n stays, because the next place has moved up to this number. Only the kind
    // is compared, so a mismatch may move to another variable.
    if (Check(candidate, kCycleLimit, switches).kind == kind) best = candidate;  // try the same place again
    else ++n;
  }
  return best;
}

std::string CaseText(const Program& p, const std::string& heading) {
  Outcome o = RunModel(p);
  std::ostringstream out;
  out << heading;
  for (const auto& [name, value] : o.values)
    out << "'@expect " << (o.longs.count(name) ? "long " : o.words.count(name) ? "word " : "") << name << " = "
        << value << "\n";
  out << "'@cycles 500000\n";
  out << p.Text();
  return out.str();
}

}  // namespace difftest
