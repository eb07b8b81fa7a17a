// IDirect3DStateBlock9 as Direct3D documents it, case by case: when a block holds its device,
// the calls that are refused, and the world matrices it records, captures and applies.
#include <functional>

#include "device_fixture.h"
#include "reference_count.h"
#include "test_matrices.h"

namespace {

using StateBlockConformance = DeviceTest;

// True only if the read succeeds and all sixteen floats match bit for bit, so a failed
// GetTransform counts as a mismatch. `n` runs from 0 to 255.
bool WorldIs(IDirect3DDevice9* device, UINT n, const D3DMATRIX& expected) {
  D3DMATRIX m;
  return device->GetTransform(D3DTS_WORLDMATRIX(n), &m) == D3D_OK && SameMatrix(m, expected);
}

// ---- the device reference ------------------------------------------------------------------

TEST_F(StateBlockConformance, ARecordedBlockTakesItsDeviceReferenceAtEndStateBlock) {
  // The baseline for the whole test: unchanged while recording is open, one higher once
  // EndStateBlock makes the block, and back again after the block's last Release.
  const ULONG before = ReferenceCount(device);
  ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
  EXPECT_EQ(ReferenceCount(device), before);
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  EXPECT_EQ(ReferenceCount(device), before);
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
  EXPECT_EQ(ReferenceCount(device), before + 1);
  EXPECT_EQ(ReferenceCount(block), 1u);
  EXPECT_EQ(block->Release(), 0u);
  EXPECT_EQ(ReferenceCount(device), before);
}

TEST_F(StateBlockConformance, ACreatedBlockHoldsItsDeviceFromCreation) {
  const D3DSTATEBLOCKTYPE types[] = {D3DSBT_ALL};
  for (D3DSTATEBLOCKTYPE type : types) {
    SCOPED_TRACE(type);
    const ULONG before = ReferenceCount(device);
    IDirect3DStateBlock9* block = nullptr;
    ASSERT_EQ(device->CreateStateBlock(type, &block), D3D_OK);
    EXPECT_EQ(ReferenceCount(device), before + 1);
    IDirect3DDevice9* owner = nullptr;
    ASSERT_EQ(block->GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, device);
    // One reference is the block's and one came from GetDevice.
    EXPECT_EQ(ReferenceCount(device), before + 2);
    owner->Release();
    EXPECT_EQ(block->Release(), 0u);
    EXPECT_EQ(ReferenceCount(device), before);
  }
}

TEST_F(StateBlockConformance, ADeviceReleasedWhileRecordingGoesAwayWithTheRecording) {
  IDirect3DTexture9* texture = MakeTexture(4);
  ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
  device->SetTexture(0, texture);
  EXPECT_EQ(texture->Release(), 0u);  // the recording holds it, not the program
  // Zero with the recording still open: neither the recording nor the texture it holds may count
  // as a reference on the device, or it could never go away.
  EXPECT_EQ(device->Release(), 0u);
  device = nullptr;
  // Reaching zero shows that the device, on its way out, gave back its reference on the Direct3D
  // object.
  EXPECT_EQ(direct3d->Release(), 0u);
  direct3d = nullptr;
}

TEST_F(StateBlockConformance, TheRecordingCallsOutOfTurnAreInvalidCalls) {
  // Declared ahead of the table because the lambdas capture it by reference and write to it when
  // they run.
  IDirect3DStateBlock9* block = nullptr;
  struct Case {
    const char* name;
    std::function<HRESULT()> call;
    HRESULT expected;
  };
  // The rows are a script, not independent cases, and their order matters. The second row opens
  // the recording that the next three run into, and the refused EndStateBlock(nullptr) must leave
  // it open for the successful one after it.
  const Case cases[] = {
      {"EndStateBlock without BeginStateBlock", [&] { return device->EndStateBlock(&block); }, D3DERR_INVALIDCALL},
      {"BeginStateBlock", [&] { return device->BeginStateBlock(); }, D3D_OK},
      {"BeginStateBlock while recording", [&] { return device->BeginStateBlock(); }, D3DERR_INVALIDCALL},
      {"CreateStateBlock while recording", [&] { return device->CreateStateBlock(D3DSBT_ALL, &block); },
       D3DERR_INVALIDCALL},
      {"EndStateBlock with no result", [&] { return device->EndStateBlock(nullptr); }, D3DERR_INVALIDCALL},
      {"EndStateBlock", [&] { return device->EndStateBlock(&block); }, D3D_OK},
      {"EndStateBlock once more", [&] { return device->EndStateBlock(&block); }, D3DERR_INVALIDCALL},
      {"CreateStateBlock of an unknown type",
       [&] { return device->CreateStateBlock(static_cast<D3DSTATEBLOCKTYPE>(9), &block); }, D3DERR_INVALIDCALL},
      {"CreateStateBlock with no result", [&] { return device->CreateStateBlock(D3DSBT_ALL, nullptr); },
       D3DERR_INVALIDCALL},
  };
  IDirect3DStateBlock9* recorded = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.expected);
    // Keeps the first block produced, since a later refused call may clear `block`. Without this
    // copy the recorded block could not be released at the end.
    if (block && !recorded) recorded = block;
  }
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->Release(), 0u);
}

