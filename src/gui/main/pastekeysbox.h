// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// Chooses the keys a program pastes on: one of the usual ones by name, or a
// key string of the user's own, checked when it is entered. A string that
// cannot be pressed is refused, the box goes back to the keys it had, and
// invalidKeys says why.
class PasteKeysBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PasteKeysBox(QWidget *parent = nullptr);

    QString keys() const;
    void setKeys(const QString &keys);

Q_SIGNALS:
    void invalidKeys(const QString &why);

private:
    void check();

    QString m_accepted;
};
