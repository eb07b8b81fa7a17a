/*
 * Runs a parsed effect on the device. Build compiles the shaders, links a GL program per pair of
 * stages and maps uniforms and samplers to parameters; CreateEffect hands the effect out only if
 * that succeeded. Setters store values on the processor side and raise a version number. Begin
 * saves the device state the technique touches, Pass installs the effect as the device's program
 * binding and applies states and textures, and BeforeDraw uploads the values that changed. End
 * removes the binding and restores the state. Handles are pointers to names inside the
 * description, which therefore must not change after construction.
 */
#include "effect.h"

#include <d3d9/address_space.h>
#include <d3d9/program_bridge.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <span>
#include <vector>

#include "effect_stages.h"
#include "error_line.h"
#include "gl_program.h"
#include "hlsl_compiler.h"
#include "plain_globals.h"
#include "state_values.h"
#include "vertex_semantics.h"

namespace platform::d3dx9 {
namespace {

// Ties an active uniform of a linked program to the parameter that feeds it. The slot belongs to a
// pass, not to the program, so passes sharing a program keep separate upload marks.
struct UniformSlot {
  ActiveUniform uniform;
  size_t parameter = 0;
  uint64_t uploaded = 0;  // the parameter version last uploaded
};

// The states are parsed once while building, so applying a pass only has to hand them to the
// device.
struct SamplerUse {
  size_t sampler = 0;  // index into the description's samplers
  std::vector<SamplerStateValue> states;
};

// What applying one pass needs, made by BuildPass. programs_ keeps these in the order of the
// description's techniques and passes, so the same indices are valid in both.
struct PassProgram {
  unsigned program = 0;  // 0: the pass cannot be applied (a shader missing)
  DWORD vertexVersion = 0;
  DWORD pixelVersion = 0;
  std::vector<UniformSlot> uniforms;
  std::vector<SamplerUse> samplers;
  std::vector<RenderStateValue> renderStates;
};

// The value of the parameter at the same index in the description. Numeric values are held as
// floats whatever setter wrote them; other kinds leave the vector empty. The texture reference is
// owned.
struct ParameterValue {
  std::vector<float> values;
  IDirect3DBaseTexture9* texture = nullptr;
  // Starts at 1 so that an upload mark of 0 never matches. A change to the values must raise it,
  // or BeforeDraw leaves the old ones in the program.
  uint64_t version = 1;
};

// A sampler unit as it was before Begin. The texture carries the reference GetTexture returned,
// which RestoreState gives back.
struct SavedSampler {
  DWORD unit;
  IDirect3DBaseTexture9* texture;
  std::vector<std::pair<D3DSAMPLERSTATETYPE, DWORD>> states;
};

std::string ErrorAt(const EffectDescription& effect, int line, const std::string& message) {
  return ErrorLine(effect.fileName, line, message);
}

// vs_2_0 -> D3DVS_VERSION(2, 0); the "x" and "sw" minor forms count as 0.
DWORD ProfileVersion(const std::string& profile) {
  // The digits sit at fixed places: in "ps_3_0" index 3 is the major and index 5 the minor
  // version, so a shorter string has none and gives 0.
  if (profile.size() < 6) return 0;
  DWORD major = DWORD(profile[3] - '0');
  DWORD minor = std::isdigit(static_cast<unsigned char>(profile[5])) ? DWORD(profile[5] - '0') : 0;
  return profile[0] == 'v' ? D3DVS_VERSION(major, minor) : D3DPS_VERSION(major, minor);
}

// Handed to LinkProgram, so that vertex inputs land where the device feeds them. A semantic that
// names no declaration usage gives -1.
int DeviceAttributeLocation(const std::string& semantic) {
  BYTE usage = 0, index = 0;
  return DeclarationUsageOf(semantic, usage, index) ? d3d9::AttributeLocation(usage, index) : -1;
}

// Faces two ways: ID3DXEffect for the application and ProgramBinding for the device's draws. The
// count starts at 1, so the creator owns the first reference.
class Effect final : public ID3DXEffect, public d3d9::ProgramBinding {
 public:
  Effect(IDirect3DDevice9* device, EffectDescription description)
      : device_(device), description_(std::move(description)), values_(description_.parameters.size()) {
    for (size_t i = 0; i < values_.size(); ++i) {
      const Parameter& parameter = description_.parameters[i];
      if (parameter.kind != ParameterKind::Numeric) continue;
      // The size is fixed here, and setters write into it without resizing: an array of two 4 x 3
      // matrices gets 4 * 3 * 2 = 24 floats.
      values_[i].values.assign(size_t(parameter.rows * parameter.columns * parameter.elements), 0.0f);
      // The shorter length wins: a missing or short default leaves zeros behind it, and a longer
      // one is cut.
      std::copy_n(parameter.defaultValue.begin(), std::min(parameter.defaultValue.size(), values_[i].values.size()),
                  values_[i].values.begin());
    }
    // An effect without techniques keeps -1, which makes Begin fail.
    if (!description_.techniques.empty()) technique_ = 0;
    device_->AddRef();  // last: a constructor that throws (out of memory) holds no reference
  }

