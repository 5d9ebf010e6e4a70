/*
 * Adds "Save as profile..." next to the frame's Restore (or Remove) button, enabled only while the
 * stream table's current row has parameters read from the device. A click asks for a name through
 * fnAskName, which by default is a modal input dialog. SaveCurrentAs then checks the row, the
 * name's validity and that no file of that name exists, and writes a profile built from the row's
 * parameters and source. The current row is found by mapping the view's index through any chain of
 * proxy models down to the stream-ID model.
 */
#include "TranscoderCfgSaveProfile.h"

#include <VorlanGUIToolkit/PushButton.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QBoxLayout>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>

#include "DeviceManage/OwnedDialog.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "service/Profiles/ProfileFile.h"

namespace TranscoderDevicePlugin {

using VorlanGUIToolkit::CWarningDlg;

CTranscoderCfgSaveProfile::CTranscoderCfgSaveProfile(CTranscoderCfgFrame* pFrame)
    : QObject(pFrame), m_pFrame(pFrame) {
  m_pTable = pFrame->findChild<QAbstractItemView*>(QStringLiteral("m_pTableViewTranscoderStream"));
  // Restore is preferred and Remove is the fallback. When neither is found, the button sits in the
  // frame without a layout slot.
  QWidget* pAfter = pFrame->findChild<QWidget*>(QStringLiteral("m_pBtnRestore"));
  if (pAfter == nullptr) {
    pAfter = pFrame->findChild<QWidget*>(QStringLiteral("m_pBtnDel"));
  }
  QWidget* pRow = pAfter != nullptr ? pAfter->parentWidget() : pFrame;
  m_pBtnSave = new VorlanGUIToolkit::CPushButton(pRow);
  m_pBtnSave->setObjectName(QStringLiteral("m_pBtnSaveProfile"));
  m_pBtnSave->setText(tr("Save as profile..."));
  m_pBtnSave->setAccessibleName(tr("Save as profile"));
  m_pBtnSave->setToolTip(
      tr("Saves the parameters of the current stream ID as a profile, to apply them to many "
         "transcoders at once."));
  for (auto* pLayout : pRow->findChildren<QBoxLayout*>()) {
    const int iAt = pAfter != nullptr ? pLayout->indexOf(pAfter) : -1;
    if (iAt >= 0) {
      // Inserting at iAt + 1 places the button right after the found button.
      pLayout->insertWidget(iAt + 1, m_pBtnSave);
      break;
    }
  }
  connect(m_pBtnSave, &QPushButton::clicked, this, &CTranscoderCfgSaveProfile::OnBtnClicked);
  // The enabled state follows both changes of the current row and data changes, because a row can
  // gain its read parameters after it is shown.
  if (m_pTable != nullptr && m_pTable->selectionModel() != nullptr) {
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CTranscoderCfgSaveProfile::UpdateEnabled);
  }
  if (m_pTable != nullptr && m_pTable->model() != nullptr) {
    // A row's parameters arrive after it is shown.
    connect(m_pTable->model(), &QAbstractItemModel::dataChanged, this,
            &CTranscoderCfgSaveProfile::UpdateEnabled);
  }
  UpdateEnabled();
  fnAskName = [this] {
    COwnedDialog<QInputDialog> dialog(m_pFrame);
    dialog->setWindowTitle(tr("Save as profile"));
    dialog->setLabelText(tr("Name of the profile:"));
    if (auto* pEdit = dialog->findChild<QLineEdit*>()) {
      pEdit->setAccessibleName(tr("Name of the profile"));
      pEdit->setMaxLength(CProfileFile::kMaxNameChars);
    }
    // A cancel, or a dialog that is gone after Exec returns, yields an empty string, which
    // OnBtnClicked treats as cancelled. Leading and trailing spaces are trimmed off.
    return dialog.Exec() == QDialog::Accepted && !dialog.IsGone() ? dialog->textValue().trimmed()
                                                                  : QString();
  };
}

const StreamIDRow* CTranscoderCfgSaveProfile::CurrentRow() const {
  if (m_pTable == nullptr || !m_pTable->currentIndex().isValid()) {
    return nullptr;
  }
  QModelIndex miIndex = m_pTable->currentIndex();
  const QAbstractItemModel* pModel = m_pTable->model();
  // Each proxy maps the index one level down. For example, a sort proxy over a filter proxy over
  // the stream model maps twice. Any model other than the stream-ID model, or an invalid index,
  // yields null.
  while (const auto* pProxy = qobject_cast<const QAbstractProxyModel*>(pModel)) {
    miIndex = pProxy->mapToSource(miIndex);
    pModel = pProxy->sourceModel();
  }
  const auto* pStreams = qobject_cast<const CTranscoderStreamIDInfoMgrModel*>(pModel);
  // A "not managed" row's parameters are as good a start as a managed one's.
  const StreamIDRow* pRow = pStreams != nullptr && miIndex.isValid() && miIndex.model() == pStreams
                                ? pStreams->RecordOfRow(miIndex.row())
                                : nullptr;
  // A row whose configuration was not read counts as no row, which also disables the button.
  return pRow != nullptr && pRow->bConfigRead ? pRow : nullptr;
}

void CTranscoderCfgSaveProfile::UpdateEnabled() { m_pBtnSave->setEnabled(CurrentRow() != nullptr); }

void CTranscoderCfgSaveProfile::OnBtnClicked() {
  // The name dialog runs its own event loop, during which this object, a child of the frame, may
  // be destroyed. The QPointer notices that before anything else is touched.
  const QPointer<CTranscoderCfgSaveProfile> pSelf(this);
  const QString strName = fnAskName();
  if (pSelf.isNull() || strName.isEmpty()) {
    return;  // cancelled, or the frame went meanwhile
  }
  SaveCurrentAs(strName);
}

bool CTranscoderCfgSaveProfile::SaveCurrentAs(const QString& strName) {
  const StreamIDRow* pRow = CurrentRow();
  const std::string strProfile = strName.toStdString();
  QString strProblem;
  // The checks run in this order, and each failure ends in a single warning shown over the frame
  // and false: no read row, an invalid name, an existing file, then a failed write.
  if (pRow == nullptr) {
    strProblem = tr("The current stream ID has no parameters read from the device.");
  } else if (!CProfileFile::IsValidName(strProfile)) {
    strProblem = tr("A profile name is 1 to %1 characters of letters, digits, '-', '_', '.' "
                    "and spaces, not starting with '.' or a space.")
                     .arg(CProfileFile::kMaxNameChars);
  } else if (QFileInfo::exists(CProfileFile::PathOf(strProfile))) {
    strProblem = tr("A profile named \"%1\" exists already.").arg(strName);
  } else {
    BackupError error;
    if (CProfileFile::Save(ProfileFromStream(strProfile, pRow->struParams, pRow->struSource),
                           error)) {
      return true;
    }
    strProblem = tr("The profile could not be saved: %1").arg(error.Text());
  }
  CWarningDlg::ShowMessageInfo(CWarningDlg::EMessageKind::kWarning, strProblem, m_pFrame);
  return false;
}

}  // namespace TranscoderDevicePlugin
