<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAddTranscoderDialog</name>
    <message>
        <source>Nick Name:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP Address/Domain Name:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>End IP Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Device Serial Number:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Create a group named after the device</translation>
    </message>
    <message>
        <source>New group by device name.</source>
        <translation>Create a group named after the device.</translation>
    </message>
    <message>
        <source>Add mode:</source>
        <translation>Add Mode:</translation>
    </message>
    <message>
        <source>IP/Domain Name</source>
        <translation>IP Address/Domain Name</translation>
    </message>
    <message>
        <source>IP Region</source>
        <translation>IP Address Range</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>Adds one device by its IP address or domain name.</source>
        <translation>Adds one device by its IP address or domain name.</translation>
    </message>
    <message>
        <source>Adds a device for every address from the start address to the end address (same first three numbers).</source>
        <translation>Adds a device for every address from the start address to the end address (same first three numbers).</translation>
    </message>
    <message>
        <source>Adds a device that is reached through an IP server, by its name or serial number.</source>
        <translation>Adds a device that is reached through an IP server, by its name or serial number.</translation>
    </message>
</context>
<context>
    <name>CBackupFile</name>
    <message>
        <source>%1 is a symbolic link: a backup is never written through a link, choose another file name</source>
        <translation>%1 is a symbolic link: a backup is never written through a link, choose another file name</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>cannot write %1: the written file does not hold the whole backup</source>
        <translation>cannot write %1: the written file does not hold the whole backup</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than a backup can be (%2 bytes)</source>
        <translation>%1 is larger than a backup can be (%2 bytes)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>not a stream ID the device takes (1 to %1 characters of 0-9, a-z and A-Z)</source>
        <translation>not a stream ID the device takes (1 to %1 characters of 0-9, a-z and A-Z)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>not a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>holds a control or text-direction character (a NUL, a line break, an escape, a direction override)</source>
        <translation>holds a control or text-direction character (a NUL, a line break, an escape, a direction override)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>longer than %1 bytes</translation>
    </message>
    <message>
        <source>holds a character that is not an 8-bit device character</source>
        <translation>holds a character that is not an 8-bit device character</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>not a list</translation>
    </message>
    <message>
        <source>not hexadecimal bytes</source>
        <translation>not hexadecimal bytes</translation>
    </message>
    <message>
        <source>runs past the end of the %1-byte record</source>
        <translation>runs past the end of the %1-byte record</translation>
    </message>
    <message>
        <source>covers a credential field</source>
        <translation>covers a credential field</translation>
    </message>
    <message>
        <source>larger than a backup can be (%1 bytes)</source>
        <translation>larger than a backup can be (%1 bytes)</translation>
    </message>
    <message>
        <source>not a transcoder backup: the file is cut short or is not JSON (%1 at byte %2)</source>
        <translation>not a transcoder backup: the file is cut short or is not JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>not a transcoder backup (expected &quot;%1&quot;)</source>
        <translation>not a transcoder backup (expected &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known to this program (it reads version %2)</source>
        <translation>version %1 is not known to this program (it reads version %2)</translation>
    </message>
    <message>
        <source>unknown cipher or key derivation (expected AES-256-GCM, scrypt)</source>
        <translation>unknown cipher or key derivation (expected AES-256-GCM, scrypt)</translation>
    </message>
    <message>
        <source>not a power of two</source>
        <translation>not a power of two</translation>
    </message>
    <message>
        <source>the scrypt cost (n %1, r %2, p %3) needs %4 MiB and %5 blocks of work; this program accepts at most %6 MiB and %7 blocks</source>
        <translation>the scrypt cost (n %1, r %2, p %3) needs %4 MiB and %5 blocks of work; this program accepts at most %6 MiB and %7 blocks</translation>
    </message>
    <message>
        <source>missing or not Base64</source>
        <translation>missing or not Base64</translation>
    </message>
    <message>
        <source>the camera credentials are encrypted: give the backup&apos;s passphrase</source>
        <translation>the camera credentials are encrypted: give the backup&apos;s passphrase</translation>
    </message>
    <message>
        <source>the key cannot be derived with this cost</source>
        <translation>the key cannot be derived with this cost</translation>
    </message>
    <message>
        <source>wrong passphrase: it does not open this backup&apos;s credentials</source>
        <translation>wrong passphrase: it does not open this backup&apos;s credentials</translation>
    </message>
    <message>
        <source>expected &quot;omitted&quot; or &quot;encrypted&quot;</source>
        <translation>expected &quot;omitted&quot; or &quot;encrypted&quot;</translation>
    </message>
    <message>
        <source>more than %1 stream IDs</source>
        <translation>more than %1 stream IDs</translation>
    </message>
    <message>
        <source>appears twice in the backup</source>
        <translation>appears twice in the backup</translation>
    </message>
    <message>
        <source>must be %1</source>
        <translation>must be %1</translation>
    </message>
    <message>
        <source>present, but the backup&apos;s credentials are not encrypted</source>
        <translation>present, but the backup&apos;s credentials are not encrypted</translation>
    </message>
    <message>
        <source>cannot be decrypted (wrong passphrase or changed file)</source>
        <translation>cannot be decrypted (wrong passphrase or changed file)</translation>
    </message>
    <message>
        <source>the credentials could not be encrypted</source>
        <translation>the credentials could not be encrypted</translation>
    </message>
    <message>
        <source>the device call failed: %1</source>
        <translation>the device call failed: %1</translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n stream ID(s), no backup was written: %1</source>
        <translation>
            <numerusform>the device did not answer for %n stream ID, no backup was written: %1</numerusform>
            <numerusform>the device did not answer for %n stream IDs, no backup was written: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n of its stream ID(s), nothing was written: %1</source>
        <translation>
            <numerusform>the device did not answer for %n of its stream IDs, nothing was written: %1</numerusform>
            <numerusform>the device did not answer for %n of its stream IDs, nothing was written: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>created</source>
        <translation>created</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>skipped: the backup holds no source for it and the device does not have it</source>
        <translation>skipped: the backup holds no source for it and the device does not have it</translation>
    </message>
    <message>
        <source>incomplete: the device took only part of it: %1</source>
        <translation>incomplete: the device took only part of it: %1</translation>
    </message>
    <message>
        <source>unknown: the device&apos;s answer was lost and it could not be read again: %1</source>
        <translation>unknown: the device&apos;s answer was lost and it could not be read again: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>no transcoder named &quot;%1&quot; is stored</source>
        <translation>no transcoder named &quot;%1&quot; is stored</translation>
    </message>
    <message>
        <source>the transcoder &quot;%1&quot; could not be logged in: %2</source>
        <translation>the transcoder &quot;%1&quot; could not be logged in: %2</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>no answer in time</translation>
    </message>
    <message numerus="yes">
        <source>the device&apos;s answer was lost for %n stream ID(s) and they could not be read again: what the device holds of them is not known</source>
        <translation>
            <numerusform>the device&apos;s answer was lost for %n stream ID and it could not be read again: what the device holds of it is not known</numerusform>
            <numerusform>the device&apos;s answer was lost for %n stream IDs and they could not be read again: what the device holds of them is not known</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <translation>cannot make the backup folder %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (or is a symbolic link)</source>
        <translation>%1 is not a folder (or is a symbolic link)</translation>
    </message>
    <message>
        <source>no free file name in %1</source>
        <translation>no free file name in %1</translation>
    </message>
    <message>
        <source>the serial number of &quot;%1&quot; is not known yet: it was never logged in</source>
        <translation>the serial number of &quot;%1&quot; is not known yet: it was never logged in</translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n stream ID(s)</source>
        <translation>
            <numerusform>the device did not answer for %n stream ID</numerusform>
            <numerusform>the device did not answer for %n stream IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>the device reported no serial number</source>
        <translation>the device reported no serial number</translation>
    </message>
    <message>
        <source>no version is kept for this device</source>
        <translation>no version is kept for this device</translation>
    </message>
    <message>
        <source>version %1 is not kept for this device</source>
        <translation>version %1 is not kept for this device</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>the folder %1 could not be made</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) the restore created are on the device, not stored (the device did not answer for them in time): take them over with &quot;Take Over&quot; in the configuration dialog, or restore again</source>
        <translation>
            <numerusform>%n stream ID the restore created is on the device, not stored (the device did not answer for it in time): take it over with &quot;Take Over&quot; in the configuration dialog, or restore again</numerusform>
            <numerusform>%n stream IDs the restore created are on the device, not stored (the device did not answer for them in time): take them over with &quot;Take Over&quot; in the configuration dialog, or restore again</numerusform>
        </translation>
    </message>
    <message>
        <source>replaced: another device (serial %1) answers at the address of &quot;%2&quot; (serial %3); it is not compared with %2&apos;s versions and none is kept of it (accept --force takes it over as %2)</source>
        <translation>replaced: another device (serial %1) answers at the address of &quot;%2&quot; (serial %3); it is not compared with %2&apos;s versions and none is kept of it (accept --force takes it over as %2)</translation>
    </message>
    <message>
        <source>no version number is left for this device</source>
        <translation>no version number is left for this device</translation>
    </message>
    <message>
        <source>%1 exists already: a version is never written over another</source>
        <translation>%1 exists already: a version is never written over another</translation>
    </message>
</context>
<context>
    <name>CClientOptionsParser</name>
    <message>
        <source>Vorlan client: loads the transcoder device plug-in and shows its management page.
Exit codes: 0 done, 1 bad command line or data file, 2 the plug-in could not start, 3 an asked screenshot was not written, 4 another program uses the data directory (one program uses a data directory at a time).</source>
        <translation>Vorlan client: loads the transcoder device plug-in and shows its management page.
Exit codes: 0 done, 1 bad command line or data file, 2 the plug-in could not start, 3 an asked screenshot was not written, 4 another program uses the data directory (one program uses a data directory at a time).</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>Folder with the plug-in (default: %1).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dir</translation>
    </message>
    <message>
        <source>JSON file with the client&apos;s cameras, areas, stream media servers and granted permissions.</source>
        <translation>JSON file with the client&apos;s cameras, areas, stream media servers and granted permissions.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Close the window by itself after this time.</source>
        <translation>Close the window by itself after this time.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Write a PNG of the window once every stored device is online, then close.</source>
        <translation>Write a PNG of the window once every stored device is online, then close.</translation>
    </message>
    <message>
        <source>Once the devices are online (and after --screenshot), open the configuration dialog of the --config-device, import the cameras of the first encode group, select the first stream ID and write a PNG of the dialog; then close, or go on with --screenshot-restore-preview (exit status 3 when no picture was written).</source>
        <translation>Once the devices are online (and after --screenshot), open the configuration dialog of the --config-device, import the cameras of the first encode group, select the first stream ID and write a PNG of the dialog; then close, or go on with --screenshot-restore-preview (exit status 3 when no picture was written).</translation>
    </message>
    <message>
        <source>After --screenshot-config (or in its place), open the configuration dialog of the --config-device again, back the device up with &quot;Back up...&quot;, save the first stream ID with another resolution, remove the last one, start &quot;Restore...&quot; from the backup and write a PNG of the restore preview; the preview is cancelled, nothing is restored (exit status 3 when no picture was written). The device needs two stream IDs.</source>
        <translation>After --screenshot-config (or in its place), open the configuration dialog of the --config-device again, back the device up with &quot;Back up...&quot;, save the first stream ID with another resolution, remove the last one, start &quot;Restore...&quot; from the backup and write a PNG of the restore preview; the preview is cancelled, nothing is restored (exit status 3 when no picture was written). The device needs two stream IDs.</translation>
    </message>
    <message>
        <source>Name of the device whose configuration dialog --screenshot-config and --screenshot-restore-preview picture.</source>
        <translation>Name of the device whose configuration dialog --screenshot-config and --screenshot-restore-preview picture.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Once the devices are online, open the &quot;config&quot; (transcoder configuration) or &quot;modify&quot; dialog of the --config-device and leave it open; prints &quot;dialog open&quot; then (for tests that stop the client with a dialog open).</source>
        <translation>Once the devices are online, open the &quot;config&quot; (transcoder configuration) or &quot;modify&quot; dialog of the --config-device and leave it open; prints &quot;dialog open&quot; then (for tests that stop the client with a dialog open).</translation>
    </message>
    <message>
        <source>which</source>
        <translation>which</translation>
    </message>
    <message>
        <source>Time between the devices coming online and the screenshot, and between the selection of the first stream ID and the dialog&apos;s picture (default 1000).</source>
        <translation>Time between the devices coming online and the screenshot, and between the selection of the first stream ID and the dialog&apos;s picture (default 1000).</translation>
    </message>
    <message>
        <source>Longest wait for the devices before the screenshot is taken anyway (default 20000).</source>
        <translation>Longest wait for the devices before the screenshot is taken anyway (default 20000).</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>--open-dialog takes &quot;config&quot; or &quot;modify&quot;.</source>
        <translation>--open-dialog takes &quot;config&quot; or &quot;modify&quot;.</translation>
    </message>
    <message>
        <source>--config-device goes with --screenshot-config, --screenshot-restore-preview or --open-dialog, and they with it.</source>
        <translation>--config-device goes with --screenshot-config, --screenshot-restore-preview or --open-dialog, and they with it.</translation>
    </message>
    <message>
        <source>--quit-after-ms needs a number of milliseconds.</source>
        <translation>--quit-after-ms needs a number of milliseconds.</translation>
    </message>
    <message>
        <source>--screenshot-delay-ms needs a number of milliseconds.</source>
        <translation>--screenshot-delay-ms needs a number of milliseconds.</translation>
    </message>
    <message>
        <source>--online-timeout-ms needs a number of milliseconds.</source>
        <translation>--online-timeout-ms needs a number of milliseconds.</translation>
    </message>
    <message>
        <source>--window-size needs WIDTHxHEIGHT, at least 320x240.</source>
        <translation>--window-size needs WIDTHxHEIGHT, at least 320x240.</translation>
    </message>
    <message>
        <source>Language of the window and of these texts: %1 (default: the system&apos;s language when there is a translation for it, else English).</source>
        <translation>Language of the window and of these texts: %1 (default: the system&apos;s language when there is a translation for it, else English).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Size of the main window (default: the size it had when last closed, else 1280x760).</source>
        <translation>Size of the main window (default: the size it had when last closed, else 1280x760).</translation>
    </message>
    <message>
        <source>Once the devices are online or the wait gave up (and after --screenshot), show the page&apos;s Health tab and write a PNG of the window, then close.</source>
        <translation>Once the devices are online or the wait gave up (and after --screenshot), show the page&apos;s Health tab and write a PNG of the window, then close.</translation>
    </message>
    <message>
        <source>After the other pictures (or in their place), open the page&apos;s &quot;Apply Profile...&quot;, check every device, preview the first profile of the data directory and write a PNG of the window; nothing is applied (exit status 3 when no picture was written).</source>
        <translation>After the other pictures (or in their place), open the page&apos;s &quot;Apply Profile...&quot;, check every device, preview the first profile of the data directory and write a PNG of the window; nothing is applied (exit status 3 when no picture was written).</translation>
    </message>
