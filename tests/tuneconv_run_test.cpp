// The built tuneconv program run in a fresh folder: console texts, song.txt and the
// failure cases.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tuneconv/tuneconv.h"

namespace tuneconv {
namespace {

namespace fs = std::filesystem;

// A temporary folder that lives as long as the object. Hand it on by reference: the destructor of
// a copy would remove the same folder.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "tuneconv-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a modifiable buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ignored;
    // The overload with an error code does not throw when the removal fails, which matters in a
    // destructor.
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // program is started on it. Binary mode keeps the line ends as given.
    std::ofstream(File(name), std::ios::binary) << text;
  }
  // A file that cannot be opened reads as empty text; Exists tells the two apart.
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& name) const { return fs::exists(File(name)); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Outcome {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs tuneconv with the argument text (already shell-quoted) in the folder at where
// (relative to dir); standard error is collected in dir.
Outcome RunIn(const Folder& dir, const std::string& arguments, const std::string& where = ".") {
  std::string errFile = dir.File(".stderr");
  // Standard input is empty, so a program that waits for a key gets end of file, and the time
  // limit ends one that hangs. The path of the error file starts at dir, not at where, so the cd
  // does not affect it.
  std::string command = "cd '" + dir.File(where) + "' && timeout 20 '" TUNECONV_BINARY "' " + arguments +
                        " </dev/null 2>'" + errFile + "'";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  // The pipe has been read to its end by now, so the program is not cut off while writing. pclose
  // gives a wait status; the exit code has to be taken out of it, and -1 stays for an end by
  // signal.
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = dir.Read(".stderr");
  fs::remove(errFile);
  return run;
}

const char kTitle[] = "NQC > KESTREL music importer\n\n";

// The second argument text is quoted for the shell, so the program gets one argument made of
// blanks. Both forms count as a plain start and end with status 0.
TEST(TuneConvRun, EmptyCommandLinePrintsHintAndWritesNothing) {
  Folder dir;
  for (const char* arguments : {"", "'   '"}) {
    Outcome run = RunIn(dir, arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(kTitle) +
                           "Please drag and drop a .nqc file produced by Brick's Music Studio onto\n"
                           "this program.\n");
    EXPECT_FALSE(dir.Exists("song.txt"));
  }
}

TEST(TuneConvRun, ConvertsIntoSongTxtWithCrLf) {
  Folder dir;
  dir.Write("tune.nqc",
            "// Brick's Music Studio\r\ntask main()\r\n{\r\n  PlayTone(440,50);\r\n  Wait(30);\r\n"
            "  PlayTone(445,15);\r\n  Wait(3);\r\n}\r\n");
  Outcome run = RunIn(dir, "tune.nqc");
  EXPECT_EQ(run.status, 0) << run.err;
  // The expected path is made canonical because the temporary folder may be reached through a
  // symbolic link.
  EXPECT_EQ(run.out, std::string(kTitle) + "Done!\n\nOutput in " + fs::canonical(dir.path()).string() +
                         "/song.txt\n");
  EXPECT_EQ(dir.Read("song.txt"), "Tone 44, 33\r\nWait 20 10ms\r\nTone 45, 10\r\nWait 2 10ms\r\n");
  EXPECT_FALSE(dir.Exists("song.txt.tmp"));
}

// The shell takes one of the two backslashes, so the program sees tunes\fanfare.nqc. The old song
// is longer than the new one, so a file written over without being cut would show a leftover tail.
// 523 Hz gives tone 52, and 30 * 2/3 gives 20.
TEST(TuneConvRun, FindsTheFileWhateverTheCaseAndReplacesAnOldSong) {
  Folder dir;
  fs::create_directory(dir.File("Tunes"));
  dir.Write("Tunes/Fanfare.NQC", "PlayTone(523,30);\n");
  dir.Write("song.txt", "old contents that are longer than the new ones\r\n");
  Outcome run = RunIn(dir, "tunes\\\\fanfare.nqc");  // typed with a backslash, in lower case
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("song.txt"), "Tone 52, 20\r\n");
}

TEST(TuneConvRun, MissingFileStopsBeforeSongTxtIsCreated) {
  Folder dir;
  Outcome run = RunIn(dir, "nosuch.nqc");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("NOSUCH.NQC"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("not found"), std::string::npos) << run.err;
  // The title is printed before the file is looked for, so it shows up in failed runs too.
  EXPECT_EQ(run.out, kTitle);  // no "Done!"
  EXPECT_FALSE(dir.Exists("song.txt"));

  // A folder of the right name must not be taken for a song.
  fs::create_directory(dir.File("adir"));
  Outcome onDirectory = RunIn(dir, "adir");
  EXPECT_NE(onDirectory.status, 0);
  EXPECT_NE(onDirectory.err.find("ADIR"), std::string::npos) << onDirectory.err;
  EXPECT_FALSE(dir.Exists("song.txt"));
}

// 50000 * 2/3 is 33333, beyond 16 bits. The statement before it converts well, yet its line must
// not reach song.txt either.
TEST(TuneConvRun, OverflowStopsWithoutWritingAnything) {
  Folder dir;
  dir.Write("loud.nqc", "PlayTone(440,50);\nWait(50000);\nPlayTone(440,50);\n");
  dir.Write("song.txt", "earlier song\r\n");
  Outcome run = RunIn(dir, "loud.nqc");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("Overflow"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("Done!"), std::string::npos);
  EXPECT_EQ(dir.Read("song.txt"), "earlier song\r\n");  // neither emptied nor half written
  EXPECT_FALSE(dir.Exists("song.txt.tmp"));
}

// The folder makes the last step fail after a good conversion, so this also checks that the
// temporary file is cleared away on that path.
TEST(TuneConvRun, SongThatCannotBeWrittenIsReported) {
  Folder dir;
  dir.Write("tune.nqc", "Wait(30);\n");
  fs::create_directory(dir.File("song.txt"));  // a folder stands where the song should go
  Outcome run = RunIn(dir, "tune.nqc");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("Cannot write"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("Done!"), std::string::npos);
  EXPECT_FALSE(dir.Exists("song.txt.tmp"));
}

}  // namespace
}  // namespace tuneconv
