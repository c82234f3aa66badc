/*
 * Opens a copy of the bundled SQLite knowledge base and checks its exact schema, the rules its
 * multilingual texts keep, and the answers DbManager gives from it. initTestCase copies the
 * resource into a temporary folder and opens it through the connection named "inspect". The
 * helpers columnsOf, values and textsOf all query through that connection, and cleanupTestCase
 * closes and removes it. zoneTables, zoneLanguages and findingColumns list the tables, languages
 * and finding columns the data must have. sentencesOf, openingOf and repeatedClause break texts
 * into the units the wording checks compare, and reportWording prints the first problems and then
 * fails once with their count. The DbManager tests build a fresh manager with openManager, either
 * on the copy or on deliberately broken files.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include "dbmanager.h"

// The knowledge base as the build produced it (the resource ":/data/system.db"): its exact shape,
// the rules its content keeps, and DbManager's queries on it.
class TestKnowledgeBase : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Path of the writable copy, set in initTestCase; openManager and the trailing-separator test
    // start from it.
    QString dbPath;
    // The "inspect" connection that every query helper here uses.
    QSqlDatabase db;

    // Twelve languages, kept in the byte order that SQLite's ORDER BY Language returns, because
    // zoneTable compares that sorted column directly against this list.
    static QStringList zoneLanguages()
    {
        return {QStringLiteral("Bulgarian"), QStringLiteral("Czech"), QStringLiteral("English"),
                QStringLiteral("Korean"), QStringLiteral("Malay"), QStringLiteral("Persian"),
                QStringLiteral("Polish"), QStringLiteral("Portuguese"), QStringLiteral("Russian"),
                QStringLiteral("SimplifiedChinese"), QStringLiteral("Spanish"), QStringLiteral("TraditionalChinese")};
    }

    // 81 tables in all: 20 + 4 + 20 + 2 + 7 + 3 + 5 + 5 + 8 + 7. Numbers 24, 25, 46, 49, 50 and 77
    // have no table, and some zones exist only with an f or m suffix. location_data relies on
    // Location24 being absent.
    static QStringList zoneTables()
    {
        QStringList t;
        auto range = [&t](int from, int to) {
            for (int i = from; i <= to; ++i)
                t << QStringLiteral("Location%1").arg(i);
        };
        range(1, 20);
        t << QStringLiteral("Location21f") << QStringLiteral("Location21m") << QStringLiteral("Location22")
          << QStringLiteral("Location23");
        range(26, 45);
        t << QStringLiteral("Location47") << QStringLiteral("Location48");
        range(51, 57);
        t << QStringLiteral("Location58m") << QStringLiteral("Location59f") << QStringLiteral("Location59m");
        range(60, 64);
        t << QStringLiteral("Location65f") << QStringLiteral("Location65m") << QStringLiteral("Location66")
          << QStringLiteral("Location67") << QStringLiteral("Location68f");
        range(69, 76);
        range(78, 84);
        return t;
    }

    // With 0 it returns all 48 columns, 4 colours × 3 signs × 4 texts, ordered by colour, then
    // sign, then text. With n from 1 to 4 it returns the 12 columns of that text only; for
    // example, 2 gives Color1Hole2, Color1Lump2, … Color4Crack2.
    static QStringList findingColumns(int textNumber = 0)
    {
        QStringList cols;
        for (int c = 1; c <= 4; ++c)
            for (const char *kind : {"Hole", "Lump", "Crack"})
                for (int n = 1; n <= 4; ++n)
                    if (textNumber == 0 || n == textNumber)
                        cols << QStringLiteral("Color%1%2%3").arg(c).arg(QLatin1String(kind)).arg(n);
        return cols;
    }

    // Column name, declared type and whether a unique index covers it alone.
    QList<QStringList> columnsOf(const QString &table)
    {
        // Only unique indexes whose column list has exactly one name are recorded; a unique index
        // over several columns marks none of them.
        QSet<QString> unique;
        QSqlQuery idx(db);
        // Table and index names are placed inside double quotes, so names such as Location21f are
        // passed as identifiers.
        idx.exec(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table));
        while (idx.next()) {
            if (!idx.value(QStringLiteral("unique")).toBool())
                continue;
            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA index_info(\"%1\")").arg(idx.value(QStringLiteral("name")).toString()));
            QStringList cols;
            while (info.next())
                cols << info.value(QStringLiteral("name")).toString();
            if (cols.size() == 1)
                unique.insert(cols.first());
        }
        QList<QStringList> cols;
        QSqlQuery q(db);
        // table_info lists columns in declared order, so comparing the result with an expected
        // list also checks that order.
        q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (q.next()) {
            const QString name = q.value(QStringLiteral("name")).toString();
            // Each entry holds name, declared type, and "unique" or an empty string.
            cols << QStringList{name, q.value(QStringLiteral("type")).toString(),
                                unique.contains(name) ? QStringLiteral("unique") : QString()};
        }
        return cols;
    }

    // Returns the first column of every row as text, with NULL read as an empty string. A query
    // that fails returns an empty list instead of failing here, so the caller's comparison shows
    // the mismatch.
    QStringList values(const QString &sql)
    {
        QStringList out;
        QSqlQuery q(db);
        if (q.exec(sql))
            while (q.next())
                out << q.value(0).toString();
        return out;
    }

    // The neutral zones: the brain sector and the other abstract zones, whose texts speak of
    // strain, rest and balance, never of tissue, organs or an examination of the area.
    static QStringList neutralZones()
    {
        // Ten tables; noBannedWordsOrPhrases adds the second pattern list only for these.
        return {QStringLiteral("Location12"), QStringLiteral("Location13"), QStringLiteral("Location36"),
                QStringLiteral("Location37"), QStringLiteral("Location38"), QStringLiteral("Location40"),
                QStringLiteral("Location41"), QStringLiteral("Location42"), QStringLiteral("Location78"),
                QStringLiteral("Location84")};
    }

    // What each language must never say. Everywhere: a course of treatment set below lifestyle
    // ("strict cures"), the old "if complaints persist", the general caution that now stands once
    // at the top of the report, claims on intelligence or sexuality, the words its reviewers named,
    // and the informal address. In the neutral zones also tissue, organs and examinations.
    // Case is ignored; \b and \w know every script.
    struct BannedWords
    {
        // Patterns checked in every zone of the language.
        QStringList everywhere;
        // Patterns added only for the tables that neutralZones() lists.
        QStringList neutralZones;
    };

    static BannedWords bannedWords(const QString &language)
    {
        // Built once on first call. The entries are regular-expression sources;
        // noBannedWordsOrPhrases compiles them case-insensitive with Unicode properties and fails
        // on any invalid one.
        static const QHash<QString, BannedWords> lists{
            {QStringLiteral("English"),
             {{"\\bcures?\\b", "\\btreatments?\\b", "complaints persist", "symptoms appear", "check-up of the",
               "reason for a (medical )?check-up", "diagnos", "not an illness", "intelligen", "\\bsexual", "potency",
               "fertil", "markedly reduced", "deep-seated", "as still good"},
              {"check-up", "examin", "tissue", "\\borgans?\\b", "weakness", "reserves"}}},
            {QStringLiteral("TraditionalChinese"),
             {{"療程", "治療", "不適持續", "症狀", "仍被視為", "診斷", "不代表疾病", "智力", "智商", "性能力", "性功能",
               "生育", "明顯不足", "醫療檢查", "檢查的理由", "您"},
              {"檢查", "組織", "器官", "虛弱", "儲備"}}},
            {QStringLiteral("SimplifiedChinese"),
             {{"疗程", "治疗", "不适持续", "症状", "仍被视为", "诊断", "不代表疾病", "智力", "智商", "性能力", "性功能",
               "生育", "明显不足", "医疗检查", "检查的理由", "你"},
              {"检查", "组织", "器官", "虚弱", "储备"}}},
            {QStringLiteral("Spanish"),
             {{"\\bcuras?\\b", "tratamiento", "diagn[oó]stic", "(molestias|síntomas) persist", "\\bsíntomas?\\b",
               "aún buen", "interpretarse como", "\\b(tú|tu|tus|te|ti|contigo)\\b", "inteligencia", "sexual"},
              {"chequeo", "revisi[oó]n", "examen", "exploraci[oó]n", "tejido", "\\b[oó]rganos?\\b", "debilidad",
               "\\breservas\\b"}}},
            {QStringLiteral("Portuguese"),
             {{"\\bcuras?\\b", "tratamento", "diagn[oó]stic", "(queixas|sintomas) persist", "\\bsintomas?\\b",
               "ainda boas", "\"", "\\b(tu|teu|tua|teus|tuas|te|ti|contigo)\\b", "intelig", "sexua"},
              {"check-up", "\\bexames?\\b", "tecido", "\\b[oó]rg[aã]os?\\b", "fraqueza", "\\breservas\\b"}}},
            {QStringLiteral("Malay"),
             {{"\\brawatan\\b", "\\bpenawar", "\\bdiagnos", "\\b(kamu|engkau|awak|kau)\\b", "kecerdasan", "\\bseks",
               "\\bgejala\\b", "masih dianggap baik"},
              {"pemeriksaan", "\\btisu\\b", "\\borgan\\b", "\\bkelemahan\\b", "\\bsimpanan\\b"}}},
            {QStringLiteral("Korean"),
             {{"치료", "진단", "읽힙니다", "지능", "성기능", "성적 능력", "정력", "당신", "\\b너\\b", "요법", "증상", "위의",
               "부위", "요\\."},
              {"검진", "검사", "조직", "약화", "장기", "여력"}}},
            {QStringLiteral("Russian"),
             {{"\\bкурс", "лечени", "диагноз", "нагрузку почек",
               "нагрузк\\w* (почек|печени|сердца|желудка|кишечника|суставов)", "\\b(избегай|обратись|имеешь)\\b",
               "\\b(ты|тебя|тебе|тобой|твой|твоя|твоё|твое|твои|твоего|твоей|твоих|твоим)\\b", "интеллект",
               "умственн", "сексуальн", "\\bпотенци[яи]\\b"},
              {"обследован", "осмотр", "\\bткан", "\\bорган(ы|ов|а|ам|ами|ах)?\\b"}}},
            {QStringLiteral("Persian"),
             {{"درمان", "معالجه", "تشخیص", "لکونا", "کریپت", "ایریدولوژی", "\\bتو\\b", "هوش", "جنسی", "علائم", "علایم",
               "ادامه یافت", "روی ناحیه", "بیماری نیست"},
              {"معاینه", "بافت", "آزمایش", "ضعف", "اندام", "ذخیره"}}},
            {QStringLiteral("Polish"),
             {{"kuracj", "\\bleczeni", "diagnoz",
               "\\b(ty|tobie|ciebie|cię|twój|twoja|twoje|twojego|twojej|twoich|twoim|twoją)\\b", "inteligencj",
               "\\b(ci|masz|unikaj|skonsultuj|zgłoś)\\b",
               "seksualn", "\\bpotencj[aięą]\\b"},
              {"badani", "tkank", "narząd"}}},
            {QStringLiteral("Czech"),
             {{"\\bkúr", "léčb", "léčen", "diagnóz", "čtou jako", "\\b(tebe|tobě|tvůj|tvoje|tvá|tvé|tvých|tvým|tvou)\\b",
               "inteligenc", "sexuál", "\\bpotenc[ei]\\b", "\\b(máš|vyhni|poraď|zajdi)\\b"},
              {"vyšetř", "prohlídk", "tkáň", "tkán", "orgán"}}},
            {QStringLiteral("Bulgarian"),
             {{"\\bкурс", "лечени", "диагноз", "\\b(ти|теб|тебе|твой|твоя|твоето|твоите|твоят)\\b", "интелект",
               "\\b(имаш|избягвай|консултирай)\\b",
               "сексуалн", "\\bпотенция\\b"},
              {"преглед", "изследван", "тъкан", "\\bорган(и|ът|а)?\\b"}}},
        };
        // A language missing from the table yields empty lists, which noBannedWordsOrPhrases
        // rejects before matching anything.
        return lists.value(language);
    }

    struct ZoneTexts
    {
        QString name;
        // Filled for all 48 finding columns when the language has a row.
        QHash<QString, QString> texts; // finding column -> text
    };

    // Every zone's name and finding texts in one language, in the order of zoneTables().
    QList<ZoneTexts> textsOf(const QString &language)
    {
        // One entry per table, in the order of zoneTables(), even when the query fails or finds no
        // row. Such an entry has an empty name and no texts, so callers can pair zones[i] with
        // tables[i].
        QList<ZoneTexts> zones;
        for (const QString &table : zoneTables()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE Language = ?").arg(table));
            q.addBindValue(language);
            ZoneTexts z;
            if (q.exec() && q.next()) {
                z.name = q.value(QStringLiteral("Name")).toString();
                for (const QString &col : findingColumns())
                    z.texts.insert(col, q.value(col).toString());
            }
            zones << z;
        }
        return zones;
    }

    static QStringList sentencesOf(const QString &text)
    {
        // Splits after . ! ? or the Arabic question mark when whitespace follows, and right after
        // a full-width 。！？ with no whitespace needed. The lookbehinds keep each mark on its
        // sentence, so "Rest. Sleep well!" gives "Rest." and "Sleep well!".
        static const QRegularExpression end(QStringLiteral("(?<=[.!?؟])\\s+|(?<=[。！？])"));
        QStringList out = text.split(end, Qt::SkipEmptyParts);
        for (QString &s : out)
            s = s.trimmed();
        // Trimming can leave a piece made only of whitespace empty; such pieces are dropped here.
        out.removeAll(QString());
        return out;
    }

    static bool isHan(QChar c) { return c.script() == QChar::Script_Han; }

    // The word a sentence opens with: the first two characters in Chinese, else the first word,
    // taken with the next one after an article ("El sueño …" and "El ejercicio …" open differently).
    static QString openingOf(const QString &sentence)
    {
        // Skips leading non-word characters, captures the first word, and optionally matches the
        // separator and word that follow it.
        static const QRegularExpression words(QStringLiteral("^\\W*(\\w+)(\\W+\\w+)?"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        static const QStringList articles{"the", "a",  "an", "el", "la", "los", "las", "un", "una", "unos",
                                          "unas", "o", "os", "as", "um", "uma", "uns", "umas"};
        // A sentence that starts with a Han character opens with its first two characters,
        // whatever they are.
        if (!sentence.isEmpty() && isHan(sentence.front()))
            return sentence.left(2);
        const QRegularExpressionMatch m = words.match(sentence);
        // When the first word is an article, the whole match is used, including any leading
        // punctuation and the next word; otherwise only the first word is. "El sueño ayuda." gives
        // "el sueño" and "Avoid strain." gives "avoid". The result is lower-cased.
        return (articles.contains(m.captured(1).toLower()) ? m.captured() : m.captured(1)).toLower();
    }

    // A clause said twice in one text: five words in a row (six characters in Chinese) that come
    // back later in the same text.
    static QString repeatedClause(const QString &text)
    {
        static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
        QStringList units;
        int span = 5;
        // A single Han character anywhere switches the text to Han units: every Han character
        // becomes one unit, everything else is dropped, and the span grows to 6. Otherwise the
        // units are the lower-cased words.
        if (std::any_of(text.begin(), text.end(), isHan)) {
            span = 6;
            for (QChar c : text)
                if (isHan(c))
                    units << QString(c);
        } else {
            for (auto it = word.globalMatch(text); it.hasNext();)
                units << it.next().captured().toLower();
        }
        QSet<QString> seen;
        // Slides a window one unit at a time and returns the first window already seen. Windows
        // may overlap: six identical words give the same five-word window at positions 0 and 1.
        // Fewer units than the span give no window and an empty result.
        for (qsizetype i = 0; i + span <= units.size(); ++i) {
            // Units are joined with spaces, so a Han clause appears with a space between its
            // characters in the message.
            const QString clause = units.mid(i, span).join(QLatin1Char(' '));
            if (seen.contains(clause))
                return clause;
            seen.insert(clause);
        }
        return QString();
    }

    // The end of a wording check: the problems, the first of them shown.
    static void reportWording(const QString &language, const QStringList &problems)
    {
        // At most 20 problems are printed; the failure message still carries the full count.
        for (const QString &p : problems.mid(0, 20))
            qWarning().noquote() << p;
        // QVERIFY2 returns from this helper only, so every caller calls it as its last step.
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1: %2 problems").arg(language).arg(problems.size())));
    }

    // Shared by the three _data functions that run once per zone language.
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : zoneLanguages())
            QTest::newRow(qPrintable(l)) << l;
    }

    // The manager is returned whether or not the file opened. Tests either check isSystemDbOpen or
    // expect empty results, and the unique_ptr destroys the manager at the end of each test.
    std::unique_ptr<DbManager> openManager(const QString &path)
    {
        auto m = std::make_unique<DbManager>();
        m->SetSystemDB(path, QStringLiteral("SystemDatabase"));
        return m;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        dbPath = dir.filePath(QStringLiteral("system.db"));
        // Qt resources are read-only, and a file copied out of one keeps read-only permissions.
        // Owner read and write lets SQLite open the copy normally and lets later copies of it be
        // modified.
        QVERIFY2(QFile::copy(QStringLiteral(":/data/system.db"), dbPath), "the knowledge base resource is missing");
        QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
        // A connection name of its own keeps this connection apart from the default connection and
        // from DbManager's "SystemDatabase".
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(dbPath);
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        db.close();
        // The handle is dropped before removeDatabase, because Qt warns when a connection is
        // removed while a QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    }

    void hasExactlyTheKnownTables()
    {
        // The 81 zone tables plus four others, and nothing else. Any additional table, such as a
        // leftover or an SQLite internal table, would fail the comparison.
        QStringList expected = zoneTables();
        QCOMPARE(expected.size(), 81);
        expected << QStringLiteral("Good") << QStringLiteral("Six") << QStringLiteral("Twelve")
                 << QStringLiteral("Languages");
        QStringList actual = values(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        // Both lists are sorted because sqlite_master gives no promised order.
        actual.sort();
        expected.sort();
        QCOMPARE(actual, expected);
    }

    void zoneTable_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString &t : zoneTables())
            QTest::newRow(qPrintable(t)) << t;
    }

    // Shape and content rules of one zone table, all languages.
    void zoneTable()
    {
        QFETCH(QString, table);

        // Language is the only uniquely indexed column, and 3 + 48 + 2 gives 53 columns, all TEXT.
        QList<QStringList> expected{{QStringLiteral("Language"), QStringLiteral("TEXT"), QStringLiteral("unique")},
                                    {QStringLiteral("Name"), QStringLiteral("TEXT"), QString()},
                                    {QStringLiteral("Picture"), QStringLiteral("TEXT"), QString()}};
        for (const QString &c : findingColumns())
            expected << QStringList{c, QStringLiteral("TEXT"), QString()};
        expected << QStringList{QStringLiteral("SimpleData1"), QStringLiteral("TEXT"), QString()}
                 << QStringList{QStringLiteral("SimpleData2"), QStringLiteral("TEXT"), QString()};
        QCOMPARE(expected.size(), 53);
        QCOMPARE(columnsOf(table), expected);

        // The sorted Language column must equal the twelve names exactly, so a missing, extra or
        // repeated language fails here.
        QCOMPARE(values(QStringLiteral("SELECT Language FROM \"%1\" ORDER BY Language").arg(table)), zoneLanguages());

        // Every row of a table names the same picture, and that file must be readable as an image
        // under :/Iris/organ/.
        const QStringList pictures = values(QStringLiteral("SELECT DISTINCT Picture FROM \"%1\"").arg(table));
        QCOMPARE(pictures.size(), 1);
        QVERIFY2(QImageReader(QStringLiteral(":/Iris/organ/") + pictures.first()).canRead(), qPrintable(pictures.first()));

        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
        while (q.next()) {
            const QString lang = q.value(QStringLiteral("Language")).toString();
            const QString name = q.value(QStringLiteral("Name")).toString();
            QVERIFY2(!name.isEmpty(), qPrintable(lang));
            for (int n = 1; n <= 4; ++n) {
                // Every language fills all four texts; texts 1 to 3 are one per colour class and
                // sign, each its own (text 4 is the caution and may repeat).
                QSet<QString> seen;
                for (const QString &col : findingColumns(n)) {
                    const QString text = q.value(col).toString();
                    QVERIFY2(!text.isEmpty(), qPrintable(lang + QLatin1Char(' ') + col));
                    // A '{' left in a text means a placeholder was never filled.
                    QVERIFY2(!text.contains(QLatin1Char('{')), qPrintable(lang + QLatin1Char(' ') + col + text));
                    seen.insert(text);
                }
                // Texts 1 to 3 have 12 columns each, so 12 distinct values means no two colour and
                // sign slots share a text; text 4 only has to be filled.
                if (n <= 3)
                    QVERIFY2(seen.size() == 12, qPrintable(QStringLiteral("%1 text %2 repeats").arg(lang).arg(n)));
            }
            // The symptom texts name the zone.
            QVERIFY2(q.value(QStringLiteral("Color2Hole1")).toString().contains(name), qPrintable(lang));
        }
    }

    void englishNamesFollowTheChart_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        // Each row names a zone table and the exact English name it must carry.
        QTest::newRow("stomach") << "Location1" << "Stomach";
        QTest::newRow("descending colon") << "Location73" << "Descending Colon";
        QTest::newRow("male 21") << "Location21m" << "Prostate";
        QTest::newRow("female 21") << "Location21f" << "Uterus";
        QTest::newRow("male 58") << "Location58m" << "Testis";
        QTest::newRow("female 68") << "Location68f" << "Ovary";
        QTest::newRow("wreath") << "Location84" << "Autonomic Nerve Wreath";
        // Nouns, complete, British spelling.
        QTest::newRow("pylorus") << "Location81" << "Pylorus";
        QTest::newRow("bronchi") << "Location15" << "Bronchi";
        QTest::newRow("scapula") << "Location26" << "Scapula";
        QTest::newRow("face") << "Location39" << "Face";
        QTest::newRow("parathyroid") << "Location9" << "Parathyroid Glands";
        QTest::newRow("pineal") << "Location10" << "Pineal Gland";
        QTest::newRow("medulla") << "Location13" << "Medulla Oblongata";
        QTest::newRow("sigmoid") << "Location74" << "Sigmoid Colon";
        QTest::newRow("pharynx") << "Location43" << "Pharynx and Larynx";
        QTest::newRow("anus") << "Location79" << "Anus and Rectum";
        QTest::newRow("balance") << "Location78" << "Balance Centre";
        QTest::newRow("caecum") << "Location7" << "Caecum";
        QTest::newRow("oesophagus") << "Location27" << "Oesophagus";
    }

    void englishNamesFollowTheChart()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        // Exactly one English row may exist, and its Name must match.
        QCOMPARE(values(QStringLiteral("SELECT Name FROM \"%1\" WHERE Language = 'English'").arg(table)),
                 QStringList{name});
    }

    void namesReadByNativeSpeakers_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("Korean hip joint, not buttocks") << "Location61" << "Korean" << "고관절";
        QTest::newRow("Malay vitality, not fitness") << "Location12" << "Malay" << "Daya hidup";
        QTest::newRow("Persian hip joint, not pelvis") << "Location61" << "Persian" << "مفصل ران";
        QTest::newRow("Polish glands in the plural") << "Location9" << "Polish" << "Przytarczyce";
        QTest::newRow("Bulgarian mastoid process") << "Location44" << "Bulgarian" << "Мастоиден израстък";
        QTest::newRow("Bulgarian pubic bone") << "Location66" << "Bulgarian" << "Срамна кост";
        QTest::newRow("Spanish sigmoid colon") << "Location74" << "Spanish" << "Colon sigmoide";
        QTest::newRow("traditional wreath") << "Location84" << "TraditionalChinese" << "自律神經環";
        QTest::newRow("simplified wreath") << "Location84" << "SimplifiedChinese" << "自律神经环";
        QTest::newRow("traditional lower jaw") << "Location31" << "TraditionalChinese" << "下頜";
        QTest::newRow("traditional upper jaw") << "Location33" << "TraditionalChinese" << "上頜";
    }

    void namesReadByNativeSpeakers()
    {
        QFETCH(QString, table);
        QFETCH(QString, language);
        QFETCH(QString, name);
        // The language is placed into the SQL inside single quotes; all values come from the fixed
        // rows above.
        QCOMPARE(values(QStringLiteral("SELECT Name FROM \"%1\" WHERE Language = '%2'").arg(table, language)),
                 QStringList{name});
    }

    // What a cautious reader checks in every zone, colour, pattern and language: every slot is
    // filled, the patterns did not double a word around the zone name, no placeholder is left and
    // nothing is left in English. Languages word their patterns freely (own order, own number of
    // sentences); what they must say and avoid is checked per language below.
    void everyFindingReadsSafelyInEveryLanguage()
    {
        // Catches a word repeated after whitespace, such as "the the", in any script and ignoring
        // case.
        const QRegularExpression doubledWord(QStringLiteral("\\b(\\w+)\\s+\\1\\b"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::UseUnicodePropertiesOption);
        // Chinese has no spaces, so a doubled area word is caught as the same characters written
        // twice in a row.
        const QRegularExpression doubledHan(QStringLiteral("(區|区|部位|區域|区域)\\1"));
        const QRegularExpression quotes(QStringLiteral("[「」『』“”\"'«»„]"));
        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        const QRegularExpression englishWord(
            QStringLiteral("\\b(the|and|of|with|may|should|doctor|sign|zone|your|this|unless|see)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        const QStringList latinScript{QStringLiteral("Czech"), QStringLiteral("Malay"), QStringLiteral("Polish"),
                                      QStringLiteral("Portuguese"), QStringLiteral("Spanish")};
        const QRegularExpression placeholder(QStringLiteral("[{}]"));

        QStringList problems;
        for (const QString &table : zoneTables()) {
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
            while (q.next()) {
                const QString lang = q.value(QStringLiteral("Language")).toString();
                // The zone name is checked along with the 48 findings.
                QStringList columns = findingColumns();
                columns.prepend(QStringLiteral("Name"));
                for (const QString &col : columns) {
                    const QString text = q.value(col).toString();
                    const QString where = QStringLiteral("%1 %2 %3: ").arg(table, lang, col);
                    if (text.trimmed().isEmpty())
                        problems << where + QStringLiteral("empty");
                    if (text.contains(placeholder))
                        problems << where + QStringLiteral("placeholder left in %1").arg(text);
                    // Quote marks are removed first, so a word next to a quoted copy of itself, as
                    // in zone "zone", also reads as doubled.
                    const QString unquoted = QString(text).remove(quotes);
                    if (const auto m = doubledWord.match(unquoted); m.hasMatch())
                        problems << where + QStringLiteral("doubled \"%1\"").arg(m.captured());
                    if (const auto m = doubledHan.match(unquoted); m.hasMatch())
                        problems << where + QStringLiteral("doubled \"%1\"").arg(m.captured());
                    if (lang == QLatin1String("English"))
                        continue;
                    // For Cyrillic, Persian, Korean and Chinese any ASCII letter counts as
                    // English. For the Latin-script languages only common English words do, since
                    // their own letters are ASCII.
                    const QRegularExpression &english = latinScript.contains(lang) ? englishWord : latin;
                    if (const auto m = english.match(text); m.hasMatch())
                        problems << where + QStringLiteral("English \"%1\" in %2").arg(m.captured(), text);
                }
            }
        }
        // At most 40 problems are printed; the failure reports the full count.
        for (const QString &p : problems.mid(0, 40))
            qWarning().noquote() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems").arg(problems.size())));
    }

    // The English texts as the reference for the others: every finding carries the cautions that
    // belong to it.
    void englishFindingsCarryTheCautions()
    {
        // One query object is reused for every table; each exec replaces the previous result.
        QSqlQuery q(db);
        for (const QString &table : zoneTables()) {
            QVERIFY(q.exec(QStringLiteral("SELECT * FROM \"%1\" WHERE Language = 'English'").arg(table)));
            // Every zone table must have an English row.
            QVERIFY(q.next());
            for (int c = 1; c <= 4; ++c)
                for (const char *kind : {"Hole", "Lump", "Crack"}) {
                    // text(n) reads column Color{c}{kind}{n} of the current row; for example, c =
                    // 2, Lump and n = 3 gives Color2Lump3.
                    auto text = [&](int n) {
                        return q.value(QStringLiteral("Color%1%2%3").arg(c).arg(QLatin1String(kind)).arg(n)).toString();
                    };
                    const QString where = QStringLiteral("%1 colour %2 %3").arg(table).arg(c).arg(QLatin1String(kind));
                    // Text 1 must open with "In iridology, " and hedge with " may ".
                    QVERIFY2(text(1).startsWith(QLatin1String("In iridology, ")) && text(1).contains(QLatin1String(" may ")),
                             qPrintable(where));
                    QVERIFY2(text(3).contains(QLatin1String("where your doctor has advised otherwise")), qPrintable(where));
                    // The general caution (no diagnosis; see a doctor with complaints or before
                    // changing a treatment) is printed once at the top of the report: text 4 keeps
                    // what belongs to this finding only.
                    QVERIFY2(!text(4).contains(QLatin1String("not a diagnosis")), qPrintable(where));
                    // Only colour 1 must say there is no reason to wait and mention a doctor in
                    // text 4.
                    if (c == 1)
                        QVERIFY2(text(4).contains(QLatin1String("no reason to wait")) &&
                                     text(4).contains(QLatin1String("doctor")),
                                 qPrintable(where));
                    // kind is a C string, so qstrcmp compares its characters; == would compare
                    // pointers.
                    if (qstrcmp(kind, "Lump") == 0)
                        QVERIFY2(text(4).contains(QLatin1String("grows or darkens")), qPrintable(where));
                }
        }
    }

    void noBannedWordsOrPhrases_data() { languageRows(); }

    void noBannedWordsOrPhrases()
    {
        QFETCH(QString, language);
        const BannedWords banned = bannedWords(language);
        // Stops a language that has no entry in bannedWords from passing with nothing to check.
        QVERIFY2(!banned.everywhere.isEmpty() && !banned.neutralZones.isEmpty(), "every language has its lists");
        auto compile = [](const QStringList &patterns) {
            QList<QRegularExpression> out;
            for (const QString &p : patterns)
                out << QRegularExpression(p, QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::UseUnicodePropertiesOption);
            return out;
        };
        const QList<QRegularExpression> everywhere = compile(banned.everywhere);
        const QList<QRegularExpression> neutral = compile(banned.neutralZones);
        // An invalid pattern never matches, so without this check it would pass every text
        // silently.
        for (const QRegularExpression &re : everywhere + neutral)
            QVERIFY2(re.isValid(), qPrintable(re.pattern()));

        QStringList problems;
        const QList<ZoneTexts> zones = textsOf(language);
        const QStringList tables = zoneTables();
        for (int i = 0; i < zones.size(); ++i) {
            // Each zone starts from the general list, and the neutral zones get the extra
            // patterns.
            QList<QRegularExpression> rules = everywhere;
            if (neutralZones().contains(tables[i]))
                rules += neutral;
            for (auto it = zones[i].texts.begin(); it != zones[i].texts.end(); ++it)
                for (const QRegularExpression &re : rules)
                    if (const auto m = re.match(it.value()); m.hasMatch())
                        problems << QStringLiteral("%1 %2: \"%3\" in %4").arg(tables[i], it.key(), m.captured(), it.value());
        }
        // QHash iteration order varies between runs, so the problems are sorted to keep the output
        // stable.
        problems.sort();
        reportWording(language, problems);
    }

    void eachZoneHasItsOwnWords_data() { languageRows(); }

    // Texts 1 to 3 of a zone, its name masked, differ from every other zone's: at least 70 of the
    // 81 zones in every slot (zones of one name, such as the three leg zones, may share).
    void eachZoneHasItsOwnWords()
    {
        QFETCH(QString, language);
        const QList<ZoneTexts> zones = textsOf(language);
        QStringList problems;
        for (int n = 1; n <= 3; ++n)
            for (const QString &col : findingColumns(n)) {
                QHash<QString, int> count;
                for (const ZoneTexts &z : zones)
                    ++count[QString(z.texts.value(col)).replace(z.name, QStringLiteral("\x01"))];
                // Counts the zones whose masked text occurs once in this column. For example, if
                // three zones share one text, 78 of 81 are their own, which is still above 70; at
                // most 11 zones may share.
                const auto own = std::count_if(zones.begin(), zones.end(), [&](const ZoneTexts &z) {
                    return count.value(QString(z.texts.value(col)).replace(z.name, QStringLiteral("\x01"))) == 1;
                });
                if (own < 70)
                    problems << QStringLiteral("%1: %2 of %3 zones have words of their own").arg(col).arg(own).arg(zones.size());
            }
        reportWording(language, problems);
    }

    void clausesAndOpeningsSaidOnce_data() { languageRows(); }

    // A patterns' clause and a zone's phrase must not say the same thing twice in one text ("unless
    // your doctor has advised otherwise" twice), and two sentences in a row do not open with the
    // same word ("Avoid …. Avoid …").
    void clausesAndOpeningsSaidOnce()
    {
        QFETCH(QString, language);
        const QList<ZoneTexts> zones = textsOf(language);
        const QStringList tables = zoneTables();
        QStringList problems;
        for (int i = 0; i < zones.size(); ++i)
            for (auto it = zones[i].texts.begin(); it != zones[i].texts.end(); ++it) {
                const QString where = QStringLiteral("%1 %2: ").arg(tables[i], it.key());
                // Every one of the 48 texts is checked for a repeated clause and for consecutive
                // sentences that open alike.
                if (const QString clause = repeatedClause(it.value()); !clause.isEmpty())
                    problems << where + QStringLiteral("\"%1\" twice in %2").arg(clause, it.value());
                const QStringList sentences = sentencesOf(it.value());
                // Only neighbouring sentences are compared; the same opening may return later in
                // the text.
                for (qsizetype k = 1; k < sentences.size(); ++k)
                    if (openingOf(sentences[k]) == openingOf(sentences[k - 1]))
                        problems << where + QStringLiteral("two sentences open with \"%1\": %2")
                                                .arg(openingOf(sentences[k]), it.value());
            }
        // Sorted for the same reason as in noBannedWordsOrPhrases: texts come out of a QHash.
        problems.sort();
        reportWording(language, problems);
    }

    void zoneSpecificPhrases_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        // Columns: zone table, finding column, a phrase the English text must contain, and one it
        // must not. Both are matched ignoring case, and an empty absent phrase skips that check.
        QTest::newRow("breast, for men too") << "Location53" << "Color1Hole2" << "breast" << "gynaecolog";
        QTest::newRow("breast tissue") << "Location53" << "Color2Hole1" << "breast tissue" << "reproductive";
        QTest::newRow("rib is no spine") << "Location54" << "Color2Hole1" << "ribs" << "spine";
        QTest::newRow("pubis is bone") << "Location66" << "Color2Hole1" << "pelvis" << "reproductive";
        QTest::newRow("pelvis is no limb") << "Location59f" << "Color2Hole1" << "pelvis" << "limbs";
        QTest::newRow("prostate, urology") << "Location21m" << "Color1Hole2" << "urological" << "gynaecolog";
        QTest::newRow("uterus, gynaecology") << "Location21f" << "Color1Hole2" << "gynaecological" << "urolog";
        QTest::newRow("heart, warning signs") << "Location75" << "Color1Hole2" << "chest pain" << "";
        QTest::newRow("heart, exercise agreed") << "Location75" << "Color1Hole3" << "your doctor agrees" << "";
        QTest::newRow("kidney, water conditional") << "Location63" << "Color1Hole2" << "unless your doctor" << "";
        QTest::newRow("eye") << "Location34" << "Color2Hole1" << "the eyes and vision" << "sense organs";
        QTest::newRow("libido, no claim") << "Location42" << "Color2Hole1" << "the brain" << "sexual";
        QTest::newRow("libido, rest not examination") << "Location42" << "Color4Crack2" << "rest" << "examin";
        QTest::newRow("brain capacity, strain not weakness") << "Location36" << "Color4Hole1" << "strain" << "weakness";
        QTest::newRow("old spot, diets not treatment") << "Location56" << "Color4Lump3" << "short, strict diets" << "cure";
        QTest::newRow("complaints, see a doctor") << "Location1" << "Color3Hole2" << "If you have complaints, see a doctor."
                                                  << "persist";
        QTest::newRow("heart, own precautions") << "Location75" << "Color3Hole2" << "medical help at once for chest pain"
                                                << "If you have complaints";
        QTest::newRow("breast, complaints and screening") << "Location53" << "Color4Lump2" << "breast screening"
                                                          << "check-up of the";
        QTest::newRow("lower jaw, its own care") << "Location31" << "Color1Hole2" << "jaw" << "ears and sinuses";
        QTest::newRow("tongue, its own care") << "Location83" << "Color1Hole2" << "tongue" << "ears and sinuses";
    }

    void zoneSpecificPhrases()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        // value(0) gives an empty string when there is no row, and the present check then fails.
        const QString text =
            values(QStringLiteral("SELECT %1 FROM \"%2\" WHERE Language = 'English'").arg(column, table)).value(0);
        QVERIFY2(text.contains(present, Qt::CaseInsensitive), qPrintable(text));
        if (!absent.isEmpty())
            QVERIFY2(!text.contains(absent, Qt::CaseInsensitive), qPrintable(text));
    }

    void languagesTable()
    {
        // Three TEXT columns with no single-column unique index.
        QCOMPARE(columnsOf(QStringLiteral("Languages")),
                 (QList<QStringList>{{"Language", "TEXT", ""}, {"TraditionalChinese", "TEXT", ""},
                                     {"SimplifiedChinese", "TEXT", ""}}));
        QStringList keys = values(QStringLiteral("SELECT Language FROM Languages"));
        keys.sort();
        // Fifteen keys, including French, Arabic and German, which have no rows in the zone
        // tables.
        QStringList expected{"TraditionalChinese", "SimplifiedChinese", "English", "Spanish", "Malay",
                             "Korean", "French", "Arabic", "Portuguese", "Russian", "German", "Persian",
                             "Polish", "Czech", "Bulgarian"};
        expected.sort();
        QCOMPARE(keys, expected);
        // No key may have an empty or NULL Chinese column.
        QCOMPARE(values(QStringLiteral("SELECT count(*) FROM Languages WHERE TraditionalChinese = '' OR "
                                       "SimplifiedChinese = '' OR TraditionalChinese IS NULL OR SimplifiedChinese IS NULL")),
                 QStringList{QStringLiteral("0")});
    }

    void referenceTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("items");
        // Each reference table declares how many items its rows carry.
        QTest::newRow("Good") << "Good" << 1;
        QTest::newRow("Six") << "Six" << 6;
        QTest::newRow("Twelve") << "Twelve" << 14;
    }

    void referenceTable()
    {
        QFETCH(QString, table);
        QFETCH(int, items);
        // Three fixed columns, then three per item with the names the schema uses, so Twelve has 3
        // + 3 × 14 = 45 columns.
        QList<QStringList> expected{{"Language", "TEXT", ""}, {"Type", "TEXT", ""}, {"Item", "INTEGER", ""}};
        for (int k = 1; k <= items; ++k)
            expected << QStringList{QStringLiteral("Symptom%1").arg(k), "TEXT", ""}
                     << QStringList{QStringLiteral("SymptomDiscription%1").arg(k), "TEXT", ""}
                     << QStringList{QStringLiteral("ImageList%1").arg(k), "TEXT", ""};
        QCOMPARE(columnsOf(table), expected);

        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
        QStringList langs;
        while (q.next()) {
            const QString lang = q.value(QStringLiteral("Language")).toString();
            langs << lang;
            QCOMPARE(q.value(QStringLiteral("Item")).toInt(), items);
            QVERIFY(!q.value(QStringLiteral("Type")).toString().isEmpty());
            // Chinese titles end with a full-width colon, the others with an ASCII one.
            const QString colon = lang.endsWith(QLatin1String("Chinese")) ? QStringLiteral("：") : QStringLiteral(":");
            for (int k = 1; k <= items; ++k) {
                const QString title = q.value(QStringLiteral("Symptom%1").arg(k)).toString();
                // A description has at least three lines, and its first line repeats the title.
                const QStringList lines =
                    q.value(QStringLiteral("SymptomDiscription%1").arg(k)).toString().split(QLatin1Char('\n'));
                QVERIFY2(title.endsWith(colon), qPrintable(lang + title));
                QVERIFY2(lines.size() >= 3, qPrintable(lang + title));
                QCOMPARE(lines.first(), title);
                // ImageList holds paths relative to :/Iris/, separated by '|'. Each one must be a
                // readable image of at least 640 × 480.
                for (const QString &path : q.value(QStringLiteral("ImageList%1").arg(k)).toString().split(QLatin1Char('|'))) {
                    QImageReader reader(QStringLiteral(":/Iris/") + path);
                    QVERIFY2(reader.canRead(), qPrintable(path));
                    QVERIFY2(reader.size().width() >= 640 && reader.size().height() >= 480, qPrintable(path));
                }
            }
        }
        langs.sort();
        // Only English and the two Chinese languages have reference rows.
        QCOMPARE(langs, (QStringList{"English", "SimplifiedChinese", "TraditionalChinese"}));
    }

    void referenceSamplesAreReadPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("TraditionalChinese") << "TraditionalChinese";
        QTest::newRow("SimplifiedChinese") << "SimplifiedChinese";
    }

    void referenceSamplesAreReadPerLanguage()
    {
        QFETCH(QString, language);
        auto m = openManager(dbPath);
        QVERIFY(m->isSystemDbOpen());

        // Good has one symptom with one image.
        const symptomTableStruct good = m->ReturnSymptomGood(language);
        QCOMPARE(good.item, 1);
        QCOMPARE(good.symptoms.size(), 1);
        QCOMPARE(good.symptoms.first().images.size(), 1);

        const symptomTableStruct six = m->ReturnSymptomSix(language);
        QCOMPARE(six.item, 6);
        QList<int> counts;
        for (const symptomStruct &s : six.symptoms)
            counts << s.images.size();
        std::sort(counts.begin(), counts.end());
        // Six has six symptoms: five with four images and one with seven. Sorting the counts makes
        // the order of the symptoms irrelevant.
        QCOMPARE(counts, (QList<int>{4, 4, 4, 4, 4, 7}));

        const symptomTableStruct twelve = m->ReturnSymptomTwelve(language);
        QCOMPARE(twelve.item, 14);
        QCOMPARE(twelve.symptoms.size(), 14);
        for (const symptomStruct &s : twelve.symptoms) {
            QCOMPARE(s.images.size(), 4);
            // The description DbManager returns still begins with its title line, matching the
            // rule referenceTable checks in the data.
            QVERIFY(s.description.startsWith(s.symptom + QLatin1Char('\n')));
        }
        // The three languages read different texts, not one copied into all rows.
        const QString english = m->ReturnSymptomTwelve(QStringLiteral("English")).symptoms.first().symptom;
        // The first title must equal the English one only when the language is English.
        QCOMPARE(twelve.symptoms.first().symptom == english, language == QLatin1String("English"));
    }

    void referenceSamplesForALanguageWithoutRows()
    {
        auto m = openManager(dbPath);
        // Spanish has zone rows but no reference rows, and Klingon has no rows anywhere; both must
        // give an empty structure.
        for (const QString &lang : {QStringLiteral("Spanish"), QStringLiteral("Klingon")}) {
            const symptomTableStruct t = m->ReturnSymptomTwelve(lang);
            QCOMPARE(t.item, 0);
            QVERIFY(t.symptoms.isEmpty());
            QVERIFY(t.type.isEmpty());
        }
    }

    void imageListEndingInSeparatorKeepsAnEmptyPath()
    {
        const QString path = dir.filePath(QStringLiteral("trailing.db"));
        // QFile::copy does not overwrite, so any leftover copy is removed first.
        QFile::remove(path);
        QVERIFY(QFile::copy(dbPath, path));
        {
            QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("write"));
            w.setDatabaseName(path);
            QVERIFY(w.open());
            QSqlQuery q(w);
            // Good's English row has one image. A trailing '|' makes splitting yield two entries,
            // the second one empty.
            QVERIFY(q.exec(QStringLiteral("UPDATE Good SET ImageList1 = ImageList1 || '|' WHERE Language = 'English'")));
            w.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("write"));
        auto m = openManager(path);
        // value(0) gives an empty symptom when there is none, and the size check then fails
        // instead of crashing.
        const QStringList images = m->ReturnSymptomGood(QStringLiteral("English")).symptoms.value(0).images;
        QCOMPARE(images.size(), 2);
        QVERIFY(images.last().isEmpty());
    }

    void location_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected"); // a column to read directly, or "" for an empty result

        // A row names a column that holds the same text as the one Location must return.
        // Lower-case letters in the column name still resolve, but a table name in another case
        // does not.
        QTest::newRow("name") << "Location21f" << "Name" << "English" << "Name";
        QTest::newRow("picture") << "Location21m" << "Picture" << "English" << "Picture";
        QTest::newRow("traditional Chinese") << "Location1" << "Name" << "TraditionalChinese" << "Name";
        QTest::newRow("language without Chinese samples") << "Location75" << "Color3Hole2" << "Spanish" << "Color3Hole2";
        QTest::newRow("column in lower case") << "Location56" << "Color1crack1" << "English" << "Color1Crack1";
        QTest::newRow("lump in lower case") << "Location56" << "Color4lump4" << "TraditionalChinese" << "Color4Lump4";
        QTest::newRow("table in other case") << "location21f" << "Name" << "English" << "";
        QTest::newRow("zone without table") << "Location24" << "Name" << "English" << "";
        QTest::newRow("unknown column") << "Location1" << "Color5Hole1" << "English" << "";
        QTest::newRow("language without row") << "Location1" << "Name" << "French" << "";
        // Column names carrying statement text, a list, quotes, or nothing at all must give an
        // empty result.
        QTest::newRow("column with statement text") << "Location1" << "Name FROM Location2 --" << "English" << "";
        QTest::newRow("column list") << "Location1" << "Name,Picture" << "English" << "";
        QTest::newRow("quoted column") << "Location1" << "\"Name\"" << "English" << "";
        QTest::newRow("empty column") << "Location1" << "" << "English" << "";
        // Location also reads reference tables such as Good, not only zone tables.
        QTest::newRow("reference table") << "Good" << "Type" << "English" << "Type";
    }

    void location()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        auto m = openManager(dbPath);
        const QString result = m->Location(table, column, language);
        if (expected.isEmpty()) {
            QCOMPARE(result, QString());
            return;
        }
        // The expected column is read directly through the inspect connection. It must give one
        // non-empty row, which Location's result must equal.
        const QStringList direct =
            values(QStringLiteral("SELECT %1 FROM \"%2\" WHERE Language = '%3'").arg(expected, table, language));
        QCOMPARE(direct.size(), 1);
        QVERIFY(!direct.first().isEmpty());
        QCOMPARE(result, direct.first());
    }

    void nullTextsReadAsEmpty()
    {
        auto m = openManager(dbPath);
        // Location must return an empty string for the SimpleData columns of these rows.
        QCOMPARE(m->Location(QStringLiteral("Location1"), QStringLiteral("SimpleData1"), QStringLiteral("English")),
                 QString());
        QCOMPARE(m->Location(QStringLiteral("Location1"), QStringLiteral("SimpleData2"), QStringLiteral("Russian")),
                 QString());
    }

    void missingOrDamagedFileGivesEmptyResults_data()
    {
        // A null array means no file is written at all, while an empty array writes a zero-byte
        // file.
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::newRow("missing") << QByteArray();
        // The explicit size of 40 keeps the bytes after the embedded NUL, where constructing from
        // the literal alone would stop.
        QTest::newRow("damaged") << QByteArray("SQLite format 3\0garbage garbage garbage", 40);
        QTest::newRow("empty") << QByteArray("");
    }

    void missingOrDamagedFileGivesEmptyResults()
    {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath(QStringLiteral("broken.db"));
        // Removes the file left by the previous row, so the missing case really has no file.
        QFile::remove(path);
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        auto m = openManager(path);
        // For all three files, Location and ReturnSymptomSix give empty results rather than
        // failing.
        QCOMPARE(m->Location(QStringLiteral("Location1"), QStringLiteral("Name"), QStringLiteral("English")), QString());
        const symptomTableStruct six = m->ReturnSymptomSix(QStringLiteral("English"));
        QCOMPARE(six.item, 0);
        QVERIFY(six.symptoms.isEmpty());
    }
};

// Runs the test on a QCoreApplication. QSqlDatabase needs an application object, but no GUI is
// used.
QTEST_GUILESS_MAIN(TestKnowledgeBase)
#include "tst_knowledgebase.moc"
