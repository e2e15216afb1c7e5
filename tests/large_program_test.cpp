// A long program (40,000 source lines, a quarter of a million assembler lines) compiles
// within the memory a small development machine can spare.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/program_generator.h"
#include "tests/support/bench.h"

namespace {

struct PeakRun {
  int status = -1;
  long peakKiB = 0;
};

// Runs kestrel /NC name in dir (console output discarded); its exit status and the
// kernel's count of its largest resident set.
PeakRun RunKestrelMeasured(const std::string& dir, const std::string& name) {
  PeakRun r;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    execl(KESTREL_BINARY, KESTREL_BINARY, "/NC", name.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return r;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.peakKiB = usage.ru_maxrss;
  return r;
}

size_t CountLines(const std::string& text) {
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(LargeProgram, FortyThousandLinesCompileInUnderFiftyMegabytes) {
  bench::TempDir dir;
  dir.Write("big.bas", kestrel_bench::GenerateProgram(40000));
  PeakRun run = RunKestrelMeasured(dir.path(), "big.bas");
  // The program is far larger than one page of program memory: that is reported, and
  // the file is written all the same.
  EXPECT_EQ(run.status, 1);
  ASSERT_GT(run.peakKiB, 0);
  EXPECT_LT(run.peakKiB, 50 * 1024) << "peak resident memory " << run.peakKiB << " KiB";
  std::string text = dir.Read("big.asm");
  EXPECT_GT(CountLines(text), 250000u);
  EXPECT_NE(text.find("\tbanksel\t"), std::string::npos);
  EXPECT_NE(text.find("\r\n END\r\n"), std::string::npos);
  EXPECT_NE(dir.Read("ERRORS.TXT").find("Program is too large"), std::string::npos);
}

}  // namespace
