// D3DX9 effects: descriptions, ID3DXBaseEffect and ID3DXEffect, and effect creation.
// ID3DXEffect keeps Pass(n) of the DirectX 9.0 interface (Begin, Pass, End), which the system
// calls, beside the later BeginPass, CommitChanges and EndPass.
#pragma once

#include <d3dx9math.h>
#include <d3dx9shader.h>

// Begin flags: which device state the effect does not save and restore.
#define D3DXFX_DONOTSAVESTATE (1 << 0)
// The flags are separate bits, so a caller joins them with |: the three Begin flags together give
// 1 + 2 + 4 = 7. Passing 0 excludes nothing, so the effect then saves and restores its device
// state around Begin and End.
#define D3DXFX_DONOTSAVESHADERSTATE (1 << 1)
#define D3DXFX_DONOTSAVESAMPLERSTATE (1 << 2)

// Creation flags.
#define D3DXFX_NOT_CLONEABLE (1 << 11)
// Bit 17 (0x20000), clear of bit 11 (0x800) above. In D3DX an effect created with this flag does
// not take a parameter name in place of a handle, so callers must look handles up first, for
// instance with GetParameterByName.
#define D3DXFX_LARGEADDRESSAWARE (1 << 17)

// D3DXPARAMETER_DESC.Flags.
#define D3DX_PARAMETER_SHARED (1 << 0)
// Test these with &, not with ==: a parameter that is both shared and literal has Flags 1 | 2 = 3.
#define D3DX_PARAMETER_LITERAL (1 << 1)
#define D3DX_PARAMETER_ANNOTATION (1 << 2)

// Descriptions.
typedef struct _D3DXEFFECT_DESC {
  // The strings in these descriptions belong to the effect. Do not free them or write through
  // them, and copy any text that must outlive the effect.
  LPCSTR Creator;
  // The counts bound the index lookups: top-level parameters run from 0 to Parameters - 1 in
  // GetParameter, and GetTechnique and GetFunction follow the same rule with the two counts below.
  UINT Parameters;
  UINT Techniques;
  UINT Functions;
} D3DXEFFECT_DESC;

// One description serves top-level parameters, structure members, array elements and annotations,
// since all of them are reached through a D3DXHANDLE.
typedef struct _D3DXPARAMETER_DESC {
  LPCSTR Name;
  LPCSTR Semantic;
  D3DXPARAMETER_CLASS Class;
  D3DXPARAMETER_TYPE Type;
  UINT Rows;
  UINT Columns;
  // Zero for a parameter that is not an array, so Elements > 0 is the test for one.
  // GetParameterElement takes indexes below this count.
  UINT Elements;
  UINT Annotations;
  UINT StructMembers;
  DWORD Flags;
  // Size of the whole value, array elements included: three 4x4 float matrices take 3 * 16 * 4 =
  // 192 bytes. This is the size a buffer for GetValue needs.
  UINT Bytes;
} D3DXPARAMETER_DESC;

typedef struct _D3DXTECHNIQUE_DESC {
  LPCSTR Name;
  UINT Passes;
  UINT Annotations;
} D3DXTECHNIQUE_DESC;

typedef struct _D3DXPASS_DESC {
  LPCSTR Name;
  UINT Annotations;
  // Compiled shader code as DWORD tokens, held by the effect. A pass without a shader of that kind
  // has null here.
  const DWORD* pVertexShaderFunction;
  const DWORD* pPixelShaderFunction;
} D3DXPASS_DESC;

typedef struct _D3DXFUNCTION_DESC {
  LPCSTR Name;
  UINT Annotations;
} D3DXFUNCTION_DESC;

// Interfaces.
struct ID3DXEffectPool;
// Declared ahead, with their pointer types, because the interfaces name one another before they
// are defined: GetPool takes an LPD3DXEFFECTPOOL*, and SetStateManager an
// LPD3DXEFFECTSTATEMANAGER.
struct ID3DXBaseEffect;
struct ID3DXEffect;
struct ID3DXEffectStateManager;
typedef struct ID3DXEffectPool *LPD3DXEFFECTPOOL;
typedef struct ID3DXBaseEffect *LPD3DXBASEEFFECT;
typedef struct ID3DXEffect *LPD3DXEFFECT;
typedef struct ID3DXEffectStateManager *LPD3DXEFFECTSTATEMANAGER;

// A pool of parameters shared between effects.
struct ID3DXEffectPool : public IUnknown {};

