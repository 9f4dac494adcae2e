#include "platform/art/ArtLibrary.h"
#include "platform/gfx/ImageFiles.h"

using namespace platform;

// grellapop-sheets ASSETS_FOLDER OUT.png: every frame of every symbol, a row each.
int main(int, char** argv) {
    const FileSet files = FileSet::fromFolder(argv[1]);
    const ArtLibrary art(files);
    Bitmap sheet(1600, 700, 0xFFEEEEEE);
    Point at;
    for (const auto& [name, symbol] : art.manifest().symbols) {
        for (int frame = 1; frame <= symbol.nbFrames(); ++frame)
            sheet.drawAt(art.rasterise(name, frame, 2.25), at + Point{(frame - 1) * (symbol.width * 2.25 + 8), 0});
        at.y += symbol.height * 2.25 + 8;
    }
    savePng(sheet, argv[2]);
}
