/*
 * Runs the dialog that picks copy targets for a source stream ID. The constructor finds the
 * source's device, builds the checkable list model on it and sizes the dialog to the list's
 * columns. Select All and Clear stay disabled until rows exist. The first show prepares a refresh
 * exchange on the GUI thread and hands a shared copy to the wait watcher's worker. OnInitFinished
 * applies that exchange to the model and enables the buttons. OK copies the checked entity IDs
 * into m_vecChosenIDs and accepts. If the device is not found, m_pModel stays null and every step
 * that needs it is skipped.
 */
#include "TranscoderStreamCopyTo.h"

#include <VorlanGUIToolkit/TextCodec.h>

#include <QHeaderView>
#include <QScreen>
#include <QStyle>

#include "CheckedTranscoderStreamIDInfoMgrModel.h"
#include "Ui/DialogHelp.h"
#include "DialogLayout.h"
#include "StreamColumns.h"
#include "Ui/LayoutMemory.h"
#include "UiResources.h"
#include "logical/TranscoderDeviceManager.h"
#include "ui_DlgTranscoderStreamCopyTo.h"

namespace TranscoderDevicePlugin {

namespace {
// Starting height in pixels; the width comes from the columns, and both are later clamped to the
// screen.
constexpr int kDefaultHeight = 440;
// The dialog's margins around the list.
constexpr int kAroundList = 40;
}  // namespace

CTranscoderStreamCopyTo::CTranscoderStreamCopyTo(const CTranscoderDevice::StreamIDRef& srSource,
                                                 QWidget* pParent)
    : VorlanGUIToolkit::CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::DlgTranscoderStreamCopyTo>()),
      m_srSource(srSource) {
  SetCloseBtnVisible(true);
  m_pUi->setupUi(GetSetUpUiWidget());
  SetTitle(tr("Copy to..."));
  // The bottom help entry opens the configuring guide.
  AddBottomHelp(this, QString::fromLatin1(kHelpConfiguring));
  DescribeBottomButtons(this,
                        tr("The next save also writes the parameters to the checked stream IDs."),
                        tr("Closes the dialog; the stream IDs chosen before stay chosen."));
  AddSizeGrip(this, GetMainLayout());
  KeepButtonTextsWhole(this);
  ReConnect(this, &CTranscoderStreamCopyTo::OnOKBtnClicked);
  // The watcher goes with the dialog: an answer after the close reaches nobody.
  connect(&m_waitWatcher, &VorlanGUIToolkit::CWaitWatcher::SignalFinished, this,
          &CTranscoderStreamCopyTo::OnInitFinished);
  connect(m_pUi->m_pBtnSelectAll, &QAbstractButton::clicked, this,
          [this]() { SetAllChecked(true); });
  connect(m_pUi->m_pBtnClearAll, &QAbstractButton::clicked, this,
          [this]() { SetAllChecked(false); });
  // The title names the source stream ID; its name is converted to Unicode for display.
  m_pUi->label->setText(
      tr("Copy %1 Stream Parameter To Other Parameter")
          .arg(VorlanGUIToolkit::ConvertToUnicode(m_srSource->GetStreamIDName())));
  CTranscoderDeviceManager::DeviceRef srDevice;
  // Without the source's device there is no model. The list stays empty, both buttons stay
  // disabled, and showEvent and OK find m_pModel null.
  if (GetDeviceManagerInstance()->GetDevice(srDevice,
                                            static_cast<vorlan::ID>(m_srSource->GetDeviceID()))) {
    m_srDevice = srDevice;
    // The list's columns are there from the start; its rows come from the device.
    ensurePolished();  // the sizes below are measured with the style sheet's fonts
    // The model has the dialog as its QObject parent, so it is deleted together with the dialog.
    m_pModel = new CCheckedTranscoderStreamIDInfoMgrModel(srDevice, this);
    QTreeView* pTree = m_pUi->m_pTreeView;
    pTree->setModel(m_pModel);
    // The extra width per column is the check-box indicator plus its label spacing, so a checked
    // row's text is not cut off.
    SetStreamColumnWidths(
        pTree, pTree->header(), *m_pModel,
        style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, pTree) +
            style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, pTree));
    LayoutMemory::RememberHeader(pTree, QStringLiteral("TranscoderStreamCopyTo/streams"));
    // Every column without scrolling where the screen allows.
    QSize size(ShownColumnsWidth(pTree->header()) + 2 * pTree->frameWidth() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pTree) + kAroundList,
               kDefaultHeight);
    // The size is first capped to the screen's free area; expandedTo then lets the minimum size
    // hint win over that cap.
    if (const QScreen* pScreen = screen()) {
      size = size.boundedTo(pScreen->availableGeometry().size());
    }
    resize(size.expandedTo(minimumSizeHint()));
  }
  // Both buttons stay off until OnInitFinished knows whether any rows arrived, including when no
  // device was found.
  m_pUi->m_pBtnSelectAll->setEnabled(false);
  m_pUi->m_pBtnClearAll->setEnabled(false);
  LayoutMemory::RememberWindow(this, QStringLiteral("TranscoderStreamCopyTo"));
}

CTranscoderStreamCopyTo::~CTranscoderStreamCopyTo() = default;

void CTranscoderStreamCopyTo::showEvent(QShowEvent* pEvent) {
  VorlanGUIToolkit::CBaseDialogWithBottom::showEvent(pEvent);
  // Only the first show starts the read, so hiding and showing the dialog again neither restarts
  // the worker nor loses the checks.
  if (m_bInitStarted) {
    return;
  }
  m_bInitStarted = true;
  m_vecChosenIDs.clear();
  if (m_pModel == nullptr) {
    return;
  }
  // Passing the source's entity ID keeps the source itself out of the target list.
  m_spRefresh = std::make_shared<RefreshExchange>(m_pModel->PrepareRefresh(m_srSource->GetID()));
  const int32_t lUserID = m_srDevice->GetUserID();
  // The worker captures only the user ID and its own shared_ptr, never this. It therefore touches
  // no dialog member and keeps the exchange alive if the dialog is destroyed first.
  m_waitWatcher.Start([lUserID, spRefresh = m_spRefresh] { ExchangeRefresh(lUserID, *spRefresh); },
                      this, QString::fromLatin1(kWaitAnimation), tr("Processing..."));
}

// This slot is only reached after showEvent started the worker, which needs a non-null model, so
// m_pModel and m_spRefresh are set here.
void CTranscoderStreamCopyTo::OnInitFinished() {
  // The list comes from the entities; rows the device did not answer for say so themselves.
  m_pModel->ApplyRefresh(*m_spRefresh);
  // The exchange is dropped once applied; the worker's copy of the pointer has already finished
  // with it.
  m_spRefresh.reset();
  const bool bRows = m_pModel->rowCount() > 0;
  m_pUi->m_pBtnSelectAll->setEnabled(bRows);
  m_pUi->m_pBtnClearAll->setEnabled(bRows);
}

// Does nothing when no device was found and so no model exists.
void CTranscoderStreamCopyTo::SetAllChecked(bool bChecked) {
  if (m_pModel != nullptr) {
    m_pModel->SetAllChecked(bChecked);
  }
}

void CTranscoderStreamCopyTo::OnOKBtnClicked() {
  // The list is cleared first, so without a model OK yields an empty choice rather than an older
  // one.
  m_vecChosenIDs.clear();
  if (m_pModel != nullptr) {
    m_vecChosenIDs = m_pModel->CheckedEntityIDs();
  }
  accept();
}

}  // namespace TranscoderDevicePlugin
