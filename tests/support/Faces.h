#pragma once

#include "kiln/text/KlnText.h"
#include "platform/scene/Picture.h"

#include <functional>

/// The panel that a label stands on, or null for a label that stands on none.
using PanelOfLabel = std::function<const platform::Picture*(const kiln::KlnText& label)>;

/// Each label on show that stands on a panel, and says something, has as much of the panel's face above what it draws
/// as below, but for the pixel that rounding may leave. Returns how many there were.
int expectTextsCentredOnTheirFaces(const PanelOfLabel& panelOf, const std::string& step);
