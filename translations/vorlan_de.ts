<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAddTranscoderDialog</name>
    <message>
        <source>Nick Name:</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP-Adresse/Domänenname:</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>End-IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Seriennummer des Geräts:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Gruppe mit dem Gerätenamen anlegen</translation>
    </message>
    <message>
        <source>New group by device name.</source>
        <translation>Gruppe mit dem Gerätenamen anlegen.</translation>
    </message>
    <message>
        <source>Add mode:</source>
        <translation>Art des Hinzufügens:</translation>
    </message>
    <message>
        <source>IP/Domain Name</source>
        <translation>IP-Adresse/Domänenname</translation>
    </message>
    <message>
        <source>IP Region</source>
        <translation>IP-Adressbereich</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-Server</translation>
    </message>
    <message>
        <source>Adds one device by its IP address or domain name.</source>
        <translation>Fügt ein Gerät über seine IP-Adresse oder seinen Domänennamen hinzu.</translation>
    </message>
    <message>
        <source>Adds a device for every address from the start address to the end address (same first three numbers).</source>
        <translation>Fügt für jede Adresse von der Start- bis zur Endadresse ein Gerät hinzu (gleiche erste drei Zahlen).</translation>
    </message>
    <message>
        <source>Adds a device that is reached through an IP server, by its name or serial number.</source>
        <translation>Fügt ein Gerät hinzu, das über einen IP-Server erreicht wird, anhand seines Namens oder seiner Seriennummer.</translation>
    </message>
</context>
<context>
    <name>CBackupFile</name>
    <message>
        <source>%1 is a symbolic link: a backup is never written through a link, choose another file name</source>
        <translation>%1 ist ein symbolischer Link: eine Sicherung wird nie über einen Link geschrieben, wählen Sie einen anderen Dateinamen</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot write %1: the written file does not hold the whole backup</source>
        <translation>%1 kann nicht geschrieben werden: die geschriebene Datei enthält nicht die ganze Sicherung</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than a backup can be (%2 bytes)</source>
        <translation>%1 ist größer, als eine Sicherung sein kann (%2 Byte)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a stream ID the device takes (1 to %1 characters of 0-9, a-z and A-Z)</source>
        <translation>keine Stream-ID, die das Gerät annimmt (1 bis %1 Zeichen aus 0-9, a-z und A-Z)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>holds a control or text-direction character (a NUL, a line break, an escape, a direction override)</source>
        <translation>enthält ein Steuer- oder Textrichtungszeichen (NUL, Zeilenumbruch, Escape, Richtungsumkehr)</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Byte</translation>
    </message>
    <message>
        <source>holds a character that is not an 8-bit device character</source>
        <translation>enthält ein Zeichen, das kein 8-Bit-Gerätezeichen ist</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>keine Liste</translation>
    </message>
    <message>
        <source>not hexadecimal bytes</source>
        <translation>keine hexadezimalen Bytes</translation>
    </message>
    <message>
        <source>runs past the end of the %1-byte record</source>
        <translation>reicht über das Ende des %1-Byte-Datensatzes hinaus</translation>
    </message>
    <message>
        <source>covers a credential field</source>
        <translation>überdeckt ein Feld der Zugangsdaten</translation>
    </message>
    <message>
        <source>larger than a backup can be (%1 bytes)</source>
        <translation>größer, als eine Sicherung sein kann (%1 Byte)</translation>
    </message>
    <message>
        <source>not a transcoder backup: the file is cut short or is not JSON (%1 at byte %2)</source>
        <translation>keine Transcoder-Sicherung: die Datei ist abgeschnitten oder kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a transcoder backup (expected &quot;%1&quot;)</source>
        <translation>keine Transcoder-Sicherung (erwartet: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 is not known to this program (it reads version %2)</source>
        <translation>Version %1 ist diesem Programm unbekannt (es liest Version %2)</translation>
    </message>
    <message>
        <source>unknown cipher or key derivation (expected AES-256-GCM, scrypt)</source>
        <translation>unbekannte Verschlüsselung oder Schlüsselableitung (erwartet: AES-256-GCM, scrypt)</translation>
    </message>
    <message>
        <source>not a power of two</source>
        <translation>keine Zweierpotenz</translation>
    </message>
    <message>
        <source>the scrypt cost (n %1, r %2, p %3) needs %4 MiB and %5 blocks of work; this program accepts at most %6 MiB and %7 blocks</source>
        <translation>der scrypt-Aufwand (n %1, r %2, p %3) braucht %4 MiB und %5 Arbeitsblöcke; dieses Programm nimmt höchstens %6 MiB und %7 Blöcke an</translation>
    </message>
    <message>
        <source>missing or not Base64</source>
        <translation>fehlt oder ist kein Base64</translation>
    </message>
    <message>
        <source>the camera credentials are encrypted: give the backup&apos;s passphrase</source>
        <translation>die Zugangsdaten der Kameras sind verschlüsselt: geben Sie die Passphrase der Sicherung an</translation>
    </message>
    <message>
        <source>the key cannot be derived with this cost</source>
        <translation>der Schlüssel kann mit diesem Aufwand nicht abgeleitet werden</translation>
    </message>
    <message>
        <source>wrong passphrase: it does not open this backup&apos;s credentials</source>
        <translation>falsche Passphrase: sie öffnet die Zugangsdaten dieser Sicherung nicht</translation>
    </message>
    <message>
        <source>expected &quot;omitted&quot; or &quot;encrypted&quot;</source>
        <translation>erwartet: &quot;omitted&quot; oder &quot;encrypted&quot;</translation>
    </message>
    <message>
        <source>more than %1 stream IDs</source>
        <translation>mehr als %1 Stream-IDs</translation>
    </message>
    <message>
        <source>appears twice in the backup</source>
        <translation>kommt in der Sicherung zweimal vor</translation>
    </message>
    <message>
        <source>must be %1</source>
        <translation>muss %1 sein</translation>
    </message>
    <message>
        <source>present, but the backup&apos;s credentials are not encrypted</source>
        <translation>vorhanden, aber die Zugangsdaten der Sicherung sind nicht verschlüsselt</translation>
    </message>
    <message>
        <source>cannot be decrypted (wrong passphrase or changed file)</source>
        <translation>kann nicht entschlüsselt werden (falsche Passphrase oder veränderte Datei)</translation>
    </message>
    <message>
        <source>the credentials could not be encrypted</source>
        <translation>die Zugangsdaten konnten nicht verschlüsselt werden</translation>
    </message>
    <message>
        <source>the device call failed: %1</source>
        <translation>der Geräteaufruf ist fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n stream ID(s), no backup was written: %1</source>
        <translation>
            <numerusform>das Gerät hat für %n Stream-ID nicht geantwortet, keine Sicherung wurde geschrieben: %1</numerusform>
            <numerusform>das Gerät hat für %n Stream-IDs nicht geantwortet, keine Sicherung wurde geschrieben: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n of its stream ID(s), nothing was written: %1</source>
        <translation>
            <numerusform>das Gerät hat für %n seiner Stream-IDs nicht geantwortet, nichts wurde geschrieben: %1</numerusform>
            <numerusform>das Gerät hat für %n seiner Stream-IDs nicht geantwortet, nichts wurde geschrieben: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>created</source>
        <translation>angelegt</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>skipped: the backup holds no source for it and the device does not have it</source>
        <translation>übersprungen: die Sicherung enthält keine Quelle dafür und das Gerät hat sie nicht</translation>
    </message>
    <message>
        <source>incomplete: the device took only part of it: %1</source>
        <translation>unvollständig: das Gerät hat nur einen Teil übernommen: %1</translation>
    </message>
    <message>
        <source>unknown: the device&apos;s answer was lost and it could not be read again: %1</source>
        <translation>unbekannt: die Antwort des Geräts ging verloren und konnte nicht erneut gelesen werden: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>no transcoder named &quot;%1&quot; is stored</source>
        <translation>kein Transcoder namens &quot;%1&quot; ist gespeichert</translation>
    </message>
    <message>
        <source>the transcoder &quot;%1&quot; could not be logged in: %2</source>
        <translation>der Transcoder &quot;%1&quot; konnte nicht angemeldet werden: %2</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine rechtzeitige Antwort</translation>
    </message>
    <message numerus="yes">
        <source>the device&apos;s answer was lost for %n stream ID(s) and they could not be read again: what the device holds of them is not known</source>
        <translation>
            <numerusform>die Antwort des Geräts ging für %n Stream-ID verloren und sie konnte nicht erneut gelesen werden: was das Gerät davon enthält, ist unbekannt</numerusform>
            <numerusform>die Antwort des Geräts ging für %n Stream-IDs verloren und sie konnten nicht erneut gelesen werden: was das Gerät davon enthält, ist unbekannt</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <translation>der Sicherungsordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (or is a symbolic link)</source>
        <translation>%1 ist kein Ordner (oder ein symbolischer Link)</translation>
    </message>
    <message>
        <source>no free file name in %1</source>
        <translation>kein freier Dateiname in %1</translation>
    </message>
    <message>
        <source>the serial number of &quot;%1&quot; is not known yet: it was never logged in</source>
        <translation>die Seriennummer von &quot;%1&quot; ist noch nicht bekannt: er wurde nie angemeldet</translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n stream ID(s)</source>
        <translation>
            <numerusform>das Gerät hat für %n Stream-ID nicht geantwortet</numerusform>
            <numerusform>das Gerät hat für %n Stream-IDs nicht geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>the device reported no serial number</source>
        <translation>das Gerät hat keine Seriennummer gemeldet</translation>
    </message>
    <message>
        <source>no version is kept for this device</source>
        <translation>für dieses Gerät ist keine Version gespeichert</translation>
    </message>
    <message>
        <source>version %1 is not kept for this device</source>
        <translation>Version %1 ist für dieses Gerät nicht gespeichert</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) the restore created are on the device, not stored (the device did not answer for them in time): take them over with &quot;Take Over&quot; in the configuration dialog, or restore again</source>
        <translation>
            <numerusform>%n von der Wiederherstellung angelegte Stream-ID ist auf dem Gerät, aber nicht gespeichert (das Gerät hat für sie nicht rechtzeitig geantwortet): Übernehmen Sie sie im Konfigurationsdialog mit „Übernehmen“, oder stellen Sie erneut wieder her</numerusform>
            <numerusform>%n von der Wiederherstellung angelegte Stream-IDs sind auf dem Gerät, aber nicht gespeichert (das Gerät hat für sie nicht rechtzeitig geantwortet): Übernehmen Sie sie im Konfigurationsdialog mit „Übernehmen“, oder stellen Sie erneut wieder her</numerusform>
        </translation>
    </message>
    <message>
        <source>replaced: another device (serial %1) answers at the address of &quot;%2&quot; (serial %3); it is not compared with %2&apos;s versions and none is kept of it (accept --force takes it over as %2)</source>
        <translation>ersetzt: an der Adresse von „%2“ (Seriennummer %3) antwortet ein anderes Gerät (Seriennummer %1); es wird weder mit den Versionen von %2 verglichen noch als Version gespeichert (accept --force übernimmt es als %2)</translation>
    </message>
    <message>
        <source>no version number is left for this device</source>
        <translation>für dieses Gerät ist keine Versionsnummer mehr frei</translation>
    </message>
    <message>
        <source>%1 exists already: a version is never written over another</source>
        <translation>%1 besteht bereits: eine Version wird nie über eine andere geschrieben</translation>
    </message>
</context>
<context>
    <name>CClientOptionsParser</name>
    <message>
        <source>Vorlan client: loads the transcoder device plug-in and shows its management page.
Exit codes: 0 done, 1 bad command line or data file, 2 the plug-in could not start, 3 an asked screenshot was not written, 4 another program uses the data directory (one program uses a data directory at a time).</source>
        <translation>Vorlan-Client: lädt das Plug-in für Transcoder-Geräte und zeigt seine Verwaltungsseite.
