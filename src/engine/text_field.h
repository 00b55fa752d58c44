#pragma once

#include "engine/node.h"
#include "engine/text_layout.h"
#include "platform/canvas.h"

#include <optional>

/// A text in a box. What does not fit runs over.
class TextField : public Node {
public:
    TextField(Size size, const TextFormat& format) : size_(size), format_(format) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const TextFormat& format() const { return format_; }
    void setColor(Color color);
    void setMarkup(bool markup);

    /// Worked out when first asked for: the rules rewrite a readout many times between two frames.
    const TextLayout& layout() const;
    /// Lays every text out afresh when it is next drawn.
    static void fontsChanged() { ++fontsGeneration; }

    Box box() const override { return {0, 0, size_.width, size_.height}; }
    void draw(DisplayList& list, const Placement& placement) const override;

private:
    void forgetLayout();

    Size size_;
    TextFormat format_;
    std::string text_;
    static inline int fontsGeneration = 0;
    mutable std::optional<TextLayout> layout_;
    mutable int layoutGeneration_ = 0;
    /// The layout's pieces at the device's scale `runScale_`.
    mutable std::vector<std::shared_ptr<const TextRun>> runs_;
    mutable double runScale_ = 0;
};
