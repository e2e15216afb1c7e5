// The generator of random, valid BASIC programs. Each kind of construct is a feature that
// a batch turns on or off by name; the features marked as faults are constructs that the
// compiler is known to get wrong today.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/difftest/program.h"

namespace difftest {

struct FeatureInfo {
  const char* name;
  bool knownFault;    // a construct that miscompiles today
  const char* what;
};

const std::vector<FeatureInfo>& AllFeatures();
using Features = std::set<std::string>;

// "all", "passing" (the features without known faults), or a comma list of names, each
// name optionally preceded by - to remove it: "passing,-strings,idxcmp".
// Returns false with a message for an unknown name.
bool ParseFeatures(const std::string& text, Features& out, std::string& error);
std::string FeaturesText(const Features& f);

// A program for this seed, valid by the model (retrying with derived seeds).
Program Generate(uint64_t seed, const Features& features, const std::string& chip);

// The fault features a program needs: the known-fault constructs it contains.
Features FaultFeaturesUsed(const Program& p);

// Rebuilds the lines after the main program that copy each array element that the model
// finds set into a byte variable of its own, so that the run can read it back.
void AddReadBack(Program& p);

}  // namespace difftest
