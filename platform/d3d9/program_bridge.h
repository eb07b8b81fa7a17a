// Internal: how D3DX effects drive a device of this runtime with their own GL programs.
// The system never includes this. Everything else an effect does (textures, sampler and render
// states, saving and restoring state) goes through the ordinary IDirect3DDevice9 methods.
#pragma once

#include <d3d9.h>

namespace platform::d3d9 {

// A linked GL program standing in for the vertex and pixel shaders.
class ProgramBinding {
 public:
  virtual ~ProgramBinding() = default;
  virtual unsigned Program() const = 0;  // GL program name
  // Called before every draw with the program current: upload what changed since the last draw.
  virtual void BeforeDraw() = 0;
};

// Makes the device's GL context current (to compile and link); false if the device is not ours.
bool MakeDeviceCurrent(IDirect3DDevice9* device);

// Draws use the binding instead of the fixed function until it is removed (null). The device
// does not own the binding; the effect removes it before it goes away. False if not our device.
bool SetProgramBinding(IDirect3DDevice9* device, ProgramBinding* binding);

// The vertex attribute location the device feeds a declaration or FVF element from
// (usage is a D3DDECLUSAGE, usageIndex its index); bind vertex inputs here before linking.
int AttributeLocation(BYTE usage, BYTE usageIndex);

// GLSL (#version 330 core compatible) declaring `vec4 platform_FixPosition(vec4 position)` and
// the uniform it reads, which the device sets on the bound program before each draw. A vertex
// shader that writes a Direct3D clip-space position ends with
// `gl_Position = platform_FixPosition(gl_Position);` to get Direct3D's conventions (pixel
// centres, top row first, depth 0 to 1).
const char* PositionFixupGlsl();

// The GL texture name of a texture of this runtime (GL_TEXTURE_2D); 0 for null, a foreign
// texture, or one in the SYSTEMMEM or SCRATCH pool, which has no GL texture.
unsigned TextureObject(IDirect3DBaseTexture9* texture);

}  // namespace platform::d3d9
