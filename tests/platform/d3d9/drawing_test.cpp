// Pixels drawn by the fixed function on real Mesa GL, read back from the back buffer.
#include <cstdlib>

#include "device_fixture.h"

namespace {

class DrawingTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
  }
  // ASSERT_EQ returns only from this helper, so after a failure here the calling test still runs
  // on to its read-back.
  void EndScene() { ASSERT_EQ(device->EndScene(), D3D_OK); }
};

TEST_F(DrawingTest, ClearFillsTheTargetWithTheColourAndRectanglesOnlyTheirArea) {
  // The right and bottom of a D3DRECT are exclusive: this one covers x 4..9 and y 6..8. So (9, 8)
  // is its last pixel, while (10, 8) and (9, 9) keep the first clear's colour.
  const D3DRECT rect = {4, 6, 10, 9};
  ASSERT_EQ(device->Clear(1, &rect, D3DCLEAR_TARGET, 0x00ABCDEF, 1.0f, 0), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  EXPECT_EQ(At(pixels, 0, 0), 0x102030u);
  EXPECT_EQ(At(pixels, 4, 6), 0xABCDEFu);
  EXPECT_EQ(At(pixels, 9, 8), 0xABCDEFu);
  EXPECT_EQ(At(pixels, 10, 8), 0x102030u);
  EXPECT_EQ(At(pixels, 9, 9), 0x102030u);
  EXPECT_EQ(At(pixels, 3, 6), 0x102030u);
}

TEST_F(DrawingTest, PointSampledPretransformedQuadMapsTexelsToPixelsOneToOne) {
  IDirect3DTexture9* texture = MakeTexture(8);
  device->SetTexture(0, texture);
  // Taking the texture argument alone leaves the vertex colour out, so a pixel can be compared
  // with its texel exactly.
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  // Eight texels over eight pixels: texel (0, 0) must land on pixel (10, 20) and texel (7, 7) on
  // (17, 27). A sampling position half a pixel off could pick the neighbouring texel.
  ASSERT_EQ(DrawQuad(10, 20, 8, 8, 0xFFFFFFFF), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  for (UINT y = 0; y < 8; ++y)
    for (UINT x = 0; x < 8; ++x) EXPECT_EQ(At(pixels, 10 + x, 20 + y), Texel(x, y) & 0xFFFFFF) << x << "," << y;
  // The four pixels just outside the left, right, top and bottom edges show that the quad has not
  // grown or moved.
  EXPECT_EQ(At(pixels, 9, 20), 0x102030u);
  EXPECT_EQ(At(pixels, 18, 27), 0x102030u);
  EXPECT_EQ(At(pixels, 10, 19), 0x102030u);
  EXPECT_EQ(At(pixels, 10, 28), 0x102030u);
  // The device holds a reference to a bound texture, so it is unbound before the test gives up its
  // own.
  device->SetTexture(0, nullptr);
  texture->Release();
}

TEST_F(DrawingTest, ModulateMultipliesTheTextureByTheDiffuseColour) {
  IDirect3DTexture9* texture = MakeTexture(4, D3DPOOL_MANAGED, [](UINT, UINT) -> D3DCOLOR { return 0xFFFF8040; });
  device->SetTexture(0, texture);  // the default stage 0 is TEXTURE × DIFFUSE
  // Per channel the result is texel × diffuse / 255: red FF × 80 gives 80, green 80 × FF gives 80,
  // blue 40 × 00 gives 0. Red and green each have full value on a different side, so using just
  // one of the two inputs would fail.
  ASSERT_EQ(DrawQuad(0, 0, 16, 16, 0xFF80FF00), D3D_OK);
  EndScene();
  const uint32_t pixel = At(ReadBack(), 8, 8);
  // One step of tolerance allows for rounding in the multiplication; a product with zero has none,
  // so blue is compared exactly.
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 0x80, 1);
  EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), 0x80, 1);
  EXPECT_EQ(pixel & 0xFF, 0u);
  device->SetTexture(0, nullptr);
  texture->Release();
}

