#include "all_system_headers.h"
