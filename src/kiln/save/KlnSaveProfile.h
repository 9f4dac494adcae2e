#pragma once

#include "kiln/save/ProfileField.h"

#include <array>
#include <vector>

namespace kiln {

/// The base of what a game remembers. A subclass has plain public members and names them in one table:
///
///     Player::Player(std::string name) : KlnSaveProfile(std::move(name)) {
///         bindFields({
///             {"totalCoins", totalCoins},
///             {"hasCombo", hasCombo},
///             {"levelStates", levelStates},
///         });
///     }
///
/// Where an operation takes a path, that is a field's name or "container.entry". A name that the profile lacks throws
/// std::invalid_argument.
class KlnSaveProfile {
public:
    explicit KlnSaveProfile(std::string profileName);
    KlnSaveProfile(const KlnSaveProfile&) = delete;
    KlnSaveProfile& operator=(const KlnSaveProfile&) = delete;
    virtual ~KlnSaveProfile() = default;

    /// The key of its record in the store, and a field like the others.
    std::string name;

    /// Null for an entry that its container lacks.
    Json get(const std::string& path) const;
    /// Throws std::invalid_argument for a value that does not fit.
    void set(const std::string& path, const Json& value);
    /// False, with nothing changed, for a value that does not fit. A new entry joins its container.
    bool trySet(const std::string& path, const Json& value);

    const std::map<std::string, ProfileField>& fields() const { return _fields; }
    /// Every field, containers nested.
    Json toJson() const;

protected:
    /// One line of the table.
    struct Binding {
        /// An int, bool, double, std::string, optional std::string or ItemContainer.
        template <class Value>
        Binding(std::string name, Value& member) : fields{{std::move(name), ProfileField(&member)}} {}

        /// One field for each element from `firstIndex` on, named by the stem and the index.
        template <class Value, std::size_t SIZE>
        Binding(const std::string& stem, std::array<Value, SIZE>& members, std::size_t firstIndex = 0) {
            for (std::size_t index = firstIndex; index < SIZE; ++index)
                fields.emplace_back(stem + std::to_string(index), ProfileField(&members[index]));
        }

        /// A name that is always stored as null.
        Binding(std::string name, std::nullptr_t) : fields{{std::move(name), ProfileField()}} {}

        std::vector<std::pair<std::string, ProfileField>> fields;
    };

    /// Throws std::invalid_argument for a name that is taken.
    void bindFields(std::initializer_list<Binding> table);

private:
    struct Entry {
        ItemContainer& container;
        std::string key;
    };

    const ProfileField& field(const std::string& fieldName) const;
    /// Nothing for the path of a field.
    std::optional<Entry> entryAt(const std::string& path) const;

    std::map<std::string, ProfileField> _fields;
};

} // namespace kiln