</context>
<context>
    <name>CConfigToolOptionsParser</name>
    <message>
        <source>The plug-in&apos;s data directory (its database).</source>
        <translation>The plug-in&apos;s data directory (its database).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dir</translation>
    </message>
    <message>
        <source>Name of the stored transcoder.</source>
        <translation>Name of the stored transcoder.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>The backup file.</source>
        <translation>The backup file.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Environment variable holding the passphrase that encrypts (backup) or opens (restore) the camera credentials. Without it a backup leaves them out and a restore takes them from the client&apos;s cameras.</source>
        <translation>Environment variable holding the passphrase that encrypts (backup) or opens (restore) the camera credentials. Without it a backup leaves them out and a restore takes them from the client&apos;s cameras.</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>Restore: only show what would be created or changed.</source>
        <translation>Restore: only show what would be created or changed.</translation>
    </message>
    <message>
        <source>The client&apos;s data file (cameras, stream media servers).</source>
        <translation>The client&apos;s data file (cameras, stream media servers).</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>Folder with the plug-in (default: %1).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 is required</translation>
    </message>
    <message>
        <source>--dry-run goes with restore only</source>
        <translation>--dry-run goes with restore only</translation>
    </message>
    <message>
        <source>the environment variable %1 holds no passphrase</source>
        <translation>the environment variable %1 holds no passphrase</translation>
    </message>
    <message>
        <source>--login-timeout-ms takes a whole number of milliseconds</source>
        <translation>--login-timeout-ms takes a whole number of milliseconds</translation>
    </message>
    <message>
        <source>How long to wait for the login (default %1; status: %2, for every transcoder at once).</source>
        <translation>How long to wait for the login (default %1; status: %2, for every transcoder at once).</translation>
    </message>
    <message>
        <source>--%1 does not go with status</source>
        <translation>--%1 does not go with status</translation>
    </message>
    <message>
        <source>status, diff: one JSON object on standard output.</source>
        <translation>status, diff: one JSON object on standard output.</translation>
    </message>
    <message>
        <source>diff, restore: the version of the transcoder&apos;s configuration (see versions).</source>
        <translation>diff, restore: the version of the transcoder&apos;s configuration (see versions).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>backup, restore, status, versions, diff, accept or profile</source>
        <translation>backup, restore, status, versions, diff, accept or profile</translation>
    </message>
    <message>
        <source>give one command: backup, restore, status, versions, diff, accept or profile</source>
        <translation>give one command: backup, restore, status, versions, diff, accept or profile</translation>
    </message>
    <message>
        <source>accept: also when another device answers at the transcoder&apos;s address (replaced): that device becomes the transcoder, and what it holds its first version.</source>
        <translation>accept: also when another device answers at the transcoder&apos;s address (replaced): that device becomes the transcoder, and what it holds its first version.</translation>
    </message>
    <message>
        <source>--force goes with accept only</source>
        <translation>--force goes with accept only</translation>
    </message>
    <message>
        <source>Backs up the stream configuration of a stored transcoder to a file, or restores it onto a transcoder (the same or another); or tells the state of every stored transcoder (status); or lists the versions of a transcoder&apos;s configuration kept in the data directory (versions), compares the transcoder with a version or a backup file (diff), keeps what it holds as a new version (accept), or puts a version back (restore --version); or applies a transcoding profile across transcoders (profile list|show|apply|undo, see profile --help).
diff: one line per difference: added or removed and the stream ID, or changed, the stream ID, the field, the version&apos;s value and the transcoder&apos;s (tab-separated; with --json one JSON object).
backup and restore: one line per stream ID on standard output: outcome, stream ID, name (tab-separated).
status: one line per transcoder: name, address:port, state, reason, since, failed tries, next try (tab-separated; with --json one JSON object), from the running client&apos;s health.json, or, when no client runs, from a login round of its own.
Exit codes: 0 done (status: every transcoder online), 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder or no login, 4 bad backup file or wrong passphrase (nothing written); status: the running client&apos;s health.json cannot be read or is stale (older than the age it gives, 45 s when it gives none), 5 the device call failed (or its answer was lost and what it holds is not known), 6 some stream IDs were refused, taken in part or skipped (the others were restored), 7 another program (the client, or this tool) uses the data directory: one program uses a data directory at a time (status: a program that writes no health.json), 8 status: some transcoder is not online, 9 diff: the transcoder differs from the version or the file, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift), 12 diff, accept, restore --version: another device answers at the transcoder&apos;s address (replaced; accept --force takes it over).</source>
        <translation>Backs up the stream configuration of a stored transcoder to a file, or restores it onto a transcoder (the same or another); or tells the state of every stored transcoder (status); or lists the versions of a transcoder&apos;s configuration kept in the data directory (versions), compares the transcoder with a version or a backup file (diff), keeps what it holds as a new version (accept), or puts a version back (restore --version); or applies a transcoding profile across transcoders (profile list|show|apply|undo, see profile --help).
diff: one line per difference: added or removed and the stream ID, or changed, the stream ID, the field, the version&apos;s value and the transcoder&apos;s (tab-separated; with --json one JSON object).
backup and restore: one line per stream ID on standard output: outcome, stream ID, name (tab-separated).
status: one line per transcoder: name, address:port, state, reason, since, failed tries, next try (tab-separated; with --json one JSON object), from the running client&apos;s health.json, or, when no client runs, from a login round of its own.
Exit codes: 0 done (status: every transcoder online), 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder or no login, 4 bad backup file or wrong passphrase (nothing written); status: the running client&apos;s health.json cannot be read or is stale (older than the age it gives, 45 s when it gives none), 5 the device call failed (or its answer was lost and what it holds is not known), 6 some stream IDs were refused, taken in part or skipped (the others were restored), 7 another program (the client, or this tool) uses the data directory: one program uses a data directory at a time (status: a program that writes no health.json), 8 status: some transcoder is not online, 9 diff: the transcoder differs from the version or the file, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift), 12 diff, accept, restore --version: another device answers at the transcoder&apos;s address (replaced; accept --force takes it over).</translation>
    </message>
</context>
<context>
    <name>CDeviceAddService</name>
    <message>
        <source>the plug-in is not started</source>
        <translation>the plug-in is not started</translation>
    </message>
</context>
<context>
    <name>CDscoComebackDlg</name>
    <message>
        <source>Comeback Default Password:</source>
        <translation>Restore Default Password:</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Security Code:</translation>
    </message>
</context>
<context>
    <name>CDscoNetinfoDlg</name>
    <message>
        <source>Device Info:</source>
        <translation>Device Information:</translation>
    </message>
    <message>
        <source>MacAddress:</source>
        <translation>MAC Address:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>SoftVersion:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>SerialNum:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Net Info:</source>
        <translation>Network Information:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Copy MAC address</source>
        <translation>Copy MAC address</translation>
    </message>
    <message>
        <source>Copies the MAC address to the clipboard.</source>
        <translation>Copies the MAC address to the clipboard.</translation>
    </message>
    <message>
        <source>Copy software version</source>
        <translation>Copy software version</translation>
    </message>
    <message>
        <source>Copies the software version to the clipboard.</source>
        <translation>Copies the software version to the clipboard.</translation>
    </message>
    <message>
        <source>Copy serial number</source>
        <translation>Copy serial number</translation>
    </message>
    <message>
        <source>Copies the serial number to the clipboard.</source>
        <translation>Copies the serial number to the clipboard.</translation>
    </message>
</context>
<context>
    <name>CFleetParamRead</name>
    <message>
        <source>Reading the parameters...</source>
        <translation>Reading the parameters...</translation>
    </message>
    <message>
        <source>Offline: its stored stream IDs are listed, their parameters are not known</source>
        <translation>Offline: its stored stream IDs are listed, their parameters are not known</translation>
    </message>
    <message>
        <source>Parameters not read: the plug-in is stopping</source>
        <translation>Parameters not read: the plug-in is stopping</translation>
    </message>
    <message>
        <source>Parameters not read: %1</source>
        <translation>Parameters not read: %1</translation>
    </message>
    <message numerus="yes">
        <source>Parameters of %n stream ID(s) not read: %1</source>
        <translation>
            <numerusform>Parameters of %n stream ID not read: %1</numerusform>
            <numerusform>Parameters of %n stream IDs not read: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFleetRowTexts</name>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation>Clamped</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Unsupported</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Not written</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>Not restored</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>To be restored</translation>
    </message>
    <message>
        <source>To be created</source>
        <translation>To be created</translation>
    </message>
</context>
<context>
    <name>CHealthFileReader</name>
    <message>
        <source>missing or not a text</source>
        <translation>missing or not a text</translation>
    </message>
    <message>
        <source>missing or not a whole number from %1 to %2</source>
        <translation>missing or not a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>missing or not true or false</source>
        <translation>missing or not true or false</translation>
    </message>
    <message>
        <source>missing, or neither null nor an ISO 8601 time with Z or an offset</source>
        <translation>missing, or neither null nor an ISO 8601 time with Z or an offset</translation>
    </message>
    <message>
        <source>missing or not an ISO 8601 time with Z or an offset</source>
        <translation>missing or not an ISO 8601 time with Z or an offset</translation>
    </message>
    <message>
        <source>missing or neither an object nor null</source>
        <translation>missing or neither an object nor null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; is not one of %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 is larger than %2 bytes</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>not JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>missing or not a list</source>
        <translation>missing or not a list</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
</context>
<context>
    <name>CHostData</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a JSON object: %2</source>
        <translation>%1 is not a JSON object: %2</translation>
    </message>
    <message>
        <source>an area needs an &quot;id&quot; above 0</source>
        <translation>an area needs an &quot;id&quot; above 0</translation>
    </message>
    <message>
        <source>an encoding device needs an &quot;id&quot; above 0</source>
        <translation>an encoding device needs an &quot;id&quot; above 0</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; needs an &quot;id&quot; and an &quot;areaId&quot; above 0</source>
        <translation>camera &quot;%1&quot; needs an &quot;id&quot; and an &quot;areaId&quot; above 0</translation>
    </message>
    <message>
        <source>camera ID %1 is used twice</source>
        <translation>camera ID %1 is used twice</translation>
    </message>
    <message>
        <source>a stream media server needs an &quot;id&quot; above 0</source>
        <translation>a stream media server needs an &quot;id&quot; above 0</translation>
    </message>
    <message>
        <source>&quot;grantedPermissions&quot; must be a list of numbers or &quot;all&quot;</source>
        <translation>&quot;grantedPermissions&quot; must be a list of numbers or &quot;all&quot;</translation>
    </message>
</context>
<context>
    <name>CPluginHost</name>
    <message>
        <source>no transcoder device plug-in in %1</source>
        <translation>no transcoder device plug-in in %1</translation>
    </message>
    <message>
        <source>plug-in: %1</source>
        <translation>plug-in: %1</translation>
    </message>
    <message>
        <source>load failed: %1</source>
        <translation>load failed: %1</translation>
    </message>
    <message>
        <source>the plug-in lacks the host&apos;s interface</source>
        <translation>the plug-in lacks the host&apos;s interface</translation>
    </message>
    <message>
        <source>plug-in name: %1</source>
        <translation>plug-in name: %1</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2: one program uses a data directory at a time</source>
        <translation>the data directory %1 is in use by process %2: one program uses a data directory at a time</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>the data directory %1 could not be locked: %2</source>
        <translation>the data directory %1 could not be locked: %2</translation>
    </message>
    <message>
        <source>Init: %1</source>
        <translation>Init: %1</translation>
    </message>
    <message>
        <source>data directory: %1</source>
        <translation>data directory: %1</translation>
    </message>
    <message>
        <source>the reason is in the log of %1</source>
        <translation>the reason is in the log of %1</translation>
    </message>
    <message>
        <source>InitUI: done, management page %1</source>
        <translation>InitUI: done, management page %1</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>embedded</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>UninitUI: done</source>
        <translation>UninitUI: done</translation>
    </message>
    <message>
        <source>Uninit: done</source>
        <translation>Uninit: done</translation>
    </message>
