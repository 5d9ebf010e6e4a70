/*
 * Implements the transcoder configuration frame: a stream-ID table over a filter proxy, a camera
 * tree, and a parameter panel that edits exactly one selected, read row. Device work runs on a
 * worker through m_waitWatcher. Its lambda holds a shared Exchanges block and never the frame, so
 * the frame may be destroyed first; on finishing, OnWorkFinished calls the handler StartWorker
 * stored. The first read starts at the first show, and its rows are pulled in by a 1 ms poll of
 * the worker's progress counter. The frame's own signals are connected only after that read.
 * Backup, drift, copy and save-profile helpers are children of the frame.
 */
#include "TranscoderCfgFrame.h"

#include <PanelModel/EncodeLogicModel.h>
#include <PanelModel/InformationMgr.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>
#include <VorlanGUIToolkit/PushButton.h>
#include <VorlanGUIToolkit/RegExpValidator.h>
#include <VorlanGUIToolkit/Singleton.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegularExpressionValidator>
#include <cstring>
#include <limits>
#include <utility>

#include "Backup/TranscoderCfgBackup.h"
#include "Backup/TranscoderCfgDrift.h"
#include "ParamCombo.h"
#include "Profiles/TranscoderCfgSaveProfile.h"
#include "TableRowsCopy.h"
#include "Ui/DialogHelp.h"
#include "Ui/HelpViewer.h"
#include "UiResources.h"
#include "logical/StreamConfigExchange.h"
#include "service/ParamCapabilityCheck.h"
#include "service/ParamValueTables.h"
#include "service/Versions/VersionService.h"
#include "ui_CTranscoderCfgFrame.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr const char* kStyleHide =
    "QPushButton{border: none;margin:0;border-image:url(:/Vorlan/Alarm/Images/Alarm/Hide.png); }";
constexpr const char* kStyleShow =
    "QPushButton{border: none;margin:0;border-image:url(:/Vorlan/Alarm/Images/Alarm/Show.png); }";

// A list without a selection yields llDefault, which callers pass as the setting's current value,
// so that value is kept.
int64_t CurrentValue(const QComboBox* pCombo, int64_t llDefault) {
  return pCombo->currentIndex() >= 0 ? pCombo->currentData().toLongLong() : llDefault;
}

}  // namespace

// Converts to the local encoding and cuts the bytes to nMaxBytes; used for the stream name written
// into its fixed name field.
std::string CutToLocalBytes(const QString& strText, size_t nMaxBytes) {
  return VorlanGUIToolkit::ConvertFromUnicodeCut(strText, nMaxBytes);
}

CTranscoderCfgFrame::CTranscoderCfgFrame(const TranscoderDeviceRef& srDevice, QWidget* pParent)
    : VorlanGUIToolkit::CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::CTranscoderCfgFrame>()),
      m_srDevice(srDevice),
      m_spExchanges(std::make_shared<Exchanges>()),
      m_lUserID(m_spExchanges->lUserID),
      m_refresh(m_spExchanges->refresh),
      m_import(m_spExchanges->import),
      m_delete(m_spExchanges->remove),
      m_save(m_spExchanges->save),
      m_takeOver(m_spExchanges->takeOver),
      m_struSaveSetting(m_spExchanges->struSaveSetting) {
  // The device reference also goes into the shared block, where the worker side reaches it.
  m_spExchanges->srDevice = srDevice;
  if (const AbilityKit::AudioVideoCompressInfo* pCapability =
          m_srDevice->GetLoadedAudioVideoCompressInfo()) {
    // The capability is copied; the lists and the nearest-rate check read m_compressInfo, which
    // keeps its default when the device has none loaded.
    m_compressInfo = *pCapability;
  }
  m_pUi->setupUi(GetSetUpUiWidget());
  HideBottom();
  SetCloseBtnVisible(true);
  SetTitle(tr("Transcoder Configuration"));
  m_pUi->m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kStyleHide));
  m_pUi->m_pBtnShowHideContent->setToolTip(tr("Hide"));
  // The panel and Delete start disabled; RefillPanel enables them once a selection allows it.
  m_pUi->m_pWidgetParam->setEnabled(false);
  m_pUi->m_pLabelBitrateNote->hide();
  m_pUi->m_pBtnDel->setEnabled(false);
  m_pUi->m_pTreeView_Camera->header()->hide();
  m_pUi->m_pLineEditStreamIDName->setValidator(new VorlanGUIToolkit::CRegExpValidator(
      VorlanGUIToolkit::CRegExpValidator::KIND_ANY, static_cast<int>(kStreamIDNameBytes), this));
  // Kept as a pointer because IsBusy asks the backup helper whether it is working.
  m_pBackup = new CTranscoderCfgBackup(this, m_srDevice);
  new CTranscoderCfgDrift(this, m_pBackup, m_srDevice);  // a child: goes with the frame
  m_pBtnTakeOver = new VorlanGUIToolkit::CPushButton(tr("Take Over"), m_pUi->m_pFrameStream);
  m_pBtnTakeOver->setObjectName(QStringLiteral("m_pBtnTakeOver"));
  m_pBtnTakeOver->setToolTip(tr("The selected \"not managed\" stream IDs become managed here."));
  m_pBtnTakeOver->setAccessibleName(tr("Take Over"));
  m_pBtnTakeOver->setEnabled(false);
  // Take Over goes into the button row just before Delete.
  m_pUi->horizontalLayout_streamButtons->insertWidget(
      m_pUi->horizontalLayout_streamButtons->indexOf(m_pUi->m_pBtnDel), m_pBtnTakeOver);
  connect(m_pUi->m_pBtnHelp, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnBtnHelpClicked);
  HelpViewer::AddHelpKey(this, QString::fromLatin1(kHelpConfiguring));
  SetUpStreamTable();
  // After the table's model (it follows the current row), before the layout measures buttons.
  new CTranscoderCfgSaveProfile(this);
  SetUpLayout();
  connect(&m_waitWatcher, &VorlanGUIToolkit::CWaitWatcher::SignalFinished, this,
          &CTranscoderCfgFrame::OnWorkFinished);
  // A zero-interval single shot: ApplyImportTurn runs after the event loop has handled what is
  // pending, one turn at a time.
  m_timerImportTurn.setSingleShot(true);
  m_timerImportTurn.setInterval(0);
  connect(&m_timerImportTurn, &QTimer::timeout, this, &CTranscoderCfgFrame::ApplyImportTurn);
  // Polled rather than signalled: the worker never reaches the frame, which may go first.
  m_timerReadRows.setTimerType(Qt::PreciseTimer);
  // Polled every millisecond with a precise timer; ApplyReadRows does nothing while the counter
  // has not moved.
  m_timerReadRows.setInterval(1);
  connect(&m_timerReadRows, &QTimer::timeout, this, &CTranscoderCfgFrame::ApplyReadRows);
  m_timerImportReady.setTimerType(Qt::PreciseTimer);
  m_timerImportReady.setInterval(1);
  connect(&m_timerImportReady, &QTimer::timeout, this, &CTranscoderCfgFrame::ApplyImportReady);
}

