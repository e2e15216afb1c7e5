// kestrel_difftest: generates random BASIC programs, runs them through kestrel, gpasm and
// gpsim on several chips and compares every variable with the reference model. A program
// that fails is shrunk and saved as a simulation case. See tests/difftest/README.md.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/difftest/generator.h"
#include "tests/difftest/runner.h"

namespace {

// Reads the command line, then lets a set of worker threads take program indexes from one shared
// atomic counter. Each index is turned into a program, run and compared, and a failing one is
// shrunk, checked again, printed and, if asked, saved. The options and the parsed features are
// only read once the workers start; the tally is what they change, under its mutex. The exit
// status is 0 when nothing failed, 1 for a failure or too few programs run, and 2 when the usage
// text is shown.
struct Options {
  uint64_t seed = 1;
  int first = 0;
  int count = 50;
  std::vector<std::string> chips = {"16F84", "16F628A", "16F877A"};
  std::string features = "passing";
  std::string saveDir;
  int shrinkTrials = 300;
  int jobs = 1;
  bool print = false;
  std::string switches;  // added to kestrel's command line ("/O0")
  int leastRunPercent = 0;  // the run fails when fewer programs than this ran (not skipped)
};

// Empty parts are dropped, so "16F84,,16F628A" gives two chips, and "" or "," gives an empty list,
// which ReadOptions rejects.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ','))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

bool ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument by advancing i, so the loop does not read it again as an option. At
    // the end of the line it gives "", which the numeric options turn into 0.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--seed") o.seed = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--first") o.first = std::atoi(value().c_str());
    else if (a == "--count") o.count = std::atoi(value().c_str());
    else if (a == "--chips") o.chips = Split(value());
    else if (a == "--features") o.features = value();
    else if (a == "--save") o.saveDir = value();
    else if (a == "--shrink-trials") o.shrinkTrials = std::atoi(value().c_str());
    else if (a == "--jobs") o.jobs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--print") o.print = true;
    else if (a == "--switches") o.switches = value();
    else if (a == "--least-run") o.leastRunPercent = std::atoi(value().c_str());
    else if (a == "--help") return false;
    else {
      std::cerr << "unknown option " << a << "\n";
      return false;
    }
  }
  // RunOne takes the index modulo the number of chips, so the list must not be empty. A count of 0
  // is accepted and runs nothing.
  return !o.chips.empty() && o.count >= 0;
}

void ListFeatures() {
  std::cerr << "features (* = a fault shape: a kind of construct that once miscompiled, written often when on; \"passing\" leaves them out, \"all\" has them):\n";
  for (const difftest::FeatureInfo& f : difftest::AllFeatures())
    std::cerr << "  " << (f.knownFault ? "*" : " ") << f.name << "  " << f.what << "\n";
}

// The name of a failure: its kind and the fault features the shrunk program needs.
std::string FailureName(const difftest::Verdict& v, const difftest::Program& shrunk) {
  // The kind comes from the first verdict, the features from the shrunk program; "[new]" means
  // that no known-fault construct is left in it.
  difftest::Features used = difftest::FaultFeaturesUsed(shrunk);
  return std::string(difftest::KindName(v.kind)) + (used.empty() ? " [new]" : " [" + difftest::FeaturesText(used) + "]");
}

struct Tally {
  std::mutex lock;
  int passed = 0, failed = 0, skipped = 0;
  std::map<std::string, int> byName;
};

