// The home screen's pictures: the daily activity's pots, the tab backgrounds and the shop tab,
// round badge icons (help, back, mail, privacy, terms, record, language, debris), and the
// decoration (sunburst, light sweep, ribbon, panels drawn at the size they are shown).
#pragma once

#include <filesystem>

namespace spritegen {

void writeHomeArt(const std::filesystem::path& dir);

}  // namespace spritegen
