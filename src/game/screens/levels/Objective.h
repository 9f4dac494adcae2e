#pragma once

#include "game/hud/Pattern.h"
#include "game/hud/kit/Texts.h"
#include "game/meta/MissionVO.h"
#include "game/tilemap/BoardHost.h"

#include <functional>

namespace game {

/// The right side of a level's HUD: what is left to do, as a collect list, a sentence or a pattern. Its origin is the
/// left edge of the screen at the top of the HUD's background.
class Objective : public Widget {
public:
    /// The mission must outlive it. The size is that of the HUD's background, in pixels.
    Objective(const MissionVO& mission, Point hudSize);

    /// The bounds of the list, the sentence or the pattern, in the parent's space.
    Rect viewArea() const { return matrix().applyToRect(view().bounds()); }
    /// Null unless the level has one to reproduce.
    Pattern* pattern() const { return _pattern.get(); }
    ObjectiveIcon iconOf(const std::string& collectType) const;

    /// Shows what is left to do, and says whether that is nothing. A pattern is for the board to judge.
    bool showProgress(const UpdateMissionVO& counters, int score);
    /// Swells once, a second from now, to catch the eye. It grows less or moves aside, as little as it must, to stay
    /// inside the room measured then, on the stage.
    void pulse(std::function<Rect()> measureRoom);
    /// Follows a change of the colour-blind setting.
    void updateDalto();

private:
    struct Entry {
        std::string collectType;
        int quantity;
        int qtyLeft;
        std::shared_ptr<KlnText> count;
        std::shared_ptr<Picture> icon;
    };

    Node& view() const;
    void swell(Rect room);
    void addPattern(double hudHeight);
    void addList(Point hudSize);
    bool showSentence(int nbDone, int target);
    void showEntry(Entry& entry, int nbCollected);
    void addCheckMark(const Picture& icon);

    const MissionVO& _mission;
    /// Null in a pattern level. The mission text comes first in it.
    std::shared_ptr<KlnString> _list;
    std::shared_ptr<KlnText> _missionText;
    std::vector<Entry> _entries;
    std::shared_ptr<Pattern> _pattern;
};

} // namespace game
