// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <unordered_map>

class QStringDecoder;

// Turns the 8-bit text of an RTF file into Unicode, one Windows code page at a time.
// Code page 1252 (the default of every RTF file) uses a table of our own so that it
// never depends on what the system's converters offer; other code pages go through
// Qt's ICU-backed converters, created once per code page and kept.
class RtfCodePage
{
public:
    RtfCodePage();
    ~RtfCodePage();
    RtfCodePage(const RtfCodePage &) = delete;
    RtfCodePage &operator=(const RtfCodePage &) = delete;

    // Appends the decoded bytes to out. A code page Qt does not know is read as 1252
    // and remembered in unavailableCodePage().
    void decode(const char *bytes, qsizetype size, int codePage, QString &out);

    // The last code page that had to be read as 1252, 0 if none.
    int unavailableCodePage() const { return m_unavailable; }

    // The Windows code page for a font's \fcharset value; charsets that name no code
    // page of their own (1 "default", unknown values) use the document's.
    static int codePageForCharset(int charset, int documentCodePage);

    // The converter name for a Windows code page, empty when there is none.
    static const char *converterName(int codePage);

    // The cp1252 byte for a character, or -1 when cp1252 has none.
    static int toCp1252(char16_t ch);
    static char16_t fromCp1252(unsigned char byte);

private:
    std::unordered_map<int, std::unique_ptr<QStringDecoder>> m_decoders;
    int m_unavailable = 0;
};
