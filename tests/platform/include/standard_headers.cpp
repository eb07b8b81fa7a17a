// The standard headers the platform headers are allowed to bring in.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
