#include "support/test_station.h"

#include "app/bindings.h"

namespace qev {

TestStation::TestStation(Ui* other_ui) : TestStation{nullptr, "PUESTO1", other_ui} {}

TestStation::TestStation(TestFolder& shared, const Text& name, Ui* other_ui) : TestStation{&shared, name, other_ui} {}

TestStation::TestStation(TestFolder* shared, const Text& name, Ui* other_ui)
    : own_folder_{shared ? nullptr : std::make_unique<TestFolder>()},
      folder{shared ? *shared : *own_folder_},
      settings{folder.path()},
      programs{all_programs()},
      db{other_ui ? *other_ui : ui},
      ws{name, db, other_ui ? *other_ui : ui, printer, clock, settings, programs} {
    folder.open(db);
}

}  // namespace qev
