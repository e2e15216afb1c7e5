// The programs of the language guide (docs/guide.md): its ```basic blocks, as the guide's
// test compiles them.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct GuideBlock {
  std::string heading;  // the heading the block stands under
  int number = 0;       // the block's number under that heading, from 1
  int line = 0;         // line of the guide where the block starts
  std::string source;   // as written in the guide
};

// The ```basic blocks of the guide at path, in order.
std::vector<GuideBlock> GuideBlocks(const std::string& path);

// The block as a program: put inside the frame "#chip 16F84, 4" (that line in front of
// it) when it has no #CHIP line of its own.
std::string FramedGuideProgram(const std::string& source);

}  // namespace bench
