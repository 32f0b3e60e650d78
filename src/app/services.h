#pragma once

struct AppState;
class ChangeTracker;
class Clock;
class Dialogs;
class ErrorReporter;
class Prompts;
class SettingsValues;

// What the windows need of the program: its state, the settings in memory,
// change tracking and the seams to the user and the clock.
struct Services
{
    AppState &state;
    SettingsValues &settings;
    ChangeTracker &tracker;
    Prompts &prompts;
    Dialogs &dialogs;
    const Clock &clock;
    const ErrorReporter &errors;
};
