// Every D3DX maths function with D3DX's answer to a null pointer: each pointer parameter made
// null in turn (and all at once) gives a null result, 0.0f or FALSE, never a crash; an optional
// output (the inverse's determinant) may be null and the call still succeeds.
#include <d3dx9.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Pointer results must be null. Other results are compared with a value-initialised R, so one
// helper serves functions returning FLOAT, BOOL and pointers alike.
template <typename R>
bool IsNullAnswer(R result) {
  if constexpr (std::is_pointer_v<R>) {
    return result == nullptr;
  } else {
    return result == R{};  // 0.0f, FALSE
  }
}

// Calls the function with valid arguments except for one pointer made null, for each pointer
// parameter in turn, then with every pointer null; returns what answered wrongly.
template <typename R, typename... P>
std::vector<std::string> NullFailures(R(WINAPI* function)(P...), std::vector<size_t> optional,
                                      std::type_identity_t<P>... valid) {
  // P is deduced from the function pointer alone, because type_identity_t keeps the valid
  // arguments out of deduction. A plain &a can therefore convert to the const pointer type that
  // the function declares.
  std::vector<std::string> failures;
  // Only the pointers are copied, so every call made below writes to the caller's same output
  // objects. That does no harm, as only the returned value is judged.
  const std::tuple<P...> arguments{valid...};
  // Starts as a valid argument list and loses one pointer with each check below. Non-pointer
  // arguments keep their values throughout.
  auto allNull = arguments;
  auto check = [&]<size_t I>(std::integral_constant<size_t, I>) {
    using Parameter = std::tuple_element_t<I, std::tuple<P...>>;
    // Value parameters are skipped at compile time, where assigning nullptr would not build. For
    // D3DXMatrixScaling only parameter 1, the output matrix, is tested.
    if constexpr (std::is_pointer_v<Parameter>) {
      auto withNull = arguments;
      std::get<I>(withNull) = nullptr;
      std::get<I>(allNull) = nullptr;
      bool isOptional = std::find(optional.begin(), optional.end(), I) != optional.end();
      // Equality here means failure in both directions. A required pointer (isOptional false)
      // fails when the answer is not null, and an optional one (isOptional true) fails when the
      // answer is null.
      if (IsNullAnswer(std::apply(function, withNull)) == isOptional) {
        // Messages count parameters from 1 while the optional list counts from 0. The {1} given
        // for D3DXMatrixInverse is therefore reported as "parameter 2".
        failures.push_back("parameter " + std::to_string(I + 1) + " null");
      }
    }
  };
  // The comma fold runs the checks from left to right and finishes before the next statement, so
  // allNull has lost all its pointers by the time it is used.
  [&]<size_t... I>(std::index_sequence<I...>) {
    (check(std::integral_constant<size_t, I>{}), ...);
  }(std::index_sequence_for<P...>{});
  // A null answer is expected here even when one parameter is optional, since the required
  // pointers are null too.
  if (!IsNullAnswer(std::apply(function, allNull))) failures.push_back("every pointer null");
  return failures;
}

// The std::function hides each function's own signature, so calls with different parameter lists
// can sit in one table and run in one loop.
struct NullCase {
  const char* name;
  std::function<std::vector<std::string>()> failures;
};

