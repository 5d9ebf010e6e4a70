/*
 * Asks a found device, named by its record's serial number, to restore its default password with
 * the security code the user types. The constructor builds the form and connects the confirm
 * button to OnComebackinfo through ReConnect. OnComebackinfo checks the code and runs the library
 * call in a worker under the wait animation. On success it closes the dialog and shows a corner
 * notice; on failure it closes the dialog and shows an error box on the parent page. The record is
 * only read here, never written.
 */
#include "DscoComebackDlg.h"

#include <PanelModel/InformationMgr.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QPoint>
#include <QPointer>
#include <QSize>

#include "DeviceManageDefs.h"
#include "DialogSupport.h"
#include "DscoCalls.h"
#include "Ui/DialogHelp.h"
#include "UiResources.h"
#include "ui_CDscoComebackDlg.h"

namespace TranscoderDevicePlugin {

namespace {

// The starting size given to FitToTexts and to OnFirstShow; the texts may make the dialog grow
// from it.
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
  // Capping the field means no code the user types can exceed the request's limit.
  m_pUi->m_pLineEditPasswordComeback->setMaxLength(kMaxComebackPasswordLength);
  ReConnect(this, &CDscoComebackDlg::OnComebackinfo);
  DialogSupport::NameFieldsByLabels(GetSetUpUiWidget());
  AddBottomHelp(this, QString::fromLatin1(kHelpHowToUse));
  DescribeBottomButtons(
      this, tr("Asks the device to restore its default password with this security code."),
      tr("Closes the dialog without changing the device."));
  DialogSupport::OrderTabs(this, {m_pUi->m_pLineEditPasswordComeback});
  m_pUi->m_pLineEditPasswordComeback->setFocus();
  // The request goes where the device last answered (its serial number names it).
  ShowTarget();
  DialogSupport::FitToTexts(this, kDialogSize);
}

void CDscoComebackDlg::showEvent(QShowEvent* pEvent) {
  // The first-show setup runs once per dialog; later shows go straight to the base class.
  if (!m_bShownOnce) {
    m_bShownOnce = true;
    DialogSupport::OnFirstShow(this, QStringLiteral("DscoComebackDlg"), kDialogSize);
  }
  CBaseDialogWithBottom::showEvent(pEvent);
}

void CDscoComebackDlg::ShowTarget() {
  m_pUi->m_pLabelTarget->setText(DscoRequestTargetText(SerialText(), false));
  DialogSupport::FitToTexts(this, size());
}

CDscoComebackDlg::~CDscoComebackDlg() = default;

QByteArray CDscoComebackDlg::SerialText() const {
  // The serial field is read within its width, so a field filled to its end with no zero still
  // gives a bounded text.
  return DSCO_FIELD_TEXT(*m_pRecord, szSerialNumber).toUtf8();
}

void CDscoComebackDlg::OnComebackinfo() {
  m_pUi->m_labelComebackTip->clear();
  QWidget* pEdit = m_pUi->m_pLineEditPasswordComeback;
  const QByteArray baCode = m_pUi->m_pLineEditPasswordComeback->text().toUtf8();
  // An empty code stops here with a tooltip at the field's top-left corner, and the device is
  // never asked.
  if (baCode.isEmpty()) {
    pEdit->setFocus();
    VorlanGUIToolkit::CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)),
                                         tr("The verification code cannot be empty."), pEdit);
    return;
  }
  ShowTarget();
  // The lambda captures the record pointer rather than this, so the worker touches no dialog
  // member.
  const DSCO_ONLINE_DEVICE* pRecord = m_pRecord;
  const QPointer<CDscoComebackDlg> pSelf(this);
  VorlanGUIToolkit::CWaitWatcher watcher;
  const SDscoAnswer answer = watcher.RunForResult<SDscoAnswer>(
      [pRecord, &baCode] {
        SDscoAnswer answerCall;
        // A result of 1 means success; for any other value the library's last error is read in the
        // same worker, right after the call that failed.
        answerCall.iResult = DscoDeviceCalls().pfnResetDefaultPasswd(pRecord, baCode.constData());
        if (answerCall.iResult != 1) {
          answerCall.dwError = DscoDeviceCalls().pfnGetLastError();
        }
        return answerCall;
      },
      this, QString::fromLatin1(kWaitAnimation), tr("Processing..."), SDscoAnswer());
  if (pSelf == nullptr) {
    return;  // closed with the page while the device answered
  }
  // Taken while the dialog is still open; the success notice and the error box both get the page
  // as their parent.
  QWidget* pParent = parentWidget();
  if (answer.iResult == 1) {
    VorlanGUIToolkit::CUiSingleton<PanelModel::CInformationMgr>::Instance()
        ->ShowInformationAtScreenRightBottom(tr("Restore default password succeed."), pParent,
                                             false, false, false);
    accept();
    return;
  }
  const QString strText =
      tr("The default password of the device %1 was not restored: %2")
          .arg(QString::fromUtf8(SerialText()), DscoErrorText(answer.dwError, true));
  // The dialog closes first: the error box belongs to the page, not to a closed dialog.
  accept();
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
      VorlanGUIToolkit::CWarningDlg::EMessageKind::kError, strText, pParent);
}

}  // namespace TranscoderDevicePlugin
