/*
 * Queues notices about the saved progress and shows them one at a time on whichever screen is
 * current. Posting only appends to the queue; the board checks at each frame whether the front
 * notice can be shown. The caller must hold on to the returned owner, which is the board itself.
 */
#include "game/hud/popups/SaveNotices.h"

#include "game/Locale.h"
#include "game/hud/popups/OkPopup.h"
#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <deque>

namespace game {
namespace {

constexpr std::pair<SaveNotice, TextKey> WORDING[] = {
    {SaveNotice::NotSaved, PROGRESS_NOT_SAVED},
    {SaveNotice::StartedAfresh, PROGRESS_STARTED_AFRESH},
    {SaveNotice::SetAside, PROGRESS_SET_ASIDE},
    {SaveNotice::CannotRead, PROGRESS_CANNOT_READ},
};

/// What tells a notice from the other dialogs of its screen.
constexpr const char* NOTICE_NAME = "saveNotice";

// The lookup counts on finding a row, so a new SaveNotice needs one in WORDING.
TextKey wordingOf(SaveNotice notice) {
    return std::ranges::find(WORDING, notice, &std::pair<SaveNotice, TextKey>::first)->second;
}

class NoticeBoard : public Owner {
public:
    NoticeBoard() {
        runtime().enterFrame.connect(*this, [this] { showNext(); });
    }

    void post(SaveNotice notice) { _waiting.push_back(notice); }

private:
    void showNext() {
        if (_waiting.empty() || !KlnCore::currentScreen || isShowing())
            return;
        // The screen holds the popup, which may outlast the board, so the queue is reached through
        // an OwnerRef. The notice leaves the queue only on OK: if its screen goes first, it is
        // shown again on the next.
        const auto onClosed = [board = OwnerRef(*this), this] { board.call([this] { _waiting.pop_front(); }); };
        auto popup = std::make_shared<OkPopup>(Locale::text(PROGRESS_TITLE), Locale::text(wordingOf(_waiting.front())),
                                               onClosed);
        popup->name = NOTICE_NAME;
        _popup = KlnCore::currentScreen->addChild(std::move(popup));
    }

    // A popup that is still alive but off the stage does not count, or it would block the queue.
    bool isShowing() const {
        const auto popup = _popup.lock();
        return popup && popup->isOnStage();
    }

    std::deque<SaveNotice> _waiting;
    std::weak_ptr<OkPopup> _popup;
};

} // namespace

std::shared_ptr<Owner> showSaveNotices(Signal<SaveNotice>& noticed) {
    auto board = std::make_shared<NoticeBoard>();
    // The board owns the connection, so it is there whenever this is called.
    noticed.connect(*board, [listener = board.get()](SaveNotice notice) { listener->post(notice); });
    return board;
}

// Only direct children are searched, which is where showNext puts its popups.
bool isShowingSaveNotice(const Container& screen) {
    return std::ranges::any_of(screen.children(), [](const NodePtr& child) { return child->name == NOTICE_NAME; });
}

} // namespace game
