/*
 * Turns outside text into a JSON object that is known to be shallow, and JSON back into text.
 * Parsing comes first, then the check for an object, then the depth check.
 */
#include "platform/core/JsonText.h"

#include "platform/core/Json.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr int MAX_DEPTH = 64;

bool isDeeperThan(const Json& value, int depth) {
    if (!value.is_structured())
        return false;
    // `depth` is what remains of the allowance, so the walk itself stops early: 64 nested levels
    // pass, and a 65th arrives with 0 left and counts as too deep.
    return depth == 0 ||
           std::any_of(value.begin(), value.end(), [depth](const Json& item) { return isDeeperThan(item, depth - 1); });
}

// The library's own messages repeat the input, which may hold a secret.
Json parseDiscreetly(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("a number is too large");
    }
}

} // namespace

Json parseJsonObject(std::string_view text) {
    Json value = parseDiscreetly(text);
    if (!value.is_object())
        throw std::runtime_error("not a JSON object");
    if (isDeeperThan(value, MAX_DEPTH))
        throw std::runtime_error("nested too deeply");
    return value;
}

std::string toJsonText(const Json& value) {
    // With the default handler, dump would throw on malformed UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace platform
