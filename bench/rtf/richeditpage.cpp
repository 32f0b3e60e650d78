// SPDX-License-Identifier: GPL-3.0-or-later
#include "richeditpage.h"

QByteArray RichEditPage::generate(int size)
{
    QByteArray out;
    out.reserve(size + 1024);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}"
           "{\\f1\\fmodern\\fcharset0 Courier New;}{\\f2\\fswiss\\fcharset0 Arial;}"
           "{\\f3\\froman\\fcharset0 Times New Roman;}{\\f4\\fnil\\fcharset204 Arial CYR;}}\r\n"
           "{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}\r\n"
           "{\\*\\generator Riched20 5.50.99.2014;}\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    static const char *const lines[] = {
        "\\pard\\f1\\fs20\\cf2 ' Gr\\'fc\\'dfe aus K\\'f6ln: Stra\\'dfenverzeichnis \\'80 1.234,56\\cf0\\par\r\n",
        "\\f1\\fs20\\b Private Sub\\b0  cmdtab%1_Click()\\par\r\n",
        "\\tab\\f1 Dim s As String, n As Long\\par\r\n",
        "\\tab s = \"Caf\\'e9 \\'93quoted\\'94 \\u8364? \\u8482? %1\"\\par\r\n",
        "\\tab\\cf1\\b If\\b0\\cf0  n > %1 \\cf1\\b Then\\b0\\cf0  MsgBox s, vbOKOnly, \"Kodalin\"\\par\r\n",
        "\\cf1\\b End Sub\\b0\\cf0\\par\r\n",
        "\\pard\\li360\\ri360\\f2\\fs24 A paragraph of prose with \\i italic words\\i0 , \\ul underlined\\ulnone  "
        "and \\b bold\\b0  text that runs on for a while, number %1.\\par\r\n",
        "\\pard\\qc\\f3\\fs28\\b Centred heading %1\\b0\\par\r\n",
        "\\pard\\f4\\fs20\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2, \\'ec\\'e8\\'f0 %1\\f2\\par\r\n",
        "\\pard\\fi-360\\li720\\f2\\fs18\\bullet\\tab Item %1 with \\highlight3 highlight\\highlight0  and "
        "\\strike strike\\strike0\\par\r\n",
    };
    int n = 0;
    while (out.size() < size) {
        const QByteArray line(lines[n % (sizeof lines / sizeof *lines)]);
        out += QByteArray(line).replace("%1", QByteArray::number(n));
        ++n;
    }
    out += "}\r\n";
    return out;
}
