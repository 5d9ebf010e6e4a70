#pragma once
// Copying from a table view as text: Ctrl+C puts the selected rows on the clipboard (a line
// per row, the shown columns in their shown order, cells separated by tabs), Ctrl+Shift+C
// only one column of them (the key column, e.g. the stream IDs, a line each). The view's
// context menu offers both. Rows come in the order the view shows them.
// Thread rules: GUI thread only.

#include <QObject>
#include <QString>

class QAction;
class QPoint;
class QTableView;

namespace TranscoderDevicePlugin {

class CTableRowsCopy : public QObject {
  Q_OBJECT

 public:
  // |strKeyAction| names the key column's copy in the context menu.
  CTableRowsCopy(QTableView* pView, int iKeyColumn, const QString& strKeyAction);

  QString SelectedRowsText() const;
  QString SelectedKeysText() const;
  void CopySelectedRows() const;
  void CopySelectedKeys() const;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void OnContextMenu(const QPoint& ptAt);

  QTableView* m_pView;
  int m_iKeyColumn;
  QAction* m_pActionRows;
  QAction* m_pActionKeys;
};

}  // namespace TranscoderDevicePlugin
