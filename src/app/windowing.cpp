#include "app/windowing.h"

#include <QtGlobal>

namespace qev {

Text choose_platform(std::vector<char*>& arguments) {
    static char option[] = "-platform";
    static char x[] = "xcb";
    const Text named = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (named.isEmpty() && !qEnvironmentVariableIsEmpty("DISPLAY")) arguments.insert(arguments.end(), {option, x});
    return named;
}

Text cannot_open_windows(const Text& named) {
    if (!named.isEmpty())
        return "QEV no puede abrir sus ventanas en la plataforma " + named +
               ", que nombra QT_QPA_PLATFORM; sobre un escritorio X, deje esa variable sin definir.";
    // A DISPLAY left from another session, or another user's, names a desktop that is gone or is not this user's.
    if (const Text display = qEnvironmentVariable("DISPLAY"); !display.isEmpty())
        return "QEV no puede abrir sus ventanas en el escritorio X " + display +
               ", que nombra DISPLAY. Inicie QEV desde la sesión gráfica en que trabaja, por su menú o una terminal "
               "de ella, donde DISPLAY nombra su escritorio, o dé a DISPLAY el valor que tiene allí.";
    return "QEV no puede abrir sus ventanas en este escritorio.";
}

}  // namespace qev
