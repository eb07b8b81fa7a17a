// An ID3DXEffect that records the calls a scene makes into a shared log, as "Method(arg, ...)",
// with handles by name, and keeps the values given to SetMatrix and SetVector. Handles from
// GetParameterByName and GetTechniqueByName are the names themselves, so a name used directly as
// a handle reads the same. Textures are named by the test's `nameOf`. Every other method records
// its name and fails with E_NOTIMPL. The test owns the object: the last Release does not delete it.
//
//   std::vector<std::string> log;
//   test_doubles::RecordingEffect effect(&log);
//   ... log == {"GetTechniqueByName(TShader)", "SetTechnique(TShader)", "Begin(null, 0)", ...}
#pragma once

#include <windows.h>
#include <d3dx9.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_doubles {

// Stands in for a real effect so a test can run drawing code without a device and then check two
// things: the order of calls, through the caller's log, and the numbers passed, through Values().
// The methods from GetParameterByName to SetTexture are the modelled ones. The long group after
// them exists because ID3DXEffect is abstract and this class can be instantiated only if every
// pure virtual is overridden.
class RecordingEffect : public ID3DXEffect {
 public:
  // One kept upload. The length of floats tells the two kinds apart: a matrix gives _11, _12, _13,
  // _14, _21 and so on up to _44, so a translation built by D3DX sits at indices 12 to 14. A
  // vector gives x, y, z, w.
  struct Value {
    std::string parameter;
    std::vector<float> floats;  // 16 for a matrix (row by row), 4 for a vector
  };

  // The log is borrowed through a raw pointer, so it must be non-null and outlive every call on
  // this object. Several doubles may be given the same vector, which then shows the order of calls
  // across them.
  explicit RecordingEffect(std::vector<std::string>* log);
  virtual ~RecordingEffect() = default;

  // Starts at 1 for the creator's own reference. Code that takes and gives back its references in
  // balance leaves it at 1, while 2 means one AddRef without its Release.
  ULONG ReferenceCount() const { return references; }
  // Returns a reference to the live vector, not a snapshot. Later growth can move the elements, so
  // don't hold a pointer or iterator to one of them across further calls on the effect.
  const std::vector<Value>& Values() const { return values; }
  // Public so that a test can assign its own function. The default gives every non-null texture
  // the same name, so a test that must tell two textures apart has to replace it, for example by
  // comparing the pointer with known addresses. It must hold a callable, since calling an empty
  // std::function throws std::bad_function_call.
  std::function<std::string(const void*)> nameOf = [](const void* texture) {
    return texture == nullptr ? std::string("null") : std::string("texture");
  };

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // D3DXHANDLE is itself a string pointer type, which is what lets a name serve as a handle and be
  // printed in the log as it is.
  D3DXHANDLE STDMETHODCALLTYPE GetParameterByName(D3DXHANDLE hParameter, LPCSTR pName) override;
  D3DXHANDLE STDMETHODCALLTYPE GetTechniqueByName(LPCSTR pName) override;
  HRESULT STDMETHODCALLTYPE SetTechnique(D3DXHANDLE hTechnique) override;
  HRESULT STDMETHODCALLTYPE Begin(UINT* pPasses, DWORD Flags) override;
  // Passes are modelled through this method and not through BeginPass and EndPass, which are in
  // the E_NOTIMPL group. As it is marked override, it compiles only against a d3dx9.h whose
  // ID3DXEffect declares Pass(UINT).
  HRESULT STDMETHODCALLTYPE Pass(UINT Pass) override;
  HRESULT STDMETHODCALLTYPE End() override;
  HRESULT STDMETHODCALLTYPE OnLostDevice() override;
  HRESULT STDMETHODCALLTYPE OnResetDevice() override;
  HRESULT STDMETHODCALLTYPE SetMatrix(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix) override;
  HRESULT STDMETHODCALLTYPE SetVector(D3DXHANDLE hParameter, const D3DXVECTOR4* pVector) override;
  HRESULT STDMETHODCALLTYPE SetTexture(D3DXHANDLE hParameter, LPDIRECT3DBASETEXTURE9 pTexture) override;

