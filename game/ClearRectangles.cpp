#include "Game.h"

namespace kalvera {

// "Rectangles" has no clearing rule yet: pieces pile up until a new one does not fit.
void Game::ClearRectangles() {}

} // namespace kalvera
