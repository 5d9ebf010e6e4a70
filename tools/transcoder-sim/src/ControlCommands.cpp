/*
 * Turns one text line from the control connection into an "ok ..." or "error ..." answer that
 * changes or reports the simulated devices. Execute splits the line into words and handles the
 * commands that take no device (help, stats, reset-stats, quit) itself. For every other command it
 * parses word two as a device index and passes the remaining words to DeviceCommand. DeviceCommand
 * edits that device's model: its faults, its reported identity, its streams, its listening state,
 * or its alarm inputs. Stats and ListStreamIds answer with compact JSON built from the device, IP
 * server, discovery and state-saver counters.
 */
#include "ControlCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "DeviceServer.h"
#include "DiscoveryResponder.h"
#include "Frame.h"
#include "IPServer.h"
#include "StateSaver.h"
#include "StreamEdits.h"

namespace transim {

namespace {

// The help answer begins with "ok", like every other successful answer, so a client can parse it
// the same way. In the usage, D stands for a device index.
constexpr const char* kHelp =
    "ok commands: stats | reset-stats | list-stream-ids D | stream D ID | "
    "set-stream D ID [source HEX] [params HEX] | remove-stream D ID | delay D MS | "
    "refuse-login D E | silent D ON | "
    "refuse-entry D ID E | refuse-batch D CMD N E | reply-fault D KIND [COMMAND [COUNT]] | "
    "clear-faults D | set-serial D TEXT | set-device-type D T | set-work-mode D M | "
    "set-alarm-inputs D N | stop-device D | start-device D | alarm D INPUT STATE | "
    "discovery-announce D | quit";

// Accepts only a whole unsigned number no larger than ullMax. With base 0, strtoull also takes
// "0x1F" as hex and a leading 0 as octal.
bool ParseUnsigned(const std::string& strText, uint64_t ullMax, uint64_t& ullOut) {
  // A leading '-' is rejected because strtoull would wrap a negative number to a huge unsigned
  // value. An empty string is rejected because strtoull would return 0 for it with pEnd already at
  // the terminator.
  if (strText.empty() || strText[0] == '-') {
    return false;
  }
  char* pEnd = nullptr;
  const unsigned long long ullValue = std::strtoull(strText.c_str(), &pEnd, 0);
  // Text after the digits, such as "12ms", leaves pEnd off the terminator and is refused. An
  // overflowing number comes back as ULLONG_MAX, which is above every ullMax used here.
  if (*pEnd != '\0' || ullValue > ullMax) {
    return false;
  }
  ullOut = ullValue;
  return true;
}

// A request command by name or number; 0 = any.
bool ParseRequestCommand(const std::string& strText, uint16_t& wCommand) {
  // Names map to Command constants, and "any" maps to 0. Any other text is tried as a number from
  // 0 to 0xFFFF, so "0x10" gives 16.
  static const std::map<std::string, uint16_t> kNames = {
      {"any", 0},
      {"hello", Command::kHello},
      {"login", Command::kLogin},
      {"logout", Command::kLogout},
      {"get-device-config", Command::kGetDeviceConfig},
      {"set-device-config", Command::kSetDeviceConfig},
      {"get-config", Command::kGetConfig},
      {"set-config", Command::kSetConfig},
      {"alarm-setup", Command::kAlarmSetup}};
  const auto it = kNames.find(strText);
  if (it != kNames.end()) {
    wCommand = it->second;
    return true;
  }
  uint64_t ullValue = 0;
  if (!ParseUnsigned(strText, 0xFFFF, ullValue)) {
    return false;
  }
  wCommand = static_cast<uint16_t>(ullValue);
  return true;
}

// Builds one JSON entry per config command in mapBatches, keyed by the command number as text.
// Each entry holds its call count and the list of recorded batch sizes.
QJsonObject BatchesJson(const SDeviceCounters& counters) {
  QJsonObject batches;
  for (const auto& [dwCommand, counter] : counters.mapBatches) {
    QJsonArray sizes;
    for (uint32_t dwSize : counter.vecSizes) {
      sizes.append(static_cast<qint64>(dwSize));
    }
    QJsonObject entry;
    entry.insert(QLatin1String("calls"), static_cast<qint64>(counter.ullCalls));
    entry.insert(QLatin1String("sizes"), sizes);
    batches.insert(QString::number(dwCommand), entry);
  }
  return batches;
}

// JSON is written without whitespace or newlines, so one answer always fits on one control line.
std::string Compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

CControlCommands::CControlCommands(std::vector<CDeviceServer*> vecDevices, CIPServer& ipServer,
                                   CDiscoveryResponder* pDiscovery, const CStateSaver* pStateSaver,
                                   std::function<void()> fnQuit)
    : m_vecDevices(std::move(vecDevices)),
      m_ipServer(ipServer),
      m_pDiscovery(pDiscovery),
      m_pStateSaver(pStateSaver),
      m_fnQuit(std::move(fnQuit)) {}

// Splits the line on whitespace, so repeated spaces and tabs between words do not matter.
std::string CControlCommands::Execute(const std::string& strLine) {
  std::istringstream stream(strLine);
  std::vector<std::string> vecWords;
  for (std::string strWord; stream >> strWord;) {
    vecWords.push_back(strWord);
  }
  if (vecWords.empty()) {
    return "error empty command";
  }
  const std::string strCommand = vecWords[0];
  if (strCommand == "help") {
    return kHelp;
  }
  if (strCommand == "stats") {
    return "ok " + Stats();
  }
  if (strCommand == "reset-stats") {
    return ResetStats();
  }
  if (strCommand == "quit") {
    // The quit callback runs before the answer is returned, so the connection may still send "ok
    // quitting" afterwards.
    m_fnQuit();
    return "ok quitting";
  }
  uint64_t ullIndex = 0;
  // The empty check guards size() - 1 from wrapping. With 3 devices, "delay 2 100" selects device
  // 2, while index 3 or "-1" gives the generic error.
  if (vecWords.size() < 2 || m_vecDevices.empty() ||
      !ParseUnsigned(vecWords[1], m_vecDevices.size() - 1, ullIndex)) {
    return "error unknown command or device index (try help)";
  }
  // The command name and device index are stripped; DeviceCommand receives only the words after
  // them.
  return DeviceCommand(strCommand, *m_vecDevices[ullIndex],
                       std::vector<std::string>(vecWords.begin() + 2, vecWords.end()));
}

std::string CControlCommands::DeviceCommand(const std::string& strCommand, CDeviceServer& device,
                                            const std::vector<std::string>& vecArgs) {
  CDeviceModel& model = device.Model();
  SDeviceFaults& faults = model.Faults();
  // Each call of the numbers lambda refills vecNumbers, so a branch must read it right after its
  // own numbers() call.
  std::vector<uint64_t> vecNumbers;
  // Reads nCount arguments from nFirst on as numbers up to ullMax.
  auto numbers = [&](size_t nFirst, size_t nCount, uint64_t ullMax) {
    // The argument count must be exactly nFirst + nCount. Words before nFirst are left unparsed,
    // so a branch can read them as text, as refuse-entry does with its stream ID.
    vecNumbers.clear();
    if (vecArgs.size() != nFirst + nCount) {
      return false;
    }
    for (size_t i = nFirst; i < vecArgs.size(); ++i) {
      uint64_t ullValue = 0;
      if (!ParseUnsigned(vecArgs[i], ullMax, ullValue)) {
        return false;
      }
      vecNumbers.push_back(ullValue);
    }
    return true;
  };
  // Every branch pairs a name test with an argument test. A wrong argument count or an
  // out-of-range number falls through to the final "bad arguments" error.
  if (strCommand == "list-stream-ids" && vecArgs.empty()) {
    return "ok " + ListStreamIds(device);
  }
  if (strCommand == "stream" && vecArgs.size() == 1) {
    const auto it = model.Streams().find(vecArgs[0]);
    if (it == model.Streams().end()) {
      return "error unknown stream ID";
    }
    // The stream's source and params bytes are shown as lowercase hex text.
    const auto hex = [](const uint8_t* pData, size_t nSize) {
      return QString::fromLatin1(
          QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(nSize)).toHex());
    };
    return "ok " + Compact({{"id", QString::fromStdString(it->first)},
                            {"source", hex(it->second.source.data(), it->second.source.size())},
                            {"params", hex(it->second.params.data(), it->second.params.size())}});
  }
  if (strCommand == "set-stream") {
    return SetStreamCommand(model, vecArgs);
  }
  if (strCommand == "remove-stream") {
    return RemoveStreamCommand(model, vecArgs);
  }
  // The delay is capped at 600000 ms, which is ten minutes.
  if (strCommand == "delay" && numbers(0, 1, 600000)) {
    faults.dwDelayMs = static_cast<uint32_t>(vecNumbers[0]);
    return "ok";
  }
  if (strCommand == "refuse-login" && numbers(0, 1, 0xFFFFFFFF)) {
    faults.dwRefuseLogin = static_cast<uint32_t>(vecNumbers[0]);
    return "ok";
  }
  if (strCommand == "silent" && numbers(0, 1, 1)) {
    // Only 0 and 1 pass the parse. For example, "silent 0 1" makes device 0 swallow every request.
    faults.bSilent = vecNumbers[0] == 1;
    return "ok";
  }
  if (strCommand == "refuse-entry" && numbers(1, 1, 0xFFFFFFFF)) {
    // A code of 0 removes the refusal for that stream ID; any other value sets or replaces it.
    if (vecNumbers[0] == 0) {
      faults.mapRefuseEntry.erase(vecArgs[0]);
    } else {
      faults.mapRefuseEntry[vecArgs[0]] = static_cast<uint32_t>(vecNumbers[0]);
    }
    return "ok";
  }
  // Takes three numbers: config command, nth, error. Any existing refusal for the same config
  // command is removed first, so at most one is kept per command. An error of 0 therefore just
  // clears it.
  if (strCommand == "refuse-batch" && numbers(0, 3, 0xFFFFFFFF)) {
    SBatchRefusal refusal;
    refusal.dwConfigCommand = static_cast<uint32_t>(vecNumbers[0]);
    refusal.dwNth = static_cast<uint32_t>(vecNumbers[1]);
    refusal.dwError = static_cast<uint32_t>(vecNumbers[2]);
    auto& vecRefusals = faults.vecBatchRefusals;
    vecRefusals.erase(std::remove_if(vecRefusals.begin(), vecRefusals.end(),
                                     [&](const SBatchRefusal& other) {
                                       return other.dwConfigCommand == refusal.dwConfigCommand;
                                     }),
                      vecRefusals.end());
    if (refusal.dwError != 0) {
      vecRefusals.push_back(refusal);
    }
    return "ok";
  }
  if (strCommand == "reply-fault" && !vecArgs.empty() && vecArgs.size() <= 3) {
    SReplyFault fault;
    // COUNT defaults to 1. A COUNT of 0 is never counted down in Answer, so the fault then lasts
    // until it is cleared.
    uint64_t ullCount = 1;
    if (!ParseReplyFaultKind(vecArgs[0], fault.eKind) ||
        (vecArgs.size() > 1 && !ParseRequestCommand(vecArgs[1], fault.wCommand)) ||
        (vecArgs.size() > 2 && !ParseUnsigned(vecArgs[2], 0xFFFFFFFF, ullCount))) {
      return "error reply-fault D none|drop-header|drop-payload|truncate|garbage|oversized "
             "[COMMAND [COUNT]]";
    }
    fault.dwRemaining = static_cast<uint32_t>(ullCount);
    faults.replyFault = fault;
    return "ok";
  }
  if (strCommand == "clear-faults" && vecArgs.empty()) {
    // Resets every fault at once, including delay, silence, login refusal and the reply fault.
    faults = SDeviceFaults();
    return "ok";
  }
  // Changes the serial that is reported to clients. Stats reads the serial from Settings(), so it
  // does not show this change.
  if (strCommand == "set-serial" && vecArgs.size() == 1 && vecArgs[0].size() <= 48) {
    model.ReportedInfo().strSerial = vecArgs[0];
    return "ok";
  }
  if (strCommand == "set-device-type" && numbers(0, 1, 0xFFFF)) {
    model.ReportedInfo().wDeviceType = static_cast<uint16_t>(vecNumbers[0]);
    return "ok";
  }
  if (strCommand == "set-work-mode" && numbers(0, 1, 0xFF)) {
    model.SetWorkMode(static_cast<uint8_t>(vecNumbers[0]));
    return "ok";
  }
  if (strCommand == "set-alarm-inputs" && numbers(0, 1, 0xFF)) {
    model.ReportedInfo().byAlarmInputs = static_cast<uint8_t>(vecNumbers[0]);
    return "ok";
  }
  if (strCommand == "stop-device" && vecArgs.empty()) {
    // The goodbye goes out only while the device is still listening, so stopping a stopped device
    // sends nothing.
    if (m_pDiscovery != nullptr && device.IsListening()) {
      m_pDiscovery->Goodbye(device);
    }
    device.StopListening();
    return "ok";
  }
  if (strCommand == "start-device" && vecArgs.empty()) {
    // RestartListening is called even on a running device. An announce is sent only when the
    // device was stopped before.
    const bool bWasListening = device.IsListening();
    std::string strError;
    if (!device.RestartListening(strError)) {
      return "error " + strError;
    }
    if (m_pDiscovery != nullptr && !bWasListening) {
      m_pDiscovery->Announce(device);
    }
    // The answer reports the port actually in use after the restart.
    return "ok port " + std::to_string(device.Port());
  }
  if (strCommand == "discovery-announce" && vecArgs.empty()) {
    if (m_pDiscovery == nullptr) {
      return "error discovery is off";
    }
    if (!device.IsListening()) {
      return "error the device is stopped";
    }
    m_pDiscovery->Announce(device);
    return "ok";
  }
  // Takes an input number up to 255 and a state of 0 or 1. The input must also be below the
  // device's byAlarmInputs.
  if (strCommand == "alarm" && numbers(0, 2, 0xFF) && vecNumbers[1] <= 1) {
    if (vecNumbers[0] >= model.ReportedInfo().byAlarmInputs) {
      return "error alarm input out of range";
    }
    // The model's state is set before the push. An alarm channel that opens later then replays it,
    // because OnAlarmSetup sends every nonzero state.
    model.AlarmStates()[vecNumbers[0]] = static_cast<uint8_t>(vecNumbers[1]);
    const size_t nReached = device.PushAlarm(static_cast<uint32_t>(vecNumbers[0]),
                                             static_cast<uint32_t>(vecNumbers[1]));
    // nReached is the number of alarm channels that PushAlarm reports reaching, and can be 0.
    return "ok channels " + std::to_string(nReached);
  }
  return "error bad arguments for " + strCommand + " (try help)";
}

std::string CControlCommands::Stats() const {
  QJsonArray devices;
  QJsonObject totals;
  auto add = [&totals](const char* pszKey, uint64_t ullValue) {
    const QLatin1String key(pszKey);
    totals.insert(key, totals.value(key).toDouble() + static_cast<double>(ullValue));
  };
  for (CDeviceServer* pDevice : m_vecDevices) {
    CDeviceModel& model = pDevice->Model();
    const SDeviceCounters& counters = model.Counters();
    QJsonObject getConfig;
    for (const auto& [dwCommand, ullCount] : counters.mapGetConfig) {
      getConfig.insert(QString::number(dwCommand), static_cast<qint64>(ullCount));
    }
    QJsonObject setConfig;
    for (const auto& [dwCommand, ullCount] : counters.mapSetConfig) {
      setConfig.insert(QString::number(dwCommand), static_cast<qint64>(ullCount));
    }
    // Each device gets one JSON object. The get/set config maps are keyed by command number as
    // text.
    QJsonObject device{
        {"index", model.Index()},
        {"serial", QString::fromStdString(model.Settings().strSerial)},
        {"listening", pDevice->IsListening()},
        {"streamIds", static_cast<qint64>(model.Streams().size())},
        {"connections", static_cast<qint64>(counters.ullConnections)},
        {"loginsOk", static_cast<qint64>(counters.ullLoginsOk)},
        {"loginsRefused", static_cast<qint64>(counters.ullLoginsRefused)},
        {"logouts", static_cast<qint64>(counters.ullLogouts)},
        {"alarmChannelsOpen", static_cast<qint64>(counters.ullAlarmChannelsOpen)},
        {"alarmChannelsOpened", static_cast<qint64>(counters.ullAlarmChannelsOpened)},
        {"alarmEventsSent", static_cast<qint64>(counters.ullAlarmEventsSent)},
        {"protocolErrors", static_cast<qint64>(counters.ullProtocolErrors)},
        {"silent", model.Faults().bSilent},
        {"unanswered", static_cast<qint64>(counters.ullUnanswered)},
        {"batches", BatchesJson(counters)},
        {"getConfig", getConfig},
        {"setConfig", setConfig},
        {"workMode", model.WorkMode()}};
    devices.append(device);
    // Only these six counters are summed into totals; the others appear per device only.
    add("loginsOk", counters.ullLoginsOk);
    add("loginsRefused", counters.ullLoginsRefused);
    add("logouts", counters.ullLogouts);
    add("alarmChannelsOpen", counters.ullAlarmChannelsOpen);
    add("alarmChannelsOpened", counters.ullAlarmChannelsOpened);
    add("protocolErrors", counters.ullProtocolErrors);
  }
  const SIPServerCounters& ip = m_ipServer.Counters();
  const QJsonObject ipServer{{"queries", static_cast<qint64>(ip.ullQueries)},
                             {"bySerial", static_cast<qint64>(ip.ullBySerial)},
                             {"byName", static_cast<qint64>(ip.ullByName)},
                             {"found", static_cast<qint64>(ip.ullFound)},
                             {"notFound", static_cast<qint64>(ip.ullNotFound)},
                             {"badRequests", static_cast<qint64>(ip.ullBadRequests)}};
  QJsonObject result{{"devices", devices}, {"totals", totals}, {"ipServer", ipServer}};
  // The discovery and stateFile sections appear only when those parts exist, because both pointers
  // may be null.
  if (m_pDiscovery != nullptr) {
    const SDiscoveryCounters& dsc = m_pDiscovery->Counters();
    auto pair = [](uint64_t ullOk, uint64_t ullRefused) {
      return QJsonObject{{"ok", static_cast<qint64>(ullOk)},
                         {"refused", static_cast<qint64>(ullRefused)}};
    };
    result.insert(
        QLatin1String("discovery"),
        QJsonObject{{"port", m_pDiscovery->Port()},
                    {"received", static_cast<qint64>(dsc.ullReceived)},
                    {"dropped", static_cast<qint64>(dsc.ullDropped)},
                    {"inquiries", static_cast<qint64>(dsc.ullInquiries)},
                    {"answers", static_cast<qint64>(dsc.ullAnswers)},
                    {"announces", static_cast<qint64>(dsc.ullAnnounces)},
                    {"goodbyes", static_cast<qint64>(dsc.ullGoodbyes)},
                    {"challenges", static_cast<qint64>(dsc.ullChallenges)},
                    {"challengesLocked", static_cast<qint64>(dsc.ullChallengesLocked)},
                    {"netParamChanges", pair(dsc.ullNetParamOk, dsc.ullNetParamRefused)},
                    {"passwordResets", pair(dsc.ullPasswordResetOk, dsc.ullPasswordResetRefused)}});
  }
  if (m_pStateSaver != nullptr) {
    result.insert(QLatin1String("stateFile"),
                  QJsonObject{{"saves", static_cast<qint64>(m_pStateSaver->Saves())},
                              {"unsaved", m_pStateSaver->IsUnsaved()}});
  }
  return Compact(result);
}

// Zeroes the event counters of every device, the IP server and, if present, discovery.
std::string CControlCommands::ResetStats() {
  for (CDeviceServer* pDevice : m_vecDevices) {
    SDeviceCounters& counters = pDevice->Model().Counters();
    // Close() decrements ullAlarmChannelsOpen when an open channel ends. Zeroing it while channels
    // are open would make those later decrements wrap below zero.
    const uint64_t ullOpen = counters.ullAlarmChannelsOpen;  // a level, not an event count
    counters = SDeviceCounters();
    counters.ullAlarmChannelsOpen = ullOpen;
  }
  m_ipServer.Counters() = SIPServerCounters();
  if (m_pDiscovery != nullptr) {
    m_pDiscovery->Counters() = SDiscoveryCounters();
  }
  return "ok";
}

// Lists the device's stream entries in the order StreamList() returns them, each with its ID,
// enabled flag and source type.
std::string CControlCommands::ListStreamIds(CDeviceServer& device) const {
  QJsonArray streams;
  for (const SStreamListEntry& entry : device.Model().StreamList()) {
    streams.append(QJsonObject{{"id", QString::fromStdString(entry.strStreamId)},
                               {"enabled", entry.bEnabled},
                               {"sourceType", entry.bySourceType}});
  }
  return Compact({{"device", device.Model().Index()}, {"streamIds", streams}});
}

}  // namespace transim
