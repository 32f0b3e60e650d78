// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// Creates the program's controls with their names, captions and tooltips,
// so every window sets them the same way.
namespace WidgetFactory {

QLineEdit *lineEdit(QWidget *parent, const QString &name, const QString &toolTip = QString());
// A single-line box in which Enter moves on to the next control.
QLineEdit *entryBox(QWidget *parent, const QString &name, const QString &toolTip = QString());
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip = QString());
QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip = QString());
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip = QString());
QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip = QString());
QComboBox *comboBox(QWidget *parent, const QString &name, bool editable, const QString &toolTip = QString());
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QString &toolTip = QString());
// A caption-less button that only takes the keyboard focus when the program
// parks it there, so no text box keeps it: nothing to see, no Tab stop.
QPushButton *focusHolder(QWidget *parent, const QString &name);
// A small help icon that opens a help topic when clicked.
QToolButton *helpIcon(QWidget *parent, const QString &name, const QString &toolTip = QString());

// Tab and Shift+Tab go through the controls in this order.
void setTabOrder(const QList<QWidget *> &controls);

// Selects or deselects an option button the way the program's code does,
// including deselecting the only selected option of its group.
void setOption(QRadioButton *option, bool selected);

} // namespace WidgetFactory