  ~Effect() {
    // An effect destroyed between Begin and End must still undo its binding, or the device would
    // keep a pointer to a dead object.
    if (inBegin_) End();
    // GL calls act on the current context, so this device's has to be current before its programs
    // are deleted.
    d3d9::MakeDeviceCurrent(device_);
    for (unsigned program : linkedPrograms_) DeleteProgram(program);
    for (ParameterValue& value : values_)
      if (value.texture) value.texture->Release();
    // Last, because the steps above still need the device.
    device_->Release();
  }

  // D3DXERR_INVALIDDATA with `errors` set, or E_OUTOFMEMORY when the compiler ran out of memory.
  HRESULT Build(std::string& errors) {
    // Has to live as long as links, whose keys are addresses of its compiled stages.
    EffectStages stages(description_, d3d9::PositionFixupGlsl(), StageCache::ForThisUser());
    errors = stages.Errors();
    d3d9::MakeDeviceCurrent(device_);
    Links links;
    // Passes are built even after a stage failed to compile, so that one attempt reports
    // unsupported states and link errors too.
    for (const TechniqueDescription& technique : description_.techniques) {
      programs_.emplace_back();
      for (const PassDescription& pass : technique.passes)
        programs_.back().push_back(BuildPass(pass, stages, links, errors));
    }
    // Tested before the errors: running out of memory says nothing about the effect's text and
    // must not come back as invalid data.
    if (stages.OutOfMemory() || noRoomToLink_) return E_OUTOFMEMORY;
    return errors.empty() ? S_OK : D3DXERR_INVALIDDATA;
  }

