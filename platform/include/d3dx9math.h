// D3DX9 maths: vectors, matrices, quaternions, planes and colours with their operators (inline,
// as in D3DX), and the matrix and vector functions. Left-handed, row vectors: a point is
// multiplied on the left, so M1 * M2 applies M1 first.
#pragma once

#include <d3d9.h>

// Angles.
#define D3DX_PI ((FLOAT)3.141592654f)
// The reciprocal 1 / pi, so code can multiply where it would otherwise divide by D3DX_PI.
#define D3DX_1BYPI ((FLOAT)0.318309886f)
// The argument is bracketed, so D3DXToRadian(a + b) converts the whole sum. For 180 the result is
// 180 * (pi / 180), about 3.14159.
#define D3DXToRadian(degree) ((degree) * (D3DX_PI / 180.0f))
#define D3DXToDegree(radian) ((radian) * (180.0f / D3DX_PI))

// Two-component vector.
typedef struct D3DXVECTOR2 {
  // A defaulted constructor leaves x and y unset in a plain local variable, which keeps large
  // arrays cheap to create. Writing D3DXVECTOR2() or {} gives zeros instead. The other types here
  // behave the same way.
  D3DXVECTOR2() = default;
  // Reads two consecutive floats without a null check. It is not explicit, so a float pointer
  // converts silently wherever a D3DXVECTOR2 is expected.
  D3DXVECTOR2(const FLOAT* pf) : x(pf[0]), y(pf[1]) {}
  D3DXVECTOR2(FLOAT fx, FLOAT fy) : x(fx), y(fy) {}

  // Gives array-style access, v[0] being x and v[1] being y, and lets the vector pass as a float
  // array. This relies on the components staying adjacent and in this order.
  operator FLOAT*() { return &x; }
  operator const FLOAT*() const { return &x; }

  D3DXVECTOR2& operator+=(const D3DXVECTOR2& v) { x += v.x; y += v.y; return *this; }
  D3DXVECTOR2& operator-=(const D3DXVECTOR2& v) { x -= v.x; y -= v.y; return *this; }
  D3DXVECTOR2& operator*=(FLOAT f) { x *= f; y *= f; return *this; }
  // Divides once and multiplies by the reciprocal, so the last bit can differ from a true
  // division. There is no test for zero: (2, 0) / 0 gives infinity for x and NaN for y.
  D3DXVECTOR2& operator/=(FLOAT f) { FLOAT inv = 1.0f / f; x *= inv; y *= inv; return *this; }

  D3DXVECTOR2 operator+() const { return *this; }
  D3DXVECTOR2 operator-() const { return D3DXVECTOR2(-x, -y); }

  D3DXVECTOR2 operator+(const D3DXVECTOR2& v) const { return D3DXVECTOR2(x + v.x, y + v.y); }
  D3DXVECTOR2 operator-(const D3DXVECTOR2& v) const { return D3DXVECTOR2(x - v.x, y - v.y); }
  D3DXVECTOR2 operator*(FLOAT f) const { return D3DXVECTOR2(x * f, y * f); }
  D3DXVECTOR2 operator/(FLOAT f) const { FLOAT inv = 1.0f / f; return D3DXVECTOR2(x * inv, y * inv); }

  friend D3DXVECTOR2 operator*(FLOAT f, const D3DXVECTOR2& v) { return D3DXVECTOR2(f * v.x, f * v.y); }

  // Exact comparison without a tolerance, so values computed in two ways can differ by rounding. A
  // NaN component makes a vector unequal even to itself, and operator!= agrees with that.
  BOOL operator==(const D3DXVECTOR2& v) const { return x == v.x && y == v.y; }
  BOOL operator!=(const D3DXVECTOR2& v) const { return x != v.x || y != v.y; }

  FLOAT x, y;
} D3DXVECTOR2, *LPD3DXVECTOR2;

