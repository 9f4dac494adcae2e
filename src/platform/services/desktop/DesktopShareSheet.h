#pragma once

#include "platform/services/ShareSheet.h"

#include <filesystem>

namespace platform {

/// Writes the picture as a new PNG file, puts the text on the clipboard, and tells the player where they are.
class DesktopShareSheet : public ShareSheet {
public:
    /// The folder is made when first needed.
    explicit DesktopShareSheet(std::filesystem::path folder) : _folder(std::move(folder)) {}

    Permission storagePermission() const override { return Permission::Authorised; }
    void requestStoragePermission() override {}
    void share(const std::string& text, const Bitmap& picture) override;

private:
    std::filesystem::path save(const Bitmap& picture) const;

    std::filesystem::path _folder;
};

} // namespace platform
