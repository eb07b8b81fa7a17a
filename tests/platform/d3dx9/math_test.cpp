/*
 * Checks D3DX matrix and vector functions against results worked out by hand. The expected values
 * follow the row-vector convention: a translation sits in the fourth row, and the left factor of a
 * product applies first. Two helpers compare element by element within a tolerance, since quarter
 * turns built from a rounded pi leave tiny residues where exact zeros are expected. Several tests
 * also require the output pointer as the return value, or pass one object as both input and
 * output.
 */
#include <d3dx9.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTolerance = 1e-5f;

// A mismatch does not stop the comparison, so all differing elements are listed. Labels count from
// 1 like the matrix members: r = 3, c = 0 prints "_41".
void ExpectMatrixNear(const D3DXMATRIX& actual, const D3DXMATRIX& expected, float tolerance = kTolerance) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << "element _" << r + 1 << c + 1;
}

// A tolerance of 0 demands exact equality.
void ExpectVectorNear(const D3DXVECTOR4& actual, const D3DXVECTOR4& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
  EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(D3DXMath, PerspectiveFovForTheSceneWindow) {
  D3DXMATRIX projection;
  float aspect = 750.0f / 450.0f;
  EXPECT_EQ(D3DXMatrixPerspectiveFovLH(&projection, kPi / 4, aspect, 1.0f, 100.0f), &projection);
  // cot(pi / 8) = 1 + sqrt(2); far / (far - near) = 100 / 99.
  float yScale = 2.4142136f;
  // The aspect is 750 / 450 = 5 / 3, so the x scale is yScale / (5 / 3) = yScale * 0.6. The 1 at
  // the end of the third row copies view z into w for the later divide.
  ExpectMatrixNear(projection, D3DXMATRIX(yScale * 0.6f, 0, 0, 0,
                                          0, yScale, 0, 0,
                                          0, 0, 100.0f / 99.0f, 1,
                                          0, 0, -100.0f / 99.0f, 0));
}

TEST(D3DXMath, LookAtMovesTheEyeToTheOriginLookingAlongZ) {
  struct Case {
    D3DXVECTOR3 eye;
    D3DXMATRIX expected;
  } cases[] = {
      {{0, 0, -4}, D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 4, 1)},
      // From +x toward the origin: world z becomes view x, world -x becomes view z.
      {{3, 0, 0}, D3DXMATRIX(0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 3, 1)},
  };
  // The target is the origin, so its view position is the fourth row of the result: z = 4 for the
  // first eye and z = 3 for the second, the distance straight ahead.
  D3DXVECTOR3 at(0, 0, 0), up(0, 1, 0);
  for (const Case& c : cases) {
    D3DXMATRIX view;
    EXPECT_EQ(D3DXMatrixLookAtLH(&view, &c.eye, &at, &up), &view);
    ExpectMatrixNear(view, c.expected);
  }
}

TEST(D3DXMath, RotationsTurnLeftHandedForRowVectors) {
  D3DXMATRIX rotation;
  D3DXVECTOR4 turned;
  D3DXVECTOR3 xAxis(1, 0, 0), yAxis(0, 1, 0);
  // A quarter turn about Y takes +x to -z; about X it takes +y to +z.
  D3DXVec3Transform(&turned, &xAxis, D3DXMatrixRotationY(&rotation, kPi / 2));
  // w is 1 because D3DXVec3Transform takes its input as a point with w = 1, and a rotation leaves
  // w alone.
  ExpectVectorNear(turned, {0, 0, -1, 1});
  D3DXVec3Transform(&turned, &yAxis, D3DXMatrixRotationX(&rotation, kPi / 2));
  ExpectVectorNear(turned, {0, 0, 1, 1});
}

TEST(D3DXMath, MultiplyAppliesTheLeftMatrixFirstAndMayAlias) {
  D3DXMATRIX translation, rotation, product;
  // The order shows in the result: rotating first would leave the origin in place and the
  // translation would then give (0, 0, -1) instead of (-1, 0, 0).
  D3DXMatrixTranslation(&translation, 0, 0, -1);
  D3DXMatrixRotationY(&rotation, kPi / 2);
  EXPECT_EQ(D3DXMatrixMultiply(&product, &translation, &rotation), &product);
  D3DXVECTOR3 origin(0, 0, 0);
  D3DXVECTOR4 moved;
  // First to z = -1, then a quarter turn about Y puts it at x = -1.
  ExpectVectorNear(*D3DXVec3Transform(&moved, &origin, &product), {-1, 0, 0, 1});
  ExpectMatrixNear(product, translation * rotation);
  // The output is also the left factor, so the function must read its inputs before overwriting
  // them.
  D3DXMatrixMultiply(&translation, &translation, &rotation);
  ExpectMatrixNear(translation, product);
}

