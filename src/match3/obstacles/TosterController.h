#pragma once
// Toasters: 2 x 2 blocks of Toster cells, each with one animated view (TosterItem) and a hit
// counter of three hits a cycle for two cycles, so six hits in all. The level build finds the
// blocks (GenerateTosters); the cell-damage rules hit a toaster on the same hits that damage a
// pizza (MatchToster): one on its own cells, one from a neighbouring match. The sixth hit removes
// the Toster layer of its four cells.
//
// One component on the board object; it reads the board view of the running rules engine, and
// the toaster views hang under the board like its tiles.

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameField;
class TosterItem;

class TosterController : public tartlet::Component {
public:
    /// Hits of one cycle, and the cycles after the first.
    static constexpr int kStepsPerCycle = 3;
    static constexpr int kExtraCycles = 1;

    struct Toster {
        std::vector<int> itrs;
        tartlet::Ref<TosterItem> tosterItem;
        int step = -1;      // hits left in this cycle
        int quantity = -1;  // cycles left after this one
    };

    static void Describe(tartlet::Schema<TosterController>& schema);
    static inline tartlet::Ref<TosterController> inst;

    /// Finds the toasters of the built level and gives each its view.
    void GenerateTosters();
    /// The 2 x 2 block from the cell; true when all four carry Toster.
    bool TryGetQuad(int itr, std::vector<int>& itrs) const;
    /// One hit on the toaster covering the cell; nothing when none does.
    void MatchToster(int itr);
    static std::string PlayAnim(int step);
    void DestroyToster(int itr);
    void Test() { MatchToster(5); }
    /// The toaster covering the cell, or none.
    const Toster* Find(int itr) const;

    GameField* gf() const;
    void gf(GameField* board) { _gf = board; }
    const std::map<int, std::shared_ptr<Toster>>& tosters() const { return _tosters; }

protected:
    void OnCreated() override { inst = this; }
    void OnStarted() override;

private:
    tartlet::Ref<GameField> _gf;
    std::map<int, std::shared_ptr<Toster>> _tosters;  // every cell of a toaster maps to its record
};
