/*
 * Turns a profile and the records already read from one device into one plan per stream ID, and
 * renders field and source values as text. PlanProfile copies each record that was read and
 * applies the profile to it with WithProfile. CParamCapabilityCheck then either rejects the result
 * or clamps the fields the profile allows. When the profile sets source members, they are applied
 * to a copy of the source with WithProfileSource. Comparing the results with the records read
 * decides each outcome and builds its note text. No device is called here.
 */
#include "ProfilePlan.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <openssl/crypto.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstring>

#include "logical/StreamConfigExchange.h"
#include "service/ParamFieldAccess.h"
#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

// Translated texts for the plan's notes. tr() looks them up under the CProfileFile context, so
// they share that file's translations.
class CPlanTexts {
  Q_DECLARE_TR_FUNCTIONS(CProfileFile)

 public:
  static QString Offered(const QString& strOffered) { return tr("offered: %1").arg(strOffered); }
  static QString NoSource() { return tr("the stream ID has no source"); }
  static QString OtherSource(int iType) {
    return tr("its source (type %1) holds no protocol or stream type").arg(iType);
  }
};

// "protocol: TCP -> UDP" for each source member the profile changes.
void NoteSourceChanges(const TranscodeProfile& profile, const StreamPlan& plan,
                       QStringList& lstNotes) {
  // Requires plan.spSource to be set. Only members whose value on the source read differs from the
  // profile's get a note, and a member GetSourceField cannot read is skipped.
  for (const auto& [strMember, llValue] : profile.mapSource) {
    int64_t llBefore = 0;
    if (GetSourceField(plan.spSource->struBefore, strMember, llBefore) && llBefore != llValue) {
      lstNotes << QStringLiteral("%1: %2 -> %3")
                      .arg(QString::fromStdString(strMember), SourceValueText(strMember, llBefore),
                           SourceValueText(strMember, llValue));
    }
  }
}

}  // namespace

// Both source records are wiped with OPENSSL_cleanse before the memory is released, because a
// source may carry camera credentials. Copying is deleted, so this type makes no unwiped copy.
SourceChange::~SourceChange() {
  OPENSSL_cleanse(&struBefore, sizeof(struBefore));
  OPENSSL_cleanse(&struAfter, sizeof(struAfter));
}

// Only "protocol" and "streamType" have text tables. Any other member, or a value its table gives
// no text for, falls back to the plain number: an unknown member with 7 yields "7".
QString SourceValueText(const std::string& strMember, int64_t llValue) {
  const QString strText = strMember == "protocol" ? ProtocolText(static_cast<int>(llValue))
                          : strMember == "streamType"
                              ? SourceStreamTypeText(static_cast<int>(llValue))
                              : QString();
  return strText.isEmpty() ? QString::number(llValue) : strText;
}

// Picks the display table by field name. Only "resolution" reads pCapability, which may be null
// (ShowProfile passes nullptr). An unnamed field, or a table that gives no text, yields the number
// itself.
QString FieldValueText(const std::string& strField, int64_t llValue,
                       const AbilityKit::AudioVideoCompressInfo* pCapability) {
  const int iValue = static_cast<int>(llValue);
  QString strText;
  if (strField == "bitrate") {
    strText = BitrateText(llValue);
  } else if (strField == "frameRate") {
    strText = FrameRateText(llValue);
  } else if (strField == "resolution") {
    strText = ResolutionText(pCapability, iValue);
  } else if (strField == "formatType") {
    strText = FormatTypeText(iValue);
  } else if (strField == "videoEncodeType") {
    strText = VideoEncodeTypeText(iValue);
  } else if (strField == "streamType") {
    strText = AdvancedStreamTypeText(iValue);
  } else if (strField == "bitrateType") {
    strText = BitrateTypeText(iValue);
  } else if (strField == "imageQuality") {
    strText = ImageQualityText(iValue);
  } else if (strField == "frameType") {
    strText = FrameTypeText(iValue);
  } else if (strField == "audioEncodeType") {
    strText = AudioEncodeTypeText(iValue);
  } else if (strField == "complexity") {
    strText = ComplexityText(iValue);
  }
  return strText.isEmpty() ? QString::number(llValue) : strText;
}

