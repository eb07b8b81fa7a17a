/*
 * Writes a text entry for each overridden call into a log owned by the caller, then lets the base
 * class forward the call with the same arguments. The entry comes first, so calls that fail are
 * logged as well. Objects are not wrapped; their names come from a table the test fills by
 * address. Vertices passed to DrawPrimitiveUP do not fit in an entry and are copied into a
 * separate list.
 */
#include "drawing_call_log.h"

namespace test_doubles {
namespace {

// Signed and 64 bits wide, so that a negative BaseVertexIndex prints as "-4" while a colour of
// 0xFFFFFFFF still prints as 4294967295.
std::string N(long long value) { return std::to_string(value); }
std::string F(float value) {
  std::string text = std::to_string(value);
  // std::to_string gives six decimals: "0.500000" becomes "0.5" and "1.000000" becomes "1.", whose
  // point goes in the next step. The point also stops the stripping, so "10.000000" ends as "10"
  // and not "1".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Vertices per primitive count, for the user-pointer draws.
UINT VertexCount(D3DPRIMITIVETYPE type, UINT primitives) {
  // Lists use fresh vertices for each primitive, strips and fans share them: two triangles take 6
  // vertices as a list but 4 as a strip.
  switch (type) {
    case D3DPT_POINTLIST: return primitives;
    case D3DPT_LINELIST: return primitives * 2;
    case D3DPT_LINESTRIP: return primitives + 1;
    case D3DPT_TRIANGLELIST: return primitives * 3;
    default: return primitives + 2;  // strips and fans
  }
}

}  // namespace

std::string DrawingCallLog::NameOf(const void* object) const {
  if (object == nullptr) return "null";
  const auto found = names.find(object);
  return found == names.end() ? "other" : found->second;
}

void DrawingCallLog::Record(const char* method, std::initializer_list<std::string> arguments) {
  std::string call = std::string(method) + "(";
  for (const std::string& argument : arguments) call += (call.back() == '(' ? "" : ", ") + argument;
  // The log is the caller's vector and has to outlive this device; several writers can share it to
  // interleave their entries.
  log->push_back(call + ")");
}

HRESULT DrawingCallLog::BeginScene() {
  Record("BeginScene", {});
  // On a scripted failure the inner device opens no scene, though a later EndScene would still be
  // forwarded to it.
  return FAILED(beginScene) ? beginScene : ForwardingDevice::BeginScene();
}
HRESULT DrawingCallLog::EndScene() {
  Record("EndScene", {});
  return ForwardingDevice::EndScene();
}
HRESULT DrawingCallLog::Clear(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z, DWORD Stencil) {
  // The rectangles are logged by address only: "null", a name the test gave the array, or "other",
  // without their coordinates.
  Record("Clear", {N(Count), NameOf(pRects), N(Flags), N(Color), F(Z), N(Stencil)});
  return ForwardingDevice::Clear(Count, pRects, Flags, Color, Z, Stencil);
}
HRESULT DrawingCallLog::SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) {
  Record("SetRenderState", {N(State), N(Value)});
  return ForwardingDevice::SetRenderState(State, Value);
}
HRESULT DrawingCallLog::SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type, DWORD Value) {
  Record("SetTextureStageState", {N(Stage), N(Type), N(Value)});
  return ForwardingDevice::SetTextureStageState(Stage, Type, Value);
}
HRESULT DrawingCallLog::SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture) {
  Record("SetTexture", {N(Stage), NameOf(pTexture)});
  return ForwardingDevice::SetTexture(Stage, pTexture);
}
HRESULT DrawingCallLog::SetFVF(DWORD FVF) {
  Record("SetFVF", {N(FVF)});
  return ForwardingDevice::SetFVF(FVF);
}
HRESULT DrawingCallLog::CreateVertexDeclaration(const D3DVERTEXELEMENT9* pVertexElements, IDirect3DVertexDeclaration9** ppDecl) {
  std::string elements;
  // The array must end with the D3DDECL_END element, whose Stream is 0xFF; without it the walk
  // would run past the end. The terminator itself is not logged. A FLOAT3 position at offset 0
  // becomes "{0 0 2 0 0 0}", and further elements follow in the same argument without commas.
  for (const D3DVERTEXELEMENT9* e = pVertexElements; e->Stream != 0xFF; ++e)
    elements += "{" + N(e->Stream) + " " + N(e->Offset) + " " + N(e->Type) + " " + N(e->Method) + " " + N(e->Usage) +
                " " + N(e->UsageIndex) + "}";
  Record("CreateVertexDeclaration", {elements});
  // A scripted failure leaves ppDecl untouched.
  if (FAILED(createVertexDeclaration)) return createVertexDeclaration;
  return ForwardingDevice::CreateVertexDeclaration(pVertexElements, ppDecl);
}
HRESULT DrawingCallLog::SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl) {
  Record("SetVertexDeclaration", {NameOf(pDecl)});
  return ForwardingDevice::SetVertexDeclaration(pDecl);
}
HRESULT DrawingCallLog::SetVertexShader(IDirect3DVertexShader9* pShader) {
  Record("SetVertexShader", {NameOf(pShader)});
  return ForwardingDevice::SetVertexShader(pShader);
}
HRESULT DrawingCallLog::SetPixelShader(IDirect3DPixelShader9* pShader) {
  Record("SetPixelShader", {NameOf(pShader)});
  return ForwardingDevice::SetPixelShader(pShader);
}
HRESULT DrawingCallLog::SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData, UINT OffsetInBytes, UINT Stride) {
  Record("SetStreamSource", {N(StreamNumber), NameOf(pStreamData), N(OffsetInBytes), N(Stride)});
  return ForwardingDevice::SetStreamSource(StreamNumber, pStreamData, OffsetInBytes, Stride);
}
HRESULT DrawingCallLog::SetIndices(IDirect3DIndexBuffer9* pIndexData) {
  Record("SetIndices", {NameOf(pIndexData)});
  return ForwardingDevice::SetIndices(pIndexData);
}
HRESULT DrawingCallLog::DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex, UINT PrimitiveCount) {
  Record("DrawPrimitive", {N(PrimitiveType), N(StartVertex), N(PrimitiveCount)});
  return ForwardingDevice::DrawPrimitive(PrimitiveType, StartVertex, PrimitiveCount);
}
HRESULT DrawingCallLog::DrawIndexedPrimitive(D3DPRIMITIVETYPE PrimitiveType, INT BaseVertexIndex, UINT MinVertexIndex, UINT NumVertices, UINT startIndex, UINT primCount) {
  Record("DrawIndexedPrimitive", {N(PrimitiveType), N(BaseVertexIndex), N(MinVertexIndex), N(NumVertices), N(startIndex), N(primCount)});
  return ForwardingDevice::DrawIndexedPrimitive(PrimitiveType, BaseVertexIndex, MinVertexIndex, NumVertices, startIndex, primCount);
}
HRESULT DrawingCallLog::DrawPrimitiveUP(D3DPRIMITIVETYPE PrimitiveType, UINT PrimitiveCount, const void* pVertexStreamZeroData, UINT VertexStreamZeroStride) {
  // The vertex pointer is left out of the entry; the n-th DrawPrimitiveUP entry belongs to the
  // n-th element of userVertices.
  Record("DrawPrimitiveUP", {N(PrimitiveType), N(PrimitiveCount), N(VertexStreamZeroStride)});
  const auto* floats = static_cast<const float*>(pVertexStreamZeroData);
  // Copied now because the caller may reuse its memory after the call. The size is vertices times
  // stride in bytes, divided by 4: a list of two triangles with a stride of 20 gives 6 * 20 / 4 =
  // 30 floats. Fields that are not floats, such as packed colours, appear as the float with the
  // same bits.
  userVertices.emplace_back(floats, floats + VertexCount(PrimitiveType, PrimitiveCount) * VertexStreamZeroStride / sizeof(float));
  return ForwardingDevice::DrawPrimitiveUP(PrimitiveType, PrimitiveCount, pVertexStreamZeroData, VertexStreamZeroStride);
}

}  // namespace test_doubles
