#include "reportdocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "picturelimit.h"

namespace {

// Reads the whole regular file at `path`, at most `limit` bytes; empty for anything else. Opened
// without following a link and without waiting (a FIFO would block the reader for ever), and the
// kind and size taken from the open file, so nothing can be swapped in between.
QByteArray readRegularFile(const QString &path, qint64 limit)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= limit) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += qsizetype(n);
        }
        bytes.truncate(done);
    }
    ::close(fd);
    return bytes;
}

} // namespace

ReportDocument::ReportDocument(QObject *parent) : QTextDocument(parent)
{
}

void ReportDocument::setAllowedFolders(const QStringList &allowed)
{
    pictures.clear();
    folders.clear();
    for (const QString &folder : allowed) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty())
            folders << (canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/'));
    }
}

ReportDocument::Nesting ReportDocument::nesting(const QString &html)
{
    const auto isCell = [](const QString &name) { return name == QLatin1String("td") || name == QLatin1String("th"); };
    const auto isTerm = [](const QString &name) { return name == QLatin1String("dt") || name == QLatin1String("dd"); };
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)(?:\\s[^>]*)?>"));
    // Elements without content, and those whose end tag may be left out because the next one of
    // their kind closes them.
    static const QStringList empty = {QStringLiteral("area"), QStringLiteral("base"),  QStringLiteral("br"),
                                      QStringLiteral("col"),  QStringLiteral("embed"), QStringLiteral("hr"),
                                      QStringLiteral("img"),  QStringLiteral("input"), QStringLiteral("link"),
                                      QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
                                      QStringLiteral("track"), QStringLiteral("wbr")};
    static const QStringList closedByTheNext = {QStringLiteral("p"),  QStringLiteral("li"), QStringLiteral("dt"),
                                                QStringLiteral("dd"), QStringLiteral("tr"), QStringLiteral("td"),
                                                QStringLiteral("th"), QStringLiteral("option")};
    static const QStringList tablesAndLists = {QStringLiteral("table"), QStringLiteral("ul"), QStringLiteral("ol"),
                                               QStringLiteral("dl")};
    QString markup = html;
    markup.remove(comment);
    Nesting deepest;
    QStringList open;
    int openTablesAndLists = 0;
    QRegularExpressionMatchIterator it = tag.globalMatch(markup);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(2).toLower();
        if (match.capturedView(1).isEmpty()) {
            if (empty.contains(name) || match.capturedView(0).endsWith(QLatin1String("/>")))
                continue;
            if (closedByTheNext.contains(name)) {
                // A row closes the open row (and its cell), a cell the open cell, an item the open
                // item, as far as the nearest table or list that holds them.
                for (qsizetype at = open.size() - 1; at >= 0; --at) {
                    const QString &held = open.at(at);
                    if (tablesAndLists.contains(held))
                        break;
                    if (held == name || (isCell(held) && isCell(name)) || (isTerm(held) && isTerm(name))) {
                        while (open.size() > at)
                            open.removeLast();
                        break;
                    }
                }
            }
            open.append(name);
            if (tablesAndLists.contains(name))
                ++openTablesAndLists;
            deepest.elements = qMax(deepest.elements, int(open.size()));
            deepest.tablesAndLists = qMax(deepest.tablesAndLists, openTablesAndLists);
            // Deeper than any limit: the rest cannot make it shallower, and the open elements
            // stay few, so a megabyte of tags is scanned in linear time.
            if (deepest.elements > deepestElements || deepest.tablesAndLists > deepestTablesAndLists)
                return deepest;
        } else {
            const qsizetype at = open.lastIndexOf(name);
            if (at < 0)
                continue;
            while (open.size() > at) {
                if (tablesAndLists.contains(open.constLast()))
                    --openTablesAndLists;
                open.removeLast();
            }
        }
    }
    return deepest;
}

bool ReportDocument::isTooDeep(const QString &html)
{
    const Nesting found = nesting(html);
    return found.tablesAndLists > deepestTablesAndLists || found.elements > deepestElements;
}

QByteArray ReportDocument::pictureBytes(const QUrl &name) const
{
    QUrl url = name;
    if (url.isRelative()) {
        QUrl base = baseUrl();
        if (base.isEmpty())
            base = QUrl(metaInformation(QTextDocument::DocumentUrl));
        url = base.resolved(name);
    }
    if (!url.isLocalFile())
        return {};
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (path.isEmpty())
        return {};
    for (const QString &folder : folders) {
        if (path.startsWith(folder))
            return readRegularFile(path, largestPicture);
    }
    return {};
}

QImage ReportDocument::placeholder()
{
    static const QImage picture = PictureLimit::brokenPicture(QSize(96, 96));
    return picture;
}

QVariant ReportDocument::loadResource(int type, const QUrl &name)
{
    // Always an answer: an empty one would let Qt read the file itself, by its own rules.
    if (type != QTextDocument::ImageResource)
        return QString();
    // Qt keeps only what its own loader read; every layout and paint would read the file again.
    const auto known = pictures.constFind(name);
    if (known != pictures.constEnd())
        return *known;
    QByteArray bytes = pictureBytes(name);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = bytes.isEmpty() ? QImage() : PictureLimit::read(&buffer);
    const QImage shown = image.isNull() ? placeholder() : image;
    pictures.insert(name, shown);
    return shown;
}
