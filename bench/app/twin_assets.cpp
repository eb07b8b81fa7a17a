// What the direct-GL twin draws that only our stack can say, written once before a run:
//   face.vert, face.frag   the GLSL the effect path makes of hlsl.fx (scanner, glslang, SPIRV-Cross)
//   defaults.txt           the effect's numeric parameters with initialisers: name, then values
//   samplers.txt           the effect's samplers: name, texture, unit, then the Direct3D values
//                          of MINFILTER, MAGFILTER, MIPFILTER, ADDRESSU, ADDRESSV (the device's
//                          defaults where the effect sets none)
//   atlas.txt, atlas.bin   the overlay font's atlas (size, scale, margin, cells; A4R4G4B4 texels)
//   overlay.txt            the overlay's device line, the first frame's statistics line and a
//                          later one, as the real SceneApp shows them
// Runs in (a copy of) the media folder and writes there.
#include <windows.h>
#include <mmsystem.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "d3d9/program_bridge.h"
#include "effect/effect_scanner.h"
#include "effect/hlsl_compiler.h"
#include "effect/state_values.h"
#include "scene_app.h"

namespace {

using namespace platform::d3dx9;

void WriteSamplers(const EffectDescription& effect, const std::string& folder) {
  std::ofstream samplers(folder + "/samplers.txt");
  for (const SamplerDescription& sampler : effect.samplers) {
    std::map<D3DSAMPLERSTATETYPE, DWORD> states = {
        {D3DSAMP_MINFILTER, D3DTEXF_POINT}, {D3DSAMP_MAGFILTER, D3DTEXF_POINT}, {D3DSAMP_MIPFILTER, D3DTEXF_NONE},
        {D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP}, {D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP}};
    for (const StateAssignment& assignment : sampler.states) {
      SamplerStateValue parsed;
      if (ParseSamplerState(assignment, parsed) && states.contains(parsed.state)) states[parsed.state] = parsed.value;
    }
    samplers << sampler.name << ' ' << sampler.texture << ' ' << sampler.unit;
    for (D3DSAMPLERSTATETYPE state :
         {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV})
      samplers << ' ' << states[state];
    samplers << '\n';
  }
}

bool WriteEffect(const std::string& folder) {
  std::ifstream file("hlsl.fx");
  std::stringstream source;
  source << file.rdbuf();
  const ScanResult scanned = ScanEffect(source.str(), "hlsl.fx");
  if (!scanned.error.empty() || scanned.description.techniques.empty()) return false;
  const EffectDescription& effect = scanned.description;
  const PassDescription& pass = effect.techniques[0].passes.at(0);
  const CompiledStage vertex =
      CompileStage(effect, ShaderStage::Vertex, pass.vertexShader, platform::d3d9::PositionFixupGlsl());
  const CompiledStage pixel = CompileStage(effect, ShaderStage::Pixel, pass.pixelShader, "");
  if (!vertex.errors.empty() || !pixel.errors.empty()) return false;
  std::ofstream(folder + "/face.vert") << vertex.glsl;
  std::ofstream(folder + "/face.frag") << pixel.glsl;
  std::ofstream defaults(folder + "/defaults.txt");
  for (const Parameter& parameter : effect.parameters) {
    if (parameter.kind != ParameterKind::Numeric || parameter.defaultValue.empty()) continue;
    defaults << parameter.name;
    for (float value : parameter.defaultValue) defaults << ' ' << value;
    defaults << '\n';
  }
  WriteSamplers(effect, folder);
  return true;
}

bool WriteAtlas(const TextureFont& font, const std::string& folder) {
  IDirect3DTexture9* atlas = font.Atlas();
  D3DLOCKED_RECT locked;
  if (!atlas || FAILED(atlas->LockRect(0, &locked, nullptr, D3DLOCK_READONLY))) return false;
  std::ofstream texels(folder + "/atlas.bin", std::ios::binary);
  for (UINT y = 0; y < font.AtlasHeight(); ++y)
    texels.write(static_cast<const char*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch, font.AtlasWidth() * 2);
  atlas->UnlockRect(0);
  std::ofstream cells(folder + "/atlas.txt");
  cells.precision(9);
  cells << font.AtlasWidth() << ' ' << font.AtlasHeight() << ' ' << font.AtlasScale() << ' ' << font.GlyphMargin() << '\n';
  for (int c = kFirstGlyph; c < kFirstGlyph + kGlyphSlots; ++c) {
    const GlyphCell& cell = font.Cell(c);
    cells << cell.left << ' ' << cell.top << ' ' << cell.right << ' ' << cell.bottom << '\n';
  }
  return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const std::string folder = ".";
  SceneApp app;
  if (FAILED(app.CreateWindowAndDevice(instance))) return 1;
  const std::string firstStats = app.frameStatsText;
  // The statistics line appears once a second has passed.
  for (DWORD start = timeGetTime(); timeGetTime() - start < 5000 && app.frameStatsText[0] == '\0';)
    app.RenderAndPresent();
  std::ofstream(folder + "/overlay.txt") << app.deviceStatsText << '\n' << firstStats << '\n' << app.frameStatsText << '\n';
  const bool written = WriteEffect(folder) && WriteAtlas(*app.font, folder);
  DestroyWindow(app.mainWindow);
  return written ? 0 : 1;
}