// The lambdas capture these locals by reference and run only in the loop at the end, so the
// objects must outlive the table. A new function needs just one more row, with valid arguments in
// declaration order.
TEST(D3DXMathNulls, EveryFunctionAnswersNullOrZeroForANullPointer) {
  D3DXVECTOR2 v2(3, 4), out2;
  D3DXVECTOR3 a(1, 2, 3), b(0, 1, 0), up(0, 1, 0), out3;
  D3DXVECTOR4 v4(1, 2, 3, 4), out4;
  D3DXMATRIX m, n, outM;
  // A rotation is invertible, which the D3DXMatrixInverse row depends on. With a null determinant
  // that call must succeed, and a singular matrix would return null and be reported as a failure.
  D3DXMatrixRotationY(&m, 0.5f);
  D3DXMatrixTranslation(&n, 1, 2, 3);
  FLOAT determinant = 0;
  const NullCase cases[] = {
      // Inline in d3dx9math.h.
      {"D3DXVec3Dot", [&] { return NullFailures(&D3DXVec3Dot, {}, &a, &b); }},
      {"D3DXVec3LengthSq", [&] { return NullFailures(&D3DXVec3LengthSq, {}, &a); }},
      {"D3DXVec3Cross", [&] { return NullFailures(&D3DXVec3Cross, {}, &out3, &a, &b); }},
      {"D3DXVec3Add", [&] { return NullFailures(&D3DXVec3Add, {}, &out3, &a, &b); }},
      {"D3DXVec3Subtract", [&] { return NullFailures(&D3DXVec3Subtract, {}, &out3, &a, &b); }},
      {"D3DXVec3Scale", [&] { return NullFailures(&D3DXVec3Scale, {}, &out3, &a, 2.0f); }},
      {"D3DXVec4Dot", [&] { return NullFailures(&D3DXVec4Dot, {}, &v4, &v4); }},
      {"D3DXMatrixIdentity", [&] { return NullFailures(&D3DXMatrixIdentity, {}, &outM); }},
      {"D3DXMatrixIsIdentity", [&] {
         D3DXMATRIX identity;
         D3DXMatrixIdentity(&identity);
         return NullFailures(&D3DXMatrixIsIdentity, {}, &identity);
       }},
      // Vectors.
      {"D3DXVec3Length", [&] { return NullFailures(&D3DXVec3Length, {}, &a); }},
      {"D3DXVec4Length", [&] { return NullFailures(&D3DXVec4Length, {}, &v4); }},
      {"D3DXVec2Normalize", [&] { return NullFailures(&D3DXVec2Normalize, {}, &out2, &v2); }},
      {"D3DXVec3Normalize", [&] { return NullFailures(&D3DXVec3Normalize, {}, &out3, &a); }},
      {"D3DXVec4Normalize", [&] { return NullFailures(&D3DXVec4Normalize, {}, &out4, &v4); }},
      {"D3DXVec3Transform", [&] { return NullFailures(&D3DXVec3Transform, {}, &out4, &a, &m); }},
      {"D3DXVec3TransformCoord", [&] { return NullFailures(&D3DXVec3TransformCoord, {}, &out3, &a, &m); }},
      {"D3DXVec3TransformNormal", [&] { return NullFailures(&D3DXVec3TransformNormal, {}, &out3, &a, &m); }},
      {"D3DXVec4Transform", [&] { return NullFailures(&D3DXVec4Transform, {}, &out4, &v4, &m); }},
      // Matrix arithmetic.
      {"D3DXMatrixDeterminant", [&] { return NullFailures(&D3DXMatrixDeterminant, {}, &m); }},
      {"D3DXMatrixTranspose", [&] { return NullFailures(&D3DXMatrixTranspose, {}, &outM, &m); }},
      {"D3DXMatrixMultiply", [&] { return NullFailures(&D3DXMatrixMultiply, {}, &outM, &m, &n); }},
      {"D3DXMatrixMultiplyTranspose", [&] { return NullFailures(&D3DXMatrixMultiplyTranspose, {}, &outM, &m, &n); }},
      {"D3DXMatrixInverse", [&] { return NullFailures(&D3DXMatrixInverse, {1}, &outM, &determinant, &m); }},
      // Transform matrices.
      {"D3DXMatrixScaling", [&] { return NullFailures(&D3DXMatrixScaling, {}, &outM, 1.0f, 2.0f, 3.0f); }},
      {"D3DXMatrixTranslation", [&] { return NullFailures(&D3DXMatrixTranslation, {}, &outM, 1.0f, 2.0f, 3.0f); }},
      {"D3DXMatrixRotationX", [&] { return NullFailures(&D3DXMatrixRotationX, {}, &outM, 0.5f); }},
      {"D3DXMatrixRotationY", [&] { return NullFailures(&D3DXMatrixRotationY, {}, &outM, 0.5f); }},
      {"D3DXMatrixRotationZ", [&] { return NullFailures(&D3DXMatrixRotationZ, {}, &outM, 0.5f); }},
      {"D3DXMatrixRotationAxis", [&] { return NullFailures(&D3DXMatrixRotationAxis, {}, &outM, &a, 0.5f); }},
      {"D3DXMatrixRotationYawPitchRoll",
       [&] { return NullFailures(&D3DXMatrixRotationYawPitchRoll, {}, &outM, 0.1f, 0.2f, 0.3f); }},
      // Camera and projection matrices.
      {"D3DXMatrixLookAtLH", [&] { return NullFailures(&D3DXMatrixLookAtLH, {}, &outM, &a, &b, &up); }},
      {"D3DXMatrixLookAtRH", [&] { return NullFailures(&D3DXMatrixLookAtRH, {}, &outM, &a, &b, &up); }},
      {"D3DXMatrixPerspectiveFovLH",
       [&] { return NullFailures(&D3DXMatrixPerspectiveFovLH, {}, &outM, 0.8f, 1.5f, 1.0f, 100.0f); }},
      {"D3DXMatrixPerspectiveFovRH",
       [&] { return NullFailures(&D3DXMatrixPerspectiveFovRH, {}, &outM, 0.8f, 1.5f, 1.0f, 100.0f); }},
      {"D3DXMatrixPerspectiveLH",
       [&] { return NullFailures(&D3DXMatrixPerspectiveLH, {}, &outM, 2.0f, 1.5f, 1.0f, 100.0f); }},
      {"D3DXMatrixOrthoLH", [&] { return NullFailures(&D3DXMatrixOrthoLH, {}, &outM, 2.0f, 1.5f, 1.0f, 100.0f); }},
      {"D3DXMatrixOrthoRH", [&] { return NullFailures(&D3DXMatrixOrthoRH, {}, &outM, 2.0f, 1.5f, 1.0f, 100.0f); }},
      {"D3DXMatrixOrthoOffCenterLH",
       [&] { return NullFailures(&D3DXMatrixOrthoOffCenterLH, {}, &outM, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 100.0f); }},
  };
  // ADD_FAILURE does not end the test, so one run reports every wrong answer, for example
  // "D3DXVec3Dot: wrong answer with parameter 2 null". An empty list reports nothing.
  for (const NullCase& c : cases) {
    for (const std::string& failure : c.failures()) ADD_FAILURE() << c.name << ": wrong answer with " << failure;
  }
}

