/*
 * Builds and runs the profile editor. The window has a name field, then one grid row per profile
 * member, then one combo row per source member. A member row holds a combo ("Keep", the list
 * values merged over every stored transcoder with a loaded capability, "Other value"), a spin box
 * for the other number and a "Nearest offered" box. The constructor fills the widgets and loads
 * the given profile through SetField and SetSourceField. Profile() reads the widgets back; Save()
 * checks the name, writes the file and removes a renamed profile's old file; accept() closes the
 * window only when Save succeeds.
 */
#include "ProfileEditDlg.h"

#include <VorlanGUIToolkit/WarningDlg.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>
#include <map>

#include "TranscoderConfig/DialogLayout.h"
#include "Ui/DialogHelp.h"
#include "Ui/HelpViewer.h"
#include "Ui/LayoutMemory.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/ParamValueTables.h"
#include "service/Profiles/ProfileFile.h"
#include "service/Profiles/ProfilePlan.h"

namespace TranscoderDevicePlugin {

using VorlanGUIToolkit::CWarningDlg;

namespace {

// Item data of the two fixed combo entries. OnComboChanged and Profile() tell the entries apart
// only by these numbers, and SetField never looks up a negative value, so a stored negative value
// cannot land on either entry.
constexpr int kKeepData = -1;   // the combo's "Keep"
constexpr int kOtherData = -2;  // the combo's "Other value"

// The field's list entries of one capability (null: the lists without one).
ParamValueItems ItemsOf(const std::string& strMember,
                        const AbilityKit::AudioVideoCompressInfo* pCapability) {
  // One empty setNoAuto is handed to every table builder below.
  const std::set<int> setNoAuto;
  // These four lists need no capability, so they are returned even when pCapability is null;
  // MergedItems' first call gets exactly these.
  if (strMember == "streamType") {
    return AdvancedStreamTypeItems(setNoAuto);
  }
  if (strMember == "bitrateType") {
    return BitrateTypeItems(setNoAuto);
  }
  if (strMember == "imageQuality") {
    return ImageQualityItems(setNoAuto);
  }
  if (strMember == "iFrameInterval") {
    return IFrameIntervalItems(setNoAuto);
  }
  // Every member from here on needs a capability: with none it gets no entries.
  if (pCapability == nullptr) {
    return {};
  }
  if (strMember == "resolution") {
    return ResolutionItems(pCapability, setNoAuto);
  }
  if (strMember == "formatType") {
    return FormatTypeItems(pCapability, setNoAuto);
  }
  if (strMember == "videoEncodeType") {
    return VideoEncodeTypeItems(pCapability, setNoAuto);
  }
  if (strMember == "frameType") {
    return FrameTypeItems(pCapability, setNoAuto);
  }
  if (strMember == "audioEncodeType") {
    return AudioEncodeTypeItems(pCapability, setNoAuto);
  }
  if (strMember == "complexity") {
    return ComplexityItems(pCapability, setNoAuto);
  }
  // Bitrates and frame rates are offered per resolution: those of every resolution.
  ParamValueItems vecItems;
  // With resolutions not loaded, bitrate and frameRate get nothing from this capability; a member
  // named nowhere above also ends here with an empty list.
  if (pCapability->Resolutions().bLoaded) {
    for (const AbilityKit::ResolutionEntry& entry : pCapability->Resolutions().vecValues) {
      if (strMember == "bitrate") {
        // Lists are appended per resolution, so a value offered at several resolutions appears
        // several times; MergedItems' map keeps it once.
        vecItems += BitrateItemsAt(pCapability, entry.iValue, setNoAuto, nullptr, nullptr);
      } else if (strMember == "frameRate") {
        vecItems += FrameRateItems(pCapability, entry.iValue, setNoAuto);
      }
    }
  }
  return vecItems;
}

// The entries of every stored transcoder's loaded capability, each value once, in value
// order; the self-defined bitrate entry left to "Other value".
std::map<int64_t, QString> MergedItems(const std::string& strMember) {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  std::map<int64_t, QString> mapItems;
  const auto fnAdd = [&](const ParamValueItems& vecItems) {
    for (const ParamValueItem& item : vecItems) {
      // The self-defined bitrate value is never listed; such a bitrate reaches the combo only
      // through "Other value" or an item SetField inserts.
      if (!(strMember == "bitrate" && item.llValue == kBitrateSelfDefineValue)) {
        // emplace keeps the first text seen for a value: the capability-free lists first, then the
        // devices in GetDevices order. If two devices name value 25 differently, the earlier
        // device's text stays.
        mapItems.emplace(item.llValue, item.strText);
      }
    }
  };
  fnAdd(ItemsOf(strMember, nullptr));
  for (const auto& srDevice : vecDevices) {
    if (const AbilityKit::AudioVideoCompressInfo* pCapability =
            srDevice->GetLoadedAudioVideoCompressInfo()) {
      fnAdd(ItemsOf(strMember, pCapability));
    }
  }
  return mapItems;
}

}  // namespace

CProfileEditDlg::CProfileEditDlg(const TranscodeProfile& profile, QWidget* pParent)
    : QDialog(pParent), m_strOriginal(profile.strName) {
  setObjectName(QStringLiteral("m_pDlgProfileEdit"));
  setWindowTitle(profile.strName.empty() ? tr("New Profile") : tr("Edit Profile"));
  auto* pLayout = new QVBoxLayout(this);
  auto* pNameForm = new QFormLayout;
  m_pEditName = new QLineEdit(QString::fromStdString(profile.strName), this);
  m_pEditName->setObjectName(QStringLiteral("m_pEditProfileName"));
  // The same limit Save reports when IsValidName fails.
  m_pEditName->setMaxLength(CProfileFile::kMaxNameChars);
  m_pEditName->setAccessibleName(tr("Name of the profile"));
  pNameForm->addRow(tr("Name:"), m_pEditName);
  pLayout->addLayout(pNameForm);

  auto* pGrid = new QGridLayout;
  auto* pHeadField = new QLabel(tr("Field"), this);
  auto* pHeadValue = new QLabel(tr("Value"), this);
  pGrid->addWidget(pHeadField, 0, 0);
  // The "Value" header spans the combo column and the spin box column.
  pGrid->addWidget(pHeadValue, 0, 1, 1, 2);
  int iRow = 1;
  for (const std::string& strMember : ProfileMembers()) {
    FieldRow row;
    row.strMember = strMember;
    const QString strName = QString::fromStdString(strMember);
    auto* pLabel = new QLabel(strName, this);
    row.pCombo = new QComboBox(this);
    row.pCombo->setObjectName(QStringLiteral("m_pComboProfile_") + strName);
    row.pCombo->setAccessibleName(tr("Value of %1").arg(strName));
    pLabel->setBuddy(row.pCombo);
    // "Keep" is always index 0; SetField and SetSourceField use index 0 to mean keep.
    row.pCombo->addItem(tr("Keep"), QVariant::fromValue<qlonglong>(kKeepData));
    for (const auto& [llValue, strText] : MergedItems(strMember)) {
      row.pCombo->addItem(strText, QVariant::fromValue<qlonglong>(llValue));
    }
    // "Other value" is always the last item; SetField inserts unlisted values just before it at
    // count() - 1.
    row.pCombo->addItem(tr("Other value"), QVariant::fromValue<qlonglong>(kOtherData));
    row.pOther = new QSpinBox(this);
    row.pOther->setObjectName(QStringLiteral("m_pSpinProfile_") + strName);
    row.pOther->setAccessibleName(tr("Other value of %1").arg(strName));
    // Range 0 to INT_MAX: an other value can never be negative.
    row.pOther->setRange(0, std::numeric_limits<int>::max());
    row.pOther->setEnabled(false);
    row.pClamp = new QCheckBox(tr("Nearest offered"), this);
    row.pClamp->setObjectName(QStringLiteral("m_pCheckProfileClamp_") + strName);
    row.pClamp->setAccessibleName(tr("Nearest offered for %1").arg(strName));
    row.pClamp->setToolTip(
        tr("On a device that does not offer the value, the nearest value it offers is taken "
           "instead of leaving the stream ID unsupported."));
    pGrid->addWidget(pLabel, iRow, 0);
    pGrid->addWidget(row.pCombo, iRow, 1);
    pGrid->addWidget(row.pOther, iRow, 2);
    pGrid->addWidget(row.pClamp, iRow, 3);
    ++iRow;
    m_vecRows.push_back(row);
    // The slot captures a copy because the next push_back may reallocate m_vecRows and leave a
    // reference dangling; the copy holds the same widget pointers.
    const FieldRow rowCopy = row;
    connect(row.pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, rowCopy](int) { OnComboChanged(rowCopy); });
  }
  // The source's members: only the values of the lists, never clamped.
  for (const std::string& strMember : ProfileSourceMembers()) {
    // Every source member other than "protocol" gets the stream-type label and list.
    const bool bProtocol = strMember == "protocol";
    const QString strLabel = bProtocol ? tr("Protocol") : tr("Stream type");
    auto* pLabel = new QLabel(strLabel, this);
    auto* pCombo = new QComboBox(this);
    pCombo->setObjectName(QStringLiteral("m_pComboProfileSource_") +
                          QString::fromStdString(strMember));
    pCombo->setAccessibleName(tr("Value of %1").arg(strLabel));
    pLabel->setBuddy(pCombo);
    pCombo->addItem(tr("Keep"), QVariant::fromValue<qlonglong>(kKeepData));
    // Source combos have no "Other value", so SetSourceField refuses a value their list lacks.
    for (const ParamValueItem& item : bProtocol ? ProtocolItems() : SourceStreamTypeItems()) {
      pCombo->addItem(item.strText, QVariant::fromValue<qlonglong>(item.llValue));
    }
    pGrid->addWidget(pLabel, iRow, 0);
    pGrid->addWidget(pCombo, iRow, 1);
    ++iRow;
    m_vecSourceRows.emplace_back(strMember, pCombo);
  }
  pLayout->addLayout(pGrid);
  // Values are set only after every row exists. A member absent from mapParams gets std::nullopt,
  // so it stays at "Keep".
  for (const FieldRow& row : m_vecRows) {
    const auto it = profile.mapParams.find(row.strMember);
    SetField(row.strMember,
             it != profile.mapParams.end() ? std::optional<int64_t>(it->second) : std::nullopt,
             profile.setClamp.count(row.strMember) != 0);
  }
  // A stored source value missing from the list leaves the combo at "Keep"; SetSourceField's false
  // is not acted on here.
  for (const auto& [strMember, pCombo] : m_vecSourceRows) {
    const auto it = profile.mapSource.find(strMember);
    SetSourceField(strMember, it != profile.mapSource.end() ? std::optional<int64_t>(it->second)
                                                            : std::nullopt);
  }

