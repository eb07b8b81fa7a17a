// Relief mapping for the faces of the box.
//
// Each face is a flat quad; its depth map gives the depth of the real surface below the quad
// (0: at the quad, 1: reliefDepth below it, in texture units). The pixel shader follows the
// view ray into the relief: a linear search of eight samples finds the first one below the
// surface, two bisection steps refine the crossing between it and the sample before, and the
// colour and normal maps are read where the ray meets the surface. Three samples toward the
// light darken the points the relief hides from it.
//
// Spaces. vEyePos is in the face's own space, where the quad lies in z = 0 with its outside
// toward -z, u along +x and v along -y. vLight points toward the light and is read in the
// same axes (xyz); its w is the ambient level. The normal map holds x along u, y up the face and
// z out of the surface, as tools/mkmedia writes it.
//
// Budget, for pixel shader 2.0: fifteen texture reads in four dependent levels (the linear
// samples, two bisection steps, then colour, normal and shadow samples), no dynamic branches.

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
  MinFilter = Linear; MagFilter = Linear; MipFilter = Linear;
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

  // Linear search: all eight samples lie on the ray at fixed depths, so none waits for another.
  float4 nearLevels = float4(0.125, 0.25, 0.375, 0.5);
  float4 farLevels = nearLevels + 0.5;
  float4 nearSurface = float4(SurfaceDepth(i.Tex + across * nearLevels.x),
                              SurfaceDepth(i.Tex + across * nearLevels.y),
                              SurfaceDepth(i.Tex + across * nearLevels.z),
                              SurfaceDepth(i.Tex + across * nearLevels.w));
  float4 farSurface = float4(SurfaceDepth(i.Tex + across * farLevels.x),
                             SurfaceDepth(i.Tex + across * farLevels.y),
                             SurfaceDepth(i.Tex + across * farLevels.z),
                             SurfaceDepth(i.Tex + across * farLevels.w));
  float4 nearAbove = step(nearLevels, nearSurface);  // 1 while the ray is still above the surface
  float4 farAbove = step(farLevels, farSurface);

  // Samples above the surface before the first one below it.
  float run = nearAbove.x;
  float aboveCount = run;
  run *= nearAbove.y; aboveCount += run;
  run *= nearAbove.z; aboveCount += run;
  run *= nearAbove.w; aboveCount += run;
  run *= farAbove.x; aboveCount += run;
  run *= farAbove.y; aboveCount += run;
  run *= farAbove.z; aboveCount += run;
  run *= farAbove.w; aboveCount += run;

  // Bisection between the last level above and the first below.
  float upper = aboveCount * 0.125;
  float lower = min(upper + 0.125, 1.0);
  float middle = (upper + lower) * 0.5;
  float above = step(middle, SurfaceDepth(i.Tex + across * middle));
  upper = lerp(upper, middle, above);
  lower = lerp(middle, lower, above);
  middle = (upper + lower) * 0.5;
  above = step(middle, SurfaceDepth(i.Tex + across * middle));
  upper = lerp(upper, middle, above);
  lower = lerp(middle, lower, above);
  float hitDepth = (upper + lower) * 0.5;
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
