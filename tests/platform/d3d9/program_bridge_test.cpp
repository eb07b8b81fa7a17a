// A hand-written GLSL program drawn through the bridge: Direct3D positions, declaration
// attributes, and the textures and sampler states SetTexture and SetSamplerState gave it.
#include <string>

#include "d3d9/gl.h"
#include "d3d9/program_bridge.h"
#include "device_fixture.h"

namespace {

namespace bridge = platform::d3d9;

// The smallest binding the bridge can draw with: it hands out a GL program name and counts the
// draws announced to it. It does not own the program, which the test deletes itself.
class BoundProgram final : public bridge::ProgramBinding {
 public:
  explicit BoundProgram(GLuint program) : program_(program) {}
  unsigned Program() const override { return program_; }
  void BeforeDraw() override { ++draws; }
  int draws = 0;

 private:
  GLuint program_;
};

// Returns the linked program, or 0 on failure. Compile results are not checked on their own: a
// shader that did not compile makes the link fail, and that is what the caller sees.
GLuint Build(const std::string& vs, const std::string& fs) {
  auto compile = [](GLenum stage, const std::string& text) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
  };
  GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, vs));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, fs));
  // Ties the shader's inputs to the locations the bridge gives each declaration usage. This must
  // come before glLinkProgram, since a binding takes effect only at the next link.
  glBindAttribLocation(program, static_cast<GLuint>(bridge::AttributeLocation(D3DDECLUSAGE_POSITION, 0)), "position");
  glBindAttribLocation(program, static_cast<GLuint>(bridge::AttributeLocation(D3DDECLUSAGE_TEXCOORD, 0)), "uv");
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  return ok ? program : 0;
}

using ProgramBridgeTest = DeviceTest;

TEST_F(ProgramBridgeTest, ABoundProgramDrawsWithDirect3DPositionsAndTheStageTextures) {
  // The plain GL calls below act on whichever context is current, so the device's own has to be
  // made current first.
  ASSERT_TRUE(bridge::MakeDeviceCurrent(device));
  // GLSL wants #version ahead of all other code, so the bridge's text goes in after it. That text
  // supplies the platform_FixPosition that main calls.
  const std::string vs = std::string("#version 330 core\n") + bridge::PositionFixupGlsl() +
                         "in vec4 position;\nin vec2 uv;\nout vec2 v_uv;\n"
                         "void main() { v_uv = uv; gl_Position = platform_FixPosition(vec4(position.xyz, 1.0)); }\n";
  const std::string fs =
      "#version 330 core\nuniform sampler2D image;\nin vec2 v_uv;\nout vec4 color;\n"
      "void main() { color = texture(image, v_uv); }\n";
  const GLuint name = Build(vs, fs);
  ASSERT_NE(name, 0u);
  glUseProgram(name);
  // glUniform1i writes to the program in use, hence the glUseProgram before it. The number matches
  // the stage passed to SetTexture and SetSamplerState below.
  glUniform1i(glGetUniformLocation(name, "image"), 3);  // the effect's sampler unit 3

  IDirect3DTexture9* texture = MakeTexture(8);
  EXPECT_NE(bridge::TextureObject(texture), 0u);
  EXPECT_EQ(bridge::TextureObject(nullptr), 0u);
  device->SetTexture(3, texture);
  device->SetSamplerState(3, D3DSAMP_MINFILTER, D3DTEXF_POINT);

  const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
                                        {0, 12, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
                                        D3DDECL_END()};
  IDirect3DVertexDeclaration9* declaration = nullptr;
  ASSERT_EQ(device->CreateVertexDeclaration(elements, &declaration), D3D_OK);
  // An 8 × 8 viewport at (16, 8) filled by clip space -1..1: texel (x, y) lands on (16 + x, 8 + y).
  const D3DVIEWPORT9 viewport = {16, 8, 8, 8, 0.0f, 1.0f};
  device->SetViewport(&viewport);
  // Three floats of position and two of texture coordinates make 20 bytes, matching the
  // declaration's offsets 0 and 12 and the stride given to the draw. Clip space has y upwards, so
  // the corners at y = 1 take v = 0, the texture's top row.
  const float quad[4][5] = {{-1, 1, 0.5f, 0, 0}, {1, 1, 0.5f, 1, 0}, {1, -1, 0.5f, 1, 1}, {-1, -1, 0.5f, 0, 1}};
  BoundProgram program(name);
  ASSERT_TRUE(bridge::SetProgramBinding(device, &program));
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->BeginScene();
  device->SetVertexDeclaration(declaration);
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad, sizeof quad[0]), D3D_OK);
  device->EndScene();
  // The device was given the address of a local object, so the binding is taken off before that
  // object goes out of scope.
  ASSERT_TRUE(bridge::SetProgramBinding(device, nullptr));
  EXPECT_EQ(program.draws, 1);
  const auto pixels = ReadBack();
  for (UINT y = 0; y < 8; ++y)
    for (UINT x = 0; x < 8; ++x) EXPECT_EQ(At(pixels, 16 + x, 8 + y), Texel(x, y) & 0xFFFFFF) << x << "," << y;
  // The viewport covers columns 16 to 23 and rows 8 to 15, so these two pixels lie just left of it
  // and just below it and must keep the clear colour.
  EXPECT_EQ(At(pixels, 15, 8), 0u);
  EXPECT_EQ(At(pixels, 16, 16), 0u);

  // Drawing and reading back went through the device in between, so its context is made current
  // again before the program is deleted in it.
  bridge::MakeDeviceCurrent(device);
  glDeleteProgram(name);
  device->SetTexture(3, nullptr);
  texture->Release();
  declaration->Release();
}

TEST_F(ProgramBridgeTest, TheBridgeRefusesADeviceThatIsNotOurs) {
  IDirect3DDevice9* stale = device;
  EXPECT_EQ(device->Release(), 0u);
  device = nullptr;
  // The device is already destroyed and only its old address is passed; both calls must answer
  // false.
  EXPECT_FALSE(bridge::MakeDeviceCurrent(stale));
  EXPECT_FALSE(bridge::SetProgramBinding(stale, nullptr));
  EXPECT_EQ(bridge::AttributeLocation(D3DDECLUSAGE_POSITION, 0), 0);
  // Two usages that shared a location would feed the same shader input.
  EXPECT_NE(bridge::AttributeLocation(D3DDECLUSAGE_TEXCOORD, 0), bridge::AttributeLocation(D3DDECLUSAGE_NORMAL, 0));
}

}  // namespace
