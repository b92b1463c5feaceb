/*
 * Ties the class and folder structs to their stored tables: each definition pairs struct members
 * with column names and formats, then lists the indexes. The two tables meet in carpclase, which
 * is the key of clases and an ordinary column of folder. The compiler checks the member pointers
 * but not the quoted names, so a renamed column has to be followed by hand.
 */
#include "schema/folders.h"

namespace qev {

// carpclase has the same two-digit format in folder. Widen both together, or a new class code may
// not fit the folders that use it.
const Table<Clases> clases{
    "clases",
    140,
    {
        field(&Clases::carpclase, "carpclase", number(2)),
        field(&Clases::clasnom, "clasnom", text(30)),
        field(&Clases::claslotap, "claslotap", text(1)),
        field(&Clases::clas1stape, "clas1stape", text(1)),
        field(&Clases::clas2ndape, "clas2ndape", text(1)),
        field(&Clases::mapacod, "mapacod", number(6)),
        field(&Clases::mapades, "mapades", text(30)),
        field(&Clases::clastskap, "clastskap", text(1)),
    },
    {key(ICLASES, {&Clases::carpclase})},
};

// The key is type and number together, so number 5 under one type and number 5 under another are
// two folders. CARPCLAS gathers the folders of one class.
const Table<Folder> folder{
    "folder",
    137,
    {
        field(&Folder::carptipo, "carptipo", text(4), 616),  field(&Folder::carpnro, "carpnro", number(9), 618),
        field(&Folder::carpfch1, "carpfch1", date()),        field(&Folder::carpfch2, "carpfch2", date()),
        field(&Folder::carpfch3, "carpfch3", date()),        field(&Folder::carpfch4, "carpfch4", date()),
        field(&Folder::carpstat, "carpstat", number(2)),     field(&Folder::carpdes1, "carpdes1", text(30)),
        field(&Folder::carpdes2, "carpdes2", text(60)),      field(&Folder::carpclase, "carpclase", number(2)),
        field(&Folder::carpmone, "carpmone", number(2)),     field(&Folder::carpobs, "carpobs", text(2500)),
        field(&Folder::carpdtipo, "carpdtipo", text(6)),     field(&Folder::carpdnro, "carpdnro", number(9)),
        field(&Folder::carpdcuent, "carpdcuent", number(9)), field(&Folder::carpimp1, "carpimp1", number(14, 2)),
        field(&Folder::carpimp2, "carpimp2", number(14, 2)), field(&Folder::carpfchini, "carpfchini", date()),
        field(&Folder::carpultlin, "carpultlin", number(5)),
    },
    {
        key(CARP, {&Folder::carptipo, &Folder::carpnro}),
        tag(CARPCLAS, {&Folder::carpclase}),
    },
};

}  // namespace qev
