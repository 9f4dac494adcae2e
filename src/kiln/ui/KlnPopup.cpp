/*
 * Assembles a dialog around the centre of its panel: an optional backdrop at the bottom, then the
 * panel, the title and content containers, and the buttons on top. Options arrive in reference
 * units and are scaled here, so positions are kept in pixels. A button's callback, sound and
 * closing flag sit in the button's own data, and onButtonEvent reads them when the event comes.
 * dispose can be reached from a button, the back key or the owner, and acts only once.
 */
#include "kiln/ui/KlnPopup.h"

#include "kiln/core/Callbacks.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "kiln/sound/SoundManager.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/ReleasePool.h"
#include "platform/scene/Shape.h"

#include <cmath>
#include <utility>

namespace kiln {
namespace {

// In reference units.
constexpr int CONTENT_SIDE_MARGINS = 40;
constexpr double BUTTON_BOTTOM_MARGIN = 30;
/// How much nearer the middle than the panel's quarter points the two bottom corner buttons stand.
constexpr double CORNER_BUTTON_INSET = 5;

constexpr const char* SOUND_GROUP = "SFX";

// Centring applies only while x scales to 0; any other x is the left edge, even with isCentered
// set. The width is read here, so the node should already hold its contents.
void place(Node& node, const PopupPlacement& placement) {
    const int x = scaledInt(placement.x);
    node.x = placement.isCentered && x == 0 ? -node.width() / 2 : x;
    node.y = scaledInt(placement.y);
}

/// The box that a text gets by default, in reference units.
Size defaultBox(KlnPopup::TextType textType, const Node& panel, int heightTitleZone) {
    // Panel sizes are pixels, but KlnText scales its options again, hence the division. At scale
    // 2, a panel 800 pixels wide gives a title box of 400 and a content box of 360.
    const auto units = [](double pixels) { return static_cast<int>(pixels / KlnCore::scale); };
    if (textType == KlnPopup::TITLE_TEXT)
        return {units(panel.width()), units(heightTitleZone)};
    return {units(panel.width()) - CONTENT_SIDE_MARGINS, units(panel.height() - heightTitleZone)};
}

} // namespace

KlnPopup::KlnPopup(BitmapPtr bgBitmapData, const PopupOptions& options)
    : _popupBG(std::make_shared<Picture>(std::move(bgBitmapData))),
      _heightTitleZone(scaledInt(options.heightTitleZone)), _marginH(scaledInt(options.marginH)),
      _marginV(scaledInt(options.marginV.value_or(options.marginH))) {
    w = _popupBG->width();
    _popupBG->setPosition({-w / 2, -_popupBG->height() / 2});
    containerContent->y = _popupBG->y + _heightTitleZone;

    if (options.bgColor || options.customBG)
        addBackdrop(options);
    add<Container>()->addChild(_popupBG);
    addChild(containerTitle);
    addChild(containerContent);

    if (options.centered)
        once(EventType::AddedToStage, *this, [this] { centerOnStage(); });
    if (options.backButtonClosesPopup) {
        runtime().keyDown.connect(*this, [this](const KeyEvent& event) {
            if (event.key == Key::Back)
                dispose();
        });
    }
}

std::shared_ptr<KlnText> KlnPopup::addText(TextType textType, std::string text, const PopupTextOptions& options) {
    const bool isTitle = textType == TITLE_TEXT;
    const Size box = defaultBox(textType, *_popupBG, _heightTitleZone);
    const TextOptions textOptions{.font = options.font,
                                  .size = options.size,
                                  .color = options.color,
                                  .bold = !isTitle,
                                  .width = options.width.value_or(box.width),
                                  .height = options.height.value_or(box.height),
                                  .hAlign = options.hAlign,
                                  .vAlign = options.vAlign,
                                  .isFramed = !isTitle};
    auto label = (isTitle ? containerTitle : containerContent)->add<KlnText>(std::move(text), textOptions);
    label->x = isTitle || options.isCentered ? -label->width() / 2 : scaledInt(options.x);
    // A title's y counts from the panel's top, half a panel above the middle; the content
    // container already starts below the title zone.
    label->y = scaledInt(options.y) - (isTitle ? _popupBG->height() / 2 : 0);
    (isTitle ? txtTitle : txtContent) = label;
    return label;
}

std::shared_ptr<Picture> KlnPopup::addImage(BitmapPtr bitmapData, const PopupPlacement& placement) {
    auto picture = std::make_shared<Picture>(std::move(bitmapData));
    addDisplayObject(picture, placement);
    return picture;
}

void KlnPopup::addDisplayObject(NodePtr displayObject, const PopupPlacement& placement, std::optional<int> at) {
    place(*displayObject, placement);
    // With an index the node joins the popup itself and its y counts from the panel's middle;
    // without one, y counts from the bottom of the title zone.
    if (at)
        addChildAt(std::move(displayObject), *at);
    else
        containerContent->addChild(std::move(displayObject));
}

ButtonPtr KlnPopup::addButton(ButtonPtr button, std::function<void()> callBack, ButtonPosition position,
                              const PopupButtonOptions& options) {
    // A disposed button has no data, so this throws before the popup has stored anything.
    ButtonData& data = button->data.value();
    // The button joins the list before it is placed, as distributing spaces out what the list
    // holds.
    _buttons.push_back(button);
    data.callBack = std::move(callBack);
    data.closePopup = options.closePopup;
    data.sound = options.sound;
    data.mouseEvent = options.mouseEvent;
    button->on(data.mouseEvent, *this, [this, &button = *button](Event& event) { onButtonEvent(button, event); });

    // Most positions set x alone and keep this y; the top corner and the distributing ones write
    // their own.
    button->y = _popupBG->height() / 2 - button->height() - scaled(BUTTON_BOTTOM_MARGIN);
    positionButton(*button, position);
    return addChild(std::move(button));
}

void KlnPopup::positionButton(KlnButton& button, ButtonPosition position, int gutter) {
    const double panelWidth = _popupBG->width();
    const double halfButton = button.width() / 2;
    // On a panel 800 wide at scale 1 this is 200 - 5 = 195. At the bottom left, a button 100 wide
    // then gets x = -245, which puts its middle at -195.
    const double cornerDistance = panelWidth / 4 - scaled(CORNER_BUTTON_INSET);
    switch (position) {
    case NONE:
        break;
    case BOTTOM_LEFT:
        button.x = -cornerDistance - halfButton + scaled(gutter);
        break;
    case BOTTOM_CENTER:
        button.x = -halfButton;
        break;
    case BOTTOM_RIGHT:
        button.x = cornerDistance - halfButton + scaled(gutter);
        break;
    case TOP_RIGHT:
        button.setPosition({panelWidth / 2 - button.width() - scaled(gutter), scaled(gutter) - _popupBG->height() / 2});
        break;
    case POSITION_WORLD:
        button.x = halfButton - panelWidth / 4;
        break;
    case POSITION_REPLAY:
        button.x = halfButton - panelWidth / 2;
        break;
    case POSITION_NEXT:
        button.x = halfButton + panelWidth / 4;
        break;
    case AUTO_DISTRIBUTE:
    case AUTO_DISTRIBUTE_WITH_MARGIN:
        // This moves all the popup's buttons, also those placed earlier by another position.
        distributeButtons(position == AUTO_DISTRIBUTE_WITH_MARGIN);
        break;
    }
}

void KlnPopup::dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    log::debug("Popup::dispose()");
    const ReleasePool pool;
    cancelCallbacks();
    _cbOutside = nullptr;
    txtTitle.reset();
    txtContent.reset();
    // The owner may have moved a button elsewhere.
    for (const ButtonPtr& button : std::exchange(_buttons, {}))
        discard(*button);
    discardChildren(*this);
    removeFromParent();
}

