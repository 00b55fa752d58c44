#include "ui/dialog_window.h"

#include "platform/platform.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "ui/super_text.h"

DialogWindow::DialogWindow() {
    instance = this;
    for (SuperButton*& button : buttons_)
        button = &add<SuperButton>("", 0, 0, [this] { hide(); });
    addTexts("", "");
}

DialogWindow::~DialogWindow() { instance = nullptr; }

void DialogWindow::genere(std::string title, Color color, std::string desc, std::vector<Choice> choices,
                          Callback popUpFunc) {
    instance->raise({std::move(title), color, std::move(desc), std::move(choices), std::move(popUpFunc)});
}

void DialogWindow::base(std::string title, std::string desc, Color color) {
    genere(std::move(title), color, std::move(desc), {{Strings::continueButtonString, nothing}});
}

void DialogWindow::setText(const std::string& title, Color color, const std::string& desc) {
    setTitle(title, color);
    setDesc(desc);
}

void DialogWindow::setTitle(const std::string& title, Color color) {
    instance->titleText->setText(platform().system.upperCase(title));
    instance->titleText->setColor(color);
}

void DialogWindow::setDesc(const std::string& desc) { instance->descText->setText(desc); }

void DialogWindow::clearQueue() { instance->queueDiaglogs.clear(); }

void DialogWindow::dismiss() {
    instance->setVisible(false);
    uiHost().releaseDimLayer();
}

std::vector<const SuperButton*> DialogWindow::shownButtons() {
    std::vector<const SuperButton*> shown;
    if (instance != nullptr && instance->visible())
        for (const SuperButton* button : instance->buttons_)
            if (button->visible())
                shown.push_back(button);
    return shown;
}

void DialogWindow::raise(Request request) {
    if (visible()) {
        queueDiaglogs.push_back(std::move(request));
        return;
    }
    setText(request.title, request.color, request.desc);
    showButton(request.choices);
    uiHost().dialogOpening();
    setVisible(true);
    request.popUpFunc();
}

void DialogWindow::showButton(const std::vector<Choice>& choices) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const bool used = index < choices.size();
        const Choice choice = used ? choices[index] : Choice();
        SuperButton& button = *buttons_[index];
        button.setVisible(used);
        if (used)
            placeButton(button, index, choices.size());
        button.setText(choice.caption);
        button.removeEvent(std::exchange(boundChoices_[index], choice.func));
        button.addEvent(choice.func);
    }
}

void DialogWindow::hide() {
    setVisible(false);
    if (uiHost().dialogClosed())
        checkQueue();
    uiHost().releaseDimLayer();
}

void DialogWindow::checkQueue() {
    if (queueDiaglogs.empty())
        return;
    Request next = std::move(queueDiaglogs.back());
    queueDiaglogs.pop_back();
    raise(std::move(next));
}
