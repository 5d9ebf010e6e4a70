// The stream tool tip that the host asks the page for when the mouse rests on a transcoder
// stream's camera. The device is read in a worker; the answer is shown on the GUI thread,
// unless a newer request (or a hide) came in meanwhile.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/ToolTipForStatus.h>

#include <QCursor>
#include <QFutureWatcher>
#include <QPointer>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>

#include "TranscoderDeviceMgrFrame.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {

namespace {

// Result of the worker's read. bRead is false when GetTranscodeParam failed, and the finished
// handler then shows nothing.
struct StreamToolTipRead {
  bool bRead = false;
  TranscodeParams struParams{};
};

}  // namespace

void CTranscoderDeviceMgrFrame::OnSignalShowOrHideTranscoderStreamToolTip(QWidget* pParent,
                                                                          vorlan::ID idCamera) {
  // Every call hides the current tip and takes a new request number, so any read still in flight
  // becomes stale. An idCamera of -1 is a pure hide request.
  VorlanGUIToolkit::CToolTipForStatus::HideTipImmediately();
  const uint64_t ullRequest = ++m_ullToolTipRequest;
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
  CTranscoderDeviceManager::StreamIDRef srStreamIDInfo;
  if (!GetDeviceManagerInstance()->GetStreamIDInfo(srStreamIDInfo,
                                                   static_cast<vorlan::ID>(iStreamIDInfoID))) {
    return;
  }
  // Plain values are copied out before the worker starts, so the thread does not touch
  // srStreamIDInfo.
  const int32_t lUserID = srStreamIDInfo->GetDeviceUserID();
  const std::string strStreamID = srStreamIDInfo->GetStreamID();
  const vorlan::ID idDevice = static_cast<vorlan::ID>(srStreamIDInfo->GetDeviceID());
  const QString strSource = VorlanGUIToolkit::ConvertToUnicode(srStreamIDInfo->GetDeviceName()) +
                            QLatin1Char('_') + QString::number(srStreamIDInfo->GetStreamIDIndex());
  // A QPointer becomes null if the parent widget is destroyed before the result arrives; the
  // handler checks that.
  QPointer<QWidget> pTipParent(pParent);

  // The watcher is owned by the frame and removed with deleteLater in its own finished handler.
  // The deletion is deferred, so reading its result afterwards in the same handler is still valid.
  auto* pWatcher = new QFutureWatcher<StreamToolTipRead>(this);
  connect(pWatcher, &QFutureWatcherBase::finished, this, [=] {
    pWatcher->deleteLater();
    const StreamToolTipRead read = pWatcher->result();
    // Drops stale answers. For example, with requests 4 and then 5, read 4 finishes while the
    // counter is 5 and is discarded.
    if (ullRequest != m_ullToolTipRequest || !read.bRead || pTipParent.isNull()) {
      return;
    }
    const TranscodeParams& struParams = read.struParams;
    // A line per value.
    const QStringList listLines = {
        tr("Stream Source: %1").arg(strSource),
        tr("Resolution: %1").arg(ResolutionText(idDevice, struParams.byResolution)),
        tr("BitRate: %1").arg(BitrateText(struParams.dwBitrate)),
        tr("Format Type: %1").arg(FormatTypeText(struParams.byFormatType)),
        tr("Video Encode type: %1").arg(VideoEncodeTypeText(struParams.byVideoEncodeType))};
    const QString strText = listLines.join(QLatin1Char('\n'));
    VorlanGUIToolkit::CToolTipForStatus::ShowText(QCursor::pos(), strText, pTipParent.data());
  });
  pWatcher->setFuture(QtConcurrent::run([lUserID, strStreamID] {
    StreamToolTipRead read;
    // Zeroed first, so a failed read leaves all zero fields.
    std::memset(&read.struParams, 0, sizeof(read.struParams));
    read.bRead = GetTranscodeParam(lUserID, strStreamID, read.struParams);
    return read;
  }));
}

}  // namespace TranscoderDevicePlugin
