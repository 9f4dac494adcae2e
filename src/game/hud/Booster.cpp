#include "game/hud/Booster.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/Boosters.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Sparkles.h"

namespace game {
namespace {

constexpr int NB_SLOTS = BOOSTER_TYPES.size();
/// How far the badge sticks out above the button.
constexpr double BADGE_RISE = 14;
constexpr double COUNT_SIZE = 10;
constexpr double COUNT_HEIGHT = 16;
constexpr double DESCRIPTION_SIZE = 12;
constexpr double PARTICLE_SCALE = 0.65;
constexpr int NB_PARTICLES = 40;

} // namespace

Booster::Booster(BoosterType type, double barWidth)
    : _type(type), _barWidth(barWidth), _badge(add<Container>()),
      _button(addChild(makeButton("BtnBooster" + nameOf(type)))) {
    _button->on(EventType::Click, *this, [this] { tapped.emit(); });
    addBadge();
    _badge->isVisible = _button->isVisible = false;
    setQuantity(player().nbBooster(type));
    reset();
}

void Booster::setQuantity(int quantity) {
    _quantity = quantity;
    if (quantity >= 0) {
        _badge->isVisible = _button->isVisible = true;
        _count->setText(quantity > 0 ? std::to_string(quantity) : "+");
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
    const double badgeWidth = addPicture(*_badge, "BGBooster" + nameOf(_type))->width();
    _count = addText(*_badge, "",
                     {.size = COUNT_SIZE, .color = WHITE, .width = inUnits(badgeWidth), .height = COUNT_HEIGHT});
    _badge->setPosition({_button->width() - badgeWidth, -scaled(BADGE_RISE)});
}

void Booster::displayDesc() {
    discard(_description);
    _description = add<Container>();
    _description->x = slotX(1) - slotX(0);
    _description->on(EventType::Click, *this, [this] { tapped.emit(); });

    const auto bubble = addPicture(*_description, "BGDescBooster" + nameOf(_type));
    addText(*_description, boosterText("BOOST_", _type),
            {.size = DESCRIPTION_SIZE,
             .color = WHITE,
             .width = inUnits(bubble->width()),
             .height = inUnits(bubble->height())});
}

double Booster::slotX(int index) const {
    return spreadX(index, NB_SLOTS, _button->width(), _barWidth);
}

const std::string& boosterText(const std::string& keyPrefix, BoosterType type) {
    return Locale::text(keyPrefix + std::array{"LINE", "ONECOLOR", "DELONE"}.at(indexOf(type)));
}

} // namespace game
