/*
 * Lays out the dialog title bar: a stretching title label and a fixed-size close button whose
 * click is re-emitted as SignalCloseClicked. A left press on the bar records the cursor's offset
 * from the window's top-left corner, moves with the left button held place the window at the
 * cursor minus that offset, and a release ends the drag.
 */
#include "DialogTitleBar.h"

#include <VorlanGUIToolkit/PushButton.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace VorlanGUIToolkit {
namespace details {

CDialogTitleBar::CDialogTitleBar(QWidget* pParent)
    : QWidget(pParent), m_pLabelTitle(new QLabel(this)), m_pBtnClose(new CPushButton(this)) {
  setObjectName(QStringLiteral("VorlanDialogTitleBar"));
  setAttribute(Qt::WA_StyledBackground, true);
  // Fixed height, so the dialog's main layout gives all extra height to the content.
  setFixedHeight(30);
  m_pLabelTitle->setObjectName(QStringLiteral("VorlanDialogTitle"));
  m_pBtnClose->setObjectName(QStringLiteral("VorlanDialogCloseBtn"));
  m_pBtnClose->setText(QStringLiteral("\u00d7"));  // multiplication sign as the close glyph
  m_pBtnClose->setToolTip(tr("Close"));
  m_pBtnClose->setAccessibleName(tr("Close"));
  m_pBtnClose->setFixedSize(28, 24);

  auto* pLayout = new QHBoxLayout(this);
  pLayout->setContentsMargins(8, 0, 4, 0);
  pLayout->addWidget(m_pLabelTitle, 1);
  pLayout->addWidget(m_pBtnClose);

  connect(m_pBtnClose, &QAbstractButton::clicked, this, &CDialogTitleBar::SignalCloseClicked);
}

void CDialogTitleBar::SetTitle(const QString& strTitle) { m_pLabelTitle->setText(strTitle); }

QString CDialogTitleBar::GetTitle() const { return m_pLabelTitle->text(); }

void CDialogTitleBar::SetCloseBtnVisible(bool bVisible) { m_pBtnClose->setVisible(bVisible); }

void CDialogTitleBar::mousePressEvent(QMouseEvent* pEvent) {
  if (pEvent->button() == Qt::LeftButton) {
    m_bDragging = true;
    // Example: window at (100, 50) and press at (130, 60) give offset (30, 10); a move to (230,
    // 160) puts the window at (200, 150).
    m_ptDragOffset = pEvent->globalPos() - window()->frameGeometry().topLeft();
  }
  QWidget::mousePressEvent(pEvent);
}

void CDialogTitleBar::mouseMoveEvent(QMouseEvent* pEvent) {
  // The window follows only while the left button is still held.
  if (m_bDragging && (pEvent->buttons() & Qt::LeftButton)) {
    window()->move(pEvent->globalPos() - m_ptDragOffset);
  }
  QWidget::mouseMoveEvent(pEvent);
}

void CDialogTitleBar::mouseReleaseEvent(QMouseEvent* pEvent) {
  // A release of any button ends the drag.
  m_bDragging = false;
  QWidget::mouseReleaseEvent(pEvent);
}

}  // namespace details
}  // namespace VorlanGUIToolkit
