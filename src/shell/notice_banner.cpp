#include "shell/notice_banner.h"

#include "engine/quad.h"
#include "engine/text_field.h"
#include "engine/timer.h"

namespace {

constexpr Size plate = {600, 48};
constexpr double border = 2;
constexpr double readingMilliseconds = 8000;

} // namespace

NoticeBanner::NoticeBanner() {
    moveTo(100, 70);
    add<Quad>(plate.width + 2 * border, plate.height + 2 * border, 0xD3452F).moveTo(-border, -border);
    add<Quad>(plate.width, plate.height, 0x2E1B14);
    text_ = &add<TextField>(Size{plate.width - 24, plate.height},
                            TextFormat{.size = 14, .color = 0xFFFBEA, .centred = true, .verticallyCentred = true});
    text_->setX(12);
    timer_ = &add<Timer>(readingMilliseconds, [this] { setVisible(false); });
    setTouchable(false);
    setVisible(false);
}

void NoticeBanner::show(const std::string& text) {
    text_->setText(text);
    setVisible(true);
    timer_->start();
}
