// The view of a folder, and the test of whether one may be used on a date.
#include "schema/folders.h"

#include "platform/screens/transaction_form.h"

namespace qev::suite {

void wvercarp(Workstation& ws, Text& type, int& number) {
    TransactionForm form{ws, {.id = "WVerCarp", .caption = "Carpeta", .help_topic = 51, .header = Header::company}};
    auto& top = form.record(folder, "DSP");
    top.key(&Folder::carptipo, "Tipo").fixed(type);
    top.key(&Folder::carpnro, "Número").fixed(number);
    top.field(&Folder::carpdes1, "Descripción");
    top.field(&Folder::carpdes2, "");
    top.field(&Folder::carpstat, "Estado");
    form.run();
}

// Nothing here says when a folder is closed, so none is.
void pcarpest(Workstation& /*ws*/, Text& /*type*/, int& /*number*/, Date& /*date*/, int& closed) {
    closed = 0;
}

}  // namespace qev::suite