std::vector<StreamPlan> PlanProfile(const TranscodeProfile& profile,
                                    const AbilityKit::AudioVideoCompressInfo& capability,
                                    const std::vector<std::string>& vecStreamID,
                                    const std::vector<TranscodeParams>& vecParams,
                                    const std::vector<int32_t>& vecStatus,
                                    const std::vector<StreamSource>& vecSources) {
  CParamCapabilityCheck check(capability);
  const bool bSource = !profile.mapSource.empty();
  std::vector<StreamPlan> vecPlans(vecStreamID.size());
  for (size_t i = 0; i < vecStreamID.size(); ++i) {
    StreamPlan& plan = vecPlans[i];
    plan.strStreamID = vecStreamID[i];
    // A stream ID counts as read only when every input list reaches its position and its status is
    // 0; a list that is too short makes the status -1. Example: three stream IDs but two records
    // give the third kUnread with iError -1.
    const int32_t iStatus =
        i < vecStatus.size() && i < vecParams.size() && (!bSource || i < vecSources.size())
            ? vecStatus[i]
            : -1;
    if (iStatus != 0) {
      plan.eOutcome = ProfileOutcome::kUnread;
      plan.iError = iStatus;
      continue;
    }
    plan.struBefore = vecParams[i];
    plan.struAfter = WithProfile(profile, plan.struBefore);
    std::vector<ParamFault> vecFaults;
    // On rejection the record to write is reset to the one read, so a kUnsupported plan never
    // changes the device; its note reads "field: reason; offered: ...". vecFaults lists only the
    // fields the check clamped.
    if (!check.CheckOrClamp(plan.struAfter, profile.setClamp, vecFaults, plan.struFault)) {
      plan.eOutcome = ProfileOutcome::kUnsupported;
      plan.strOffered = check.OfferedText(plan.struFault);
      plan.strFaultReason = ParamFaultReason(plan.struFault, capability);
      plan.struAfter = plan.struBefore;
      plan.strNotes = QStringLiteral("%1: %2; ")
                          .arg(QLatin1String(plan.struFault.szField), plan.strFaultReason) +
                      CPlanTexts::Offered(plan.strOffered);
      continue;
    }
    for (const ParamFault& fault : vecFaults) {
      ClampNote note;
      note.strField = fault.szField;
      // The asked value carries kBitrateSelfDefinedFlag when the fault marks a self-defined rate.
      // The taken value is read back from the clamped record, so the note shows what is written.
      note.llAsked =
          fault.bSelfDefinedRate ? (kBitrateSelfDefinedFlag | fault.llValue) : fault.llValue;
      GetParamField(plan.struAfter, note.strField, note.llTaken);
      plan.vecClamped.push_back(note);
    }
    QStringList lstNotes;
    for (const ClampNote& note : plan.vecClamped) {
      lstNotes << QStringLiteral("%1: %2 -> %3")
                      .arg(QString::fromStdString(note.strField),
                           FieldValueText(note.strField, note.llAsked, &capability),
                           FieldValueText(note.strField, note.llTaken, &capability));
    }
    if (bSource) {
      // The source is copied only when the profile sets a source member, so plans without source
      // members hold no credentials.
      plan.spSource = std::make_shared<SourceChange>();
      plan.spSource->struBefore = vecSources[i];
      plan.spSource->struAfter = plan.spSource->struBefore;
      // A source that cannot take the members makes the whole stream ID unsupported. Any parameter
      // change and clamp notes found above are dropped too, so neither record is written.
      if (!WithProfileSource(profile, plan.spSource->struAfter)) {
        // No layout to put the protocol or stream type in: nothing of it is written.
        const uint8_t byType = plan.spSource->struBefore.struDirect.bySourceType;
        plan.eOutcome = ProfileOutcome::kUnsupported;
        // The check's fault is reset so that its field and reason do not mix with the source
        // fault.
        plan.struFault = ParamFault{};
        // The first member the profile sets, named by the lasting list of members.
        for (const std::string& strMember : ProfileSourceMembers()) {
          if (profile.mapSource.count(strMember) != 0) {
            plan.struFault.szField = strMember.c_str();
            break;
          }
        }
        plan.strFaultReason = IsEmptySource(plan.spSource->struBefore)
                                  ? CPlanTexts::NoSource()
                                  : CPlanTexts::OtherSource(byType);
        plan.struAfter = plan.struBefore;
        plan.vecClamped.clear();
        plan.strNotes = QStringLiteral("%1: %2").arg(QLatin1String(plan.struFault.szField),
                                                     plan.strFaultReason);
        continue;
      }
      NoteSourceChanges(profile, plan, lstNotes);
      // Byte-wise comparison of the whole structures: a change counts whenever any byte differs.
      plan.bSourceChange = std::memcmp(&plan.spSource->struAfter, &plan.spSource->struBefore,
                                       sizeof(StreamSource)) != 0;
    }
    plan.strNotes = lstNotes.join(QStringLiteral("; "));
    plan.bParamsChange =
        std::memcmp(&plan.struAfter, &plan.struBefore, sizeof(TranscodeParams)) != 0;
    // A clamp that lands back on the value read leaves the record equal to it, so the plan is
    // kUnchanged even though it has clamp notes. Otherwise kClamped wins over kSet whenever any
    // field was clamped.
    if (!plan.bParamsChange && !plan.bSourceChange) {
      plan.eOutcome = ProfileOutcome::kUnchanged;
    } else {
      plan.eOutcome = plan.vecClamped.empty() ? ProfileOutcome::kSet : ProfileOutcome::kClamped;
    }
  }
  return vecPlans;
}

// kNotWritten and any value outside the enum both give "not-written".
const char* ProfileOutcomeWord(ProfileOutcome eOutcome) {
  switch (eOutcome) {
    case ProfileOutcome::kSet:
      return "set";
    case ProfileOutcome::kClamped:
      return "clamped";
    case ProfileOutcome::kUnsupported:
      return "unsupported";
    case ProfileOutcome::kUnchanged:
      return "unchanged";
    case ProfileOutcome::kOffline:
      return "offline";
    case ProfileOutcome::kUnread:
      return "unread";
    case ProfileOutcome::kRefused:
      return "refused";
    case ProfileOutcome::kUnknown:
      return "unknown";
    case ProfileOutcome::kNotWritten:
      break;
  }
  return "not-written";
}

}  // namespace TranscoderDevicePlugin
