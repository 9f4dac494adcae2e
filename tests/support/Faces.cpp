/*
 * Checks that label texts sit vertically in the middle of the panel faces chosen by the caller's
 * function, using the drawn ink and not the text box.
 */
#include "support/Faces.h"

#include "game/hud/kit/Pictures.h"
#include "harness/Survey.h"

#include <gtest/gtest.h>

using namespace platform;

int expectTextsCentredOnTheirFaces(const PanelOfLabel& panelOf, const std::string& step) {
    int nbTexts = 0;
    for (const kiln::KlnText* label : harness::shownLabels()) {
        const Picture* panel = panelOf(*label);
        if (!panel || label->text().empty())
            continue;
        ++nbTexts;
        const Rect ink = game::inkOnStage(*label);
        // Round the middle of the text, for a panel that does not fill its picture.
        const Rect face = game::faceOnStage(*panel, ink.center());
        EXPECT_FALSE(face.isEmpty()) << step << ": " << label->text();
        const double above = ink.y - face.y;
        const double below = face.bottom() - ink.bottom();
        // Moving a text by one pixel changes the difference by two: 10 above and 8 below is one
        // pixel low, and fails. Hence the halving in the message.
        EXPECT_NEAR(above, below, 1.01) << step << ": " << label->text() << ": "
                                        << (above - below) / 2 / kiln::KlnCore::scale
                                        << " units below the middle of the face (above it if less than 0)";
    }
    return nbTexts;
}