// Parameters, techniques, passes and annotations of an effect, and their values.
struct ID3DXBaseEffect : public IUnknown {
  // Descriptions.
  STDMETHOD(GetDesc)(D3DXEFFECT_DESC* pDesc) PURE;
  // These are virtual methods called by table slot, so their order is part of the binary
  // interface. Adding, removing or moving one shifts each later slot, those of the derived
  // ID3DXEffect included, and callers and implementation must then be rebuilt together.
  STDMETHOD(GetParameterDesc)(D3DXHANDLE hParameter, D3DXPARAMETER_DESC* pDesc) PURE;
  STDMETHOD(GetTechniqueDesc)(D3DXHANDLE hTechnique, D3DXTECHNIQUE_DESC* pDesc) PURE;
  STDMETHOD(GetPassDesc)(D3DXHANDLE hPass, D3DXPASS_DESC* pDesc) PURE;
  STDMETHOD(GetFunctionDesc)(D3DXHANDLE hShader, D3DXFUNCTION_DESC* pDesc) PURE;

  // Handles.
  STDMETHOD_(D3DXHANDLE, GetParameter)(D3DXHANDLE hParameter, UINT Index) PURE;
  // The handle is the parent to search in: null means the top-level parameters, a structure's
  // handle means its members. The lookups return a handle and not an HRESULT, so a failed search
  // shows as a null handle.
  STDMETHOD_(D3DXHANDLE, GetParameterByName)(D3DXHANDLE hParameter, LPCSTR pName) PURE;
  STDMETHOD_(D3DXHANDLE, GetParameterBySemantic)(D3DXHANDLE hParameter, LPCSTR pSemantic) PURE;
  STDMETHOD_(D3DXHANDLE, GetParameterElement)(D3DXHANDLE hParameter, UINT Index) PURE;
  STDMETHOD_(D3DXHANDLE, GetTechnique)(UINT Index) PURE;
  STDMETHOD_(D3DXHANDLE, GetTechniqueByName)(LPCSTR pName) PURE;
  // Passes are numbered within their technique, so the same index under another technique is a
  // different pass.
  STDMETHOD_(D3DXHANDLE, GetPass)(D3DXHANDLE hTechnique, UINT Index) PURE;
  STDMETHOD_(D3DXHANDLE, GetPassByName)(D3DXHANDLE hTechnique, LPCSTR pName) PURE;
  STDMETHOD_(D3DXHANDLE, GetFunction)(UINT Index) PURE;
  STDMETHOD_(D3DXHANDLE, GetFunctionByName)(LPCSTR pName) PURE;
  STDMETHOD_(D3DXHANDLE, GetAnnotation)(D3DXHANDLE hObject, UINT Index) PURE;
  STDMETHOD_(D3DXHANDLE, GetAnnotationByName)(D3DXHANDLE hObject, LPCSTR pName) PURE;

