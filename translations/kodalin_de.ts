<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Kodalin</source>
        <translation>Über Kodalin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>Kodalin for Linux, written by the Kodalin developers</source>
        <translation>Kodalin für Linux, geschrieben von den Kodalin-Entwicklern</translation>
    </message>
    <message>
        <source>Copyright (C) 1999-2026 the Kodalin developers</source>
        <translation>Copyright (C) 1999-2026 die Kodalin-Entwickler</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Warning: Kodalin is provided &quot;as is&quot;, without warranty of any kind, express or implied. It types into other programs and changes the clipboard on your behalf: check what it inserted before you save your work, and keep backups of your text pages and database. In no event shall the authors be liable for any damage or loss of data arising from the use of this program.</source>
        <translation>Warnung: Kodalin wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art. Es tippt in Ihrem Auftrag in andere Programme und ändert die Zwischenablage: Prüfen Sie, was es eingefügt hat, bevor Sie Ihre Arbeit speichern, und sichern Sie Ihre Textseiten und Ihre Datenbank regelmäßig. Die Autoren haften in keinem Fall für Schäden oder Datenverluste, die aus der Benutzung dieses Programms entstehen.</translation>
    </message>
    <message>
        <source>The Kodalin developers</source>
        <translation>Die Kodalin-Entwickler</translation>
    </message>
    <message>
        <source>would like to thank the following </source>
        <translation>danken den Folgenden </translation>
    </message>
    <message>
        <source>for their help.</source>
        <translation>für ihre Hilfe.</translation>
    </message>
    <message>
        <source>The Qt Project (Qt 6)</source>
        <translation>Dem Qt-Projekt (Qt 6)</translation>
    </message>
    <message>
        <source>The SQLite developers (SQLite)</source>
        <translation>Den SQLite-Entwicklern (SQLite)</translation>
    </message>
    <message>
        <source>The SQLiteCpp contributors</source>
        <translation>Den Mitwirkenden an SQLiteCpp</translation>
    </message>
    <message>
        <source>The X.Org Foundation (Xlib, XTest)</source>
        <translation>Der X.Org Foundation (Xlib, XTest)</translation>
    </message>
    <message>
        <source>Libraries by:</source>
        <translation>Bibliotheken von:</translation>
    </message>
    <message>
        <source>GLib and GIO, the GNOME Project</source>
        <translation>GLib und GIO, das GNOME-Projekt</translation>
    </message>
    <message>
        <source>Tray icon: Qt&apos;s QSystemTrayIcon</source>
        <translation>Symbol im Infobereich: QSystemTrayIcon von Qt</translation>
    </message>
    <message>
        <source>Rotated label: drawn with QPainter</source>
        <translation>Gedrehte Beschriftung: gezeichnet mit QPainter</translation>
    </message>
    <message>
        <source>Help pages: HTML in QTextBrowser</source>
        <translation>Hilfeseiten: HTML in QTextBrowser</translation>
    </message>
    <message>
        <source>Compaction: SQLite&apos;s VACUUM INTO</source>
        <translation>Komprimieren: VACUUM INTO von SQLite</translation>
    </message>
    <message>
        <source>E-Mail to: %1</source>
        <translation>E-Mail an: %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Version 1.02.0005  July 1999</source>
        <translation>Version 1.02.0005  Juli 1999</translation>
    </message>
</context>
<context>
    <name>AutoStartSetup</name>
    <message>
        <source>Select Program to AutoOpen</source>
        <translation>Programm zum automatischen Öffnen wählen</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Error posting message.</source>
        <translation>Fehler beim Senden der Nachricht.</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The folder %1 cannot be made, so Kodalin cannot be set to start at login.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden, daher kann Kodalin nicht beim Anmelden gestartet werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2), so Kodalin cannot be set to start at login.</source>
        <translation>%1 kann nicht geschrieben werden (%2), daher kann Kodalin nicht beim Anmelden gestartet werden.</translation>
    </message>
    <message>
        <source>%1 cannot be removed (%2), so Kodalin still starts at login.</source>
        <translation>%1 kann nicht entfernt werden (%2), daher startet Kodalin weiterhin beim Anmelden.</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the Internet</source>
        <translation>Im Internet suchen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Orvane Connections</source>
        <translation>&amp;Orvane-Verbindungen</translation>
    </message>
    <message>
        <source>Orvane &amp;Home</source>
        <translation>Orvane-&amp;Startseite</translation>
    </message>
    <message>
        <source>FA&amp;Q&apos;s</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Kodalin&apos;s Web Page</source>
        <translation>&amp;Kodalin-Webseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>There is no page %1</source>
        <translation>Es gibt keine Seite %1</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Opened in your web browser: %1</source>
        <translation>In Ihrem Webbrowser geöffnet: %1</translation>
    </message>
    <message>
        <source>Your web browser could not open %1</source>
        <translation>Ihr Webbrowser konnte %1 nicht öffnen</translation>
    </message>
    <message>
        <source>Kodalin   Web Browser</source>
        <translation>Kodalin   Webbrowser</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Inserts Orvane&apos;s Comments and Error Handler</source>
        <translation>Fügt Orvanes Kommentare und Fehlerbehandlung ein</translation>
    </message>
    <message>
        <source>Open Kodalin</source>
        <translation>Kodalin öffnen</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
    <message>
        <source>Open Set-up Screen</source>
        <translation>Einrichtung öffnen</translation>
    </message>
    <message>
        <source>Exit Kodalin</source>
        <translation>Kodalin beenden</translation>
    </message>
    <message>
        <source>&amp;Set-Up Screen</source>
        <translation>Ein&amp;richtung</translation>
    </message>
    <message>
        <source>Sa&amp;ve  Settings</source>
        <translation>Einstellungen s&amp;peichern</translation>
    </message>
    <message>
        <source>Sav&amp;e  Text</source>
        <translation>&amp;Text speichern</translation>
    </message>
    <message>
        <source>Save &amp;Both</source>
        <translation>&amp;Beides speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Hori&amp;zontal</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>Ver&amp;tical</source>
        <translation>&amp;Vertikal</translation>
    </message>
    <message>
        <source>O&amp;n Top</source>
        <translation>I&amp;mmer oben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Tab 1 Event OFF</source>
        <translation>Tab 1 Ereignis AUS</translation>
    </message>
    <message>
        <source>Tab 1 Event ON</source>
        <translation>Tab 1 Ereignis EIN</translation>
    </message>
    <message>
        <source>Tab 2 Event OFF</source>
        <translation>Tab 2 Ereignis AUS</translation>
    </message>
    <message>
        <source>Tab 2 Event ON</source>
        <translation>Tab 2 Ereignis EIN</translation>
    </message>
    <message>
        <source>E&amp;vent Reset</source>
        <translation>Ereigniszähler zurück&amp;setzen</translation>
    </message>
    <message>
        <source>AutoInsert To:</source>
        <translation>Auto-Einfügen in:</translation>
    </message>
    <message>
        <source>Pick and Insert...</source>
        <translation>Auswählen und einfügen...</translation>
    </message>
</context>
<context>
    <name>ChangeTracker</name>
    <message>
        <source>Save Reminder</source>
        <translation>Erinnerung ans Speichern</translation>
    </message>
    <message>
        <source>Need to save: Settings</source>
        <translation>Zu speichern: Einstellungen</translation>
    </message>
    <message>
        <source>Need to save: Text</source>
        <translation>Zu speichern: Text</translation>
    </message>
    <message>
        <source>Need to save: Settings and Text</source>
        <translation>Zu speichern: Einstellungen und Text</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kodalin takes no arguments besides its options, not &quot;%1&quot;.</source>
        <translation>Kodalin nimmt außer seinen Optionen keine Argumente an, also nicht „%1“.</translation>
    </message>
    <message>
        <source>--insert takes 1 to 6, template or code, not &quot;%1&quot;.</source>
        <translation>--insert nimmt 1 bis 6, template oder code an, nicht „%1“.</translation>
    </message>
    <message>
        <source>--pick and --insert ask for two insertions; give one.</source>
        <translation>--pick und --insert verlangen zwei Einfügungen; geben Sie eine an.</translation>
    </message>
    <message>
        <source>Usage: kodalin [--data-dir FOLDER]
       kodalin --insert 1..6|template|code
       kodalin --pick [--data-dir FOLDER]

Kodalin keeps text pages and code snippets and inserts them into the program you
work in. Started without options it runs its Button Bar; the pages (Tab1.txt ..
Tab6.txt) and the database (kodalin.mdb) are kept in its data folder, ~/Kodalin
unless --data-dir names another (either is created when missing).

Options:
  --data-dir FOLDER  keep pages and database in FOLDER
  --data-home        keep them in ~/Kodalin (the default)
  --insert WHAT      ask the running Kodalin to insert page 1 to 6, the template or
                     the current snippet&apos;s code into its target, as its Button Bar
                     would; exits with 1 when none runs or the insertion failed.
                     The answer comes as soon as the insertion has ended; after
                     %1 seconds without one it gives up and exits with 1.
                     Bind it to a desktop hotkey, e.g. kodalin --insert 3
  --pick             open the picker of the running Kodalin at the pointer: type to
                     find a page or snippet, Enter inserts it into the window you
                     were working in. Starts Kodalin first when none runs. Bind it
                     to a desktop hotkey.
  -h, --help         show this help
  -v, --version      show the version
</source>
        <translation>Aufruf: kodalin [--data-dir ORDNER]
        kodalin --insert 1..6|template|code
        kodalin --pick [--data-dir ORDNER]

Kodalin verwahrt Textseiten und Code-Schnipsel und fügt sie in das Programm ein,
in dem Sie arbeiten. Ohne Optionen gestartet zeigt es seine Schaltflächenleiste;
die Seiten (Tab1.txt .. Tab6.txt) und die Datenbank (kodalin.mdb) liegen in seinem
Datenordner, ~/Kodalin, sofern --data-dir keinen anderen nennt (beide werden
angelegt, wenn sie fehlen).

Optionen:
  --data-dir ORDNER  Seiten und Datenbank in ORDNER ablegen
  --data-home        sie in ~/Kodalin ablegen (die Voreinstellung)
  --insert WAS       das laufende Kodalin Seite 1 bis 6, die Vorlage oder den
                     Code des aktuellen Schnipsels in sein Ziel einfügen lassen,
                     wie es seine Schaltflächenleiste täte; endet mit 1, wenn
                     keines läuft oder das Einfügen fehlschlug. Die Antwort kommt,
                     sobald das Einfügen beendet ist; nach %1 Sekunden ohne
                     Antwort gibt es auf und endet mit 1.
                     Auf ein Tastenkürzel des Desktops legen, z. B.
                     kodalin --insert 3
  --pick             die Auswahl des laufenden Kodalin am Mauszeiger öffnen:
                     tippen, um eine Seite oder einen Schnipsel zu finden;
                     Eingabe fügt ihn in das Fenster ein, in dem Sie gearbeitet
                     haben. Startet zuerst Kodalin, wenn keines läuft. Auf ein
                     Tastenkürzel des Desktops legen.
  -h, --help         diese Hilfe zeigen
  -v, --version      die Version zeigen
</translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>The criteria expression is empty: expected a field name, an operator and a quoted text, e.g. Function1 = &apos;abc&apos;.</source>
        <translation>Der Suchausdruck ist leer: Erwartet werden ein Feldname, ein Operator und ein Text in Anführungszeichen, z. B. Function1 = &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>the &apos;)&apos; at position %1 has no matching &apos;(&apos;</source>
        <translation>zur &apos;)&apos; an Position %1 gibt es keine passende &apos;(&apos;</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; after the end of the expression; a text that contains a quote must double it (&apos;&apos;)</source>
        <translation>unerwartetes „%1“ nach dem Ende des Ausdrucks; ein Text, der ein Anführungszeichen enthält, muss es verdoppeln (&apos;&apos;)</translation>
    </message>
    <message>
        <source>Syntax error in criteria expression &apos;%1&apos;: %2.</source>
        <translation>Syntaxfehler im Suchausdruck &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>the end of the expression</source>
        <translation>das Ende des Ausdrucks</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>der Text &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the text starting at position %1 (%2) has no closing %3</source>
        <translation>dem Text ab Position %1 (%2) fehlt das schließende %3</translation>
    </message>
    <message>
        <source>single quote</source>
        <translation>einfache Anführungszeichen</translation>
    </message>
    <message>
        <source>double quote</source>
        <translation>doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>the &apos;[&apos; at position %1 has no closing &apos;]&apos;</source>
        <translation>zur &apos;[&apos; an Position %1 gibt es keine schließende &apos;]&apos;</translation>
    </message>
    <message>
        <source>the expression nests NOT and parentheses more than %1 levels deep</source>
        <translation>der Ausdruck verschachtelt NOT und Klammern tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>the &apos;(&apos; at position %1 is not closed</source>
        <translation>die &apos;(&apos; an Position %1 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>the expression has more than %1 conditions</source>
        <translation>der Ausdruck hat mehr als %1 Bedingungen</translation>
    </message>
    <message>
        <source>The database engine does not recognize &apos;%1&apos; as a valid field name in criteria expression &apos;%2&apos;; the fields are %3.</source>
        <translation>Das Datenbankmodul erkennt &apos;%1&apos; im Suchausdruck &apos;%2&apos; nicht als gültigen Feldnamen; die Felder sind %3.</translation>
    </message>
    <message>
        <source>Data type mismatch in criteria expression &apos;%1&apos;: the fields hold text, so %2 must be quoted (&apos;%2&apos;).</source>
        <translation>Datentypen unverträglich im Suchausdruck &apos;%1&apos;: Die Felder enthalten Text, daher muss %2 in Anführungszeichen stehen (&apos;%2&apos;).</translation>
    </message>
    <message>
        <source>a field can only be compared with a quoted text, not with the field &apos;%1&apos;</source>
        <translation>ein Feld kann nur mit einem Text in Anführungszeichen verglichen werden, nicht mit dem Feld &apos;%1&apos;</translation>
    </message>
    <message>
        <source>expected a quoted text after %1, found %2</source>
        <translation>nach %1 wird ein Text in Anführungszeichen erwartet, gefunden wurde %2</translation>
    </message>
    <message>
        <source>expected a field name at position %1, found %2</source>
        <translation>an Position %1 wird ein Feldname erwartet, gefunden wurde %2</translation>
    </message>
    <message>
        <source>expected LIKE after NOT, found %1</source>
        <translation>nach NOT wird LIKE erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>invalid LIKE pattern &apos;%1&apos;: %2</source>
        <translation>ungültiges LIKE-Muster &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>expected NULL after IS, found %1</source>
        <translation>nach IS wird NULL erwartet, gefunden wurde %1</translation>
    </message>
    <message>
        <source>the field &apos;%1&apos; is not followed by an operator; use =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE or NOT LIKE and a quoted text</source>
        <translation>auf das Feld &apos;%1&apos; folgt kein Operator; verwenden Sie =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE oder NOT LIKE und einen Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 after &apos;%2&apos; is not a comparison operator; use =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE or NOT LIKE</source>
        <translation>%1 nach &apos;%2&apos; ist kein Vergleichsoperator; verwenden Sie =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE oder NOT LIKE</translation>
    </message>
    <message>
        <source>Syntax error in criteria expression &apos;%1&apos;: the expression puts OR inside AND more than %2 levels deep.</source>
        <translation>Syntaxfehler im Suchausdruck &apos;%1&apos;: der Ausdruck setzt OR tiefer als %2 Ebenen in AND.</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>Database Control- Moves between Records</source>
        <translation>Datenbanksteuerung – wechselt zwischen den Datensätzen</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
</context>
<context>
    <name>DatabaseController</name>
    <message>
        <source>Database:  %1 Records (read-only)</source>
        <translation>Datenbank:  %1 Datensätze (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Database:  %1 Records</source>
        <translation>Datenbank:  %1 Datensätze</translation>
    </message>
    <message>
        <source>You must enter data in  %1</source>
        <translation>Sie müssen Daten eingeben in  %1</translation>
    </message>
    <message>
        <source>Opening the database...</source>
        <translation>Die Datenbank wird geöffnet...</translation>
    </message>
    <message>
        <source>Checking the database...</source>
        <translation>Die Datenbank wird geprüft...</translation>
    </message>
    <message>
        <source>Cannot update. The database &apos;%1&apos; is read-only.</source>
        <translation>Aktualisieren nicht möglich. Die Datenbank &apos;%1&apos; ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No current record: no database is open.</source>
        <translation>Kein aktueller Datensatz: Es ist keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>Searching the database...</source>
        <translation>Die Datenbank wird durchsucht...</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Hinweis zum Löschen</translation>
    </message>
    <message>
        <source>Unable to delete when there</source>
        <translation>Löschen ist nicht möglich, wenn es</translation>
    </message>
    <message>
        <source>are 2 records or less.</source>
        <translation>nur 2 Datensätze oder weniger gibt.</translation>
    </message>
    <message>
        <source>You must add additional records</source>
        <translation>Sie müssen weitere Datensätze hinzufügen,</translation>
    </message>
    <message>
        <source>before deleting these.</source>
        <translation>bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete</source>
        <translation>Möchten Sie diesen Datensatz</translation>
    </message>
    <message>
        <source>this record?</source>
        <translation>wirklich löschen?</translation>
    </message>
    <message>
        <source>Select Other Item to Open</source>
        <translation>Anderes Element zum Öffnen wählen</translation>
    </message>
</context>
<context>
    <name>DatabaseMaintenance</name>
    <message>
        <source>&apos;%1&apos; is a folder, not a file name.</source>
        <translation>&apos;%1&apos; ist ein Ordner, kein Dateiname.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t a valid path: the folder does not exist.</source>
        <translation>&apos;%1&apos; ist kein gültiger Pfad: Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot write into &apos;%1&apos;: %2.</source>
        <translation>In &apos;%1&apos; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot put the %1 in place of &apos;%2&apos;: %3.</source>
        <translation>Die %1 kann nicht an die Stelle von &apos;%2&apos; gesetzt werden: %3.</translation>
    </message>
    <message>
        <source>Cannot compact &apos;%1&apos; onto itself; choose another file name.</source>
        <translation>&apos;%1&apos; kann nicht in sich selbst komprimiert werden; wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is read-only; it was not replaced by the compacted database.</source>
        <translation>&apos;%1&apos; ist schreibgeschützt; die Datei wurde nicht durch die komprimierte Datenbank ersetzt.</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>compacted database</source>
        <translation>komprimierte Datenbank</translation>
    </message>
    <message>
        <source>Cannot back up &apos;%1&apos; onto itself; choose another file name.</source>
        <translation>&apos;%1&apos; kann nicht auf sich selbst gesichert werden; wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Cannot repair &apos;%1&apos;: the file is read-only, and repairing replaces it. Repair a copy of it, or allow writing to it first.</source>
        <translation>&apos;%1&apos; kann nicht repariert werden: Die Datei ist schreibgeschützt, und beim Reparieren wird sie ersetzt. Reparieren Sie eine Kopie davon oder erlauben Sie zuerst das Schreiben.</translation>
    </message>
    <message>
        <source>Cannot repair &apos;%1&apos;: not even the table &quot;Code&quot; can be read (%2). Use a backup.</source>
        <translation>&apos;%1&apos; kann nicht repariert werden: Nicht einmal die Tabelle „Code“ kann gelesen werden (%2). Verwenden Sie eine Sicherung.</translation>
    </message>
    <message>
        <source>write the repaired copy of</source>
        <translation>Schreiben der reparierten Kopie von</translation>
    </message>
    <message>
        <source>Cannot set the damaged database &apos;%1&apos; aside; it was not repaired.</source>
        <translation>Die beschädigte Datenbank &apos;%1&apos; kann nicht beiseitegelegt werden; sie wurde nicht repariert.</translation>
    </message>
    <message>
        <source>Cannot put the repaired database in place of &apos;%1&apos;: %2.</source>
        <translation>Die reparierte Datenbank kann nicht an die Stelle von &apos;%1&apos; gesetzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>DatabasePage</name>
    <message>
        <source>Database Field Name - Function1 - Required Field</source>
        <translation>Datenbankfeld – Function1 – Pflichtfeld</translation>
    </message>
    <message>
        <source>Database Field Name - Function2</source>
        <translation>Datenbankfeld – Function2</translation>
    </message>
    <message>
        <source>Database Field Name - Function3</source>
        <translation>Datenbankfeld – Function3</translation>
    </message>
    <message>
        <source>Database Field Name - Function4</source>
        <translation>Datenbankfeld – Function4</translation>
    </message>
    <message>
        <source>Location of Text, exe or other file.</source>
        <translation>Ort des Textes, Programms oder einer anderen Datei.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Insert Code</source>
        <translation>Code einfügen</translation>
    </message>
    <message>
        <source>Auto Inserts the Code.</source>
        <translation>Fügt den Code automatisch ein.</translation>
    </message>
    <message>
        <source>Start/Open</source>
        <translation>Starten/Öffnen</translation>
    </message>
    <message>
        <source>Opens the File</source>
        <translation>Öffnet die Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opens the Open File Dialog Box</source>
        <translation>Öffnet den Dialog zum Öffnen einer Datei</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>Indents Text</source>
        <translation>Rückt den Text ein</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Change the Font Size and Type</source>
        <translation>Schriftart und -größe ändern</translation>
    </message>
    <message>
        <source>Setup CB</source>
        <translation>Listen einr.</translation>
    </message>
    <message>
        <source>Click to Open Field 1 and 2 Combo Box List items.</source>
        <translation>Klicken, um die Auswahllisten der Felder 1 und 2 zu bearbeiten.</translation>
    </message>
    <message>
        <source>Font Type</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Displays DataBase Help</source>
        <translation>Zeigt die Hilfe zur Datenbank</translation>
    </message>
    <message>
        <source>Close CB Setup</source>
        <translation>Listen schließen</translation>
    </message>
    <message>
        <source>Returns to Text Screen.</source>
        <translation>Kehrt zur Textansicht zurück.</translation>
    </message>
    <message>
        <source>Select the field to search.</source>
        <translation>Wählen Sie das zu durchsuchende Feld.</translation>
    </message>
    <message>
        <source>Finds from Function1</source>
        <translation>Sucht in Function1</translation>
    </message>
    <message>
        <source>Finds from Function2</source>
        <translation>Sucht in Function2</translation>
    </message>
    <message>
        <source>Finds from ProgramCode - -the Text/Code Area</source>
        <translation>Sucht in ProgramCode – dem Text-/Codebereich</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Select search operator and search word</source>
        <translation>Wählen Sie Suchoperator und Suchbegriff</translation>
    </message>
    <message>
        <source>Find Operator</source>
        <translation>Suchoperator</translation>
    </message>
    <message>
        <source>Find Keyword or Enter Multiple Find String here.</source>
        <translation>Suchbegriff oder einen Suchausdruck mit mehreren Bedingungen hier eingeben.</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Finds Records</source>
        <translation>Sucht Datensätze</translation>
    </message>
    <message>
        <source>New Find</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>Start New Find</source>
        <translation>Neue Suche beginnen</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Closes the Find Box </source>
        <translation>Schließt das Suchfeld </translation>
    </message>
    <message>
        <source>Displays help on Find</source>
        <translation>Zeigt die Hilfe zur Suche</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Changes the Colour of the Text</source>
        <translation>Ändert die Farbe des Textes</translation>
    </message>
    <message>
        <source>Pick lists of fields 1 and 2</source>
        <translation>Auswahllisten der Felder 1 und 2</translation>
    </message>
    <message>
        <source>Caption of field %1</source>
        <translation>Beschriftung von Feld %1</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Find Keyword</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>List %1, entry %2</source>
        <translation>Liste %1, Eintrag %2</translation>
    </message>
</context>
<context>
    <name>DatabaseSelection</name>
    <message>
        <source>The database file&apos;s name is kodalin.mdb</source>
        <translation>Die Datenbankdatei heißt kodalin.mdb</translation>
    </message>
    <message>
        <source>Please select the Database to open</source>
        <translation>Bitte wählen Sie die zu öffnende Datenbank</translation>
    </message>
    <message>
        <source>Database Maintaince</source>
        <translation>Datenbankwartung</translation>
    </message>
    <message>
        <source>Welcome to Kodalin</source>
        <translation>Willkommen bei Kodalin</translation>
    </message>
    <message>
        <source>Click Yes for Default Database?</source>
        <translation>Ja für die Standarddatenbank?</translation>
    </message>
    <message>
        <source>Click No to select another Database </source>
        <translation>Nein, um eine andere Datenbank zu wählen </translation>
    </message>
    <message>
        <source>or to perform Database Maintaince</source>
        <translation>oder um die Datenbank zu warten</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Datenbank wählen</translation>
    </message>
    <message>
        <source>Please select the Database</source>
        <translation>Bitte wählen Sie die Datenbank</translation>
    </message>
    <message>
        <source>No Database Selected</source>
        <translation>Keine Datenbank gewählt</translation>
    </message>
    <message>
        <source>No Database will be loaded.</source>
        <translation>Es wird keine Datenbank geladen.</translation>
    </message>
    <message>
        <source>Loading Database</source>
        <translation>Datenbank wird geladen</translation>
    </message>
    <message>
        <source>Loading  %1</source>
        <translation>Lade  %1</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>This will Backup your database files</source>
        <translation>Damit werden Ihre Datenbankdateien gesichert</translation>
    </message>
    <message>
        <source>Select the file to Backup</source>
        <translation>Wählen Sie die zu sichernde Datei</translation>
    </message>
    <message>
        <source>Compacted Database File - Save As</source>
        <translation>Komprimierte Datenbankdatei – Speichern unter</translation>
    </message>
    <message>
        <source>Backing up the database...</source>
        <translation>Die Datenbank wird gesichert...</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>Datenbank %1</translation>
    </message>
    <message>
        <source> Backed Up As </source>
        <translation> gesichert als </translation>
    </message>
    <message>
        <source>Backup Complete</source>
        <translation>Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>Click Yes to continue loading with Default Database or</source>
        <translation>Klicken Sie auf Ja, um mit der Standarddatenbank fortzufahren, oder</translation>
    </message>
    <message>
        <source>No to open a different Database.</source>
        <translation>auf Nein, um eine andere Datenbank zu öffnen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the database in use; choose another file name.</source>
        <translation>&apos;%1&apos; ist die geöffnete Datenbank; wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Datenbank komprimieren</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Select the file to Compact</source>
        <translation>Wählen Sie die zu komprimierende Datei</translation>
    </message>
    <message>
        <source>Compacting the database...</source>
        <translation>Die Datenbank wird komprimiert...</translation>
    </message>
    <message>
        <source>Database Compaction Complete</source>
        <translation>Komprimieren der Datenbank abgeschlossen</translation>
    </message>
    <message>
        <source> Compacted to </source>
        <translation> komprimiert nach </translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
    <message>
        <source>Select the file to Repair</source>
        <translation>Wählen Sie die zu reparierende Datei</translation>
    </message>
    <message>
        <source>Database Files: .mdb (*.mdb)</source>
        <translation>Datenbankdateien: .mdb (*.mdb)</translation>
    </message>
    <message>
        <source>Checking the database...</source>
        <translation>Die Datenbank wird geprüft...</translation>
    </message>
    <message>
        <source>Repairing the database...</source>
        <translation>Die Datenbank wird repariert...</translation>
    </message>
    <message>
        <source>Repair of %1 sucessful.</source>
        <translation>Reparatur von %1 erfolgreich.</translation>
    </message>
    <message>
        <source>%1 records were recovered.</source>
        <translation>%1 Datensätze wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1.</source>
        <translation>Die beschädigte Datei wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Database Repair Complete</source>
        <translation>Reparatur der Datenbank abgeschlossen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use: complete the record on screen first.</source>
        <translation>&apos;%1&apos; wird verwendet: Vervollständigen Sie zuerst den angezeigten Datensatz.</translation>
    </message>
    <message>
        <source>Database Back-up Information</source>
        <translation>Informationen zur Datenbanksicherung</translation>
    </message>
    <message>
        <source>Your database was last backed up on:</source>
        <translation>Ihre Datenbank wurde zuletzt gesichert am:</translation>
    </message>
    <message>
        <source>Your next reminder to Backup will be:</source>
        <translation>Die nächste Erinnerung an die Sicherung kommt am:</translation>
    </message>
    <message>
        <source>Backup is overdue.  Please backup your data!</source>
        <translation>Die Sicherung ist überfällig.  Bitte sichern Sie Ihre Daten!</translation>
    </message>
    <message>
        <source>Are you sure you want to Compact
this Database?</source>
        <translation>Möchten Sie diese Datenbank
wirklich komprimieren?</translation>
    </message>
    <message>
        <source>Are you sure you want to Repair
this Database?</source>
        <translation>Möchten Sie diese Datenbank
wirklich reparieren?</translation>
    </message>
</context>
<context>
    <name>DesktopFailure</name>
    <message>
        <source>An insertion is still waiting for its target program; %1 must wait until it has finished.</source>
        <translation>Ein Einfügen wartet noch auf sein Zielprogramm; %1 muss warten, bis es beendet ist.</translation>
    </message>
    <message>
        <source>No window caption was given to activate.</source>
        <translation>Es wurde kein Fenstertitel zum Aktivieren angegeben.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Unable to Undo.</source>
        <translation>Rückgängig machen nicht möglich.</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error #  %1 was generated by %2</source>
        <translation>Fehler Nr.  %1 wurde ausgelöst von %2</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Fehler </translation>
    </message>
</context>
<context>
    <name>EventCounterPanel</name>
    <message>
        <source>Event ON</source>
        <translation>Ereignis EIN</translation>
    </message>
    <message>
        <source>Event Reset</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Event to  Auto Increase</source>
        <translation>Ereignis zum  automatischen Hochzählen</translation>
    </message>
    <message>
        <source>Starting Count</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Cur Count</source>
        <translation>Akt. Zähler</translation>
    </message>
</context>
<context>
    <name>EventLinesPanel</name>
    <message>
        <source>Event ON</source>
        <translation>Ereignis EIN</translation>
    </message>
    <message>
        <source>Event Text Lines 1 and  2</source>
        <translation>Ereignis-Textzeilen 1 und  2</translation>
    </message>
    <message>
        <source>Event Line</source>
        <translation>Ereigniszeile</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Nachspann</translation>
    </message>
    <message>
        <source>Event Text Line 2</source>
        <translation>Ereignis-Textzeile 2</translation>
    </message>
</context>
<context>
    <name>ExitSequence</name>
    <message>
        <source>Your settings have been changed.</source>
        <translation>Ihre Einstellungen wurden geändert.</translation>
    </message>
    <message>
        <source>Do you want to save the settings?</source>
        <translation>Möchten Sie die Einstellungen speichern?</translation>
    </message>
    <message>
        <source>You have made changes to your text files.</source>
        <translation>Sie haben Ihre Textdateien geändert.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>FindCriteria</name>
    <message>
        <source>You must provide a search operator to search for.</source>
        <translation>Für die Suche müssen Sie einen Suchoperator angeben.</translation>
    </message>
    <message>
        <source>You must provide a search keyword to search for.</source>
        <translation>Für die Suche müssen Sie einen Suchbegriff angeben.</translation>
    </message>
</context>
<context>
    <name>HelpLibrary</name>
    <message>
        <source>The help page %1 is missing from the program</source>
        <translation>Die Hilfeseite %1 fehlt im Programm</translation>
    </message>
</context>
<context>
    <name>HelpNotepad</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Kodalin Help</source>
        <translation>Kodalin-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Type a word</source>
        <translation>Ein Wort eingeben</translation>
    </message>
    <message>
        <source>Help topic %1 does not exist in the Kodalin help</source>
        <translation>Das Hilfethema %1 gibt es in der Kodalin-Hilfe nicht</translation>
    </message>
    <message>
        <source>Unknown help command %1</source>
        <translation>Unbekannter Hilfebefehl %1</translation>
    </message>
    <message>
        <source>(no page contains these words)</source>
        <translation>(keine Seite enthält diese Wörter)</translation>
    </message>
    <message>
        <source>Kodalin Help - %1</source>
        <translation>Kodalin-Hilfe – %1</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>it cannot be opened for reading</source>
        <translation>sie kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>it holds bytes that are not text</source>
        <translation>sie enthält Bytes, die kein Text sind</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>Zeile %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>part of it cannot be read</source>
        <translation>ein Teil davon kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it ends before its last section</source>
        <translation>sie endet vor ihrem letzten Abschnitt</translation>
    </message>
    <message>
        <source>No copy of the settings file %1 could be made.</source>
        <translation>Von der Einstellungsdatei %1 konnte keine Kopie angelegt werden.</translation>
    </message>
</context>
<context>
    <name>InsertChannel</name>
    <message>
        <source>unknown request</source>
        <translation>unbekannte Anfrage</translation>
    </message>
    <message>
        <source>Kodalin is not running: start it first, then ask it to insert.</source>
        <translation>Kodalin läuft nicht: Starten Sie es zuerst und lassen Sie es dann einfügen.</translation>
    </message>
    <message>
        <source>Kodalin did not answer the insertion request within %1 seconds.</source>
        <translation>Kodalin hat die Anfrage zum Einfügen nicht innerhalb von %1 Sekunden beantwortet.</translation>
    </message>
    <message>
        <source>Kodalin ended the insertion request without an answer.</source>
        <translation>Kodalin hat die Anfrage zum Einfügen ohne Antwort beendet.</translation>
    </message>
    <message>
        <source>The insertion failed: %1</source>
        <translation>Das Einfügen schlug fehl: %1</translation>
    </message>
</context>
<context>
    <name>InsertTarget</name>
    <message>
        <source>Last active window</source>
        <translation>Zuletzt aktives Fenster</translation>
    </message>
</context>
<context>
    <name>InsertionEngine</name>
    <message>
        <source>Auto Insertion Error</source>
        <translation>Fehler beim Auto-Einfügen</translation>
    </message>
    <message>
        <source>Unable to use AutoInsert with this program or version</source>
        <translation>Auto-Einfügen ist mit diesem Programm oder dieser Version nicht möglich</translation>
    </message>
    <message>
        <source>Please make sure the Program to receive the Insert is Open.</source>
        <translation>Bitte stellen Sie sicher, dass das Programm, das den Text erhalten soll, geöffnet ist.</translation>
    </message>
    <message>
        <source>If it is open, check your settings in the Setup Section.</source>
        <translation>Wenn es geöffnet ist, prüfen Sie Ihre Einstellungen auf der Seite Einrichtung.</translation>
    </message>
    <message>
        <source>If all settings are correct, then a compatability problem exists.</source>
        <translation>Wenn alle Einstellungen stimmen, liegt ein Kompatibilitätsproblem vor.</translation>
    </message>
    <message>
        <source>Try using copy and paste to move the code to your program.</source>
        <translation>Übertragen Sie den Code mit Kopieren und Einfügen in Ihr Programm.</translation>
    </message>
    <message>
        <source>another insertion is under way.</source>
        <translation>ein anderes Einfügen ist noch im Gange.</translation>
    </message>
    <message>
        <source>No other program&apos;s window has been active since Kodalin started.</source>
        <translation>Seit dem Start von Kodalin war kein Fenster eines anderen Programms aktiv.</translation>
    </message>
    <message>
        <source>no window of another program was active before Kodalin&apos;s, or it has been closed.</source>
        <translation>vor dem Fenster von Kodalin war kein Fenster eines anderen Programms aktiv, oder es wurde geschlossen.</translation>
    </message>
    <message>
        <source>no window&apos;s caption matches &quot;%1&quot;.</source>
        <translation>kein Fenstertitel passt zu „%1“.</translation>
    </message>
    <message>
        <source>The target is chosen on the Set-Up page, under &quot;Auto Insert Options&quot;.</source>
        <translation>Das Ziel wird auf der Seite Einrichtung unter „Auto-Einfügen-Optionen“ gewählt.</translation>
    </message>
</context>
<context>
    <name>IntegrityCheck</name>
    <message>
        <source>The database &apos;%1&apos; is damaged (%2). It stays open for reading only, nothing is written to it. Use a backup or Repair Database.</source>
        <translation>Die Datenbank &apos;%1&apos; ist beschädigt (%2). Sie bleibt nur zum Lesen geöffnet, es wird nichts in sie geschrieben. Verwenden Sie eine Sicherung oder „Datenbank reparieren“.</translation>
    </message>
</context>
<context>
    <name>KeystrokeParser</name>
    <message>
        <source>The keystroke string &quot;%1&quot; is not valid: %2.</source>
        <translation>Die Tastenfolge „%1“ ist ungültig: %2.</translation>
    </message>
    <message>
        <source>&apos;)&apos; at position %1 closes no group</source>
        <translation>die &apos;)&apos; an Position %1 schließt keine Gruppe</translation>
    </message>
    <message>
        <source>&apos;}&apos; at position %1 has no opening &apos;{&apos;</source>
        <translation>zur &apos;}&apos; an Position %1 gibt es keine öffnende &apos;{&apos;</translation>
    </message>
    <message>
        <source>a &apos;(&apos; group is not closed</source>
        <translation>eine &apos;(&apos;-Gruppe wird nicht geschlossen</translation>
    </message>
    <message>
        <source>the modifier before position %1 has no key to act on</source>
        <translation>die Umschalttaste vor Position %1 hat keine Taste, auf die sie wirkt</translation>
    </message>
    <message>
        <source>the &apos;{&apos; at position %1 is not closed</source>
        <translation>die &apos;{&apos; an Position %1 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a repeat count (0 to %2)</source>
        <translation>„%1“ ist keine Wiederholungsanzahl (0 bis %2)</translation>
    </message>
    <message>
        <source>{%1} is not a known key name</source>
        <translation>{%1} ist kein bekannter Tastenname</translation>
    </message>
</context>
<context>
    <name>LikePattern</name>
    <message>
        <source>the &apos;[&apos; at position %1 has no closing &apos;]&apos;</source>
        <translation>zur &apos;[&apos; an Position %1 gibt es keine schließende &apos;]&apos;</translation>
    </message>
    <message>
        <source>the range &apos;%1-%2&apos; is in descending order</source>
        <translation>der Bereich &apos;%1-%2&apos; ist absteigend</translation>
    </message>
</context>
<context>
    <name>LocalServer</name>
    <message>
        <source>%1 is in the way and is not a socket.</source>
        <translation>%1 steht im Weg und ist kein Socket.</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>the other end closed the connection</source>
        <translation>die Gegenseite hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>%1 is not a usable socket path (at most %2 bytes).</source>
        <translation>%1 ist kein brauchbarer Socket-Pfad (höchstens %2 Bytes).</translation>
    </message>
</context>
<context>
    <name>LoginStartSetup</name>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Activate AutoOpen</source>
        <translation>Automatisches Öffnen &amp;aktivieren</translation>
    </message>
    <message>
        <source>Save &amp;Settings</source>
        <translation>&amp;Einstellungen speichern</translation>
    </message>
    <message>
        <source>Save Te&amp;xt</source>
        <translation>&amp;Text speichern</translation>
    </message>
    <message>
        <source>Save Both</source>
        <translation>Beides speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Auto Insert</source>
        <translation>A&amp;uto-Einfügen</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>Date&amp;nbank</translation>
    </message>
    <message>
        <source>Find Record</source>
        <translation>Datensatz suchen</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>Datensatz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <translation>Datensatz &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Save Record</source>
        <translation>Datensatz &amp;speichern</translation>
    </message>
    <message>
        <source>Database &amp;Maintaince</source>
        <translation>Datenbank&amp;wartung</translation>
    </message>
    <message>
        <source>&amp;Back Up Database</source>
        <translation>Datenbank &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Last Back-up Date</source>
        <translation>&amp;Letzte Sicherung</translation>
    </message>
    <message>
        <source>&amp;Selection and Maintenance...</source>
        <translation>&amp;Auswahl und Wartung...</translation>
    </message>
    <message>
        <source>As&amp;k at Start</source>
        <translation>Beim Start &amp;fragen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Orvane WEB</source>
        <translation>&amp;Orvane im Web</translation>
    </message>
    <message>
        <source>&amp;FAQ WEB Page</source>
        <translation>&amp;FAQ-Webseite</translation>
    </message>
    <message>
        <source>Open &amp;Notepad</source>
        <translation>&amp;Notizblock öffnen</translation>
    </message>
    <message>
        <source>&amp;About Kodalin</source>
        <translation>Ü&amp;ber Kodalin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Auto Insertion</source>
        <translation>Auto-Einfügen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>Setgs</source>
        <translation>Einst.</translation>
    </message>
    <message>
        <source>Save Settings (Tab Names, etc)</source>
        <translation>Einstellungen speichern (Tab-Namen usw.)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save Text Changes</source>
        <translation>Textänderungen speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speich.</translation>
    </message>
    <message>
        <source>Save Both Settings and Text</source>
        <translation>Einstellungen und Text speichern</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Rückgängig </translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>Löschen rückgängig machen</translation>
    </message>
    <message>
        <source>Sel All</source>
        <translation>Alles mark.</translation>
    </message>
    <message>
        <source>Select All Text</source>
        <translation>Den ganzen Text markieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy From Text Area</source>
        <translation>Aus dem Textbereich kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut From Text Area</source>
        <translation>Aus dem Textbereich ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste To Text Area</source>
        <translation>In den Textbereich einfügen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Database Record Changes</source>
        <translation>Änderungen am Datensatz rückgängig machen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Database Find</source>
        <translation>In der Datenbank suchen</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add New Database Record</source>
        <translation>Neuen Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Database Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Finds First Record in the Found Set</source>
        <translation>Sucht den ersten Datensatz der Fundmenge</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>Vorh.</translation>
    </message>
    <message>
        <source>Finds the Previous Record in the Found Set</source>
        <translation>Sucht den vorherigen Datensatz der Fundmenge</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Finds the Next Record in the Found Set</source>
        <translation>Sucht den nächsten Datensatz der Fundmenge</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Finds the Last Record in the Found Set</source>
        <translation>Sucht den letzten Datensatz der Fundmenge</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Set-Up</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>DataBase</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>Einfügetasten</translation>
    </message>
    <message>
        <source>The keys are left as they were.</source>
        <translation>Die Tasten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Event ON</source>
        <translation>Ereignis EIN</translation>
    </message>
    <message>
        <source>Event OFF</source>
        <translation>Ereignis AUS</translation>
    </message>
    <message>
        <source>Back-up Reminder</source>
        <translation>Erinnerung an die Sicherung</translation>
    </message>
    <message>
        <source>Your last Database back-up was on</source>
        <translation>Ihre letzte Datenbanksicherung war am</translation>
    </message>
    <message>
        <source>Please backup your database soon.</source>
        <translation>Bitte sichern Sie Ihre Datenbank bald.</translation>
    </message>
    <message>
        <source>Tab - %1</source>
        <translation>Tab - %1</translation>
    </message>
    <message>
        <source>Tab - 1 </source>
        <translation>Tab - 1 </translation>
    </message>
    <message>
        <source>Database Load Error</source>
        <translation>Fehler beim Laden der Datenbank</translation>
    </message>
    <message>
        <source>Database is not available</source>
        <translation>Die Datenbank ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Selecting Tab 1</source>
        <translation>Tab 1 wird gewählt</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Remember to Save Settings.</source>
        <translation>Denken Sie daran, die Einstellungen zu speichern.</translation>
    </message>
    <message>
        <source>Comment and error-handler template</source>
        <translation>Vorlage für Kommentar und Fehlerbehandlung</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialog</name>
    <message>
        <source>Database Selection and Maintaince Screen</source>
        <translation>Datenbankauswahl und -wartung</translation>
    </message>
    <message>
        <source>Please select from one of the choices below.</source>
        <translation>Bitte wählen Sie eine der folgenden Möglichkeiten.</translation>
    </message>
    <message>
        <source>See help for instructions prior to Compacting or</source>
        <translation>Lesen Sie die Hinweise in der Hilfe, bevor Sie Ihre</translation>
    </message>
    <message>
        <source>Repairing your database.</source>
        <translation>Datenbank komprimieren oder reparieren.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Maintaince Help</source>
        <translation>&amp;Wartungshilfe</translation>
    </message>
    <message>
        <source>Different Database</source>
        <translation>Andere Datenbank</translation>
    </message>
    <message>
        <source>Opens another database</source>
        <translation>Öffnet eine andere Datenbank</translation>
    </message>
    <message>
        <source>Compact Database</source>
        <translation>Datenbank komprimieren</translation>
    </message>
    <message>
        <source>Compacts the Database</source>
        <translation>Komprimiert die Datenbank</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Datenbank reparieren</translation>
    </message>
    <message>
        <source>Repairs Database</source>
        <translation>Repariert die Datenbank</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>Performs Backup of Database</source>
        <translation>Sichert die Datenbank</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancels and loads Default Database</source>
        <translation>Bricht ab und lädt die Standarddatenbank</translation>
    </message>
    <message>
        <source>Database Last Backed-up on:</source>
        <translation>Datenbank zuletzt gesichert am:</translation>
    </message>
    <message>
        <source>Database Selection and Maintaince</source>
        <translation>Datenbankauswahl und -wartung</translation>
    </message>
</context>
<context>
    <name>PageFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Unable to locate Text files.</source>
        <translation>Die Textdateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>PageRecovery</name>
    <message>
        <source>Cannot keep a recovery copy of page %1 in %2: %3</source>
        <translation>Von Seite %1 kann keine Wiederherstellungskopie in %2 angelegt werden: %3</translation>
    </message>
    <message>
        <source>… and %1 more lines</source>
        <translation>… und %1 weitere Zeilen</translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>Unable to locate Text File %1 (%2)</source>
        <translation>Textdatei %1 nicht gefunden (%2)</translation>
    </message>
    <message>
        <source>The page file %1 is damaged: %2</source>
        <translation>Die Seitendatei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The text that could be read is shown.</source>
        <translation>Der lesbare Text wird angezeigt.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <translation>Die Datei wird in ihrem bisherigen Zustand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Page %1 is shown read-only until the file can be read.</source>
        <translation>Seite %1 wird schreibgeschützt angezeigt, bis die Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>The page file %1 is %2, larger than the %3 a page can hold, so Kodalin has not read it. The file is left as it is.</source>
        <translation>Die Seitendatei %1 ist %2 groß, größer als die %3, die eine Seite fassen kann; Kodalin hat sie daher nicht gelesen. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Page %1 stays empty and read-only until the file is smaller.</source>
        <translation>Seite %1 bleibt leer und schreibgeschützt, bis die Datei kleiner ist.</translation>
    </message>
</context>
<context>
    <name>PasteKeys</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Strg+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Strg+Umschalt+V (Terminals)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Umschalt+Einfg</translation>
    </message>
    <message>
        <source>No paste keys were given.</source>
        <translation>Es wurden keine Einfügetasten angegeben.</translation>
    </message>
    <message>
        <source>The paste keys &quot;%1&quot; press no key.</source>
        <translation>Die Einfügetasten „%1“ drücken keine Taste.</translation>
    </message>
</context>
<context>
    <name>PasteKeysBox</name>
    <message>
        <source>Keys that make this program paste; or type your own, e.g. ^+v or +{INSERT}</source>
        <translation>Tasten, mit denen dieses Programm einfügt; oder geben Sie eigene ein, z. B. ^+v oder +{INSERT}</translation>
    </message>
</context>
<context>
    <name>PickListSetup</name>
    <message>
        <source>Remember to save any changes.</source>
        <translation>Denken Sie daran, Änderungen zu speichern.</translation>
    </message>
</context>
<context>
    <name>PickerWindow</name>
    <message>
        <source>Kodalin - Pick and Insert</source>
        <translation>Kodalin - Auswählen und einfügen</translation>
    </message>
    <message>
        <source>Type to find a page or snippet; Enter inserts it</source>
        <translation>Tippen, um eine Seite oder einen Schnipsel zu finden; Eingabe fügt die Wahl ein</translation>
    </message>
    <message>
        <source>Find a page or snippet</source>
        <translation>Seite oder Schnipsel finden</translation>
    </message>
    <message>
        <source>Pages and snippets</source>
        <translation>Seiten und Schnipsel</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>%1 or more snippets</source>
        <translation>%1 oder mehr Schnipsel</translation>
    </message>
    <message>
        <source>1 snippet</source>
        <translation>1 Schnipsel</translation>
    </message>
    <message>
        <source>%1 snippets</source>
        <translation>%1 Schnipsel</translation>
    </message>
    <message>
        <source>1 page, %1</source>
        <translation>1 Seite, %1</translation>
    </message>
    <message>
        <source>%1 pages, %2</source>
        <translation>%1 Seiten, %2</translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <translation>Die Suche schlug fehl: %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>there is no page &quot;%1&quot;.</source>
        <translation>es gibt keine Seite „%1“.</translation>
    </message>
    <message>
        <source>the insertion did not take place.</source>
        <translation>das Einfügen fand nicht statt.</translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error encountered during Text Save.</source>
        <translation>Beim Speichern des Textes ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Text %1 </source>
        <translation>Text %1 </translation>
    </message>
    <message>
        <source>Recover Unsaved Text</source>
        <translation>Ungespeicherten Text wiederherstellen</translation>
    </message>
    <message>
        <source>Page %1 (&quot;%2&quot;) has changes that were not saved when Kodalin last ended, kept on %3:</source>
        <translation>Seite %1 („%2“) hat Änderungen, die beim letzten Beenden von Kodalin nicht gespeichert waren, aufbewahrt am %3:</translation>
    </message>
    <message>
        <source>Restore them to the page? Yes shows them on the page, unsaved, until you save the text. No throws them away.</source>
        <translation>Sollen sie auf der Seite wiederhergestellt werden? Ja zeigt sie ungespeichert auf der Seite, bis Sie den Text speichern. Nein verwirft sie.</translation>
    </message>
    <message>
        <source>The page file %1 is not changed either way.</source>
        <translation>Die Seitendatei %1 bleibt in beiden Fällen unverändert.</translation>
    </message>
</context>
<context>
    <name>QuickFind</name>
    <message>
        <source>Find in all fields (Ctrl+F)</source>
        <translation>In allen Feldern suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Find in all fields</source>
        <translation>In allen Feldern suchen</translation>
    </message>
    <message>
        <source>Shows the records that contain the text in any field, as you type; Enter shows the chosen one</source>
        <translation>Zeigt beim Tippen die Datensätze, die den Text in einem ihrer Felder enthalten; Eingabe zeigt den gewählten</translation>
    </message>
    <message>
        <source>Matching records</source>
        <translation>Passende Datensätze</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Keine Datenbank ist geöffnet.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>%1 or more matches</source>
        <translation>%1 oder mehr Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <translation>Die Suche schlug fehl: %1</translation>
    </message>
</context>
<context>
    <name>RecordCommandState</name>
    <message>
        <source>Delete Database Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Delete Disabled, Only 2 records left</source>
        <translation>Löschen gesperrt, nur noch 2 Datensätze</translation>
    </message>
    <message>
        <source>Delete Disabled, the Database is read-only</source>
        <translation>Löschen gesperrt, die Datenbank ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>RecordFinder</name>
    <message>
        <source>No current record: no database is open.</source>
        <translation>Kein aktueller Datensatz: Es ist keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>No Records Found.</source>
        <translation>Keine Datensätze gefunden.</translation>
    </message>
    <message>
        <source>First Record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Last record of the Found Set.</source>
        <translation>Letzter Datensatz der Fundmenge.</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Record is deleted.</source>
        <translation>Der Datensatz ist gelöscht.</translation>
    </message>
    <message>
        <source>No current record: the position is before the first record (BOF).</source>
        <translation>Kein aktueller Datensatz: Die Position liegt vor dem ersten Datensatz (BOF).</translation>
    </message>
    <message>
        <source>No current record: the position is after the last record (EOF).</source>
        <translation>Kein aktueller Datensatz: Die Position liegt hinter dem letzten Datensatz (EOF).</translation>
    </message>
    <message>
        <source>Cannot update. The database &apos;%1&apos; is read-only.</source>
        <translation>Aktualisieren nicht möglich. Die Datenbank &apos;%1&apos; ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Item not found in this collection: the table &quot;Code&quot; has no field &apos;%1&apos; (its fields are %2).</source>
        <translation>Element in dieser Auflistung nicht gefunden: Die Tabelle „Code“ hat kein Feld &apos;%1&apos; (ihre Felder sind %2).</translation>
    </message>
    <message>
        <source>open the table &quot;Code&quot; of</source>
        <extracomment>What failed, followed by the file&apos;s name in the database engine&apos;s messages (SqliteError)</extracomment>
        <translation>Öffnen der Tabelle „Code“ von</translation>
    </message>
    <message>
        <source>No current record: the table is empty.</source>
        <translation>Kein aktueller Datensatz: Die Tabelle ist leer.</translation>
    </message>
    <message>
        <source>move to the first record of</source>
        <translation>Wechsel zum ersten Datensatz von</translation>
    </message>
    <message>
        <source>move to the last record of</source>
        <translation>Wechsel zum letzten Datensatz von</translation>
    </message>
    <message>
        <source>No current record: the position is already after the last record (EOF).</source>
        <translation>Kein aktueller Datensatz: Die Position liegt bereits hinter dem letzten Datensatz (EOF).</translation>
    </message>
    <message>
        <source>move to the next record of</source>
        <translation>Wechsel zum nächsten Datensatz von</translation>
    </message>
    <message>
        <source>No current record: the position is already before the first record (BOF).</source>
        <translation>Kein aktueller Datensatz: Die Position liegt bereits vor dem ersten Datensatz (BOF).</translation>
    </message>
    <message>
        <source>move to the previous record of</source>
        <translation>Wechsel zum vorherigen Datensatz von</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Durchsuchen von</translation>
    </message>
    <message>
        <source>read the current record of</source>
        <translation>Lesen des aktuellen Datensatzes von</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit.</translation>
    </message>
    <message>
        <source>save the record in</source>
        <translation>Speichern des Datensatzes in</translation>
    </message>
    <message>
        <source>delete the record from</source>
        <translation>Löschen des Datensatzes aus</translation>
    </message>
    <message>
        <source>count the records of</source>
        <translation>Zählen der Datensätze von</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit: call Edit or AddNew before changing the field &apos;%1&apos;.</source>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit: Rufen Sie Edit oder AddNew auf, bevor Sie das Feld &apos;%1&apos; ändern.</translation>
    </message>
    <message>
        <source>Not a valid bookmark: record %1 no longer exists.</source>
        <translation>Keine gültige Lesemarke: Datensatz %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>go to a bookmark in</source>
        <translation>Sprung zu einer Lesemarke in</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>The RTF data ends inside %1 open group(s); the text up to that point was read.</source>
        <translation>Die RTF-Daten enden innerhalb von %1 offenen Gruppe(n); der Text bis dahin wurde gelesen.</translation>
    </message>
    <message>
        <source>The RTF data nests groups deeper than %1 levels; the text inside them was skipped.</source>
        <translation>Die RTF-Daten verschachteln Gruppen tiefer als %1 Ebenen; der Text darin wurde übersprungen.</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
</context>
<context>
    <name>SaveListWindow</name>
    <message>
        <source>Saving Text Files</source>
        <translation>Textdateien werden gespeichert</translation>
    </message>
    <message>
        <source>Saving the following files.</source>
        <translation>Die folgenden Dateien werden gespeichert.</translation>
    </message>
</context>
<context>
    <name>SettingsIo</name>
    <message>
        <source>The settings file %1 could not be read whole: %2.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The settings that could be read are used and the others take their defaults. The file as it was is kept as %1.</source>
        <translation>Die lesbaren Einstellungen werden verwendet, die übrigen erhalten ihre Standardwerte. Die Datei wird in ihrem bisherigen Zustand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>No copy of it could be kept, so nothing is written to it at this start. The settings that could be read are used and the others take their defaults; saving the settings would replace the file.</source>
        <translation>Es konnte keine Kopie davon angelegt werden, daher wird bei diesem Start nichts in sie geschrieben. Die lesbaren Einstellungen werden verwendet, die übrigen erhalten ihre Standardwerte; das Speichern der Einstellungen würde die Datei ersetzen.</translation>
    </message>
    <message>
        <source>which is not a whole number</source>
        <translation>was keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>which is not a date</source>
        <translation>was kein Datum ist</translation>
    </message>
    <message>
        <source>which are no keys Kodalin can press</source>
        <translation>was keine Tasten sind, die Kodalin drücken kann</translation>
    </message>
    <message>
        <source>which is too large a number</source>
        <translation>was eine zu große Zahl ist</translation>
    </message>
    <message>
        <source>which is not True or False</source>
        <translation>was weder True noch False ist</translation>
    </message>
    <message>
        <source>which is not a number</source>
        <translation>was keine Zahl ist</translation>
    </message>
    <message>
        <source>today&apos;s date is used</source>
        <translation>das heutige Datum wird verwendet</translation>
    </message>
    <message>
        <source>the default %1 is used</source>
        <translation>der Standardwert %1 wird verwendet</translation>
    </message>
    <message>
        <source>The setting %1 in %2 holds &quot;%3&quot;, %4; %5.</source>
        <translation>Die Einstellung %1 in %2 enthält „%3“, %4; %5.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Function 1, Click to change</source>
        <translation>Funktion 1, zum Ändern klicken</translation>
    </message>
    <message>
        <source>Function 2, Click to change</source>
        <translation>Funktion 2, zum Ändern klicken</translation>
    </message>
    <message>
        <source>Function 3, Click to change</source>
        <translation>Funktion 3, zum Ändern klicken</translation>
    </message>
    <message>
        <source>Function 4, Click to change</source>
        <translation>Funktion 4, zum Ändern klicken</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Tab %1</translation>
    </message>
    <message>
        <source>Tab %1 Tool Tip</source>
        <translation>Kurzinfo für Tab %1</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Auto Insert Options</source>
        <translation>Auto-Einfügen-Optionen</translation>
    </message>
    <message>
        <source>Sets the AutoInsert Options</source>
        <translation>Legt die Optionen für das Auto-Einfügen fest</translation>
    </message>
    <message>
        <source>Using Visual Basic </source>
        <translation>Mit Visual Basic </translation>
    </message>
    <message>
        <source>Other Program</source>
        <translation>Anderes Programm</translation>
    </message>
    <message>
        <source>Using Other Development Program</source>
        <translation>Mit einem anderen Entwicklungsprogramm</translation>
    </message>
    <message>
        <source>Last active window</source>
        <translation>Zuletzt aktives Fenster</translation>
    </message>
    <message>
        <source>Inserts into the window you used just before Kodalin</source>
        <translation>Fügt in das Fenster ein, das Sie unmittelbar vor Kodalin benutzt haben</translation>
    </message>
    <message>
        <source>Name of Development Program you are using</source>
        <translation>Name des Entwicklungsprogramms, das Sie benutzen</translation>
    </message>
    <message>
        <source>Window Title of Development Progam</source>
        <translation>Fenstertitel des Entwicklungsprogramms</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Updates  the AutoKodalin Destination </source>
        <translation>Aktualisiert  das Ziel des Auto-Einfügens </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Opens the AutoInsert Setup Box</source>
        <translation>Öffnet die Einrichtung des Auto-Einfügens</translation>
    </message>
    <message>
        <source>Shows Actual AutoInsert Program</source>
        <translation>Zeigt das aktuelle Programm des Auto-Einfügens</translation>
    </message>
    <message>
        <source>Shows Actual AutoInsert Destination</source>
        <translation>Zeigt das aktuelle Ziel des Auto-Einfügens</translation>
    </message>
    <message>
        <source>Display Error Msg</source>
        <translation>Fehlermeldungen zeigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Display all Error Messages</source>
        <translation>Alle Fehlermeldungen zeigen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do Not display error messages</source>
        <translation>Keine Fehlermeldungen zeigen</translation>
    </message>
    <message>
        <source>Button Bar</source>
        <translation>Schaltflächenleiste</translation>
    </message>
    <message>
        <source>Main Button Bar Display</source>
        <translation>Anzeige der Schaltflächenleiste</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Button Bar Horizontal</source>
        <translation>Schaltflächenleiste waagerecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Button Bar Vertical</source>
        <translation>Schaltflächenleiste senkrecht</translation>
    </message>
    <message>
        <source>Save Pos?</source>
        <translation>Pos. speichern?</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Turns Always On Top Feature On or Off</source>
        <translation>Schaltet „Immer im Vordergrund“ ein oder aus</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Select the Program you want  to Start</source>
        <translation>Wählen Sie das Programm, das Sie  starten möchten</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Auto Start is ON</source>
        <translation>Autostart ist EIN</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Auto Start Is OFF</source>
        <translation>Autostart ist AUS</translation>
    </message>
    <message>
        <source>Program to AutoStart when Kodalin starts up</source>
        <translation>Programm, das beim Start von Kodalin automatisch startet</translation>
    </message>
    <message>
        <source>Set-up Auto Start Program</source>
        <translation>Autostart-Programm einrichten</translation>
    </message>
    <message>
        <source>Opens the File Open Dialog Box</source>
        <translation>Öffnet den Dialog zum Öffnen einer Datei</translation>
    </message>
    <message>
        <source>Start Prog.</source>
        <translation>Prog. starten</translation>
    </message>
    <message>
        <source>Manually start the Other Program</source>
        <translation>Das andere Programm von Hand starten</translation>
    </message>
    <message>
        <source>Close Other</source>
        <translation>Anderes schließen</translation>
    </message>
    <message>
        <source>Closes the Program started by AutoStart</source>
        <translation>Schließt das per Autostart gestartete Programm</translation>
    </message>
    <message>
        <source>Back-up Reminder</source>
        <translation>Erinnerung an die Sicherung</translation>
    </message>
    <message>
        <source>Start Kodalin at login</source>
        <translation>Kodalin beim Anmelden starten</translation>
    </message>
    <message>
        <source>Starts Kodalin when you log in to the desktop</source>
        <translation>Startet Kodalin, wenn Sie sich am Desktop anmelden</translation>
    </message>
    <message>
        <source>Other Program Name</source>
        <translation>Name des anderen Programms</translation>
    </message>
    <message>
        <source>Window Text of Other Program</source>
        <translation>Fenstertext des anderen Programms</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>Einfügetasten</translation>
    </message>
    <message>
        <source>Save and Update</source>
        <translation>Speichern und aktualisieren</translation>
    </message>
    <message>
        <source>Saves Settings, Updates Combo Boxes and Closes this window</source>
        <translation>Speichert die Einstellungen, aktualisiert die Auswahllisten und schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>Closes this window only</source>
        <translation>Schließt nur dieses Fenster</translation>
    </message>
    <message>
        <source>Other Program Name %1</source>
        <translation>Name des anderen Programms %1</translation>
    </message>
    <message>
        <source>Window Text of Other Program %1</source>
        <translation>Fenstertext des anderen Programms %1</translation>
    </message>
    <message>
        <source>Paste Keys %1</source>
        <translation>Einfügetasten %1</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <source>Memory Error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Bad Executeable Format</source>
        <translation>Ungültiges Programmformat</translation>
    </message>
    <message>
        <source>Sharing violation</source>
        <translation>Freigabeverletzung</translation>
    </message>
    <message>
        <source>Association incomplete</source>
        <translation>Dateizuordnung unvollständig</translation>
    </message>
    <message>
        <source>DEE time out</source>
        <translation>DDE-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>DDE failed</source>
        <translation>DDE fehlgeschlagen</translation>
    </message>
    <message>
        <source>DDE Busy error</source>
        <translation>DDE ist beschäftigt</translation>
    </message>
    <message>
        <source>No association for this file</source>
        <translation>Für diese Datei gibt es keine Zuordnung</translation>
    </message>
    <message>
        <source>Unknown Error!, Please try again...</source>
        <translation>Unbekannter Fehler! Bitte versuchen Sie es erneut...</translation>
    </message>
</context>
<context>
    <name>SnippetDatabase</name>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a database file.</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>Cannot open the file &apos;%1&apos;: %2.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;: the file is empty (0 bytes), not a Kodalin database.</source>
        <translation>Unbekanntes Datenbankformat &apos;%1&apos;: Die Datei ist leer (0 Bytes), keine Kodalin-Datenbank.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a Microsoft Access (Jet) database; Kodalin uses SQLite databases. Export the table &quot;Code&quot; from Access (for example with mdb-export from mdbtools) and import it into a new Kodalin database.</source>
        <translation>&apos;%1&apos; ist eine Microsoft-Access-Datenbank (Jet); Kodalin verwendet SQLite-Datenbanken. Exportieren Sie die Tabelle „Code“ aus Access (zum Beispiel mit mdb-export aus mdbtools) und importieren Sie sie in eine neue Kodalin-Datenbank.</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;: the file is not an SQLite database (Kodalin uses SQLite databases).</source>
        <translation>Unbekanntes Datenbankformat &apos;%1&apos;: Die Datei ist keine SQLite-Datenbank (Kodalin verwendet SQLite-Datenbanken).</translation>
    </message>
    <message>
        <source>Cannot open database &apos;%1&apos;: the file is damaged, it ends inside its header (%2 bytes).</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht geöffnet werden: Die Datei ist beschädigt, sie endet innerhalb ihres Kopfes (%2 Bytes).</translation>
    </message>
    <message>
        <source>Cannot open database &apos;%1&apos;: the file is damaged, its header gives an impossible page size (%2).</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht geöffnet werden: Die Datei ist beschädigt, ihr Kopf nennt eine unmögliche Seitengröße (%2).</translation>
    </message>
    <message>
        <source>Cannot open database &apos;%1&apos;: the file is damaged, it is truncated (%2 bytes, %3 expected). Use a backup or Repair Database.</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht geöffnet werden: Die Datei ist beschädigt, sie ist abgeschnitten (%2 Bytes, %3 erwartet). Verwenden Sie eine Sicherung oder „Datenbank reparieren“.</translation>
    </message>
    <message>
        <source>Cannot open database &apos;%1&apos;: the file is damaged (%2). Use a backup or Repair Database.</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht geöffnet werden: Die Datei ist beschädigt (%2). Verwenden Sie eine Sicherung oder „Datenbank reparieren“.</translation>
    </message>
    <message>
        <source>open the database</source>
        <extracomment>What failed, followed by the file&apos;s name in the database engine&apos;s messages (SqliteError)</extracomment>
        <translation>Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; has no table &quot;Code&quot;; it is an SQLite database, but not a Kodalin snippet database.</source>
        <translation>Die Datenbank &apos;%1&apos; hat keine Tabelle „Code“; sie ist eine SQLite-Datenbank, aber keine Schnipsel-Datenbank von Kodalin.</translation>
    </message>
    <message>
        <source>The table &quot;Code&quot; in &apos;%1&apos; lacks the field(s) %2; it is not a Kodalin snippet table.</source>
        <translation>Der Tabelle „Code“ in &apos;%1&apos; fehlen die Felder %2; sie ist keine Schnipsel-Tabelle von Kodalin.</translation>
    </message>
    <message>
        <source>The table &quot;Code&quot; in &apos;%1&apos; has no row ids (it was made WITHOUT ROWID); Kodalin cannot keep its record order.</source>
        <translation>Die Tabelle „Code“ in &apos;%1&apos; hat keine Zeilennummern (sie wurde WITHOUT ROWID angelegt); Kodalin kann die Reihenfolge ihrer Datensätze nicht einhalten.</translation>
    </message>
    <message>
        <source>switch the database to a rollback journal</source>
        <translation>Umstellen der Datenbank auf ein Rollback-Journal</translation>
    </message>
    <message>
        <source>Database already exists: &apos;%1&apos;. Choose a name that is not in use.</source>
        <translation>Die Datenbank existiert bereits: &apos;%1&apos;. Wählen Sie einen Namen, der noch nicht verwendet wird.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t a valid path: the folder does not exist.</source>
        <translation>&apos;%1&apos; ist kein gültiger Pfad: Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot create a database in &apos;%1&apos;: %2.</source>
        <translation>In &apos;%1&apos; kann keine Datenbank angelegt werden: %2.</translation>
    </message>
    <message>
        <source>create the database</source>
        <translation>Anlegen der Datenbank</translation>
    </message>
    <message>
        <source>Cannot create the database &apos;%1&apos;: %2.</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file name for the backup.</source>
        <translation>&apos;%1&apos; ist ein Ordner, kein Dateiname für die Sicherung.</translation>
    </message>
    <message>
        <source>Cannot write the backup into &apos;%1&apos;: %2.</source>
        <translation>Die Sicherung kann nicht in &apos;%1&apos; geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>back up the database to</source>
        <translation>Sichern der Datenbank nach</translation>
    </message>
    <message>
        <source>Cannot replace &apos;%1&apos; with the backup: %2.</source>
        <translation>&apos;%1&apos; kann nicht durch die Sicherung ersetzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>SnippetIndex</name>
    <message>
        <source>Cannot index the database &apos;%1&apos;: it is read-only.</source>
        <translation>Die Datenbank &apos;%1&apos; kann nicht indiziert werden: sie ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>make the search index of</source>
        <translation>Anlegen des Suchindex von</translation>
    </message>
    <message>
        <source>update the search index of</source>
        <translation>Aktualisieren des Suchindex von</translation>
    </message>
    <message>
        <source>rebuild the search index of</source>
        <translation>Neuaufbau des Suchindex von</translation>
    </message>
    <message>
        <source>check the search index of</source>
        <translation>Prüfen des Suchindex von</translation>
    </message>
    <message>
        <source>remove the search index of</source>
        <translation>Entfernen des Suchindex von</translation>
    </message>
</context>
<context>
    <name>SqliteError</name>
    <message>
        <source>Cannot %1: the database%2 is damaged (%3). Run Repair Database on it or use a backup.</source>
        <extracomment>%1 what was being done, e.g. &quot;open the database&quot;; %2 blank and the file&apos;s name in quotes, or nothing; %3 the database engine&apos;s own words</extracomment>
        <translation>%1 nicht möglich: Die Datenbank%2 ist beschädigt (%3). Wenden Sie „Datenbank reparieren“ darauf an oder verwenden Sie eine Sicherung.</translation>
    </message>
    <message>
        <source>Cannot update. The database%1 is read-only (%2).</source>
        <translation>Aktualisieren nicht möglich. Die Datenbank%1 ist schreibgeschützt (%2).</translation>
    </message>
    <message>
        <source>Could not %1; the database%2 is currently locked by another program (%3).</source>
        <translation>%1 nicht möglich; die Datenbank%2 ist zurzeit von einem anderen Programm gesperrt (%3).</translation>
    </message>
    <message>
        <source>Not enough space on disk to %1%2 (%3).</source>
        <translation>Nicht genug Speicherplatz für: %1%2 (%3).</translation>
    </message>
    <message>
        <source>Disk or file error while trying to %1%2 (%3).</source>
        <translation>Datenträger- oder Dateifehler bei: %1%2 (%3).</translation>
    </message>
    <message>
        <source>No permission to %1%2 (%3).</source>
        <translation>Keine Berechtigung für: %1%2 (%3).</translation>
    </message>
    <message>
        <source>The database engine failed to %1%2: %3</source>
        <translation>Das Datenbankmodul scheiterte bei: %1%2: %3</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Program is already running!</source>
        <translation>Das Programm läuft bereits!</translation>
    </message>
    <message>
        <source>Only 1 copy is permitted to run at a time.</source>
        <translation>Es darf immer nur 1 Exemplar laufen.</translation>
    </message>
    <message>
        <source>Try kodalin --help.</source>
        <translation>Siehe kodalin --help.</translation>
    </message>
    <message>
        <source>Your pages can be read and edited, but saving them will fail until Kodalin is started with a data folder you can write to (--data-dir).</source>
        <translation>Ihre Seiten können gelesen und bearbeitet werden, aber das Speichern schlägt fehl, bis Kodalin mit einem Datenordner gestartet wird, in den Sie schreiben dürfen (--data-dir).</translation>
    </message>
</context>
<context>
    <name>SwayIpc</name>
    <message>
        <source>sway&apos;s IPC socket %1 does not answer: %2.</source>
        <translation>Der IPC-Socket %1 von sway antwortet nicht: %2.</translation>
    </message>
    <message>
        <source>sway answered request %1 with a message of type %2.</source>
        <translation>sway hat die Anfrage %1 mit einer Nachricht vom Typ %2 beantwortet.</translation>
    </message>
    <message>
        <source>sway&apos;s answer is not JSON: %1.</source>
        <translation>Die Antwort von sway ist kein JSON: %1.</translation>
    </message>
    <message>
        <source>sway&apos;s IPC socket %1 sent something that is not an IPC message.</source>
        <translation>Der IPC-Socket %1 von sway hat etwas gesendet, das keine IPC-Nachricht ist.</translation>
    </message>
    <message>
        <source>sway did not carry out &quot;%1&quot;.</source>
        <translation>sway hat „%1“ nicht ausgeführt.</translation>
    </message>
    <message>
        <source>sway ran nothing of &quot;%1&quot;.</source>
        <translation>sway hat nichts von „%1“ ausgeführt.</translation>
    </message>
    <message>
        <source>sway did not answer over its IPC socket within %1 ms.</source>
        <translation>sway hat über seinen IPC-Socket nicht innerhalb von %1 ms geantwortet.</translation>
    </message>
    <message>
        <source>sway&apos;s IPC connection ended without an answer: %1.</source>
        <translation>Die IPC-Verbindung zu sway endete ohne Antwort: %1.</translation>
    </message>
</context>
<context>
    <name>SwayWindows</name>
    <message>
        <source>This Wayland session has no sway IPC socket (SWAYSOCK is not set), through which Kodalin finds and activates windows.</source>
        <translation>Diese Wayland-Sitzung hat keinen IPC-Socket von sway (SWAYSOCK ist nicht gesetzt), über den Kodalin Fenster findet und aktiviert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (sway container %2)</source>
        <translation>„%1“ (sway-Container %2)</translation>
    </message>
    <message>
        <source>sway did not activate the window %1: %2</source>
        <translation>sway hat das Fenster %1 nicht aktiviert: %2</translation>
    </message>
</context>
<context>
    <name>TextPage</name>
    <message>
        <source>Tab/Button Caption</source>
        <translation>Beschriftung von Tab/Schaltfläche</translation>
    </message>
    <message>
        <source>Text that appears in the tab and the button bar.  Limited to 5 characters.</source>
        <translation>Text, der im Tab und in der Schaltflächenleiste erscheint.  Höchstens 5 Zeichen.</translation>
    </message>
    <message>
        <source>Tab %1 Tool Tip</source>
        <translation>Kurzinfo für Tab %1</translation>
    </message>
    <message>
        <source>Tool Tip that appears when mouse is held over Button Bar button.</source>
        <translation>Kurzinfo, die erscheint, wenn die Maus über der Schaltfläche in der Schaltflächenleiste ruht.</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Changes the Font and Size</source>
        <translation>Ändert Schriftart und -größe</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>Indents the Text</source>
        <translation>Rückt den Text ein</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Changes the Colour of the Text</source>
        <translation>Ändert die Farbe des Textes</translation>
    </message>
    <message>
        <source>Text of page %1</source>
        <translation>Text von Seite %1</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
</context>
<context>
    <name>ToplevelWindows</name>
    <message>
        <source>The Wayland compositor is not sway and offers no list of windows (the wlroots foreign-toplevel protocol), so Kodalin cannot find and activate another program&apos;s window.</source>
        <translation>Der Wayland-Compositor ist nicht sway und bietet keine Liste der Fenster (das wlroots-Protokoll foreign-toplevel), daher kann Kodalin das Fenster eines anderen Programms nicht finden und aktivieren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (Wayland window %2)</source>
        <translation>„%1“ (Wayland-Fenster %2)</translation>
    </message>
    <message>
        <source>The Wayland compositor stopped telling Kodalin about its windows.</source>
        <translation>Der Wayland-Compositor meldet Kodalin seine Fenster nicht mehr.</translation>
    </message>
    <message>
        <source>The window %1 has been closed.</source>
        <translation>Das Fenster %1 wurde geschlossen.</translation>
    </message>
    <message>
        <source>The Wayland compositor did not take the request to activate the window %1: %2</source>
        <translation>Der Wayland-Compositor hat die Bitte, das Fenster %1 zu aktivieren, nicht angenommen: %2</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboard</name>
    <message>
        <source>The keyboard layouts (XKB data) cannot be loaded.</source>
        <translation>Die Tastaturbelegungen (XKB-Daten) können nicht geladen werden.</translation>
    </message>
    <message>
        <source>More different characters than a keyboard has keys would be needed.</source>
        <translation>Es würden mehr verschiedene Zeichen gebraucht, als eine Tastatur Tasten hat.</translation>
    </message>
    <message>
        <source>A keyboard layout for the keys cannot be made (XKB refused it).</source>
        <translation>Für die Tasten lässt sich keine Tastaturbelegung erstellen (XKB hat sie abgelehnt).</translation>
    </message>
    <message>
        <source>The keyboard layout cannot be handed to the compositor: %1.</source>
        <translation>Die Tastaturbelegung kann dem Compositor nicht übergeben werden: %1.</translation>
    </message>
    <message>
        <source>The Wayland compositor refused the keystrokes %1: %2</source>
        <translation>Der Wayland-Compositor hat die Tastendrücke %1 abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>WaylandClipboard</name>
    <message>
        <source>The Wayland compositor has withdrawn the clipboard from Kodalin (the seat has gone).</source>
        <translation>Der Wayland-Compositor hat Kodalin die Zwischenablage entzogen (der Seat ist nicht mehr da).</translation>
    </message>
</context>
<context>
    <name>WaylandConnection</name>
    <message>
        <source>There is no Wayland session (WAYLAND_DISPLAY is not set).</source>
        <translation>Es gibt keine Wayland-Sitzung (WAYLAND_DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>The Wayland compositor &quot;%1&quot; cannot be reached: %2.</source>
        <translation>Der Wayland-Compositor „%1“ ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>The Wayland compositor has no seat (keyboard and clipboard) for Kodalin.</source>
        <translation>Der Wayland-Compositor hat keinen Seat (Tastatur und Zwischenablage) für Kodalin.</translation>
    </message>
    <message>
        <source>The Wayland compositor offers no clipboard control (the wlroots data-control protocol), so Kodalin cannot put text on the clipboard for another program.</source>
        <translation>Der Wayland-Compositor bietet keine Steuerung der Zwischenablage (das wlroots-Protokoll data-control), daher kann Kodalin keinen Text für ein anderes Programm in die Zwischenablage legen.</translation>
    </message>
    <message>
        <source>The Wayland compositor offers no virtual keyboard (the virtual-keyboard protocol), so Kodalin cannot press the paste keys in another program.</source>
        <translation>Der Wayland-Compositor bietet keine virtuelle Tastatur (das Protokoll virtual-keyboard), daher kann Kodalin in einem anderen Programm nicht die Tasten zum Einfügen drücken.</translation>
    </message>
    <message>
        <source>The Wayland compositor refused a request of Kodalin&apos;s (%1 error %2).</source>
        <translation>Der Wayland-Compositor hat eine Anfrage von Kodalin abgelehnt (%1, Fehler %2).</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor broke: %1.</source>
        <translation>Die Verbindung zum Wayland-Compositor ist abgebrochen: %1.</translation>
    </message>
</context>
<context>
    <name>WidgetFactory</name>
    <message>
        <source>Focus holder</source>
        <translation>Fokushalter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>WlrootsDesktop</name>
    <message>
        <source>The Wayland compositor did not take Kodalin&apos;s text for the clipboard: %1</source>
        <translation>Der Wayland-Compositor hat Kodalins Text nicht für die Zwischenablage angenommen: %1</translation>
    </message>
    <message>
        <source>No window&apos;s caption matches &quot;%1&quot;.</source>
        <translation>Kein Fenstertitel passt zu „%1“.</translation>
    </message>
    <message>
        <source>The window %1 did not get the keyboard focus within %2 ms.</source>
        <translation>Das Fenster %1 hat nicht innerhalb von %2 ms den Tastaturfokus bekommen.</translation>
    </message>
    <message>
        <source>The window %1 stopped taking the clipboard text before the end, after the keystrokes &quot;%2&quot;.</source>
        <translation>Das Fenster %1 hat nach den Tastendrücken „%2“ aufgehört, den Text aus der Zwischenablage zu übernehmen, bevor er ganz übertragen war.</translation>
    </message>
    <message>
        <source>Another program put something on the clipboard before the window %1 took Kodalin&apos;s text after the keystrokes &quot;%2&quot;; it may have pasted that instead.</source>
        <translation>Ein anderes Programm hat etwas in die Zwischenablage gelegt, bevor das Fenster %1 nach den Tastendrücken „%2“ Kodalins Text übernommen hat; es hat womöglich jenes eingefügt.</translation>
    </message>
    <message>
        <source>The window %1 stopped taking the clipboard text for %2 ms during the transfer after the keystrokes &quot;%3&quot;.</source>
        <translation>Das Fenster %1 hat nach den Tastendrücken „%3“ während der Übertragung %2 ms lang keinen Text mehr aus der Zwischenablage übernommen.</translation>
    </message>
    <message>
        <source>The window %1 did not take the text from the clipboard within %2 ms after the keystrokes &quot;%3&quot;.</source>
        <translation>Das Fenster %1 hat den Text nicht innerhalb von %2 ms nach den Tastendrücken „%3“ aus der Zwischenablage übernommen.</translation>
    </message>
    <message>
        <source>The window that was active last has been closed.</source>
        <translation>Das zuletzt aktive Fenster wurde geschlossen.</translation>
    </message>
    <message>
        <source>The compositor did not activate Kodalin&apos;s window &quot;%1&quot;.</source>
        <translation>Der Compositor hat Kodalins Fenster „%1“ nicht aktiviert.</translation>
    </message>
</context>
<context>
    <name>X11Desktop</name>
    <message>
        <source>This Wayland session gives no access to X11 (XWayland): DISPLAY is not set, so other programs&apos; windows cannot be reached.</source>
        <translation>Diese Wayland-Sitzung bietet keinen Zugang zu X11 (XWayland): DISPLAY ist nicht gesetzt, daher sind die Fenster anderer Programme nicht erreichbar.</translation>
    </message>
    <message>
        <source>There is no X display (DISPLAY is not set), so other programs&apos; windows cannot be reached.</source>
        <translation>Es gibt keine X-Anzeige (DISPLAY ist nicht gesetzt), daher sind die Fenster anderer Programme nicht erreichbar.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be opened, so other programs&apos; windows cannot be reached.</source>
        <translation>Die X-Anzeige „%1“ kann nicht geöffnet werden, daher sind die Fenster anderer Programme nicht erreichbar.</translation>
    </message>
    <message>
        <source>Kodalin runs on the &quot;%1&quot; platform, but inserting into other programs needs it to run on X11 (start it with QT_QPA_PLATFORM=xcb).</source>
        <translation>Kodalin läuft auf der Plattform „%1“, aber zum Einfügen in andere Programme muss es unter X11 laufen (starten Sie es mit QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>The X server lacks the XTEST extension, so no keystrokes can be sent to other programs.</source>
        <translation>Dem X-Server fehlt die Erweiterung XTEST, daher können keine Tastendrücke an andere Programme gesendet werden.</translation>
    </message>
    <message>
        <source>The X server did not give Kodalin the clipboard for the text.</source>
        <translation>Der X-Server hat Kodalin die Zwischenablage für den Text nicht überlassen.</translation>
    </message>
    <message>
        <source>No window&apos;s caption matches &quot;%1&quot;.</source>
        <translation>Kein Fenstertitel passt zu „%1“.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; (%2) did not become the active window within %3 ms.</source>
        <translation>Das Fenster „%1“ (%2) wurde nicht innerhalb von %3 ms zum aktiven Fenster.</translation>
    </message>
    <message>
        <source>The window %1 stopped taking the clipboard text for %2 ms during the transfer after the keystrokes &quot;%3&quot;.</source>
        <translation>Das Fenster %1 hat nach den Tastendrücken „%3“ während der Übertragung %2 ms lang keinen Text mehr aus der Zwischenablage übernommen.</translation>
    </message>
    <message>
        <source>The window %1 did not take the text from the clipboard within %2 ms after the keystrokes &quot;%3&quot;.</source>
        <translation>Das Fenster %1 hat den Text nicht innerhalb von %2 ms nach den Tastendrücken „%3“ aus der Zwischenablage übernommen.</translation>
    </message>
    <message>
        <source>The window %1 that was active last has been closed.</source>
        <translation>Das zuletzt aktive Fenster %1 wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>The keyboard state of the X server cannot be read.</source>
        <translation>Der Tastaturzustand des X-Servers kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The keyboard has no Shift, Ctrl or Alt key.</source>
        <translation>Die Tastatur hat keine Umschalt-, Strg- oder Alt-Taste.</translation>
    </message>
    <message>
        <source>The key %1 is not on the keyboard and no spare keycode is free for it.</source>
        <translation>Die Taste %1 ist nicht auf der Tastatur, und es ist kein freier Tastencode für sie übrig.</translation>
    </message>
    <message>
        <source>The X server refused the keystrokes %1: %2</source>
        <translation>Der X-Server hat die Tastendrücke %1 abgelehnt: %2</translation>
    </message>
</context>
</TS>
