// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Error numbers raised by the database engine layer (RuntimeError::number()).
// They are the numbers the Jet engine used for the same situations, so error
// reports and the callers' special cases (e.g. ignoring 3020 on save) read the
// same as they always did.
namespace DatabaseError {
constexpr int EngineFailure = 3000;        // any other SQLite failure; the description has SQLite's text
constexpr int UpdateWithoutEdit = 3020;    // "Update or CancelUpdate without AddNew or Edit."
constexpr int NoCurrentRecord = 3021;      // "No current record." (BOF/EOF, empty set)
constexpr int FileNotFound = 3024;         // "Could not find file '...'."
constexpr int DiskFull = 3026;             // "Not enough space on disk."
constexpr int ReadOnly = 3027;             // "Cannot update. Database or object is read-only."
constexpr int DiskError = 3043;            // "Disk or network error."
constexpr int PathNotFound = 3044;         // "'...' isn't a valid path." (folder missing)
constexpr int CannotOpen = 3049;           // damaged or truncated SQLite file
constexpr int NoPermission = 3051;         // cannot read (or write) the file
constexpr int InvalidFileName = 3055;      // a folder or an unusable name was given
constexpr int FieldNotInCriteria = 3070;   // criteria names an unknown field
constexpr int CriteriaSyntax = 3077;       // malformed criteria (Jet raised 3077 from the Find methods)
constexpr int TableNotFound = 3078;        // no table "Code", or it lacks one of the six fields
constexpr int BadBookmark = 3159;          // "Not a valid bookmark."
constexpr int RecordIsDeleted = 3167;      // "Record is deleted."
constexpr int DatabaseExists = 3204;       // "Database already exists." (create)
constexpr int Locked = 3218;               // "Could not update; currently locked."
constexpr int FieldNotFound = 3265;        // "Item not found in this collection." (unknown field name)
constexpr int UnrecognizedFormat = 3343;   // not an SQLite file (a Jet/Access file included)
constexpr int CriteriaTypeMismatch = 3464; // "Data type mismatch in criteria expression."
}
