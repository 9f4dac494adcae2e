/*
 * Looks at the stage as a player would and reports the current screen, popups, texts, labels and
 * buttons, along with counts of live objects. The queries for what is shown share one walk, which
 * starts at the current screen, goes on through whatever lies over it and ends with the system
 * layer, calling a visitor for each node. A button must also pass a further test: a tap has to
 * reach it.
 */
#include "harness/Survey.h"

#include "game/hud/lessons/GuidedOverlay.h"
#include "kiln/core/KlnCore.h"
#include "kiln/ui/KlnButton.h"
#include "kiln/ui/KlnPopup.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/time/Timer.h"

#include <cmath>
#include <ostream>

namespace harness {

using namespace kiln;

namespace {

using Visitor = std::function<void(Node&)>;

// Whether nodes that have faded out entirely are passed over, along with all that they hold.
enum class Transparent { Skipped, Included };

void visitShown(Node& node, Transparent transparent, const Visitor& visit) {
    // A screen counts as shown while it waits to fade in.
    const bool isFadedOut = node.alpha <= 0 && &node != KlnCore::currentScreen.get();
    // Returning here drops the whole branch, so the children of a hidden node are not visited,
    // whatever their own state.
    if (!node.isVisible || (isFadedOut && transparent == Transparent::Skipped))
        return;
    visit(node);
    if (const Container* container = node.asContainer())
        for (const NodePtr& child : container->children())
            visitShown(*child, transparent, visit);
}

void visitForeground(Transparent transparent, const Visitor& visit) {
    const Stage& stage = runtime().stage();
    // Starting at the screen's own index leaves out what lies beneath it on the stage.
    if (KlnCore::currentScreen)
        for (int i = stage.indexOf(*KlnCore::currentScreen); i < stage.nbChildren(); ++i)
            visitShown(*stage.childAt(i), transparent, visit);
    visitShown(runtime().systemLayer(), transparent, visit);
}

/// Collects one part of the pictures' captions. A text over its own shadow is one text.
Visitor collectCaptions(std::string BitmapCaption::*part, std::vector<std::string>& found) {
    // The lambda is mutable because it remembers the bounds of the last captioned picture from one
    // node to the next. It holds the list by reference, so the list must outlive it.
    return [part, &found, previous = Rect()](Node& node) mutable {
        const auto* picture = dynamic_cast<const Picture*>(&node);
        const std::string words = picture && picture->bitmap ? picture->bitmap->caption.*part : "";
        if (words.empty())
            return;
        // An echo has the same words and its centre within the last bounds. A 100 wide "OK" with a
        // copy 2 to the side counts once; another "OK" 300 away counts again.
        const bool isEcho = !found.empty() && found.back() == words && previous.contains(node.boundsOnStage().center());
        if (!isEcho)
            found.push_back(words);
        previous = node.boundsOnStage();
    };
}

std::vector<std::string> captionsWithin(Node& node, std::string BitmapCaption::*part) {
    std::vector<std::string> found;
    visitShown(node, Transparent::Included, collectCaptions(part, found));
    return found;
}

/// The centre if a tap there reaches the node; else, with a wider search, any point of a grid over it that does.
std::optional<Point> pointThatReaches(const Container& target, int reach) {
    const Rect bounds = target.boundsOnStage();
    // Divides each side into 2 * reach + 1 parts, so that the points tried are the middles of the
    // parts. A reach of 0 tries the centre alone; a reach of 6 tries 13 by 13 points, which in a
    // target 130 wide lie 10 apart, from 60 left of the centre to 60 right.
    const Point pitch = Point{bounds.width, bounds.height} * (1.0 / (2 * reach + 1));
    std::optional<Point> best;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Point point{std::round(bounds.center().x + column * pitch.x),
                              std::round(bounds.center().y + row * pitch.y)};
            // Strictly nearer, so among points at the same distance the first one found stays.
            const bool isNearer = !best || (point - bounds.center()).length() < (*best - bounds.center()).length();
            // The pointer itself says what a tap would hit. The target must come back, so a point
            // covered by another node does not count.
            if (isNearer && Rect::fromSize(runtime().stage().size()).contains(point) &&
                &runtime().pointer().targetAt(point) == &target)
                best = point;
        }
    }
    return best;
}

std::optional<ButtonSighting> sightButton(Container& node) {
    constexpr int REACH_FOR_OVERLAPPING_CARDS = 6;
    const bool isButton = dynamic_cast<KlnButton*>(&node) != nullptr;
    // Besides a KlnButton, any container that listens for clicks may count, except a whole screen.
    if (!isButton && (!node.hasListener(EventType::Click) || dynamic_cast<KlnScreen*>(&node)))
        return std::nullopt;
    const auto symbols = captionsWithin(node, &BitmapCaption::symbol);
    const bool isOfThePlatform = node.isWithin(runtime().systemLayer());
    // A clickable container that is not a KlnButton needs a symbol to be reported, unless it
    // belongs to the system layer.
    if (!isButton && symbols.empty() && !isOfThePlatform)
        return std::nullopt;
    // A KlnButton has to be reachable at its centre; the others are searched more widely, since
    // their middle may be covered.
    const auto position = pointThatReaches(node, isButton ? 0 : REACH_FOR_OVERLAPPING_CARDS);
    if (!position)
        return std::nullopt;
    // The first symbol names the art, but it is left empty for anything in the system layer. The
    // label joins all the texts inside.
    return ButtonSighting{symbols.empty() || isOfThePlatform ? "" : symbols.front(),
                          join(captionsWithin(node, &BitmapCaption::text), " "), *position};
}

} // namespace

std::string screenName() {
    return KlnCore::currentScreen ? KlnU::getClassName(*KlnCore::currentScreen, true) : "";
}

std::vector<std::string> visiblePopups() {
    std::vector<std::string> names;
    visitForeground(Transparent::Included, [&](Node& node) {
        if (dynamic_cast<KlnPopup*>(&node) || dynamic_cast<game::GuidedOverlay*>(&node))
            names.push_back(KlnU::getClassName(node, true));
    });
    return names;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    // Transparent nodes are skipped here, unlike in the other queries, because a player cannot
    // read them.
    visitForeground(Transparent::Skipped, collectCaptions(&BitmapCaption::text, texts));
    return texts;
}

// The pointers do not own the labels, so they hold only as long as the nodes live; use them before
// stepping on.
std::vector<const KlnText*> shownLabels() {
    std::vector<const KlnText*> labels;
    visitForeground(Transparent::Included, [&](Node& node) {
        if (const auto* label = dynamic_cast<const KlnText*>(&node))
            labels.push_back(label);
    });
    return labels;
}

std::vector<ButtonSighting> reachableButtons() {
    std::vector<ButtonSighting> buttons;
    visitForeground(Transparent::Included, [&](Node& node) {
        if (Container* container = node.asContainer())
            if (auto button = sightButton(*container))
                buttons.push_back(std::move(*button));
    });
    return buttons;
}

Census takeCensus() {
    // The braces fill Census by position, so the order here must follow that of its fields.
    return {Node::nbAlive(), runtime().tweens().nbTweens(), KlnCore::clips.size(), Timer::nbRunning(), nbListeners()};
}

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << census.nbNodes << " nodes, " << census.nbTweens << " tweens, " << census.nbClips << " clips, "
               << census.nbTimers << " timers, " << census.nbListeners << " listeners";
}

} // namespace harness
