// A small relief-mapping effect for the tests: a linear search along the view ray through the
// depth map, then the colour map lit with the normal map.
float4x4 mWVP;
float4 vEyePos;
float4 vLight = {0, 0, 1, 1};
float4 tint = {1, 1, 1, 1};

texture Depth;
texture Color;
texture Normal;

sampler DepthSampler = sampler_state { Texture = <Depth>; MinFilter = Point; MagFilter = Point; MipFilter = Point; };
sampler ColorSampler = sampler_state { Texture = <Color>; MinFilter = Point; MagFilter = Point; MipFilter = Point; };
sampler NormalSampler = sampler_state { Texture = <Normal>; MinFilter = Point; MagFilter = Point; MipFilter = Point; };

struct VS_OUTPUT
{
  float4 Pos : POSITION;
  float2 Tex : TEXCOORD0;
  float3 View : TEXCOORD1;
};

VS_OUTPUT VS(float4 Pos : POSITION, float2 Tex : TEXCOORD0)
{
  VS_OUTPUT o;
  o.Pos = mul(Pos, mWVP);
  o.Tex = Tex;
  o.View = Pos.xyz - vEyePos.xyz;
  return o;
}

float4 PS(VS_OUTPUT i) : COLOR
{
  float3 view = normalize(i.View);
  float2 step = view.xy / max(-view.z, 0.1) * 0.05 / 8;
  float2 uv = i.Tex;
  float height = 1.0;
  for (int k = 0; k < 8; k++)
  {
    if (tex2D(DepthSampler, uv).r < height)
    {
      uv += step;
      height -= 0.125;
    }
  }
  float3 normal = normalize(tex2D(NormalSampler, uv).xyz * 2 - 1);
  float diffuse = saturate(dot(normal, normalize(vLight.xyz))) * vLight.w;
  return tex2D(ColorSampler, uv) * (0.25 + diffuse) * tint;
}

technique TShader
{
  pass P0
  {
    VertexShader = compile vs_1_1 VS();
    PixelShader = compile ps_2_0 PS();
    CullMode = None;
  }
}
