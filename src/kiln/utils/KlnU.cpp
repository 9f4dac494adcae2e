/*
 * Formats numbers, times and type names, measures angles and distances, and shuffles or edits
 * lists. The functions keep no state of their own and can be called in any order; chance, the
 * pointer and the stage come from the runtime at each call.
 */
#include "kiln/utils/KlnU.h"

#include "platform/Runtime.h"
#include "platform/core/Handle.h"
#include "platform/core/Strings.h"

#include <cxxabi.h>

#include <bitset>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>

namespace kiln::KlnU {
namespace {

std::string twoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// __cxa_demangle allocates its result with malloc, so it has to be released with free and not with
// delete.
void freeText(char* text) {
    std::free(text);
}

} // namespace

std::string getComaFormat(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from the end towards the front, so an insertion never shifts the places still to come.
    // For -172800 a comma goes in at 4, and the next place, 1, is refused because only the sign
    // stands before it.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, ',');
    return text;
}

int addCapped(int value, int addend) {
    const auto sum = static_cast<std::int64_t>(value) + addend;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), MAX_CAPPED));
}

std::string getTimeFromMS(double timeMS) {
    constexpr double LONGEST_MS = 1e15;
    // The cap keeps the conversion to long in range, and NaN fails the comparison and so counts as
    // 0. 7500000 ms make 7500 s, which reads 2h05.
    const std::chrono::hh_mm_ss time(
        std::chrono::seconds(timeMS > 0 ? static_cast<long>(std::min(timeMS, LONGEST_MS) / 1000) : 0));
    if (time.hours().count() > 0)
        return std::to_string(time.hours().count()) + "h" + twoDigits(time.minutes().count());
    return std::to_string(time.minutes().count()) + ":" + twoDigits(time.seconds().count());
}

std::string arrayToCSV(const std::vector<int>& array, int widthInTiles) {
    std::string text;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i > 0)
            text += widthInTiles > 0 && i % widthInTiles == 0 ? '\n' : ',';
        text += std::to_string(array[i]);
    }
    return text;
}

std::uint32_t binToDec(std::string_view bin) {
    std::uint32_t value = 0;
    // Characters other than '1' count as 0, and beyond 32 digits the leading ones are shifted out.
    for (const char digit : bin)
        value = value << 1 | (digit == '1' ? 1 : 0);
    return value;
}

std::string decToBin(std::uint32_t dec, int length) {
    return std::bitset<32>(dec).to_string().substr(32 - std::clamp(length, 0, 32));
}

std::string getClassName(const std::type_info& type, bool simple) {
    const Handle<char, freeText> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const auto scopes = split(demangled ? demangled.get() : type.name(), "::");
    return simple ? scopes.back() : join(scopes, ".");
}

double getRandomFrom(double min, double max, bool getInt) {
    const double offset = runtime().random().between(0, max - min);
    // From 1 to 4, an offset of 2.9 gives 2 + 1 = 3, so 4 does not come up.
    return getInt ? std::trunc(offset) + std::trunc(min) : min + offset;
}

std::vector<std::size_t> shuffledIndices(std::size_t count) {
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    // Settles the last open place with a draw from all open ones, itself included. Without itself
    // in the draw, no index could stay where it was and some orders would never occur.
    for (int nbLeft = static_cast<int>(count); nbLeft > 1; --nbLeft)
        std::swap(indices[nbLeft - 1], indices[runtime().random().below(nbLeft)]);
    return indices;
}

double getAngle(double xDest, double yDest, double xOrg, double yOrg, bool radian) {
    // atan2 gives -180 to 180 degrees, and adding 360 before the remainder lifts the negative
    // half: a target straight above the origin on screen gives -90, thus 270.
    const double degrees = std::fmod(std::atan2(yDest - yOrg, xDest - xOrg) / toRadians(1) + 360, 360);
    return radian ? toRadians(degrees) : degrees;
}

double getDistance(double sourceX, double sourceY, double destX, double destY) {
    return std::hypot(destX - sourceX, destY - sourceY);
}

double getDistanceToMouse(double sourceX, double sourceY) {
    return (runtime().pointer().position() - Point{sourceX, sourceY}).length();
}

int getXCenterStage(const Node& objectToCenter) {
    return static_cast<int>((runtime().stage().stageWidth() - objectToCenter.width()) / 2);
}

int getYCenterStage(const Node& objectToCenter) {
    return static_cast<int>((runtime().stage().stageHeight() - objectToCenter.height()) / 2);
}

BitmapPtr getScaledBitmapData(const Bitmap& bmpd, int scaleFactor) {
    Bitmap enlarged(bmpd.width() * scaleFactor, bmpd.height() * scaleFactor);
    enlarged.draw(bmpd, {.matrix = Matrix::scaling(scaleFactor, scaleFactor), .isSmoothed = false});
    return share(std::move(enlarged));
}

std::vector<int> hMirror(std::vector<int> grid, int w) {
    // The test of `w` keeps a width of 0 from looping forever. Cells after the last whole row stay
    // in place: 1 2 3 4 5 with a width of 2 becomes 2 1 4 3 5.
    for (auto row = grid.begin(); w > 0 && grid.end() - row >= w; row += w)
        std::reverse(row, row + w);
    return grid;
}

void cleanArrayFrom(std::vector<Point>& arrayToClean, const std::vector<Point>& arrayRef) {
    // Compares with a copy, because both arguments may be the same list and erase_if moves points
    // while it is still testing.
    std::erase_if(arrayToClean, [unwanted = arrayRef](Point point) { return std::ranges::count(unwanted, point) > 0; });
}

} // namespace kiln::KlnU