</context>
<context>
    <name>CProfileCommand</name>
    <message>
        <source>profile</source>
        <translation>profile</translation>
    </message>
    <message>
        <source>list, show, apply or undo</source>
        <translation>list, show, apply or undo</translation>
    </message>
    <message>
        <source>The plug-in&apos;s data directory (its database).</source>
        <translation>The plug-in&apos;s data directory (its database).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dir</translation>
    </message>
    <message>
        <source>show, apply: the profile.</source>
        <translation>show, apply: the profile.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>apply: the stored transcoders, by name, comma-separated.</source>
        <translation>apply: the stored transcoders, by name, comma-separated.</translation>
    </message>
    <message>
        <source>names</source>
        <translation>names</translation>
    </message>
    <message>
        <source>apply: every stored transcoder.</source>
        <translation>apply: every stored transcoder.</translation>
    </message>
    <message>
        <source>apply: only the stream IDs that match this pattern (wildcards * and ?).</source>
        <translation>apply: only the stream IDs that match this pattern (wildcards * and ?).</translation>
    </message>
    <message>
        <source>glob</source>
        <translation>glob</translation>
    </message>
    <message>
        <source>undo: the snapshot&apos;s ID (default: the last apply).</source>
        <translation>undo: the snapshot&apos;s ID (default: the last apply).</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>apply, undo: only show what would be written.</source>
        <translation>apply, undo: only show what would be written.</translation>
    </message>
    <message>
        <source>show, apply, undo: one JSON object on standard output.</source>
        <translation>show, apply, undo: one JSON object on standard output.</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>Folder with the plug-in (default: %1).</translation>
    </message>
    <message>
        <source>How long to wait for the logins, of every transcoder at once (default %1).</source>
        <translation>How long to wait for the logins, of every transcoder at once (default %1).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>give one action: profile list, show, apply or undo</source>
        <translation>give one action: profile list, show, apply or undo</translation>
    </message>
    <message>
        <source>--%1 does not go with profile %2</source>
        <translation>--%1 does not go with profile %2</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 is required</translation>
    </message>
    <message>
        <source>apply takes either --devices or --all</source>
        <translation>apply takes either --devices or --all</translation>
    </message>
    <message>
        <source>--login-timeout-ms takes a whole number of milliseconds</source>
        <translation>--login-timeout-ms takes a whole number of milliseconds</translation>
    </message>
    <message>
        <source>the plug-in offers no profiles</source>
        <translation>the plug-in offers no profiles</translation>
    </message>
    <message>
        <source>Transcoding profiles (profiles/NAME.json in the data directory) applied to the stream IDs of many stored transcoders.
list: one profile name per line. show: one line per field: member, value (keep when the profile leaves it), its text, clamp when it may take the nearest value the device offers; the source&apos;s protocol and main/sub stream as source.protocol and source.streamType.
apply: first a snapshot of every transcoder it writes to (backups/ in the data directory), then the writes; one line per stream ID: outcome (set, clamped, unsupported, unchanged, offline, unread, refused, unknown, not-written), transcoder, stream ID, notes (tab-separated), and last &quot;snapshot&quot; and its ID. --dry-run: the preview only.
undo: restores the stream IDs an apply wrote, from its snapshot (default: the last apply); one line per stream ID: outcome (restored, unchanged, created, skipped, refused, incomplete, unknown, not-restored), transcoder, stream ID, reason.
Exit codes: 0 done, 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder, 4 no such profile or snapshot, or one that cannot be read, 5 some transcoder or stream ID could not be reached or read, 6 some stream IDs were unsupported or refused (the others were done), 7 another program uses the data directory, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift); --streams that is no valid pattern or matches no stream ID of the transcoders reached: 1.</source>
        <translation>Transcoding profiles (profiles/NAME.json in the data directory) applied to the stream IDs of many stored transcoders.
list: one profile name per line. show: one line per field: member, value (keep when the profile leaves it), its text, clamp when it may take the nearest value the device offers; the source&apos;s protocol and main/sub stream as source.protocol and source.streamType.
apply: first a snapshot of every transcoder it writes to (backups/ in the data directory), then the writes; one line per stream ID: outcome (set, clamped, unsupported, unchanged, offline, unread, refused, unknown, not-written), transcoder, stream ID, notes (tab-separated), and last &quot;snapshot&quot; and its ID. --dry-run: the preview only.
undo: restores the stream IDs an apply wrote, from its snapshot (default: the last apply); one line per stream ID: outcome (restored, unchanged, created, skipped, refused, incomplete, unknown, not-restored), transcoder, stream ID, reason.
Exit codes: 0 done, 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder, 4 no such profile or snapshot, or one that cannot be read, 5 some transcoder or stream ID could not be reached or read, 6 some stream IDs were unsupported or refused (the others were done), 7 another program uses the data directory, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift); --streams that is no valid pattern or matches no stream ID of the transcoders reached: 1.</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; is no valid pattern (wildcards * and ?, [set])</source>
        <translation>--streams &quot;%1&quot; is no valid pattern (wildcards * and ?, [set])</translation>
    </message>
</context>
<context>
    <name>CProfileFile</name>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>not a profile (no JSON object)</source>
        <translation>not a profile (no JSON object)</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>not a profile</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>version %1 is not known</translation>
    </message>
    <message>
        <source>not a member of a profile</source>
        <translation>not a member of a profile</translation>
    </message>
    <message>
        <source>a name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces</source>
        <translation>a name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>not a parameter a profile sets</source>
        <translation>not a parameter a profile sets</translation>
    </message>
    <message>
        <source>not a number that fits the field</source>
        <translation>not a number that fits the field</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>not a list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a profile name</source>
        <translation>&quot;%1&quot; is not a profile name</translation>
    </message>
    <message>
        <source>no profile &quot;%1&quot; can be read (%2)</source>
        <translation>no profile &quot;%1&quot; can be read (%2)</translation>
    </message>
    <message>
        <source>the file is named otherwise</source>
        <translation>the file is named otherwise</translation>
    </message>
    <message>
        <source>cannot be removed</source>
        <translation>cannot be removed</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>offered: %1</translation>
    </message>
    <message>
        <source>no transcoder named &quot;%1&quot; is stored</source>
        <translation>no transcoder named &quot;%1&quot; is stored</translation>
    </message>
    <message>
        <source>no apply has been made yet</source>
        <translation>no apply has been made yet</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>not a field of the source a profile sets</source>
        <translation>not a field of the source a profile sets</translation>
    </message>
    <message>
        <source>not one of the values the list offers</source>
        <translation>not one of the values the list offers</translation>
    </message>
    <message>
        <source>the stream ID has no source</source>
        <translation>the stream ID has no source</translation>
    </message>
    <message>
        <source>its source (type %1) holds no protocol or stream type</source>
        <translation>its source (type %1) holds no protocol or stream type</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; is no valid pattern</source>
        <translation>--streams &quot;%1&quot; is no valid pattern</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; matches no stream ID of the transcoders reached: nothing was written</source>
        <translation>--streams &quot;%1&quot; matches no stream ID of the transcoders reached: nothing was written</translation>
    </message>
</context>
<context>
    <name>CProfileSnapshotStore</name>
    <message>
        <source>no free snapshot name</source>
        <translation>no free snapshot name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a snapshot ID</source>
        <translation>&quot;%1&quot; is not a snapshot ID</translation>
    </message>
    <message>
        <source>no snapshot &quot;%1&quot; can be read</source>
        <translation>no snapshot &quot;%1&quot; can be read</translation>
    </message>
    <message>
        <source>not a snapshot of a known version</source>
        <translation>not a snapshot of a known version</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>not a device of the snapshot</source>
        <translation>not a device of the snapshot</translation>
    </message>
    <message>
        <source>no stored transcoder of this name</source>
        <translation>no stored transcoder of this name</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>not logged in</translation>
    </message>
    <message>
        <source>cancelled before it began</source>
        <translation>cancelled before it began</translation>
    </message>
</context>
<context>
    <name>CSeedText</name>
    <message>
        <source>cannot read the password file %1</source>
        <translation>cannot read the password file %1</translation>
    </message>
    <message>
        <source>give the device password with --password-file or --password-env</source>
        <translation>give the device password with --password-file or --password-env</translation>
    </message>
    <message>
        <source>Stores demo transcoder devices in the plug-in&apos;s database of $VORLAN_HOME.</source>
        <translation>Stores demo transcoder devices in the plug-in&apos;s database of $VORLAN_HOME.</translation>
    </message>
    <message>
        <source>Folder with the plug-in.</source>
        <translation>Folder with the plug-in.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dir</translation>
    </message>
    <message>
        <source>A device reached by address: NAME,ADDRESS,PORT.</source>
        <translation>A device reached by address: NAME,ADDRESS,PORT.</translation>
    </message>
    <message>
        <source>fields</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>A device reached through an IP server: NAME,SERVER-ADDRESS,SERVER-PORT,SERIAL.</source>
        <translation>A device reached through an IP server: NAME,SERVER-ADDRESS,SERVER-PORT,SERIAL.</translation>
    </message>
    <message>
        <source>Device user name.</source>
        <translation>Device user name.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>File whose first line is the device password.</source>
        <translation>File whose first line is the device password.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Environment variable holding the device password.</source>
        <translation>Environment variable holding the device password.</translation>
    </message>
    <message>
        <source>--device needs NAME,ADDRESS,PORT, not &quot;%1&quot;</source>
        <translation>--device needs NAME,ADDRESS,PORT, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--ip-server-device needs NAME,ADDRESS,PORT,SERIAL, not &quot;%1&quot;</source>
        <translation>--ip-server-device needs NAME,ADDRESS,PORT,SERIAL, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the plug-in offers no device add</source>
        <translation>the plug-in offers no device add</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1 through the IP server %2:%3</source>
        <translation>%1 through the IP server %2:%3</translation>
    </message>
    <message>
        <source>stored: %1 (%2)</source>
        <translation>stored: %1 (%2)</translation>
    </message>
    <message>
        <source>already stored: %1 (%2)</source>
        <translation>already stored: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot store %1: %2</source>
        <translation>cannot store %1: %2</translation>
    </message>
</context>
<context>
    <name>CStatusCommand</name>
    <message>
        <source>the data directory %1 could not be locked: %2</source>
        <translation>the data directory %1 could not be locked: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2, which has written no %3</source>
        <translation>the data directory %1 is in use by process %2, which has written no %3</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2, but %3 was written by process %4: the program that holds the directory writes none</source>
        <translation>the data directory %1 is in use by process %2, but %3 was written by process %4: the program that holds the directory writes none</translation>
    </message>
    <message>
        <source>%1 of the running client (process %2) was written at %3, not within the last %4 s: the client is not keeping it up to date; the states below are as it last wrote them</source>
        <translation>%1 of the running client (process %2) was written at %3, not within the last %4 s: the client is not keeping it up to date; the states below are as it last wrote them</translation>
    </message>
    <message>
        <source>health of the running client (process %1), as of %2 s ago</source>
        <translation>health of the running client (process %1), as of %2 s ago</translation>
    </message>
    <message>
        <source>no client runs: states from a login round of this tool</source>
        <translation>no client runs: states from a login round of this tool</translation>
    </message>
</context>
<context>
    <name>CStatusLoginRound</name>
    <message>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>No answer within %1 ms.</source>
        <translation>No answer within %1 ms.</translation>
    </message>
    <message>
        <source>decoding mode</source>
        <translation>decoding mode</translation>
    </message>
    <message>
        <source>encoding mode</source>
        <translation>encoding mode</translation>
    </message>
    <message>
        <source>The device works in %1, not in transcoding mode.</source>
        <translation>The device works in %1, not in transcoding mode.</translation>
    </message>
</context>
<context>
    <name>CStoredFile</name>
    <message>
        <source>%1 is a symbolic link: the plug-in never reads its own files through a link</source>
        <translation>%1 is a symbolic link: the plug-in never reads its own files through a link</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 is larger than %2 bytes</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
</context>
<context>
    <name>CTranscoderCfgFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Camera Group</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Import Selected</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Import All</translation>
    </message>
    <message>
        <source>After import camera to transcoder,you can preview transcoder stream in main view.</source>
        <translation>After importing cameras to the transcoder, you can preview the transcoder streams in the main view.</translation>
    </message>
    <message>
        <source>Transcoder Stream</source>
        <translation>Transcoder Stream</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Selected stream parameter</source>
        <translation>Parameters of the Selected Stream</translation>
    </message>
    <message>
        <source>Source Name:</source>
        <translation>Source Name:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Camera Type:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max Bitrate:</translation>
    </message>
    <message>
        <source>Self-define:</source>
        <translation>Custom:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Format Type:</source>
        <translation>Format Type:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Video Encoding:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Use Stream Media Server</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cameras by encode group</source>
        <translation>Cameras by encode group</translation>
    </message>
    <message>
        <source>The cameras of the client by encode group. Select a camera or a group to import it.</source>
        <translation>The client&apos;s cameras by encode group. Select a camera or a group to import it.</translation>
    </message>
    <message>
        <source>Creates a stream ID on the transcoder for the selected camera, or for every camera of the selected group.</source>
        <translation>Creates a stream ID on the transcoder for the selected camera, or for every camera of the selected group.</translation>
    </message>
    <message>
        <source>Creates a stream ID on the transcoder for every camera that has none on it yet.</source>
        <translation>Creates a stream ID on the transcoder for every camera that has none on it yet.</translation>
    </message>
    <message>
        <source>Search streams</source>
        <translation>Search streams</translation>
    </message>
    <message>
        <source>Shows only the streams with a cell that contains the text; * and ? are wildcards.</source>
        <translation>Shows only the streams with a cell that contains the text; * and ? are wildcards.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;Configuring a transcoder&quot; (F1).</source>
        <translation>Opens the guide at &quot;Configuring a transcoder&quot; (F1).</translation>
    </message>
    <message>
        <source>Removes the selected stream IDs from the transcoder.</source>
        <translation>Removes the selected stream IDs from the transcoder.</translation>
    </message>
    <message>
        <source>Transcoder streams</source>
        <translation>Transcoder streams</translation>
    </message>
    <message>
        <source>The stream IDs of the transcoder. Ctrl+C copies the selected rows, Ctrl+Shift+C their stream IDs; Return edits the selected stream.</source>
        <translation>The stream IDs of the transcoder. Ctrl+C copies the selected rows, Ctrl+Shift+C their stream IDs; Return edits the selected stream.</translation>
    </message>
    <message>
        <source>Show or hide the stream parameters</source>
        <translation>Show or hide the stream parameters</translation>
    </message>
    <message>
        <source>Source Name</source>
        <translation>Source Name</translation>
    </message>
    <message>
        <source>Camera Type</source>
        <translation>Camera Type</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>Max Bitrate</translation>
    </message>
    <message>
        <source>Self-defined bitrate in Kbps</source>
        <translation>Custom bitrate in Kbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Format Type</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Video Encoding</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Stream media server</source>
        <translation>Stream media server</translation>
    </message>
    <message>
        <source>Frame rate, frame type, stream type, image quality, bitrate type, audio encoding, encoding complexity and I-frame interval of the selected stream.</source>
        <translation>Frame rate, frame type, stream type, image quality, bitrate type, audio encoding, encoding complexity and I-frame interval of the selected stream.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Chooses other stream IDs of this transcoder that the next save also writes these parameters to.</source>
        <translation>Chooses other stream IDs of this transcoder that the next save also writes these parameters to.</translation>
    </message>
    <message>
        <source>Writes the parameters shown to the selected stream ID, and to the streams chosen with Copy to.</source>
        <translation>Writes the parameters shown to the selected stream ID, and to the streams chosen with Copy to.</translation>
    </message>
