/*
 * Adds help and describes the bottom bar of dialogs built on CBaseDialogWithBottom. AddBottomHelp
 * registers F1 through HelpViewer, finds the bar by its object name, and puts a Help button in it
 * that opens the same guide section. DescribeBottomButtons copies each tip into the button's tool
 * tip and accessible description, and uses the button's text as its accessible name.
 */
#include "DialogHelp.h"

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>
#include <VorlanGUIToolkit/PushButton.h>

#include <QBoxLayout>
#include <QCoreApplication>

#include "HelpViewer.h"

namespace TranscoderDevicePlugin {

QPushButton* AddBottomHelp(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
                           const QString& strHeading) {
  // F1 is added before the bar is looked up, so a dialog without a bar keeps the key even though
  // null is returned.
  HelpViewer::AddHelpKey(pDialog, strHeading);
  auto* pBottom = pDialog->findChild<QWidget*>(QStringLiteral("VorlanDialogBottom"));
  auto* pLayout = pBottom != nullptr ? qobject_cast<QBoxLayout*>(pBottom->layout()) : nullptr;
  if (pLayout == nullptr) {
    return nullptr;
  }
  auto* pButton = new VorlanGUIToolkit::CPushButton(
      QCoreApplication::translate("TranscoderDevicePlugin::DialogHelp", "Help"), pBottom);
  pButton->setObjectName(QStringLiteral("m_pBtnHelp"));
  pButton->setAccessibleName(pButton->text());
  pButton->setToolTip(QCoreApplication::translate("TranscoderDevicePlugin::DialogHelp",
                                                  "Opens the guide at \"%1\" (F1).")
                          .arg(strHeading));
  // With auto-default off, the button does not become the dialog's default when it takes focus.
  pButton->setAutoDefault(false);
  // Index 0 puts Help ahead of the confirm and cancel buttons already in the bar's layout.
  pLayout->insertWidget(0, pButton);
  QObject::connect(pButton, &QAbstractButton::clicked, pDialog,
                   [pDialog, strHeading]() { HelpViewer::Show(pDialog, strHeading); });
  return pButton;
}

void DescribeBottomButtons(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
                           const QString& strConfirmTip, const QString& strCancelTip) {
  QPushButton* pConfirm = pDialog->GetConfirmBtn();
  QPushButton* pCancel = pDialog->GetCancelBtn();
  pConfirm->setToolTip(strConfirmTip);
  pConfirm->setAccessibleDescription(strConfirmTip);
  pConfirm->setAccessibleName(pConfirm->text());
  pCancel->setToolTip(strCancelTip);
  pCancel->setAccessibleDescription(strCancelTip);
  pCancel->setAccessibleName(pCancel->text());
}

}  // namespace TranscoderDevicePlugin
