// Direct3D 9, D3DX9 and DirectX error-library headers: binary layouts, documented values, the
// D3DX inline operators, and interfaces complete enough to be implemented by test doubles.
#include <d3d9.h>
#include <d3dx9.h>
#include <dxerr9.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace {

// True where pointers are 8 bytes wide. Checks on records that hold pointers or handles use it to
// choose between two expected offsets, so the same source can be built for 32-bit and 64-bit
// targets.
constexpr bool kLP64 = sizeof(void*) == 8;

// --- Layouts -------------------------------------------------------------------------------

// Pointer-free records: exactly as on 32-bit Windows.
static_assert(sizeof(D3DVECTOR) == 12);
static_assert(sizeof(D3DCOLORVALUE) == 16);
static_assert(sizeof(D3DRECT) == 16);
static_assert(sizeof(D3DMATRIX) == 64);
// Elements lie row by row, and names count from one: _43 is row 4, column 3, so its offset is (3 *
// 4 + 2) * 4 = 56.
static_assert(offsetof(D3DMATRIX, _11) == 0);
static_assert(offsetof(D3DMATRIX, _14) == 12);
static_assert(offsetof(D3DMATRIX, _21) == 16);
static_assert(offsetof(D3DMATRIX, _43) == 56);
static_assert(offsetof(D3DMATRIX, _44) == 60);
static_assert(sizeof(D3DVIEWPORT9) == 24);
// Four 4-byte fields come before the depth range, which puts MinZ at 16; MinZ and MaxZ then bring
// the size to 24.
static_assert(offsetof(D3DVIEWPORT9, MinZ) == 16);
// Four 16-byte colours plus one float: 64 + 4 = 68.
static_assert(sizeof(D3DMATERIAL9) == 68);
static_assert(sizeof(D3DLIGHT9) == 104);
// The 4-byte light type and three 16-byte colours precede the position: 4 + 48 = 52.
static_assert(offsetof(D3DLIGHT9, Position) == 52);
static_assert(sizeof(D3DDISPLAYMODE) == 16);
static_assert(offsetof(D3DDISPLAYMODE, Format) == 12);
static_assert(sizeof(D3DSURFACE_DESC) == 32);
static_assert(offsetof(D3DSURFACE_DESC, Width) == 24);
static_assert(sizeof(D3DVERTEXBUFFER_DESC) == 24);
static_assert(sizeof(D3DINDEXBUFFER_DESC) == 20);
static_assert(sizeof(D3DVOLUME_DESC) == 28);
static_assert(sizeof(D3DBOX) == 24);
static_assert(sizeof(D3DRASTER_STATUS) == 8);
// Three channels of 256 entries, 2 bytes each, which makes 1536 bytes.
static_assert(sizeof(D3DGAMMARAMP) == 3 * 256 * 2);
static_assert(sizeof(D3DCLIPSTATUS9) == 8);
static_assert(sizeof(D3DRECTPATCH_INFO) == 28);
static_assert(sizeof(D3DTRIPATCH_INFO) == 16);
// These enumerations are fields of the records above, so one of any other width would shift
// whatever follows it.
static_assert(sizeof(D3DFORMAT) == 4 && sizeof(D3DRENDERSTATETYPE) == 4 && sizeof(D3DPOOL) == 4);

// Two 16-bit fields followed by four single bytes: 2 + 2 + 4 = 8, with no padding. Vertex
// declarations are arrays of this record, so its size is also the step from one element to the
// next.
static_assert(sizeof(D3DVERTEXELEMENT9) == 8);
static_assert(offsetof(D3DVERTEXELEMENT9, Offset) == 2);
static_assert(offsetof(D3DVERTEXELEMENT9, Type) == 4);
static_assert(offsetof(D3DVERTEXELEMENT9, UsageIndex) == 7);

static_assert(sizeof(D3DVSHADERCAPS2_0) == 16);
// One 4-byte field longer than the vertex shader record; the PS20Caps offsets below depend on this
// difference.
static_assert(sizeof(D3DPSHADERCAPS2_0) == 20);

// D3DCAPS9 is pointer-free: every offset is the 32-bit Windows one.
static_assert(sizeof(D3DCAPS9) == 304);
// The offsets are sampled along the record. A missing, extra or wrongly sized field moves
// everything after it, so the first assertion that fails shows between which two fields the
// mistake lies.
static_assert(offsetof(D3DCAPS9, AdapterOrdinal) == 4);
static_assert(offsetof(D3DCAPS9, Caps) == 8);
static_assert(offsetof(D3DCAPS9, PresentationIntervals) == 20);
static_assert(offsetof(D3DCAPS9, CursorCaps) == 24);
static_assert(offsetof(D3DCAPS9, DevCaps) == 28);
static_assert(offsetof(D3DCAPS9, PrimitiveMiscCaps) == 32);
static_assert(offsetof(D3DCAPS9, TextureCaps) == 60);
static_assert(offsetof(D3DCAPS9, LineCaps) == 84);
static_assert(offsetof(D3DCAPS9, MaxTextureWidth) == 88);
static_assert(offsetof(D3DCAPS9, MaxTextureHeight) == 92);
// Six 4-byte limits start at MaxTextureWidth, so this field sits at 88 + 6 * 4 = 112.
static_assert(offsetof(D3DCAPS9, MaxVertexW) == 112);
static_assert(offsetof(D3DCAPS9, StencilCaps) == 136);
static_assert(offsetof(D3DCAPS9, MaxSimultaneousTextures) == 152);
static_assert(offsetof(D3DCAPS9, VertexProcessingCaps) == 156);
static_assert(offsetof(D3DCAPS9, MaxPointSize) == 176);
static_assert(offsetof(D3DCAPS9, VertexShaderVersion) == 196);
static_assert(offsetof(D3DCAPS9, MaxVertexShaderConst) == 200);
static_assert(offsetof(D3DCAPS9, PixelShaderVersion) == 204);
static_assert(offsetof(D3DCAPS9, DevCaps2) == 212);
static_assert(offsetof(D3DCAPS9, MasterAdapterOrdinal) == 224);
static_assert(offsetof(D3DCAPS9, DeclTypes) == 236);
static_assert(offsetof(D3DCAPS9, StretchRectFilterCaps) == 244);
// The nested records follow each other directly: 248 + 16 = 264 for PS20Caps, then 264 + 20 = 284
// for VertexTextureFilterCaps. A change in either nested size breaks the offsets after it.
static_assert(offsetof(D3DCAPS9, VS20Caps) == 248);
static_assert(offsetof(D3DCAPS9, PS20Caps) == 264);
static_assert(offsetof(D3DCAPS9, VertexTextureFilterCaps) == 284);
static_assert(offsetof(D3DCAPS9, MaxPixelShader30InstructionSlots) == 300);

