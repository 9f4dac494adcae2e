#pragma once

#include "platform/services/views/Overlay.h"

namespace platform {

/// A card in the middle of the screen, filled from top to bottom:
///
///     Dialog::open(Phrase::ShareTitle).say(Phrase::ShareLinkCopied).offer({{Phrase::Ok}});
class Dialog : public Overlay {
public:
    struct Choice {
        Phrase label;
        /// Runs once the dialog has closed; may be empty.
        std::function<void()> action;
    };

    /// Puts a new one on the system layer, which owns it.
    static Dialog& open(Phrase title);
    /// A whole dialog that says what went wrong.
    static void apologise(Phrase failure);

    Dialog& say(Phrase phrase);
    /// A longer text, set flush left.
    Dialog& print(const std::string& text);
    Dialog& showPicture(BitmapPtr bitmap);
    Dialog& showPath(const std::string& path);
    /// Ends the card with a row of buttons, the last one highlighted. The back key closes it without a choice.
    void offer(const std::vector<Choice>& choices);

private:
    Rect nextRow(double height);
    Dialog& write(const std::string& text, Lettering lettering);
    std::string breakIntoLines(const std::string& path, double width) const;
    void addChoice(const Choice& choice, const Rect& box, bool isHighlighted);
    void frameCard();

    std::shared_ptr<Sheet> _card = add<Sheet>();
    double _nextTop = 0;
};

} // namespace platform