</context>
<context>
    <name>CTranscoderDeviceMgr</name>
    <message>
        <source>Management device (%1)</source>
        <translation>Managed Devices (%1)</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Transcoder Config</source>
        <translation>Transcoder Configuration</translation>
    </message>
    <message>
        <source>Online device (%1)</source>
        <translation>Online Devices (%1)</translation>
    </message>
    <message>
        <source>Refresh Every 60s</source>
        <translation>Refresh Every 60 s</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Add to client</source>
        <translation>Add to Client</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>Modify netinfo</source>
        <translation>Modify Network</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Restore Password</translation>
    </message>
    <message>
        <source>Adds a transcoder by its address, or one for every address of a range.</source>
        <translation>Adds a transcoder by its address, or one for every address of a range.</translation>
    </message>
    <message>
        <source>Changes the name, address, port or login of the selected device.</source>
        <translation>Changes the name, address, port or login of the selected device.</translation>
    </message>
    <message>
        <source>Deletes the selected devices, after a confirmation.</source>
        <translation>Deletes the selected devices, after a confirmation.</translation>
    </message>
    <message>
        <source>Opens the remote configuration of the selected device, where its work mode is switched.</source>
        <translation>Opens the remote configuration of the selected device, where its work mode is switched.</translation>
    </message>
    <message>
        <source>Configures the stream IDs of the selected transcoder.</source>
        <translation>Configures the stream IDs of the selected transcoder.</translation>
    </message>
    <message>
        <source>Filter managed devices</source>
        <translation>Filter managed devices</translation>
    </message>
    <message>
        <source>Shows only the managed devices whose columns contain this text.</source>
        <translation>Shows only the managed devices whose columns contain this text.</translation>
    </message>
    <message>
        <source>Managed devices</source>
        <translation>Managed devices</translation>
    </message>
    <message>
        <source>Asks the local network for transcoders now; it is asked every 60 seconds anyway.</source>
        <translation>Asks the local network for transcoders now; it is asked every 60 seconds anyway.</translation>
    </message>
    <message>
        <source>Show or hide the online devices</source>
        <translation>Show or hide the online devices</translation>
    </message>
    <message>
        <source>Adds the selected online devices to the client; dragging them onto the list above does the same.</source>
        <translation>Adds the selected online devices to the client; dragging them onto the list above does the same.</translation>
    </message>
    <message>
        <source>Adds every device of the online list to the client.</source>
        <translation>Adds every device of the online list to the client.</translation>
    </message>
    <message>
        <source>Changes the IP address, port, subnet mask and gateway of the selected online device.</source>
        <translation>Changes the IP address, port, subnet mask and gateway of the selected online device.</translation>
    </message>
    <message>
        <source>Restores the default password of the selected online device with its security code.</source>
        <translation>Restores the default password of the selected online device with its security code.</translation>
    </message>
    <message>
        <source>Filter online devices</source>
        <translation>Filter online devices</translation>
    </message>
    <message>
        <source>Shows only the online devices whose columns contain this text.</source>
        <translation>Shows only the online devices whose columns contain this text.</translation>
    </message>
    <message>
        <source>Online devices</source>
        <translation>Online devices</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Apply Profile</translation>
    </message>
    <message>
        <source>Applies a profile to many stream IDs of the stored transcoders at once, with a preview and an undo.</source>
        <translation>Applies a profile to many stream IDs of the stored transcoders at once, with a preview and an undo.</translation>
    </message>
    <message>
        <source>Apply Profile...</source>
        <translation>Apply Profile...</translation>
    </message>
</context>
<context>
    <name>CTranslations</name>
    <message>
        <source>No translations in %1.</source>
        <translation>No translations in %1.</translation>
    </message>
    <message>
        <source>There is no translation for the language &quot;%1&quot;. Languages: %2.</source>
        <translation>There is no translation for the language &quot;%1&quot;. Languages: %2.</translation>
    </message>
    <message>
        <source>The translation in %1 cannot be read.</source>
        <translation>The translation in %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>CVersionService</name>
    <message>
        <source>%1 added</source>
        <translation>%1 added</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 removed</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s): %1</source>
        <translation>
            <numerusform>%n difference: %1</numerusform>
            <numerusform>%n differences: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no version of the change to &quot;%1&quot; could be kept: %2</source>
        <translation>no version of the change to &quot;%1&quot; could be kept: %2</translation>
    </message>