CTranscoderCfgFrame::~CTranscoderCfgFrame() {
  // The device took these stream IDs: their entities and rows are made even now.
  if (m_bApplyingImport && m_pStreamIDModel != nullptr) {
    bool bDone = false;
    m_pStreamIDModel->ApplyImportPortion(
        m_import, m_importProgress, std::numeric_limits<qint64>::max(), m_mapImportErrors, bDone);
  }
}

void CTranscoderCfgFrame::showEvent(QShowEvent* pEvent) {
  VorlanGUIToolkit::CBaseDialogWithBottom::showEvent(pEvent);
  // Runs once; showing the frame again after a hide starts nothing.
  if (m_bInitStarted) {
    return;
  }
  m_bInitStarted = true;
  // The login is taken at the first show rather than at construction.
  m_lUserID = m_srDevice->GetUserID();
  // The refresh record is prepared before the worker starts, because the worker reads it as soon
  // as it runs.
  m_refresh = m_pStreamIDModel->PrepareRefresh(kNoEntity, true);
  // The row poll runs only when a worker was started.
  if (StartWorker(&CTranscoderCfgFrame::InitWorker, &CTranscoderCfgFrame::OnInitFinished)) {
    m_timerReadRows.start();
  }
  // What needs no answer of the device is made while the worker reads: the camera tree and
  // the parameter lists.
  SetUpLists();
  // Under the wait cover the rows of the first read are not seen: painted once, when all are in.
  m_pUi->m_pTableViewTranscoderStream->setUpdatesEnabled(false);
}

void CTranscoderCfgFrame::SetUpLists() {
  m_pCameraModel = new PanelModel::CEncodeLogicModel(nullptr, this, 0);
  m_pUi->m_pTreeView_Camera->setModel(m_pCameraModel);
  // The Auto keys come from the capability's Auto parameter list, and every list below is filled
  // with this set.
  for (int iValue : m_compressInfo.AutoParameters().vecValues) {
    m_setAutoKeys.insert(iValue);
  }
  FillLists();
}

void CTranscoderCfgFrame::SetUpStreamTable() {
  m_pStreamIDModel = new CTranscoderStreamIDInfoMgrModel(m_srDevice, this);
  m_pStreamIDProxy = new VorlanGUIToolkit::CMutilColumnFilterProxyModel(this);
  m_pStreamIDProxy->setSourceModel(m_pStreamIDModel);
  QTableView* pTable = m_pUi->m_pTableViewTranscoderStream;
  pTable->setModel(m_pStreamIDProxy);
  pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Sorting is enabled with no column marked, so rows stay in model order until a header is
  // clicked.
  pTable->setSortingEnabled(true);
  pTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Ctrl+C copies the selected rows, and Ctrl+Shift+C copies only their stream IDs.
  m_pTableCopy = new CTableRowsCopy(pTable, CTranscoderStreamIDInfoMgrModel::kColumnStreamID,
                                    tr("Copy Stream IDs"));
  // Return and a double click (both "activated") edit the stream.
  connect(pTable, &QAbstractItemView::activated, this, &CTranscoderCfgFrame::OnStreamActivated);
}

bool CTranscoderCfgFrame::IsBusy() const {
  // Busy while a worker runs, while an import is applied in portions, or while the backup helper
  // works. reject (Esc, the close button) does nothing then.
  return m_waitWatcher.IsRunning() || m_bApplyingImport ||
         (m_pBackup != nullptr && m_pBackup->IsBusy());
}

void CTranscoderCfgFrame::reject() {
  if (!IsBusy()) {
    VorlanGUIToolkit::CBaseDialogWithBottom::reject();
  }
}

