#include "match3/view/UISammaryPanel.h"

void UISammaryPanel::SendStatistic() {
    // TODO: the two booster reports, with the result summary of the level screens.
}
