#pragma once
// The camera tree of the host's encode groups as a view shows it: the areas and their cameras
// of the controller's CLogicModel, unchanged. Each view gets its own model; it follows the
// host's tree as that changes.
// Thread rules: GUI thread only.

#include <PanelModel/LogicModel.h>
#include <PanelModel/PanelModelExport.h>

#include <QIdentityProxyModel>

namespace vorlan {
class IGroupManager;
}

namespace PanelModel {

class PANELMODEL_EXPORT CEncodeLogicModel : public QIdentityProxyModel {
  Q_OBJECT

 public:
  // |pGroupManager| is the host's group manager the tree belongs to; |iNodeParam| chooses the
  // nodes shown (0: areas and cameras, the only kind this host has).
  CEncodeLogicModel(vorlan::IGroupManager* pGroupManager, QObject* pParent, int iNodeParam = 0);

  // Invalid when the camera is not in the tree.
  QModelIndex GetCameraIndexByCameraID(vorlan::ID idCamera) const;

 private:
  CLogicModel* m_pLogicModel;
};

}  // namespace PanelModel
