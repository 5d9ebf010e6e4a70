// The configuration dialog's layout: the stream table's first column widths, the default
// size from what the panes and those columns need, the panes' first widths, the tab order,
// and the layout memory that keeps what the operator changes.

#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "DialogLayout.h"
#include "StreamColumns.h"
#include "TranscoderCfgFrame.h"
#include "Ui/LayoutMemory.h"
#include "ui_CTranscoderCfgFrame.h"

namespace TranscoderDevicePlugin {

namespace {

// The panes' first widths when their texts need less.
constexpr int kCameraPaneWidth = 240;
constexpr int kParamPaneWidth = 330;
constexpr int kDefaultHeight = 720;

QString LayoutKey(const char* szPart = nullptr) {
  return szPart == nullptr ? QStringLiteral("TranscoderCfgFrame")
                           : QStringLiteral("TranscoderCfgFrame/") + QLatin1String(szPart);
}

}  // namespace

void CTranscoderCfgFrame::SetUpLayout() {
  Ui::CTranscoderCfgFrame& ui = *m_pUi;
  AddSizeGrip(this, GetMainLayout());
  // The style sheet's fonts and margins first: every size below is measured with them.
  KeepButtonTextsWhole(this);
  QSplitter* pSplitter = ui.m_pSplitter;
  pSplitter->setStretchFactor(0, 0);
  pSplitter->setStretchFactor(1, 1);
  pSplitter->setStretchFactor(2, 0);
  SetFirstColumnWidths();
  LayoutMemory::RememberHeader(ui.m_pTableViewTranscoderStream, LayoutKey("streams"));
  resize(DefaultSize());
  const int iLeft = std::max(kCameraPaneWidth, ui.m_pLocationViewWidget->minimumSizeHint().width());
  const int iRight = std::max(kParamPaneWidth, ui.m_pFrameParam->minimumSizeHint().width());
  pSplitter->setSizes({iLeft, std::max(1, width() - iLeft - iRight), iRight});
  LayoutMemory::RememberWindow(this, LayoutKey());
  LayoutMemory::RememberSplitter(pSplitter, LayoutKey("panes"));
  SetTabOrder();
}

void CTranscoderCfgFrame::SetFirstColumnWidths() {
  QTableView* pTable = m_pUi->m_pTableViewTranscoderStream;
  SetStreamColumnWidths(pTable, pTable->horizontalHeader(), *m_pStreamIDModel);
}

QSize CTranscoderCfgFrame::DefaultSize() const {
  const Ui::CTranscoderCfgFrame& ui = *m_pUi;
  const QTableView* pTable = ui.m_pTableViewTranscoderStream;
  const int iTable = ShownColumnsWidth(pTable->horizontalHeader()) + 2 * pTable->frameWidth() +
                     pTable->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pTable);
  const QMargins margins = ui.verticalLayout_middle->contentsMargins();
  const int iMiddle =
      std::max(ui.m_pFrameStream->minimumSizeHint().width(),
               iTable + margins.left() + margins.right() + 2 * ui.m_pFrameStream->frameWidth());
  const int iLeft = std::max(kCameraPaneWidth, ui.m_pLocationViewWidget->minimumSizeHint().width());
  const int iRight = std::max(kParamPaneWidth, ui.m_pFrameParam->minimumSizeHint().width());
  const QSplitter* pSplitter = ui.m_pSplitter;
  const int iPanes = iLeft + iMiddle + iRight + 2 * pSplitter->handleWidth();
  // Title bar, margins and grip: what the dialog needs around the panes.
  const int iAround = minimumSizeHint().width() - pSplitter->minimumSizeHint().width();
  QSize size(iAround + iPanes, kDefaultHeight);
  if (const QScreen* pScreen = screen()) {
    size = size.boundedTo(pScreen->availableGeometry().size());
  }
  return size.expandedTo(minimumSizeHint());
}

void CTranscoderCfgFrame::SetTabOrder() {
  const Ui::CTranscoderCfgFrame& ui = *m_pUi;
  // Left to right, top to bottom; the buttons made in code take their places in the rows.
  std::vector<QWidget*> vecOrder = {ui.m_pTreeView_Camera, ui.m_pBtnImportSelect,
                                    ui.m_pBtnImportAll,    ui.m_pLineEditSearch,
                                    ui.m_pBtnHelp,         ui.m_pTableViewTranscoderStream,
                                    m_pBtnTakeOver,        ui.m_pBtnDel};
  for (const char* szName : {"m_pBtnBackup", "m_pBtnRestore"}) {
    if (auto* pButton = findChild<QWidget*>(QLatin1String(szName))) {
      vecOrder.push_back(pButton);
    }
  }
  vecOrder.insert(
      vecOrder.end(),
      {ui.m_pBtnShowHideContent, ui.m_pLineEditStreamIDName, ui.m_pcomboBox_Connection_Stream,
       ui.m_pcomboBox_MaxBitrate, ui.m_plineEdit_customise, ui.m_pComboBoxResolution,
       ui.m_pComboBoxFormatType, ui.m_pcomboBox_VideoEncType, ui.m_pcomboBox_Connection_Protocal,
       ui.m_pcheckBox_Connection_UseSMS, ui.m_pSMSCBox, ui.m_pBtnAdvanced, ui.m_pBtnStreamCopyTo,
       ui.m_pBtnSave});
  for (size_t i = 1; i < vecOrder.size(); ++i) {
    QWidget::setTabOrder(vecOrder[i - 1], vecOrder[i]);
  }
}

}  // namespace TranscoderDevicePlugin
