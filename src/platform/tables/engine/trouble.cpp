/*
 * Turns a classified trouble into the exception that leaves the engine. Busy, a duplicate key and
 * a read-only database have types of their own, which a caller can catch; the other kinds end in a
 * refusal with a message for the user. A kind without a message of its own goes on to the general
 * one at the end.
 */
#include "platform/tables/engine/trouble.h"

#include <QRegularExpression>

#include "platform/tables/database.h"

namespace qev::engine {

void raise(Trouble trouble, const Text& detail, bool typed) {
    switch (trouble) {
    case Trouble::busy: throw Busy{};
    case Trouble::duplicate: throw DuplicateKey{};
    case Trouble::too_wide:
        // The column's name is cut out of the constraint's: from width_of_price the group captures
        // price. A detail without such a name ends in the general message.
        if (const auto check = QRegularExpression{Text{width_check_prefix} + "(\\w+)"}.match(detail); check.hasMatch())
            refuse_too_wide(check.captured(1));
        break;
    case Trouble::overflow: refuse("El resultado de un cálculo es demasiado grande. La operación no se realizó.");
    case Trouble::disk_full: refuse("No queda espacio en el disco. La operación no se realizó.");
    case Trouble::read_only: throw ReadOnly{};
    case Trouble::damaged: refuse("La base de datos está dañada. Es necesario restaurar un respaldo.");
    case Trouble::input_output: refuse("No se pudo leer o escribir en el disco. La operación no se realizó.");
    case Trouble::lost:
        refuse("Se perdió la conexión con el servidor. Vuelva a iniciar el programa y verifique su última operación.");
    case Trouble::stalled:
        refuse(
            "Este puesto se detuvo en medio de una grabación, y el servidor la dejó sin hacer: no se grabó nada de "
            "ella. Vuelva a iniciar el programa.");
    case Trouble::several: refuse("Ingrese una sola sentencia");
    case Trouble::other: break;
    }
    const Text said = "Error en la base de datos. La operación no se realizó.";
    if (typed) refuse(said + '\n' + detail);
    refuse(said, "Error en la base de datos: " + detail);
}

void refuse_too_wide(const Text& column) {
    refuse("El valor no cabe en el campo " + column);
}

}  // namespace qev::engine
