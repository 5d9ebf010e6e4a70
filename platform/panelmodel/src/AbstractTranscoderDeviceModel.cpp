/*
 * Turns a device's state records into CTranscoderDeviceEvent signals for the GUI. Record types 0,
 * 1, 2 and 7 map to the event types kLoggedIn, kLoginFailed, kLoggedOut and kModified. Only a
 * failed login carries the record's error module and code, and any other record type emits
 * nothing.
 */
#include <PanelModel/AbstractTranscoderDeviceModel.h>

namespace PanelModel {

namespace {
constexpr int32_t kRecordLoggedIn = 0;
constexpr int32_t kRecordLoginFailed = 1;
constexpr int32_t kRecordLoggedOut = 2;
constexpr int32_t kRecordModified = 7;
}  // namespace

CAbstractTranscoderDeviceModel::CAbstractTranscoderDeviceModel(unsigned int dwDeviceID,
                                                               QObject* pParent)
    : CCombinationModel(pParent), m_dwDeviceID(dwDeviceID) {
  // The type is registered here, before this model can emit its first signal, so that queued
  // connections can carry the event.
  CTranscoderDeviceEvent::RegisterMetaType();
}

CAbstractTranscoderDeviceModel::~CAbstractTranscoderDeviceModel() = default;

void CAbstractTranscoderDeviceModel::UpdateTranscoderDeviceState(const Param& struParam) {
  switch (struParam.Type) {
    case kRecordLoggedIn:
      emit SignalTranscoderDeviceEvent(
          CTranscoderDeviceEvent(CTranscoderDeviceEvent::kLoggedIn, 0, 0));
      break;
    case kRecordLoginFailed:
      emit SignalTranscoderDeviceEvent(CTranscoderDeviceEvent(
          CTranscoderDeviceEvent::kLoginFailed, struParam.ErrorModule, struParam.ErrorCode));
      break;
    case kRecordLoggedOut:
      emit SignalTranscoderDeviceEvent(
          CTranscoderDeviceEvent(CTranscoderDeviceEvent::kLoggedOut, 0, 0));
      break;
    case kRecordModified:
      emit SignalTranscoderDeviceEvent(
          CTranscoderDeviceEvent(CTranscoderDeviceEvent::kModified, 0, 0));
      break;
    default:
      break;
  }
}

}  // namespace PanelModel