  // Recorded by name only; E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE GetDesc(D3DXEFFECT_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetParameterDesc(D3DXHANDLE hParameter, D3DXPARAMETER_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetTechniqueDesc(D3DXHANDLE hTechnique, D3DXTECHNIQUE_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetPassDesc(D3DXHANDLE hPass, D3DXPASS_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetFunctionDesc(D3DXHANDLE hShader, D3DXFUNCTION_DESC* pDesc) override;
  // The return type is a handle here, not an HRESULT, so E_NOTIMPL cannot be the result. The same
  // holds for the other lookups that return D3DXHANDLE and for IsParameterUsed, which returns
  // BOOL.
  D3DXHANDLE STDMETHODCALLTYPE GetParameter(D3DXHANDLE hParameter, UINT Index) override;
  D3DXHANDLE STDMETHODCALLTYPE GetParameterBySemantic(D3DXHANDLE hParameter, LPCSTR pSemantic) override;
  D3DXHANDLE STDMETHODCALLTYPE GetParameterElement(D3DXHANDLE hParameter, UINT Index) override;
  D3DXHANDLE STDMETHODCALLTYPE GetTechnique(UINT Index) override;
  D3DXHANDLE STDMETHODCALLTYPE GetPass(D3DXHANDLE hTechnique, UINT Index) override;
  D3DXHANDLE STDMETHODCALLTYPE GetPassByName(D3DXHANDLE hTechnique, LPCSTR pName) override;
  D3DXHANDLE STDMETHODCALLTYPE GetFunction(UINT Index) override;
  D3DXHANDLE STDMETHODCALLTYPE GetFunctionByName(LPCSTR pName) override;
  D3DXHANDLE STDMETHODCALLTYPE GetAnnotation(D3DXHANDLE hObject, UINT Index) override;
  D3DXHANDLE STDMETHODCALLTYPE GetAnnotationByName(D3DXHANDLE hObject, LPCSTR pName) override;
  // Parameters set through this, the scalar setters or the array setters leave only a method name
  // in the log. Their data does not reach Values().
  HRESULT STDMETHODCALLTYPE SetValue(D3DXHANDLE hParameter, LPCVOID pData, UINT Bytes) override;
  HRESULT STDMETHODCALLTYPE GetValue(D3DXHANDLE hParameter, LPVOID pData, UINT Bytes) override;
  HRESULT STDMETHODCALLTYPE SetBool(D3DXHANDLE hParameter, BOOL b) override;
  HRESULT STDMETHODCALLTYPE GetBool(D3DXHANDLE hParameter, BOOL* pb) override;
  HRESULT STDMETHODCALLTYPE SetBoolArray(D3DXHANDLE hParameter, const BOOL* pb, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetBoolArray(D3DXHANDLE hParameter, BOOL* pb, UINT Count) override;
  HRESULT STDMETHODCALLTYPE SetInt(D3DXHANDLE hParameter, INT n) override;
  HRESULT STDMETHODCALLTYPE GetInt(D3DXHANDLE hParameter, INT* pn) override;
  HRESULT STDMETHODCALLTYPE SetIntArray(D3DXHANDLE hParameter, const INT* pn, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetIntArray(D3DXHANDLE hParameter, INT* pn, UINT Count) override;
  HRESULT STDMETHODCALLTYPE SetFloat(D3DXHANDLE hParameter, FLOAT f) override;
  HRESULT STDMETHODCALLTYPE GetFloat(D3DXHANDLE hParameter, FLOAT* pf) override;
  HRESULT STDMETHODCALLTYPE SetFloatArray(D3DXHANDLE hParameter, const FLOAT* pf, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetFloatArray(D3DXHANDLE hParameter, FLOAT* pf, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetVector(D3DXHANDLE hParameter, D3DXVECTOR4* pVector) override;
  HRESULT STDMETHODCALLTYPE SetVectorArray(D3DXHANDLE hParameter, const D3DXVECTOR4* pVector, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetVectorArray(D3DXHANDLE hParameter, D3DXVECTOR4* pVector, UINT Count) override;
  // Kept matrices cannot be read back through the interface, nor can vectors through GetVector.
  // Tests read them from Values().
  HRESULT STDMETHODCALLTYPE GetMatrix(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix) override;
  HRESULT STDMETHODCALLTYPE SetMatrixArray(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetMatrixArray(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE SetMatrixPointerArray(D3DXHANDLE hParameter, const D3DXMATRIX** ppMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetMatrixPointerArray(D3DXHANDLE hParameter, D3DXMATRIX** ppMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE SetMatrixTranspose(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix) override;
  HRESULT STDMETHODCALLTYPE GetMatrixTranspose(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix) override;
  HRESULT STDMETHODCALLTYPE SetMatrixTransposeArray(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetMatrixTransposeArray(D3DXHANDLE hParameter, D3DXMATRIX* pMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE SetMatrixTransposePointerArray(D3DXHANDLE hParameter, const D3DXMATRIX** ppMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE GetMatrixTransposePointerArray(D3DXHANDLE hParameter, D3DXMATRIX** ppMatrix, UINT Count) override;
  HRESULT STDMETHODCALLTYPE SetString(D3DXHANDLE hParameter, LPCSTR pString) override;
  HRESULT STDMETHODCALLTYPE GetString(D3DXHANDLE hParameter, LPCSTR* ppString) override;
  HRESULT STDMETHODCALLTYPE GetTexture(D3DXHANDLE hParameter, LPDIRECT3DBASETEXTURE9* ppTexture) override;
  HRESULT STDMETHODCALLTYPE GetPixelShader(D3DXHANDLE hParameter, LPDIRECT3DPIXELSHADER9* ppPShader) override;
  HRESULT STDMETHODCALLTYPE GetVertexShader(D3DXHANDLE hParameter, LPDIRECT3DVERTEXSHADER9* ppVShader) override;
  HRESULT STDMETHODCALLTYPE SetArrayRange(D3DXHANDLE hParameter, UINT uStart, UINT uEnd) override;
  HRESULT STDMETHODCALLTYPE GetPool(LPD3DXEFFECTPOOL* ppPool) override;
  D3DXHANDLE STDMETHODCALLTYPE GetCurrentTechnique() override;
  HRESULT STDMETHODCALLTYPE ValidateTechnique(D3DXHANDLE hTechnique) override;
  HRESULT STDMETHODCALLTYPE FindNextValidTechnique(D3DXHANDLE hTechnique, D3DXHANDLE* pTechnique) override;
  BOOL STDMETHODCALLTYPE IsParameterUsed(D3DXHANDLE hParameter, D3DXHANDLE hTechnique) override;
  // Drawing code that uses BeginPass, CommitChanges and EndPass gets a failure from each of them,
  // so it cannot be followed pass by pass with this double.
  HRESULT STDMETHODCALLTYPE BeginPass(UINT Pass) override;
  HRESULT STDMETHODCALLTYPE CommitChanges() override;
  HRESULT STDMETHODCALLTYPE EndPass() override;
  HRESULT STDMETHODCALLTYPE GetDevice(LPDIRECT3DDEVICE9* ppDevice) override;
  HRESULT STDMETHODCALLTYPE SetStateManager(LPD3DXEFFECTSTATEMANAGER pManager) override;
  HRESULT STDMETHODCALLTYPE GetStateManager(LPD3DXEFFECTSTATEMANAGER* ppManager) override;
  HRESULT STDMETHODCALLTYPE BeginParameterBlock() override;
  D3DXHANDLE STDMETHODCALLTYPE EndParameterBlock() override;
  HRESULT STDMETHODCALLTYPE ApplyParameterBlock(D3DXHANDLE hParameterBlock) override;
  HRESULT STDMETHODCALLTYPE DeleteParameterBlock(D3DXHANDLE hParameterBlock) override;
  HRESULT STDMETHODCALLTYPE CloneEffect(LPDIRECT3DDEVICE9 pDevice, LPD3DXEFFECT* ppEffect) override;
  HRESULT STDMETHODCALLTYPE SetRawValue(D3DXHANDLE hParameter, LPCVOID pData, UINT ByteOffset, UINT Bytes) override;

 private:
  // Result appears only in the return type, so the compiler cannot deduce it and each caller has
  // to name it, as in Unsupported<HRESULT>("GetDesc").
  template <typename Result>
  Result Unsupported(const char* method);
  D3DXHANDLE Intern(const char* name);
  // Takes the string by value and moves it into the log, so a temporary built by the caller is not
  // copied. The pointer is dereferenced without a test for null.
  void Record(std::string call) { log->push_back(std::move(call)); }

  std::vector<std::string>* log;
  // A std::set keeps its elements in place when others are inserted, so a pointer to a stored
  // name's characters stays valid as more names arrive. A std::vector<std::string> would not give
  // that guarantee, because growth can move short strings and leave earlier handles dangling.
  std::set<std::string> names;
  std::vector<Value> values;
  ULONG references = 1;
};

}  // namespace test_doubles
