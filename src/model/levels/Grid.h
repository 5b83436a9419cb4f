#pragma once
// A rectangular grid of cells addressed [line][column], line 0 at the top, column 0 at the
// left. Copies share their cells, like an array reference: the level table and every record
// handed out for a level read and write the same cells.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

template <class T>
class Grid {
public:
    Grid() : cells_(std::make_shared<std::vector<T>>()) {}
    Grid(int lines, int columns)
        : lines_(lines < 0 ? 0 : lines),
          columns_(columns < 0 ? 0 : columns),
          cells_(std::make_shared<std::vector<T>>(static_cast<std::size_t>(lines_) * columns_)) {}

    int Lines() const { return lines_; }
    int Columns() const { return columns_; }
    bool Contains(int line, int column) const {
        return line >= 0 && line < lines_ && column >= 0 && column < columns_;
    }

    // Throws std::out_of_range for a cell outside the grid.
    T& at(int line, int column) { return (*cells_)[Index(line, column)]; }
    const T& at(int line, int column) const { return (*cells_)[Index(line, column)]; }

    // True when both refer to the very same cells.
    bool SharesCellsWith(const Grid& other) const { return cells_ == other.cells_; }

private:
    std::size_t Index(int line, int column) const {
        if (!Contains(line, column)) throw std::out_of_range("grid cell outside the board");
        return static_cast<std::size_t>(line) * columns_ + column;
    }

    int lines_ = 0;
    int columns_ = 0;
    std::shared_ptr<std::vector<T>> cells_;
};
