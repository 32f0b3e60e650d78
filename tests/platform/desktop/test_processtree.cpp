// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/processtree.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <unistd.h>

class TestProcessTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parentsAndDescendants();
};

void TestProcessTree::parentsAndDescendants()
{
    const qint64 self = QCoreApplication::applicationPid();
    QCOMPARE(ProcessTree::parentOf(self), qint64(getppid()));
    QVERIFY(ProcessTree::descendsFrom(self, self));
    QVERIFY(ProcessTree::descendsFrom(self, getppid()));

    // A program started by a shell that stays: the shell's child descends
    // from the shell, and from us.
    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 30 & echo $!; wait")});
    QVERIFY(shell.waitForReadyRead(10000));
    const qint64 grandchild = shell.readLine().trimmed().toLongLong();
    QVERIFY(grandchild > 0);
    QVERIFY(ProcessTree::descendsFrom(grandchild, shell.processId()));
    QVERIFY(ProcessTree::descendsFrom(grandchild, self));
    QVERIFY(!ProcessTree::descendsFrom(shell.processId(), grandchild));
    QVERIFY(!ProcessTree::descendsFrom(0, self));
    QCOMPARE(ProcessTree::parentOf(0), qint64(0));
    QProcess::execute(QStringLiteral("kill"), {QString::number(grandchild)});
    QVERIFY(shell.waitForFinished(10000));
    QTRY_COMPARE(ProcessTree::parentOf(grandchild), qint64(0)); // gone
}

QTEST_GUILESS_MAIN(TestProcessTree)
#include "test_processtree.moc"
