#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The readable sources of the knowledge base under resources/knowledge. Errors are collected
// rather than thrown so that one build run reports every missing text at once.
struct ZoneEntry
{
    QString table;
    QList<int> zones;
    QString picture;
    QString phrases;  // the phrase set: the zone's own, or one shared by a few truly alike zones
    QString patterns; // "common", or the set whose patterns replace the common ones (e.g. "neutral")
};

struct PictureEntry
{
    QString table; // Good, Six or Twelve
    int entry = 0;
    QString recipe;
    QStringList paths; // relative to the resource folder ":/Iris/"
};

class KnowledgeSource
{
public:
    explicit KnowledgeSource(const QString &dir);

    QList<ZoneEntry> zones() const { return m_zones; }
    QList<QStringList> languages() const { return m_languages; }
    QList<PictureEntry> pictures() const { return m_pictures; }
    // Languages that have zone texts, in the order of their key.
    QStringList zoneLanguages() const { return m_texts.keys(); }
    QStringList sampleLanguages() const;

    QString text(const QString &language, const QString &key); // records an error when missing
    QString optionalText(const QString &language, const QString &key);
    QString sampleText(const QString &language, const QString &key);

    // Every language keeps the full set of patterns English has, so that no zone falls back to
    // the common patterns in one language while English speaks of it in words of its own.
    void checkPatternsAgainst(const QString &reference);
    // Keys of a language file that no text of the build read: misspelt or left over.
    void checkAllKeysUsed();
    static bool isPatternKey(const QString &key);

    QStringList errors() const { return m_errors; }

    // key<TAB>value lines; "\n" in a value stands for a line break, "#" starts a comment line.
    static QHash<QString, QString> readKeyValues(const QString &path, QStringList *errors);
    static QList<QStringList> readRows(const QString &path, int columns, QStringList *errors);

private:
    QString m_dir;
    QList<ZoneEntry> m_zones;
    QList<QStringList> m_languages;
    QList<PictureEntry> m_pictures;
    QMap<QString, QHash<QString, QString>> m_texts;
    QMap<QString, QSet<QString>> m_used;
    QMap<QString, QHash<QString, QString>> m_samples;
    QStringList m_errors;
};
