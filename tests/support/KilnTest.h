#pragma once

#include "kiln/core/KlnCore.h"
#include "kiln/sound/SoundManager.h"
#include "kiln/text/KlnText.h"
#include "kiln/utils/KlnSwf.h"
#include "support/RuntimeTest.h"

/// A fixture with a root that has had its first frame, and an empty current screen.
class KilnTest : public RuntimeTest {
protected:
    explicit KilnTest(platform::Size screenSize = {480, 800}, const platform::FileSet& assets = embeddedAssets())
        : RuntimeTest(screenSize, assets) {
        stage.add<kiln::KlnCore>();
        runtime.step();
        kiln::KlnCore::switchToScreen(screen);
    }

    ~KilnTest() override {
        kiln::KlnCore::reset();
        kiln::SoundHub.reset();
        kiln::KlnSwf::emptyDictionaries();
        kiln::KlnText::resetBitmapFonts();
    }

    std::shared_ptr<kiln::KlnScreen> screen = std::make_shared<kiln::KlnScreen>();
};
