#include <gtest/gtest.h>

#include "game/board.h"

TEST(BoardLayout, DefaultWindow) {
    Board board;
    board.layout(400, 600);
    EXPECT_EQ(board.rows, 29);
    EXPECT_EQ(board.cols, 20);
}
