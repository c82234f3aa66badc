#include "reportlanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include "appsettings.h"
#include "reportlabels.h"

namespace {

struct Language
{
    const char *key;
    const char *ownName;
    const char *fonts;
};

// The order of the user page's list: the interface's three languages first, then the others of
// the knowledge base. Chinese names its own face first, so that its punctuation (「」, “”, ：)
// takes the full-width Chinese forms rather than Noto Sans's Latin ones.
const Language languages[] = {
    {"English", "English", "\"Noto Sans\", sans-serif"},
    {"TraditionalChinese", "繁體中文", "\"Noto Sans CJK TC\", \"Noto Sans\", sans-serif"},
    {"SimplifiedChinese", "简体中文", "\"Noto Sans CJK SC\", \"Noto Sans\", sans-serif"},
    {"Spanish", "Español", "\"Noto Sans\", sans-serif"},
    {"Malay", "Bahasa Melayu", "\"Noto Sans\", sans-serif"},
    {"Korean", "한국어", "\"Noto Sans CJK KR\", \"Noto Sans\", sans-serif"},
    {"Portuguese", "Português", "\"Noto Sans\", sans-serif"},
    {"Russian", "Русский", "\"Noto Sans\", sans-serif"},
    // Naskh is the usual face of printed Persian. It has no Latin letters, digits or hyphen: those
    // come from Noto Sans, before Noto Sans Arabic (which stands in where Naskh is missing), whose
    // taller lines would otherwise open up every line holding a "-".
    {"Persian", "فارسی", "\"Noto Naskh Arabic\", \"Noto Sans\", \"Noto Sans Arabic\", sans-serif"},
    {"Polish", "Polski", "\"Noto Sans\", sans-serif"},
    {"Czech", "Čeština", "\"Noto Sans\", sans-serif"},
    {"Bulgarian", "Български", "\"Noto Sans\", sans-serif"},
};

const Language *find(const QString &key)
{
    for (const Language &l : languages) {
        if (key == QLatin1String(l.key))
            return &l;
    }
    return nullptr;
}

} // namespace

QStringList ReportLanguage::keys()
{
    QStringList list;
    for (const Language &l : languages)
        list << QLatin1String(l.key);
    return list;
}

bool ReportLanguage::isKnown(const QString &key)
{
    return find(key) != nullptr;
}

QString ReportLanguage::ownName(const QString &key)
{
    const Language *l = find(key);
    return l ? QString::fromUtf8(l->ownName) : QString();
}

ReportLanguage::ReportLanguage(const QString &key, const QString &interfaceKey)
    : language(interfaceKey), interface(true)
{
    // The interface's own language is written through the installed translator, so that a
    // report chosen in it reads exactly like one that follows the interface.
    if (!isKnown(key) || key == interfaceKey)
        return;
    language = key;
    interface = false;
    // The interface's translation files, read without being installed: the pages keep speaking
    // the interface language while the report speaks Chinese.
    const char *file = key == QLatin1String("TraditionalChinese") ? "/OculoraIridologySuitQ_yue_HK.qm"
                       : key == QLatin1String("SimplifiedChinese") ? "/OculoraIridologySuitQ_simp_HK.qm"
                                                                   : nullptr;
    if (file) {
        auto loaded = std::make_shared<QTranslator>();
        if (loaded->load(AppSettings::translationFile(QLatin1String(file))))
            chinese = std::move(loaded);
    }
}

QString ReportLanguage::translate(const char *context, const char *source) const
{
    if (interface)
        return QCoreApplication::translate(context, source);
    if (language == QLatin1String("English"))
        return QString::fromUtf8(source);
    // Without its translation file a Chinese report keeps the English labels, as the interface does.
    const QString text = chinese ? chinese->translate(context, source) : ReportLabels::label(language, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

bool ReportLanguage::rightToLeft() const
{
    return language == QLatin1String("Persian");
}

QString ReportLanguage::fontFamilies() const
{
    const Language *l = find(language);
    return QString::fromUtf8(l ? l->fonts : languages[0].fonts);
}