bool CTranscoderCfgFrame::StartWorker(void (*pfnWorker)(Exchanges&),
                                      void (CTranscoderCfgFrame::*pfnFinished)()) {
  m_pfnFinished = pfnFinished;
  // The lambda captures its own shared_ptr to the block and a plain function pointer, never this,
  // so the worker can outlive the frame.
  return m_waitWatcher.Start([spExchanges = m_spExchanges, pfnWorker] { pfnWorker(*spExchanges); },
                             this, QString::fromLatin1(kWaitAnimation), tr("Processing..."));
}

void CTranscoderCfgFrame::OnWorkFinished() {
  if (m_pfnFinished != nullptr) {
    (this->*std::exchange(m_pfnFinished, nullptr))();
  }
}

void CTranscoderCfgFrame::InitWorker(Exchanges& exchanges) {
  // Slices of four batches: the table fills while the next slice is read.
  constexpr size_t kSlice = 4 * kStreamConfigBatchSize;
  ExchangeRefreshInSlices(exchanges.lUserID, exchanges.refresh, kSlice, [&exchanges](size_t n) {
    // The release store pairs with the acquire load in ApplyReadRows: once the GUI sees count n,
    // the first n records are complete.
    exchanges.nRefreshRead.store(n, std::memory_order_release);
  });
}

void CTranscoderCfgFrame::ApplyReadRows() {
  const size_t nRead = m_spExchanges->nRefreshRead.load(std::memory_order_acquire);
  // Only rows from the last applied count up to the new one go to the model. A poll that sees 80
  // after 40 hands over rows 40 to 80.
  if (nRead > m_nReadRowsApplied) {
    m_pStreamIDModel->ApplyRefreshPortion(m_refresh, m_nReadRowsApplied, nRead);
    m_nReadRowsApplied = nRead;
  }
}

void CTranscoderCfgFrame::OnInitFinished() {
  // The poll stops first, and FinishRefresh receives the count already applied. Signals are
  // connected only after this, so no selection or row signal acts on a half-filled table.
  m_timerReadRows.stop();
  const bool bRead = m_pStreamIDModel->FinishRefresh(m_refresh, m_nReadRowsApplied);
  // The record is emptied once its rows are in the model.
  m_refresh = RefreshExchange();
  m_pUi->m_pTableViewTranscoderStream->setUpdatesEnabled(true);
  ConnectSignals();
  UpdateStreamCountLabel();
  if (!bRead) {
    ShowRefusal(tr("Operate failed!"));
  }
}

void CTranscoderCfgFrame::FillLists() {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  const AbilityKit::AudioVideoCompressInfo* pCapability = &m_compressInfo;
  FillParamCombo(ui.m_pComboBoxResolution, ResolutionItems(pCapability, m_setAutoKeys));
  // Digits only, as many as typed: the range is the resolution's, shown beside the field and
  // checked by Save, which refuses a rate outside it; a validator of the range would cut a
  // longer rate to its first digits.
  ui.m_plineEdit_customise->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]*")), ui.m_plineEdit_customise));
  // The bitrates depend on the resolution shown; with no resolution selected, 0 is passed.
  FillBitrateList(static_cast<int>(CurrentValue(ui.m_pComboBoxResolution, 0)));
  const ParamValueItems vecFormats = FormatTypeItems(pCapability, m_setAutoKeys);
  FillParamCombo(ui.m_pComboBoxFormatType, vecFormats);
  // The format row is hidden when the device offers no formats.
  ui.m_pComboBoxFormatType->setVisible(!vecFormats.isEmpty());
  ui.m_pLabelFormatType->setVisible(!vecFormats.isEmpty());
  // The encode-type row shows only when the device lists encode types; FillSettingFromWidgets
  // reads the list under the same condition.
  const bool bEncodeTypes = pCapability->VideoEncodeTypes().bLoaded;
  FillParamCombo(ui.m_pcomboBox_VideoEncType, VideoEncodeTypeItems(pCapability, m_setAutoKeys));
  ui.m_pcomboBox_VideoEncType->setVisible(bEncodeTypes);
  ui.m_pLabelVideoEncType->setVisible(bEncodeTypes);
  FillParamCombo(ui.m_pcomboBox_Connection_Protocal, ProtocolItems());
  FillParamCombo(ui.m_pcomboBox_Connection_Stream, SourceStreamTypeItems());

  ParamValueItems vecServers;
  std::vector<const vorlan::IStreamMediaServer*> vecHostServers;
  // The stream media servers come from the host client, with their IDs as item data. None is
  // chosen, and the list stays disabled until Use SMS is checked.
  PanelModel::CPublicClientController::Instance()
      ->GetStreamMediaServerMgrModel()
      ->GetAllStreamMediaServer(vecHostServers);
  for (const vorlan::IStreamMediaServer* pServer : vecHostServers) {
    vecServers.push_back(
        {VorlanGUIToolkit::ConvertToUnicode(pServer->GetName()), pServer->GetID()});
  }
  FillParamCombo(ui.m_pSMSCBox, vecServers);
  ui.m_pSMSCBox->setCurrentIndex(-1);
  ui.m_pSMSCBox->setEnabled(false);
}

