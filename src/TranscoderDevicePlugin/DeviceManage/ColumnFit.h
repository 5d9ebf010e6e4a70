#pragma once
// Keeps the texts of a table's columns whole: a column is widened to its header and to the
// longest text of the rows in view, up to a bound, when the view shows and whenever rows come
// or change. It is never
// narrowed, and a column the operator has resized by hand keeps the width given.
// Thread rules: GUI thread only.

#include <QObject>
#include <QSet>
#include <QVector>

class QTableView;

namespace TranscoderDevicePlugin {

class CColumnFit : public QObject {
 public:
  // Follows |vecColumns| of |pView| (which must have its model); a child of the view.
  CColumnFit(QTableView* pView, const QVector<int>& vecColumns);

  // Widens the columns now.
  void Fit();

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void Schedule();
  int MaxWidth() const;

  QTableView* m_pView;
  QVector<int> m_vecColumns;
  QSet<int> m_setByHand;
  bool m_bScheduled = false;
  bool m_bFitting = false;
  bool m_bMouseDown = false;  // on the header: a resize now is the operator's
};

}  // namespace TranscoderDevicePlugin
