/*
 * Shares a picture by saving it to disk and then telling the player in a Dialog where it went. The
 * file is written first, so the notice appears only once there is a path to show, and a failure
 * leads to an apology instead.
 */
#include "platform/services/desktop/DesktopShareSheet.h"

#include "platform/Runtime.h"
#include "platform/core/FileSet.h"
#include "platform/core/Log.h"
#include "platform/gfx/ImageFiles.h"
#include "platform/services/Services.h"
#include "platform/services/views/Dialog.h"

namespace platform {

namespace fs = std::filesystem;

void DesktopShareSheet::share(const std::string& text, const Bitmap& picture) {
    fs::path file;
    try {
        file = save(picture);
    } catch (const std::runtime_error& error) {
        log::error(error.what());
        Dialog::apologise(Phrase::ShareFailed);
        return;
    }
    Dialog& notice = Dialog::open(Phrase::ShareTitle);
    // The namespace is spelled out because the member function share hides the free one.
    notice.showPicture(platform::share(picture)).say(Phrase::SharePictureSaved).showPath(file.string());
    // The notice mentions the clipboard only if the text really got there.
    if (!text.empty() && runtime().services().clipboard->setText(text))
        notice.say(Phrase::ShareLinkCopied);
    notice.offer({{Phrase::Ok}});
}

fs::path DesktopShareSheet::save(const Bitmap& picture) const {
    fs::create_directories(_folder);
    const std::string bytes = encodePng(picture);
    // A refused name moves on to the next number: if picture-1.png and picture-2.png are refused,
    // picture-3.png is tried.
    for (int number = 1;; ++number) {
        const std::string name = "picture-" + std::to_string(number) + ".png";
        if (writeNewFile(_folder, name, bytes))
            return _folder / name;
    }
}

} // namespace platform
