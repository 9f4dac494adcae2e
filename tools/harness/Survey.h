#pragma once

#include "kiln/text/KlnText.h"
#include "platform/scene/Container.h"

/// What a player would see on the current screen and over it.
namespace harness {

struct ButtonSighting {
    /// The symbol of its background.
    std::string art;
    std::string label;
    /// A tap there reaches it.
    platform::Point position;
};

/// The current screen's class; empty before the first.
std::string screenName();
/// The classes of the visible popups and guided overlays, back to front.
std::vector<std::string> visiblePopups();
std::vector<std::string> visibleTexts();
/// The labels themselves, back to front, with those that are faded out.
std::vector<const kiln::KlnText*> shownLabels();
/// Buttons, and other things with a picture that take clicks, which a tap would reach now.
std::vector<ButtonSighting> reachableButtons();

/// What a leak would make grow.
struct Census {
    std::size_t nbNodes;
    std::size_t nbTweens;
    std::size_t nbClips;
    std::size_t nbTimers;
    std::size_t nbListeners;

    bool operator==(const Census&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Census& census);
};

Census takeCensus();

} // namespace harness
