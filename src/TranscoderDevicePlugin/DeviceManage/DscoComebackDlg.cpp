#include "DscoComebackDlg.h"

#include <PanelModel/InformationMgr.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WaitWatcher.h>

#include <QPoint>
#include <QPointer>
#include <QSize>

#include "DeviceManageDefs.h"
#include "DscoCalls.h"
#include "UiResources.h"
#include "ui_CDscoComebackDlg.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr QSize kDialogSize(413, 175);
// The default-password request carries a password of at most 32 characters.
constexpr int kMaxComebackPasswordLength = 32;

}  // namespace

CDscoComebackDlg::CDscoComebackDlg(QWidget* pParent, DSCO_ONLINE_DEVICE* pRecord)
    : CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::CDscoComebackDlg>()),
      m_pRecord(pRecord) {
  m_pUi->setupUi(GetSetUpUiWidget());
  SetTitle(tr("Restore Default Password"));
  SetCloseBtnVisible(true);
  resize(kDialogSize);
  m_pUi->m_pLineEditPasswordComeback->setMaxLength(kMaxComebackPasswordLength);
  ReConnect(this, &CDscoComebackDlg::OnComebackinfo);
  // The request goes where the device last answered (its serial number names it).
  m_pUi->m_pLabelTarget->setText(DscoRequestTargetText(SerialText(), false));
}

CDscoComebackDlg::~CDscoComebackDlg() = default;

QByteArray CDscoComebackDlg::SerialText() const {
  return DSCO_FIELD_TEXT(*m_pRecord, szSerialNumber).toUtf8();
}

void CDscoComebackDlg::OnComebackinfo() {
  m_pUi->m_labelComebackTip->clear();
  QWidget* pEdit = m_pUi->m_pLineEditPasswordComeback;
  const QByteArray baCode = m_pUi->m_pLineEditPasswordComeback->text().toUtf8();
  if (baCode.isEmpty()) {
    pEdit->setFocus();
    VorlanGUIToolkit::CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)),
                                         tr("The verification code cannot be empty."), pEdit);
    return;
  }
  m_pUi->m_pLabelTarget->setText(DscoRequestTargetText(SerialText(), false));
  const DSCO_ONLINE_DEVICE* pRecord = m_pRecord;
  const QPointer<CDscoComebackDlg> pSelf(this);
  VorlanGUIToolkit::CWaitWatcher watcher;
  const int iResult = watcher.RunForResult<int>(
      [pRecord, &baCode] {
        return DscoDeviceCalls().pfnResetDefaultPasswd(pRecord, baCode.constData());
      },
      this, QString::fromLatin1(kWaitAnimation), tr("Processing..."), 0);
  if (pSelf == nullptr) {
    return;  // closed with the page while the device answered
  }
  VorlanGUIToolkit::CUiSingleton<PanelModel::CInformationMgr>::Instance()
      ->ShowInformationAtScreenRightBottom(iResult == 1 ? tr("Restore default password succeed.")
                                                        : tr("Restore default password failed!"),
                                           parentWidget(), false, false, false);
  accept();
}

}  // namespace TranscoderDevicePlugin