TEST(D3DXMath, InverseOfRotationTimesTranslation) {
  D3DXMATRIX rotation, translation, matrix, inverse;
  D3DXMatrixRotationY(&rotation, kPi / 2);
  D3DXMatrixTranslation(&translation, 1, 2, 3);
  D3DXMatrixMultiply(&matrix, &rotation, &translation);
  float determinant = 0;
  EXPECT_EQ(D3DXMatrixInverse(&inverse, &determinant, &matrix), &inverse);
  // A rotation has determinant 1 and the translation does not change it. In the inverse's fourth
  // row, (-1, -2, -3) turned back by a quarter becomes (3, -2, -1).
  EXPECT_NEAR(determinant, 1.0f, kTolerance);
  // (R T)^-1 = T^-1 R^-1: subtract (1, 2, 3), then turn back by a quarter.
  ExpectMatrixNear(inverse, D3DXMATRIX(0, 0, 1, 0,
                                       0, 1, 0, 0,
                                       -1, 0, 0, 0,
                                       3, -2, -1, 1));
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  ExpectMatrixNear(matrix * inverse, identity);
}

TEST(D3DXMath, InverseOfASingularMatrixIsNullWithDeterminantZero) {
  // The second row is twice the first, which makes the determinant 0.
  D3DXMATRIX singular(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 0, 0, 0, 1, 0), out;
  D3DXMatrixIdentity(&out);
  // Starts at a value other than 0, so the check proves that the function wrote the determinant
  // even though it returned null.
  float determinant = -1;
  EXPECT_EQ(D3DXMatrixInverse(&out, &determinant, &singular), nullptr);
  EXPECT_EQ(determinant, 0.0f);
  D3DXMATRIX scaled;
  D3DXMatrixScaling(&scaled, 2, 4, 0.5f);
  EXPECT_EQ(D3DXMatrixInverse(&out, nullptr, &scaled), &out);
  ExpectMatrixNear(out, D3DXMATRIX(0.5f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1));
}

// The eye (0, 0, -4) carried into each face's own space through the inverse of the face placement.
TEST(D3DXMath, EyeThroughTheInverseOfEachFacePlacement) {
  // Placement is a move to z = -1 and then a turn, so its inverse turns back first and adds 1 to z
  // afterwards. For a half turn about Y the eye goes from (0, 0, -4) to (0, 0, 4) and then to (0,
  // 0, 5).
  struct Face {
    char axis;
    float angle;
    D3DXVECTOR4 eye;
  } faces[] = {
      {'Y', 0, {0, 0, -3, 1}},       {'Y', kPi, {0, 0, 5, 1}},      {'Y', kPi / 2, {4, 0, 1, 1}},
      {'Y', -kPi / 2, {-4, 0, 1, 1}}, {'X', -kPi / 2, {0, 4, 1, 1}}, {'X', kPi / 2, {0, -4, 1, 1}},
  };
  D3DXVECTOR3 eye(0, 0, -4);
  for (const Face& face : faces) {
    D3DXMATRIX translation, rotation, placement;
    D3DXMatrixTranslation(&translation, 0, 0, -1);
    if (face.axis == 'Y') D3DXMatrixRotationY(&rotation, face.angle);
    else D3DXMatrixRotationX(&rotation, face.angle);
    D3DXMatrixMultiply(&placement, &translation, &rotation);
    // Inverts in place. The assertion ends the test on failure, because the transform below needs
    // the inverted matrix.
    ASSERT_NE(D3DXMatrixInverse(&placement, nullptr, &placement), nullptr);
    D3DXVECTOR4 result;
    EXPECT_EQ(D3DXVec3Transform(&result, &eye, &placement), &result);
    ExpectVectorNear(result, face.eye);
  }
}

TEST(D3DXMath, Vec4TransformUsesW) {
  D3DXMATRIX translation;
  D3DXMatrixTranslation(&translation, 1, 2, 3);
  // The translation row is multiplied by w, so the point with w = 1 moves by (1, 2, 3) and the
  // direction with w = 0 stays put.
  D3DXVECTOR4 point(1, 1, 1, 1), direction(1, 1, 1, 0), out;
  ExpectVectorNear(*D3DXVec4Transform(&out, &point, &translation), {2, 3, 4, 1});
  ExpectVectorNear(*D3DXVec4Transform(&out, &direction, &translation), {1, 1, 1, 0});
  D3DXVECTOR4 light(0.7f, 0.7f, -0.7f, 1.0f);
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  // Input and output are the same vector, and the identity must return it exactly, hence the
  // tolerance of 0.
  D3DXVec4Transform(&light, &light, &identity);
  ExpectVectorNear(light, {0.7f, 0.7f, -0.7f, 1.0f}, 0);
}

TEST(D3DXMath, TransformCoordDividesByW) {
  D3DXMATRIX projection;
  // cot(pi / 4) = 1 and the aspect is 1, so x and y keep their values. At z = 1 depth is (100 -
  // 100) / 99 = 0; at z = 100 it is (10000 - 100) / 99 = 100, and dividing by w = 100 gives 1.
  D3DXMatrixPerspectiveFovLH(&projection, kPi / 2, 1, 1, 100);
  D3DXVECTOR3 nearPoint(1, 1, 1), farPoint(0, 0, 100), out;
  D3DXVec3TransformCoord(&out, &nearPoint, &projection);
  EXPECT_NEAR(out.x, 1, kTolerance);
  EXPECT_NEAR(out.y, 1, kTolerance);
  EXPECT_NEAR(out.z, 0, kTolerance);
  EXPECT_NEAR(D3DXVec3TransformCoord(&out, &farPoint, &projection)->z, 1, kTolerance);
}

}  // namespace