Exit-Codes: 0 erledigt, 1 fehlerhafte Befehlszeile oder Datendatei, 2 das Plug-in konnte nicht starten, 3 ein verlangtes Bildschirmfoto wurde nicht geschrieben, 4 ein anderes Programm nutzt das Datenverzeichnis (ein Datenverzeichnis wird nur von einem Programm zugleich genutzt).</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>Ordner mit dem Plug-in (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>JSON file with the client&apos;s cameras, areas, stream media servers and granted permissions.</source>
        <translation>JSON-Datei mit den Kameras, Bereichen, Stream-Media-Servern und erteilten Berechtigungen des Clients.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Close the window by itself after this time.</source>
        <translation>Das Fenster nach dieser Zeit von selbst schließen.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Write a PNG of the window once every stored device is online, then close.</source>
        <translation>Ein PNG des Fensters schreiben, sobald jedes gespeicherte Gerät online ist, dann schließen.</translation>
    </message>
    <message>
        <source>Once the devices are online (and after --screenshot), open the configuration dialog of the --config-device, import the cameras of the first encode group, select the first stream ID and write a PNG of the dialog; then close, or go on with --screenshot-restore-preview (exit status 3 when no picture was written).</source>
        <translation>Sobald die Geräte online sind (und nach --screenshot), den Konfigurationsdialog des --config-device öffnen, die Kameras der ersten Encodergruppe importieren, die erste Stream-ID auswählen und ein PNG des Dialogs schreiben; dann schließen oder mit --screenshot-restore-preview weitermachen (Exit-Status 3, wenn kein Bild geschrieben wurde).</translation>
    </message>
    <message>
        <source>After --screenshot-config (or in its place), open the configuration dialog of the --config-device again, back the device up with &quot;Back up...&quot;, save the first stream ID with another resolution, remove the last one, start &quot;Restore...&quot; from the backup and write a PNG of the restore preview; the preview is cancelled, nothing is restored (exit status 3 when no picture was written). The device needs two stream IDs.</source>
        <translation>Nach --screenshot-config (oder an seiner Stelle) den Konfigurationsdialog des --config-device erneut öffnen, das Gerät mit &quot;Sichern...&quot; sichern, die erste Stream-ID mit einer anderen Auflösung speichern, die letzte entfernen, &quot;Wiederherstellen...&quot; aus der Sicherung starten und ein PNG der Wiederherstellungsvorschau schreiben; die Vorschau wird abgebrochen, nichts wird wiederhergestellt (Exit-Status 3, wenn kein Bild geschrieben wurde). Das Gerät braucht zwei Stream-IDs.</translation>
    </message>
    <message>
        <source>Name of the device whose configuration dialog --screenshot-config and --screenshot-restore-preview picture.</source>
        <translation>Name des Geräts, dessen Konfigurationsdialog --screenshot-config und --screenshot-restore-preview abbilden.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Once the devices are online, open the &quot;config&quot; (transcoder configuration) or &quot;modify&quot; dialog of the --config-device and leave it open; prints &quot;dialog open&quot; then (for tests that stop the client with a dialog open).</source>
        <translation>Sobald die Geräte online sind, den Dialog &quot;config&quot; (Transcoder-Konfiguration) oder &quot;modify&quot; des --config-device öffnen und offen lassen; gibt dann &quot;dialog open&quot; aus (für Tests, die den Client bei offenem Dialog beenden).</translation>
    </message>
    <message>
        <source>which</source>
        <translation>welcher</translation>
    </message>
    <message>
        <source>Time between the devices coming online and the screenshot, and between the selection of the first stream ID and the dialog&apos;s picture (default 1000).</source>
        <translation>Zeit zwischen dem Online-Gehen der Geräte und dem Bildschirmfoto sowie zwischen der Auswahl der ersten Stream-ID und dem Bild des Dialogs (Vorgabe 1000).</translation>
    </message>
    <message>
        <source>Longest wait for the devices before the screenshot is taken anyway (default 20000).</source>
        <translation>Längste Wartezeit auf die Geräte, bevor das Bildschirmfoto trotzdem aufgenommen wird (Vorgabe 20000).</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>--open-dialog takes &quot;config&quot; or &quot;modify&quot;.</source>
        <translation>--open-dialog nimmt &quot;config&quot; oder &quot;modify&quot;.</translation>
    </message>
    <message>
        <source>--config-device goes with --screenshot-config, --screenshot-restore-preview or --open-dialog, and they with it.</source>
        <translation>--config-device gehört zu --screenshot-config, --screenshot-restore-preview oder --open-dialog und diese zu ihm.</translation>
    </message>
    <message>
        <source>--quit-after-ms needs a number of milliseconds.</source>
        <translation>--quit-after-ms braucht eine Anzahl Millisekunden.</translation>
    </message>
    <message>
        <source>--screenshot-delay-ms needs a number of milliseconds.</source>
        <translation>--screenshot-delay-ms braucht eine Anzahl Millisekunden.</translation>
    </message>
    <message>
        <source>--online-timeout-ms needs a number of milliseconds.</source>
        <translation>--online-timeout-ms braucht eine Anzahl Millisekunden.</translation>
    </message>
    <message>
        <source>--window-size needs WIDTHxHEIGHT, at least 320x240.</source>
        <translation>--window-size braucht BREITExHÖHE, mindestens 320x240.</translation>
    </message>
    <message>
        <source>Language of the window and of these texts: %1 (default: the system&apos;s language when there is a translation for it, else English).</source>
        <translation>Sprache des Fensters und dieser Texte: %1 (Vorgabe: die Sprache des Systems, wenn es eine Übersetzung dafür gibt, sonst Englisch).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Size of the main window (default: the size it had when last closed, else 1280x760).</source>
        <translation>Größe des Hauptfensters (Vorgabe: die Größe beim letzten Schließen, sonst 1280x760).</translation>
    </message>
    <message>
        <source>Once the devices are online or the wait gave up (and after --screenshot), show the page&apos;s Health tab and write a PNG of the window, then close.</source>
        <translation>Sobald die Geräte online sind oder das Warten aufgegeben wurde (und nach --screenshot), den Reiter „Zustand“ der Seite zeigen und ein PNG des Fensters schreiben, dann schließen.</translation>
    </message>
    <message>
        <source>After the other pictures (or in their place), open the page&apos;s &quot;Apply Profile...&quot;, check every device, preview the first profile of the data directory and write a PNG of the window; nothing is applied (exit status 3 when no picture was written).</source>
        <translation>Nach den anderen Bildern (oder an ihrer Stelle) &quot;Profil anwenden...&quot; der Seite öffnen, jedes Gerät markieren, das erste Profil des Datenverzeichnisses in der Vorschau zeigen und ein PNG des Fensters schreiben; nichts wird angewendet (Exit-Status 3, wenn kein Bild geschrieben wurde).</translation>
    </message>
</context>
<context>
    <name>CConfigToolOptionsParser</name>
    <message>
        <source>The plug-in&apos;s data directory (its database).</source>
        <translation>Das Datenverzeichnis des Plug-ins (seine Datenbank).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Name of the stored transcoder.</source>
        <translation>Name des gespeicherten Transcoders.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The backup file.</source>
        <translation>Die Sicherungsdatei.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Environment variable holding the passphrase that encrypts (backup) or opens (restore) the camera credentials. Without it a backup leaves them out and a restore takes them from the client&apos;s cameras.</source>
        <translation>Umgebungsvariable mit der Passphrase, die die Zugangsdaten der Kameras verschlüsselt (backup) oder öffnet (restore). Ohne sie lässt eine Sicherung sie weg und eine Wiederherstellung nimmt sie von den Kameras des Clients.</translation>
    </message>
    <message>
        <source>var</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Restore: only show what would be created or changed.</source>
        <translation>Wiederherstellen: nur zeigen, was angelegt oder geändert würde.</translation>
    </message>
    <message>
        <source>The client&apos;s data file (cameras, stream media servers).</source>
        <translation>Die Datendatei des Clients (Kameras, Stream-Media-Server).</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>Ordner mit dem Plug-in (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 ist erforderlich</translation>
    </message>
    <message>
        <source>--dry-run goes with restore only</source>
        <translation>--dry-run gehört nur zu restore</translation>
    </message>
    <message>
        <source>the environment variable %1 holds no passphrase</source>
        <translation>die Umgebungsvariable %1 enthält keine Passphrase</translation>
    </message>
    <message>
        <source>--login-timeout-ms takes a whole number of milliseconds</source>
        <translation>--login-timeout-ms nimmt eine ganze Zahl von Millisekunden</translation>
    </message>
    <message>
        <source>How long to wait for the login (default %1; status: %2, for every transcoder at once).</source>
        <translation>Wie lange auf die Anmeldung gewartet wird (Vorgabe %1; status: %2, für alle Transcoder zugleich).</translation>
    </message>
    <message>
        <source>--%1 does not go with status</source>
        <translation>--%1 gehört nicht zu status</translation>
    </message>
    <message>
        <source>status, diff: one JSON object on standard output.</source>
        <translation>status, diff: ein JSON-Objekt auf der Standardausgabe.</translation>
    </message>
    <message>
        <source>diff, restore: the version of the transcoder&apos;s configuration (see versions).</source>
        <translation>diff, restore: die Version der Konfiguration des Transcoders (siehe versions).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>backup, restore, status, versions, diff, accept or profile</source>
        <translation>backup, restore, status, versions, diff, accept oder profile</translation>
    </message>
    <message>
        <source>give one command: backup, restore, status, versions, diff, accept or profile</source>
        <translation>einen Befehl angeben: backup, restore, status, versions, diff, accept oder profile</translation>
    </message>
    <message>
        <source>accept: also when another device answers at the transcoder&apos;s address (replaced): that device becomes the transcoder, and what it holds its first version.</source>
        <translation>accept: auch wenn an der Adresse des Transcoders ein anderes Gerät antwortet (ersetzt): dieses Gerät wird zum Transcoder, und was es enthält, zu seiner ersten Version.</translation>
    </message>
    <message>
        <source>--force goes with accept only</source>
        <translation>--force gehört nur zu accept</translation>
    </message>
    <message>
        <source>Backs up the stream configuration of a stored transcoder to a file, or restores it onto a transcoder (the same or another); or tells the state of every stored transcoder (status); or lists the versions of a transcoder&apos;s configuration kept in the data directory (versions), compares the transcoder with a version or a backup file (diff), keeps what it holds as a new version (accept), or puts a version back (restore --version); or applies a transcoding profile across transcoders (profile list|show|apply|undo, see profile --help).
diff: one line per difference: added or removed and the stream ID, or changed, the stream ID, the field, the version&apos;s value and the transcoder&apos;s (tab-separated; with --json one JSON object).
backup and restore: one line per stream ID on standard output: outcome, stream ID, name (tab-separated).
status: one line per transcoder: name, address:port, state, reason, since, failed tries, next try (tab-separated; with --json one JSON object), from the running client&apos;s health.json, or, when no client runs, from a login round of its own.
Exit codes: 0 done (status: every transcoder online), 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder or no login, 4 bad backup file or wrong passphrase (nothing written); status: the running client&apos;s health.json cannot be read or is stale (older than the age it gives, 45 s when it gives none), 5 the device call failed (or its answer was lost and what it holds is not known), 6 some stream IDs were refused, taken in part or skipped (the others were restored), 7 another program (the client, or this tool) uses the data directory: one program uses a data directory at a time (status: a program that writes no health.json), 8 status: some transcoder is not online, 9 diff: the transcoder differs from the version or the file, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift), 12 diff, accept, restore --version: another device answers at the transcoder&apos;s address (replaced; accept --force takes it over).</source>
        <translation>Sichert die Stream-Konfiguration eines gespeicherten Transcoders in eine Datei oder stellt sie auf einem Transcoder (demselben oder einem anderen) wieder her; oder meldet den Zustand jedes gespeicherten Transcoders (status); oder listet die im Datenverzeichnis gespeicherten Versionen der Konfiguration eines Transcoders auf (versions), vergleicht den Transcoder mit einer Version oder einer Sicherungsdatei (diff), speichert, was er enthält, als neue Version (accept) oder stellt eine Version wieder her (restore --version); oder wendet ein Transcodierprofil über mehrere Transcoder an (profile list|show|apply|undo, siehe profile --help).
diff: eine Zeile pro Abweichung: added oder removed und die Stream-ID, oder changed, die Stream-ID, das Feld, der Wert der Version und der des Transcoders (durch Tabulatoren getrennt; mit --json ein JSON-Objekt).
backup und restore: eine Zeile pro Stream-ID auf der Standardausgabe: Ergebnis, Stream-ID, Name (durch Tabulatoren getrennt).
status: eine Zeile pro Transcoder: Name, Adresse:Port, Zustand, Grund, seit, fehlgeschlagene Versuche, nächster Versuch (durch Tabulatoren getrennt; mit --json ein JSON-Objekt), aus der health.json des laufenden Clients oder, wenn kein Client läuft, aus einer eigenen Anmelderunde.
Exit-Codes: 0 erledigt (status: jeder Transcoder online), 1 fehlerhafte Befehlszeile, 2 das Plug-in oder seine Daten konnten nicht starten, 3 kein solcher Transcoder oder keine Anmeldung, 4 fehlerhafte Sicherungsdatei oder falsche Passphrase (nichts geschrieben); status: die health.json des laufenden Clients ist nicht lesbar oder veraltet (älter als das Alter, das sie angibt, 45 s, wenn sie keines angibt), 5 der Geräteaufruf ist fehlgeschlagen (oder seine Antwort ging verloren und was das Gerät enthält, ist unbekannt), 6 einige Stream-IDs wurden abgelehnt, teilweise übernommen oder übersprungen (die anderen wurden wiederhergestellt), 7 ein anderes Programm (der Client oder dieses Werkzeug) nutzt das Datenverzeichnis: ein Datenverzeichnis wird nur von einem Programm zugleich genutzt (status: ein Programm, das keine health.json schreibt), 8 status: ein Transcoder ist nicht online, 9 diff: der Transcoder weicht von der Version oder der Datei ab, 11 geschrieben, aber keine Version des Geschriebenen konnte gespeichert werden (die nächste Prüfung des Clients speichert sie, statt eine Abweichung zu melden), 12 diff, accept, restore --version: an der Adresse des Transcoders antwortet ein anderes Gerät (ersetzt; accept --force übernimmt es).</translation>
    </message>
</context>
<context>
    <name>CDeviceAddService</name>
    <message>
        <source>the plug-in is not started</source>
        <translation>das Plug-in ist nicht gestartet</translation>
    </message>
</context>
<context>
    <name>CDscoComebackDlg</name>
    <message>
        <source>Comeback Default Password:</source>
        <translation>Standardpasswort wiederherstellen:</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Sicherheitscode:</translation>
    </message>
</context>
<context>
    <name>CDscoNetinfoDlg</name>
    <message>
        <source>Device Info:</source>
        <translation>Geräteinformationen:</translation>
    </message>
    <message>
        <source>MacAddress:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>SoftVersion:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>SerialNum:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Net Info:</source>
        <translation>Netzwerkinformationen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Copy MAC address</source>
        <translation>MAC-Adresse kopieren</translation>
    </message>
    <message>
        <source>Copies the MAC address to the clipboard.</source>
        <translation>Kopiert die MAC-Adresse in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copy software version</source>
        <translation>Softwareversion kopieren</translation>
    </message>
    <message>
        <source>Copies the software version to the clipboard.</source>
        <translation>Kopiert die Softwareversion in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Copy serial number</source>
        <translation>Seriennummer kopieren</translation>
    </message>
    <message>
        <source>Copies the serial number to the clipboard.</source>
        <translation>Kopiert die Seriennummer in die Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>CFleetParamRead</name>
    <message>
        <source>Reading the parameters...</source>
        <translation>Die Parameter werden gelesen...</translation>
    </message>
    <message>
        <source>Offline: its stored stream IDs are listed, their parameters are not known</source>
        <translation>Offline: Die gespeicherten Stream-IDs werden angezeigt, ihre Parameter sind nicht bekannt</translation>
    </message>
    <message>
        <source>Parameters not read: the plug-in is stopping</source>
        <translation>Parameter nicht gelesen: Das Plug-in wird beendet</translation>
    </message>
    <message>
        <source>Parameters not read: %1</source>
        <translation>Parameter nicht gelesen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Parameters of %n stream ID(s) not read: %1</source>
        <translation>
            <numerusform>Parameter von %n Stream-ID nicht gelesen: %1</numerusform>
            <numerusform>Parameter von %n Stream-IDs nicht gelesen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFleetRowTexts</name>
    <message>
        <source>Set</source>
        <translation>Gesetzt</translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation>Angeglichen</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Nicht geschrieben</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Wird wiederhergestellt</translation>
    </message>
    <message>
        <source>To be created</source>
        <translation>Wird angelegt</translation>
    </message>
</context>
<context>
    <name>CHealthFileReader</name>
    <message>
        <source>missing or not a text</source>
        <translation>fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>missing or not a whole number from %1 to %2</source>
        <translation>fehlt oder ist keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>missing or not true or false</source>
        <translation>fehlt oder ist weder true noch false</translation>
    </message>
    <message>
        <source>missing, or neither null nor an ISO 8601 time with Z or an offset</source>
        <translation>fehlt oder ist weder null noch eine Zeit nach ISO 8601 mit Z oder Versatz</translation>
    </message>
    <message>
        <source>missing or not an ISO 8601 time with Z or an offset</source>
        <translation>fehlt oder ist keine Zeit nach ISO 8601 mit Z oder Versatz</translation>
    </message>
    <message>
        <source>missing or neither an object nor null</source>
        <translation>fehlt oder ist weder ein Objekt noch null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ ist keiner von %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>missing or not a list</source>
        <translation>fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
</context>
<context>
    <name>CHostData</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a JSON object: %2</source>
        <translation>%1 ist kein JSON-Objekt: %2</translation>
    </message>
    <message>
        <source>an area needs an &quot;id&quot; above 0</source>
        <translation>ein Bereich braucht eine &quot;id&quot; über 0</translation>
    </message>
    <message>
        <source>an encoding device needs an &quot;id&quot; above 0</source>
        <translation>ein Encoder braucht eine &quot;id&quot; über 0</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; needs an &quot;id&quot; and an &quot;areaId&quot; above 0</source>
        <translation>die Kamera &quot;%1&quot; braucht eine &quot;id&quot; und eine &quot;areaId&quot; über 0</translation>
    </message>
    <message>
        <source>camera ID %1 is used twice</source>
        <translation>die Kamera-ID %1 wird zweimal verwendet</translation>
    </message>
    <message>
        <source>a stream media server needs an &quot;id&quot; above 0</source>
        <translation>ein Stream-Media-Server braucht eine &quot;id&quot; über 0</translation>
    </message>
    <message>
        <source>&quot;grantedPermissions&quot; must be a list of numbers or &quot;all&quot;</source>
        <translation>&quot;grantedPermissions&quot; muss eine Liste von Zahlen oder &quot;all&quot; sein</translation>
    </message>
</context>
<context>
    <name>CPluginHost</name>
    <message>
        <source>no transcoder device plug-in in %1</source>
        <translation>kein Plug-in für Transcoder-Geräte in %1</translation>
    </message>
    <message>
        <source>plug-in: %1</source>
        <translation>Plug-in: %1</translation>
    </message>
    <message>
        <source>load failed: %1</source>
        <translation>Laden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the plug-in lacks the host&apos;s interface</source>
        <translation>dem Plug-in fehlt die Schnittstelle des Hosts</translation>
    </message>
    <message>
        <source>plug-in name: %1</source>
        <translation>Name des Plug-ins: %1</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2: one program uses a data directory at a time</source>
        <translation>das Datenverzeichnis %1 wird von Prozess %2 genutzt: ein Datenverzeichnis wird nur von einem Programm zugleich genutzt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>the data directory %1 could not be locked: %2</source>
        <translation>das Datenverzeichnis %1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Init: %1</source>
        <translation>Init: %1</translation>
    </message>
    <message>
        <source>data directory: %1</source>
        <translation>Datenverzeichnis: %1</translation>
    </message>
    <message>
        <source>the reason is in the log of %1</source>
        <translation>der Grund steht im Protokoll in %1</translation>
    </message>
    <message>
        <source>InitUI: done, management page %1</source>
        <translation>InitUI: erledigt, Verwaltungsseite %1</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>eingebettet</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>UninitUI: done</source>
        <translation>UninitUI: erledigt</translation>
    </message>
    <message>
        <source>Uninit: done</source>
        <translation>Uninit: erledigt</translation>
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
        <translation>list, show, apply oder undo</translation>
    </message>
    <message>
        <source>The plug-in&apos;s data directory (its database).</source>
        <translation>Das Datenverzeichnis des Plug-ins (seine Datenbank).</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>show, apply: the profile.</source>
        <translation>show, apply: das Profil.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>apply: the stored transcoders, by name, comma-separated.</source>
        <translation>apply: die gespeicherten Transcoder, nach Namen, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>apply: every stored transcoder.</source>
        <translation>apply: jeder gespeicherte Transcoder.</translation>
    </message>
    <message>
        <source>apply: only the stream IDs that match this pattern (wildcards * and ?).</source>
        <translation>apply: nur die Stream-IDs, die zu diesem Muster passen (Platzhalter * und ?).</translation>
    </message>
    <message>
        <source>glob</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>undo: the snapshot&apos;s ID (default: the last apply).</source>
        <translation>undo: die ID des Schnappschusses (Vorgabe: die letzte Anwendung).</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>apply, undo: only show what would be written.</source>
        <translation>apply, undo: nur zeigen, was geschrieben würde.</translation>
    </message>
    <message>
        <source>show, apply, undo: one JSON object on standard output.</source>
        <translation>show, apply, undo: ein JSON-Objekt auf der Standardausgabe.</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>Ordner mit dem Plug-in (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>How long to wait for the logins, of every transcoder at once (default %1).</source>
        <translation>Wie lange auf die Anmeldungen gewartet wird, für alle Transcoder zugleich (Vorgabe %1).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>give one action: profile list, show, apply or undo</source>
        <translation>eine Aktion angeben: profile list, show, apply oder undo</translation>
    </message>
    <message>
        <source>--%1 does not go with profile %2</source>
        <translation>--%1 passt nicht zu profile %2</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 ist erforderlich</translation>
    </message>
    <message>
        <source>apply takes either --devices or --all</source>
        <translation>apply nimmt entweder --devices oder --all</translation>
    </message>
    <message>
        <source>--login-timeout-ms takes a whole number of milliseconds</source>
        <translation>--login-timeout-ms nimmt eine ganze Zahl von Millisekunden</translation>
    </message>
    <message>
        <source>the plug-in offers no profiles</source>
        <translation>das Plug-in bietet keine Profile an</translation>
    </message>
    <message>
        <source>Transcoding profiles (profiles/NAME.json in the data directory) applied to the stream IDs of many stored transcoders.
list: one profile name per line. show: one line per field: member, value (keep when the profile leaves it), its text, clamp when it may take the nearest value the device offers; the source&apos;s protocol and main/sub stream as source.protocol and source.streamType.
apply: first a snapshot of every transcoder it writes to (backups/ in the data directory), then the writes; one line per stream ID: outcome (set, clamped, unsupported, unchanged, offline, unread, refused, unknown, not-written), transcoder, stream ID, notes (tab-separated), and last &quot;snapshot&quot; and its ID. --dry-run: the preview only.
undo: restores the stream IDs an apply wrote, from its snapshot (default: the last apply); one line per stream ID: outcome (restored, unchanged, created, skipped, refused, incomplete, unknown, not-restored), transcoder, stream ID, reason.
Exit codes: 0 done, 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder, 4 no such profile or snapshot, or one that cannot be read, 5 some transcoder or stream ID could not be reached or read, 6 some stream IDs were unsupported or refused (the others were done), 7 another program uses the data directory, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift); --streams that is no valid pattern or matches no stream ID of the transcoders reached: 1.</source>
        <translation>Transcodierprofile (profiles/NAME.json im Datenverzeichnis), angewendet auf die Stream-IDs vieler gespeicherter Transcoder.
list: ein Profilname pro Zeile. show: eine Zeile pro Feld: Bestandteil, Wert (keep, wenn das Profil ihn lässt), sein Text, clamp, wenn es den nächsten Wert nehmen darf, den das Gerät anbietet; Protokoll und Haupt-/Substream der Quelle als source.protocol und source.streamType.
apply: zuerst ein Schnappschuss jedes Transcoders, auf den es schreibt (backups/ im Datenverzeichnis), dann die Schreibvorgänge; eine Zeile pro Stream-ID: Ergebnis (set, clamped, unsupported, unchanged, offline, unread, refused, unknown, not-written), Transcoder, Stream-ID, Hinweise (durch Tabulatoren getrennt), und zuletzt &quot;snapshot&quot; und seine ID. --dry-run: nur die Vorschau.
undo: stellt die Stream-IDs wieder her, die eine Anwendung geschrieben hat, aus ihrem Schnappschuss (Vorgabe: die letzte Anwendung); eine Zeile pro Stream-ID: Ergebnis (restored, unchanged, created, skipped, refused, incomplete, unknown, not-restored), Transcoder, Stream-ID, Grund.
Exit-Codes: 0 erledigt, 1 fehlerhafte Befehlszeile, 2 das Plug-in oder seine Daten konnten nicht starten, 3 kein solcher Transcoder, 4 kein solches Profil oder kein solcher Schnappschuss, oder einer, der nicht lesbar ist, 5 ein Transcoder oder eine Stream-ID war nicht erreichbar oder lesbar, 6 einige Stream-IDs wurden nicht unterstützt oder abgelehnt (die anderen wurden erledigt), 7 ein anderes Programm nutzt das Datenverzeichnis, 11 geschrieben, aber keine Version des Geschriebenen konnte gespeichert werden (die nächste Prüfung des Clients speichert sie, statt eine Abweichung zu melden); --streams, das kein gültiges Muster ist oder auf keine Stream-ID der erreichten Transcoder passt: 1.</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; is no valid pattern (wildcards * and ?, [set])</source>
        <translation>--streams „%1“ ist kein gültiges Muster (Platzhalter * und ?, [Menge])</translation>
    </message>
</context>
<context>
    <name>CProfileFile</name>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>not a profile (no JSON object)</source>
        <translation>kein Profil (kein JSON-Objekt)</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>kein Profil</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>Version %1 ist unbekannt</translation>
    </message>
    <message>
        <source>not a member of a profile</source>
        <translation>kein Bestandteil eines Profils</translation>
    </message>
    <message>
        <source>a name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces</source>
        <translation>ein Name besteht aus 1 bis %1 Zeichen aus Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; und Leerzeichen</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not a parameter a profile sets</source>
        <translation>kein Parameter, den ein Profil setzt</translation>
    </message>
    <message>
        <source>not a number that fits the field</source>
        <translation>keine Zahl, die in das Feld passt</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>keine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a profile name</source>
        <translation>&quot;%1&quot; ist kein Profilname</translation>
    </message>
    <message>
        <source>no profile &quot;%1&quot; can be read (%2)</source>
        <translation>kein Profil &quot;%1&quot; lesbar (%2)</translation>
    </message>
    <message>
        <source>the file is named otherwise</source>
        <translation>die Datei ist anders benannt</translation>
    </message>
    <message>
        <source>cannot be removed</source>
        <translation>kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>angeboten: %1</translation>
    </message>
    <message>
        <source>no transcoder named &quot;%1&quot; is stored</source>
        <translation>kein Transcoder namens &quot;%1&quot; ist gespeichert</translation>
    </message>
    <message>
        <source>no apply has been made yet</source>
        <translation>es wurde noch kein Profil angewendet</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>not a field of the source a profile sets</source>
        <translation>kein Feld der Quelle, das ein Profil setzt</translation>
    </message>
    <message>
        <source>not one of the values the list offers</source>
        <translation>keiner der Werte, die die Liste anbietet</translation>
    </message>
    <message>
        <source>the stream ID has no source</source>
        <translation>die Stream-ID hat keine Quelle</translation>
    </message>
    <message>
        <source>its source (type %1) holds no protocol or stream type</source>
        <translation>ihre Quelle (Typ %1) enthält weder Protokoll noch Stream-Typ</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; is no valid pattern</source>
        <translation>--streams „%1“ ist kein gültiges Muster</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; matches no stream ID of the transcoders reached: nothing was written</source>
        <translation>--streams „%1“ passt auf keine Stream-ID der erreichten Transcoder: nichts wurde geschrieben</translation>
    </message>
</context>
<context>
    <name>CProfileSnapshotStore</name>
    <message>
        <source>no free snapshot name</source>
        <translation>kein freier Name für einen Schnappschuss</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a snapshot ID</source>
        <translation>&quot;%1&quot; ist keine Schnappschuss-ID</translation>
    </message>
    <message>
        <source>no snapshot &quot;%1&quot; can be read</source>
        <translation>kein Schnappschuss &quot;%1&quot; lesbar</translation>
    </message>
    <message>
        <source>not a snapshot of a known version</source>
        <translation>kein Schnappschuss einer bekannten Version</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not a device of the snapshot</source>
        <translation>kein Gerät des Schnappschusses</translation>
    </message>
    <message>
        <source>no stored transcoder of this name</source>
        <translation>kein gespeicherter Transcoder dieses Namens</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>nicht angemeldet</translation>
    </message>
    <message>
        <source>cancelled before it began</source>
        <translation>abgebrochen, bevor es begann</translation>
    </message>
</context>
<context>
    <name>CSeedText</name>
    <message>
        <source>cannot read the password file %1</source>
        <translation>die Passwortdatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>give the device password with --password-file or --password-env</source>
        <translation>geben Sie das Gerätepasswort mit --password-file oder --password-env an</translation>
    </message>
    <message>
        <source>Stores demo transcoder devices in the plug-in&apos;s database of $VORLAN_HOME.</source>
        <translation>Speichert Demo-Transcoder-Geräte in der Datenbank des Plug-ins in $VORLAN_HOME.</translation>
    </message>
    <message>
        <source>Folder with the plug-in.</source>
        <translation>Ordner mit dem Plug-in.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>A device reached by address: NAME,ADDRESS,PORT.</source>
        <translation>Ein über seine Adresse erreichtes Gerät: NAME,ADRESSE,PORT.</translation>
    </message>
    <message>
        <source>fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>A device reached through an IP server: NAME,SERVER-ADDRESS,SERVER-PORT,SERIAL.</source>
        <translation>Ein über einen IP-Server erreichtes Gerät: NAME,SERVER-ADRESSE,SERVER-PORT,SERIENNUMMER.</translation>
    </message>
    <message>
        <source>Device user name.</source>
        <translation>Benutzername des Geräts.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File whose first line is the device password.</source>
        <translation>Datei, deren erste Zeile das Gerätepasswort ist.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Environment variable holding the device password.</source>
        <translation>Umgebungsvariable mit dem Gerätepasswort.</translation>
    </message>
    <message>
        <source>--device needs NAME,ADDRESS,PORT, not &quot;%1&quot;</source>
        <translation>--device braucht NAME,ADRESSE,PORT, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--ip-server-device needs NAME,ADDRESS,PORT,SERIAL, not &quot;%1&quot;</source>
        <translation>--ip-server-device braucht NAME,ADRESSE,PORT,SERIENNUMMER, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the plug-in offers no device add</source>
        <translation>das Plug-in bietet kein Hinzufügen von Geräten</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1 through the IP server %2:%3</source>
        <translation>%1 über den IP-Server %2:%3</translation>
    </message>
    <message>
        <source>stored: %1 (%2)</source>
        <translation>gespeichert: %1 (%2)</translation>
    </message>
    <message>
        <source>already stored: %1 (%2)</source>
        <translation>bereits gespeichert: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot store %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>CStatusCommand</name>
    <message>
        <source>the data directory %1 could not be locked: %2</source>
        <translation>das Datenverzeichnis %1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2, which has written no %3</source>
        <translation>das Datenverzeichnis %1 wird von Prozess %2 genutzt, der keine %3 geschrieben hat</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2, but %3 was written by process %4: the program that holds the directory writes none</source>
        <translation>das Datenverzeichnis %1 wird von Prozess %2 genutzt, aber %3 wurde von Prozess %4 geschrieben: das Programm, das das Verzeichnis hält, schreibt keine</translation>
    </message>
    <message>
        <source>%1 of the running client (process %2) was written at %3, not within the last %4 s: the client is not keeping it up to date; the states below are as it last wrote them</source>
        <translation>%1 des laufenden Clients (Prozess %2) wurde um %3 geschrieben, nicht in den letzten %4 s: der Client hält sie nicht aktuell; die folgenden Zustände sind so, wie er sie zuletzt geschrieben hat</translation>
    </message>
    <message>
        <source>health of the running client (process %1), as of %2 s ago</source>
        <translation>Zustand laut laufendem Client (Prozess %1), Stand vor %2 s</translation>
    </message>
    <message>
        <source>no client runs: states from a login round of this tool</source>
        <translation>kein Client läuft: Zustände aus einer Anmelderunde dieses Werkzeugs</translation>
    </message>
</context>
<context>
    <name>CStatusLoginRound</name>
    <message>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <source>No answer within %1 ms.</source>
        <translation>Keine Antwort innerhalb von %1 ms.</translation>
    </message>
    <message>
        <source>decoding mode</source>
        <translation>Decodier-Modus</translation>
    </message>
    <message>
        <source>encoding mode</source>
        <translation>Encodier-Modus</translation>
    </message>
    <message>
        <source>The device works in %1, not in transcoding mode.</source>
        <translation>Das Gerät arbeitet im %1, nicht im Transcodier-Modus.</translation>
    </message>
</context>
<context>
    <name>CStoredFile</name>
    <message>
        <source>%1 is a symbolic link: the plug-in never reads its own files through a link</source>
        <translation>%1 ist ein symbolischer Link: das Plug-in liest seine eigenen Dateien nie über einen Link</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ist größer als %2 Byte</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CTranscoderCfgFrame</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>After import camera to transcoder,you can preview transcoder stream in main view.</source>
        <translation>Nach dem Import der Kameras in den Transcoder können Sie die Transcoder-Streams in der Hauptansicht ansehen.</translation>
    </message>
    <message>
        <source>Transcoder Stream</source>
        <translation>Transcoder-Stream</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Selected stream parameter</source>
        <translation>Parameter des ausgewählten Streams</translation>
    </message>
    <message>
        <source>Source Name:</source>
        <translation>Quellname:</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Kameratyp:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. Bitrate:</translation>
    </message>
    <message>
        <source>Self-define:</source>
        <translation>Benutzerdefiniert:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Format Type:</source>
        <translation>Formattyp:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Videocodierung:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Stream-Media-Server verwenden</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cameras by encode group</source>
        <translation>Kameras nach Codiergruppe</translation>
    </message>
    <message>
        <source>The cameras of the client by encode group. Select a camera or a group to import it.</source>
        <translation>Die Kameras des Clients nach Codiergruppe. Wählen Sie eine Kamera oder eine Gruppe aus, um sie zu importieren.</translation>
    </message>
    <message>
        <source>Creates a stream ID on the transcoder for the selected camera, or for every camera of the selected group.</source>
        <translation>Legt auf dem Transcoder eine Stream-ID für die ausgewählte Kamera an, oder für jede Kamera der ausgewählten Gruppe.</translation>
    </message>
    <message>
        <source>Creates a stream ID on the transcoder for every camera that has none on it yet.</source>
        <translation>Legt auf dem Transcoder eine Stream-ID für jede Kamera an, die dort noch keine hat.</translation>
    </message>
    <message>
        <source>Search streams</source>
        <translation>Streams durchsuchen</translation>
    </message>
    <message>
        <source>Shows only the streams with a cell that contains the text; * and ? are wildcards.</source>
        <translation>Zeigt nur die Streams mit einer Zelle, die den Text enthält; * und ? sind Platzhalter.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;Configuring a transcoder&quot; (F1).</source>
        <translation>Öffnet die Anleitung bei &quot;Configuring a transcoder&quot; (F1).</translation>
    </message>
    <message>
        <source>Removes the selected stream IDs from the transcoder.</source>
        <translation>Entfernt die ausgewählten Stream-IDs vom Transcoder.</translation>
    </message>
    <message>
        <source>Transcoder streams</source>
        <translation>Transcoder-Streams</translation>
    </message>
    <message>
        <source>The stream IDs of the transcoder. Ctrl+C copies the selected rows, Ctrl+Shift+C their stream IDs; Return edits the selected stream.</source>
        <translation>Die Stream-IDs des Transcoders. Strg+C kopiert die ausgewählten Zeilen, Strg+Umschalt+C ihre Stream-IDs; die Eingabetaste bearbeitet den ausgewählten Stream.</translation>
    </message>
    <message>
        <source>Show or hide the stream parameters</source>
        <translation>Stream-Parameter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Source Name</source>
        <translation>Quellname</translation>
    </message>
    <message>
        <source>Camera Type</source>
        <translation>Kameratyp</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>Max. Bitrate</translation>
    </message>
    <message>
        <source>Self-defined bitrate in Kbps</source>
        <translation>Benutzerdefinierte Bitrate in kbit/s</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Formattyp</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Videocodierung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Stream media server</source>
        <translation>Stream-Media-Server</translation>
    </message>
    <message>
        <source>Frame rate, frame type, stream type, image quality, bitrate type, audio encoding, encoding complexity and I-frame interval of the selected stream.</source>
        <translation>Bildrate, Bildtyp, Stream-Typ, Bildqualität, Bitratentyp, Audiocodierung, Codierkomplexität und I-Frame-Intervall des ausgewählten Streams.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopieren nach</translation>
    </message>
    <message>
        <source>Chooses other stream IDs of this transcoder that the next save also writes these parameters to.</source>
        <translation>Wählt weitere Stream-IDs dieses Transcoders, in die das nächste Speichern diese Parameter ebenfalls schreibt.</translation>
    </message>
    <message>
        <source>Writes the parameters shown to the selected stream ID, and to the streams chosen with Copy to.</source>
        <translation>Schreibt die angezeigten Parameter in die ausgewählte Stream-ID und in die mit Kopieren nach gewählten Streams.</translation>
    </message>
</context>
<context>
    <name>CTranscoderDeviceMgr</name>
    <message>
        <source>Management device (%1)</source>
        <translation>Verwaltete Geräte (%1)</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Transcoder Config</source>
        <translation>Transcoder-Konfiguration</translation>
    </message>
    <message>
        <source>Online device (%1)</source>
        <translation>Online-Geräte (%1)</translation>
    </message>
    <message>
        <source>Refresh Every 60s</source>
        <translation>Alle 60 s aktualisieren</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Add to client</source>
        <translation>Zum Client hinzufügen</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Modify netinfo</source>
        <translation>Netzwerk ändern</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Passwort wiederherstellen</translation>
    </message>
    <message>
        <source>Adds a transcoder by its address, or one for every address of a range.</source>
        <translation>Fügt einen Transcoder über seine Adresse hinzu oder einen für jede Adresse eines Bereichs.</translation>
    </message>
    <message>
        <source>Changes the name, address, port or login of the selected device.</source>
        <translation>Ändert Name, Adresse, Port oder Anmeldedaten des ausgewählten Geräts.</translation>
    </message>
    <message>
        <source>Deletes the selected devices, after a confirmation.</source>
        <translation>Löscht die ausgewählten Geräte nach einer Bestätigung.</translation>
    </message>
    <message>
        <source>Opens the remote configuration of the selected device, where its work mode is switched.</source>
        <translation>Öffnet die Fernkonfiguration des ausgewählten Geräts, in der sein Arbeitsmodus umgestellt wird.</translation>
    </message>
    <message>
        <source>Configures the stream IDs of the selected transcoder.</source>
        <translation>Konfiguriert die Stream-IDs des ausgewählten Transcoders.</translation>
    </message>
    <message>
        <source>Filter managed devices</source>
        <translation>Verwaltete Geräte filtern</translation>
    </message>
    <message>
        <source>Shows only the managed devices whose columns contain this text.</source>
        <translation>Zeigt nur die verwalteten Geräte, deren Spalten diesen Text enthalten.</translation>
    </message>
    <message>
        <source>Managed devices</source>
        <translation>Verwaltete Geräte</translation>
    </message>
    <message>
        <source>Asks the local network for transcoders now; it is asked every 60 seconds anyway.</source>
        <translation>Sucht jetzt im lokalen Netzwerk nach Transcodern; das geschieht ohnehin alle 60 Sekunden.</translation>
    </message>
    <message>
        <source>Show or hide the online devices</source>
        <translation>Online-Geräte ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Adds the selected online devices to the client; dragging them onto the list above does the same.</source>
        <translation>Fügt die ausgewählten Online-Geräte zum Client hinzu; sie auf die obere Liste zu ziehen, bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>Adds every device of the online list to the client.</source>
        <translation>Fügt alle Geräte der Online-Liste zum Client hinzu.</translation>
    </message>
    <message>
        <source>Changes the IP address, port, subnet mask and gateway of the selected online device.</source>
        <translation>Ändert IP-Adresse, Port, Subnetzmaske und Gateway des ausgewählten Online-Geräts.</translation>
    </message>
    <message>
        <source>Restores the default password of the selected online device with its security code.</source>
        <translation>Stellt mit dem Sicherheitscode das Standardpasswort des ausgewählten Online-Geräts wieder her.</translation>
    </message>
    <message>
        <source>Filter online devices</source>
        <translation>Online-Geräte filtern</translation>
    </message>
    <message>
        <source>Shows only the online devices whose columns contain this text.</source>
        <translation>Zeigt nur die Online-Geräte, deren Spalten diesen Text enthalten.</translation>
    </message>
    <message>
        <source>Online devices</source>
        <translation>Online-Geräte</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Profil anwenden</translation>
    </message>
    <message>
        <source>Applies a profile to many stream IDs of the stored transcoders at once, with a preview and an undo.</source>
        <translation>Wendet ein Profil auf viele Stream-IDs der gespeicherten Transcoder zugleich an, mit Vorschau und Rückgängig.</translation>
    </message>
    <message>
        <source>Apply Profile...</source>
        <translation>Profil anwenden...</translation>
    </message>
</context>
<context>
    <name>CTranslations</name>
    <message>
        <source>No translations in %1.</source>
        <translation>Keine Übersetzungen in %1.</translation>
    </message>
    <message>
        <source>There is no translation for the language &quot;%1&quot;. Languages: %2.</source>
        <translation>Es gibt keine Übersetzung für die Sprache &quot;%1&quot;. Sprachen: %2.</translation>
    </message>
    <message>
        <source>The translation in %1 cannot be read.</source>
        <translation>Die Übersetzung in %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CVersionService</name>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s): %1</source>
        <translation>
            <numerusform>%n Abweichung: %1</numerusform>
            <numerusform>%n Abweichungen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no version of the change to &quot;%1&quot; could be kept: %2</source>
        <translation>keine Version der Änderung an „%1“ konnte gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>CVersionStore</name>
    <message>
        <source>not a version delta: its first line is missing</source>
        <translation>keine Versionsänderung: ihre erste Zeile fehlt</translation>
    </message>
    <message>
        <source>not a version delta: its first line is cut short or is not JSON (%1 at byte %2)</source>
        <translation>keine Versionsänderung: ihre erste Zeile ist abgeschnitten oder kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a version delta (expected &quot;%1&quot;)</source>
        <translation>keine Versionsänderung (erwartet: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>version %1 of a delta is not known to this program (it reads version %2)</source>
        <translation>Version %1 einer Versionsänderung ist diesem Programm nicht bekannt (es liest Version %2)</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>keine Liste</translation>
    </message>
    <message>
        <source>the positions do not rise</source>
        <translation>die Positionen steigen nicht an</translation>
    </message>
    <message>
        <source>missing or not an object</source>
        <translation>fehlt oder ist kein Objekt</translation>
    </message>
    <message>
        <source>position %1 is not in the full version, which holds %2 stream IDs</source>
        <translation>Position %1 liegt nicht in der vollständigen Version, die %2 Stream-IDs enthält</translation>
    </message>
    <message>
        <source>a stream ID the delta also lists as removed from its full version</source>
        <translation>eine Stream-ID, die die Versionsänderung zugleich als aus ihrer vollständigen Version entfernt führt</translation>
    </message>
    <message>
        <source>the delta makes %1 stream IDs, not the %2 it names</source>
        <translation>die Versionsänderung ergibt %1 Stream-IDs, nicht die genannten %2</translation>
    </message>
    <message>
        <source>%1 is not named as a version</source>
        <translation>%1 ist nicht wie eine Version benannt</translation>
    </message>
    <message>
        <source>the file is named as made on version %1, its first line names version %2</source>
        <translation>die Datei ist als auf Version %1 aufbauend benannt, ihre erste Zeile nennt Version %2</translation>
    </message>
    <message>
        <source>the full version %1 it is made on is missing</source>
        <translation>die vollständige Version %1, auf der sie aufbaut, fehlt</translation>
    </message>
    <message>
        <source>the full version %1 is not the one it was made on (its length or CRC differs)</source>
        <translation>die vollständige Version %1 ist nicht die, auf der sie aufbaut (Länge oder CRC weichen ab)</translation>
    </message>
    <message>
        <source>version %1 is of the transcoder with serial number &quot;%2&quot;, not of &quot;%3&quot;: it is not used</source>
        <translation>Version %1 gehört zum Transcoder mit der Seriennummer &quot;%2&quot;, nicht zu &quot;%3&quot;: sie wird nicht verwendet</translation>
    </message>
    <message>
        <source>not a compressed version (no gzip header)</source>
        <translation>keine komprimierte Version (kein gzip-Kopf)</translation>
    </message>
    <message>
        <source>its text would be larger than %1 bytes</source>
        <translation>ihr Text wäre größer als %1 Byte</translation>
    </message>
    <message>
        <source>the compressed text is damaged (%1)</source>
        <translation>der komprimierte Text ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the compressed text is damaged</source>
        <translation>der komprimierte Text ist beschädigt</translation>
    </message>
    <message>
        <source>the compressed text is cut short</source>
        <translation>der komprimierte Text ist abgeschnitten</translation>
    </message>
    <message>
        <source>bytes follow the end of the compressed text</source>
        <translation>nach dem Ende des komprimierten Texts folgen weitere Bytes</translation>
    </message>
    <message>
        <source>no memory to inflate the version</source>
        <translation>kein Speicher zum Entpacken der Version</translation>
    </message>
</context>
<context>
    <name>CVersionsCommand</name>
    <message>
        <source>--json goes with status and diff only</source>
        <translation>--json gehört nur zu status und diff</translation>
    </message>
    <message>
        <source>--version goes with diff and restore only</source>
        <translation>--version gehört nur zu diff und restore</translation>
    </message>
    <message>
        <source>--version takes a version number (see versions)</source>
        <translation>--version erwartet eine Versionsnummer (siehe versions)</translation>
    </message>
    <message>
        <source>give --version or --file, not both</source>
        <translation>--version oder --file angeben, nicht beides</translation>
    </message>
    <message>
        <source>--file does not go with %1</source>
        <translation>--file gehört nicht zu %1</translation>
    </message>
    <message>
        <source>the plug-in offers no versions</source>
        <translation>das Plug-in bietet keine Versionen an</translation>
    </message>
</context>
<context>
    <name>DlgTranscoderAdvancedCfg</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Bildtyp:</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Stream-Typ:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildqualität:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitratentyp:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audiocodierung:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Komplexität der Videocodierung:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I-Frame-Intervall:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>Bitratentyp</translation>
    </message>
    <message>
        <source>Audio Encode Type</source>
        <translation>Audiocodierung</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>Komplexität der Videocodierung</translation>
    </message>
    <message>
        <source>I Frame Interval mode</source>
        <translation>Art des I-Frame-Intervalls</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I-Frame-Intervall</translation>
    </message>
</context>
<context>
    <name>DlgTranscoderStreamCopyTo</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Copy %1 Stream Parameter To Other Parameter</source>
        <translation>Parameter von %1 auf andere Streams kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Checks every stream ID of the list.</source>
        <translation>Hakt jede Stream-ID der Liste an.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Unchecks every stream ID of the list.</source>
        <translation>Entfernt den Haken bei jeder Stream-ID der Liste.</translation>
    </message>
    <message>
        <source>Stream IDs to copy the parameters to</source>
        <translation>Stream-IDs, in die die Parameter kopiert werden</translation>
    </message>
    <message>
        <source>The other stream IDs of this transcoder. The checked ones get the parameters at the next save.</source>
        <translation>Die anderen Stream-IDs dieses Transcoders. Die angehakten erhalten die Parameter beim nächsten Speichern.</translation>
    </message>
</context>
<context>
    <name>PanelModel::CPublicClientController</name>
    <message>
        <source>Operation failed (error %1-%2).</source>
        <translation>Vorgang fehlgeschlagen (Fehler %1-%2).</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Offline: %1</translation>
    </message>
    <message>
        <source>The device no longer exists or the operation was refused.</source>
        <translation>Das Gerät existiert nicht mehr oder der Vorgang wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The device is not a transcoder.</source>
        <translation>Das Gerät ist kein Transcoder.</translation>
    </message>
    <message>
        <source>A device with the same login settings or serial number already exists.</source>
        <translation>Ein Gerät mit denselben Anmeldedaten oder derselben Seriennummer existiert bereits.</translation>
    </message>
    <message>
        <source>The device is not logged in.</source>
        <translation>Das Gerät ist nicht angemeldet.</translation>
    </message>
    <message>
        <source>Too many devices are waiting to log in. Please try again later.</source>
        <translation>Zu viele Geräte warten auf die Anmeldung. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The maximum number of devices has been reached.</source>
        <translation>Die Höchstzahl an Geräten ist erreicht.</translation>
    </message>
    <message>
        <source>The device could not be saved in the plug-in&apos;s database.</source>
        <translation>Das Gerät konnte nicht in der Datenbank des Plug-ins gespeichert werden.</translation>
    </message>
    <message>
        <source>The user name, password or address is too long to be stored.</source>
        <translation>Benutzername, Passwort oder Adresse sind zu lang zum Speichern.</translation>
    </message>
    <message>
        <source>A name or user name holds a control character.</source>
        <translation>Ein Name oder Benutzername enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The device database could not be written.</source>
        <translation>Die Gerätedatenbank konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The data directory is in use by another program.</source>
        <translation>Das Datenverzeichnis wird von einem anderen Programm genutzt.</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>The channel or alarm input number is out of range.</source>
        <translation>Die Kanal- oder Alarmeingangsnummer liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Could not connect to the device. Check the address, the port and the network.</source>
        <translation>Keine Verbindung zum Gerät. Prüfen Sie Adresse, Port und Netzwerk.</translation>
    </message>
    <message>
        <source>Sending data to the device failed.</source>
        <translation>Das Senden von Daten an das Gerät ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the device was closed.</source>
        <translation>Die Verbindung zum Gerät wurde geschlossen.</translation>
    </message>
    <message>
        <source>The device answered with data that could not be understood.</source>
        <translation>Das Gerät hat mit unverständlichen Daten geantwortet.</translation>
    </message>
    <message>
        <source>The session with the device is no longer valid. Please log in again.</source>
        <translation>Die Sitzung mit dem Gerät ist nicht mehr gültig. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>Ungültiger Parameter.</translation>
    </message>
    <message>
        <source>The device does not support this operation.</source>
        <translation>Das Gerät unterstützt diesen Vorgang nicht.</translation>
    </message>
    <message>
        <source>The device&apos;s answer is too large.</source>
        <translation>Die Antwort des Geräts ist zu groß.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>The user is locked or the device has too many connections.</source>
        <translation>Der Benutzer ist gesperrt oder das Gerät hat zu viele Verbindungen.</translation>
    </message>
    <message>
        <source>The IP server does not know a device with this serial number or name.</source>
        <translation>Der IP-Server kennt kein Gerät mit dieser Seriennummer oder diesem Namen.</translation>
    </message>
    <message>
        <source>The stream ID does not exist on the device.</source>
        <translation>Die Stream-ID existiert auf dem Gerät nicht.</translation>
    </message>
    <message>
        <source>The device already holds its maximum number of stream IDs.</source>
        <translation>Das Gerät enthält bereits die Höchstzahl an Stream-IDs.</translation>
    </message>
    <message>
        <source>The stream ID is invalid: use 1 to 32 letters or digits.</source>
        <translation>Die Stream-ID ist ungültig: verwenden Sie 1 bis 32 Buchstaben oder Ziffern.</translation>
    </message>
    <message>
        <source>A value is outside the device&apos;s capability.</source>
        <translation>Ein Wert liegt außerhalb der Fähigkeiten des Geräts.</translation>
    </message>
    <message>
        <source>The device refused a record of the wrong size.</source>
        <translation>Das Gerät hat einen Datensatz falscher Größe abgelehnt.</translation>
    </message>
    <message>
        <source>The stream source is invalid.</source>
        <translation>Die Stream-Quelle ist ungültig.</translation>
    </message>
    <message>
        <source>The device&apos;s domain name is unknown.</source>
        <translation>Der Domänenname des Geräts ist unbekannt.</translation>
    </message>
    <message>
        <source>The domain name could not be resolved just now. Please try again later.</source>
        <translation>Der Domänenname konnte gerade nicht aufgelöst werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The name server failed to resolve the device&apos;s domain name.</source>
        <translation>Der Nameserver konnte den Domänennamen des Geräts nicht auflösen.</translation>
    </message>
    <message>
        <source>The device&apos;s address could not be resolved (%1).</source>
        <translation>Die Adresse des Geräts konnte nicht aufgelöst werden (%1).</translation>
    </message>
    <message>
        <source>Add transcoder device: %1</source>
        <translation>Transcoder-Gerät hinzufügen: %1</translation>
    </message>
    <message>
        <source>Modify transcoder device: %1</source>
        <translation>Transcoder-Gerät ändern: %1</translation>
    </message>
    <message>
        <source>Delete transcoder device: %1</source>
        <translation>Transcoder-Gerät löschen: %1</translation>
    </message>
    <message>
        <source>Transcoder device operation %1: %2</source>
        <translation>Vorgang am Transcoder-Gerät %1: %2</translation>
    </message>
    <message>
        <source>Import stream ID %1 to transcoder %2</source>
        <translation>Stream-ID %1 in den Transcoder %2 importieren</translation>
    </message>
    <message>
        <source>Save stream ID %1 of transcoder %2</source>
        <translation>Stream-ID %1 des Transcoders %2 speichern</translation>
    </message>
    <message>
        <source>Delete stream ID %1 of transcoder %2</source>
        <translation>Stream-ID %1 des Transcoders %2 löschen</translation>
    </message>
    <message>
        <source>Configuration operation %1 on %2 of device %3 (category %4, element type %5)</source>
        <translation>Konfigurationsvorgang %1 an %2 des Geräts %3 (Kategorie %4, Elementtyp %5)</translation>
    </message>
    <message>
        <source>You have no permission for this operation.</source>
        <translation>Sie haben keine Berechtigung für diesen Vorgang.</translation>
    </message>
    <message>
        <source>You have no permission to operate the device %1.</source>
        <translation>Sie haben keine Berechtigung, das Gerät %1 zu bedienen.</translation>
    </message>
    <message>
        <source>Restore stream ID %1 to transcoder %2</source>
        <translation>Stream-ID %1 im Transcoder %2 wiederherstellen</translation>
    </message>
    <message>
        <source>Put back stream ID %1 on transcoder %2 from its last version</source>
        <translation>Stream-ID %1 im Transcoder %2 aus seiner letzten Version zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PanelModel::details::CRemoteConfigDialog</name>
    <message>
        <source>Remote Config - %1</source>
        <translation>Fernkonfiguration - %1</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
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
        <translation>Decodieren</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codieren</translation>
    </message>
    <message>
        <source>Transcoding</source>
        <translation>Transcodieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Work Mode:</source>
        <translation>Arbeitsmodus:</translation>
    </message>
    <message>
        <source>The device no longer exists.</source>
        <translation>Das Gerät existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The device is not online: its work mode cannot be read or changed.</source>
        <translation>Das Gerät ist nicht online: sein Arbeitsmodus kann weder gelesen noch geändert werden.</translation>
    </message>
    <message>
        <source>Reading the work mode...</source>
        <translation>Arbeitsmodus wird gelesen...</translation>
    </message>
    <message>
        <source>Switching the work mode...</source>
        <translation>Arbeitsmodus wird umgeschaltet...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>The device now works in %1 mode.</source>
        <translation>Das Gerät arbeitet jetzt im Modus %1.</translation>
    </message>
    <message>
        <source>Switching the work mode failed: %1</source>
        <translation>Das Umschalten des Arbeitsmodus ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Reading the work mode failed: %1</source>
        <translation>Das Lesen des Arbeitsmodus ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>What the device does with its streams: decode, encode or transcode them.</source>
        <translation>Was das Gerät mit seinen Streams tut: sie decodieren, codieren oder transcodieren.</translation>
    </message>
    <message>
        <source>Read the work mode from the device again.</source>
        <translation>Den Arbeitsmodus erneut vom Gerät lesen.</translation>
    </message>
    <message>
        <source>Switch the device to the chosen work mode.</source>
        <translation>Das Gerät auf den gewählten Arbeitsmodus umschalten.</translation>
    </message>
    <message>
        <source>Work mode state</source>
        <translation>Zustand des Arbeitsmodus</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CAddTranscoderDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Der Port muss zwischen 2000 und 65535 liegen.</translation>
    </message>
    <message>
        <source>New group by device Ip.</source>
        <translation>Gruppe mit der IP-Adresse des Geräts anlegen.</translation>
    </message>
    <message>
        <source>New group by device name.</source>
        <translation>Gruppe mit dem Gerätenamen anlegen.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>Start-IP-Adresse:</translation>
    </message>
    <message>
        <source>Require only device Name or device serial.</source>
        <translation>Nur der Gerätename oder die Seriennummer ist nötig.</translation>
    </message>
    <message>
        <source>Device Name/Serial:</source>
        <translation>Gerätename/Seriennummer:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Der Anzeigename darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Nick name cannot contain control or text-direction characters.</source>
        <translation>Der Anzeigename darf keine Steuer- oder Textrichtungszeichen enthalten.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Die Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Device Name Or Serial cannot be both empty.</source>
        <translation>Geben Sie den Gerätenamen oder die Seriennummer an.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Der Benutzername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>User name cannot contain control or text-direction characters.</source>
        <translation>Der Benutzername darf keine Steuer- oder Textrichtungszeichen enthalten.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Der Benutzername darf keinen Apostroph (&apos;) enthalten.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Das Passwort darf keinen Apostroph (&apos;) enthalten.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Die IP-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The IP address can not cross section.</source>
        <translation>Der IP-Adressbereich muss in einem Subnetz bleiben: nur die letzte Zahl darf sich unterscheiden.</translation>
    </message>
    <message>
        <source>the end ip can not smaller than the start ip.</source>
        <translation>Die End-IP-Adresse darf nicht kleiner als die Start-IP-Adresse sein.</translation>
    </message>
    <message>
        <source>Checks the entries and saves the device.</source>
        <translation>Prüft die Eingaben und speichert das Gerät.</translation>
    </message>
    <message>
        <source>Closes the dialog without saving.</source>
        <translation>Schließt den Dialog, ohne zu speichern.</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Server-Port:</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CDscoComebackDlg</name>
    <message>
        <source>Restore Default Password</source>
        <translation>Standardpasswort wiederherstellen</translation>
    </message>
    <message>
        <source>The verification code cannot be empty.</source>
        <translation>Der Sicherheitscode darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Das Standardpasswort wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Asks the device to restore its default password with this security code.</source>
        <translation>Bittet das Gerät, mit diesem Sicherheitscode sein Standardpasswort wiederherzustellen.</translation>
    </message>
    <message>
        <source>Closes the dialog without changing the device.</source>
        <translation>Schließt den Dialog, ohne das Gerät zu ändern.</translation>
    </message>
    <message>
        <source>The default password of the device %1 was not restored: %2</source>
        <translation>Das Standardpasswort des Geräts %1 wurde nicht wiederhergestellt: %2</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CDscoNetinfoDlg</name>
    <message>
        <source>Modify Network Parameter</source>
        <translation>Netzwerkparameter ändern</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Der Port muss zwischen 2000 und 65535 liegen.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Die IP-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Die IP-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Die Subnetzmaske darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Die Subnetzmaske ist ungültig.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Das Standard-Gateway darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Das Standard-Gateway ist ungültig.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Die Netzwerkparameter wurden geändert.</translation>
    </message>
    <message>
        <source>Sends the new network parameters to the device.</source>
        <translation>Sendet die neuen Netzwerkparameter an das Gerät.</translation>
    </message>
    <message>
        <source>Closes the dialog without changing the device.</source>
        <translation>Schließt den Dialog, ohne das Gerät zu ändern.</translation>
    </message>
    <message>
        <source>The network parameters of the device %1 were not changed: %2</source>
        <translation>Die Netzwerkparameter des Geräts %1 wurden nicht geändert: %2</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetConfigDlg</name>
    <message>
        <source>Apply Profile</source>
        <translation>Profil anwenden</translation>
    </message>
    <message>
        <source>Devices and stream IDs</source>
        <translation>Geräte und Stream-IDs</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the window; a running apply is cancelled first.</source>
        <translation>Schließt das Fenster; ein laufendes Anwenden wird zuerst abgebrochen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Öffnet die Anleitung bei &quot;%1&quot; (F1).</translation>
    </message>
    <message>
        <source>Last snapshot: %1</source>
        <translation>Letzter Schnappschuss: %1</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>The profiles of the data directory (profiles/NAME.json).</source>
        <translation>Die Profile des Datenverzeichnisses (profiles/NAME.json).</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Shows per stream ID what the profile would do; nothing is written.</source>
        <translation>Zeigt je Stream-ID, was das Profil tun würde; nichts wird geschrieben.</translation>
    </message>
    <message>
        <source>Apply...</source>
        <translation>Anwenden...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Takes a snapshot of every device written to, then writes the profile to the checked stream IDs.</source>
        <translation>Nimmt einen Schnappschuss jedes beschriebenen Geräts und schreibt dann das Profil in die markierten Stream-IDs.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the apply</source>
        <translation>Anwenden abbrechen</translation>
    </message>
    <message>
        <source>Stops the apply before its next batch; what is written stays written and is listed.</source>
        <translation>Hält das Anwenden vor dem nächsten Block an; was geschrieben ist, bleibt geschrieben und wird aufgeführt.</translation>
    </message>
    <message>
        <source>Undo...</source>
        <translation>Rückgängig...</translation>
    </message>
    <message>
        <source>Undo the last apply</source>
        <translation>Letztes Anwenden rückgängig machen</translation>
    </message>
    <message>
        <source>Puts back, from its snapshot, the stream IDs the last apply wrote; shows first what it will do.</source>
        <translation>Stellt die Stream-IDs, die das letzte Anwenden schrieb, aus seinem Schnappschuss wieder her; zeigt zuerst, was geschehen wird.</translation>
    </message>
    <message>
        <source>Progress of all devices</source>
        <translation>Fortschritt aller Geräte</translation>
    </message>
    <message>
        <source>Progress and counts per device</source>
        <translation>Fortschritt und Anzahlen je Gerät</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Anzahlen</translation>
    </message>
    <message>
        <source>Outcome per stream ID</source>
        <translation>Ergebnis je Stream-ID</translation>
    </message>
    <message>
        <source>The profile could not be read: %1</source>
        <translation>Das Profil konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Check the devices and stream IDs to apply the profile to.</source>
        <translation>Markieren Sie die Geräte und Stream-IDs, auf die das Profil angewendet werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s)</source>
        <translation>
            <numerusform>%n Stream-ID</numerusform>
            <numerusform>%n Stream-IDs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräten</numerusform>
        </translation>
    </message>
    <message>
        <source>Applying the profile...</source>
        <translation>Das Profil wird angewendet...</translation>
    </message>
    <message>
        <source>Reading the stream IDs&apos; parameters...</source>
        <translation>Die Parameter der Stream-IDs werden gelesen...</translation>
    </message>
    <message>
        <source>Cancelling: the batches already sent are completed...</source>
        <translation>Abbruch: die bereits gesendeten Blöcke werden abgeschlossen...</translation>
    </message>
    <message>
        <source>No snapshot could be taken, nothing was written: %1</source>
        <translation>Es konnte kein Schnappschuss genommen werden, nichts wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>Snapshot: %1</source>
        <translation>Schnappschuss: %1</translation>
    </message>
    <message>
        <source>Preview: nothing has been written.</source>
        <translation>Vorschau: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Applied: the outcome of every stream ID is listed.</source>
        <translation>Angewendet: das Ergebnis jeder Stream-ID ist aufgeführt.</translation>
    </message>
    <message>
        <source>Undo preview: nothing has been written.</source>
        <translation>Vorschau des Rückgängigmachens: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Undone: the outcome of every stream ID is listed.</source>
        <translation>Rückgängig gemacht: das Ergebnis jeder Stream-ID ist aufgeführt.</translation>
    </message>
    <message>
        <source>Reading the snapshot %1...</source>
        <translation>Der Schnappschuss %1 wird gelesen...</translation>
    </message>
    <message>
        <source>The snapshot could not be read: %1</source>
        <translation>Der Schnappschuss konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Undoing the apply...</source>
        <translation>Das Anwenden wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Reading what the undo would put back...</source>
        <translation>Es wird gelesen, was das Rückgängigmachen wiederherstellen würde...</translation>
    </message>
    <message>
        <source>Every stream ID holds its snapshot&apos;s parameters already: nothing to undo.</source>
        <translation>Jede Stream-ID hat bereits die Parameter ihres Schnappschusses: nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Put back %1 from the snapshot %2, as listed?</source>
        <translation>%1 aus dem Schnappschuss %2 wie aufgeführt wiederherstellen?</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Makes a new profile, field by field.</source>
        <translation>Legt ein neues Profil an, Feld für Feld.</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Changes the chosen profile&apos;s fields or name.</source>
        <translation>Ändert die Felder oder den Namen des gewählten Profils.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Deletes the chosen profile&apos;s file.</source>
        <translation>Löscht die Datei des gewählten Profils.</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Das Profil &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>The profile could not be deleted: %1</source>
        <translation>Das Profil konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Applying the profile: reading the devices and taking the snapshot (%1 of %2)...</source>
        <translation>Profil wird angewendet: Geräte werden gelesen und der Schnappschuss erstellt (%1 von %2)...</translation>
    </message>
    <message>
        <source>Applying the profile: writing (%1 of %2 stream IDs)...</source>
        <translation>Profil wird angewendet: es wird geschrieben (%1 von %2 Stream-IDs)...</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>&lt;n stream IDs&gt; on &lt;n devices&gt;</comment>
        <translation>%1 auf %2</translation>
    </message>
    <message numerus="yes">
        <source>every stream ID of %n device(s) without stored stream IDs</source>
        <translation>
            <numerusform>jede Stream-ID von %n Gerät ohne gespeicherte Stream-IDs</numerusform>
            <numerusform>jede Stream-ID von %n Geräten ohne gespeicherte Stream-IDs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Apply the profile &quot;%1&quot; to %2? A snapshot of every device written to is taken first; &quot;Undo&quot; puts it back.</source>
        <translation>Das Profil &quot;%1&quot; auf %2 anwenden? Zuerst wird von jedem Gerät, auf das geschrieben wird, ein Schnappschuss genommen; &quot;Rückgängig&quot; stellt ihn wieder her.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetResultModel</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>What the profile does, or did, to the stream ID: set, clamped to the nearest value the device offers, unsupported, unchanged or offline.</source>
        <translation>Was das Profil mit der Stream-ID tut oder tat: gesetzt, an den nächsten angebotenen Wert des Geräts angeglichen, nicht unterstützt, unverändert oder offline.</translation>
    </message>
    <message>
        <source>The values clamped, the field the device does not offer with what it offers, or why the device could not be reached.</source>
        <translation>Die angeglichenen Werte, das Feld, das das Gerät nicht anbietet, mit dem, was es anbietet, oder warum das Gerät nicht erreicht wurde.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetStreamTree</name>
    <message>
        <source>Filter the devices and stream IDs</source>
        <translation>Geräte und Stream-IDs filtern</translation>
    </message>
    <message>
        <source>Devices and stream IDs to apply the profile to</source>
        <translation>Geräte und Stream-IDs, auf die das Profil angewendet wird</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Checks every device and stream ID.</source>
        <translation>Markiert jedes Gerät und jede Stream-ID.</translation>
    </message>
    <message>
        <source>Select by filter</source>
        <translation>Nach Filter auswählen</translation>
    </message>
    <message>
        <source>Checks the stream IDs the filter shows.</source>
        <translation>Markiert die Stream-IDs, die der Filter zeigt.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Unchecks everything.</source>
        <translation>Hebt alle Markierungen auf.</translation>
    </message>
    <message>
        <source>Filter by device, stream ID, source, resolution, bitrate or encode type</source>
        <translation>Nach Gerät, Stream-ID, Quelle, Auflösung, Bitrate oder Codierung filtern</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetTreeModel</name>
    <message>
        <source>Device / stream ID</source>
        <translation>Gerät / Stream-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Encode type</source>
        <translation>Videocodierung</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthModel</name>
    <message>
        <source>The device works in decoding mode, not in transcoding mode.</source>
        <translation>Das Gerät arbeitet im Decodiermodus, nicht im Transcodiermodus.</translation>
    </message>
    <message>
        <source>The device works in encoding mode, not in transcoding mode.</source>
        <translation>Das Gerät arbeitet im Codiermodus, nicht im Transcodiermodus.</translation>
    </message>
    <message>
        <source>The device works in mode %1, not in transcoding mode.</source>
        <translation>Das Gerät arbeitet im Modus %1, nicht im Transcodiermodus.</translation>
    </message>
    <message>
        <source>The connection to the device ended.</source>
        <translation>Die Verbindung zum Gerät wurde beendet.</translation>
    </message>
    <message>
        <source>No login result yet.</source>
        <translation>Noch kein Anmeldeergebnis.</translation>
    </message>
    <message>
        <source>The login failed (error %1 of module %2).</source>
        <translation>Die Anmeldung ist fehlgeschlagen (Fehler %1 des Moduls %2).</translation>
    </message>
    <message>
        <source>The client logged out of the device.</source>
        <translation>Der Client hat sich vom Gerät abgemeldet.</translation>
    </message>
    <message>
        <source>Stream ID %1, %2: %3</source>
        <translation>Stream-ID %1, %2: %3</translation>
    </message>
    <message>
        <source>Another unit answers at this address: serial number %1 instead of %2. Modify accepts it as this device.</source>
        <translation>An dieser Adresse antwortet ein anderes Gerät: Seriennummer %1 statt %2. Ändern übernimmt es als dieses Gerät.</translation>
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
        <translation>Verbindet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>Wrong work mode</source>
        <translation>Falscher Arbeitsmodus</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Failed Tries</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>Next Try</source>
        <translation>Nächster Versuch</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Stream IDs</source>
        <translation>Stream-IDs</translation>
    </message>
    <message>
        <source>Last Refused Write</source>
        <translation>Zuletzt abgelehnter Schreibvorgang</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <source>The name of the device in the client.</source>
        <translation>Der Name des Geräts im Client.</translation>
    </message>
    <message>
        <source>The address and port the client logs in to.</source>
        <translation>Adresse und Port, bei denen sich der Client anmeldet.</translation>
    </message>
    <message>
        <source>The serial number the device reported.</source>
        <translation>Die Seriennummer, die das Gerät gemeldet hat.</translation>
    </message>
    <message>
        <source>Online, connecting, offline, login refused, unreachable or wrong work mode.</source>
        <translation>Online, verbindet, offline, Anmeldung abgelehnt, nicht erreichbar oder falscher Arbeitsmodus.</translation>
    </message>
    <message>
        <source>Why the device is not online, in the device&apos;s or the network&apos;s words.</source>
        <translation>Warum das Gerät nicht online ist, in den Worten des Geräts oder des Netzwerks.</translation>
    </message>
    <message>
        <source>When the device entered its present state.</source>
        <translation>Seit wann das Gerät in seinem jetzigen Zustand ist.</translation>
    </message>
    <message>
        <source>Logins that failed since the device was last online.</source>
        <translation>Fehlgeschlagene Anmeldungen, seit das Gerät zuletzt online war.</translation>
    </message>
    <message>
        <source>When the client tries to reach the device again.</source>
        <translation>Wann der Client das Gerät wieder zu erreichen versucht.</translation>
    </message>
    <message>
        <source>Whether the device&apos;s alarm inputs report to the client.</source>
        <translation>Ob die Alarmeingänge des Geräts an den Client melden.</translation>
    </message>
    <message>
        <source>A device in maintenance raises no alerts.</source>
        <translation>Ein Gerät in Wartung löst keine Warnungen aus.</translation>
    </message>
    <message>
        <source>The stream IDs the client manages on the device.</source>
        <translation>Die Stream-IDs, die der Client auf dem Gerät verwaltet.</translation>
    </message>
    <message>
        <source>The last value the device refused to take, with its stream ID.</source>
        <translation>Der letzte Wert, den das Gerät nicht übernommen hat, mit seiner Stream-ID.</translation>
    </message>
    <message>
        <source>When the device&apos;s configuration was last backed up in this client.</source>
        <translation>Wann die Konfiguration des Geräts in diesem Client zuletzt gesichert wurde.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Das Gerät hat jeden in diesem Client geschriebenen Wert übernommen.</translation>
    </message>
    <message>
        <source>Stream ID %1, %2: %3</source>
        <translation>Stream-ID %1, %2: %3</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>What differs from the device&apos;s last configuration version: a change made outside this client.</source>
        <translation>Was von der letzten Konfigurationsversion des Geräts abweicht: eine Änderung außerhalb dieses Clients.</translation>
    </message>
    <message>
        <source>The device holds its last configuration version.</source>
        <translation>Das Gerät hat seine letzte Konfigurationsversion.</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersetzt</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthView</name>
    <message>
        <source>Not healthy only</source>
        <translation>Nur gestörte</translation>
    </message>
    <message>
        <source>Shows only the devices that are not online and transcoding.</source>
        <translation>Zeigt nur die Geräte, die nicht online sind und transcodieren.</translation>
    </message>
    <message>
        <source>Filter device health</source>
        <translation>Gerätezustand filtern</translation>
    </message>
    <message>
        <source>Shows only the devices whose columns contain this text.</source>
        <translation>Zeigt nur die Geräte, deren Spalten diesen Text enthalten.</translation>
    </message>
    <message>
        <source>Start Maintenance</source>
        <translation>Wartung beginnen</translation>
    </message>
    <message>
        <source>End Maintenance</source>
        <translation>Wartung beenden</translation>
    </message>
    <message>
        <source>Puts the selected device in maintenance, where it raises no alerts, or takes it out.</source>
        <translation>Versetzt das gewählte Gerät in Wartung, in der es keine Warnungen auslöst, oder holt es heraus.</translation>
    </message>
    <message>
        <source>Device health</source>
        <translation>Gerätezustand</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Devices that went down or came back, maintenance and refused writes, the newest first.</source>
        <translation>Ausgefallene und zurückgekehrte Geräte, Wartung und abgelehnte Schreibvorgänge, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>Clear Alerts</source>
        <translation>Warnungen leeren</translation>
    </message>
    <message>
        <source>Empties the list of alerts; the events stay in events.jsonl.</source>
        <translation>Leert die Liste der Warnungen; die Ereignisse bleiben in events.jsonl.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>down: %1</source>
        <translation>ausgefallen: %1</translation>
    </message>
    <message>
        <source>back online</source>
        <translation>wieder online</translation>
    </message>
    <message>
        <source>in maintenance</source>
        <translation>in Wartung</translation>
    </message>
    <message>
        <source>out of maintenance</source>
        <translation>aus der Wartung</translation>
    </message>
    <message>
        <source>refused a write: %1</source>
        <translation>Schreibvorgang abgelehnt: %1</translation>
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
        <translation>Warnungen (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>changed outside this client: %1</source>
        <translation>außerhalb dieses Clients geändert: %1</translation>
    </message>
    <message>
        <source>no configuration version: %1</source>
        <translation>keine Konfigurationsversion: %1</translation>
    </message>
    <message>
        <source>configuration not read for the drift check: %1</source>
        <translation>Konfiguration für die Abweichungsprüfung nicht gelesen: %1</translation>
    </message>
    <message>
        <source>replaced: %1</source>
        <translation>ersetzt: %1</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::COnlineDeviceModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>The address the device answered discovery from.</source>
        <translation>Die Adresse, von der das Gerät auf die Gerätesuche geantwortet hat.</translation>
    </message>
    <message>
        <source>The device&apos;s model, as the device describes itself.</source>
        <translation>Das Modell des Geräts, wie das Gerät es angibt.</translation>
    </message>
    <message>
        <source>The port the client logs in to the device on.</source>
        <translation>Der Port, über den sich der Client am Gerät anmeldet.</translation>
    </message>
    <message>
        <source>The serial number of the device.</source>
        <translation>Die Seriennummer des Geräts.</translation>
    </message>
    <message>
        <source>Yes when the client manages the device already (same address and port, or same serial number).</source>
        <translation>Ja, wenn der Client das Gerät bereits verwaltet (gleiche Adresse und gleicher Port oder gleiche Seriennummer).</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CProfileEditDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name des Profils</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>Anderer Wert</translation>
    </message>
    <message>
        <source>Other value of %1</source>
        <translation>Anderer Wert von %1</translation>
    </message>
    <message>
        <source>Nearest offered</source>
        <translation>Nächster angebotener</translation>
    </message>
    <message>
        <source>Nearest offered for %1</source>
        <translation>Nächster angebotener Wert für %1</translation>
    </message>
    <message>
        <source>On a device that does not offer the value, the nearest value it offers is taken instead of leaving the stream ID unsupported.</source>
        <translation>Auf einem Gerät, das den Wert nicht anbietet, wird der nächste angebotene Wert genommen, statt die Stream-ID als nicht unterstützt zu lassen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saves the profile.</source>
        <translation>Speichert das Profil.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the window; nothing is saved.</source>
        <translation>Schließt das Fenster; nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Öffnet die Anleitung bei &quot;%1&quot; (F1).</translation>
    </message>
    <message>
        <source>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</source>
        <translation>Ein Profilname besteht aus 1 bis %1 Zeichen aus Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; und Leerzeichen und beginnt nicht mit &apos;.&apos; oder einem Leerzeichen.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Ein Profil namens &quot;%1&quot; gibt es bereits.</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Das Profil konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Stream-Typ</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CRestorePreviewDlg</name>
    <message>
        <source>Restore Preview</source>
        <translation>Wiederherstellungsvorschau</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) without a source in the backup that the device does not have will be skipped.</source>
        <translation>
            <numerusform>%n Stream-ID ohne Quelle in der Sicherung, die das Gerät nicht hat, wird übersprungen.</numerusform>
            <numerusform>%n Stream-IDs ohne Quelle in der Sicherung, die das Gerät nicht hat, werden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Leave alone</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>No source in the backup and no such stream ID on the device</source>
        <translation>Keine Quelle in der Sicherung und keine solche Stream-ID auf dem Gerät</translation>
    </message>
    <message>
        <source>No source in the backup: only the parameters, the device keeps its source</source>
        <translation>Keine Quelle in der Sicherung: nur die Parameter, das Gerät behält seine Quelle</translation>
    </message>
    <message>
        <source>No camera supplies the credentials</source>
        <translation>Keine Kamera liefert die Zugangsdaten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore onto %1: %2, %3, %4. Stream IDs on the device that the backup does not hold are not touched.</source>
        <comment>&lt;device&gt;: &lt;created&gt;, &lt;changed&gt;, &lt;left alone&gt;</comment>
        <translation>Wiederherstellen auf %1: %2, %3, %4. Stream-IDs auf dem Gerät, die die Sicherung nicht enthält, werden nicht angetastet.</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) will be created</source>
        <translation>
            <numerusform>%n Stream-ID wird angelegt</numerusform>
            <numerusform>%n Stream-IDs werden angelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>stream IDs</comment>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone</source>
        <comment>stream IDs</comment>
        <translation>
            <numerusform>%n bleibt unverändert</numerusform>
            <numerusform>%n bleiben unverändert</numerusform>
        </translation>
    </message>
    <message>
        <source>What the restore does per stream ID</source>
        <translation>Was das Wiederherstellen je Stream-ID tut</translation>
    </message>
    <message>
        <source>What the restore does with the stream ID: create it, change it, leave it alone or skip it.</source>
        <translation>Was das Wiederherstellen mit der Stream-ID tut: anlegen, ändern, unverändert lassen oder überspringen.</translation>
    </message>
    <message>
        <source>The stream ID that the device and the main view know the stream by.</source>
        <translation>Die Stream-ID, unter der das Gerät und die Hauptansicht den Stream kennen.</translation>
    </message>
    <message>
        <source>The camera the stream comes from, as the backup names it.</source>
        <translation>Die Kamera, von der der Stream kommt, wie die Sicherung sie nennt.</translation>
    </message>
    <message>
        <source>Why a stream ID is only partly restored or skipped.</source>
        <translation>Warum eine Stream-ID nur teilweise wiederhergestellt oder übersprungen wird.</translation>
    </message>
    <message>
        <source>Writes the backup&apos;s stream IDs to the device as listed.</source>
        <translation>Schreibt die Stream-IDs der Sicherung wie aufgeführt auf das Gerät.</translation>
    </message>
    <message>
        <source>Closes the preview; nothing is written.</source>
        <translation>Schließt die Vorschau; nichts wird geschrieben.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Öffnet die Anleitung bei &quot;%1&quot; (F1).</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTableRowsCopy</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderAdvancedCfg</name>
    <message>
        <source>Transcoder Advanced Config</source>
        <translation>Erweiterte Transcoder-Einstellungen</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Das I-Frame-Intervall muss zwischen 1 und 400 liegen.</translation>
    </message>
    <message>
        <source>Keeps these values for the next save of the stream.</source>
        <translation>Behält diese Werte für das nächste Speichern des Streams.</translation>
    </message>
    <message>
        <source>Closes the dialog; the values stay as they were.</source>
        <translation>Schließt den Dialog; die Werte bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>How much work the device puts into encoding: a higher complexity gives a better picture at the same bitrate.</source>
        <translation>Wie viel Aufwand das Gerät in die Codierung steckt: eine höhere Komplexität ergibt bei gleicher Bitrate ein besseres Bild.</translation>
    </message>
    <message>
        <source>The encoding complexity applies to the video encode type STD_H264 only; the stream keeps its complexity.</source>
        <translation>Die Codierkomplexität gilt nur für die Videocodierung STD_H264; der Stream behält seine Komplexität.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgBackup</name>
    <message>
        <source>Back up...</source>
        <translation>Sichern...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Transcoder backups (*.json)</source>
        <translation>Transcoder-Sicherungen (*.json)</translation>
    </message>
    <message>
        <source>Back up the stream configuration</source>
        <translation>Stream-Konfiguration sichern</translation>
    </message>
    <message>
        <source>Passphrase that encrypts the camera credentials
