/*
 * Adds a bottom bar with OK and Cancel buttons, right-aligned by a leading stretch, below the base
 * dialog's content. OK is the default button and accepts; Cancel rejects. Either button can be
 * relabelled, Cancel hidden alone, or the whole bar hidden.
 */
#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace VorlanGUIToolkit {

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* pParent)
    : CBaseDialog(pParent),
      m_pBottomWidget(new QWidget(this)),
      m_pBtnConfirm(new CPushButton(tr("OK"), m_pBottomWidget)),
      m_pBtnCancel(new CPushButton(tr("Cancel"), m_pBottomWidget)) {
  m_pBottomWidget->setObjectName(QStringLiteral("VorlanDialogBottom"));
  m_pBottomWidget->setAttribute(Qt::WA_StyledBackground, true);
  m_pBtnConfirm->setObjectName(QStringLiteral("VorlanDialogConfirmBtn"));
  m_pBtnCancel->setObjectName(QStringLiteral("VorlanDialogCancelBtn"));
  // As the default button, OK is triggered by Enter in the dialog.
  m_pBtnConfirm->setDefault(true);

  auto* pLayout = new QHBoxLayout(m_pBottomWidget);
  pLayout->setContentsMargins(10, 8, 10, 8);
  pLayout->addStretch(1);
  pLayout->addWidget(m_pBtnConfirm);
  pLayout->addWidget(m_pBtnCancel);
  // Added after the title bar and content widget, so the bar sits last in the main layout.
  GetMainLayout()->addWidget(m_pBottomWidget);

  // Only this connection is stored, in m_connConfirm, so OK's accept can be disconnected through
  // that handle.
  m_connConfirm = connect(m_pBtnConfirm, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(m_pBtnCancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& strText) {
  m_pBtnConfirm->setText(strText);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString& strText) {
  m_pBtnCancel->setText(strText);
}

void CBaseDialogWithBottom::HideCancelBtn() { m_pBtnCancel->hide(); }

void CBaseDialogWithBottom::HideBottom() { m_pBottomWidget->hide(); }

}  // namespace VorlanGUIToolkit
