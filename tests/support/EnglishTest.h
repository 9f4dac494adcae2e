#pragma once

#include "game/Locale.h"
#include "support/RuntimeTest.h"

/// A fixture in which texts can be looked up. A test may change the language.
class EnglishTest : public RuntimeTest {
protected:
    EnglishTest() { game::Locale::lang = game::Locale::ENGLISH; }
    ~EnglishTest() override { game::Locale::lang = game::Locale::UNCHOSEN; }
};