  auto* pButtons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  pButtons->setObjectName(QStringLiteral("m_pButtonsProfileEdit"));
  // The one help key serves the Help button and F1.
  const QString strHelp = QString::fromLatin1(kHelpProfiles);
  const auto fnDescribe = [pButtons](QDialogButtonBox::StandardButton eButton,
                                     const QString& strText, const QString& strTip) {
    QPushButton* pButton = pButtons->button(eButton);
    pButton->setText(strText);
    pButton->setAccessibleName(strText);
    pButton->setToolTip(strTip);
  };
  fnDescribe(QDialogButtonBox::Ok, tr("OK"), tr("Saves the profile."));
  fnDescribe(QDialogButtonBox::Cancel, tr("Cancel"), tr("Closes the window; nothing is saved."));
  fnDescribe(QDialogButtonBox::Help, tr("Help"),
             tr("Opens the guide at \"%1\" (F1).").arg(strHelp));
  connect(pButtons, &QDialogButtonBox::accepted, this, &CProfileEditDlg::accept);
  connect(pButtons, &QDialogButtonBox::rejected, this, &CProfileEditDlg::reject);
  connect(pButtons, &QDialogButtonBox::helpRequested, this,
          [this, strHelp]() { HelpViewer::Show(this, strHelp); });
  HelpViewer::AddHelpKey(this, strHelp);
  pLayout->addWidget(pButtons);
  KeepButtonTextsWhole(this);
  LayoutMemory::RememberWindow(this, QStringLiteral("ProfileEditDlg"));
}