void CTranscoderCfgFrame::FillBitrateList(int iResolution) {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  QComboBox* pCombo = ui.m_pcomboBox_MaxBitrate;
  // The first filling starts at the list's first entry; later ones keep what was chosen.
  const bool bRefill = pCombo->count() > 0;
  const int iChosen = pCombo->currentIndex();
  // The chosen rate is remembered by value, because the refill replaces the items.
  const int64_t llChosen = iChosen >= 0 ? pCombo->itemData(iChosen).toLongLong() : 0;
  // Reset, so a resolution for which BitrateItemsAt sets no range shows 0~0.
  m_iSelfDefineMin = 0;
  m_iSelfDefineMax = 0;
  FillParamCombo(pCombo, BitrateItemsAt(&m_compressInfo, iResolution, m_setAutoKeys,
                                        &m_iSelfDefineMin, &m_iSelfDefineMax));
  ui.m_plineEdit_customise->setToolTip(SelfDefineRangeText());
  ui.m_pLabelSelfDefineRange->setText(SelfDefineRangeText());
  if (bRefill) {
    // Blocked so MaxBitrateChange runs only once, below. A rate the new list lacks leaves no
    // selection (findData gives -1), which OnResolutionChange then handles.
    const QSignalBlocker blocker(pCombo);
    pCombo->setCurrentIndex(
        iChosen >= 0 ? pCombo->findData(QVariant::fromValue<qlonglong>(llChosen)) : -1);
  }
  MaxBitrateChange(pCombo->currentIndex());
}

void CTranscoderCfgFrame::ConnectSignals() {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  // The selection model exists only after SetUpStreamTable set the proxy on the table.
  connect(ui.m_pTableViewTranscoderStream->selectionModel(), &QItemSelectionModel::selectionChanged,
          this, &CTranscoderCfgFrame::OnSelectionChanged);
  connect(ui.m_pBtnImportSelect, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnBtnImportSelectClicked);
  connect(ui.m_pBtnImportAll, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnBtnImportAllClicked);
  connect(ui.m_pBtnDel, &QAbstractButton::clicked, this, &CTranscoderCfgFrame::OnBtnRemoveClicked);
  connect(m_pBtnTakeOver, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnBtnTakeOverClicked);
  connect(ui.m_pBtnAdvanced, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnBtnAdvancedClicked);
  connect(ui.m_pBtnStreamCopyTo, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnBtnCopyToClicked);
  connect(ui.m_pBtnSave, &QAbstractButton::clicked, this, &CTranscoderCfgFrame::OnBtnSaveClicked);
  connect(ui.m_pBtnShowHideContent, &QAbstractButton::clicked, this,
          &CTranscoderCfgFrame::OnShowHideBtnClicked);
  connect(ui.m_pcomboBox_MaxBitrate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CTranscoderCfgFrame::MaxBitrateChange);
  connect(ui.m_pcomboBox_VideoEncType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CTranscoderCfgFrame::OnVideoEncTypeChange);
  connect(ui.m_pComboBoxResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CTranscoderCfgFrame::OnResolutionChange);
  connect(m_pStreamIDModel, &QAbstractItemModel::rowsInserted, this,
          &CTranscoderCfgFrame::OnRowInserted);
  connect(m_pStreamIDModel, &QAbstractItemModel::rowsRemoved, this,
          &CTranscoderCfgFrame::OnRowRemoved);
  // A restore (or a put back) fills the table anew: the count follows it too.
  connect(m_pStreamIDModel, &QAbstractItemModel::modelReset, this,
          &CTranscoderCfgFrame::UpdateStreamCountLabel);
  connect(ui.m_pLineEditSearch, &VorlanGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
          &CTranscoderCfgFrame::OnSearchStreamID);
  connect(ui.m_pcheckBox_Connection_UseSMS, &QCheckBox::stateChanged, this,
          &CTranscoderCfgFrame::SetSMSState);
  // Any header click sets the proxy's sort role to the display text.
  connect(ui.m_pTableViewTranscoderStream->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CTranscoderCfgFrame::OnSortTable);
}

// ---- widget rules -----------------------------------------------------------------------

bool CTranscoderCfgFrame::SelfDefineChosen() const {
  const QComboBox* pCombo = m_pUi->m_pcomboBox_MaxBitrate;
  // True only for the self-define item; no selection counts as false.
  return pCombo->currentIndex() >= 0 &&
         pCombo->currentData().toLongLong() == kBitrateSelfDefineValue;
}

QString CTranscoderCfgFrame::SelfDefineRangeText() const {
  return tr("Ranges:[%1~%2]").arg(m_iSelfDefineMin).arg(m_iSelfDefineMax);
}

void CTranscoderCfgFrame::MaxBitrateChange(int iIndex) {
  // The line edit, its unit, its range and its label show together, only for the self-define item.
  const bool bSelfDefine =
      iIndex >= 0 &&
      m_pUi->m_pcomboBox_MaxBitrate->itemData(iIndex).toLongLong() == kBitrateSelfDefineValue;
  m_pUi->m_plineEdit_customise->setVisible(bSelfDefine);
  m_pUi->label_kbps->setVisible(bSelfDefine);
  m_pUi->m_pLabelSelfDefineRange->setVisible(bSelfDefine);
  m_pUi->m_pSelfBitrateLabel->setVisible(bSelfDefine);
  m_pUi->m_pLabelBitrateNote->hide();  // it told of a choice made before this one
}

