/*
 * Keeps two caches for a text: its layout in points, and the runs made from it at the device's
 * scale. Setters drop them, `layout` rebuilds the first on demand, and `draw` rebuilds the second
 * before adding it to the display list.
 */
#include "engine/text_field.h"

#include "engine/display_list.h"
#include "platform/platform.h"

void TextField::setText(const std::string& text) {
    if (text != text_)
        forgetLayout();
    text_ = text;
}

void TextField::setColor(Color color) {
    if (std::exchange(format_.color, color) != color)
        forgetLayout();
}

void TextField::setMarkup(bool markup) {
    format_.markup = markup;
    forgetLayout();
}

void TextField::forgetLayout() {
    layout_.reset();
    // Zero marks the runs as stale, so drawing at any other scale makes them anew.
    runScale_ = 0;
}

const TextLayout& TextField::layout() const {
    // The generation is shared by all fields, so one increment outdates every layout without
    // visiting the fields.
    if (!layout_ || layoutGeneration_ != fontsGeneration) {
        layout_ = layOutText(text_, format_, size_, platform().fonts);
        layoutGeneration_ = fontsGeneration;
        runScale_ = 0;
    }
    return *layout_;
}

void TextField::draw(DisplayList& list, const Placement& placement) const {
    const auto& pieces = layout().pieces;
    const double scale = placement.scaleY;
    if (scale != runScale_ || runs_.size() != pieces.size()) {
        runScale_ = scale;
        runs_.clear();
        for (const auto& piece : pieces)
            runs_.push_back(
                std::make_shared<TextRun>(TextRun{piece.text, format_.typeface, format_.size * scale, piece.color,
                                                  piece.outline * scale, piece.letterSpacing * scale}));
    }
    // Only the runs are scaled: at scale 2, size 12 becomes 24, while pen and width stay in points
    // beside the placement.
    for (std::size_t index = 0; index < pieces.size(); ++index)
        list.addText(runs_[index], pieces[index].pen, pieces[index].width, placement);
}