</context>
<context>
    <name>CVersionStore</name>
    <message>
        <source>not a version delta: its first line is missing</source>
        <translation>not a version delta: its first line is missing</translation>
    </message>
    <message>
        <source>not a version delta: its first line is cut short or is not JSON (%1 at byte %2)</source>
        <translation>not a version delta: its first line is cut short or is not JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>not a version delta (expected &quot;%1&quot;)</source>
        <translation>not a version delta (expected &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 of a delta is not known to this program (it reads version %2)</source>
        <translation>version %1 of a delta is not known to this program (it reads version %2)</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>not a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>not a list</translation>
    </message>
    <message>
        <source>the positions do not rise</source>
        <translation>the positions do not rise</translation>
    </message>
    <message>
        <source>missing or not an object</source>
        <translation>missing or not an object</translation>
    </message>
    <message>
        <source>position %1 is not in the full version, which holds %2 stream IDs</source>
        <translation>position %1 is not in the full version, which holds %2 stream IDs</translation>
    </message>
    <message>
        <source>a stream ID the delta also lists as removed from its full version</source>
        <translation>a stream ID the delta also lists as removed from its full version</translation>
    </message>
    <message>
        <source>the delta makes %1 stream IDs, not the %2 it names</source>
        <translation>the delta makes %1 stream IDs, not the %2 it names</translation>
    </message>
    <message>
        <source>%1 is not named as a version</source>
        <translation>%1 is not named as a version</translation>
    </message>
    <message>
        <source>the file is named as made on version %1, its first line names version %2</source>
        <translation>the file is named as made on version %1, its first line names version %2</translation>
    </message>
    <message>
        <source>the full version %1 it is made on is missing</source>
        <translation>the full version %1 it is made on is missing</translation>
    </message>
    <message>
        <source>the full version %1 is not the one it was made on (its length or CRC differs)</source>
        <translation>the full version %1 is not the one it was made on (its length or CRC differs)</translation>
    </message>
    <message>
        <source>version %1 is of the transcoder with serial number &quot;%2&quot;, not of &quot;%3&quot;: it is not used</source>
        <translation>version %1 is of the transcoder with serial number &quot;%2&quot;, not of &quot;%3&quot;: it is not used</translation>
    </message>
    <message>
        <source>not a compressed version (no gzip header)</source>
        <translation>not a compressed version (no gzip header)</translation>
    </message>
    <message>
        <source>its text would be larger than %1 bytes</source>
        <translation>its text would be larger than %1 bytes</translation>
    </message>
    <message>
        <source>the compressed text is damaged (%1)</source>
        <translation>the compressed text is damaged (%1)</translation>
    </message>
    <message>
        <source>the compressed text is damaged</source>
        <translation>the compressed text is damaged</translation>
    </message>
    <message>
        <source>the compressed text is cut short</source>
        <translation>the compressed text is cut short</translation>
    </message>
    <message>
        <source>bytes follow the end of the compressed text</source>
        <translation>bytes follow the end of the compressed text</translation>
    </message>
    <message>
        <source>no memory to inflate the version</source>
        <translation>no memory to inflate the version</translation>
    </message>
</context>
<context>
    <name>CVersionsCommand</name>
    <message>
        <source>--json goes with status and diff only</source>
        <translation>--json goes with status and diff only</translation>
    </message>
    <message>
        <source>--version goes with diff and restore only</source>
        <translation>--version goes with diff and restore only</translation>
    </message>
    <message>
        <source>--version takes a version number (see versions)</source>
        <translation>--version takes a version number (see versions)</translation>
    </message>
    <message>
        <source>give --version or --file, not both</source>
        <translation>give --version or --file, not both</translation>
    </message>
    <message>
        <source>--file does not go with %1</source>
        <translation>--file does not go with %1</translation>
    </message>
    <message>
        <source>the plug-in offers no versions</source>
        <translation>the plug-in offers no versions</translation>
    </message>
</context>
<context>
    <name>DlgTranscoderAdvancedCfg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame Rate:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Frame Type:</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Stream Type:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Image Quality:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitrate Type:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audio Encoding:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Video Encoding Complexity:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I-Frame Interval:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frame Rate</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>Frame Type</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>Stream Type</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>Bitrate Type</translation>
    </message>
    <message>
        <source>Audio Encode Type</source>
        <translation>Audio Encoding</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>Video Encoding Complexity</translation>
    </message>
    <message>
        <source>I Frame Interval mode</source>
        <translation>I-Frame Interval Mode</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I-Frame Interval</translation>
    </message>
</context>
<context>
    <name>DlgTranscoderStreamCopyTo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Copy %1 Stream Parameter To Other Parameter</source>
        <translation>Copy the Parameters of %1 to Other Streams</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Checks every stream ID of the list.</source>
        <translation>Checks every stream ID of the list.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Unchecks every stream ID of the list.</source>
        <translation>Unchecks every stream ID of the list.</translation>
    </message>
    <message>
        <source>Stream IDs to copy the parameters to</source>
        <translation>Stream IDs to copy the parameters to</translation>
    </message>
    <message>
        <source>The other stream IDs of this transcoder. The checked ones get the parameters at the next save.</source>
        <translation>The other stream IDs of this transcoder. The checked ones get the parameters at the next save.</translation>
    </message>
</context>
<context>
    <name>PanelModel::CPublicClientController</name>
    <message>
        <source>Operation failed (error %1-%2).</source>
        <translation>Operation failed (error %1-%2).</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Offline: %1</translation>
    </message>
    <message>
        <source>The device no longer exists or the operation was refused.</source>
        <translation>The device no longer exists or the operation was refused.</translation>
    </message>
    <message>
        <source>The device is not a transcoder.</source>
        <translation>The device is not a transcoder.</translation>
    </message>
    <message>
        <source>A device with the same login settings or serial number already exists.</source>
        <translation>A device with the same login settings or serial number already exists.</translation>
    </message>
    <message>
        <source>The device is not logged in.</source>
        <translation>The device is not logged in.</translation>
    </message>
    <message>
        <source>Too many devices are waiting to log in. Please try again later.</source>
        <translation>Too many devices are waiting to log in. Please try again later.</translation>
    </message>
    <message>
        <source>The maximum number of devices has been reached.</source>
        <translation>The maximum number of devices has been reached.</translation>
    </message>
    <message>
        <source>The device could not be saved in the plug-in&apos;s database.</source>
        <translation>The device could not be saved in the plug-in&apos;s database.</translation>
    </message>
    <message>
        <source>The user name, password or address is too long to be stored.</source>
        <translation>The user name, password or address is too long to be stored.</translation>
    </message>
    <message>
        <source>A name or user name holds a control character.</source>
        <translation>A name or user name holds a control character.</translation>
    </message>
    <message>
        <source>The device database could not be written.</source>
        <translation>The device database could not be written.</translation>
    </message>
    <message>
        <source>The data directory is in use by another program.</source>
        <translation>The data directory is in use by another program.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Wrong user name or password.</translation>
    </message>
    <message>
        <source>The channel or alarm input number is out of range.</source>
        <translation>The channel or alarm input number is out of range.</translation>
    </message>
    <message>
        <source>Could not connect to the device. Check the address, the port and the network.</source>
        <translation>Could not connect to the device. Check the address, the port and the network.</translation>
    </message>
    <message>
        <source>Sending data to the device failed.</source>
        <translation>Sending data to the device failed.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>The device did not answer in time.</translation>
    </message>
    <message>
        <source>The connection to the device was closed.</source>
        <translation>The connection to the device was closed.</translation>
    </message>
    <message>
        <source>The device answered with data that could not be understood.</source>
        <translation>The device answered with data that could not be understood.</translation>
    </message>
    <message>
        <source>The session with the device is no longer valid. Please log in again.</source>
        <translation>The session with the device is no longer valid. Please log in again.</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>Invalid parameter.</translation>
    </message>
    <message>
        <source>The device does not support this operation.</source>
        <translation>The device does not support this operation.</translation>
    </message>
    <message>
        <source>The device&apos;s answer is too large.</source>
        <translation>The device&apos;s answer is too large.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>The user is locked or the device has too many connections.</source>
        <translation>The user is locked or the device has too many connections.</translation>
    </message>
    <message>
        <source>The IP server does not know a device with this serial number or name.</source>
        <translation>The IP server does not know a device with this serial number or name.</translation>
    </message>
    <message>
        <source>The stream ID does not exist on the device.</source>
        <translation>The stream ID does not exist on the device.</translation>
    </message>
    <message>
        <source>The device already holds its maximum number of stream IDs.</source>
        <translation>The device already holds its maximum number of stream IDs.</translation>
    </message>
    <message>
        <source>The stream ID is invalid: use 1 to 32 letters or digits.</source>
        <translation>The stream ID is invalid: use 1 to 32 letters or digits.</translation>
    </message>
    <message>
        <source>A value is outside the device&apos;s capability.</source>
        <translation>A value is outside the device&apos;s capability.</translation>
    </message>
    <message>
        <source>The device refused a record of the wrong size.</source>
        <translation>The device refused a record of the wrong size.</translation>
    </message>
    <message>
        <source>The stream source is invalid.</source>
        <translation>The stream source is invalid.</translation>
    </message>
    <message>
        <source>The device&apos;s domain name is unknown.</source>
        <translation>The device&apos;s domain name is unknown.</translation>
    </message>
    <message>
        <source>The domain name could not be resolved just now. Please try again later.</source>
        <translation>The domain name could not be resolved just now. Please try again later.</translation>
    </message>
    <message>
        <source>The name server failed to resolve the device&apos;s domain name.</source>
        <translation>The name server failed to resolve the device&apos;s domain name.</translation>
    </message>
    <message>
        <source>The device&apos;s address could not be resolved (%1).</source>
        <translation>The device&apos;s address could not be resolved (%1).</translation>
    </message>
    <message>
        <source>Add transcoder device: %1</source>
        <translation>Add transcoder device: %1</translation>
    </message>
    <message>
        <source>Modify transcoder device: %1</source>
        <translation>Modify transcoder device: %1</translation>
    </message>
    <message>
        <source>Delete transcoder device: %1</source>
        <translation>Delete transcoder device: %1</translation>
    </message>
    <message>
        <source>Transcoder device operation %1: %2</source>
        <translation>Transcoder device operation %1: %2</translation>
    </message>
    <message>
        <source>Import stream ID %1 to transcoder %2</source>
        <translation>Import stream ID %1 to transcoder %2</translation>
    </message>
    <message>
        <source>Save stream ID %1 of transcoder %2</source>
        <translation>Save stream ID %1 of transcoder %2</translation>
    </message>
    <message>
        <source>Delete stream ID %1 of transcoder %2</source>
        <translation>Delete stream ID %1 of transcoder %2</translation>
    </message>
    <message>
        <source>Configuration operation %1 on %2 of device %3 (category %4, element type %5)</source>
        <translation>Configuration operation %1 on %2 of device %3 (category %4, element type %5)</translation>
    </message>
    <message>
        <source>You have no permission for this operation.</source>
        <translation>You have no permission for this operation.</translation>
    </message>
    <message>
        <source>You have no permission to operate the device %1.</source>
        <translation>You have no permission to operate the device %1.</translation>
    </message>
    <message>
        <source>Restore stream ID %1 to transcoder %2</source>
        <translation>Restore stream ID %1 to transcoder %2</translation>
    </message>
    <message>
        <source>Put back stream ID %1 on transcoder %2 from its last version</source>
        <translation>Put back stream ID %1 on transcoder %2 from its last version</translation>
    </message>
</context>
<context>
    <name>PanelModel::details::CRemoteConfigDialog</name>
    <message>
        <source>Remote Config - %1</source>
        <translation>Remote Configuration - %1</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decoding</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Transcoding</source>
        <translation>Transcoding</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Work Mode:</source>
        <translation>Work Mode:</translation>
    </message>
    <message>
        <source>The device no longer exists.</source>
        <translation>The device no longer exists.</translation>
    </message>
    <message>
        <source>The device is not online: its work mode cannot be read or changed.</source>
        <translation>The device is not online: its work mode cannot be read or changed.</translation>
    </message>
    <message>
        <source>Reading the work mode...</source>
        <translation>Reading the work mode...</translation>
    </message>
    <message>
        <source>Switching the work mode...</source>
        <translation>Switching the work mode...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>The device now works in %1 mode.</source>
        <translation>The device now works in %1 mode.</translation>
    </message>
    <message>
        <source>Switching the work mode failed: %1</source>
        <translation>Switching the work mode failed: %1</translation>
    </message>
    <message>
        <source>Reading the work mode failed: %1</source>
        <translation>Reading the work mode failed: %1</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unknown (%1)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <source>What the device does with its streams: decode, encode or transcode them.</source>
        <translation>What the device does with its streams: decode, encode or transcode them.</translation>
    </message>
    <message>
        <source>Read the work mode from the device again.</source>
        <translation>Read the work mode from the device again.</translation>
    </message>
    <message>
        <source>Switch the device to the chosen work mode.</source>
        <translation>Switch the device to the chosen work mode.</translation>
    </message>
    <message>
        <source>Work mode state</source>
        <translation>Work mode state</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CAddTranscoderDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>The port must be between 2000 and 65535.</translation>
    </message>
    <message>
        <source>New group by device Ip.</source>
        <translation>Create a group named after the device&apos;s IP address.</translation>
    </message>
    <message>
        <source>New group by device name.</source>
        <translation>Create a group named after the device.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Start IP Address:</translation>
    </message>
    <message>
        <source>Require only device Name or device serial.</source>
        <translation>Only the device name or the serial number is needed.</translation>
    </message>
    <message>
        <source>Device Name/Serial:</source>
        <translation>Device Name/Serial Number:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>The nickname cannot be empty.</translation>
    </message>
    <message>
        <source>Nick name cannot contain control or text-direction characters.</source>
        <translation>The nickname cannot contain control or text-direction characters.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>The address cannot be empty.</translation>
    </message>
    <message>
        <source>Device Name Or Serial cannot be both empty.</source>
        <translation>Enter the device name or the serial number.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>The user name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain control or text-direction characters.</source>
        <translation>The user name cannot contain control or text-direction characters.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>The user name cannot contain an apostrophe (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>The password cannot contain an apostrophe (&apos;).</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>The IP address is not valid.</translation>
    </message>
    <message>
        <source>The IP address can not cross section.</source>
        <translation>The IP address range must stay within one subnet: only the last number may differ.</translation>
    </message>
    <message>
        <source>the end ip can not smaller than the start ip.</source>
        <translation>The end IP address cannot be lower than the start IP address.</translation>
    </message>
    <message>
        <source>Checks the entries and saves the device.</source>
        <translation>Checks the entries and saves the device.</translation>
    </message>
    <message>
        <source>Closes the dialog without saving.</source>
        <translation>Closes the dialog without saving.</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Server Port:</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CDscoComebackDlg</name>
    <message>
        <source>Restore Default Password</source>
        <translation>Restore Default Password</translation>
    </message>
    <message>
        <source>The verification code cannot be empty.</source>
        <translation>The security code cannot be empty.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>The default password was restored.</translation>
    </message>
    <message>
        <source>Asks the device to restore its default password with this security code.</source>
        <translation>Asks the device to restore its default password with this security code.</translation>
    </message>
    <message>
        <source>Closes the dialog without changing the device.</source>
        <translation>Closes the dialog without changing the device.</translation>
    </message>
    <message>
        <source>The default password of the device %1 was not restored: %2</source>
        <translation>The default password of the device %1 was not restored: %2</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CDscoNetinfoDlg</name>
    <message>
        <source>Modify Network Parameter</source>
        <translation>Modify Network Parameters</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>The port must be between 2000 and 65535.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>The IP address is not valid.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Subnet mask cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>The subnet mask is not valid.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Default gateway cannot be empty.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>The default gateway is not valid.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>The network parameters were changed.</translation>
    </message>
    <message>
        <source>Sends the new network parameters to the device.</source>
        <translation>Sends the new network parameters to the device.</translation>
    </message>
    <message>
        <source>Closes the dialog without changing the device.</source>
        <translation>Closes the dialog without changing the device.</translation>
    </message>
    <message>
        <source>The network parameters of the device %1 were not changed: %2</source>
        <translation>The network parameters of the device %1 were not changed: %2</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetConfigDlg</name>
    <message>
        <source>Apply Profile</source>
        <translation>Apply Profile</translation>
    </message>
    <message>
        <source>Devices and stream IDs</source>
        <translation>Devices and stream IDs</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Closes the window; a running apply is cancelled first.</source>
        <translation>Closes the window; a running apply is cancelled first.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Opens the guide at &quot;%1&quot; (F1).</translation>
    </message>
    <message>
        <source>Last snapshot: %1</source>
        <translation>Last snapshot: %1</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>The profiles of the data directory (profiles/NAME.json).</source>
        <translation>The profiles of the data directory (profiles/NAME.json).</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Shows per stream ID what the profile would do; nothing is written.</source>
        <translation>Shows per stream ID what the profile would do; nothing is written.</translation>
    </message>
    <message>
        <source>Apply...</source>
        <translation>Apply...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Takes a snapshot of every device written to, then writes the profile to the checked stream IDs.</source>
        <translation>Takes a snapshot of every device written to, then writes the profile to the checked stream IDs.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel the apply</source>
        <translation>Cancel the apply</translation>
    </message>
    <message>
        <source>Stops the apply before its next batch; what is written stays written and is listed.</source>
        <translation>Stops the apply before its next batch; what is written stays written and is listed.</translation>
    </message>
    <message>
        <source>Undo...</source>
        <translation>Undo...</translation>
    </message>
    <message>
        <source>Undo the last apply</source>
        <translation>Undo the last apply</translation>
    </message>
    <message>
        <source>Puts back, from its snapshot, the stream IDs the last apply wrote; shows first what it will do.</source>
        <translation>Puts back, from its snapshot, the stream IDs the last apply wrote; shows first what it will do.</translation>
    </message>
    <message>
        <source>Progress of all devices</source>
        <translation>Progress of all devices</translation>
    </message>
    <message>
        <source>Progress and counts per device</source>
        <translation>Progress and counts per device</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>Outcome per stream ID</source>
        <translation>Outcome per stream ID</translation>
    </message>
    <message>
        <source>The profile could not be read: %1</source>
        <translation>The profile could not be read: %1</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>Check the devices and stream IDs to apply the profile to.</source>
        <translation>Check the devices and stream IDs to apply the profile to.</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s)</source>
        <translation>
            <numerusform>%n stream ID</numerusform>
            <numerusform>%n stream IDs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message>
        <source>Applying the profile...</source>
        <translation>Applying the profile...</translation>
    </message>
    <message>
        <source>Reading the stream IDs&apos; parameters...</source>
        <translation>Reading the stream IDs&apos; parameters...</translation>
    </message>
    <message>
        <source>Cancelling: the batches already sent are completed...</source>
        <translation>Cancelling: the batches already sent are completed...</translation>
    </message>
    <message>
        <source>No snapshot could be taken, nothing was written: %1</source>
        <translation>No snapshot could be taken, nothing was written: %1</translation>
    </message>
    <message>
        <source>Snapshot: %1</source>
        <translation>Snapshot: %1</translation>
    </message>
    <message>
        <source>Preview: nothing has been written.</source>
        <translation>Preview: nothing has been written.</translation>
    </message>
    <message>
        <source>Applied: the outcome of every stream ID is listed.</source>
        <translation>Applied: the outcome of every stream ID is listed.</translation>
    </message>
    <message>
        <source>Undo preview: nothing has been written.</source>
        <translation>Undo preview: nothing has been written.</translation>
    </message>
    <message>
        <source>Undone: the outcome of every stream ID is listed.</source>
        <translation>Undone: the outcome of every stream ID is listed.</translation>
    </message>
    <message>
        <source>Reading the snapshot %1...</source>
        <translation>Reading the snapshot %1...</translation>
    </message>
    <message>
        <source>The snapshot could not be read: %1</source>
        <translation>The snapshot could not be read: %1</translation>
    </message>
    <message>
        <source>Undoing the apply...</source>
        <translation>Undoing the apply...</translation>
    </message>
    <message>
        <source>Reading what the undo would put back...</source>
        <translation>Reading what the undo would put back...</translation>
    </message>
    <message>
        <source>Every stream ID holds its snapshot&apos;s parameters already: nothing to undo.</source>
        <translation>Every stream ID holds its snapshot&apos;s parameters already: nothing to undo.</translation>
    </message>
    <message>
        <source>Put back %1 from the snapshot %2, as listed?</source>
        <translation>Put back %1 from the snapshot %2, as listed?</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Makes a new profile, field by field.</source>
        <translation>Makes a new profile, field by field.</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Edit the profile</source>
        <translation>Edit the profile</translation>
    </message>
    <message>
        <source>Changes the chosen profile&apos;s fields or name.</source>
        <translation>Changes the chosen profile&apos;s fields or name.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the profile</source>
        <translation>Delete the profile</translation>
    </message>
    <message>
        <source>Deletes the chosen profile&apos;s file.</source>
        <translation>Deletes the chosen profile&apos;s file.</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Delete the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The profile could not be deleted: %1</source>
        <translation>The profile could not be deleted: %1</translation>
    </message>
    <message>
        <source>Applying the profile: reading the devices and taking the snapshot (%1 of %2)...</source>
        <translation>Applying the profile: reading the devices and taking the snapshot (%1 of %2)...</translation>
    </message>
    <message>
        <source>Applying the profile: writing (%1 of %2 stream IDs)...</source>
        <translation>Applying the profile: writing (%1 of %2 stream IDs)...</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>&lt;n stream IDs&gt; on &lt;n devices&gt;</comment>
        <translation>%1 on %2</translation>
    </message>
    <message numerus="yes">
        <source>every stream ID of %n device(s) without stored stream IDs</source>
        <translation>
            <numerusform>every stream ID of %n device without stored stream IDs</numerusform>
            <numerusform>every stream ID of %n devices without stored stream IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Apply the profile &quot;%1&quot; to %2? A snapshot of every device written to is taken first; &quot;Undo&quot; puts it back.</source>
        <translation>Apply the profile &quot;%1&quot; to %2? A snapshot of every device written to is taken first; &quot;Undo&quot; puts it back.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetResultModel</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>What the profile does, or did, to the stream ID: set, clamped to the nearest value the device offers, unsupported, unchanged or offline.</source>
        <translation>What the profile does, or did, to the stream ID: set, clamped to the nearest value the device offers, unsupported, unchanged or offline.</translation>
    </message>
    <message>
        <source>The values clamped, the field the device does not offer with what it offers, or why the device could not be reached.</source>
        <translation>The values clamped, the field the device does not offer with what it offers, or why the device could not be reached.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetStreamTree</name>
    <message>
        <source>Filter the devices and stream IDs</source>
        <translation>Filter the devices and stream IDs</translation>
    </message>
    <message>
        <source>Devices and stream IDs to apply the profile to</source>
        <translation>Devices and stream IDs to apply the profile to</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Checks every device and stream ID.</source>
        <translation>Checks every device and stream ID.</translation>
    </message>
    <message>
        <source>Select by filter</source>
        <translation>Select by filter</translation>
    </message>
    <message>
        <source>Checks the stream IDs the filter shows.</source>
        <translation>Checks the stream IDs the filter shows.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Unchecks everything.</source>
        <translation>Unchecks everything.</translation>
    </message>
    <message>
        <source>Filter by device, stream ID, source, resolution, bitrate or encode type</source>
        <translation>Filter by device, stream ID, source, resolution, bitrate or encode type</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetTreeModel</name>
    <message>
        <source>Device / stream ID</source>
        <translation>Device / stream ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Encode type</source>
        <translation>Encode type</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthModel</name>
    <message>
        <source>The device works in decoding mode, not in transcoding mode.</source>
        <translation>The device works in decoding mode, not in transcoding mode.</translation>
    </message>
    <message>
        <source>The device works in encoding mode, not in transcoding mode.</source>
        <translation>The device works in encoding mode, not in transcoding mode.</translation>
    </message>
    <message>
        <source>The device works in mode %1, not in transcoding mode.</source>
        <translation>The device works in mode %1, not in transcoding mode.</translation>
    </message>
    <message>
        <source>The connection to the device ended.</source>
        <translation>The connection to the device ended.</translation>
    </message>
    <message>
        <source>No login result yet.</source>
        <translation>No login result yet.</translation>
    </message>
    <message>
        <source>The login failed (error %1 of module %2).</source>
        <translation>The login failed (error %1 of module %2).</translation>
    </message>
    <message>
        <source>The client logged out of the device.</source>
        <translation>The client logged out of the device.</translation>
    </message>
    <message>
        <source>Stream ID %1, %2: %3</source>
        <translation>Stream ID %1, %2: %3</translation>
    </message>
    <message>
        <source>Another unit answers at this address: serial number %1 instead of %2. Modify accepts it as this device.</source>
        <translation>Another unit answers at this address: serial number %1 instead of %2. Modify accepts it as this device.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthTableModel</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>Login refused</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Unreachable</translation>
    </message>
    <message>
        <source>Wrong work mode</source>
        <translation>Wrong work mode</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Nick Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Since</translation>
    </message>
    <message>
        <source>Failed Tries</source>
        <translation>Failed Tries</translation>
    </message>
    <message>
        <source>Next Try</source>
        <translation>Next Try</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Stream IDs</source>
        <translation>Stream IDs</translation>
    </message>
    <message>
        <source>Last Refused Write</source>
        <translation>Last Refused Write</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Last Backup</translation>
    </message>
    <message>
        <source>The name of the device in the client.</source>
        <translation>The name of the device in the client.</translation>
    </message>
    <message>
        <source>The address and port the client logs in to.</source>
        <translation>The address and port the client logs in to.</translation>
    </message>
    <message>
        <source>The serial number the device reported.</source>
        <translation>The serial number the device reported.</translation>
    </message>
    <message>
        <source>Online, connecting, offline, login refused, unreachable or wrong work mode.</source>
        <translation>Online, connecting, offline, login refused, unreachable or wrong work mode.</translation>
    </message>
    <message>
        <source>Why the device is not online, in the device&apos;s or the network&apos;s words.</source>
        <translation>Why the device is not online, in the device&apos;s or the network&apos;s words.</translation>
    </message>
    <message>
        <source>When the device entered its present state.</source>
        <translation>When the device entered its present state.</translation>
    </message>
    <message>
        <source>Logins that failed since the device was last online.</source>
        <translation>Logins that failed since the device was last online.</translation>
    </message>
    <message>
        <source>When the client tries to reach the device again.</source>
        <translation>When the client tries to reach the device again.</translation>
    </message>
    <message>
        <source>Whether the device&apos;s alarm inputs report to the client.</source>
        <translation>Whether the device&apos;s alarm inputs report to the client.</translation>
    </message>
    <message>
        <source>A device in maintenance raises no alerts.</source>
        <translation>A device in maintenance raises no alerts.</translation>
    </message>
    <message>
        <source>The stream IDs the client manages on the device.</source>
        <translation>The stream IDs the client manages on the device.</translation>
    </message>
    <message>
        <source>The last value the device refused to take, with its stream ID.</source>
        <translation>The last value the device refused to take, with its stream ID.</translation>
    </message>
    <message>
        <source>When the device&apos;s configuration was last backed up in this client.</source>
        <translation>When the device&apos;s configuration was last backed up in this client.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>&lt;stream ID&gt;: &lt;value&gt; (&lt;time&gt;)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;state&gt;: &lt;reason&gt;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The device took every value written in this client.</source>
        <translation>The device took every value written in this client.</translation>
    </message>
    <message>
        <source>Stream ID %1, %2: %3</source>
        <translation>Stream ID %1, %2: %3</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>What differs from the device&apos;s last configuration version: a change made outside this client.</source>
        <translation>What differs from the device&apos;s last configuration version: a change made outside this client.</translation>
    </message>
    <message>
        <source>The device holds its last configuration version.</source>
        <translation>The device holds its last configuration version.</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Replaced</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthView</name>
    <message>
        <source>Not healthy only</source>
        <translation>Not healthy only</translation>
    </message>
    <message>
        <source>Shows only the devices that are not online and transcoding.</source>
        <translation>Shows only the devices that are not online and transcoding.</translation>
    </message>
    <message>
        <source>Filter device health</source>
        <translation>Filter device health</translation>
    </message>
    <message>
        <source>Shows only the devices whose columns contain this text.</source>
        <translation>Shows only the devices whose columns contain this text.</translation>
    </message>
    <message>
        <source>Start Maintenance</source>
        <translation>Start Maintenance</translation>
    </message>
    <message>
        <source>End Maintenance</source>
        <translation>End Maintenance</translation>
    </message>
    <message>
        <source>Puts the selected device in maintenance, where it raises no alerts, or takes it out.</source>
        <translation>Puts the selected device in maintenance, where it raises no alerts, or takes it out.</translation>
    </message>
    <message>
        <source>Device health</source>
        <translation>Device health</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Devices that went down or came back, maintenance and refused writes, the newest first.</source>
        <translation>Devices that went down or came back, maintenance and refused writes, the newest first.</translation>
    </message>
    <message>
        <source>Clear Alerts</source>
        <translation>Clear Alerts</translation>
    </message>
    <message>
        <source>Empties the list of alerts; the events stay in events.jsonl.</source>
        <translation>Empties the list of alerts; the events stay in events.jsonl.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>down: %1</source>
        <translation>down: %1</translation>
    </message>
    <message>
        <source>back online</source>
        <translation>back online</translation>
    </message>
    <message>
        <source>in maintenance</source>
        <translation>in maintenance</translation>
    </message>
    <message>
        <source>out of maintenance</source>
        <translation>out of maintenance</translation>
    </message>
    <message>
        <source>refused a write: %1</source>
        <translation>refused a write: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>&lt;device&gt; (&lt;serial number&gt;)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2: %3</source>
        <comment>&lt;time&gt;  &lt;device&gt;: &lt;what happened&gt;</comment>
        <translation>%1  %2: %3</translation>
    </message>
    <message>
        <source>Alerts (%1)</source>
        <translation>Alerts (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>changed outside this client: %1</source>
        <translation>changed outside this client: %1</translation>
    </message>
    <message>
        <source>no configuration version: %1</source>
        <translation>no configuration version: %1</translation>
    </message>
    <message>
        <source>configuration not read for the drift check: %1</source>
        <translation>configuration not read for the drift check: %1</translation>
    </message>
    <message>
        <source>replaced: %1</source>
        <translation>replaced: %1</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::COnlineDeviceModel</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>The address the device answered discovery from.</source>
        <translation>The address the device answered discovery from.</translation>
    </message>
    <message>
        <source>The device&apos;s model, as the device describes itself.</source>
        <translation>The device&apos;s model, as the device describes itself.</translation>
    </message>
    <message>
        <source>The port the client logs in to the device on.</source>
        <translation>The port the client logs in to the device on.</translation>
    </message>
    <message>
        <source>The serial number of the device.</source>
        <translation>The serial number of the device.</translation>
    </message>
    <message>
        <source>Yes when the client manages the device already (same address and port, or same serial number).</source>
        <translation>Yes when the client manages the device already (same address and port, or same serial number).</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CProfileEditDlg</name>
    <message>
        <source>New Profile</source>
        <translation>New Profile</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Edit Profile</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name of the profile</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Value of %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Other value</translation>
    </message>
    <message>
        <source>Other value of %1</source>
        <translation>Other value of %1</translation>
    </message>
    <message>
        <source>Nearest offered</source>
        <translation>Nearest offered</translation>
    </message>
    <message>
        <source>Nearest offered for %1</source>
        <translation>Nearest offered for %1</translation>
    </message>
    <message>
        <source>On a device that does not offer the value, the nearest value it offers is taken instead of leaving the stream ID unsupported.</source>
        <translation>On a device that does not offer the value, the nearest value it offers is taken instead of leaving the stream ID unsupported.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saves the profile.</source>
        <translation>Saves the profile.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Closes the window; nothing is saved.</source>
        <translation>Closes the window; nothing is saved.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Opens the guide at &quot;%1&quot; (F1).</translation>
    </message>
    <message>
        <source>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</source>
        <translation>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>A profile named &quot;%1&quot; exists already.</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>The profile could not be saved: %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Stream type</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CRestorePreviewDlg</name>
    <message>
        <source>Restore Preview</source>
        <translation>Restore Preview</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) without a source in the backup that the device does not have will be skipped.</source>
        <translation>
            <numerusform>%n stream ID without a source in the backup that the device does not have will be skipped.</numerusform>
            <numerusform>%n stream IDs without a source in the backup that the device does not have will be skipped.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Leave alone</source>
        <translation>Leave alone</translation>
    </message>
    <message>
        <source>No source in the backup and no such stream ID on the device</source>
        <translation>No source in the backup and no such stream ID on the device</translation>
    </message>
    <message>
        <source>No source in the backup: only the parameters, the device keeps its source</source>
        <translation>No source in the backup: only the parameters, the device keeps its source</translation>
    </message>
    <message>
        <source>No camera supplies the credentials</source>
        <translation>No camera supplies the credentials</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Restore onto %1: %2, %3, %4. Stream IDs on the device that the backup does not hold are not touched.</source>
        <comment>&lt;device&gt;: &lt;created&gt;, &lt;changed&gt;, &lt;left alone&gt;</comment>
        <translation>Restore onto %1: %2, %3, %4. Stream IDs on the device that the backup does not hold are not touched.</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) will be created</source>
        <translation>
            <numerusform>%n stream ID will be created</numerusform>
            <numerusform>%n stream IDs will be created</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>stream IDs</comment>
        <translation>
            <numerusform>%n changed</numerusform>
            <numerusform>%n changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone</source>
        <comment>stream IDs</comment>
        <translation>
            <numerusform>%n left alone</numerusform>
            <numerusform>%n left alone</numerusform>
        </translation>
    </message>
    <message>
        <source>What the restore does per stream ID</source>
        <translation>What the restore does per stream ID</translation>
    </message>
    <message>
        <source>What the restore does with the stream ID: create it, change it, leave it alone or skip it.</source>
        <translation>What the restore does with the stream ID: create it, change it, leave it alone or skip it.</translation>
    </message>
    <message>
        <source>The stream ID that the device and the main view know the stream by.</source>
        <translation>The stream ID by which the device and the main view know the stream.</translation>
    </message>
    <message>
        <source>The camera the stream comes from, as the backup names it.</source>
        <translation>The camera the stream comes from, as the backup names it.</translation>
    </message>
    <message>
        <source>Why a stream ID is only partly restored or skipped.</source>
        <translation>Why a stream ID is only partly restored or skipped.</translation>
    </message>
    <message>
        <source>Writes the backup&apos;s stream IDs to the device as listed.</source>
        <translation>Writes the backup&apos;s stream IDs to the device as listed.</translation>
    </message>
    <message>
        <source>Closes the preview; nothing is written.</source>
        <translation>Closes the preview; nothing is written.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Opens the guide at &quot;%1&quot; (F1).</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTableRowsCopy</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderAdvancedCfg</name>
    <message>
        <source>Transcoder Advanced Config</source>
        <translation>Advanced Transcoder Settings</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>The I-frame interval must be between 1 and 400.</translation>
    </message>
    <message>
        <source>Keeps these values for the next save of the stream.</source>
        <translation>Keeps these values for the next save of the stream.</translation>
    </message>
    <message>
        <source>Closes the dialog; the values stay as they were.</source>
        <translation>Closes the dialog; the values stay as they were.</translation>
    </message>
    <message>
        <source>How much work the device puts into encoding: a higher complexity gives a better picture at the same bitrate.</source>
        <translation>How much work the device puts into encoding: a higher complexity gives a better picture at the same bitrate.</translation>
    </message>
    <message>
        <source>The encoding complexity applies to the video encode type STD_H264 only; the stream keeps its complexity.</source>
        <translation>The encoding complexity applies to the video encoding STD_H264 only; the stream keeps its complexity.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgBackup</name>
    <message>
        <source>Back up...</source>
        <translation>Back up...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restore...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Transcoder backups (*.json)</source>
        <translation>Transcoder backups (*.json)</translation>
    </message>
    <message>
        <source>Back up the stream configuration</source>
        <translation>Back up the stream configuration</translation>
    </message>
    <message>
        <source>Passphrase that encrypts the camera credentials