// The bitrates and the self-define range differ per resolution: a rate the new resolution
// does not offer gives way to the nearest it does, and the note beside the list says so (Save
// writes what the list shows).
void CTranscoderCfgFrame::OnResolutionChange(int iIndex) {
  // With no resolution selected, the stream's own resolution is used.
  const int iResolution =
      iIndex >= 0 ? static_cast<int>(m_pUi->m_pComboBoxResolution->itemData(iIndex).toLongLong())
                  : m_struSetting.nResolution;
  QComboBox* pBitrates = m_pUi->m_pcomboBox_MaxBitrate;
  // The rate as the list showed it, or the stream's own when the list showed none.
  const int64_t llBefore = CurrentValue(pBitrates, m_struSetting.nBitrate);
  // Whether the old rate was self-defined. When an item was chosen, that item decides; otherwise
  // the stream's raw rate decides through its flag bit, with the Auto value excluded.
  const bool bSelfDefinedBefore =
      pBitrates->currentIndex() >= 0
          ? llBefore == kBitrateSelfDefineValue
          : llBefore != kBitrateAutoValue &&
                (static_cast<uint32_t>(llBefore) & kBitrateSelfDefinedFlag) != 0;
  FillBitrateList(iResolution);
  // The nearest rate is searched only when the refill lost the choice and the list has items.
  if (pBitrates->currentIndex() < 0 && pBitrates->count() > 0) {
    ChooseNearestBitrate(iResolution, llBefore, bSelfDefinedBefore);
  }
}

void CTranscoderCfgFrame::ChooseNearestBitrate(int iResolution, int64_t llBefore,
                                               bool bSelfDefinedBefore) {
  ParamFault struFault;
  struFault.szField = "bitrate";
  struFault.iResolution = iResolution;
  struFault.bSelfDefinedRate = bSelfDefinedBefore;
  // The rate to be near: a listed rate as it is, a stored self-defined rate without its flag bit,
  // or the number typed for self-define.
  if (!bSelfDefinedBefore) {
    struFault.llValue = llBefore;
  } else if (llBefore != kBitrateSelfDefineValue) {
    struFault.llValue = static_cast<uint32_t>(llBefore) & ~kBitrateSelfDefinedFlag;
  } else {
    bool bNumber = false;
    struFault.llValue = m_pUi->m_plineEdit_customise->text().trimmed().toLongLong(&bNumber);
    if (!bNumber) {
      return;  // no rate to be near to: the list stays without a choice
    }
  }
  if (struFault.llValue == kBitrateAutoValue) {
    return;  // "Auto" is offered at every resolution or at none
  }
  int64_t llNearest = 0;
  CParamCapabilityCheck check(m_compressInfo);
  // With no nearest rate, the list stays without a choice and no note is shown.
  if (!check.NearestOffered(struFault, llNearest)) {
    return;
  }
  // The nearest may itself be self-defined. Then the self-define item is chosen and the number
  // without its flag goes into the line edit.
  const bool bSelfDefinedNearest =
      (static_cast<uint32_t>(llNearest) & kBitrateSelfDefinedFlag) != 0;
  SelectParamValue(m_pUi->m_pcomboBox_MaxBitrate,
                   bSelfDefinedNearest ? kBitrateSelfDefineValue : llNearest);
  if (bSelfDefinedNearest) {
    m_pUi->m_plineEdit_customise->setText(
        QString::number(static_cast<uint32_t>(llNearest) & ~kBitrateSelfDefinedFlag));
  }
  // Called after the selection so the line edit shows for a self-defined choice. It also hides the
  // note, which is why the note is shown only afterwards.
  MaxBitrateChange(m_pUi->m_pcomboBox_MaxBitrate->currentIndex());
  // Rebuilt with the flag so it compares with llNearest in the same form. A self-defined 3000
  // becomes the flag plus 3000 and equals a nearest that is the flag plus 3000.
  const int64_t llBeforeValue =
      bSelfDefinedBefore ? (kBitrateSelfDefinedFlag | struFault.llValue) : struFault.llValue;
  if (llNearest == llBeforeValue) {
    return;  // the stream's own rate, which the list did not show, is offered here
  }
  const QString strBefore = BitrateText(llBeforeValue);
  m_pUi->m_pLabelBitrateNote->setText(
      tr("%1 is not offered at %2: the nearest, %3, is chosen.",
         "<bitrate before> ... <resolution> ... <bitrate chosen>")
          .arg(strBefore.isEmpty() ? QString::number(struFault.llValue) : strBefore,
               ResolutionText(&m_compressInfo, iResolution), BitrateText(llNearest)));
  m_pUi->m_pLabelBitrateNote->show();
}

void CTranscoderCfgFrame::OnVideoEncTypeChange(int iIndex) {
  // For MJPEG, the bitrate list, its line edit and its label are disabled.
  const bool bMJpeg =
      iIndex >= 0 &&
      m_pUi->m_pcomboBox_VideoEncType->itemData(iIndex).toLongLong() == kVideoEncodeTypeMJpeg;
  m_pUi->m_pcomboBox_MaxBitrate->setEnabled(!bMJpeg);
  m_pUi->m_plineEdit_customise->setEnabled(!bMJpeg);
  m_pUi->m_pBitrateLabel->setEnabled(!bMJpeg);
}

void CTranscoderCfgFrame::SetSMSState() {
  m_pUi->m_pSMSCBox->setEnabled(m_pUi->m_pcheckBox_Connection_UseSMS->isChecked());
}

