// vorlan-transcoder-config profile against transcoder-sim: the tool loads the plug-in on this
// test's data directory, lists and shows the profiles, previews and applies one to chosen
// transcoders and stream IDs, undoes it from its snapshot, and answers with its exit codes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "ProfileFleetTestSupport.h"
#include "ToolProcess.h"
#include "logical/TranscoderDevice.h"
#include "service/Profiles/ProfileFile.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

// Each test starts from the fixture's simulated transcoders with the profile "Sample" saved in the
// data directory. It drives the tool as a separate process and reads its exit code, output lines
// and error text.
class ProfileCommandLineTest : public CProfileFleetTest {
 protected:
  using Run = testsupport::ToolRun;

  void SetUp() override {
    CProfileFleetTest::SetUp();
    BackupError error;
    // The profile is saved before every test so that list, show and apply can find it; a failed
    // save stops the test and prints the error's text.
    ASSERT_TRUE(CProfileFile::Save(SampleProfile(), error)) << error.Text().toStdString();
  }

  // Adds the "profile" command; Command below runs any other command of the tool, such as diff.
  Run Tool(const QStringList& listArgs) { return Command(QStringList{"profile"} << listArgs); }

  Run Command(const QStringList& listArgs) {
    // --data-dir is always taken from VORLAN_HOME, so the tool works on the directory where SetUp
    // saved the profile and where the tests look for events and backups; the arguments are copied
    // into a new list because the parameter is const.
    return testsupport::RunTool(QStringLiteral(CONFIG_TOOL_PATH),
                                QStringList(listArgs)
                                    << "--data-dir" << qEnvironmentVariable("VORLAN_HOME"));
  }

  // Outcome words by transcoder: "Wide set" -> count.
  static std::map<std::string, int> Counts(const Run& run) {
    // Each line holds tab-separated fields, the outcome word first and the transcoder second; the
    // "snapshot" line that ends an apply is not a stream, so it is skipped.
    std::map<std::string, int> mapCounts;
    for (const QString& strLine : run.listLines) {
      if (!strLine.startsWith(QLatin1String("snapshot\t"))) {
        // The key puts the transcoder before the word: "clamped\tNarrow\t..." is counted under
        // "Narrow clamped".
        ++mapCounts[(strLine.section('\t', 1, 1) + ' ' + strLine.section('\t', 0, 0))
                        .toStdString()];
      }
    }
    return mapCounts;
  }
};

