// The keys of the management page. On the device list: Delete, Enter (and F2) for Modify,
// Ctrl+Enter for the transcoder configuration. On the whole page: F5 refreshes the online
// list, Ctrl+F goes to the search field (the health view's while it is shown), F1 opens the
// user guide. A key presses its button,
// so it does exactly what the button does, and nothing while the button is disabled.

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>

#include "HealthView.h"
#include "TranscoderDeviceMgrFrame.h"
#include "Ui/DialogHelp.h"
#include "Ui/HelpViewer.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

namespace {

// |pButton|'s keys on |pScope| (the widget and its children), named in its tool tip (the
// keypad's Enter goes unnamed beside Return).
void AddButtonKey(QWidget* pScope, QAbstractButton* pButton, const QList<QKeySequence>& listKeys) {
  auto* pAction = new QAction(pButton->text(), pScope);
  pAction->setShortcuts(listKeys);
  pAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(pAction, &QAction::triggered, pButton, &QAbstractButton::click);
  pScope->addAction(pAction);
  QStringList listNames;
  for (const QKeySequence& key : listKeys) {
    if ((key[0] & ~Qt::KeyboardModifierMask) != Qt::Key_Enter) {
      listNames << key.toString(QKeySequence::NativeText);
    }
  }
  pButton->setToolTip(CTranscoderDeviceMgrFrame::tr("%1 (%2)").arg(
      pButton->toolTip(), listNames.join(QStringLiteral(", "))));
}

}  // namespace

void CTranscoderDeviceMgrFrame::BuildKeys() {
  QWidget* pList = m_pUi->m_pTableViewTranscoderDevice;
  AddButtonKey(pList, m_pUi->m_pBtnDel, {QKeySequence(Qt::Key_Delete)});
  AddButtonKey(
      pList, m_pUi->m_pBtnModify,
      {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)});
  AddButtonKey(pList, m_pUi->m_pBtnTranscoderCfg,
               {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  AddButtonKey(this, m_pUi->m_pBtnRefreshDSCO, {QKeySequence(Qt::Key_F5)});

  auto* pFind = new QAction(tr("Search"), this);
  pFind->setShortcut(QKeySequence::Find);
  pFind->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(pFind, &QAction::triggered, this, &CTranscoderDeviceMgrFrame::FocusSearch);
  addAction(pFind);
  const QString strFindKey = QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText);
  for (QWidget* pSearch : {static_cast<QWidget*>(m_pUi->m_pLineEditSearch),
                           static_cast<QWidget*>(m_pUi->m_pLineEditSearch_2)}) {
    pSearch->setToolTip(tr("%1 (%2)").arg(pSearch->toolTip(), strFindKey));
  }

  HelpViewer::AddHelpKey(this, QString::fromLatin1(kHelpHowToUse));
}

void CTranscoderDeviceMgrFrame::FocusSearch() {
  const QWidget* pFocus = focusWidget();
  const bool bOnline = pFocus != nullptr && m_pUi->widget_3->isAncestorOf(pFocus) &&
                       m_pUi->m_pLineEditSearch_2->isVisible();
  if (!bOnline && m_pHealthView != nullptr && m_pHealthView->isVisible()) {
    m_pHealthView->FocusFilter();
    return;
  }
  QLineEdit* pSearch = bOnline ? static_cast<QLineEdit*>(m_pUi->m_pLineEditSearch_2)
                               : static_cast<QLineEdit*>(m_pUi->m_pLineEditSearch);
  pSearch->setFocus(Qt::ShortcutFocusReason);
  pSearch->selectAll();
}

}  // namespace TranscoderDevicePlugin