void CTranscoderCfgFrame::OnSearchStreamID(const QString& strText) {
  // The selected streams that are still shown stay selected; no other stream is selected in
  // the place of one the filter hides (the panel would silently show another stream). Kept by
  // the model's rows and selected again: the proxy's filtering may drop a selection it keeps.
  QTableView* pTable = m_pUi->m_pTableViewTranscoderStream;
  std::vector<QPersistentModelIndex> vecSelected;
  for (const QModelIndex& miRow : pTable->selectionModel()->selectedRows()) {
    vecSelected.emplace_back(m_pStreamIDProxy->mapToSource(miRow));
  }
  // The wildcard filter is case-insensitive and set through SetCoustomFilter; the proxy's own
  // regular expression is cleared.
  m_pStreamIDProxy->SetCoustomFilter(
      QRegExp(strText.trimmed(), Qt::CaseInsensitive, QRegExp::Wildcard));
  m_pStreamIDProxy->setFilterRegExp(QRegExp());
  QItemSelection selection;
  for (const QPersistentModelIndex& miSource : vecSelected) {
    const QModelIndex miRow = m_pStreamIDProxy->mapFromSource(miSource);
    if (miRow.isValid()) {
      // Each row is selected across all its columns, first to last.
      selection.select(miRow, miRow.sibling(miRow.row(), m_pStreamIDProxy->columnCount() - 1));
    }
  }
  // ClearAndSelect also drops whatever else the selection held, so only still-shown, formerly
  // selected rows remain.
  pTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!selection.isEmpty()) {
    // NoUpdate moves the current index without changing the selection.
    pTable->selectionModel()->setCurrentIndex(selection.first().topLeft(),
                                              QItemSelectionModel::NoUpdate);
    pTable->scrollTo(selection.first().topLeft());
  }
  RefillPanel();  // the panel follows the selection that is left
}

void CTranscoderCfgFrame::OnStreamActivated(const QModelIndex& /*miIndex*/) {
  if (!m_pUi->m_pWidgetParam->isEnabled()) {
    return;  // several rows, or one whose values the device did not give
  }
  if (!m_bPanelShown) {
    OnShowHideBtnClicked();
  }
  m_pUi->m_pLineEditStreamIDName->setFocus(Qt::OtherFocusReason);
  m_pUi->m_pLineEditStreamIDName->selectAll();
}

void CTranscoderCfgFrame::OnBtnHelpClicked() {
  HelpViewer::Show(this, QString::fromLatin1(kHelpConfiguring));
}

void CTranscoderCfgFrame::OnSortTable(int /*iColumn*/) {
  m_pStreamIDProxy->setSortRole(Qt::DisplayRole);
}

void CTranscoderCfgFrame::OnRowInserted(const QModelIndex& /*miParent*/, int /*iStart*/,
                                        int /*iEnd*/) {
  // An import's rows come in a portion per turn: the count and the current row follow once,
  // when it is applied (a current row per portion cost more than its rows).
  if (m_bApplyingImport || m_timerImportReady.isActive()) {
    return;
  }
  ShowInsertedRows();
}

void CTranscoderCfgFrame::ShowInsertedRows() {
  UpdateStreamCountLabel();
  // The last row in the proxy's order becomes current.
  const int iLast = m_pStreamIDProxy->rowCount() - 1;
  if (iLast >= 0) {
    m_pUi->m_pTableViewTranscoderStream->setCurrentIndex(m_pStreamIDProxy->index(iLast, 0));
  }
}

void CTranscoderCfgFrame::OnRowRemoved(const QModelIndex& /*miParent*/, int /*iStart*/,
                                       int /*iEnd*/) {
  UpdateStreamCountLabel();
}

void CTranscoderCfgFrame::UpdateStreamCountLabel() {
  // This counts the model's rows, not the proxy's, so the search filter does not change the label.
  m_pUi->m_pLabelTranscoderStream->setText(
      tr("Transcoder Stream(%1)").arg(m_pStreamIDModel->rowCount()));
}

void CTranscoderCfgFrame::OnShowHideBtnClicked() {
  m_bPanelShown = !m_bPanelShown;
  m_pUi->m_pWidgetParam->setVisible(m_bPanelShown);
  m_pUi->m_pBtnShowHideContent->setStyleSheet(
      QString::fromLatin1(m_bPanelShown ? kStyleHide : kStyleShow));
  m_pUi->m_pBtnShowHideContent->setToolTip(m_bPanelShown ? tr("Hide") : tr("Show"));
}

// ---- the parameter panel ----------------------------------------------------------------

void CTranscoderCfgFrame::OnSelectionChanged(const QItemSelection& /*selected*/,
                                             const QItemSelection& /*deselected*/) {
  RefillPanel();
}

std::vector<vorlan::ID> CTranscoderCfgFrame::SelectedEntityIDs() const {
  std::vector<vorlan::ID> vecIDs;
  if (m_pStreamIDProxy == nullptr) {
    return vecIDs;
  }
  const QModelIndexList listRows =
      m_pUi->m_pTableViewTranscoderStream->selectionModel()->selectedRows();
  for (const QModelIndex& miRow : listRows) {
    const vorlan::ID idEntity =
        m_pStreamIDModel->EntityIDOfRow(m_pStreamIDProxy->mapToSource(miRow).row());
    if (idEntity != kNoEntity) {  // a "not managed" row has none
      vecIDs.push_back(idEntity);
    }
  }
  return vecIDs;
}

vorlan::ID CTranscoderCfgFrame::CurrentEntityID() const {
  const std::vector<vorlan::ID> vecSelected = SelectedEntityIDs();
  // -1 when zero or several managed rows are selected.
  return vecSelected.size() == 1 ? vecSelected.front() : static_cast<vorlan::ID>(-1);
}

