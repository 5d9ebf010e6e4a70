/*
 * Sizing, accessibility and tab-order helpers for the page's dialogs, which work only through Qt
 * widget calls and the base dialog's bottom buttons. OnFirstShow runs FitToTexts both before and
 * after LayoutMemory applies a remembered size.
 */
#include "DialogSupport.h"

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <QLabel>
#include <QLayout>

#include "Ui/LayoutMemory.h"

namespace TranscoderDevicePlugin {
namespace DialogSupport {

void FitToTexts(QWidget* pDialog, const QSize& sizePreferred) {
  // Polishing and then activating the layout makes minimumSizeHint and the height-for-width follow
  // the current style and texts.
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
  // The first fit gives RememberWindow a default that is no smaller than the texts need. The
  // second fit grows a remembered size that is now too small for them.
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
    // After trimming, only one trailing colon is removed, so a label "Port:" names its field
    // "Port".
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
  // The Help button is optional and joins the tab chain only when a child named m_pBtnHelp exists.
  if (auto* pHelp = pDialog->findChild<QWidget*>(QStringLiteral("m_pBtnHelp"))) {
    fnNext(pHelp);
  }
}

}  // namespace DialogSupport
}  // namespace TranscoderDevicePlugin
