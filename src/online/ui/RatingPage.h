#pragma once
// What the social layer asks of the map's rating page without knowing its screens: a log-out
// closes the page and returns to the home tab.

namespace tartlet {

/// Hides the map's rating page when it shows, and selects the home tab; nothing off the map.
void HideRatingPage();

}  // namespace tartlet
