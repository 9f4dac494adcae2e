/*
 * Finds buttons by label or art among those that can be reached now, and gives the position of one
 * of them.
 */
#include "support/Buttons.h"

#include <gtest/gtest.h>

using namespace harness;

std::vector<ButtonSighting> buttonsNamed(const std::string& labelOrArt) {
    auto found = reachableButtons();
    std::erase_if(found,
                  [&](const ButtonSighting& button) { return button.label != labelOrArt && button.art != labelOrArt; });
    return found;
}

platform::Point positionOfButton(const std::string& labelOrArt, std::size_t index) {
    const auto found = buttonsNamed(labelOrArt);
    // The index counts from 0 within the matches; one past their end throws, listing the visible
    // texts.
    if (index >= found.size())
        throw std::runtime_error("No button \"" + labelOrArt + "\" can be reached among " +
                                 testing::PrintToString(visibleTexts()));
    return found[index].position;
}
