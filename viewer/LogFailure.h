#pragma once

#include <QString>

#include <exception>

// Why a log file cannot be opened or listed, told to the user in one
// translated sentence; the library's own text goes to the diagnostics only.
struct LogFailure
{
    enum class Reason {
        Missing,       // no file at that path
        Folder,        // a folder, not a file
        NotArchive,    // no readable archive: not a log, or damaged
        MissingEntry,  // an entry of a log is not there (`entry`)
        EmptyMetadata, // the description entry holds nothing
        NotALog,       // the description is too large or nested too deep for a log's
        Damaged,       // a JSON text does not parse
        WrongContents, // a value missing, of the wrong type or out of range
        Unknown,
    };

    Reason reason = Reason::Unknown;
    QString entry;  // the entry concerned, for MissingEntry
    QString detail; // what the library said, for the diagnostics
};

// The failure an exception of a log reader (the zip layer, the JSON library,
// LogFileError) stands for.
LogFailure logFailureOf(const std::exception &error);

// The failure of a path that is no file, or none when it is one.
bool logPathFailure(const QString &path, LogFailure &failure);

// The sentence the user reads, in the current language.
QString logFailureText(const LogFailure &failure);
