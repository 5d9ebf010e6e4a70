// The stream tool tip that the host asks the page for when the mouse rests on a transcoder
// stream's camera.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/ToolTipForStatus.h>

#include <QCursor>
#include <cstring>

#include "StreamValueTexts.h"
#include "TranscoderDeviceMgrFrame.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

void CTranscoderDeviceMgrFrame::OnSignalShowOrHideTranscoderStreamToolTip(QWidget* pParent,
                                                                          vorlan::ID idCamera) {
  VorlanGUIToolkit::CToolTipForStatus::HideTipImmediately();
  if (idCamera == static_cast<vorlan::ID>(-1)) {
    return;
  }
  vorlan::ICamera* pCamera =
      PanelModel::CPublicClientController::Instance()->GetICameraByID(idCamera);
  if (pCamera == nullptr) {
    return;
  }
  const int iStreamIDInfoID = pCamera->GetStreamIDInfoID();
  if (iStreamIDInfoID == -1) {
    return;
  }
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  CTranscoderDeviceManager::StreamIDRef srStreamIDInfo;
  if (!pManager->GetStreamIDInfo(srStreamIDInfo, static_cast<vorlan::ID>(iStreamIDInfoID))) {
    return;
  }
  TranscodeParams struParams;
  std::memset(&struParams, 0, sizeof(struParams));
  if (!GetTranscodeParam(srStreamIDInfo->GetDeviceUserID(), srStreamIDInfo->GetStreamID(),
                         struParams)) {
    return;
  }
  const AbilityKit::AudioVideoCompressInfo* pCapability = nullptr;
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (pManager->GetDevice(srDevice, static_cast<vorlan::ID>(srStreamIDInfo->GetDeviceID()))) {
    pCapability = srDevice->GetAudioVideoCompressInfo();
  }
  const StreamValueTexts struTexts = GetStreamValueTexts(struParams, pCapability);

  const QString strText =
      tr("Stream Source: ") + VorlanGUIToolkit::ConvertToUnicode(srStreamIDInfo->GetDeviceName()) +
      QLatin1Char('_') + QString::number(srStreamIDInfo->GetStreamIDIndex()) + QLatin1Char('\n') +
      tr("Resolution: ") + struTexts.strResolution + QLatin1Char('\n') + tr("BitRate: ") +
      struTexts.strBitrate + QLatin1Char('\n') + tr("Format Type: ") + struTexts.strFormatType +
      QLatin1Char('\n') + tr("Video Encode type: ") + struTexts.strVideoEncodeType;
  VorlanGUIToolkit::CToolTipForStatus::ShowText(QCursor::pos(), strText, pParent);
}

}  // namespace TranscoderDevicePlugin
