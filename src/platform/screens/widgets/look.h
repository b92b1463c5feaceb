// The colours, fonts and language of every widget.
#pragma once

namespace qev {

void apply_look();

}  // namespace qev
