/*
 * Looks for short last words that a better line break would have avoided. Each label's layout is
 * divided back into paragraphs by matching letters, then each line is compared with the one above
 * it. Widths are measured by laying out the candidate text alone in the label's own format.
 */
#include "support/LoneWords.h"

#include "platform/Runtime.h"
#include "platform/core/Strings.h"

#include <algorithm>

using namespace platform;

namespace {

/// French sets these off by a blank, and they stay on their word's line.
constexpr std::string_view GLUED_PUNCTUATION = "!?:;\xC2\xBB";

/// Its words, each with the punctuation that clings to it.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    for (const std::string& piece : split(line, " ")) {
        if (piece.empty())
            continue;
        // "Bravo !" counts as one word, since a piece made only of such punctuation joins the word
        // before it.
        if (!words.empty() && piece.find_first_not_of(GLUED_PUNCTUATION) == std::string::npos)
            words.back() += " " + piece;
        else
            words.push_back(piece);
    }
    return words;
}

/// What a line keeps of its paragraph's letters, whatever the layout made of its blanks and ellipses.
std::string lettersOf(const std::string& text) {
    std::string letters;
    for (const std::string& piece : split(text, "\xE2\x80\xA6"))
        std::ranges::copy_if(piece, std::back_inserter(letters), [](char c) { return c != '.' && c > ' '; });
    return letters;
}

/// The layout's lines, one list a paragraph.
std::vector<std::vector<std::string>> paragraphsOf(const kiln::KlnText& label, const TextLayout& layout) {
    std::vector<std::vector<std::string>> paragraphs;
    // Runs on across paragraphs, as the layout numbers its lines through the whole label.
    int nextLine = 0;
    for (const std::string& paragraph : split(label.text(), "\n")) {
        const std::string letters = lettersOf(paragraph);
        std::vector<std::string>& lines = paragraphs.emplace_back();
        std::string laidOut;
        // The body runs at least once, because an empty paragraph still takes up a line. After
        // that, lines are taken until their letters add up to the paragraph's; both sides go
        // through the same filter, so what it drops does not upset the count.
        do {
            lines.push_back(layout.line(nextLine++));
            laidOut += lettersOf(lines.back());
        } while (laidOut.size() < letters.size() && nextLine < layout.nbLines());
    }
    return paragraphs;
}

} // namespace

std::vector<std::string> wordsLeftAlone(const std::vector<const kiln::KlnText*>& labels) {
    std::vector<std::string> found;
    for (const kiln::KlnText* label : labels) {
        if (label->isBitmapFont())
            continue;
        const TextLayout layout = label->layout();
        const auto widthOf = [&](const std::string& line) {
            return TextLayout(runtime().fonts(), line, layout.format()).width();
        };
        for (const std::vector<std::string>& lines : paragraphsOf(*label, layout)) {
            const int widest = widthOf(std::ranges::max(lines, {}, widthOf));
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const std::vector<std::string> above = wordsOf(lines[i - 1]);
                // Alone means one word narrower than half the widest line: at a widest of 200, a
                // word of 90 counts and one of 100 does not.
                const bool isAlone = wordsOf(lines[i]).size() == 1 && 2 * widthOf(lines[i]) < widest;
                // The line above must keep a word of its own after giving up its last, and the
                // joined pair must still fit the widest line.
                if (isAlone && above.size() > 1 && widthOf(above.back() + " " + lines[i]) <= widest)
                    found.push_back(lines[i - 1] + " / " + lines[i]);
            }
        }
    }
    return found;
}
