/*
 * Keeps one dialog window and reuses it for each message. genere hands a request to raise, which
 * fills the texts and buttons and shows the window, or stacks the request if the window is already
 * visible. A tap leads to hide, which may raise the next request. The static methods work through
 * instance, set by the constructor, so the window must exist before they are used; shownButtons
 * alone checks for that.
 */
#include "ui/dialog_window.h"

#include "platform/platform.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "ui/super_text.h"

DialogWindow::DialogWindow() {
    instance = this;
    // hide is bound first, so it comes before the choice that showButton adds later.
    for (SuperButton*& button : buttons_)
        button = &add<SuperButton>("", 0, 0, [this] { hide(); });
    addTexts("", "");
}

DialogWindow::~DialogWindow() { instance = nullptr; }

void DialogWindow::genere(std::string newTitle, Color newColor, std::string newDesc, std::vector<Choice> choices,
                          Callback newPopUpFunc) {
    instance->raise({std::move(newTitle), newColor, std::move(newDesc), std::move(choices), std::move(newPopUpFunc)});
}

void DialogWindow::base(std::string newTitle, std::string newDesc, Color newColor) {
    genere(std::move(newTitle), newColor, std::move(newDesc), {{Strings::continueButtonString, nothing}});
}

void DialogWindow::setText(const std::string& newTitle, Color newColor, const std::string& newDesc) {
    setTitle(newTitle, newColor);
    setDesc(newDesc);
}

void DialogWindow::setTitle(const std::string& newTitle, Color newColor) {
    instance->titleText->setText(platform().system.upperCase(newTitle));
    instance->titleText->setColor(newColor);
}

void DialogWindow::setDesc(const std::string& newDesc) { instance->descText->setText(newDesc); }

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
    setText(request.qnewTitle, request.qnewColor, request.qnewDesc);
    showButton(request.choices);
    uiHost().dialogOpening();
    setVisible(true);
    // Runs with the window already visible, so a dialog raised from here is stacked.
    request.qnewPopUpFunc();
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
        // The button keeps hide but loses the previous dialog's function, which would otherwise
        // run too. An unused button gets an empty choice.
        button.removeEvent(std::exchange(boundChoices_[index], choice.func));
        button.addEvent(choice.func);
    }
}

void DialogWindow::hide() {
    // Must come before checkQueue: while the window is visible, raise would only stack the request
    // again.
    setVisible(false);
    // If the host answers false, the waiting requests stay stacked.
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
