// Draws turn only changed Direct3D state into GL calls; these check that every change, and every
// change GL saw outside the draws, still reaches the next draw.
#include "device_fixture.h"

namespace {

constexpr D3DCOLOR kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

class DrawStateCacheTest : public DeviceTest {
 protected:
  IDirect3DTexture9* SolidTexture(D3DCOLOR colour) {
    colour_ = colour;
    return MakeTexture(4, D3DPOOL_MANAGED, [](UINT, UINT) { return colour_; });
  }

  // Stage 0 passes one argument through, colour and alpha.
  void SelectOnStage0(DWORD argument) {
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, argument);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, argument);
  }

  // Columns of 16 pixels, drawn left to right in a scene of their own.
  void DrawColumn(int column, D3DCOLOR diffuse = kWhite) {
    device->BeginScene();
    EXPECT_EQ(DrawQuad(static_cast<float>(column * 16), 8, 16, 16, diffuse), D3D_OK);
    device->EndScene();
  }

  // Writes the vertices into the buffer; a null buffer is made first, managed and that size.
  void Fill(IDirect3DVertexBuffer9** buffer, const void* vertices, UINT size) {
    if (!*buffer) {
      ASSERT_EQ(device->CreateVertexBuffer(size, 0, kTlFvf, D3DPOOL_MANAGED, buffer, nullptr), D3D_OK);
    }
    void* bits = nullptr;
    ASSERT_EQ((*buffer)->Lock(0, 0, &bits, 0), D3D_OK);
    std::memcpy(bits, vertices, size);
    (*buffer)->Unlock();
  }

  void ClearBlack() { device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0); }

  static uint32_t Rgb(D3DCOLOR colour) { return colour & 0xFFFFFF; }

  inline static D3DCOLOR colour_ = 0;
};

struct StateChange {
  const char* name;
  void (*prepare)(IDirect3DDevice9* device, IDirect3DTexture9* const textures[2]);
  void (*set)(IDirect3DDevice9* device, IDirect3DTexture9* const textures[2], int which);
  D3DCOLOR expected[2];  // the column's colour with the first and the second value
};

const StateChange kStateChanges[] = {
    {"texture factor",
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*) {
       d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
       d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
     },
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*, int which) {
       d->SetRenderState(D3DRS_TEXTUREFACTOR, which ? kGreen : kRed);
     },
     {kRed, kGreen}},
    {"colour write mask", [](IDirect3DDevice9*, IDirect3DTexture9* const*) {},
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*, int which) {
       d->SetRenderState(D3DRS_COLORWRITEENABLE, which ? D3DCOLORWRITEENABLE_RED : 0xF);
     },
     {kWhite, kRed}},
    {"blending that keeps the target",
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*) {
       d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
       d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
     },
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*, int which) { d->SetRenderState(D3DRS_ALPHABLENDENABLE, which); },
     {kWhite, 0}},
    {"texture",
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*) {
       d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
       d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
     },
     [](IDirect3DDevice9* d, IDirect3DTexture9* const* textures, int which) { d->SetTexture(0, textures[which]); },
     {kRed, kBlue}},
    {"texture or none",
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*) {
       d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
       d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
       d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
     },
     [](IDirect3DDevice9* d, IDirect3DTexture9* const* textures, int which) {
       d->SetTexture(0, which ? nullptr : textures[1]);  // no texture reads as opaque white
     },
     {kBlue, kWhite}},
    {"viewport",
     [](IDirect3DDevice9*, IDirect3DTexture9* const*) {},
     [](IDirect3DDevice9* d, IDirect3DTexture9* const*, int which) {
       // Pre-transformed positions are relative to the viewport: the second moves the quad away.
       const D3DVIEWPORT9 viewport = {which ? 40u : 0u, 0, which ? 24u : 64u, 48, 0, 1};
       d->SetViewport(&viewport);
     },
     {kWhite, 0}},
};

TEST_F(DrawStateCacheTest, AStateChangedAndSetBackBetweenDrawsReachesEachDraw) {
  IDirect3DTexture9* textures[2] = {SolidTexture(kRed), SolidTexture(kBlue)};
  for (const StateChange& change : kStateChanges) {
    SCOPED_TRACE(change.name);
    device->SetTexture(0, nullptr);
    change.prepare(device, textures);
    ClearBlack();
    for (int column = 0; column < 3; ++column) {
      change.set(device, textures, column % 2);
      DrawColumn(column);
    }
    const std::vector<uint32_t> pixels = ReadBack();
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(At(pixels, static_cast<UINT>(column * 16 + 8), 16), Rgb(change.expected[column % 2])) << "column " << column;
    change.set(device, textures, 0);
    SelectOnStage0(D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
  }
  for (IDirect3DTexture9* texture : textures) texture->Release();
}

// Each generated program keeps its own uniforms: a value changed while another program drew
// must reach the first one when it draws again.
TEST_F(DrawStateCacheTest, AProgramDrawingAgainGetsTheValuesSetWhileAnotherProgramDrew) {
  ClearBlack();
  SelectOnStage0(D3DTA_TFACTOR);
  device->SetRenderState(D3DRS_TEXTUREFACTOR, kRed);
  DrawColumn(0);
  SelectOnStage0(D3DTA_DIFFUSE);
  device->SetRenderState(D3DRS_TEXTUREFACTOR, kGreen);
  DrawColumn(1, kBlue);
  SelectOnStage0(D3DTA_TFACTOR);
  DrawColumn(2);
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 8, 16), Rgb(kRed));
  EXPECT_EQ(At(pixels, 24, 16), Rgb(kBlue));
  EXPECT_EQ(At(pixels, 40, 16), Rgb(kGreen));
}

