// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/help/sysinfolauncher.h"

#include <QDialog>

#include <memory>

class CreditsScroller;
class Prompts;
class QLabel;
class QPushButton;

// The About box (frmAbout), also shown as the splash screen at start-up.
// The full box is 9780 twips wide: the program's identity on the left, the
// scrolling acknowledgements and the buttons on the right. The splash is
// 5775 twips wide, which shows the left part only, and has no buttons.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr int fullWidthTwips = 9780;
    static constexpr int splashWidthTwips = 5775;

    // Message boxes go through the program's own message box prompts.
    explicit AboutBox(const QString &versionText, QWidget *parent = nullptr);
    // Message boxes go through the given prompts, which must outlive the box.
    AboutBox(const QString &versionText, Prompts &prompts, QWidget *parent = nullptr);
    ~AboutBox() override;

    // Start-up's splash: a frameless splash window 5775 twips wide, without
    // buttons, that a click dismisses.
    void makeSplash();
    bool isSplash() const { return m_splash; }

    // Help menu "&About Kodalin": 9780 twips wide, acknowledgements rolling,
    // "&System Info..." enabled. execFromMenu() then shows the box modally.
    void prepareForMenu();
    int execFromMenu();

    // Fills the acknowledgements and starts their scrolling.
    void RollCredits();
    // Starts the first installed system-information program, or tells the
    // user that there is none.
    void StartSysInfo();

    void setSysInfoLauncher(const SysInfoLauncher &launcher) { m_sysInfo = launcher; }

    // The texts of the box, composed once for the whole program.
    static QString descriptionText();
    static QString disclaimerText();
    static QString creditsText();
    static QString unavailableText() { return tr("System Information Is Unavailable At This Time"); }

    QPushButton *okButton() const { return m_ok; }
    QPushButton *systemInfoButton() const { return m_sysInfoButton; }
    CreditsScroller *credits() const { return m_credits; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build(const QString &versionText);

    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts &m_prompts;
    SysInfoLauncher m_sysInfo;
    QWidget *m_identity = nullptr;
    QWidget *m_side = nullptr;
    CreditsScroller *m_credits = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_sysInfoButton = nullptr;
    bool m_splash = false;
};