// The valid calls of the table still compute: a null check must not stop a real answer.
TEST(D3DXMathNulls, ValidArgumentsStillGiveTheOutput) {
  // The length is sqrt(9 + 16) = 5, so the normalised x is 3 / 5 = 0.6.
  D3DXVECTOR3 a(3, 4, 0), out;
  D3DXMATRIX m;
  FLOAT determinant = 0;
  EXPECT_FLOAT_EQ(D3DXVec3Length(&a), 5.0f);
  EXPECT_EQ(D3DXVec3Normalize(&out, &a), &out);
  EXPECT_FLOAT_EQ(out.x, 0.6f);
  // The determinant is 2 * 2 * 2 * 1 = 8 and each scale inverts to 0.5. The inverse is written
  // over its own input, so this also covers aliasing.
  D3DXMatrixScaling(&m, 2, 2, 2);
  EXPECT_EQ(D3DXMatrixInverse(&m, &determinant, &m), &m);
  EXPECT_FLOAT_EQ(determinant, 8.0f);
  EXPECT_FLOAT_EQ(m._11, 0.5f);
  // D3DXMatrixIdentity returns its output pointer, which feeds the check directly. It also
  // replaces the inverse held in m, so it has to come last.
  EXPECT_TRUE(D3DXMatrixIsIdentity(D3DXMatrixIdentity(&m)));
}

}  // namespace
