#pragma once
// A profile made or changed in a window: its name and, per field, "Keep" (the stream's own
// value), a value of the lists the configuration dialog shows (ParamValueTables, filled from
// the compression capabilities of the stored transcoders that have one loaded, all of them
// merged), or another number; and per field "Nearest offered" (the device's nearest value
// instead of unsupported); and the source's protocol and stream type (main or sub), "Keep" or
// a value of the configuration dialog's lists. OK writes profiles/NAME.json (a renamed
// profile's old file goes).
// Thread rules: GUI thread only; the file is one small write.

#include <QDialog>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "service/Profiles/TranscodeProfile.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace TranscoderDevicePlugin {

class CProfileEditDlg : public QDialog {
  Q_OBJECT

 public:
  // |profile| with an empty name: a new profile.
  explicit CProfileEditDlg(const TranscodeProfile& profile, QWidget* pParent = nullptr);
  ~CProfileEditDlg() override;

  // The profile as the window holds it.
  TranscodeProfile Profile() const;
  // Sets a field as the operator would: std::nullopt keeps it; a value not in its list goes
  // to "Other value". False for a member a profile does not have.
  bool SetField(const std::string& strMember, std::optional<int64_t> optValue, bool bClamp);
  // Sets a source member ("protocol", "streamType"); false for another name or a value its
  // list does not offer.
  bool SetSourceField(const std::string& strMember, std::optional<int64_t> optValue);
  void SetName(const QString& strName);
  // The name saved last (after OK).
  std::string SavedName() const { return m_strSaved; }

  // Checks the name and writes the file; false (said to the operator) when it cannot.
  bool Save();

 public slots:
  void accept() override;

 private:
  struct FieldRow {
    std::string strMember;
    QComboBox* pCombo = nullptr;
    QSpinBox* pOther = nullptr;
    QCheckBox* pClamp = nullptr;
  };
  void OnComboChanged(const FieldRow& row);

  std::string m_strOriginal;  // the name it was opened with ("" for a new one)
  std::string m_strSaved;
  QLineEdit* m_pEditName = nullptr;
  std::vector<FieldRow> m_vecRows;
  std::vector<std::pair<std::string, QComboBox*>> m_vecSourceRows;
};

}  // namespace TranscoderDevicePlugin
