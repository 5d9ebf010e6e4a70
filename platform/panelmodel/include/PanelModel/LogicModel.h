#pragma once
// The host's camera tree: one top-level item per area, its cameras below it. Filled by the
// host client (tests fill it directly); read by the plug-in's configuration UI.
// Thread rules: GUI thread only.

#include <PanelModel/PanelModelExport.h>
#include <vorlan/ICamera.h>

#include <QHash>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>
#include <QVector>

namespace PanelModel {

class PANELMODEL_EXPORT CLogicModel : public QStandardItemModel {
  Q_OBJECT

 public:
  // The area ID of an area item, and the camera ID of a camera item.
  static constexpr int kRoleAreaID = 666;
  static constexpr int kRoleCameraID = Qt::UserRole + 1;

  explicit CLogicModel(QObject* pParent = nullptr);
  ~CLogicModel() override;

  // Adds an area item, or renames the one with the same ID.
  void AddArea(vorlan::ID idArea, const QString& strName);
  // Puts the camera (kept alive by the caller) under the area of its GetAreaID(); an
  // unknown area is created with an empty name. Adding an ID again replaces the camera.
  void AddCamera(vorlan::ICamera* pCamera);
  void RemoveCamera(vorlan::ID idCamera);
  void ClearAll();

  // Every camera, in tree order; the vector is emptied first.
  void GetAllCameras(QVector<vorlan::ICamera*>& vecCameras) const;
  void GetAllCamerasByAreaID(QVector<vorlan::ICamera*>& vecCameras, vorlan::ID idArea) const;
  // Invalid when the camera is not in the tree.
  QModelIndex GetCameraIndexByCameraID(vorlan::ID idCamera) const;

 private:
  QStandardItem* FindArea(vorlan::ID idArea) const;

  QVector<vorlan::ICamera*> m_vecCameras;
  QHash<vorlan::ID, vorlan::ICamera*> m_hashCameras;  // the same cameras by ID
};

}  // namespace PanelModel
