// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasepagefixture.h"

#include "core/state/twips.h"

#include <QVBoxLayout>

void DatabasePageFixture::setUpPage()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = AppState();
    m_state.startDir = m_dir->path();
    m_settings = SettingsValues();
    m_prompts = ScriptedPrompts();
    m_dialogs = ScriptedDialogs();
    m_shell = RecordingShell();
    m_errors = std::make_unique<ErrorReporter>(m_prompts, m_state);
    m_opener = std::make_unique<ShellOpener>(m_shell, m_prompts);
    // The main window's size, so that the find panel's layout is the real one.
    m_window = std::make_unique<QWidget>();
    m_page = new DatabasePage(m_window.get());
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    m_window->resize(Twips::toPixels(9100), Twips::toPixels(6600));
    m_db = std::make_unique<DatabaseController>(
        m_page, DatabaseController::Seams{m_state, m_settings, m_prompts, m_dialogs, *m_errors, *m_opener},
        DatabaseController::defaultPath(m_dir->path()));
}

void DatabasePageFixture::tearDownPage()
{
    m_db.reset();
    m_window.reset();
    m_page = nullptr;
}

QString DatabasePageFixture::createDatabase(const QString &name, const QList<DatabaseFixture::Row> &rows)
{
    const QString path = m_dir->filePath(name);
    DatabaseFixture::createSnippetFile(path, rows);
    return path;
}
