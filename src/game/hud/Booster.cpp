/*
 * Draws one booster as a button with a stock badge and, while selected, a description plate. The
 * constructor builds button and badge, hides them, then passes the profile's stock to setQuantity,
 * which reveals them for zero or more and saves, so even building a slot saves the profile. Taps
 * on button and description leave by one signal, whose listener decides what they mean. Selecting
 * or resetting changes this slot alone; its neighbours are the owner's business.
 */
#include "game/hud/Booster.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/Boosters.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Sparkles.h"

namespace game {
namespace {

constexpr int NB_SLOTS = BOOSTER_TYPES.size();
/// How far the badge sticks out of the button's top right corner.
constexpr Point BADGE_OVERHANG = {6, -10};
constexpr double COUNT_SIZE = 15;
constexpr double PLUS_SIZE = 21;
constexpr double DESCRIPTION_SIZE = 15;
constexpr Point DESCRIPTION_MARGIN = {8, 4};
constexpr double PARTICLE_SCALE = 0.65;
constexpr int NB_PARTICLES = 40;

/// A picture with a white text that fills it but for the margin. Returns the text.
std::shared_ptr<KlnText> addLabelledPlate(Container& parent, std::string_view symbol, std::string text, double size,
                                          Point margin = {}) {
    const auto plate = addPicture(parent, symbol);
    // Pixels become reference units here, and the margin counts on both sides: {8, 4} makes the
    // text box 16 units narrower and 8 lower than the plate.
    const Point box = Point{inUnits(plate->width()), inUnits(plate->height())} - margin * 2;
    return addText(parent, std::move(text), {.size = size, .color = WHITE, .width = box.x, .height = box.y}, margin);
}

} // namespace

Booster::Booster(BoosterType type, double barWidth)
    : _type(type), _barWidth(barWidth), _button(addChild(makeButton("BtnBooster" + nameOf(type)))) {
    _button->on(EventType::Click, *this, [this] { tapped.emit(); });
    addBadge();
    _badge->isVisible = _button->isVisible = false;
    setQuantity(player().nbBooster(type));
    reset();
}

// A negative stock is stored and saved too, but leaves the visibility alone, so a new slot stays
// hidden.
void Booster::setQuantity(int quantity) {
    _quantity = quantity;
    if (quantity >= 0) {
        _badge->isVisible = _button->isVisible = true;
        _count->setText(std::to_string(quantity));
        centerOnBadge(*_count);
        _count->isVisible = quantity > 0;
        _plus->isVisible = quantity == 0;
    }
    player().nbBooster(_type) = quantity;
    saveProfile();
}

void Booster::select() {
    _isSelected = true;
    x = slotX(0);
    displayDesc();
}

void Booster::reset() {
    isVisible = true;
    _isSelected = false;
    setPosition({slotX(typeIndex()), scaled(Boosters::Y_OFFSET)});
    discard(_description);
}

void Booster::playFX() {
    discard(_burst);
    _burst = addChild(makeBurst(themedArt("FXBooster" + nameOf(_type), {.scale = PARTICLE_SCALE}), *_button,
                                _button->localBounds(), NB_PARTICLES));
}

void Booster::addBadge() {
    _badge = add<Container>();
    _badge->setInteractive(false);
    _count = addLabelledPlate(*_badge, "BGBooster" + nameOf(_type), "", COUNT_SIZE);
    // Taken while the badge holds just its plate and an empty count. Both signs are centred on
    // this rectangle, so it must be set before centerOnBadge runs.
    _badge->clipRect = _badge->localBounds();
    // The fonts draw their plus signs small.
    _plus = addText(*_badge, "+", {.size = PLUS_SIZE, .color = WHITE});
    centerOnBadge(*_plus);
    _badge->setPosition(Point{_button->width() - _badge->width(), 0} + scaled(BADGE_OVERHANG));
}

/// By its ink, since each font has its signs at a height of its own.
void Booster::centerOnBadge(KlnText& text) const {
    text.setPosition(_badge->clipRect->center() - text.inkBounds().center());
}

void Booster::displayDesc() {
    discard(_description);
    _description = add<Container>();
    // The plate is a child of this slot, which select has just moved to slot 0, so the distance
    // between two slots puts it at slot 1.
    _description->x = slotX(1) - slotX(0);
    _description->on(EventType::Click, *this, [this] { tapped.emit(); });
    addLabelledPlate(*_description, "BGDescBooster" + nameOf(_type), boosterText("BOOST_", _type), DESCRIPTION_SIZE,
                     DESCRIPTION_MARGIN);
}

double Booster::slotX(int index) const {
    return spreadX(index, NB_SLOTS, _button->width(), _barWidth);
}

const std::string& boosterText(const std::string& keyPrefix, BoosterType type) {
    // The names must follow the order of indexOf: index 2 with "BOOST_" gives the key
    // "BOOST_DELONE".
    return Locale::text(keyPrefix + std::array{"LINE", "ONECOLOR", "DELONE"}.at(indexOf(type)));
}

} // namespace game
