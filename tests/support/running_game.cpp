/*
 * Works the game as a finger and an eye would: it turns design points into pixels for touches, and
 * walks the visible nodes to tell which texts are shown and what covers them. Every tap, whether
 * aimed at a point, a node, a text or a dialog button, ends in the one that takes a point, which
 * calls beforeTap first. Touches and frames go straight to the game, so a tap's slower effects
 * need frames run after it.
 */
#include "support/running_game.h"

#include "engine/text_field.h"
#include "platform/utf8.h"
#include "shell/main.h"
#include "shell/preloader.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"

#include <stdexcept>

namespace {

// Undoes the placement of the root. With the root at x 100 and scale 0.5, a node at pixel 300 lies
// at (300 - 100) / 0.5 = 400. One scale serves both directions, so the root must be scaled evenly.
Placement inDesignPoints(const Node& node) {
    const Placement screen = Preloader::back->placementOnScreen();
    const Placement own = node.placementOnScreen();
    const double scale = screen.scaleY;
    return {(own.x - screen.x) / scale, (own.y - screen.y) / scale, own.scaleX / scale, own.scaleY / scale};
}

Box inkOf(const TextField& field) {
    Box ink;
    const double size = field.format().size;
    // The pen stands on the baseline. At size 20 the box starts 16 above it and is 18 high, so it
    // reaches 2 below.
    for (const TextLayout::Piece& piece : field.layout().pieces)
        ink = ink.joined({piece.pen.x, piece.pen.y - 0.8 * size, piece.width, 0.9 * size});
    return ink;
}

ShownText describe(const TextField& field, const Placement& placement) {
    const TextLayout& layout = field.layout();
    // A line break is never drawn, so it needs no glyph.
    const auto isMissing = [&field](char32_t character) {
        return character != U'\n' && !platform().fonts.hasGlyph(field.format().typeface, character);
    };
    return {.text = utf8::encode(layout.plainText),
            .box = placement.place(field.box()),
            .overflows = layout.overflows,
            .ink = placement.place(inkOf(field)),
            .lacksGlyph = std::any_of(layout.plainText.begin(), layout.plainText.end(), isMissing),
            .onTop = true};
}

std::string capitals(const std::string& text) { return platform().system.upperCase(text); }

} // namespace

RunningGame::RunningGame(Storage& storage, const WindowlessPlatform::Options& options)
    : device_(storage, options), main_(std::make_unique<Main>()) {}

RunningGame::~RunningGame() = default;

Application& RunningGame::application() { return *main_; }

void RunningGame::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        device_.frame(*main_);
}

void RunningGame::touch(TouchPhase phase, Point point) {
    const Point pixel = Preloader::back->placementOnScreen().place(point);
    main_->touch(phase, pixel.x, pixel.y);
}

void RunningGame::tap(Point point) {
    if (beforeTap)
        beforeTap();
    touch(TouchPhase::began, point);
    touch(TouchPhase::ended, point);
}

void RunningGame::tap(const Node& node) {
    Box extent;
    // Starting from the parent's placement gives boxes in design points, which is what the tap
    // expects. The node must therefore have a parent.
    node.visitVisible(inDesignPoints(*node.parent()), [&extent](const Node& part, const Placement& placement) {
        extent = extent.joined(placement.place(part.box()));
    });
    if (extent.empty())
        throw std::logic_error("the node to tap is hidden or empty");
    tap(extent.centre());
}

void RunningGame::tapText(const std::string& text) {
    const std::vector<ShownText> shown = texts();
    const auto reads = [wanted = capitals(text)](const ShownText& other) { return capitals(other.text) == wanted; };
    // Later texts are drawn over earlier ones, so the search runs from the end.
    const auto topmost = std::find_if(shown.rbegin(), shown.rend(), reads);
    if (topmost == shown.rend())
        throw std::logic_error("no text on screen reads " + text);
    // A field's box can be much larger than its lines, so the middle of the ink is the surer
    // target.
    tap(topmost->ink.centre());
}

void RunningGame::tapDialogButton(std::size_t index) { tap(*DialogWindow::shownButtons().at(index)); }

void RunningGame::type(const std::string& text) { device_.type(*main_, text); }

void RunningGame::back() { main_->backKey(); }

std::vector<ShownText> RunningGame::texts() const {
    std::vector<ShownText> shown;
    // Each picture drawn so far, with the number of texts that came before it.
    std::vector<std::pair<Box, std::size_t>> plates;
    const auto visit = [&shown, &plates](const Node& node, const Placement& placement) {
        if (const auto* field = dynamic_cast<const TextField*>(&node)) {
            if (field->text().empty())
                return;
            ShownText& text = shown.emplace_back(describe(*field, placement));
            // No break here: the last match wins, which is the topmost picture. If pictures with 3
            // and 5 texts before them both hold the middle of this one, it gets 5.
            for (const auto& [plate, textsUnder] : plates)
                if (plate.contains(text.ink.centre()))
                    text.textsUnderItsPlate = textsUnder;
        } else if (placement.alpha > 0 && !node.box().empty()) {
            // Anything that is not a text and not fully transparent counts as a cover, over the
            // whole of its box.
            const Box cover = plates.emplace_back(placement.place(node.box()), shown.size()).first;
            for (ShownText& below : shown)
                below.onTop = below.onTop && !cover.contains(below.ink.centre());
        }
    };
    // The nodes are visited in drawing order, on which both the covering and the order of the
    // result rest.
    for (const auto& screen : Preloader::back->children())
        screen->visitVisible({}, visit);
    return shown;
}

bool RunningGame::shows(const std::string& text) const {
    const std::vector<ShownText> shown = texts();
    return std::any_of(shown.begin(), shown.end(), [wanted = capitals(text)](const ShownText& other) {
        return capitals(other.text).find(wanted) != std::string::npos;
    });
}

int RunningGame::dialogButtons() { return static_cast<int>(DialogWindow::shownButtons().size()); }

bool RunningGame::shot(const std::string& path) {
    // Frames draw only if the options ask for it, so the canvas may be blank or out of date until
    // now.
    main_->draw();
    return device_.canvas().savePng(path);
}
