// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A failure of an operation, carrying the number, source and description that
// the program's error reports show. Numbers follow the program's conventions
// (5: no such window / invalid call, 13: type mismatch, 75: path/file access,
// 3020: update without edit, ...).
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int number, QString description, QString source = QStringLiteral("Kodalin"))
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_description(std::move(description))
        , m_source(std::move(source))
    {
    }

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }

private:
    int m_number;
    QString m_description;
    QString m_source;
};

namespace ErrorNumber {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int PathFileAccess = 75;
constexpr int UpdateWithoutEdit = 3020;
}
