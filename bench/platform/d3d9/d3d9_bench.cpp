// Per-call cost of the runtime's hot paths at 750 × 450, each beside the same work done
// directly in GL in the same run: small DrawPrimitive, DrawIndexedPrimitive and DrawPrimitiveUP
// batches, state-block Capture and Apply, and Present. Prints the runtime-to-GL ratio of each at the end.
#include <benchmark/benchmark.h>

#include <cstring>

#include "d3d9_scene.h"
#include "gl_scene.h"
#include "ratio_report.h"

namespace {

// A null result means the benchmark is already marked as skipped, so callers only have to return.
D3d9Scene* D3d9OrSkip(benchmark::State& state) {
  D3d9Scene* scene = D3d9Scene::Get();
  if (!scene) state.SkipWithError("no Direct3D device");
  return scene;
}

// GL calls act on the current context, and Get makes the scene's context current on every
// successful call. Each GL benchmark therefore goes through here before its first GL call.
GlScene* GlOrSkip(benchmark::State& state) {
  GlScene* scene = GlScene::Get();
  if (!scene) state.SkipWithError("no GL context");
  return scene;
}

// ---- a quad from a vertex buffer --------------------------------------------------------------
void BM_D3D9_DrawPrimitive(benchmark::State& state) {
  D3d9Scene* s = D3d9OrSkip(state);
  if (!s) return;
  // DrawPrimitiveUP leaves stream 0 unset in Direct3D 9, so binding the quad here keeps this
  // benchmark independent of what ran before it.
  s->device->SetStreamSource(0, s->quad, 0, sizeof(QuadVertex));
  s->device->BeginScene();
  // BeginScene and EndScene stay outside the loop, so the time is that of the draw call alone. Two
  // triangles use the buffer's six vertices.
  for (auto _ : state)
    if (s->device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2) != D3D_OK) state.SkipWithError("DrawPrimitive failed");
  s->device->EndScene();
}

void BM_GL_DrawPrimitive(benchmark::State& state) {
  GlScene* s = GlOrSkip(state);
  if (!s) return;
  glBindVertexArray(s->quadArray);
  for (auto _ : state) glDrawArrays(GL_TRIANGLES, 0, kQuadVertices);
  // Waits for the queued draws after timing has ended, so their work does not spill into the next
  // benchmark.
  glFinish();
}

// ---- the quad's four corners through six 16-bit indices ----------------------------------------
void BM_D3D9_DrawIndexedPrimitive(benchmark::State& state) {
  D3d9Scene* s = D3d9OrSkip(state);
  if (!s) return;
  s->device->SetStreamSource(0, s->corners, 0, sizeof(QuadVertex));
  s->device->SetIndices(s->indices);
  s->device->BeginScene();
  // The arguments after the primitive type are base vertex 0, lowest index 0, 4 vertices, first
  // index 0 and 2 triangles, which read all 6 indices.
  for (auto _ : state)
    if (s->device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, kIndexedQuadVertices, 0, 2) != D3D_OK)
      state.SkipWithError("DrawIndexedPrimitive failed");
  s->device->EndScene();
  // Puts back the stream that D3d9Scene::Get bound at creation, since the four-corner buffer is
  // too short for an unindexed draw of six vertices.
  s->device->SetStreamSource(0, s->quad, 0, sizeof(QuadVertex));
}

void BM_GL_DrawIndexedPrimitive(benchmark::State& state) {
  GlScene* s = GlOrSkip(state);
  if (!s) return;
  glBindVertexArray(s->indexedArray);
  // The null pointer is an offset of zero into the element buffer that the vertex array remembers,
  // not a client address.
  for (auto _ : state) glDrawElements(GL_TRIANGLES, kQuadIndices, GL_UNSIGNED_SHORT, nullptr);
  glFinish();
}

// ---- a quad from user memory ----------------------------------------------------------------
void BM_D3D9_DrawPrimitiveUP(benchmark::State& state) {
  D3d9Scene* s = D3d9OrSkip(state);
  if (!s) return;
  s->device->BeginScene();
  for (auto _ : state)
    if (s->device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, s->userQuad, sizeof(QuadVertex)) != D3D_OK)
      state.SkipWithError("DrawPrimitiveUP failed");
  s->device->EndScene();
}

void BM_GL_DrawPrimitiveUP(benchmark::State& state) {
  GlScene* s = GlOrSkip(state);
  if (!s) return;
  glBindVertexArray(s->streamArray);
  // The array buffer binding is not part of a vertex array, so glBufferData needs it set
  // separately.
  glBindBuffer(GL_ARRAY_BUFFER, s->stream);
  for (auto _ : state) {
    // Specifying the whole store again, 6 vertices of 28 bytes or 168 bytes, lets the driver hand
    // out new storage instead of waiting for draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, sizeof(s->userQuad), s->userQuad, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, kQuadVertices);
  }
  glFinish();
}

