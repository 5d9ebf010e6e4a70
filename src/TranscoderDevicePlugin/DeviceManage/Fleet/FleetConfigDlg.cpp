/*
 * Lets the user pick a transcode profile and a set of checked devices and stream IDs. The user can
 * preview the profile, apply it after a snapshot is taken, or undo the last apply from its
 * snapshot. m_eStage drives the window: StartFleetRun and Undo leave kIdle, the runs work off the
 * GUI thread, and a 100 ms timer polls their shared Progress counters and finished state. When a
 * run finishes, its outcome rows are built on a worker through OffGui, and RunEnded shows them and
 * returns the window to kIdle. An undo takes two runs: a plan read from the snapshot, then the
 * writes once the user confirms them.
 */
#include "FleetConfigDlg.h"

#include <VorlanGUIToolkit/PushButton.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

#include "DeviceManage/OwnedDialog.h"
#include "FleetResultModel.h"
#include "FreeOffGui.h"
#include "ProfileEditDlg.h"
#include "TranscoderConfig/DialogLayout.h"
#include "Ui/DialogHelp.h"
#include "Ui/HelpViewer.h"
#include "Ui/LayoutMemory.h"
#include "logical/TranscoderDevice.h"
#include "service/Profiles/ProfileFile.h"
#include "service/Versions/VersionService.h"

