#pragma once
// The advanced transcoding parameters of the stream IDs being configured: stream type,
// bitrate type, image quality, I-frame interval, frame rate, frame type, audio encoding and
// video encoding complexity. Edits a copy of the frame's setting and offers only what the
// device's capability allows; a field whose key is in the "Auto" set offers "Auto", which
// leaves each stream's own value. A list without a selection, and a hidden list, keep the
// setting's value. The complexity is offered when the device lists complexities; it applies
// to STD_H264 only (for another encode type its list is disabled and keeps the value).
// Laid out to its texts; F1 and "Help" open the guide's section.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <memory>
#include <set>

#include "logical/StreamConfigRecords.h"

namespace AbilityKit {
class AudioVideoCompressInfo;
}
namespace Ui {
class DlgTranscoderAdvancedCfg;
}

namespace TranscoderDevicePlugin {

class CTranscoderAdvancedCfg : public VorlanGUIToolkit::CBaseDialogWithBottom {
  Q_OBJECT

 public:
  explicit CTranscoderAdvancedCfg(QWidget* pParent = nullptr);
  ~CTranscoderAdvancedCfg() override;

  // |pCapability| is not owned and must outlive the dialog.
  void SetData(const AbilityKit::AudioVideoCompressInfo* pCapability,
               const TranscodeSetting& struSetting, const std::set<int>& setAutoKeys);
  const TranscodeSetting& GetSetting() const { return m_struSetting; }

 public slots:
  void OnOKBtnClicked();
  void IFrameChange(int iIndex);

 private:
  void FillCombos();
  void ShowValues();

  std::unique_ptr<Ui::DlgTranscoderAdvancedCfg> m_pUi;
  const AbilityKit::AudioVideoCompressInfo* m_pCapability = nullptr;
  TranscodeSetting m_struSetting;
  std::set<int> m_setAutoKeys;
};

}  // namespace TranscoderDevicePlugin