  // --- IUnknown ---
  STDMETHOD(QueryInterface)(REFIID, void** object) override {
    if (object) *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ++references_; }
  STDMETHOD_(ULONG, Release)() override {
    // Copied before the delete, after which the member can no longer be read.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // --- descriptions ---
  STDMETHOD(GetDesc)(D3DXEFFECT_DESC* desc) override {
    if (!desc) return D3DERR_INVALIDCALL;
    *desc = {"platform effect compiler", UINT(description_.parameters.size()), UINT(description_.techniques.size()), 0};
    return S_OK;
  }
  STDMETHOD(GetParameterDesc)(D3DXHANDLE handle, D3DXPARAMETER_DESC* desc) override {
    int index = ParameterIndex(handle);
    if (index < 0 || !desc) return D3DERR_INVALIDCALL;
    const Parameter& p = description_.parameters[size_t(index)];
    *desc = {};
    desc->Name = p.name.c_str();
    desc->Semantic = p.semantic.empty() ? nullptr : p.semantic.c_str();
    // Objects are picked out first. A numeric parameter is a matrix from two rows up, a vector
    // with one row and several columns, and otherwise a scalar, so a float1x4 counts as a vector.
    desc->Class = p.kind != ParameterKind::Numeric ? D3DXPC_OBJECT
                  : p.rows > 1                   ? D3DXPC_MATRIX_ROWS
                  : p.columns > 1                ? D3DXPC_VECTOR
                                                 : D3DXPC_SCALAR;
    desc->Type = p.kind == ParameterKind::Texture  ? D3DXPT_TEXTURE
                 : p.kind == ParameterKind::Sampler ? D3DXPT_SAMPLER2D
                 : p.kind == ParameterKind::String  ? D3DXPT_STRING
                                                    : D3DXPT_FLOAT;
    desc->Rows = UINT(p.rows);
    desc->Columns = UINT(p.columns);
    // The parameter counts a plain value as one element, whereas D3DX reports 0 for something that
    // is not an array.
    desc->Elements = p.elements > 1 ? UINT(p.elements) : 0;
    desc->Annotations = UINT(p.annotations.size());
    // Comes from the stored floats, so it is 0 for textures, samplers and strings.
    desc->Bytes = UINT(values_[size_t(index)].values.size() * sizeof(float));
    return S_OK;
  }
  STDMETHOD(GetTechniqueDesc)(D3DXHANDLE handle, D3DXTECHNIQUE_DESC* desc) override {
    int index = TechniqueIndex(handle);
    if (index < 0 || !desc) return D3DERR_INVALIDCALL;
    const TechniqueDescription& t = description_.techniques[size_t(index)];
    *desc = {t.name.c_str(), UINT(t.passes.size()), UINT(t.annotations.size())};
    return S_OK;
  }
  STDMETHOD(GetPassDesc)(D3DXHANDLE handle, D3DXPASS_DESC* desc) override {
    const PassDescription* pass = FindPass(handle);
    if (!pass || !desc) return D3DERR_INVALIDCALL;
    *desc = {pass->name.c_str(), UINT(pass->annotations.size()), nullptr, nullptr};
    return S_OK;
  }
  STDMETHOD(GetFunctionDesc)(D3DXHANDLE, D3DXFUNCTION_DESC*) override { return E_NOTIMPL; }

  // --- handles ---
  STDMETHOD_(D3DXHANDLE, GetParameter)(D3DXHANDLE parent, UINT index) override {
    // Only top-level parameters have handles, so a parent gives null. The handle is the address of
    // the name and lasts as long as the effect.
    return parent || index >= description_.parameters.size() ? nullptr : description_.parameters[index].name.c_str();
  }
  STDMETHOD_(D3DXHANDLE, GetParameterByName)(D3DXHANDLE parent, LPCSTR name) override {
    if (parent || !name) return nullptr;
    for (const Parameter& p : description_.parameters)
      if (p.name == name) return p.name.c_str();
    return nullptr;
  }
  STDMETHOD_(D3DXHANDLE, GetParameterBySemantic)(D3DXHANDLE parent, LPCSTR semantic) override {
    if (parent || !semantic) return nullptr;
    for (const Parameter& p : description_.parameters)
      if (!p.semantic.empty() && strcasecmp(p.semantic.c_str(), semantic) == 0) return p.name.c_str();
    return nullptr;
  }
  STDMETHOD_(D3DXHANDLE, GetParameterElement)(D3DXHANDLE, UINT) override { return nullptr; }
  STDMETHOD_(D3DXHANDLE, GetTechnique)(UINT index) override {
    return index < description_.techniques.size() ? description_.techniques[index].name.c_str() : nullptr;
  }
  STDMETHOD_(D3DXHANDLE, GetTechniqueByName)(LPCSTR name) override {
    if (!name) return nullptr;
    for (const TechniqueDescription& t : description_.techniques)
      if (t.name == name) return t.name.c_str();
    return nullptr;
  }
  STDMETHOD_(D3DXHANDLE, GetPass)(D3DXHANDLE technique, UINT index) override {
    int t = TechniqueIndex(technique);
    if (t < 0 || index >= description_.techniques[size_t(t)].passes.size()) return nullptr;
    return description_.techniques[size_t(t)].passes[index].name.c_str();
  }
  STDMETHOD_(D3DXHANDLE, GetPassByName)(D3DXHANDLE technique, LPCSTR name) override {
    int t = TechniqueIndex(technique);
    if (t < 0 || !name) return nullptr;
    for (const PassDescription& pass : description_.techniques[size_t(t)].passes)
      if (pass.name == name) return pass.name.c_str();
    return nullptr;
  }
  STDMETHOD_(D3DXHANDLE, GetFunction)(UINT) override { return nullptr; }
  STDMETHOD_(D3DXHANDLE, GetFunctionByName)(LPCSTR) override { return nullptr; }
  STDMETHOD_(D3DXHANDLE, GetAnnotation)(D3DXHANDLE, UINT) override { return nullptr; }
  STDMETHOD_(D3DXHANDLE, GetAnnotationByName)(D3DXHANDLE, LPCSTR) override { return nullptr; }

  // --- values ---
  STDMETHOD(SetValue)(D3DXHANDLE handle, LPCVOID data, UINT bytes) override {
    ParameterValue* value = Numeric(handle);
    if (!value || !data) return D3DERR_INVALIDCALL;
    // The bytes go in unconverted, as floats. Surplus bytes are dropped and a short write leaves
    // the rest alone: 8 bytes into a float4 replace only x and y.
    std::memcpy(value->values.data(), data, std::min<size_t>(bytes, value->values.size() * sizeof(float)));
    ++value->version;
    return S_OK;
  }
  STDMETHOD(GetValue)(D3DXHANDLE handle, LPVOID data, UINT bytes) override {
    ParameterValue* value = Numeric(handle);
    if (!value || !data) return D3DERR_INVALIDCALL;
    std::memcpy(data, value->values.data(), std::min<size_t>(bytes, value->values.size() * sizeof(float)));
    return S_OK;
  }
  STDMETHOD(SetBool)(D3DXHANDLE handle, BOOL b) override {
    // The store holds only floats, so TRUE and any other nonzero value become 1.0, and GetBool
    // tests against 0.
    const float value[] = {b ? 1.0f : 0.0f};
    return SetFloats(handle, value);
  }
  STDMETHOD(GetBool)(D3DXHANDLE handle, BOOL* b) override {
    float f = 0;
    HRESULT hr = GetFloat(handle, &f);
    if (SUCCEEDED(hr) && b) *b = f != 0.0f;
    return b ? hr : D3DERR_INVALIDCALL;
  }
  STDMETHOD(SetBoolArray)(D3DXHANDLE handle, const BOOL* b, UINT count) override {
    if (!b) return D3DERR_INVALIDCALL;
    std::vector<float> values;
    for (UINT i = 0; i < count; ++i) values.push_back(b[i] ? 1.0f : 0.0f);
    return SetFloats(handle, values);
  }
  STDMETHOD(GetBoolArray)(D3DXHANDLE, BOOL*, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetInt)(D3DXHANDLE handle, INT n) override {
    const float value[] = {float(n)};
    return SetFloats(handle, value);
  }
  STDMETHOD(GetInt)(D3DXHANDLE handle, INT* n) override {
    float f = 0;
    HRESULT hr = GetFloat(handle, &f);
    // The cast drops the fraction: 2.7 reads as 2 and -2.7 as -2.
    if (SUCCEEDED(hr) && n) *n = INT(f);
    return n ? hr : D3DERR_INVALIDCALL;
  }
  STDMETHOD(SetIntArray)(D3DXHANDLE handle, const INT* n, UINT count) override {
    if (!n) return D3DERR_INVALIDCALL;
    std::vector<float> values(n, n + count);
    return SetFloats(handle, values);
  }
  STDMETHOD(GetIntArray)(D3DXHANDLE, INT*, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetFloat)(D3DXHANDLE handle, FLOAT f) override {
    const float value[] = {f};
    return SetFloats(handle, value);
  }
  // Gives the first stored float, so on a vector or matrix it reads the first component. GetBool
  // and GetInt build on it.
  STDMETHOD(GetFloat)(D3DXHANDLE handle, FLOAT* f) override {
    ParameterValue* value = Numeric(handle);
    if (!value || !f || value->values.empty()) return D3DERR_INVALIDCALL;
    *f = value->values[0];
    return S_OK;
  }
  STDMETHOD(SetFloatArray)(D3DXHANDLE handle, const FLOAT* f, UINT count) override {
    if (!f) return D3DERR_INVALIDCALL;
    return SetFloats(handle, std::span<const float>(f, count));
  }
  STDMETHOD(GetFloatArray)(D3DXHANDLE handle, FLOAT* f, UINT count) override {
    ParameterValue* value = Numeric(handle);
    if (!value || !f) return D3DERR_INVALIDCALL;
    std::copy_n(value->values.begin(), std::min<size_t>(count, value->values.size()), f);
    return S_OK;
  }
  STDMETHOD(SetVector)(D3DXHANDLE handle, const D3DXVECTOR4* v) override {
    if (!v) return D3DERR_INVALIDCALL;
    const float value[] = {v->x, v->y, v->z, v->w};
    return SetFloats(handle, value);
  }
  STDMETHOD(GetVector)(D3DXHANDLE handle, D3DXVECTOR4* v) override {
    ParameterValue* value = Numeric(handle);
    if (!value || !v) return D3DERR_INVALIDCALL;
    // Components the parameter lacks read as zero: a float2 of (5, 6) comes back as (5, 6, 0, 0).
    float out[4] = {};
    std::copy_n(value->values.begin(), std::min<size_t>(4, value->values.size()), out);
    *v = D3DXVECTOR4(out);
    return S_OK;
  }
  STDMETHOD(SetVectorArray)(D3DXHANDLE handle, const D3DXVECTOR4* v, UINT count) override {
    if (!v) return D3DERR_INVALIDCALL;
    // A D3DXVECTOR4 is four adjacent floats, so the array can be passed on as one run: 3 vectors
    // are 12 floats.
    const float* f = &v->x;
    return SetFloats(handle, std::span<const float>(f, size_t(count) * 4));
  }
  STDMETHOD(GetVectorArray)(D3DXHANDLE, D3DXVECTOR4*, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetMatrix)(D3DXHANDLE handle, const D3DXMATRIX* m) override { return SetMatrices(handle, m, 1, false); }
  STDMETHOD(GetMatrix)(D3DXHANDLE handle, D3DXMATRIX* m) override {
    int index = ParameterIndex(handle);
    if (index < 0 || !m || description_.parameters[size_t(index)].kind != ParameterKind::Numeric)
      return D3DERR_INVALIDCALL;
    const Parameter& p = description_.parameters[size_t(index)];
    // Cells outside the parameter's rows and columns keep their identity value, so a float4x3
    // comes back with 0, 0, 0, 1 as its last column.
    D3DXMatrixIdentity(m);
    for (int r = 0; r < p.rows; ++r)
      for (int c = 0; c < p.columns; ++c) (*m)(UINT(r), UINT(c)) = values_[size_t(index)].values[size_t(r * p.columns + c)];
    return S_OK;
  }
  STDMETHOD(SetMatrixArray)(D3DXHANDLE handle, const D3DXMATRIX* m, UINT count) override {
    return SetMatrices(handle, m, count, false);
  }
  STDMETHOD(GetMatrixArray)(D3DXHANDLE, D3DXMATRIX*, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetMatrixPointerArray)(D3DXHANDLE, const D3DXMATRIX**, UINT) override { return E_NOTIMPL; }
  STDMETHOD(GetMatrixPointerArray)(D3DXHANDLE, D3DXMATRIX**, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetMatrixTranspose)(D3DXHANDLE handle, const D3DXMATRIX* m) override {
    return SetMatrices(handle, m, 1, true);
  }
  STDMETHOD(GetMatrixTranspose)(D3DXHANDLE, D3DXMATRIX*) override { return E_NOTIMPL; }
  STDMETHOD(SetMatrixTransposeArray)(D3DXHANDLE handle, const D3DXMATRIX* m, UINT count) override {
    return SetMatrices(handle, m, count, true);
  }
  STDMETHOD(GetMatrixTransposeArray)(D3DXHANDLE, D3DXMATRIX*, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetMatrixTransposePointerArray)(D3DXHANDLE, const D3DXMATRIX**, UINT) override { return E_NOTIMPL; }
  STDMETHOD(GetMatrixTransposePointerArray)(D3DXHANDLE, D3DXMATRIX**, UINT) override { return E_NOTIMPL; }
  STDMETHOD(SetString)(D3DXHANDLE, LPCSTR) override { return E_NOTIMPL; }
  STDMETHOD(GetString)(D3DXHANDLE, LPCSTR*) override { return E_NOTIMPL; }
  STDMETHOD(SetTexture)(D3DXHANDLE handle, LPDIRECT3DBASETEXTURE9 texture) override {
    int index = ParameterIndex(handle);
    if (index < 0 || description_.parameters[size_t(index)].kind != ParameterKind::Texture) return D3DERR_INVALIDCALL;
    ParameterValue& value = values_[size_t(index)];
    // The new reference is taken first: setting the texture already held could otherwise destroy
    // it between the two calls.
    if (texture) texture->AddRef();
    if (value.texture) value.texture->Release();
    value.texture = texture;
    // While a pass is applied the change has to reach the device at once, since BeforeDraw uploads
    // numeric values only.
    if (current_) BindTextures(*current_);
    return S_OK;
  }
  STDMETHOD(GetTexture)(D3DXHANDLE handle, LPDIRECT3DBASETEXTURE9* texture) override {
    int index = ParameterIndex(handle);
    if (index < 0 || !texture) return D3DERR_INVALIDCALL;
    *texture = values_[size_t(index)].texture;
    // The caller receives a reference of its own and must release it.
    if (*texture) (*texture)->AddRef();
    return S_OK;
  }
  STDMETHOD(GetPixelShader)(D3DXHANDLE, LPDIRECT3DPIXELSHADER9*) override { return E_NOTIMPL; }
  STDMETHOD(GetVertexShader)(D3DXHANDLE, LPDIRECT3DVERTEXSHADER9*) override { return E_NOTIMPL; }
  STDMETHOD(SetArrayRange)(D3DXHANDLE, UINT, UINT) override { return E_NOTIMPL; }

  // --- techniques and passes ---
  STDMETHOD(GetPool)(LPD3DXEFFECTPOOL* pool) override {
    if (pool) *pool = nullptr;
    return S_OK;
  }
  STDMETHOD(SetTechnique)(D3DXHANDLE handle) override {
    int index = TechniqueIndex(handle);
    // Refused between Begin and End, because the saved state and the current pass belong to the
    // technique chosen at Begin.
    if (index < 0 || inBegin_) return D3DERR_INVALIDCALL;
    technique_ = index;
    return S_OK;
  }
  // Without a technique, -1 converts to the largest UINT, which GetTechnique finds out of range
  // and answers with null.
  STDMETHOD_(D3DXHANDLE, GetCurrentTechnique)() override { return GetTechnique(UINT(technique_)); }
  STDMETHOD(ValidateTechnique)(D3DXHANDLE handle) override {
    int index = TechniqueIndex(handle);
    if (index < 0) return D3DERR_INVALIDCALL;
    // One pass that did not link, or needs a higher shader version than the device has, makes the
    // whole technique invalid.
    for (const PassProgram& pass : programs_[size_t(index)])
      if (!Supported(pass)) return D3DERR_INVALIDCALL;
    return S_OK;
  }
  STDMETHOD(FindNextValidTechnique)(D3DXHANDLE, D3DXHANDLE*) override { return E_NOTIMPL; }
  STDMETHOD_(BOOL, IsParameterUsed)(D3DXHANDLE, D3DXHANDLE) override { return TRUE; }

  STDMETHOD(Begin)(UINT* passes, DWORD flags) override {
    if (technique_ < 0 || inBegin_) return D3DERR_INVALIDCALL;
    if (passes) *passes = UINT(programs_[size_t(technique_)].size());
    inBegin_ = true;
    // D3DXFX_DONOTSAVESTATE skips saving altogether, so End finds nothing to restore.
    // D3DXFX_DONOTSAVESAMPLERSTATE leaves out the sampler states, but the textures are still
    // saved.
    if (!(flags & D3DXFX_DONOTSAVESTATE)) SaveState(!(flags & D3DXFX_DONOTSAVESAMPLERSTATE));
    return S_OK;
  }
  STDMETHOD(Pass)(UINT index) override {
    if (!inBegin_ || index >= programs_[size_t(technique_)].size()) return D3DERR_INVALIDCALL;
    PassProgram& pass = programs_[size_t(technique_)][index];
    // Refused before anything changes, so a pass applied earlier stays in force.
    if (!Supported(pass)) return D3DERR_INVALIDCALL;
    // No parameter has version 0, so the next draw uploads the pass's uniforms anew, whatever
    // another pass left in a shared program.
    for (UniformSlot& slot : pass.uniforms) slot.uploaded = 0;
    current_ = &pass;
    // Comes after current_ is set, because Program and BeforeDraw answer from it once the device
    // holds the binding.
    d3d9::SetProgramBinding(device_, this);
    for (const RenderStateValue& state : pass.renderStates) device_->SetRenderState(state.state, state.value);
    for (const SamplerUse& use : pass.samplers) {
      DWORD unit = DWORD(description_.samplers[use.sampler].unit);
      for (const SamplerStateValue& state : use.states) device_->SetSamplerState(unit, state.state, state.value);
    }
    BindTextures(pass);
    return S_OK;
  }
  STDMETHOD(BeginPass)(UINT index) override { return Pass(index); }
  // There is nothing to flush: BeforeDraw uploads changed numbers and SetTexture has already bound
  // textures. The result only tells whether a pass is applied.
  STDMETHOD(CommitChanges)() override { return current_ ? S_OK : D3DERR_INVALIDCALL; }
  // Leaves the pass applied; the next Pass replaces it, or End removes it.
  STDMETHOD(EndPass)() override { return current_ ? S_OK : D3DERR_INVALIDCALL; }
  STDMETHOD(End)() override {
    if (!inBegin_) return D3DERR_INVALIDCALL;
    // The binding goes before current_ is cleared, so the device does not hold an effect without a
    // pass. With current_ null, SetTexture no longer binds over the textures that RestoreState
    // puts back.
    d3d9::SetProgramBinding(device_, nullptr);
    current_ = nullptr;
    RestoreState();
    inBegin_ = false;
    return S_OK;
  }

  STDMETHOD(GetDevice)(LPDIRECT3DDEVICE9* device) override {
    if (!device) return D3DERR_INVALIDCALL;
    *device = device_;
    device_->AddRef();
    return S_OK;
  }
  // GL programs and the processor-side values survive a reset; nothing to release.
  STDMETHOD(OnLostDevice)() override { return S_OK; }
  STDMETHOD(OnResetDevice)() override { return S_OK; }
  STDMETHOD(SetStateManager)(LPD3DXEFFECTSTATEMANAGER) override { return E_NOTIMPL; }
  STDMETHOD(GetStateManager)(LPD3DXEFFECTSTATEMANAGER* manager) override {
    if (manager) *manager = nullptr;
    return E_NOTIMPL;
  }
  STDMETHOD(BeginParameterBlock)() override { return E_NOTIMPL; }
  STDMETHOD_(D3DXHANDLE, EndParameterBlock)() override { return nullptr; }
  STDMETHOD(ApplyParameterBlock)(D3DXHANDLE) override { return E_NOTIMPL; }
  STDMETHOD(DeleteParameterBlock)(D3DXHANDLE) override { return E_NOTIMPL; }
  STDMETHOD(CloneEffect)(LPDIRECT3DDEVICE9, LPD3DXEFFECT* effect) override {
    if (effect) *effect = nullptr;
    return E_NOTIMPL;
  }
  STDMETHOD(SetRawValue)(D3DXHANDLE handle, LPCVOID data, UINT offset, UINT bytes) override {
    ParameterValue* value = Numeric(handle);
    size_t size = value ? value->values.size() * sizeof(float) : 0;
    // Comparing with the space left after the offset avoids a sum that could wrap. With 64 bytes
    // stored, offset 48 accepts 16 bytes and refuses 17; nothing is cut short as in SetValue.
    if (!value || !data || offset > size || bytes > size - offset) return D3DERR_INVALIDCALL;
    std::memcpy(reinterpret_cast<uint8_t*>(value->values.data()) + offset, data, bytes);
    ++value->version;
    return S_OK;
  }

  // --- ProgramBinding ---
  unsigned Program() const override { return current_ ? current_->program : 0; }
  // Compares versions rather than values, so a parameter set several times between two draws is
  // uploaded once, and one left alone is not uploaded again.
  void BeforeDraw() override {
    if (!current_) return;
    for (UniformSlot& slot : current_->uniforms) {
      const ParameterValue& value = values_[slot.parameter];
      if (slot.uploaded == value.version) continue;
      const Parameter& p = description_.parameters[slot.parameter];
      UploadUniform(slot.uniform, value.values.data(), p.elements);
      slot.uploaded = value.version;
    }
  }

 private:
  // The program linked for each pair of stages; 0 when the link failed.
  using Links = std::map<std::pair<const CompiledStage*, const CompiledStage*>, unsigned>;

  // Collects the render states first, then the program. The early returns leave the program at 0,
  // so the pass keeps its index but Supported refuses it.
  PassProgram BuildPass(const PassDescription& pass, const EffectStages& stages, Links& links, std::string& errors) {
    PassProgram built;
    for (const StateAssignment& state : pass.states) {
      RenderStateValue value{};
      // A state that cannot be parsed adds a line and the loop goes on, so the text lists them
      // together; Build then fails because the text is not empty.
      if (ParseRenderState(state, value)) built.renderStates.push_back(value);
      else errors += ErrorAt(description_, state.line, "unsupported state '" + state.name + " = " + state.value + "'");
    }
    if (pass.vertexShader.profile.empty() || pass.pixelShader.profile.empty()) return built;
    built.vertexVersion = ProfileVersion(pass.vertexShader.profile);
    built.pixelVersion = ProfileVersion(pass.pixelShader.profile);
    const CompiledStage& vertex = stages.Stage(ShaderStage::Vertex, pass.vertexShader);
    const CompiledStage& pixel = stages.Stage(ShaderStage::Pixel, pass.pixelShader);
    if (vertex.glsl.empty() || pixel.glsl.empty()) return built;  // the stages' errors are reported once
    built.program = Link(vertex, pixel, pass, links, errors);
    if (built.program) MapUniforms(built, errors);
    return built;
  }

  // Passes with the same two stages share one program (the draw re-uploads every uniform when a
  // pass is applied).
  unsigned Link(const CompiledStage& vertex, const CompiledStage& pixel, const PassDescription& pass, Links& links,
                std::string& errors) {
    // The pair is entered as 0 before linking. A failure is thereby remembered, and later passes
    // with the same stages neither try again nor repeat the error.
    auto [known, added] = links.emplace(std::pair{&vertex, &pixel}, 0u);
    if (!added) return known->second;
    // Too little room is no error of the effect, so no text is added; the flag makes Build return
    // E_OUTOFMEMORY instead.
    if (!d3d9::RoomInAddressSpace(d3d9::kCodeRoom)) {
      noRoomToLink_ = true;
      return 0;
    }
    LinkedProgram linked = LinkProgram(vertex, pixel, DeviceAttributeLocation);
    // Recorded per link, not per pass, so the destructor deletes a shared program only once.
    if (linked.program) linkedPrograms_.push_back(linked.program);
    else errors += ErrorAt(description_, pass.pixelShader.line, "linking the pass failed:\n" + linked.errors);
    known->second = linked.program;
    return linked.program;
  }

  void MapUniforms(PassProgram& pass, std::string& errors) {
    // The name made from an empty string is the bare prefix; cutting it off a uniform's name
    // leaves the parameter's name. Uniforms without the prefix, or without a matching parameter,
    // get no slot.
    const std::string prefix = PlainGlobalName("");
    for (const ActiveUniform& uniform : ActiveUniforms(pass.program)) {
      if (IsSamplerType(uniform.type)) {
        MapSampler(pass, uniform, errors);
      } else if (uniform.name.rfind(prefix, 0) == 0) {
        int index = ParameterIndexByName(uniform.name.substr(prefix.size()));
        if (index >= 0) pass.uniforms.push_back({uniform, size_t(index), 0});
      }
    }
  }

  void MapSampler(PassProgram& pass, const ActiveUniform& uniform, std::string& errors) {
    for (size_t i = 0; i < description_.samplers.size(); ++i) {
      const SamplerDescription& sampler = description_.samplers[i];
      if (sampler.name != uniform.name) continue;
      // The effect fixes the unit, so it is written into the program while building. Applying a
      // pass then only sets textures and states on that unit.
      SetSamplerUnit(pass.program, uniform, sampler.unit);
      SamplerUse use{i, {}};
      for (const StateAssignment& state : sampler.states) {
        SamplerStateValue value{};
        if (ParseSamplerState(state, value)) use.states.push_back(value);
        else errors += ErrorAt(description_, state.line, "unsupported sampler state '" + state.name + " = " + state.value + "'");
      }
      pass.samplers.push_back(std::move(use));
    }
  }

  // Version words of one shader kind share their upper half, so they compare as plain numbers:
  // vs_3_0 is 0xFFFE0300 and exceeds the 0xFFFE0200 of a device limited to vs_2_0.
  bool Supported(const PassProgram& pass) {
    if (!pass.program) return false;
    D3DCAPS9 caps{};
    if (FAILED(device_->GetDeviceCaps(&caps))) return false;
    return pass.vertexVersion <= caps.VertexShaderVersion && pass.pixelVersion <= caps.PixelShaderVersion;
  }

  void BindTextures(const PassProgram& pass) {
    for (const SamplerUse& use : pass.samplers) {
      const SamplerDescription& sampler = description_.samplers[use.sampler];
      int texture = ParameterIndexByName(sampler.texture);
      // A sampler whose texture is unset or names no parameter gets null, so the unit does not
      // keep the texture of an earlier pass.
      device_->SetTexture(DWORD(sampler.unit), texture >= 0 ? values_[size_t(texture)].texture : nullptr);
    }
  }

  void SaveState(bool samplers) {
    // Covers the passes of the whole technique, as it is not yet known which of them will be
    // applied before End.
    for (const PassProgram& pass : programs_[size_t(technique_)]) {
      for (const RenderStateValue& state : pass.renderStates) {
        DWORD value = 0;
        device_->GetRenderState(state.state, &value);
        savedRenderStates_.push_back({state.state, value});
      }
      for (const SamplerUse& use : pass.samplers) {
        SavedSampler saved{DWORD(description_.samplers[use.sampler].unit), nullptr, {}};
        // GetTexture adds a reference, which keeps the old texture alive until RestoreState, even
        // if its owner releases it meanwhile.
        device_->GetTexture(saved.unit, &saved.texture);
        if (samplers) {
          for (const SamplerStateValue& state : use.states) {
            DWORD value = 0;
            device_->GetSamplerState(saved.unit, state.state, &value);
            saved.states.push_back({state.state, value});
          }
        }
        savedSamplers_.push_back(std::move(saved));
      }
    }
  }

  // In reverse, so that a state saved twice ends with its value from before Begin.
  void RestoreState() {
    for (auto it = savedRenderStates_.rbegin(); it != savedRenderStates_.rend(); ++it)
      device_->SetRenderState(it->state, it->value);
    for (auto it = savedSamplers_.rbegin(); it != savedSamplers_.rend(); ++it) {
      device_->SetTexture(it->unit, it->texture);
      // Dropped only after the device has been given the texture again, as this may be the last
      // reference.
      if (it->texture) it->texture->Release();
      for (const auto& [state, value] : it->states) device_->SetSamplerState(it->unit, state, value);
    }
    // Emptied so that a later End, after a Begin that saved nothing, does not restore these values
    // again.
    savedRenderStates_.clear();
    savedSamplers_.clear();
  }

  // A handle is a parameter's name pointer, or (as D3DX allows) the name itself.
  int ParameterIndex(D3DXHANDLE handle) const {
    if (!handle) return -1;
    // Addresses are compared over the whole list before the handle is read as text, so a handle
    // from GetParameter is found without comparing names.
    for (size_t i = 0; i < description_.parameters.size(); ++i)
      if (handle == description_.parameters[i].name.c_str()) return int(i);
    return ParameterIndexByName(handle);
  }

  int ParameterIndexByName(const std::string& name) const {
    for (size_t i = 0; i < description_.parameters.size(); ++i)
      if (description_.parameters[i].name == name) return int(i);
    return -1;
  }

  int TechniqueIndex(D3DXHANDLE handle) const {
    if (!handle) return -1;
    for (size_t i = 0; i < description_.techniques.size(); ++i)
      if (handle == description_.techniques[i].name.c_str() || description_.techniques[i].name == handle) return int(i);
    return -1;
  }

  // Matches by address only, since several techniques may use the same pass name. A name passed as
  // text is therefore not found here.
  const PassDescription* FindPass(D3DXHANDLE handle) const {
    for (const TechniqueDescription& technique : description_.techniques)
      for (const PassDescription& pass : technique.passes)
        if (handle && handle == pass.name.c_str()) return &pass;
    return nullptr;
  }

  // The common check of the numeric getters and setters: null stands for an unknown handle as well
  // as for a texture, sampler or string. Whoever writes through the pointer must raise the
  // version.
  ParameterValue* Numeric(D3DXHANDLE handle) {
    int index = ParameterIndex(handle);
    if (index < 0 || description_.parameters[size_t(index)].kind != ParameterKind::Numeric) return nullptr;
    return &values_[size_t(index)];
  }

  HRESULT SetFloats(D3DXHANDLE handle, std::span<const float> values) {
    ParameterValue* value = Numeric(handle);
    if (!value || value->values.empty()) return D3DERR_INVALIDCALL;
    // The shorter length wins: SetVector on a float3 stores x, y, z and drops w, while SetFloat on
    // a float4 changes x only.
    std::copy_n(values.begin(), std::min(values.size(), value->values.size()), value->values.begin());
    ++value->version;
    return S_OK;
  }

  // The top-left rows x columns of each 4 x 4 matrix, row-major as stored.
  HRESULT SetMatrices(D3DXHANDLE handle, const D3DXMATRIX* matrices, UINT count, bool transpose) {
    int index = ParameterIndex(handle);
    if (index < 0 || !matrices || description_.parameters[size_t(index)].kind != ParameterKind::Numeric)
      return D3DERR_INVALIDCALL;
    const Parameter& p = description_.parameters[size_t(index)];
    // Scalars and vectors are refused; a matrix needs at least two rows.
    if (p.rows < 2) return D3DERR_INVALIDCALL;
    ParameterValue& value = values_[size_t(index)];
    // Matrices beyond the array's length are ignored. In a float4x3 array, row 2, column 1 of
    // element 1 goes to (1 * 4 + 2) * 3 + 1 = 19, read from cell (2, 1), or (1, 2) when
    // transposing.
    for (UINT e = 0; e < std::min<UINT>(count, UINT(p.elements)); ++e)
      for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.columns; ++c)
          value.values[size_t((int(e) * p.rows + r) * p.columns + c)] =
              transpose ? matrices[e](UINT(c), UINT(r)) : matrices[e](UINT(r), UINT(c));
    ++value.version;
    return S_OK;
  }

