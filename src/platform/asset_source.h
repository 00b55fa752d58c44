#pragma once

#include "platform/canvas.h"

#include <functional>
#include <memory>
#include <string>

/// The files that come with the program, by their path from its folder. Answers come later, between frames, and only
/// on success: a backend retries a failed request or ends the program with a FatalError.
class AssetSource {
public:
    struct PageRequest {
        std::string path;
        PixelSize size;
        /// A page of one large picture is drawn on few screens, so a backend may keep it compressed.
        bool singlePicture = false;
    };
    using TextReceiver = std::function<void(const std::string&)>;
    using PageReceiver = std::function<void(std::shared_ptr<const AtlasPage>)>;

    /// The standard pictures, and those drawn 2.55 times larger for screens of a thousand pixels and more.
    enum class PictureSet { standard, highResolution };

    virtual ~AssetSource() = default;

    /// The set to load where `suited` suits the screen. A device without a network may hold only the other one whole.
    virtual PictureSet usableSet(PictureSet suited) { return suited; }

    virtual void requestText(const std::string& path, TextReceiver receive) = 0;
    virtual void requestPage(const PageRequest& request, PageReceiver receive) = 0;
};
