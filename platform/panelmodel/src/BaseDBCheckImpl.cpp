/*
 * Defines the default destructor of CBaseDBCheckImpl out of line, in this library.
 */
#include <PanelModel/BaseDBCheckImpl.h>

namespace PanelModel {

CBaseDBCheckImpl::~CBaseDBCheckImpl() = default;

}  // namespace PanelModel
