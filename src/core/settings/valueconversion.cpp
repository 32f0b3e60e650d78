// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/valueconversion.h"

#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace ValueConversion {

namespace {
RuntimeError typeMismatch()
{
    return RuntimeError(ErrorNumber::TypeMismatch, QCoreApplication::translate("RuntimeError", "Type mismatch"));
}

std::optional<double> toNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

bool toBoolean(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = toNumber(t))
        return *number != 0.0;
    throw typeMismatch();
}

QString fromBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

qint16 toInteger16(const QString &text)
{
    const auto number = toNumber(text);
    if (!number)
        throw typeMismatch();
    const double rounded = std::nearbyint(*number); // the default rounding mode rounds halves to even
    if (rounded < -32768.0 || rounded > 32767.0)
        throw RuntimeError(ErrorNumber::Overflow, QCoreApplication::translate("RuntimeError", "Overflow"));
    return qint16(rounded);
}

QString fromDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

std::optional<QDate> toDate(const QString &text, const QDate &today)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QDate date = QDate::fromString(t, Qt::ISODate);
    if (date.isValid())
        return date;

    const auto fixCentury = [&today](QDate d, const QString &format) {
        if (!d.isValid() || format.contains(QLatin1String("yyyy")))
            return d;
        // Qt reads "yy" as 19yy; take the century that puts the date nearest to today.
        const QDate later = d.addYears(100);
        return std::abs(later.daysTo(today)) < std::abs(d.daysTo(today)) ? later : d;
    };

    const QLocale locale;
    const QStringList formats = {locale.dateFormat(QLocale::ShortFormat), QStringLiteral("MM/dd/yyyy"),
                                 QStringLiteral("M/d/yyyy"), QStringLiteral("M/d/yy")};
    for (const QString &format : formats) {
        date = fixCentury(locale.toDate(t, format), format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

} // namespace ValueConversion