TEST_F(DrawingTest, AlphaTestGreaterEqualAgainstEightKeepsAlphaEightAndDropsSeven) {
  device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
  device->SetRenderState(D3DRS_ALPHAREF, 0x08);
  // A pixel passes when its alpha is greater than or equal to the reference: 7 fails, 8 passes by
  // equality and 9 passes outright.
  device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  // No texture is bound here, so the alpha under test has to come from the vertex colour.
  device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  // The top byte of each colour is its alpha: 7, 8 and 9 for the red, green and blue quads, which
  // stand side by side.
  ASSERT_EQ(DrawQuad(0, 0, 8, 8, 0x07FF0000), D3D_OK);
  ASSERT_EQ(DrawQuad(8, 0, 8, 8, 0x0800FF00), D3D_OK);
  ASSERT_EQ(DrawQuad(16, 0, 8, 8, 0x090000FF), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  EXPECT_EQ(At(pixels, 4, 4), 0x102030u);
  // Blending is not enabled, so a pixel that passes is written at full strength although its alpha
  // is nearly zero.
  EXPECT_EQ(At(pixels, 12, 4), 0x00FF00u);
  EXPECT_EQ(At(pixels, 20, 4), 0x0000FFu);
}

TEST_F(DrawingTest, SourceAlphaBlendingMixesWithinOnePerChannel) {
  device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  // Source × alpha + destination × (1 - alpha), where the destination is the colour that SetUp
  // cleared to.
  device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  ASSERT_EQ(DrawQuad(0, 0, 8, 8, 0x40F08010), D3D_OK);  // alpha 64/255 over 0x102030
  EndScene();
  const uint32_t pixel = At(ReadBack(), 3, 3);
  const double a = 64.0 / 255.0;
  // Adding 0.5 before the cast truncates rounds to the nearest integer. Red is 240 × 0.251 + 16 ×
  // 0.749 = 72.2, so 72; green comes to 56 and blue to 40.
  const int expected[3] = {static_cast<int>(0xF0 * a + 0x10 * (1 - a) + 0.5),
                           static_cast<int>(0x80 * a + 0x20 * (1 - a) + 0.5),
                           static_cast<int>(0x10 * a + 0x30 * (1 - a) + 0.5)};
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), expected[0], 1);
  EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), expected[1], 1);
  EXPECT_NEAR(static_cast<int>(pixel & 0xFF), expected[2], 1);
}

TEST_F(DrawingTest, DepthTestKeepsTheNearerQuadWhicheverComesSecond) {
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  // The near quad goes first in this pair, so only the depth test can keep the later green one out
  // of the shared columns 8..15. SetUp's clear to depth 1.0 lets the first quad of each pair pass.
  ASSERT_EQ(DrawQuad(0, 0, 16, 16, 0xFFFF0000, 0.25f), D3D_OK);
  ASSERT_EQ(DrawQuad(8, 0, 16, 16, 0xFF00FF00, 0.75f), D3D_OK);   // behind: hidden where they overlap
  // The same layout 20 rows lower with the order turned round: the far quad first, then the near
  // one over it.
  ASSERT_EQ(DrawQuad(0, 20, 16, 16, 0xFF0000FF, 0.75f), D3D_OK);
  ASSERT_EQ(DrawQuad(8, 20, 16, 16, 0xFFFFFF00, 0.25f), D3D_OK);  // in front: covers
  EndScene();
  const auto pixels = ReadBack();
  EXPECT_EQ(At(pixels, 12, 8), 0xFF0000u);
  // Outside the overlap the far quad must be visible, which proves that it was drawn and lost only
  // where something nearer stood.
  EXPECT_EQ(At(pixels, 20, 8), 0x00FF00u);
  EXPECT_EQ(At(pixels, 12, 28), 0xFFFF00u);
  EXPECT_EQ(At(pixels, 4, 28), 0x0000FFu);
}

TEST_F(DrawingTest, DefaultCullingDropsCounterClockwiseTrianglesAndKeepsClockwiseOnes) {
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device->SetFVF(kTlFvf);
  // With y growing downwards, going right and then down to the left is clockwise. The other
  // triangles go down first and then up to the right, which is counter-clockwise.
  const TlVertex clockwise[3] = {{0, 0, 0.5f, 1, 0xFFFF0000, 0, 0}, {20, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                                 {0, 20, 0.5f, 1, 0xFFFF0000, 0, 0}};
  const TlVertex counterClockwise[3] = {{30, 0, 0.5f, 1, 0xFF00FF00, 0, 0}, {30, 20, 0.5f, 1, 0xFF00FF00, 0, 0},
                                        {50, 0, 0.5f, 1, 0xFF00FF00, 0, 0}};
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, clockwise, sizeof(TlVertex)), D3D_OK);
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, counterClockwise, sizeof(TlVertex)), D3D_OK);
  // The last triangle has the winding of the dropped one, 25 rows lower. It appears once culling
  // is off, so the green one was missing because of its winding and not its shape.
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  const TlVertex counterClockwiseLow[3] = {{30, 25, 0.5f, 1, 0xFF0000FF, 0, 0}, {30, 45, 0.5f, 1, 0xFF0000FF, 0, 0},
                                           {50, 25, 0.5f, 1, 0xFF0000FF, 0, 0}};
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, counterClockwiseLow, sizeof(TlVertex)), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  EXPECT_EQ(At(pixels, 4, 4), 0xFF0000u);
  EXPECT_EQ(At(pixels, 34, 4), 0x102030u);
  EXPECT_EQ(At(pixels, 34, 29), 0x0000FFu);
}