// The device holds what is set on it; once it lets go, a new texture (GL may hand out the same
// name again) draws with its own texels.
TEST_F(DrawStateCacheTest, ATextureReleasedWhileBoundDrawsUntilReplacedAndItsSuccessorDrawsItsOwn) {
  SelectOnStage0(D3DTA_TEXTURE);
  ClearBlack();
  IDirect3DTexture9* first = SolidTexture(kRed);
  device->SetTexture(0, first);
  first->Release();
  DrawColumn(0);
  device->SetTexture(0, nullptr);
  IDirect3DTexture9* second = SolidTexture(kGreen);
  device->SetTexture(0, second);
  DrawColumn(1);
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 8, 16), Rgb(kRed));
  EXPECT_EQ(At(pixels, 24, 16), Rgb(kGreen));
  device->SetTexture(0, nullptr);
  second->Release();
}

// A clear sets GL's colour mask and scissor for itself, and an upload binds its texture on
// unit 0; neither changes Direct3D's state, so the next draw must set GL's again.
TEST_F(DrawStateCacheTest, GlStateChangedByAClearOrAnUploadIsSetAgainForTheNextDraw) {
  IDirect3DTexture9* red = SolidTexture(kRed);
  SelectOnStage0(D3DTA_TEXTURE);
  device->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_RED | D3DCOLORWRITEENABLE_GREEN);
  device->SetTexture(0, red);
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
  device->SetTexture(0, red);
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF0000FF, 1.0f, 0);
  DrawColumn(0);
  device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF0000FF, 1.0f, 0);  // all channels written
  IDirect3DTexture9* green = SolidTexture(kGreen);  // uploaded through unit 0
  ASSERT_EQ(block->Apply(), D3D_OK);                // sets what the device already holds
  DrawColumn(1);
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 24, 16), 0xFF00FFu) << "red texture, blue kept by the mask";
  EXPECT_EQ(At(pixels, 40, 16), 0x0000FFu) << "the clear";
  block->Release();
  green->Release();
  device->SetTexture(0, nullptr);
  red->Release();
}

// Draws from the streams and from user memory each read their own vertices, in any order and
// with vertex formats of different sizes.
TEST_F(DrawStateCacheTest, StreamAndUserPointerDrawsInTurnEachReadTheirOwnVertices) {
  struct ColourVertex {  // D3DFVF_XYZRHW | D3DFVF_DIFFUSE
    float x, y, z, rhw;
    D3DCOLOR color;
  };
  TlVertex textured[4];
  Quad(textured, 0, 8, 16, 16, kRed);
  IDirect3DVertexBuffer9* buffer = nullptr;
  ASSERT_NO_FATAL_FAILURE(Fill(&buffer, textured, sizeof textured));
  auto coloured = [](float x, D3DCOLOR colour, ColourVertex out[4]) {
    TlVertex corners[4];
    Quad(corners, x, 8, 16, 16, colour);
    for (int i = 0; i < 4; ++i) out[i] = {corners[i].x, corners[i].y, corners[i].z, corners[i].rhw, colour};
  };
  ColourVertex green[4], blue[4];
  coloured(16, kGreen, green);
  coloured(48, kBlue, blue);
  ClearBlack();
  device->BeginScene();
  device->SetFVF(kTlFvf);
  device->SetStreamSource(0, buffer, 0, sizeof(TlVertex));
  ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3D_OK);
  device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, green, sizeof(ColourVertex)), D3D_OK);
  ASSERT_EQ(DrawQuad(32, 8, 16, 16, kWhite), D3D_OK);  // user memory, the textured format
  device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, blue, sizeof(ColourVertex)), D3D_OK);
  device->SetFVF(kTlFvf);
  device->SetStreamSource(0, buffer, 0, sizeof(TlVertex));  // a user-pointer draw unsets stream 0
  textured[0].color = textured[1].color = textured[2].color = textured[3].color = kBlue;
  ASSERT_NO_FATAL_FAILURE(Fill(&buffer, textured, sizeof textured));
  ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3D_OK);
  device->EndScene();
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 8, 16), Rgb(kBlue)) << "the buffer's quad, drawn again with its new colour";
  EXPECT_EQ(At(pixels, 24, 16), Rgb(kGreen));
  EXPECT_EQ(At(pixels, 40, 16), Rgb(kWhite));
  EXPECT_EQ(At(pixels, 56, 16), Rgb(kBlue));
  device->SetStreamSource(0, nullptr, 0, 0);
  buffer->Release();
}