void CTranscoderCfgFrame::RefillPanel() {
  const std::vector<vorlan::ID> vecSelected = SelectedEntityIDs();
  // Delete works for managed and unmanaged rows alike; Take Over only for unmanaged ones.
  const bool bUnmanagedSelected = !SelectedUnmanagedIDs().empty();
  m_pUi->m_pBtnDel->setEnabled(!vecSelected.empty() || bUnmanagedSelected);
  m_pBtnTakeOver->setEnabled(bUnmanagedSelected);
  // The panel follows exactly one managed row, and only when no unmanaged row is selected as well.
  const StreamIDRow* pRow = vecSelected.size() == 1 && !bUnmanagedSelected
                                ? m_pStreamIDModel->FindRow(vecSelected.front())
                                : nullptr;
  // A row the device did not answer for cannot be edited: its values are unknown.
  const bool bEditable = pRow != nullptr && pRow->bConfigRead;
  m_pUi->m_pWidgetParam->setEnabled(bEditable);
  m_pUi->m_pBtnAdvanced->setEnabled(bEditable);
  m_pUi->m_pBtnStreamCopyTo->setEnabled(bEditable);
  m_pUi->m_pBtnSave->setEnabled(bEditable);
  // For any other selection the buttons are off and the panel keeps the last values shown.
  if (pRow == nullptr) {
    return;
  }
  // The camera tree exists only after the first show.
  if (m_pCameraModel != nullptr) {
    const QModelIndex miCamera = m_pCameraModel->GetCameraIndexByCameraID(
        static_cast<vorlan::ID>(pRow->srStreamIDInfo->GetCameraID()));
    if (miCamera.isValid()) {
      m_pUi->m_pTreeView_Camera->setCurrentIndex(miCamera);
    }
  }
  // The name is shown even for an unread row; the other fields only once the row is read.
  m_pUi->m_pLineEditStreamIDName->setText(
      VorlanGUIToolkit::ConvertToUnicode(pRow->srStreamIDInfo->GetStreamIDName()));
  if (bEditable) {
    ShowRowInPanel(*pRow);
  }
}

void CTranscoderCfgFrame::ShowRowInPanel(const StreamIDRow& row) {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  const TranscodeParams& struParams = row.struParams;
  {
    // Blocked so OnResolutionChange does not run its nearest-rate search; the list is refilled for
    // the stream's own resolution right below.
    const QSignalBlocker blocker(ui.m_pComboBoxResolution);
    SelectParamValue(ui.m_pComboBoxResolution, struParams.byResolution);
  }
  FillBitrateList(struParams.byResolution);
  const uint32_t dwBitrate = struParams.dwBitrate;
  // A rate with the flag bit, Auto excepted, is self-defined: the self-define item is chosen and
  // the number without the flag is typed in. The flag plus 4096 shows 4096.
  if (dwBitrate != kBitrateAuto && (dwBitrate & kBitrateSelfDefinedFlag) != 0) {
    SelectParamValue(ui.m_pcomboBox_MaxBitrate, kBitrateSelfDefineValue);
    ui.m_plineEdit_customise->setText(QString::number(dwBitrate & ~kBitrateSelfDefinedFlag));
  } else {
    SelectParamValue(ui.m_pcomboBox_MaxBitrate, static_cast<int32_t>(dwBitrate));
    ui.m_plineEdit_customise->clear();
  }
  SelectParamValue(ui.m_pComboBoxFormatType, struParams.byFormatType);
  SelectParamValue(ui.m_pcomboBox_VideoEncType, struParams.byVideoEncodeType);

  const StreamSource& struSource = row.struSource;
  // Through a stream server, the stream type and protocol come from the server part, and the
  // server is looked up by address and port. An unknown server gives -1.
  const bool bViaServer = struSource.struDirect.bySourceType == kSourceTypeStreamServer;
  if (bViaServer) {
    const StreamSourceViaServer& struVia = struSource.struViaServer;
    SelectParamValue(ui.m_pcomboBox_Connection_Stream, struVia.byStreamType);
    SelectParamValue(ui.m_pcomboBox_Connection_Protocal, struVia.byTransportProtocol);
    const std::string strAddress(struVia.szServerAddress,
                                 strnlen(struVia.szServerAddress, sizeof(struVia.szServerAddress)));
    const vorlan::IStreamMediaServer* pServer =
        PanelModel::CPublicClientController::Instance()
            ->GetStreamMediaServerMgrModel()
            ->GetStreamMediaServerByIPAndPort(strAddress, struVia.wServerPort);
    SelectParamValue(ui.m_pSMSCBox,
                     pServer != nullptr ? static_cast<int64_t>(pServer->GetID()) : -1);
  } else {
    SelectParamValue(ui.m_pcomboBox_Connection_Stream, struSource.struDirect.byStreamType);
    SelectParamValue(ui.m_pcomboBox_Connection_Protocal, struSource.struDirect.byTransportProtocol);
    ui.m_pSMSCBox->setCurrentIndex(-1);
  }
  ui.m_pcheckBox_Connection_UseSMS->setChecked(bViaServer);
  SetSMSState();

  // Every field starts from the stream's own values: a list without a selection keeps them.
  m_struSetting.nResolution = struParams.byResolution;
  m_struSetting.nBitrate = static_cast<int32_t>(struParams.dwBitrate);
  m_struSetting.nFormatType = struParams.byFormatType;
  m_struSetting.nStreamType =
      bViaServer ? struSource.struViaServer.byStreamType : struSource.struDirect.byStreamType;
  m_struSetting.nProtocol = bViaServer ? struSource.struViaServer.byTransportProtocol
                                       : struSource.struDirect.byTransportProtocol;
  m_struSetting.nAdvStreamType = struParams.byStreamType;
  m_struSetting.nBitrateType = struParams.byBitrateType;
  m_struSetting.nImageQuality = struParams.byImageQuality;
  m_struSetting.nFrameRate = static_cast<int32_t>(struParams.dwFrameRate);
  m_struSetting.wIFrameInterval = struParams.wIFrameInterval;
  m_struSetting.nFrameType = struParams.byFrameType;
  m_struSetting.nAudioEncType = struParams.byAudioEncodeType;
  m_struSetting.nComplexity = struParams.byVideoEncodeComplexity;
  m_struSetting.nVideoEncType = struParams.byVideoEncodeType;
}

