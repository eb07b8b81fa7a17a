/*
 * Defines the methods that the header declares by expanding the shared method list with two body
 * macros. Each entry reports its name through Unscripted and then returns a failure code or an
 * empty result.
 */
#include "unscripted_device.h"

namespace test_doubles {
namespace {

template <typename... Arguments>
void Unused(const Arguments&...) {}

}  // namespace

#define TEST_DOUBLES_FAIL(result, name, parameters, arguments) \
  result UnscriptedDevice::name parameters {                   \
    Unused arguments;                                          \
    Unscripted(#name);                                         \
    return D3DERR_INVALIDCALL;                                 \
  }
// `result()` is 0 for a number and also a valid return expression for void, so one body serves
// both.
#define TEST_DOUBLES_ANSWER_NOTHING(result, name, parameters, arguments) \
  result UnscriptedDevice::name parameters {                             \
    Unused arguments;                                                    \
    Unscripted(#name);                                                   \
    return result();                                                     \
  }
TEST_DOUBLES_DEVICE9_METHODS(TEST_DOUBLES_FAIL, TEST_DOUBLES_ANSWER_NOTHING)
#undef TEST_DOUBLES_FAIL
#undef TEST_DOUBLES_ANSWER_NOTHING

}  // namespace test_doubles
