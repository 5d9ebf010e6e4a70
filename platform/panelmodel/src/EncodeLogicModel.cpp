/*
 * Shows the controller's encode group model unchanged through an identity proxy; the group manager
 * and node parameter are ignored. Camera lookups are answered by the source model and mapped back
 * to proxy indexes.
 */
#include <PanelModel/EncodeLogicModel.h>
#include <PanelModel/PublicClientController.h>

namespace PanelModel {

CEncodeLogicModel::CEncodeLogicModel(vorlan::IGroupManager* /*pGroupManager*/, QObject* pParent,
                                     int /*iNodeParam*/)
    : QIdentityProxyModel(pParent),
      m_pLogicModel(CPublicClientController::Instance()->GetEncodeGroupMgrModel()) {
  setSourceModel(m_pLogicModel);
}

QModelIndex CEncodeLogicModel::GetCameraIndexByCameraID(vorlan::ID idCamera) const {
  return mapFromSource(m_pLogicModel->GetCameraIndexByCameraID(idCamera));
}

}  // namespace PanelModel
