/*
 * Gives the members of a profile names, so that loading and saving can reach them without knowing
 * the subclass. bindFields fills a table of references to the members, and get, trySet and toJson
 * work on the live values through it. A path with a dot is sent by entryAt to a container instead.
 */
#include "kiln/save/KlnSaveProfile.h"

#include "platform/core/Json.h"

#include <stdexcept>

namespace kiln {

KlnSaveProfile::KlnSaveProfile(std::string profileName) : name(std::move(profileName)) {
    // This binds the member, not the parameter, so a subclass table that lists "name" again makes
    // bindFields throw.
    bindFields({{"name", name}});
}

Json KlnSaveProfile::get(const std::string& path) const {
    const auto entry = entryAt(path);
    if (!entry)
        return field(path).value();
    const auto found = entry->container.find(entry->key);
    return found == entry->container.end() ? Json() : Json(found->second);
}

void KlnSaveProfile::set(const std::string& path, const Json& value) {
    if (!trySet(path, value))
        throw std::invalid_argument("The value does not fit the profile's field " + path);
}

bool KlnSaveProfile::trySet(const std::string& path, const Json& value) {
    const auto entry = entryAt(path);
    if (!entry)
        return field(path).trySet(value);
    // A trial on a local int gives entries the rules of an int field: 2.7 is stored as 2, and a
    // text is refused. It comes before operator[], which would create the entry even for a refused
    // value.
    int number = 0;
    if (!ProfileField(&number).trySet(value))
        return false;
    entry->container[entry->key] = number;
    return true;
}

Json KlnSaveProfile::toJson() const {
    Json record = Json::object();
    for (const auto& [fieldName, member] : _fields)
        record[fieldName] = member.value();
    return record;
}

void KlnSaveProfile::bindFields(std::initializer_list<Binding> table) {
    for (const Binding& line : table)
        for (const auto& named : line.fields)
            if (!_fields.insert(named).second)
                throw std::invalid_argument("The profile has two fields named " + named.first);
}

const ProfileField& KlnSaveProfile::field(const std::string& fieldName) const {
    const auto found = _fields.find(fieldName);
    if (found == _fields.end())
        throw std::invalid_argument("The profile has no field " + fieldName);
    return found->second;
}

std::optional<KlnSaveProfile::Entry> KlnSaveProfile::entryAt(const std::string& path) const {
    // The first dot divides, so "levelStates.3.1" is the entry "3.1" of levelStates.
    const auto dot = path.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const std::string containerName = path.substr(0, dot);
    ItemContainer* container = field(containerName).container();
    if (!container)
        throw std::invalid_argument("The profile has no container " + containerName);
    return Entry{*container, path.substr(dot + 1)};
}

} // namespace kiln
