/*
 * Registers the event type with Qt's meta-type system under its qualified and bare names.
 */
#include <PanelModel/TranscoderDeviceEvent.h>

namespace PanelModel {

void CTranscoderDeviceEvent::RegisterMetaType() {
  qRegisterMetaType<CTranscoderDeviceEvent>("PanelModel::CTranscoderDeviceEvent");
  qRegisterMetaType<CTranscoderDeviceEvent>("CTranscoderDeviceEvent");
}

}  // namespace PanelModel
