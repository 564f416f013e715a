#include "SetsState.h"

#include "SpinEdit.h"

namespace kalvera {

int32_t SetsState::lvls() const {
    return SpinEditValue(lvlsText, lvlsRange);
}

int32_t SetsState::pieces() const {
    return SpinEditValue(piecesText, piecesRange);
}

} // namespace kalvera
