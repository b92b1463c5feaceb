// The statistics-and-census personnel panel over the payroll book's staff: its first screenful.
#include "bench.h"
#include "programs/returns.h"

namespace qev::bench {
namespace {

const Cases cases{
    {.name = "census personnel panel",
     .book = Book::payroll,
     .also_at_a_tenth = true,
     .run =
         [](Trial& trial) {
             return trial.first_screenful([&] {
                 int unused = 0;
                 wtesycpe(trial.ws, unused);
             });
         }},
};

}  // namespace
}  // namespace qev::bench
