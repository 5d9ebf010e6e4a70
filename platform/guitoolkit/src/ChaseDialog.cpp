/*
 * A modal wait dialog with an animation above a text, which the user cannot dismiss: reject does
 * nothing until OnStopChaseByAccept has been called. That call accepts a visible dialog, and an
 * exec that starts after it returns Accepted at once without showing anything, so a stop that
 * arrives before exec is not lost.
 */
#include <VorlanGUIToolkit/ChaseDialog.h>
#include <VorlanGUIToolkit/StyleSheet.h>

#include <QLabel>
#include <QVBoxLayout>

#include "WaitAnimation.h"

namespace VorlanGUIToolkit {

CChaseDialog::CChaseDialog(QWidget* pParent, const QString& strText, const QString& strAnimation)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint), m_pLabelText(new QLabel(this)) {
  setObjectName(QStringLiteral("VorlanChaseDialog"));
  setStyleSheet(ToolkitStyleSheet());
  setModal(true);
  m_pLabelText->setAlignment(Qt::AlignCenter);
  SetText(strText);

  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(24, 16, 24, 16);
  pLayout->addWidget(details::CreateWaitAnimation(strAnimation, this), 0, Qt::AlignHCenter);
  pLayout->addWidget(m_pLabelText);
}

void CChaseDialog::SetText(const QString& strText) {
  // An empty text falls back to the translated "Processing...".
  m_pLabelText->setText(strText.isEmpty() ? tr("Processing...") : strText);
}

int CChaseDialog::exec() {
  if (m_bStopped) {
    setResult(QDialog::Accepted);
    return QDialog::Accepted;
  }
  return QDialog::exec();
}

void CChaseDialog::OnStopChaseByAccept() {
  m_bStopped = true;
  if (isVisible()) {
    accept();
  }
}

// Before the stop, Escape and other reject calls leave the dialog open.
void CChaseDialog::reject() {
  if (m_bStopped) {
    QDialog::reject();
  }
}

}  // namespace VorlanGUIToolkit