  ULONG references_ = 1;
  IDirect3DDevice9* device_;
  EffectDescription description_;
  // Runs parallel to the description's parameters.
  std::vector<ParameterValue> values_;
  // Indexed by technique, then pass. Not changed after Build, because current_ points into it.
  std::vector<std::vector<PassProgram>> programs_;
  std::vector<unsigned> linkedPrograms_;  // owned; passes with the same stages share one
  bool noRoomToLink_ = false;              // a link was left out: the address space is nearly used up
  int technique_ = -1;
  bool inBegin_ = false;
  // Null until a pass is applied and again after End.
  PassProgram* current_ = nullptr;
  std::vector<RenderStateValue> savedRenderStates_;
  std::vector<SavedSampler> savedSamplers_;
};

}  // namespace

HRESULT CreateEffect(IDirect3DDevice9* device, EffectDescription description, ID3DXEffect** result,
                     std::string& errors) {
  auto* effect = new Effect(device, std::move(description));
  // Stands if Build throws bad_alloc, so that way of running out of memory ends like the one Build
  // reports itself.
  HRESULT hr = E_OUTOFMEMORY;
  try {
    hr = effect->Build(errors);
  } catch (const std::bad_alloc&) {
  }
  if (FAILED(hr)) {
    // Drops the only reference, which destroys the effect together with the programs linked so
    // far. The result pointer is not written on this path.
    effect->Release();
    return hr;
  }
  *result = effect;
  return S_OK;
}

}  // namespace platform::d3dx9
