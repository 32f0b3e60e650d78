#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box, also shown as the splash screen at start-up (narrower and
// without its buttons).
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(const QString &versionText, QWidget *parent = nullptr);

    void makeSplash();

    QPushButton *okButton() const { return m_ok; }
    QPushButton *systemInfoButton() const { return m_sysInfo; }

private:
    QPushButton *m_ok;
    QPushButton *m_sysInfo;
};
