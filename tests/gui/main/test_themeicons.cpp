// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's and menus' icons: the desktop theme's by their standard
// names where it has them, the program's own otherwise, each the symbol of
// its command.
#include "gui/main/mainmenus.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/themeicons.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An icon theme of the test's own that has only some of the icons.
void makeTheme(const QString &folder, const QStringList &names)
{
    QDir dir(folder);
    dir.mkpath("partial/24x24/actions");
    QFile index(dir.filePath("partial/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=partial\nDirectories=24x24/actions\n\n"
                "[24x24/actions]\nSize=24\nContext=Actions\nType=Fixed\n");
    index.close();
    for (const QString &name : names) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(dir.filePath("partial/24x24/actions/" + name + ".png")));
    }
}
} // namespace

class TestThemeIcons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toolbar_data();
    void toolbar();
    void menusHaveIcons();
};

void TestThemeIcons::toolbar_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("standardName");
    const std::pair<const char *, const char *> buttons[] = {
        {"Misc201", "window-close"}, {"Wrench", "preferences-system"}, {"Note12", "document-save"},
        {"SaveAll", "document-save-all"}, {"Undo", "edit-undo"}, {"SelAll", "edit-select-all"},
        {"Copy", "edit-copy"}, {"Cut", "edit-cut"}, {"Paste", "edit-paste"}, {"Print", "document-print"},
        {"Help", "help-contents"}, {"Cancel", "document-revert"}, {"Find", "edit-find"}, {"AddNew", "list-add"},
        {"Delete", "edit-delete"}, {"Save", "document-save"}, {"First", "go-first"}, {"Pre", "go-previous"},
        {"Next", "go-next"}, {"Last", "go-last"}};
    for (const auto &[key, name] : buttons)
        QTest::newRow(key) << key << name;
}

void TestThemeIcons::toolbar()
{
    QFETCH(QString, key);
    QFETCH(QString, standardName);
    // Every command has its own symbol in the program's set.
    const QIcon own = ThemeIcons::fallback(standardName);
    QVERIFY(!own.isNull());
    QVERIFY(own.availableSizes().contains(QSize(24, 24)));

    // A desktop without an icon theme: the program's own icon.
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("none"));
    {
        MainToolbar toolbar;
        QCOMPARE(picture(toolbar.buttonByKey(key)->icon()), picture(own));
    }

    // A theme that has Cut and Copy: those from the theme, the rest the
    // program's own.
    makeTheme(themes.path(), {"edit-cut", "edit-copy"});
    QIcon::setThemeName(QStringLiteral("partial"));
    MainToolbar toolbar;
    const QIcon shown = toolbar.buttonByKey(key)->icon();
    if (standardName == "edit-cut" || standardName == "edit-copy") {
        QCOMPARE(shown.name(), standardName);
        QCOMPARE(picture(shown).pixelColor(12, 12), QColor(Qt::magenta));
    } else {
        QCOMPARE(picture(shown), picture(own));
    }
}

void TestThemeIcons::menusHaveIcons()
{
    QTemporaryDir themes;
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("none"));
    QMainWindow window;
    MainMenus menus(window.menuBar(), &window);
    for (const char *name : {"mnusavetabs", "mnufilesave", "mnuSaveBoth", "mnufileprint", "mnueditundo", "mnueditcut",
                             "mnueditcopy", "mnueditpaste", "mnueditselall", "mnuDataFind", "mnucontents",
                             "mnuabout", "mnupopcut", "mnupopcopy"})
        QVERIFY2(!menus.action(QString::fromLatin1(name))->icon().isNull(), name);
    // Cut and copy are told apart.
    QVERIFY(picture(menus.action("mnueditcut")->icon()) != picture(menus.action("mnueditcopy")->icon()));
    QCOMPARE(picture(menus.action("mnueditcut")->icon()), picture(ThemeIcons::fallback("edit-cut")));
}

QTEST_MAIN(TestThemeIcons)
#include "test_themeicons.moc"
