// SPDX-License-Identifier: GPL-3.0-or-later
// The Button Bar on a real X server: its buttons are clicked and a separate
// target program receives what they insert, byte for byte. Also "Close Other"
// against a real window.
#include "controls.h"
#include "core/insert/template.h"
#include "gui/bar/buttonbar.h"
#include "targetprocess.h"
#include "x11programrun.h"
#include "gui/main/eventcounterpanel.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/setuppage.h"
#include "gui/main/textpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString caption = QStringLiteral("Project1 - Microsoft Visual Basic [Design]");
}

class TestBarInsert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void buttonsInsertIntoTheTarget();
    void closeOtherClosesTheWindow();

private:
    QByteArray nextPaste();

    QTemporaryDir m_dir;
    qint64 m_read = 0;
    std::unique_ptr<TargetProcess> m_target;
    std::unique_ptr<X11ProgramRun> m_run;
    Program *m_program = nullptr;
};

void TestBarInsert::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    m_target = std::make_unique<TargetProcess>(caption);
    QVERIFY(m_target->waitUntilShown());

    m_run = std::make_unique<X11ProgramRun>(m_dir.filePath("Kodalin.ini"), m_dir.path());
    m_program = &m_run->program;
    QVERIFY(m_run->start());
    QTRY_VERIFY_WITH_TIMEOUT(m_run->desktop.findWindow(caption) != 0, 10000);
}

void TestBarInsert::cleanupTestCase()
{
    m_run.reset();
    m_target.reset();
}

QByteArray TestBarInsert::nextPaste()
{
    const QByteArray bytes = m_target->receivedFrom(m_read);
    m_read += bytes.size();
    return bytes;
}

void TestBarInsert::buttonsInsertIntoTheTarget()
{
    MainWindow *window = m_program->mainWindow();
    ButtonBar *bar = m_program->buttonBar();
    window->pageBox(1)->setPlainText(QStringLiteral("Sub Main()\nEnd Sub"));
    window->pageBox(3)->setPlainText(QStringLiteral("' Größe: 3 €"));
    window->eventCounter()->eventText()->setText(QStringLiteral("'Event "));
    window->eventCounter()->eventSwitch()->setChecked(true); // events on for page 1

    QTest::mouseClick(bar->pageButton(1), Qt::LeftButton);
    QTRY_COMPARE(m_target->receivedSize(), qint64(m_read + 28));
    QCOMPARE(nextPaste(), QByteArray("'Event 1\nSub Main()\nEnd Sub\n"));

    QTest::mouseClick(bar->pageButton(3), Qt::LeftButton);
    const QByteArray page3 = QStringLiteral("' Größe: 3 €").toUtf8();
    QTRY_COMPARE(m_target->receivedSize(), m_read + page3.size());
    QCOMPARE(nextPaste(), page3);

    QTest::mouseClick(bar->image(), Qt::LeftButton);
    const QByteArray templateText = Template::text().toUtf8();
    QTRY_COMPARE(m_target->receivedSize(), m_read + templateText.size());
    QCOMPARE(nextPaste(), templateText);
    QVERIFY(m_run->prompts.shown().isEmpty());
    QCOMPARE(window->eventCounter()->counter()->text(), QStringLiteral("1"));
}

void TestBarInsert::closeOtherClosesTheWindow()
{
    SetupPage *setup = m_program->mainWindow()->setupPageWidget();
    control<QLineEdit>(setup, "txtopenprog")->setText(caption);
    control<QPushButton>(setup, "Command2")->setEnabled(true);
    QTest::mouseClick(control<QPushButton>(setup, "Command2"), Qt::LeftButton);
    QVERIFY(m_target->process().waitForFinished(10000));
    QCOMPARE(m_target->process().exitStatus(), QProcess::NormalExit); // closed, not killed
    QVERIFY(m_run->prompts.shown().isEmpty());

    QTest::mouseClick(control<QPushButton>(setup, "Command2"), Qt::LeftButton);
    QCOMPARE(m_run->prompts.texts(), QStringList{caption + " is not open."});
}

QTEST_MAIN(TestBarInsert)
#include "test_barinsert.moc"
