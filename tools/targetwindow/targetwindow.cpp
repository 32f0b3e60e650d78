// SPDX-License-Identifier: GPL-3.0-or-later
#include "targetwindow.h"

#include "guardededit.h"

#include <QAction>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

TargetWindow::TargetWindow(const QString &caption, const QString &outPath, bool readOnly, bool replace)
    : m_edit(new GuardedEdit(this))
    , m_out(outPath)
{
    setObjectName(QStringLiteral("targetWindow"));
    setWindowTitle(caption);
    m_edit->setObjectName(QStringLiteral("targetEdit"));
    m_edit->setReadOnly(readOnly);
    m_edit->setReplacing(replace);
    setCentralWidget(m_edit);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction *paste = edit->addAction(QStringLiteral("&Paste"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    paste->setEnabled(!readOnly);
    connect(paste, &QAction::triggered, m_edit, &QPlainTextEdit::paste);
    connect(m_edit, &GuardedEdit::received, this, [] {
        std::printf("received\n");
        std::fflush(stdout);
    });
    connect(m_edit, &GuardedEdit::pasted, this, &TargetWindow::record);

    if (!outPath.isEmpty() && !m_out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::fprintf(stderr, "targetwindow: cannot write %s\n", qPrintable(outPath));
    resize(480, 320);
}

void TargetWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_edit->setFocus();
    if (!m_announced) {
        m_announced = true;
        QTimer::singleShot(0, this, [this] {
            std::printf("ready 0x%llx\n", static_cast<unsigned long long>(winId()));
            std::fflush(stdout);
        });
    }
}

void TargetWindow::record(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (m_out.isOpen()) {
        m_out.write(bytes);
        m_out.flush();
    }
    std::printf("pasted %lld\n", static_cast<long long>(bytes.size()));
    std::fflush(stdout);
}
