#pragma once
// The turning sign of the wait displays: the GIF when it loads, else a drawn spinner.

#include <QWidget>

class QTimer;

namespace VorlanGUIToolkit {
namespace details {

// Twelve spokes, one brighter, turning every 80 ms while shown.
class CWaitSpinner : public QWidget {
  Q_OBJECT

 public:
  explicit CWaitSpinner(QWidget* pParent);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;

 private:
  QTimer* m_pTimer;
  int m_iStep = 0;
};

// A label playing |strAnimation| (a GIF resource or file) when it is a valid movie, else a
// CWaitSpinner.
QWidget* CreateWaitAnimation(const QString& strAnimation, QWidget* pParent);

}  // namespace details
}  // namespace VorlanGUIToolkit
