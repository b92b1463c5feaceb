/*
 * Types through a whole document form as a clerk would and checks where the focus goes, what the
 * rows show and what is stored. Each test fills the fixture's customer and items if it needs to,
 * then opens a form bound to them, which stays up while the test types and ends on confirming or
 * on Esc. The rules set on the columns in open() decide the outcomes, so a change there alters
 * what several tests expect.
 */
#include "platform/screens/document_form.h"

#include "support/screen_words.h"
#include "support/testing.h"

namespace qev {
namespace {

struct Item {
    int code = 0;
    Text wrapped;
    int boxes = 0;
    int quantity = 0;
    int price = 0;
};

struct Remark {
    Text words;
};

// An order: a customer, items and remarks. Only a wrapped item has boxes, and a quantity proposes a price.
class DocumentFormTest : public testing::Test {
protected:
    Clerk& open(bool editable = true) {
        // The flag is captured by value, as this function returns while the form is still open.
        return clerk.run([this, editable] {
            DocumentForm form{clerk.ws, {.id = "Order", .caption = "Pedido"}};
            form.field(customer, "Cliente", text(10)).required("Falta el cliente");
            auto& sheet = form.sheet(items);
            // One reference stands for whichever row is current: the rules below read and write
            // it, and the prompt's 42 ends in the row being edited.
            Item& item = sheet.row();
            sheet.column(&Item::code, "Código", number(3)).between(1, 99, "Código malo").prompt([&] {
                item.code = 42;
            });
            sheet.column(&Item::wrapped, "Envuelto", text(1)).capitals();
            sheet.column(&Item::boxes, "Cajas", number(3)).enabled_if([&] { return item.wrapped == "S"; });
            Field& quantity = sheet.column(&Item::quantity, "Cantidad", number(3)).required("Falta la cantidad");
            sheet.column(&Item::price, "Precio", number(5));
            // A new row starts with the quantity of the last one; the first has none to copy, and
            // back() on an empty list would be undefined.
            sheet.on_new([&] { item.quantity = items.empty() ? 0 : items.back().quantity; });
            // The price is only proposed: the clerk may type another over it, as the 7 in the
            // second row of the first test.
            sheet.on_change(quantity, [&] { item.price = item.quantity * 10; });
            sheet.before_removal([&] { require(item.code != 13, "No se puede"); });
            form.sheet(remarks).column(&Remark::words, "Nota", text(20));
            // A form given nothing to store with is one for browsing.
            if (editable) {
                form.stores([&] {
                    // The refusal comes before the count, so a rejected document is not counted as
                    // stored.
                    require(customer != "moroso", "Rechazado");
                    ++stored;
                });
            }
            form.run();
        });
    }

