// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settingsvalues.h"
#include "core/state/appstate.h"
#include "core/state/errorreporter.h"
#include "core/state/shellopener.h"
#include "databasefixture.h"
#include "gui/database/databasecontroller.h"
#include "gui/database/databasepage.h"
#include "recordingshell.h"
#include "scripteddialogs.h"
#include "scriptedprompts.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// The DataBase page in a window of its own, driven by its controller, with
// every seam answered by the test and a fresh folder for the database files.
// A test class derives from it, calls setUpPage() in init() and
// tearDownPage() in cleanup() after dropping what it built on the page.
class DatabasePageFixture
{
protected:
    // The controller's default database is kodalin.mdb in the folder; it is
    // not opened here, so a test makes the file first.
    void setUpPage();
    void tearDownPage();
    // A database file in the folder, made with SQLite alone; its path.
    QString createDatabase(const QString &name, const QList<DatabaseFixture::Row> &rows);

    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_state;
    SettingsValues m_settings;
    ScriptedPrompts m_prompts;
    ScriptedDialogs m_dialogs;
    RecordingShell m_shell;
    std::unique_ptr<ErrorReporter> m_errors;
    std::unique_ptr<ShellOpener> m_opener;
    std::unique_ptr<QWidget> m_window;
    DatabasePage *m_page = nullptr;
    std::unique_ptr<DatabaseController> m_db;
};
