#pragma once

#include "kiln/Kiln.h"
#include "platform/core/Owner.h"

#include <functional>
#include <string>

namespace kiln {

/// A request for a rewarded video: what it pays and whom to tell. A video can outlast its requester, so the callbacks
/// do nothing once that owner is gone.
struct KlnRewardedObj {
    using Callback = std::function<void()>;

    KlnRewardedObj(Owner& requester, std::string type, int quantity, Callback onRewarded, Callback onCanceled = nullptr)
        : rewardedType(std::move(type)), rewardedQty(quantity), rewardedCB(guarded(requester, std::move(onRewarded))),
          rewardedCanceledCB(guarded(requester, std::move(onCanceled))) {}

    std::string rewardedType;
    int rewardedQty;
    Callback rewardedCB;
    /// For a video closed before it paid; may be empty.
    Callback rewardedCanceledCB;

private:
    static Callback guarded(Owner& requester, Callback callback) {
        if (!callback)
            return nullptr;
        return [owner = OwnerRef(requester), callback = std::move(callback)] { owner.call(callback); };
    }
};

} // namespace kiln
