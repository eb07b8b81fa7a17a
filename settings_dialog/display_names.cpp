/*
 * Turns Direct3D values and vertex-processing kinds into texts by three kinds of lookup. Formats
 * are scattered numbers, so they are searched for in a table of pairs; multisample types and
 * vertex-processing kinds count up from 0 and index an array directly; device types and present
 * intervals go through a switch. The tables are constant and nothing is allocated, so callers have
 * nothing to free and the functions can be called in any order.
 */
#include "display_names.h"

#include <cstring>
#include <iterator>

namespace {

struct FormatEntry {
  D3DFORMAT format;
  const char* name;
};

// Builds the value and its text from one token, so the two cannot drift apart:
// FORMAT_ENTRY(D3DFMT_P8) becomes {D3DFMT_P8, "D3DFMT_P8"}.
#define FORMAT_ENTRY(format) {format, #format}

// Found by value and not by position, so entries may stand in any order. The four-character-code
// formats such as D3DFMT_DXT1 have very large values, which rules out indexing.
constexpr FormatEntry kFormatNames[] = {
    FORMAT_ENTRY(D3DFMT_UNKNOWN),
    FORMAT_ENTRY(D3DFMT_R8G8B8),        FORMAT_ENTRY(D3DFMT_A8R8G8B8),     FORMAT_ENTRY(D3DFMT_X8R8G8B8),
    FORMAT_ENTRY(D3DFMT_R5G6B5),        FORMAT_ENTRY(D3DFMT_X1R5G5B5),     FORMAT_ENTRY(D3DFMT_A1R5G5B5),
    FORMAT_ENTRY(D3DFMT_A4R4G4B4),      FORMAT_ENTRY(D3DFMT_R3G3B2),       FORMAT_ENTRY(D3DFMT_A8),
    FORMAT_ENTRY(D3DFMT_A8R3G3B2),      FORMAT_ENTRY(D3DFMT_X4R4G4B4),     FORMAT_ENTRY(D3DFMT_A2B10G10R10),
    FORMAT_ENTRY(D3DFMT_A8B8G8R8),      FORMAT_ENTRY(D3DFMT_X8B8G8R8),     FORMAT_ENTRY(D3DFMT_G16R16),
    FORMAT_ENTRY(D3DFMT_A2R10G10B10),   FORMAT_ENTRY(D3DFMT_A16B16G16R16),
    FORMAT_ENTRY(D3DFMT_A8P8),          FORMAT_ENTRY(D3DFMT_P8),
    FORMAT_ENTRY(D3DFMT_L8),            FORMAT_ENTRY(D3DFMT_A8L8),         FORMAT_ENTRY(D3DFMT_A4L4),
    FORMAT_ENTRY(D3DFMT_V8U8),          FORMAT_ENTRY(D3DFMT_L6V5U5),       FORMAT_ENTRY(D3DFMT_X8L8V8U8),
    FORMAT_ENTRY(D3DFMT_Q8W8V8U8),      FORMAT_ENTRY(D3DFMT_V16U16),       FORMAT_ENTRY(D3DFMT_A2W10V10U10),
    FORMAT_ENTRY(D3DFMT_D16_LOCKABLE),  FORMAT_ENTRY(D3DFMT_D32),          FORMAT_ENTRY(D3DFMT_D15S1),
    FORMAT_ENTRY(D3DFMT_D24S8),         FORMAT_ENTRY(D3DFMT_D24X8),        FORMAT_ENTRY(D3DFMT_D24X4S4),
    FORMAT_ENTRY(D3DFMT_D16),           FORMAT_ENTRY(D3DFMT_L16),
    FORMAT_ENTRY(D3DFMT_VERTEXDATA),    FORMAT_ENTRY(D3DFMT_INDEX16),      FORMAT_ENTRY(D3DFMT_INDEX32),
    FORMAT_ENTRY(D3DFMT_Q16W16V16U16),  FORMAT_ENTRY(D3DFMT_R16F),         FORMAT_ENTRY(D3DFMT_G16R16F),
    FORMAT_ENTRY(D3DFMT_A16B16G16R16F), FORMAT_ENTRY(D3DFMT_R32F),         FORMAT_ENTRY(D3DFMT_G32R32F),
    FORMAT_ENTRY(D3DFMT_A32B32G32R32F), FORMAT_ENTRY(D3DFMT_CxV8U8),
    FORMAT_ENTRY(D3DFMT_MULTI2_ARGB8),  FORMAT_ENTRY(D3DFMT_DXT1),         FORMAT_ENTRY(D3DFMT_DXT2),
    FORMAT_ENTRY(D3DFMT_YUY2),          FORMAT_ENTRY(D3DFMT_DXT3),         FORMAT_ENTRY(D3DFMT_DXT4),
    FORMAT_ENTRY(D3DFMT_DXT5),          FORMAT_ENTRY(D3DFMT_UYVY),
};

#undef FORMAT_ENTRY

constexpr char kFormatPrefix[] = "D3DFMT_";

// The position is the numeric value of the type: 0 is NONE, 1 is NONMASKABLE, and from 2 to 16 the
// index equals the sample count. Inserting or reordering entries would shift the names.
constexpr const char* kMultisampleNames[] = {
    "D3DMULTISAMPLE_NONE",        "D3DMULTISAMPLE_NONMASKABLE", "D3DMULTISAMPLE_2_SAMPLES",
    "D3DMULTISAMPLE_3_SAMPLES",   "D3DMULTISAMPLE_4_SAMPLES",   "D3DMULTISAMPLE_5_SAMPLES",
    "D3DMULTISAMPLE_6_SAMPLES",   "D3DMULTISAMPLE_7_SAMPLES",   "D3DMULTISAMPLE_8_SAMPLES",
    "D3DMULTISAMPLE_9_SAMPLES",   "D3DMULTISAMPLE_10_SAMPLES",  "D3DMULTISAMPLE_11_SAMPLES",
    "D3DMULTISAMPLE_12_SAMPLES",  "D3DMULTISAMPLE_13_SAMPLES",  "D3DMULTISAMPLE_14_SAMPLES",
    "D3DMULTISAMPLE_15_SAMPLES",  "D3DMULTISAMPLE_16_SAMPLES",
};

// Indexed by the numeric value of VertexProcessingType, so the order here has to follow that
// enumeration.
constexpr const char* kVertexProcessingNames[] = {"SOFTWARE_VP", "MIXED_VP", "HARDWARE_VP", "PURE_HARDWARE_VP"};

// D3DFMT_UNKNOWN has an entry of its own and yields its name; the fall-back is for values that the
// table does not hold.
const char* FullFormatName(D3DFORMAT format) {
  for (const FormatEntry& entry : kFormatNames)
    if (entry.format == format) return entry.name;
  return "Unknown format";
}

}  // namespace

