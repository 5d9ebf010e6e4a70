/*
 * Builds the frameless dialog frame: a vertical layout with the custom title bar above a content
 * widget, styled by the toolkit style sheet. The bar's close button rejects the dialog, and the
 * title is kept both in the bar and as the window title.
 */
#include <VorlanGUIToolkit/BaseDialog.h>
#include <VorlanGUIToolkit/StyleSheet.h>

#include <QVBoxLayout>

#include "DialogTitleBar.h"

namespace VorlanGUIToolkit {

CBaseDialog::CBaseDialog(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint),
      m_pMainLayout(new QVBoxLayout(this)),
      m_pTitleBar(new details::CDialogTitleBar(this)),
      m_pContentWidget(new QWidget(this)) {
  setObjectName(QStringLiteral("VorlanBaseDialog"));
  setStyleSheet(ToolkitStyleSheet());
  m_pMainLayout->setContentsMargins(1, 1, 1, 1);
  m_pMainLayout->setSpacing(0);
  m_pMainLayout->addWidget(m_pTitleBar);
  // Stretch 1 gives the content widget all extra height; the title bar keeps its fixed height.
  m_pMainLayout->addWidget(m_pContentWidget, 1);
  connect(m_pTitleBar, &details::CDialogTitleBar::SignalCloseClicked, this, &QDialog::reject);
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::SetTitle(const QString& strTitle) {
  m_pTitleBar->SetTitle(strTitle);
  // The window title is set as well, so the system sees the same text as the painted bar.
  setWindowTitle(strTitle);
}

QString CBaseDialog::GetTitle() const { return m_pTitleBar->GetTitle(); }

void CBaseDialog::SetCloseBtnVisible(bool bVisible) { m_pTitleBar->SetCloseBtnVisible(bVisible); }

}  // namespace VorlanGUIToolkit
