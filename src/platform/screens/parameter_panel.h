// A parameter panel collects a few values, checks them, and starts a run, a printout or an export.
#pragma once

#include "platform/screens/screen.h"

namespace qev {

class ParameterPanel : public Screen {
public:
    ParameterPanel(Workstation& ws, ScreenOptions options);

    // Two dates on a line, with the usual tooltips. Answers the first.
    Field& period(Date& from, Date& to, Text label = "Período");
    // Two codes on a line, each with the prompt. Answers the first.
    template <class T>
    Field& range(T& from, T& to, Text label, const Member& like, const Program<void(T&)>& prompt) {
        Field& start = field(from, std::move(label), like).prompt_from_zero(prompt);
        up_to(to).prompt_from_zero(prompt);
        return start;
    }

    // Checks run in the order given, before anything is started.
    void check(Handler check) { checks_.push_back(std::move(check)); }
    void check(std::function<bool()> holds, Text message);
    void check_order(Slot from, Slot to, Text message);

    // The checks, and then `work`.
    Handler checked(Handler work);

    // A run panel: Confirmar, Cerrar and Ayuda. It stays open unless `work` closes it.
    void runs(Handler work);
    // A report panel: Confirmar, hidden, gives the preview.
    void prints(std::function<void(Output)> report);
    // Its Archivo and Excel buttons. `to` is given the file's name, blank for the spreadsheet, and the format.
    void exports(std::function<void(const Text& file, const Text& format)> to);

    // For a panel that only asks: runs it, and answers whether the user confirmed values that passed the checks.
    bool ask();

    void next() override;

protected:
    void declared(Field& field) override { fields_.push_back(&field); }
    void start() override;

private:
    // What Enter and Tab do in the fields.
    Text moving_keys() const;

    std::vector<Field*> fields_;
    std::vector<Handler> checks_;
    Text export_file_;
    Text export_format_;
    bool prints_ = false;
};

}  // namespace qev
