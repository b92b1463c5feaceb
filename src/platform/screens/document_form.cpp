/*
 * Edits a whole document in header fields and sheets, and calls store_ once, on confirmation. The
 * moves of the focus go through go_to, next and previous, which ask sheet_of whether a cell or
 * something else is concerned, and the sheet being left is completed before the focus goes
 * elsewhere. edit notes what is touched, so that is_changed can tell whether closing has to ask
 * and whether confirm has anything to store.
 */
#include "platform/screens/document_form.h"

#include <algorithm>

namespace qev {

DocumentForm::DocumentForm(Workstation& ws, ScreenOptions options) : Screen{ws, std::move(options)} {
    may_close_if([this] { return !is_changed() || ws_.ui.ask_confirmation("Descarta modificaciones (S/N)"); });
}

SheetFrame* DocumentForm::sheet_of(const Control* control) {
    const auto* field = dynamic_cast<const Field*>(control);
    return field ? static_cast<SheetFrame*>(field->grid) : nullptr;
}

// A header field typed back to its first value counts as unchanged: 5 edited to 7 and then to 5
// compares equal. Unreadable text counts as a change of its own, since the value alone would not
// show it.
bool DocumentForm::is_changed() const {
    const auto differs = [](const auto& typed) {
        return typed.first->value() != typed.second || typed.first->unreadable();
    };
    return std::ranges::any_of(typed_over_, differs) ||
           std::ranges::any_of(sheets_, [](const SheetFrame* sheet) { return sheet->changed_ || sheet->is_touched(); });
}

Text DocumentForm::mode_text() const {
    if (is_read_only()) return "Visualizar";
    const SheetFrame* const sheet = sheet_of(focus());
    return sheet && sheet->on_insertion_row() ? "Insertar" : "Modificar";
}

void DocumentForm::add_editing_actions() {
    const auto in_sheet = [this](void (SheetFrame::*work)()) {
        return [this, work] {
            if (SheetFrame* sheet = sheet_of(cursor_field())) (sheet->*work)();
        };
    };
    on(command::confirm, [this] { confirm(); }).tooltip("Confirma la Información Ingresada (Alt+C)");
    on({.name = "Consultar", .picture = "prompt.bmp", .key = "F4", .rank = 10}, [this] {
        run_prompt();
    }).tooltip("Elige el Valor de una Lista (F4)");
    on({.name = "Aceptar Renglón", .key = "Ctrl+Return", .bar = Bar::none}, in_sheet(&SheetFrame::accept_row));
    on({.name = "Eliminar Renglón", .picture = "Eliminar.bmp", .key = "Ctrl+Del", .rank = 11},
       in_sheet(&SheetFrame::remove_row))
        .tooltip("Elimina el Renglón (Ctrl+Supr)");
}

void DocumentForm::start() {
    if (is_read_only()) {
        for (Field* field : fields_) field->display_only();
    } else {
        add_editing_actions();
    }
    for (SheetFrame* sheet : sheets_) sheet->show(0);
    Screen::start();
    if (first_sheet_ && !is_read_only()) first_sheet_->go_to_cell(0);
}

void DocumentForm::enter(SheetFrame& sheet) {
    if (SheetFrame* left = sheet_of(focus())) left->complete();
    validate_pending_fields(&sheet);
    // What is proposed for a new row may depend on what was typed elsewhere.
    sheet.show(sheet.current_);
    // Screen's own go_to is called, because this class's would hand the column back to the sheet's
    // go_to_row.
    Screen::go_to(**std::ranges::find_if(sheet.columns, &Field::takes_focus));
}

// To the nearest control on one side of the sheet.
void DocumentForm::leave(SheetFrame& sheet, int step) {
    Control& cell = *focus();
    // The neighbour is sought from the focus, so the focus stands on the sheet's edge column for a
    // moment. It goes back to the cell before go_to, which completes the sheet that it finds the
    // focus in.
    put_focus(step > 0 ? *sheet.columns.back() : *sheet.columns.front());
    Control& target = *neighbour(step, true);
    put_focus(cell);
    go_to(target);
}

void DocumentForm::go_to(Control& control) {
    if (SheetFrame* sheet = sheet_of(&control)) return sheet->go_to_row(sheet->current_, static_cast<Field*>(&control));
    if (!control.takes_focus()) return;
    if (SheetFrame* left = sheet_of(focus())) left->complete();
    Screen::go_to(control);
}

void DocumentForm::next() {
    SheetFrame* const sheet = sheet_of(focus());
    if (!sheet) return Screen::next();
    if (!sheet->step_forward()) leave(*sheet, 1);
}

void DocumentForm::previous() {
    SheetFrame* const sheet = sheet_of(focus());
    if (!sheet) return Screen::previous();
    if (!sheet->step_back()) leave(*sheet, -1);
}

void DocumentForm::edit(Field& field, const Handler& change) {
    if (SheetFrame* sheet = sheet_of(&field)) {
        // From a button, F4 takes the user back to the cell.
        put_focus(field);
        sheet->note_edit(field);
    } else {
        // try_emplace keeps the value held before the first edit, and later edits leave it alone.
        // It has to run before Screen::edit is given the change.
        typed_over_.try_emplace(&field, field.value());
    }
    Screen::edit(field, change);
}

void DocumentForm::confirm() {
    if (is_changed()) {
        // An exception from completing, validating or storing skips close(), so the form stays
        // open.
        for (SheetFrame* sheet : sheets_) sheet->complete();
        validate_pending_fields();
        store_();
    }
    close();
}

}  // namespace qev
