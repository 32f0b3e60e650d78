// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/settingsform.h"

#include "core/settings/valueconversion.h"
#include "gui/main/pastekeysbox.h"
#include "gui/main/widgetfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace SettingsForm {

QString value(const QWidget *control)
{
    if (const auto *option = qobject_cast<const QRadioButton *>(control))
        return ValueConversion::fromBoolean(option->isChecked());
    if (const auto *check = qobject_cast<const QCheckBox *>(control))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *keys = qobject_cast<const PasteKeysBox *>(control))
        return keys->keys();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    Q_ASSERT_X(false, "SettingsForm::value", qPrintable(control->objectName()));
    return QString();
}

void setValue(QWidget *control, const QString &value)
{
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        WidgetFactory::setOption(option, ValueConversion::toBoolean(value));
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        check->setChecked(ValueConversion::toInteger16(value) == 1);
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        box->setText(value);
    } else if (auto *keys = qobject_cast<PasteKeysBox *>(control)) {
        keys->setKeys(value);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentText(value);
    } else {
        Q_ASSERT_X(false, "SettingsForm::setValue", qPrintable(control->objectName()));
    }
}

} // namespace SettingsForm