// D3DADAPTER_IDENTIFIER9: three strings, then an 8-byte-aligned LARGE_INTEGER.
static_assert(MAX_DEVICE_IDENTIFIER_STRING == 512);
static_assert(offsetof(D3DADAPTER_IDENTIFIER9, Description) == 512);
static_assert(offsetof(D3DADAPTER_IDENTIFIER9, DeviceName) == 1024);
// DeviceName takes 32 bytes, 1024 to 1056. Since 1056 is a multiple of 8, the 8-byte version
// number needs no padding before it.
static_assert(offsetof(D3DADAPTER_IDENTIFIER9, DriverVersion) == 1056);
static_assert(offsetof(D3DADAPTER_IDENTIFIER9, VendorId) == 1064);
// Four 4-byte identifiers fill 1064 to 1080, and the 16-byte GUID then ends at 1096.
static_assert(offsetof(D3DADAPTER_IDENTIFIER9, DeviceIdentifier) == 1080);
static_assert(offsetof(D3DADAPTER_IDENTIFIER9, WHQLLevel) == 1096);
// The last field ends at 1100; the 8-byte alignment of DriverVersion rounds the size up to 1104.
static_assert(sizeof(D3DADAPTER_IDENTIFIER9) == 1104);

// Records with pointers or handles: Windows' order with natural alignment.
static_assert(sizeof(D3DLOCKED_RECT) == 2 * sizeof(void*));
static_assert(offsetof(D3DLOCKED_RECT, Pitch) == 0);
// Pitch is 4 bytes, so on a 64-bit build 4 bytes of padding come before the pointer, and the
// record takes 16 bytes instead of 8.
static_assert(offsetof(D3DLOCKED_RECT, pBits) == sizeof(void*));
static_assert(offsetof(D3DLOCKED_BOX, SlicePitch) == 4);
// Two 4-byte pitches already fill 8 bytes, so the pointer lands here without padding whichever
// pointer size is used.
static_assert(offsetof(D3DLOCKED_BOX, pBits) == 8);
static_assert(offsetof(D3DPRESENT_PARAMETERS, BackBufferFormat) == 8);
static_assert(offsetof(D3DPRESENT_PARAMETERS, MultiSampleType) == 16);
static_assert(offsetof(D3DPRESENT_PARAMETERS, SwapEffect) == 24);
// Seven 4-byte fields end at 28. A 4-byte handle fits there at once, while an 8-byte handle must
// move up to 32.
static_assert(offsetof(D3DPRESENT_PARAMETERS, hDeviceWindow) == (kLP64 ? 32 : 28));
// The handle and five 4-byte fields lie between: 28 + 4 + 20 = 52 with 4-byte handles, 32 + 8 + 20
// = 60 with 8-byte ones.
static_assert(offsetof(D3DPRESENT_PARAMETERS, PresentationInterval) == (kLP64 ? 60 : 52));
static_assert(sizeof(D3DPRESENT_PARAMETERS) == (kLP64 ? 64 : 56));

// D3DX types add no data to the Direct3D ones and stay trivially copyable.
static_assert(sizeof(D3DXMATRIX) == 64);
static_assert(sizeof(D3DXVECTOR2) == 8);
static_assert(sizeof(D3DXVECTOR3) == 12);
static_assert(sizeof(D3DXVECTOR4) == 16);
static_assert(sizeof(D3DXQUATERNION) == 16);
static_assert(sizeof(D3DXPLANE) == 16);
static_assert(sizeof(D3DXCOLOR) == 16);
// Trivial copying allows these values to be moved as raw bytes. The trivial default constructor
// also means that a matrix declared without an initializer holds indeterminate values until
// something fills it.
static_assert(std::is_trivially_copyable_v<D3DXMATRIX> && std::is_trivially_default_constructible_v<D3DXMATRIX>);
static_assert(std::is_trivially_copyable_v<D3DXVECTOR3> && std::is_trivially_copyable_v<D3DXVECTOR4>);
// Inheritance lets a D3DX matrix or vector be passed by pointer where the plain Direct3D type is
// expected, with no conversion or copy.
static_assert(std::is_base_of_v<D3DMATRIX, D3DXMATRIX> && std::is_base_of_v<D3DVECTOR, D3DXVECTOR3>);
static_assert(sizeof(D3DXIMAGE_INFO) == 28);
// Two pointers and nine 4-byte fields: 8 + 36 = 44 on a 32-bit build. On a 64-bit build 16 + 36 =
// 52, which is padded to 56 so that the pointers stay aligned in arrays.
static_assert(sizeof(D3DXPARAMETER_DESC) == 2 * sizeof(void*) + 9 * 4 + (kLP64 ? 4 : 0));

// --- Documented values ---------------------------------------------------------------------

static_assert(D3D_SDK_VERSION == 31);

static_assert(D3DFMT_UNKNOWN == 0);
static_assert(D3DFMT_R8G8B8 == 20 && D3DFMT_A8R8G8B8 == 21 && D3DFMT_X8R8G8B8 == 22 && D3DFMT_R5G6B5 == 23);
static_assert(D3DFMT_X1R5G5B5 == 24 && D3DFMT_A1R5G5B5 == 25 && D3DFMT_A4R4G4B4 == 26);
static_assert(D3DFMT_A2B10G10R10 == 31 && D3DFMT_A2R10G10B10 == 35 && D3DFMT_A16B16G16R16 == 36);
static_assert(D3DFMT_A8P8 == 40 && D3DFMT_P8 == 41 && D3DFMT_L8 == 50 && D3DFMT_V8U8 == 60);
static_assert(D3DFMT_A2W10V10U10 == 67);
static_assert(D3DFMT_D16_LOCKABLE == 70 && D3DFMT_D32 == 71 && D3DFMT_D15S1 == 73 && D3DFMT_D24S8 == 75);
static_assert(D3DFMT_D24X8 == 77 && D3DFMT_D24X4S4 == 79 && D3DFMT_D16 == 80 && D3DFMT_L16 == 81);
static_assert(D3DFMT_D32F_LOCKABLE == 82 && D3DFMT_D24FS8 == 83);
static_assert(D3DFMT_VERTEXDATA == 100 && D3DFMT_INDEX16 == 101 && D3DFMT_INDEX32 == 102);
static_assert(D3DFMT_Q16W16V16U16 == 110 && D3DFMT_R16F == 111 && D3DFMT_A32B32G32R32F == 116);
static_assert(D3DFMT_CxV8U8 == 117);
static_assert(D3DFMT_DXT1 == MAKEFOURCC('D', 'X', 'T', '1'));
// The first character goes in the lowest byte: 'D' is 0x44, 'X' 0x58, 'T' 0x54 and '1' 0x31, which
// reads 0x31545844 as a number. Spelling the value out also checks the byte order of MAKEFOURCC
// itself.
static_assert(D3DFMT_DXT1 == 0x31545844);
static_assert(D3DFMT_DXT5 == 0x35545844);
static_assert(D3DFMT_YUY2 == 0x32595559);
// The characters do not follow the enumerator's name, so the code cannot be derived from it.
static_assert(D3DFMT_MULTI2_ARGB8 == MAKEFOURCC('M', 'E', 'T', '1'));

