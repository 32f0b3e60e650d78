// SPDX-License-Identifier: GPL-3.0-or-later
// The search as you type over a large snippet database: builds the search
// index when the file has none (timed once), then times each query the way
// the quick find runs it at a keystroke. Usage:
//   bench_quickfind DATABASE RUNS NAME=TEXT ...
// For each query it prints two lines that quickfind.py collects:
//   RESULT database/quickfind <NAME> kodalin-first-results median_ms=.. min_ms=.. max_ms=.. runs=.. hits=..
//   RESULT database/quickfind <NAME> kodalin-keystroke ...
// "first results" is the list the quick find shows (the first 100 records
// with their excerpts); "keystroke" adds the count of all matches (capped at
// 1000), the quick find's whole work for a keystroke.
#include "core/database/searchexcerpt.h"
#include "core/database/searchquery.h"
#include "core/database/snippetfinder.h"
#include "platform/database/integritycheck.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetindex.h"
#include "platform/database/snippetindexkeeper.h"
#include "platform/database/snippetsearch.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// As the quick find asks (QuickFind::listLimit, countCap, searchBudgetMs).
constexpr int listLimit = 100;
constexpr int countCap = 1000;
constexpr int budgetMs = 250;

void report(const QString &name, const char *what, std::vector<double> ms, int hits, bool atLeast)
{
    std::sort(ms.begin(), ms.end());
    std::printf("RESULT database/quickfind %s %s median_ms=%.3f min_ms=%.3f max_ms=%.3f runs=%zu hits=%d%s\n",
                qPrintable(name), what, ms[ms.size() / 2], ms.front(), ms.back(), ms.size(), hits,
                atLeast ? "+" : "");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_quickfind DATABASE RUNS NAME=TEXT ...\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = std::max(1, atoi(argv[2]));
    try {
        SnippetDatabase database = SnippetDatabase::open(path);
        database.integrityCheck().waitForResult();
        const qint64 sizeBefore = QFileInfo(path).size();
        QElapsedTimer clock;
        clock.start();
        {
            SnippetIndexKeeper::Timing now;
            now.startDelay = std::chrono::milliseconds(0);
            SnippetIndexKeeper keeper(database, now);
            if (!keeper.waitUntilUpToDate(std::chrono::hours(1))) {
                std::fprintf(stderr, "the search index could not be built\n");
                return 1;
            }
        }
        std::printf("INDEX build_s=%.1f file_mb_before=%.1f file_mb_after=%.1f\n", clock.elapsed() / 1000.0,
                    sizeBefore / 1e6, QFileInfo(path).size() / 1e6);

        for (int i = 3; i < argc; ++i) {
            const QString argument = QString::fromLocal8Bit(argv[i]);
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            const QString name = argument.left(equals);
            const SearchQuery query(argument.mid(equals + 1));
            if (SnippetSearch(database).method(query.needle()) != SnippetSearch::Method::Index)
                std::fprintf(stderr, "%s: not searched through the index\n", qPrintable(name));
            std::vector<double> first;
            std::vector<double> keystroke;
            SnippetFinder::Result result;
            for (int run = 0; run <= runs; ++run) { // the first run warms up
                clock.restart();
                const SnippetSearch::Found rows =
                    SnippetSearch(database).find(query.needle(), listLimit, QDeadlineTimer(budgetMs));
                for (const SnippetSearch::Match &match : rows.matches)
                    (void)SearchExcerpt::make(match.fields, query);
                const double firstMs = clock.nsecsElapsed() / 1e6;
                clock.restart();
                result = SnippetFinder::find(database, query, listLimit, countCap, QDeadlineTimer(budgetMs));
                const double keystrokeMs = clock.nsecsElapsed() / 1e6;
                if (run > 0) {
                    first.push_back(firstMs);
                    keystroke.push_back(keystrokeMs);
                }
                if (!rows.complete || !result.complete)
                    std::fprintf(stderr, "%s: the search was cut short by its deadline\n", qPrintable(name));
            }
            report(name, "kodalin-first-results", first, int(result.rows.size()), false);
            report(name, "kodalin-keystroke", keystroke, result.count, result.countAtLeast);
        }
    } catch (const RuntimeError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