void RunOne(const Options& o, const difftest::Features& features, int index, Tally& tally) {
  // Chips take turns by index: with the three default chips, index 4 gives 4 % 3 = 1, the 16F628A.
  const std::string& chip = o.chips[static_cast<size_t>(index) % o.chips.size()];
  // Depends on the seed and index alone, so one program can be made again without the rest of its
  // batch. Seed 1 and index 5 give 16777216 + 5 = 16777221; indexes from 0 up to 2^24 - 1 never
  // run into the next seed's range.
  const uint64_t seed = (o.seed << 24) + static_cast<uint64_t>(index);
  difftest::Program p = difftest::Generate(seed, features, chip);
  if (o.print) {
    std::lock_guard<std::mutex> g(tally.lock);
    std::cout << "' program " << index << "\n" << p.Text() << "\n";
  }
  // Runs without the lock, so that several workers can check programs at once.
  difftest::Verdict v = difftest::Check(p, difftest::kCycleLimit, o.switches);
  if (!v.Failed()) {
    std::lock_guard<std::mutex> g(tally.lock);
    ++(v.kind == difftest::Verdict::kSkipped ? tally.skipped : tally.passed);
    return;
  }
  difftest::Program small =
      o.shrinkTrials > 0 ? difftest::Shrink(p, v.kind, o.shrinkTrials, features, o.switches) : p;
  // The details must describe the program that is printed, so the shrunk one is checked again; the
  // first verdict's details serve when this gives none.
  difftest::Verdict sv = difftest::Check(small, difftest::kCycleLimit, o.switches);
  const std::string name = FailureName(v, small);
  std::ostringstream heading;
  // Every heading line starts with ', the BASIC comment mark. The command names one chip, and any
  // index modulo 1 is 0, so a replay picks the same chip.
  heading << "' Found by kestrel_difftest --seed " << o.seed << " --first " << index << " --count 1 --chips " << chip
          << " --features " << o.features << (o.switches.empty() ? "" : " --switches " + o.switches) << "\n' " << name << " on the " << chip << ":\n";
  std::istringstream detail(sv.detail.empty() ? v.detail : sv.detail);
  for (std::string line; std::getline(detail, line);)
    if (!line.empty()) heading << "'   " << line << "\n";
  const std::string text = difftest::CaseText(small, heading.str());
  // Held to the end of the function, so reports from different workers do not mix.
  std::lock_guard<std::mutex> g(tally.lock);
  ++tally.failed;
  ++tally.byName[name];
  std::cout << "FAIL program " << index << " (seed " << o.seed << ", " << chip << "): " << name << "\n" << text << "\n";
  if (!o.saveDir.empty()) {
    std::filesystem::create_directories(o.saveDir);
    std::string file = o.saveDir + "/s" + std::to_string(o.seed) + "_" + std::to_string(index) + ".bas";
    std::ofstream(file) << text;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::cerr << "usage: kestrel_difftest [--seed N] [--first I] [--count N] [--chips 16F84,16F628A,16F877A]\n"
                 "       [--features passing|all|name,-name,...] [--save DIR] [--shrink-trials N] [--jobs N] [--print]\n"
                 "       [--switches /O0] [--least-run PERCENT]\n";
    ListFeatures();
    return 2;
  }
  difftest::Features features;
  std::string error;
  if (!difftest::ParseFeatures(o.features, features, error)) {
    std::cerr << error << "\n";
    ListFeatures();
    return 2;
  }
  Tally tally;
  std::atomic<int> next{o.first};
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j)
    workers.emplace_back([&] {
      // Each index goes to exactly one worker, and a worker stops at its first index past the end.
      // With several jobs, failures print in the order they finish.
      for (int i; (i = next++) < o.first + o.count;) RunOne(o, features, i, tally);
    });
  // After the joins no worker is left, so the tally is read below without its lock.
  for (std::thread& w : workers) w.join();
  std::cout << "\nSummary: programs " << o.first << " to " << o.first + o.count - 1 << " of seed " << o.seed
            << ", features " << difftest::FeaturesText(features) << "\n";
  for (const auto& [name, n] : tally.byName) std::cout << "  " << n << " x " << name << "\n";
  if (tally.skipped) std::cout << "  " << tally.skipped << " skipped (not enough RAM or program memory, or code beyond what gpsim reaches)\n";
  std::cout << tally.passed << " passed, " << tally.failed << " failed\n";
  const int ran = tally.passed + tally.failed;
  // Skipped programs do not count as run. Multiplying avoids rounding: 7 of 50 at 15 percent
  // compares 700 with 750 and fails. The default of 0 never fails.
  if (ran * 100 < o.leastRunPercent * o.count) {
    std::cout << "Only " << ran << " of " << o.count << " programs ran (--least-run " << o.leastRunPercent
              << "): the batch proves too little\n";
    return 1;
  }
  return tally.failed == 0 ? 0 : 1;
}