TEST_F(ProfileCommandLineTest, ListsShowsPreviewsAppliesAndUndoes) {
  // list prints only profile names, one per line, and SetUp saved Sample alone.
  Run run = Tool({"list"});
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(run.listLines, QStringList{"Sample"});
  run = Tool({"show", "--profile", "Sample"});
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  // show prints one line per member: the name, the value, the text shown for that value and, for a
  // clamped member, "clamp"; a member the profile leaves alone reads "keep" with an empty text.
  EXPECT_TRUE(run.listLines.contains("bitrate\t23\t2048Kbps"));
  EXPECT_TRUE(run.listLines.contains("frameRate\t13\t20\tclamp"));
  EXPECT_TRUE(run.listLines.contains("resolution\tkeep\t"));
  EXPECT_TRUE(run.listLines.contains("source.protocol\tkeep\t"));
  EXPECT_TRUE(run.listLines.contains("source.streamType\tkeep\t"));
  // A second profile differs only by a source protocol, to see that show gives that member's value
  // and text while the unset stream type still reads "keep".
  TranscodeProfile sourced = SampleProfile();
  sourced.strName = "Sourced";
  sourced.mapSource = {{"protocol", 5}};
  BackupError error;
  ASSERT_TRUE(CProfileFile::Save(sourced, error)) << error.Text().toStdString();
  run = Tool({"show", "--profile", "Sourced"});
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  // The expected text ends in a space, and contains() needs it exactly.
  EXPECT_TRUE(run.listLines.contains("source.protocol\t5\tRTP Over HTTP "));
  EXPECT_TRUE(run.listLines.contains("source.streamType\tkeep\t"));
  // Removed so that Sample is again the only profile in the data directory.
  ASSERT_TRUE(CProfileFile::Remove("Sourced", error));

  // Every device's records as held before, compared after each run that must write nothing.
  const auto vecBefore = HeldAll();
  run = Tool({"apply", "--profile", "Sample", "--all", "--dry-run"});
  EXPECT_EQ(run.iExitCode, 6) << run.strError.toStdString();  // the fixed device takes none
  // A dry run over --all gives one outcome line for every stream of each of the three transcoders.
  const int nStreams = StreamsPerDevice();
  EXPECT_EQ(Counts(run), (std::map<std::string, int>{{"Wide set", nStreams},
                                                     {"Narrow clamped", nStreams},
                                                     {"Fixed unsupported", nStreams}}));
  // section('\t', 3) returns the fourth field and everything after it, which is the outcome's
  // detail.
  const QStringList listClamped = run.listLines.filter(QRegularExpression("^clamped\t"));
  ASSERT_FALSE(listClamped.isEmpty());
  EXPECT_EQ(listClamped[0].section('\t', 3), "frameRate: 20 -> 10");
  // The unsupported detail names the field and ends with the values that the transcoder offers.
  const QStringList listUnsupported = run.listLines.filter(QRegularExpression("^unsupported\t"));
  ASSERT_FALSE(listUnsupported.isEmpty());
  EXPECT_TRUE(listUnsupported[0].section('\t', 3).startsWith("bitrate: "));
  EXPECT_TRUE(listUnsupported[0].section('\t', 3).endsWith("3072Kbps, 4096Kbps"));
  // --dry-run leaves every record as it was.
  EXPECT_TRUE(vecBefore == HeldAll());

  // Two transcoders, the stream IDs of a pattern: only those are written.
  run = Tool({"apply", "--profile", "Sample", "--devices", "Wide,Narrow", "--streams", "d?s0000*"});
  // The pattern keeps the IDs whose characters after the device digit are "s0000", ten per
  // transcoder, and only on Wide and Narrow.
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Counts(run), (std::map<std::string, int>{{"Wide set", 10}, {"Narrow clamped", 10}}));
  // An apply that writes ends with a "snapshot" line; everything after its first tab is the ID
  // that undo takes.
  ASSERT_TRUE(run.listLines.last().startsWith("snapshot\t"));
  const QString strSnapshot = run.listLines.last().section('\t', 1);
  // The apply is the plug-in's own change: kept as a version, never drift.
  for (const char* szDevice : {"Wide", "Narrow"}) {
    // An exit code of 0 from diff is read as no drift on that transcoder.
    const Run diff = Command({"diff", "--device", szDevice});
    EXPECT_EQ(diff.iExitCode, 0) << szDevice << ": " << diff.strError.toStdString();
  }
  // A record differs from before exactly when its device is one of the first two (Wide and Narrow)
  // and characters 2 to 6 of its ID are "s0000", the same IDs the pattern chose.
  for (int i = 0; i < kDevices; ++i) {
    const std::map<std::string, std::string> mapHeld = Held(i);
    for (const auto& [strID, strHex] : mapHeld) {
      const bool bChosen = i < 2 && strID.compare(2, 5, "s0000") == 0;
      EXPECT_EQ(strHex != vecBefore[i].at(strID), bChosen) << strID;
    }
  }

  // A dry-run undo of the named snapshot lists the ten stream IDs per transcoder that it would
  // restore.
  run = Tool({"undo", "--snapshot", strSnapshot, "--dry-run"});
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Counts(run),
            (std::map<std::string, int>{{"Wide restored", 10}, {"Narrow restored", 10}}));
  // With no --snapshot the tool undoes the last apply, here the same snapshot, so every record
  // must be back.
  run = Tool({"undo"});  // the last apply
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_TRUE(vecBefore == HeldAll());
  const Run diff = Command({"diff", "--device", "Wide"});
  EXPECT_EQ(diff.iExitCode, 0) << diff.strError.toStdString();
  // Undoing the same snapshot again finds each record already restored, so every stream in the
  // single JSON line reads "unchanged".
  run = Tool({"undo", "--snapshot", strSnapshot, "--json"});
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  ASSERT_EQ(run.listLines.size(), 1);
  const QJsonObject objUndo = QJsonDocument::fromJson(run.listLines[0].toUtf8()).object();
  EXPECT_EQ(objUndo.value("snapshot").toString(), strSnapshot);
  for (const QJsonValue& value : objUndo.value("streams").toArray()) {
    EXPECT_EQ(value.toObject().value("outcome").toString(), "unchanged");
  }
}