CProfileEditDlg::~CProfileEditDlg() = default;

// The spin box counts only for "Other value". The check box is off for "Keep" because Profile()
// skips a kept row before it reads the clamp.
void CProfileEditDlg::OnComboChanged(const FieldRow& row) {
  const qlonglong llData = row.pCombo->currentData().toLongLong();
  row.pOther->setEnabled(llData == kOtherData);
  row.pClamp->setEnabled(llData != kKeepData);
}

bool CProfileEditDlg::SetField(const std::string& strMember, std::optional<int64_t> optValue,
                               bool bClamp) {
  for (const FieldRow& row : m_vecRows) {
    if (row.strMember != strMember) {
      continue;
    }
    // Example: a combo of Keep, three list items and Other value. Value 25 is found at index 2 and
    // selected. Value 777 is not found (-1), so it is inserted at index 4 and Other value moves to
    // 5.
    int iIndex = 0;  // Keep
    if (optValue.has_value()) {
      iIndex =
          *optValue >= 0 ? row.pCombo->findData(QVariant::fromValue<qlonglong>(*optValue)) : -1;
      // findData never returns 0 for a non-negative value, since index 0 holds -1. A negative
      // value is never looked up, so each call with one inserts another item.
      if (iIndex <= 0) {
        // A value no list offers (a self-defined bitrate, "Auto") stays as it is.
        iIndex = row.pCombo->count() - 1;
        row.pCombo->insertItem(iIndex, FieldValueText(strMember, *optValue, nullptr),
                               QVariant::fromValue<qlonglong>(*optValue));
      }
    }
    // setCurrentIndex emits only on a real change, so OnComboChanged is called directly to set the
    // widgets' enabled state either way.
    row.pCombo->setCurrentIndex(iIndex);
    row.pClamp->setChecked(bClamp);
    OnComboChanged(row);
    return true;
  }
  // No row carries that member.
  return false;
}

