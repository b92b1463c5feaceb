// The spool between the thread that reads a result and the one that uses its rows.
#include "platform/tables/engine/row_spool.h"

#include <gmock/gmock.h>
#include <thread>

namespace qev::engine {
namespace {

// Results of different widths follow one another, each row read as wide as it was put, while it is being filled.
TEST(RowSpool, RowsReadAsWideAsTheirResultWhileTheSpoolFills) {
    RowSpool spool;
    std::thread filling{[&] {
        for (int width : {1, 3, 2}) {
            spool.set_columns(width);
            for (int row = 0; row < 5000; ++row) {
                for (int cell = 0; cell < width; ++cell) spool.put_integer(width * 10 + cell);
                spool.end_row();
            }
        }
        spool.flush();
        spool.close();
    }};
    std::vector<QVariant> cells;
    std::vector<std::vector<qint64>> rows;
    while (spool.next(cells, [] {})) {
        rows.emplace_back();
        for (const QVariant& cell : cells) rows.back().push_back(cell.toLongLong());
    }
    filling.join();
    ASSERT_EQ(rows.size(), 15000U);
    EXPECT_THAT(rows.front(), testing::ElementsAre(10));
    EXPECT_THAT(rows[5000], testing::ElementsAre(30, 31, 32));
    EXPECT_THAT(rows.back(), testing::ElementsAre(20, 21));
}

}  // namespace
}  // namespace qev::engine
