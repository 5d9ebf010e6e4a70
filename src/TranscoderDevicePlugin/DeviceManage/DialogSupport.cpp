#include "DialogSupport.h"

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>
#include <VorlanGUIToolkit/PushButton.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

#include "Ui/HelpViewer.h"
#include "Ui/LayoutMemory.h"

namespace TranscoderDevicePlugin {
namespace DialogSupport {

void FitToTexts(QWidget* pDialog, const QSize& sizePreferred) {
  pDialog->ensurePolished();
  QLayout* pLayout = pDialog->layout();
  if (pLayout != nullptr) {
    pLayout->activate();
  }
  QSize size = sizePreferred.expandedTo(pDialog->minimumSizeHint());
  // A window's minimum size leaves out the height a wrapped text needs at its width.
  if (pLayout != nullptr && pLayout->hasHeightForWidth()) {
    size.setHeight(qMax(size.height(), pLayout->totalHeightForWidth(size.width())));
  }
  pDialog->resize(size);
}

void OnFirstShow(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog, const QString& strKey,
                 const QSize& sizeDefault) {
  for (QAbstractButton* pButton : {static_cast<QAbstractButton*>(pDialog->GetConfirmBtn()),
                                   static_cast<QAbstractButton*>(pDialog->GetCancelBtn())}) {
    pButton->setAccessibleName(pButton->text());
  }
  FitToTexts(pDialog, sizeDefault);
  LayoutMemory::RememberWindow(pDialog, strKey);
  FitToTexts(pDialog, pDialog->size());
}

void NameFieldsByLabels(QWidget* pForm) {
  for (const QLabel* pLabel : pForm->findChildren<QLabel*>()) {
    QWidget* pField = pLabel->buddy();
    if (pField == nullptr) {
      continue;
    }
    QString strName = pLabel->text().trimmed();
    if (strName.endsWith(QLatin1Char(':'))) {
      strName.chop(1);
    }
    pField->setAccessibleName(strName);
  }
}

void OrderTabs(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
               std::initializer_list<QWidget*> listFields) {
  QWidget* pPrevious = nullptr;
  const auto fnNext = [&pPrevious](QWidget* pWidget) {
    if (pPrevious != nullptr) {
      QWidget::setTabOrder(pPrevious, pWidget);
    }
    pPrevious = pWidget;
  };
  for (QWidget* pField : listFields) {
    fnNext(pField);
  }
  fnNext(pDialog->GetConfirmBtn());
  fnNext(pDialog->GetCancelBtn());
  if (auto* pHelp = pDialog->findChild<QWidget*>(QStringLiteral("m_pBtnHelp"))) {
    fnNext(pHelp);
  }
}

void AddHelp(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog, const QString& strHeading) {
  HelpViewer::AddHelpKey(pDialog, strHeading);
  QWidget* pBar = pDialog->GetConfirmBtn()->parentWidget();
  auto* pLayout = qobject_cast<QBoxLayout*>(pBar->layout());
  if (pLayout == nullptr) {
    return;  // F1 alone
  }
  auto* pHelp = new VorlanGUIToolkit::CPushButton(
      QCoreApplication::translate("TranscoderDevicePlugin::DialogSupport", "Help"), pBar);
  pHelp->setObjectName(QStringLiteral("m_pBtnHelp"));
  pHelp->setAutoDefault(false);
  pHelp->setAccessibleName(
      QCoreApplication::translate("TranscoderDevicePlugin::DialogSupport", "Help"));
  pHelp->setToolTip(
      QCoreApplication::translate("TranscoderDevicePlugin::DialogSupport",
                                  "Opens the user guide's section on this dialog (F1)."));
  pLayout->insertWidget(0, pHelp);
  QObject::connect(pHelp, &QAbstractButton::clicked, pDialog,
                   [pDialog, strHeading] { HelpViewer::Show(pDialog, strHeading); });
}

void DescribeButtons(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog, const QString& strConfirm,
                     const QString& strCancel) {
  pDialog->GetConfirmBtn()->setToolTip(strConfirm);
  pDialog->GetConfirmBtn()->setAccessibleDescription(strConfirm);
  pDialog->GetCancelBtn()->setToolTip(strCancel);
  pDialog->GetCancelBtn()->setAccessibleDescription(strCancel);
}

QString HelpHeading() { return QStringLiteral("How to use"); }

}  // namespace DialogSupport
}  // namespace TranscoderDevicePlugin
