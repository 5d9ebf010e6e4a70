/*
 * Keeps one device sub-model per transcoder device ID inside a combination model, and turns add
 * and delete records into AddDeviceModel and RemoveDeviceModel calls on this object's thread. The
 * map m_mapDeviceModels and the sub-model list hold the same models: a model enters the map only
 * after AddSubModel has accepted it, and it leaves the map before RemoveSubModel is called.
 * GetDeviceModelOfIndex maps a row of this model back to its sub-model.
 */
#include <PanelModel/AbstractTranscoderDeviceMgrModel.h>

namespace PanelModel {

namespace {
constexpr int32_t kRecordDeviceAdded = 0;
constexpr int32_t kRecordDeviceDeleted = 1;
}  // namespace

CAbstractTranscoderDeviceMgrModel::CAbstractTranscoderDeviceMgrModel(QObject* pParent)
    : CCombinationModel(pParent) {}

CAbstractTranscoderDeviceMgrModel::~CAbstractTranscoderDeviceMgrModel() = default;

// Refuses a duplicate ID and a null model from CreateDeviceModel. A model that AddSubModel rejects
// is deleted here, because nothing else holds it.
bool CAbstractTranscoderDeviceMgrModel::AddDeviceModel(unsigned int dwDeviceID) {
  if (m_mapDeviceModels.contains(dwDeviceID)) {
    return false;
  }
  CAbstractTranscoderDeviceModel* pModel = CreateDeviceModel(dwDeviceID);
  if (pModel == nullptr) {
    return false;
  }
  if (!AddSubModel(pModel)) {
    delete pModel;
    return false;
  }
  m_mapDeviceModels.insert(dwDeviceID, pModel);
  return true;
}

bool CAbstractTranscoderDeviceMgrModel::RemoveDeviceModel(unsigned int dwDeviceID) {
  CAbstractTranscoderDeviceModel* pModel = m_mapDeviceModels.take(dwDeviceID);
  return pModel != nullptr && RemoveSubModel(pModel);
}

CAbstractTranscoderDeviceModel* CAbstractTranscoderDeviceMgrModel::GetDeviceModel(
    unsigned int dwDeviceID) const {
  return m_mapDeviceModels.value(dwDeviceID, nullptr);
}

CAbstractTranscoderDeviceModel* CAbstractTranscoderDeviceMgrModel::GetDeviceModelOfIndex(
    const QModelIndex& miIndex) const {
  if (!miIndex.isValid() || miIndex.model() != this) {
    return nullptr;
  }
  return qobject_cast<CAbstractTranscoderDeviceModel*>(SubModelOfRow(miIndex.row()));
}

// Only the record type and the device ID are used, and a record of any other type is dropped.
// Queuing the work with this object as context runs the map changes on the thread this model lives
// on.
void CAbstractTranscoderDeviceMgrModel::UpdateTranscoderDeviceMgrState(const Param& struParam) {
  // The posted call dies with this model, so a record that arrives late does no harm.
  QMetaObject::invokeMethod(
      this,
      [this, struParam] {
        if (struParam.Type == kRecordDeviceAdded) {
          AddDeviceModel(struParam.DeviceID);
        } else if (struParam.Type == kRecordDeviceDeleted) {
          RemoveDeviceModel(struParam.DeviceID);
        }
      },
      Qt::QueuedConnection);
}

}  // namespace PanelModel
