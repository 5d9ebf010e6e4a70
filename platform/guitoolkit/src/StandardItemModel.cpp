/*
 * An item model whose helper sets the column count, then each horizontal header's text and
 * alignment, from a list.
 */
#include <VorlanGUIToolkit/StandardItemModel.h>

namespace VorlanGUIToolkit {

CStandardItemModel::CStandardItemModel(QObject* pParent) : QStandardItemModel(pParent) {}

void CStandardItemModel::SetHorizontalHeaders(const QStringList& listTexts,
                                              Qt::Alignment alignment) {
  // Sizing the columns first makes every header index set below valid.
  setColumnCount(listTexts.size());
  for (int i = 0; i < listTexts.size(); ++i) {
    setHeaderData(i, Qt::Horizontal, listTexts.at(i), Qt::DisplayRole);
    setHeaderData(i, Qt::Horizontal, static_cast<int>(alignment), Qt::TextAlignmentRole);
  }
}

}  // namespace VorlanGUIToolkit
