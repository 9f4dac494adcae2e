/*
 * Narrows the reachable buttons down to those whose label or art matches exactly, and gives the
 * position of one of them by its index.
 */
#include "harness/Buttons.h"

#include "platform/core/Strings.h"

namespace harness {

std::vector<ButtonSighting> buttonsNamed(const std::string& labelOrArt) {
    auto found = reachableButtons();
    std::erase_if(found,
                  [&](const ButtonSighting& button) { return button.label != labelOrArt && button.art != labelOrArt; });
    return found;
}

platform::Point positionOfButton(const std::string& labelOrArt, std::size_t index) {
    const auto found = buttonsNamed(labelOrArt);
    // Index 0 fails too when nothing matches; the message then lists the texts on screen.
    if (index >= found.size())
        throw std::runtime_error("No button \"" + labelOrArt + "\" can be reached among \"" +
                                 platform::join(visibleTexts(), "\", \"") + "\"");
    return found[index].position;
}

} // namespace harness
