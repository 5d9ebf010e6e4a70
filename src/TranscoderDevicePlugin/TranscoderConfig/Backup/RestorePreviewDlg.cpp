#include "RestorePreviewDlg.h"

#include <VorlanGUIToolkit/TextCodec.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

namespace TranscoderDevicePlugin {

CRestorePreviewDlg::CRestorePreviewDlg(const std::vector<RestoreResult>& vecPlan,
                                       const std::vector<std::string>& vecWithoutCredentials,
                                       const QString& strDeviceName, QWidget* pParent)
    : QDialog(pParent) {
  setObjectName(QStringLiteral("m_pDlgRestorePreview"));
  setWindowTitle(tr("Restore Preview"));
  resize(640, 460);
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
  QString strSummary =
      tr("Restore onto %1: %2 stream IDs will be created, %3 changed, %4 left alone. Stream IDs "
         "on the device that the backup does not hold are not touched.")
          .arg(strDeviceName)
          .arg(nCreate)
          .arg(nChange)
          .arg(nKeep);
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

  const std::set<std::string> setWithout(vecWithoutCredentials.begin(),
                                         vecWithoutCredentials.end());
  m_pList = new QTreeWidget(this);
  m_pList->setObjectName(QStringLiteral("m_pTreeRestorePreview"));
  m_pList->setRootIsDecorated(false);
  m_pList->setHeaderLabels({tr("Change"), tr("Stream ID"), tr("Source"), tr("Note")});
  QList<QTreeWidgetItem*> listItems;
  for (const RestoreResult& result : vecPlan) {
    const QString strChange = result.eOutcome == RestoreResult::kCreated   ? tr("Create")
                              : result.eOutcome == RestoreResult::kChanged ? tr("Change")
                              : result.eOutcome == RestoreResult::kSkipped ? tr("Skip")
                                                                           : tr("Leave alone");
    QString strNote;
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
  m_pList->addTopLevelItems(listItems);
  m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  pLayout->addWidget(m_pList);

  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  pButtons->setObjectName(QStringLiteral("m_pButtonsRestorePreview"));
  pButtons->button(QDialogButtonBox::Ok)->setText(tr("Restore"));
  pButtons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  pLayout->addWidget(pButtons);
}

CRestorePreviewDlg::~CRestorePreviewDlg() = default;

}  // namespace TranscoderDevicePlugin
