// Relief mapping for the faces of the box.
//
// Each face is a flat quad; its depth map gives the depth of the real surface below the quad
// (0: at the quad, 1: reliefDepth below it, in texture units). The pixel shader follows the
// view ray into the relief: a linear search of RELIEF_LINEAR_STEPS samples finds the first one
// below the surface, two bisection steps halve the bracket between it and the sample before,
// and the crossing of the straight line between the ray's heights above the surface at the
// bracket's ends gives the depth, which therefore varies smoothly (no stair-step layers where
// the ray runs flat). The colour and normal maps are read where the ray meets the surface.
// Three samples toward the light darken the points the relief hides from it.
//
// Spaces. vEyePos is in the face's own space, where the quad lies in z = 0 with its outside
// toward -z, u along +x and v along -y. vLight points toward the light and is read in the
// same axes (xyz); its w is the ambient level. The normal map holds x along u, y up the face and
// z out of the surface, as tools/mkmedia writes it.
//
// Budget, for pixel shader 2.0: eighteen texture reads (the entry point, ten linear samples,
// two bisection steps, three shadow samples, colour and normal) in four dependent levels, no
// dynamic branches; the loops have constant counts and unroll. The depth map is read from the
// nearer mip level only (the search needs no blend of two levels), which pays for the samples.
// A reference rendering defines RELIEF_LINEAR_STEPS (256) before this text
// (bench/app/relief_quality).

#ifndef RELIEF_LINEAR_STEPS
#define RELIEF_LINEAR_STEPS 10
#endif
#define RELIEF_STEP (1.0 / RELIEF_LINEAR_STEPS)
#define RELIEF_BISECTION_STEPS 2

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
  MinFilter = Linear; MagFilter = Linear; MipFilter = Point;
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

float4 PS(VS_OUTPUT i) : COLOR
{
  float3 ray = ToRelief(i.View);
  float2 across = ray.xy / max(ray.z, 0.05) * reliefDepth;  // uv shift from depth 0 to depth 1

  // Linear search from the quad down: every sample lies on the ray at a fixed depth, so none
  // waits for another. It brackets the first crossing between the last level above the surface
  // (upper) and the first below (lower), keeping the ray's height above the surface (gap) at
  // both ends.
  float upper = 0.0, gapUpper = SurfaceDepth(i.Tex);
  float lower = 1.0, gapLower = 0.0;
  float searching = 1.0;  // 1 until the first sample below the surface
  for (int k = 1; k <= RELIEF_LINEAR_STEPS; ++k)
  {
    float level = k * RELIEF_STEP;
    float gap = SurfaceDepth(i.Tex + across * level) - level;
    float above = step(0.0, gap);
    float stillAbove = searching * above;
    float firstBelow = searching - stillAbove;
    upper = lerp(upper, level, stillAbove);
    gapUpper = lerp(gapUpper, gap, stillAbove);
    lower = lerp(lower, level, firstBelow);
    gapLower = lerp(gapLower, gap, firstBelow);
    searching = stillAbove;
  }

  // Bisection halves the bracket; then the crossing of the straight line between the gaps at its
  // ends, so the depth found varies smoothly instead of in steps of the bracket's size.
  for (int b = 0; b < RELIEF_BISECTION_STEPS; ++b)
  {
    float middle = (upper + lower) * 0.5;
    float gap = SurfaceDepth(i.Tex + across * middle) - middle;
    float above = step(0.0, gap);
    upper = lerp(upper, middle, above);
    gapUpper = lerp(gapUpper, gap, above);
    lower = lerp(middle, lower, above);
    gapLower = lerp(gap, gapLower, above);
  }
  float hitDepth = lerp(upper, lower, saturate(gapUpper / max(gapUpper - gapLower, 0.0001)));
  float2 uv = i.Tex + across * hitDepth;

  // Self-shadowing: three points on the way from the hit toward the light.
  float3 toLight = ToRelief(normalize(vLight.xyz));
  float2 lightAcross = toLight.xy / max(-toLight.z, 0.2) * reliefDepth;
  float3 lightLevels = float3(0.75, 0.5, 0.25) * hitDepth;
  float3 lightSurface = float3(SurfaceDepth(uv + lightAcross * (hitDepth - lightLevels.x)),
                               SurfaceDepth(uv + lightAcross * (hitDepth - lightLevels.y)),
                               SurfaceDepth(uv + lightAcross * (hitDepth - lightLevels.z)));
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
