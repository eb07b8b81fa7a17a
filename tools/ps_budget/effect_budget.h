// The pixel stage of every pass of an effect file, compiled through the effect compiler and
// counted as pixel shader 2.0 counts it.
#pragma once

#include <string>
#include <vector>

#include "slot_count.h"

namespace ps_budget {

struct PassBudget {
  std::string technique;
  std::string pass;
  std::string profile;  // the pixel shader's, as the pass compiles it
  SlotCount count;
};

struct EffectBudget {
  std::vector<PassBudget> passes;  // passes that set a pixel shader
  std::string error;               // the effect does not scan or a stage does not compile
};

EffectBudget MeasureEffect(const std::string& text, const std::string& fileName);

}  // namespace ps_budget