namespace TranscoderDevicePlugin {

using VorlanGUIToolkit::CWarningDlg;

namespace {
constexpr int kTickMs = 100;
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 700;
// The columns of the per-device table; kDeviceColumnCount is the number of columns.
enum EDeviceColumn { kDeviceName, kDeviceProgress, kDeviceCounts, kDeviceColumnCount };
}  // namespace

// Per-device done and total counts, indexed like the run's devices. The run's progress callback
// stores them and the timer reads them, which is why they are atomics. Shared ownership keeps them
// alive for a callback that is still running after the dialog has moved on to another Progress.
struct CFleetConfigDlg::Progress {
  explicit Progress(size_t nDevices)
      : pDone(std::make_unique<std::atomic<size_t>[]>(nDevices)),
        pTotal(std::make_unique<std::atomic<size_t>[]>(nDevices)),
        nCount(nDevices) {
    // Each counter starts at zero, so a device that has not reported yet shows 0%.
    for (size_t n = 0; n < nDevices; ++n) {
      pDone[n] = 0;
      pTotal[n] = 0;
    }
  }
  std::unique_ptr<std::atomic<size_t>[]> pDone;
  std::unique_ptr<std::atomic<size_t>[]> pTotal;
  size_t nCount;
};

// An undo: the snapshot read off the GUI thread, its devices as stored now, the run.
struct CFleetConfigDlg::UndoJob {
  std::string strSnapshotID;
  ProfileSnapshot snapshot;
  QString strError;  // the snapshot could not be read
  std::vector<UndoDevice> vecTargets;
  std::shared_ptr<CProfileUndoRun> spRun;
  // False for the plan run, true for the run that writes.
  bool bWrite = false;
};

CFleetConfigDlg::CFleetConfigDlg(QWidget* pParent) : QDialog(pParent) {
  setObjectName(QStringLiteral("m_pDlgFleetConfig"));
  setWindowTitle(tr("Apply Profile"));
  auto* pLayout = new QVBoxLayout(this);
  auto* pSplitter = new QSplitter(Qt::Horizontal, this);
  pSplitter->setObjectName(QStringLiteral("m_pSplitterFleet"));
  pSplitter->setChildrenCollapsible(false);

  auto* pChoice = new QGroupBox(tr("Devices and stream IDs"), pSplitter);
  auto* pChoiceLayout = new QVBoxLayout(pChoice);
  m_pTree = new CFleetStreamTree(pChoice);
  pChoiceLayout->addWidget(m_pTree);

  auto* pRight = new QWidget(pSplitter);
  auto* pRightLayout = new QVBoxLayout(pRight);
  pRightLayout->setContentsMargins(0, 0, 0, 0);
  auto* pProfileArea = new QGroupBox(tr("Profile"), pRight);
  BuildProfileArea(pProfileArea);
  pRightLayout->addWidget(pProfileArea);
  auto* pResultArea = new QGroupBox(tr("Outcome"), pRight);
  BuildResultArea(pResultArea);
  pRightLayout->addWidget(pResultArea, 1);
  pSplitter->addWidget(pChoice);
  pSplitter->addWidget(pRight);
  pSplitter->setStretchFactor(1, 1);
  pLayout->addWidget(pSplitter, 1);

  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
  pButtons->setObjectName(QStringLiteral("m_pButtonsFleet"));
  const QString strHelp = QString::fromLatin1(kHelpProfiles);
  QPushButton* pClose = pButtons->button(QDialogButtonBox::Close);
  pClose->setText(tr("Close"));
  pClose->setAccessibleName(tr("Close"));
  pClose->setToolTip(tr("Closes the window; a running apply is cancelled first."));
  QPushButton* pHelp = pButtons->button(QDialogButtonBox::Help);
  pHelp->setText(tr("Help"));
  pHelp->setAccessibleName(tr("Help"));
  pHelp->setToolTip(tr("Opens the guide at \"%1\" (F1).").arg(strHelp));
  connect(pButtons, &QDialogButtonBox::rejected, this, &CFleetConfigDlg::reject);
  connect(pButtons, &QDialogButtonBox::helpRequested, this,
          [this, strHelp]() { HelpViewer::Show(this, strHelp); });
  HelpViewer::AddHelpKey(this, strHelp);
  pLayout->addWidget(pButtons);

  m_pProgressTimer = new QTimer(this);
  m_pProgressTimer->setInterval(kTickMs);
  connect(m_pProgressTimer, &QTimer::timeout, this, &CFleetConfigDlg::OnTick);
  connect(m_pTree, &CFleetStreamTree::SignalChosenChanged, this, &CFleetConfigDlg::UpdateButtons);
  connect(m_pTree, &CFleetStreamTree::SignalReady, this, &CFleetConfigDlg::UpdateButtons);
  // Every confirmation goes through this member, and an answer counts as yes only when the
  // question box returns 1.
  fnConfirm = [this](const QString& strQuestion) {
    return CWarningDlg::CheckMessageInfo(CWarningDlg::EMessageKind::kQuestion, strQuestion, this) ==
           1;
  };

  // The last apply made, in this window or before, is the one Undo puts back.
  const std::vector<std::string> vecSnapshots = CProfileSnapshotStore::List();
  if (!vecSnapshots.empty()) {
    // The last snapshot in the list is taken as the latest one, which is what Undo restores.
    m_strSnapshotID = vecSnapshots.back();
    m_pLabelSnapshot->setText(tr("Last snapshot: %1").arg(QString::fromStdString(m_strSnapshotID)));
  }
  ReloadProfiles();
  UpdateButtons();
  KeepButtonTextsWhole(this);
  // The default size is grown to fit the minimum size hint; the layout memory calls that follow
  // may then restore a remembered geometry.
  resize(QSize(kDefaultWidth, kDefaultHeight).expandedTo(minimumSizeHint()));
  LayoutMemory::RememberSplitter(pSplitter, QStringLiteral("FleetConfigDlg/splitter"));
  LayoutMemory::RememberHeader(m_pResultView, QStringLiteral("FleetConfigDlg/outcome"));
  LayoutMemory::RememberWindow(this, QStringLiteral("FleetConfigDlg"));
}

CFleetConfigDlg::~CFleetConfigDlg() {
  // The runs end on their own after their current batches; their results are dropped, and
  // nothing here waits for a device.
  if (m_spFleetRun) {
    m_spFleetRun->Cancel();
  }
  if (m_spUndo && m_spUndo->spRun) {
    m_spUndo->spRun->Cancel();
  }
}

void CFleetConfigDlg::BuildProfileArea(QWidget* pArea) {
  auto* pLayout = new QVBoxLayout(pArea);
  m_pProfiles = new QListWidget(pArea);
  m_pProfiles->setObjectName(QStringLiteral("m_pListFleetProfiles"));
  m_pProfiles->setAccessibleName(tr("Profiles"));
  m_pProfiles->setToolTip(tr("The profiles of the data directory (profiles/NAME.json)."));
  // About five names high, whether the list is filled yet or not.
  m_pProfiles->setFixedHeight(m_pProfiles->fontMetrics().height() * 6 +
                              2 * m_pProfiles->frameWidth());
  auto* pListRow = new QHBoxLayout;
  pListRow->addWidget(m_pProfiles, 1);
  auto* pListButtons = new QVBoxLayout;
  pListRow->addLayout(pListButtons);
  pLayout->addLayout(pListRow);
  connect(m_pProfiles, &QListWidget::currentRowChanged, this, &CFleetConfigDlg::UpdateButtons);

  // fnButton adds each new button to this row; the first three are moved into the column beside
  // the list right after they are made.
  auto* pRow = new QHBoxLayout;
  const auto fnButton = [pArea, pRow](const char* szName, const QString& strText,
                                      const QString& strAccessible, const QString& strTip) {
    auto* pButton = new VorlanGUIToolkit::CPushButton(pArea);
    pButton->setObjectName(QString::fromLatin1(szName));
    pButton->setText(strText);
    pButton->setAccessibleName(strAccessible);
    pButton->setToolTip(strTip);
    pRow->addWidget(pButton);
    return pButton;
  };
  m_pBtnNew = fnButton("m_pBtnProfileNew", tr("New..."), tr("New profile"),
                       tr("Makes a new profile, field by field."));
  m_pBtnEdit = fnButton("m_pBtnProfileEdit", tr("Edit..."), tr("Edit the profile"),
                        tr("Changes the chosen profile's fields or name."));
  m_pBtnDelete = fnButton("m_pBtnProfileDelete", tr("Delete"), tr("Delete the profile"),
                          tr("Deletes the chosen profile's file."));
  for (QPushButton* pButton : {m_pBtnNew, m_pBtnEdit, m_pBtnDelete}) {
    pRow->removeWidget(pButton);
    pListButtons->addWidget(pButton);
  }
  pListButtons->addStretch();
  connect(m_pBtnNew, &QPushButton::clicked, this, &CFleetConfigDlg::NewProfile);
  connect(m_pBtnEdit, &QPushButton::clicked, this, &CFleetConfigDlg::EditProfile);
  connect(m_pBtnDelete, &QPushButton::clicked, this, &CFleetConfigDlg::DeleteProfile);
  m_pBtnPreview = fnButton("m_pBtnFleetPreview", tr("Preview"), tr("Preview"),
                           tr("Shows per stream ID what the profile would do; nothing is "
                              "written."));
  m_pBtnApply = fnButton("m_pBtnFleetApply", tr("Apply..."), tr("Apply"),
                         tr("Takes a snapshot of every device written to, then writes the "
                            "profile to the checked stream IDs."));
  m_pBtnCancel = fnButton("m_pBtnFleetCancel", tr("Cancel"), tr("Cancel the apply"),
                          tr("Stops the apply before its next batch; what is written stays "
                             "written and is listed."));
  m_pBtnUndo = fnButton("m_pBtnFleetUndo", tr("Undo..."), tr("Undo the last apply"),
                        tr("Puts back, from its snapshot, the stream IDs the last apply "
                           "wrote; shows first what it will do."));
  pRow->addStretch();
  pLayout->addLayout(pRow);
  connect(m_pBtnPreview, &QPushButton::clicked, this, &CFleetConfigDlg::Preview);
  connect(m_pBtnApply, &QPushButton::clicked, this, &CFleetConfigDlg::Apply);
  connect(m_pBtnCancel, &QPushButton::clicked, this, &CFleetConfigDlg::Cancel);
  connect(m_pBtnUndo, &QPushButton::clicked, this, &CFleetConfigDlg::Undo);
}

void CFleetConfigDlg::BuildResultArea(QWidget* pArea) {
  auto* pLayout = new QVBoxLayout(pArea);
  m_pLabelStatus = new QLabel(pArea);
  m_pLabelStatus->setObjectName(QStringLiteral("m_pLabelFleetStatus"));
  m_pLabelStatus->setWordWrap(true);
  pLayout->addWidget(m_pLabelStatus);
  m_pLabelSnapshot = new QLabel(pArea);
  m_pLabelSnapshot->setObjectName(QStringLiteral("m_pLabelFleetSnapshot"));
  m_pLabelSnapshot->setTextInteractionFlags(Qt::TextSelectableByMouse);
  pLayout->addWidget(m_pLabelSnapshot);
  m_pProgressAll = new QProgressBar(pArea);
  m_pProgressAll->setObjectName(QStringLiteral("m_pProgressFleetAll"));
  m_pProgressAll->setAccessibleName(tr("Progress of all devices"));
  m_pProgressAll->setValue(0);
  pLayout->addWidget(m_pProgressAll);

  m_pDeviceTable = new QTableWidget(0, kDeviceColumnCount, pArea);
  m_pDeviceTable->setObjectName(QStringLiteral("m_pTableFleetDevices"));
  m_pDeviceTable->setAccessibleName(tr("Progress and counts per device"));
  m_pDeviceTable->setHorizontalHeaderLabels({tr("Device"), tr("Progress"), tr("Counts")});
  m_pDeviceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pDeviceTable->setTabKeyNavigation(false);  // Tab goes on to the next control
  m_pDeviceTable->verticalHeader()->hide();
  m_pDeviceTable->horizontalHeader()->setStretchLastSection(true);
  // The device table is capped at four rows plus its header; further devices scroll.
  m_pDeviceTable->setMaximumHeight(m_pDeviceTable->verticalHeader()->defaultSectionSize() * 4 +
                                   m_pDeviceTable->horizontalHeader()->sizeHint().height() + 4);
  pLayout->addWidget(m_pDeviceTable);

  m_pResultModel = new CFleetResultModel(this);
  m_pResultView = new QTableView(pArea);
  m_pResultView->setObjectName(QStringLiteral("m_pTableFleetOutcome"));
  m_pResultView->setAccessibleName(tr("Outcome per stream ID"));
  m_pResultView->setModel(m_pResultModel);
  m_pResultView->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pResultView->setTabKeyNavigation(false);
  m_pResultView->verticalHeader()->hide();
  // Fixed row heights: a reset of many rows measures none of them.
  m_pResultView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_pResultView->horizontalHeader()->setStretchLastSection(true);
  pLayout->addWidget(m_pResultView, 1);
}

void CFleetConfigDlg::ReloadProfiles() {
  // The chosen name is kept across the reload. If that name is gone, the first profile is chosen;
  // an empty list leaves nothing chosen, which disables Edit, Delete, Preview and Apply.
  const QString strChosen =
      m_pProfiles->currentItem() != nullptr ? m_pProfiles->currentItem()->text() : QString();
  m_pProfiles->clear();
  for (const std::string& strName : CProfileFile::List()) {
    m_pProfiles->addItem(QString::fromStdString(strName));
  }
  if (!SelectProfile(strChosen) && m_pProfiles->count() > 0) {
    m_pProfiles->setCurrentRow(0);
  }
  UpdateButtons();
}

bool CFleetConfigDlg::SelectProfile(const QString& strName) {
  const QList<QListWidgetItem*> lstFound = m_pProfiles->findItems(strName, Qt::MatchExactly);
  // An empty name is refused before the search result is used, so an item with an empty name is
  // never chosen here.
  if (strName.isEmpty() || lstFound.isEmpty()) {
    return false;
  }
  m_pProfiles->setCurrentItem(lstFound.front());
  return true;
}

void CFleetConfigDlg::OpenEditor(const TranscodeProfile& profile) {
  COwnedDialog<CProfileEditDlg> dialog(profile, this);
  const bool bSaved = dialog.Exec() == QDialog::Accepted;
  if (dialog.IsGone()) {
    return;  // the window went meanwhile
  }
  const QString strSaved = QString::fromStdString(dialog->SavedName());
  // The list is reloaded after every close, saved or not, and the saved name is chosen only when
  // the editor was accepted.
  ReloadProfiles();
  if (bSaved) {
    SelectProfile(strSaved);
  }
}

void CFleetConfigDlg::NewProfile() {
  // Profiles can be changed only while no run is going.
  if (m_eStage == EStage::kIdle) {
    OpenEditor(TranscodeProfile());
  }
}

void CFleetConfigDlg::EditProfile() {
  TranscodeProfile profile;
  if (m_eStage == EStage::kIdle && LoadChosenProfile(profile)) {
    OpenEditor(profile);
  }
}

bool CFleetConfigDlg::DeleteProfile() {
  if (m_eStage != EStage::kIdle || m_pProfiles->currentItem() == nullptr) {
    return false;
  }
  const QString strName = m_pProfiles->currentItem()->text();
  // The question box is modal, and the window can be deleted while it is open, so pSelf is checked
  // after the question and again after the error box.
  const QPointer<CFleetConfigDlg> pSelf(this);
  if (!fnConfirm(tr("Delete the profile \"%1\"?").arg(strName)) || pSelf.isNull()) {
    return false;
  }
  BackupError error;
  // The list is reloaded whether or not the file was removed; the return value tells which
  // happened.
  const bool bRemoved = CProfileFile::Remove(strName.toStdString(), error);
  if (!bRemoved) {
    CWarningDlg::ShowMessageInfo(CWarningDlg::EMessageKind::kError,
                                 tr("The profile could not be deleted: %1").arg(error.Text()),
                                 this);
  }
  if (!pSelf.isNull()) {
    ReloadProfiles();
  }
  return bRemoved;
}

bool CFleetConfigDlg::LoadChosenProfile(TranscodeProfile& profile) {
  if (m_pProfiles->currentItem() == nullptr) {
    return false;
  }
  BackupError error;
  // A profile that cannot be read shows an error box, and the caller's action stops.
  if (!CProfileFile::Load(m_pProfiles->currentItem()->text().toStdString(), profile, error)) {
    CWarningDlg::ShowMessageInfo(CWarningDlg::EMessageKind::kError,
                                 tr("The profile could not be read: %1").arg(error.Text()), this);
    return false;
  }
  return true;
}

void CFleetConfigDlg::UpdateButtons() {
  const bool bIdle = m_eStage == EStage::kIdle;
  // The keyboard stays in the window when the focused control is disabled for a run: on
  // Cancel while an apply can be cancelled, else on the outcome.
  const QWidget* pFocus = focusWidget();
  const bool bFocusDisabled =
      pFocus != nullptr && !bIdle &&
      (pFocus == m_pBtnPreview || pFocus == m_pBtnApply || pFocus == m_pBtnUndo ||
       pFocus == m_pProfiles || m_pTree->isAncestorOf(pFocus));
  if (bFocusDisabled) {
    if (m_eStage == EStage::kApply || m_eStage == EStage::kUndo) {
      m_pBtnCancel->setEnabled(true);
      m_pBtnCancel->setFocus(Qt::OtherFocusReason);
    } else {
      m_pResultView->setFocus(Qt::OtherFocusReason);
    }
  } else if (bIdle && pFocus == m_pBtnCancel) {
    m_pResultView->setFocus(Qt::OtherFocusReason);
  }
  // Edit and Delete need only a chosen profile; Preview and Apply also need the tree's stream IDs
  // to be filled in.
  const bool bReady = bIdle && m_pProfiles->currentItem() != nullptr;
  // The runs take the tree's checks: not before its stream IDs are in.
  const bool bRunnable = bReady && m_pTree->IsFilled();
  m_pBtnNew->setEnabled(bIdle);
  m_pBtnEdit->setEnabled(bReady);
  m_pBtnDelete->setEnabled(bReady);
  m_pBtnPreview->setEnabled(bRunnable);
  m_pBtnApply->setEnabled(bRunnable);
  m_pBtnCancel->setEnabled(m_eStage == EStage::kApply || m_eStage == EStage::kUndo);
  // Undo needs a known snapshot ID, which comes either from the constructor or from a finished
  // apply that wrote something.
  m_pBtnUndo->setEnabled(bIdle && !m_strSnapshotID.empty());
  m_pProfiles->setEnabled(bIdle);
  m_pTree->setEnabled(bIdle);
}

void CFleetConfigDlg::SetDeviceRows(const std::vector<QString>& vecNames) {
  // Rows are kept only when the count, every name in order, and every progress widget all match.
  // Example: a second preview on devices A and B keeps both rows and only resets their bars and
  // counts, while choosing A, B and C rebuilds the table.
  bool bSame = m_pDeviceTable->rowCount() == static_cast<int>(vecNames.size());
  for (int iRow = 0; bSame && iRow < m_pDeviceTable->rowCount(); ++iRow) {
    const QTableWidgetItem* pName = m_pDeviceTable->item(iRow, kDeviceName);
    bSame = pName != nullptr && pName->text() == vecNames[static_cast<size_t>(iRow)] &&
            m_pDeviceTable->cellWidget(iRow, kDeviceProgress) != nullptr;
  }
  if (bSame) {
    // The same devices again (another run on the same choice): their rows are kept, a row's
    // widgets are not made again, only emptied.
    m_pDeviceTable->setUpdatesEnabled(false);
    for (int iRow = 0; iRow < m_pDeviceTable->rowCount(); ++iRow) {
      m_pDeviceTable->item(iRow, kDeviceCounts)->setText(QString());
      if (auto* pBar =
              qobject_cast<QProgressBar*>(m_pDeviceTable->cellWidget(iRow, kDeviceProgress))) {
        pBar->setValue(0);
      }
    }
    m_pDeviceTable->setUpdatesEnabled(true);
    return;
  }
  // Each row gets a new name item, an empty counts item and a new bar at 0.
  m_pDeviceTable->setRowCount(static_cast<int>(vecNames.size()));
  for (int iRow = 0; iRow < static_cast<int>(vecNames.size()); ++iRow) {
    m_pDeviceTable->setItem(iRow, kDeviceName,
                            new QTableWidgetItem(vecNames[static_cast<size_t>(iRow)]));
    m_pDeviceTable->setItem(iRow, kDeviceCounts, new QTableWidgetItem);
    auto* pBar = new QProgressBar(m_pDeviceTable);
    pBar->setAccessibleName(tr("Progress of %1").arg(vecNames[static_cast<size_t>(iRow)]));
    pBar->setValue(0);
    m_pDeviceTable->setCellWidget(iRow, kDeviceProgress, pBar);
  }
}

QString CFleetConfigDlg::ApplyQuestion(const QString& strProfile,
                                       const std::vector<FleetChoice>& vecChosen) {
  // Choices with bAll count as whole devices. Listed choices add their stream IDs and count one
  // device each, and a listed choice with no stream IDs counts in neither. Example: A with 3 IDs,
  // B whole and C with 2 IDs give 5 stream IDs on 2 devices, plus every stream ID of 1 device.
  size_t nStreams = 0;
  size_t nListed = 0;
  size_t nWhole = 0;
  for (const FleetChoice& choice : vecChosen) {
    if (choice.bAll) {
      ++nWhole;
    } else if (!choice.vecStreamID.empty()) {
      nStreams += choice.vecStreamID.size();
      ++nListed;
    }
  }
  const QString strListed = tr("%1 on %2", "<n stream IDs> on <n devices>")
                                .arg(tr("%n stream ID(s)", nullptr, static_cast<int>(nStreams)),
                                     tr("%n device(s)", nullptr, static_cast<int>(nListed)));
  const QString strWhole = tr("every stream ID of %n device(s) without stored stream IDs", nullptr,
                              static_cast<int>(nWhole));
  // The sentence names only the parts that are present.
  const QString strWhat = nWhole == 0    ? strListed
                          : nListed == 0 ? strWhole
                                         : tr("%1 and %2").arg(strListed, strWhole);
  return tr("Apply the profile \"%1\" to %2? A snapshot of every device written to is taken "
            "first; \"Undo\" puts it back.")
      .arg(strProfile, strWhat);
}

bool CFleetConfigDlg::Preview() { return StartFleetRun(false); }

bool CFleetConfigDlg::Apply() { return StartFleetRun(true); }

bool CFleetConfigDlg::StartFleetRun(bool bApply) {
  TranscodeProfile profile;
  // A run starts only from kIdle and only with a chosen profile that can be read.
  if (m_eStage != EStage::kIdle || !LoadChosenProfile(profile)) {
    return false;
  }
  std::vector<FleetChoice> vecChosen = m_pTree->Chosen();
  if (vecChosen.empty()) {
    m_pLabelStatus->setText(tr("Check the devices and stream IDs to apply the profile to."));
    return false;
  }
  if (bApply) {
    const QString strQuestion = ApplyQuestion(QString::fromStdString(profile.strName), vecChosen);
    const QPointer<CFleetConfigDlg> pSelf(this);
    // The stage is checked again after the modal question, because events were handled while it
    // was open.
    if (!fnConfirm(strQuestion) || pSelf.isNull() || m_eStage != EStage::kIdle) {
      return false;
    }
  }
  std::vector<FleetDevice> vecDevices;
  std::vector<QString> vecNames;
  // m_vecRunDeviceIDs follows the run's device order; it maps each index of the rows' written
  // lists back to a device key.
  m_vecRunDeviceIDs.clear();
  for (FleetChoice& choice : vecChosen) {
    FleetDevice device = MakeFleetDevice(choice.srDevice);
    // bListed marks a device whose stream IDs were checked one by one rather than taken whole.
    device.bListed = !choice.bAll;
    device.vecStreamID = std::move(choice.vecStreamID);
    vecNames.push_back(VorlanGUIToolkit::ConvertToUnicode(device.strName));
    m_vecRunDeviceIDs.push_back(device.dwKey);
    if (bApply) {
      // Begun before the first write: the plug-in's own change is never drift.
      m_mapChanges[device.dwKey] = std::make_unique<CPluginDeviceChange>(device.dwKey);
    }
    vecDevices.push_back(std::move(device));
  }
  SetDeviceRows(vecNames);
  // Each run gets a new Progress sized to its devices. The callback holds its own reference and
  // ignores device indices past the count.
  m_spProgress = std::make_shared<Progress>(vecDevices.size());
  m_spFleetRun = std::make_shared<CProfileFleetRun>(
      profile, std::move(vecDevices),
      bApply ? CProfileFleetRun::EMode::kApply : CProfileFleetRun::EMode::kPreview);
  const std::shared_ptr<Progress> spProgress = m_spProgress;
  m_spFleetRun->SetProgress([spProgress](size_t nDevice, size_t nDone, size_t nTotal) {
    if (nDevice < spProgress->nCount) {
      spProgress->pTotal[nDevice] = nTotal;
      spProgress->pDone[nDevice] = nDone;
    }
  });
  // The stage is set before UpdateButtons so that the controls are disabled for the run; the timer
  // starts only after the run has started.
  m_eStage = bApply ? EStage::kApply : EStage::kPreview;
  m_bCancelling = false;
  m_pLabelStatus->setText(bApply ? tr("Applying the profile...")
                                 : tr("Reading the stream IDs' parameters..."));
  m_pProgressAll->setRange(0, 100);
  m_pProgressAll->setValue(0);
  UpdateButtons();
  m_spFleetRun->Start();
  m_pProgressTimer->start();
  return true;
}

void CFleetConfigDlg::Cancel() {
  // Only a writing run can be cancelled; during a preview or an undo plan this does nothing.
  // m_bCancelling stops OnTick from overwriting the cancel message with the apply step.
  if (m_eStage == EStage::kUndo && m_spUndo && m_spUndo->spRun) {
    m_spUndo->spRun->Cancel();
    m_bCancelling = true;
    m_pLabelStatus->setText(tr("Cancelling: the batches already sent are completed..."));
  } else if (m_eStage == EStage::kApply && m_spFleetRun) {
    m_spFleetRun->Cancel();
    m_bCancelling = true;
    m_pLabelStatus->setText(tr("Cancelling: the batches already sent are completed..."));
  }
}

void CFleetConfigDlg::UpdateProgress() {
  if (!m_spProgress) {
    return;
  }
  // A progress bar paints itself at once when its value changes: with updates held, the bars
  // of the whole table are painted together in the next turn, not one by one in this one.
  m_pDeviceTable->setUpdatesEnabled(false);
  size_t nDone = 0;
  size_t nTotal = 0;
  for (size_t n = 0; n < m_spProgress->nCount; ++n) {
    // Example: device A at 3 of 8 shows 37% because of integer division, and B at 1 of 2 shows
    // 50%. The overall bar sums them, 4 of 10, for 40%. A device whose total is 0 shows 0%.
    const size_t nDeviceDone = m_spProgress->pDone[n];
    const size_t nDeviceTotal = m_spProgress->pTotal[n];
    nDone += nDeviceDone;
    nTotal += nDeviceTotal;
    if (auto* pBar = qobject_cast<QProgressBar*>(
            m_pDeviceTable->cellWidget(static_cast<int>(n), kDeviceProgress))) {
      pBar->setValue(nDeviceTotal > 0 ? static_cast<int>(nDeviceDone * 100 / nDeviceTotal) : 0);
    }
  }
  m_pDeviceTable->setUpdatesEnabled(true);
  m_pProgressAll->setValue(nTotal > 0 ? static_cast<int>(nDone * 100 / nTotal) : 0);
}

void CFleetConfigDlg::OnTick() {
  // Each tick refreshes the bars. Once the run has finished, its rows are collected only once,
  // because m_bCollecting blocks a second collection until RunEnded clears it.
  if (m_eStage == EStage::kPreview || m_eStage == EStage::kApply) {
    UpdateProgress();
    if (m_eStage == EStage::kApply && !m_bCancelling && m_spFleetRun) {
      ShowApplyStep();
    }
    if (!m_bCollecting && m_spFleetRun && m_spFleetRun->IsFinished()) {
      CollectFleetRows();
    }
  } else if (m_eStage == EStage::kUndoPlan || m_eStage == EStage::kUndo) {
    UpdateProgress();
    // Wait(0) polls the undo run without blocking the GUI thread.
    if (!m_bCollecting && m_spUndo && m_spUndo->spRun && m_spUndo->spRun->Wait(0)) {
      CollectUndoRows();
    }
  }
}

void CFleetConfigDlg::ShowApplyStep() {
  // Most of an apply's time before its first write goes to reading the devices and writing
  // their snapshot: said, so that bars still at zero do not look like a stall.
  const size_t nDevices = m_spProgress ? m_spProgress->nCount : 0;
  const size_t nPlanned = m_spFleetRun->PlannedCount();
  // While fewer devices are planned than were chosen, the apply is still reading and taking the
  // snapshot; after that, the stream ID counts are shown.
  if (nPlanned < nDevices) {
    m_pLabelStatus->setText(
        tr("Applying the profile: reading the devices and taking the snapshot (%1 of %2)...")
            .arg(nPlanned)
            .arg(nDevices));
  } else {
    m_pLabelStatus->setText(tr("Applying the profile: writing (%1 of %2 stream IDs)...")
                                .arg(m_spFleetRun->DoneCount())
                                .arg(m_spFleetRun->TotalCount()));
  }
}

void CFleetConfigDlg::OffGui(std::function<void()> fnWork, std::function<void()> fnThen) {
  // The watcher is a child of this dialog, so fnThen runs on the GUI thread once fnWork is done.
  // If the dialog is deleted first, the watcher goes with it and fnThen never runs, which is why
  // fnThen may use this.
  auto* pWatcher = new QFutureWatcher<void>(this);
  connect(pWatcher, &QFutureWatcher<void>::finished, this, [pWatcher, fnThen] {
    pWatcher->deleteLater();
    fnThen();
  });
  pWatcher->setFuture(QtConcurrent::run(std::move(fnWork)));
}

void CFleetConfigDlg::CollectFleetRows() {
  m_bCollecting = true;
  UpdateProgress();
  // The run is copied so it stays alive for the worker even if m_spFleetRun is replaced or reset
  // in the meantime.
  std::shared_ptr<CProfileFleetRun> spRun = m_spFleetRun;
  const bool bApply = m_eStage == EStage::kApply;
  auto spRows = std::make_shared<FleetRows>();
  OffGui([spRun, spRows, bApply] { *spRows = RowsOfFleet(spRun->Results(), bApply); },
         [this, spRows, spRun, bApply]() mutable {
           // Each device's change is finished with the stream IDs written to it, matched by index
           // through m_vecRunDeviceIDs. The map is emptied afterwards so the next run starts with
           // none.
           if (bApply) {
             // The versions of what was written; a device with nothing written ends empty.
             for (size_t n = 0; n < m_vecRunDeviceIDs.size(); ++n) {
               const auto it = m_mapChanges.find(m_vecRunDeviceIDs[n]);
               if (it != m_mapChanges.end() && n < spRows->vecWritten.size()) {
                 it->second->Finish(spRows->vecWritten[n]);
               }
             }
             m_mapChanges.clear();
             bool bWritten = false;
             for (const auto& vecWritten : spRows->vecWritten) {
               bWritten = bWritten || !vecWritten.empty();
             }
             // The snapshot ID is kept only when a snapshot was taken and something was written,
             // so an apply that wrote nothing leaves Undo on the previous snapshot.
             if (!spRun->SnapshotError().isEmpty()) {
               m_pLabelSnapshot->setText(tr("No snapshot could be taken, nothing was written: %1")
                                             .arg(spRun->SnapshotError()));
             } else if (bWritten) {
               m_strSnapshotID = spRun->SnapshotID();
               m_pLabelSnapshot->setText(
                   tr("Snapshot: %1").arg(QString::fromStdString(m_strSnapshotID)));
             }
           }
           RunEnded(spRows);
           // The run's results are in the rows now.
           if (m_spFleetRun == spRun) {
             m_spFleetRun.reset();
           }
           FreeOffGui(std::move(spRun));
         });
}

void CFleetConfigDlg::RunEnded(const std::shared_ptr<FleetRows>& spRows) {
  // The ended stage is saved before the stage returns to kIdle; the messages, bars and follow-up
  // steps below depend on it.
  const EStage eEnded = m_eStage;
  // Rows are rebuilt only when their count differs from the outcome's, so the bars the run updated
  // are kept.
  if (m_pDeviceTable->rowCount() != static_cast<int>(spRows->vecDeviceCounts.size())) {
    SetDeviceRows(spRows->vecDeviceNames);
  }
  for (size_t n = 0; n < spRows->vecDeviceCounts.size(); ++n) {
    m_pDeviceTable->item(static_cast<int>(n), kDeviceCounts)->setText(spRows->vecDeviceCounts[n]);
    if (auto* pBar = qobject_cast<QProgressBar*>(
            m_pDeviceTable->cellWidget(static_cast<int>(n), kDeviceProgress))) {
      // The writes' own progress; 100 for a read or a device with nothing to write.
      const bool bWrites = (eEnded == EStage::kApply || eEnded == EStage::kUndo) && m_spProgress &&
                           n < m_spProgress->nCount;
      pBar->setValue(bWrites && m_spProgress->pTotal[n] > 0
                         ? static_cast<int>(m_spProgress->pDone[n] * 100 / m_spProgress->pTotal[n])
                         : 100);
    }
  }
  // SwapRows exchanges the new rows with the model's old ones, so after it vecRows holds the old
  // rows.
  m_pResultModel->SwapRows(spRows->vecRows);
  // The rows shown before go on a worker: freeing them grows with their number.
  FreeOffGui(std::move(spRows->vecRows));
  // The names whole (a table view measures the rows it shows, not all of them).
  for (int iColumn : {CFleetResultModel::kColumnDevice, CFleetResultModel::kColumnStreamID,
                      CFleetResultModel::kColumnOutcome}) {
    m_pResultView->resizeColumnToContents(iColumn);
  }
  m_pDeviceTable->resizeColumnToContents(kDeviceName);
  // The timer is stopped and m_bCollecting cleared only here, at the end of a collection.
  m_pProgressTimer->stop();
  m_bCollecting = false;
  m_eStage = EStage::kIdle;
  m_pProgressAll->setRange(0, 100);
  // Reads finish at 100%; writing runs keep the overall value from their last counts.
  if (eEnded != EStage::kApply && eEnded != EStage::kUndo) {
    m_pProgressAll->setValue(100);
  }
  switch (eEnded) {
    case EStage::kPreview:
      m_pLabelStatus->setText(tr("Preview: nothing has been written."));
      break;
    case EStage::kApply:
      m_pLabelStatus->setText(tr("Applied: the outcome of every stream ID is listed."));
      break;
    case EStage::kUndoPlan:
      m_pLabelStatus->setText(tr("Undo preview: nothing has been written."));
      break;
    case EStage::kUndo:
      m_pLabelStatus->setText(tr("Undone: the outcome of every stream ID is listed."));
      break;
    case EStage::kIdle:
      break;
  }
  if (eEnded == EStage::kApply || eEnded == EStage::kUndo) {
    // The tree's parameter columns show what the devices hold now, not what they held.
    std::vector<uint32_t> vecWrittenKeys;
    for (size_t n = 0; n < m_vecRunDeviceIDs.size() && n < spRows->vecWritten.size(); ++n) {
      // Key 0 marks an undo target that is not stored; such targets, and devices with nothing
      // written, are not reread.
      if (m_vecRunDeviceIDs[n] != 0 && !spRows->vecWritten[n].empty()) {
        vecWrittenKeys.push_back(m_vecRunDeviceIDs[n]);
      }
    }
    m_pTree->RereadParams(vecWrittenKeys);
  }
  UpdateButtons();
  emit SignalRunFinished();
  // A close requested during writes happens here, after the outcome is shown and the signal is
  // sent. QDialog::reject bypasses this class's reject, and the undo plan's question is skipped in
  // that case.
  if (m_bCloseWhenDone) {
    QDialog::reject();
    return;
  }
  if (eEnded == EStage::kUndoPlan) {
    // The plan's question comes only after the stage is back to kIdle, which OnUndoPlanReady
    // checks again after asking.
    OnUndoPlanReady(spRows->nToRestore);
  }
}

bool CFleetConfigDlg::Undo() {
  if (m_eStage != EStage::kIdle || m_strSnapshotID.empty()) {
    return false;
  }
  // A new UndoJob replaces the previous one; the workers hold their own references to it.
  m_spUndo = std::make_shared<UndoJob>();
  m_spUndo->strSnapshotID = m_strSnapshotID;
  m_eStage = EStage::kUndoPlan;
  m_pLabelStatus->setText(
      tr("Reading the snapshot %1...").arg(QString::fromStdString(m_strSnapshotID)));
  m_pProgressAll->setRange(0, 0);  // busy until the undo's writes tell their progress
  UpdateButtons();
  const std::shared_ptr<UndoJob> spUndo = m_spUndo;
  OffGui(
      [spUndo] {
        BackupError error;
        // The snapshot is read on a worker, and a read failure is left in strError for the
        // GUI-thread step.
        if (!CProfileSnapshotStore::Read(spUndo->strSnapshotID, spUndo->snapshot, error)) {
          spUndo->strError = error.Text();
        }
      },
      [this, spUndo] {
        // If the read failed, the window returns to kIdle without starting a run and still emits
        // SignalRunFinished.
        if (!spUndo->strError.isEmpty()) {
          m_eStage = EStage::kIdle;
          m_pProgressAll->setRange(0, 100);
          m_pLabelStatus->setText(tr("The snapshot could not be read: %1").arg(spUndo->strError));
          UpdateButtons();
          emit SignalRunFinished();
          return;
        }
        StartUndoRun(false);
      });
  return true;
}

void CFleetConfigDlg::StartUndoRun(bool bWrite) {
  UndoJob& job = *m_spUndo;
  job.bWrite = bWrite;
  std::vector<CTranscoderDeviceManager::DeviceRef> vecStored;
  // UndoTargets receives the snapshot and the devices stored now.
  GetDeviceManagerInstance()->GetDevices(vecStored);
  job.vecTargets = UndoTargets(job.snapshot, vecStored);
  m_vecRunDeviceIDs.clear();
  for (const UndoDevice& target : job.vecTargets) {
    // Device changes are opened only when writing, and only for stored targets with a non-negative
    // lUserID.
    if (bWrite && target.bStored && target.lUserID >= 0) {
      // Begun before the first write: the plug-in's own change is never drift.
      m_mapChanges[target.dwKey] = std::make_unique<CPluginDeviceChange>(target.dwKey);
    }
    // Targets that are not stored get key 0, which RunEnded skips when rereading.
    m_vecRunDeviceIDs.push_back(target.bStored ? target.dwKey : 0);
  }
  std::vector<QString> vecNames;
  // The table rows follow the snapshot's devices, one row per device, by name.
  for (const SnapshotDevice& device : job.snapshot.vecDevices) {
    vecNames.push_back(VorlanGUIToolkit::ConvertToUnicode(device.strName));
  }
  SetDeviceRows(vecNames);
  // The plan reports no progress: with m_spProgress empty, UpdateProgress returns at once and the
  // overall bar stays busy.
  m_spProgress.reset();
  m_eStage = bWrite ? EStage::kUndo : EStage::kUndoPlan;
  m_bCancelling = false;
  m_pLabelStatus->setText(bWrite ? tr("Undoing the apply...")
                                 : tr("Reading what the undo would put back..."));
  job.spRun = std::make_shared<CProfileUndoRun>(job.snapshot, job.vecTargets, !bWrite);
  if (bWrite) {
    // The writes tell their progress as an apply's do; the plan before them does not.
    m_spProgress = std::make_shared<Progress>(job.vecTargets.size());
    const std::shared_ptr<Progress> spProgress = m_spProgress;
    job.spRun->SetProgress([spProgress](size_t nDevice, size_t nDone, size_t nTotal) {
      if (nDevice < spProgress->nCount) {
        spProgress->pTotal[nDevice] = nTotal;
        spProgress->pDone[nDevice] = nDone;
      }
    });
    m_pProgressAll->setRange(0, 100);
    m_pProgressAll->setValue(0);
  } else {
    m_pProgressAll->setRange(0, 0);
  }
  UpdateButtons();
  job.spRun->Start();
  m_pProgressTimer->start();
}

void CFleetConfigDlg::CollectUndoRows() {
  m_bCollecting = true;
  UpdateProgress();
  const std::shared_ptr<UndoJob> spUndo = m_spUndo;
  auto spRows = std::make_shared<FleetRows>();
  OffGui(
      [spUndo, spRows] {
        *spRows = RowsOfUndo(spUndo->snapshot, spUndo->spRun->Results(), spUndo->bWrite);
      },
      [this, spUndo, spRows] {
        // As after an apply, only the writing run finishes device changes; the plan run opened
        // none.
        if (spUndo->bWrite) {
          for (size_t n = 0; n < m_vecRunDeviceIDs.size(); ++n) {
            const auto it = m_mapChanges.find(m_vecRunDeviceIDs[n]);
            if (it != m_mapChanges.end() && n < spRows->vecWritten.size()) {
              it->second->Finish(spRows->vecWritten[n]);
            }
          }
          m_mapChanges.clear();
        }
        RunEnded(spRows);
      });
}

void CFleetConfigDlg::OnUndoPlanReady(size_t nRestore) {
  // Nothing differs from the snapshot, so there is no question and nothing is written.
  if (nRestore == 0) {
    m_pLabelStatus->setText(
        tr("Every stream ID holds its snapshot's parameters already: "
           "nothing to undo."));
    return;
  }
  const QString strQuestion = tr("Put back %1 from the snapshot %2, as listed?")
                                  .arg(tr("%n stream ID(s)", nullptr, static_cast<int>(nRestore)),
                                       QString::fromStdString(m_spUndo->strSnapshotID));
  const QPointer<CFleetConfigDlg> pSelf(this);
  // If the user declines, the window is gone, or the stage is no longer idle, the undo writes do
  // not start.
  if (!fnConfirm(strQuestion) || pSelf.isNull() || m_eStage != EStage::kIdle) {
    return;
  }
  StartUndoRun(true);
}

void CFleetConfigDlg::reject() {
  // Close and Escape both end up here. During writes the run is cancelled and the window closes in
  // RunEnded once the outcome is in; otherwise the window closes at once.
  if (m_eStage == EStage::kApply || m_eStage == EStage::kUndo) {
    // Writes are under way: they end (an apply after its current batches), are listed and
    // recorded, then the window closes.
    Cancel();
    m_bCloseWhenDone = true;
    return;
  }
  QDialog::reject();
}

}  // namespace TranscoderDevicePlugin
