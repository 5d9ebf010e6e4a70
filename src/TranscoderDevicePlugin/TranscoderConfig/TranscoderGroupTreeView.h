#pragma once
// The plain tree of the copy dialog: no header, no grid, no drops.

#include <PanelModel/ExpandTreeView.h>

namespace TranscoderDevicePlugin {

class CTranscoderGroupTreeView : public PanelModel::CExpandTreeView {
  Q_OBJECT

 public:
  explicit CTranscoderGroupTreeView(QWidget* pParent = nullptr);
};

}  // namespace TranscoderDevicePlugin
