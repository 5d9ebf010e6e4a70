#pragma once
// The title bar of the base dialogs: the title, a close button, and dragging of the
// frameless dialog by the bar.

#include <QPoint>
#include <QWidget>

class QLabel;

namespace VorlanGUIToolkit {

class CPushButton;

namespace details {

class CDialogTitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit CDialogTitleBar(QWidget* pParent);

  void SetTitle(const QString& strTitle);
  QString GetTitle() const;
  void SetCloseBtnVisible(bool bVisible);
  CPushButton* GetCloseBtn() const { return m_pBtnClose; }

 signals:
  void SignalCloseClicked();

 protected:
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;

 private:
  QLabel* m_pLabelTitle;
  CPushButton* m_pBtnClose;
  bool m_bDragging = false;
  QPoint m_ptDragOffset;  // cursor position relative to the window's top-left corner
};

}  // namespace details
}  // namespace VorlanGUIToolkit
