#pragma once

#include "console.h"

namespace korvadel {

// One temperature from Fahrenheit to Celsius, between the banner and the footer.
void RunThermo(Console& console);

}  // namespace korvadel