TEST_F(DrawingTest, IndexedDrawFromManagedBuffersUsesTheBaseVertex) {
  IDirect3DVertexBuffer9* vertices = nullptr;
  IDirect3DIndexBuffer9* indices = nullptr;
  // Room for two quads of four vertices, so that a base vertex of 4 selects the second.
  ASSERT_EQ(device->CreateVertexBuffer(8 * sizeof(TlVertex), D3DUSAGE_WRITEONLY, kTlFvf, D3DPOOL_MANAGED, &vertices,
                                       nullptr),
            D3D_OK);
  ASSERT_EQ(device->CreateIndexBuffer(6 * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr),
            D3D_OK);
  void* data = nullptr;
  // Offset 0 with size 0 locks the whole buffer.
  ASSERT_EQ(vertices->Lock(0, 0, &data, 0), D3D_OK);
  auto* v = static_cast<TlVertex*>(data);
  Quad(v, 0, 0, 4, 4, 0xFFFF0000);       // vertices 0-3: a quad that is not drawn
  Quad(v + 4, 20, 10, 6, 6, 0xFF00FFFF);  // vertices 4-7
  ASSERT_EQ(vertices->Unlock(), D3D_OK);
  ASSERT_EQ(indices->Lock(0, 0, &data, 0), D3D_OK);
  // Two triangles that share the diagonal 0-2. The indices count from the base vertex, not from
  // the start of the buffer.
  const WORD list[6] = {0, 1, 2, 0, 2, 3};
  std::memcpy(data, list, sizeof list);
  ASSERT_EQ(indices->Unlock(), D3D_OK);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device->SetFVF(kTlFvf);
  device->SetStreamSource(0, vertices, 0, sizeof(TlVertex));
  device->SetIndices(indices);
  // The arguments after the type are base vertex 4, lowest index 0, 4 vertices, start index 0 and
  // 2 triangles. Index 0 therefore reads vertex 4, and index 3 reads vertex 7.
  ASSERT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 4, 0, 4, 0, 2), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  // If the base vertex were ignored, the red quad would cover this pixel and the cyan one would be
  // absent.
  EXPECT_EQ(At(pixels, 1, 1), 0x102030u);
  EXPECT_EQ(At(pixels, 20, 10), 0x00FFFFu);
  // The quad spans x 20..25 and y 10..15, so this is its last pixel and (26, 15) is the first
  // beyond it.
  EXPECT_EQ(At(pixels, 25, 15), 0x00FFFFu);
  EXPECT_EQ(At(pixels, 26, 15), 0x102030u);
  // The device references bound buffers too, so both are unbound before their release.
  device->SetStreamSource(0, nullptr, 0, 0);
  device->SetIndices(nullptr);
  vertices->Release();
  indices->Release();
}

TEST_F(DrawingTest, TransformedPositionsFollowTheViewportWithPixelCentresOnIntegers) {
  // XYZ vertices through identity transforms: clip space -1..1 covers the whole viewport.
  struct Vertex {
    float x, y, z;
    D3DCOLOR color;
  };
  // The viewport spans x 16..47 and y 8..23. Clip x maps to 16 + (x + 1) × 16, so -1 gives 16 and
  // 0 gives 32; clip y maps to 8 + (1 - y) × 8, so 1 gives 8 and 0 gives 16.
  const D3DVIEWPORT9 viewport = {16, 8, 32, 16, 0.0f, 1.0f};
  ASSERT_EQ(device->SetViewport(&viewport), D3D_OK);
  // Lighting is on by default and would replace the vertex colour with a lit one; these vertices
  // have no normals.
  device->SetRenderState(D3DRS_LIGHTING, FALSE);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
  // The top-left quarter of the viewport, clockwise: x from -1 to 0, y from 1 down to 0.
  const Vertex quad[4] = {{-1, 1, 0.5f, 0xFFFF00FF}, {0, 1, 0.5f, 0xFFFF00FF}, {0, 0, 0.5f, 0xFFFF00FF},
                          {-1, 0, 0.5f, 0xFFFF00FF}};
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad, sizeof(Vertex)), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  // With Direct3D's rule the quarter covers pixels 16..31 × 8..15 exactly.
  EXPECT_EQ(At(pixels, 16, 8), 0xFF00FFu);
  // The quad's edges run exactly through pixel centres. The top-left rule gives column 16 and row
  // 8 to the quad and leaves out column 32 and row 16.
  EXPECT_EQ(At(pixels, 31, 15), 0xFF00FFu);
  EXPECT_EQ(At(pixels, 32, 15), 0x102030u);
  EXPECT_EQ(At(pixels, 31, 16), 0x102030u);
  EXPECT_EQ(At(pixels, 15, 8), 0x102030u);
  EXPECT_EQ(At(pixels, 16, 7), 0x102030u);
}

