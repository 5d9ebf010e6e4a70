#pragma once
// The plain list of the copy dialog: its columns under a header, no grid, no drops.

#include <PanelModel/ExpandTreeView.h>

namespace TranscoderDevicePlugin {

class CTranscoderGroupTreeView : public PanelModel::CExpandTreeView {
  Q_OBJECT

 public:
  explicit CTranscoderGroupTreeView(QWidget* pParent = nullptr);
};

}  // namespace TranscoderDevicePlugin