static_assert(D3DDEVTYPE_HAL == 1 && D3DDEVTYPE_REF == 2 && D3DDEVTYPE_SW == 3 && D3DDEVTYPE_NULLREF == 4);
static_assert(D3DMULTISAMPLE_NONMASKABLE == 1 && D3DMULTISAMPLE_16_SAMPLES == 16);
static_assert(D3DSWAPEFFECT_DISCARD == 1 && D3DSWAPEFFECT_FLIP == 2 && D3DSWAPEFFECT_COPY == 3);
static_assert(D3DPOOL_DEFAULT == 0 && D3DPOOL_MANAGED == 1 && D3DPOOL_SYSTEMMEM == 2 && D3DPOOL_SCRATCH == 3);
static_assert(D3DRTYPE_SURFACE == 1 && D3DRTYPE_TEXTURE == 3 && D3DRTYPE_INDEXBUFFER == 7);
static_assert(D3DUSAGE_RENDERTARGET == 1 && D3DUSAGE_DEPTHSTENCIL == 2 && D3DUSAGE_WRITEONLY == 8);
static_assert(D3DUSAGE_DYNAMIC == 0x200 && D3DUSAGE_AUTOGENMIPMAP == 0x400);
static_assert(D3DLOCK_READONLY == 0x10 && D3DLOCK_DISCARD == 0x2000 && D3DLOCK_NOOVERWRITE == 0x1000);
static_assert(D3DPRESENT_INTERVAL_DEFAULT == 0 && D3DPRESENT_INTERVAL_ONE == 1 && D3DPRESENT_INTERVAL_TWO == 2);
// Intervals are separate bits and not counts: three is 4 and four is 8. Passing the plain number 3
// would set the bits for one and two together.
static_assert(D3DPRESENT_INTERVAL_THREE == 4 && D3DPRESENT_INTERVAL_FOUR == 8);
// The top bit is set, so the literal is unsigned; a signed 32-bit value could not hold it as a
// positive number.
static_assert(D3DPRESENT_INTERVAL_IMMEDIATE == 0x80000000u);
static_assert(D3DPRESENTFLAG_LOCKABLE_BACKBUFFER == 1 && D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL == 2);
static_assert(D3DCREATE_PUREDEVICE == 0x10 && D3DCREATE_SOFTWARE_VERTEXPROCESSING == 0x20);
static_assert(D3DCREATE_HARDWARE_VERTEXPROCESSING == 0x40 && D3DCREATE_MIXED_VERTEXPROCESSING == 0x80);
static_assert(D3DADAPTER_DEFAULT == 0);
// Single bits, so one clear call can name several buffers: target and depth together are 1 | 2 =
// 3.
static_assert(D3DCLEAR_TARGET == 1 && D3DCLEAR_ZBUFFER == 2 && D3DCLEAR_STENCIL == 4);

static_assert(D3DRS_ZENABLE == 7 && D3DRS_FILLMODE == 8 && D3DRS_ZWRITEENABLE == 14);
static_assert(D3DRS_ALPHATESTENABLE == 15 && D3DRS_SRCBLEND == 19 && D3DRS_DESTBLEND == 20);
static_assert(D3DRS_CULLMODE == 22 && D3DRS_ZFUNC == 23 && D3DRS_ALPHAREF == 24 && D3DRS_ALPHAFUNC == 25);
static_assert(D3DRS_ALPHABLENDENABLE == 27 && D3DRS_FOGENABLE == 28 && D3DRS_STENCILENABLE == 52);
static_assert(D3DRS_TEXTUREFACTOR == 60 && D3DRS_WRAP0 == 128 && D3DRS_CLIPPING == 136);
static_assert(D3DRS_LIGHTING == 137 && D3DRS_VERTEXBLEND == 151 && D3DRS_CLIPPLANEENABLE == 152);
static_assert(D3DRS_INDEXEDVERTEXBLENDENABLE == 167 && D3DRS_COLORWRITEENABLE == 168);
static_assert(D3DRS_BLENDOP == 171 && D3DRS_SCISSORTESTENABLE == 174 && D3DRS_SRGBWRITEENABLE == 194);
// WRAP8 does not continue from WRAP0: 128 + 8 = 136 is D3DRS_CLIPPING. Code that computes a wrap
// state from an index must switch base at 8.
static_assert(D3DRS_WRAP8 == 198 && D3DRS_BLENDOPALPHA == 209);
static_assert(D3DTSS_COLOROP == 1 && D3DTSS_COLORARG1 == 2 && D3DTSS_COLORARG2 == 3 && D3DTSS_ALPHAOP == 4);
static_assert(D3DTSS_TEXCOORDINDEX == 11 && D3DTSS_TEXTURETRANSFORMFLAGS == 24 && D3DTSS_CONSTANT == 32);
static_assert(D3DSAMP_ADDRESSU == 1 && D3DSAMP_MAGFILTER == 5 && D3DSAMP_MINFILTER == 6 && D3DSAMP_MIPFILTER == 7);
static_assert(D3DTOP_DISABLE == 1 && D3DTOP_SELECTARG1 == 2 && D3DTOP_MODULATE == 4 && D3DTOP_LERP == 26);
static_assert(D3DTA_DIFFUSE == 0 && D3DTA_CURRENT == 1 && D3DTA_TEXTURE == 2 && D3DTA_COMPLEMENT == 0x10);
static_assert(D3DTEXF_NONE == 0 && D3DTEXF_POINT == 1 && D3DTEXF_LINEAR == 2 && D3DTEXF_ANISOTROPIC == 3);
static_assert(D3DTADDRESS_WRAP == 1 && D3DTADDRESS_CLAMP == 3 && D3DTADDRESS_MIRRORONCE == 5);
static_assert(D3DCULL_NONE == 1 && D3DCULL_CW == 2 && D3DCULL_CCW == 3);
static_assert(D3DFILL_SOLID == 3 && D3DSHADE_GOURAUD == 2 && D3DZB_TRUE == 1);
static_assert(D3DBLEND_SRCALPHA == 5 && D3DBLEND_INVSRCALPHA == 6 && D3DBLEND_INVBLENDFACTOR == 15);
static_assert(D3DBLENDOP_ADD == 1 && D3DBLENDOP_MAX == 5);
// The order is regular: one plus a sum of 1 for less, 2 for equal and 4 for greater. LESSEQUAL is
// 1 + 1 + 2 = 4, GREATEREQUAL is 1 + 2 + 4 = 7 and ALWAYS is 1 + 7 = 8.
static_assert(D3DCMP_NEVER == 1 && D3DCMP_LESSEQUAL == 4 && D3DCMP_GREATEREQUAL == 7 && D3DCMP_ALWAYS == 8);
static_assert(D3DPT_POINTLIST == 1 && D3DPT_TRIANGLELIST == 4 && D3DPT_TRIANGLEFAN == 6);
static_assert(D3DSBT_ALL == 1 && D3DBACKBUFFER_TYPE_MONO == 0 && D3DTTFF_DISABLE == 0 && D3DVBF_DISABLE == 0);
// World matrices start at 256, far from the view and projection values, so the transform states
// are not one dense range that could index a small table.
static_assert(D3DTS_VIEW == 2 && D3DTS_PROJECTION == 3 && D3DTS_WORLD == 256);
static_assert(D3DCOLORWRITEENABLE_RED == 1 && D3DCOLORWRITEENABLE_ALPHA == 8);
static_assert(D3DCURSOR_IMMEDIATE_UPDATE == 1);

