// vorlan-demo-devices: stores demo transcoder devices in the plug-in's database of the data
// directory ($VORLAN_HOME), so that a client started afterwards manages them at once.
// The plug-in is loaded and started as the client does (its start creates the database when
// it is missing) and adds each device through its ITranscoderDeviceAdd, the device manager's
// own add; then it is stopped. Devices whose login settings are already stored are left
// alone. The device password comes from a file (--password-file) or an environment variable
// (--password-env), never from the command line, and is never printed.

#include <PanelModel/GroupManager.h>
#include <PanelModel/HostInterface5.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <vector>

#include "ConsoleOut.h"
#include "DemoDevice.h"
#include "PluginHost.h"
#include "TranscoderDevicePlugin/ITranscoderDeviceAdd.h"

namespace {

using TranscoderDevicePlugin::ITranscoderDeviceAdd;

// The login settings the plug-in's add takes for |struDevice|, in clear text.
vorlan::DeviceLoginInfo LoginOf(const VorlanClient::DemoDevice& struDevice,
                                const QString& strUserName, const QString& strPassword) {
  // The user name and password are the same for every device of a run and are passed in clear text
  // as given.
  vorlan::DeviceLoginInfo struLogin;
  struLogin.LoginMode = struDevice.iLoginMode;
  struLogin.LoginAddress = struDevice.strAddress.toStdString();
  struLogin.LoginPort = struDevice.wPort;
  struLogin.UserName = strUserName.toStdString();
  struLogin.UserPwd = strPassword.toStdString();
  struLogin.LoginServerID = struDevice.strLoginServerID.toStdString();
  return struLogin;
}

// The tool's logic sits in static members of a class so that tr() from Q_DECLARE_TR_FUNCTIONS
// gives its texts the CSeedText translation context.
class CSeedText {
  Q_DECLARE_TR_FUNCTIONS(CSeedText)

 public:
  // The file wins when both sources are given, and only its first line counts, with its line feed
  // removed. bOk is false when the file cannot be opened or neither source is given; an empty
  // first line, or a variable that is set but empty, still counts as a password.
  static QString ReadPassword(const QString& strFile, const QString& strVariable, bool& bOk) {
    bOk = false;
    if (!strFile.isEmpty()) {
      QFile file(strFile);
      if (!file.open(QIODevice::ReadOnly)) {
        VorlanClient::PrintLine(tr("cannot read the password file %1").arg(strFile));
        return QString();
      }
      bOk = true;
      return QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
    }
    // qEnvironmentVariableIsSet tells a variable that is set but empty from one that is unset, so
    // only an unset variable falls through to the message.
    if (!strVariable.isEmpty() && qEnvironmentVariableIsSet(strVariable.toLocal8Bit())) {
      bOk = true;
      return qEnvironmentVariable(strVariable.toLocal8Bit());
    }
    VorlanClient::PrintLine(tr("give the device password with --password-file or --password-env"));
    return QString();
  }

