#pragma once

#include "platform/core/FileSet.h"

/// Everything below assets/ by its relative path, plus the fonts and the generated sounds. Defined by the build.
const platform::FileSet& embeddedAssets();