TEST_F(ProfileCommandLineTest, JsonHoldsTheCountsPerTranscoder) {
  // The same dry run given as one JSON document on a single line, with the same exit code as the
  // text form.
  const Run run = Tool({"apply", "--profile", "Sample", "--all", "--dry-run", "--json"});
  EXPECT_EQ(run.iExitCode, 6) << run.strError.toStdString();
  ASSERT_EQ(run.listLines.size(), 1);
  const QJsonObject obj = QJsonDocument::fromJson(run.listLines[0].toUtf8()).object();
  EXPECT_TRUE(obj.value("dryRun").toBool());
  // A dry run keeps no snapshot, so its ID is empty.
  EXPECT_EQ(obj.value("snapshot").toString(), "");
  const QJsonArray arrDevices = obj.value("devices").toArray();
  ASSERT_EQ(arrDevices.size(), 3);
  // Index 1 is Narrow, where every stream is clamped; "streams" is the flat list over all three
  // transcoders.
  EXPECT_EQ(arrDevices[1].toObject().value("counts").toObject().value("clamped").toInt(),
            StreamsPerDevice());
  EXPECT_EQ(obj.value("streams").toArray().size(), 3 * StreamsPerDevice());
}

TEST_F(ProfileCommandLineTest, AnUnreachableTranscoderIsListedAndTheOthersAreDone) {
  // Device 2 (Fixed) is stopped in the simulator; rfind("ok", 0) == 0 checks that the answer
  // starts with "ok".
  ASSERT_EQ(m_sim.Control("stop-device 2").rfind("ok", 0), 0u);
  // d?s0000[0-4] picks five IDs per transcoder, and the login timeout bounds the wait on the
  // stopped one.
  const Run run = Tool({"apply", "--profile", "Sample", "--devices", "Wide,Fixed", "--streams",
                        "d?s0000[0-4]", "--login-timeout-ms", "5000"});
  // Exit code 5, yet Wide's five streams are still set: one transcoder out of reach does not stop
  // the others.
  EXPECT_EQ(run.iExitCode, 5) << run.strError.toStdString();
  EXPECT_EQ(Counts(run)["Wide set"], 5);
  // The tool knows no stream ID of a transcoder it never reached: one line says so.
  const QStringList listOffline = run.listLines.filter(QRegularExpression("^offline\tFixed"));
  ASSERT_EQ(listOffline.size(), 1);
  // Field 2, where a stream ID would stand, is empty, and field 3 onward gives the reason.
  EXPECT_EQ(listOffline[0].section('\t', 2, 2), "");
  EXPECT_FALSE(listOffline[0].section('\t', 3).isEmpty());  // why
  // Wide was written, so the run still keeps a snapshot.
  EXPECT_TRUE(run.listLines.last().startsWith("snapshot\t"));
}

