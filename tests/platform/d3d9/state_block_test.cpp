// State blocks: recorded, applied and captured.
#include "device_fixture.h"

namespace {

using StateBlockTest = DeviceTest;

// The odd starting value differs from what the callers expect, so a getter that writes nothing is
// noticed. EXPECT is used because ASSERT cannot return from a function that has a result.
DWORD RenderState(IDirect3DDevice9* device, D3DRENDERSTATETYPE state) {
  DWORD value = 0xDEADBEEF;
  EXPECT_EQ(device->GetRenderState(state, &value), D3D_OK);
  return value;
}

TEST_F(StateBlockTest, RecordingLeavesTheDeviceAloneAndApplySetsTheRecordedStates) {
  ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
  // The four calls cover three kinds of state, render, texture stage and sampler, each read back
  // after Apply through its own getter.
  device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
  device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
  // Alpha blending is off by default, so FALSE shows that the call made while recording did not
  // reach the device.
  EXPECT_EQ(RenderState(device, D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));

  ASSERT_EQ(block->Apply(), D3D_OK);
  EXPECT_EQ(RenderState(device, D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(TRUE));
  EXPECT_EQ(RenderState(device, D3DRS_SRCBLEND), static_cast<DWORD>(D3DBLEND_SRCALPHA));
  DWORD value = 0;
  device->GetTextureStageState(1, D3DTSS_COLOROP, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_MODULATE));
  // `value` still holds MODULATE from the read before, which differs from LINEAR, so a getter that
  // writes nothing would fail the check.
  device->GetSamplerState(0, D3DSAMP_MAGFILTER, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_LINEAR));
  block->Release();
}

TEST_F(StateBlockTest, CaptureRefreshesOnlyTheRecordedStates) {
  device->BeginStateBlock();
  // Only marks ZFUNC as part of the block; ALWAYS is replaced by the Capture below and never
  // applied.
  device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);

  device->SetRenderState(D3DRS_ZFUNC, D3DCMP_GREATER);
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  ASSERT_EQ(block->Capture(), D3D_OK);  // now holds GREATER
  // Moves both states away from what Capture saw. Apply must bring ZFUNC back from LESS to GREATER
  // and leave CULLMODE at CW.
  device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
  ASSERT_EQ(block->Apply(), D3D_OK);
  EXPECT_EQ(RenderState(device, D3DRS_ZFUNC), static_cast<DWORD>(D3DCMP_GREATER));
  EXPECT_EQ(RenderState(device, D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_CW));  // not recorded
  block->Release();
}

TEST_F(StateBlockTest, ARecordedTextureIsSetAgainByApplyAndHeldByTheBlock) {
  IDirect3DTexture9* texture = MakeTexture(4);
  device->BeginStateBlock();
  device->SetTexture(0, texture);
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
  // Zero is the program's count. The block still holds the texture, so Apply can bind it after
  // this.
  EXPECT_EQ(texture->Release(), 0u);
  block->Apply();
  IDirect3DBaseTexture9* bound = nullptr;
  ASSERT_EQ(device->GetTexture(0, &bound), D3D_OK);
  ASSERT_NE(bound, nullptr);
  D3DSURFACE_DESC desc;
  EXPECT_EQ(static_cast<IDirect3DTexture9*>(bound)->GetLevelDesc(0, &desc), D3D_OK);
  // The program's pointer was given up, so the texture is recognised by the width it was made
  // with.
  EXPECT_EQ(desc.Width, 4u);
  bound->Release();
  // The texture is still bound to stage 0 when the block goes; the SetTexture below takes away the
  // device's hold as well.
  block->Release();
  device->SetTexture(0, nullptr);
}

TEST_F(StateBlockTest, DefaultsAreTheDocumentedOnes) {
  struct Case {
    D3DRENDERSTATETYPE state;
    DWORD value;
  };
  const Case cases[] = {
      {D3DRS_ZENABLE, D3DZB_TRUE},  // the device has an automatic depth buffer
      {D3DRS_CULLMODE, D3DCULL_CCW},    {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},     {D3DRS_SRCBLEND, D3DBLEND_ONE},
      {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},    {D3DRS_LIGHTING, TRUE},
      {D3DRS_COLORWRITEENABLE, 0xF},    {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},   {D3DRS_ZWRITEENABLE, TRUE},
      {D3DRS_FILLMODE, D3DFILL_SOLID},  {D3DRS_STENCILMASK, 0xFFFFFFFF},     {D3DRS_CLIPPING, TRUE},
  };
  // Prints the number of the state on failure, as the table holds no names.
  for (const Case& c : cases) EXPECT_EQ(RenderState(device, c.state), c.value) << c.state;
  DWORD value = 0;
  device->GetTextureStageState(0, D3DTSS_COLOROP, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_MODULATE));
  // Stage 0 starts as MODULATE and later stages as DISABLE, so one stage of each sort is read.
  device->GetTextureStageState(1, D3DTSS_COLOROP, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_DISABLE));
  device->GetTextureStageState(0, D3DTSS_ALPHAOP, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_SELECTARG1));
  // Each stage defaults to the coordinate set of its own number. Stage 3 is read because stage 0
  // could not tell that rule from a plain zero.
  device->GetTextureStageState(3, D3DTSS_TEXCOORDINDEX, &value);
  EXPECT_EQ(value, 3u);
  device->GetSamplerState(2, D3DSAMP_ADDRESSU, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTADDRESS_WRAP));
  device->GetSamplerState(2, D3DSAMP_MINFILTER, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_POINT));
}

}  // namespace
