// SPDX-License-Identifier: GPL-3.0-or-later
// Database engine timings on a generated database of 100 000 snippets with
// 1-4 KiB of code each. Usage:
//   bench_database --generate <file>      make the database (if missing)
//   KODALIN_BENCH_DB=<file> bench_database [--benchmark_* options]
// compare.py runs both and the same queries in the sqlite3 shell.
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int recordCount = 100000;

QString databasePath()
{
    const char *path = std::getenv("KODALIN_BENCH_DB");
    return path ? QString::fromLocal8Bit(path) : QStringLiteral("bench-snippets.mdb");
}

std::string codeText(std::mt19937 &random, int index)
{
    static const char *lines[] = {
        "    Dim value As Long\r\n", "    If value > 0 Then value = value - 1\r\n",
        "    For i = 1 To Count: Total = Total + Items(i): Next\r\n", "    ' keep the caller's selection\r\n",
        "    std::vector<int> values;\r\n", "    for (const auto &item : items) total += item.size();\r\n",
        "    grep -rn \"$pattern\" \"$folder\" | sort | uniq -c\r\n", "    return result;\r\n",
    };
    std::uniform_int_distribution<int> size(1024, 4096);
    std::uniform_int_distribution<int> pick(0, 7);
    const int target = size(random);
    std::string text = "Private Sub Routine" + std::to_string(index) + "()\r\n";
    while (int(text.size()) < target)
        text += lines[pick(random)];
    text.resize(size_t(target));
    return text;
}

// Record 90 000 carries the needle the single finds look for; every 1000th
// record is in group "Marker" for stepping with find next.
int generate(const QString &path)
{
    if (QFile::exists(path))
        return 0;
    SnippetDatabase::create(path, SnippetDatabase::Content::Empty);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return 1;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Code (Function1, Function2, Function3, Function4, Location, ProgramCode) "
                       "VALUES (?, ?, ?, ?, '', ?)",
                       -1, &insert, nullptr);
    std::mt19937 random(1999);
    for (int i = 1; i <= recordCount; ++i) {
        const std::string f1 = i == 90000 ? "Needle Function" : "Function " + std::to_string(i);
        const std::string f2 = i % 1000 == 0 ? "Marker" : "Group " + std::to_string(i % 97);
        std::string code = codeText(random, i);
        if (i == 90000)
            code.insert(code.size() / 2, "FindThisNeedle");
        sqlite3_bind_text(insert, 1, f1.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, f2.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, "Description of the snippet", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, "More words about it", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 5, code.c_str(), int(code.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(db));
            return 1;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}

// The database of the benchmarks that time something after the open, with
// the open's background structure check done: it reads the whole file and
// would otherwise run alongside the first timed rounds.
SnippetDatabase openChecked()
{
    SnippetDatabase database = SnippetDatabase::open(databasePath());
    database.integrityCheck().waitForResult();
    return database;
}

void Open(benchmark::State &state)
{
    for (auto _ : state) {
        SnippetDatabase database = SnippetDatabase::open(databasePath());
        RecordSet records(database);
        benchmark::DoNotOptimize(records.text(QStringLiteral("Function1")));
    }
}

// What the DataBase page waits for: the open's checks, the first record and
// the record count (its one scan of the table).
void OpenAndCount(benchmark::State &state)
{
    for (auto _ : state) {
        SnippetDatabase database = SnippetDatabase::open(databasePath());
        RecordSet records(database);
        benchmark::DoNotOptimize(records.text(QStringLiteral("Function1")));
        benchmark::DoNotOptimize(records.recordCount());
    }
}

// The background check to its end: what a write right after the open waits for.
void OpenAndFullCheck(benchmark::State &state)
{
    for (auto _ : state) {
        SnippetDatabase database = SnippetDatabase::open(databasePath());
        database.integrityCheck().waitForResult();
        benchmark::DoNotOptimize(database.integrityCheck().damage());
    }
}

void RecordCountFirst(benchmark::State &state)
{
    SnippetDatabase database = openChecked();
    for (auto _ : state) {
        RecordSet records(database); // a new record set counts afresh
        benchmark::DoNotOptimize(records.recordCount());
    }
}

void RecordCountCached(benchmark::State &state)
{
    SnippetDatabase database = openChecked();
    RecordSet records(database);
    records.recordCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(records.recordCount());
}

// One step and the fields a page shows.
void MoveNextAndRead(benchmark::State &state)
{
    SnippetDatabase database = openChecked();
    RecordSet records(database);
    for (auto _ : state) {
        records.moveNext();
        if (records.eof()) {
            records.moveFirst();
            continue;
        }
        benchmark::DoNotOptimize(records.text(QStringLiteral("Function1")));
        benchmark::DoNotOptimize(records.text(QStringLiteral("ProgramCode")));
    }
}

void MoveLast(benchmark::State &state)
{
    SnippetDatabase database = openChecked();
    RecordSet records(database);
    for (auto _ : state) {
        records.moveLast();
        records.moveFirst();
    }
}

void Find(benchmark::State &state, const QString &criteria, bool match)
{
    SnippetDatabase database = openChecked();
    RecordSet records(database);
    for (auto _ : state) {
        records.findFirst(criteria);
        if (records.noMatch() == match)
            state.SkipWithError(match ? "no match" : "unexpected match");
    }
}

void FindNextMarker(benchmark::State &state)
{
    SnippetDatabase database = openChecked();
    RecordSet records(database);
    const QString criteria = QStringLiteral("Function2 = 'marker'");
    records.findFirst(criteria);
    for (auto _ : state) {
        records.findNext(criteria);
        if (records.noMatch())
            records.findFirst(criteria);
    }
}

} // namespace

BENCHMARK(Open)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndCount)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndFullCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordCountFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordCountCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveNextAndRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveLast)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, Function1Equal, QStringLiteral("Function1 = 'needle function'"), true)->Unit(benchmark::kMillisecond);
// An unindexed = that only the last record meets: the whole table is read.
BENCHMARK_CAPTURE(Find, Function1EqualLast, QStringLiteral("Function1 = 'function 100000'"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Find, ProgramCodeLike, QStringLiteral("ProgramCode LIKE '*findthisneedle*'"), true)
    ->Unit(benchmark::kMillisecond);
// A LIKE no code meets: every record's code is read and searched.
BENCHMARK_CAPTURE(Find, ProgramCodeLikeNoMatch, QStringLiteral("ProgramCode LIKE '*nowhere to be found*'"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FindNextMarker)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--generate")
        return generate(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