    Text customer = "ana";
    std::vector<Item> items;
    std::vector<Remark> remarks;
    int stored = 0;
    // Declared last and so destroyed first, while the data that an open form refers to still
    // exist.
    Clerk clerk;
};

TEST_F(DocumentFormTest, EnterAloneWalksTheWholeDocument) {
    // Enter goes from customer to code to wrapped, and skips the boxes because the row is not
    // wrapped.
    open().type("\n1\n\n");
    EXPECT_EQ(clerk.focus(), "Cantidad");
    clerk.type("3\n\n2\ns\n");
    EXPECT_EQ(clerk.focus(), "Cajas");
    clerk.type("4\n\n7\n");
    EXPECT_EQ(clerk.mode(), "Insertar");
    // Enter on the untouched new row leaves the items for the remarks, and on the blank remark
    // goes on to the confirm button. The blank row seen at the end is not among the items.
    clerk.type("\nurgente\n\n");
    EXPECT_EQ(clerk.rows(), (Rows{{"1", "", "", "3", "30"}, {"2", "S", "4", "3", "7"}, {"", "", "", "", ""}}));
    EXPECT_EQ(clerk.focus(), "Confirmar");
    clerk.enter();
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(remarks.at(0).words, "urgente");
}

TEST_F(DocumentFormTest, ATouchedRowCannotBeLeftUntilItIsValid) {
    items = {{1, "", 0, 0, 5}};
    open().tab().key("Down").key("Up").key("Down").type("100");  // the first row is wrong too, but untouched
    for (const char* way_out : {"Tab", "Up", "Down", "Ctrl+Return", "Alt+C"}) {
        clerk.key(way_out).expect_error("Código malo");
        EXPECT_EQ(clerk.focus(), "Código") << way_out;
    }
    // F4 mends the code with 42, and the next rule then stops the way out: the quantity copied
    // from the first row is 0, which counts as missing.
    clerk.key("F4").click("Cliente").expect_error("Falta la cantidad");
    EXPECT_EQ(clerk.focus(), "Cantidad");
    clerk.type("2").confirm();
    EXPECT_EQ(items.at(1).code, 42);
    EXPECT_EQ(items.at(1).price, 20);
}

TEST_F(DocumentFormTest, ArrowsKeepTheColumnAndOnlyAChangeHasConsequences) {
    items = {{1, "", 0, 2, 99}, {2, "", 0, 5, 99}, {3, "", 0, 7, 99}};
    // The third row is given the 7 it already had, so its price stays 99, while 5 and 6 make 50
    // and 60. The last Down opens a new row with the quantity copied, which proposes no price
    // either.
    open().click_cell(0, 3).type("5").key("Down").type("6").key("Down").type("7").key("Down");
    EXPECT_EQ(clerk.column(3), (Clerk::Row{"5", "6", "7", "7"}));
    EXPECT_EQ(clerk.column(4), (Clerk::Row{"50", "60", "99", ""}));
    EXPECT_EQ(clerk.focus(), "Código");
    // The new row, still untouched, is left backwards without complaint.
    clerk.back_tab();
    EXPECT_EQ(clerk.focus(), "Precio");
    EXPECT_EQ(clerk.current_row(), 2);
    clerk.click_cell(0, 0).back_tab();
    EXPECT_EQ(clerk.focus(), "Cliente");
}

TEST_F(DocumentFormTest, RowsAreRemovedUnlessRefused) {
    items = {{1, "", 0, 1, 1}, {13, "", 0, 1, 1}};
    open().tab().press("Eliminar Renglón").key("Ctrl+Del").expect_error("No se puede");
    // Code 500 is out of range, yet the row can be removed: removal asks only its own rule, not
    // those of the columns.
    clerk.key("Down").type("500").key("Ctrl+Del");
    EXPECT_EQ(clerk.column(0), (Clerk::Row{"13", ""}));
    clerk.confirm();
    EXPECT_EQ(stored, 1);
}

TEST_F(DocumentFormTest, OnlyChangesAreStoredOrAskedAbout) {
    items = {{1, "", 0, 1, 1}};
    // Moving about changes nothing, so Esc asks no question and confirming closes the form without
    // storing.
    open().tab(7).esc();
    open().confirm();
    EXPECT_EQ(clerk.caption(), "");

    open().tab().type("2").esc().expect_question("Descarta modificaciones (S/N)").yes();
    open().key("Del").confirm().expect_error("Falta el cliente");
    clerk.type("moroso").confirm().expect_error("Rechazado");
    clerk.esc().expect_question("Descarta modificaciones (S/N)").no();
    EXPECT_EQ(clerk.caption(), "Pedido");
    clerk.esc().yes();
    EXPECT_EQ(stored, 0);
}

TEST_F(DocumentFormTest, AFormThatStoresNothingIsOnlyBrowsed) {
    items = {{1, "", 0, 1, 1}, {2, "", 0, 1, 1}};
    // Typing and removing have no effect, and Down stops at the second row instead of opening a
    // new one.
    open(false).type("9").key("Ctrl+Del").key("Down", 3).tab().key("Down");
    EXPECT_EQ(clerk.column(0), (Clerk::Row{"1", "2"}));
    EXPECT_EQ(clerk.current_row(), 1);
    EXPECT_EQ(clerk.mode(), "Visualizar");
    EXPECT_FALSE(clerk.sees("Confirmar"));
    clerk.esc();
    EXPECT_EQ(clerk.caption(), "");
}

}  // namespace
}  // namespace qev
