// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pages/recoverykeeper.h"

#include "core/logging.h"
#include "core/state/changetracker.h"
#include "platform/runtimeerror.h"

RecoveryKeeper::RecoveryKeeper(ChangeTracker &tracker, const QString &folder, DocumentSource source, QObject *parent)
    : QObject(parent)
    , m_tracker(tracker)
    , m_files(folder)
    , m_source(std::move(source))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    m_latest.setSingleShot(true);
    m_latest.setInterval(latestMs);
    connect(&m_pause, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&m_latest, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&m_tracker, &ChangeTracker::pageEdited, this, &RecoveryKeeper::onPageEdited);
}

void RecoveryKeeper::onPageEdited(int page)
{
    m_pending[std::size_t(page - 1)] = true;
    m_pause.start();
    if (!m_latest.isActive())
        m_latest.start();
}

void RecoveryKeeper::writeNow()
{
    m_pause.stop();
    m_latest.stop();
    for (int page = 1; page <= 6; ++page) {
        bool &pending = m_pending[std::size_t(page - 1)];
        if (!pending)
            continue;
        if (!m_tracker.pageModified(page)) {
            pending = false;
            continue;
        }
        const QTextDocument *document = m_source(page);
        if (!document)
            continue;
        try {
            m_files.write(page, *document);
            pending = false;
        } catch (const RuntimeError &error) {
            // Tried again at the next edit; the page itself is untouched.
            qCWarning(lcPages, "%s", qPrintable(error.description()));
        }
    }
}

void RecoveryKeeper::pageSaved(int page)
{
    m_pending[std::size_t(page - 1)] = false;
    m_files.remove(page);
}

void RecoveryKeeper::discardAll()
{
    m_pause.stop();
    m_latest.stop();
    m_pending.fill(false);
    for (int page : m_files.pages())
        m_files.remove(page);
}
