// The bot's basket routes. A basket collects a chain of same-coloured pieces that runs diagonally
// from one of its diagonal neighbours; each such neighbour roots a tree of every simple diagonal
// chain of its colour, grown depth first in the board's diagonal order, and the tree remembers the
// first node made at its greatest depth. The bot plays the deepest route through the basket
// gesture when it is long enough.
#include "tools/bot/Match3Bot.h"

#include "board/GameField.h"
#include "match3/baskets/BasketData.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <span>

namespace Match3 {
namespace {

constexpr int kLastColour = 6;  // piece types 0 to 6 are the ordinary colours
constexpr int kDiagonals = 4;

}  // namespace

Match3Bot::JewelTree::JewelTree(BasketStep* basket, int itr, JewelTree* parent, int depth)
    : Depth(depth), Basket(basket), ThisJewelItr(itr), Parent(parent) {
    ++basket->nodes;
    if (depth > basket->MaxDepth) {
        basket->MaxDepth = depth;
        basket->MaxDepthNode = this;
    }
}

Match3Bot::JewelTree* Match3Bot::JewelTree::AddChild(int itr) {
    const bool known = std::any_of(Childs.begin(), Childs.end(), [itr](const std::unique_ptr<JewelTree>& child) {
        return child->ThisJewelItr == itr;
    });
    if (known || IsRouteContainsItr(itr)) return nullptr;
    Childs.push_back(std::make_unique<JewelTree>(Basket, itr, this, Depth + 1));
    return Childs.back().get();
}

std::vector<int> Match3Bot::JewelTree::ConstuctRoute() const {
    std::vector<int> route;
    for (const JewelTree* node = this; node; node = node->Parent) route.push_back(node->ThisJewelItr);
    std::reverse(route.begin(), route.end());
    return route;
}

bool Match3Bot::JewelTree::IsRouteContainsItr(int itr) const {
    for (const JewelTree* node = this; node; node = node->Parent) {
        if (node->ThisJewelItr == itr) return true;
    }
    return false;
}

Match3Bot::BasketStep::BasketStep(int basketItr, int jewelType, int rootItr)
    : BasketItr(basketItr), JewelType(jewelType), Tree(std::make_unique<JewelTree>(this, rootItr, nullptr, 0)) {}

bool Match3Bot::CanBeJewelTree(int itr) const {
    const Field& field = *gf->field;
    const Jewel* piece = gf->GetJewel(itr);
    if (!piece || piece->isActiveBomb || piece->isBonus() || piece->isDestroy) return false;
    if (field.IsHidden(itr) || field.IsLock(itr) || !field.CanUseCell(itr)) return false;
    const int type = field.GetType(itr);
    return type >= 0 && type <= kLastColour;
}

void Match3Bot::CollectBaskets() {
    const Field& field = *gf->field;
    std::vector<int> baskets;
    for (int basket : field.GetIndexesByFlag(CellFlag::Basket, baskets)) {
        // The field hands out one shared list of diagonals: copy it before asking again.
        const std::vector<int> diagonals = field.GetDiagonals(basket);
        for (int root : diagonals) {
            if (!CanBeJewelTree(root)) continue;
            basketSteps.push_back(std::make_unique<BasketStep>(basket, field.GetType(root), root));
        }
    }
}

void Match3Bot::PopulateBaskets() {
    for (const std::unique_ptr<BasketStep>& step : basketSteps) PopulateTree(*step, *step->Tree);
}

void Match3Bot::PopulateTree(BasketStep& step, JewelTree& tree) {
    const Field& field = *gf->field;
    // The field hands out one shared list of diagonals, which the walk below asks for again.
    int diagonals[kDiagonals];
    int count = 0;
    for (int d : field.GetDiagonals(tree.ThisJewelItr)) diagonals[count++] = d;
    for (int d : std::span(diagonals, static_cast<std::size_t>(count))) {
        if (step.nodes >= kRouteNodeBudget) return;
        if (!CanBeJewelTree(d) || field.GetType(d) != step.JewelType) continue;
        if (JewelTree* child = tree.AddChild(d)) PopulateTree(step, *child);
    }
}

bool Match3Bot::PlayBasketRoute() {
    CollectBaskets();
    PopulateBaskets();
    const BasketStep* chosenStep = nullptr;
    const JewelTree* chosen = nullptr;
    for (const std::unique_ptr<BasketStep>& step : basketSteps) {
        const int threshold = chosen ? chosen->Depth : minimalBasketDepth - 1;
        if (step->MaxDepth > threshold) {
            chosen = step->MaxDepthNode;
            chosenStep = step.get();
        }
    }
    if (!chosen) return false;
    BasketData::Reset();
    BasketData::Select(chosenStep->BasketItr);
    BasketData::JewelType = chosenStep->JewelType;
    BasketData::ItrWayPoints = chosen->ConstuctRoute();
    gf->ExecuteBasket();
    return true;
}

}  // namespace Match3
