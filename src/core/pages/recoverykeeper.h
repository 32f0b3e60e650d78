// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pages/pagerecovery.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

class ChangeTracker;
class QTextDocument;

// Keeps the recovery copies in step with the unsaved page edits: a page's
// copy is written once the typing has paused for a moment, and at the
// latest a few seconds after its first unsaved edit, so a crash loses at
// most those seconds.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    // The document of page 1..6, or nullptr when the pages are not loaded.
    using DocumentSource = std::function<const QTextDocument *(int page)>;

    static constexpr int pauseMs = 1000;
    static constexpr int latestMs = 2500;

    RecoveryKeeper(ChangeTracker &tracker, const QString &folder, DocumentSource source, QObject *parent = nullptr);

    const PageRecovery &files() const { return m_files; }
    // Writes the copies of every page edited since its last copy, now.
    void writeNow();
    // The page was written to its file: its copy is no longer needed.
    void pageSaved(int page);
    // The user dropped the unsaved edits.
    void discardAll();

private:
    void onPageEdited(int page);

    ChangeTracker &m_tracker;
    PageRecovery m_files;
    DocumentSource m_source;
    std::array<bool, 6> m_pending{};
    QTimer m_pause;
    QTimer m_latest;
};
