#pragma once

#include "ui/dialog_frame.h"

/// The exit confirmation: a question of its own, above every other window and with its own dim layer.
class CustomDialogWindow : public DialogFrame {
public:
    CustomDialogWindow(const std::string& title, const std::string& text, const std::string& caption1,
                       const std::string& caption2, const Callback& function1, const Callback& function2);

    void show();
    void hide();

private:
    void addButton(std::size_t index, const std::string& caption, const Callback& function);
};