void CTranscoderCfgFrame::FillSettingFromWidgets() {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  TranscodeSetting& s = m_struSetting;
  // Each list overrides the value ShowRowInPanel stored only when it has a selection.
  s.nResolution = static_cast<int32_t>(CurrentValue(ui.m_pComboBoxResolution, s.nResolution));
  s.nFormatType = static_cast<int32_t>(CurrentValue(ui.m_pComboBoxFormatType, s.nFormatType));
  s.nStreamType =
      static_cast<int32_t>(CurrentValue(ui.m_pcomboBox_Connection_Stream, s.nStreamType));
  s.nProtocol = static_cast<int32_t>(CurrentValue(ui.m_pcomboBox_Connection_Protocal, s.nProtocol));
  const int64_t llBitrate = CurrentValue(ui.m_pcomboBox_MaxBitrate, s.nBitrate);
  if (llBitrate == kBitrateSelfDefineValue) {
    // The typed number gets the flag bit; a text that is not a number gives 0 with the flag.
    s.nBitrate = static_cast<int32_t>(ui.m_plineEdit_customise->text().trimmed().toUInt() |
                                      kBitrateSelfDefinedFlag);
  } else {
    s.nBitrate = static_cast<int32_t>(llBitrate);
  }
  // The list exists when the device lists encode types (a hidden panel still holds it).
  if (m_compressInfo.VideoEncodeTypes().bLoaded) {
    s.nVideoEncType =
        static_cast<int32_t>(CurrentValue(ui.m_pcomboBox_VideoEncType, s.nVideoEncType));
  }
  // -1 means no server: either Use SMS is unchecked or no server is chosen.
  s.nStreamServerID = ui.m_pcheckBox_Connection_UseSMS->isChecked()
                          ? static_cast<int32_t>(CurrentValue(ui.m_pSMSCBox, -1))
                          : -1;
  const std::string strName =
      CutToLocalBytes(ui.m_pLineEditStreamIDName->text(), kStreamIDNameBytes);
  // Zeroed first, so the bytes after the cut name stay zero.
  std::memset(s.szName, 0, sizeof(s.szName));
  std::memcpy(s.szName, strName.data(), strName.size());
}

// ---- messages ---------------------------------------------------------------------------

void CTranscoderCfgFrame::ShowNotice(const QString& strText) {
  // The notice appears at the screen's bottom right.
  VorlanGUIToolkit::CUiSingleton<PanelModel::CInformationMgr>::Instance()
      ->ShowInformationAtScreenRightBottom(strText, this, false, false, false);
}

void CTranscoderCfgFrame::ShowRefusal(const QString& strWhat) {
  const QString strReason = PanelModel::CPublicClientController::Instance()->GetErrorInfo();
  // The client's last error text, when there is one, goes on a second line.
  ShowNotice(strReason.isEmpty() ? strWhat : strWhat + QLatin1Char('\n') + strReason);
}

void CTranscoderCfgFrame::ShowFailures(const CTranscoderStreamIDInfoMgrModel::ErrorMap& mapErrors,
                                       const std::function<QString(vorlan::ID)>& fnName,
                                       const QString& strWhat, const QStringList& listMore) {
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  QStringList listLines;
  // One line per failed item, each with the error text for its code; the lines of listMore follow.
  for (const auto& [idItem, iError] : mapErrors) {
    listLines.append(
        FailureLine(fnName(idItem), strWhat, pController->GetErrorInfoByCode(1, iError)));
  }
  listLines.append(listMore);
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
      VorlanGUIToolkit::CWarningDlg::EMessageKind::kError, listLines, this);
}

QString CTranscoderCfgFrame::FailureLine(const QString& strWhom, const QString& strWhat,
                                         const QString& strWhy) {
  // Without an error text, the line carries no reason.
  return strWhy.isEmpty() ? tr("%1: %2", "<stream or camera>: <what failed>").arg(strWhom, strWhat)
                          : tr("%1: %2 %3", "<stream or camera>: <what failed> <why>")
                                .arg(strWhom, strWhat, strWhy);
}

QString CTranscoderCfgFrame::StreamName(vorlan::ID idEntity) const {
  const CTranscoderDevice::StreamIDRef srStreamIDInfo = m_srDevice->GetStreamIDInfo(idEntity);
  // A stream the device no longer knows falls back to its entity ID as a number.
  return srStreamIDInfo ? VorlanGUIToolkit::ConvertToUnicode(srStreamIDInfo->GetStreamIDName())
                        : QString::number(idEntity);
}

}  // namespace TranscoderDevicePlugin
