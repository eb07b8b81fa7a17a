/*
 * Imitates a D3DX effect without compiling or drawing anything. Lookups by name hand out handles
 * that are the names themselves, so the setters can print a handle as text. Matrix and vector
 * contents go into a list of values beside the log, while textures are logged by name. The rest of
 * the interface goes through one helper that logs the method and reports that it is not
 * implemented.
 */
#include "recording_effect.h"

#include <type_traits>

namespace test_doubles {

// Keeps the pointer only, so the log has to outlive the effect.
RecordingEffect::RecordingEffect(std::vector<std::string>* log) : log(log) {}

// Logs the bare method name, without the parentheses that supported calls have, so the two are
// easy to tell apart. HRESULT methods fail with E_NOTIMPL; the others return an empty value, a
// null handle or FALSE.
template <typename Result>
Result RecordingEffect::Unsupported(const char* method) {
  Record(method);
  // The choice has to be made at compile time, since E_NOTIMPL does not convert to a D3DXHANDLE.
  // HRESULT is a long and BOOL an int, so the type test keeps them apart.
  if constexpr (std::is_same_v<Result, HRESULT>) return E_NOTIMPL;
  else return Result{};
}

D3DXHANDLE RecordingEffect::Intern(const char* name) {
  if (name == nullptr) return nullptr;
  // Inserting a name that is already there yields the stored element, so equal names give the same
  // pointer. The text belongs to the effect and callers must not free it.
  return names.insert(name).first->c_str();
}

HRESULT RecordingEffect::QueryInterface(REFIID, void** object) {
  *object = nullptr;
  return E_NOINTERFACE;
}
// Not logged, unlike Release, so entries for the two cannot be paired up from the log.
ULONG RecordingEffect::AddRef() { return ++references; }
ULONG RecordingEffect::Release() {
  Record("Release()");
  // Reaching zero does not delete the object; its owner does that.
  return --references;
}

D3DXHANDLE RecordingEffect::GetParameterByName(D3DXHANDLE hParameter, LPCSTR pName) {
  // A top-level lookup of "World" logs "GetParameterByName(null, World)". The name must not be
  // null, because it is joined to the text here, before Intern tests for null.
  Record(std::string("GetParameterByName(") + (hParameter ? hParameter : "null") + ", " + pName + ")");
  // Any name is found, even a misspelt one, so a wrong name shows up in the log and not as a
  // failed lookup. The parent is not part of the handle: the same member name under two parents
  // gives one handle.
  return Intern(pName);
}
D3DXHANDLE RecordingEffect::GetTechniqueByName(LPCSTR pName) {
  Record(std::string("GetTechniqueByName(") + pName + ")");
  // Techniques share the table with parameters, so a technique and a parameter of the same name
  // have equal handles.
  return Intern(pName);
}
HRESULT RecordingEffect::SetTechnique(D3DXHANDLE hTechnique) {
  // The technique is logged but not remembered, and a null handle succeeds too.
  Record(std::string("SetTechnique(") + (hTechnique ? hTechnique : "null") + ")");
  return S_OK;
}
HRESULT RecordingEffect::Begin(UINT* pPasses, DWORD Flags) {
  Record(std::string("Begin(") + (pPasses ? "passes" : "null") + ", " + std::to_string(Flags) + ")");
  // Reports a single pass, so a caller that loops over the count runs its body once, with index 0.
  if (pPasses != nullptr) *pPasses = 1;
  return S_OK;
}
// The index is not checked against the one pass that Begin reports, nor is it checked that Begin
// came first; the order of entries in the log is what a test can examine.
HRESULT RecordingEffect::Pass(UINT Pass) {
  Record("Pass(" + std::to_string(Pass) + ")");
  return S_OK;
}
HRESULT RecordingEffect::End() {
  Record("End()");
  return S_OK;
}
HRESULT RecordingEffect::OnLostDevice() {
  Record("OnLostDevice()");
  return S_OK;
}
HRESULT RecordingEffect::OnResetDevice() {
  Record("OnResetDevice()");
  return S_OK;
}
// The entry holds only the name; the numbers go into values under that name.
HRESULT RecordingEffect::SetMatrix(D3DXHANDLE hParameter, const D3DXMATRIX* pMatrix) {
  const std::string name = hParameter ? hParameter : "null";
  Record("SetMatrix(" + name + ")");
  // Copies the 16 floats row by row, so m[3][0] lands at index 12, and the caller may change its
  // matrix afterwards. Setting a parameter again appends another item instead of replacing the
  // first, so the last item with a name is the current value.
  values.push_back({name, std::vector<float>(&pMatrix->m[0][0], &pMatrix->m[0][0] + 16)});
  return S_OK;
}
HRESULT RecordingEffect::SetVector(D3DXHANDLE hParameter, const D3DXVECTOR4* pVector) {
  const std::string name = hParameter ? hParameter : "null";
  Record("SetVector(" + name + ")");
  // Goes into the same list as the matrices, which keeps the order of both kinds of call.
  values.push_back({name, {pVector->x, pVector->y, pVector->z, pVector->w}});
  return S_OK;
}
HRESULT RecordingEffect::SetTexture(D3DXHANDLE hParameter, LPDIRECT3DBASETEXTURE9 pTexture) {
  // A null texture is handed to nameOf as well, so the text for null is decided there. No
  // reference to the texture is taken.
  Record(std::string("SetTexture(") + (hParameter ? hParameter : "null") + ", " + nameOf(pTexture) + ")");
  return S_OK;
}

// From here on the methods ignore their arguments and write nothing through output pointers, so a
// caller that skips the result check reads its own old data. The entry does not say which
// parameter was meant.
HRESULT RecordingEffect::GetDesc(D3DXEFFECT_DESC*) { return Unsupported<HRESULT>("GetDesc"); }
HRESULT RecordingEffect::GetParameterDesc(D3DXHANDLE, D3DXPARAMETER_DESC*) { return Unsupported<HRESULT>("GetParameterDesc"); }
HRESULT RecordingEffect::GetTechniqueDesc(D3DXHANDLE, D3DXTECHNIQUE_DESC*) { return Unsupported<HRESULT>("GetTechniqueDesc"); }
HRESULT RecordingEffect::GetPassDesc(D3DXHANDLE, D3DXPASS_DESC*) { return Unsupported<HRESULT>("GetPassDesc"); }
HRESULT RecordingEffect::GetFunctionDesc(D3DXHANDLE, D3DXFUNCTION_DESC*) { return Unsupported<HRESULT>("GetFunctionDesc"); }
// Returns a null handle; passed on to SetMatrix, it would be logged as "null".
D3DXHANDLE RecordingEffect::GetParameter(D3DXHANDLE, UINT) { return Unsupported<D3DXHANDLE>("GetParameter"); }
// Finds nothing, whereas GetParameterByName finds any name, so code that binds by semantic sees
// its parameters as missing.
D3DXHANDLE RecordingEffect::GetParameterBySemantic(D3DXHANDLE, LPCSTR) { return Unsupported<D3DXHANDLE>("GetParameterBySemantic"); }
D3DXHANDLE RecordingEffect::GetParameterElement(D3DXHANDLE, UINT) { return Unsupported<D3DXHANDLE>("GetParameterElement"); }
D3DXHANDLE RecordingEffect::GetTechnique(UINT) { return Unsupported<D3DXHANDLE>("GetTechnique"); }
D3DXHANDLE RecordingEffect::GetPass(D3DXHANDLE, UINT) { return Unsupported<D3DXHANDLE>("GetPass"); }
D3DXHANDLE RecordingEffect::GetPassByName(D3DXHANDLE, LPCSTR) { return Unsupported<D3DXHANDLE>("GetPassByName"); }
D3DXHANDLE RecordingEffect::GetFunction(UINT) { return Unsupported<D3DXHANDLE>("GetFunction"); }
D3DXHANDLE RecordingEffect::GetFunctionByName(LPCSTR) { return Unsupported<D3DXHANDLE>("GetFunctionByName"); }
D3DXHANDLE RecordingEffect::GetAnnotation(D3DXHANDLE, UINT) { return Unsupported<D3DXHANDLE>("GetAnnotation"); }
D3DXHANDLE RecordingEffect::GetAnnotationByName(D3DXHANDLE, LPCSTR) { return Unsupported<D3DXHANDLE>("GetAnnotationByName"); }
// Adds nothing to values; only SetMatrix and SetVector do.
HRESULT RecordingEffect::SetValue(D3DXHANDLE, LPCVOID, UINT) { return Unsupported<HRESULT>("SetValue"); }
HRESULT RecordingEffect::GetValue(D3DXHANDLE, LPVOID, UINT) { return Unsupported<HRESULT>("GetValue"); }
HRESULT RecordingEffect::SetBool(D3DXHANDLE, BOOL) { return Unsupported<HRESULT>("SetBool"); }
HRESULT RecordingEffect::GetBool(D3DXHANDLE, BOOL*) { return Unsupported<HRESULT>("GetBool"); }
HRESULT RecordingEffect::SetBoolArray(D3DXHANDLE, const BOOL*, UINT) { return Unsupported<HRESULT>("SetBoolArray"); }
HRESULT RecordingEffect::GetBoolArray(D3DXHANDLE, BOOL*, UINT) { return Unsupported<HRESULT>("GetBoolArray"); }
HRESULT RecordingEffect::SetInt(D3DXHANDLE, INT) { return Unsupported<HRESULT>("SetInt"); }
HRESULT RecordingEffect::GetInt(D3DXHANDLE, INT*) { return Unsupported<HRESULT>("GetInt"); }
HRESULT RecordingEffect::SetIntArray(D3DXHANDLE, const INT*, UINT) { return Unsupported<HRESULT>("SetIntArray"); }
HRESULT RecordingEffect::GetIntArray(D3DXHANDLE, INT*, UINT) { return Unsupported<HRESULT>("GetIntArray"); }
HRESULT RecordingEffect::SetFloat(D3DXHANDLE, FLOAT) { return Unsupported<HRESULT>("SetFloat"); }
HRESULT RecordingEffect::GetFloat(D3DXHANDLE, FLOAT*) { return Unsupported<HRESULT>("GetFloat"); }
HRESULT RecordingEffect::SetFloatArray(D3DXHANDLE, const FLOAT*, UINT) { return Unsupported<HRESULT>("SetFloatArray"); }
HRESULT RecordingEffect::GetFloatArray(D3DXHANDLE, FLOAT*, UINT) { return Unsupported<HRESULT>("GetFloatArray"); }
// What SetVector stored cannot be read back through the effect, only from values.
HRESULT RecordingEffect::GetVector(D3DXHANDLE, D3DXVECTOR4*) { return Unsupported<HRESULT>("GetVector"); }
HRESULT RecordingEffect::SetVectorArray(D3DXHANDLE, const D3DXVECTOR4*, UINT) { return Unsupported<HRESULT>("SetVectorArray"); }
HRESULT RecordingEffect::GetVectorArray(D3DXHANDLE, D3DXVECTOR4*, UINT) { return Unsupported<HRESULT>("GetVectorArray"); }
HRESULT RecordingEffect::GetMatrix(D3DXHANDLE, D3DXMATRIX*) { return Unsupported<HRESULT>("GetMatrix"); }
// Logged as one call and not broken up into SetMatrix entries, so the matrices are not kept.
HRESULT RecordingEffect::SetMatrixArray(D3DXHANDLE, const D3DXMATRIX*, UINT) { return Unsupported<HRESULT>("SetMatrixArray"); }
HRESULT RecordingEffect::GetMatrixArray(D3DXHANDLE, D3DXMATRIX*, UINT) { return Unsupported<HRESULT>("GetMatrixArray"); }
HRESULT RecordingEffect::SetMatrixPointerArray(D3DXHANDLE, const D3DXMATRIX**, UINT) { return Unsupported<HRESULT>("SetMatrixPointerArray"); }
HRESULT RecordingEffect::GetMatrixPointerArray(D3DXHANDLE, D3DXMATRIX**, UINT) { return Unsupported<HRESULT>("GetMatrixPointerArray"); }
HRESULT RecordingEffect::SetMatrixTranspose(D3DXHANDLE, const D3DXMATRIX*) { return Unsupported<HRESULT>("SetMatrixTranspose"); }
HRESULT RecordingEffect::GetMatrixTranspose(D3DXHANDLE, D3DXMATRIX*) { return Unsupported<HRESULT>("GetMatrixTranspose"); }
HRESULT RecordingEffect::SetMatrixTransposeArray(D3DXHANDLE, const D3DXMATRIX*, UINT) { return Unsupported<HRESULT>("SetMatrixTransposeArray"); }
HRESULT RecordingEffect::GetMatrixTransposeArray(D3DXHANDLE, D3DXMATRIX*, UINT) { return Unsupported<HRESULT>("GetMatrixTransposeArray"); }
HRESULT RecordingEffect::SetMatrixTransposePointerArray(D3DXHANDLE, const D3DXMATRIX**, UINT) { return Unsupported<HRESULT>("SetMatrixTransposePointerArray"); }
HRESULT RecordingEffect::GetMatrixTransposePointerArray(D3DXHANDLE, D3DXMATRIX**, UINT) { return Unsupported<HRESULT>("GetMatrixTransposePointerArray"); }
HRESULT RecordingEffect::SetString(D3DXHANDLE, LPCSTR) { return Unsupported<HRESULT>("SetString"); }
HRESULT RecordingEffect::GetString(D3DXHANDLE, LPCSTR*) { return Unsupported<HRESULT>("GetString"); }
HRESULT RecordingEffect::GetTexture(D3DXHANDLE, LPDIRECT3DBASETEXTURE9*) { return Unsupported<HRESULT>("GetTexture"); }
HRESULT RecordingEffect::GetPixelShader(D3DXHANDLE, LPDIRECT3DPIXELSHADER9*) { return Unsupported<HRESULT>("GetPixelShader"); }
HRESULT RecordingEffect::GetVertexShader(D3DXHANDLE, LPDIRECT3DVERTEXSHADER9*) { return Unsupported<HRESULT>("GetVertexShader"); }
HRESULT RecordingEffect::SetArrayRange(D3DXHANDLE, UINT, UINT) { return Unsupported<HRESULT>("SetArrayRange"); }
HRESULT RecordingEffect::GetPool(LPD3DXEFFECTPOOL*) { return Unsupported<HRESULT>("GetPool"); }
// Returns null even after SetTechnique.
D3DXHANDLE RecordingEffect::GetCurrentTechnique() { return Unsupported<D3DXHANDLE>("GetCurrentTechnique"); }
// E_NOTIMPL counts as a failure, so code that looks for a technique the device can run finds none
// here.
HRESULT RecordingEffect::ValidateTechnique(D3DXHANDLE) { return Unsupported<HRESULT>("ValidateTechnique"); }
HRESULT RecordingEffect::FindNextValidTechnique(D3DXHANDLE, D3DXHANDLE*) { return Unsupported<HRESULT>("FindNextValidTechnique"); }
// The result is a BOOL, so the answer is FALSE: every parameter is reported as unused.
BOOL RecordingEffect::IsParameterUsed(D3DXHANDLE, D3DXHANDLE) { return Unsupported<BOOL>("IsParameterUsed"); }
// Fails, while Pass succeeds: code has to draw through Begin, Pass and End to get through this
// effect without errors.
HRESULT RecordingEffect::BeginPass(UINT) { return Unsupported<HRESULT>("BeginPass"); }
HRESULT RecordingEffect::CommitChanges() { return Unsupported<HRESULT>("CommitChanges"); }
HRESULT RecordingEffect::EndPass() { return Unsupported<HRESULT>("EndPass"); }
HRESULT RecordingEffect::GetDevice(LPDIRECT3DDEVICE9*) { return Unsupported<HRESULT>("GetDevice"); }
HRESULT RecordingEffect::SetStateManager(LPD3DXEFFECTSTATEMANAGER) { return Unsupported<HRESULT>("SetStateManager"); }
HRESULT RecordingEffect::GetStateManager(LPD3DXEFFECTSTATEMANAGER*) { return Unsupported<HRESULT>("GetStateManager"); }
HRESULT RecordingEffect::BeginParameterBlock() { return Unsupported<HRESULT>("BeginParameterBlock"); }
// Returns a null handle, in line with BeginParameterBlock, which fails and starts no block.
D3DXHANDLE RecordingEffect::EndParameterBlock() { return Unsupported<D3DXHANDLE>("EndParameterBlock"); }
HRESULT RecordingEffect::ApplyParameterBlock(D3DXHANDLE) { return Unsupported<HRESULT>("ApplyParameterBlock"); }
HRESULT RecordingEffect::DeleteParameterBlock(D3DXHANDLE) { return Unsupported<HRESULT>("DeleteParameterBlock"); }
// Makes no copy and leaves the output pointer as it was, so there is nothing for the caller to
// release.
HRESULT RecordingEffect::CloneEffect(LPDIRECT3DDEVICE9, LPD3DXEFFECT*) { return Unsupported<HRESULT>("CloneEffect"); }
HRESULT RecordingEffect::SetRawValue(D3DXHANDLE, LPCVOID, UINT, UINT) { return Unsupported<HRESULT>("SetRawValue"); }

}  // namespace test_doubles
