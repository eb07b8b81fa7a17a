// Matrix products, transpose, determinant and inverse.
#include <d3dx9math.h>

namespace {

// The 4 x 4 cofactor expansion, in double precision so that near-singular matrices keep digits.
struct Adjugate {
  // Already transposed: entry [r][c] is the signed cofactor of the source's [c][r], so dividing by
  // the determinant gives the inverse directly.
  double cofactor[4][4];
  double determinant;
};

Adjugate ComputeAdjugate(const D3DXMATRIX& m) {
  double a[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) a[r][c] = m.m[r][c];
  // 2 x 2 minors of the lower two rows and of the upper two rows.
  double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1], s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  // The s values come from rows 0 and 1, the c values from rows 2 and 3. The digit names the
  // column pair: 0 is columns 0 and 1, 1 is 0 and 2, 2 is 0 and 3, 3 is 1 and 2, 4 is 1 and 3, 5
  // is 2 and 3.
  double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3], s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3], s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3], c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2], c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2], c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  Adjugate adj;
  // Each upper minor is multiplied by the lower minor of the two remaining columns, so the digits
  // of a pair add up to 5.
  adj.determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  double (&b)[4][4] = adj.cofactor;
  // The first two columns combine an upper row with the c minors, the last two a lower row with
  // the s minors. For a diagonal of 2, 4, 5, 1: s0 = 8 and c5 = 5 give a determinant of 40, and
  // b[0][0] = 4 * 5 = 20, so the inverse starts with 20 / 40 = 0.5.
  b[0][0] = a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3;
  b[0][1] = -a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3;
  b[0][2] = a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3;
  b[0][3] = -a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3;
  b[1][0] = -a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1;
  b[1][1] = a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1;
  b[1][2] = -a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1;
  b[1][3] = a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1;
  b[2][0] = a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0;
  b[2][1] = -a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0;
  b[2][2] = a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0;
  b[2][3] = -a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0;
  b[3][0] = -a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0;
  b[3][1] = a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0;
  b[3][2] = -a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0;
  b[3][3] = a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0;
  return adj;
}

}  // namespace

extern "C" {

D3DXMATRIX* WINAPI D3DXMatrixMultiply(D3DXMATRIX* pOut, const D3DXMATRIX* pM1, const D3DXMATRIX* pM2) {
  if (!pOut || !pM1 || !pM2) return nullptr;
  // Collected in a local because pOut may be one of the inputs, as in
  // D3DXMatrixRotationYawPitchRoll; writing in place would overwrite elements still to be read.
  D3DXMATRIX product;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      product.m[r][c] = pM1->m[r][0] * pM2->m[0][c] + pM1->m[r][1] * pM2->m[1][c] + pM1->m[r][2] * pM2->m[2][c] +
                        pM1->m[r][3] * pM2->m[3][c];
  *pOut = product;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixTranspose(D3DXMATRIX* pOut, const D3DXMATRIX* pM) {
  if (!pOut || !pM) return nullptr;
  // A local again, so that a matrix can be transposed onto itself, which
  // D3DXMatrixMultiplyTranspose relies on.
  D3DXMATRIX transposed;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) transposed.m[r][c] = pM->m[c][r];
  *pOut = transposed;
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixMultiplyTranspose(D3DXMATRIX* pOut, const D3DXMATRIX* pM1, const D3DXMATRIX* pM2) {
  // pOut holds the plain product in between. If an argument is null, the multiply returns null and
  // the transpose passes that on.
  return D3DXMatrixTranspose(pOut, D3DXMatrixMultiply(pOut, pM1, pM2));
}

FLOAT WINAPI D3DXMatrixDeterminant(const D3DXMATRIX* pM) {
  // A null matrix gives the same answer as a singular one.
  if (!pM) return 0.0f;
  return static_cast<FLOAT>(ComputeAdjugate(*pM).determinant);
}

// The determinant's output is optional.
D3DXMATRIX* WINAPI D3DXMatrixInverse(D3DXMATRIX* pOut, FLOAT* pDeterminant, const D3DXMATRIX* pM) {
  if (!pOut || !pM) return nullptr;
  Adjugate adj = ComputeAdjugate(*pM);
  // Stored before the singularity test, so a caller who gets null back for a singular matrix still
  // receives the determinant, 0.
  if (pDeterminant) *pDeterminant = static_cast<FLOAT>(adj.determinant);
  // The test is on the double, so a determinant too small for a FLOAT can be reported as 0 and the
  // matrix still be inverted. On this return pOut is untouched.
  if (adj.determinant == 0.0) return nullptr;
  double scale = 1.0 / adj.determinant;
  // pOut may be pM: the cofactors were all computed before this first write.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) pOut->m[r][c] = static_cast<FLOAT>(adj.cofactor[r][c] * scale);
  return pOut;
}

}  // extern "C"
