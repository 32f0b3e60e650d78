// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/barinsertions.h"

#include "core/state/appstate.h"
#include "core/insert/eventlines.h"
#include "core/insert/eventswitches.h"
#include "core/insert/insertionengine.h"
#include "platform/runtimeerror.h"

BarInsertions::BarInsertions(InsertionEngine &engine, AppState &state, const EventSwitches &switches, Sources sources,
                             QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_state(state)
    , m_switches(switches)
    , m_sources(std::move(sources))
{
}

bool BarInsertions::insertPage(int page)
{
    return insertPageWith(page, nullptr);
}

bool BarInsertions::insertPageInto(int page, const InsertTarget &target)
{
    return insertPageWith(page, &target);
}

bool BarInsertions::insertPageWith(int page, const InsertTarget *target)
{
    if (page == 1 && m_switches.isOn(1))
        return eventTabOneOn(target);
    if (page == 2 && m_switches.isOn(2))
        return eventTabTwoOn(target);
    return insert(m_sources.pageText(page), target);
}

bool BarInsertions::insert(const QString &text, const InsertTarget *target)
{
    return target ? m_engine.autoInsertText(text, InsertionEngine::ReportStyle::Bar, *target)
                  : m_engine.autoInsertText(text, InsertionEngine::ReportStyle::Bar);
}

bool BarInsertions::insertTemplate(const QString &templateText)
{
    return m_engine.autoInsertText(templateText, InsertionEngine::ReportStyle::Bar);
}

bool BarInsertions::eventTabOneOn(const InsertTarget *target)
{
    try {
        // The number is used up even when the insertion fails later.
        m_state.eventCount = EventLines::advance(m_state.eventCount);
    } catch (const RuntimeError &) {
        return false; // at the counter's end the insertion ends quietly
    }
    Q_EMIT counterChanged(m_state.eventCount);
    const EventTexts texts = m_sources.eventTexts();
    return insert(EventLines::pageOne(texts.event, m_state.eventCount, m_sources.pageText(1)), target);
}

bool BarInsertions::eventTabTwoOn(const InsertTarget *target)
{
    const EventTexts texts = m_sources.eventTexts();
    return insert(EventLines::pageTwo(texts.lineOne, texts.lineTwo, texts.lineAuto, m_state.eventCount, texts.trailer,
                                      m_sources.pageText(2)),
                  target);
}
