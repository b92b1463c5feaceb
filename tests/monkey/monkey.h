// A clerk who does not know what he is doing. After each of his steps, and when he has closed everything, what must
// always hold is checked.
#pragma once

#include "monkey/rival.h"
#include "monkey/vocabulary.h"
#include "support/clerk.h"

namespace qev {

class Monkey {
public:
    // Each step is added to `diary` before it is taken.
    Monkey(TestFolder& folder, const Vocabulary& vocabulary, Dice dice, std::string& diary);

    // Opens `program` again whenever it has closed.
    void visit(const Text& program, int steps);

private:
    void step();
    void close_everything();

    void answer_box();
    void use_popup(QWidget& popup);
    void fill_field();
    void type_nonsense();
    void press_key();
    void press_button();
    void click_somewhere();
    void choose_menu_entry();
    void let_time_pass();
    void let_rival_meddle();
    void send_rival_away();

    void type(const Text& text);
    void key(const Text& name);
    void click_within(QWidget& widget);
    void supply_files();
    void note(const Text& step);
    Screen* screen() const;

    void check();
    void check_focus(const Screen& shown) const;
    void check_books();

    const Vocabulary& vocabulary_;
    Dice dice_;
    std::string& diary_;
    Rival rival_;
    Clerk clerk_;
    std::size_t files_supplied_ = 0;
    bool wrote_ = false;
    bool books_edited_by_hand_ = false;
};

}  // namespace qev
