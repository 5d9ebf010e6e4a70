// The login that follows an add or a modify: a failure is said in one message, once its
// result arrives, never by waiting for it.

#include <VorlanGUIToolkit/TextCodec.h>

#include <QStringList>

#include "LoginResultWatch.h"
#include "TranscoderDeviceMgrFrame.h"
#include "TranscoderDeviceMgrModel.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {

CLoginResultWatch* CTranscoderDeviceMgrFrame::LoginWatch() {
  if (m_pLoginWatch == nullptr) {
    m_pLoginWatch = new CLoginResultWatch(this);
    connect(m_pLoginWatch, &CLoginResultWatch::SignalLoginsFailed, this,
            &CTranscoderDeviceMgrFrame::ReportFailedLogins);
  }
  return m_pLoginWatch;
}

void CTranscoderDeviceMgrFrame::WatchLogin(int iGroup, unsigned int dwDeviceID) {
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID) || srDevice->IsOnline()) {
    return;  // no login follows
  }
  LoginWatch()->Watch(iGroup, m_pDeviceMgrModel->GetDeviceModel(dwDeviceID),
                      VorlanGUIToolkit::ConvertToUnicode(srDevice->GetName()));
}

void CTranscoderDeviceMgrFrame::WatchLogin(unsigned int dwDeviceID) {
  const int iGroup = LoginWatch()->OpenGroup();
  WatchLogin(iGroup, dwDeviceID);
  LoginWatch()->CloseGroup(iGroup);
}

void CTranscoderDeviceMgrFrame::ReportFailedLogins(const std::vector<LoginFailure>& vecFailures) {
  if (m_bClosing || vecFailures.empty()) {
    return;
  }
  QString strText;
  if (vecFailures.size() == 1) {
    strText = tr("Could not log in to the device %1: %2")
                  .arg(vecFailures.front().strName, vecFailures.front().strReason);
  } else {
    QStringList listLines;
    for (const LoginFailure& failure : vecFailures) {
      listLines.append(tr("%1: %2").arg(failure.strName, failure.strReason));
    }
    strText = tr("Could not log in to %n device(s):", nullptr, static_cast<int>(listLines.size())) +
              QLatin1Char('\n') + listLines.join(QLatin1Char('\n'));
  }
  // From the event loop, not from inside the watch: the box turns the loop until it closes.
  QMetaObject::invokeMethod(
      this,
      [this, strText] {
        if (!m_bClosing) {
          ShowError(strText);
        }
      },
      Qt::QueuedConnection);
}

}  // namespace TranscoderDevicePlugin