static_assert(D3DFVF_XYZ == 0x002 && D3DFVF_XYZRHW == 0x004 && D3DFVF_NORMAL == 0x010);
static_assert(D3DFVF_DIFFUSE == 0x040 && D3DFVF_SPECULAR == 0x080);
static_assert(D3DFVF_TEX0 == 0 && D3DFVF_TEX1 == 0x100 && D3DFVF_TEX2 == 0x200 && D3DFVF_TEX8 == 0x800);
// The number of texture coordinate sets is stored in bits 8 to 11: D3DFVF_TEX2 is 0x200, and
// (0x200 & 0xf00) >> 8 gives 2.
static_assert(D3DFVF_POSITION_MASK == 0x400E && D3DFVF_TEXCOUNT_MASK == 0xf00 && D3DFVF_TEXCOUNT_SHIFT == 8);
// Each coordinate set has two bits, starting at bit 16, and the code in them is not the size: two
// floats are 0 and one float is 3. A format that leaves these bits clear therefore has two floats
// per set.
static_assert(D3DFVF_TEXCOORDSIZE2(0) == 0 && D3DFVF_TEXCOORDSIZE1(0) == (3 << 16));
// The set index moves the code by two bits each time: set 1 starts at bit 18 and set 2 at bit 20.
static_assert(D3DFVF_TEXCOORDSIZE3(1) == (1 << 18) && D3DFVF_TEXCOORDSIZE4(2) == (2 << 20));

// For these types the value is one less than the number of floats, so FLOAT3 is 2.
static_assert(D3DDECLTYPE_FLOAT1 == 0 && D3DDECLTYPE_FLOAT2 == 1 && D3DDECLTYPE_FLOAT3 == 2);
static_assert(D3DDECLTYPE_D3DCOLOR == 4 && D3DDECLTYPE_FLOAT16_4 == 16 && D3DDECLTYPE_UNUSED == 17);
static_assert(D3DDECLMETHOD_DEFAULT == 0 && D3DDECLMETHOD_LOOKUPPRESAMPLED == 6);
static_assert(D3DDECLUSAGE_POSITION == 0 && D3DDECLUSAGE_NORMAL == 3 && D3DDECLUSAGE_TEXCOORD == 5);
static_assert(D3DDECLUSAGE_POSITIONT == 9 && D3DDECLUSAGE_COLOR == 10 && D3DDECLUSAGE_SAMPLE == 13);

static_assert(D3DCOLOR_ARGB(0x12, 0x34, 0x56, 0x78) == 0x12345678u);
// XRGB takes no alpha and fills in 0xff, which makes the colour opaque.
static_assert(D3DCOLOR_XRGB(0xff, 0, 0) == 0xffff0000u);
// Alpha is the last argument here but still goes in the top byte, so (1, 2, 3, 4) packs as 04 01
// 02 03.
static_assert(D3DCOLOR_RGBA(1, 2, 3, 4) == 0x04010203u);
static_assert(D3DCOLOR_ARGB(0x1ff, 0x100, 0, 0) == 0xff000000u);  // each channel masked to 8 bits

static_assert(D3DDEVCAPS_HWTRANSFORMANDLIGHT == 0x10000 && D3DDEVCAPS_PUREDEVICE == 0x100000);
static_assert(D3DPMISCCAPS_NULLREFERENCE == 0x1000 && D3DPMISCCAPS_COLORWRITEENABLE == 0x80);
static_assert(D3DPTEXTURECAPS_POW2 == 2 && D3DPTEXTURECAPS_NONPOW2CONDITIONAL == 0x100);
static_assert(D3DPTFILTERCAPS_MINFLINEAR == 0x200 && D3DPTFILTERCAPS_MAGFLINEAR == 0x2000000);
static_assert(D3DPBLENDCAPS_SRCALPHA == 0x10 && D3DPCMPCAPS_ALWAYS == 0x80 && D3DSTENCILCAPS_TWOSIDED == 0x100);
static_assert(D3DCAPS2_CANAUTOGENMIPMAP == 0x40000000 && D3DCAPS2_DYNAMICTEXTURES == 0x20000000);
static_assert(D3DCURSORCAPS_COLOR == 1 && D3DCURSORCAPS_LOWRES == 2);
// The high word tells the shader kind, 0xFFFE for vertex and 0xFFFF for pixel; the major version
// is in the next byte and the minor in the lowest. Versions can therefore be ordered only within
// one kind.
static_assert(D3DVS_VERSION(1, 1) == 0xFFFE0101u && D3DPS_VERSION(2, 0) == 0xFFFF0200u);
static_assert(D3DVS_VERSION(3, 0) > D3DVS_VERSION(2, 0));  // unsigned: newer versions compare greater
static_assert(D3DSHADER_VERSION_MAJOR(D3DPS_VERSION(2, 0)) == 2 && D3DSHADER_VERSION_MINOR(D3DVS_VERSION(1, 1)) == 1);

static_assert(D3D_OK == 0);
// The literal does not fit a signed 32-bit integer and is unsigned. The cast brings it to
// HRESULT's signed type, so both sides are the same negative number.
static_assert(D3DERR_INVALIDCALL == (HRESULT)0x8876086C);
static_assert(D3DERR_DEVICELOST == (HRESULT)0x88760868);
static_assert(D3DERR_DEVICENOTRESET == (HRESULT)0x88760869);
static_assert(D3DERR_NOTAVAILABLE == (HRESULT)0x8876086A);
static_assert(D3DERR_NOTFOUND == (HRESULT)0x88760866 && D3DERR_MOREDATA == (HRESULT)0x88760867);
static_assert(D3DERR_OUTOFVIDEOMEMORY == (HRESULT)0x8876017C);
static_assert(D3DERR_WASSTILLDRAWING == (HRESULT)0x8876021C);
static_assert(D3DERR_DRIVERINTERNALERROR == (HRESULT)0x88760827);
static_assert(D3DERR_WRONGTEXTUREFORMAT == (HRESULT)0x88760818);
static_assert(D3DERR_UNSUPPORTEDTEXTUREFILTER == (HRESULT)0x88760822);
static_assert(D3DOK_NOAUTOGEN == (HRESULT)0x0876086F);
// NOAUTOGEN has the severity bit clear (0x0876 where the errors have 0x8876), so it is a success
// that differs from D3D_OK. Callers need SUCCEEDED or FAILED; a comparison with D3D_OK would take
// it for a failure.
static_assert(FAILED(D3DERR_INVALIDCALL) && SUCCEEDED(D3DOK_NOAUTOGEN));

