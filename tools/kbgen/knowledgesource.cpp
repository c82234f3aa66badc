#include "knowledgesource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString unescape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar n = s[i + 1];
            if (n == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (n == QLatin1Char('t')) {
                out += QLatin1Char('\t');
                ++i;
                continue;
            }
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

QStringList readLines(const QString &path, QStringList *errors)
{
    QFile f(path);
    // An unreadable file adds one error and yields no lines, so the callers simply produce no
    // entries for it.
    if (!f.open(QIODevice::ReadOnly)) {
        errors->append(QStringLiteral("cannot read %1").arg(path));
        return {};
    }
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Strips the carriage return left by CRLF files; a final newline leaves an empty last line,
    // which the callers skip as blank.
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

} // namespace

QHash<QString, QString> KnowledgeSource::readKeyValues(const QString &path, QStringList *errors)
{
    QHash<QString, QString> values;
    const QStringList lines = readLines(path, errors);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        // A comment must start at column 0: an indented "#" line is parsed as data.
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const int tab = l.indexOf(QLatin1Char('\t'));
        // Rejects both a missing tab and a tab in column 0, which would give an empty key.
        if (tab <= 0) {
            errors->append(QStringLiteral("%1:%2: expected key<TAB>text").arg(path).arg(i + 1));
            continue;
        }
        const QString key = l.left(tab).trimmed();
        // A duplicate is reported, but the later value still replaces the earlier.
        if (values.contains(key))
            errors->append(QStringLiteral("%1:%2: key %3 given twice").arg(path).arg(i + 1).arg(key));
        // Trimming runs before unescaping, so a value ending in the two characters backslash and t
        // keeps a real tab.
        values.insert(key, unescape(l.mid(tab + 1).trimmed()));
    }
    return values;
}

QList<QStringList> KnowledgeSource::readRows(const QString &path, int columns, QStringList *errors)
{
    QList<QStringList> rows;
    const QStringList lines = readLines(path, errors);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        QStringList cells = l.split(QLatin1Char('\t'));
        // Split on every tab, so empty cells count: a stray trailing tab makes one column too many
        // and the row is dropped.
        if (cells.size() != columns) {
            errors->append(QStringLiteral("%1:%2: expected %3 columns").arg(path).arg(i + 1).arg(columns));
            continue;
        }
        for (QString &c : cells)
            c = c.trimmed();
        rows.append(cells);
    }
    return rows;
}

KnowledgeSource::KnowledgeSource(const QString &dir) : m_dir(dir)
{
    for (const QStringList &row : readRows(dir + QStringLiteral("/zones.tsv"), 5, &m_errors)) {
        ZoneEntry z;
        z.table = row[0];
        // Zone numbers are space-separated; a word that is not a number becomes 0 without an
        // error.
        for (const QString &n : row[1].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            z.zones.append(n.toInt());
        z.picture = row[2];
        z.phrases = row[3];
        z.patterns = row[4];
        m_zones.append(z);
    }
    m_languages = readRows(dir + QStringLiteral("/languages.tsv"), 3, &m_errors);
    for (const QStringList &row : readRows(dir + QStringLiteral("/samples/pictures.tsv"), 4, &m_errors)) {
        PictureEntry p;
        p.table = row[0];
        p.entry = row[1].toInt();
        p.recipe = row[2];
        // A row may name several picture files, separated by "|".
        p.paths = row[3].split(QLatin1Char('|'));
        m_pictures.append(p);
    }
    const QFileInfoList langFiles =
        QDir(dir + QStringLiteral("/lang")).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QFileInfo &fi : langFiles)
        m_texts.insert(fi.completeBaseName(), readKeyValues(fi.filePath(), &m_errors));
    const QFileInfoList sampleFiles =
        QDir(dir + QStringLiteral("/samples")).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QFileInfo &fi : sampleFiles)
        if (fi.completeBaseName() != QStringLiteral("pictures"))
            m_samples.insert(fi.completeBaseName(), readKeyValues(fi.filePath(), &m_errors));
}

QStringList KnowledgeSource::sampleLanguages() const
{
    return m_samples.keys();
}

QString KnowledgeSource::text(const QString &language, const QString &key)
{
    const QString v = optionalText(language, key);
    // An empty value counts as missing, even when the key is present in the file.
    const QString error = QStringLiteral("lang/%1.tsv: missing %2").arg(language, key);
    if (v.isEmpty() && !m_errors.contains(error)) // a phrase is missed once for each text it goes in
        m_errors.append(error);
    return v;
}

QString KnowledgeSource::optionalText(const QString &language, const QString &key)
{
    const QString v = m_texts.value(language).value(key);
    // Only texts actually returned are marked used, so a key that exists but is empty is never
    // marked.
    if (!v.isEmpty())
        m_used[language].insert(key);
    return v;
}

bool KnowledgeSource::isPatternKey(const QString &key)
{
    // Matches keys such as "text3.c2.Crack" or "neutral.text3.c2.Crack", with one optional word
    // prefix; "text5.c1.Hole" does not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+\\.)?text[1-4]\\.c[1-4]\\.(Hole|Lump|Crack)$"));
    return pattern.match(key).hasMatch();
}

void KnowledgeSource::checkPatternsAgainst(const QString &reference)
{
    QStringList keys;
    for (auto it = m_texts.value(reference).keyBegin(); it != m_texts.value(reference).keyEnd(); ++it)
        if (isPatternKey(*it))
            keys << *it;
    keys.sort();
    for (const ZoneEntry &z : m_zones) {
        const QString prefix = z.patterns + QLatin1Char('.');
        // A named set passes if the reference has at least one key under its prefix; this does not
        // check that all 48 patterns of the set exist.
        if (z.patterns != QLatin1String("common") &&
            std::none_of(keys.begin(), keys.end(), [&](const QString &k) { return k.startsWith(prefix); }))
            m_errors.append(QStringLiteral("zones.tsv: %1 names the pattern set %2, which lang/%3.tsv does not have")
                                .arg(z.table, z.patterns, reference));
    }
    // Every language, the reference included, must have a non-empty value for each pattern key the
    // reference has.
    for (auto lang = m_texts.keyBegin(); lang != m_texts.keyEnd(); ++lang)
        for (const QString &key : keys)
            if (m_texts.value(*lang).value(key).isEmpty())
                m_errors.append(QStringLiteral("lang/%1.tsv: missing %2 (lang/%3.tsv has it)").arg(*lang, key, reference));
}

void KnowledgeSource::checkAllKeysUsed()
{
    for (auto it = m_texts.begin(); it != m_texts.end(); ++it) {
        QStringList unused;
        for (auto key = it->keyBegin(); key != it->keyEnd(); ++key)
            if (!m_used.value(it.key()).contains(*key))
                unused << *key;
        // Sorted so that the report comes out in the same order on every run.
        unused.sort();
        for (const QString &key : unused)
            m_errors.append(QStringLiteral("lang/%1.tsv: %2 is not used by any zone").arg(it.key(), key));
    }
}

QString KnowledgeSource::sampleText(const QString &language, const QString &key)
{
    const QString v = m_samples.value(language).value(key);
    if (v.isEmpty())
        m_errors.append(QStringLiteral("samples/%1.tsv: missing %2").arg(language, key));
    return v;
}
