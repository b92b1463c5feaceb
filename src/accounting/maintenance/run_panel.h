// A parameter panel that starts a run over the journal, and records it in the audit trail.
#pragma once

#include "platform/screens/parameter_panel.h"

namespace qev {

class RunPanel : public ParameterPanel {
public:
    RunPanel(Workstation& ws, ScreenOptions options);

    // A period without tooltips.
    void dates(Date& from, Date& to);

    // `work` and its audit line, both or neither.
    void audited(const Text& event, const Handler& work);

    const Text& user_name() const { return user_name_; }

private:
    int user_ = 0;
    Text user_name_;
};

// As audit lines write a period.
Text audit_period(Date from, Date to, const char* between = "-");

// The lock date as it is when a panel opens.
Date read_lock_date(Workstation& ws);

inline constexpr char month_is_locked[] = "Verificar Fecha de Bloqueo de Ingreso de Datos";

}  // namespace qev
