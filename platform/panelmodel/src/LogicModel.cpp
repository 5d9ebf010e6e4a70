/*
 * A two-level item model of areas and their cameras. Each top-level row is an area tagged with its
 * ID, and each child row is a camera tagged with its ID. Camera pointers are kept beside the items
 * in a vector and in a hash by ID, and AddCamera, RemoveCamera and ClearAll keep all three in
 * step. Lookups walk the tree and resolve IDs through the hash.
 */
#include <PanelModel/LogicModel.h>

#include <algorithm>

namespace PanelModel {

CLogicModel::CLogicModel(QObject* pParent) : QStandardItemModel(pParent) {}

CLogicModel::~CLogicModel() = default;

void CLogicModel::AddArea(vorlan::ID idArea, const QString& strName) {
  // A known area is renamed, not added a second time.
  if (QStandardItem* pArea = FindArea(idArea)) {
    pArea->setText(strName);
    return;
  }
  auto* pArea = new QStandardItem(strName);
  pArea->setEditable(false);
  pArea->setData(idArea, kRoleAreaID);
  appendRow(pArea);
}

void CLogicModel::AddCamera(vorlan::ICamera* pCamera) {
  if (pCamera == nullptr) {
    return;
  }
  // Adding an ID again replaces the old row, which may sit under another area.
  if (m_hashCameras.contains(pCamera->GetID())) {
    RemoveCamera(pCamera->GetID());
  }
  QStandardItem* pArea = FindArea(pCamera->GetAreaID());
  if (pArea == nullptr) {
    // An area not seen yet is made with an empty name; a later AddArea with the same ID names it.
    AddArea(pCamera->GetAreaID(), QString());
    pArea = FindArea(pCamera->GetAreaID());
  }
  auto* pItem = new QStandardItem(pCamera->GetName());
  pItem->setEditable(false);
  pItem->setData(pCamera->GetID(), kRoleCameraID);
  pArea->appendRow(pItem);
  m_vecCameras.push_back(pCamera);
  m_hashCameras.insert(pCamera->GetID(), pCamera);
}

void CLogicModel::RemoveCamera(vorlan::ID idCamera) {
  const QModelIndex miCamera = GetCameraIndexByCameraID(idCamera);
  if (miCamera.isValid()) {
    removeRow(miCamera.row(), miCamera.parent());
  }
  m_vecCameras.erase(std::remove_if(m_vecCameras.begin(), m_vecCameras.end(),
                                    [idCamera](const vorlan::ICamera* pCamera) {
                                      return pCamera->GetID() == idCamera;
                                    }),
                     m_vecCameras.end());
  m_hashCameras.remove(idCamera);
}

void CLogicModel::ClearAll() {
  // Clears the rows and also drops the area items, so cameras added afterwards recreate their
  // areas.
  clear();
  m_vecCameras.clear();
  m_hashCameras.clear();
}

void CLogicModel::GetAllCameras(QVector<vorlan::ICamera*>& vecCameras) const {
  vecCameras.clear();
  for (int iArea = 0; iArea < rowCount(); ++iArea) {
    QVector<vorlan::ICamera*> vecArea;
    // The order follows the tree, areas top to bottom and cameras in row order, not the order of
    // adding.
    GetAllCamerasByAreaID(vecArea, item(iArea)->data(kRoleAreaID).toUInt());
    vecCameras += vecArea;
  }
}

void CLogicModel::GetAllCamerasByAreaID(QVector<vorlan::ICamera*>& vecCameras,
                                        vorlan::ID idArea) const {
  vecCameras.clear();
  const QStandardItem* pArea = FindArea(idArea);
  if (pArea == nullptr) {
    return;
  }
  for (int iRow = 0; iRow < pArea->rowCount(); ++iRow) {
    // Rows whose ID is not in the hash are skipped.
    vorlan::ICamera* pCamera =
        m_hashCameras.value(pArea->child(iRow)->data(kRoleCameraID).toUInt(), nullptr);
    if (pCamera != nullptr) {
      vecCameras.push_back(pCamera);
    }
  }
}

QModelIndex CLogicModel::GetCameraIndexByCameraID(vorlan::ID idCamera) const {
  // Walks every camera row of every area; the first match wins.
  for (int iArea = 0; iArea < rowCount(); ++iArea) {
    const QStandardItem* pArea = item(iArea);
    for (int iRow = 0; iRow < pArea->rowCount(); ++iRow) {
      if (pArea->child(iRow)->data(kRoleCameraID).toUInt() == idCamera) {
        return pArea->child(iRow)->index();
      }
    }
  }
  return QModelIndex();
}

QStandardItem* CLogicModel::FindArea(vorlan::ID idArea) const {
  for (int iArea = 0; iArea < rowCount(); ++iArea) {
    if (item(iArea)->data(kRoleAreaID).toUInt() == idArea) {
      return item(iArea);
    }
  }
  return nullptr;
}

}  // namespace PanelModel