// Three-component vector.
typedef struct D3DXVECTOR3 : public D3DVECTOR {
  D3DXVECTOR3() = default;
  // The components belong to the base D3DVECTOR, so they are assigned in the body; a constructor's
  // initialiser list cannot name inherited members.
  D3DXVECTOR3(const FLOAT* pf) { x = pf[0]; y = pf[1]; z = pf[2]; }
  // Lets a plain D3DVECTOR from the Direct3D structures be used where a D3DXVECTOR3 is expected.
  // Neither type may gain data, or arrays would lose their 12-byte step.
  D3DXVECTOR3(const D3DVECTOR& v) { x = v.x; y = v.y; z = v.z; }
  D3DXVECTOR3(FLOAT fx, FLOAT fy, FLOAT fz) { x = fx; y = fy; z = fz; }

  operator FLOAT*() { return &x; }
  operator const FLOAT*() const { return &x; }

  D3DXVECTOR3& operator+=(const D3DXVECTOR3& v) { x += v.x; y += v.y; z += v.z; return *this; }
  D3DXVECTOR3& operator-=(const D3DXVECTOR3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  D3DXVECTOR3& operator*=(FLOAT f) { x *= f; y *= f; z *= f; return *this; }
  D3DXVECTOR3& operator/=(FLOAT f) { FLOAT inv = 1.0f / f; x *= inv; y *= inv; z *= inv; return *this; }

  D3DXVECTOR3 operator+() const { return *this; }
  D3DXVECTOR3 operator-() const { return D3DXVECTOR3(-x, -y, -z); }

  D3DXVECTOR3 operator+(const D3DXVECTOR3& v) const { return D3DXVECTOR3(x + v.x, y + v.y, z + v.z); }
  D3DXVECTOR3 operator-(const D3DXVECTOR3& v) const { return D3DXVECTOR3(x - v.x, y - v.y, z - v.z); }
  D3DXVECTOR3 operator*(FLOAT f) const { return D3DXVECTOR3(x * f, y * f, z * f); }
  D3DXVECTOR3 operator/(FLOAT f) const { FLOAT inv = 1.0f / f; return D3DXVECTOR3(x * inv, y * inv, z * inv); }

  friend D3DXVECTOR3 operator*(FLOAT f, const D3DXVECTOR3& v) { return D3DXVECTOR3(f * v.x, f * v.y, f * v.z); }

  BOOL operator==(const D3DXVECTOR3& v) const { return x == v.x && y == v.y && z == v.z; }
  BOOL operator!=(const D3DXVECTOR3& v) const { return x != v.x || y != v.y || z != v.z; }
} D3DXVECTOR3, *LPD3DXVECTOR3;

// Four-component vector.
typedef struct D3DXVECTOR4 {
  D3DXVECTOR4() = default;
  D3DXVECTOR4(const FLOAT* pf) : x(pf[0]), y(pf[1]), z(pf[2]), w(pf[3]) {}
  // Extends a three-component vector with a chosen w: 1 for a point, so that a matrix's
  // translation applies, or 0 for a direction, so that it does not.
  D3DXVECTOR4(const D3DVECTOR& xyz, FLOAT fw) : x(xyz.x), y(xyz.y), z(xyz.z), w(fw) {}
  D3DXVECTOR4(FLOAT fx, FLOAT fy, FLOAT fz, FLOAT fw) : x(fx), y(fy), z(fz), w(fw) {}

  operator FLOAT*() { return &x; }
  operator const FLOAT*() const { return &x; }

  // w is treated like the other components: adding two points that each have w = 1 gives w = 2,
  // which must be divided out before the result is read as a point.
  D3DXVECTOR4& operator+=(const D3DXVECTOR4& v) { x += v.x; y += v.y; z += v.z; w += v.w; return *this; }
  D3DXVECTOR4& operator-=(const D3DXVECTOR4& v) { x -= v.x; y -= v.y; z -= v.z; w -= v.w; return *this; }
  D3DXVECTOR4& operator*=(FLOAT f) { x *= f; y *= f; z *= f; w *= f; return *this; }
  D3DXVECTOR4& operator/=(FLOAT f) {
    FLOAT inv = 1.0f / f;
    x *= inv; y *= inv; z *= inv; w *= inv;
    return *this;
  }

  D3DXVECTOR4 operator+() const { return *this; }
  D3DXVECTOR4 operator-() const { return D3DXVECTOR4(-x, -y, -z, -w); }

  D3DXVECTOR4 operator+(const D3DXVECTOR4& v) const { return D3DXVECTOR4(x + v.x, y + v.y, z + v.z, w + v.w); }
  D3DXVECTOR4 operator-(const D3DXVECTOR4& v) const { return D3DXVECTOR4(x - v.x, y - v.y, z - v.z, w - v.w); }
  D3DXVECTOR4 operator*(FLOAT f) const { return D3DXVECTOR4(x * f, y * f, z * f, w * f); }
  D3DXVECTOR4 operator/(FLOAT f) const {
    FLOAT inv = 1.0f / f;
    return D3DXVECTOR4(x * inv, y * inv, z * inv, w * inv);
  }

  friend D3DXVECTOR4 operator*(FLOAT f, const D3DXVECTOR4& v) {
    return D3DXVECTOR4(f * v.x, f * v.y, f * v.z, f * v.w);
  }

  BOOL operator==(const D3DXVECTOR4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
  BOOL operator!=(const D3DXVECTOR4& v) const { return x != v.x || y != v.y || z != v.z || w != v.w; }

  FLOAT x, y, z, w;
} D3DXVECTOR4, *LPD3DXVECTOR4;

// 4x4 matrix, row-major, row vectors.
typedef struct D3DXMATRIX : public D3DMATRIX {
  D3DXMATRIX() = default;
  D3DXMATRIX(const FLOAT* pf) {
    // Sixteen floats, row after row: i = 13 goes to m[13 / 4][13 % 4] = m[3][1], which is _42, the
    // y translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = pf[i];
  }
  D3DXMATRIX(const D3DMATRIX& mat) : D3DMATRIX(mat) {}
  D3DXMATRIX(FLOAT f11, FLOAT f12, FLOAT f13, FLOAT f14, FLOAT f21, FLOAT f22, FLOAT f23, FLOAT f24, FLOAT f31,
             FLOAT f32, FLOAT f33, FLOAT f34, FLOAT f41, FLOAT f42, FLOAT f43, FLOAT f44) {
    // The arguments come row by row. With row vectors the fourth row holds the translation, in
    // _41, _42 and _43.
    _11 = f11; _12 = f12; _13 = f13; _14 = f14;
    _21 = f21; _22 = f22; _23 = f23; _24 = f24;
    _31 = f31; _32 = f32; _33 = f33; _34 = f34;
    _41 = f41; _42 = f42; _43 = f43; _44 = f44;
  }

  // Element access by row and column.
  FLOAT& operator()(UINT Row, UINT Col) { return m[Row][Col]; }
  // Indexes start at 0 while the member names start at 1, so mat(3, 0) is _41. Neither form checks
  // the range. On a const matrix the element comes back as a copy and cannot be assigned through.
  FLOAT operator()(UINT Row, UINT Col) const { return m[Row][Col]; }

  operator FLOAT*() { return &_11; }
  operator const FLOAT*() const { return &_11; }

  // The product is built in a separate matrix before the assignment, so m *= m works. Writing into
  // this matrix during the sums would destroy elements still to be read.
  D3DXMATRIX& operator*=(const D3DXMATRIX& mat) { return *this = *this * mat; }
  D3DXMATRIX& operator+=(const D3DXMATRIX& mat) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m[r][c] += mat.m[r][c];
    return *this;
  }
  D3DXMATRIX& operator-=(const D3DXMATRIX& mat) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m[r][c] -= mat.m[r][c];
    return *this;
  }
  D3DXMATRIX& operator*=(FLOAT f) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m[r][c] *= f;
    return *this;
  }
  // The division binds tighter than *=, so the reciprocal is computed once and all 16 elements are
  // then scaled by it.
  D3DXMATRIX& operator/=(FLOAT f) { return *this *= 1.0f / f; }

  D3DXMATRIX operator+() const { return *this; }
  D3DXMATRIX operator-() const { return *this * -1.0f; }

  // The product applies this matrix first, then mat (row vectors).
  D3DXMATRIX operator*(const D3DXMATRIX& mat) const {
    // Starts unset, which is fine because the loops write all 16 elements. The order of the
    // factors matters: with S scaling by 2 and T moving x by 5, S * T takes x = 1 to 2 * 1 + 5 =
    // 7, while T * S takes it to (1 + 5) * 2 = 12.
    D3DXMATRIX out;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        out.m[r][c] = m[r][0] * mat.m[0][c] + m[r][1] * mat.m[1][c] + m[r][2] * mat.m[2][c] + m[r][3] * mat.m[3][c];
    return out;
  }
  // The binary forms copy this matrix and reuse the compound operator, so the element loop exists
  // once and both operands stay unchanged.
  D3DXMATRIX operator+(const D3DXMATRIX& mat) const { D3DXMATRIX out = *this; return out += mat; }
  D3DXMATRIX operator-(const D3DXMATRIX& mat) const { D3DXMATRIX out = *this; return out -= mat; }
  D3DXMATRIX operator*(FLOAT f) const { D3DXMATRIX out = *this; return out *= f; }
  D3DXMATRIX operator/(FLOAT f) const { D3DXMATRIX out = *this; return out /= f; }

  friend D3DXMATRIX operator*(FLOAT f, const D3DXMATRIX& mat) { return mat * f; }

  // Stops at the first element that differs. The comparison is exact, so rounding in a product is
  // enough to make two matrices unequal.
  BOOL operator==(const D3DXMATRIX& mat) const {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        if (m[r][c] != mat.m[r][c]) return FALSE;
    return TRUE;
  }
  BOOL operator!=(const D3DXMATRIX& mat) const { return !(*this == mat); }
} D3DXMATRIX, *LPD3DXMATRIX;

