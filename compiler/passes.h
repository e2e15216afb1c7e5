// The passes of a compilation, in the order the driver runs them. Each takes the
// compiler state and communicates only through its tables.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// front end
void FindSourceFiles(CompilerState& s);
void LoadSourceFiles(CompilerState& s);
void ReadDirectives(CompilerState& s);
void AddDelayRoutines(CompilerState& s);
void RunScripts(CompilerState& s);
void ReplaceDefines(CompilerState& s);
void SplitLines(CompilerState& s);
// ASSERT statements: removed, or with --run compiled to an IF around a marker whose
// label AssertMarkerLabel(n) names the n-th (from 1) of s.Asserts.
void CompileAsserts(CompilerState& s);
std::string AssertMarkerLabel(int n);

// chip and declarations
void BuildMemoryMap(CompilerState& s);
void FindDeclaredVariables(CompilerState& s);
void SortVariables(CompilerState& s);
// ELSE IF, ELSE, SELECT CASE and EXIT DO/FOR become IF blocks, jumps and labels.
void LowerControlFlow(CompilerState& s);
// A one-character string literal read as a number ("A" in CH = "A") becomes its code.
void ReplaceCharacterConstants(CompilerState& s);
void CompileFunctions(CompilerState& s);
void AnalyseSubroutineUsage(CompilerState& s);
void KeepSpareRoutines(CompilerState& s);

// structure
void RemoveIfdefs(CompilerState& s);
void CompileForLoops(CompilerState& s);
void CreateArrays(CompilerState& s);
void SetSubroutineParameters(CompilerState& s);
void ProcessArrayReferences(CompilerState& s);

// commands
void CompilePots(CompilerState& s);
void CompileDoLoops(CompilerState& s);
void CompileDirs(CompilerState& s);
void CompilePulseOuts(CompilerState& s);
void CompileWaits(CompilerState& s);
void CompileSets(CompilerState& s);
void CompileRotates(CompilerState& s);
void CompileIfs(CompilerState& s);
void CompileAssignments(CompilerState& s);

// final passes
void AddRoutinesCalledLate(CompilerState& s);
void TidyVariables(CompilerState& s);
void CalculateConfig(CompilerState& s);
void OptimiseIfs(CompilerState& s);
void FixFunctionCalls(CompilerState& s);

}  // namespace kestrel
