// Relief mapping for the faces of the box.
//
// Each face is a flat quad; its depth map gives the depth of the real surface below the quad
// (0: at the quad, 1: reliefDepth below it, in texture units). The pixel shader follows the
// view ray into the relief: a linear search of RELIEF_LINEAR_STEPS samples finds the first one
// below the surface, a bisection step halves the bracket between it and the sample before, and
// the line through the ray's heights above the surface at the bisection sample and at one more,
// a quarter of the bracket further toward the crossing, gives the depth where the ray crosses
// it, which therefore varies smoothly (no stair-step layers where the ray runs flat). The colour
// and normal maps are read where the ray meets the surface. Three samples toward the light
// darken the points the relief hides from it.
//
// The search's levels grow with the step number r = k / RELIEF_LINEAR_STEPS as
// a r^2 + (1 - a) r (a = RELIEF_SQUARE_SHARE), so the steps are finest near the top, where a
// ray entering the relief crosses the thin edges of its highest parts. Views flatter than
// RELIEF_GRAZING_SLOPE (the ray's run across the face per unit of descent; 4 is about 14
// degrees above the face) are traced at that slope: a flatter ray would cross more relief
// between two samples than any fixed count of them resolves.
//
// Spaces. vEyePos is in the face's own space, where the quad lies in z = 0 with its outside
// toward -z, u along +x and v along -y. vLight points toward the light and is read in the
// same axes (xyz); its w is the ambient level. The normal map holds x along u, y up the face and
// z out of the surface, as tools/mkmedia writes it.
//
// Budget: pixel shader 2.0 proper, as tools/ps_budget counts it: 63 of 64 arithmetic slots,
// 23 of 32 texture reads, 4 of 4 dependent levels (search, bisection, the second refining
// sample, then shadow, normal and colour), 8 of 8 texture coordinates. The quad is flat and
// the eye fixed during a draw, so what depends on the vertex alone is worked out per vertex and
// interpolated exactly: the ray's uv shift per unit of depth, the coordinates of the first
// seven search samples, the light's uv shift and the light's factors in the
// diffuse product. The search's samples lie on the ray at fixed depths, so none waits for
// another; four at a time they are compared by one instruction, and the first below the
// surface is found by selects, not branches. The loops have constant counts and unroll. The
// depth map is read from its top level only (the search wants the surface the normals were
// made from, and the samples need no level of detail worked out); the shadow samples read its
// nearest texel. The normal map's texel is used as it is, not renormalised.
// A reference rendering defines RELIEF_LINEAR_STEPS (256) before this text
// (bench/app/relief_quality).

#ifndef RELIEF_LINEAR_STEPS
#define RELIEF_LINEAR_STEPS 16
#endif
#if RELIEF_LINEAR_STEPS % 4 != 0
#error RELIEF_LINEAR_STEPS must be a multiple of four
#endif
#define RELIEF_GRAZING_SLOPE 4.0
#define RELIEF_SQUARE_SHARE 0.85

float4x4 mWVP;
float4 vEyePos;
float4 vLight = {0.7, 0.7, -0.7, 0.3};
float reliefDepth = 0.1;  // tools/mkmedia derives the normals for this depth

texture Depth;
texture Color;
texture Normal;

sampler DepthSampler = sampler_state
{
  Texture = <Depth>;
  MinFilter = Linear; MagFilter = Linear; MipFilter = None;
  AddressU = Wrap; AddressV = Wrap;
};
// The shadow samples only ask whether the relief rises above a point: the nearest texel does.
sampler ShadowSampler = sampler_state
{
  Texture = <Depth>;
  MinFilter = Point; MagFilter = Point; MipFilter = None;
  AddressU = Wrap; AddressV = Wrap;
};
sampler ColorSampler = sampler_state
{
  Texture = <Color>;
  MinFilter = Linear; MagFilter = Linear; MipFilter = Linear;
  AddressU = Wrap; AddressV = Wrap;
};
sampler NormalSampler = sampler_state
{
  Texture = <Normal>;
  MinFilter = Linear; MagFilter = Linear; MipFilter = Linear;
  AddressU = Wrap; AddressV = Wrap;
};

// Depth of the linear search's sample k (0: the quad, RELIEF_LINEAR_STEPS: the deepest level).
float SearchLevel(float k)
{
  float f = k / RELIEF_LINEAR_STEPS;
  return f * (RELIEF_SQUARE_SHARE * f + (1 - RELIEF_SQUARE_SHARE));
}

// Every register but the first carries one search sample's coordinates in xy; the zw of the
// first three carry what the shading needs.
struct VS_OUTPUT
{
  float4 Pos : POSITION;
  float4 Ray : TEXCOORD0;     // xy: the quad's uv; zw: uv shift from depth 0 to depth 1
  float4 Near1 : TEXCOORD1;   // zw: uv shift toward the light from depth 1 to depth 0
  float4 Near2 : TEXCOORD2;   // zw and
  float4 Near3 : TEXCOORD3;   // zw: the diffuse term's light factors (DiffuseTerms)
  float4 Near4 : TEXCOORD4;
  float4 Near5 : TEXCOORD5;
  float4 Near6 : TEXCOORD6;
  float4 Near7 : TEXCOORD7;
};

// Face-space direction to (u, v, depth): depth grows into the box (+z), v grows down (-y).
float3 ToRelief(float3 v)
{
  return float3(v.x, -v.y, v.z);
}

// With n the normal map's texel, the face-space normal is (2n.x - 1, 2n.y - 1, 1 - 2n.z); its
// product with the unit light direction l is dot(n, xyz) + w of these.
float4 DiffuseTerms(float3 l)
{
  return float4(2 * l.x, 2 * l.y, -2 * l.z, l.z - l.x - l.y);
}

