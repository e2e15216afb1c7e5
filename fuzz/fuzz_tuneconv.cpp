// The tune converter on any text: split into lines as the converter reads its input
// file, then converted to Tone and Wait lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tuneconv/tuneconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tuneconv::Conversion result = tuneconv::ConvertLines(tuneconv::SplitTextLines(text));
  (void)result;
  return 0;
}
