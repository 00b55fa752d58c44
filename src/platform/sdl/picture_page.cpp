#include "platform/sdl/picture_page.h"

#include "platform/sdl/resample.h"

#include <SDL_image.h>

#include <cstring>

namespace {

/// The header states the file's length, so one that was cut short shows without being decoded.
bool isWholeWebp(const std::string& file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.compare(8, 4, "WEBP") != 0)
        return false;
    Uint32 length = 0;
    std::memcpy(&length, &file[4], sizeof length);
    return SDL_SwapLE32(length) == file.size() - 8;
}

FatalError damaged(const std::string& path) { return FatalError("the picture " + path + " is damaged"); }

} // namespace

PicturePage::PicturePage(AssetSource::PageRequest request, std::string file)
    : request_(std::move(request)), file_(std::move(file)) {
    if (!isWholeWebp(file_))
        throw damaged(request_.path);
}

Surface PicturePage::decode() const {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())));
    const Surface loaded(IMG_LoadWEBP_RW(stream.get()));
    if (!loaded || PixelSize{loaded->w, loaded->h} != request_.size)
        throw damaged(request_.path);
    Surface pixels(
        required(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0), "no room for a picture"));
    if (loaded->format->Amask != 0)
        premultiply(*pixels);
    return pixels;
}
