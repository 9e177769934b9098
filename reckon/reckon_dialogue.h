#pragma once

#include "console.h"

namespace korvadel {

// One calculation on two signed 16-bit integers, between the banner and the footer.
void RunReckon(Console& console);

}  // namespace korvadel