// ---- world matrices ------------------------------------------------------------------------

TEST_F(StateBlockConformance, ARecordedBlockAppliesTheWorldMatricesSetWhileRecording) {
  // Both ends of the range, a neighbour of the first and one far inside. Index 2 is left out on
  // purpose and checked at the end.
  const UINT recorded[] = {0, 1, 200, 255};
  ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
  for (UINT n : recorded) {
    // The index is the seed, so each slot gets its own matrix: slot 200 holds 200 to 215. A matrix
    // applied to the wrong slot would show.
    const D3DMATRIX m = Numbered(static_cast<float>(n));
    ASSERT_EQ(device->SetTransform(D3DTS_WORLDMATRIX(n), &m), D3D_OK);
  }
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
  for (UINT n : recorded) EXPECT_TRUE(WorldIs(device, n, Identity())) << n;  // recording leaves the device alone
  ASSERT_EQ(block->Apply(), D3D_OK);
  for (UINT n : recorded) EXPECT_TRUE(WorldIs(device, n, Numbered(static_cast<float>(n)))) << n;
  EXPECT_TRUE(WorldIs(device, 2, Identity()));
  EXPECT_EQ(block->Release(), 0u);
}

TEST_F(StateBlockConformance, CaptureRefreshesOnlyTheRecordedWorldMatrices) {
  ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
  // This value only marks matrix 3 as recorded; Capture replaces it before Apply is ever called.
  const D3DMATRIX first = Numbered(1);
  device->SetTransform(D3DTS_WORLDMATRIX(3), &first);
  IDirect3DStateBlock9* block = nullptr;
  ASSERT_EQ(device->EndStateBlock(&block), D3D_OK);
  const D3DMATRIX captured = Numbered(30), other = Numbered(40);
  device->SetTransform(D3DTS_WORLDMATRIX(3), &captured);
  device->SetTransform(D3DTS_WORLDMATRIX(4), &other);
  // Takes matrix 3 as it stands now, 30 to 45, and passes over matrix 4, which was not set while
  // recording.
  ASSERT_EQ(block->Capture(), D3D_OK);
  // Overwrites both slots, so that afterwards matrix 3 can only hold 30 to 45 again if Apply put
  // it there.
  const D3DMATRIX later = Numbered(50);
  device->SetTransform(D3DTS_WORLDMATRIX(3), &later);
  device->SetTransform(D3DTS_WORLDMATRIX(4), &later);
  ASSERT_EQ(block->Apply(), D3D_OK);
  EXPECT_TRUE(WorldIs(device, 3, captured));
  EXPECT_TRUE(WorldIs(device, 4, later));  // not recorded: untouched
  EXPECT_EQ(block->Release(), 0u);
}

TEST_F(StateBlockConformance, AnAllBlockCapturesAndAppliesEveryWorldMatrix) {
  // Neighbouring slots share fifteen values but in shifted places, so an exact comparison still
  // catches a block that is off by one.
  for (UINT n = 0; n < 256; ++n) {
    const D3DMATRIX m = Numbered(static_cast<float>(n));
    device->SetTransform(D3DTS_WORLDMATRIX(n), &m);
  }
  IDirect3DStateBlock9* block = nullptr;
  // A created block takes its values at creation, so the matrices have to be set before this call;
  // no Capture follows.
  ASSERT_EQ(device->CreateStateBlock(D3DSBT_ALL, &block), D3D_OK);
  const D3DMATRIX identity = Identity();
  // Wipes all 256 slots, so what is found after Apply can only come from the block.
  for (UINT n = 0; n < 256; ++n) device->SetTransform(D3DTS_WORLDMATRIX(n), &identity);
  ASSERT_EQ(block->Apply(), D3D_OK);
  // Counts the mismatches, so a general failure gives one message rather than 256.
  int wrong = 0;
  for (UINT n = 0; n < 256; ++n) wrong += WorldIs(device, n, Numbered(static_cast<float>(n))) ? 0 : 1;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(block->Release(), 0u);
}

}  // namespace
