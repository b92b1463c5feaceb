// Finds the picture of a premises: local7.jpg or local7.png, for premises 7, in the folder of pictures.
#include <QFileInfo>

#include "masters/premises/pictures.h"
#include "platform/core/workstation.h"

namespace qev::suite {

void pbscofs(Workstation& ws, int premises, const Text& /*name*/, Text& picture) {
    picture.clear();
    for (const char* extension : {"png", "jpg"}) {
        const Text candidate = Text{"local%1.%2"}.arg(premises).arg(extension);
        if (QFileInfo{picture_path(ws.settings, candidate)}.isFile()) picture = candidate;
    }
}

}  // namespace qev::suite
