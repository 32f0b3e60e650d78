// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as the user sees them: a box may carry a check box, and
// its answer tells whether the user ticked it.
#include "gui/dialogs/messageboxprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

class TestMessageBoxPrompts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checkBoxIsAnswered_data();
    void checkBoxIsAnswered();
    void boxWithoutCheckBox();

private:
    // Runs `answer` on the box once it is shown.
    void whenShown(std::function<void(QMessageBox *)> answer);
};

void TestMessageBoxPrompts::whenShown(std::function<void(QMessageBox *)> answer)
{
    QTimer::singleShot(0, this, [answer = std::move(answer)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(box);
    });
}

void TestMessageBoxPrompts::checkBoxIsAnswered_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::newRow("ticked, Yes") << true << QMessageBox::Yes << Prompts::Answer::Yes;
    QTest::newRow("ticked, No") << true << QMessageBox::No << Prompts::Answer::No;
    QTest::newRow("left alone") << false << QMessageBox::Yes << Prompts::Answer::Yes;
}

void TestMessageBoxPrompts::checkBoxIsAnswered()
{
    QFETCH(bool, tick);
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(Prompts::Answer, answer);
    QString shownText;
    whenShown([&](QMessageBox *box) {
        QCheckBox *checkBox = box->checkBox();
        QVERIFY(checkBox);
        shownText = checkBox->text();
        QVERIFY(!checkBox->isChecked());
        if (tick)
            QTest::mouseClick(checkBox, Qt::LeftButton);
        box->button(button)->click();
    });
    MessageBoxPrompts prompts;
    const Prompts::Reply reply = prompts.ask({Prompts::Icon::Question, Prompts::Buttons::YesNo, 1,
                                              QStringLiteral("Database Maintaince"), QStringLiteral("Which one?"),
                                              QStringLiteral("Do not ask again")});
    QCOMPARE(shownText, QStringLiteral("Do not ask again"));
    QCOMPARE(reply.answer, answer);
    QCOMPARE(reply.checkBoxTicked, tick);
}

void TestMessageBoxPrompts::boxWithoutCheckBox()
{
    bool hadCheckBox = true;
    whenShown([&](QMessageBox *box) {
        hadCheckBox = box->checkBox() != nullptr;
        box->button(QMessageBox::Cancel)->click();
    });
    MessageBoxPrompts prompts;
    const Prompts::Reply reply = prompts.ask(
        {Prompts::Icon::None, Prompts::Buttons::OkCancel, 1, QStringLiteral("Title"), QStringLiteral("Text")});
    QVERIFY(!hadCheckBox);
    QCOMPARE(reply.answer, Prompts::Answer::Cancel);
    QVERIFY(!reply.checkBoxTicked);
}

QTEST_MAIN(TestMessageBoxPrompts)
#include "test_messageboxprompts.moc"
