// Boards read from small pictures and written as them.
#include "tests/model/pictures.h"

#include <stdexcept>

namespace {
bool isFloorLine(const std::string& line) {
    // find_first_not_of gives npos for an empty string too, so without the first test an empty
    // line would count as a floor line.
    return !line.empty() && line.find_first_not_of('-') == std::string::npos;
}

Cell cellFrom(char c) {
    if (c == '.') return Cell{0, 0};
    if (c >= '0' && c <= '9') return Cell{c - '0', 0};
    throw std::invalid_argument(std::string("not a cell in a picture: ") + c);
}

std::vector<Cell> rowFrom(const std::string& line, std::size_t cols) {
    if (line.size() != cols) throw std::invalid_argument("ragged picture: " + line);
    std::vector<Cell> row;
    for (char c : line) row.push_back(cellFrom(c));
    return row;
}
}  // namespace

Board boardFrom(const Picture& picture) {
    if (picture.empty()) throw std::invalid_argument("empty picture");
    const std::size_t cols = picture.front().size();
    Board board;
    std::size_t i = 0;
    // Stops with i on the floor line, or at the end if there is none. For "12", "--", "3." it
    // stops at i = 1, and 1 + 2 == 3 accepts the one row after it.
    for (; i < picture.size() && !isFloorLine(picture[i]); ++i)
        board.cells.push_back(rowFrom(picture[i], cols));
    // Counted before the overflow row is added, so cells holds rows + 1 rows and cells[rows] is
    // the overflow row.
    board.rows = static_cast<int>(board.cells.size());
    board.cols = static_cast<int>(cols);
    if (i == picture.size()) {
        board.cells.emplace_back(cols);
    } else if (i + 2 == picture.size()) {
        board.cells.push_back(rowFrom(picture[i + 1], cols));
    } else {
        throw std::invalid_argument("a floor line must be followed by exactly one row");
    }
    board.left = 0.0;
    board.right = board.cols * CELL_SIZE;
    board.bottom = CELL_SIZE;
    // The grid's rows lie above bottom, which is itself one cell up: 2 rows give bottom 20 and top
    // 60.
    board.top = (board.rows + 1) * CELL_SIZE;
    return board;
}

Picture pictureOf(const Board& board) {
    Picture picture;
    for (int r = 0; r <= board.rows; ++r) {
        if (r == board.rows) picture.push_back(std::string(board.cols, '-'));
        std::string line;
        // Only the colour is written, so a cell's other field is lost in a picture.
        for (const Cell& cell : board.cells[r])
            line += cell.colour == 0 ? '.' : static_cast<char>('0' + cell.colour);
        picture.push_back(line);
    }
    return picture;
}

void setCells(Board& board, const Picture& picture) {
    for (auto& row : board.cells)
        for (Cell& cell : row) cell = Cell{};
    // A floor line throws here, so the overflow row is simply picture row board.rows. A picture
    // larger than the board throws from at(), with the board already emptied.
    for (std::size_t r = 0; r < picture.size(); ++r)
        for (std::size_t c = 0; c < picture[r].size(); ++c) board.cells.at(r).at(c) = cellFrom(picture[r][c]);
}

void paintRows(Board& board, int from, int to, int colour) {
    // The index is unchecked: `to` may be at most board.rows, the overflow row. The cells' other
    // field keeps its value.
    for (int r = from; r <= to; ++r)
        for (Cell& cell : board.cells[r]) cell.colour = colour;
}
