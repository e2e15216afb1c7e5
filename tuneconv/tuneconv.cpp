#include "tuneconv/tuneconv.h"

#include <cstdio>

namespace tuneconv {

int RunTuneConv(int, char**) {
  std::puts("TUNECONV");
  return 0;
}

}  // namespace tuneconv
