/*
 * Builds a card row by row and sizes it at the end. Each call that adds content measures it, takes
 * a place from nextRow and returns the dialog for the next call. offer has to come last, as it
 * adds the buttons and then has frameCard draw the background around what is there and centre it.
 */
#include "platform/services/views/Dialog.h"

#include "platform/Runtime.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace platform {
namespace {

constexpr double ROW_WIDTH = 352;
constexpr double GAP = 16;
constexpr double PADDING = 28;
constexpr double CARD_RADIUS = 28;
constexpr double PICTURE_HEIGHT = 220;
constexpr double TALLEST_TEXT = 540;
constexpr double PATH_INSET = 12;
constexpr double BUTTON_HEIGHT = 56;
constexpr double BUTTON_INSET = 10;
constexpr double BUTTON_TEXT = 21;

constexpr Lettering TITLE{28, palette::VIOLET};
constexpr Lettering MESSAGE{20, palette::INK};
constexpr Lettering PAGE{19, palette::INK, TextAlign::Left};
constexpr Lettering PATH{15, palette::INK};

} // namespace

Dialog& Dialog::open(Phrase title) {
    Dialog& dialog = *runtime().systemLayer().add<Dialog>();
    return dialog.write(dialog.look().text(title), TITLE);
}

void Dialog::apologise(Phrase failure) {
    open(Phrase::FailureTitle).say(failure).offer({{Phrase::Ok}});
}

Dialog& Dialog::say(Phrase phrase) {
    return write(look().text(phrase), MESSAGE);
}

Dialog& Dialog::print(const std::string& text) {
    return write(text, PAGE);
}

Dialog& Dialog::showPicture(BitmapPtr bitmap) {
    // The row keeps the picture's proportions up to a limit: 704 by 352 gives a height of 176,
    // while a square would need 352 and is held to 220. It is worked out before the bitmap is
    // moved away.
    const Rect row = nextRow(std::min(PICTURE_HEIGHT, ROW_WIDTH * bitmap->height() / bitmap->width()));
    _card->addPicture(std::move(bitmap), row);
    return *this;
}

Dialog& Dialog::showPath(const std::string& path) {
    // The inset on both sides leaves 352 - 24 = 328 for the text, and the row's height grows by
    // the same 24.
    const double width = ROW_WIDTH - 2 * PATH_INSET;
    const std::string lines = breakIntoLines(path, width);
    const Rect row = nextRow(std::ceil(measure(lines, PATH, width).y) + 2 * PATH_INSET);
    _card->addBox(row, withAlpha(palette::MIST), PATH_INSET);
    _card->addText(lines, PATH, row.inflated(-PATH_INSET));
    return *this;
}

void Dialog::offer(const std::vector<Choice>& choices) {
    // Sets the buttons off from the content by half a gap more than other rows.
    _nextTop += GAP / 2;
    Rect box = nextRow(BUTTON_HEIGHT);
    // Two choices give (352 + 16) / 2 - 16 = 168 each, and 168 + 16 + 168 fills the row again. A
    // single one gets all 352.
    box.width = (ROW_WIDTH + GAP) / static_cast<double>(choices.size()) - GAP;
    for (const Choice& choice : choices) {
        // Compared by address, so a choice with the same label as the last is not highlighted as
        // well.
        addChoice(choice, box, &choice == &choices.back());
        box.x += box.width + GAP;
    }
    frameCard();
}

Rect Dialog::nextRow(double height) {
    const Rect row{0, _nextTop, ROW_WIDTH, height};
    // The gap is added after every row, the last one too, and frameCard takes that one off again.
    _nextTop = row.bottom() + GAP;
    return row;
}

Dialog& Dialog::write(const std::string& text, Lettering lettering) {
    // The row ends at TALLEST_TEXT even where the text measures more.
    _card->addText(text, lettering, nextRow(std::min(TALLEST_TEXT, measure(text, lettering, ROW_WIDTH).y + 1)));
    return *this;
}

// Text wraps at blanks only, which a path may not have. A line ends after its last slash, if it has one.
std::string Dialog::breakIntoLines(const std::string& path, double width) const {
    std::vector<std::string> lines;
    std::u32string line;
    for (const char32_t letter : decodeUtf8(path)) {
        // The check for an empty line keeps a letter wider than the whole width from producing a
        // blank line before it.
        if (!line.empty() && measure(encodeUtf8(line + letter), PATH, PAGE_WIDTH).x > width) {
            const auto slash = line.rfind(U'/');
            // When "/data/shared/pict" is full, it is cut after "/data/shared/" and "pict" starts
            // the next line. A slash at the very start does not count, as it would leave a line
            // with nothing else on it.
            const auto length = slash == std::u32string::npos || slash == 0 ? line.size() : slash + 1;
            lines.push_back(encodeUtf8(line.substr(0, length)));
            line.erase(0, length);
        }
        line += letter;
    }
    lines.push_back(encodeUtf8(line));
    return join(lines, "\n");
}

void Dialog::addChoice(const Choice& choice, const Rect& box, bool isHighlighted) {
    // The action is copied, because the list of choices need not outlive the call to offer.
    const auto choose = [this, action = choice.action] {
        close();
        if (action)
            action();
    };
    const auto button = addButton(box, withAlpha(isHighlighted ? palette::VIOLET : palette::MIST), choose);
    button->addText(look().text(choice.label), {BUTTON_TEXT, isHighlighted ? palette::WHITE : palette::INK},
                    box.inflated(-BUTTON_INSET));
    // On the card, the button moves along with the rows when frameCard centres it.
    _card->addChild(button);
}

void Dialog::frameCard() {
    // With _nextTop at 300 the rows end at 284, and the padding makes a frame of 408 by 340 that
    // starts at -28, -28.
    const Rect frame = Rect{0, 0, ROW_WIDTH, _nextTop - GAP}.inflated(PADDING);
    // The size is known only now, so the background is added last and put at index 0, behind the
    // rows.
    _card->addChildAt(_card->addBox(frame, withAlpha(palette::WHITE), CARD_RADIUS), 0);
    center(*_card, screen());
}

} // namespace platform