static_assert(D3DXERR_CANNOTMODIFYINDEXBUFFER == (HRESULT)0x88760B54);
static_assert(D3DXERR_INVALIDDATA == (HRESULT)0x88760B59);
static_assert(D3DXERR_DUPLICATENAMEDFRAGMENT == (HRESULT)0x88760B5B);

// These markers are the top of the unsigned range, the same bits as -1, -2 and -3, so they cannot
// be confused with a real texture size.
static_assert(D3DX_DEFAULT == 0xFFFFFFFFu && D3DX_DEFAULT_NONPOW2 == 0xFFFFFFFEu && D3DX_FROM_FILE == 0xFFFFFFFDu);
static_assert(D3DX_FILTER_NONE == 1 && D3DX_FILTER_POINT == 2 && D3DX_FILTER_LINEAR == 3);
// The filter kinds are plain numbers that exclude each other, while DITHER is a bit far above them
// that can be added: BOX with dithering is 5 | (1 << 19).
static_assert(D3DX_FILTER_TRIANGLE == 4 && D3DX_FILTER_BOX == 5 && D3DX_FILTER_DITHER == (1 << 19));
// Separate bits, so the parts of the device state that are not to be saved can be combined.
static_assert(D3DXFX_DONOTSAVESTATE == 1 && D3DXFX_DONOTSAVESHADERSTATE == 2 && D3DXFX_DONOTSAVESAMPLERSTATE == 4);
static_assert(D3DXIFF_BMP == 0 && D3DXIFF_PNG == 3 && D3DXIFF_DDS == 4);
static_assert(D3DXPT_FLOAT == 3 && D3DXPT_TEXTURE == 5 && D3DXPT_SAMPLER2D == 12 && D3DXPT_VERTEXSHADER == 16);
static_assert(D3DXPC_MATRIX_ROWS == 2 && D3DXPC_OBJECT == 4);

// --- Signatures the system relies on --------------------------------------------------------

static_assert(std::is_same_v<decltype(&Direct3DCreate9), IDirect3D9* (*)(UINT)>);
// Because a handle has the type of a string pointer, a parameter name can be given directly where
// a handle is expected. SystemCallShapes relies on this in SetVector and SetTexture.
static_assert(std::is_same_v<D3DXHANDLE, const char*>);
// The comparison is exact: a changed parameter order, constness or return type fails here, even
// where an ordinary call would still compile through implicit conversions. The operand of decltype
// is not evaluated, so the check itself needs the declaration alone.
static_assert(std::is_same_v<decltype(&D3DXCreateTextureFromFileExA),
                             HRESULT (*)(LPDIRECT3DDEVICE9, LPCSTR, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                         DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*, PALETTEENTRY*,
                                         LPDIRECT3DTEXTURE9*)>);
static_assert(std::is_same_v<decltype(&D3DXCreateEffectFromFileA),
                             HRESULT (*)(LPDIRECT3DDEVICE9, LPCSTR, const D3DXMACRO*, LPD3DXINCLUDE, DWORD,
                                         LPD3DXEFFECTPOOL, LPD3DXEFFECT*, LPD3DXBUFFER*)>);
static_assert(std::is_same_v<decltype(&D3DXMatrixInverse), D3DXMATRIX* (*)(D3DXMATRIX*, FLOAT*, const D3DXMATRIX*)>);
// The input has three components but the result has four, so the output must point to a
// D3DXVECTOR4; a D3DXVECTOR3 would be too small.
static_assert(
    std::is_same_v<decltype(&D3DXVec3Transform), D3DXVECTOR4* (*)(D3DXVECTOR4*, const D3DXVECTOR3*, const D3DXMATRIX*)>);
static_assert(
    std::is_same_v<decltype(&D3DXVec4Transform), D3DXVECTOR4* (*)(D3DXVECTOR4*, const D3DXVECTOR4*, const D3DXMATRIX*)>);
static_assert(std::is_same_v<decltype(&D3DXMatrixPerspectiveFovLH),
                             D3DXMATRIX* (*)(D3DXMATRIX*, FLOAT, FLOAT, FLOAT, FLOAT)>);
static_assert(std::is_same_v<decltype(&D3DXMatrixLookAtLH), D3DXMATRIX* (*)(D3DXMATRIX*, const D3DXVECTOR3*,
                                                                            const D3DXVECTOR3*, const D3DXVECTOR3*)>);
static_assert(std::is_same_v<decltype(&DXTraceA), HRESULT (*)(const char*, DWORD, HRESULT, const char*, BOOL)>);
static_assert(std::is_same_v<decltype(&DXGetErrorString9A), const char* (*)(HRESULT)>);

// The calls the system makes compile as it writes them (never run here).
[[maybe_unused]] void SystemCallShapes(IDirect3DDevice9* device, ID3DXEffect* effect, IDirect3DTexture9* texture,
                                       const D3DXMATRIX& wvp, const D3DXVECTOR4& eye) {
  // The function needs valid signatures and no working device, since compiling the body is the
  // whole check. The literal NULL and 0 arguments matter, because they must convert to the
  // declared parameter types.
  device->Present(NULL, NULL, NULL, NULL);
  IDirect3DSurface9* backBuffer = NULL;
  device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
  device->SetCursorPosition(10, 20, 0);
  device->ShowCursor(TRUE);
  device->SetTexture(0, texture);
  device->SetVertexShader(NULL);
  device->SetPixelShader(NULL);
  // The handle goes from the lookup straight to SetTechnique, so the return type of one must suit
  // the parameter of the other.
  D3DXHANDLE technique = effect->GetTechniqueByName("TShader");
  effect->SetTechnique(technique);
  // The first argument would receive the number of passes; NULL declines it. Pass and the
  // parameter setters then come between Begin and End.
  effect->Begin(NULL, 0);
  effect->Pass(0);
  // NULL as the parent looks the name up among the top-level parameters. The matrix is set through
  // a handle found this way, while the next two calls give the name itself.
  effect->SetMatrix(effect->GetParameterByName(NULL, "mWVP"), &wvp);
  effect->SetVector("vEyePos", &eye);
  effect->SetTexture("Depth", texture);
  effect->End();
  // The pair goes around a device reset: the effect lets go of its device resources first and
  // takes them again afterwards.
  effect->OnLostDevice();
  effect->OnResetDevice();
}

