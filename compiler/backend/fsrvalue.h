// What the indirect address register holds, followed along the instruction list when
// optimising, so that loading it again costs less.
//
// After "movf I,W / addlw K / movwf FSR" (or "movlw K / movwf FSR") FSR holds I+K until
// a label (a way in from elsewhere), a call, a skip over a change, or any write to FSR
// or I. A later load of FSR then becomes:
// - nothing, when FSR already holds the value;
// - "incf FSR,F" or "decf FSR,F" when the value is one more or one less;
// - "movlw d / addwf FSR,F" when it is d more and the load took three words;
// each only where the W and the STATUS flags the load left are not read afterwards.
// "movwf T / incf FSR,F / movf T,W" then loses "movf T,W" (W still holds T), and
// "movwf T" too when T is not read again.
// While FSR holds a known address of general-purpose RAM, and the upper part of every
// indirect address stays zero (no instruction of the program sets STATUS IRP or writes
// FSR0H), INDF is that RAM byte: the instruction names the address itself, and the bank
// selection that follows selects its bank. A load of FSR that nothing reads afterwards
// goes.
//
// The interrupt handler saves and restores FSR and W, so it does not count as a change.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// The pass: works on the program part of s.Program when optimising, before bank
// selection.
void TrackIndirectAddress(CompilerState& s);

}  // namespace kestrel
