/*
 * Sets up a tree view as a flat list: focus and selection span whole rows, drops are refused,
 * roots carry no decoration and grid lines are transparent.
 */
#include "TranscoderGroupTreeView.h"

#include <QHeaderView>

namespace TranscoderDevicePlugin {

CTranscoderGroupTreeView::CTranscoderGroupTreeView(QWidget* pParent)
    : PanelModel::CExpandTreeView(pParent) {
  setAllColumnsShowFocus(true);
  setAcceptDrops(false);
  setRootIsDecorated(false);
  setStyleSheet(
      QStringLiteral("QTreeView{show-decoration-selected:1;gridline-color:transparent;}"));
}

}  // namespace TranscoderDevicePlugin
