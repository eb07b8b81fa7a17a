// Relief mapping for the faces of the box.
//
// Each face is a flat quad; its depth map gives the depth of the real surface below the quad
// (0: at the quad, 1: reliefDepth below it, in texture units). The pixel shader follows the
// view ray into the relief: a linear search of RELIEF_LINEAR_STEPS samples finds the first one
// below the surface, two bisection steps halve the bracket between it and the sample before,
// and the line through the two bisection samples' heights above the surface gives the depth
// where the ray crosses it, which therefore varies smoothly (no stair-step layers where the ray
// runs flat). The colour and normal maps are read where the ray meets the surface. Three
// samples toward the light darken the points the relief hides from it.
//
// The search's levels grow as the square of the step number, so the steps are finest near the
// top, where a ray entering the relief crosses the thin edges of its highest parts. Views
// flatter than RELIEF_GRAZING_SLOPE (the ray's run across the face per unit of descent; 4 is
// about 14 degrees above the face) are traced at that slope: a flatter ray would cross more
// relief between two samples than any fixed count of them resolves.
//
// Spaces. vEyePos is in the face's own space, where the quad lies in z = 0 with its outside
// toward -z, u along +x and v along -y. vLight points toward the light and is read in the
// same axes (xyz); its w is the ambient level. The normal map holds x along u, y up the face and
// z out of the surface, as tools/mkmedia writes it.
//
// Budget, for pixel shader 2.0: twenty-seven texture reads (twenty linear samples, two
// bisection steps, three shadow samples, colour and normal) in four dependent levels, no
// dynamic branches; the loops have constant counts and unroll, and the linear search works on
// four samples at a time. The depth map is read from its top level only: the search wants the
// surface the normals were made from, and the samples need no level of detail worked out. The
// shadow samples read the nearest texel, cheaper than a filtered read. By our own count the
// arithmetic takes about 115 instruction slots, more than the 64 of ps_2_0 proper: the search
// alone, about three per sample, fills them.
// A reference rendering defines RELIEF_LINEAR_STEPS (256) before this text
// (bench/app/relief_quality).

#ifndef RELIEF_LINEAR_STEPS
#define RELIEF_LINEAR_STEPS 20
#endif
#if RELIEF_LINEAR_STEPS % 4 != 0
#error RELIEF_LINEAR_STEPS must be a multiple of four
#endif
#define RELIEF_GRAZING_SLOPE 4.0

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

struct VS_OUTPUT
{
  float4 Pos : POSITION;
  float2 Tex : TEXCOORD0;
  float3 View : TEXCOORD1;  // from the eye to the point, face space
};

VS_OUTPUT VS(float4 Pos : POSITION, float2 Tex : TEXCOORD0)
{
  VS_OUTPUT o;
  o.Pos = mul(Pos, mWVP);
  o.Tex = Tex;
  o.View = Pos.xyz - vEyePos.xyz;
  return o;
}

// Face-space direction to (u, v, depth): depth grows into the box (+z), v grows down (-y).
float3 ToRelief(float3 v)
{
  return float3(v.x, -v.y, v.z);
}

float SurfaceDepth(float2 uv)
{
  return tex2D(DepthSampler, uv).r;
}

// Depth of the linear search's sample k (0: the quad, RELIEF_LINEAR_STEPS: the deepest level).
float4 SearchLevels(float4 k)
{
  float4 f = k / RELIEF_LINEAR_STEPS;
  return f * f;
}

float4 PS(VS_OUTPUT i) : COLOR
{
  float3 ray = ToRelief(i.View);
  float run = max(ray.z, length(ray.xy) / RELIEF_GRAZING_SLOPE);
  float2 across = ray.xy / run * reliefDepth;  // uv shift from depth 0 to depth 1

  // Linear search from the quad down, four samples at a time: every sample lies on the ray at a
  // fixed depth, so none waits for another. The first sample below the surface (lower) and the
  // one before it (upper) bracket the first crossing; 2 stands for "none below yet".
  float4 lowers = 2.0, uppers = 2.0;
  for (int g = 0; g < RELIEF_LINEAR_STEPS / 4; ++g)
  {
    float4 k = float4(1, 2, 3, 4) + 4 * g;
    float4 levels = SearchLevels(k);
    float4 surface = float4(SurfaceDepth(i.Tex + across * levels.x), SurfaceDepth(i.Tex + across * levels.y),
                            SurfaceDepth(i.Tex + across * levels.z), SurfaceDepth(i.Tex + across * levels.w));
    float4 above = step(levels, surface);
    lowers = min(lowers, lerp(levels, 2.0, above));
    uppers = min(uppers, lerp(SearchLevels(k - 1), 2.0, above));
  }
  float2 bracket = min(min(float2(lowers.x, uppers.x), float2(lowers.y, uppers.y)),
                       min(float2(lowers.z, uppers.z), float2(lowers.w, uppers.w)));
  float lower = min(bracket.x, 1.0), upper = min(bracket.y, 1.0);  // none below: the deepest level

  // Two bisection steps quarter the bracket; the line through the ray's heights above the surface
  // at their two samples crosses zero where the ray meets it, so the depth found varies smoothly
  // instead of in steps of the bracket's size.
  float middle = (upper + lower) * 0.5;
  float gapFirst = SurfaceDepth(i.Tex + across * middle) - middle;
  float above = step(0.0, gapFirst);
  upper = lerp(upper, middle, above);
  lower = lerp(middle, lower, above);
  float middleFirst = middle;
  middle = (upper + lower) * 0.5;
  float gapSecond = SurfaceDepth(i.Tex + across * middle) - middle;
  above = step(0.0, gapSecond);
  upper = lerp(upper, middle, above);
  lower = lerp(middle, lower, above);
  float gapChange = gapFirst - gapSecond;
  float shift = abs(gapChange) > 0.00001 ? gapSecond / gapChange : 0.0;
  float hitDepth = clamp(middle + (middle - middleFirst) * shift, upper, lower);
  float2 uv = i.Tex + across * hitDepth;

  // Self-shadowing: three points on the way from the hit toward the light.
  float3 toLight = ToRelief(normalize(vLight.xyz));
  float2 lightAcross = toLight.xy / max(-toLight.z, 0.2) * reliefDepth;
  float3 lightLevels = float3(0.75, 0.5, 0.25) * hitDepth;
  float3 lightSurface = float3(tex2D(ShadowSampler, uv + lightAcross * (hitDepth - lightLevels.x)).r,
                               tex2D(ShadowSampler, uv + lightAcross * (hitDepth - lightLevels.y)).r,
                               tex2D(ShadowSampler, uv + lightAcross * (hitDepth - lightLevels.z)).r);
  float3 blocked = step(lightSurface, lightLevels - 0.02);
  float lit = 1.0 - 0.7 * saturate(blocked.x + blocked.y + blocked.z);

  float3 n = tex2D(NormalSampler, uv).xyz * 2 - 1;
  float3 normal = normalize(float3(n.x, n.y, -n.z));  // back to face space: out is -z
  float diffuse = saturate(dot(normal, normalize(vLight.xyz)));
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
