// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct AppState;
struct InsertTarget;
class ChangeTracker;
class Clock;
class Desktop;
class Dialogs;
class ErrorReporter;
class PageStore;
class EventSwitches;
class Prompts;
class Saver;
class SettingsStore;
class SettingsValues;
class ShellOpener;
class Terminator;

// What the windows need of the program: its state, the settings in memory,
// change tracking, the pages and the seams to the user and the clock.
struct Services
{
    AppState &state;
    SettingsValues &settings;
    ChangeTracker &tracker;
    Prompts &prompts;
    Dialogs &dialogs;
    const Clock &clock;
    const ErrorReporter &errors;
    InsertTarget &target;
    Saver &saver;
    EventSwitches &switches;
    Desktop &desktop;
    ShellOpener &shell;
    SettingsStore &store;
    Terminator &terminator;
    PageStore &pages;
};
