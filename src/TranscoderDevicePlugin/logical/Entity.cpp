/*
 * Stores the fixed ID; Invalidate only clears the atomic validity flag.
 */
#include "Entity.h"

namespace TranscoderDevicePlugin {

CEntity::CEntity(vorlan::ID id) : m_id(id) {}

CEntity::~CEntity() = default;

void CEntity::Invalidate() { m_bValid.store(false); }

}  // namespace TranscoderDevicePlugin
