// The parameters' uniform struct of a stage's GLSL (`uniform _Global fx_globals;`) split into
// one plain uniform per member that the stage reads, named fx_globals_<member>.
//
// Why: Mesa counts a struct uniform that both stages declare as read by both, so changing any
// member (the matrix the vertex stage reads) makes the next draw re-validate the pixel stage's
// constants as well (about 4 us a draw on llvmpipe). Plain uniforms are tracked per stage.
#pragma once

#include <string>

namespace platform::d3dx9 {

// The GLSL name of a parameter's uniform after the split.
std::string PlainGlobalName(const std::string& member);

// The source with the struct split; unchanged when it has no such struct or uses it in a way
// other than reading members (`fx_globals.<member>`).
std::string SplitGlobals(const std::string& glsl);

}  // namespace platform::d3dx9
