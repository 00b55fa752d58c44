#include "ui/check_button.h"

#include "ui/super_image.h"

CheckButton::CheckButton(double x, double y, Callback func)
    : SuperSprite(x, y), unchecked_(&add<SuperImage>("unchecked", "Common")),
      checked_(&add<SuperImage>("plusCloseButtonDown2", "Common", uiHost().isHD() ? 0 : 6, 1)) {
    setChecked(false);
    unchecked_->setUseHandCursor(true);
    // The click comes second, so that the box for the sounds is silent when it switches them off.
    addEvent(std::move(func));
    addEvent([] { uiHost().playClick(); });
}

void CheckButton::setChecked(bool checked) {
    checked_->setVisible(checked);
    unchecked_->setVisible(!checked);
}
