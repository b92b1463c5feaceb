#include "platform/core/ui.h"

namespace qev {

void Ui::show_error_box(const Text& message) {
    show_message_box({.text = message, .icon = MessageBox::Icon::exclamation});
}

bool Ui::ask_confirmation(const Text& question, Answer default_answer) {
    return show_message_box({.text = question,
                             .icon = MessageBox::Icon::question,
                             .buttons = {Answer::yes, Answer::no},
                             .default_answer = default_answer}) == Answer::yes;
}

bool Ui::check_user_cancel(bool& cancelled) {
    if (cancelled || !escape_pressed()) return cancelled;
    return confirm_cancel(cancelled);
}

bool Ui::confirm_cancel(bool& cancelled) {
    cancelled = ask_confirmation("Cancela el programa (S/N)?");
    if (cancelled) show_status_message("Programa cancelado por el usuario");
    return cancelled;
}

}  // namespace qev
