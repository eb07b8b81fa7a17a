// Every method forwards to the inner device.
#include "forwarding_device.h"

namespace test_doubles {

#define TEST_DOUBLES_FORWARD(result, name, parameters, arguments) \
  result ForwardingDevice::name parameters { return inner->name arguments; }
TEST_DOUBLES_DEVICE9_METHODS(TEST_DOUBLES_FORWARD, TEST_DOUBLES_FORWARD)
#undef TEST_DOUBLES_FORWARD

}  // namespace test_doubles
