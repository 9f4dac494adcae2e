#pragma once

#include "kiln/text/KlnText.h"

/// The lines among these labels that hold one short word, which the line above could have taken down with one of its
/// own without either line growing wider than the widest of their paragraph: each as "line before / lone line".
std::vector<std::string> wordsLeftAlone(const std::vector<const kiln::KlnText*>& labels);