// --- Complete interfaces: doubles that override every method can be instantiated -------------

class CompleteDirect3D9 final : public IDirect3D9 {
 public:
  // Follows the COM contract: the interface pointer on success, a null pointer with E_NOINTERFACE
  // for any other identifier. ppv must be valid, since it is written on both paths.
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDirect3D9) {
      *ppv = this;
      // The returned pointer is a new reference, which the caller must give back with Release.
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  // A plain increment, not an atomic one, so the double suits a single thread.
  ULONG AddRef() override { return ++refs; }
  // Returns the remaining count but never deletes the object, which lets the tests keep it on the
  // stack.
  ULONG Release() override { return --refs; }
  HRESULT RegisterSoftwareDevice(void*) override { return D3DERR_NOTAVAILABLE; }
  UINT GetAdapterCount() override { return 1; }
  // Reports success without writing the record, so a test must not read the identifier after this
  // call.
  HRESULT GetAdapterIdentifier(UINT, DWORD, D3DADAPTER_IDENTIFIER9*) override { return D3D_OK; }
  UINT GetAdapterModeCount(UINT, D3DFORMAT) override { return 0; }
  // Agrees with GetAdapterModeCount: with zero modes, no index is valid.
  HRESULT EnumAdapterModes(UINT, D3DFORMAT, UINT, D3DDISPLAYMODE*) override { return D3DERR_INVALIDCALL; }
  HRESULT GetAdapterDisplayMode(UINT, D3DDISPLAYMODE* mode) override {
    *mode = {800, 600, 60, D3DFMT_X8R8G8B8};
    return D3D_OK;
  }
  HRESULT CheckDeviceType(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) override { return D3D_OK; }
  HRESULT CheckDeviceFormat(UINT, D3DDEVTYPE, D3DFORMAT, DWORD, D3DRESOURCETYPE, D3DFORMAT) override {
    return D3D_OK;
  }
  HRESULT CheckDeviceMultiSampleType(UINT, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE, DWORD*) override {
    return D3D_OK;
  }
  HRESULT CheckDepthStencilMatch(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, D3DFORMAT) override { return D3D_OK; }
  HRESULT CheckDeviceFormatConversion(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT) override { return D3D_OK; }
  // Clears the whole record before setting two fields, so a caller can pass uninitialized memory
  // and reads zero for the other capabilities. The requested device type is echoed back, which
  // shows that the argument arrived.
  HRESULT GetDeviceCaps(UINT, D3DDEVTYPE type, D3DCAPS9* caps) override {
    *caps = {};
    caps->DeviceType = type;
    caps->PixelShaderVersion = D3DPS_VERSION(2, 0);
    return D3D_OK;
  }
  HMONITOR GetAdapterMonitor(UINT) override { return NULL; }
  HRESULT CreateDevice(UINT, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS*, IDirect3DDevice9** dev) override {
    *dev = NULL;
    // The output was set to null first, so a caller that ignores the error finds no stale device
    // pointer.
    return D3DERR_NOTAVAILABLE;
  }

  // Starts at one for the creator's own reference.
  ULONG refs = 1;
};
// The two checks complement each other: override rejects a method whose signature differs from the
// interface, and this assertion catches a pure virtual method that the double does not implement.
static_assert(!std::is_abstract_v<CompleteDirect3D9>);

// A texture double covers the resource and base-texture layers beneath it.
class CompleteTexture final : public IDirect3DTexture9 {
 public:
  HRESULT QueryInterface(REFIID, void** ppv) override {
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  // The counts are fixed and nothing is tracked, so the object's lifetime is simply that of the
  // variable holding it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetDevice(IDirect3DDevice9** dev) override {
    *dev = NULL;
    return D3DERR_INVALIDCALL;
  }
  HRESULT SetPrivateData(REFGUID, const void*, DWORD, DWORD) override { return D3D_OK; }
  HRESULT GetPrivateData(REFGUID, void*, DWORD*) override { return D3DERR_NOTFOUND; }
  HRESULT FreePrivateData(REFGUID) override { return D3D_OK; }
  DWORD SetPriority(DWORD) override { return 0; }
  DWORD GetPriority() override { return 0; }
  void PreLoad() override {}
  D3DRESOURCETYPE GetType() override { return D3DRTYPE_TEXTURE; }
  DWORD SetLOD(DWORD) override { return 0; }
  DWORD GetLOD() override { return 0; }
  DWORD GetLevelCount() override { return 1; }
  HRESULT SetAutoGenFilterType(D3DTEXTUREFILTERTYPE) override { return D3D_OK; }
  D3DTEXTUREFILTERTYPE GetAutoGenFilterType() override { return D3DTEXF_LINEAR; }
  void GenerateMipSubLevels() override {}
  HRESULT GetLevelDesc(UINT, D3DSURFACE_DESC*) override { return D3D_OK; }
  HRESULT GetSurfaceLevel(UINT, IDirect3DSurface9**) override { return D3DERR_INVALIDCALL; }
  // Hands out the double's own storage and ignores level, rectangle and flags. A pitch of 16 bytes
  // is four DWORD texels, so the 16 texels form four rows.
  HRESULT LockRect(UINT, D3DLOCKED_RECT* locked, const RECT*, DWORD) override {
    locked->Pitch = 16;
    locked->pBits = texels;
    return D3D_OK;
  }
  HRESULT UnlockRect(UINT) override { return D3D_OK; }
  HRESULT AddDirtyRect(const RECT*) override { return D3D_OK; }

  // Belongs to the object, so a locked pointer is valid as long as the texture exists. Starting
  // from zero lets a test compare a whole texel after writing one byte of it.
  DWORD texels[16] = {};
};
// Also covers the pure methods inherited from the resource and base-texture interfaces.
static_assert(!std::is_abstract_v<CompleteTexture>);

// The calls go through an IDirect3D9 pointer, so they test virtual dispatch and not just the class
// itself.
TEST(D3D9Interfaces, ACompleteDirect3D9DoubleIsUsableThroughTheInterface) {
  CompleteDirect3D9 object;
  IDirect3D9* d3d = &object;
  EXPECT_EQ(d3d->GetAdapterCount(), 1u);
  D3DCAPS9 caps;
  // caps is uninitialized until this call succeeds, so the test must stop here on failure instead
  // of reading it.
  ASSERT_EQ(d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_REF, &caps), D3D_OK);
  EXPECT_EQ(caps.DeviceType, D3DDEVTYPE_REF);
  EXPECT_EQ(caps.PixelShaderVersion, 0xFFFF0200u);
  D3DDISPLAYMODE mode;
  ASSERT_EQ(d3d->GetAdapterDisplayMode(0, &mode), D3D_OK);
  EXPECT_EQ(mode.Format, D3DFMT_X8R8G8B8);
  IDirect3DDevice9* device = NULL;
  EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, NULL, D3DCREATE_HARDWARE_VERTEXPROCESSING, NULL, &device),
            D3DERR_NOTAVAILABLE);
  EXPECT_EQ(device, nullptr);
  void* unknown = nullptr;
  // Raises the reference count from 1 to 2.
  EXPECT_EQ(d3d->QueryInterface(IID_IDirect3D9, &unknown), S_OK);
  EXPECT_EQ(unknown, static_cast<void*>(&object));
  // The refused query sets unknown to null and adds no reference, so the count is still 2.
  EXPECT_EQ(d3d->QueryInterface(IID_IDirect3DDevice9, &unknown), E_NOINTERFACE);
  // Gives back the reference from the successful query: 2 goes down to 1.
  EXPECT_EQ(d3d->Release(), 1u);
}

