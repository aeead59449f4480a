// The board view's use of a basket: releasing a drawn path runs the selected basket.
#include "board/GameField.h"

#include "match3/baskets/BasketData.h"
#include "match3/logic/Match3Logic.h"

void GameField::ExecuteBasket() {
    if (!BasketData::IsSelected() || BasketData::Executing) return;
    // The run's points show at the basket.
    if (m3Logic) m3Logic->StartScoreFunnel(BasketData::SelectedBasket);
    OnDestroyTile(BasketData::SelectedBasket, CellFlag::Basket, false, false);
    if (m3Logic) m3Logic->StopScoreFunnel();
}