bool CProfileEditDlg::SetSourceField(const std::string& strMember,
                                     std::optional<int64_t> optValue) {
  for (const auto& [strRowMember, pCombo] : m_vecSourceRows) {
    if (strRowMember != strMember) {
      continue;
    }
    // std::nullopt gives 0 (Keep). A negative value gives -1. A value absent from the list gives
    // -1 from findData. In both -1 cases the combo is left as it was.
    const int iIndex = optValue.has_value() && *optValue >= 0
                           ? pCombo->findData(QVariant::fromValue<qlonglong>(*optValue))
                           : (optValue.has_value() ? -1 : 0);
    if (iIndex < 0) {
      return false;
    }
    pCombo->setCurrentIndex(iIndex);
    return true;
  }
  return false;
}

void CProfileEditDlg::SetName(const QString& strName) { m_pEditName->setText(strName); }

TranscodeProfile CProfileEditDlg::Profile() const {
  TranscodeProfile profile;
  // The name is trimmed, so " Night " is saved and checked as "Night".
  profile.strName = m_pEditName->text().trimmed().toStdString();
  for (const FieldRow& row : m_vecRows) {
    const qlonglong llData = row.pCombo->currentData().toLongLong();
    if (llData == kKeepData) {
      continue;
    }
    // An inserted item's data is its own value, so it is stored like a listed one. The clamp is
    // recorded only for rows that are not kept.
    profile.mapParams[row.strMember] = llData == kOtherData ? row.pOther->value() : llData;
    if (row.pClamp->isChecked()) {
      profile.setClamp.insert(row.strMember);
    }
  }
  for (const auto& [strMember, pCombo] : m_vecSourceRows) {
    const qlonglong llData = pCombo->currentData().toLongLong();
    if (llData != kKeepData) {
      profile.mapSource[strMember] = llData;
    }
  }
  return profile;
}

bool CProfileEditDlg::Save() {
  const TranscodeProfile profile = Profile();
  QString strProblem;
  // Checks run in order: name form, then a clash with another file, then the write. The clash
  // check is skipped when the name is unchanged, so saving overwrites the profile's own file.
  if (!CProfileFile::IsValidName(profile.strName)) {
    strProblem = tr("A profile name is 1 to %1 characters of letters, digits, '-', '_', '.' "
                    "and spaces, not starting with '.' or a space.")
                     .arg(CProfileFile::kMaxNameChars);
  } else if (profile.strName != m_strOriginal &&
             QFileInfo::exists(CProfileFile::PathOf(profile.strName))) {
    strProblem =
        tr("A profile named \"%1\" exists already.").arg(QString::fromStdString(profile.strName));
  } else {
    BackupError error;
    if (CProfileFile::Save(profile, error)) {
      // The old file is removed only after the new one is written, so a failed save keeps the old
      // profile.
      if (!m_strOriginal.empty() && m_strOriginal != profile.strName) {
        CProfileFile::Remove(m_strOriginal, error);  // renamed: the old file goes
      }
      // Set only on success; SavedName() returns it.
      m_strSaved = profile.strName;
      return true;
    }
    strProblem = tr("The profile could not be saved: %1").arg(error.Text());
  }
  // Each of the three failures ends here as one warning, and the window stays open.
  CWarningDlg::ShowMessageInfo(CWarningDlg::EMessageKind::kWarning, strProblem, this);
  return false;
}

void CProfileEditDlg::accept() {
  // OK closes the window only after a successful save; otherwise the operator can correct the
  // name.
  if (Save()) {
    QDialog::accept();
  }
}

}  // namespace TranscoderDevicePlugin
