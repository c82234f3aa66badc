/*
 * Locates the settings file language.ini and the translation files relative to the program's
 * folder. locate decides once whether settings belong in the user's configuration folder. value
 * and setValue take that decision from a Files value, or make it afresh through files on each
 * call. Reads prefer the user file and fall back to the file beside the program; writes go to only
 * one of the two.
 */
#include "appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifndef OCULORA_TRANSLATIONS_FROM_BIN
// The installed translations folder, relative to the program's folder; a build can set its own.
#define OCULORA_TRANSLATIONS_FROM_BIN "../share/OculoraIridologySuitQ/translations"
#endif

namespace AppSettings {

namespace {

const QLatin1String fileName("/language.ini");

QString installedTranslations(const QString &programDir)
{
    // cleanPath removes the "..": a program in /opt/x/bin gives /opt/x/share/… .
    return QDir::cleanPath(programDir + QLatin1Char('/') + QLatin1String(OCULORA_TRANSLATIONS_FROM_BIN));
}

} // namespace

Files locate(const QString &programDir, const QString &userConfigDir)
{
    Files f;
    f.programFile = programDir + fileName;
    f.userFile = userConfigDir + fileName;
    // The user folder is used when it is known and either the program folder cannot be written or
    // the program runs from an installed layout.
    f.inUserFolder = !userConfigDir.isEmpty()
        && (!QFileInfo(programDir).isWritable() || QFileInfo(installedTranslations(programDir)).isDir());
    return f;
}

Files files()
{
    return locate(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString filePath()
{
    const Files f = files();
    return f.inUserFolder ? f.userFile : f.programFile;
}

QVariant value(const Files &files, const QString &key, const QVariant &defaultValue)
{
    // A user value wins only when its key is present; otherwise the program's file answers.
    if (files.inUserFolder) {
        const QSettings user(files.userFile, QSettings::IniFormat);
        if (user.contains(key))
            return user.value(key);
    }
    const QSettings program(files.programFile, QSettings::IniFormat);
    return program.value(key, defaultValue);
}

void setValue(const Files &files, const QString &key, const QVariant &value)
{
    // The configuration folder may not exist yet, and QSettings would not create it.
    if (files.inUserFolder)
        QDir().mkpath(QFileInfo(files.userFile).absolutePath());
    QSettings settings(files.inUserFolder ? files.userFile : files.programFile, QSettings::IniFormat);
    settings.setValue(key, value);
}

QVariant value(const QString &key, const QVariant &defaultValue)
{
    return value(files(), key, defaultValue);
}

void setValue(const QString &key, const QVariant &value)
{
    setValue(files(), key, value);
}

QString translationFile(const QString &programDir, const QString &slashName)
{
    const QString beside = programDir + slashName;
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = installedTranslations(programDir) + slashName;
    // Falls back to the path beside the program even when no file is there, so callers always get
    // a path; loading it then fails.
    return QFileInfo::exists(installed) ? installed : beside;
}

QString translationFile(const QString &slashName)
{
    return translationFile(QCoreApplication::applicationDirPath(), slashName);
}

} // namespace AppSettings
