// Shared by the fuzz targets: a private scratch folder per fuzzing process, removed
// when the process ends normally.
#pragma once

#include <string>

namespace fuzz {

// The folder, created on first use under the system's temporary folder.
const std::string& ScratchDir();
// Writes bytes to a file (created or truncated), creating its folder as needed.
void WriteBytes(const std::string& path, const char* data, size_t size);
// The input up to the first line that reads exactly marker, and the rest after it.
void SplitAtMarker(const std::string& input, const std::string& marker, std::string& first,
                   std::string& rest);

}  // namespace fuzz