// Quaternion (x, y, z) + w. The quaternion product lives in D3DXQuaternionMultiply only.
typedef struct D3DXQUATERNION {
  D3DXQUATERNION() = default;
  D3DXQUATERNION(const FLOAT* pf) : x(pf[0]), y(pf[1]), z(pf[2]), w(pf[3]) {}
  D3DXQUATERNION(FLOAT fx, FLOAT fy, FLOAT fz, FLOAT fw) : x(fx), y(fy), z(fz), w(fw) {}

  operator FLOAT*() { return &x; }
  operator const FLOAT*() const { return &x; }

  D3DXQUATERNION& operator+=(const D3DXQUATERNION& q) { x += q.x; y += q.y; z += q.z; w += q.w; return *this; }
  D3DXQUATERNION& operator-=(const D3DXQUATERNION& q) { x -= q.x; y -= q.y; z -= q.z; w -= q.w; return *this; }
  // Scales w together with x, y and z, so the quaternion's length changes by the same factor. A
  // rotation needs unit length, so a scaled or summed quaternion must be normalised before it is
  // used as one.
  D3DXQUATERNION& operator*=(FLOAT f) { x *= f; y *= f; z *= f; w *= f; return *this; }
  D3DXQUATERNION& operator/=(FLOAT f) {
    FLOAT inv = 1.0f / f;
    x *= inv; y *= inv; z *= inv; w *= inv;
    return *this;
  }

  D3DXQUATERNION operator+() const { return *this; }
  // Negates all four parts. For a unit quaternion the result stands for the same rotation, yet
  // operator== reports the two as different.
  D3DXQUATERNION operator-() const { return D3DXQUATERNION(-x, -y, -z, -w); }

  D3DXQUATERNION operator+(const D3DXQUATERNION& q) const {
    return D3DXQUATERNION(x + q.x, y + q.y, z + q.z, w + q.w);
  }
  D3DXQUATERNION operator-(const D3DXQUATERNION& q) const {
    return D3DXQUATERNION(x - q.x, y - q.y, z - q.z, w - q.w);
  }
  D3DXQUATERNION operator*(FLOAT f) const { return D3DXQUATERNION(x * f, y * f, z * f, w * f); }
  D3DXQUATERNION operator/(FLOAT f) const {
    FLOAT inv = 1.0f / f;
    return D3DXQUATERNION(x * inv, y * inv, z * inv, w * inv);
  }

  friend D3DXQUATERNION operator*(FLOAT f, const D3DXQUATERNION& q) {
    return D3DXQUATERNION(f * q.x, f * q.y, f * q.z, f * q.w);
  }

  BOOL operator==(const D3DXQUATERNION& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
  BOOL operator!=(const D3DXQUATERNION& q) const { return x != q.x || y != q.y || z != q.z || w != q.w; }

  FLOAT x, y, z, w;
} D3DXQUATERNION, *LPD3DXQUATERNION;

// Plane a*x + b*y + c*z + d*w = 0.
typedef struct D3DXPLANE {
  D3DXPLANE() = default;
  D3DXPLANE(const FLOAT* pf) : a(pf[0]), b(pf[1]), c(pf[2]), d(pf[3]) {}
  D3DXPLANE(FLOAT fa, FLOAT fb, FLOAT fc, FLOAT fd) : a(fa), b(fb), c(fc), d(fd) {}

  operator FLOAT*() { return &a; }
  operator const FLOAT*() const { return &a; }

  D3DXPLANE operator+() const { return *this; }
  // The negated plane holds the same points but its normal (a, b, c) points the other way, so the
  // two sides swap signs.
  D3DXPLANE operator-() const { return D3DXPLANE(-a, -b, -c, -d); }

  // Compares coefficients, not geometry: (0, 1, 0, -2) and (0, 2, 0, -4) both describe y = 2 but
  // are unequal. Normalise both planes first, and mind the sign.
  BOOL operator==(const D3DXPLANE& p) const { return a == p.a && b == p.b && c == p.c && d == p.d; }
  BOOL operator!=(const D3DXPLANE& p) const { return a != p.a || b != p.b || c != p.c || d != p.d; }

  FLOAT a, b, c, d;
} D3DXPLANE, *LPD3DXPLANE;

// Floating-point colour (r, g, b, a), convertible to and from a packed D3DCOLOR. It derives from
// D3DCOLORVALUE (same four floats), so it passes wherever a D3DCOLORVALUE is expected.
typedef struct D3DXCOLOR : public D3DCOLORVALUE {
  D3DXCOLOR() = default;
  D3DXCOLOR(DWORD argb) {
    // Each byte is shifted down, masked and divided by 255, so 0xff becomes exactly 1. For example
    // 0x80FF4000 gives r = 1, g = 64 / 255 (about 0.251), b = 0 and a = 128 / 255 (about 0.502).
    r = (FLOAT)((argb >> 16) & 0xff) / 255.0f;
    g = (FLOAT)((argb >> 8) & 0xff) / 255.0f;
    b = (FLOAT)(argb & 0xff) / 255.0f;
    a = (FLOAT)((argb >> 24) & 0xff) / 255.0f;
  }
  // The floats are read as r, g, b, a, with alpha last, unlike the packed DWORD, where alpha is
  // the top byte.
  D3DXCOLOR(const FLOAT* pf) { r = pf[0]; g = pf[1]; b = pf[2]; a = pf[3]; }
  D3DXCOLOR(const D3DCOLORVALUE& c) : D3DCOLORVALUE(c) {}
  D3DXCOLOR(FLOAT fr, FLOAT fg, FLOAT fb, FLOAT fa) { r = fr; g = fg; b = fb; a = fa; }

  // Each channel clamped to [0, 1] and rounded to 8 bits.
  operator DWORD() const {
    // Alpha goes to the top byte, then red, green and blue. The colour (1, 0.25, 0, 0.5) packs to
    // 0x80FF4000: alpha is 0.5 * 255 + 0.5 = 128, and green is 64.25, cut to 64.
    return ((DWORD)Channel(a) << 24) | ((DWORD)Channel(r) << 16) | ((DWORD)Channel(g) << 8) | (DWORD)Channel(b);
  }
  operator FLOAT*() { return &r; }
  operator const FLOAT*() const { return &r; }

  // Arithmetic does not clamp, so 0.75 + 0.5 stays 1.25 and can be scaled back down later;
  // clamping happens only on conversion to DWORD. Alpha takes part in the sum as well.
  D3DXCOLOR& operator+=(const D3DXCOLOR& c) { r += c.r; g += c.g; b += c.b; a += c.a; return *this; }
  D3DXCOLOR& operator-=(const D3DXCOLOR& c) { r -= c.r; g -= c.g; b -= c.b; a -= c.a; return *this; }
  D3DXCOLOR& operator*=(FLOAT f) { r *= f; g *= f; b *= f; a *= f; return *this; }
  D3DXCOLOR& operator/=(FLOAT f) {
    FLOAT inv = 1.0f / f;
    r *= inv; g *= inv; b *= inv; a *= inv;
    return *this;
  }

  D3DXCOLOR operator+() const { return *this; }
  D3DXCOLOR operator-() const { return D3DXCOLOR(-r, -g, -b, -a); }

  D3DXCOLOR operator+(const D3DXCOLOR& c) const { return D3DXCOLOR(r + c.r, g + c.g, b + c.b, a + c.a); }
  D3DXCOLOR operator-(const D3DXCOLOR& c) const { return D3DXCOLOR(r - c.r, g - c.g, b - c.b, a - c.a); }
  D3DXCOLOR operator*(FLOAT f) const { return D3DXCOLOR(r * f, g * f, b * f, a * f); }
  D3DXCOLOR operator/(FLOAT f) const {
    FLOAT inv = 1.0f / f;
    return D3DXCOLOR(r * inv, g * inv, b * inv, a * inv);
  }

  friend D3DXCOLOR operator*(FLOAT f, const D3DXCOLOR& c) { return D3DXCOLOR(f * c.r, f * c.g, f * c.b, f * c.a); }

  BOOL operator==(const D3DXCOLOR& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  BOOL operator!=(const D3DXCOLOR& c) const { return r != c.r || g != c.g || b != c.b || a != c.a; }

 private:
  // Adding 0.5 before the cast rounds to nearest, since the cast drops the fraction. The clamps
  // come first because a value above 255 would spill into the neighbouring channel's bits when
  // packed; just below 1 the sum stays under 255.5, so it still gives 255.
  static DWORD Channel(FLOAT v) { return v >= 1.0f ? 0xff : v <= 0.0f ? 0x00 : (DWORD)(v * 255.0f + 0.5f); }
} D3DXCOLOR, *LPD3DXCOLOR;

// Inline helpers (inline in D3DX as well). As every maths function here, a null output or
// input gives a null result (0 or FALSE for the scalar answers) instead of a crash.
inline FLOAT D3DXVec3Dot(const D3DXVECTOR3* pV1, const D3DXVECTOR3* pV2) {
  if (!pV1 || !pV2) return 0.0f;
  return pV1->x * pV2->x + pV1->y * pV2->y + pV1->z * pV2->z;
}

// Passes the same vector twice, so (3, 4, 0) gives 9 + 16 = 25, and a null pointer gives 0 through
// D3DXVec3Dot. Without a square root it suits comparing distances, against a squared limit.
inline FLOAT D3DXVec3LengthSq(const D3DXVECTOR3* pV) { return D3DXVec3Dot(pV, pV); }

inline D3DXVECTOR3* D3DXVec3Cross(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV1, const D3DXVECTOR3* pV2) {
  if (!pOut || !pV1 || !pV2) return nullptr;
  // The result is built in a local first, so pOut may be the same vector as pV1 or pV2. X (1, 0,
  // 0) with Y (0, 1, 0) gives (0, 0, 1); swapping the inputs negates the result.
  D3DXVECTOR3 v(pV1->y * pV2->z - pV1->z * pV2->y, pV1->z * pV2->x - pV1->x * pV2->z,
                pV1->x * pV2->y - pV1->y * pV2->x);
  *pOut = v;
  return pOut;
}

inline D3DXVECTOR3* D3DXVec3Add(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV1, const D3DXVECTOR3* pV2) {
  if (!pOut || !pV1 || !pV2) return nullptr;
  *pOut = *pV1 + *pV2;
  // Returning pOut lets calls nest, one result being the input of the next. A null from an inner
  // call then passes through the outer one as null.
  return pOut;
}

// The result points from pV2 towards pV1: (5, 2, 0) minus (1, 2, 0) is (4, 0, 0). The operator
// returns a temporary, so pOut may be one of the inputs.
inline D3DXVECTOR3* D3DXVec3Subtract(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV1, const D3DXVECTOR3* pV2) {
  if (!pOut || !pV1 || !pV2) return nullptr;
  *pOut = *pV1 - *pV2;
  return pOut;
}

inline D3DXVECTOR3* D3DXVec3Scale(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, FLOAT s) {
  if (!pOut || !pV) return nullptr;
  *pOut = *pV * s;
  return pOut;
}

inline FLOAT D3DXVec4Dot(const D3DXVECTOR4* pV1, const D3DXVECTOR4* pV2) {
  if (!pV1 || !pV2) return 0.0f;
  // w counts too. A point (1, 2, 3, 1) with the plane coefficients (0, 1, 0, -2) gives 2 - 2 = 0,
  // so the point lies on the plane y = 2.
  return pV1->x * pV2->x + pV1->y * pV2->y + pV1->z * pV2->z + pV1->w * pV2->w;
}

inline D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* pOut) {
  if (!pOut) return nullptr;
  *pOut = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  return pOut;
}

inline BOOL D3DXMatrixIsIdentity(const D3DXMATRIX* pM) {
  // Null answers FALSE, so a caller that skips work for an identity matrix does not mistake a
  // missing matrix for one.
  if (!pM) return FALSE;
  // Expects exactly 1 on the diagonal and 0 elsewhere. A matrix multiplied by its own inverse can
  // miss this by rounding and is then reported as not identity.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (pM->m[r][c] != (r == c ? 1.0f : 0.0f)) return FALSE;
  return TRUE;
}

extern "C" {

// Vectors.
FLOAT WINAPI D3DXVec3Length(const D3DXVECTOR3* pV);
D3DXVECTOR2* WINAPI D3DXVec2Normalize(D3DXVECTOR2* pOut, const D3DXVECTOR2* pV);
D3DXVECTOR3* WINAPI D3DXVec3Normalize(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV);
D3DXVECTOR4* WINAPI D3DXVec4Normalize(D3DXVECTOR4* pOut, const D3DXVECTOR4* pV);
FLOAT WINAPI D3DXVec4Length(const D3DXVECTOR4* pV);

// Vectors through matrices: the full product (w of a point is 1), the projected point (divided
// by w), and the direction (w is 0).
D3DXVECTOR4* WINAPI D3DXVec3Transform(D3DXVECTOR4* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM);
D3DXVECTOR3* WINAPI D3DXVec3TransformCoord(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM);
// Ignores the translation row. Under uneven scaling a surface normal needs the transposed inverse
// of the matrix to stay perpendicular, and the result generally needs normalising again.
D3DXVECTOR3* WINAPI D3DXVec3TransformNormal(D3DXVECTOR3* pOut, const D3DXVECTOR3* pV, const D3DXMATRIX* pM);
D3DXVECTOR4* WINAPI D3DXVec4Transform(D3DXVECTOR4* pOut, const D3DXVECTOR4* pV, const D3DXMATRIX* pM);

// Matrix arithmetic.
FLOAT WINAPI D3DXMatrixDeterminant(const D3DXMATRIX* pM);
D3DXMATRIX* WINAPI D3DXMatrixTranspose(D3DXMATRIX* pOut, const D3DXMATRIX* pM);
D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, const D3DXMATRIX* pM1, const D3DXMATRIX* pM2);
// Gives the transpose of pM1 * pM2 in one step, the layout wanted by shaders that take each matrix
// column from one constant register.
D3DXMATRIX* WINAPI D3DXMatrixMultiplyTranspose(D3DXMATRIX* pOut, const D3DXMATRIX* pM1, const D3DXMATRIX* pM2);
// pDeterminant is optional and may be null. A singular matrix has no inverse and the function
// returns null, so test the result before using pOut.
D3DXMATRIX* WINAPI D3DXMatrixInverse(D3DXMATRIX* pOut, FLOAT* pDeterminant, const D3DXMATRIX* pM);

// Transform matrices.
D3DXMATRIX* WINAPI D3DXMatrixScaling(D3DXMATRIX* pOut, FLOAT sx, FLOAT sy, FLOAT sz);
D3DXMATRIX* WINAPI D3DXMatrixTranslation(D3DXMATRIX* pOut, FLOAT x, FLOAT y, FLOAT z);
// Angles are in radians here and in the functions below; convert degrees with D3DXToRadian.
D3DXMATRIX* WINAPI D3DXMatrixRotationX(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationY(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationZ(D3DXMATRIX* pOut, FLOAT Angle);
D3DXMATRIX* WINAPI D3DXMatrixRotationAxis(D3DXMATRIX* pOut, const D3DXVECTOR3* pV, FLOAT Angle);
// The arguments are not in the order of application: the roll about z comes first, then the pitch
// about x, then the yaw about y.
D3DXMATRIX* WINAPI D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll);

// Camera and projection matrices.
D3DXMATRIX* WINAPI D3DXMatrixLookAtLH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye, const D3DXVECTOR3* pAt,
                                      const D3DXVECTOR3* pUp);
// The RH forms look down negative z and the LH forms down positive z. View and projection must
// come from the same family, or what lies in front of the camera is clipped.
D3DXMATRIX* WINAPI D3DXMatrixLookAtRH(D3DXMATRIX* pOut, const D3DXVECTOR3* pEye, const D3DXVECTOR3* pAt,
                                      const D3DXVECTOR3* pUp);
// fovy is the full vertical angle in radians and Aspect is width / height. Depth zn maps to 0 and
// zf to 1, so zn must be above 0 and differ from zf.
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovLH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveFovRH(D3DXMATRIX* pOut, FLOAT fovy, FLOAT Aspect, FLOAT zn, FLOAT zf);
// Here w and h are the size of the view volume at the near plane, so changing zn alone also
// changes the field of view.
D3DXMATRIX* WINAPI D3DXMatrixPerspectiveLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoLH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
D3DXMATRIX* WINAPI D3DXMatrixOrthoRH(D3DXMATRIX* pOut, FLOAT w, FLOAT h, FLOAT zn, FLOAT zf);
// Takes the edges of the volume instead of its size. With l = -w / 2, r = w / 2, b = -h / 2 and t
// = h / 2 it gives the same matrix as D3DXMatrixOrthoLH.
D3DXMATRIX* WINAPI D3DXMatrixOrthoOffCenterLH(D3DXMATRIX* pOut, FLOAT l, FLOAT r, FLOAT b, FLOAT t, FLOAT zn,
                                              FLOAT zf);

}  // extern "C"
