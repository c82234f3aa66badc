#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The language a report is written in: which rows of the knowledge base its findings come from,
// in which language its own labels stand, which fonts it names and which way its text runs.
//
// A report either follows the interface (its labels through the installed translator, exactly as
// the pages speak) or is written in one of the knowledge base's twelve languages, chosen on the
// user page. English labels are the program's own texts, the Chinese ones come from the two
// translation files, and the other nine from the table in reportlabels.cpp.
class ReportLanguage
{
public:
    // The knowledge-base language keys a report can be written in, in the order they are offered.
    static QStringList keys();
    static bool isKnown(const QString &key);
    // The language's name in itself ("Español", "فارسی"); empty for a key that is not known.
    static QString ownName(const QString &key);

    // A report in `key`, or one that follows the interface when `key` is empty, unknown or the
    // interface's own. `interfaceKey` is the knowledge-base key of the interface language.
    explicit ReportLanguage(const QString &key = QString(),
                            const QString &interfaceKey = QStringLiteral("English"));

    // The report's labels are those of the interface (its translator, as installed).
    bool followsInterface() const { return interface; }
    // The `Language` of the knowledge-base rows the report's findings come from.
    QString knowledgeKey() const { return language; }

    // A label of the report in its language: `source` is the program's English text of that
    // label, `context` its translation context.
    QString translate(const char *context, const char *source) const;

    // Persian runs right to left.
    bool rightToLeft() const;
    // The report's fonts as a CSS font-family value: a face that covers the language's script
    // (and, for Chinese, its own forms of the characters), then Noto Sans for Latin text in it.
    QString fontFamilies() const;

private:
    QString language;
    bool interface = true;
    // The translation file of a Chinese report; shared by the copies of this language.
    std::shared_ptr<const QTranslator> chinese;
};
