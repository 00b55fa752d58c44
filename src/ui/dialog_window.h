#pragma once

#include "ui/colors.h"
#include "ui/dialog_frame.h"

#include <array>

class SuperButton;

/// The one message dialog. A dialog asked for while another is open is stacked, and the last one stacked comes next.
class DialogWindow : public DialogFrame {
public:
    /// A tapped button first closes the dialog, then runs its function.
    struct Choice {
        std::string caption;
        Callback func = {};
    };

    DialogWindow();
    ~DialogWindow() override;

    /// Raises a dialog with one to four choices. `newPopUpFunc` runs when it is really shown, which may be much later.
    static void genere(std::string newTitle, Color newColor, std::string newDesc, std::vector<Choice> choices,
                       Callback newPopUpFunc = {});
    /// A notice with one button that only closes it.
    static void base(std::string newTitle, std::string newDesc, Color newColor = Colors::GREEN_COLOR_TITLE);

    /// These rewrite the dialog that is open.
    static void setText(const std::string& newTitle, Color newColor, const std::string& newDesc);
    static void setTitle(const std::string& newTitle, Color newColor);
    static void setDesc(const std::string& newDesc);

    /// Drops the waiting dialogs; one that is open stays.
    static void clearQueue();
    /// Takes the open dialog away as if it had never been raised: no choice runs and nothing follows it.
    static void dismiss();
    static void nothing() {}

    /// The open dialog's buttons, from the left; none while it is closed.
    static std::vector<const SuperButton*> shownButtons();

private:
    struct Request {
        std::string qnewTitle;
        Color qnewColor;
        std::string qnewDesc;
        std::vector<Choice> choices;
        Callback qnewPopUpFunc;
    };

    void raise(Request request);
    void showButton(const std::vector<Choice>& choices);
    void hide();
    void checkQueue();

    static inline DialogWindow* instance = nullptr;

    std::array<SuperButton*, 4> buttons_{};
    std::array<Callback, 4> boundChoices_;
    std::vector<Request> queueDiaglogs;
};
