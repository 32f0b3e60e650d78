// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as the user sees them: a box may carry a check box, and
// its answer tells whether the user ticked it.
#include "gui/dialogs/messageboxprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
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
    void boxOfAWindowHoldsUpOnlyThatWindow();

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

// The start-up question belongs to the main window: the Button Bar, another
// window, takes clicks while it is open; the main window does not.
void TestMessageBoxPrompts::boxOfAWindowHoldsUpOnlyThatWindow()
{
    QWidget owner;
    auto *ownButton = new QPushButton(QStringLiteral("own"), &owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPushButton bar(QStringLiteral("bar"));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    int barClicks = 0;
    int ownClicks = 0;
    connect(&bar, &QPushButton::clicked, this, [&] { ++barClicks; });
    connect(ownButton, &QPushButton::clicked, this, [&] { ++ownClicks; });
    Qt::WindowModality modality = Qt::NonModal;
    whenShown([&](QMessageBox *box) {
        modality = box->windowModality();
        // Through the windows, as the window system delivers clicks.
        QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, bar.rect().center());
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, ownButton->geometry().center());
        box->button(QMessageBox::Yes)->click();
    });
    MessageBoxPrompts prompts;
    const Prompts::Reply reply = prompts.ask({Prompts::Icon::Question, Prompts::Buttons::YesNo, 1,
                                              QStringLiteral("Database Maintaince"), QStringLiteral("Which one?"),
                                              QString(), &owner});
    QCOMPARE(reply.answer, Prompts::Answer::Yes);
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(barClicks, 1);
    QCOMPARE(ownClicks, 0);
}

QTEST_MAIN(TestMessageBoxPrompts)
#include "test_messageboxprompts.moc"
