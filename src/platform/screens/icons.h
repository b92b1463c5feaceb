// The icons of buttons and menu options, by the picture names that resources/icons.txt maps.
#pragma once

#include <map>

#include <QIcon>

#include "platform/core/text.h"

namespace qev {

// "Agregar.bmp", "agregar" and "AGREGAR.BMP" are one picture. An unknown one gives the plain program icon.
QIcon icon_for(const Text& picture);

// Picture names, in small letters and without extension, and the names of their icons.
const std::map<Text, Text>& icon_names();

}  // namespace qev
