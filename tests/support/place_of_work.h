// Where the employees of the payroll forms' tests work.
#pragma once

namespace qev {

class Database;

// Into empty tables: branch 2 "SALTO", sector 3 "VENTAS", section 5 "MOSTRADOR" and schedule 4 "OFICINA", of eight
// hours a day.
void store_place_of_work(Database& db);

}  // namespace qev
