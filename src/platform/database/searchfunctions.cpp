// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/searchfunctions.h"

#include "platform/database/textfold.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace {

std::string_view textOf(sqlite3_value *value)
{
    // Numbers are read as their text, as sqlite3_column_text gives them.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? std::string_view(text, size_t(sqlite3_value_bytes(value))) : std::string_view();
}

void fold(sqlite3_context *context, int count, sqlite3_value **arguments)
{
    std::string folded;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            folded += '\n';
        const std::string_view text = textOf(arguments[i]);
        TextFold::foldUtf8(text.data(), qsizetype(text.size()), folded);
    }
    sqlite3_result_text(context, folded.data(), int(folded.size()), SQLITE_TRANSIENT);
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

void contains(sqlite3_context *context, int count, sqlite3_value **arguments)
{
    if (count < 1 || sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const std::string_view needle = textOf(arguments[0]);
    thread_local std::string folded;
    for (int i = 1; i < count; ++i) {
        const std::string_view text = textOf(arguments[i]);
        if (text.size() < needle.size() && isAscii(text))
            continue; // ASCII folds to text of the same length
        folded.clear();
        TextFold::foldUtf8(text.data(), qsizetype(text.size()), folded);
        if (std::string_view(folded).find(needle) != std::string_view::npos) {
            sqlite3_result_int(context, 1);
            return;
        }
    }
    sqlite3_result_int(context, 0);
}

} // namespace

void SearchFunctions::install(sqlite3 *db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_function_v2(db, foldFunction, -1, flags, nullptr, &fold, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, containsFunction, -1, flags, nullptr, &contains, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SQLite::Exception(db, rc);
}