  // Parameter values.
  STDMETHOD(SetValue)(D3DXHANDLE hParameter, LPCVOID pData, UINT Bytes) PURE;
  STDMETHOD(GetValue)(D3DXHANDLE hParameter, LPVOID pData, UINT Bytes) PURE;
  STDMETHOD(SetBool)(D3DXHANDLE hParameter, BOOL b) PURE;
  STDMETHOD(GetBool)(D3DXHANDLE hParameter, BOOL* pb) PURE;
  // Count is in elements of the type in the method's name, not in bytes as in SetValue:
  // SetVectorArray with a Count of 3 reads 3 * 16 = 48 bytes.
  STDMETHOD(SetBoolArray)(D3DXHANDLE hParameter, const BOOL* pb, UINT Count) PURE;
  STDMETHOD(GetBoolArray)(D3DXHANDLE hParameter, BOOL* pb, UINT Count) PURE;
  STDMETHOD(SetInt)(D3DXHANDLE hParameter, INT n) PURE;
  STDMETHOD(GetInt)(D3DXHANDLE hParameter, INT* pn) PURE;
  STDMETHOD(SetIntArray)(D3DXHANDLE hParameter, const INT* pn, UINT Count) PURE;
  STDMETHOD(GetIntArray)(D3DXHANDLE hParameter, INT* pn, UINT Count) PURE;
  STDMETHOD(SetFloat)(D3DXHANDLE hParameter, FLOAT f) PURE;
  STDMETHOD(GetFloat)(D3DXHANDLE hParameter, FLOAT* pf) PURE;
  STDMETHOD(SetFloatArray)(D3DXHANDLE hParameter, const FLOAT* pf, UINT Count) PURE;
  STDMETHOD(GetFloatArray)(D3DXHANDLE hParameter, FLOAT* pf, UINT Count) PURE;
  STDMETHOD(SetVector)(D3DXHANDLE hParameter, const D3DXVECTOR4* pVector) PURE;
  STDMETHOD(GetVector)(D3DXHANDLE hParameter, D3DXVECTOR4* pVector) PURE;
  STDMETHOD(SetVectorArray)(D3DXHANDLE hParameter, const D3DXVECTOR4* pVector, UINT Count) PURE;
  STDMETHOD(GetVectorArray)(D3DXHANDLE hParameter, D3DXVECTOR4* pVector, UINT Count) PURE;
  STDMETHOD(SetMatrix)(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix) PURE;
  STDMETHOD(GetMatrix)(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix) PURE;
  STDMETHOD(SetMatrixArray)(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix, UINT Count) PURE;
  STDMETHOD(GetMatrixArray)(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix, UINT Count) PURE;
  // Takes an array of pointers, so matrices scattered in memory can be set in one call without
  // first being copied side by side.
  STDMETHOD(SetMatrixPointerArray)(D3DXHANDLE hParameter, const D3DXMATRIX** ppMatrix, UINT Count) PURE;
  STDMETHOD(GetMatrixPointerArray)(D3DXHANDLE hParameter, D3DXMATRIX** ppMatrix, UINT Count) PURE;
  STDMETHOD(SetMatrixTranspose)(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix) PURE;
  STDMETHOD(GetMatrixTranspose)(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix) PURE;
  STDMETHOD(SetMatrixTransposeArray)(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix, UINT Count) PURE;
  STDMETHOD(GetMatrixTransposeArray)(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix, UINT Count) PURE;
  STDMETHOD(SetMatrixTransposePointerArray)(D3DXHANDLE hParameter, const D3DXMATRIX** ppMatrix, UINT Count) PURE;
  STDMETHOD(GetMatrixTransposePointerArray)(D3DXHANDLE hParameter, D3DXMATRIX** ppMatrix, UINT Count) PURE;
  STDMETHOD(SetString)(D3DXHANDLE hParameter, LPCSTR pString) PURE;
  // Hands back a pointer to the text instead of filling a caller's buffer; the caller must not
  // free it.
  STDMETHOD(GetString)(D3DXHANDLE hParameter, LPCSTR* ppString) PURE;
  STDMETHOD(SetTexture)(D3DXHANDLE hParameter, LPDIRECT3DBASETEXTURE9 pTexture) PURE;
  STDMETHOD(GetTexture)(D3DXHANDLE hParameter, LPDIRECT3DBASETEXTURE9* ppTexture) PURE;
  STDMETHOD(GetPixelShader)(D3DXHANDLE hParameter, LPDIRECT3DPIXELSHADER9* ppPShader) PURE;
  STDMETHOD(GetVertexShader)(D3DXHANDLE hParameter, LPDIRECT3DVERTEXSHADER9* ppVShader) PURE;

  // Array ranges of the preshader.
  STDMETHOD(SetArrayRange)(D3DXHANDLE hParameter, UINT uStart, UINT uEnd) PURE;
};

// Device state changes made by an effect, redirected to the application (optional).
struct ID3DXEffectStateManager : public IUnknown {
  // The methods mirror the device methods of the same names. Once a manager is set, the effect
  // calls it instead of the device, so a state that the manager does not pass on never reaches the
  // device.
  STDMETHOD(SetTransform)(D3DTRANSFORMSTATETYPE State, const D3DMATRIX* pMatrix) PURE;
  STDMETHOD(SetMaterial)(const D3DMATERIAL9* pMaterial) PURE;
  STDMETHOD(SetLight)(DWORD Index, const D3DLIGHT9* pLight) PURE;
  STDMETHOD(LightEnable)(DWORD Index, BOOL Enable) PURE;
  STDMETHOD(SetRenderState)(D3DRENDERSTATETYPE State, DWORD Value) PURE;
  STDMETHOD(SetTexture)(DWORD Stage, LPDIRECT3DBASETEXTURE9 pTexture) PURE;
  STDMETHOD(SetTextureStageState)(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) PURE;
  STDMETHOD(SetSamplerState)(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) PURE;
  STDMETHOD(SetNPatchMode)(FLOAT NumSegments) PURE;
  STDMETHOD(SetFVF)(DWORD FVF) PURE;
  STDMETHOD(SetVertexShader)(LPDIRECT3DVERTEXSHADER9 pShader) PURE;
  // The count is in registers, and a float register holds four values: 3 registers read 12 floats.
  // Integer registers also hold four values, but a boolean register holds one.
  STDMETHOD(SetVertexShaderConstantF)(UINT RegisterIndex, const FLOAT* pConstantData, UINT RegisterCount) PURE;
  STDMETHOD(SetVertexShaderConstantI)(UINT RegisterIndex, const INT* pConstantData, UINT RegisterCount) PURE;
  STDMETHOD(SetVertexShaderConstantB)(UINT RegisterIndex, const BOOL* pConstantData, UINT RegisterCount) PURE;
  STDMETHOD(SetPixelShader)(LPDIRECT3DPIXELSHADER9 pShader) PURE;
  STDMETHOD(SetPixelShaderConstantF)(UINT RegisterIndex, const FLOAT* pConstantData, UINT RegisterCount) PURE;
  STDMETHOD(SetPixelShaderConstantI)(UINT RegisterIndex, const INT* pConstantData, UINT RegisterCount) PURE;
  STDMETHOD(SetPixelShaderConstantB)(UINT RegisterIndex, const BOOL* pConstantData, UINT RegisterCount) PURE;
};

