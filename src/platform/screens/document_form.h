// A document form edits a whole document in memory, header fields and sheets of rows, and hands it over at once when
// the user confirms. Until then nothing is written.
//
//   DocumentForm form{ws, {.id = "WPedido", .caption = "Pedido"}};
//   form.field(order.day, "Fecha");
//   auto& items = form.sheet(order.items);
//   items.column(&Item::quantity, "Cantidad").required("Falta la cantidad");
//   form.stores([&] { store(order); });
//   form.run();
#pragma once

#include "platform/screens/sheet.h"

namespace qev {

class DocumentForm : public Screen {
public:
    DocumentForm(Workstation& ws, ScreenOptions options);

    // Declare its columns next.
    template <class Row>
    Sheet<Row>& sheet(std::vector<Row>& rows) {
        Sheet<Row>& added = add<Sheet<Row>>(*this, rows);
        sheets_.push_back(&added);
        return added;
    }

    // What Confirmar does with a document that was changed and is valid; the form closes unless it throws. A form that
    // stores nothing is read-only.
    void stores(Handler store) { store_ = std::move(store); }
    // The focus otherwise starts in the first field.
    void starts_in(SheetFrame& sheet) { first_sheet_ = &sheet; }

    bool is_changed() const;

    void next() override;
    void previous() override;
    void go_to(Control& control) override;
    void edit(Field& field, const Handler& change) override;
    bool is_read_only() const override { return !store_; }
    Text mode_text() const override;

protected:
    void declared(Field& field) override { fields_.push_back(&field); }
    void start() override;

private:
    friend class SheetFrame;

    // Null for anything but a column.
    static SheetFrame* sheet_of(const Control* control);
    void add_editing_actions();
    void enter(SheetFrame& sheet);
    void leave(SheetFrame& sheet, int step);
    void confirm();

    std::vector<SheetFrame*> sheets_;
    std::vector<Field*> fields_;
    std::map<const Field*, Value> typed_over_;  // what the header's edited fields held at first
    SheetFrame* first_sheet_ = nullptr;
    Handler store_;
};

}  // namespace qev
