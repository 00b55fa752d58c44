#include "platform/web/page_services.h"

#include "platform/typed_line.h"
#include "platform/utf8.h"

using emscripten::val;

namespace {

struct PagePicture : AtlasPage {
    explicit PagePicture(val image) : image(std::move(image)) {}

    val image;
};

std::string nameOf(Typeface typeface) { return typeface == Typeface::title ? "title" : "game"; }

} // namespace

void WebCanvas::drawPicture(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored,
                            double alpha) {
    call("drawPicture", static_cast<const PagePicture&>(page).image, source, target, mirrored, alpha);
}

void WebCanvas::drawText(const TextRun& run, int x, int baseline, double alpha) {
    val described = val::object();
    described.set("text", utf8::encode(run.text));
    described.set("typeface", nameOf(run.typeface));
    described.set("size", run.size);
    described.set("color", run.color);
    described.set("outline", run.outline);
    described.set("outlineColor", TextRun::outlineColor);
    described.set("letterSpacing", run.letterSpacing);
    call("drawText", described, x, baseline, alpha);
}

double WebFonts::advance(Typeface typeface, char32_t character) {
    return call<double>("advance", nameOf(typeface), utf8::encode({&character, 1}));
}

/// The page names a set by the first word of its folders.
AssetSource::PictureSet WebAssets::usableSet(PictureSet suited) {
    const auto nameOf = [](PictureSet set) { return set == PictureSet::highResolution ? "retina" : "normal"; };
    return call<std::string>("usableSet", std::string(nameOf(suited))) == nameOf(PictureSet::highResolution)
               ? PictureSet::highResolution
               : PictureSet::standard;
}

int WebAssets::expect(Receiver receive) {
    waiting_.emplace(++lastRequest_, std::move(receive));
    return lastRequest_;
}

void WebAssets::requestText(const std::string& path, TextReceiver receive) {
    const auto unwrap = [receive = std::move(receive)](const val& text) { receive(text.as<std::string>()); };
    call("requestText", expect(unwrap), path);
}

void WebAssets::requestPage(const PageRequest& request, PageReceiver receive) {
    const auto wrap = [receive = std::move(receive)](const val& image) {
        receive(std::make_shared<PagePicture>(image));
    };
    call("requestPage", expect(wrap), request.path, request.singlePicture);
}

void WebAssets::deliver(int request, const val& content) { waiting_.extract(request).mapped()(content); }

void WebKeyboard::open(const std::string& text, std::size_t maxLength, const PixelRect& field) {
    maxLength_ = maxLength;
    call("open", text, field);
}

std::string WebKeyboard::accepted(const std::string& typed) const { return TypedLine(typed, maxLength_).text(); }

Storage::Reading WebStorage::read(const std::string& name) {
    const val stored = call<val>("read", name);
    if (stored.isNull())
        return {};
    std::string text = stored.as<std::string>();
    if (text.size() > largestRecord)
        return {true, "", "it is too large"};
    return {true, std::move(text), ""};
}