TEST_F(DrawingTest, LinearFilteringAveragesNeighbouringTexelsAndWrapAddressingRepeats) {
  // The left column is black and the right one white in both rows, so only u decides the colour.
  IDirect3DTexture9* texture =
      MakeTexture(2, D3DPOOL_MANAGED, [](UINT x, UINT) -> D3DCOLOR { return x ? 0xFFFFFFFF : 0xFF000000; });
  device->SetTexture(0, texture);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  // Both filters are set, so the result does not depend on whether the sampler treats the quad as
  // magnified or minified.
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
  device->SetFVF(kTlFvf);
  // u = 0.5 falls between the texel centres (0.25 and 0.75): half of each.
  const TlVertex between[4] = {{-0.5f, -0.5f, 0.5f, 1, 0, 0.5f, 0.25f}, {3.5f, -0.5f, 0.5f, 1, 0, 0.5f, 0.25f},
                               {3.5f, 3.5f, 0.5f, 1, 0, 0.5f, 0.25f}, {-0.5f, 3.5f, 0.5f, 1, 0, 0.5f, 0.25f}};
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, between, sizeof(TlVertex)), D3D_OK);
  // Point sampling returns one texel unmixed, so the two addressing checks can compare exact
  // colours.
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
  // u = 1.75 wraps to 0.75 (white); clamped it would read the edge texel, also white, so use 1.25.
  TlVertex wrapped[4];
  Quad(wrapped, 8, 0, 4, 4, 0);
  // The same u and v at all four corners make the whole quad sample a single place in the texture.
  for (TlVertex& v : wrapped) v.u = 1.25f, v.v = 0.25f;
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, wrapped, sizeof(TlVertex)), D3D_OK);
  // Only the addressing of u changes between the two quads, so the change from black to white
  // comes from it alone.
  device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
  Quad(wrapped, 16, 0, 4, 4, 0);
  for (TlVertex& v : wrapped) v.u = 1.25f, v.v = 0.25f;
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, wrapped, sizeof(TlVertex)), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  // Half of black and white is 127.5, so about 0x80, with two steps allowed for the filter's
  // precision.
  EXPECT_NEAR(static_cast<int>(At(pixels, 1, 1) & 0xFF), 0x80, 2);
  EXPECT_EQ(At(pixels, 9, 1), 0x000000u);   // wrapped to u 0.25: the black texel
  EXPECT_EQ(At(pixels, 17, 1), 0xFFFFFFu);  // clamped to the white edge
  device->SetTexture(0, nullptr);
  texture->Release();
}

TEST_F(DrawingTest, ColourWriteMaskAndWireframeFillAreHonoured) {
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  // Only red may be written: a white quad over 0x102030 must leave 0xFF2030, with the cleared
  // green and blue intact.
  device->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_RED);
  ASSERT_EQ(DrawQuad(0, 0, 8, 8, 0xFFFFFFFF), D3D_OK);
  // All four channels are enabled again, or the wireframe lines below would come out without green
  // and blue.
  device->SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
  device->SetRenderState(D3DRS_FILLMODE, D3DFILL_WIREFRAME);
  ASSERT_EQ(DrawQuad(20, 20, 20, 20, 0xFFFFFFFF), D3D_OK);
  EndScene();
  const auto pixels = ReadBack();
  EXPECT_EQ(At(pixels, 4, 4), 0xFF2030u);
  // The point is also off both diagonals of the quad, so the edge shared by its two triangles
  // cannot cross it.
  EXPECT_EQ(At(pixels, 30, 24), 0x102030u);  // the inside of a wireframe quad stays clear
  // The border may rasterise to either of two neighbouring columns, so both are accepted.
  EXPECT_TRUE(At(pixels, 19, 30) == 0xFFFFFFu || At(pixels, 20, 30) == 0xFFFFFFu);  // its left edge is drawn
}

}  // namespace
