#include "LogFailure.h"

#include "LogMetadata.h"
#include "ZipArchive.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QFileInfo>

#include <new>

LogFailure logFailureOf(const std::exception &error)
{
    LogFailure failure;
    failure.detail = QString::fromLocal8Bit(error.what());
    if (const auto *log = dynamic_cast<const LogFileError *>(&error)) {
        failure.entry = QString::fromStdString(log->entry());
        switch (log->reason()) {
        case LogFileError::Reason::MissingEntry:
            failure.reason = LogFailure::Reason::MissingEntry;
            break;
        case LogFileError::Reason::EmptyMetadata:
            failure.reason = LogFailure::Reason::EmptyMetadata;
            break;
        case LogFileError::Reason::Refused:
            failure.reason = LogFailure::Reason::NotALog;
            break;
        case LogFileError::Reason::WrongType:
        case LogFileError::Reason::OutOfRange:
            failure.reason = LogFailure::Reason::WrongContents;
            break;
        }
    } else if (dynamic_cast<const Zippy::ZipRuntimeError *>(&error)
               || dynamic_cast<const Zippy::ZipLogicError *>(&error)) {
        failure.reason = LogFailure::Reason::NotArchive;
    } else if (dynamic_cast<const nlohmann::json::parse_error *>(&error)) {
        failure.reason = LogFailure::Reason::Damaged;
    } else if (dynamic_cast<const nlohmann::json::exception *>(&error)) {
        failure.reason = LogFailure::Reason::WrongContents;
    } else if (dynamic_cast<const std::bad_alloc *>(&error)) {
        failure.reason = LogFailure::Reason::NotALog;
    }
    return failure;
}

bool logPathFailure(const QString &path, LogFailure &failure)
{
    const QFileInfo info(path);
    if (info.isFile())
        return false;
    failure = LogFailure();
    failure.reason = info.isDir() ? LogFailure::Reason::Folder : LogFailure::Reason::Missing;
    return true;
}

QString logFailureText(const LogFailure &failure)
{
    // The texts are marked where they stand, translated here.
    const auto translated = [](const char *text) { return QCoreApplication::translate("LogFailure", text); };
    switch (failure.reason) {
    case LogFailure::Reason::Missing:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The file does not exist."));
    case LogFailure::Reason::Folder:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "This is a folder, not a log file."));
    case LogFailure::Reason::NotArchive:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The file is not a log file, or it is damaged."));
    case LogFailure::Reason::MissingEntry:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The file holds no %1, which every log file has."))
            .arg(failure.entry);
    case LogFailure::Reason::EmptyMetadata:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The description of the race in the file is empty."));
    case LogFailure::Reason::NotALog:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The file holds more than a log file can: it is not a log."));
    case LogFailure::Reason::Damaged:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The file is damaged: part of the log cannot be read."));
    case LogFailure::Reason::WrongContents:
        return translated(QT_TRANSLATE_NOOP("LogFailure", "The log holds values of a kind this program does not know."));
    case LogFailure::Reason::Unknown:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("LogFailure", "Unknown error."));
}