TEST_F(ProfileCommandLineTest, MistakesEndWithTheirExitCodesAndWriteNothing) {
  const auto vecBefore = HeldAll();
  struct Case {
    QStringList listArgs;
    int iExitCode;
  };
  // Each case pairs a wrong command line with its exit code. 1 is for arguments that are missing,
  // that do not fit together, that name an unknown command, or that give a bad or empty pattern. 3
  // is for an unknown transcoder, and 4 is for a profile or snapshot that cannot be found or a
  // snapshot name that leaves its folder.
  const std::vector<Case> vecCases = {
      {{"apply", "--profile", "Nope", "--all"}, 4},
      {{"apply", "--profile", "Sample", "--devices", "Wide,Nobody"}, 3},
      {{"apply", "--profile", "Sample"}, 1},
      {{"apply", "--profile", "Sample", "--all", "--devices", "Wide"}, 1},
      {{"apply", "--all"}, 1},
      {{"show", "--profile", "Sample", "--all"}, 1},
      {{"list", "--snapshot", "x"}, 1},
      {{"rename"}, 1},
      {{"undo", "--snapshot", "../etc"}, 4},
      {{"undo", "--snapshot", "20000101T000000Z"}, 4},
      // A pattern that is none, or that takes nothing, is a mistake, not "all done".
      {{"apply", "--profile", "Sample", "--all", "--streams", "d[0"}, 1},
      {{"apply", "--profile", "Sample", "--all", "--streams", "no-such-*"}, 1},
  };
  for (const Case& testCase : vecCases) {
    const Run run = Tool(testCase.listArgs);
    // The joined arguments name the failing case, and every mistake must also print an error.
    EXPECT_EQ(run.iExitCode, testCase.iExitCode) << testCase.listArgs.join(' ').toStdString();
    EXPECT_FALSE(run.strError.isEmpty()) << testCase.listArgs.join(' ').toStdString();
  }
  // None of the cases may have written a record.
  EXPECT_TRUE(vecBefore == HeldAll());
}

TEST_F(ProfileCommandLineTest, AVersionThatCannotBeWrittenIsAnErrorAndNoDrift) {
  // The folder of Wide's versions cannot be made: a file stands in its place.
  const QString strHome = qEnvironmentVariable("VORLAN_HOME");
  const std::string strSerial = m_vecDevices[0]->GetSerialNo();
  // An empty serial would turn the blocker into the backups folder itself.
  ASSERT_FALSE(strSerial.empty());
  // A plain file named after Wide's serial under backups keeps the folder for Wide's versions from
  // being created.
  ASSERT_TRUE(QDir().mkpath(strHome + "/backups"));
  QFile blocker(strHome + "/backups/" + QString::fromStdString(strSerial));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  const Run run =
      Tool({"apply", "--profile", "Sample", "--devices", "Wide", "--streams", "d?s0000*"});
  // The records are still written (ten set), but the exit code is 11 and the error names the
  // transcoder whose version was lost.
  EXPECT_EQ(run.iExitCode, 11) << run.strError.toStdString();
  EXPECT_TRUE(run.strError.contains("no version of the change to \"Wide\""))
      << run.strError.toStdString();
  EXPECT_EQ(Counts(run), (std::map<std::string, int>{{"Wide set", 10}}));
  // Monitoring is told, and the change stays marked as the plug-in's own for the client.
  QFile events(strHome + "/events.jsonl");
  ASSERT_TRUE(events.open(QIODevice::ReadOnly));
  // The whole file is parsed as one JSON object, so exactly one event line is expected here.
  const QJsonObject objEvent = QJsonDocument::fromJson(events.readAll().trimmed()).object();
  EXPECT_EQ(objEvent.value("kind").toString(), "backup-failed");
  EXPECT_EQ(objEvent.value("device").toString(), "Wide");
  // changes-pending.json holds Wide's serial, marking the change as the plug-in's own.
  QFile pending(strHome + "/backups/changes-pending.json");
  ASSERT_TRUE(pending.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pending.readAll().contains(QByteArray::fromStdString(strSerial)));

  // Room again: the next change keeps its version, and the mark of Wide stays until a check
  // of the whole device keeps it.
  ASSERT_TRUE(QFile::remove(blocker.fileName()));
  // With the blocker gone, a change to Narrow alone keeps its version.
  const Run again =
      Tool({"apply", "--profile", "Sample", "--devices", "Narrow", "--streams", "d?s0000*"});
  EXPECT_EQ(again.iExitCode, 0) << again.strError.toStdString();
  // The file is reopened so the read starts at the beginning and sees the file as the second run
  // left it.
  pending.close();
  ASSERT_TRUE(pending.open(QIODevice::ReadOnly));
  const QByteArray baPending = pending.readAll();
  // Wide's mark stays, while Narrow, whose version was kept, is not marked.
  EXPECT_TRUE(baPending.contains(QByteArray::fromStdString(strSerial)));
  EXPECT_FALSE(baPending.contains(QByteArray::fromStdString(m_vecDevices[1]->GetSerialNo())));
}

}  // namespace
}  // namespace pagetest
