#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

// The document the report page shows, prints and exports. A report is a file that can come from
// anywhere, so its picture references are served only when they name a regular file inside the
// client's folder or the program's data folder (the only places a report of this program points
// to), of at most `largestPicture` bytes, decoding within the picture limit. Anything else (a path
// elsewhere, "..", file:// elsewhere, a device, a FIFO, a web or data: address) shows the
// broken-picture placeholder; style sheets and other resources are never loaded. Printing works on
// a copy of the document, which asks this one for its pictures: printed and exported reports follow
// the same rule.
class ReportDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit ReportDocument(QObject *parent = nullptr);

    // The folders pictures may come from; files below them, links resolved, qualify. Forgets the
    // pictures read so far.
    void setAllowedFolders(const QStringList &folders);
    QStringList allowedFolders() const { return folders; }

    static constexpr qint64 largestPicture = 50 * 1024 * 1024;
    // The report format nests three tables, about fifteen elements in all. Qt's text engine lays
    // nested tables and lists out recursively, so deeper nesting costs seconds (20 levels), minutes
    // (50) or the stack (5 000); other elements cost time with the square of their depth (20 000
    // nested spans or divs: a minute).
    static constexpr int deepestTablesAndLists = 12;
    static constexpr int deepestElements = 64;
    struct Nesting
    {
        int tablesAndLists = 0; // table, ul, ol, dl within each other
        int elements = 0;       // any element within another
    };
    // How deeply the elements of `html` nest, from its tags: the markup is scanned, not parsed,
    // with HTML's own rules for elements without content and for end tags that may be left out.
    // The scan stops once a limit below is passed, so the figures are exact only up to there.
    static Nesting nesting(const QString &html);
    // Deeper than the report format ever needs: refused before it reaches the text engine.
    static bool isTooDeep(const QString &html);

    // The bytes of the picture `url` names (resolved against the base address), or empty when the
    // rule above refuses it.
    QByteArray pictureBytes(const QUrl &url) const;
    // The placeholder shown for a picture that is refused or cannot be shown.
    static QImage placeholder();

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QStringList folders; // canonical paths, each ending in "/"
    QHash<QUrl, QImage> pictures;
};
