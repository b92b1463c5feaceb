/*
 * Reads users for lists in three ways: a map of names by code, the active users, and the filters
 * of a list panel. The map is a snapshot, so later changes show only once a new one is built.
 */
#include "admin/users/user_directory.h"

namespace qev {

UserNames::UserNames(Database& db) {
    for (const Usuari& user : db.walk(usuari)) names_[user.usuacod] = user.usuanom;
}

Text UserNames::of(int user) const {
    const auto found = names_.find(user);
    return found == names_.end() ? Text{} : found->second;
}

std::vector<Usuari> active_users(Database& db) {
    return db.walk(usuari).where(&Usuari::usuanom, Is::different, "").where(&Usuari::usuafecbaj, Date{}).all();
}

void filter_users(ListPanel<Usuari>& list, Text name_label) {
    list.filter_by_code_and_name(usuari, &Usuari::usuacod, &Usuari::usuanom, "Código >=", std::move(name_label));
    Text& state = list.variable<Text>("A");
    list.choice(state, "", {{"A", "Activos"}, {"B", "Bajas"}, {"T", "Todos"}}).same_line();
    // Compares with the state to be left out. With "A", a retired user gives "A" and is dropped,
    // while an active one gives "B" and stays; "T" equals neither, so both pass.
    list.only([&state](const Usuari& user) { return state != (user.usuafecbaj.is_empty() ? "B" : "A"); });
}

}  // namespace qev
