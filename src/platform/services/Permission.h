/*
 * Names the three states of a player's permission; a value neither authorised nor denied is spelt
 * as not determined.
 */
#pragma once

namespace platform {

enum class Permission { NotDetermined, Authorised, Denied };

/// "not_determined", "authorised" or "denied".
constexpr const char* nameOf(Permission permission) {
    return permission == Permission::Authorised ? "authorised"
           : permission == Permission::Denied   ? "denied"
                                                : "not_determined";
}

} // namespace platform
