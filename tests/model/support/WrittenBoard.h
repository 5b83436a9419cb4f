#pragma once
// A board written out by hand, line by line in the level sheets' cell codes.
#include <initializer_list>

#include "model/levels/CellCode.h"
#include "model/levels/Grid.h"

inline Grid<model::Cell> WrittenBoard(std::initializer_list<std::initializer_list<const char*>> lines) {
    Grid<model::Cell> grid(static_cast<int>(lines.size()), static_cast<int>(lines.begin()->size()));
    int l = 0;
    for (const auto& line : lines) {
        int c = 0;
        for (const char* word : line) grid.at(l, c++) = *ParseCellCode(word);
        ++l;
    }
    return grid;
}
