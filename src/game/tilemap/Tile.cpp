/*
 * Keeps a tile's state and its pictures in step: a setter writes its field of the state, then
 * shows, replaces or discards the matching overlay. Debris and sounds depend on an overlay that is
 * already there, so the constructor can use the same setters without setting them off. Selection
 * switches the frame of the main picture and shifts the combo marks. Impacts shake the pieces
 * inside the tile rather than the tile itself, so they do not disturb its fall.
 */
#include "game/tilemap/Tile.h"

#include "game/Assets.h"
#include "game/tilemap/TileArt.h"
#include "game/tilemap/fx/Debris.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "kiln/text/KlnText.h"
#include "platform/scene/Shape.h"
#include "platform/time/Tween.h"

#include <cmath>

namespace game {
namespace {

// The disc is 64 across. With cells 70 apart this leaves a gap of 6 between neighbours in a row
// and about 35 on the diagonal, before scaling.
constexpr double HIT_RADIUS = 32;
/// The face of a selected tile sinks, and its mark with it.
constexpr double SELECTED_DROP = 4;

constexpr double LOCK_COUNT_SIZE = 17;
constexpr double LOCK_COUNT_MARGIN = 10;
constexpr double LOCK_DEBRIS_SCALE = 1.5;
constexpr double LOCK_VOLUME = 0.6;

// Per unit of impact.
constexpr double LOOSE_SHAKE = 5;
constexpr double HELD_SHAKE = 1;
constexpr double SQUASH = 1.0 / 24;
constexpr double SHAKE_SECONDS = 0.3;

// Gives two frames, normal and pressed, in the order that setSelected relies on. Void and grey
// tiles have a single picture, so it is repeated to keep frame 1 valid.
std::vector<BitmapPtr> picturesOf(const TileState& state) {
    if (state.isVoid)
        return {2, KlnSwf::getSwfBitmapData("TileGrey")};
    if (state.type == GREY)
        return {2, tileArt(GREY)};
    return {tileArt(state.type), tileArt(state.type, Look::Down)};
}

} // namespace

Tile::Tile(const TileState& state) : KlnClip(picturesOf(state)), _state(state) {
    centerPivot();
    // Overlays stack in the order they are made, so the dot comes first and lies beneath the
    // marks.
    showOverlay(_selectedDot, themedArt("TileSelected", Look::Down));
    _selectedDot->isVisible = false;
    if (state.isComboOnly())
        setReqCombo(state.reqCombo);
    setLockedTimes(state.lockedTimes);
    setAnyComb(state.isAnyComb);
    setNbScrews(state.nbScrews);
    setNbTires(state.nbTires);
    addHitDisc();
}

void Tile::addHitDisc() {
    const auto disc = add<Shape>();
    disc->fillCircle({}, scaled(HIT_RADIUS), 0);
    disc->isVisible = false;
    hitArea = disc;
}

void Tile::setColor(int tileType) {
    _state.type = tileType;
    showPicture();
}

void Tile::setReqCombo(int reqCombo) {
    _state.reqCombo = reqCombo;
    showOverlay(_reqComboBmp, comboMarkArt(reqCombo));
}

// Going from 2 to 1 swaps the timed lock for the plain one and removes the number. Going from 1 to
// 0 discards the lock with debris and a sound.
void Tile::setLockedTimes(int lockedTimes) {
    _state.lockedTimes = lockedTimes;
    if (_state.isLocked()) {
        setColor(GREY);
        showOverlay(_lockedTimedBmp, themedArt(lockedTimes == 1 ? "TileLocked" : "TileLockedTimed"));
    } else if (_lockedTimedBmp) {
        discard(_lockedTimedBmp);
        throwDebris(*this, themedArt("FXTileLocked", {.scale = LOCK_DEBRIS_SCALE}));
        playSound("sndLock", LOCK_VOLUME);
    }
    // Comes after the lock picture, so that the number, a new child at every change, lies on top
    // of it.
    showLockCount();
}

void Tile::showLockCount() {
    discard(_txtTimes);
    // A lock with a single hit left shows no number.
    if (_state.lockedTimes < 2)
        return;
    const Size size = getBitmap().bitmap->size();
    _txtTimes = add<KlnText>(std::to_string(_state.lockedTimes),
                             TextOptions{.font = Skin::theme().font,
                                         .size = LOCK_COUNT_SIZE,
                                         .color = SLATE,
                                         .bold = true,
                                         .width = size.width,
                                         .height = size.height - scaledInt(LOCK_COUNT_MARGIN),
                                         .fixedWidth = true,
                                         .fixedHeight = true});
    putToRest(*_txtTimes);
}

void Tile::setAnyComb(bool isAnyComb) {
    _state.isAnyComb = isAnyComb;
    if (isAnyComb)
        showOverlay(_anyComboBmp, themedArt("ComboAny"));
    else
        discard(_anyComboBmp);
}

// Going from 2 to 1 throws one screw and changes the picture. Going from 1 to 0 throws the last
// one, removes the overlay and emits the signal. Setting 0 on a tile that had no screws emits
// nothing.
void Tile::setNbScrews(int nbScrews) {
    _state.nbScrews = nbScrews;
    const bool hadScrews = _screwedBmp != nullptr;
    if (hadScrews && nbScrews >= 0)
        throwDebris(*this, themedArt("Screw"));
    if (nbScrews > 0) {
        showOverlay(_screwedBmp, screwsArt(nbScrews));
    } else if (hadScrews && nbScrews == 0) {
        discard(_screwedBmp);
        // Emitted last, because a listener may let the column settle and must find the tile
        // already without screws.
        unscrewed.emit();
    }
}

void Tile::setNbTires(int nbTires) {
    _state.nbTires = nbTires;
    if (nbTires > 0)
        showOverlay(_tiredBmp, themedArt("TileTire1"));
    else if (nbTires == 0)
        discard(_tiredBmp);
}

void Tile::setSelected(bool isSelected) {
    _isSelected = _selectedDot->isVisible = isSelected;
    setCurrentFrame(isSelected ? 1 : 0);
    // The resting place of a mark depends on _isSelected, so the flag has to be set before this
    // loop.
    for (const Overlay& mark : {_reqComboBmp, _anyComboBmp})
        if (mark)
            putToRest(*mark);
}

void Tile::sufferImpact(const Impact& impact) {
    if (_state.isScrewed() && impact.isNextToBlast)
        setNbScrews(_state.nbScrews - 1);

    // Read after the screw has gone, so a tile that loses its last screw here already shakes as a
    // loose one, unless it is locked. An impact of 0.5 moves a loose tile by 2.5 and a held one by
    // 0.5, before scaling.
    const bool isLoose = _state.isFree();
    const Point offset = scaled(Point{impact.iImpact, impact.jImpact} * (isLoose ? LOOSE_SHAKE : HELD_SHAKE));
    const Point squash = Point{std::abs(impact.iImpact), std::abs(impact.jImpact)} * SQUASH;
    // The picture of a held tile moves without being squashed, while its overlays are squashed in
    // either case.
    shake(getBitmap(), offset, isLoose ? squash : Point{});
    for (const NodePtr& overlay :
         std::array<NodePtr, 6>{_reqComboBmp, _anyComboBmp, _lockedTimedBmp, _txtTimes, _screwedBmp, _tiredBmp})
        if (overlay)
            shake(*overlay, offset, squash);
}

void Tile::updateDalto() {
    showPicture();
    if (_state.isComboOnly())
        setReqCombo(_state.reqCombo);
    // Only the bitmap is swapped, since setNbScrews would throw a screw as debris.
    if (_state.isScrewed())
        _screwedBmp->bitmap = screwsArt(_state.nbScrews);
}

void Tile::dispose() {
    KlnClip::dispose();
    discardChildren(*this);
}

void Tile::showPicture() {
    setFrames(picturesOf(_state));
}

void Tile::showOverlay(Overlay& overlay, BitmapPtr art) {
    if (!overlay)
        overlay = add<Picture>();
    overlay->bitmap = std::move(art);
    putToRest(*overlay);
}

void Tile::putToRest(Node& piece) const {
    stopTweens(piece);
    piece.setScale(1);
    // Centres the piece on the tile's origin and truncates the halves: a piece 45 wide goes to x =
    // -22.
    piece.setPosition({-std::trunc(piece.width() / 2), -std::trunc(piece.height() / 2) + scaled(restingDrop(piece))});
}

// Pieces are told apart by address. The number takes its offset from the theme, a combo mark sinks
// by 4 on a selected tile, and other pieces stay centred.
double Tile::restingDrop(const Node& piece) const {
    if (&piece == _txtTimes.get())
        return Skin::theme().yLockOffset;
    const bool isMark = &piece == _reqComboBmp.get() || &piece == _anyComboBmp.get();
    return isMark && _isSelected ? SELECTED_DROP : 0;
}

void Tile::shake(Node& piece, Point offset, Point squash) const {
    // From rest, or a shake that cuts another short would leave the piece off its tile.
    putToRest(piece);
    // The yoyo plays the changes backwards, so the piece ends where putToRest placed it.
    tween(piece, SHAKE_SECONDS)
        .moveBy(offset)
        .by(Property::ScaleX, -squash.x)
        .by(Property::ScaleY, -squash.y)
        .ease(ease::cubicOut)
        .yoyo();
}

} // namespace game
