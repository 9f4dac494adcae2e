#include "platform/store/StoreFile.h"

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

/// The check ends the object as a member of its own, on a line of its own. The store's text is otherwise one line, so
/// nothing else in a file can be taken for it, and older files, which lack it, are told apart.
constexpr std::string_view CHECK_OPENING = "\n\"check\":\"";
constexpr std::string_view CHECK_CLOSING = "\"}";

/// CRC-32, as in PNG and zip: it misses no change of one bit, nor of a run of up to 32.
std::uint32_t crc32(std::string_view bytes) {
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t index = 0; index < table.size(); ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
            table[index] = value;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes)
        crc = TABLE[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

std::string toHex(std::uint32_t number) {
    std::string digits(8, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, number >>= 4)
        *digit = "0123456789abcdef"[number & 0xF];
    return digits;
}

} // namespace

std::string withCheck(const std::string& text) {
    const bool isEmpty = text == "{}";
    return text.substr(0, text.size() - 1) + (isEmpty ? "" : ",") + std::string(CHECK_OPENING) + toHex(crc32(text)) +
           std::string(CHECK_CLOSING);
}

Json readStoreFile(const std::string& bytes, bool& isChecked) {
    const std::size_t check = bytes.rfind(CHECK_OPENING);
    if (check == std::string::npos) {
        // Written before files had a check: then the text was always this one line.
        Json data = parseJsonObject(bytes);
        if (toJsonText(data) != bytes)
            throw std::runtime_error("it is not as the game wrote it");
        // A check that an older game kept as a member when it saved: it no longer checks anything.
        data.erase(CHECK_KEY);
        isChecked = false;
        return data;
    }
    std::string text = bytes.substr(0, check);
    if (text.ends_with(','))
        text.back() = '}';
    else
        text += '}';
    if (withCheck(text) != bytes)
        throw std::runtime_error("it has changed since it was written");
    Json data;
    try {
        data = parseJsonObject(text);
    } catch (const std::runtime_error& error) {
        throw UnfitStore(error.what());
    }
    data.erase(CHECK_KEY);
    isChecked = true;
    return data;
}

} // namespace platform
