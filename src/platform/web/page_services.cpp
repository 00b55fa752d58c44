/*
 * Carries out the platform's services by calls to the page's objects. Drawing is gathered as a
 * flat list of numbers and sent once a frame, while pages, texts and resampled pictures go by
 * numbers that both sides must understand alike. Asset requests are numbered too, and each
 * receiver waits in a map until the page delivers its content.
 */
#include "platform/web/page_services.h"

#include "platform/typed_line.h"
#include "platform/utf8.h"

using emscripten::val;

namespace {

/// Numbered in the order of their arrival, so that no two are taken for one.
struct PagePicture : AtlasPage {
    explicit PagePicture(val image) : image(std::move(image)) {}

    val image;
    int number = ++lastNumber;

    static inline int lastNumber = 0;
};

std::string nameOf(Typeface typeface) { return typeface == Typeface::title ? "title" : "game"; }

/// Far more than the busiest screen shows, so that the page forgets them only every few hundred turns.
constexpr std::size_t mostTexts = 4000;
/// Far more than the busiest screen and its animations show at one size of the canvas.
constexpr std::size_t mostPictures = 4000;

} // namespace

void WebCanvas::clip(const PixelRect& area) { queue(FrameCommand::clip, area.x, area.y, area.width, area.height); }

void WebCanvas::fill(const PixelRect& area, Color color, double alpha) {
    queue(FrameCommand::fill, area.x, area.y, area.width, area.height, color, alpha);
}

/// Pages live as long as their asset module, that is for the whole run, so the page keeps each once it is drawn.
int WebCanvas::pageNumber(const AtlasPage& page) {
    // The cast relies on every page drawn here having come from `requestPage`, which makes nothing
    // but PagePictures.
    const auto& picture = static_cast<const PagePicture&>(page);
    // `insert` reports true only for a number not yet in the set, so the image itself crosses to
    // the page once, ahead of the frame that uses it.
    if (sentPages_.insert(picture.number).second)
        call("keepPage", picture.number, picture.image);
    return picture.number;
}

void WebCanvas::drawPicture(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored,
                            double alpha) {
    const int pageNumber = this->pageNumber(page);
    queue(FrameCommand::picture, pictureNumber(pageNumber, source, target, mirrored), pageNumber, source.x, source.y,
          source.width, source.height, target.x, target.y, target.width, target.height, mirrored, alpha);
}

void WebCanvas::prepare(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored) {
    const int pageNumber = this->pageNumber(page);
    // The same numbers in the same order as in a queued picture command, less the alpha. This call
    // goes out at once and does not wait for `send`.
    const val numbers = val::array(std::vector<int>{pictureNumber(pageNumber, source, target, mirrored), pageNumber,
                                                    source.x, source.y, source.width, source.height, target.x, target.y,
                                                    target.width, target.height, mirrored ? 1 : 0});
    call("prepare", numbers);
}

int WebCanvas::pictureNumber(int page, const PixelRect& source, const PixelRect& target, bool mirrored) {
    const PictureKey key = {page, source.x, source.y, target.width, target.height, mirrored};
    // The size is taken before the insertion, so the first picture gets 0 and the next 1. A known
    // key keeps its number, and the new one is ignored.
    return pictures_.try_emplace(key, static_cast<int>(pictures_.size())).first->second;
}

void WebCanvas::drawText(const TextRun& run, int x, int baseline, double alpha) {
    queue(FrameCommand::text, textNumber(run), x, baseline, alpha);
}

int WebCanvas::textNumber(const TextRun& run) {
    const TextKey key = {run.text, run.typeface, run.size, run.color, run.outline, run.letterSpacing};
    const auto [kept, isNew] = texts_.try_emplace(key, static_cast<int>(texts_.size()));
    // The description goes out at once, while the command that uses the number is still queued, so
    // the page knows the text before it paints it.
    if (isNew) {
        val described = val::object();
        described.set("text", utf8::encode(run.text));
        described.set("typeface", nameOf(run.typeface));
        described.set("size", run.size);
        described.set("color", run.color);
        described.set("outline", run.outline);
        described.set("outlineColor", TextRun::outlineColor);
        described.set("letterSpacing", run.letterSpacing);
        call("keepText", kept->second, described);
    }
    return kept->second;
}

void WebCanvas::send() {
    if (commands_.empty())
        return;
    // The view is good only until the program's memory grows, so the page reads it at once.
    call("paint", val(emscripten::typed_memory_view(commands_.size(), commands_.data())));
    commands_.clear();
    // Numbers may be dropped only after the frame that uses them is painted. Both sides forget
    // together: the next text gets 0 again, and the page must not take it for the old one.
    if (texts_.size() > mostTexts) {
        texts_.clear();
        call("forgetTexts");
    }
    if (pictures_.size() > mostPictures) {
        forgetPictures();
        call("forgetPictures");
    }
}

void WebCanvas::forgetPictures() {
    pictures_.clear();
    // A changed round, read through `preparedRound`, shows that pictures prepared earlier are no
    // longer known by their numbers.
    ++pictureRound_;
}

double WebFonts::advance(Typeface typeface, char32_t character) {
    return call<double>("advance", nameOf(typeface), utf8::encode({&character, 1}));
}

/// The page names a set by the first word of its folders.
AssetSource::PictureSet WebAssets::usableSet(PictureSet suited) {
    const auto nameOf = [](PictureSet set) { return set == PictureSet::highResolution ? "retina" : "normal"; };
    // Any answer but "retina" means the standard set.
    return call<std::string>("usableSet", std::string(nameOf(suited))) == nameOf(PictureSet::highResolution)
               ? PictureSet::highResolution
               : PictureSet::standard;
}

// Stores the receiver before the page is asked, since the number is an argument of that call; even
// an answer given during the call would find it. The first request is number 1.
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

// The receiver is taken out of the map before it runs, so it can make new requests freely. The
// number must be one still waiting, as each is answered once.
void WebAssets::deliver(int request, const val& content) { waiting_.extract(request).mapped()(content); }

void WebKeyboard::open(const std::string& text, std::size_t maxLength, const PixelRect& field) {
    maxLength_ = maxLength;
    call("open", text, field);
}

// Cuts by the same rules as TypedLine: control characters go, and the limit counts characters, not
// bytes.
std::string WebKeyboard::accepted(const std::string& typed) const { return TypedLine(typed, maxLength_).text(); }

Storage::Reading WebStorage::read(const std::string& name) {
    const val stored = call<val>("read", name);
    // Null from the page means that there is no such record, which differs from an empty one.
    if (stored.isNull())
        return {};
    std::string text = stored.as<std::string>();
    // A record of exactly the largest size is still read. A larger one is reported as existing,
    // with a problem in place of its text.
    if (text.size() > largestRecord)
        return {true, "", "it is too large"};
    return {true, std::move(text), ""};
}
