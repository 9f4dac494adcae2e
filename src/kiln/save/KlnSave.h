#pragma once

#include "kiln/save/KlnSaveProfile.h"
#include "platform/store/Store.h"

namespace kiln {

/// What the player must hear of their progress.
enum class SaveNotice {
    /// A write failed, or there is no store. Told again only after a write has worked.
    NotSaved,
    /// What was stored was damaged and nothing of the profile could be found in its place: it has its defaults.
    StartedAfresh,
    /// What was stored does not fit the profile, and it has been set aside for a game that can use it.
    SetAside,
    /// What was stored cannot be read now: the profile holds what could be read, or its defaults, and nothing is saved
    /// while the store is bound, so that a later run can load it.
    CannotRead,
};

/// Carries one profile from run to run. Call `bind`, `registerProfile`, `registerItem` for each item, and from then on
/// `saveAll` after every change worth keeping. Without a store the profile gets its defaults and the game goes on.
class KlnSave : public Owner {
public:
    KlnSave();
    ~KlnSave() override;

    /// Told whether the write succeeded. A pending write tells it false at once, and the outcome later.
    using Completion = std::function<void(bool)>;

    /// Listen before `bind`, which may already have news.
    Signal<SaveNotice> noticed;

    /// False, and unbound, when the store cannot be opened.
    bool bind(const std::string& storeName);
    /// The profile must outlive its use here. Its record stays under the name that it has now.
    void registerProfile(KlnSaveProfile& profile);
    /// Loads a field, or an entry of a container, from the store. When the store has nothing that fits, the item takes
    /// `value`, or with null stays as it is, and is put in the store. Throws std::logic_error without a profile.
    /// Something stored that does not fit, like a record that has lost its name, is set aside, and the profile is
    /// filled again from the store's last good copy when that fits whole.
    void registerItem(const std::string& varName, const std::string& containerName, const Json& value);
    /// The same without a default.
    void registerItem(const std::string& varName, const std::string& containerName = "");

    /// Replaces the stored record by the whole profile, which it follows from then on, and flushes. The first failure
    /// and the first after a write that worked are told. True only when the store has been written by the time it
    /// returns.
    bool saveAll();
    /// True only when the store has been written by the time it returns.
    bool flush(std::size_t minFileSize = 0, Completion onComplete = nullptr);
    /// Flushes, then lets go of the store without waiting for a pending write.
    bool close(std::size_t minFileSize = 0, Completion onComplete = nullptr);
    /// Empties the store; the profile keeps its values. False when that failed.
    bool erase();
    /// Lets go of the store; the profile stays registered.
    void destroy();

    /// Of the bound store, or empty.
    const std::string& name() const { return _name; }
    /// The store's live root record; null while unbound. After a `saveAll`, change the profile and not its record.
    Json* data();
    KlnSaveProfile* getProfile() const { return _profile; }
    /// Why the store could last not be bound, written or erased; empty when nothing has failed.
    const std::string& lastFailure() const { return _lastFailure; }

protected:
    enum Result : unsigned { SUCCESS, PENDING, ERROR };

    virtual void onFlushStatus(bool hasSucceeded);
    /// Settles a write.
    virtual bool onDone(Result result);
    virtual bool checkBinding();

private:
    struct Registration;
    enum class Fit { WHOLE, WITHOUT_PROGRESS, IN_PART };

    KlnSaveProfile& requireProfile() const;
    void followProfile();
    Result write(std::size_t minFileSize);
    /// Makes sure that the store holds a record for the profile. False when what it held there does not fit.
    bool prepareRecord();
    /// False when what was stored for it does not fit.
    bool loadItem(const std::string& varName, const std::string& containerName, const Json& value);
    /// What was loaded does not fit: it is set aside, and what else the store found is tried in turn, the first again
    /// last.
    void lookFurther();
    /// The items registered so far, filled again from what the store now holds.
    Fit refill();
    void tellSetAside();
    void noteFailure(const std::exception& error);
    void warnOnce();

    std::string _name;
    std::shared_ptr<Store> _store;
    KlnSaveProfile* _profile = nullptr;
    std::string _recordName;
    std::unique_ptr<Registration> _registration;
    /// What the store found when it was bound, for the profile registered next.
    std::optional<Opening> _opening;
    /// Where what is loaded now was read from; nothing for an empty store.
    std::optional<Origin> _current;
    /// What is left to try in its place.
    std::vector<Origin> _untried;
    /// Whether the profile's record in the store held anything.
    bool _holdsProgress = false;
    bool _hasStartedAfresh = false;
    bool _hasToldSetAside = false;
    bool _isFollowingProfile = false;
    Completion _onComplete;
    bool _closeRequested = false;
    std::string _lastFailure;
    bool _hasWarned = false;
};

} // namespace kiln
