#pragma once

#include "kiln/Kiln.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

/// Small stateless functions. Grids are flat lists, row after row, `w` cells to a row.
namespace kiln::KlnU {

/// 172800 gives "172,800".
std::string getComaFormat(int value);
/// Where `addCapped` stops, and therefore every count that grows through it.
constexpr int MAX_CAPPED = std::numeric_limits<int>::max();
/// The sum, or the nearest value that an int can hold.
int addCapped(int value, int addend);
/// "19:59" below an hour, "2h05" from there on. A negative duration reads as none.
std::string getTimeFromMS(double timeMS);
/// Values joined by commas, `widthInTiles` to a line.
std::string arrayToCSV(const std::vector<int>& array, int widthInTiles);
std::uint32_t binToDec(std::string_view bin);
/// The `length` lowest bits.
std::string decToBin(std::uint32_t dec, int length = 8);

std::string getClassName(const std::type_info& type, bool simple = false);
/// Of the object's dynamic type: "game.WorldScreen", or with `simple` "WorldScreen".
template <class Object>
std::string getClassName(const Object& obj, bool simple = false) {
    return getClassName(typeid(obj), simple);
}

/// From `min` up to, but not including, `max`.
double getRandomFrom(double min, double max, bool getInt = false);
/// The indices below `count`, in a uniformly random order.
std::vector<std::size_t> shuffledIndices(std::size_t count);

/// The direction from the origin to the destination, from 0 up to a full turn, clockwise on screen.
double getAngle(double xDest, double yDest, double xOrg, double yOrg, bool radian = false);
double getDistance(double sourceX, double sourceY, double destX, double destY);
double getDistanceToMouse(double sourceX, double sourceY);
int getXCenterStage(const Node& objectToCenter);
int getYCenterStage(const Node& objectToCenter);

/// Each pixel becomes a block.
BitmapPtr getScaledBitmapData(const Bitmap& bmpd, int scaleFactor);

/// A quarter turn. Cells beyond the last whole row are dropped.
template <class Value>
std::vector<Value> rotateArray(const std::vector<Value>& arrayInput, int w, bool cw = true) {
    const int h = w > 0 ? static_cast<int>(arrayInput.size()) / w : 0;
    std::vector<Value> turned;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            turned.push_back(arrayInput[cw ? (h - 1 - j) * w + i : j * w + (w - 1 - i)]);
    return turned;
}

inline std::vector<int> rotate(const std::vector<int>& arrayInput, int w, bool cw = true) {
    return rotateArray(arrayInput, w, cw);
}

/// Reverses each row.
std::vector<int> hMirror(std::vector<int> grid, int w);

/// Keeps the first of each value, in order.
template <class Value>
void removeDuplicate(std::vector<Value>& array) {
    std::vector<Value> firsts;
    for (const Value& value : array)
        if (std::ranges::find(firsts, value) == firsts.end())
            firsts.push_back(value);
    array = std::move(firsts);
}

template <class Value>
bool hasDuplicate(const std::vector<Value>& a) {
    return std::ranges::any_of(a, [&](const Value& value) { return std::ranges::count(a, value) > 1; });
}

/// Removes the points that `arrayRef` holds too.
void cleanArrayFrom(std::vector<Point>& arrayToClean, const std::vector<Point>& arrayRef);

template <class Value>
std::vector<Value> shuffleArray(const std::vector<Value>& array) {
    std::vector<Value> shuffled;
    for (const std::size_t index : shuffledIndices(array.size()))
        shuffled.push_back(array[index]);
    return shuffled;
}

} // namespace kiln::KlnU
