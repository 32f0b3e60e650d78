// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

struct AppState;
struct InsertTarget;
class EventSwitches;
class InsertionEngine;

// What the Button Bar's buttons insert: a page, with event lines above
// pages 1 and 2 while their switches are on, or the template.
class BarInsertions : public QObject
{
    Q_OBJECT
public:
    struct EventTexts
    {
        QString event;    // page 1's event text
        QString lineOne;  // page 2's lines
        QString lineTwo;
        QString lineAuto;
        QString trailer;
    };
    struct Sources
    {
        std::function<QString(int page)> pageText; // plain text of page 1..6
        std::function<EventTexts()> eventTexts;    // read at the moment of insertion
    };

    BarInsertions(InsertionEngine &engine, AppState &state, const EventSwitches &switches, Sources sources,
                  QObject *parent = nullptr);

    // A click on the bar's button for page 1..6. True when inserted.
    bool insertPage(int page);
    // The same into another target than the chosen one (the picker's).
    bool insertPageInto(int page, const InsertTarget &target);
    bool insertTemplate(const QString &templateText);

Q_SIGNALS:
    // The event counter moved on (page 1 with events).
    void counterChanged(qint32 counter);

private:
    // `target` null: the chosen target.
    bool insertPageWith(int page, const InsertTarget *target);
    bool insert(const QString &text, const InsertTarget *target);
    bool eventTabOneOn(const InsertTarget *target);
    bool eventTabTwoOn(const InsertTarget *target);

    InsertionEngine &m_engine;
    AppState &m_state;
    const EventSwitches &m_switches;
    Sources m_sources;
};
