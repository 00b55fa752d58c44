/*
 * Builds a dialog with two buttons and shows or hides it together with MainMenu::pushBlock. That
 * dim layer is shared static state, so it has to exist before show or hide runs.
 */
#include "shell/custom_dialog_window.h"

#include "shell/main_menu.h"
#include "ui/super_button.h"
#include "ui/super_quad.h"

CustomDialogWindow::CustomDialogWindow(const std::string& title, const std::string& text, const std::string& caption1,
                                       const std::string& caption2, const Callback& function1,
                                       const Callback& function2) {
    addButton(0, caption1, function1);
    addButton(1, caption2, function2);
    addTexts(title, text);
}

void CustomDialogWindow::addButton(std::size_t index, const std::string& caption, const Callback& function) {
    auto& button = add<SuperButton>(caption, 0, 0, [this, function] {
        // Hiding comes before the callback, so a callback that opens this dialog again is not
        // undone by it.
        hide();
        function();
    });
    placeButton(button, index, 2);
}

void CustomDialogWindow::show() {
    MainMenu::pushBlock->setVisible(true);
    setVisible(true);
}

void CustomDialogWindow::hide() {
    MainMenu::pushBlock->setVisible(false);
    setVisible(false);
}
