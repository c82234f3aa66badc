// kbgen: builds the knowledge base and its pictures from resources/knowledge at build time.
//
//   kbgen db <source dir> <system.db>       the SQLite knowledge base
//   kbgen organ <source dir> <folder>       one zone chart picture per zone table
//   kbgen samples <source dir> <folder>     the reference drawings (good/, six/, twelve/)
//
// Output depends on the sources only: no time stamps, fixed seeds, rows in a fixed order.

#include "knowledgesource.h"
#include "organchart.h"
#include "samplerecipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QTextStream>

#include <atomic>

namespace {

// The order here fixes the order of the Color columns and of the texts filled into them.
const char *const kSigns[] = {"Hole", "Lump", "Crack"};
// Paired by index with items in buildDatabase: 1, 6 and 14 items.
const char *const kSampleTables[] = {"Good", "Six", "Twelve"};

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

bool fail(const QStringList &errors)
{
    for (const QString &e : errors)
        err() << "kbgen: " << e << Qt::endl;
    // Returns true only when there was nothing to print, so callers stop on false.
    return errors.isEmpty();
}

bool writeJpeg(const QImage &img, const QString &path)
{
    // Creates missing parent folders so that picture paths may name subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path, "jpg");
    w.setQuality(85);
    w.setOptimizedWrite(true);
    if (!w.write(img)) {
        err() << "kbgen: cannot write " << path << ": " << w.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// A zone's pattern: the one of its pattern set where the language has it, else the common one.
QString pattern(KnowledgeSource &src, const QString &lang, const ZoneEntry &z, const QString &key)
{
    if (z.patterns != QLatin1String("common")) {
        // With patterns "neutral" and key "text1.c2.Hole" this tries "neutral.text1.c2.Hole"; an
        // empty result falls through to the common key.
        const QString own = src.optionalText(lang, z.patterns + QLatin1Char('.') + key);
        if (!own.isEmpty())
            return own;
    }
    return src.text(lang, key);
}

// {zone} becomes the zone name; any other {key} the phrase "key.<phrase set>" of the same
// language, so that a language may use phrases English does not need (a noun in another case,
// say). Inserted phrases are not searched again.
QString fill(KnowledgeSource &src, const QString &lang, const ZoneEntry &z, const QString &name, const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    QString out;
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(done, m.capturedStart() - done);
        const QString key = m.captured(1);
        // With phrases "liver", "{organ}" becomes the text of key "organ.liver"; a missing phrase
        // goes through text and is recorded as an error.
        out += key == QLatin1String("zone") ? name : src.text(lang, key + QLatin1Char('.') + z.phrases);
        done = m.capturedEnd();
    }
    // The output is built apart from the input, so braces inside an inserted phrase are never
    // expanded.
    return out + text.mid(done);
}

bool exec(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql)) {
        // Long statements are cut to 200 characters in the message.
        err() << "kbgen: " << q.lastError().text() << " in " << sql.left(200) << Qt::endl;
        return false;
    }
    return true;
}

QString quoted(const QString &id) { return QLatin1Char('"') + id + QLatin1Char('"'); }

bool insertRow(QSqlDatabase &db, const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList quotedCols, marks;
    for (const QString &c : columns) {
        quotedCols << quoted(c);
        marks << QStringLiteral("?");
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table), quotedCols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        err() << "kbgen: insert into " << table << ": " << q.lastError().text() << Qt::endl;
        return false;
    }
    return true;
}

