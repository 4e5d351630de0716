#pragma once

#include "services/Environment.h"

namespace velunor {

// The environment of this process.
EnvironmentLookup processEnvironment();

} // namespace velunor
