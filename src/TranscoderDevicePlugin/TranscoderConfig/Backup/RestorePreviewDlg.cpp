/*
 * Builds the preview a restore shows before anything is written, entirely in the constructor. It
 * counts the plan's outcomes into a wrapped summary and lists one row per plan entry with its
 * action, stream ID, source name and a note. Restore, Cancel and Help buttons are wired to accept,
 * reject and the guide. The window is sized from the measured column widths and capped by the
 * screen, then handed to LayoutMemory. The caller reads the answer from the dialog's result and
 * can reach the list through List().
 */
#include "RestorePreviewDlg.h"

#include <VorlanGUIToolkit/TextCodec.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "Ui/DialogHelp.h"
#include "TranscoderConfig/DialogLayout.h"
#include "Ui/HelpViewer.h"
#include "Ui/LayoutMemory.h"

namespace TranscoderDevicePlugin {

namespace {
// Starting size; the width grows past 640 when the measured columns need more.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 460;
// The dialog's margins and the list's frame and scroll bar around the columns.
constexpr int kAroundList = 60;
}  // namespace

CRestorePreviewDlg::CRestorePreviewDlg(const std::vector<RestoreResult>& vecPlan,
                                       const std::vector<std::string>& vecWithoutCredentials,
                                       const QString& strDeviceName, QWidget* pParent)
    : QDialog(pParent) {
  setObjectName(QStringLiteral("m_pDlgRestorePreview"));
  setWindowTitle(tr("Restore Preview"));
  // Outcomes other than these four add to no count.
  int nCreate = 0;
  int nChange = 0;
  int nKeep = 0;
  int nSkip = 0;
  for (const RestoreResult& result : vecPlan) {
    nCreate += result.eOutcome == RestoreResult::kCreated ? 1 : 0;
    nChange += result.eOutcome == RestoreResult::kChanged ? 1 : 0;
    nKeep += result.eOutcome == RestoreResult::kUnchanged ? 1 : 0;
    nSkip += result.eOutcome == RestoreResult::kSkipped ? 1 : 0;
  }
  auto* pLayout = new QVBoxLayout(this);
  // Each count with its own plural form, joined by a text with placeholders.
  QString strSummary =
      tr("Restore onto %1: %2, %3, %4. Stream IDs on the device that the backup does not hold "
         "are not touched.",
         "<device>: <created>, <changed>, <left alone>")
          .arg(strDeviceName, tr("%n stream ID(s) will be created", nullptr, nCreate),
               tr("%n changed", "stream IDs", nChange), tr("%n left alone", "stream IDs", nKeep));
  // The skip sentence is appended only when there is at least one skip, so the usual summary never
  // mentions skips.
  if (nSkip > 0) {
    strSummary += QLatin1Char(' ') +
                  tr("%n stream ID(s) without a source in the backup that the device does not "
                     "have will be skipped.",
                     nullptr, nSkip);
  }
  auto* pSummary = new QLabel(strSummary, this);
  pSummary->setObjectName(QStringLiteral("m_pLabelRestoreSummary"));
  pSummary->setWordWrap(true);
  pLayout->addWidget(pSummary);

  // A set gives each row a cheap membership test; duplicate IDs in the list collapse.
  const std::set<std::string> setWithout(vecWithoutCredentials.begin(),
                                         vecWithoutCredentials.end());
  m_pList = new QTreeWidget(this);
  m_pList->setObjectName(QStringLiteral("m_pTreeRestorePreview"));
  m_pList->setRootIsDecorated(false);
  m_pList->setAccessibleName(tr("What the restore does per stream ID"));
  m_pList->setHeaderLabels({tr("Change"), tr("Stream ID"), tr("Source"), tr("Note")});
  const QStringList listHeaderTips = {
      tr("What the restore does with the stream ID: create it, change it, leave it alone or "
         "skip it."),
      tr("The stream ID that the device and the main view know the stream by."),
      tr("The camera the stream comes from, as the backup names it."),
      tr("Why a stream ID is only partly restored or skipped."),
  };
  // The tips are set by index, so their order must match the four header labels above.
  for (int i = 0; i < listHeaderTips.size(); ++i) {
    m_pList->headerItem()->setToolTip(i, listHeaderTips[i]);
  }
  QList<QTreeWidgetItem*> listItems;
  for (const RestoreResult& result : vecPlan) {
    // Any outcome other than created, changed or skipped shows as "Leave alone".
    const QString strChange = result.eOutcome == RestoreResult::kCreated   ? tr("Create")
                              : result.eOutcome == RestoreResult::kChanged ? tr("Change")
                              : result.eOutcome == RestoreResult::kSkipped ? tr("Skip")
                                                                           : tr("Leave alone");
    QString strNote;
    // A row gets at most one note, in this order of precedence: skipped, then parameters only,
    // then missing credentials.
    if (result.eOutcome == RestoreResult::kSkipped) {
      strNote = tr("No source in the backup and no such stream ID on the device");
    } else if (result.bParamsOnly) {
      strNote = tr("No source in the backup: only the parameters, the device keeps its source");
    } else if (setWithout.count(result.strStreamID) != 0) {
      strNote = tr("No camera supplies the credentials");
    }
    listItems.append(
        new QTreeWidgetItem({strChange, QString::fromStdString(result.strStreamID),
                             VorlanGUIToolkit::ConvertToUnicode(result.strName), strNote}));
  }
  // All rows go in as one batch before sorting is enabled, so they keep the plan's order.
  m_pList->addTopLevelItems(listItems);
  ensurePolished();  // the columns below are measured with the style's fonts
  // Plan order until the operator sorts by a column (a click on its header).
  m_pList->header()->setSortIndicator(-1, Qt::AscendingOrder);
  m_pList->setSortingEnabled(true);
  // Interactive lets the operator resize columns. The content-fitted widths set next are what the
  // window size is computed from.
  m_pList->header()->setSectionResizeMode(QHeaderView::Interactive);
  for (int i = 0; i < m_pList->columnCount(); ++i) {
    m_pList->resizeColumnToContents(i);
  }
  pLayout->addWidget(m_pList);

  auto* pButtons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  pButtons->setObjectName(QStringLiteral("m_pButtonsRestorePreview"));
  // button() finds each of the three buttons because all were added to the box.
  const auto Describe = [pButtons](QDialogButtonBox::StandardButton eButton, const QString& strText,
                                   const QString& strTip) {
    QPushButton* pButton = pButtons->button(eButton);
    pButton->setText(strText);
    pButton->setAccessibleName(strText);
    pButton->setToolTip(strTip);
  };
  Describe(QDialogButtonBox::Ok, tr("Restore"),
           tr("Writes the backup's stream IDs to the device as listed."));
  Describe(QDialogButtonBox::Cancel, tr("Cancel"), tr("Closes the preview; nothing is written."));
  Describe(QDialogButtonBox::Help, tr("Help"),
           tr("Opens the guide at \"%1\" (F1).").arg(QString::fromLatin1(kHelpBackup)));
  connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(pButtons, &QDialogButtonBox::helpRequested, this,
          [this]() { HelpViewer::Show(this, QString::fromLatin1(kHelpBackup)); });
  HelpViewer::AddHelpKey(this, QString::fromLatin1(kHelpBackup));
  pLayout->addWidget(pButtons);
  // Tab goes from the list to the buttons.
  setTabOrder(m_pList, pButtons);
  KeepButtonTextsWhole(this);

  // Every column without scrolling where the screen allows; the operator's size and columns
  // once changed.
  int iColumns = 0;
  for (int i = 0; i < m_pList->columnCount(); ++i) {
    iColumns += m_pList->columnWidth(i);
  }
  // With columns totalling 720 the width is max(640, 780) = 780 and the height 460.
  QSize size(std::max(kDefaultWidth, iColumns + kAroundList), kDefaultHeight);
  if (const QScreen* pScreen = screen()) {
    // Limited to the screen's free area.
    size = size.boundedTo(pScreen->availableGeometry().size());
  }
  // The layout's minimum wins over the screen bound.
  resize(size.expandedTo(minimumSizeHint()));
  // Called after the computed size and column widths are in place.
  LayoutMemory::RememberHeader(m_pList, QStringLiteral("RestorePreviewDlg/plan"));
  LayoutMemory::RememberWindow(this, QStringLiteral("RestorePreviewDlg"));
}

// The widgets are children of the dialog, so Qt deletes them with it.
CRestorePreviewDlg::~CRestorePreviewDlg() = default;

}  // namespace TranscoderDevicePlugin
