// A message box, with its buttons in Spanish.
#pragma once

#include "platform/core/ui.h"
#include "platform/screens/widgets/window.h"

class QPushButton;

namespace qev {

class MessageWindow final : public Window {
public:
    MessageWindow(Desktop& desktop, MessageBox box);

    const MessageBox& box() const { return box_; }
    // Call it only once is_done() is true: until then answer_ is empty and there is nothing to
    // dereference.
    Answer answer() const { return *answer_; }

    bool is_done() const override { return answer_.has_value(); }
    void request_close() override;
    bool handle_key(QKeyEvent& key) override;
    void activated() override;

private:
    void select(std::size_t button);

    MessageBox box_;
    // In the order of box_.buttons. The widgets belong to their Qt parent, not to this vector.
    std::vector<QPushButton*> buttons_;
    std::size_t selected_ = 0;
    std::optional<Answer> answer_;
};

}  // namespace qev
