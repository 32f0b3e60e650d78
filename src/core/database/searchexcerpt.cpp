// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/searchexcerpt.h"

#include "core/database/searchquery.h"
#include "platform/database/textfold.h"

#include <algorithm>

namespace {

const QChar ellipsis(0x2026);

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(QChar::LineSeparator)
           || c == QChar(QChar::ParagraphSeparator);
}

// The line of `source` around [start, end), cut to about `width`.
SearchExcerpt cut(const QString &source, qsizetype start, qsizetype end, int width, int field)
{
    qsizetype lineStart = start;
    while (lineStart > 0 && !isLineBreak(source.at(lineStart - 1)))
        --lineStart;
    qsizetype lineEnd = end;
    while (lineEnd < source.size() && !isLineBreak(source.at(lineEnd)))
        ++lineEnd;
    while (lineStart < start && source.at(lineStart).isSpace())
        ++lineStart;

    // Some context before the match, the rest after it.
    const qsizetype matchLength = end - start;
    const qsizetype before = std::min(start - lineStart, std::max<qsizetype>(10, (width - matchLength) / 3));
    qsizetype from = start - before;
    qsizetype to = std::min(lineEnd, std::max(end, from + width));
    if (from > lineStart && source.at(from).isLowSurrogate())
        --from;
    if (to < lineEnd && source.at(to).isLowSurrogate())
        ++to;

    SearchExcerpt excerpt;
    excerpt.field = field;
    if (from > lineStart)
        excerpt.text += ellipsis;
    excerpt.matchStart = excerpt.text.size() + (start - from);
    excerpt.matchLength = matchLength;
    excerpt.text += source.mid(from, to - from);
    if (to < lineEnd)
        excerpt.text += ellipsis;
    excerpt.text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return excerpt;
}

} // namespace

SearchExcerpt SearchExcerpt::make(const QStringList &fields, const SearchQuery &query, int width)
{
    const QString &needle = query.needle();
    if (!needle.isEmpty()) {
        for (int field = 0; field < fields.size(); ++field) {
            const QString &source = fields.at(field);
            QList<qsizetype> origins;
            const QString folded = TextFold::fold(source, &origins);
            const qsizetype at = folded.indexOf(needle);
            if (at < 0)
                continue;
            const qsizetype after = at + needle.size();
            // The match ends where the next folded character starts (accents
            // folded away stay with their letter), and at least after the
            // last one it takes from (ß is two folded characters).
            const qsizetype last = origins.at(after - 1);
            qsizetype end = after < folded.size() ? origins.at(after) : source.size();
            end = std::max(end, last + (source.at(last).isHighSurrogate() ? 2 : 1));
            SearchExcerpt excerpt = cut(source, origins.at(at), end, width, field);
            return excerpt;
        }
    }
    // Nothing to mark: the first line of the code tells most about a snippet.
    QList<int> order;
    if (!fields.isEmpty())
        order << int(fields.size()) - 1;
    for (int field = 0; field + 1 < fields.size(); ++field)
        order << field;
    for (int field : order) {
        const QString &source = fields.at(field);
        qsizetype start = 0;
        while (start < source.size() && source.at(start).isSpace())
            ++start;
        if (start == source.size())
            continue;
        SearchExcerpt excerpt = cut(source, start, start, width, field);
        excerpt.field = -1;
        excerpt.matchLength = 0;
        return excerpt;
    }
    return {};
}
