/*
 * Translates the text of a state assignment into a Direct3D state and its DWORD value. The public
 * functions lower-case the state name, look it up in their own table and hand the value text to
 * ParseValue. That tries booleans first, then the names NamesFor gives for the state, then a
 * number. Both state names and value names are therefore matched without regard to case, and the
 * keys of every table must be lower case.
 */
#include "state_values.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "ascii.h"

namespace platform::d3dx9 {
namespace {

// ParseValue and NamesFor see the lower-case key, not the enum. A new state with named values
// needs a branch in NamesFor as well as an entry here; without it only booleans and numbers are
// accepted.
const std::map<std::string, D3DRENDERSTATETYPE> kRenderStates = {
    {"zenable", D3DRS_ZENABLE}, {"zwriteenable", D3DRS_ZWRITEENABLE}, {"zfunc", D3DRS_ZFUNC},
    {"cullmode", D3DRS_CULLMODE}, {"fillmode", D3DRS_FILLMODE}, {"lighting", D3DRS_LIGHTING},
    {"alphablendenable", D3DRS_ALPHABLENDENABLE}, {"srcblend", D3DRS_SRCBLEND}, {"destblend", D3DRS_DESTBLEND},
    {"blendop", D3DRS_BLENDOP}, {"alphatestenable", D3DRS_ALPHATESTENABLE}, {"alpharef", D3DRS_ALPHAREF},
    {"alphafunc", D3DRS_ALPHAFUNC}, {"colorwriteenable", D3DRS_COLORWRITEENABLE},
    {"stencilenable", D3DRS_STENCILENABLE}, {"shademode", D3DRS_SHADEMODE}};

const std::map<std::string, D3DSAMPLERSTATETYPE> kSamplerStates = {
    {"minfilter", D3DSAMP_MINFILTER}, {"magfilter", D3DSAMP_MAGFILTER}, {"mipfilter", D3DSAMP_MIPFILTER},
    {"addressu", D3DSAMP_ADDRESSU}, {"addressv", D3DSAMP_ADDRESSV}, {"addressw", D3DSAMP_ADDRESSW},
    {"maxanisotropy", D3DSAMP_MAXANISOTROPY}, {"maxmiplevel", D3DSAMP_MAXMIPLEVEL},
    {"mipmaplodbias", D3DSAMP_MIPMAPLODBIAS}, {"bordercolor", D3DSAMP_BORDERCOLOR}};

// Value names by the state they belong to (several states share a name with another meaning).
const std::map<std::string, DWORD>& NamesFor(const std::string& state) {
  // The maps are static because the function returns a reference to one of them, which has to
  // outlive the call.
  static const std::map<std::string, DWORD> cull = {{"none", D3DCULL_NONE}, {"cw", D3DCULL_CW}, {"ccw", D3DCULL_CCW}};
  static const std::map<std::string, DWORD> compare = {
      {"never", D3DCMP_NEVER}, {"less", D3DCMP_LESS}, {"equal", D3DCMP_EQUAL}, {"lessequal", D3DCMP_LESSEQUAL},
      {"greater", D3DCMP_GREATER}, {"notequal", D3DCMP_NOTEQUAL}, {"greaterequal", D3DCMP_GREATEREQUAL},
      {"always", D3DCMP_ALWAYS}};
  static const std::map<std::string, DWORD> blend = {
      {"zero", D3DBLEND_ZERO}, {"one", D3DBLEND_ONE}, {"srccolor", D3DBLEND_SRCCOLOR},
      {"invsrccolor", D3DBLEND_INVSRCCOLOR}, {"srcalpha", D3DBLEND_SRCALPHA}, {"invsrcalpha", D3DBLEND_INVSRCALPHA},
      {"destalpha", D3DBLEND_DESTALPHA}, {"invdestalpha", D3DBLEND_INVDESTALPHA}, {"destcolor", D3DBLEND_DESTCOLOR},
      {"invdestcolor", D3DBLEND_INVDESTCOLOR}};
  static const std::map<std::string, DWORD> blendOp = {{"add", D3DBLENDOP_ADD}, {"subtract", D3DBLENDOP_SUBTRACT},
                                                      {"revsubtract", D3DBLENDOP_REVSUBTRACT},
                                                      {"min", D3DBLENDOP_MIN}, {"max", D3DBLENDOP_MAX}};
  static const std::map<std::string, DWORD> fill = {{"point", D3DFILL_POINT}, {"wireframe", D3DFILL_WIREFRAME},
                                                   {"solid", D3DFILL_SOLID}};
  static const std::map<std::string, DWORD> shade = {{"flat", D3DSHADE_FLAT}, {"gouraud", D3DSHADE_GOURAUD}};
  static const std::map<std::string, DWORD> filter = {{"none", D3DTEXF_NONE}, {"point", D3DTEXF_POINT},
                                                     {"linear", D3DTEXF_LINEAR}, {"anisotropic", D3DTEXF_ANISOTROPIC}};
  static const std::map<std::string, DWORD> address = {{"wrap", D3DTADDRESS_WRAP}, {"mirror", D3DTADDRESS_MIRROR},
                                                      {"clamp", D3DTADDRESS_CLAMP}, {"border", D3DTADDRESS_BORDER},
                                                      {"mirroronce", D3DTADDRESS_MIRRORONCE}};
  // Returned for states without value names, such as alpharef or maxanisotropy, so that the lookup
  // fails and the text is read as a number.
  static const std::map<std::string, DWORD> none;
  if (state == "cullmode") return cull;
  if (state == "zfunc" || state == "alphafunc") return compare;
  if (state == "srcblend" || state == "destblend") return blend;
  if (state == "blendop") return blendOp;
  if (state == "fillmode") return fill;
  if (state == "shademode") return shade;
  // Matches minfilter, magfilter and mipfilter. The test looks for the word anywhere in the name,
  // so a later state containing "filter" would get these names too.
  if (state.find("filter") != std::string::npos) return filter;
  if (state.rfind("address", 0) == 0) return address;
  return none;
}

// The value's meaning depends on the state: "none" is D3DCULL_NONE for cullmode but D3DTEXF_NONE
// for minfilter, and is refused for zenable. The state must already be in lower case.
bool ParseValue(const std::string& state, const std::string& text, DWORD& value) {
  std::string lower = ToLower(text);
  if (lower == "true") return value = TRUE, true;
  // The comma operator stores the value and then returns true. Returning the assignment alone
  // would report failure here, since FALSE is 0.
  if (lower == "false") return value = FALSE, true;
  const auto& names = NamesFor(state);
  if (auto found = names.find(lower); found != names.end()) return value = found->second, true;
  char* end = nullptr;
  // Direct3D takes this state as the bits of a float in a DWORD, so the bytes are copied rather
  // than converted: "-0.5" gives 0xBF000000, where a cast would lose the fraction.
  if (state == "mipmaplodbias") {
    float number = std::strtof(text.c_str(), &end);
    std::memcpy(&value, &number, sizeof value);
  } else {
    // Base 0 takes the base from the prefix: "0xFF" is 255, "12" is 12, and a leading zero means
    // octal, so "010" is 8.
    value = DWORD(std::strtoul(text.c_str(), &end, 0));
  }
  // The number must use up the whole text. Empty text leaves end at the start and "12abc" leaves
  // it on the 'a'; both are refused.
  return end && end != text.c_str() && *end == '\0';
}

}  // namespace

bool ParseRenderState(const StateAssignment& assignment, RenderStateValue& out) {
  std::string name = ToLower(assignment.name);
  auto found = kRenderStates.find(name);
  // The steps run from left to right, and out.state is set only when both lookups succeed. A
  // number with trailing text can already have changed out.value, so callers must not use out
  // after false.
  return found != kRenderStates.end() && ParseValue(name, assignment.value, out.value) && (out.state = found->second, true);
}

bool ParseSamplerState(const StateAssignment& assignment, SamplerStateValue& out) {
  std::string name = ToLower(assignment.name);
  auto found = kSamplerStates.find(name);
  return found != kSamplerStates.end() && ParseValue(name, assignment.value, out.value) && (out.state = found->second, true);
}

}  // namespace platform::d3dx9
