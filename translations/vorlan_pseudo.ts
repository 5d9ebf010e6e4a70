<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAddTranscoderDialog</name>
    <message>
        <source>Nick Name:</source>
        <translation>[Ñîćķ Ñàɱé: ~]</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>[ÎÞ/Đöɱàîñ Ñàɱé: ~~~]</translation>
    </message>
    <message>
        <source>End IP:</source>
        <translation>[Éñđ ÎÞ: ~]</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>[Þöŕţ: ~]</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>[Đéṽîćé Šéŕîàĺ: ~~~]</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>[Ûšéŕ Ñàɱé: ~]</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>[Þàššŵöŕđ: ~]</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>[Ñéŵ ĝŕöûþ ƀý ñàɱé ~~~~]</translation>
    </message>
    <message>
        <source>New group by device name.</source>
        <translation>[Ñéŵ ĝŕöûþ ƀý đéṽîćé ñàɱé. ~~~~~~~]</translation>
    </message>
    <message>
        <source>Add mode:</source>
        <translation>[Àđđ ɱöđé: ~]</translation>
    </message>
    <message>
        <source>IP/Domain Name</source>
        <translation>[ÎÞ/Đöɱàîñ Ñàɱé ~~~]</translation>
    </message>
    <message>
        <source>IP Region</source>
        <translation>[ÎÞ Ŕéĝîöñ ~]</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>[ÎÞ Šéŕṽéŕ ~]</translation>
    </message>
    <message>
        <source>Adds one device by its IP address or domain name.</source>
        <translation>[Àđđš öñé đéṽîćé ƀý îţš ÎÞ àđđŕéšš öŕ đöɱàîñ ñàɱé. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Adds a device for every address from the start address to the end address (same first three numbers).</source>
        <translation>[Àđđš à đéṽîćé ƒöŕ éṽéŕý àđđŕéšš ƒŕöɱ ţĥé šţàŕţ àđđŕéšš ţö ţĥé éñđ àđđŕéšš (šàɱé ƒîŕšţ ţĥŕéé ñûɱƀéŕš). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Adds a device that is reached through an IP server, by its name or serial number.</source>
        <translation>[Àđđš à đéṽîćé ţĥàţ îš ŕéàćĥéđ ţĥŕöûĝĥ àñ ÎÞ šéŕṽéŕ, ƀý îţš ñàɱé öŕ šéŕîàĺ ñûɱƀéŕ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CBackupFile</name>
    <message>
        <source>%1 is a symbolic link: a backup is never written through a link, choose another file name</source>
        <translation>[%1 îš à šýɱƀöĺîć ĺîñķ: à ƀàćķûþ îš ñéṽéŕ ŵŕîţţéñ ţĥŕöûĝĥ à ĺîñķ, ćĥööšé àñöţĥéŕ ƒîĺé ñàɱé ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>[%1 îš ñöţ à ŕéĝûĺàŕ ƒîĺé ~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot write %1: the written file does not hold the whole backup</source>
        <translation>[ćàññöţ ŵŕîţé %1: ţĥé ŵŕîţţéñ ƒîĺé đöéš ñöţ ĥöĺđ ţĥé ŵĥöĺé ƀàćķûþ ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>[ćàññöţ ŵŕîţé %1: %2 ~~~~~]</translation>
    </message>
    <message>
        <source>%1 is larger than a backup can be (%2 bytes)</source>
        <translation>[%1 îš ĺàŕĝéŕ ţĥàñ à ƀàćķûþ ćàñ ƀé (%2 ƀýţéš) ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>[ćàññöţ ŕéàđ %1: %2 ~~~~]</translation>
    </message>
    <message>
        <source>not a stream ID the device takes (1 to %1 characters of 0-9, a-z and A-Z)</source>
        <translation>[ñöţ à šţŕéàɱ ÎĐ ţĥé đéṽîćé ţàķéš (1 ţö %1 ćĥàŕàćţéŕš öƒ 0-9, à-ž àñđ À-Ž) ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>[ɱîššîñĝ ~]</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>[ñöţ àñ öƀĵéćţ ~~]</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>[ñöţ à ŵĥöĺé ñûɱƀéŕ ƒŕöɱ %1 ţö %2 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>[ñöţ à ţéẋţ ~]</translation>
    </message>
    <message>
        <source>holds a control or text-direction character (a NUL, a line break, an escape, a direction override)</source>
        <translation>[ĥöĺđš à ćöñţŕöĺ öŕ ţéẋţ-đîŕéćţîöñ ćĥàŕàćţéŕ (à ÑÛĹ, à ĺîñé ƀŕéàķ, àñ éšćàþé, à đîŕéćţîöñ öṽéŕŕîđé) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>[ĺöñĝéŕ ţĥàñ %1 ƀýţéš ~~~~~]</translation>
    </message>
    <message>
        <source>holds a character that is not an 8-bit device character</source>
        <translation>[ĥöĺđš à ćĥàŕàćţéŕ ţĥàţ îš ñöţ àñ 8-ƀîţ đéṽîćé ćĥàŕàćţéŕ ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>[ñöţ à ĺîšţ ~]</translation>
    </message>
    <message>
        <source>not hexadecimal bytes</source>
        <translation>[ñöţ ĥéẋàđéćîɱàĺ ƀýţéš ~~~~~]</translation>
    </message>
    <message>
        <source>runs past the end of the %1-byte record</source>
        <translation>[ŕûñš þàšţ ţĥé éñđ öƒ ţĥé %1-ƀýţé ŕéćöŕđ ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>covers a credential field</source>
        <translation>[ćöṽéŕš à ćŕéđéñţîàĺ ƒîéĺđ ~~~~~~~]</translation>
    </message>
    <message>
        <source>larger than a backup can be (%1 bytes)</source>
        <translation>[ĺàŕĝéŕ ţĥàñ à ƀàćķûþ ćàñ ƀé (%1 ƀýţéš) ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a transcoder backup: the file is cut short or is not JSON (%1 at byte %2)</source>
        <translation>[ñöţ à ţŕàñšćöđéŕ ƀàćķûþ: ţĥé ƒîĺé îš ćûţ šĥöŕţ öŕ îš ñöţ ĴŠÖÑ (%1 àţ ƀýţé %2) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a transcoder backup (expected &quot;%1&quot;)</source>
        <translation>[ñöţ à ţŕàñšćöđéŕ ƀàćķûþ (éẋþéćţéđ &quot;%1&quot;) ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>version %1 is not known to this program (it reads version %2)</source>
        <translation>[ṽéŕšîöñ %1 îš ñöţ ķñöŵñ ţö ţĥîš þŕöĝŕàɱ (îţ ŕéàđš ṽéŕšîöñ %2) ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>unknown cipher or key derivation (expected AES-256-GCM, scrypt)</source>
        <translation>[ûñķñöŵñ ćîþĥéŕ öŕ ķéý đéŕîṽàţîöñ (éẋþéćţéđ ÀÉŠ-256-ĜĆṀ, šćŕýþţ) ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a power of two</source>
        <translation>[ñöţ à þöŵéŕ öƒ ţŵö ~~~~]</translation>
    </message>
    <message>
        <source>the scrypt cost (n %1, r %2, p %3) needs %4 MiB and %5 blocks of work; this program accepts at most %6 MiB and %7 blocks</source>
        <translation>[ţĥé šćŕýþţ ćöšţ (ñ %1, ŕ %2, þ %3) ñééđš %4 ṀîƁ àñđ %5 ƀĺöćķš öƒ ŵöŕķ; ţĥîš þŕöĝŕàɱ àććéþţš àţ ɱöšţ %6 ṀîƁ àñđ %7 ƀĺöćķš ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing or not Base64</source>
        <translation>[ɱîššîñĝ öŕ ñöţ Ɓàšé64 ~~~~~]</translation>
    </message>
    <message>
        <source>the camera credentials are encrypted: give the backup&apos;s passphrase</source>
        <translation>[ţĥé ćàɱéŕà ćŕéđéñţîàĺš àŕé éñćŕýþţéđ: ĝîṽé ţĥé ƀàćķûþ&apos;š þàššþĥŕàšé ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the key cannot be derived with this cost</source>
        <translation>[ţĥé ķéý ćàññöţ ƀé đéŕîṽéđ ŵîţĥ ţĥîš ćöšţ ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>wrong passphrase: it does not open this backup&apos;s credentials</source>
        <translation>[ŵŕöñĝ þàššþĥŕàšé: îţ đöéš ñöţ öþéñ ţĥîš ƀàćķûþ&apos;š ćŕéđéñţîàĺš ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>expected &quot;omitted&quot; or &quot;encrypted&quot;</source>
        <translation>[éẋþéćţéđ &quot;öɱîţţéđ&quot; öŕ &quot;éñćŕýþţéđ&quot; ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>more than %1 stream IDs</source>
        <translation>[ɱöŕé ţĥàñ %1 šţŕéàɱ ÎĐš ~~~~~~]</translation>
    </message>
    <message>
        <source>appears twice in the backup</source>
        <translation>[àþþéàŕš ţŵîćé îñ ţĥé ƀàćķûþ ~~~~~~~~]</translation>
    </message>
    <message>
        <source>must be %1</source>
        <translation>[ɱûšţ ƀé %1 ~]</translation>
    </message>
    <message>
        <source>present, but the backup&apos;s credentials are not encrypted</source>
        <translation>[þŕéšéñţ, ƀûţ ţĥé ƀàćķûþ&apos;š ćŕéđéñţîàĺš àŕé ñöţ éñćŕýþţéđ ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot be decrypted (wrong passphrase or changed file)</source>
        <translation>[ćàññöţ ƀé đéćŕýþţéđ (ŵŕöñĝ þàššþĥŕàšé öŕ ćĥàñĝéđ ƒîĺé) ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the credentials could not be encrypted</source>
        <translation>[ţĥé ćŕéđéñţîàĺš ćöûĺđ ñöţ ƀé éñćŕýþţéđ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the device call failed: %1</source>
        <translation>[ţĥé đéṽîćé ćàĺĺ ƒàîĺéđ: %1 ~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n stream ID(s), no backup was written: %1</source>
        <translation>
            <numerusform>[ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ %n šţŕéàɱ ÎĐ(š), ñö ƀàćķûþ ŵàš ŵŕîţţéñ: %1 ~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ %n šţŕéàɱ ÎĐ(š), ñö ƀàćķûþ ŵàš ŵŕîţţéñ: %1 ~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n of its stream ID(s), nothing was written: %1</source>
        <translation>
            <numerusform>[ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ %n öƒ îţš šţŕéàɱ ÎĐ(š), ñöţĥîñĝ ŵàš ŵŕîţţéñ: %1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ %n öƒ îţš šţŕéàɱ ÎĐ(š), ñöţĥîñĝ ŵàš ŵŕîţţéñ: %1 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>created</source>
        <translation>[ćŕéàţéđ ~]</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>[ćĥàñĝéđ ~]</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>[ûñćĥàñĝéđ ~]</translation>
    </message>
    <message>
        <source>skipped: the backup holds no source for it and the device does not have it</source>
        <translation>[šķîþþéđ: ţĥé ƀàćķûþ ĥöĺđš ñö šöûŕćé ƒöŕ îţ àñđ ţĥé đéṽîćé đöéš ñöţ ĥàṽé îţ ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>incomplete: the device took only part of it: %1</source>
        <translation>[îñćöɱþĺéţé: ţĥé đéṽîćé ţööķ öñĺý þàŕţ öƒ îţ: %1 ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>unknown: the device&apos;s answer was lost and it could not be read again: %1</source>
        <translation>[ûñķñöŵñ: ţĥé đéṽîćé&apos;š àñšŵéŕ ŵàš ĺöšţ àñđ îţ ćöûĺđ ñöţ ƀé ŕéàđ àĝàîñ: %1 ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>[ŕéƒûšéđ: %1 ~]</translation>
    </message>
    <message>
        <source>no transcoder named &quot;%1&quot; is stored</source>
        <translation>[ñö ţŕàñšćöđéŕ ñàɱéđ &quot;%1&quot; îš šţöŕéđ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the transcoder &quot;%1&quot; could not be logged in: %2</source>
        <translation>[ţĥé ţŕàñšćöđéŕ &quot;%1&quot; ćöûĺđ ñöţ ƀé ĺöĝĝéđ îñ: %2 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>[ñö àñšŵéŕ îñ ţîɱé ~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>the device&apos;s answer was lost for %n stream ID(s) and they could not be read again: what the device holds of them is not known</source>
        <translation>
            <numerusform>[ţĥé đéṽîćé&apos;š àñšŵéŕ ŵàš ĺöšţ ƒöŕ %n šţŕéàɱ ÎĐ(š) àñđ ţĥéý ćöûĺđ ñöţ ƀé ŕéàđ àĝàîñ: ŵĥàţ ţĥé đéṽîćé ĥöĺđš öƒ ţĥéɱ îš ñöţ ķñöŵñ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[ţĥé đéṽîćé&apos;š àñšŵéŕ ŵàš ĺöšţ ƒöŕ %n šţŕéàɱ ÎĐ(š) àñđ ţĥéý ćöûĺđ ñöţ ƀé ŕéàđ àĝàîñ: ŵĥàţ ţĥé đéṽîćé ĥöĺđš öƒ ţĥéɱ îš ñöţ ķñöŵñ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <translation>[ćàññöţ ɱàķé ţĥé ƀàćķûþ ƒöĺđéŕ %1: %2 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is not a folder (or is a symbolic link)</source>
        <translation>[%1 îš ñöţ à ƒöĺđéŕ (öŕ îš à šýɱƀöĺîć ĺîñķ) ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no free file name in %1</source>
        <translation>[ñö ƒŕéé ƒîĺé ñàɱé îñ %1 ~~~~~~]</translation>
    </message>
    <message>
        <source>the serial number of &quot;%1&quot; is not known yet: it was never logged in</source>
        <translation>[ţĥé šéŕîàĺ ñûɱƀéŕ öƒ &quot;%1&quot; îš ñöţ ķñöŵñ ýéţ: îţ ŵàš ñéṽéŕ ĺöĝĝéđ îñ ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>the device did not answer for %n stream ID(s)</source>
        <translation>
            <numerusform>[ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ %n šţŕéàɱ ÎĐ(š) ~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ %n šţŕéàɱ ÎĐ(š) ~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>the device reported no serial number</source>
        <translation>[ţĥé đéṽîćé ŕéþöŕţéđ ñö šéŕîàĺ ñûɱƀéŕ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no version is kept for this device</source>
        <translation>[ñö ṽéŕšîöñ îš ķéþţ ƒöŕ ţĥîš đéṽîćé ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>version %1 is not kept for this device</source>
        <translation>[ṽéŕšîöñ %1 îš ñöţ ķéþţ ƒöŕ ţĥîš đéṽîćé ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>[ţĥé ƒöĺđéŕ %1 ćöûĺđ ñöţ ƀé ɱàđé ~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) the restore created are on the device, not stored (the device did not answer for them in time): take them over with &quot;Take Over&quot; in the configuration dialog, or restore again</source>
        <translation>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ţĥé ŕéšţöŕé ćŕéàţéđ àŕé öñ ţĥé đéṽîćé, ñöţ šţöŕéđ (ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ ţĥéɱ îñ ţîɱé): ţàķé ţĥéɱ öṽéŕ ŵîţĥ &quot;Ţàķé Öṽéŕ&quot; îñ ţĥé ćöñƒîĝûŕàţîöñ đîàĺöĝ, öŕ ŕéšţöŕé àĝàîñ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ţĥé ŕéšţöŕé ćŕéàţéđ àŕé öñ ţĥé đéṽîćé, ñöţ šţöŕéđ (ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ ƒöŕ ţĥéɱ îñ ţîɱé): ţàķé ţĥéɱ öṽéŕ ŵîţĥ &quot;Ţàķé Öṽéŕ&quot; îñ ţĥé ćöñƒîĝûŕàţîöñ đîàĺöĝ, öŕ ŕéšţöŕé àĝàîñ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>replaced: another device (serial %1) answers at the address of &quot;%2&quot; (serial %3); it is not compared with %2&apos;s versions and none is kept of it (accept --force takes it over as %2)</source>
        <translation>[ŕéþĺàćéđ: àñöţĥéŕ đéṽîćé (šéŕîàĺ %1) àñšŵéŕš àţ ţĥé àđđŕéšš öƒ &quot;%2&quot; (šéŕîàĺ %3); îţ îš ñöţ ćöɱþàŕéđ ŵîţĥ %2&apos;š ṽéŕšîöñš àñđ ñöñé îš ķéþţ öƒ îţ (àććéþţ --ƒöŕćé ţàķéš îţ öṽéŕ àš %2) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no version number is left for this device</source>
        <translation>[ñö ṽéŕšîöñ ñûɱƀéŕ îš ĺéƒţ ƒöŕ ţĥîš đéṽîćé ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 exists already: a version is never written over another</source>
        <translation>[%1 éẋîšţš àĺŕéàđý: à ṽéŕšîöñ îš ñéṽéŕ ŵŕîţţéñ öṽéŕ àñöţĥéŕ ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CClientOptionsParser</name>
    <message>
        <source>Vorlan client: loads the transcoder device plug-in and shows its management page.
Exit codes: 0 done, 1 bad command line or data file, 2 the plug-in could not start, 3 an asked screenshot was not written, 4 another program uses the data directory (one program uses a data directory at a time).</source>
        <translation>[Ṽöŕĺàñ ćĺîéñţ: ĺöàđš ţĥé ţŕàñšćöđéŕ đéṽîćé þĺûĝ-îñ àñđ šĥöŵš îţš ɱàñàĝéɱéñţ þàĝé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
Éẋîţ ćöđéš: 0 đöñé, 1 ƀàđ ćöɱɱàñđ ĺîñé öŕ đàţà ƒîĺé, 2 ţĥé þĺûĝ-îñ ćöûĺđ ñöţ šţàŕţ, 3 àñ àšķéđ šćŕééñšĥöţ ŵàš ñöţ ŵŕîţţéñ, 4 àñöţĥéŕ þŕöĝŕàɱ ûšéš ţĥé đàţà đîŕéćţöŕý (öñé þŕöĝŕàɱ ûšéš à đàţà đîŕéćţöŕý àţ à ţîɱé). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>[Ƒöĺđéŕ ŵîţĥ ţĥé þĺûĝ-îñ (đéƒàûĺţ: %1). ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>[đîŕ ~]</translation>
    </message>
    <message>
        <source>JSON file with the client&apos;s cameras, areas, stream media servers and granted permissions.</source>
        <translation>[ĴŠÖÑ ƒîĺé ŵîţĥ ţĥé ćĺîéñţ&apos;š ćàɱéŕàš, àŕéàš, šţŕéàɱ ɱéđîà šéŕṽéŕš àñđ ĝŕàñţéđ þéŕɱîššîöñš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>file</source>
        <translation>[ƒîĺé ~]</translation>
    </message>
    <message>
        <source>Close the window by itself after this time.</source>
        <translation>[Ćĺöšé ţĥé ŵîñđöŵ ƀý îţšéĺƒ àƒţéŕ ţĥîš ţîɱé. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>[ɱš ~]</translation>
    </message>
    <message>
        <source>Write a PNG of the window once every stored device is online, then close.</source>
        <translation>[Ŵŕîţé à ÞÑĜ öƒ ţĥé ŵîñđöŵ öñćé éṽéŕý šţöŕéđ đéṽîćé îš öñĺîñé, ţĥéñ ćĺöšé. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Once the devices are online (and after --screenshot), open the configuration dialog of the --config-device, import the cameras of the first encode group, select the first stream ID and write a PNG of the dialog; then close, or go on with --screenshot-restore-preview (exit status 3 when no picture was written).</source>
        <translation>[Öñćé ţĥé đéṽîćéš àŕé öñĺîñé (àñđ àƒţéŕ --šćŕééñšĥöţ), öþéñ ţĥé ćöñƒîĝûŕàţîöñ đîàĺöĝ öƒ ţĥé --ćöñƒîĝ-đéṽîćé, îɱþöŕţ ţĥé ćàɱéŕàš öƒ ţĥé ƒîŕšţ éñćöđé ĝŕöûþ, šéĺéćţ ţĥé ƒîŕšţ šţŕéàɱ ÎĐ àñđ ŵŕîţé à ÞÑĜ öƒ ţĥé đîàĺöĝ; ţĥéñ ćĺöšé, öŕ ĝö öñ ŵîţĥ --šćŕééñšĥöţ-ŕéšţöŕé-þŕéṽîéŵ (éẋîţ šţàţûš 3 ŵĥéñ ñö þîćţûŕé ŵàš ŵŕîţţéñ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>After --screenshot-config (or in its place), open the configuration dialog of the --config-device again, back the device up with &quot;Back up...&quot;, save the first stream ID with another resolution, remove the last one, start &quot;Restore...&quot; from the backup and write a PNG of the restore preview; the preview is cancelled, nothing is restored (exit status 3 when no picture was written). The device needs two stream IDs.</source>
        <translation>[Àƒţéŕ --šćŕééñšĥöţ-ćöñƒîĝ (öŕ îñ îţš þĺàćé), öþéñ ţĥé ćöñƒîĝûŕàţîöñ đîàĺöĝ öƒ ţĥé --ćöñƒîĝ-đéṽîćé àĝàîñ, ƀàćķ ţĥé đéṽîćé ûþ ŵîţĥ &quot;Ɓàćķ ûþ...&quot;, šàṽé ţĥé ƒîŕšţ šţŕéàɱ ÎĐ ŵîţĥ àñöţĥéŕ ŕéšöĺûţîöñ, ŕéɱöṽé ţĥé ĺàšţ öñé, šţàŕţ &quot;Ŕéšţöŕé...&quot; ƒŕöɱ ţĥé ƀàćķûþ àñđ ŵŕîţé à ÞÑĜ öƒ ţĥé ŕéšţöŕé þŕéṽîéŵ; ţĥé þŕéṽîéŵ îš ćàñćéĺĺéđ, ñöţĥîñĝ îš ŕéšţöŕéđ (éẋîţ šţàţûš 3 ŵĥéñ ñö þîćţûŕé ŵàš ŵŕîţţéñ). Ţĥé đéṽîćé ñééđš ţŵö šţŕéàɱ ÎĐš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Name of the device whose configuration dialog --screenshot-config and --screenshot-restore-preview picture.</source>
        <translation>[Ñàɱé öƒ ţĥé đéṽîćé ŵĥöšé ćöñƒîĝûŕàţîöñ đîàĺöĝ --šćŕééñšĥöţ-ćöñƒîĝ àñđ --šćŕééñšĥöţ-ŕéšţöŕé-þŕéṽîéŵ þîćţûŕé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>name</source>
        <translation>[ñàɱé ~]</translation>
    </message>
    <message>
        <source>Once the devices are online, open the &quot;config&quot; (transcoder configuration) or &quot;modify&quot; dialog of the --config-device and leave it open; prints &quot;dialog open&quot; then (for tests that stop the client with a dialog open).</source>
        <translation>[Öñćé ţĥé đéṽîćéš àŕé öñĺîñé, öþéñ ţĥé &quot;ćöñƒîĝ&quot; (ţŕàñšćöđéŕ ćöñƒîĝûŕàţîöñ) öŕ &quot;ɱöđîƒý&quot; đîàĺöĝ öƒ ţĥé --ćöñƒîĝ-đéṽîćé àñđ ĺéàṽé îţ öþéñ; þŕîñţš &quot;đîàĺöĝ öþéñ&quot; ţĥéñ (ƒöŕ ţéšţš ţĥàţ šţöþ ţĥé ćĺîéñţ ŵîţĥ à đîàĺöĝ öþéñ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>which</source>
        <translation>[ŵĥîćĥ ~]</translation>
    </message>
    <message>
        <source>Time between the devices coming online and the screenshot, and between the selection of the first stream ID and the dialog&apos;s picture (default 1000).</source>
        <translation>[Ţîɱé ƀéţŵééñ ţĥé đéṽîćéš ćöɱîñĝ öñĺîñé àñđ ţĥé šćŕééñšĥöţ, àñđ ƀéţŵééñ ţĥé šéĺéćţîöñ öƒ ţĥé ƒîŕšţ šţŕéàɱ ÎĐ àñđ ţĥé đîàĺöĝ&apos;š þîćţûŕé (đéƒàûĺţ 1000). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Longest wait for the devices before the screenshot is taken anyway (default 20000).</source>
        <translation>[Ĺöñĝéšţ ŵàîţ ƒöŕ ţĥé đéṽîćéš ƀéƒöŕé ţĥé šćŕééñšĥöţ îš ţàķéñ àñýŵàý (đéƒàûĺţ 20000). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>[ŴẋĤ ~]</translation>
    </message>
    <message>
        <source>--open-dialog takes &quot;config&quot; or &quot;modify&quot;.</source>
        <translation>[--öþéñ-đîàĺöĝ ţàķéš &quot;ćöñƒîĝ&quot; öŕ &quot;ɱöđîƒý&quot;. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--config-device goes with --screenshot-config, --screenshot-restore-preview or --open-dialog, and they with it.</source>
        <translation>[--ćöñƒîĝ-đéṽîćé ĝöéš ŵîţĥ --šćŕééñšĥöţ-ćöñƒîĝ, --šćŕééñšĥöţ-ŕéšţöŕé-þŕéṽîéŵ öŕ --öþéñ-đîàĺöĝ, àñđ ţĥéý ŵîţĥ îţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--quit-after-ms needs a number of milliseconds.</source>
        <translation>[--ʠûîţ-àƒţéŕ-ɱš ñééđš à ñûɱƀéŕ öƒ ɱîĺĺîšéćöñđš. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--screenshot-delay-ms needs a number of milliseconds.</source>
        <translation>[--šćŕééñšĥöţ-đéĺàý-ɱš ñééđš à ñûɱƀéŕ öƒ ɱîĺĺîšéćöñđš. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--online-timeout-ms needs a number of milliseconds.</source>
        <translation>[--öñĺîñé-ţîɱéöûţ-ɱš ñééđš à ñûɱƀéŕ öƒ ɱîĺĺîšéćöñđš. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--window-size needs WIDTHxHEIGHT, at least 320x240.</source>
        <translation>[--ŵîñđöŵ-šîžé ñééđš ŴÎĐŢĤẋĤÉÎĜĤŢ, àţ ĺéàšţ 320ẋ240. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Language of the window and of these texts: %1 (default: the system&apos;s language when there is a translation for it, else English).</source>
        <translation>[Ĺàñĝûàĝé öƒ ţĥé ŵîñđöŵ àñđ öƒ ţĥéšé ţéẋţš: %1 (đéƒàûĺţ: ţĥé šýšţéɱ&apos;š ĺàñĝûàĝé ŵĥéñ ţĥéŕé îš à ţŕàñšĺàţîöñ ƒöŕ îţ, éĺšé Éñĝĺîšĥ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>code</source>
        <translation>[ćöđé ~]</translation>
    </message>
    <message>
        <source>Size of the main window (default: the size it had when last closed, else 1280x760).</source>
        <translation>[Šîžé öƒ ţĥé ɱàîñ ŵîñđöŵ (đéƒàûĺţ: ţĥé šîžé îţ ĥàđ ŵĥéñ ĺàšţ ćĺöšéđ, éĺšé 1280ẋ760). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Once the devices are online or the wait gave up (and after --screenshot), show the page&apos;s Health tab and write a PNG of the window, then close.</source>
        <translation>[Öñćé ţĥé đéṽîćéš àŕé öñĺîñé öŕ ţĥé ŵàîţ ĝàṽé ûþ (àñđ àƒţéŕ --šćŕééñšĥöţ), šĥöŵ ţĥé þàĝé&apos;š Ĥéàĺţĥ ţàƀ àñđ ŵŕîţé à ÞÑĜ öƒ ţĥé ŵîñđöŵ, ţĥéñ ćĺöšé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>After the other pictures (or in their place), open the page&apos;s &quot;Apply Profile...&quot;, check every device, preview the first profile of the data directory and write a PNG of the window; nothing is applied (exit status 3 when no picture was written).</source>
        <translation>[Àƒţéŕ ţĥé öţĥéŕ þîćţûŕéš (öŕ îñ ţĥéîŕ þĺàćé), öþéñ ţĥé þàĝé&apos;š &quot;Àþþĺý Þŕöƒîĺé...&quot;, ćĥéćķ éṽéŕý đéṽîćé, þŕéṽîéŵ ţĥé ƒîŕšţ þŕöƒîĺé öƒ ţĥé đàţà đîŕéćţöŕý àñđ ŵŕîţé à ÞÑĜ öƒ ţĥé ŵîñđöŵ; ñöţĥîñĝ îš àþþĺîéđ (éẋîţ šţàţûš 3 ŵĥéñ ñö þîćţûŕé ŵàš ŵŕîţţéñ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CConfigToolOptionsParser</name>
    <message>
        <source>The plug-in&apos;s data directory (its database).</source>
        <translation>[Ţĥé þĺûĝ-îñ&apos;š đàţà đîŕéćţöŕý (îţš đàţàƀàšé). ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>[đîŕ ~]</translation>
    </message>
    <message>
        <source>Name of the stored transcoder.</source>
        <translation>[Ñàɱé öƒ ţĥé šţöŕéđ ţŕàñšćöđéŕ. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>name</source>
        <translation>[ñàɱé ~]</translation>
    </message>
    <message>
        <source>The backup file.</source>
        <translation>[Ţĥé ƀàćķûþ ƒîĺé. ~~~]</translation>
    </message>
    <message>
        <source>file</source>
        <translation>[ƒîĺé ~]</translation>
    </message>
    <message>
        <source>Environment variable holding the passphrase that encrypts (backup) or opens (restore) the camera credentials. Without it a backup leaves them out and a restore takes them from the client&apos;s cameras.</source>
        <translation>[Éñṽîŕöñɱéñţ ṽàŕîàƀĺé ĥöĺđîñĝ ţĥé þàššþĥŕàšé ţĥàţ éñćŕýþţš (ƀàćķûþ) öŕ öþéñš (ŕéšţöŕé) ţĥé ćàɱéŕà ćŕéđéñţîàĺš. Ŵîţĥöûţ îţ à ƀàćķûþ ĺéàṽéš ţĥéɱ öûţ àñđ à ŕéšţöŕé ţàķéš ţĥéɱ ƒŕöɱ ţĥé ćĺîéñţ&apos;š ćàɱéŕàš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>var</source>
        <translation>[ṽàŕ ~]</translation>
    </message>
    <message>
        <source>Restore: only show what would be created or changed.</source>
        <translation>[Ŕéšţöŕé: öñĺý šĥöŵ ŵĥàţ ŵöûĺđ ƀé ćŕéàţéđ öŕ ćĥàñĝéđ. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The client&apos;s data file (cameras, stream media servers).</source>
        <translation>[Ţĥé ćĺîéñţ&apos;š đàţà ƒîĺé (ćàɱéŕàš, šţŕéàɱ ɱéđîà šéŕṽéŕš). ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>[Ƒöĺđéŕ ŵîţĥ ţĥé þĺûĝ-îñ (đéƒàûĺţ: %1). ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>[ɱš ~]</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>[--%1 îš ŕéʠûîŕéđ ~~~]</translation>
    </message>
    <message>
        <source>--dry-run goes with restore only</source>
        <translation>[--đŕý-ŕûñ ĝöéš ŵîţĥ ŕéšţöŕé öñĺý ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the environment variable %1 holds no passphrase</source>
        <translation>[ţĥé éñṽîŕöñɱéñţ ṽàŕîàƀĺé %1 ĥöĺđš ñö þàššþĥŕàšé ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--login-timeout-ms takes a whole number of milliseconds</source>
        <translation>[--ĺöĝîñ-ţîɱéöûţ-ɱš ţàķéš à ŵĥöĺé ñûɱƀéŕ öƒ ɱîĺĺîšéćöñđš ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How long to wait for the login (default %1; status: %2, for every transcoder at once).</source>
        <translation>[Ĥöŵ ĺöñĝ ţö ŵàîţ ƒöŕ ţĥé ĺöĝîñ (đéƒàûĺţ %1; šţàţûš: %2, ƒöŕ éṽéŕý ţŕàñšćöđéŕ àţ öñćé). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--%1 does not go with status</source>
        <translation>[--%1 đöéš ñöţ ĝö ŵîţĥ šţàţûš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>status, diff: one JSON object on standard output.</source>
        <translation>[šţàţûš, đîƒƒ: öñé ĴŠÖÑ öƀĵéćţ öñ šţàñđàŕđ öûţþûţ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>diff, restore: the version of the transcoder&apos;s configuration (see versions).</source>
        <translation>[đîƒƒ, ŕéšţöŕé: ţĥé ṽéŕšîöñ öƒ ţĥé ţŕàñšćöđéŕ&apos;š ćöñƒîĝûŕàţîöñ (šéé ṽéŕšîöñš). ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>number</source>
        <translation>[ñûɱƀéŕ ~]</translation>
    </message>
    <message>
        <source>backup, restore, status, versions, diff, accept or profile</source>
        <translation>[ƀàćķûþ, ŕéšţöŕé, šţàţûš, ṽéŕšîöñš, đîƒƒ, àććéþţ öŕ þŕöƒîĺé ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>give one command: backup, restore, status, versions, diff, accept or profile</source>
        <translation>[ĝîṽé öñé ćöɱɱàñđ: ƀàćķûþ, ŕéšţöŕé, šţàţûš, ṽéŕšîöñš, đîƒƒ, àććéþţ öŕ þŕöƒîĺé ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>accept: also when another device answers at the transcoder&apos;s address (replaced): that device becomes the transcoder, and what it holds its first version.</source>
        <translation>[àććéþţ: àĺšö ŵĥéñ àñöţĥéŕ đéṽîćé àñšŵéŕš àţ ţĥé ţŕàñšćöđéŕ&apos;š àđđŕéšš (ŕéþĺàćéđ): ţĥàţ đéṽîćé ƀéćöɱéš ţĥé ţŕàñšćöđéŕ, àñđ ŵĥàţ îţ ĥöĺđš îţš ƒîŕšţ ṽéŕšîöñ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--force goes with accept only</source>
        <translation>[--ƒöŕćé ĝöéš ŵîţĥ àććéþţ öñĺý ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backs up the stream configuration of a stored transcoder to a file, or restores it onto a transcoder (the same or another); or tells the state of every stored transcoder (status); or lists the versions of a transcoder&apos;s configuration kept in the data directory (versions), compares the transcoder with a version or a backup file (diff), keeps what it holds as a new version (accept), or puts a version back (restore --version); or applies a transcoding profile across transcoders (profile list|show|apply|undo, see profile --help).
diff: one line per difference: added or removed and the stream ID, or changed, the stream ID, the field, the version&apos;s value and the transcoder&apos;s (tab-separated; with --json one JSON object).
backup and restore: one line per stream ID on standard output: outcome, stream ID, name (tab-separated).
status: one line per transcoder: name, address:port, state, reason, since, failed tries, next try (tab-separated; with --json one JSON object), from the running client&apos;s health.json, or, when no client runs, from a login round of its own.
Exit codes: 0 done (status: every transcoder online), 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder or no login, 4 bad backup file or wrong passphrase (nothing written); status: the running client&apos;s health.json cannot be read or is stale (older than the age it gives, 45 s when it gives none), 5 the device call failed (or its answer was lost and what it holds is not known), 6 some stream IDs were refused, taken in part or skipped (the others were restored), 7 another program (the client, or this tool) uses the data directory: one program uses a data directory at a time (status: a program that writes no health.json), 8 status: some transcoder is not online, 9 diff: the transcoder differs from the version or the file, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift), 12 diff, accept, restore --version: another device answers at the transcoder&apos;s address (replaced; accept --force takes it over).</source>
        <translation>[Ɓàćķš ûþ ţĥé šţŕéàɱ ćöñƒîĝûŕàţîöñ öƒ à šţöŕéđ ţŕàñšćöđéŕ ţö à ƒîĺé, öŕ ŕéšţöŕéš îţ öñţö à ţŕàñšćöđéŕ (ţĥé šàɱé öŕ àñöţĥéŕ); öŕ ţéĺĺš ţĥé šţàţé öƒ éṽéŕý šţöŕéđ ţŕàñšćöđéŕ (šţàţûš); öŕ ĺîšţš ţĥé ṽéŕšîöñš öƒ à ţŕàñšćöđéŕ&apos;š ćöñƒîĝûŕàţîöñ ķéþţ îñ ţĥé đàţà đîŕéćţöŕý (ṽéŕšîöñš), ćöɱþàŕéš ţĥé ţŕàñšćöđéŕ ŵîţĥ à ṽéŕšîöñ öŕ à ƀàćķûþ ƒîĺé (đîƒƒ), ķééþš ŵĥàţ îţ ĥöĺđš àš à ñéŵ ṽéŕšîöñ (àććéþţ), öŕ þûţš à ṽéŕšîöñ ƀàćķ (ŕéšţöŕé --ṽéŕšîöñ); öŕ àþþĺîéš à ţŕàñšćöđîñĝ þŕöƒîĺé àćŕöšš ţŕàñšćöđéŕš (þŕöƒîĺé ĺîšţ|šĥöŵ|àþþĺý|ûñđö, šéé þŕöƒîĺé --ĥéĺþ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
đîƒƒ: öñé ĺîñé þéŕ đîƒƒéŕéñćé: àđđéđ öŕ ŕéɱöṽéđ àñđ ţĥé šţŕéàɱ ÎĐ, öŕ ćĥàñĝéđ, ţĥé šţŕéàɱ ÎĐ, ţĥé ƒîéĺđ, ţĥé ṽéŕšîöñ&apos;š ṽàĺûé àñđ ţĥé ţŕàñšćöđéŕ&apos;š (ţàƀ-šéþàŕàţéđ; ŵîţĥ --ĵšöñ öñé ĴŠÖÑ öƀĵéćţ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
ƀàćķûþ àñđ ŕéšţöŕé: öñé ĺîñé þéŕ šţŕéàɱ ÎĐ öñ šţàñđàŕđ öûţþûţ: öûţćöɱé, šţŕéàɱ ÎĐ, ñàɱé (ţàƀ-šéþàŕàţéđ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
šţàţûš: öñé ĺîñé þéŕ ţŕàñšćöđéŕ: ñàɱé, àđđŕéšš:þöŕţ, šţàţé, ŕéàšöñ, šîñćé, ƒàîĺéđ ţŕîéš, ñéẋţ ţŕý (ţàƀ-šéþàŕàţéđ; ŵîţĥ --ĵšöñ öñé ĴŠÖÑ öƀĵéćţ), ƒŕöɱ ţĥé ŕûññîñĝ ćĺîéñţ&apos;š ĥéàĺţĥ.ĵšöñ, öŕ, ŵĥéñ ñö ćĺîéñţ ŕûñš, ƒŕöɱ à ĺöĝîñ ŕöûñđ öƒ îţš öŵñ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
Éẋîţ ćöđéš: 0 đöñé (šţàţûš: éṽéŕý ţŕàñšćöđéŕ öñĺîñé), 1 ƀàđ ćöɱɱàñđ ĺîñé, 2 ţĥé þĺûĝ-îñ öŕ îţš đàţà ćöûĺđ ñöţ šţàŕţ, 3 ñö šûćĥ ţŕàñšćöđéŕ öŕ ñö ĺöĝîñ, 4 ƀàđ ƀàćķûþ ƒîĺé öŕ ŵŕöñĝ þàššþĥŕàšé (ñöţĥîñĝ ŵŕîţţéñ); šţàţûš: ţĥé ŕûññîñĝ ćĺîéñţ&apos;š ĥéàĺţĥ.ĵšöñ ćàññöţ ƀé ŕéàđ öŕ îš šţàĺé (öĺđéŕ ţĥàñ ţĥé àĝé îţ ĝîṽéš, 45 š ŵĥéñ îţ ĝîṽéš ñöñé), 5 ţĥé đéṽîćé ćàĺĺ ƒàîĺéđ (öŕ îţš àñšŵéŕ ŵàš ĺöšţ àñđ ŵĥàţ îţ ĥöĺđš îš ñöţ ķñöŵñ), 6 šöɱé šţŕéàɱ ÎĐš ŵéŕé ŕéƒûšéđ, ţàķéñ îñ þàŕţ öŕ šķîþþéđ (ţĥé öţĥéŕš ŵéŕé ŕéšţöŕéđ), 7 àñöţĥéŕ þŕöĝŕàɱ (ţĥé ćĺîéñţ, öŕ ţĥîš ţööĺ) ûšéš ţĥé đàţà đîŕéćţöŕý: öñé þŕöĝŕàɱ ûšéš à đàţà đîŕéćţöŕý àţ à ţîɱé (šţàţûš: à þŕöĝŕàɱ ţĥàţ ŵŕîţéš ñö ĥéàĺţĥ.ĵšöñ), 8 šţàţûš: šöɱé ţŕàñšćöđéŕ îš ñöţ öñĺîñé, 9 đîƒƒ: ţĥé ţŕàñšćöđéŕ đîƒƒéŕš ƒŕöɱ ţĥé ṽéŕšîöñ öŕ ţĥé ƒîĺé, 11 ŵŕîţţéñ, ƀûţ ñö ṽéŕšîöñ öƒ ŵĥàţ ŵàš ŵŕîţţéñ ćöûĺđ ƀé ķéþţ (ţĥé ćĺîéñţ&apos;š ñéẋţ ćĥéćķ ķééþš îţ îñšţéàđ öƒ ŕéþöŕţîñĝ đŕîƒţ), 12 đîƒƒ, àććéþţ, ŕéšţöŕé --ṽéŕšîöñ: àñöţĥéŕ đéṽîćé àñšŵéŕš àţ ţĥé ţŕàñšćöđéŕ&apos;š àđđŕéšš (ŕéþĺàćéđ; àććéþţ --ƒöŕćé ţàķéš îţ öṽéŕ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CDeviceAddService</name>
    <message>
        <source>the plug-in is not started</source>
        <translation>[ţĥé þĺûĝ-îñ îš ñöţ šţàŕţéđ ~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CDscoComebackDlg</name>
    <message>
        <source>Comeback Default Password:</source>
        <translation>[Ćöɱéƀàćķ Đéƒàûĺţ Þàššŵöŕđ: ~~~~~~~]</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>[Šéćûŕîţý Ćöđé: ~~~]</translation>
    </message>
</context>
<context>
    <name>CDscoNetinfoDlg</name>
    <message>
        <source>Device Info:</source>
        <translation>[Đéṽîćé Îñƒö: ~~]</translation>
    </message>
    <message>
        <source>MacAddress:</source>
        <translation>[ṀàćÀđđŕéšš: ~]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>[Ćöþý ~]</translation>
    </message>
    <message>
        <source>SoftVersion:</source>
        <translation>[ŠöƒţṼéŕšîöñ: ~~]</translation>
    </message>
    <message>
        <source>SerialNum:</source>
        <translation>[ŠéŕîàĺÑûɱ: ~]</translation>
    </message>
    <message>
        <source>Net Info:</source>
        <translation>[Ñéţ Îñƒö: ~]</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>[ÎÞ Àđđŕéšš: ~]</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>[Þöŕţ: ~]</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>[Šûƀñéţ Ṁàšķ: ~~]</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>[ĜàţéŴàý: ~]</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>[Þàššŵöŕđ: ~]</translation>
    </message>
    <message>
        <source>Copy MAC address</source>
        <translation>[Ćöþý ṀÀĆ àđđŕéšš ~~~]</translation>
    </message>
    <message>
        <source>Copies the MAC address to the clipboard.</source>
        <translation>[Ćöþîéš ţĥé ṀÀĆ àđđŕéšš ţö ţĥé ćĺîþƀöàŕđ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Copy software version</source>
        <translation>[Ćöþý šöƒţŵàŕé ṽéŕšîöñ ~~~~~]</translation>
    </message>
    <message>
        <source>Copies the software version to the clipboard.</source>
        <translation>[Ćöþîéš ţĥé šöƒţŵàŕé ṽéŕšîöñ ţö ţĥé ćĺîþƀöàŕđ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Copy serial number</source>
        <translation>[Ćöþý šéŕîàĺ ñûɱƀéŕ ~~~~]</translation>
    </message>
    <message>
        <source>Copies the serial number to the clipboard.</source>
        <translation>[Ćöþîéš ţĥé šéŕîàĺ ñûɱƀéŕ ţö ţĥé ćĺîþƀöàŕđ. ~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CFleetParamRead</name>
    <message>
        <source>Reading the parameters...</source>
        <translation>[Ŕéàđîñĝ ţĥé þàŕàɱéţéŕš... ~~~~~~~]</translation>
    </message>
    <message>
        <source>Offline: its stored stream IDs are listed, their parameters are not known</source>
        <translation>[Öƒƒĺîñé: îţš šţöŕéđ šţŕéàɱ ÎĐš àŕé ĺîšţéđ, ţĥéîŕ þàŕàɱéţéŕš àŕé ñöţ ķñöŵñ ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Parameters not read: the plug-in is stopping</source>
        <translation>[Þàŕàɱéţéŕš ñöţ ŕéàđ: ţĥé þĺûĝ-îñ îš šţöþþîñĝ ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Parameters not read: %1</source>
        <translation>[Þàŕàɱéţéŕš ñöţ ŕéàđ: %1 ~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Parameters of %n stream ID(s) not read: %1</source>
        <translation>
            <numerusform>[Þàŕàɱéţéŕš öƒ %n šţŕéàɱ ÎĐ(š) ñöţ ŕéàđ: %1 ~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Þàŕàɱéţéŕš öƒ %n šţŕéàɱ ÎĐ(š) ñöţ ŕéàđ: %1 ~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFleetRowTexts</name>
    <message>
        <source>Set</source>
        <translation>[Šéţ ~]</translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation>[Ćĺàɱþéđ ~]</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>[Ûñšûþþöŕţéđ ~]</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>[Ûñćĥàñĝéđ ~]</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>[Öƒƒĺîñé ~]</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>[Ñöţ ŕéàđ ~]</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>[Ŕéƒûšéđ ~]</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>[Ûñķñöŵñ ~]</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>[Ñöţ ŵŕîţţéñ ~]</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>[Ŕéšţöŕéđ ~]</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>[Ćŕéàţéđ ~]</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>[Îñćöɱþĺéţé ~]</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>[Šķîþþéđ ~]</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>[Ñöţ ŕéšţöŕéđ ~~]</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>[Ţö ƀé ŕéšţöŕéđ ~~~]</translation>
    </message>
    <message>
        <source>To be created</source>
        <translation>[Ţö ƀé ćŕéàţéđ ~~]</translation>
    </message>
</context>
<context>
    <name>CHealthFileReader</name>
    <message>
        <source>missing or not a text</source>
        <translation>[ɱîššîñĝ öŕ ñöţ à ţéẋţ ~~~~~]</translation>
    </message>
    <message>
        <source>missing or not a whole number from %1 to %2</source>
        <translation>[ɱîššîñĝ öŕ ñöţ à ŵĥöĺé ñûɱƀéŕ ƒŕöɱ %1 ţö %2 ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing or not true or false</source>
        <translation>[ɱîššîñĝ öŕ ñöţ ţŕûé öŕ ƒàĺšé ~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing, or neither null nor an ISO 8601 time with Z or an offset</source>
        <translation>[ɱîššîñĝ, öŕ ñéîţĥéŕ ñûĺĺ ñöŕ àñ ÎŠÖ 8601 ţîɱé ŵîţĥ Ž öŕ àñ öƒƒšéţ ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing or not an ISO 8601 time with Z or an offset</source>
        <translation>[ɱîššîñĝ öŕ ñöţ àñ ÎŠÖ 8601 ţîɱé ŵîţĥ Ž öŕ àñ öƒƒšéţ ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing or neither an object nor null</source>
        <translation>[ɱîššîñĝ öŕ ñéîţĥéŕ àñ öƀĵéćţ ñöŕ ñûĺĺ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>[&quot;%1&quot; îš ñöţ öñé öƒ %2 ~~~~~]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>[ćàññöţ ŕéàđ %1: %2 ~~~~]</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>[%1 îš ñöţ à ŕéĝûĺàŕ ƒîĺé ~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>[%1 îš ĺàŕĝéŕ ţĥàñ %2 ƀýţéš ~~~~~~~]</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>[ñöţ ĴŠÖÑ (%1 àţ ƀýţé %2) ~~~~~~~]</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>[ñöţ à ĴŠÖÑ öƀĵéćţ ~~~~]</translation>
    </message>
    <message>
        <source>missing or not a list</source>
        <translation>[ɱîššîñĝ öŕ ñöţ à ĺîšţ ~~~~~]</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>[ñöţ àñ öƀĵéćţ ~~]</translation>
    </message>
</context>
<context>
    <name>CHostData</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>[ćàññöţ ŕéàđ %1: %2 ~~~~]</translation>
    </message>
    <message>
        <source>%1 is not a JSON object: %2</source>
        <translation>[%1 îš ñöţ à ĴŠÖÑ öƀĵéćţ: %2 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>an area needs an &quot;id&quot; above 0</source>
        <translation>[àñ àŕéà ñééđš àñ &quot;îđ&quot; àƀöṽé 0 ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>an encoding device needs an &quot;id&quot; above 0</source>
        <translation>[àñ éñćöđîñĝ đéṽîćé ñééđš àñ &quot;îđ&quot; àƀöṽé 0 ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot; needs an &quot;id&quot; and an &quot;areaId&quot; above 0</source>
        <translation>[ćàɱéŕà &quot;%1&quot; ñééđš àñ &quot;îđ&quot; àñđ àñ &quot;àŕéàÎđ&quot; àƀöṽé 0 ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>camera ID %1 is used twice</source>
        <translation>[ćàɱéŕà ÎĐ %1 îš ûšéđ ţŵîćé ~~~~~~~]</translation>
    </message>
    <message>
        <source>a stream media server needs an &quot;id&quot; above 0</source>
        <translation>[à šţŕéàɱ ɱéđîà šéŕṽéŕ ñééđš àñ &quot;îđ&quot; àƀöṽé 0 ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&quot;grantedPermissions&quot; must be a list of numbers or &quot;all&quot;</source>
        <translation>[&quot;ĝŕàñţéđÞéŕɱîššîöñš&quot; ɱûšţ ƀé à ĺîšţ öƒ ñûɱƀéŕš öŕ &quot;àĺĺ&quot; ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CPluginHost</name>
    <message>
        <source>no transcoder device plug-in in %1</source>
        <translation>[ñö ţŕàñšćöđéŕ đéṽîćé þĺûĝ-îñ îñ %1 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>plug-in: %1</source>
        <translation>[þĺûĝ-îñ: %1 ~]</translation>
    </message>
    <message>
        <source>load failed: %1</source>
        <translation>[ĺöàđ ƒàîĺéđ: %1 ~~~]</translation>
    </message>
    <message>
        <source>the plug-in lacks the host&apos;s interface</source>
        <translation>[ţĥé þĺûĝ-îñ ĺàćķš ţĥé ĥöšţ&apos;š îñţéŕƒàćé ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>plug-in name: %1</source>
        <translation>[þĺûĝ-îñ ñàɱé: %1 ~~~]</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2: one program uses a data directory at a time</source>
        <translation>[ţĥé đàţà đîŕéćţöŕý %1 îš îñ ûšé ƀý þŕöćéšš %2: öñé þŕöĝŕàɱ ûšéš à đàţà đîŕéćţöŕý àţ à ţîɱé ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>[ûñķñöŵñ ~]</translation>
    </message>
    <message>
        <source>the data directory %1 could not be locked: %2</source>
        <translation>[ţĥé đàţà đîŕéćţöŕý %1 ćöûĺđ ñöţ ƀé ĺöćķéđ: %2 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Init: %1</source>
        <translation>[Îñîţ: %1 ~]</translation>
    </message>
    <message>
        <source>data directory: %1</source>
        <translation>[đàţà đîŕéćţöŕý: %1 ~~~~]</translation>
    </message>
    <message>
        <source>the reason is in the log of %1</source>
        <translation>[ţĥé ŕéàšöñ îš îñ ţĥé ĺöĝ öƒ %1 ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>InitUI: done, management page %1</source>
        <translation>[ÎñîţÛÎ: đöñé, ɱàñàĝéɱéñţ þàĝé %1 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>embedded</source>
        <translation>[éɱƀéđđéđ ~]</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>[ñöţ àṽàîĺàƀĺé ~~]</translation>
    </message>
    <message>
        <source>UninitUI: done</source>
        <translation>[ÛñîñîţÛÎ: đöñé ~~~]</translation>
    </message>
    <message>
        <source>Uninit: done</source>
        <translation>[Ûñîñîţ: đöñé ~~]</translation>
    </message>
</context>
<context>
    <name>CProfileCommand</name>
    <message>
        <source>profile</source>
        <translation>[þŕöƒîĺé ~]</translation>
    </message>
    <message>
        <source>list, show, apply or undo</source>
        <translation>[ĺîšţ, šĥöŵ, àþþĺý öŕ ûñđö ~~~~~~~]</translation>
    </message>
    <message>
        <source>The plug-in&apos;s data directory (its database).</source>
        <translation>[Ţĥé þĺûĝ-îñ&apos;š đàţà đîŕéćţöŕý (îţš đàţàƀàšé). ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>[đîŕ ~]</translation>
    </message>
    <message>
        <source>show, apply: the profile.</source>
        <translation>[šĥöŵ, àþþĺý: ţĥé þŕöƒîĺé. ~~~~~~~]</translation>
    </message>
    <message>
        <source>name</source>
        <translation>[ñàɱé ~]</translation>
    </message>
    <message>
        <source>apply: the stored transcoders, by name, comma-separated.</source>
        <translation>[àþþĺý: ţĥé šţöŕéđ ţŕàñšćöđéŕš, ƀý ñàɱé, ćöɱɱà-šéþàŕàţéđ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>names</source>
        <translation>[ñàɱéš ~]</translation>
    </message>
    <message>
        <source>apply: every stored transcoder.</source>
        <translation>[àþþĺý: éṽéŕý šţöŕéđ ţŕàñšćöđéŕ. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>apply: only the stream IDs that match this pattern (wildcards * and ?).</source>
        <translation>[àþþĺý: öñĺý ţĥé šţŕéàɱ ÎĐš ţĥàţ ɱàţćĥ ţĥîš þàţţéŕñ (ŵîĺđćàŕđš * àñđ ?). ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>glob</source>
        <translation>[ĝĺöƀ ~]</translation>
    </message>
    <message>
        <source>undo: the snapshot&apos;s ID (default: the last apply).</source>
        <translation>[ûñđö: ţĥé šñàþšĥöţ&apos;š ÎĐ (đéƒàûĺţ: ţĥé ĺàšţ àþþĺý). ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>id</source>
        <translation>[îđ ~]</translation>
    </message>
    <message>
        <source>apply, undo: only show what would be written.</source>
        <translation>[àþþĺý, ûñđö: öñĺý šĥöŵ ŵĥàţ ŵöûĺđ ƀé ŵŕîţţéñ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>show, apply, undo: one JSON object on standard output.</source>
        <translation>[šĥöŵ, àþþĺý, ûñđö: öñé ĴŠÖÑ öƀĵéćţ öñ šţàñđàŕđ öûţþûţ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Folder with the plug-in (default: %1).</source>
        <translation>[Ƒöĺđéŕ ŵîţĥ ţĥé þĺûĝ-îñ (đéƒàûĺţ: %1). ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How long to wait for the logins, of every transcoder at once (default %1).</source>
        <translation>[Ĥöŵ ĺöñĝ ţö ŵàîţ ƒöŕ ţĥé ĺöĝîñš, öƒ éṽéŕý ţŕàñšćöđéŕ àţ öñćé (đéƒàûĺţ %1). ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>[ɱš ~]</translation>
    </message>
    <message>
        <source>give one action: profile list, show, apply or undo</source>
        <translation>[ĝîṽé öñé àćţîöñ: þŕöƒîĺé ĺîšţ, šĥöŵ, àþþĺý öŕ ûñđö ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--%1 does not go with profile %2</source>
        <translation>[--%1 đöéš ñöţ ĝö ŵîţĥ þŕöƒîĺé %2 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>[--%1 îš ŕéʠûîŕéđ ~~~]</translation>
    </message>
    <message>
        <source>apply takes either --devices or --all</source>
        <translation>[àþþĺý ţàķéš éîţĥéŕ --đéṽîćéš öŕ --àĺĺ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--login-timeout-ms takes a whole number of milliseconds</source>
        <translation>[--ĺöĝîñ-ţîɱéöûţ-ɱš ţàķéš à ŵĥöĺé ñûɱƀéŕ öƒ ɱîĺĺîšéćöñđš ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the plug-in offers no profiles</source>
        <translation>[ţĥé þĺûĝ-îñ öƒƒéŕš ñö þŕöƒîĺéš ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Transcoding profiles (profiles/NAME.json in the data directory) applied to the stream IDs of many stored transcoders.
list: one profile name per line. show: one line per field: member, value (keep when the profile leaves it), its text, clamp when it may take the nearest value the device offers; the source&apos;s protocol and main/sub stream as source.protocol and source.streamType.
apply: first a snapshot of every transcoder it writes to (backups/ in the data directory), then the writes; one line per stream ID: outcome (set, clamped, unsupported, unchanged, offline, unread, refused, unknown, not-written), transcoder, stream ID, notes (tab-separated), and last &quot;snapshot&quot; and its ID. --dry-run: the preview only.
undo: restores the stream IDs an apply wrote, from its snapshot (default: the last apply); one line per stream ID: outcome (restored, unchanged, created, skipped, refused, incomplete, unknown, not-restored), transcoder, stream ID, reason.
Exit codes: 0 done, 1 bad command line, 2 the plug-in or its data could not start, 3 no such transcoder, 4 no such profile or snapshot, or one that cannot be read, 5 some transcoder or stream ID could not be reached or read, 6 some stream IDs were unsupported or refused (the others were done), 7 another program uses the data directory, 11 written, but no version of what was written could be kept (the client&apos;s next check keeps it instead of reporting drift); --streams that is no valid pattern or matches no stream ID of the transcoders reached: 1.</source>
        <translation>[Ţŕàñšćöđîñĝ þŕöƒîĺéš (þŕöƒîĺéš/ÑÀṀÉ.ĵšöñ îñ ţĥé đàţà đîŕéćţöŕý) àþþĺîéđ ţö ţĥé šţŕéàɱ ÎĐš öƒ ɱàñý šţöŕéđ ţŕàñšćöđéŕš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
ĺîšţ: öñé þŕöƒîĺé ñàɱé þéŕ ĺîñé. šĥöŵ: öñé ĺîñé þéŕ ƒîéĺđ: ɱéɱƀéŕ, ṽàĺûé (ķééþ ŵĥéñ ţĥé þŕöƒîĺé ĺéàṽéš îţ), îţš ţéẋţ, ćĺàɱþ ŵĥéñ îţ ɱàý ţàķé ţĥé ñéàŕéšţ ṽàĺûé ţĥé đéṽîćé öƒƒéŕš; ţĥé šöûŕćé&apos;š þŕöţöćöĺ àñđ ɱàîñ/šûƀ šţŕéàɱ àš šöûŕćé.þŕöţöćöĺ àñđ šöûŕćé.šţŕéàɱŢýþé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
àþþĺý: ƒîŕšţ à šñàþšĥöţ öƒ éṽéŕý ţŕàñšćöđéŕ îţ ŵŕîţéš ţö (ƀàćķûþš/ îñ ţĥé đàţà đîŕéćţöŕý), ţĥéñ ţĥé ŵŕîţéš; öñé ĺîñé þéŕ šţŕéàɱ ÎĐ: öûţćöɱé (šéţ, ćĺàɱþéđ, ûñšûþþöŕţéđ, ûñćĥàñĝéđ, öƒƒĺîñé, ûñŕéàđ, ŕéƒûšéđ, ûñķñöŵñ, ñöţ-ŵŕîţţéñ), ţŕàñšćöđéŕ, šţŕéàɱ ÎĐ, ñöţéš (ţàƀ-šéþàŕàţéđ), àñđ ĺàšţ &quot;šñàþšĥöţ&quot; àñđ îţš ÎĐ. --đŕý-ŕûñ: ţĥé þŕéṽîéŵ öñĺý. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
ûñđö: ŕéšţöŕéš ţĥé šţŕéàɱ ÎĐš àñ àþþĺý ŵŕöţé, ƒŕöɱ îţš šñàþšĥöţ (đéƒàûĺţ: ţĥé ĺàšţ àþþĺý); öñé ĺîñé þéŕ šţŕéàɱ ÎĐ: öûţćöɱé (ŕéšţöŕéđ, ûñćĥàñĝéđ, ćŕéàţéđ, šķîþþéđ, ŕéƒûšéđ, îñćöɱþĺéţé, ûñķñöŵñ, ñöţ-ŕéšţöŕéđ), ţŕàñšćöđéŕ, šţŕéàɱ ÎĐ, ŕéàšöñ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
Éẋîţ ćöđéš: 0 đöñé, 1 ƀàđ ćöɱɱàñđ ĺîñé, 2 ţĥé þĺûĝ-îñ öŕ îţš đàţà ćöûĺđ ñöţ šţàŕţ, 3 ñö šûćĥ ţŕàñšćöđéŕ, 4 ñö šûćĥ þŕöƒîĺé öŕ šñàþšĥöţ, öŕ öñé ţĥàţ ćàññöţ ƀé ŕéàđ, 5 šöɱé ţŕàñšćöđéŕ öŕ šţŕéàɱ ÎĐ ćöûĺđ ñöţ ƀé ŕéàćĥéđ öŕ ŕéàđ, 6 šöɱé šţŕéàɱ ÎĐš ŵéŕé ûñšûþþöŕţéđ öŕ ŕéƒûšéđ (ţĥé öţĥéŕš ŵéŕé đöñé), 7 àñöţĥéŕ þŕöĝŕàɱ ûšéš ţĥé đàţà đîŕéćţöŕý, 11 ŵŕîţţéñ, ƀûţ ñö ṽéŕšîöñ öƒ ŵĥàţ ŵàš ŵŕîţţéñ ćöûĺđ ƀé ķéþţ (ţĥé ćĺîéñţ&apos;š ñéẋţ ćĥéćķ ķééþš îţ îñšţéàđ öƒ ŕéþöŕţîñĝ đŕîƒţ); --šţŕéàɱš ţĥàţ îš ñö ṽàĺîđ þàţţéŕñ öŕ ɱàţćĥéš ñö šţŕéàɱ ÎĐ öƒ ţĥé ţŕàñšćöđéŕš ŕéàćĥéđ: 1. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; is no valid pattern (wildcards * and ?, [set])</source>
        <translation>[--šţŕéàɱš &quot;%1&quot; îš ñö ṽàĺîđ þàţţéŕñ (ŵîĺđćàŕđš * àñđ ?, [šéţ]) ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CProfileFile</name>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>[ţĥé ƒîĺé îš ĺàŕĝéŕ ţĥàñ %1 ƀýţéš ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a profile (no JSON object)</source>
        <translation>[ñöţ à þŕöƒîĺé (ñö ĴŠÖÑ öƀĵéćţ) ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>[ñöţ à þŕöƒîĺé ~~]</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>[ṽéŕšîöñ %1 îš ñöţ ķñöŵñ ~~~~~~]</translation>
    </message>
    <message>
        <source>not a member of a profile</source>
        <translation>[ñöţ à ɱéɱƀéŕ öƒ à þŕöƒîĺé ~~~~~~~]</translation>
    </message>
    <message>
        <source>a name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces</source>
        <translation>[à ñàɱé îš 1 ţö %1 ćĥàŕàćţéŕš öƒ ĺéţţéŕš, đîĝîţš, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; àñđ šþàćéš ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>[ɱîššîñĝ ~]</translation>
    </message>
    <message>
        <source>not a parameter a profile sets</source>
        <translation>[ñöţ à þàŕàɱéţéŕ à þŕöƒîĺé šéţš ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a number that fits the field</source>
        <translation>[ñöţ à ñûɱƀéŕ ţĥàţ ƒîţš ţĥé ƒîéĺđ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>[ñöţ à ĺîšţ ~]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a profile name</source>
        <translation>[&quot;%1&quot; îš ñöţ à þŕöƒîĺé ñàɱé ~~~~~~~]</translation>
    </message>
    <message>
        <source>no profile &quot;%1&quot; can be read (%2)</source>
        <translation>[ñö þŕöƒîĺé &quot;%1&quot; ćàñ ƀé ŕéàđ (%2) ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the file is named otherwise</source>
        <translation>[ţĥé ƒîĺé îš ñàɱéđ öţĥéŕŵîšé ~~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot be removed</source>
        <translation>[ćàññöţ ƀé ŕéɱöṽéđ ~~~~]</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>[öƒƒéŕéđ: %1 ~]</translation>
    </message>
    <message>
        <source>no transcoder named &quot;%1&quot; is stored</source>
        <translation>[ñö ţŕàñšćöđéŕ ñàɱéđ &quot;%1&quot; îš šţöŕéđ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no apply has been made yet</source>
        <translation>[ñö àþþĺý ĥàš ƀééñ ɱàđé ýéţ ~~~~~~~]</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>[ñöţ àñ öƀĵéćţ ~~]</translation>
    </message>
    <message>
        <source>not a field of the source a profile sets</source>
        <translation>[ñöţ à ƒîéĺđ öƒ ţĥé šöûŕćé à þŕöƒîĺé šéţš ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not one of the values the list offers</source>
        <translation>[ñöţ öñé öƒ ţĥé ṽàĺûéš ţĥé ĺîšţ öƒƒéŕš ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the stream ID has no source</source>
        <translation>[ţĥé šţŕéàɱ ÎĐ ĥàš ñö šöûŕćé ~~~~~~~~]</translation>
    </message>
    <message>
        <source>its source (type %1) holds no protocol or stream type</source>
        <translation>[îţš šöûŕćé (ţýþé %1) ĥöĺđš ñö þŕöţöćöĺ öŕ šţŕéàɱ ţýþé ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; is no valid pattern</source>
        <translation>[--šţŕéàɱš &quot;%1&quot; îš ñö ṽàĺîđ þàţţéŕñ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--streams &quot;%1&quot; matches no stream ID of the transcoders reached: nothing was written</source>
        <translation>[--šţŕéàɱš &quot;%1&quot; ɱàţćĥéš ñö šţŕéàɱ ÎĐ öƒ ţĥé ţŕàñšćöđéŕš ŕéàćĥéđ: ñöţĥîñĝ ŵàš ŵŕîţţéñ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CProfileSnapshotStore</name>
    <message>
        <source>no free snapshot name</source>
        <translation>[ñö ƒŕéé šñàþšĥöţ ñàɱé ~~~~~]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a snapshot ID</source>
        <translation>[&quot;%1&quot; îš ñöţ à šñàþšĥöţ ÎĐ ~~~~~~~]</translation>
    </message>
    <message>
        <source>no snapshot &quot;%1&quot; can be read</source>
        <translation>[ñö šñàþšĥöţ &quot;%1&quot; ćàñ ƀé ŕéàđ ~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a snapshot of a known version</source>
        <translation>[ñöţ à šñàþšĥöţ öƒ à ķñöŵñ ṽéŕšîöñ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>[ćàññöţ ƀé ŕéàđ ~~~]</translation>
    </message>
    <message>
        <source>not a device of the snapshot</source>
        <translation>[ñöţ à đéṽîćé öƒ ţĥé šñàþšĥöţ ~~~~~~~~]</translation>
    </message>
    <message>
        <source>no stored transcoder of this name</source>
        <translation>[ñö šţöŕéđ ţŕàñšćöđéŕ öƒ ţĥîš ñàɱé ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>[ñöţ ĺöĝĝéđ îñ ~~]</translation>
    </message>
    <message>
        <source>cancelled before it began</source>
        <translation>[ćàñćéĺĺéđ ƀéƒöŕé îţ ƀéĝàñ ~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CSeedText</name>
    <message>
        <source>cannot read the password file %1</source>
        <translation>[ćàññöţ ŕéàđ ţĥé þàššŵöŕđ ƒîĺé %1 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>give the device password with --password-file or --password-env</source>
        <translation>[ĝîṽé ţĥé đéṽîćé þàššŵöŕđ ŵîţĥ --þàššŵöŕđ-ƒîĺé öŕ --þàššŵöŕđ-éñṽ ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stores demo transcoder devices in the plug-in&apos;s database of $VORLAN_HOME.</source>
        <translation>[Šţöŕéš đéɱö ţŕàñšćöđéŕ đéṽîćéš îñ ţĥé þĺûĝ-îñ&apos;š đàţàƀàšé öƒ $ṼÖŔĹÀÑ_ĤÖṀÉ. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Folder with the plug-in.</source>
        <translation>[Ƒöĺđéŕ ŵîţĥ ţĥé þĺûĝ-îñ. ~~~~~~~]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>[đîŕ ~]</translation>
    </message>
    <message>
        <source>A device reached by address: NAME,ADDRESS,PORT.</source>
        <translation>[À đéṽîćé ŕéàćĥéđ ƀý àđđŕéšš: ÑÀṀÉ,ÀĐĐŔÉŠŠ,ÞÖŔŢ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>fields</source>
        <translation>[ƒîéĺđš ~]</translation>
    </message>
    <message>
        <source>A device reached through an IP server: NAME,SERVER-ADDRESS,SERVER-PORT,SERIAL.</source>
        <translation>[À đéṽîćé ŕéàćĥéđ ţĥŕöûĝĥ àñ ÎÞ šéŕṽéŕ: ÑÀṀÉ,ŠÉŔṼÉŔ-ÀĐĐŔÉŠŠ,ŠÉŔṼÉŔ-ÞÖŔŢ,ŠÉŔÎÀĹ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Device user name.</source>
        <translation>[Đéṽîćé ûšéŕ ñàɱé. ~~~~]</translation>
    </message>
    <message>
        <source>name</source>
        <translation>[ñàɱé ~]</translation>
    </message>
    <message>
        <source>File whose first line is the device password.</source>
        <translation>[Ƒîĺé ŵĥöšé ƒîŕšţ ĺîñé îš ţĥé đéṽîćé þàššŵöŕđ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>file</source>
        <translation>[ƒîĺé ~]</translation>
    </message>
    <message>
        <source>Environment variable holding the device password.</source>
        <translation>[Éñṽîŕöñɱéñţ ṽàŕîàƀĺé ĥöĺđîñĝ ţĥé đéṽîćé þàššŵöŕđ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--device needs NAME,ADDRESS,PORT, not &quot;%1&quot;</source>
        <translation>[--đéṽîćé ñééđš ÑÀṀÉ,ÀĐĐŔÉŠŠ,ÞÖŔŢ, ñöţ &quot;%1&quot; ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--ip-server-device needs NAME,ADDRESS,PORT,SERIAL, not &quot;%1&quot;</source>
        <translation>[--îþ-šéŕṽéŕ-đéṽîćé ñééđš ÑÀṀÉ,ÀĐĐŔÉŠŠ,ÞÖŔŢ,ŠÉŔÎÀĹ, ñöţ &quot;%1&quot; ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the plug-in offers no device add</source>
        <translation>[ţĥé þĺûĝ-îñ öƒƒéŕš ñö đéṽîćé àđđ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>[%1:%2 ~]</translation>
    </message>
    <message>
        <source>%1 through the IP server %2:%3</source>
        <translation>[%1 ţĥŕöûĝĥ ţĥé ÎÞ šéŕṽéŕ %2:%3 ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>stored: %1 (%2)</source>
        <translation>[šţöŕéđ: %1 (%2) ~~~]</translation>
    </message>
    <message>
        <source>already stored: %1 (%2)</source>
        <translation>[àĺŕéàđý šţöŕéđ: %1 (%2) ~~~~~~]</translation>
    </message>
    <message>
        <source>cannot store %1: %2</source>
        <translation>[ćàññöţ šţöŕé %1: %2 ~~~~~]</translation>
    </message>
</context>
<context>
    <name>CStatusCommand</name>
    <message>
        <source>the data directory %1 could not be locked: %2</source>
        <translation>[ţĥé đàţà đîŕéćţöŕý %1 ćöûĺđ ñöţ ƀé ĺöćķéđ: %2 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>[ûñķñöŵñ ~]</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2, which has written no %3</source>
        <translation>[ţĥé đàţà đîŕéćţöŕý %1 îš îñ ûšé ƀý þŕöćéšš %2, ŵĥîćĥ ĥàš ŵŕîţţéñ ñö %3 ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the data directory %1 is in use by process %2, but %3 was written by process %4: the program that holds the directory writes none</source>
        <translation>[ţĥé đàţà đîŕéćţöŕý %1 îš îñ ûšé ƀý þŕöćéšš %2, ƀûţ %3 ŵàš ŵŕîţţéñ ƀý þŕöćéšš %4: ţĥé þŕöĝŕàɱ ţĥàţ ĥöĺđš ţĥé đîŕéćţöŕý ŵŕîţéš ñöñé ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 of the running client (process %2) was written at %3, not within the last %4 s: the client is not keeping it up to date; the states below are as it last wrote them</source>
        <translation>[%1 öƒ ţĥé ŕûññîñĝ ćĺîéñţ (þŕöćéšš %2) ŵàš ŵŕîţţéñ àţ %3, ñöţ ŵîţĥîñ ţĥé ĺàšţ %4 š: ţĥé ćĺîéñţ îš ñöţ ķééþîñĝ îţ ûþ ţö đàţé; ţĥé šţàţéš ƀéĺöŵ àŕé àš îţ ĺàšţ ŵŕöţé ţĥéɱ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>health of the running client (process %1), as of %2 s ago</source>
        <translation>[ĥéàĺţĥ öƒ ţĥé ŕûññîñĝ ćĺîéñţ (þŕöćéšš %1), àš öƒ %2 š àĝö ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no client runs: states from a login round of this tool</source>
        <translation>[ñö ćĺîéñţ ŕûñš: šţàţéš ƒŕöɱ à ĺöĝîñ ŕöûñđ öƒ ţĥîš ţööĺ ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CStatusLoginRound</name>
    <message>
        <source>mode %1</source>
        <translation>[ɱöđé %1 ~]</translation>
    </message>
    <message>
        <source>No answer within %1 ms.</source>
        <translation>[Ñö àñšŵéŕ ŵîţĥîñ %1 ɱš. ~~~~~~]</translation>
    </message>
    <message>
        <source>decoding mode</source>
        <translation>[đéćöđîñĝ ɱöđé ~~]</translation>
    </message>
    <message>
        <source>encoding mode</source>
        <translation>[éñćöđîñĝ ɱöđé ~~]</translation>
    </message>
    <message>
        <source>The device works in %1, not in transcoding mode.</source>
        <translation>[Ţĥé đéṽîćé ŵöŕķš îñ %1, ñöţ îñ ţŕàñšćöđîñĝ ɱöđé. ~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CStoredFile</name>
    <message>
        <source>%1 is a symbolic link: the plug-in never reads its own files through a link</source>
        <translation>[%1 îš à šýɱƀöĺîć ĺîñķ: ţĥé þĺûĝ-îñ ñéṽéŕ ŕéàđš îţš öŵñ ƒîĺéš ţĥŕöûĝĥ à ĺîñķ ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>[%1 îš ñöţ à ŕéĝûĺàŕ ƒîĺé ~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>[%1 îš ĺàŕĝéŕ ţĥàñ %2 ƀýţéš ~~~~~~~]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>[ćàññöţ ŕéàđ %1: %2 ~~~~]</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>[ćàññöţ ŕéàđ %1 ~~~]</translation>
    </message>
</context>
<context>
    <name>CTranscoderCfgFrame</name>
    <message>
        <source>Form</source>
        <translation>[Ƒöŕɱ ~]</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>[Ćàɱéŕà Ĝŕöûþ ~~]</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>[Îɱþöŕţ Šéĺéćţ ~~]</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>[Îɱþöŕţ Àĺĺ ~]</translation>
    </message>
    <message>
        <source>After import camera to transcoder,you can preview transcoder stream in main view.</source>
        <translation>[Àƒţéŕ îɱþöŕţ ćàɱéŕà ţö ţŕàñšćöđéŕ,ýöû ćàñ þŕéṽîéŵ ţŕàñšćöđéŕ šţŕéàɱ îñ ɱàîñ ṽîéŵ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Transcoder Stream</source>
        <translation>[Ţŕàñšćöđéŕ Šţŕéàɱ ~~~~]</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>[Ŕéɱöṽé ~]</translation>
    </message>
    <message>
        <source>Selected stream parameter</source>
        <translation>[Šéĺéćţéđ šţŕéàɱ þàŕàɱéţéŕ ~~~~~~~]</translation>
    </message>
    <message>
        <source>Source Name:</source>
        <translation>[Šöûŕćé Ñàɱé: ~~]</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>[Ćàɱéŕà Ţýþé: ~~]</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>[Ṁàẋ Ɓîţŕàţé: ~~]</translation>
    </message>
    <message>
        <source>Self-define:</source>
        <translation>[Šéĺƒ-đéƒîñé: ~~]</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>[Ķƀþš ~]</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>[Ŕéšöĺûţîöñ: ~]</translation>
    </message>
    <message>
        <source>Format Type:</source>
        <translation>[Ƒöŕɱàţ Ţýþé: ~~]</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>[Ṽîđéö Éñćöđé Ţýþé: ~~~~]</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>[Þŕöţöćöĺ: ~]</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>[Ûšé Šţŕéàɱ Ṁéđîà Šéŕṽéŕ ~~~~~~]</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>[Àđṽàñćéđ Šéţţîñĝ ~~~]</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>[Ćöþý ţö... ~]</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>[Šàṽé ~]</translation>
    </message>
    <message>
        <source>Cameras by encode group</source>
        <translation>[Ćàɱéŕàš ƀý éñćöđé ĝŕöûþ ~~~~~~]</translation>
    </message>
    <message>
        <source>The cameras of the client by encode group. Select a camera or a group to import it.</source>
        <translation>[Ţĥé ćàɱéŕàš öƒ ţĥé ćĺîéñţ ƀý éñćöđé ĝŕöûþ. Šéĺéćţ à ćàɱéŕà öŕ à ĝŕöûþ ţö îɱþöŕţ îţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Creates a stream ID on the transcoder for the selected camera, or for every camera of the selected group.</source>
        <translation>[Ćŕéàţéš à šţŕéàɱ ÎĐ öñ ţĥé ţŕàñšćöđéŕ ƒöŕ ţĥé šéĺéćţéđ ćàɱéŕà, öŕ ƒöŕ éṽéŕý ćàɱéŕà öƒ ţĥé šéĺéćţéđ ĝŕöûþ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Creates a stream ID on the transcoder for every camera that has none on it yet.</source>
        <translation>[Ćŕéàţéš à šţŕéàɱ ÎĐ öñ ţĥé ţŕàñšćöđéŕ ƒöŕ éṽéŕý ćàɱéŕà ţĥàţ ĥàš ñöñé öñ îţ ýéţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Search streams</source>
        <translation>[Šéàŕćĥ šţŕéàɱš ~~~]</translation>
    </message>
    <message>
        <source>Shows only the streams with a cell that contains the text; * and ? are wildcards.</source>
        <translation>[Šĥöŵš öñĺý ţĥé šţŕéàɱš ŵîţĥ à ćéĺĺ ţĥàţ ćöñţàîñš ţĥé ţéẋţ; * àñđ ? àŕé ŵîĺđćàŕđš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[Ĥéĺþ ~]</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;Configuring a transcoder&quot; (F1).</source>
        <translation>[Öþéñš ţĥé ĝûîđé àţ &quot;Ćöñƒîĝûŕîñĝ à ţŕàñšćöđéŕ&quot; (Ƒ1). ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Removes the selected stream IDs from the transcoder.</source>
        <translation>[Ŕéɱöṽéš ţĥé šéĺéćţéđ šţŕéàɱ ÎĐš ƒŕöɱ ţĥé ţŕàñšćöđéŕ. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Transcoder streams</source>
        <translation>[Ţŕàñšćöđéŕ šţŕéàɱš ~~~~]</translation>
    </message>
    <message>
        <source>The stream IDs of the transcoder. Ctrl+C copies the selected rows, Ctrl+Shift+C their stream IDs; Return edits the selected stream.</source>
        <translation>[Ţĥé šţŕéàɱ ÎĐš öƒ ţĥé ţŕàñšćöđéŕ. Ćţŕĺ+Ć ćöþîéš ţĥé šéĺéćţéđ ŕöŵš, Ćţŕĺ+Šĥîƒţ+Ć ţĥéîŕ šţŕéàɱ ÎĐš; Ŕéţûŕñ éđîţš ţĥé šéĺéćţéđ šţŕéàɱ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show or hide the stream parameters</source>
        <translation>[Šĥöŵ öŕ ĥîđé ţĥé šţŕéàɱ þàŕàɱéţéŕš ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Source Name</source>
        <translation>[Šöûŕćé Ñàɱé ~]</translation>
    </message>
    <message>
        <source>Camera Type</source>
        <translation>[Ćàɱéŕà Ţýþé ~]</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>[Ṁàẋ Ɓîţŕàţé ~]</translation>
    </message>
    <message>
        <source>Self-defined bitrate in Kbps</source>
        <translation>[Šéĺƒ-đéƒîñéđ ƀîţŕàţé îñ Ķƀþš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>[Ŕéšöĺûţîöñ ~]</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>[Ƒöŕɱàţ Ţýþé ~]</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>[Ṽîđéö Éñćöđé Ţýþé ~~~~]</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>[Þŕöţöćöĺ ~]</translation>
    </message>
    <message>
        <source>Stream media server</source>
        <translation>[Šţŕéàɱ ɱéđîà šéŕṽéŕ ~~~~~]</translation>
    </message>
    <message>
        <source>Frame rate, frame type, stream type, image quality, bitrate type, audio encoding, encoding complexity and I-frame interval of the selected stream.</source>
        <translation>[Ƒŕàɱé ŕàţé, ƒŕàɱé ţýþé, šţŕéàɱ ţýþé, îɱàĝé ʠûàĺîţý, ƀîţŕàţé ţýþé, àûđîö éñćöđîñĝ, éñćöđîñĝ ćöɱþĺéẋîţý àñđ Î-ƒŕàɱé îñţéŕṽàĺ öƒ ţĥé šéĺéćţéđ šţŕéàɱ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>[Ćöþý ţö ~]</translation>
    </message>
    <message>
        <source>Chooses other stream IDs of this transcoder that the next save also writes these parameters to.</source>
        <translation>[Ćĥööšéš öţĥéŕ šţŕéàɱ ÎĐš öƒ ţĥîš ţŕàñšćöđéŕ ţĥàţ ţĥé ñéẋţ šàṽé àĺšö ŵŕîţéš ţĥéšé þàŕàɱéţéŕš ţö. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Writes the parameters shown to the selected stream ID, and to the streams chosen with Copy to.</source>
        <translation>[Ŵŕîţéš ţĥé þàŕàɱéţéŕš šĥöŵñ ţö ţĥé šéĺéćţéđ šţŕéàɱ ÎĐ, àñđ ţö ţĥé šţŕéàɱš ćĥöšéñ ŵîţĥ Ćöþý ţö. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CTranscoderDeviceMgr</name>
    <message>
        <source>Management device (%1)</source>
        <translation>[Ṁàñàĝéɱéñţ đéṽîćé (%1) ~~~~~~]</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>[Àđđ đéṽîćé ~]</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>[Ṁöđîƒý ~]</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>[Ŕéɱöṽé ~]</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>[Ćöñƒîĝ ~]</translation>
    </message>
    <message>
        <source>Transcoder Config</source>
        <translation>[Ţŕàñšćöđéŕ Ćöñƒîĝ ~~~~]</translation>
    </message>
    <message>
        <source>Online device (%1)</source>
        <translation>[Öñĺîñé đéṽîćé (%1) ~~~~]</translation>
    </message>
    <message>
        <source>Refresh Every 60s</source>
        <translation>[Ŕéƒŕéšĥ Éṽéŕý 60š ~~~~]</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>[Ĥîđé ~]</translation>
    </message>
    <message>
        <source>Add to client</source>
        <translation>[Àđđ ţö ćĺîéñţ ~~]</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>[Àđđ àĺĺ ~]</translation>
    </message>
    <message>
        <source>Modify netinfo</source>
        <translation>[Ṁöđîƒý ñéţîñƒö ~~~]</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>[Ćöɱéƀàćķ ~]</translation>
    </message>
    <message>
        <source>Adds a transcoder by its address, or one for every address of a range.</source>
        <translation>[Àđđš à ţŕàñšćöđéŕ ƀý îţš àđđŕéšš, öŕ öñé ƒöŕ éṽéŕý àđđŕéšš öƒ à ŕàñĝé. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Changes the name, address, port or login of the selected device.</source>
        <translation>[Ćĥàñĝéš ţĥé ñàɱé, àđđŕéšš, þöŕţ öŕ ĺöĝîñ öƒ ţĥé šéĺéćţéđ đéṽîćé. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Deletes the selected devices, after a confirmation.</source>
        <translation>[Đéĺéţéš ţĥé šéĺéćţéđ đéṽîćéš, àƒţéŕ à ćöñƒîŕɱàţîöñ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Opens the remote configuration of the selected device, where its work mode is switched.</source>
        <translation>[Öþéñš ţĥé ŕéɱöţé ćöñƒîĝûŕàţîöñ öƒ ţĥé šéĺéćţéđ đéṽîćé, ŵĥéŕé îţš ŵöŕķ ɱöđé îš šŵîţćĥéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Configures the stream IDs of the selected transcoder.</source>
        <translation>[Ćöñƒîĝûŕéš ţĥé šţŕéàɱ ÎĐš öƒ ţĥé šéĺéćţéđ ţŕàñšćöđéŕ. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Filter managed devices</source>
        <translation>[Ƒîĺţéŕ ɱàñàĝéđ đéṽîćéš ~~~~~~]</translation>
    </message>
    <message>
        <source>Shows only the managed devices whose columns contain this text.</source>
        <translation>[Šĥöŵš öñĺý ţĥé ɱàñàĝéđ đéṽîćéš ŵĥöšé ćöĺûɱñš ćöñţàîñ ţĥîš ţéẋţ. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Managed devices</source>
        <translation>[Ṁàñàĝéđ đéṽîćéš ~~~]</translation>
    </message>
    <message>
        <source>Asks the local network for transcoders now; it is asked every 60 seconds anyway.</source>
        <translation>[Àšķš ţĥé ĺöćàĺ ñéţŵöŕķ ƒöŕ ţŕàñšćöđéŕš ñöŵ; îţ îš àšķéđ éṽéŕý 60 šéćöñđš àñýŵàý. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show or hide the online devices</source>
        <translation>[Šĥöŵ öŕ ĥîđé ţĥé öñĺîñé đéṽîćéš ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Adds the selected online devices to the client; dragging them onto the list above does the same.</source>
        <translation>[Àđđš ţĥé šéĺéćţéđ öñĺîñé đéṽîćéš ţö ţĥé ćĺîéñţ; đŕàĝĝîñĝ ţĥéɱ öñţö ţĥé ĺîšţ àƀöṽé đöéš ţĥé šàɱé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Adds every device of the online list to the client.</source>
        <translation>[Àđđš éṽéŕý đéṽîćé öƒ ţĥé öñĺîñé ĺîšţ ţö ţĥé ćĺîéñţ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Changes the IP address, port, subnet mask and gateway of the selected online device.</source>
        <translation>[Ćĥàñĝéš ţĥé ÎÞ àđđŕéšš, þöŕţ, šûƀñéţ ɱàšķ àñđ ĝàţéŵàý öƒ ţĥé šéĺéćţéđ öñĺîñé đéṽîćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Restores the default password of the selected online device with its security code.</source>
        <translation>[Ŕéšţöŕéš ţĥé đéƒàûĺţ þàššŵöŕđ öƒ ţĥé šéĺéćţéđ öñĺîñé đéṽîćé ŵîţĥ îţš šéćûŕîţý ćöđé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Filter online devices</source>
        <translation>[Ƒîĺţéŕ öñĺîñé đéṽîćéš ~~~~~]</translation>
    </message>
    <message>
        <source>Shows only the online devices whose columns contain this text.</source>
        <translation>[Šĥöŵš öñĺý ţĥé öñĺîñé đéṽîćéš ŵĥöšé ćöĺûɱñš ćöñţàîñ ţĥîš ţéẋţ. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Online devices</source>
        <translation>[Öñĺîñé đéṽîćéš ~~~]</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>[Àþþĺý Þŕöƒîĺé ~~]</translation>
    </message>
    <message>
        <source>Applies a profile to many stream IDs of the stored transcoders at once, with a preview and an undo.</source>
        <translation>[Àþþĺîéš à þŕöƒîĺé ţö ɱàñý šţŕéàɱ ÎĐš öƒ ţĥé šţöŕéđ ţŕàñšćöđéŕš àţ öñćé, ŵîţĥ à þŕéṽîéŵ àñđ àñ ûñđö. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Apply Profile...</source>
        <translation>[Àþþĺý Þŕöƒîĺé... ~~~]</translation>
    </message>
</context>
<context>
    <name>CTranslations</name>
    <message>
        <source>No translations in %1.</source>
        <translation>[Ñö ţŕàñšĺàţîöñš îñ %1. ~~~~~~]</translation>
    </message>
    <message>
        <source>There is no translation for the language &quot;%1&quot;. Languages: %2.</source>
        <translation>[Ţĥéŕé îš ñö ţŕàñšĺàţîöñ ƒöŕ ţĥé ĺàñĝûàĝé &quot;%1&quot;. Ĺàñĝûàĝéš: %2. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The translation in %1 cannot be read.</source>
        <translation>[Ţĥé ţŕàñšĺàţîöñ îñ %1 ćàññöţ ƀé ŕéàđ. ~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CVersionService</name>
    <message>
        <source>%1 added</source>
        <translation>[%1 àđđéđ ~]</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>[%1 ŕéɱöṽéđ ~]</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s): %1</source>
        <translation>
            <numerusform>[%n đîƒƒéŕéñćé(š): %1 ~~~~~]</numerusform>
            <numerusform>[%n đîƒƒéŕéñćé(š): %1 ~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>no version of the change to &quot;%1&quot; could be kept: %2</source>
        <translation>[ñö ṽéŕšîöñ öƒ ţĥé ćĥàñĝé ţö &quot;%1&quot; ćöûĺđ ƀé ķéþţ: %2 ~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CVersionStore</name>
    <message>
        <source>not a version delta: its first line is missing</source>
        <translation>[ñöţ à ṽéŕšîöñ đéĺţà: îţš ƒîŕšţ ĺîñé îš ɱîššîñĝ ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a version delta: its first line is cut short or is not JSON (%1 at byte %2)</source>
        <translation>[ñöţ à ṽéŕšîöñ đéĺţà: îţš ƒîŕšţ ĺîñé îš ćûţ šĥöŕţ öŕ îš ñöţ ĴŠÖÑ (%1 àţ ƀýţé %2) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a version delta (expected &quot;%1&quot;)</source>
        <translation>[ñöţ à ṽéŕšîöñ đéĺţà (éẋþéćţéđ &quot;%1&quot;) ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>version %1 of a delta is not known to this program (it reads version %2)</source>
        <translation>[ṽéŕšîöñ %1 öƒ à đéĺţà îš ñöţ ķñöŵñ ţö ţĥîš þŕöĝŕàɱ (îţ ŕéàđš ṽéŕšîöñ %2) ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <translation>[ñöţ à ŵĥöĺé ñûɱƀéŕ ƒŕöɱ %1 ţö %2 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>[ñöţ à ĺîšţ ~]</translation>
    </message>
    <message>
        <source>the positions do not rise</source>
        <translation>[ţĥé þöšîţîöñš đö ñöţ ŕîšé ~~~~~~~]</translation>
    </message>
    <message>
        <source>missing or not an object</source>
        <translation>[ɱîššîñĝ öŕ ñöţ àñ öƀĵéćţ ~~~~~~~]</translation>
    </message>
    <message>
        <source>position %1 is not in the full version, which holds %2 stream IDs</source>
        <translation>[þöšîţîöñ %1 îš ñöţ îñ ţĥé ƒûĺĺ ṽéŕšîöñ, ŵĥîćĥ ĥöĺđš %2 šţŕéàɱ ÎĐš ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>a stream ID the delta also lists as removed from its full version</source>
        <translation>[à šţŕéàɱ ÎĐ ţĥé đéĺţà àĺšö ĺîšţš àš ŕéɱöṽéđ ƒŕöɱ îţš ƒûĺĺ ṽéŕšîöñ ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the delta makes %1 stream IDs, not the %2 it names</source>
        <translation>[ţĥé đéĺţà ɱàķéš %1 šţŕéàɱ ÎĐš, ñöţ ţĥé %2 îţ ñàɱéš ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is not named as a version</source>
        <translation>[%1 îš ñöţ ñàɱéđ àš à ṽéŕšîöñ ~~~~~~~~]</translation>
    </message>
    <message>
        <source>the file is named as made on version %1, its first line names version %2</source>
        <translation>[ţĥé ƒîĺé îš ñàɱéđ àš ɱàđé öñ ṽéŕšîöñ %1, îţš ƒîŕšţ ĺîñé ñàɱéš ṽéŕšîöñ %2 ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the full version %1 it is made on is missing</source>
        <translation>[ţĥé ƒûĺĺ ṽéŕšîöñ %1 îţ îš ɱàđé öñ îš ɱîššîñĝ ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the full version %1 is not the one it was made on (its length or CRC differs)</source>
        <translation>[ţĥé ƒûĺĺ ṽéŕšîöñ %1 îš ñöţ ţĥé öñé îţ ŵàš ɱàđé öñ (îţš ĺéñĝţĥ öŕ ĆŔĆ đîƒƒéŕš) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>version %1 is of the transcoder with serial number &quot;%2&quot;, not of &quot;%3&quot;: it is not used</source>
        <translation>[ṽéŕšîöñ %1 îš öƒ ţĥé ţŕàñšćöđéŕ ŵîţĥ šéŕîàĺ ñûɱƀéŕ &quot;%2&quot;, ñöţ öƒ &quot;%3&quot;: îţ îš ñöţ ûšéđ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>not a compressed version (no gzip header)</source>
        <translation>[ñöţ à ćöɱþŕéššéđ ṽéŕšîöñ (ñö ĝžîþ ĥéàđéŕ) ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>its text would be larger than %1 bytes</source>
        <translation>[îţš ţéẋţ ŵöûĺđ ƀé ĺàŕĝéŕ ţĥàñ %1 ƀýţéš ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the compressed text is damaged (%1)</source>
        <translation>[ţĥé ćöɱþŕéššéđ ţéẋţ îš đàɱàĝéđ (%1) ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the compressed text is damaged</source>
        <translation>[ţĥé ćöɱþŕéššéđ ţéẋţ îš đàɱàĝéđ ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the compressed text is cut short</source>
        <translation>[ţĥé ćöɱþŕéššéđ ţéẋţ îš ćûţ šĥöŕţ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>bytes follow the end of the compressed text</source>
        <translation>[ƀýţéš ƒöĺĺöŵ ţĥé éñđ öƒ ţĥé ćöɱþŕéššéđ ţéẋţ ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no memory to inflate the version</source>
        <translation>[ñö ɱéɱöŕý ţö îñƒĺàţé ţĥé ṽéŕšîöñ ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CVersionsCommand</name>
    <message>
        <source>--json goes with status and diff only</source>
        <translation>[--ĵšöñ ĝöéš ŵîţĥ šţàţûš àñđ đîƒƒ öñĺý ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--version goes with diff and restore only</source>
        <translation>[--ṽéŕšîöñ ĝöéš ŵîţĥ đîƒƒ àñđ ŕéšţöŕé öñĺý ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--version takes a version number (see versions)</source>
        <translation>[--ṽéŕšîöñ ţàķéš à ṽéŕšîöñ ñûɱƀéŕ (šéé ṽéŕšîöñš) ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>give --version or --file, not both</source>
        <translation>[ĝîṽé --ṽéŕšîöñ öŕ --ƒîĺé, ñöţ ƀöţĥ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>--file does not go with %1</source>
        <translation>[--ƒîĺé đöéš ñöţ ĝö ŵîţĥ %1 ~~~~~~~]</translation>
    </message>
    <message>
        <source>the plug-in offers no versions</source>
        <translation>[ţĥé þĺûĝ-îñ öƒƒéŕš ñö ṽéŕšîöñš ~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>DlgTranscoderAdvancedCfg</name>
    <message>
        <source>Form</source>
        <translation>[Ƒöŕɱ ~]</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>[Ƒŕàɱé Ŕàţé: ~]</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>[Ƒŕàɱé Ţýþé: ~]</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>[Šţŕéàɱ Ţýþé: ~~]</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>[Îɱàĝé Ǫûàĺîţý: ~~~]</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>[Ɓîţŕàţé Ţýþé: ~~]</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>[Àûđîö Éñćöđé Ţýþé: ~~~~]</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>[Ṽîđéö Éñćöđé Ćöɱþĺéẋîţý: ~~~~~~~]</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>[Î Ƒŕàɱé Îñţéŕṽàĺ: ~~~~]</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>[Ƒŕàɱé Ŕàţé ~]</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>[Ƒŕàɱé Ţýþé ~]</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>[Šţŕéàɱ Ţýþé ~]</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>[Îɱàĝé Ǫûàĺîţý ~~]</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>[Ɓîţŕàţé Ţýþé ~~]</translation>
    </message>
    <message>
        <source>Audio Encode Type</source>
        <translation>[Àûđîö Éñćöđé Ţýþé ~~~~]</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>[Ṽîđéö Éñćöđé Ćöɱþĺéẋîţý ~~~~~~]</translation>
    </message>
    <message>
        <source>I Frame Interval mode</source>
        <translation>[Î Ƒŕàɱé Îñţéŕṽàĺ ɱöđé ~~~~~]</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>[Î Ƒŕàɱé Îñţéŕṽàĺ ~~~]</translation>
    </message>
</context>
<context>
    <name>DlgTranscoderStreamCopyTo</name>
    <message>
        <source>Form</source>
        <translation>[Ƒöŕɱ ~]</translation>
    </message>
    <message>
        <source>Copy %1 Stream Parameter To Other Parameter</source>
        <translation>[Ćöþý %1 Šţŕéàɱ Þàŕàɱéţéŕ Ţö Öţĥéŕ Þàŕàɱéţéŕ ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>[Šéĺéćţ Àĺĺ ~]</translation>
    </message>
    <message>
        <source>Checks every stream ID of the list.</source>
        <translation>[Ćĥéćķš éṽéŕý šţŕéàɱ ÎĐ öƒ ţĥé ĺîšţ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>[Ćĺéàŕ ~]</translation>
    </message>
    <message>
        <source>Unchecks every stream ID of the list.</source>
        <translation>[Ûñćĥéćķš éṽéŕý šţŕéàɱ ÎĐ öƒ ţĥé ĺîšţ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stream IDs to copy the parameters to</source>
        <translation>[Šţŕéàɱ ÎĐš ţö ćöþý ţĥé þàŕàɱéţéŕš ţö ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The other stream IDs of this transcoder. The checked ones get the parameters at the next save.</source>
        <translation>[Ţĥé öţĥéŕ šţŕéàɱ ÎĐš öƒ ţĥîš ţŕàñšćöđéŕ. Ţĥé ćĥéćķéđ öñéš ĝéţ ţĥé þàŕàɱéţéŕš àţ ţĥé ñéẋţ šàṽé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>PanelModel::CPublicClientController</name>
    <message>
        <source>Operation failed (error %1-%2).</source>
        <translation>[Öþéŕàţîöñ ƒàîĺéđ (éŕŕöŕ %1-%2). ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>[Öƒƒĺîñé: %1 ~]</translation>
    </message>
    <message>
        <source>The device no longer exists or the operation was refused.</source>
        <translation>[Ţĥé đéṽîćé ñö ĺöñĝéŕ éẋîšţš öŕ ţĥé öþéŕàţîöñ ŵàš ŕéƒûšéđ. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device is not a transcoder.</source>
        <translation>[Ţĥé đéṽîćé îš ñöţ à ţŕàñšćöđéŕ. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A device with the same login settings or serial number already exists.</source>
        <translation>[À đéṽîćé ŵîţĥ ţĥé šàɱé ĺöĝîñ šéţţîñĝš öŕ šéŕîàĺ ñûɱƀéŕ àĺŕéàđý éẋîšţš. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device is not logged in.</source>
        <translation>[Ţĥé đéṽîćé îš ñöţ ĺöĝĝéđ îñ. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Too many devices are waiting to log in. Please try again later.</source>
        <translation>[Ţöö ɱàñý đéṽîćéš àŕé ŵàîţîñĝ ţö ĺöĝ îñ. Þĺéàšé ţŕý àĝàîñ ĺàţéŕ. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The maximum number of devices has been reached.</source>
        <translation>[Ţĥé ɱàẋîɱûɱ ñûɱƀéŕ öƒ đéṽîćéš ĥàš ƀééñ ŕéàćĥéđ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device could not be saved in the plug-in&apos;s database.</source>
        <translation>[Ţĥé đéṽîćé ćöûĺđ ñöţ ƀé šàṽéđ îñ ţĥé þĺûĝ-îñ&apos;š đàţàƀàšé. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The user name, password or address is too long to be stored.</source>
        <translation>[Ţĥé ûšéŕ ñàɱé, þàššŵöŕđ öŕ àđđŕéšš îš ţöö ĺöñĝ ţö ƀé šţöŕéđ. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A name or user name holds a control character.</source>
        <translation>[À ñàɱé öŕ ûšéŕ ñàɱé ĥöĺđš à ćöñţŕöĺ ćĥàŕàćţéŕ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device database could not be written.</source>
        <translation>[Ţĥé đéṽîćé đàţàƀàšé ćöûĺđ ñöţ ƀé ŵŕîţţéñ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The data directory is in use by another program.</source>
        <translation>[Ţĥé đàţà đîŕéćţöŕý îš îñ ûšé ƀý àñöţĥéŕ þŕöĝŕàɱ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>[Ŵŕöñĝ ûšéŕ ñàɱé öŕ þàššŵöŕđ. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>The channel or alarm input number is out of range.</source>
        <translation>[Ţĥé ćĥàññéĺ öŕ àĺàŕɱ îñþûţ ñûɱƀéŕ îš öûţ öƒ ŕàñĝé. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Could not connect to the device. Check the address, the port and the network.</source>
        <translation>[Ćöûĺđ ñöţ ćöññéćţ ţö ţĥé đéṽîćé. Ćĥéćķ ţĥé àđđŕéšš, ţĥé þöŕţ àñđ ţĥé ñéţŵöŕķ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sending data to the device failed.</source>
        <translation>[Šéñđîñĝ đàţà ţö ţĥé đéṽîćé ƒàîĺéđ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>[Ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ îñ ţîɱé. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The connection to the device was closed.</source>
        <translation>[Ţĥé ćöññéćţîöñ ţö ţĥé đéṽîćé ŵàš ćĺöšéđ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device answered with data that could not be understood.</source>
        <translation>[Ţĥé đéṽîćé àñšŵéŕéđ ŵîţĥ đàţà ţĥàţ ćöûĺđ ñöţ ƀé ûñđéŕšţööđ. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The session with the device is no longer valid. Please log in again.</source>
        <translation>[Ţĥé šéššîöñ ŵîţĥ ţĥé đéṽîćé îš ñö ĺöñĝéŕ ṽàĺîđ. Þĺéàšé ĺöĝ îñ àĝàîñ. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>[Îñṽàĺîđ þàŕàɱéţéŕ. ~~~~]</translation>
    </message>
    <message>
        <source>The device does not support this operation.</source>
        <translation>[Ţĥé đéṽîćé đöéš ñöţ šûþþöŕţ ţĥîš öþéŕàţîöñ. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s answer is too large.</source>
        <translation>[Ţĥé đéṽîćé&apos;š àñšŵéŕ îš ţöö ĺàŕĝé. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>[Ñöţ éñöûĝĥ ɱéɱöŕý. ~~~~]</translation>
    </message>
    <message>
        <source>The user is locked or the device has too many connections.</source>
        <translation>[Ţĥé ûšéŕ îš ĺöćķéđ öŕ ţĥé đéṽîćé ĥàš ţöö ɱàñý ćöññéćţîöñš. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The IP server does not know a device with this serial number or name.</source>
        <translation>[Ţĥé ÎÞ šéŕṽéŕ đöéš ñöţ ķñöŵ à đéṽîćé ŵîţĥ ţĥîš šéŕîàĺ ñûɱƀéŕ öŕ ñàɱé. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The stream ID does not exist on the device.</source>
        <translation>[Ţĥé šţŕéàɱ ÎĐ đöéš ñöţ éẋîšţ öñ ţĥé đéṽîćé. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device already holds its maximum number of stream IDs.</source>
        <translation>[Ţĥé đéṽîćé àĺŕéàđý ĥöĺđš îţš ɱàẋîɱûɱ ñûɱƀéŕ öƒ šţŕéàɱ ÎĐš. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The stream ID is invalid: use 1 to 32 letters or digits.</source>
        <translation>[Ţĥé šţŕéàɱ ÎĐ îš îñṽàĺîđ: ûšé 1 ţö 32 ĺéţţéŕš öŕ đîĝîţš. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A value is outside the device&apos;s capability.</source>
        <translation>[À ṽàĺûé îš öûţšîđé ţĥé đéṽîćé&apos;š ćàþàƀîĺîţý. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device refused a record of the wrong size.</source>
        <translation>[Ţĥé đéṽîćé ŕéƒûšéđ à ŕéćöŕđ öƒ ţĥé ŵŕöñĝ šîžé. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The stream source is invalid.</source>
        <translation>[Ţĥé šţŕéàɱ šöûŕćé îš îñṽàĺîđ. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s domain name is unknown.</source>
        <translation>[Ţĥé đéṽîćé&apos;š đöɱàîñ ñàɱé îš ûñķñöŵñ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The domain name could not be resolved just now. Please try again later.</source>
        <translation>[Ţĥé đöɱàîñ ñàɱé ćöûĺđ ñöţ ƀé ŕéšöĺṽéđ ĵûšţ ñöŵ. Þĺéàšé ţŕý àĝàîñ ĺàţéŕ. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The name server failed to resolve the device&apos;s domain name.</source>
        <translation>[Ţĥé ñàɱé šéŕṽéŕ ƒàîĺéđ ţö ŕéšöĺṽé ţĥé đéṽîćé&apos;š đöɱàîñ ñàɱé. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s address could not be resolved (%1).</source>
        <translation>[Ţĥé đéṽîćé&apos;š àđđŕéšš ćöûĺđ ñöţ ƀé ŕéšöĺṽéđ (%1). ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Add transcoder device: %1</source>
        <translation>[Àđđ ţŕàñšćöđéŕ đéṽîćé: %1 ~~~~~~~]</translation>
    </message>
    <message>
        <source>Modify transcoder device: %1</source>
        <translation>[Ṁöđîƒý ţŕàñšćöđéŕ đéṽîćé: %1 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Delete transcoder device: %1</source>
        <translation>[Đéĺéţé ţŕàñšćöđéŕ đéṽîćé: %1 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Transcoder device operation %1: %2</source>
        <translation>[Ţŕàñšćöđéŕ đéṽîćé öþéŕàţîöñ %1: %2 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Import stream ID %1 to transcoder %2</source>
        <translation>[Îɱþöŕţ šţŕéàɱ ÎĐ %1 ţö ţŕàñšćöđéŕ %2 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Save stream ID %1 of transcoder %2</source>
        <translation>[Šàṽé šţŕéàɱ ÎĐ %1 öƒ ţŕàñšćöđéŕ %2 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Delete stream ID %1 of transcoder %2</source>
        <translation>[Đéĺéţé šţŕéàɱ ÎĐ %1 öƒ ţŕàñšćöđéŕ %2 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Configuration operation %1 on %2 of device %3 (category %4, element type %5)</source>
        <translation>[Ćöñƒîĝûŕàţîöñ öþéŕàţîöñ %1 öñ %2 öƒ đéṽîćé %3 (ćàţéĝöŕý %4, éĺéɱéñţ ţýþé %5) ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>You have no permission for this operation.</source>
        <translation>[Ýöû ĥàṽé ñö þéŕɱîššîöñ ƒöŕ ţĥîš öþéŕàţîöñ. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>You have no permission to operate the device %1.</source>
        <translation>[Ýöû ĥàṽé ñö þéŕɱîššîöñ ţö öþéŕàţé ţĥé đéṽîćé %1. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Restore stream ID %1 to transcoder %2</source>
        <translation>[Ŕéšţöŕé šţŕéàɱ ÎĐ %1 ţö ţŕàñšćöđéŕ %2 ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Put back stream ID %1 on transcoder %2 from its last version</source>
        <translation>[Þûţ ƀàćķ šţŕéàɱ ÎĐ %1 öñ ţŕàñšćöđéŕ %2 ƒŕöɱ îţš ĺàšţ ṽéŕšîöñ ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>PanelModel::details::CRemoteConfigDialog</name>
    <message>
        <source>Remote Config - %1</source>
        <translation>[Ŕéɱöţé Ćöñƒîĝ - %1 ~~~~]</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>[Đéṽîćé Ñàɱé: ~~]</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>[Àđđŕéšš: ~]</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>[Šéŕîàĺ Ñö.: ~]</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>[Šţàţé: ~]</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>[Öñĺîñé ~]</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>[Öƒƒĺîñé ~]</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>[Đéćöđîñĝ ~]</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>[Éñćöđîñĝ ~]</translation>
    </message>
    <message>
        <source>Transcoding</source>
        <translation>[Ţŕàñšćöđîñĝ ~]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>[Ŕéƒŕéšĥ ~]</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>[Šàṽé ~]</translation>
    </message>
    <message>
        <source>Work Mode:</source>
        <translation>[Ŵöŕķ Ṁöđé: ~]</translation>
    </message>
    <message>
        <source>The device no longer exists.</source>
        <translation>[Ţĥé đéṽîćé ñö ĺöñĝéŕ éẋîšţš. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device is not online: its work mode cannot be read or changed.</source>
        <translation>[Ţĥé đéṽîćé îš ñöţ öñĺîñé: îţš ŵöŕķ ɱöđé ćàññöţ ƀé ŕéàđ öŕ ćĥàñĝéđ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Reading the work mode...</source>
        <translation>[Ŕéàđîñĝ ţĥé ŵöŕķ ɱöđé... ~~~~~~~]</translation>
    </message>
    <message>
        <source>Switching the work mode...</source>
        <translation>[Šŵîţćĥîñĝ ţĥé ŵöŕķ ɱöđé... ~~~~~~~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>The device now works in %1 mode.</source>
        <translation>[Ţĥé đéṽîćé ñöŵ ŵöŕķš îñ %1 ɱöđé. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Switching the work mode failed: %1</source>
        <translation>[Šŵîţćĥîñĝ ţĥé ŵöŕķ ɱöđé ƒàîĺéđ: %1 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Reading the work mode failed: %1</source>
        <translation>[Ŕéàđîñĝ ţĥé ŵöŕķ ɱöđé ƒàîĺéđ: %1 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>[Ûñķñöŵñ (%1) ~~]</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>[Ŵöŕķ ɱöđé ~]</translation>
    </message>
    <message>
        <source>What the device does with its streams: decode, encode or transcode them.</source>
        <translation>[Ŵĥàţ ţĥé đéṽîćé đöéš ŵîţĥ îţš šţŕéàɱš: đéćöđé, éñćöđé öŕ ţŕàñšćöđé ţĥéɱ. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Read the work mode from the device again.</source>
        <translation>[Ŕéàđ ţĥé ŵöŕķ ɱöđé ƒŕöɱ ţĥé đéṽîćé àĝàîñ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Switch the device to the chosen work mode.</source>
        <translation>[Šŵîţćĥ ţĥé đéṽîćé ţö ţĥé ćĥöšéñ ŵöŕķ ɱöđé. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Work mode state</source>
        <translation>[Ŵöŕķ ɱöđé šţàţé ~~~]</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Help</source>
        <translation>[Ĥéĺþ ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CAddTranscoderDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>[Þöŕţ Ñö. ŕàñĝéš ƒŕöɱ 2000 ţö 65535. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>New group by device Ip.</source>
        <translation>[Ñéŵ ĝŕöûþ ƀý đéṽîćé Îþ. ~~~~~~]</translation>
    </message>
    <message>
        <source>New group by device name.</source>
        <translation>[Ñéŵ ĝŕöûþ ƀý đéṽîćé ñàɱé. ~~~~~~~]</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>[Àđđŕéšš: ~]</translation>
    </message>
    <message>
        <source>Start IP:</source>
        <translation>[Šţàŕţ ÎÞ: ~]</translation>
    </message>
    <message>
        <source>Require only device Name or device serial.</source>
        <translation>[Ŕéʠûîŕé öñĺý đéṽîćé Ñàɱé öŕ đéṽîćé šéŕîàĺ. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Device Name/Serial:</source>
        <translation>[Đéṽîćé Ñàɱé/Šéŕîàĺ: ~~~~~]</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>[Šéŕṽéŕ Àđđŕéšš: ~~~]</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>[Þöŕţ: ~]</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>[Ñîćķ ñàɱé ćàññöţ ƀé éɱþţý. ~~~~~~~]</translation>
    </message>
    <message>
        <source>Nick name cannot contain control or text-direction characters.</source>
        <translation>[Ñîćķ ñàɱé ćàññöţ ćöñţàîñ ćöñţŕöĺ öŕ ţéẋţ-đîŕéćţîöñ ćĥàŕàćţéŕš. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>[Àđđŕéšš ćàññöţ ƀé éɱþţý. ~~~~~~~]</translation>
    </message>
    <message>
        <source>Device Name Or Serial cannot be both empty.</source>
        <translation>[Đéṽîćé Ñàɱé Öŕ Šéŕîàĺ ćàññöţ ƀé ƀöţĥ éɱþţý. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>[Ûšéŕ ñàɱé ćàññöţ ƀé éɱþţý. ~~~~~~~]</translation>
    </message>
    <message>
        <source>User name cannot contain control or text-direction characters.</source>
        <translation>[Ûšéŕ ñàɱé ćàññöţ ćöñţàîñ ćöñţŕöĺ öŕ ţéẋţ-đîŕéćţîöñ ćĥàŕàćţéŕš. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>[Ûšéŕ ñàɱé ćàññöţ ćöñţàîñ ţĥé ƒöĺĺöŵîñĝ šýɱƀöĺ (&apos;). ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>[Þàššŵöŕđ ćàññöţ ćöñţàîñ ţĥé ƒöĺĺöŵîñĝ šýɱƀöĺ (&apos;). ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>[ÎÞ Àđđŕéšš îš ñöţ ćöŕŕéćţ. ~~~~~~~]</translation>
    </message>
    <message>
        <source>The IP address can not cross section.</source>
        <translation>[Ţĥé ÎÞ àđđŕéšš ćàñ ñöţ ćŕöšš šéćţîöñ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the end ip can not smaller than the start ip.</source>
        <translation>[ţĥé éñđ îþ ćàñ ñöţ šɱàĺĺéŕ ţĥàñ ţĥé šţàŕţ îþ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Checks the entries and saves the device.</source>
        <translation>[Ćĥéćķš ţĥé éñţŕîéš àñđ šàṽéš ţĥé đéṽîćé. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Closes the dialog without saving.</source>
        <translation>[Ćĺöšéš ţĥé đîàĺöĝ ŵîţĥöûţ šàṽîñĝ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>[Šéŕṽéŕ Þöŕţ: ~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CDscoComebackDlg</name>
    <message>
        <source>Restore Default Password</source>
        <translation>[Ŕéšţöŕé Đéƒàûĺţ Þàššŵöŕđ ~~~~~~~]</translation>
    </message>
    <message>
        <source>The verification code cannot be empty.</source>
        <translation>[Ţĥé ṽéŕîƒîćàţîöñ ćöđé ćàññöţ ƀé éɱþţý. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>[Ŕéšţöŕé đéƒàûĺţ þàššŵöŕđ šûććééđ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Asks the device to restore its default password with this security code.</source>
        <translation>[Àšķš ţĥé đéṽîćé ţö ŕéšţöŕé îţš đéƒàûĺţ þàššŵöŕđ ŵîţĥ ţĥîš šéćûŕîţý ćöđé. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Closes the dialog without changing the device.</source>
        <translation>[Ćĺöšéš ţĥé đîàĺöĝ ŵîţĥöûţ ćĥàñĝîñĝ ţĥé đéṽîćé. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The default password of the device %1 was not restored: %2</source>
        <translation>[Ţĥé đéƒàûĺţ þàššŵöŕđ öƒ ţĥé đéṽîćé %1 ŵàš ñöţ ŕéšţöŕéđ: %2 ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CDscoNetinfoDlg</name>
    <message>
        <source>Modify Network Parameter</source>
        <translation>[Ṁöđîƒý Ñéţŵöŕķ Þàŕàɱéţéŕ ~~~~~~~]</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>[Þöŕţ Ñö. ŕàñĝéš ƒŕöɱ 2000 ţö 65535. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>[ÎÞ àđđŕéšš ćàññöţ ƀé éɱþţý. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>[ÎÞ Àđđŕéšš ñöţ ćöŕŕéćţ. ~~~~~~]</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>[Šûƀñéţ ɱàšķ ćàññöţ ƀé éɱþţý. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>[Šûƀñéţ Ṁàšķ ñöţ ćöŕŕéćţ. ~~~~~~~]</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>[Đéƒàûĺţ ĝàţéŵàý ćàññöţ ƀé éɱþţý. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>[Đéƒàûĺţ ĝàţéŵàý îš ñöţ ćöŕŕéćţ. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>[Ṁöđîƒý ñéţŵöŕķ þàŕàɱéţéŕ šûććééđ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sends the new network parameters to the device.</source>
        <translation>[Šéñđš ţĥé ñéŵ ñéţŵöŕķ þàŕàɱéţéŕš ţö ţĥé đéṽîćé. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Closes the dialog without changing the device.</source>
        <translation>[Ćĺöšéš ţĥé đîàĺöĝ ŵîţĥöûţ ćĥàñĝîñĝ ţĥé đéṽîćé. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The network parameters of the device %1 were not changed: %2</source>
        <translation>[Ţĥé ñéţŵöŕķ þàŕàɱéţéŕš öƒ ţĥé đéṽîćé %1 ŵéŕé ñöţ ćĥàñĝéđ: %2 ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetConfigDlg</name>
    <message>
        <source>Apply Profile</source>
        <translation>[Àþþĺý Þŕöƒîĺé ~~]</translation>
    </message>
    <message>
        <source>Devices and stream IDs</source>
        <translation>[Đéṽîćéš àñđ šţŕéàɱ ÎĐš ~~~~~~]</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>[Þŕöƒîĺé ~]</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>[Öûţćöɱé ~]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Ćĺöšé ~]</translation>
    </message>
    <message>
        <source>Closes the window; a running apply is cancelled first.</source>
        <translation>[Ćĺöšéš ţĥé ŵîñđöŵ; à ŕûññîñĝ àþþĺý îš ćàñćéĺĺéđ ƒîŕšţ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[Ĥéĺþ ~]</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>[Öþéñš ţĥé ĝûîđé àţ &quot;%1&quot; (Ƒ1). ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Last snapshot: %1</source>
        <translation>[Ĺàšţ šñàþšĥöţ: %1 ~~~~]</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>[Þŕöƒîĺéš ~]</translation>
    </message>
    <message>
        <source>The profiles of the data directory (profiles/NAME.json).</source>
        <translation>[Ţĥé þŕöƒîĺéš öƒ ţĥé đàţà đîŕéćţöŕý (þŕöƒîĺéš/ÑÀṀÉ.ĵšöñ). ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>[Þŕéṽîéŵ ~]</translation>
    </message>
    <message>
        <source>Shows per stream ID what the profile would do; nothing is written.</source>
        <translation>[Šĥöŵš þéŕ šţŕéàɱ ÎĐ ŵĥàţ ţĥé þŕöƒîĺé ŵöûĺđ đö; ñöţĥîñĝ îš ŵŕîţţéñ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Apply...</source>
        <translation>[Àþþĺý... ~]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>[Àþþĺý ~]</translation>
    </message>
    <message>
        <source>Takes a snapshot of every device written to, then writes the profile to the checked stream IDs.</source>
        <translation>[Ţàķéš à šñàþšĥöţ öƒ éṽéŕý đéṽîćé ŵŕîţţéñ ţö, ţĥéñ ŵŕîţéš ţĥé þŕöƒîĺé ţö ţĥé ćĥéćķéđ šţŕéàɱ ÎĐš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Ćàñćéĺ ~]</translation>
    </message>
    <message>
        <source>Cancel the apply</source>
        <translation>[Ćàñćéĺ ţĥé àþþĺý ~~~]</translation>
    </message>
    <message>
        <source>Stops the apply before its next batch; what is written stays written and is listed.</source>
        <translation>[Šţöþš ţĥé àþþĺý ƀéƒöŕé îţš ñéẋţ ƀàţćĥ; ŵĥàţ îš ŵŕîţţéñ šţàýš ŵŕîţţéñ àñđ îš ĺîšţéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Undo...</source>
        <translation>[Ûñđö... ~]</translation>
    </message>
    <message>
        <source>Undo the last apply</source>
        <translation>[Ûñđö ţĥé ĺàšţ àþþĺý ~~~~~]</translation>
    </message>
    <message>
        <source>Puts back, from its snapshot, the stream IDs the last apply wrote; shows first what it will do.</source>
        <translation>[Þûţš ƀàćķ, ƒŕöɱ îţš šñàþšĥöţ, ţĥé šţŕéàɱ ÎĐš ţĥé ĺàšţ àþþĺý ŵŕöţé; šĥöŵš ƒîŕšţ ŵĥàţ îţ ŵîĺĺ đö. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Progress of all devices</source>
        <translation>[Þŕöĝŕéšš öƒ àĺĺ đéṽîćéš ~~~~~~]</translation>
    </message>
    <message>
        <source>Progress and counts per device</source>
        <translation>[Þŕöĝŕéšš àñđ ćöûñţš þéŕ đéṽîćé ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>[Đéṽîćé ~]</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>[Þŕöĝŕéšš ~]</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>[Ćöûñţš ~]</translation>
    </message>
    <message>
        <source>Outcome per stream ID</source>
        <translation>[Öûţćöɱé þéŕ šţŕéàɱ ÎĐ ~~~~~]</translation>
    </message>
    <message>
        <source>The profile could not be read: %1</source>
        <translation>[Ţĥé þŕöƒîĺé ćöûĺđ ñöţ ƀé ŕéàđ: %1 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>[Þŕöĝŕéšš öƒ %1 ~~~]</translation>
    </message>
    <message>
        <source>Check the devices and stream IDs to apply the profile to.</source>
        <translation>[Ćĥéćķ ţĥé đéṽîćéš àñđ šţŕéàɱ ÎĐš ţö àþþĺý ţĥé þŕöƒîĺé ţö. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s)</source>
        <translation>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ~~~]</numerusform>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>[%n đéṽîćé(š) ~~]</numerusform>
            <numerusform>[%n đéṽîćé(š) ~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>Applying the profile...</source>
        <translation>[Àþþĺýîñĝ ţĥé þŕöƒîĺé... ~~~~~~]</translation>
    </message>
    <message>
        <source>Reading the stream IDs&apos; parameters...</source>
        <translation>[Ŕéàđîñĝ ţĥé šţŕéàɱ ÎĐš&apos; þàŕàɱéţéŕš... ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cancelling: the batches already sent are completed...</source>
        <translation>[Ćàñćéĺĺîñĝ: ţĥé ƀàţćĥéš àĺŕéàđý šéñţ àŕé ćöɱþĺéţéđ... ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No snapshot could be taken, nothing was written: %1</source>
        <translation>[Ñö šñàþšĥöţ ćöûĺđ ƀé ţàķéñ, ñöţĥîñĝ ŵàš ŵŕîţţéñ: %1 ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot: %1</source>
        <translation>[Šñàþšĥöţ: %1 ~~]</translation>
    </message>
    <message>
        <source>Preview: nothing has been written.</source>
        <translation>[Þŕéṽîéŵ: ñöţĥîñĝ ĥàš ƀééñ ŵŕîţţéñ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Applied: the outcome of every stream ID is listed.</source>
        <translation>[Àþþĺîéđ: ţĥé öûţćöɱé öƒ éṽéŕý šţŕéàɱ ÎĐ îš ĺîšţéđ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Undo preview: nothing has been written.</source>
        <translation>[Ûñđö þŕéṽîéŵ: ñöţĥîñĝ ĥàš ƀééñ ŵŕîţţéñ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Undone: the outcome of every stream ID is listed.</source>
        <translation>[Ûñđöñé: ţĥé öûţćöɱé öƒ éṽéŕý šţŕéàɱ ÎĐ îš ĺîšţéđ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Reading the snapshot %1...</source>
        <translation>[Ŕéàđîñĝ ţĥé šñàþšĥöţ %1... ~~~~~~~]</translation>
    </message>
    <message>
        <source>The snapshot could not be read: %1</source>
        <translation>[Ţĥé šñàþšĥöţ ćöûĺđ ñöţ ƀé ŕéàđ: %1 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Undoing the apply...</source>
        <translation>[Ûñđöîñĝ ţĥé àþþĺý... ~~~~~]</translation>
    </message>
    <message>
        <source>Reading what the undo would put back...</source>
        <translation>[Ŕéàđîñĝ ŵĥàţ ţĥé ûñđö ŵöûĺđ þûţ ƀàćķ... ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Every stream ID holds its snapshot&apos;s parameters already: nothing to undo.</source>
        <translation>[Éṽéŕý šţŕéàɱ ÎĐ ĥöĺđš îţš šñàþšĥöţ&apos;š þàŕàɱéţéŕš àĺŕéàđý: ñöţĥîñĝ ţö ûñđö. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Put back %1 from the snapshot %2, as listed?</source>
        <translation>[Þûţ ƀàćķ %1 ƒŕöɱ ţĥé šñàþšĥöţ %2, àš ĺîšţéđ? ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>[Ñéŵ... ~]</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>[Ñéŵ þŕöƒîĺé ~]</translation>
    </message>
    <message>
        <source>Makes a new profile, field by field.</source>
        <translation>[Ṁàķéš à ñéŵ þŕöƒîĺé, ƒîéĺđ ƀý ƒîéĺđ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>[Éđîţ... ~]</translation>
    </message>
    <message>
        <source>Edit the profile</source>
        <translation>[Éđîţ ţĥé þŕöƒîĺé ~~~]</translation>
    </message>
    <message>
        <source>Changes the chosen profile&apos;s fields or name.</source>
        <translation>[Ćĥàñĝéš ţĥé ćĥöšéñ þŕöƒîĺé&apos;š ƒîéĺđš öŕ ñàɱé. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>[Đéĺéţé ~]</translation>
    </message>
    <message>
        <source>Delete the profile</source>
        <translation>[Đéĺéţé ţĥé þŕöƒîĺé ~~~~]</translation>
    </message>
    <message>
        <source>Deletes the chosen profile&apos;s file.</source>
        <translation>[Đéĺéţéš ţĥé ćĥöšéñ þŕöƒîĺé&apos;š ƒîĺé. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>[Đéĺéţé ţĥé þŕöƒîĺé &quot;%1&quot;? ~~~~~~~]</translation>
    </message>
    <message>
        <source>The profile could not be deleted: %1</source>
        <translation>[Ţĥé þŕöƒîĺé ćöûĺđ ñöţ ƀé đéĺéţéđ: %1 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Applying the profile: reading the devices and taking the snapshot (%1 of %2)...</source>
        <translation>[Àþþĺýîñĝ ţĥé þŕöƒîĺé: ŕéàđîñĝ ţĥé đéṽîćéš àñđ ţàķîñĝ ţĥé šñàþšĥöţ (%1 öƒ %2)... ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Applying the profile: writing (%1 of %2 stream IDs)...</source>
        <translation>[Àþþĺýîñĝ ţĥé þŕöƒîĺé: ŵŕîţîñĝ (%1 öƒ %2 šţŕéàɱ ÎĐš)... ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>&lt;n stream IDs&gt; on &lt;n devices&gt;</comment>
        <translation>[%1 öñ %2 ~]</translation>
    </message>
    <message numerus="yes">
        <source>every stream ID of %n device(s) without stored stream IDs</source>
        <translation>
            <numerusform>[éṽéŕý šţŕéàɱ ÎĐ öƒ %n đéṽîćé(š) ŵîţĥöûţ šţöŕéđ šţŕéàɱ ÎĐš ~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[éṽéŕý šţŕéàɱ ÎĐ öƒ %n đéṽîćé(š) ŵîţĥöûţ šţöŕéđ šţŕéàɱ ÎĐš ~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>[%1 àñđ %2 ~]</translation>
    </message>
    <message>
        <source>Apply the profile &quot;%1&quot; to %2? A snapshot of every device written to is taken first; &quot;Undo&quot; puts it back.</source>
        <translation>[Àþþĺý ţĥé þŕöƒîĺé &quot;%1&quot; ţö %2? À šñàþšĥöţ öƒ éṽéŕý đéṽîćé ŵŕîţţéñ ţö îš ţàķéñ ƒîŕšţ; &quot;Ûñđö&quot; þûţš îţ ƀàćķ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetResultModel</name>
    <message>
        <source>Device</source>
        <translation>[Đéṽîćé ~]</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>[Šţŕéàɱ ÎĐ ~]</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>[Öûţćöɱé ~]</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>[Ñöţéš ~]</translation>
    </message>
    <message>
        <source>What the profile does, or did, to the stream ID: set, clamped to the nearest value the device offers, unsupported, unchanged or offline.</source>
        <translation>[Ŵĥàţ ţĥé þŕöƒîĺé đöéš, öŕ đîđ, ţö ţĥé šţŕéàɱ ÎĐ: šéţ, ćĺàɱþéđ ţö ţĥé ñéàŕéšţ ṽàĺûé ţĥé đéṽîćé öƒƒéŕš, ûñšûþþöŕţéđ, ûñćĥàñĝéđ öŕ öƒƒĺîñé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The values clamped, the field the device does not offer with what it offers, or why the device could not be reached.</source>
        <translation>[Ţĥé ṽàĺûéš ćĺàɱþéđ, ţĥé ƒîéĺđ ţĥé đéṽîćé đöéš ñöţ öƒƒéŕ ŵîţĥ ŵĥàţ îţ öƒƒéŕš, öŕ ŵĥý ţĥé đéṽîćé ćöûĺđ ñöţ ƀé ŕéàćĥéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetStreamTree</name>
    <message>
        <source>Filter the devices and stream IDs</source>
        <translation>[Ƒîĺţéŕ ţĥé đéṽîćéš àñđ šţŕéàɱ ÎĐš ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Devices and stream IDs to apply the profile to</source>
        <translation>[Đéṽîćéš àñđ šţŕéàɱ ÎĐš ţö àþþĺý ţĥé þŕöƒîĺé ţö ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>[Šéĺéćţ àĺĺ ~]</translation>
    </message>
    <message>
        <source>Checks every device and stream ID.</source>
        <translation>[Ćĥéćķš éṽéŕý đéṽîćé àñđ šţŕéàɱ ÎĐ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Select by filter</source>
        <translation>[Šéĺéćţ ƀý ƒîĺţéŕ ~~~]</translation>
    </message>
    <message>
        <source>Checks the stream IDs the filter shows.</source>
        <translation>[Ćĥéćķš ţĥé šţŕéàɱ ÎĐš ţĥé ƒîĺţéŕ šĥöŵš. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>[Ćĺéàŕ ~]</translation>
    </message>
    <message>
        <source>Unchecks everything.</source>
        <translation>[Ûñćĥéćķš éṽéŕýţĥîñĝ. ~~~~~]</translation>
    </message>
    <message>
        <source>Filter by device, stream ID, source, resolution, bitrate or encode type</source>
        <translation>[Ƒîĺţéŕ ƀý đéṽîćé, šţŕéàɱ ÎĐ, šöûŕćé, ŕéšöĺûţîöñ, ƀîţŕàţé öŕ éñćöđé ţýþé ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CFleetTreeModel</name>
    <message>
        <source>Device / stream ID</source>
        <translation>[Đéṽîćé / šţŕéàɱ ÎĐ ~~~~]</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>[Šöûŕćé ~]</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>[Ŕéšöĺûţîöñ ~]</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>[Ɓîţŕàţé ~]</translation>
    </message>
    <message>
        <source>Encode type</source>
        <translation>[Éñćöđé ţýþé ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthModel</name>
    <message>
        <source>The device works in decoding mode, not in transcoding mode.</source>
        <translation>[Ţĥé đéṽîćé ŵöŕķš îñ đéćöđîñĝ ɱöđé, ñöţ îñ ţŕàñšćöđîñĝ ɱöđé. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device works in encoding mode, not in transcoding mode.</source>
        <translation>[Ţĥé đéṽîćé ŵöŕķš îñ éñćöđîñĝ ɱöđé, ñöţ îñ ţŕàñšćöđîñĝ ɱöđé. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device works in mode %1, not in transcoding mode.</source>
        <translation>[Ţĥé đéṽîćé ŵöŕķš îñ ɱöđé %1, ñöţ îñ ţŕàñšćöđîñĝ ɱöđé. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The connection to the device ended.</source>
        <translation>[Ţĥé ćöññéćţîöñ ţö ţĥé đéṽîćé éñđéđ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No login result yet.</source>
        <translation>[Ñö ĺöĝîñ ŕéšûĺţ ýéţ. ~~~~~]</translation>
    </message>
    <message>
        <source>The login failed (error %1 of module %2).</source>
        <translation>[Ţĥé ĺöĝîñ ƒàîĺéđ (éŕŕöŕ %1 öƒ ɱöđûĺé %2). ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The client logged out of the device.</source>
        <translation>[Ţĥé ćĺîéñţ ĺöĝĝéđ öûţ öƒ ţĥé đéṽîćé. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stream ID %1, %2: %3</source>
        <translation>[Šţŕéàɱ ÎĐ %1, %2: %3 ~~~~~]</translation>
    </message>
    <message>
        <source>Another unit answers at this address: serial number %1 instead of %2. Modify accepts it as this device.</source>
        <translation>[Àñöţĥéŕ ûñîţ àñšŵéŕš àţ ţĥîš àđđŕéšš: šéŕîàĺ ñûɱƀéŕ %1 îñšţéàđ öƒ %2. Ṁöđîƒý àććéþţš îţ àš ţĥîš đéṽîćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthTableModel</name>
    <message>
        <source>Online</source>
        <translation>[Öñĺîñé ~]</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>[Ćöññéćţîñĝ ~]</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>[Öƒƒĺîñé ~]</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>[Ĺöĝîñ ŕéƒûšéđ ~~]</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>[Ûñŕéàćĥàƀĺé ~]</translation>
    </message>
    <message>
        <source>Wrong work mode</source>
        <translation>[Ŵŕöñĝ ŵöŕķ ɱöđé ~~~]</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>[Ñîćķ Ñàɱé ~]</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>[Àđđŕéšš ~]</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>[Šéŕîàĺ Ñö. ~]</translation>
    </message>
    <message>
        <source>State</source>
        <translation>[Šţàţé ~]</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>[Ŕéàšöñ ~]</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>[Šîñćé ~]</translation>
    </message>
    <message>
        <source>Failed Tries</source>
        <translation>[Ƒàîĺéđ Ţŕîéš ~~]</translation>
    </message>
    <message>
        <source>Next Try</source>
        <translation>[Ñéẋţ Ţŕý ~]</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>[Àŕɱéđ ~]</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>[Ṁàîñţéñàñćé ~]</translation>
    </message>
    <message>
        <source>Stream IDs</source>
        <translation>[Šţŕéàɱ ÎĐš ~]</translation>
    </message>
    <message>
        <source>Last Refused Write</source>
        <translation>[Ĺàšţ Ŕéƒûšéđ Ŵŕîţé ~~~~]</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>[Ĺàšţ Ɓàćķûþ ~]</translation>
    </message>
    <message>
        <source>The name of the device in the client.</source>
        <translation>[Ţĥé ñàɱé öƒ ţĥé đéṽîćé îñ ţĥé ćĺîéñţ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The address and port the client logs in to.</source>
        <translation>[Ţĥé àđđŕéšš àñđ þöŕţ ţĥé ćĺîéñţ ĺöĝš îñ ţö. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The serial number the device reported.</source>
        <translation>[Ţĥé šéŕîàĺ ñûɱƀéŕ ţĥé đéṽîćé ŕéþöŕţéđ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Online, connecting, offline, login refused, unreachable or wrong work mode.</source>
        <translation>[Öñĺîñé, ćöññéćţîñĝ, öƒƒĺîñé, ĺöĝîñ ŕéƒûšéđ, ûñŕéàćĥàƀĺé öŕ ŵŕöñĝ ŵöŕķ ɱöđé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Why the device is not online, in the device&apos;s or the network&apos;s words.</source>
        <translation>[Ŵĥý ţĥé đéṽîćé îš ñöţ öñĺîñé, îñ ţĥé đéṽîćé&apos;š öŕ ţĥé ñéţŵöŕķ&apos;š ŵöŕđš. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>When the device entered its present state.</source>
        <translation>[Ŵĥéñ ţĥé đéṽîćé éñţéŕéđ îţš þŕéšéñţ šţàţé. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Logins that failed since the device was last online.</source>
        <translation>[Ĺöĝîñš ţĥàţ ƒàîĺéđ šîñćé ţĥé đéṽîćé ŵàš ĺàšţ öñĺîñé. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>When the client tries to reach the device again.</source>
        <translation>[Ŵĥéñ ţĥé ćĺîéñţ ţŕîéš ţö ŕéàćĥ ţĥé đéṽîćé àĝàîñ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Whether the device&apos;s alarm inputs report to the client.</source>
        <translation>[Ŵĥéţĥéŕ ţĥé đéṽîćé&apos;š àĺàŕɱ îñþûţš ŕéþöŕţ ţö ţĥé ćĺîéñţ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A device in maintenance raises no alerts.</source>
        <translation>[À đéṽîćé îñ ɱàîñţéñàñćé ŕàîšéš ñö àĺéŕţš. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The stream IDs the client manages on the device.</source>
        <translation>[Ţĥé šţŕéàɱ ÎĐš ţĥé ćĺîéñţ ɱàñàĝéš öñ ţĥé đéṽîćé. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The last value the device refused to take, with its stream ID.</source>
        <translation>[Ţĥé ĺàšţ ṽàĺûé ţĥé đéṽîćé ŕéƒûšéđ ţö ţàķé, ŵîţĥ îţš šţŕéàɱ ÎĐ. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>When the device&apos;s configuration was last backed up in this client.</source>
        <translation>[Ŵĥéñ ţĥé đéṽîćé&apos;š ćöñƒîĝûŕàţîöñ ŵàš ĺàšţ ƀàćķéđ ûþ îñ ţĥîš ćĺîéñţ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ~]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñö ~]</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>&lt;stream ID&gt;: &lt;value&gt; (&lt;time&gt;)</comment>
        <translation>[%1: %2 (%3) ~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;state&gt;: &lt;reason&gt;</comment>
        <translation>[%1: %2 ~]</translation>
    </message>
    <message>
        <source>The device took every value written in this client.</source>
        <translation>[Ţĥé đéṽîćé ţööķ éṽéŕý ṽàĺûé ŵŕîţţéñ îñ ţĥîš ćĺîéñţ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stream ID %1, %2: %3</source>
        <translation>[Šţŕéàɱ ÎĐ %1, %2: %3 ~~~~~]</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>[Đŕîƒţ ~]</translation>
    </message>
    <message>
        <source>What differs from the device&apos;s last configuration version: a change made outside this client.</source>
        <translation>[Ŵĥàţ đîƒƒéŕš ƒŕöɱ ţĥé đéṽîćé&apos;š ĺàšţ ćöñƒîĝûŕàţîöñ ṽéŕšîöñ: à ćĥàñĝé ɱàđé öûţšîđé ţĥîš ćĺîéñţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device holds its last configuration version.</source>
        <translation>[Ţĥé đéṽîćé ĥöĺđš îţš ĺàšţ ćöñƒîĝûŕàţîöñ ṽéŕšîöñ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>[Ŕéþĺàćéđ ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CHealthView</name>
    <message>
        <source>Not healthy only</source>
        <translation>[Ñöţ ĥéàĺţĥý öñĺý ~~~]</translation>
    </message>
    <message>
        <source>Shows only the devices that are not online and transcoding.</source>
        <translation>[Šĥöŵš öñĺý ţĥé đéṽîćéš ţĥàţ àŕé ñöţ öñĺîñé àñđ ţŕàñšćöđîñĝ. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Filter device health</source>
        <translation>[Ƒîĺţéŕ đéṽîćé ĥéàĺţĥ ~~~~~]</translation>
    </message>
    <message>
        <source>Shows only the devices whose columns contain this text.</source>
        <translation>[Šĥöŵš öñĺý ţĥé đéṽîćéš ŵĥöšé ćöĺûɱñš ćöñţàîñ ţĥîš ţéẋţ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Start Maintenance</source>
        <translation>[Šţàŕţ Ṁàîñţéñàñćé ~~~~]</translation>
    </message>
    <message>
        <source>End Maintenance</source>
        <translation>[Éñđ Ṁàîñţéñàñćé ~~~]</translation>
    </message>
    <message>
        <source>Puts the selected device in maintenance, where it raises no alerts, or takes it out.</source>
        <translation>[Þûţš ţĥé šéĺéćţéđ đéṽîćé îñ ɱàîñţéñàñćé, ŵĥéŕé îţ ŕàîšéš ñö àĺéŕţš, öŕ ţàķéš îţ öûţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Device health</source>
        <translation>[Đéṽîćé ĥéàĺţĥ ~~]</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>[Àĺéŕţš ~]</translation>
    </message>
    <message>
        <source>Devices that went down or came back, maintenance and refused writes, the newest first.</source>
        <translation>[Đéṽîćéš ţĥàţ ŵéñţ đöŵñ öŕ ćàɱé ƀàćķ, ɱàîñţéñàñćé àñđ ŕéƒûšéđ ŵŕîţéš, ţĥé ñéŵéšţ ƒîŕšţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Clear Alerts</source>
        <translation>[Ćĺéàŕ Àĺéŕţš ~~]</translation>
    </message>
    <message>
        <source>Empties the list of alerts; the events stay in events.jsonl.</source>
        <translation>[Éɱþţîéš ţĥé ĺîšţ öƒ àĺéŕţš; ţĥé éṽéñţš šţàý îñ éṽéñţš.ĵšöñĺ. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>[Öþéñ ~]</translation>
    </message>
    <message>
        <source>down: %1</source>
        <translation>[đöŵñ: %1 ~]</translation>
    </message>
    <message>
        <source>back online</source>
        <translation>[ƀàćķ öñĺîñé ~]</translation>
    </message>
    <message>
        <source>in maintenance</source>
        <translation>[îñ ɱàîñţéñàñćé ~~~]</translation>
    </message>
    <message>
        <source>out of maintenance</source>
        <translation>[öûţ öƒ ɱàîñţéñàñćé ~~~~]</translation>
    </message>
    <message>
        <source>refused a write: %1</source>
        <translation>[ŕéƒûšéđ à ŵŕîţé: %1 ~~~~~]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>&lt;device&gt; (&lt;serial number&gt;)</comment>
        <translation>[%1 (%2) ~]</translation>
    </message>
    <message>
        <source>%1  %2: %3</source>
        <comment>&lt;time&gt;  &lt;device&gt;: &lt;what happened&gt;</comment>
        <translation>[%1  %2: %3 ~]</translation>
    </message>
    <message>
        <source>Alerts (%1)</source>
        <translation>[Àĺéŕţš (%1) ~]</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ~]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñö ~]</translation>
    </message>
    <message>
        <source>changed outside this client: %1</source>
        <translation>[ćĥàñĝéđ öûţšîđé ţĥîš ćĺîéñţ: %1 ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no configuration version: %1</source>
        <translation>[ñö ćöñƒîĝûŕàţîöñ ṽéŕšîöñ: %1 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>configuration not read for the drift check: %1</source>
        <translation>[ćöñƒîĝûŕàţîöñ ñöţ ŕéàđ ƒöŕ ţĥé đŕîƒţ ćĥéćķ: %1 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>replaced: %1</source>
        <translation>[ŕéþĺàćéđ: %1 ~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::COnlineDeviceModel</name>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ~]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñö ~]</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>[ÎÞ ~]</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>[Đéṽîćé Ţýþé ~]</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>[Þöŕţ ~]</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>[Šéŕîàĺ Ñö. ~]</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>[Ɓé Àđđéđ ~]</translation>
    </message>
    <message>
        <source>The address the device answered discovery from.</source>
        <translation>[Ţĥé àđđŕéšš ţĥé đéṽîćé àñšŵéŕéđ đîšćöṽéŕý ƒŕöɱ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s model, as the device describes itself.</source>
        <translation>[Ţĥé đéṽîćé&apos;š ɱöđéĺ, àš ţĥé đéṽîćé đéšćŕîƀéš îţšéĺƒ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The port the client logs in to the device on.</source>
        <translation>[Ţĥé þöŕţ ţĥé ćĺîéñţ ĺöĝš îñ ţö ţĥé đéṽîćé öñ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The serial number of the device.</source>
        <translation>[Ţĥé šéŕîàĺ ñûɱƀéŕ öƒ ţĥé đéṽîćé. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Yes when the client manages the device already (same address and port, or same serial number).</source>
        <translation>[Ýéš ŵĥéñ ţĥé ćĺîéñţ ɱàñàĝéš ţĥé đéṽîćé àĺŕéàđý (šàɱé àđđŕéšš àñđ þöŕţ, öŕ šàɱé šéŕîàĺ ñûɱƀéŕ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CProfileEditDlg</name>
    <message>
        <source>New Profile</source>
        <translation>[Ñéŵ Þŕöƒîĺé ~]</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>[Éđîţ Þŕöƒîĺé ~~]</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>[Ñàɱé öƒ ţĥé þŕöƒîĺé ~~~~~]</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>[Ñàɱé: ~]</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>[Ƒîéĺđ ~]</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>[Ṽàĺûé ~]</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>[Ṽàĺûé öƒ %1 ~]</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>[Ķééþ ~]</translation>
    </message>
    <message>
        <source>Other value</source>
        <translation>[Öţĥéŕ ṽàĺûé ~]</translation>
    </message>
    <message>
        <source>Other value of %1</source>
        <translation>[Öţĥéŕ ṽàĺûé öƒ %1 ~~~~]</translation>
    </message>
    <message>
        <source>Nearest offered</source>
        <translation>[Ñéàŕéšţ öƒƒéŕéđ ~~~]</translation>
    </message>
    <message>
        <source>Nearest offered for %1</source>
        <translation>[Ñéàŕéšţ öƒƒéŕéđ ƒöŕ %1 ~~~~~~]</translation>
    </message>
    <message>
        <source>On a device that does not offer the value, the nearest value it offers is taken instead of leaving the stream ID unsupported.</source>
        <translation>[Öñ à đéṽîćé ţĥàţ đöéš ñöţ öƒƒéŕ ţĥé ṽàĺûé, ţĥé ñéàŕéšţ ṽàĺûé îţ öƒƒéŕš îš ţàķéñ îñšţéàđ öƒ ĺéàṽîñĝ ţĥé šţŕéàɱ ÎĐ ûñšûþþöŕţéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>[ÖĶ ~]</translation>
    </message>
    <message>
        <source>Saves the profile.</source>
        <translation>[Šàṽéš ţĥé þŕöƒîĺé. ~~~~]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Ćàñćéĺ ~]</translation>
    </message>
    <message>
        <source>Closes the window; nothing is saved.</source>
        <translation>[Ćĺöšéš ţĥé ŵîñđöŵ; ñöţĥîñĝ îš šàṽéđ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[Ĥéĺþ ~]</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>[Öþéñš ţĥé ĝûîđé àţ &quot;%1&quot; (Ƒ1). ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</source>
        <translation>[À þŕöƒîĺé ñàɱé îš 1 ţö %1 ćĥàŕàćţéŕš öƒ ĺéţţéŕš, đîĝîţš, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; àñđ šþàćéš, ñöţ šţàŕţîñĝ ŵîţĥ &apos;.&apos; öŕ à šþàćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>[À þŕöƒîĺé ñàɱéđ &quot;%1&quot; éẋîšţš àĺŕéàđý. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>[Ţĥé þŕöƒîĺé ćöûĺđ ñöţ ƀé šàṽéđ: %1 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>[Þŕöţöćöĺ ~]</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>[Šţŕéàɱ ţýþé ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CRestorePreviewDlg</name>
    <message>
        <source>Restore Preview</source>
        <translation>[Ŕéšţöŕé Þŕéṽîéŵ ~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) without a source in the backup that the device does not have will be skipped.</source>
        <translation>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ŵîţĥöûţ à šöûŕćé îñ ţĥé ƀàćķûþ ţĥàţ ţĥé đéṽîćé đöéš ñöţ ĥàṽé ŵîĺĺ ƀé šķîþþéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ŵîţĥöûţ à šöûŕćé îñ ţĥé ƀàćķûþ ţĥàţ ţĥé đéṽîćé đöéš ñöţ ĥàṽé ŵîĺĺ ƀé šķîþþéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>[Ćĥàñĝé ~]</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>[Šţŕéàɱ ÎĐ ~]</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>[Šöûŕćé ~]</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>[Ñöţé ~]</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>[Ćŕéàţé ~]</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>[Šķîþ ~]</translation>
    </message>
    <message>
        <source>Leave alone</source>
        <translation>[Ĺéàṽé àĺöñé ~]</translation>
    </message>
    <message>
        <source>No source in the backup and no such stream ID on the device</source>
        <translation>[Ñö šöûŕćé îñ ţĥé ƀàćķûþ àñđ ñö šûćĥ šţŕéàɱ ÎĐ öñ ţĥé đéṽîćé ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No source in the backup: only the parameters, the device keeps its source</source>
        <translation>[Ñö šöûŕćé îñ ţĥé ƀàćķûþ: öñĺý ţĥé þàŕàɱéţéŕš, ţĥé đéṽîćé ķééþš îţš šöûŕćé ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No camera supplies the credentials</source>
        <translation>[Ñö ćàɱéŕà šûþþĺîéš ţĥé ćŕéđéñţîàĺš ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>[Ŕéšţöŕé ~]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Ćàñćéĺ ~]</translation>
    </message>
    <message>
        <source>Restore onto %1: %2, %3, %4. Stream IDs on the device that the backup does not hold are not touched.</source>
        <comment>&lt;device&gt;: &lt;created&gt;, &lt;changed&gt;, &lt;left alone&gt;</comment>
        <translation>[Ŕéšţöŕé öñţö %1: %2, %3, %4. Šţŕéàɱ ÎĐš öñ ţĥé đéṽîćé ţĥàţ ţĥé ƀàćķûþ đöéš ñöţ ĥöĺđ àŕé ñöţ ţöûćĥéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n stream ID(s) will be created</source>
        <translation>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ŵîĺĺ ƀé ćŕéàţéđ ~~~~~~~~~]</numerusform>
            <numerusform>[%n šţŕéàɱ ÎĐ(š) ŵîĺĺ ƀé ćŕéàţéđ ~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>stream IDs</comment>
        <translation>
            <numerusform>[%n ćĥàñĝéđ ~]</numerusform>
            <numerusform>[%n ćĥàñĝéđ ~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left alone</source>
        <comment>stream IDs</comment>
        <translation>
            <numerusform>[%n ĺéƒţ àĺöñé ~~]</numerusform>
            <numerusform>[%n ĺéƒţ àĺöñé ~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>What the restore does per stream ID</source>
        <translation>[Ŵĥàţ ţĥé ŕéšţöŕé đöéš þéŕ šţŕéàɱ ÎĐ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>What the restore does with the stream ID: create it, change it, leave it alone or skip it.</source>
        <translation>[Ŵĥàţ ţĥé ŕéšţöŕé đöéš ŵîţĥ ţĥé šţŕéàɱ ÎĐ: ćŕéàţé îţ, ćĥàñĝé îţ, ĺéàṽé îţ àĺöñé öŕ šķîþ îţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The stream ID that the device and the main view know the stream by.</source>
        <translation>[Ţĥé šţŕéàɱ ÎĐ ţĥàţ ţĥé đéṽîćé àñđ ţĥé ɱàîñ ṽîéŵ ķñöŵ ţĥé šţŕéàɱ ƀý. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The camera the stream comes from, as the backup names it.</source>
        <translation>[Ţĥé ćàɱéŕà ţĥé šţŕéàɱ ćöɱéš ƒŕöɱ, àš ţĥé ƀàćķûþ ñàɱéš îţ. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Why a stream ID is only partly restored or skipped.</source>
        <translation>[Ŵĥý à šţŕéàɱ ÎĐ îš öñĺý þàŕţĺý ŕéšţöŕéđ öŕ šķîþþéđ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Writes the backup&apos;s stream IDs to the device as listed.</source>
        <translation>[Ŵŕîţéš ţĥé ƀàćķûþ&apos;š šţŕéàɱ ÎĐš ţö ţĥé đéṽîćé àš ĺîšţéđ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Closes the preview; nothing is written.</source>
        <translation>[Ćĺöšéš ţĥé þŕéṽîéŵ; ñöţĥîñĝ îš ŵŕîţţéñ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[Ĥéĺþ ~]</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>[Öþéñš ţĥé ĝûîđé àţ &quot;%1&quot; (Ƒ1). ~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTableRowsCopy</name>
    <message>
        <source>Copy</source>
        <translation>[Ćöþý ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderAdvancedCfg</name>
    <message>
        <source>Transcoder Advanced Config</source>
        <translation>[Ţŕàñšćöđéŕ Àđṽàñćéđ Ćöñƒîĝ ~~~~~~~]</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>[Î ƒŕàɱé îñţéŕṽàĺ ŕàñĝéš ƒŕöɱ 1 ţö 400. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Keeps these values for the next save of the stream.</source>
        <translation>[Ķééþš ţĥéšé ṽàĺûéš ƒöŕ ţĥé ñéẋţ šàṽé öƒ ţĥé šţŕéàɱ. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Closes the dialog; the values stay as they were.</source>
        <translation>[Ćĺöšéš ţĥé đîàĺöĝ; ţĥé ṽàĺûéš šţàý àš ţĥéý ŵéŕé. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How much work the device puts into encoding: a higher complexity gives a better picture at the same bitrate.</source>
        <translation>[Ĥöŵ ɱûćĥ ŵöŕķ ţĥé đéṽîćé þûţš îñţö éñćöđîñĝ: à ĥîĝĥéŕ ćöɱþĺéẋîţý ĝîṽéš à ƀéţţéŕ þîćţûŕé àţ ţĥé šàɱé ƀîţŕàţé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The encoding complexity applies to the video encode type STD_H264 only; the stream keeps its complexity.</source>
        <translation>[Ţĥé éñćöđîñĝ ćöɱþĺéẋîţý àþþĺîéš ţö ţĥé ṽîđéö éñćöđé ţýþé ŠŢĐ_Ĥ264 öñĺý; ţĥé šţŕéàɱ ķééþš îţš ćöɱþĺéẋîţý. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgBackup</name>
    <message>
        <source>Back up...</source>
        <translation>[Ɓàćķ ûþ... ~]</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>[Ŕéšţöŕé... ~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>[Þàššþĥŕàšé ~]</translation>
    </message>
    <message>
        <source>Transcoder backups (*.json)</source>
        <translation>[Ţŕàñšćöđéŕ ƀàćķûþš (*.ĵšöñ) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Back up the stream configuration</source>
        <translation>[Ɓàćķ ûþ ţĥé šţŕéàɱ ćöñƒîĝûŕàţîöñ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Passphrase that encrypts the camera credentials
(leave empty to leave them out of the backup):</source>
        <translation>[Þàššþĥŕàšé ţĥàţ éñćŕýþţš ţĥé ćàɱéŕà ćŕéđéñţîàĺš ~~~~~~~~~~~~~~~~~
(ĺéàṽé éɱþţý ţö ĺéàṽé ţĥéɱ öûţ öƒ ţĥé ƀàćķûþ): ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Restore a stream configuration</source>
        <translation>[Ŕéšţöŕé à šţŕéàɱ ćöñƒîĝûŕàţîöñ ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Passphrase of the backup
(leave empty if it was made without one; the credentials then come from the cameras):</source>
        <translation>[Þàššþĥŕàšé öƒ ţĥé ƀàćķûþ ~~~~~~~~
(ĺéàṽé éɱþţý îƒ îţ ŵàš ɱàđé ŵîţĥöûţ öñé; ţĥé ćŕéđéñţîàĺš ţĥéñ ćöɱé ƒŕöɱ ţĥé ćàɱéŕàš): ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>[Ɓàćķûþ ƒàîĺéđ! ~~~]</translation>
    </message>
    <message>
        <source>Restoring failed!</source>
        <translation>[Ŕéšţöŕîñĝ ƒàîĺéđ! ~~~~]</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>[Ɓàćķ ûþ ~]</translation>
    </message>
    <message>
        <source>Saves the stream IDs, sources and parameters of this transcoder to a file.</source>
        <translation>[Šàṽéš ţĥé šţŕéàɱ ÎĐš, šöûŕćéš àñđ þàŕàɱéţéŕš öƒ ţĥîš ţŕàñšćöđéŕ ţö à ƒîĺé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>[Ŕéšţöŕé ~]</translation>
    </message>
    <message>
        <source>Writes the stream IDs, sources and parameters of a backup file to this transcoder, after a preview.</source>
        <translation>[Ŵŕîţéš ţĥé šţŕéàɱ ÎĐš, šöûŕćéš àñđ þàŕàɱéţéŕš öƒ à ƀàćķûþ ƒîĺé ţö ţĥîš ţŕàñšćöđéŕ, àƒţéŕ à þŕéṽîéŵ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Enter the passphrase again:</source>
        <translation>[Éñţéŕ ţĥé þàššþĥŕàšé àĝàîñ: ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>[Ŵàŕñîñĝ ~]</translation>
    </message>
    <message>
        <source>The two passphrases do not match. Enter the passphrase again, twice the same.</source>
        <translation>[Ţĥé ţŵö þàššþĥŕàšéš đö ñöţ ɱàţćĥ. Éñţéŕ ţĥé þàššþĥŕàšé àĝàîñ, ţŵîćé ţĥé šàɱé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Backup of %n stream ID(s) saved to %1.</source>
        <translation>
            <numerusform>[Ɓàćķûþ öƒ %n šţŕéàɱ ÎĐ(š) šàṽéđ ţö %1. ~~~~~~~~~~~~]</numerusform>
            <numerusform>[Ɓàćķûþ öƒ %n šţŕéàɱ ÎĐ(š) šàṽéđ ţö %1. ~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>&lt;source name&gt; (&lt;stream ID&gt;)</comment>
        <translation>[%1 (%2) ~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;stream&gt;: &lt;what the restore did&gt;</comment>
        <translation>[%1: %2 ~]</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>&lt;what failed&gt; &lt;why&gt;</comment>
        <translation>[%1 %2 ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgDrift</name>
    <message>
        <source>Changes made outside this client</source>
        <translation>[Ćĥàñĝéš ɱàđé öûţšîđé ţĥîš ćĺîéñţ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>[Šţŕéàɱ ÎĐ ~]</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>[Ƒîéĺđ ~]</translation>
    </message>
    <message>
        <source>Version -&gt; Device</source>
        <comment>value kept -&gt; value found</comment>
        <translation>[Ṽéŕšîöñ -&gt; Đéṽîćé ~~~~]</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>[Àććéþţ ~]</translation>
    </message>
    <message>
        <source>Accept the changes</source>
        <translation>[Àććéþţ ţĥé ćĥàñĝéš ~~~~]</translation>
    </message>
    <message>
        <source>Keeps what the transcoder holds now as its new version.</source>
        <translation>[Ķééþš ŵĥàţ ţĥé ţŕàñšćöđéŕ ĥöĺđš ñöŵ àš îţš ñéŵ ṽéŕšîöñ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Put back...</source>
        <translation>[Þûţ ƀàćķ... ~]</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>[Þûţ ƀàćķ ~]</translation>
    </message>
    <message>
        <source>Restores the last version onto the transcoder, after a preview.</source>
        <translation>[Ŕéšţöŕéš ţĥé ĺàšţ ṽéŕšîöñ öñţö ţĥé ţŕàñšćöđéŕ, àƒţéŕ à þŕéṽîéŵ. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>This transcoder was changed outside this client: %n difference(s) from version %1.</source>
        <translation>
            <numerusform>[Ţĥîš ţŕàñšćöđéŕ ŵàš ćĥàñĝéđ öûţšîđé ţĥîš ćĺîéñţ: %n đîƒƒéŕéñćé(š) ƒŕöɱ ṽéŕšîöñ %1. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Ţĥîš ţŕàñšćöđéŕ ŵàš ćĥàñĝéđ öûţšîđé ţĥîš ćĺîéñţ: %n đîƒƒéŕéñćé(š) ƒŕöɱ ṽéŕšîöñ %1. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>added on the device</source>
        <translation>[àđđéđ öñ ţĥé đéṽîćé ~~~~~]</translation>
    </message>
    <message>
        <source>removed from the device</source>
        <translation>[ŕéɱöṽéđ ƒŕöɱ ţĥé đéṽîćé ~~~~~~]</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <comment>value kept -&gt; value found</comment>
        <translation>[%1 -&gt; %2 ~]</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (vorlan-transcoder-config diff lists them all)</source>
        <translation>
            <numerusform>[... àñđ %n ɱöŕé (ṽöŕĺàñ-ţŕàñšćöđéŕ-ćöñƒîĝ đîƒƒ ĺîšţš ţĥéɱ àĺĺ) ~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[... àñđ %n ɱöŕé (ṽöŕĺàñ-ţŕàñšćöđéŕ-ćöñƒîĝ đîƒƒ ĺîšţš ţĥéɱ àĺĺ) ~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgFrame</name>
    <message>
        <source>Transcoder Configuration</source>
        <translation>[Ţŕàñšćöđéŕ Ćöñƒîĝûŕàţîöñ ~~~~~~~]</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>[Ĥîđé ~]</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>[Ţàķé Öṽéŕ ~]</translation>
    </message>
    <message>
        <source>The selected &quot;not managed&quot; stream IDs become managed here.</source>
        <translation>[Ţĥé šéĺéćţéđ &quot;ñöţ ɱàñàĝéđ&quot; šţŕéàɱ ÎĐš ƀéćöɱé ɱàñàĝéđ ĥéŕé. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>[Öþéŕàţé ƒàîĺéđ! ~~~]</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>[Šĥöŵ ~]</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>[Îñƒöŕɱàţîöñ ~]</translation>
    </message>
    <message>
        <source>Transcoder does not support Channel-Zero.</source>
        <translation>[Ţŕàñšćöđéŕ đöéš ñöţ šûþþöŕţ Ćĥàññéĺ-Žéŕö. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Importing failed.</source>
        <translation>[Îɱþöŕţîñĝ ƒàîĺéđ. ~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>The device holds %n stream ID(s) that are not managed here; they are shown as &quot;not managed&quot; and can be removed or taken over.</source>
        <translation>
            <numerusform>[Ţĥé đéṽîćé ĥöĺđš %n šţŕéàɱ ÎĐ(š) ţĥàţ àŕé ñöţ ɱàñàĝéđ ĥéŕé; ţĥéý àŕé šĥöŵñ àš &quot;ñöţ ɱàñàĝéđ&quot; àñđ ćàñ ƀé ŕéɱöṽéđ öŕ ţàķéñ öṽéŕ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Ţĥé đéṽîćé ĥöĺđš %n šţŕéàɱ ÎĐ(š) ţĥàţ àŕé ñöţ ɱàñàĝéđ ĥéŕé; ţĥéý àŕé šĥöŵñ àš &quot;ñöţ ɱàñàĝéđ&quot; àñđ ćàñ ƀé ŕéɱöṽéđ öŕ ţàķéñ öṽéŕ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost and its stream IDs could not be read back: stream IDs it may have made are shown as &quot;not managed&quot; after its next login.</source>
        <translation>[Ţĥé đéṽîćé&apos;š àñšŵéŕ ŵàš ĺöšţ àñđ îţš šţŕéàɱ ÎĐš ćöûĺđ ñöţ ƀé ŕéàđ ƀàćķ: šţŕéàɱ ÎĐš îţ ɱàý ĥàṽé ɱàđé àŕé šĥöŵñ àš &quot;ñöţ ɱàñàĝéđ&quot; àƒţéŕ îţš ñéẋţ ĺöĝîñ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>[Šàṽé šûććéššƒûĺ. Îţ ŵîĺĺ ţàķé éƒƒéćţ àƒţéŕ ŕéćöññéćţîñĝ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1: skipped, it has a stream ID on this device already.</source>
        <translation>[%1: šķîþþéđ, îţ ĥàš à šţŕéàɱ ÎĐ öñ ţĥîš đéṽîćé àĺŕéàđý. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Taking over failed.</source>
        <translation>[Ţàķîñĝ öṽéŕ ƒàîĺéđ. ~~~~~]</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream ID?</source>
        <translation>[Àŕé ýöû šûŕé ýöû ŵàñţ ţö đéĺéţé šéĺéćţéđ Šţŕéàɱ ÎĐ? ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Deleting failed!</source>
        <translation>[Đéĺéţîñĝ ƒàîĺéđ! ~~~]</translation>
    </message>
    <message>
        <source>Please Select Stream Server.</source>
        <translation>[Þĺéàšé Šéĺéćţ Šţŕéàɱ Šéŕṽéŕ. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Saving failed!</source>
        <translation>[Šàṽîñĝ ƒàîĺéđ! ~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost; read again, it holds the saved values.</source>
        <translation>[Ţĥé đéṽîćé&apos;š àñšŵéŕ ŵàš ĺöšţ; ŕéàđ àĝàîñ, îţ ĥöĺđš ţĥé šàṽéđ ṽàĺûéš. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device took only part of it; the table shows what it holds.</source>
        <translation>[Ţĥé đéṽîćé ţööķ öñĺý þàŕţ öƒ îţ; ţĥé ţàƀĺé šĥöŵš ŵĥàţ îţ ĥöĺđš. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s answer was lost and it could not be read again: what it holds is not known.</source>
        <translation>[Ţĥé đéṽîćé&apos;š àñšŵéŕ ŵàš ĺöšţ àñđ îţ ćöûĺđ ñöţ ƀé ŕéàđ àĝàîñ: ŵĥàţ îţ ĥöĺđš îš ñöţ ķñöŵñ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>[Ŕéšöĺûţîöñ ~]</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>[Ṁàẋ Ɓîţŕàţé ~]</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>[Ƒŕàɱé Ŕàţé ~]</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>[Ƒöŕɱàţ Ţýþé ~]</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>[Ṽîđéö Éñćöđé Ţýþé ~~~~]</translation>
    </message>
    <message>
        <source>Copy Stream IDs</source>
        <translation>[Ćöþý Šţŕéàɱ ÎĐš ~~~]</translation>
    </message>
    <message>
        <source>Ranges:[%1~%2]</source>
        <translation>[Ŕàñĝéš:[%1~%2] ~~~]</translation>
    </message>
    <message>
        <source>Transcoder Stream(%1)</source>
        <translation>[Ţŕàñšćöđéŕ Šţŕéàɱ(%1) ~~~~~]</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>[Éŕŕöŕ ~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;stream or camera&gt;: &lt;what failed&gt;</comment>
        <translation>[%1: %2 ~]</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>&lt;stream or camera&gt;: &lt;what failed&gt; &lt;why&gt;</comment>
        <translation>[%1: %2 %3 ~]</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>&lt;cameras&gt; and &lt;count&gt; more</comment>
        <translation>
            <numerusform>[%1 àñđ %n ɱöŕé ~~~]</numerusform>
            <numerusform>[%1 àñđ %n ɱöŕé ~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: skipped. %2</source>
        <comment>&lt;cameras&gt;: skipped. &lt;why&gt;</comment>
        <translation>[%1: šķîþþéđ. %2 ~~~]</translation>
    </message>
    <message>
        <source>%1 imported, %2 skipped.</source>
        <translation>[%1 îɱþöŕţéđ, %2 šķîþþéđ. ~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 imported, %2 skipped, %3 failed.</source>
        <translation>[%1 îɱþöŕţéđ, %2 šķîþþéđ, %3 ƒàîĺéđ. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>[Ŵàŕñîñĝ ~]</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>&lt;the device&apos;s error&gt; &lt;more about it&gt;</comment>
        <translation>[%1 %2 ~]</translation>
    </message>
    <message>
        <source>The device does not say which one; the values written: %1.</source>
        <translation>[Ţĥé đéṽîćé đöéš ñöţ šàý ŵĥîćĥ öñé; ţĥé ṽàĺûéš ŵŕîţţéñ: %1. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>&lt;field&gt;: &lt;value&gt; is outside what the device offers</comment>
        <translation>[%1: %2. ~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>&lt;field&gt;: &lt;value&gt;</comment>
        <translation>[%1: %2 ~]</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>[Ṽîđéö Éñćöđé Ćöɱþĺéẋîţý ~~~~~~]</translation>
    </message>
    <message>
        <source>%1 is not offered at %2: the nearest, %3, is chosen.</source>
        <comment>&lt;bitrate before&gt; ... &lt;resolution&gt; ... &lt;bitrate chosen&gt;</comment>
        <translation>[%1 îš ñöţ öƒƒéŕéđ àţ %2: ţĥé ñéàŕéšţ, %3, îš ćĥöšéñ. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderCfgSaveProfile</name>
    <message>
        <source>Save as profile...</source>
        <translation>[Šàṽé àš þŕöƒîĺé... ~~~~]</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>[Šàṽé àš þŕöƒîĺé ~~~]</translation>
    </message>
    <message>
        <source>Saves the parameters of the current stream ID as a profile, to apply them to many transcoders at once.</source>
        <translation>[Šàṽéš ţĥé þàŕàɱéţéŕš öƒ ţĥé ćûŕŕéñţ šţŕéàɱ ÎĐ àš à þŕöƒîĺé, ţö àþþĺý ţĥéɱ ţö ɱàñý ţŕàñšćöđéŕš àţ öñćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>[Ñàɱé öƒ ţĥé þŕöƒîĺé: ~~~~~]</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>[Ñàɱé öƒ ţĥé þŕöƒîĺé ~~~~~]</translation>
    </message>
    <message>
        <source>The current stream ID has no parameters read from the device.</source>
        <translation>[Ţĥé ćûŕŕéñţ šţŕéàɱ ÎĐ ĥàš ñö þàŕàɱéţéŕš ŕéàđ ƒŕöɱ ţĥé đéṽîćé. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A profile name is 1 to %1 characters of letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; and spaces, not starting with &apos;.&apos; or a space.</source>
        <translation>[À þŕöƒîĺé ñàɱé îš 1 ţö %1 ćĥàŕàćţéŕš öƒ ĺéţţéŕš, đîĝîţš, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; àñđ šþàćéš, ñöţ šţàŕţîñĝ ŵîţĥ &apos;.&apos; öŕ à šþàćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>[À þŕöƒîĺé ñàɱéđ &quot;%1&quot; éẋîšţš àĺŕéàđý. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>[Ţĥé þŕöƒîĺé ćöûĺđ ñöţ ƀé šàṽéđ: %1 ~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceMgrFrame</name>
    <message>
        <source>Transcoder Device</source>
        <translation>[Ţŕàñšćöđéŕ Đéṽîćé ~~~~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>[Ĥîđé ~]</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>[Šĥöŵ ~]</translation>
    </message>
    <message>
        <source>Management device (%1)</source>
        <translation>[Ṁàñàĝéɱéñţ đéṽîćé (%1) ~~~~~~]</translation>
    </message>
    <message>
        <source>The device database could not be written (%1). Recent changes may not be kept; see vorlan.log.</source>
        <translation>[Ţĥé đéṽîćé đàţàƀàšé ćöûĺđ ñöţ ƀé ŵŕîţţéñ (%1). Ŕéćéñţ ćĥàñĝéš ɱàý ñöţ ƀé ķéþţ; šéé ṽöŕĺàñ.ĺöĝ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device database is locked by another program. Changes are kept and written as soon as it is free.</source>
        <translation>[Ţĥé đéṽîćé đàţàƀàšé îš ĺöćķéđ ƀý àñöţĥéŕ þŕöĝŕàɱ. Ćĥàñĝéš àŕé ķéþţ àñđ ŵŕîţţéñ àš šööñ àš îţ îš ƒŕéé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>[Àđđ ~]</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>[ÎÞ/Đöɱàîñ ~]</translation>
    </message>
    <message>
        <source>IP Region</source>
        <translation>[ÎÞ Ŕéĝîöñ ~]</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>[ÎÞ Šéŕṽéŕ ~]</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>[Đéṽîćéš ñûɱƀéŕ àĺŕéàđý àćĥîéṽéđ ɱàẋîɱûɱ. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 was not deleted: its backup could not be written (%2). Its stream IDs stay on the device.</source>
        <translation>[%1 ŵàš ñöţ đéĺéţéđ: îţš ƀàćķûþ ćöûĺđ ñöţ ƀé ŵŕîţţéñ (%2). Îţš šţŕéàɱ ÎĐš šţàý öñ ţĥé đéṽîćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 was not deleted: it came online during the delete. Try again.</source>
        <translation>[%1 ŵàš ñöţ đéĺéţéđ: îţ ćàɱé öñĺîñé đûŕîñĝ ţĥé đéĺéţé. Ţŕý àĝàîñ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>The stream IDs of %n deleted device(s) were backed up to:</source>
        <translation>
            <numerusform>[Ţĥé šţŕéàɱ ÎĐš öƒ %n đéĺéţéđ đéṽîćé(š) ŵéŕé ƀàćķéđ ûþ ţö: ~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Ţĥé šţŕéàɱ ÎĐš öƒ %n đéĺéţéđ đéṽîćé(š) ŵéŕé ƀàćķéđ ûþ ţö: ~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>[Ṁöđîƒý ~]</translation>
    </message>
    <message>
        <source>Device is not Online</source>
        <translation>[Đéṽîćé îš ñöţ Öñĺîñé ~~~~~]</translation>
    </message>
    <message>
        <source>Online device (%1)</source>
        <translation>[Öñĺîñé đéṽîćé (%1) ~~~~]</translation>
    </message>
    <message>
        <source>Are you sure you want to add all online devices?</source>
        <translation>[Àŕé ýöû šûŕé ýöû ŵàñţ ţö àđđ àĺĺ öñĺîñé đéṽîćéš? ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Add Encode Servers</source>
        <translation>[Àđđ Éñćöđé Šéŕṽéŕš ~~~~]</translation>
    </message>
    <message>
        <source>No reason was given.</source>
        <translation>[Ñö ŕéàšöñ ŵàš ĝîṽéñ. ~~~~~]</translation>
    </message>
    <message>
        <source>The device %1 could not be added: %2</source>
        <translation>[Ţĥé đéṽîćé %1 ćöûĺđ ñöţ ƀé àđđéđ: %2 ~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) could not be added:</source>
        <translation>
            <numerusform>[%n đéṽîćé(š) ćöûĺđ ñöţ ƀé àđđéđ: ~~~~~~~~~~]</numerusform>
            <numerusform>[%n đéṽîćé(š) ćöûĺđ ñöţ ƀé àđđéđ: ~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>No device was added: the IP region holds %1 addresses, but %2 of at most %3 devices are managed already, so only %4 more can be added.</source>
        <translation>[Ñö đéṽîćé ŵàš àđđéđ: ţĥé ÎÞ ŕéĝîöñ ĥöĺđš %1 àđđŕéššéš, ƀûţ %2 öƒ àţ ɱöšţ %3 đéṽîćéš àŕé ɱàñàĝéđ àĺŕéàđý, šö öñĺý %4 ɱöŕé ćàñ ƀé àđđéđ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2 ~]</translation>
    </message>
    <message>
        <source>%1 was not deleted: %2</source>
        <translation>[%1 ŵàš ñöţ đéĺéţéđ: %2 ~~~~~~]</translation>
    </message>
    <message>
        <source>The device %1 could not be changed: %2</source>
        <translation>[Ţĥé đéṽîćé %1 ćöûĺđ ñöţ ƀé ćĥàñĝéđ: %2 ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Could not log in to the device %1: %2</source>
        <translation>[Ćöûĺđ ñöţ ĺöĝ îñ ţö ţĥé đéṽîćé %1: %2 ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Work Mode is not match.Please entry to remote config to change work mode.</source>
        <translation>[Ŵöŕķ Ṁöđé îš ñöţ ɱàţćĥ.Þĺéàšé éñţŕý ţö ŕéɱöţé ćöñƒîĝ ţö ćĥàñĝé ŵöŕķ ɱöđé. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The compression capabilities of the device %1 could not be read: %2</source>
        <translation>[Ţĥé ćöɱþŕéššîöñ ćàþàƀîĺîţîéš öƒ ţĥé đéṽîćé %1 ćöûĺđ ñöţ ƀé ŕéàđ: %2 ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>[%1 (%2) ~]</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>[Šéàŕćĥ ~]</translation>
    </message>
    <message>
        <source>Stream Source: %1</source>
        <translation>[Šţŕéàɱ Šöûŕćé: %1 ~~~~]</translation>
    </message>
    <message>
        <source>Resolution: %1</source>
        <translation>[Ŕéšöĺûţîöñ: %1 ~~~]</translation>
    </message>
    <message>
        <source>BitRate: %1</source>
        <translation>[ƁîţŔàţé: %1 ~]</translation>
    </message>
    <message>
        <source>Format Type: %1</source>
        <translation>[Ƒöŕɱàţ Ţýþé: %1 ~~~]</translation>
    </message>
    <message>
        <source>Video Encode type: %1</source>
        <translation>[Ṽîđéö Éñćöđé ţýþé: %1 ~~~~~]</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>[Đéṽîćéš ~]</translation>
    </message>
    <message>
        <source>The managed devices: add, change, remove and configure them.</source>
        <translation>[Ţĥé ɱàñàĝéđ đéṽîćéš: àđđ, ćĥàñĝé, ŕéɱöṽé àñđ ćöñƒîĝûŕé ţĥéɱ. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>[Ĥéàĺţĥ ~]</translation>
    </message>
    <message>
        <source>Every device&apos;s state with its reason, and the alerts.</source>
        <translation>[Éṽéŕý đéṽîćé&apos;š šţàţé ŵîţĥ îţš ŕéàšöñ, àñđ ţĥé àĺéŕţš. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Health (%1)</source>
        <translation>[Ĥéàĺţĥ (%1) ~]</translation>
    </message>
    <message numerus="yes">
        <source>Could not log in to %n device(s):</source>
        <translation>
            <numerusform>[Ćöûĺđ ñöţ ĺöĝ îñ ţö %n đéṽîćé(š): ~~~~~~~~~~]</numerusform>
            <numerusform>[Ćöûĺđ ñöţ ĺöĝ îñ ţö %n đéṽîćé(š): ~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the device &quot;%1&quot;? Its stream IDs are removed from the device too (a backup of them is written first).</source>
        <translation>[Đéĺéţé ţĥé đéṽîćé &quot;%1&quot;? Îţš šţŕéàɱ ÎĐš àŕé ŕéɱöṽéđ ƒŕöɱ ţĥé đéṽîćé ţöö (à ƀàćķûþ öƒ ţĥéɱ îš ŵŕîţţéñ ƒîŕšţ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Delete the device &quot;%1&quot;? It is offline: its stream IDs stay on the device.</source>
        <translation>[Đéĺéţé ţĥé đéṽîćé &quot;%1&quot;? Îţ îš öƒƒĺîñé: îţš šţŕéàɱ ÎĐš šţàý öñ ţĥé đéṽîćé. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? Their stream IDs are removed from the devices too (a backup of each is written first):</source>
        <translation>
            <numerusform>[Đéĺéţé ţĥéšé %n đéṽîćéš? Ţĥéîŕ šţŕéàɱ ÎĐš àŕé ŕéɱöṽéđ ƒŕöɱ ţĥé đéṽîćéš ţöö (à ƀàćķûþ öƒ éàćĥ îš ŵŕîţţéñ ƒîŕšţ): ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Đéĺéţé ţĥéšé %n đéṽîćéš? Ţĥéîŕ šţŕéàɱ ÎĐš àŕé ŕéɱöṽéđ ƒŕöɱ ţĥé đéṽîćéš ţöö (à ƀàćķûþ öƒ éàćĥ îš ŵŕîţţéñ ƒîŕšţ): ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? They are offline: their stream IDs stay on the devices.</source>
        <translation>
            <numerusform>[Đéĺéţé ţĥéšé %n đéṽîćéš? Ţĥéý àŕé öƒƒĺîñé: ţĥéîŕ šţŕéàɱ ÎĐš šţàý öñ ţĥé đéṽîćéš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Đéĺéţé ţĥéšé %n đéṽîćéš? Ţĥéý àŕé öƒƒĺîñé: ţĥéîŕ šţŕéàɱ ÎĐš šţàý öñ ţĥé đéṽîćéš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n devices? The stream IDs of the %1 online are removed from them too (a backup of each is written first); the offline ones keep theirs:</source>
        <translation>
            <numerusform>[Đéĺéţé ţĥéšé %n đéṽîćéš? Ţĥé šţŕéàɱ ÎĐš öƒ ţĥé %1 öñĺîñé àŕé ŕéɱöṽéđ ƒŕöɱ ţĥéɱ ţöö (à ƀàćķûþ öƒ éàćĥ îš ŵŕîţţéñ ƒîŕšţ); ţĥé öƒƒĺîñé öñéš ķééþ ţĥéîŕš: ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Đéĺéţé ţĥéšé %n đéṽîćéš? Ţĥé šţŕéàɱ ÎĐš öƒ ţĥé %1 öñĺîñé àŕé ŕéɱöṽéđ ƒŕöɱ ţĥéɱ ţöö (à ƀàćķûþ öƒ éàćĥ îš ŵŕîţţéñ ƒîŕšţ); ţĥé öƒƒĺîñé öñéš ķééþ ţĥéîŕš: ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceMgrModel</name>
    <message>
        <source>Nick Name</source>
        <translation>[Ñîćķ Ñàɱé ~]</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>[ÎÞ ~]</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>[Šéŕîàĺ Ñö. ~]</translation>
    </message>
    <message>
        <source>Net State</source>
        <translation>[Ñéţ Šţàţé ~]</translation>
    </message>
    <message>
        <source>The name of the device in the client.</source>
        <translation>[Ţĥé ñàɱé öƒ ţĥé đéṽîćé îñ ţĥé ćĺîéñţ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The address the client logs in to; for a device reached through an IP server, the address it answered from.</source>
        <translation>[Ţĥé àđđŕéšš ţĥé ćĺîéñţ ĺöĝš îñ ţö; ƒöŕ à đéṽîćé ŕéàćĥéđ ţĥŕöûĝĥ àñ ÎÞ šéŕṽéŕ, ţĥé àđđŕéšš îţ àñšŵéŕéđ ƒŕöɱ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The serial number the device reported.</source>
        <translation>[Ţĥé šéŕîàĺ ñûɱƀéŕ ţĥé đéṽîćé ŕéþöŕţéđ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Whether the client is logged in to the device; the tool tip of an offline device says why.</source>
        <translation>[Ŵĥéţĥéŕ ţĥé ćĺîéñţ îš ĺöĝĝéđ îñ ţö ţĥé đéṽîćé; ţĥé ţööĺ ţîþ öƒ àñ öƒƒĺîñé đéṽîćé šàýš ŵĥý. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderDeviceModel</name>
    <message>
        <source>The device at this address reports serial number %1 instead of %2. Its stored stream IDs are kept; Modify accepts the new serial number.</source>
        <translation>[Ţĥé đéṽîćé àţ ţĥîš àđđŕéšš ŕéþöŕţš šéŕîàĺ ñûɱƀéŕ %1 îñšţéàđ öƒ %2. Îţš šţöŕéđ šţŕéàɱ ÎĐš àŕé ķéþţ; Ṁöđîƒý àććéþţš ţĥé ñéŵ šéŕîàĺ ñûɱƀéŕ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>[Öñĺîñé ~]</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>[Öƒƒĺîñé ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderStreamCopyTo</name>
    <message>
        <source>Copy to...</source>
        <translation>[Ćöþý ţö... ~]</translation>
    </message>
    <message>
        <source>Copy %1 Stream Parameter To Other Parameter</source>
        <translation>[Ćöþý %1 Šţŕéàɱ Þàŕàɱéţéŕ Ţö Öţĥéŕ Þàŕàɱéţéŕ ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
    <message>
        <source>The next save also writes the parameters to the checked stream IDs.</source>
        <translation>[Ţĥé ñéẋţ šàṽé àĺšö ŵŕîţéš ţĥé þàŕàɱéţéŕš ţö ţĥé ćĥéćķéđ šţŕéàɱ ÎĐš. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Closes the dialog; the stream IDs chosen before stay chosen.</source>
        <translation>[Ćĺöšéš ţĥé đîàĺöĝ; ţĥé šţŕéàɱ ÎĐš ćĥöšéñ ƀéƒöŕé šţàý ćĥöšéñ. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::CTranscoderStreamIDInfoMgrModel</name>
    <message>
        <source>Unknown</source>
        <translation>[Ûñķñöŵñ ~]</translation>
    </message>
    <message>
        <source>not managed</source>
        <translation>[ñöţ ɱàñàĝéđ ~]</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>[Šöûŕćé ~]</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>[Îñđéẋ ~]</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>[Ŕéšöĺûţîöñ ~]</translation>
    </message>
    <message>
        <source>BitRate</source>
        <translation>[ƁîţŔàţé ~]</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>[Ƒöŕɱàţ Ţýþé ~]</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>[Ṽîđéö Éñćöđé Ţýþé ~~~~]</translation>
    </message>
    <message>
        <source>Stream ID</source>
        <translation>[Šţŕéàɱ ÎĐ ~]</translation>
    </message>
    <message>
        <source>The camera the stream comes from; the stream ID itself for a stream ID not managed here.</source>
        <translation>[Ţĥé ćàɱéŕà ţĥé šţŕéàɱ ćöɱéš ƒŕöɱ; ţĥé šţŕéàɱ ÎĐ îţšéĺƒ ƒöŕ à šţŕéàɱ ÎĐ ñöţ ɱàñàĝéđ ĥéŕé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The stream ID that the device and the main view know the stream by.</source>
        <translation>[Ţĥé šţŕéàɱ ÎĐ ţĥàţ ţĥé đéṽîćé àñđ ţĥé ɱàîñ ṽîéŵ ķñöŵ ţĥé šţŕéàɱ ƀý. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The number of this stream among the stream IDs of the same camera on this device, from 1.</source>
        <translation>[Ţĥé ñûɱƀéŕ öƒ ţĥîš šţŕéàɱ àɱöñĝ ţĥé šţŕéàɱ ÎĐš öƒ ţĥé šàɱé ćàɱéŕà öñ ţĥîš đéṽîćé, ƒŕöɱ 1. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The resolution the device transcodes the stream to.</source>
        <translation>[Ţĥé ŕéšöĺûţîöñ ţĥé đéṽîćé ţŕàñšćöđéš ţĥé šţŕéàɱ ţö. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The maximum bitrate of the transcoded stream.</source>
        <translation>[Ţĥé ɱàẋîɱûɱ ƀîţŕàţé öƒ ţĥé ţŕàñšćöđéđ šţŕéàɱ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The container format of the transcoded stream.</source>
        <translation>[Ţĥé ćöñţàîñéŕ ƒöŕɱàţ öƒ ţĥé ţŕàñšćöđéđ šţŕéàɱ. ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The video codec of the transcoded stream.</source>
        <translation>[Ţĥé ṽîđéö ćöđéć öƒ ţĥé ţŕàñšćöđéđ šţŕéàɱ. ~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DialogHelp</name>
    <message>
        <source>Help</source>
        <translation>[Ĥéĺþ ~]</translation>
    </message>
    <message>
        <source>Opens the guide at &quot;%1&quot; (F1).</source>
        <translation>[Öþéñš ţĥé ĝûîđé àţ &quot;%1&quot; (Ƒ1). ~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DialogLayout</name>
    <message>
        <source>Resize</source>
        <translation>[Ŕéšîžé ~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::DscoRequest</name>
    <message>
        <source>The device does not answer discovery now; nothing can be sent to it.</source>
        <translation>[Ţĥé đéṽîćé đöéš ñöţ àñšŵéŕ đîšćöṽéŕý ñöŵ; ñöţĥîñĝ ćàñ ƀé šéñţ ţö îţ. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sent to %1, port %2: where this device last answered.</source>
        <translation>[Šéñţ ţö %1, þöŕţ %2: ŵĥéŕé ţĥîš đéṽîćé ĺàšţ àñšŵéŕéđ. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The discovery library gave no reason.</source>
        <translation>[Ţĥé đîšćöṽéŕý ĺîƀŕàŕý ĝàṽé ñö ŕéàšöñ. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Discovery is not running, so the device cannot be reached.</source>
        <translation>[Đîšćöṽéŕý îš ñöţ ŕûññîñĝ, šö ţĥé đéṽîćé ćàññöţ ƀé ŕéàćĥéđ. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The request was not valid: a value is empty or too long.</source>
        <translation>[Ţĥé ŕéʠûéšţ ŵàš ñöţ ṽàĺîđ: à ṽàĺûé îš éɱþţý öŕ ţöö ĺöñĝ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device is no longer among the devices found on the network.</source>
        <translation>[Ţĥé đéṽîćé îš ñö ĺöñĝéŕ àɱöñĝ ţĥé đéṽîćéš ƒöûñđ öñ ţĥé ñéţŵöŕķ. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>[Ţĥé đéṽîćé đîđ ñöţ àñšŵéŕ îñ ţîɱé. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The request could not be sent over the network.</source>
        <translation>[Ţĥé ŕéʠûéšţ ćöûĺđ ñöţ ƀé šéñţ öṽéŕ ţĥé ñéţŵöŕķ. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device refused the security code.</source>
        <translation>[Ţĥé đéṽîćé ŕéƒûšéđ ţĥé šéćûŕîţý ćöđé. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device refused the password.</source>
        <translation>[Ţĥé đéṽîćé ŕéƒûšéđ ţĥé þàššŵöŕđ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device&apos;s answer did not match the request. Please try again.</source>
        <translation>[Ţĥé đéṽîćé&apos;š àñšŵéŕ đîđ ñöţ ɱàţćĥ ţĥé ŕéʠûéšţ. Þĺéàšé ţŕý àĝàîñ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device refused the new values (address, subnet mask, gateway or port).</source>
        <translation>[Ţĥé đéṽîćé ŕéƒûšéđ ţĥé ñéŵ ṽàĺûéš (àđđŕéšš, šûƀñéţ ɱàšķ, ĝàţéŵàý öŕ þöŕţ). ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The device is locked after too many wrong passwords or security codes. Please try again in a minute.</source>
        <translation>[Ţĥé đéṽîćé îš ĺöćķéđ àƒţéŕ ţöö ɱàñý ŵŕöñĝ þàššŵöŕđš öŕ šéćûŕîţý ćöđéš. Þĺéàšé ţŕý àĝàîñ îñ à ɱîñûţé. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The discovery library reported error %1.</source>
        <translation>[Ţĥé đîšćöṽéŕý ĺîƀŕàŕý ŕéþöŕţéđ éŕŕöŕ %1. ~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::ParamCapabilityCheck</name>
    <message>
        <source>Format Type</source>
        <translation>[Ƒöŕɱàţ Ţýþé ~]</translation>
    </message>
    <message>
        <source>Video Encode Type</source>
        <translation>[Ṽîđéö Éñćöđé Ţýþé ~~~~]</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>[Šţŕéàɱ Ţýþé ~]</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>[Ɓîţŕàţé Ţýþé ~~]</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>[Îɱàĝé Ǫûàĺîţý ~~]</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>[Ƒŕàɱé Ţýþé ~]</translation>
    </message>
    <message>
        <source>Audio Encode Type</source>
        <translation>[Àûđîö Éñćöđé Ţýþé ~~~~]</translation>
    </message>
    <message>
        <source>Video Encode Complexity</source>
        <translation>[Ṽîđéö Éñćöđé Ćöɱþĺéẋîţý ~~~~~~]</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>[Ŕéšöĺûţîöñ ~]</translation>
    </message>
    <message>
        <source>Max Bitrate</source>
        <translation>[Ṁàẋ Ɓîţŕàţé ~]</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>[Ƒŕàɱé Ŕàţé ~]</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>[Î Ƒŕàɱé Îñţéŕṽàĺ ~~~]</translation>
    </message>
</context>
<context>
    <name>TranscoderDevicePlugin::ParamValueTables</name>
    <message>
        <source>No Format</source>
        <translation>[Ñö Ƒöŕɱàţ ~]</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>[Þŕîṽàţé ~]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>[Àûţö ~]</translation>
    </message>
    <message>
        <source>MCAST</source>
        <translation>[ṀĆÀŠŢ ~]</translation>
    </message>
    <message>
        <source>RTP Over HTTP </source>
        <translation>[ŔŢÞ Öṽéŕ ĤŢŢÞ  ~~~]</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>[Ṁàîñ Šţŕéàɱ ~]</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>[Šûƀ Šţŕéàɱ ~]</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>[Ṽîđéö ~]</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>[Ṽîđéö &amp; Àûđîö ~~]</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>[Ṽàŕîàƀĺé ~]</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>[Ćöñšţàñţ ~]</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>[Ɓéšţ ~]</translation>
    </message>
    <message>
        <source>High</source>
        <translation>[Ĥîĝĥ ~]</translation>
    </message>
    <message>
        <source>Above Normal</source>
        <translation>[Àƀöṽé Ñöŕɱàĺ ~~]</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>[Ñöŕɱàĺ ~]</translation>
    </message>
    <message>
        <source>Below Normal</source>
        <translation>[Ɓéĺöŵ Ñöŕɱàĺ ~~]</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>[Ĺöŵ ~]</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>[Ƒûĺĺ Ƒŕàɱé ~]</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>[Ṁîđđĺé ~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient</name>
    <message>
        <source>No folder for the user&apos;s data.</source>
        <translation>[Ñö ƒöĺđéŕ ƒöŕ ţĥé ûšéŕ&apos;š đàţà. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The data directory %1 cannot be made.</source>
        <translation>[Ţĥé đàţà đîŕéćţöŕý %1 ćàññöţ ƀé ɱàđé. ~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CClientSession</name>
    <message>
        <source>data: %1</source>
        <translation>[đàţà: %1 ~]</translation>
    </message>
    <message>
        <source>data: %1 (%2 areas, %3 cameras, %4 stream media servers, permissions %5)</source>
        <translation>[đàţà: %1 (%2 àŕéàš, %3 ćàɱéŕàš, %4 šţŕéàɱ ɱéđîà šéŕṽéŕš, þéŕɱîššîöñš %5) ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>all</source>
        <translation>[àĺĺ ~]</translation>
    </message>
    <message>
        <source>restricted</source>
        <translation>[ŕéšţŕîćţéđ ~]</translation>
    </message>
    <message>
        <source>devices online: %1 of %2</source>
        <translation>[đéṽîćéš öñĺîñé: %1 öƒ %2 ~~~~~~~]</translation>
    </message>
    <message>
        <source>devices online: %1 of %2 (gave up waiting)</source>
        <translation>[đéṽîćéš öñĺîñé: %1 öƒ %2 (ĝàṽé ûþ ŵàîţîñĝ) ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>screenshot: %1 (%2x%3)</source>
        <translation>[šćŕééñšĥöţ: %1 (%2ẋ%3) ~~~~~~]</translation>
    </message>
    <message>
        <source>screenshot: cannot write %1</source>
        <translation>[šćŕééñšĥöţ: ćàññöţ ŵŕîţé %1 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>screenshot: the page has no Health tab</source>
        <translation>[šćŕééñšĥöţ: ţĥé þàĝé ĥàš ñö Ĥéàĺţĥ ţàƀ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>health screenshot: %1 (%2x%3)</source>
        <translation>[ĥéàĺţĥ šćŕééñšĥöţ: %1 (%2ẋ%3) ~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CConfigDialogDriver</name>
    <message>
        <source>no device named %1 in the page&apos;s list</source>
        <translation>[ñö đéṽîćé ñàɱéđ %1 îñ ţĥé þàĝé&apos;š ĺîšţ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the Transcoder Config button cannot be clicked for %1</source>
        <translation>[ţĥé Ţŕàñšćöđéŕ Ćöñƒîĝ ƀûţţöñ ćàññöţ ƀé ćĺîćķéđ ƒöŕ %1 ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>opening the configuration of %1</source>
        <translation>[öþéñîñĝ ţĥé ćöñƒîĝûŕàţîöñ öƒ %1 ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>gave up waiting after %1 ms</source>
        <translation>[ĝàṽé ûþ ŵàîţîñĝ àƒţéŕ %1 ɱš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>the client asks: %1</source>
        <translation>[ţĥé ćĺîéñţ àšķš: %1 ~~~~~]</translation>
    </message>
    <message>
        <source>the configuration dialog closed</source>
        <translation>[ţĥé ćöñƒîĝûŕàţîöñ đîàĺöĝ ćĺöšéđ ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the configuration dialog did not open</source>
        <translation>[ţĥé ćöñƒîĝûŕàţîöñ đîàĺöĝ đîđ ñöţ öþéñ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>notice on screen: %1</source>
        <translation>[ñöţîćé öñ šćŕééñ: %1 ~~~~~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the part of the run, then what it does</comment>
        <translation>[%1: %2 ~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CConfigScreenshot</name>
    <message>
        <source>config screenshot</source>
        <translation>[ćöñƒîĝ šćŕééñšĥöţ ~~~~]</translation>
    </message>
    <message>
        <source>the dialog shows no camera tree</source>
        <translation>[ţĥé đîàĺöĝ šĥöŵš ñö ćàɱéŕà ţŕéé ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the client has no encode group with cameras</source>
        <translation>[ţĥé ćĺîéñţ ĥàš ñö éñćöđé ĝŕöûþ ŵîţĥ ćàɱéŕàš ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>importing the encode group %1 (%2 cameras)</source>
        <translation>[îɱþöŕţîñĝ ţĥé éñćöđé ĝŕöûþ %1 (%2 ćàɱéŕàš) ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the dialog has no Import Select button</source>
        <translation>[ţĥé đîàĺöĝ ĥàš ñö Îɱþöŕţ Šéĺéćţ ƀûţţöñ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 stream IDs, selecting the first</source>
        <translation>[%1 šţŕéàɱ ÎĐš, šéĺéćţîñĝ ţĥé ƒîŕšţ ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the parameters of the selected stream ID are not shown</source>
        <translation>[ţĥé þàŕàɱéţéŕš öƒ ţĥé šéĺéćţéđ šţŕéàɱ ÎĐ àŕé ñöţ šĥöŵñ ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 (%2x%3)</source>
        <translation>[%1 (%2ẋ%3) ~]</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>[ćàññöţ ŵŕîţé %1 ~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CDialogOpener</name>
    <message>
        <source>open dialog: no page</source>
        <translation>[öþéñ đîàĺöĝ: ñö þàĝé ~~~~~]</translation>
    </message>
    <message>
        <source>open dialog: no device named %1 in the page&apos;s list</source>
        <translation>[öþéñ đîàĺöĝ: ñö đéṽîćé ñàɱéđ %1 îñ ţĥé þàĝé&apos;š ĺîšţ ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>dialog open: %1</source>
        <translation>[đîàĺöĝ öþéñ: %1 ~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CFleetScreenshot</name>
    <message>
        <source>the page&apos;s Apply Profile button cannot be clicked</source>
        <translation>[ţĥé þàĝé&apos;š Àþþĺý Þŕöƒîĺé ƀûţţöñ ćàññöţ ƀé ćĺîćķéđ ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>gave up waiting after %1 ms</source>
        <translation>[ĝàṽé ûþ ŵàîţîñĝ àƒţéŕ %1 ɱš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>the window offers no profile to preview</source>
        <translation>[ţĥé ŵîñđöŵ öƒƒéŕš ñö þŕöƒîĺé ţö þŕéṽîéŵ ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>fleet screenshot: previewing %1</source>
        <translation>[ƒĺééţ šćŕééñšĥöţ: þŕéṽîéŵîñĝ %1 ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the window closed</source>
        <translation>[ţĥé ŵîñđöŵ ćĺöšéđ ~~~~]</translation>
    </message>
    <message>
        <source>fleet screenshot: %1</source>
        <translation>[ƒĺééţ šćŕééñšĥöţ: %1 ~~~~~]</translation>
    </message>
    <message>
        <source>fleet screenshot: %1 (%2x%3)</source>
        <translation>[ƒĺééţ šćŕééñšĥöţ: %1 (%2ẋ%3) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>fleet screenshot: cannot write %1</source>
        <translation>[ƒĺééţ šćŕééñšĥöţ: ćàññöţ ŵŕîţé %1 ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CMainWindow</name>
    <message>
        <source>Vorlan Client - Device Management</source>
        <translation>[Ṽöŕĺàñ Ćĺîéñţ - Đéṽîćé Ṁàñàĝéɱéñţ ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The transcoder device page is not available: the plug-in has not built it.</source>
        <translation>[Ţĥé ţŕàñšćöđéŕ đéṽîćé þàĝé îš ñöţ àṽàîĺàƀĺé: ţĥé þĺûĝ-îñ ĥàš ñöţ ƀûîĺţ îţ. ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Transcoder Device</source>
        <translation>[Ţŕàñšćöđéŕ Đéṽîćé ~~~~]</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>[Ñàṽîĝàţîöñ ~]</translation>
    </message>
    <message>
        <source>The areas of device management; select one to show it.</source>
        <translation>[Ţĥé àŕéàš öƒ đéṽîćé ɱàñàĝéɱéñţ; šéĺéćţ öñé ţö šĥöŵ îţ. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Device management</source>
        <translation>[Đéṽîćé ɱàñàĝéɱéñţ ~~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanClient::CRestorePreviewScreenshot</name>
    <message>
        <source>restore preview screenshot</source>
        <translation>[ŕéšţöŕé þŕéṽîéŵ šćŕééñšĥöţ ~~~~~~~]</translation>
    </message>
    <message>
        <source>the device holds %1 stream IDs, at least two are needed</source>
        <translation>[ţĥé đéṽîćé ĥöĺđš %1 šţŕéàɱ ÎĐš, àţ ĺéàšţ ţŵö àŕé ñééđéđ ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no folder for the backup: %1</source>
        <translation>[ñö ƒöĺđéŕ ƒöŕ ţĥé ƀàćķûþ: %1 ~~~~~~~~]</translation>
    </message>
    <message>
        <source>backing up %1 stream IDs</source>
        <translation>[ƀàćķîñĝ ûþ %1 šţŕéàɱ ÎĐš ~~~~~~~]</translation>
    </message>
    <message>
        <source>the backup was not written</source>
        <translation>[ţĥé ƀàćķûþ ŵàš ñöţ ŵŕîţţéñ ~~~~~~~]</translation>
    </message>
    <message>
        <source>the resolution of the first stream ID cannot be changed</source>
        <translation>[ţĥé ŕéšöĺûţîöñ öƒ ţĥé ƒîŕšţ šţŕéàɱ ÎĐ ćàññöţ ƀé ćĥàñĝéđ ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>saving the first stream ID with the resolution %1</source>
        <translation>[šàṽîñĝ ţĥé ƒîŕšţ šţŕéàɱ ÎĐ ŵîţĥ ţĥé ŕéšöĺûţîöñ %1 ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>removing the last stream ID</source>
        <translation>[ŕéɱöṽîñĝ ţĥé ĺàšţ šţŕéàɱ ÎĐ ~~~~~~~~]</translation>
    </message>
    <message>
        <source>the last stream ID was not removed (%1 stream IDs)</source>
        <translation>[ţĥé ĺàšţ šţŕéàɱ ÎĐ ŵàš ñöţ ŕéɱöṽéđ (%1 šţŕéàɱ ÎĐš) ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>restoring the backup</source>
        <translation>[ŕéšţöŕîñĝ ţĥé ƀàćķûþ ~~~~~]</translation>
    </message>
    <message>
        <source>the dialog&apos;s button %1 cannot be clicked</source>
        <translation>[ţĥé đîàĺöĝ&apos;š ƀûţţöñ %1 ćàññöţ ƀé ćĺîćķéđ ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 (%2x%3)</source>
        <translation>[%1 (%2ẋ%3) ~]</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>[ćàññöţ ŵŕîţé %1 ~~~]</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CBaseDialogWithBottom</name>
    <message>
        <source>OK</source>
        <translation>[ÖĶ ~]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Ćàñćéĺ ~]</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CChaseDialog</name>
    <message>
        <source>Processing...</source>
        <translation>[Þŕöćéššîñĝ... ~~]</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CFilterLineEdit</name>
    <message>
        <source>Search</source>
        <translation>[Šéàŕćĥ ~]</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CInformationDlg</name>
    <message>
        <source>Information</source>
        <translation>[Îñƒöŕɱàţîöñ ~]</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>[Ŵàŕñîñĝ ~]</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::CWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>[Ŵàŕñîñĝ ~]</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>[Éŕŕöŕ ~]</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>[Ćöñƒîŕɱ ~]</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>[Îñƒöŕɱàţîöñ ~]</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>[Đéţàîĺš ~]</translation>
    </message>
</context>
<context>
    <name>VorlanGUIToolkit::details::CDialogTitleBar</name>
    <message>
        <source>Close</source>
        <translation>[Ćĺöšé ~]</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 holds no transcoder database</source>
        <translation>[%1 ĥöĺđš ñö ţŕàñšćöđéŕ đàţàƀàšé ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>the plug-in offers no backup</source>
        <translation>[ţĥé þĺûĝ-îñ öƒƒéŕš ñö ƀàćķûþ ~~~~~~~~]</translation>
    </message>
</context>
</TS>
