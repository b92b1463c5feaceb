#include "platform/core/scratch_file.h"

#include "support/test_folder.h"

namespace qev {
namespace {

// What was set aside comes back by where it stands, however it was appended; what was never written is refused.
TEST(ScratchFile, GivesBackWhatWasAppendedByWhereItStands) {
    ScratchFile scratch{"sin lugar", "sin lectura"};
    EXPECT_EQ(scratch.append("abc"), 0);
    const QByteArray large(200'000, 'x');
    EXPECT_EQ(scratch.append(large), 3);
    EXPECT_EQ(scratch.append("z"), 200'003);
    EXPECT_EQ(scratch.size(), 200'004);
    EXPECT_EQ(scratch.read(1, 3), "bcx");
    EXPECT_EQ(scratch.read(3, 200'000), large);
    EXPECT_EQ(scratch.read(200'003, 1), "z");
    EXPECT_EQ(failure_of([&] { scratch.read(200'003, 2); }), "sin lectura");
    EXPECT_EQ(failure_of([&] { ScratchFile{"a", "b"}.read(0, 1); }), "b");
}

}  // namespace
}  // namespace qev