  // Returns false on a bad device spec, a missing password, a failed plug-in start, a plug-in
  // without ITranscoderDeviceAdd, or a refused device. The specs and the password are checked
  // before the plug-in starts, so a typo leaves the database untouched.
  static bool Run(const QStringList& lstArguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Stores demo transcoder devices in the plug-in's database of $VORLAN_HOME."));
    parser.addHelpOption();
    // The default folder is ../plugins beside the executable, normalised by cleanPath.
    const QCommandLineOption optPluginDir(
        QStringLiteral("plugin-dir"), tr("Folder with the plug-in."), tr("dir"),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins")));
    const QCommandLineOption optDevice(QStringLiteral("device"),
                                       tr("A device reached by address: NAME,ADDRESS,PORT."),
                                       tr("fields"));
    const QCommandLineOption optIPServerDevice(
        QStringLiteral("ip-server-device"),
        tr("A device reached through an IP server: NAME,SERVER-ADDRESS,SERVER-PORT,SERIAL."),
        tr("fields"));
    const QCommandLineOption optUser(QStringLiteral("user"), tr("Device user name."), tr("name"),
                                     QStringLiteral("admin"));
    const QCommandLineOption optPasswordFile(QStringLiteral("password-file"),
                                             tr("File whose first line is the device password."),
                                             tr("file"));
    const QCommandLineOption optPasswordEnv(QStringLiteral("password-env"),
                                            tr("Environment variable holding the device password."),
                                            tr("name"));
    parser.addOptions(
        {optPluginDir, optDevice, optIPServerDevice, optUser, optPasswordFile, optPasswordEnv});
    // process() prints the help or the parse error and exits the process itself for --help or an
    // unknown option.
    parser.process(lstArguments);

    std::vector<VorlanClient::DemoDevice> vecDevices;
    // Both options may be repeated. Devices reached by address are queued before those reached
    // through an IP server, whatever their order on the command line.
    for (const QString& strSpec : parser.values(optDevice)) {
      VorlanClient::DemoDevice struDevice;
      if (!VorlanClient::ParseDemoDevice(strSpec, false, struDevice)) {
        VorlanClient::PrintLine(tr("--device needs NAME,ADDRESS,PORT, not \"%1\"").arg(strSpec));
        return false;
      }
      vecDevices.push_back(struDevice);
    }
    for (const QString& strSpec : parser.values(optIPServerDevice)) {
      VorlanClient::DemoDevice struDevice;
      if (!VorlanClient::ParseDemoDevice(strSpec, true, struDevice)) {
        VorlanClient::PrintLine(
            tr("--ip-server-device needs NAME,ADDRESS,PORT,SERIAL, not \"%1\"").arg(strSpec));
        return false;
      }
      vecDevices.push_back(struDevice);
    }
    bool bPasswordOk = false;
    const QString strPassword =
        ReadPassword(parser.value(optPasswordFile), parser.value(optPasswordEnv), bPasswordOk);
    // ReadPassword has already printed why it failed.
    if (!bPasswordOk) {
      return false;
    }

    // The start of the plug-in creates the database and its tables when they are missing.
    PanelModel::CGroupManager groupManager;
    PanelModel::CHostInterface5 hostInterface5;
    VorlanClient::CPluginHost pluginHost;
    if (!pluginHost.Start(parser.value(optPluginDir), &hostInterface5, &groupManager)) {
      return false;
    }
    auto* pAdd = pluginHost.GetInterface<ITranscoderDeviceAdd>();
    if (pAdd == nullptr) {
      VorlanClient::PrintLine(tr("the plug-in offers no device add"));
      return false;
    }
    for (const VorlanClient::DemoDevice& struDevice : vecDevices) {
      const QString strWhere = struDevice.iLoginMode == 0
                                   ? tr("%1:%2").arg(struDevice.strAddress).arg(struDevice.wPort)
                                   : tr("%1 through the IP server %2:%3")
                                         .arg(struDevice.strLoginServerID, struDevice.strAddress)
                                         .arg(struDevice.wPort);
      std::string strError;
      // kAlreadyStored is reported and the loop goes on; kRefused prints the plug-in's reason and
      // ends the run at once, after the devices before it have been handled.
      switch (pAdd->AddDevice(struDevice.strName.toStdString(),
                              LoginOf(struDevice, parser.value(optUser), strPassword), strError)) {
        case ITranscoderDeviceAdd::kAdded:
          VorlanClient::PrintLine(tr("stored: %1 (%2)").arg(struDevice.strName, strWhere));
          break;
        case ITranscoderDeviceAdd::kAlreadyStored:
          VorlanClient::PrintLine(tr("already stored: %1 (%2)").arg(struDevice.strName, strWhere));
          break;
        case ITranscoderDeviceAdd::kRefused:
          VorlanClient::PrintLine(
              tr("cannot store %1: %2").arg(struDevice.strName, QString::fromStdString(strError)));
          return false;
      }
    }
    // Reached only when every device was added or already stored.
    pluginHost.Uninit();
    return true;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vorlan-demo-devices"));
  // Exit code 0 on success and 1 for any failure; a QCoreApplication is enough because no window
  // is opened.
  return CSeedText::Run(QCoreApplication::arguments()) ? 0 : 1;
}
