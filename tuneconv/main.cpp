// tuneconv: turns a tune exported as NQC source into BASIC Tone and Wait lines.
#include "tuneconv/tuneconv.h"

int main(int argc, char** argv) { return tuneconv::RunTuneConv(argc, argv); }
