// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/criteriafunctions.h"

#include "platform/database/likepattern.h"

#include <QString>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

int collate(void *, int aSize, const void *a, int bSize, const void *b)
{
    return CriteriaFunctions::compareText(static_cast<const char *>(a), aSize, static_cast<const char *>(b), bSize);
}

void like(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The pattern is a bound parameter: SQLite keeps the compiled one for
    // the statement's life, or until another pattern is bound.
    std::unique_ptr<LikePattern> compiled;
    auto *pattern = static_cast<const LikePattern *>(sqlite3_get_auxdata(context, 1));
    if (!pattern) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[1]));
        QString why;
        std::optional<LikePattern> fresh =
            LikePattern::compile(QString::fromUtf8(text, sqlite3_value_bytes(arguments[1])), &why);
        if (!fresh) {
            sqlite3_result_error(context, QStringLiteral("invalid LIKE pattern: %1").arg(why).toUtf8().constData(),
                                 -1);
            return;
        }
        compiled = std::make_unique<LikePattern>(std::move(*fresh));
        pattern = compiled.get();
    }
    // Numbers are read as their text, as sqlite3_column_text gives them.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    sqlite3_result_int(context, pattern->matchesUtf8(text, sqlite3_value_bytes(arguments[0])) ? 1 : 0);
    // Last: SQLite may delete what it is given at once.
    if (compiled)
        sqlite3_set_auxdata(context, 1, compiled.release(), [](void *p) { delete static_cast<LikePattern *>(p); });
}

} // namespace

void CriteriaFunctions::install(sqlite3 *db)
{
    int rc = sqlite3_create_collation_v2(db, textCollation, SQLITE_UTF8, nullptr, &collate, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_create_function_v2(db, likeFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                        nullptr, &like, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK)
        throw SQLite::Exception(db, rc);
}

int CriteriaFunctions::compareText(const char *a, int aSize, const char *b, int bSize)
{
    // ASCII, where nearly all field text lives, folds by itself; anything
    // else is decided by Qt, byte order marks and odd bytes included.
    const int common = std::min(aSize, bSize);
    int i = 0;
    for (; i < common; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80)
            break;
        if (x == y)
            continue;
        x = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        y = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i == common) {
        if (aSize == bSize)
            return 0;
        const auto next = static_cast<unsigned char>(aSize > bSize ? a[i] : b[i]);
        if (next < 0x80)
            return aSize < bSize ? -1 : 1;
    }
    const int order = QString::compare(QString::fromUtf8(a, aSize), QString::fromUtf8(b, bSize), Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