const char* FormatName(D3DFORMAT format, bool withPrefix) {
  const char* name = FullFormatName(format);
  if (withPrefix) return name;
  const char* prefix = std::strstr(name, kFormatPrefix);
  // sizeof counts the terminating NUL, so 8 - 1 skips the 7 characters of the prefix. The
  // fall-back text contains no prefix and is returned whole.
  return prefix == nullptr ? name : prefix + sizeof kFormatPrefix - 1;
}

const char* DevTypeName(D3DDEVTYPE deviceType) {
  switch (deviceType) {
    case D3DDEVTYPE_HAL:
      return "D3DDEVTYPE_HAL";
    case D3DDEVTYPE_REF:
      return "D3DDEVTYPE_REF";
    case D3DDEVTYPE_SW:
      return "D3DDEVTYPE_SW";
    default:
      return "Unknown devType";
  }
}

const char* MultisampleName(D3DMULTISAMPLE_TYPE type) {
  // As an unsigned number a negative value becomes very large, so the single upper-bound test
  // covers both ends: 16 gives the last name, 17 the fall-back.
  UINT index = static_cast<UINT>(type);
  return index < std::size(kMultisampleNames) ? kMultisampleNames[index] : "Unknown Multisample Type";
}

const char* VertexProcessingName(VertexProcessingType kind) {
  UINT index = static_cast<UINT>(kind);
  return index < std::size(kVertexProcessingNames) ? kVertexProcessingNames[index] : "Unknown VertexProcessingType";
}

// The interval constants are 0 and single bits up to 0x80000000, too far apart for an array. A
// combined mask such as ONE | TWO matches no case and gives the fall-back.
const char* PresentIntervalName(UINT interval) {
  switch (interval) {
    case D3DPRESENT_INTERVAL_DEFAULT:
      return "D3DPRESENT_INTERVAL_DEFAULT";
    case D3DPRESENT_INTERVAL_ONE:
      return "D3DPRESENT_INTERVAL_ONE";
    case D3DPRESENT_INTERVAL_TWO:
      return "D3DPRESENT_INTERVAL_TWO";
    case D3DPRESENT_INTERVAL_THREE:
      return "D3DPRESENT_INTERVAL_THREE";
    case D3DPRESENT_INTERVAL_FOUR:
      return "D3DPRESENT_INTERVAL_FOUR";
    case D3DPRESENT_INTERVAL_IMMEDIATE:
      return "D3DPRESENT_INTERVAL_IMMEDIATE";
    default:
      return "Unknown PresentInterval";
  }
}
