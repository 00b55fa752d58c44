/*
 * Shows a loading bar and its percentage while the screen is blocked. The static methods act on
 * the window in MainMenu::progressBarWindow, so that pointer must be set before they are called.
 */
#include "shell/progress_bar_window.h"

#include "shell/assets.h"
#include "shell/main_menu.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"

ProgressBarWindow::ProgressBarWindow() : SuperSprite(235, 250) {
    add<SuperImage>("LoadingBar", "Common");
    add<SuperText>(Strings::loading, Colors::GREEN_COLOR_TITLE, 30, 20, TextStyle::Color, 270, 25);
    bar = &add<SuperQuad>(22, 65, 289, 23, true, 1);
    progressText = &add<SuperText>(percentText(1), Colors::GREEN_COLOR_TITLE, 135, 67, TextStyle::Color, 55, 25);
    setVisible(false);
}

// Pair each call with hide, which unblocks the screen.
void ProgressBarWindow::show() {
    MainMenu::progressBarWindow->setVisible(true);
    MainMenu::blockScreenON();
}

void ProgressBarWindow::hide() {
    MainMenu::progressBarWindow->setVisible(false);
    MainMenu::blockScreenOFF();
}

void ProgressBarWindow::showProgress(double ratio) {
    // The bar is built at full length, so the ratio itself is the scale.
    MainMenu::progressBarWindow->bar->setScaleX(ratio);
    MainMenu::progressBarWindow->progressText->setText(percentText(ratio));
}