(leave empty to leave them out of the backup):</source>
        <translation>Passphrase, die die Zugangsdaten der Kameras verschlüsselt
(leer lassen, um sie nicht in die Sicherung aufzunehmen):</translation>
    </message>
    <message>
        <source>Restore a stream configuration</source>
        <translation>Stream-Konfiguration wiederherstellen</translation>
    </message>
    <message>
        <source>Passphrase of the backup
(leave empty if it was made without one; the credentials then come from the cameras):</source>
        <translation>Passphrase der Sicherung
(leer lassen, wenn sie ohne erstellt wurde; die Zugangsdaten kommen dann von den Kameras):</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Die Sicherung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Restoring failed!</source>
        <translation>Das Wiederherstellen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Saves the stream IDs, sources and parameters of this transcoder to a file.</source>
        <translation>Speichert die Stream-IDs, Quellen und Parameter dieses Transcoders in einer Datei.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Writes the stream IDs, sources and parameters of a backup file to this transcoder, after a preview.</source>
        <translation>Schreibt die Stream-IDs, Quellen und Parameter einer Sicherungsdatei nach einer Vorschau auf diesen Transcoder.</translation>
    </message>
    <message>
        <source>Enter the passphrase again:</source>
        <translation>Passphrase erneut eingeben:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The two passphrases do not match. Enter the passphrase again, twice the same.</source>
        <translation>Die beiden Passphrasen stimmen nicht überein. Geben Sie die Passphrase erneut ein, zweimal dieselbe.</translation>
    </message>
    <message numerus="yes">
        <source>Backup of %n stream ID(s) saved to %1.</source>
        <translation>
            <numerusform>Sicherung von %n Stream-ID in %1 gespeichert.</numerusform>
            <numerusform>Sicherung von %n Stream-IDs in %1 gespeichert.</numerusform>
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
        <translation>Änderungen außerhalb dieses Clients</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Version -&gt; Device</source>
        <comment>value kept -&gt; value found</comment>
        <translation>Version -&gt; Gerät</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Accept the changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Keeps what the transcoder holds now as its new version.</source>
        <translation>Speichert, was der Transcoder jetzt enthält, als seine neue Version.</translation>
    </message>
    <message>
        <source>Put back...</source>
        <translation>Zurücksetzen...</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restores the last version onto the transcoder, after a preview.</source>
        <translation>Stellt die letzte Version auf dem Transcoder wieder her, nach einer Vorschau.</translation>
    </message>
    <message numerus="yes">
        <source>This transcoder was changed outside this client: %n difference(s) from version %1.</source>
        <translation>
            <numerusform>Dieser Transcoder wurde außerhalb dieses Clients geändert: %n Abweichung von Version %1.</numerusform>
            <numerusform>Dieser Transcoder wurde außerhalb dieses Clients geändert: %n Abweichungen von Version %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>added on the device</source>
        <translation>auf dem Gerät hinzugefügt</translation>
    </message>
    <message>
        <source>removed from the device</source>
        <translation>vom Gerät entfernt</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <comment>value kept -&gt; value found</comment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (vorlan-transcoder-config diff lists them all)</source>
        <translation>
            <numerusform>... und %n weitere (vorlan-transcoder-config diff listet alle auf)</numerusform>
            <numerusform>... und %n weitere (vorlan-transcoder-config diff listet alle auf)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgFrame</name>
    <message>
        <source>Transcoder Configuration</source>
        <translation>Transcoder-Konfiguration</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The selected &quot;not managed&quot; stream IDs become managed here.</source>
        <translation>Die ausgewählten &quot;nicht verwalteten&quot; Stream-IDs werden hier verwaltet.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Transcoder does not support Channel-Zero.</source>
        <translation>Der Transcoder unterstützt Kanal Null nicht.</translation>
    </message>
    <message>
        <source>Importing failed.</source>
        <translation>Der Import ist fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>The device holds %n stream ID(s) that are not managed here; they are shown as &quot;not managed&quot; and can be removed or taken over.</source>
        <translation>
            <numerusform>Das Gerät enthält %n Stream-ID, die hier nicht verwaltet wird; sie wird als &quot;nicht verwaltet&quot; angezeigt und kann entfernt oder übernommen werden.</numerusform>
            <numerusform>Das Gerät enthält %n Stream-IDs, die hier nicht verwaltet werden; sie werden als &quot;nicht verwaltet&quot; angezeigt und können entfernt oder übernommen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost and its stream IDs could not be read back: stream IDs it may have made are shown as &quot;not managed&quot; after its next login.</source>
        <translation>Die Antwort des Geräts ging verloren und seine Stream-IDs konnten nicht zurückgelesen werden: Stream-IDs, die es angelegt haben könnte, werden nach seiner nächsten Anmeldung als &quot;nicht verwaltet&quot; angezeigt.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Gespeichert. Die Änderung wirkt nach dem erneuten Verbinden.</translation>
    </message>
    <message>
        <source>%1: skipped, it has a stream ID on this device already.</source>
        <translation>%1: übersprungen, sie hat bereits eine Stream-ID auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Taking over failed.</source>
        <translation>Das Übernehmen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream ID?</source>
        <translation>Möchten Sie die ausgewählten Stream-IDs wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting failed!</source>
        <translation>Das Löschen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please Select Stream Server.</source>
        <translation>Bitte wählen Sie einen Stream-Media-Server.</translation>
    </message>
    <message>
        <source>Saving failed!</source>
        <translation>Das Speichern ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost; read again, it holds the saved values.</source>
        <translation>Die Antwort des Geräts ging verloren; erneut gelesen, enthält es die gespeicherten Werte.</translation>
    </message>
    <message>
        <source>The device took only part of it; the table shows what it holds.</source>
        <translation>Das Gerät hat nur einen Teil übernommen; die Tabelle zeigt, was es enthält.</translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost and it could not be read again: what it holds is not known.</source>
        <translation>Die Antwort des Geräts ging verloren und konnte nicht erneut gelesen werden: was es enthält, ist unbekannt.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>Max. Bitrate</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Formattyp</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Videocodierung</translation>
    </message>
    <message>
        <source>Copy Stream IDs</source>
        <translation>Stream-IDs kopieren</translation>
    </message>
    <message>
        <source>Ranges:[%1~%2]</source>
        <translation>Bereich: %1 bis %2</translation>
    </message>
    <message>
        <source>Transcoder Stream(%1)</source>
        <translation>Transcoder-Streams (%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <comment>&lt;cameras&gt;: skipped. &lt;why&gt;</comment>
        <translation>%1: übersprungen. %2</translation>
    </message>
    <message>
        <source>%1 imported, %2 skipped.</source>
        <translation>%1 importiert, %2 übersprungen.</translation>
    </message>
    <message>
        <source>%1 imported, %2 skipped, %3 failed.</source>
        <translation>%1 importiert, %2 übersprungen, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>&lt;the device&apos;s error&gt; &lt;more about it&gt;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The device does not say which one; the values written: %1.</source>
        <translation>Das Gerät sagt nicht, welcher; die geschriebenen Werte: %1.</translation>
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
        <translation>Komplexität der Videocodierung</translation>
    </message>
    <message>
        <source>%1 is not offered at %2: the nearest, %3, is chosen.</source>
        <comment>&lt;bitrate before&gt; ... &lt;resolution&gt; ... &lt;bitrate chosen&gt;</comment>
        <translation>%1 wird bei %2 nicht angeboten; gewählt ist der nächstliegende Wert, %3.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgSaveProfile</name>
    <message>
        <source>Save as profile...</source>
        <translation>Als Profil speichern...</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Als Profil speichern</translation>
    </message>
    <message>
        <source>Saves the parameters of the current stream ID as a profile, to apply them to many transcoders at once.</source>
        <translation>Speichert die Parameter der aktuellen Stream-ID als Profil, um sie auf viele Transcoder zugleich anzuwenden.</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Name des Profils:</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name des Profils</translation>
    </message>
    <message>
        <source>The current stream ID has no parameters read from the device.</source>
        <translation>Für die aktuelle Stream-ID wurden keine Parameter vom Gerät gelesen.</translation>
    </message>
    <message>
        <source>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</source>
        <translation>Ein Profilname besteht aus 1 bis %1 Zeichen aus Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; und Leerzeichen und beginnt nicht mit &apos;.&apos; oder einem Leerzeichen.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Ein Profil namens &quot;%1&quot; gibt es bereits.</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Das Profil konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceMgrFrame</name>
    <message>
        <source>Transcoder Device</source>
        <translation>Transcoder-Gerät</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Management device (%1)</source>
        <translation>Verwaltete Geräte (%1)</translation>
    </message>
    <message>
        <source>The device database could not be written (%1). Recent changes may not be kept; see vorlan.log.</source>
        <translation>Die Gerätedatenbank konnte nicht geschrieben werden (%1). Letzte Änderungen gehen womöglich verloren; siehe vorlan.log.</translation>
    </message>
    <message>
        <source>The device database is locked by another program. Changes are kept and written as soon as it is free.</source>
        <translation>Die Gerätedatenbank ist von einem anderen Programm gesperrt. Änderungen bleiben erhalten und werden geschrieben, sobald sie frei ist.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP-Adresse/Domäne</translation>
    </message>
    <message>
        <source>IP Region</source>
        <translation>IP-Adressbereich</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-Server</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Die Höchstzahl an Geräten ist bereits erreicht.</translation>
    </message>
    <message>
        <source>%1 was not deleted: its backup could not be written (%2). Its stream IDs stay on the device.</source>
        <translation>%1 wurde nicht gelöscht: seine Sicherung konnte nicht geschrieben werden (%2). Seine Stream-IDs bleiben auf dem Gerät.</translation>
    </message>
    <message>
        <source>%1 was not deleted: it came online during the delete. Try again.</source>
        <translation>%1 wurde nicht gelöscht: es ist während des Löschens online gegangen. Versuchen Sie es erneut.</translation>
    </message>
    <message numerus="yes">
        <source>The stream IDs of %n deleted device(s) were backed up to:</source>
        <translation>
            <numerusform>Die Stream-IDs von %n gelöschten Gerät wurden gesichert nach:</numerusform>
            <numerusform>Die Stream-IDs von %n gelöschten Geräten wurden gesichert nach:</numerusform>
        </translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Device is not Online</source>
        <translation>Das Gerät ist nicht online.</translation>
    </message>
    <message>
        <source>Online device (%1)</source>
        <translation>Online-Geräte (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to add all online devices?</source>
        <translation>Möchten Sie wirklich alle Online-Geräte hinzufügen?</translation>
    </message>
    <message>
        <source>Add Encode Servers</source>
        <translation>Encoder hinzufügen</translation>
    </message>
    <message>
        <source>No reason was given.</source>
        <translation>Es wurde kein Grund angegeben.</translation>
    </message>
    <message>
        <source>The device %1 could not be added: %2</source>
        <translation>Das Gerät %1 konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) could not be added:</source>
        <translation>
            <numerusform>%n Gerät konnte nicht hinzugefügt werden:</numerusform>
            <numerusform>%n Geräte konnten nicht hinzugefügt werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>No device was added: the IP region holds %1 addresses, but %2 of at most %3 devices are managed already, so only %4 more can be added.</source>
        <translation>Es wurde kein Gerät hinzugefügt: Der IP-Adressbereich umfasst %1 Adressen, aber %2 von höchstens %3 Geräten werden bereits verwaltet, daher können nur noch %4 hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 was not deleted: %2</source>
        <translation>%1 wurde nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>The device %1 could not be changed: %2</source>
        <translation>Das Gerät %1 konnte nicht geändert werden: %2</translation>
    </message>
    <message>
        <source>Could not log in to the device %1: %2</source>
        <translation>Anmeldung am Gerät %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Work Mode is not match.Please entry to remote config to change work mode.</source>
        <translation>Der Arbeitsmodus passt nicht. Bitte ändern Sie den Arbeitsmodus in der Fernkonfiguration.</translation>
    </message>
    <message>
        <source>The compression capabilities of the device %1 could not be read: %2</source>
        <translation>Die Komprimierungsfähigkeiten des Geräts %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Stream Source: %1</source>
        <translation>Stream-Quelle: %1</translation>
    </message>
    <message>
        <source>Resolution: %1</source>
        <translation>Auflösung: %1</translation>
    </message>
    <message>
        <source>BitRate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Format Type: %1</source>
        <translation>Formattyp: %1</translation>
    </message>
    <message>
        <source>Video Encode type: %1</source>
        <translation>Videocodierung: %1</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>The managed devices: add, change, remove and configure them.</source>
        <translation>Die verwalteten Geräte: hinzufügen, ändern, entfernen und konfigurieren.</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Every device&apos;s state with its reason, and the alerts.</source>
        <translation>Der Zustand jedes Geräts mit seinem Grund, und die Warnungen.</translation>
    </message>
    <message>
        <source>Health (%1)</source>
        <translation>Zustand (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Could not log in to %n device(s):</source>
        <translation>
            <numerusform>Die Anmeldung an %n Gerät ist fehlgeschlagen:</numerusform>
            <numerusform>Die Anmeldung an %n Geräten ist fehlgeschlagen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the device &quot;%1&quot;? Its stream IDs are removed from the device too (a backup of them is written first).</source>
        <translation>Das Gerät &quot;%1&quot; löschen? Seine Stream-IDs werden auch vom Gerät entfernt (vorher wird eine Sicherung davon geschrieben).</translation>
    </message>
    <message>
        <source>Delete the device &quot;%1&quot;? It is offline: its stream IDs stay on the device.</source>
        <translation>Das Gerät &quot;%1&quot; löschen? Es ist offline: Seine Stream-IDs bleiben auf dem Gerät.</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? Their stream IDs are removed from the devices too (a backup of each is written first):</source>
        <translation>
            <numerusform>%n Gerät löschen? Seine Stream-IDs werden auch vom Gerät entfernt (vorher wird eine Sicherung geschrieben):</numerusform>
            <numerusform>Diese %n Geräte löschen? Ihre Stream-IDs werden auch von den Geräten entfernt (vorher wird von jedem eine Sicherung geschrieben):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? They are offline: their stream IDs stay on the devices.</source>
        <translation>
            <numerusform>%n Gerät löschen? Es ist offline: Seine Stream-IDs bleiben auf dem Gerät.</numerusform>
            <numerusform>Diese %n Geräte löschen? Sie sind offline: Ihre Stream-IDs bleiben auf den Geräten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? The stream IDs of the %1 online are removed from them too (a backup of each is written first); the offline ones keep theirs:</source>
        <translation>
            <numerusform>%n Gerät löschen? Von den %1, die online sind, werden die Stream-IDs auch entfernt (vorher wird von jedem eine Sicherung geschrieben); die übrigen behalten ihre:</numerusform>
            <numerusform>Diese %n Geräte löschen? Von den %1, die online sind, werden die Stream-IDs auch entfernt (vorher wird von jedem eine Sicherung geschrieben); die übrigen behalten ihre:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceMgrModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Net State</source>
        <translation>Netzwerkstatus</translation>
    </message>
    <message>
        <source>The name of the device in the client.</source>
        <translation>Der Name des Geräts im Client.</translation>
    </message>
    <message>
        <source>The address the client logs in to; for a device reached through an IP server, the address it answered from.</source>
        <translation>Die Adresse, bei der sich der Client anmeldet; bei einem über einen IP-Server erreichten Gerät die Adresse, von der es geantwortet hat.</translation>
    </message>
    <message>
        <source>The serial number the device reported.</source>
        <translation>Die vom Gerät gemeldete Seriennummer.</translation>
    </message>
    <message>
        <source>Whether the client is logged in to the device; the tool tip of an offline device says why.</source>
        <translation>Ob der Client am Gerät angemeldet ist; der Tooltip eines Offline-Geräts nennt den Grund.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceModel</name>
    <message>
        <source>The device at this address reports serial number %1 instead of %2. Its stored stream IDs are kept; Modify accepts the new serial number.</source>
        <translation>Das Gerät unter dieser Adresse meldet die Seriennummer %1 statt %2. Seine gespeicherten Stream-IDs bleiben erhalten; &quot;Ändern&quot; übernimmt die neue Seriennummer.</translation>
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
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Copy %1 Stream Parameter To Other Parameter</source>
        <translation>Parameter von %1 auf andere Streams kopieren</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>The next save also writes the parameters to the checked stream IDs.</source>
        <translation>Das nächste Speichern schreibt die Parameter auch in die angehakten Stream-IDs.</translation>
    </message>
    <message>
        <source>Closes the dialog; the stream IDs chosen before stay chosen.</source>
        <translation>Schließt den Dialog; die zuvor gewählten Stream-IDs bleiben gewählt.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderStreamIDInfoMgrModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>not managed</source>
        <translation>nicht verwaltet</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>BitRate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Formattyp</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Videocodierung</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>The camera the stream comes from; the stream ID itself for a stream ID not managed here.</source>
        <translation>Die Kamera, von der der Stream kommt; bei einer hier nicht verwalteten Stream-ID die Stream-ID selbst.</translation>
    </message>
    <message>
        <source>The stream ID that the device and the main view know the stream by.</source>
        <translation>Die Stream-ID, unter der das Gerät und die Hauptansicht den Stream kennen.</translation>
    </message>
    <message>
        <source>The number of this stream among the stream IDs of the same camera on this device, from 1.</source>
        <translation>Die Nummer dieses Streams unter den Stream-IDs derselben Kamera auf diesem Gerät, ab 1 gezählt.</translation>
    </message>
    <message>
        <source>The resolution the device transcodes the stream to.</source>
        <translation>Die Auflösung, in die das Gerät den Stream umcodiert.</translation>
    </message>
    <message>
        <source>The maximum bitrate of the transcoded stream.</source>
        <translation>Die maximale Bitrate des umcodierten Streams.</translation>
    </message>
    <message>
        <source>The container format of the transcoded stream.</source>
        <translation>Das Containerformat des umcodierten Streams.</translation>
    </message>
    <message>
        <source>The video codec of the transcoded stream.</source>
        <translation>Der Videocodec des umcodierten Streams.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DialogHelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>Öffnet die Anleitung bei &quot;%1&quot; (F1).</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DialogLayout</name>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DscoRequest</name>
    <message>
        <source>The device does not answer discovery now; nothing can be sent to it.</source>
        <translation>Das Gerät antwortet derzeit nicht auf die Suche; es kann nichts an es gesendet werden.</translation>
    </message>
    <message>
        <source>Sent to %1, port %2: where this device last answered.</source>
        <translation>Gesendet an %1, Port %2: dort hat dieses Gerät zuletzt geantwortet.</translation>
    </message>
    <message>
        <source>The discovery library gave no reason.</source>
        <translation>Die Gerätesuche hat keinen Grund angegeben.</translation>
    </message>
    <message>
        <source>Discovery is not running, so the device cannot be reached.</source>
        <translation>Die Gerätesuche läuft nicht, daher ist das Gerät nicht erreichbar.</translation>
    </message>
    <message>
        <source>The request was not valid: a value is empty or too long.</source>
        <translation>Die Anfrage war ungültig: Ein Wert ist leer oder zu lang.</translation>
    </message>
    <message>
        <source>The device is no longer among the devices found on the network.</source>
        <translation>Das Gerät gehört nicht mehr zu den im Netzwerk gefundenen Geräten.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The request could not be sent over the network.</source>
        <translation>Die Anfrage konnte nicht über das Netzwerk gesendet werden.</translation>
    </message>
    <message>
        <source>The device refused the security code.</source>
        <translation>Das Gerät hat den Sicherheitscode abgelehnt.</translation>
    </message>
    <message>
        <source>The device refused the password.</source>
        <translation>Das Gerät hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The device&apos;s answer did not match the request. Please try again.</source>
        <translation>Die Antwort des Geräts passte nicht zur Anfrage. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The device refused the new values (address, subnet mask, gateway or port).</source>
        <translation>Das Gerät hat die neuen Werte abgelehnt (Adresse, Subnetzmaske, Gateway oder Port).</translation>
    </message>
    <message>
        <source>The device is locked after too many wrong passwords or security codes. Please try again in a minute.</source>
        <translation>Das Gerät ist nach zu vielen falschen Passwörtern oder Sicherheitscodes gesperrt. Bitte versuchen Sie es in einer Minute erneut.</translation>
    </message>
    <message>
        <source>The discovery library reported error %1.</source>
        <translation>Die Gerätesuche hat den Fehler %1 gemeldet.</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::ParamCapabilityCheck</name>
    <message>
        <source>Format Type</source>
        <translation>Formattyp</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>Videocodierung</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>Bitratentyp</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Audio Encode Type</source>
        <translation>Audiocodierung</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>Komplexität der Videocodierung</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>Max. Bitrate</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I-Frame-Intervall</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::ParamValueTables</name>
    <message>
        <source>No Format</source>
        <translation>Kein Format</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Proprietär</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>MCAST</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source>RTP Over HTTP </source>
        <translation>RTP über HTTP</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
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
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>Über normal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>Unter normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
</context>
<context>
    <name>VorlanClient</name>
    <message>
        <source>No folder for the user&apos;s data.</source>
        <translation>Kein Ordner für die Daten des Benutzers.</translation>
    </message>
    <message>
        <source>The data directory %1 cannot be made.</source>
        <translation>Das Datenverzeichnis %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CClientSession</name>
    <message>
        <source>data: %1</source>
        <translation>Daten: %1</translation>
    </message>
    <message>
        <source>data: %1 (%2 areas, %3 cameras, %4 stream media servers, permissions %5)</source>
        <translation>Daten: %1 (%2 Bereiche, %3 Kameras, %4 Stream-Media-Server, Berechtigungen %5)</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>restricted</source>
        <translation>eingeschränkt</translation>
    </message>
    <message>
        <source>devices online: %1 of %2</source>
        <translation>Geräte online: %1 von %2</translation>
    </message>
    <message>
        <source>devices online: %1 of %2 (gave up waiting)</source>
        <translation>Geräte online: %1 von %2 (Warten aufgegeben)</translation>
    </message>
    <message>
        <source>screenshot: %1 (%2x%3)</source>
        <translation>Bildschirmfoto: %1 (%2x%3)</translation>
    </message>
    <message>
        <source>screenshot: cannot write %1</source>
        <translation>Bildschirmfoto: %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>screenshot: the page has no Health tab</source>
        <translation>Bildschirmfoto: Die Seite hat keinen Reiter „Zustand“</translation>
    </message>
    <message>
        <source>health screenshot: %1 (%2x%3)</source>
        <translation>Zustands-Bildschirmfoto: %1 (%2x%3)</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CConfigDialogDriver</name>
    <message>
        <source>no device named %1 in the page&apos;s list</source>
        <translation>kein Gerät namens %1 in der Liste der Seite</translation>
    </message>
    <message>
        <source>the Transcoder Config button cannot be clicked for %1</source>
        <translation>die Schaltfläche Transcoder-Konfiguration kann für %1 nicht angeklickt werden</translation>
    </message>
    <message>
        <source>opening the configuration of %1</source>
        <translation>Konfiguration von %1 wird geöffnet</translation>
    </message>
    <message>
        <source>gave up waiting after %1 ms</source>
        <translation>Warten nach %1 ms aufgegeben</translation>
    </message>
    <message>
        <source>the client asks: %1</source>
        <translation>der Client fragt: %1</translation>
    </message>
    <message>
        <source>the configuration dialog closed</source>
        <translation>der Konfigurationsdialog wurde geschlossen</translation>
    </message>
    <message>
        <source>the configuration dialog did not open</source>
        <translation>der Konfigurationsdialog hat sich nicht geöffnet</translation>
    </message>
    <message>
        <source>notice on screen: %1</source>
        <translation>Hinweis auf dem Bildschirm: %1</translation>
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
        <translation>Bildschirmfoto der Konfiguration</translation>
    </message>
    <message>
        <source>the dialog shows no camera tree</source>
        <translation>der Dialog zeigt keinen Kamerabaum</translation>
    </message>
    <message>
        <source>the client has no encode group with cameras</source>
        <translation>der Client hat keine Encodergruppe mit Kameras</translation>
    </message>
    <message>
        <source>importing the encode group %1 (%2 cameras)</source>
        <translation>Encodergruppe %1 wird importiert (%2 Kameras)</translation>
    </message>
    <message>
        <source>the dialog has no Import Select button</source>
        <translation>der Dialog hat keine Schaltfläche Auswahl importieren</translation>
    </message>
    <message>
        <source>%1 stream IDs, selecting the first</source>
        <translation>%1 Stream-IDs, die erste wird ausgewählt</translation>
    </message>
    <message>
        <source>the parameters of the selected stream ID are not shown</source>
        <translation>die Parameter der ausgewählten Stream-ID werden nicht angezeigt</translation>
    </message>
    <message>
        <source>%1 (%2x%3)</source>
        <translation>%1 (%2x%3)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CDialogOpener</name>
    <message>
        <source>open dialog: no page</source>
        <translation>Dialog öffnen: keine Seite</translation>
    </message>
    <message>
        <source>open dialog: no device named %1 in the page&apos;s list</source>
        <translation>Dialog öffnen: kein Gerät namens %1 in der Liste der Seite</translation>
    </message>
    <message>
        <source>dialog open: %1</source>
        <translation>Dialog offen: %1</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CFleetScreenshot</name>
    <message>
        <source>the page&apos;s Apply Profile button cannot be clicked</source>
        <translation>die Schaltfläche &quot;Profil anwenden&quot; der Seite kann nicht geklickt werden</translation>
    </message>
    <message>
        <source>gave up waiting after %1 ms</source>
        <translation>Warten nach %1 ms aufgegeben</translation>
    </message>
    <message>
        <source>the window offers no profile to preview</source>
        <translation>das Fenster bietet kein Profil für die Vorschau an</translation>
    </message>
    <message>
        <source>fleet screenshot: previewing %1</source>
        <translation>Flotten-Bildschirmfoto: Vorschau von %1</translation>
    </message>
    <message>
        <source>the window closed</source>
        <translation>das Fenster wurde geschlossen</translation>
    </message>
    <message>
        <source>fleet screenshot: %1</source>
        <translation>Flotten-Bildschirmfoto: %1</translation>
    </message>
    <message>
        <source>fleet screenshot: %1 (%2x%3)</source>
        <translation>Flotten-Bildschirmfoto: %1 (%2x%3)</translation>
    </message>
    <message>
        <source>fleet screenshot: cannot write %1</source>
        <translation>Flotten-Bildschirmfoto: %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CMainWindow</name>
    <message>
        <source>Vorlan Client - Device Management</source>
        <translation>Vorlan-Client - Geräteverwaltung</translation>
    </message>
    <message>
        <source>The transcoder device page is not available: the plug-in has not built it.</source>
        <translation>Die Seite der Transcoder-Geräte ist nicht verfügbar: das Plug-in hat sie nicht aufgebaut.</translation>
    </message>
    <message>
        <source>Transcoder Device</source>
        <translation>Transcoder-Gerät</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>The areas of device management; select one to show it.</source>
        <translation>Die Bereiche der Geräteverwaltung; wählen Sie einen aus, um ihn anzuzeigen.</translation>
    </message>
    <message>
        <source>Device management</source>
        <translation>Geräteverwaltung</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CRestorePreviewScreenshot</name>
    <message>
        <source>restore preview screenshot</source>
        <translation>Bildschirmfoto der Wiederherstellungsvorschau</translation>
    </message>
    <message>
        <source>the device holds %1 stream IDs, at least two are needed</source>
        <translation>das Gerät enthält %1 Stream-IDs, mindestens zwei sind nötig</translation>
    </message>
    <message>
        <source>no folder for the backup: %1</source>
        <translation>kein Ordner für die Sicherung: %1</translation>
    </message>
    <message>
        <source>backing up %1 stream IDs</source>
        <translation>%1 Stream-IDs werden gesichert</translation>
    </message>
    <message>
        <source>the backup was not written</source>
        <translation>die Sicherung wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>the resolution of the first stream ID cannot be changed</source>
        <translation>die Auflösung der ersten Stream-ID kann nicht geändert werden</translation>
    </message>
    <message>
        <source>saving the first stream ID with the resolution %1</source>
        <translation>die erste Stream-ID wird mit der Auflösung %1 gespeichert</translation>
    </message>
    <message>
        <source>removing the last stream ID</source>
        <translation>die letzte Stream-ID wird entfernt</translation>
    </message>
    <message>
        <source>the last stream ID was not removed (%1 stream IDs)</source>
        <translation>die letzte Stream-ID wurde nicht entfernt (%1 Stream-IDs)</translation>
    </message>
    <message>
        <source>restoring the backup</source>
        <translation>die Sicherung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>the dialog&apos;s button %1 cannot be clicked</source>
        <translation>die Schaltfläche %1 des Dialogs kann nicht angeklickt werden</translation>
    </message>
    <message>
        <source>%1 (%2x%3)</source>
        <translation>%1 (%2x%3)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CChaseDialog</name>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CFilterLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::details::CDialogTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 holds no transcoder database</source>
        <translation>%1 enthält keine Transcoder-Datenbank</translation>
    </message>
    <message>
        <source>the plug-in offers no backup</source>
        <translation>das Plug-in bietet keine Sicherung</translation>
    </message>
</context>
</TS>