TEST(D3D9Interfaces, ATextureIsABaseTextureAndAResource) {
  CompleteTexture texture;
  // Both conversions are implicit, so they compile only if the texture interface derives from the
  // other two.
  IDirect3DBaseTexture9* base = &texture;
  IDirect3DResource9* resource = &texture;
  EXPECT_EQ(resource->GetType(), D3DRTYPE_TEXTURE);
  EXPECT_EQ(base->GetLevelCount(), 1u);
  D3DLOCKED_RECT locked;
  ASSERT_EQ(texture.LockRect(0, &locked, NULL, 0), D3D_OK);
  // Pitch counts bytes, so the pointer is cast to BYTE before indexing; with a DWORD pointer the
  // same index would be four times as far.
  static_cast<BYTE*>(locked.pBits)[locked.Pitch] = 0xAB;  // row 1, first byte
  // Byte 16 is the first byte of texel 16 / 4 = 4. On a little-endian machine that is the lowest
  // byte, so the texel reads 0xAB.
  EXPECT_EQ(texture.texels[4], 0xABu);
}

TEST(D3D9Interfaces, InterfaceIdentifiersAreDistinct) {
  const GUID ids[] = {IID_IDirect3D9, IID_IDirect3DDevice9, IID_IDirect3DResource9, IID_IDirect3DBaseTexture9,
                      IID_IDirect3DTexture9, IID_IDirect3DSurface9, IID_IDirect3DVertexBuffer9,
                      IID_IDirect3DIndexBuffer9, IID_IDirect3DStateBlock9, IID_IDirect3DVertexDeclaration9,
                      IID_IDirect3DSwapChain9, IID_IUnknown, IID_ID3DXBuffer};
  // The inner loop starts after i, so each pair is compared once and no identifier with itself: 13
  // identifiers give 78 pairs. The message names the two indexes that collide.
  for (size_t i = 0; i < std::size(ids); ++i)
    for (size_t j = i + 1; j < std::size(ids); ++j) EXPECT_NE(ids[i], ids[j]) << i << " vs " << j;
  // Being distinct does not prove the values right, so the first fields of two identifiers are
  // also compared with fixed numbers.
  EXPECT_EQ(IID_IDirect3D9.Data1, 0x81BDCBCAu);
  EXPECT_EQ(IID_IDirect3DDevice9.Data1, 0xD0223B96u);
}

// --- Declarations as data --------------------------------------------------------------------

