#pragma once
// The layer that covers a busy widget: a pale veil, the wait animation and a text in the
// middle. It follows the widget's size and swallows mouse and key input meant for it; it
// holds the keyboard focus while shown (Tab does not move it on to the covered widgets) and
// gives it back when it goes.

#include <QPointer>
#include <QWidget>

namespace VorlanGUIToolkit {
namespace details {

class CWaitCover : public QWidget {
  Q_OBJECT

 public:
  CWaitCover(QWidget* pTarget, const QString& strAnimation, const QString& strText);
  ~CWaitCover() override;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;
  bool focusNextPrevChild(bool bNext) override;

 private:
  QPointer<QWidget> m_pFocusBefore;
};

}  // namespace details
}  // namespace VorlanGUIToolkit
