#pragma once

#include "platform/asset_source.h"
#include "platform/sdl/sdl_handles.h"

/// A WebP page of an atlas. A damaged file ends in a FatalError.
class PicturePage : public AtlasPage {
public:
    PicturePage(AssetSource::PageRequest request, std::string file);

    /// Decodes the page now and not when it is first drawn, unless it is one that stays compressed.
    void prepare() const;
    /// A region of the page at another size.
    Surface cut(const PixelRect& region, PixelSize size, bool mirrored) const;

private:
    Surface decode() const;

    AssetSource::PageRequest request_;
    /// One of the two is empty.
    mutable std::string file_;
    mutable Surface pixels_;
};