bool buildDatabase(KnowledgeSource &src, const QString &outPath)
{
    // Errors already collected by the constructor are also printed and stop the build here.
    src.checkPatternsAgainst(QStringLiteral("English"));
    if (!fail(src.errors()))
        return false;
    const QString tmp = outPath + QStringLiteral(".tmp");
    QFile::remove(tmp);
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    bool ok = true;
    {
        // A named connection; removeDatabase below runs only after this block has destroyed db and
        // q, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kbgen"));
        db.setDatabaseName(tmp);
        if (!db.open()) {
            err() << "kbgen: cannot create " << tmp << Qt::endl;
            return false;
        }
        QSqlQuery q(db);
        // Journal off and one transaction for the whole build; the file is temporary and is thrown
        // away on any failure.
        ok = exec(q, QStringLiteral("PRAGMA journal_mode = OFF")) && db.transaction();

        // Reference samples.
        const int items[] = {1, 6, 14};
        // The rows are listed Chinese first, as practitioners of the first market read them.
        const QStringList sampleOrder{QStringLiteral("TraditionalChinese"), QStringLiteral("SimplifiedChinese"),
                                      QStringLiteral("English")};
        QStringList sampleLangs;
        // Preferred languages come first when present, and the rest follow in the order
        // sampleLanguages returns.
        for (const QString &l : sampleOrder)
            if (src.sampleLanguages().contains(l))
                sampleLangs << l;
        for (const QString &l : src.sampleLanguages())
            if (!sampleLangs.contains(l))
                sampleLangs << l;
        QHash<QString, QString> imageLists;
        for (const PictureEntry &p : src.pictures())
            imageLists.insert(p.table + QString::number(p.entry), p.paths.join(QLatin1Char('|')));
        for (int t = 0; t < 3 && ok; ++t) {
            const QString table = QString::fromLatin1(kSampleTables[t]);
            QStringList cols{QStringLiteral("Language"), QStringLiteral("Type"), QStringLiteral("Item")};
            QStringList defs{QStringLiteral("\"Language\" TEXT"), QStringLiteral("\"Type\" TEXT"),
                             QStringLiteral("\"Item\" INTEGER")};
            // Three columns per item: Good gets 6 columns in all, Six 21 and Twelve 45.
            for (int k = 1; k <= items[t]; ++k) {
                for (const QString &c : {QStringLiteral("Symptom%1"), QStringLiteral("SymptomDiscription%1"),
                                         QStringLiteral("ImageList%1")}) {
                    cols << c.arg(k);
                    defs << quoted(c.arg(k)) + QStringLiteral(" TEXT");
                }
            }
            ok = ok && exec(q, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table), defs.join(QStringLiteral(", "))));
            for (const QString &lang : sampleLangs) {
                QVariantList v{lang, src.sampleText(lang, table + QStringLiteral(".Type")), items[t]};
                for (int k = 1; k <= items[t]; ++k) {
                    const QString key = table + QLatin1Char('.') + QString::number(k);
                    v << src.sampleText(lang, key + QStringLiteral(".Symptom"))
                      << src.sampleText(lang, key + QStringLiteral(".Description"))
                      << imageLists.value(table + QString::number(k));
                    // The row is still inserted with an empty image list, but ok is now false, so
                    // later steps are skipped and the temporary file is removed.
                    if (!imageLists.contains(table + QString::number(k))) {
                        err() << "kbgen: no pictures for " << key << Qt::endl;
                        ok = false;
                    }
                }
                ok = ok && insertRow(db, table, cols, v);
            }
        }

        // Languages.
        ok = ok && exec(q, QStringLiteral("CREATE TABLE \"Languages\" (\"Language\" TEXT, \"TraditionalChinese\" TEXT, "
                                          "\"SimplifiedChinese\" TEXT)"));
        for (const QStringList &row : src.languages())
            ok = ok && insertRow(db, QStringLiteral("Languages"),
                                 {QStringLiteral("Language"), QStringLiteral("TraditionalChinese"),
                                  QStringLiteral("SimplifiedChinese")},
                                 {row[0], row[1], row[2]});

        // Zone tables.
        QStringList cols{QStringLiteral("Language"), QStringLiteral("Name"), QStringLiteral("Picture")};
        // UNIQUE on Language lets each zone table hold only one row per language.
        QStringList defs{QStringLiteral("\"Language\" TEXT UNIQUE"), QStringLiteral("\"Name\" TEXT"),
                         QStringLiteral("\"Picture\" TEXT")};
        // 4 colours times 3 signs times 4 texts give 48 columns named like "Color2Crack3"; the
        // value loop below must nest in this same order.
        for (int c = 1; c <= 4; ++c)
            for (const char *s : kSigns)
                for (int n = 1; n <= 4; ++n) {
                    const QString col = QStringLiteral("Color%1%2%3").arg(c).arg(QLatin1String(s)).arg(n);
                    cols << col;
                    defs << quoted(col) + QStringLiteral(" TEXT");
                }
        cols << QStringLiteral("SimpleData1") << QStringLiteral("SimpleData2");
        defs << QStringLiteral("\"SimpleData1\" TEXT") << QStringLiteral("\"SimpleData2\" TEXT");

        for (const ZoneEntry &z : src.zones()) {
            // Stops before creating the next table once any step has failed.
            if (!ok)
                break;
            ok = exec(q, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(z.table), defs.join(QStringLiteral(", "))));
            for (const QString &lang : src.zoneLanguages()) {
                const QString name = src.text(lang, QStringLiteral("name.") + z.table);
                QVariantList v{lang, name, z.picture};
                for (int c = 1; c <= 4; ++c)
                    for (const char *s : kSigns) {
                        const QString suffix = QStringLiteral(".c%1.%2").arg(c).arg(QLatin1String(s));
                        // All four texts are required: the cautions in texts 3 and 4 reach readers of
                        // every language, not only those of the languages written first.
                        for (int n = 1; n <= 4; ++n)
                            v << fill(src, lang, z, name, pattern(src, lang, z, QStringLiteral("text%1").arg(n) + suffix));
                    }
                // Two null text values, one for each SimpleData column.
                v << QVariant(QMetaType::fromType<QString>()) << QVariant(QMetaType::fromType<QString>());
                ok = ok && insertRow(db, z.table, cols, v);
            }
        }
        ok = ok && db.commit();
        // Run only after a full pass, since an early stop leaves texts unrequested and would
        // report them as unused.
        if (ok)
            src.checkAllKeysUsed();
        // Any missing text recorded while filling the rows fails the build, even though every
        // insert succeeded.
        ok = ok && fail(src.errors());
        // A vacuumed file has no free pages left over from the build, so equal content gives equal bytes.
        ok = ok && exec(q, QStringLiteral("VACUUM"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kbgen"));
    if (!ok) {
        QFile::remove(tmp);
        return false;
    }
    // The old output is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(outPath);
    return QFile::rename(tmp, outPath);
}

bool buildOrganPictures(KnowledgeSource &src, const QString &outDir)
{
    if (!fail(src.errors()))
        return false;
    bool ok = true;
    QSet<QString> seen;
    for (const ZoneEntry &z : src.zones()) {
        // Zones that share a picture file get one drawing, made from the first such zone's list.
        if (seen.contains(z.picture))
            continue;
        seen.insert(z.picture);
        const QSet<int> zones(z.zones.begin(), z.zones.end());
        // The write comes before the && so that one failure does not skip the remaining pictures.
        ok = writeJpeg(drawOrganChart(zones), outDir + QLatin1Char('/') + z.picture) && ok;
    }
    return ok;
}

bool buildSamplePictures(KnowledgeSource &src, const QString &outDir)
{
    if (!fail(src.errors()))
        return false;
    const QStringList known = sampleRecipes();
    // Atomic because jobs on several pool threads may clear it.
    std::atomic<bool> ok{true};
    QThreadPool pool;
    for (const PictureEntry &p : src.pictures()) {
        if (!known.contains(p.recipe)) {
            err() << "kbgen: unknown picture recipe " << p.recipe << Qt::endl;
            return false;
        }
        for (int i = 0; i < p.paths.size(); ++i) {
            const QString path = outDir + QLatin1Char('/') + p.paths[i];
            const QString recipe = p.recipe;
            // The lambda captures ok by reference; this is sound only because waitForDone returns
            // before ok is read.
            pool.start([&ok, recipe, i, path] {
                // The index selects which of the recipe's drawings this path receives.
                if (!writeJpeg(renderSample(recipe, i), path))
                    ok = false;
            });
        }
    }
    pool.waitForDone();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly three arguments after the program name; a usage error exits with 2 and any build
    // failure with 1.
    if (args.size() != 4) {
        err() << "usage: kbgen db|organ|samples <source dir> <output>" << Qt::endl;
        return 2;
    }
    // The sources are read before the command is checked, so their errors apply to every build
    // command.
    KnowledgeSource src(args[2]);
    bool ok = false;
    if (args[1] == QStringLiteral("db"))
        ok = buildDatabase(src, args[3]);
    else if (args[1] == QStringLiteral("organ"))
        ok = buildOrganPictures(src, args[3]);
    else if (args[1] == QStringLiteral("samples"))
        ok = buildSamplePictures(src, args[3]);
    else
        err() << "kbgen: unknown command " << args[1] << Qt::endl;
    return ok ? 0 : 1;
}
