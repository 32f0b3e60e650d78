// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Reads and sets a control's value in the text form the settings store
// keeps: option buttons "True"/"False", check boxes "0"/"1", text boxes and
// combo boxes their text.
namespace SettingsForm {

QString value(const QWidget *control);
// Throws RuntimeError (type mismatch) when the text does not fit the control.
void setValue(QWidget *control, const QString &value);

} // namespace SettingsForm
