#include <VorlanGUIToolkit/WarningDlg.h>

#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QVBoxLayout>

namespace VorlanGUIToolkit {

namespace {

struct HookState {
  QMutex mutex;
  std::optional<int> optAutoAnswer;
  QList<CWarningDlg::ShownMessage> listShown;
};

HookState& Hook() {
  static HookState s_hook;
  return s_hook;
}

// Records the box and tells whether it is answered without being shown.
std::optional<int> RecordAndGetAutoAnswer(const CWarningDlg::ShownMessage& message) {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  hook.listShown.append(message);
  return hook.optAutoAnswer;
}

// Runs a box made on the heap: when its parent is deleted while it is shown (the host
// stops), the box goes with it and nothing is deleted twice. Rejected then.
int ExecOnce(CWarningDlg* pBox) {
  const QPointer<CWarningDlg> pGuard(pBox);
  const int iResult = pBox->exec();
  if (pGuard == nullptr) {
    return QDialog::Rejected;
  }
  delete pBox;
  return iResult;
}

}  // namespace

CWarningDlg::CWarningDlg(QWidget* pParent)
    : CBaseDialogWithBottom(pParent),
      m_pLabelText(new QLabel(GetSetUpUiWidget())),
      m_pListLines(new QListWidget(GetSetUpUiWidget())) {
  m_pLabelText->setWordWrap(true);
  m_pLabelText->setTextFormat(Qt::PlainText);
  m_pLabelText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_pListLines->setSelectionMode(QAbstractItemView::NoSelection);
  m_pListLines->hide();

  auto* pLayout = new QVBoxLayout(GetSetUpUiWidget());
  pLayout->setContentsMargins(16, 16, 16, 16);
  pLayout->addWidget(m_pLabelText);
  pLayout->addWidget(m_pListLines);
  setMinimumWidth(360);
}

void CWarningDlg::SetText(const QString& strText) { m_pLabelText->setText(strText); }

void CWarningDlg::SetLines(const QStringList& listLines) {
  m_pListLines->clear();
  m_pListLines->addItems(listLines);
  m_pListLines->setVisible(!listLines.isEmpty());
  m_pLabelText->setVisible(listLines.isEmpty());
}

int CWarningDlg::CheckMessageInfo(const QString& strTitle, const QString& strText,
                                  QWidget* pParent) {
  const std::optional<int> optAnswer = RecordAndGetAutoAnswer({true, strTitle, strText, {}});
  if (optAnswer) {
    return *optAnswer;
  }
  auto* pBox = new CWarningDlg(pParent);
  pBox->SetTitle(strTitle);
  pBox->SetText(strText);
  return ExecOnce(pBox) == QDialog::Accepted ? 1 : 0;
}

void CWarningDlg::ShowMessageInfo(const QString& strTitle, const QString& strText,
                                  QWidget* pParent) {
  if (RecordAndGetAutoAnswer({false, strTitle, strText, {}})) {
    return;
  }
  auto* pBox = new CWarningDlg(pParent);
  pBox->SetTitle(strTitle);
  pBox->SetText(strText);
  pBox->HideCancelBtn();
  ExecOnce(pBox);
}

void CWarningDlg::ShowMessageInfo(const QString& strTitle, const QStringList& listLines,
                                  QWidget* pParent) {
  if (RecordAndGetAutoAnswer({false, strTitle, QString(), listLines})) {
    return;
  }
  auto* pBox = new CWarningDlg(pParent);
  pBox->SetTitle(strTitle);
  pBox->SetLines(listLines);
  pBox->HideCancelBtn();
  ExecOnce(pBox);
}

void CWarningDlg::SetAutoAnswer(std::optional<int> optAnswer) {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  hook.optAutoAnswer = optAnswer;
}

QList<CWarningDlg::ShownMessage> CWarningDlg::ShownMessages() {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  return hook.listShown;
}

void CWarningDlg::ClearShownMessages() {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  hook.listShown.clear();
}

}  // namespace VorlanGUIToolkit
