// Per draw: a matrix and a vector set, then a small quad drawn. Through the effect (SetMatrix and
// SetVector inside a pass, applied at the draw by the device) and with the same uniforms set
// directly in GL, as the floor (the BM_D3D9_/BM_GL_ pair lands in the ratio table). Both measure
// what the CPU submits; llvmpipe draws behind it.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstring>
#include <fstream>

#include "bench_device.h"
#include "egl_test_context.h"
#include "gl_stage.h"

namespace {

// A quad covering a few pixels, so that the draws stay cheap to rasterise.
const float kQuad[4][3] = {{-0.1f, -0.1f, 0.5f}, {-0.1f, 0.1f, 0.5f}, {0.1f, -0.1f, 0.5f}, {0.1f, 0.1f, 0.5f}};

// Every draw gets a different matrix, as every face of the scene does.
D3DXMATRIX MatrixFor(size_t draw) {
  D3DXMATRIX matrix;
  return *D3DXMatrixTranslation(&matrix, float(draw % 7) * 0.01f, 0, 0);
}

const char kEffect[] =
    "float4x4 mWVP;\n"
    "float4 tint;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return mul(p, mWVP); }\n"
    "float4 PS() : COLOR { return tint; }\n"
    "technique T { pass P { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }\n";

void BM_D3D9_EffectUniformsAndDraw(benchmark::State& state) {
  BenchDevice bench;
  IDirect3DDevice9* device = bench.Device();
  if (!device) return state.SkipWithError("no device");
  std::string path = bench.TempPath("uniforms.fx");
  std::ofstream(path) << kEffect;
  ID3DXEffect* effect = nullptr;
  IDirect3DVertexBuffer9* vertices = nullptr;
  if (D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0, nullptr, &effect, nullptr) != S_OK)
    return state.SkipWithError("the effect did not load");
  device->CreateVertexBuffer(sizeof kQuad, D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_MANAGED, &vertices, nullptr);
  void* bytes = nullptr;
  vertices->Lock(0, 0, &bytes, 0);
  std::memcpy(bytes, kQuad, sizeof kQuad);
  vertices->Unlock();
  device->SetStreamSource(0, vertices, 0, sizeof kQuad[0]);
  device->SetFVF(D3DFVF_XYZ);
  device->BeginScene();
  effect->Begin(nullptr, 0);
  effect->Pass(0);
  D3DXVECTOR4 tint(0, 1, 0, 1);
  size_t draw = 0;
  for (auto _ : state) {
    D3DXMATRIX matrix = MatrixFor(draw++);
    effect->SetMatrix("mWVP", &matrix);
    effect->SetVector("tint", &tint);
    device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
  }
  effect->End();
  device->EndScene();
  device->SetStreamSource(0, nullptr, 0, 0);
  vertices->Release();
  effect->Release();
}

// The effect's two stages as plain GLSL, the matrix uploaded the way D3DX stores it.
GLuint DirectProgram() {
  GLuint program = glCreateProgram();
  GLuint vertex = CompileGlStage(GL_VERTEX_SHADER,
                                 "#version 330 core\nlayout(location = 0) in vec3 p;\nuniform mat4 mWVP;\n"
                                 "void main() { gl_Position = mWVP * vec4(p, 1.0); }\n",
                                 "d3dx9_bench");
  GLuint fragment = CompileGlStage(
      GL_FRAGMENT_SHADER, "#version 330 core\nuniform vec4 tint;\nout vec4 colour;\nvoid main() { colour = tint; }\n",
      "d3dx9_bench");
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked ? program : 0;
}

void BM_GL_EffectUniformsAndDraw(benchmark::State& state) {
  EglTestContext context(64, 64);
  if (!context.ok()) return state.SkipWithError("no GL context");
  GLuint program = DirectProgram();
  if (!program) return state.SkipWithError("the GL program did not link");
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof kQuad, kQuad, GL_STATIC_DRAW);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof kQuad[0], nullptr);
  glEnableVertexAttribArray(0);
  glUseProgram(program);
  GLint matrixAt = glGetUniformLocation(program, "mWVP"), tintAt = glGetUniformLocation(program, "tint");
  const float tint[4] = {0, 1, 0, 1};
  size_t draw = 0;
  for (auto _ : state) {
    D3DXMATRIX matrix = MatrixFor(draw++);
    glUniformMatrix4fv(matrixAt, 1, GL_FALSE, &matrix._11);
    glUniform4fv(tintAt, 1, tint);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glFinish();
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &array);
  glDeleteProgram(program);
}

BENCHMARK(BM_D3D9_EffectUniformsAndDraw);
BENCHMARK(BM_GL_EffectUniformsAndDraw);

}  // namespace
