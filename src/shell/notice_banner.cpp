/*
 * Builds a board with a centred text, both hidden until show sets the text, reveals them and
 * starts the timer whose callback hides them again.
 */
#include "shell/notice_banner.h"

#include "engine/text_field.h"
#include "engine/timer.h"
#include "ui/super_image.h"

namespace {

// The place of the text, relative to the banner's own corner.
constexpr Box textBox = {62, 7, 430, 45};
constexpr double readingMilliseconds = 8000;

} // namespace

NoticeBanner::NoticeBanner() {
    moveTo(140, 70);
    add<SuperImage>("noticeBoard", "Common");
    text_ = &add<TextField>(Size{textBox.width, textBox.height},
                            TextFormat{.size = 14, .color = 0xFFFBEA, .centred = true, .verticallyCentred = true});
    text_->moveTo(textBox.x, textBox.y);
    timer_ = &add<Timer>(readingMilliseconds, [this] { setVisible(false); });
    setTouchable(false);
    setVisible(false);
}

void NoticeBanner::show(const std::string& text) {
    text_->setText(text);
    setVisible(true);
    timer_->start();
}