// Setting a stream or a format again as it is changes nothing; another offset into the same
// buffer, or another stride, is read from at the next draw.
TEST_F(DrawStateCacheTest, AStreamSetAgainDrawsAsBeforeAndAnotherOffsetOrStrideReadsFromThere) {
  TlVertex vertices[12];
  Quad(vertices, 0, 8, 16, 16, kRed);
  Quad(vertices + 4, 16, 8, 16, 16, kGreen);
  for (int i = 0; i < 4; ++i) {  // a blue quad in every other vertex of the last eight
    vertices[8 + i] = vertices[i];
    vertices[8 + i].x += 32;
    vertices[8 + i].color = kBlue;
  }
  // Read at twice the stride from vertex 8 on, the quad's corners are vertices 8, 10, 12 and 14.
  TlVertex spread[16];
  for (int i = 0; i < 8; ++i) spread[i] = vertices[i];
  for (int i = 0; i < 4; ++i) spread[8 + 2 * i] = spread[9 + 2 * i] = vertices[8 + i];
  IDirect3DVertexBuffer9* buffer = nullptr;
  ASSERT_NO_FATAL_FAILURE(Fill(&buffer, spread, sizeof spread));
  struct Step {
    UINT offset, stride;
  };
  const UINT stride = sizeof(TlVertex);
  ClearBlack();
  device->BeginScene();
  for (Step step : {Step{0, stride}, Step{0, stride}, Step{4 * stride, stride}, Step{8 * stride, 2 * stride}}) {
    device->SetFVF(kTlFvf);
    device->SetStreamSource(0, buffer, step.offset, step.stride);
    ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLEFAN, 0, 2), D3D_OK);
  }
  device->EndScene();
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 8, 16), Rgb(kRed));
  EXPECT_EQ(At(pixels, 24, 16), Rgb(kGreen)) << "the second quad, four vertices on";
  EXPECT_EQ(At(pixels, 40, 16), Rgb(kBlue)) << "the third quad, read at twice the stride";
  device->SetStreamSource(0, nullptr, 0, 0);
  buffer->Release();
}

// Two vertex formats of the same size: the second must not read through the first one's
// attribute pointers (its texture coordinates sit where the first had its colours).
TEST_F(DrawStateCacheTest, UserPointerDrawsOfTwoFormatsOfOneSizeEachReadTheirOwnElements) {
  struct TwoColours {  // D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR, 24 bytes
    float x, y, z, rhw;
    D3DCOLOR diffuse, specular;
  };
  struct Textured {  // D3DFVF_XYZRHW | D3DFVF_TEX1, 24 bytes
    float x, y, z, rhw, u, v;
  };
  static_assert(sizeof(TwoColours) == sizeof(Textured));
  TlVertex corners[4];
  Quad(corners, 0, 8, 16, 16, kGreen);
  TwoColours coloured[4];
  Textured textured[4];
  for (int i = 0; i < 4; ++i) {
    coloured[i] = {corners[i].x, corners[i].y, corners[i].z, 1, kGreen, 0};
    textured[i] = {corners[i].x + 16, corners[i].y, corners[i].z, 1, corners[i].u, corners[i].v};
  }
  IDirect3DTexture9* texture = MakeTexture(2);
  device->SetTexture(0, texture);
  device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  ClearBlack();
  device->BeginScene();
  device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR);
  SelectOnStage0(D3DTA_DIFFUSE);
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, coloured, sizeof(TwoColours)), D3D_OK);
  device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
  SelectOnStage0(D3DTA_TEXTURE);
  ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, textured, sizeof(Textured)), D3D_OK);
  device->EndScene();
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 8, 16), Rgb(kGreen));
  EXPECT_EQ(At(pixels, 20, 12), Rgb(Texel(0, 0)));
  EXPECT_EQ(At(pixels, 28, 20), Rgb(Texel(1, 1)));
  device->SetTexture(0, nullptr);
  texture->Release();
}

// Each device draws in its own GL context, whichever one the last call made current.
TEST_F(DrawStateCacheTest, DrawsOfTwoDevicesInTurnEachLandInTheirOwnBackBuffer) {
  IDirect3DDevice9* other = nullptr;
  ASSERT_EQ(CreateDevice(D3DDEVTYPE_HAL, &other), D3D_OK);
  ClearBlack();
  other->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
  DrawColumn(0, kRed);
  TlVertex quad[4];
  Quad(quad, 16, 8, 16, 16, kGreen);
  other->SetFVF(kTlFvf);
  other->BeginScene();
  ASSERT_EQ(other->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad, sizeof(TlVertex)), D3D_OK);
  other->EndScene();
  DrawColumn(2, kBlue);
  const std::vector<uint32_t> pixels = ReadBack();
  EXPECT_EQ(At(pixels, 8, 16), Rgb(kRed));
  EXPECT_EQ(At(pixels, 24, 16), 0u) << "the other device's quad";
  EXPECT_EQ(At(pixels, 40, 16), Rgb(kBlue));
  EXPECT_EQ(test_fixtures::ReadBackBuffer(other, kWidth, kHeight)[16 * kWidth + 24], Rgb(kGreen));
  EXPECT_EQ(other->Release(), 0u);
}

}  // namespace
