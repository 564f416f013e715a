#include "game/Board.h"
#include <gtest/gtest.h>
TEST(Board, Placeholder) {}
