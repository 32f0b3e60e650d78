// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// A small help icon that opens a help topic when clicked.
QToolButton *helpIcon(QWidget *parent, const QString &name, const QString &toolTip = QString());

// Selects or deselects an option button the way the program's code does,
// including deselecting the only selected option of its group.
void setOption(QRadioButton *option, bool selected);

} // namespace WidgetFactory
