// The coded values of the absence codes, with the wording that the screens and listings show.
#pragma once

#include <vector>

#include "platform/screens/field.h"

namespace qev::own {

inline const std::vector<Choice> absence_kinds{{"C", "Falta con aviso horario"},
                                               {"J", "Falta con aviso jornada"},
                                               {"S", "Falta sin aviso"},
                                               {"E", "Seguro de enfermedad"},
                                               {"A", "Seguro de accidente"},
                                               {"Z", "Sumario"},
                                               {"X", "Sanción"},
                                               {"I", "Subsidio por desempleo"}};
inline const std::vector<Choice> discount_kinds{
    {"N", "No descuenta"}, {"S", "Del sueldo"}, {"C", "De horas a compensar"}};

// The wording of a letter in its list; blank for a letter outside it.
Text wording_of(const std::vector<Choice>& choices, const Text& letter);

}  // namespace qev::own
