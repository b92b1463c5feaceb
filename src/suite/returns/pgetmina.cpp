// The minimum wage, as qev.ini gives it under [remuneraciones] salario_minimo; 0 when it is blank.
#include "platform/core/decimal.h"
#include "platform/core/workstation.h"

namespace qev::suite {

void pgetmina(Workstation& ws, Decimal& amount) {
    const Text setting = ws.settings.value("remuneraciones/salario_minimo").trimmed();
    if (setting.isEmpty()) {
        amount = Decimal::from_units(0, 2);
        return;
    }
    // In cents, as every amount of the payroll.
    std::optional<Decimal> wage = Decimal::parse(setting);
    if (wage) wage = wage->exactly(2);
    require(wage && *wage >= 0, "Salario mínimo no válido en qev.ini: " + setting);
    amount = *wage;
}

}  // namespace qev::suite
