// The bridge effects use to draw through a device with their own GL programs.
#include "program_bridge.h"

#include "device.h"
#include "texture.h"
#include "vertex_layout.h"

namespace platform::d3d9 {

bool MakeDeviceCurrent(IDirect3DDevice9* device) {
  Device* ours = Device::FromInterface(device);
  if (!ours) return false;
  ours->MakeCurrent();
  return true;
}

bool SetProgramBinding(IDirect3DDevice9* device, ProgramBinding* binding) {
  Device* ours = Device::FromInterface(device);
  if (!ours) return false;
  ours->SetProgramBinding(binding);
  return true;
}

int AttributeLocation(BYTE usage, BYTE usageIndex) { return AttributeLocationOf(usage, usageIndex); }

const char* PositionFixupGlsl() {
  // Direct3D clip space to GL's: y points down the framebuffer rows (row 0 is the top), depth
  // 0..1 becomes -1..1, and the half-pixel shift puts pixel centres on integer coordinates.
  return "uniform vec2 platform_PositionFix;\n"
         "vec4 platform_FixPosition(vec4 p) {\n"
         "  return vec4(p.x + p.w * platform_PositionFix.x, -p.y + p.w * platform_PositionFix.y,\n"
         "              2.0 * p.z - p.w, p.w);\n"
         "}\n";
}

unsigned TextureObject(IDirect3DBaseTexture9* texture) {
  const Texture* ours = texture ? Texture::FromInterface(texture) : nullptr;
  return ours ? ours->GlTexture() : 0;
}

}  // namespace platform::d3d9
