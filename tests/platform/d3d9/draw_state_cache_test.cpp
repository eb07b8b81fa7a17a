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
