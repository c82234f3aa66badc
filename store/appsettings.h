#pragma once

#include <QString>
#include <QVariant>

// The program's settings file, "/language.ini" (INI format), and where the program finds its
// translation files. Every call opens, reads or writes and closes the file: nothing keeps it open.
//
// The file lives beside the program. An installed program's folder (under /usr) is not the
// user's to write, so there the same keys are kept in the user's configuration folder instead;
// a file beside the program is still read first, so it can carry a practice's defaults (say, the
// interface language), and the user's own file wins wherever it has a key.
namespace AppSettings {

struct Files
{
    QString programFile; // "/language.ini" beside the program
    QString userFile;    // "/language.ini" in the user's configuration folder
    bool inUserFolder = false; // written to userFile, read from userFile over programFile
};

// The settings files of a program started from `programDir`. The user's folder is used when
// `programDir` is not writable, or when it is an installed copy (its translations lie in the
// installed data folder), so that even an administrator's run never writes into bin/.
Files locate(const QString &programDir, const QString &userConfigDir);
// The files of the running program (its own folder and QStandardPaths::AppConfigLocation).
Files files();

// The file settings are written to.
QString filePath();
QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
void setValue(const QString &key, const QVariant &value);
QVariant value(const Files &files, const QString &key, const QVariant &defaultValue = QVariant());
void setValue(const Files &files, const QString &key, const QVariant &value);

// A translation file ("/OculoraIridologySuitQ_yue_HK.qm"): beside the program when it is there,
// else in the installed translations folder; the path beside the program when neither has it.
QString translationFile(const QString &slashName);
QString translationFile(const QString &programDir, const QString &slashName);

} // namespace AppSettings
