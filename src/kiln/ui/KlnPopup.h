#pragma once

#include "kiln/ui/KlnButton.h"

namespace kiln {

/// Lengths are reference units.
struct PopupOptions {
    int heightTitleZone = 0;
    /// The margins serve the two automatic button layouts. The vertical one defaults to the horizontal one.
    int marginH = 0;
    std::optional<int> marginV;
    /// The popup moves to the centre of the stage when it first arrives there.
    bool centered = true;
    /// A tint over the whole stage. It, or a backdrop picture, is what makes a popup modal.
    std::optional<Argb> bgColor;
    bool backButtonClosesPopup = true;
    /// A backdrop picture, stretched over the whole stage.
    BitmapPtr customBG;
};

/// Lengths are reference units.
struct PopupTextOptions {
    std::string font;
    double size = 12;
    Rgb color = 0;
    /// By default a title fills the title zone, and a content text the rest of the panel but for side margins.
    std::optional<int> width;
    std::optional<int> height;
    /// Only for a content text that is not centred.
    int x = 0;
    /// From the top of the panel for a title, of the content area for a content text.
    int y = 0;
    KlnText::Alignment hAlign = KlnText::CENTER;
    KlnText::Alignment vAlign = KlnText::MIDDLE;
    bool isCentered = true;
};

/// In reference units, from the middle of the content area's top edge.
struct PopupPlacement {
    int x = 0;
    int y = 0;
    /// Centres the piece on the panel, provided that x is 0.
    bool isCentered = true;
};

struct PopupButtonOptions {
    bool closePopup = false;
    /// A sound of the group "SFX", or none.
    std::string sound;
    EventType mouseEvent = EventType::Click;
};

/// A dialog: a panel with a title zone, a content area and buttons. Its origin is the panel's centre. Its owner adds it
/// to the current screen; `dispose` takes it off again.
///
///     addText(TITLE_TEXT, title, {.font = font, .size = 28, .color = 0xFFFFFF});
///     addButton(okButton, [this] { confirm(); }, BOTTOM_CENTER, {.closePopup = true});
class KlnPopup : public Container, public IDisposable {
public:
    enum TextType { TITLE_TEXT, CONTENT_TEXT };

    enum ButtonPosition {
        /// Leaves the button where it is.
        NONE,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT,
        TOP_RIGHT,
        POSITION_WORLD,
        POSITION_REPLAY,
        POSITION_NEXT,
        /// Spreads all the buttons along the bottom, with equal gaps between and beside them.
        AUTO_DISTRIBUTE,
        /// Spreads all the buttons along the bottom, from one margin to the other.
        AUTO_DISTRIBUTE_WITH_MARGIN,
    };

    explicit KlnPopup(BitmapPtr bgBitmapData, const PopupOptions& options = {});

    /// A click that one of the popup's buttons takes goes no further.
    bool dontDispatchEvent = false;
    /// The newest text of each type, if any.
    std::shared_ptr<KlnText> txtTitle;
    std::shared_ptr<KlnText> txtContent;
    const std::shared_ptr<Container> containerTitle = std::make_shared<Container>();
    const std::shared_ptr<Container> containerContent = std::make_shared<Container>();
    /// The panel's width as it was given, in pixels.
    double w;

    /// The panel. Texts and buttons are placed by the size that it has when they are added.
    Picture& popupBG() const { return *_popupBG; }

    /// A content text is bold.
    std::shared_ptr<KlnText> addText(TextType textType, std::string text, const PopupTextOptions& options);
    std::shared_ptr<Picture> addImage(BitmapPtr bitmapData, const PopupPlacement& placement = {});
    /// With `at`, the node goes among the popup's own children, at that depth, and is placed from the panel's centre.
    void addDisplayObject(NodePtr displayObject, const PopupPlacement& placement = {},
                          std::optional<int> at = std::nullopt);

    /// A click runs the callback, if any; then, unless that disposed the popup, plays the sound and closes as asked.
    ButtonPtr addButton(ButtonPtr button, std::function<void()> callBack, ButtonPosition position,
                        const PopupButtonOptions& options = {});
    /// The gutter, in reference units, moves the two bottom corners to the right and TOP_RIGHT inwards.
    void positionButton(KlnButton& button, ButtonPosition position, int gutter = 0);
    /// For clicks on the backdrop; without one it is never called.
    void addCBForOutsideClick(std::function<void()> cbOutside) { _cbOutside = std::move(cbOutside); }

    void dispose() override;

protected:
    /// Move all but the backdrop by that many pixels.
    void decalX(int xpos) { shift({static_cast<double>(xpos), 0}); }
    void decalY(int ypos) { shift({0, static_cast<double>(ypos)}); }

private:
    void addBackdrop(const PopupOptions& options);
    void centerOnStage();
    void shift(Point offset);
    void distributeButtons(bool hasMargins);
    void onButtonEvent(KlnButton& button, Event& event);

    std::shared_ptr<Picture> _popupBG;
    /// These three are pixels.
    int _heightTitleZone;
    int _marginH;
    int _marginV;
    std::vector<ButtonPtr> _buttons;
    std::function<void()> _cbOutside;
    bool _isDisposed = false;
};

} // namespace kiln
