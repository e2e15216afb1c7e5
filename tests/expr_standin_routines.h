// Simple, slow stand-ins for the low-level library's arithmetic and comparison routines,
// written straight from the calling contract (operands in SysCalcTempA/B and their _H
// partners, the ordered 16-bit comparisons crosswise, truth 255 or 0 in SysCalcTempX).
// They let the simulation tests prove that the generated calls place operands and read
// results the way the contract says, independently of the real library.
#pragma once

namespace kestrel::test {

// Supplies PIC assembly text that multiplies by repeated addition, divides by repeated subtraction
// and compares by subtracting. Products and truth values end in SysCalcTempX, quotients in
// SysCalcTempA, and multiplication counts SysCalcTempB down to zero. subwf takes W from the
// register and clears carry on a borrow, which is how "less than" is detected. The ordered 16-bit
// comparisons test the pair without _H first, so callers must put the high bytes there: for 0x1210
// < 0x1220 the 0x12 bytes tie, 0x10 - 0x20 borrows and the result is 255. Negated comparisons call
// their opposite and complement its result.
inline const char* kStandInRoutines = R"(
SysMultSub
SysMultSubLoop
 clrf SysCalcTempX
SysMultSubCount
 movf SysCalcTempB,F
 btfsc STATUS,Z
 return
 movf SysCalcTempA,W
 addwf SysCalcTempX,F
 decf SysCalcTempB,F
 goto SysMultSubCount

SysMultSub16
 clrf SysCalcTempX
 clrf SysCalcTempX_H
SysMultSub16Loop
 movf SysCalcTempB,W
 iorwf SysCalcTempB_H,W
 btfsc STATUS,Z
 return
 movf SysCalcTempA,W
 addwf SysCalcTempX,F
 btfsc STATUS,C
 incf SysCalcTempX_H,F
 movf SysCalcTempA_H,W
 addwf SysCalcTempX_H,F
 movf SysCalcTempB,F
 btfsc STATUS,Z
 decf SysCalcTempB_H,F
 decf SysCalcTempB,F
 goto SysMultSub16Loop

SysDivSub
 clrf SysDivLoop
SysDivSubLoop
 movf SysCalcTempB,W
 subwf SysCalcTempA,W
 btfss STATUS,C
 goto SysDivSubDone
 movwf SysCalcTempA
 incf SysDivLoop,F
 goto SysDivSubLoop
SysDivSubDone
 movf SysDivLoop,W
 movwf SysCalcTempA
 return

SysDivSub16
 clrf SysCalcTempX
 clrf SysCalcTempX_H
SysDivSub16Loop
 movf SysCalcTempB_H,W
 subwf SysCalcTempA_H,W
 btfss STATUS,C
 goto SysDivSub16Done
 btfss STATUS,Z
 goto SysDivSub16Take
 movf SysCalcTempB,W
 subwf SysCalcTempA,W
 btfss STATUS,C
 goto SysDivSub16Done
SysDivSub16Take
 movf SysCalcTempB,W
 subwf SysCalcTempA,F
 btfss STATUS,C
 decf SysCalcTempA_H,F
 movf SysCalcTempB_H,W
 subwf SysCalcTempA_H,F
 incf SysCalcTempX,F
 btfsc STATUS,Z
 incf SysCalcTempX_H,F
 goto SysDivSub16Loop
SysDivSub16Done
 movf SysCalcTempX,W
 movwf SysCalcTempA
 movf SysCalcTempX_H,W
 movwf SysCalcTempA_H
 return

SysCompEqual
 clrf SysCalcTempX
 movf SysCalcTempB,W
 subwf SysCalcTempA,W
 btfsc STATUS,Z
 comf SysCalcTempX,F
 return

SysCompNotEqual
 call SysCompEqual
 comf SysCalcTempX,F
 return

SysCompLessThan
 clrf SysCalcTempX
 movf SysCalcTempB,W
 subwf SysCalcTempA,W
 btfss STATUS,C
 comf SysCalcTempX,F
 return

SysCompMoreThan
 clrf SysCalcTempX
 movf SysCalcTempA,W
 subwf SysCalcTempB,W
 btfss STATUS,C
 comf SysCalcTempX,F
 return

SysCompLessOrEqual
 call SysCompMoreThan
 comf SysCalcTempX,F
 return

SysCompMoreOrEqual
 call SysCompLessThan
 comf SysCalcTempX,F
 return

SysCompEqual16
 clrf SysCalcTempX
 movf SysCalcTempB,W
 subwf SysCalcTempA,W
 btfss STATUS,Z
 return
 movf SysCalcTempB_H,W
 subwf SysCalcTempA_H,W
 btfsc STATUS,Z
 comf SysCalcTempX,F
 return

SysCompNotEqual16
 call SysCompEqual16
 comf SysCalcTempX,F
 return

SysCompLessThan16
 clrf SysCalcTempX
 movf SysCalcTempB,W
 subwf SysCalcTempA,W
 btfss STATUS,C
 goto SysCompLessThan16True
 btfss STATUS,Z
 return
 movf SysCalcTempB_H,W
 subwf SysCalcTempA_H,W
 btfsc STATUS,C
 return
SysCompLessThan16True
 comf SysCalcTempX,F
 return

SysCompMoreThan16
 clrf SysCalcTempX
 movf SysCalcTempA,W
 subwf SysCalcTempB,W
 btfss STATUS,C
 goto SysCompMoreThan16True
 btfss STATUS,Z
 return
 movf SysCalcTempA_H,W
 subwf SysCalcTempB_H,W
 btfsc STATUS,C
 return
SysCompMoreThan16True
 comf SysCalcTempX,F
 return

SysCompLessOrEqual16
 call SysCompMoreThan16
 comf SysCalcTempX,F
 return

SysCompMoreOrEqual16
 call SysCompLessThan16
 comf SysCalcTempX,F
 return
)";

}  // namespace kestrel::test