VS_OUTPUT VS(float4 Pos : POSITION, float2 Tex : TEXCOORD0)
{
  VS_OUTPUT o;
  o.Pos = mul(Pos, mWVP);
  float3 ray = ToRelief(Pos.xyz - vEyePos.xyz);
  float run = max(ray.z, length(ray.xy) / RELIEF_GRAZING_SLOPE);
  float2 across = ray.xy / run * reliefDepth;
  float3 light = normalize(vLight.xyz);
  float3 toLight = ToRelief(light);
  float2 lightAcross = toLight.xy / max(-toLight.z, 0.2) * reliefDepth;
  float4 diffuse = DiffuseTerms(light);
  o.Ray = float4(Tex, across);
  o.Near1 = float4(Tex + across * SearchLevel(1), lightAcross);
  o.Near2 = float4(Tex + across * SearchLevel(2), diffuse.xy);
  o.Near3 = float4(Tex + across * SearchLevel(3), diffuse.zw);
  o.Near4 = float4(Tex + across * SearchLevel(4), 0, 0);
  o.Near5 = float4(Tex + across * SearchLevel(5), 0, 0);
  o.Near6 = float4(Tex + across * SearchLevel(6), 0, 0);
  o.Near7 = float4(Tex + across * SearchLevel(7), 0, 0);
  return o;
}

// Where the ray is at depth level, in the map's uv.
float2 OnRay(VS_OUTPUT i, float level)
{
  return i.Ray.xy + i.Ray.zw * level;
}

// The ray's height above the surface at its sample k (negative: below).
float Gap(VS_OUTPUT i, int k)
{
  float2 uv = k == 1 ? i.Near1.xy : k == 2 ? i.Near2.xy : k == 3 ? i.Near3.xy : k == 4 ? i.Near4.xy :
              k == 5 ? i.Near5.xy : k == 6 ? i.Near6.xy : k == 7 ? i.Near7.xy : OnRay(i, SearchLevel(k));
  return tex2D(DepthSampler, uv).r - SearchLevel(k);
}

float4 PS(VS_OUTPUT i) : COLOR
{
  // Linear search from the quad down, four samples at a time, the last four first: where a
  // sample is below the surface its step number r replaces the one found so far, so each
  // component ends with its first sample below, and the smallest of the four is the first of
  // all. None below: the deepest level.
  float4 first = 1;
  [unroll] for (int g = RELIEF_LINEAR_STEPS / 4 - 1; g >= 0; --g)
  {
    float4 gaps = float4(Gap(i, 4 * g + 1), Gap(i, 4 * g + 2), Gap(i, 4 * g + 3), Gap(i, 4 * g + 4));
    first = gaps >= 0 ? first : (float4(1, 2, 3, 4) + 4 * g) / RELIEF_LINEAR_STEPS;
  }
  float2 firsts = min(first.xy, first.zw);
  float root = min(firsts.x, firsts.y);  // r of the first sample below

  // The bracket runs from the level f(r - d) to f(r), with f(r) = a r^2 + b r and d one step:
  // its middle is r (a r - a d + b) + (a d^2 - b d) / 2 and its quarter r a d / 2 +
  // (b d - a d^2) / 4, two multiply-adds. A bisection step halves it; a sample a quarter of the
  // bracket further, toward the crossing, and the line through the ray's heights above the
  // surface at the two gives the depth where the ray meets it, kept within a quarter of the
  // bracket of the second sample.
  const float d = 1.0 / RELIEF_LINEAR_STEPS;
  const float a = RELIEF_SQUARE_SHARE, b = 1 - RELIEF_SQUARE_SHARE;
  float2 belowAndQuarter = root * float2(a, a * d / 2) + float2(b - a * d, (b * d - a * d * d) / 4);
  float middle = root * belowAndQuarter.x + (a * d * d - b * d) / 2;
  float quarter = belowAndQuarter.y;
  float gapMiddle = tex2D(DepthSampler, OnRay(i, middle)).r - middle;
  float toward = gapMiddle >= 0 ? quarter : -quarter;
  float next = middle + toward;
  float gapNext = tex2D(DepthSampler, OnRay(i, next)).r - next;
  float hitDepth = next + toward * clamp(gapNext / (gapMiddle - gapNext), -1, 1);
  float2 uv = OnRay(i, hitDepth);

  // Self-shadowing: three points on the way from the hit toward the light, each blocked where
  // the relief there rises above the light ray.
  float2 lightStep = i.Near1.zw * hitDepth;
  float3 lightLevels = hitDepth * float3(0.75, 0.5, 0.25) - 0.02;
  float3 clearance = float3(lightLevels.x - tex2D(ShadowSampler, uv + lightStep * 0.25).r,
                            lightLevels.y - tex2D(ShadowSampler, uv + lightStep * 0.5).r,
                            lightLevels.z - tex2D(ShadowSampler, uv + lightStep * 0.75).r);
  float2 blocked = max(clearance.xy, clearance.zz);
  float lit = max(blocked.x, blocked.y) >= 0 ? 0.3 : 1.0;

  float3 n = tex2D(NormalSampler, uv).xyz;
  float diffuse = saturate(n.z * i.Near3.z + (dot(n.xy, i.Near2.zw) + i.Near3.w));
  float4 colour = tex2D(ColorSampler, uv);
  return float4(colour.rgb * (vLight.w + diffuse * lit), 1.0);
}

technique TShader
{
  pass P0
  {
    VertexShader = compile vs_1_1 VS();
    PixelShader = compile ps_2_0 PS();
  }
}
