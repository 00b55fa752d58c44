#pragma once

#include "platform/asset_source.h"
#include "platform/sdl/sdl_handles.h"

/// A WebP page of an atlas, kept compressed. A damaged file ends in a FatalError.
class PicturePage : public AtlasPage {
public:
    PicturePage(AssetSource::PageRequest request, std::string file);

    /// Its pixels, premultiplied.
    Surface decode() const;

private:
    AssetSource::PageRequest request_;
    std::string file_;
};
