#pragma once

#include "platform/scene/Picture.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// A picture of a text, exactly as large as its lines. It serves the platform's own widgets and dialogs.
class Label : public Picture {
public:
    Label(const std::string& text, TextFormat format, std::optional<double> wrapWidth = std::nullopt);

    const std::string& text() const { return bitmap->caption.text; }
    void setText(const std::string& text);

private:
    TextFormat _format;
    std::optional<double> _wrapWidth;
};

} // namespace platform