(leave empty to leave them out of the backup):</source>
        <translation>Passphrase that encrypts the camera credentials
(leave empty to leave them out of the backup):</translation>
    </message>
    <message>
        <source>Restore a stream configuration</source>
        <translation>Restore a stream configuration</translation>
    </message>
    <message>
        <source>Passphrase of the backup
(leave empty if it was made without one; the credentials then come from the cameras):</source>
        <translation>Passphrase of the backup
(leave empty if it was made without one; the credentials then come from the cameras):</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>The backup failed.</translation>
    </message>
    <message>
        <source>Restoring failed!</source>
        <translation>Restoring failed.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>Saves the stream IDs, sources and parameters of this transcoder to a file.</source>
        <translation>Saves the stream IDs, sources and parameters of this transcoder to a file.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Writes the stream IDs, sources and parameters of a backup file to this transcoder, after a preview.</source>
        <translation>Writes the stream IDs, sources and parameters of a backup file to this transcoder, after a preview.</translation>
    </message>
    <message>
        <source>Enter the passphrase again:</source>
        <translation>Enter the passphrase again:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The two passphrases do not match. Enter the passphrase again, twice the same.</source>
        <translation>The two passphrases do not match. Enter the passphrase again, the same one twice.</translation>
    </message>
    <message numerus="yes">
        <source>Backup of %n stream ID(s) saved to %1.</source>
        <translation>
            <numerusform>Backup of %n stream ID saved to %1.</numerusform>
            <numerusform>Backup of %n stream IDs saved to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>&lt;source name&gt; (&lt;stream ID&gt;)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;stream&gt;: &lt;what the restore did&gt;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>&lt;what failed&gt; &lt;why&gt;</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgDrift</name>
    <message>
        <source>Changes made outside this client</source>
        <translation>Changes made outside this client</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Version -&gt; Device</source>
        <comment>value kept -&gt; value found</comment>
        <translation>Version -&gt; Device</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Accept the changes</source>
        <translation>Accept the changes</translation>
    </message>
    <message>
        <source>Keeps what the transcoder holds now as its new version.</source>
        <translation>Keeps what the transcoder holds now as its new version.</translation>
    </message>
    <message>
        <source>Put back...</source>
        <translation>Put back...</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Put back</translation>
    </message>
    <message>
        <source>Restores the last version onto the transcoder, after a preview.</source>
        <translation>Restores the last version onto the transcoder, after a preview.</translation>
    </message>
    <message numerus="yes">
        <source>This transcoder was changed outside this client: %n difference(s) from version %1.</source>
        <translation>
            <numerusform>This transcoder was changed outside this client: %n difference from version %1.</numerusform>
            <numerusform>This transcoder was changed outside this client: %n differences from version %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>added on the device</source>
        <translation>added on the device</translation>
    </message>
    <message>
        <source>removed from the device</source>
        <translation>removed from the device</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <comment>value kept -&gt; value found</comment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (vorlan-transcoder-config diff lists them all)</source>
        <translation>
            <numerusform>... and %n more (vorlan-transcoder-config diff lists them all)</numerusform>
            <numerusform>... and %n more (vorlan-transcoder-config diff lists them all)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgFrame</name>
    <message>
        <source>Transcoder Configuration</source>
        <translation>Transcoder Configuration</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Take Over</translation>
    </message>
    <message>
        <source>The selected &quot;not managed&quot; stream IDs become managed here.</source>
        <translation>The selected &quot;not managed&quot; stream IDs become managed here.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>The operation failed.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Transcoder does not support Channel-Zero.</source>
        <translation>The transcoder does not support channel zero.</translation>
    </message>
    <message>
        <source>Importing failed.</source>
        <translation>Importing failed.</translation>
    </message>
    <message numerus="yes">
        <source>The device holds %n stream ID(s) that are not managed here; they are shown as &quot;not managed&quot; and can be removed or taken over.</source>
        <translation>
            <numerusform>The device holds %n stream ID that is not managed here; it is shown as &quot;not managed&quot; and can be removed or taken over.</numerusform>
            <numerusform>The device holds %n stream IDs that are not managed here; they are shown as &quot;not managed&quot; and can be removed or taken over.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost and its stream IDs could not be read back: stream IDs it may have made are shown as &quot;not managed&quot; after its next login.</source>
        <translation>The device&apos;s answer was lost and its stream IDs could not be read back: stream IDs it may have made are shown as &quot;not managed&quot; after its next login.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Saved. The change takes effect after reconnecting.</translation>
    </message>
    <message>
        <source>%1: skipped, it has a stream ID on this device already.</source>
        <translation>%1: skipped, it has a stream ID on this device already.</translation>
    </message>
    <message>
        <source>Taking over failed.</source>
        <translation>Taking over failed.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream ID?</source>
        <translation>Are you sure you want to delete the selected stream IDs?</translation>
    </message>
    <message>
        <source>Deleting failed!</source>
        <translation>Deleting failed.</translation>
    </message>
    <message>
        <source>Please Select Stream Server.</source>
        <translation>Please select a stream media server.</translation>
    </message>
    <message>
        <source>Saving failed!</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost; read again, it holds the saved values.</source>
        <translation>The device&apos;s answer was lost; read again, it holds the saved values.</translation>
    </message>
    <message>
        <source>The device took only part of it; the table shows what it holds.</source>
        <translation>The device took only part of it; the table shows what it holds.</translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost and it could not be read again: what it holds is not known.</source>
        <translation>The device&apos;s answer was lost and it could not be read again: what it holds is not known.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>Max Bitrate</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frame Rate</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Format Type</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Video Encoding</translation>
    </message>
    <message>
        <source>Copy Stream IDs</source>
        <translation>Copy Stream IDs</translation>
    </message>
    <message>
        <source>Ranges:[%1~%2]</source>
        <translation>Range: %1 to %2</translation>
    </message>
    <message>
        <source>Transcoder Stream(%1)</source>
        <translation>Transcoder Streams (%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;stream or camera&gt;: &lt;what failed&gt;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>&lt;stream or camera&gt;: &lt;what failed&gt; &lt;why&gt;</comment>
        <translation>%1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>&lt;cameras&gt; and &lt;count&gt; more</comment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <comment>&lt;cameras&gt;: skipped. &lt;why&gt;</comment>
        <translation>%1: skipped. %2</translation>
    </message>
    <message>
        <source>%1 imported, %2 skipped.</source>
        <translation>%1 imported, %2 skipped.</translation>
    </message>
    <message>
        <source>%1 imported, %2 skipped, %3 failed.</source>
        <translation>%1 imported, %2 skipped, %3 failed.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>&lt;the device&apos;s error&gt; &lt;more about it&gt;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The device does not say which one; the values written: %1.</source>
        <translation>The device does not say which one; the values written: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>&lt;field&gt;: &lt;value&gt; is outside what the device offers</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;field&gt;: &lt;value&gt;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>Video Encoding Complexity</translation>
    </message>
    <message>
        <source>%1 is not offered at %2: the nearest, %3, is chosen.</source>
        <comment>&lt;bitrate before&gt; ... &lt;resolution&gt; ... &lt;bitrate chosen&gt;</comment>
        <translation>%1 is not offered at %2: the nearest, %3, is chosen.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgSaveProfile</name>
    <message>
        <source>Save as profile...</source>
        <translation>Save as profile...</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Save as profile</translation>
    </message>
    <message>
        <source>Saves the parameters of the current stream ID as a profile, to apply them to many transcoders at once.</source>
        <translation>Saves the parameters of the current stream ID as a profile, to apply them to many transcoders at once.</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Name of the profile:</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name of the profile</translation>
    </message>
    <message>
        <source>The current stream ID has no parameters read from the device.</source>
        <translation>The current stream ID has no parameters read from the device.</translation>
    </message>
    <message>
        <source>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</source>
        <translation>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>A profile named &quot;%1&quot; exists already.</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>The profile could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceMgrFrame</name>
    <message>
        <source>Transcoder Device</source>
        <translation>Transcoder Device</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Management device (%1)</source>
        <translation>Managed Devices (%1)</translation>
    </message>
    <message>
        <source>The device database could not be written (%1). Recent changes may not be kept; see vorlan.log.</source>
        <translation>The device database could not be written (%1). Recent changes may not be kept; see vorlan.log.</translation>
    </message>
    <message>
        <source>The device database is locked by another program. Changes are kept and written as soon as it is free.</source>
        <translation>The device database is locked by another program. Changes are kept and written as soon as it is free.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP Address/Domain</translation>
    </message>
    <message>
        <source>IP Region</source>
        <translation>IP Address Range</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>The maximum number of devices has been reached.</translation>
    </message>
    <message>
        <source>%1 was not deleted: its backup could not be written (%2). Its stream IDs stay on the device.</source>
        <translation>%1 was not deleted: its backup could not be written (%2). Its stream IDs stay on the device.</translation>
    </message>
    <message>
        <source>%1 was not deleted: it came online during the delete. Try again.</source>
        <translation>%1 was not deleted: it came online during the delete. Try again.</translation>
    </message>
    <message numerus="yes">
        <source>The stream IDs of %n deleted device(s) were backed up to:</source>
        <translation>
            <numerusform>The stream IDs of %n deleted device were backed up to:</numerusform>
            <numerusform>The stream IDs of %n deleted devices were backed up to:</numerusform>
        </translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Device is not Online</source>
        <translation>The device is not online.</translation>
    </message>
    <message>
        <source>Online device (%1)</source>
        <translation>Online Devices (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to add all online devices?</source>
        <translation>Are you sure you want to add all online devices?</translation>
    </message>
    <message>
        <source>Add Encode Servers</source>
        <translation>Add Encoding Devices</translation>
    </message>
    <message>
        <source>No reason was given.</source>
        <translation>No reason was given.</translation>
    </message>
    <message>
        <source>The device %1 could not be added: %2</source>
        <translation>The device %1 could not be added: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) could not be added:</source>
        <translation>
            <numerusform>%n device could not be added:</numerusform>
            <numerusform>%n devices could not be added:</numerusform>
        </translation>
    </message>
    <message>
        <source>No device was added: the IP region holds %1 addresses, but %2 of at most %3 devices are managed already, so only %4 more can be added.</source>
        <translation>No device was added: the IP region holds %1 addresses, but %2 of at most %3 devices are managed already, so only %4 more can be added.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 was not deleted: %2</source>
        <translation>%1 was not deleted: %2</translation>
    </message>
    <message>
        <source>The device %1 could not be changed: %2</source>
        <translation>The device %1 could not be changed: %2</translation>
    </message>
    <message>
        <source>Could not log in to the device %1: %2</source>
        <translation>Could not log in to the device %1: %2</translation>
    </message>
    <message>
        <source>Work Mode is not match.Please entry to remote config to change work mode.</source>
        <translation>The work mode does not match. Please use the remote configuration to change the work mode.</translation>
    </message>
    <message>
        <source>The compression capabilities of the device %1 could not be read: %2</source>
        <translation>The compression capabilities of the device %1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Stream Source: %1</source>
        <translation>Stream Source: %1</translation>
    </message>
    <message>
        <source>Resolution: %1</source>
        <translation>Resolution: %1</translation>
    </message>
    <message>
        <source>BitRate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Format Type: %1</source>
        <translation>Format Type: %1</translation>
    </message>
    <message>
        <source>Video Encode type: %1</source>
        <translation>Video Encoding: %1</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>The managed devices: add, change, remove and configure them.</source>
        <translation>The managed devices: add, change, remove and configure them.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Every device&apos;s state with its reason, and the alerts.</source>
        <translation>Every device&apos;s state with its reason, and the alerts.</translation>
    </message>
    <message>
        <source>Health (%1)</source>
        <translation>Health (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Could not log in to %n device(s):</source>
        <translation>
            <numerusform>Could not log in to %n device:</numerusform>
            <numerusform>Could not log in to %n devices:</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the device &quot;%1&quot;? Its stream IDs are removed from the device too (a backup of them is written first).</source>
        <translation>Delete the device &quot;%1&quot;? Its stream IDs are removed from the device too (a backup of them is written first).</translation>
    </message>
    <message>
        <source>Delete the device &quot;%1&quot;? It is offline: its stream IDs stay on the device.</source>
        <translation>Delete the device &quot;%1&quot;? It is offline: its stream IDs stay on the device.</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? Their stream IDs are removed from the devices too (a backup of each is written first):</source>
        <translation>
            <numerusform>Delete %n device? Its stream IDs are removed from it too (a backup is written first):</numerusform>
            <numerusform>Delete these %n devices? Their stream IDs are removed from the devices too (a backup of each is written first):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? They are offline: their stream IDs stay on the devices.</source>
        <translation>
            <numerusform>Delete %n device? It is offline: its stream IDs stay on it.</numerusform>
            <numerusform>Delete these %n devices? They are offline: their stream IDs stay on the devices.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? The stream IDs of the %1 online are removed from them too (a backup of each is written first); the offline ones keep theirs:</source>
        <translation>
            <numerusform>Delete these %n devices? The stream IDs of the %1 online are removed from them too (a backup of each is written first); the offline ones keep theirs:</numerusform>
            <numerusform>Delete these %n devices? The stream IDs of the %1 online are removed from them too (a backup of each is written first); the offline ones keep theirs:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceMgrModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Net State</source>
        <translation>Network Status</translation>
    </message>
    <message>
        <source>The name of the device in the client.</source>
        <translation>The name of the device in the client.</translation>
    </message>
    <message>
        <source>The address the client logs in to; for a device reached through an IP server, the address it answered from.</source>
        <translation>The address the client logs in to; for a device reached through an IP server, the address it answered from.</translation>
    </message>
    <message>
        <source>The serial number the device reported.</source>
        <translation>The serial number the device reported.</translation>
    </message>
    <message>
        <source>Whether the client is logged in to the device; the tool tip of an offline device says why.</source>
        <translation>Whether the client is logged in to the device; the tool tip of an offline device says why.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceModel</name>
    <message>
        <source>The device at this address reports serial number %1 instead of %2. Its stored stream IDs are kept; Modify accepts the new serial number.</source>
        <translation>The device at this address reports serial number %1 instead of %2. Its stored stream IDs are kept; Modify accepts the new serial number.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderStreamCopyTo</name>
    <message>
        <source>Copy to...</source>
        <translation>Copy to...</translation>
    </message>
    <message>
        <source>Copy %1 Stream Parameter To Other Parameter</source>
        <translation>Copy the Parameters of %1 to Other Streams</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>The next save also writes the parameters to the checked stream IDs.</source>
        <translation>The next save also writes the parameters to the checked stream IDs.</translation>
    </message>
    <message>
        <source>Closes the dialog; the stream IDs chosen before stay chosen.</source>
        <translation>Closes the dialog; the stream IDs chosen before stay chosen.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderStreamIDInfoMgrModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>not managed</source>
        <translation>not managed</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>BitRate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Format Type</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Video Encoding</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>The camera the stream comes from; the stream ID itself for a stream ID not managed here.</source>
        <translation>The camera the stream comes from; for a stream ID not managed here, the stream ID itself.</translation>
    </message>
    <message>
        <source>The stream ID that the device and the main view know the stream by.</source>
        <translation>The stream ID by which the device and the main view know the stream.</translation>
    </message>
    <message>
        <source>The number of this stream among the stream IDs of the same camera on this device, from 1.</source>
        <translation>The number of this stream among the stream IDs of the same camera on this device, counted from 1.</translation>
    </message>
    <message>
        <source>The resolution the device transcodes the stream to.</source>
        <translation>The resolution the device transcodes the stream to.</translation>
    </message>
    <message>
        <source>The maximum bitrate of the transcoded stream.</source>
        <translation>The maximum bitrate of the transcoded stream.</translation>
    </message>
    <message>
        <source>The container format of the transcoded stream.</source>
        <translation>The container format of the transcoded stream.</translation>
    </message>
    <message>
        <source>The video codec of the transcoded stream.</source>
        <translation>The video codec of the transcoded stream.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DialogHelp</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Opens the guide at &quot;%1&quot; (F1).</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DialogLayout</name>
    <message>
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DscoRequest</name>
    <message>
        <source>The device does not answer discovery now; nothing can be sent to it.</source>
        <translation>The device does not answer discovery now; nothing can be sent to it.</translation>
    </message>
    <message>
        <source>Sent to %1, port %2: where this device last answered.</source>
        <translation>Sent to %1, port %2: where this device last answered.</translation>
    </message>
    <message>
        <source>The discovery library gave no reason.</source>
        <translation>The discovery library gave no reason.</translation>
    </message>
    <message>
        <source>Discovery is not running, so the device cannot be reached.</source>
        <translation>Discovery is not running, so the device cannot be reached.</translation>
    </message>
    <message>
        <source>The request was not valid: a value is empty or too long.</source>
        <translation>The request was not valid: a value is empty or too long.</translation>
    </message>
    <message>
        <source>The device is no longer among the devices found on the network.</source>
        <translation>The device is no longer among the devices found on the network.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>The device did not answer in time.</translation>
    </message>
    <message>
        <source>The request could not be sent over the network.</source>
        <translation>The request could not be sent over the network.</translation>
    </message>
    <message>
        <source>The device refused the security code.</source>
        <translation>The device refused the security code.</translation>
    </message>
    <message>
        <source>The device refused the password.</source>
        <translation>The device refused the password.</translation>
    </message>
    <message>
        <source>The device&apos;s answer did not match the request. Please try again.</source>
        <translation>The device&apos;s answer did not match the request. Please try again.</translation>
    </message>
    <message>
        <source>The device refused the new values (address, subnet mask, gateway or port).</source>
        <translation>The device refused the new values (address, subnet mask, gateway or port).</translation>
    </message>
    <message>
        <source>The device is locked after too many wrong passwords or security codes. Please try again in a minute.</source>
        <translation>The device is locked after too many wrong passwords or security codes. Please try again in a minute.</translation>
    </message>
    <message>
        <source>The discovery library reported error %1.</source>
        <translation>The discovery library reported error %1.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::ParamCapabilityCheck</name>
    <message>
        <source>Format Type</source>
        <translation>Format Type</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Video Encoding</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>Stream Type</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>Bitrate Type</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>Frame Type</translation>
    </message>
    <message>
        <source>Audio Encode Type</source>
        <translation>Audio Encoding</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>Video Encoding Complexity</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>Max Bitrate</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frame Rate</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I-Frame Interval</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::ParamValueTables</name>
    <message>
        <source>No Format</source>
        <translation>No Format</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>MCAST</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source>RTP Over HTTP </source>
        <translation>RTP over HTTP</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; Audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Above Normal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Below Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Full Frame</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
</context>
<context>
    <name>VorlanClient</name>
    <message>
        <source>No folder for the user&apos;s data.</source>
        <translation>No folder for the user&apos;s data.</translation>
    </message>
    <message>
        <source>The data directory %1 cannot be made.</source>
        <translation>The data directory %1 cannot be made.</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CClientSession</name>
    <message>
        <source>data: %1</source>
        <translation>data: %1</translation>
    </message>
    <message>
        <source>data: %1 (%2 areas, %3 cameras, %4 stream media servers, permissions %5)</source>
        <translation>data: %1 (%2 areas, %3 cameras, %4 stream media servers, permissions %5)</translation>
    </message>
    <message>
        <source>all</source>
        <translation>all</translation>
    </message>
    <message>
        <source>restricted</source>
        <translation>restricted</translation>
    </message>
    <message>
        <source>devices online: %1 of %2</source>
        <translation>devices online: %1 of %2</translation>
    </message>
    <message>
        <source>devices online: %1 of %2 (gave up waiting)</source>
        <translation>devices online: %1 of %2 (gave up waiting)</translation>
    </message>
    <message>
        <source>screenshot: %1 (%2x%3)</source>
        <translation>screenshot: %1 (%2x%3)</translation>
    </message>
    <message>
        <source>screenshot: cannot write %1</source>
        <translation>screenshot: cannot write %1</translation>
    </message>
    <message>
        <source>screenshot: the page has no Health tab</source>
        <translation>screenshot: the page has no Health tab</translation>
    </message>
    <message>
        <source>health screenshot: %1 (%2x%3)</source>
        <translation>health screenshot: %1 (%2x%3)</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CConfigDialogDriver</name>
    <message>
        <source>no device named %1 in the page&apos;s list</source>
        <translation>no device named %1 in the page&apos;s list</translation>
    </message>
    <message>
        <source>the Transcoder Config button cannot be clicked for %1</source>
        <translation>the Transcoder Config button cannot be clicked for %1</translation>
    </message>
    <message>
        <source>opening the configuration of %1</source>
        <translation>opening the configuration of %1</translation>
    </message>
    <message>
        <source>gave up waiting after %1 ms</source>
        <translation>gave up waiting after %1 ms</translation>
    </message>
    <message>
        <source>the client asks: %1</source>
        <translation>the client asks: %1</translation>
    </message>
    <message>
        <source>the configuration dialog closed</source>
        <translation>the configuration dialog closed</translation>
    </message>
    <message>
        <source>the configuration dialog did not open</source>
        <translation>the configuration dialog did not open</translation>
    </message>
    <message>
        <source>notice on screen: %1</source>
        <translation>notice on screen: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the part of the run, then what it does</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CConfigScreenshot</name>
    <message>
        <source>config screenshot</source>
        <translation>config screenshot</translation>
    </message>
    <message>
        <source>the dialog shows no camera tree</source>
        <translation>the dialog shows no camera tree</translation>
    </message>
    <message>
        <source>the client has no encode group with cameras</source>
        <translation>the client has no encode group with cameras</translation>
    </message>
    <message>
        <source>importing the encode group %1 (%2 cameras)</source>
        <translation>importing the encode group %1 (%2 cameras)</translation>
    </message>
    <message>
        <source>the dialog has no Import Select button</source>
        <translation>the dialog has no Import Select button</translation>
    </message>
    <message>
        <source>%1 stream IDs, selecting the first</source>
        <translation>%1 stream IDs, selecting the first</translation>
    </message>
    <message>
        <source>the parameters of the selected stream ID are not shown</source>
        <translation>the parameters of the selected stream ID are not shown</translation>
    </message>
    <message>
        <source>%1 (%2x%3)</source>
        <translation>%1 (%2x%3)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CDialogOpener</name>
    <message>
        <source>open dialog: no page</source>
        <translation>open dialog: no page</translation>
    </message>
    <message>
        <source>open dialog: no device named %1 in the page&apos;s list</source>
        <translation>open dialog: no device named %1 in the page&apos;s list</translation>
    </message>
    <message>
        <source>dialog open: %1</source>
        <translation>dialog open: %1</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CFleetScreenshot</name>
    <message>
        <source>the page&apos;s Apply Profile button cannot be clicked</source>
        <translation>the page&apos;s Apply Profile button cannot be clicked</translation>
    </message>
    <message>
        <source>gave up waiting after %1 ms</source>
        <translation>gave up waiting after %1 ms</translation>
    </message>
    <message>
        <source>the window offers no profile to preview</source>
        <translation>the window offers no profile to preview</translation>
    </message>
    <message>
        <source>fleet screenshot: previewing %1</source>
        <translation>fleet screenshot: previewing %1</translation>
    </message>
    <message>
        <source>the window closed</source>
        <translation>the window closed</translation>
    </message>
    <message>
        <source>fleet screenshot: %1</source>
        <translation>fleet screenshot: %1</translation>
    </message>
    <message>
        <source>fleet screenshot: %1 (%2x%3)</source>
        <translation>fleet screenshot: %1 (%2x%3)</translation>
    </message>
    <message>
        <source>fleet screenshot: cannot write %1</source>
        <translation>fleet screenshot: cannot write %1</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CMainWindow</name>
    <message>
        <source>Vorlan Client - Device Management</source>
        <translation>Vorlan Client - Device Management</translation>
    </message>
    <message>
        <source>The transcoder device page is not available: the plug-in has not built it.</source>
        <translation>The transcoder device page is not available: the plug-in has not built it.</translation>
    </message>
    <message>
        <source>Transcoder Device</source>
        <translation>Transcoder Device</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>The areas of device management; select one to show it.</source>
        <translation>The areas of device management; select one to show it.</translation>
    </message>
    <message>
        <source>Device management</source>
        <translation>Device management</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CRestorePreviewScreenshot</name>
    <message>
        <source>restore preview screenshot</source>
        <translation>restore preview screenshot</translation>
    </message>
    <message>
        <source>the device holds %1 stream IDs, at least two are needed</source>
        <translation>the device holds %1 stream IDs, at least two are needed</translation>
    </message>
    <message>
        <source>no folder for the backup: %1</source>
        <translation>no folder for the backup: %1</translation>
    </message>
    <message>
        <source>backing up %1 stream IDs</source>
        <translation>backing up %1 stream IDs</translation>
    </message>
    <message>
        <source>the backup was not written</source>
        <translation>the backup was not written</translation>
    </message>
    <message>
        <source>the resolution of the first stream ID cannot be changed</source>
        <translation>the resolution of the first stream ID cannot be changed</translation>
    </message>
    <message>
        <source>saving the first stream ID with the resolution %1</source>
        <translation>saving the first stream ID with the resolution %1</translation>
    </message>
    <message>
        <source>removing the last stream ID</source>
        <translation>removing the last stream ID</translation>
    </message>
    <message>
        <source>the last stream ID was not removed (%1 stream IDs)</source>
        <translation>the last stream ID was not removed (%1 stream IDs)</translation>
    </message>
    <message>
        <source>restoring the backup</source>
        <translation>restoring the backup</translation>
    </message>
    <message>
        <source>the dialog&apos;s button %1 cannot be clicked</source>
        <translation>the dialog&apos;s button %1 cannot be clicked</translation>
    </message>
    <message>
        <source>%1 (%2x%3)</source>
        <translation>%1 (%2x%3)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CBaseDialogWithBottom</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CChaseDialog</name>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CFilterLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CInformationDlg</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::details::CDialogTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 holds no transcoder database</source>
        <translation>%1 holds no transcoder database</translation>
    </message>
    <message>
        <source>the plug-in offers no backup</source>
        <translation>the plug-in offers no backup</translation>
    </message>
</context>
</TS>
