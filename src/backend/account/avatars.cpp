#include "core/fsm/game_fsm.h"

QString CGameFSM::GetProfilePicForID(int id) const {
    return m_lstOfAvatar.value(id, m_lstOfAvatar.value(0));
}
