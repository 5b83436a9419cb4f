#pragma once
// The level select: a tab for the game's own levels, a cell each ("LevelCell_N", N from 1),
// and a tab for each level pack, whose levels show a page of cells at a time ("PackCell_K",
// K the place on the page from 1) with arrows to the other pages. Cleared levels show their
// best stars and can be played again; the level due is open; the rest are locked (a pack's
// levels all, until the game's own are cleared). Choosing a level leaves the puzzle in play
// without a cost (nothing was rolled: undo could bring it back to its start as well) and
// builds the chosen one; a pack's level makes that pack the one played on. The cells are
// made when the level select first opens: most games never open it.
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"

class LevelSelectScript : public platform::Behaviour {
public:
    // Cells on one page of a pack.
    static constexpr int kPageCells = 30;

    // Opens on the tab and page of the level being played.
    void ShowWhereThePlayerIs();
    // A tab: -1 for the game's own levels, else a pack; its page holding the pack's level due.
    void ShowTab(std::int32_t tab);
    // Another page of the pack shown, by `step` pages.
    void TurnPage(std::int32_t step);
    // Shows every cell as the store holds it now.
    void Refresh();
    // Plays the level with that index of the level table.
    void Choose(std::int32_t level);

    std::int32_t Tab() const { return tab_; }
    std::int32_t Page() const { return page_; }

private:
    // The best stars of the page's levels (the 29, or the pack's) out of all they hold.
    std::string StarTotal() const;
    void MakeCells();
    void ShowCell(platform::GameObject& cell, std::int32_t index, std::int32_t number);
    bool made_ = false;
    std::int32_t tab_ = -1;
    std::int32_t page_ = 0;
};