// ---- saving and restoring blend, depth, cull, alpha test and stage 0 --------------------------
void BM_D3D9_StateBlockCapture(benchmark::State& state) {
  D3d9Scene* s = D3d9OrSkip(state);
  if (!s) return;
  // Capture reads the device's present values for the states recorded in the block and leaves the
  // device as it was.
  for (auto _ : state)
    if (s->block->Capture() != D3D_OK) return state.SkipWithError("Capture failed");
}

void BM_GL_StateBlockCapture(benchmark::State& state) {
  GlScene* s = GlOrSkip(state);
  if (!s) return;
  GLint values[11];
  for (auto _ : state) {
    values[0] = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC_RGB, &values[1]);
    glGetIntegerv(GL_BLEND_DST_RGB, &values[2]);
    values[3] = glIsEnabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_DEPTH_WRITEMASK, &values[4]);
    values[5] = glIsEnabled(GL_CULL_FACE);
    glGetIntegerv(GL_CURRENT_PROGRAM, &values[6]);
    glGetUniformiv(s->program, s->alphaRefLocation, &values[7]);
    glGetSamplerParameteriv(s->sampler, GL_TEXTURE_MIN_FILTER, &values[8]);
    glGetSamplerParameteriv(s->sampler, GL_TEXTURE_MAG_FILTER, &values[9]);
    // This query reads the active texture unit, which is unit 0 because ApplyStates selected it.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &values[10]);
    benchmark::DoNotOptimize(values);
  }
}

void BM_D3D9_StateBlockApply(benchmark::State& state) {
  D3d9Scene* s = D3d9OrSkip(state);
  if (!s) return;
  for (auto _ : state)
    if (s->block->Apply() != D3D_OK) return state.SkipWithError("Apply failed");
}

void BM_GL_StateBlockApply(benchmark::State& state) {
  GlScene* s = GlOrSkip(state);
  if (!s) return;
  // The values equal those already set when the scene was made, so the loop measures the calls and
  // not a change of state.
  for (auto _ : state) s->ApplyStates();
}

// ---- a cleared 750 × 450 frame shown in the window ----------------------------------------------
void BM_D3D9_Present(benchmark::State& state) {
  D3d9Scene* s = D3d9OrSkip(state);
  if (!s) return;
  for (auto _ : state) {
    s->device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF203040, 1.0f, 0);
    if (s->device->Present(nullptr, nullptr, nullptr, nullptr) != D3D_OK) return state.SkipWithError("Present failed");
  }
}

// The floor for a headless present: clear, read the frame back and copy it where a window shows it.
void BM_GL_Present(benchmark::State& state) {
  GlScene* s = GlOrSkip(state);
  if (!s) return;
  // These are 0x20, 0x30 and 0x40 divided by 256. In 8 bits they round to 32, 48 and 64, the
  // colour the Direct3D side clears to.
  glClearColor(0.125f, 0.1875f, 0.25f, 1.0f);
  // A row takes 750 x 4 = 3000 bytes, a multiple of 4, so rows are packed without padding and fit
  // the frame vector exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Reading into client memory has to wait for the clear to finish, so the rendering is part of
    // the measured time.
    glReadPixels(0, 0, kFrameWidth, kFrameHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, s->frame.data());
    std::memcpy(s->window.data(), s->frame.data(), s->frame.size() * sizeof(uint32_t));
    benchmark::ClobberMemory();
  }
}

// Benchmarks run in the order of registration by default, so the two halves of a pair run next to
// each other.
BENCHMARK(BM_D3D9_DrawPrimitive);
BENCHMARK(BM_GL_DrawPrimitive);
BENCHMARK(BM_D3D9_DrawIndexedPrimitive);
BENCHMARK(BM_GL_DrawIndexedPrimitive);
BENCHMARK(BM_D3D9_DrawPrimitiveUP);
BENCHMARK(BM_GL_DrawPrimitiveUP);
BENCHMARK(BM_D3D9_StateBlockCapture);
BENCHMARK(BM_GL_StateBlockCapture);
BENCHMARK(BM_D3D9_StateBlockApply);
BENCHMARK(BM_GL_StateBlockApply);
BENCHMARK(BM_D3D9_Present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GL_Present)->Unit(benchmark::kMicrosecond);

}  // namespace

// The scene holds raw interface pointers that its destructor does not release, so the runner is
// given the function that does.
int main(int argc, char** argv) { return RunBenchmarksWithRatios(argc, argv, D3d9Scene::Release); }
