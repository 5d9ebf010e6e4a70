#pragma once
// "Save as profile..." of the configuration dialog: the transcoding parameters of the current
// stream ID, as the device answered them, and its source's protocol and stream type (when the
// source has a layout that holds them) become a profile of the data directory
// (service/Profiles/ProfileFile.h) that sets every field to its value. The profile is then
// applied to many transcoders at once (the command line's profile apply, docs/profile-format.md).
// GUI thread only; the file is one small write.

#include <QObject>
#include <QString>
#include <functional>

class QAbstractItemView;
class QModelIndex;
class QPushButton;

namespace TranscoderDevicePlugin {

class CTranscoderCfgFrame;
struct StreamIDRow;

class CTranscoderCfgSaveProfile : public QObject {
  Q_OBJECT

 public:
  // Adds the button after "Restore..." (or "Remove") of |pFrame|'s stream table.
  explicit CTranscoderCfgSaveProfile(CTranscoderCfgFrame* pFrame);

  // Saves the current row's parameters as the profile |strName|; false (and said to the user)
  // for a name a profile cannot have, one that is taken, a row without read parameters or a
  // file that could not be written.
  bool SaveCurrentAs(const QString& strName);

  // Asks for the name (replaceable by tests); empty: cancelled.
  std::function<QString()> fnAskName;

 private:
  void OnBtnClicked();
  void UpdateEnabled();
  const StreamIDRow* CurrentRow() const;

  CTranscoderCfgFrame* m_pFrame;
  QAbstractItemView* m_pTable = nullptr;
  QPushButton* m_pBtnSave = nullptr;
};

}  // namespace TranscoderDevicePlugin
