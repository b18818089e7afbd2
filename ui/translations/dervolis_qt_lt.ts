<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The word areas' context menu (Qt's QWidgetTextControl), which the Lithuanian
     catalogue of Qt 6.4 in Debian still has only under its older name QTextControl,
     and the command line's help and complaints (QCommandLineParser) and the report
     box's button (QPlatformTheme), which it lacks. Redo is "Pakartoti" in both
     kinds of field (QLineEdit too): Qt's "Atstatyti" means "restore", a use that
     the Lithuanian language norms count as an error. Installed after Qt's own
     catalogue, so that these win where both have a text.
     Kept by hand: update_translations does not touch this file. -->
<TS version="2.1" language="lt_LT">
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Pakartoti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Iški&amp;rpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopijuoti &amp;saito adresą</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pažymėti viską</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Pakartoti</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Naudojimas: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[parinktys]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Parinktys:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentai:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Parodo komandų eilutės parinkčių žinyną.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Parodo žinyną kartu su Qt parinktimis.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Parodo versijos informaciją.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nežinoma parinktis „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nežinomos parinktys: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Po „%1“ trūksta reikšmės.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Po „%1“ reikšmės neturi būti.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
</TS>
