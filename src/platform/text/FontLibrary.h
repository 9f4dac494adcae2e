#pragma once

#include "platform/text/Font.h"

#include <list>
#include <map>

namespace platform {

/// What a face needs that its file does not say.
struct FaceTraits {
    /// For a face too thin to read as it is.
    bool isAlwaysBold = false;
    /// For a face that leaves much more room above its letters than below them.
    bool hasMisleadingLineBox = false;
};

/// The fonts that ship with the program, backed by those of the device. Recently used sizes stay open.
class FontLibrary {
public:
    /// The file's bytes must outlive the library.
    void registerFont(const std::string& name, std::string_view file, FaceTraits traits = {});
    bool isRegistered(const std::string& name) const { return _registered.contains(name); }

    /// The registered font of the style's name, unless there is none or it can show nothing of the text: then the
    /// device's font of that name, or its default font. A device without fonts falls back on a registered one.
    std::shared_ptr<const Font> fontFor(const FontStyle& style, std::u32string_view text);

private:
    struct RegisteredFont {
        std::string_view file;
        FaceTraits traits;
    };

    struct OpenFont {
        const char* file;
        FontStyle style;
        std::shared_ptr<const Font> font;
    };

    std::shared_ptr<const Font> open(std::string_view file, const FontStyle& style);
    std::string_view deviceFile(const std::string& name);

    std::map<std::string, RegisteredFont> _registered;
    std::map<std::string, std::string> _deviceFilesByPath;
    /// Most recently used first.
    std::list<OpenFont> _open;
};

} // namespace platform