void KlnPopup::addBackdrop(const PopupOptions& options) {
    const Rect area = Rect::fromSize(runtime().stage().size());
    const auto backdrop = add<Container>();
    // The popup's origin is expected at the stage's centre: on a stage of 1000 by 600 the backdrop
    // starts at -500, -300 and covers it.
    backdrop->setPosition(area.center() * -1);
    if (options.bgColor)
        backdrop->add<Shape>()->fillRect(area, *options.bgColor);
    if (options.customBG) {
        const auto picture = backdrop->add<Picture>(options.customBG);
        picture->setWidth(area.width);
        picture->setHeight(area.height);
    }
    backdrop->on(EventType::Click, *this, [this] { callIfSet(_cbOutside); });
}

void KlnPopup::centerOnStage() {
    // The screen's x is taken off, so that a popup inside a screen shifted sideways still lands in
    // the middle.
    const double screenX = KlnCore::currentScreen ? KlnCore::currentScreen->x : 0;
    setPosition(Rect::fromSize(runtime().stage().size()).center() - Point{screenX, 0});
}

void KlnPopup::shift(Point offset) {
    // The backdrop is left out, so it stays in place while the panel moves.
    std::vector<NodePtr> pieces{containerTitle, containerContent, _popupBG};
    pieces.insert(pieces.end(), _buttons.begin(), _buttons.end());
    for (const NodePtr& piece : pieces)
        piece->setPosition(piece->position() + offset);
}

void KlnPopup::distributeButtons(bool hasMargins) {
    double totalWidth = 0;
    for (const ButtonPtr& button : _buttons)
        totalWidth = std::trunc(totalWidth + button->width());
    const double spare = _popupBG->width() - totalWidth;
    const auto nbButtons = static_cast<double>(_buttons.size());
    // On a panel 600 wide with two buttons of 100, the gap is 400 / 3, about 133, without margins.
    // With margins of 50 it is (400 - 100) / 1 = 300, and the buttons reach from -250 to 250. A
    // single button divides by 1 and stands at the left margin.
    const double gap = hasMargins ? (spare - 2 * _marginH) / std::max(nbButtons - 1, 1.0) : spare / (nbButtons + 1);

    double left = std::trunc((hasMargins ? _marginH : gap) - _popupBG->width() / 2);
    for (const ButtonPtr& button : _buttons) {
        button->setPosition({left, _popupBG->height() / 2 - button->height() - _marginV});
        left = std::trunc(left + button->width() + gap);
    }
}

void KlnPopup::onButtonEvent(KlnButton& button, Event& event) {
    if (dontDispatchEvent)
        event.stop();
    // The callback may dispose of the button and so empty its data, which is why each step tests
    // data again. Closing comes last, because it discards the buttons.
    if (button.data)
        callIfSet(button.data->callBack);
    if (button.data && !button.data->sound.empty())
        SoundHub.group(SOUND_GROUP).play(button.data->sound);
    if (button.data && button.data->closePopup)
        dispose();
}

} // namespace kiln
