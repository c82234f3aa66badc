#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The naming rules of the practice's folder tree, in one place. Every page that lists, names or
// writes a client's files goes through these, so the tree stays readable by all of them.
namespace FileStore {

// "[" + id padded to six digits + "]"; longer ids are written in full.
QString clientFolderName(int clientid);
QString clientFolderPath(const QString &dataRoot, int clientid);
QString irisFolderPath(const QString &dataRoot, int clientid);
QString reportFolderPath(const QString &dataRoot, int clientid);
// The client's photograph named after the client: id padded to six digits + "." + suffix.
QString clientPhotoName(int clientid, const QString &suffix);

// Local date and time as "yyyyMMddHHmmss".
QString timeStamp(const QDateTime &when);
// The practice's one date format, "dd/MM/yyyy": birthdays and creation dates as the client
// records store them, and the dates a report shows.
QString dateFormat();
// "R" or "L" + time stamp + ".jpg".
QString irisFileName(bool right, const QDateTime &when);
// Time stamp + ".html".
QString reportFileName(const QDateTime &when);
// The first-save copy of a report: its own path + ".bak".
QString reportBackupPath(const QString &reportPath);

// Name filters of one eye's photographs: "r*.jpg", "r*.JPG" (or "l…").
QStringList irisNameFilters(bool right);
// File names (not paths) of one eye's photographs in `irisFolder`: plain files matching the
// filters regardless of letter case, sorted by name regardless of case, so they come in the
// order they were taken. A missing folder gives an empty list.
QStringList listIrisFiles(const QString &irisFolder, bool right);
// File names of the reports ("*.html", plain files) in `reportFolder`, sorted by name.
QStringList listReportFiles(const QString &reportFolder);

// What a finished file does to a file already at its path: by default it is refused, and the
// existing file stays as it was; Replace swaps the new file in for it in one step (a client
// photograph taken again, a report saved again, a PDF exported over an old one).
enum class IfExists { Refuse, Replace };

// Writes `bytes` as the file `path` without ever leaving half a file: the bytes go to a temporary
// file in the same folder, synced to disk, which takes the name only when complete. On failure
// returns false, leaves nothing behind and sets `error` to the reason.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                  IfExists ifExists = IfExists::Refuse);
// Copies `source` to the file `path` by the same rule as writeNewFile.
bool copyToNewFile(const QString &source, const QString &path, QString *error = nullptr,
                   IfExists ifExists = IfExists::Refuse);
// Moves the complete temporary file `tempPath` to `path` (refused when `path` exists, unless
// replacing); on failure the temporary file is removed. For writers that produce their file by
// other means (QImage::save, a printer).
bool publishNewFile(const QString &tempPath, const QString &path, QString *error = nullptr,
                    IfExists ifExists = IfExists::Refuse);
// A temporary name in the folder of `path` that does not exist yet (".name.XXXXXX.part").
QString temporaryNameFor(const QString &path);

} // namespace FileStore