TEST(D3D9Types, DeclarationEndsWithTheEndMarker) {
  // The texture coordinates start at byte 12, just after the three 4-byte floats of the position.
  const D3DVERTEXELEMENT9 elements[] = {
      {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
      {0, 12, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
      D3DDECL_END()};
  EXPECT_EQ(elements[1].Offset, 12);
  EXPECT_EQ(elements[1].Type, D3DDECLTYPE_FLOAT2);
  // Stream 0xFF marks the end. An array without this element gives its reader nothing to stop at,
  // as no count goes with it.
  EXPECT_EQ(elements[2].Stream, 0xFF);
  EXPECT_EQ(elements[2].Offset, 0);
  EXPECT_EQ(elements[2].Type, D3DDECLTYPE_UNUSED);
}

TEST(D3D9Types, MatrixNamesAndArrayAlias) {
  D3DMATRIX m = {};
  // Names count from one and array indexes from zero, so _32 is m[2][1] and m[3][0] is _41. Each
  // value is written through one view and read through the other to show that they share storage.
  m._32 = 5.0f;
  m.m[3][0] = 7.0f;
  EXPECT_EQ(m.m[2][1], 5.0f);
  EXPECT_EQ(m._41, 7.0f);
}

// --- D3DX operators ----------------------------------------------------------------------------

TEST(D3DXMath, VectorOperators) {
  // The components are small integers and the results integers or halves, which a float holds
  // exactly, so plain equality is enough.
  const D3DXVECTOR3 a(1, 2, 3), b(4, -5, 6);
  EXPECT_EQ(a + b, D3DXVECTOR3(5, -3, 9));
  EXPECT_EQ(a - b, D3DXVECTOR3(-3, 7, -3));
  EXPECT_EQ(a * 2.0f, D3DXVECTOR3(2, 4, 6));
  EXPECT_EQ(2.0f * a, D3DXVECTOR3(2, 4, 6));
  EXPECT_EQ(b / 2.0f, D3DXVECTOR3(2, -2.5f, 3));
  EXPECT_EQ(-a, D3DXVECTOR3(-1, -2, -3));
  EXPECT_EQ(+a, a);
  EXPECT_TRUE(a != b);
  EXPECT_FALSE(a == b);
  D3DXVECTOR3 c = a;
  // The chain runs (1, 2, 3) + (4, -5, 6) = (5, -3, 9), minus one is (4, -4, 8), doubled is (8,
  // -8, 16), and divided by four is (2, -2, 4).
  c += b;
  c -= D3DXVECTOR3(1, 1, 1);
  c *= 2.0f;
  c /= 4.0f;
  EXPECT_EQ(c, D3DXVECTOR3(2, -2, 4));
  // Uses the conversion to a pointer to the first component; a is const, so this needs the const
  // form.
  const FLOAT* f = a;
  EXPECT_EQ(f[2], 3.0f);
  EXPECT_EQ(D3DXVec3Dot(&a, &b), 4 - 10 + 18);
  D3DXVECTOR3 cross;
  // The function returns its output pointer, which allows a call to be used directly inside
  // another expression, as done below.
  EXPECT_EQ(D3DXVec3Cross(&cross, &a, &b), &cross);
  EXPECT_EQ(cross, D3DXVECTOR3(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
  const D3DXVECTOR3 x(1, 0, 0), y(0, 1, 0);
  EXPECT_EQ(*D3DXVec3Cross(&cross, &x, &y), D3DXVECTOR3(0, 0, 1));  // left-handed basis: x × y = z
  D3DXVec3Cross(&c, &c, &x);                                         // output may alias an input
  // From c = (2, -2, 4) and x = (1, 0, 0). Writing straight into c would set y to 4 first and then
  // compute z from it as -4; a result of 2 shows that the inputs were read before being
  // overwritten.
  EXPECT_EQ(c, D3DXVECTOR3(0, 4, 2));

  const D3DXVECTOR4 v(1, 2, 3, 4);
  EXPECT_EQ(v + v, D3DXVECTOR4(2, 4, 6, 8));
  // Multiplication binds first: (0.5, 1, 1.5, 2) minus (1, 2, 3, 4).
  EXPECT_EQ(v * 0.5f - v, D3DXVECTOR4(-0.5f, -1, -1.5f, -2));
  EXPECT_EQ(D3DXVECTOR4(a, 1.0f), D3DXVECTOR4(1, 2, 3, 1));
  EXPECT_EQ(D3DXVECTOR2(1, 2) * 3.0f, D3DXVECTOR2(3, 6));
}

TEST(D3DXMath, MatrixOperatorsAndAccessors) {
  D3DXMATRIX identity;
  EXPECT_EQ(D3DXMatrixIdentity(&identity), &identity);
  EXPECT_TRUE(D3DXMatrixIsIdentity(&identity));
  // The sixteen arguments fill the matrix row by row, so the offset (2, 3, 4) is in the fourth
  // row.
  const D3DXMATRIX translate(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1);
  const D3DXMATRIX scale(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1);
  EXPECT_FALSE(D3DXMatrixIsIdentity(&translate));
  // The call operator counts from zero and the member names from one: (3, 1) and _42 are the same
  // element.
  EXPECT_EQ(translate(3, 1), 3.0f);
  EXPECT_EQ(translate._42, 3.0f);

  // Row vectors: translate * scale moves first, then scales the moved point.
  const D3DXMATRIX ts = translate * scale;
  // The offset is scaled too: 2 * 2, 3 * 3 and 4 * 4 give 4, 9, 16.
  EXPECT_EQ(ts, D3DXMATRIX(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 4, 9, 16, 1));
  const D3DXMATRIX st = scale * translate;
  // Scaling first leaves the offset at 2, 3, 4, so the two products differ and a swapped
  // multiplication order would be noticed.
  EXPECT_EQ(st, D3DXMATRIX(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 2, 3, 4, 1));
  EXPECT_EQ(identity * translate, translate);
  EXPECT_EQ(translate * identity, translate);

  const D3DXMATRIX a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  const D3DXMATRIX b(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  // Each element is a row of a times a column of b; the first is 1 * 16 + 2 * 12 + 3 * 8 + 4 * 4 =
  // 80. With no zeros or repeated entries in either matrix, a wrong index is likely to show.
  EXPECT_EQ(a * b, D3DXMATRIX(80, 70, 60, 50, 240, 214, 188, 162, 400, 358, 316, 274, 560, 502, 444, 386));
  EXPECT_EQ(a + b, D3DXMATRIX(17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17));
  EXPECT_EQ(a - a, D3DXMATRIX(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(a * 2.0f, 2.0f * a);
  EXPECT_EQ((a * 2.0f) / 2.0f, a);
  EXPECT_EQ(-a + a, D3DXMATRIX(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(a != b);

  D3DXMATRIX c = a;
  c *= b;  // in place, the left operand is read before it is overwritten
  EXPECT_EQ(c, a * b);
  c = a;
  c += b;
  c -= b;
  EXPECT_EQ(c, a);

  // c is not const, so it converts to a writable pointer. Index 4 is the first element of the
  // second row.
  FLOAT* elements = c;
  EXPECT_EQ(elements[4], 5.0f);
  // On a non-const matrix the call operator returns a reference, so the assignment changes the
  // matrix itself.
  c(1, 2) = 42.0f;
  EXPECT_EQ(c.m[1][2], 42.0f);
  // The cast selects the constructor that reads sixteen consecutive floats; without it this would
  // be an ordinary copy.
  EXPECT_EQ(D3DXMATRIX(static_cast<const FLOAT*>(a)), a);
  const D3DMATRIX& plain = a;
  EXPECT_EQ(D3DXMATRIX(plain), a);
}

TEST(D3DXMath, ColourConversions) {
  // The packed order is alpha, red, green, blue from the top byte down: FF, 80, 40, 00. Each byte
  // is divided by 255, so 0x80 becomes 128 / 255 and not exactly one half, which is why the checks
  // allow float rounding.
  const D3DXCOLOR c(0xFF804000u);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_FLOAT_EQ(c.r, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.g, 64.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_EQ(static_cast<DWORD>(c), 0xFF804000u);
  // Red 2.0 is limited to FF and green -1.0 to 00; blue is 0.5 * 255 = 127.5, which becomes 128,
  // or 0x80.
  EXPECT_EQ(static_cast<DWORD>(D3DXCOLOR(2.0f, -1.0f, 0.5f, 1.0f)), 0xFFFF0080u);  // clamped, rounded
  const D3DCOLORVALUE& value = c;
  EXPECT_FLOAT_EQ(value.r, c.r);
  EXPECT_FLOAT_EQ(D3DXToRadian(180.0f), D3DX_PI);
  EXPECT_FLOAT_EQ(D3DXToDegree(D3DX_PI / 2), 90.0f);
}

TEST(D3DXMath, QuaternionAndPlaneOperators) {
  const D3DXQUATERNION q(1, 2, 3, 4);
  // Multiplying by a number scales each component, so doubling equals adding the quaternion to
  // itself.
  EXPECT_EQ(q + q, q * 2.0f);
  EXPECT_EQ(-q, D3DXQUATERNION(-1, -2, -3, -4));
  const D3DXPLANE p(0, 1, 0, -2);
  EXPECT_EQ(-p, D3DXPLANE(0, -1, 0, 2));
  // Negating the coefficients describes the same set of points with the normal reversed, but the
  // comparison goes by components, so the two planes are unequal.
  EXPECT_NE(p, -p);
}

TEST(D3DErrors, CodesCarryTheirFacilityAndSeverity) {
  // In 0x8876086C the top bit marks failure, the rest of the high word is the facility 0x876, and
  // the low word 0x086C is the code 2156.
  EXPECT_EQ(HRESULT_FACILITY(D3DERR_INVALIDCALL), 0x876);
  EXPECT_EQ(HRESULT_CODE(D3DERR_INVALIDCALL), 2156);
  EXPECT_EQ(HRESULT_FACILITY(D3DXERR_INVALIDDATA), 0x876);
  // 0x0B59 is 2905. The D3DX errors share the facility of the Direct3D ones, so only the code
  // tells the two groups apart.
  EXPECT_EQ(HRESULT_CODE(D3DXERR_INVALIDDATA), 2905);
  EXPECT_TRUE(FAILED(D3DXERR_INVALIDDATA));
  const HRESULT hr = D3DXERR_INVALIDDATA;  // the enumerators are HRESULT values
  EXPECT_EQ(hr, static_cast<HRESULT>(0x88760B59));
}

}  // namespace
