#pragma once

#include "harness/Buttons.h"

using harness::buttonsNamed;
using harness::positionOfButton;
