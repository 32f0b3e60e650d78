// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/singleinstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondCopyIsRefused();
    void lockOfACrashedCopyIsTakenOver();
};

void TestSingleInstance::secondCopyIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kodalin.lock");
    SingleInstance first(path);
    QVERIFY(first.acquire());
    SingleInstance second(path);
    QVERIFY(!second.acquire());
    first.release();
    QVERIFY(second.acquire());
}

void TestSingleInstance::lockOfACrashedCopyIsTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kodalin.lock");
    // A lock file as QLockFile writes it, owned by a process that is gone.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("2147483000\nkodalin\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance instance(path);
    QVERIFY(instance.acquire());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
