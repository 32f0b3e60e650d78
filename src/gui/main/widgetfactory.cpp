// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/widgetfactory.h"

#include "gui/main/enterastab.h"
#include "gui/main/themeicons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace WidgetFactory {

namespace {
template <typename W>
W *named(W *widget, const QString &name, const QString &toolTip)
{
    widget->setObjectName(name);
    if (!toolTip.isEmpty())
        widget->setToolTip(toolTip);
    return widget;
}
}

QLineEdit *lineEdit(QWidget *parent, const QString &name, const QString &toolTip)
{
    return named(new QLineEdit(parent), name, toolTip);
}

QLineEdit *entryBox(QWidget *parent, const QString &name, const QString &toolTip)
{
    auto *box = lineEdit(parent, name, toolTip);
    EnterAsTab::install(box);
    return box;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip)
{
    return named(new QPushButton(caption, parent), name, toolTip);
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip)
{
    return named(new QRadioButton(caption, parent), name, toolTip);
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip)
{
    return named(new QCheckBox(caption, parent), name, toolTip);
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip)
{
    return named(new QLabel(caption, parent), name, toolTip);
}

QComboBox *comboBox(QWidget *parent, const QString &name, bool editable, const QString &toolTip)
{
    auto *box = named(new QComboBox(parent), name, toolTip);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip)
{
    return named(new QGroupBox(caption, parent), name, toolTip);
}

QPushButton *focusHolder(QWidget *parent, const QString &name)
{
    auto *holder = button(parent, name, QString());
    holder->setFlat(true);
    holder->setFocusPolicy(Qt::NoFocus);
    holder->setAccessibleName(QCoreApplication::translate("WidgetFactory", "Focus holder"));
    // Drawn as nothing at all, neither frame nor focus mark.
    holder->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return holder;
}

QToolButton *helpIcon(QWidget *parent, const QString &name, const QString &toolTip)
{
    auto *icon = named(new QToolButton(parent), name, toolTip);
    icon->setAccessibleName(toolTip.isEmpty() ? QCoreApplication::translate("WidgetFactory", "Help") : toolTip);
    icon->setIcon(ThemeIcons::icon(QStringLiteral("help-contents")));
    icon->setAutoRaise(true);
    return icon;
}

void setTabOrder(const QList<QWidget *> &controls)
{
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

void setOption(QRadioButton *option, bool selected)
{
    if (option->isChecked() == selected)
        return;
    if (selected) {
        option->setChecked(true);
        return;
    }
    // An exclusive group refuses to lose its last selection.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace WidgetFactory