// An effect bound to a device: techniques, passes and the device state they set.
struct ID3DXEffect : public ID3DXBaseEffect {
  // Pool.
  STDMETHOD(GetPool)(LPD3DXEFFECTPOOL* ppPool) PURE;

  // Choosing a technique.
  STDMETHOD(SetTechnique)(D3DXHANDLE hTechnique) PURE;
  STDMETHOD_(D3DXHANDLE, GetCurrentTechnique)() PURE;
  STDMETHOD(ValidateTechnique)(D3DXHANDLE hTechnique) PURE;
  // The search continues after hTechnique, or starts at the first technique when it is null. The
  // result only comes back through pTechnique; SetTechnique must still select it.
  STDMETHOD(FindNextValidTechnique)(D3DXHANDLE hTechnique, D3DXHANDLE* pTechnique) PURE;
  STDMETHOD_(BOOL, IsParameterUsed)(D3DXHANDLE hParameter, D3DXHANDLE hTechnique) PURE;

  // Drawing with the current technique: Begin, then per pass either Pass(n) (DirectX 9.0 form:
  // applies pass n, no closing call) or BeginPass(n) ... CommitChanges ... EndPass; then End.
  STDMETHOD(Begin)(UINT* pPasses, DWORD Flags) PURE;
  STDMETHOD(Pass)(UINT Pass) PURE;
  STDMETHOD(BeginPass)(UINT Pass) PURE;
  // Needed when a parameter changes between BeginPass and the draw call: setting it updates the
  // effect's value, and this call sends the change to the device.
  STDMETHOD(CommitChanges)() PURE;
  STDMETHOD(EndPass)() PURE;
  STDMETHOD(End)() PURE;

  // The device.
  STDMETHOD(GetDevice)(LPDIRECT3DDEVICE9* ppDevice) PURE;
  // Call this before resetting the device and OnResetDevice after the reset succeeds. Resources
  // the effect keeps in the default pool would otherwise make the reset fail.
  STDMETHOD(OnLostDevice)() PURE;
  STDMETHOD(OnResetDevice)() PURE;

  // State manager.
  STDMETHOD(SetStateManager)(LPD3DXEFFECTSTATEMANAGER pManager) PURE;
  STDMETHOD(GetStateManager)(LPD3DXEFFECTSTATEMANAGER* ppManager) PURE;

  // Parameter blocks.
  STDMETHOD(BeginParameterBlock)() PURE;
  // Ends the recording and returns the block's handle. Parameters set since BeginParameterBlock
  // are stored in the block, not applied; ApplyParameterBlock sets them later in one call.
  STDMETHOD_(D3DXHANDLE, EndParameterBlock)() PURE;
  STDMETHOD(ApplyParameterBlock)(D3DXHANDLE hParameterBlock) PURE;
  STDMETHOD(DeleteParameterBlock)(D3DXHANDLE hParameterBlock) PURE;

  // Cloning and raw values.
  STDMETHOD(CloneEffect)(LPDIRECT3DDEVICE9 pDevice, LPD3DXEFFECT* ppEffect) PURE;
  STDMETHOD(SetRawValue)(D3DXHANDLE hParameter, LPCVOID pData, UINT ByteOffset, UINT Bytes) PURE;
};

extern "C" {

// Effect creation. A compile error fails with D3DXERR_INVALIDDATA and, when ppCompilationErrors
// is not null, returns the messages as text in a buffer.
HRESULT WINAPI D3DXCreateEffectFromFileA(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile, const D3DXMACRO* pDefines,
                                         LPD3DXINCLUDE pInclude, DWORD Flags, LPD3DXEFFECTPOOL pPool,
                                         LPD3DXEFFECT* ppEffect, LPD3DXBUFFER* ppCompilationErrors);
// Reads the source from memory. SrcDataLen gives its length in bytes, so the text needs no
// terminating zero.
HRESULT WINAPI D3DXCreateEffect(LPDIRECT3DDEVICE9 pDevice, LPCVOID pSrcData, UINT SrcDataLen,
                                const D3DXMACRO* pDefines, LPD3DXINCLUDE pInclude, DWORD Flags,
                                LPD3DXEFFECTPOOL pPool, LPD3DXEFFECT* ppEffect, LPD3DXBUFFER* ppCompilationErrors);

}  // extern "C"

// The plain name maps to the ANSI form whether or not UNICODE is defined, so the path is a char
// string in either build.
#define D3DXCreateEffectFromFile D3DXCreateEffectFromFileA
