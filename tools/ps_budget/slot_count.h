// What a pixel stage costs as pixel shader 2.0 counts it, read from the SPIR-V our effect
// compiler makes (see slot_count.cpp for the cost table).
#pragma once

#include <string>
#include <vector>

namespace ps_budget {

struct SlotCount {
  int arithmetic = 0;        // instruction slots
  int texture = 0;           // texld and texkill
  int dependentLevels = 0;   // the longest chain of texture reads feeding each other's coordinates
  int texcoordInputs = 0;    // interpolated registers t0..t7
  int colorInputs = 0;       // interpolated registers v0, v1
  std::vector<std::string> violations;  // what pixel shader 2.0 cannot do at all (flow control, ...)
  std::string error;         // the stage could not be read or holds an instruction without a cost
  std::vector<unsigned> optimised;  // the SPIR-V counted
};

// Optimises the stage as a shader compiler would (inlining, constant folding, loops unrolled in
// full, branches made into selects) and counts the result.
SlotCount CountPixelStage(const std::vector<unsigned>& spirv);

// Pixel shader 2.0's limits.
inline constexpr int kArithmeticSlots = 64;
inline constexpr int kTextureSlots = 32;
inline constexpr int kDependentLevels = 4;
inline constexpr int kTexcoordInputs = 8;
inline constexpr int kColorInputs = 2;

// One line per limit the count exceeds and per violation; empty when the stage fits.
std::vector<std::string> Ps20Excesses(const SlotCount& count);

}  // namespace ps_budget
