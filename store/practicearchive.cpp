/*
 * Checks names met in a practice archive. It tells whether a folder name is a client folder and
 * whether a file's suffix is in the list stored as-is. It also turns an entry name into a relative
 * path inside the practice folder, or refuses it with a translated reason.
 */
#include "practicearchive.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace PracticeArchive {

bool isClientFolderName(const QString &name)
{
    // Needs six or more digits between brackets, as clientFolderName writes them: "[000042]" and
    // "[1234567]" match, "[42]" does not.
    static const QRegularExpression pattern(QStringLiteral("^\\[\\d{6,}\\]$"));
    return pattern.match(name).hasMatch();
}

bool isStoredAsIs(const QString &fileName)
{
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("heic"),
                                         QStringLiteral("zip"), QStringLiteral("pdf"),  QStringLiteral("mp4")};
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last suffix counts, without regard to case: "a.JPG" matches, "x.tar.gz" does not,
    // and a name with no dot never does.
    return dot >= 0 && suffixes.contains(fileName.mid(dot + 1).toLower());
}

QString safeRelativePath(const QString &name, QString *reason)
{
    auto refuse = [reason](const char *why) {
        if (reason)
            *reason = QCoreApplication::translate("PracticeArchive", why);
        return QString();
    };
    if (name.isEmpty() || name.contains(QChar(0)))
        return refuse(QT_TRANSLATE_NOOP("PracticeArchive", "an entry without a usable name"));
    // A leading letter and colon, such as "C:", marks a Windows drive path and is refused like a
    // leading slash.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch())
        return refuse(QT_TRANSLATE_NOOP("PracticeArchive", "an absolute path"));
    // A backslash is a folder separator on Windows: "..\\" would climb out there.
    if (name.contains(QLatin1Char('\\')))
        return refuse(QT_TRANSLATE_NOOP("PracticeArchive", "a path with a backslash"));
    QStringList parts;
    // Empty pieces from doubled or trailing slashes are dropped and "." pieces are skipped, so
    // "a//./b/" becomes "a/b". Any ".." is refused outright instead of resolved.
    const QStringList pieces = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        if (piece == QLatin1String(".."))
            return refuse(QT_TRANSLATE_NOOP("PracticeArchive", "a path that climbs out of the practice folder"));
        if (piece != QLatin1String("."))
            parts << piece;
    }
    // A name made only of slashes and dots, such as "./", leaves no piece and is refused.
    if (parts.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("PracticeArchive", "an entry without a usable name"));
    return parts.join(QLatin1Char('/'));
}

} // namespace PracticeArchive
