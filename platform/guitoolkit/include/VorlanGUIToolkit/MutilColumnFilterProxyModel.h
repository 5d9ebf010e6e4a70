#pragma once
// A sort/filter proxy whose filter looks at every column: a source row stays when the
// custom filter matches the filterRole() text of any of its cells (an empty filter keeps all
// rows). QSortFilterProxyModel's own filter still applies on top. Sorting uses sortRole(),
// settable with setSortRole(); texts compare case-insensitively and by locale.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QRegExp>
#include <QSortFilterProxyModel>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CMutilColumnFilterProxyModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit CMutilColumnFilterProxyModel(QObject* pParent = nullptr);

  // Sets the filter and filters again.
  void SetCoustomFilter(const QRegExp& regFilter);
  QRegExp GetCoustomFilter() const { return m_regFilter; }

 protected:
  bool filterAcceptsRow(int iSourceRow, const QModelIndex& miSourceParent) const override;

 private:
  QRegExp m_regFilter;
};

}  // namespace VorlanGUIToolkit
