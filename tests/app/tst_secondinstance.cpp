#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cstdio>

#include "dbmanager.h"
#include "mainwindow.h"
#include "testsupport.h"

namespace {

const int clientsPerInstance = 100;

// One copy of the program as a practitioner would start it: a whole main window on the shared
// home, then a login and a run of new clients. Prints what it saw.
int runInstance(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString tag = QString::fromLatin1(argv[2]);
    MainWindow window;
    std::printf("users %lld\n", static_cast<long long>(window.userList.size()));
    if (!logIn(window, QStringLiteral("default")))
        return 3;
    int failed = 0;
    for (int i = 0; i < clientsPerInstance; ++i) {
        clientStruct client;
        client.userid = window.currentUser.userid;
        client.name = tag + QString::number(i);
        client.gender = i % 2;
        int id = 0;
        if (!window.dbManager->AddClient(client, id) || id < 1)
            ++failed;
    }
    std::printf("failed %d\n", failed);
    return failed == 0 ? 0 : 4;
}

} // namespace

// Two copies of the program started at the same moment on one data root: the practice database
// must come out whole, with the built-in accounts once and every client of both.
class TestSecondInstance : public QObject
{
    Q_OBJECT

    static QString scalar(const QSqlDatabase &db, const QString &sql)
    {
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            return QStringLiteral("<error>");
        return query.value(0).toString();
    }

private slots:
    void twoInstancesAtOnce_data()
    {
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("first start, no data root yet") << true;
        QTest::newRow("existing data root") << false;
    }
    void twoInstancesAtOnce()
    {
        QFETCH(bool, firstStart);
        TestHome home;
        if (!firstStart) {
            MainWindow window; // lays out the data root and the practice database
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.home());
        QProcess a, b;
        for (QProcess *p : { &a, &b }) {
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        a.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--instance"), QStringLiteral("A") });
        b.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--instance"), QStringLiteral("B") });
        for (QProcess *p : { &a, &b }) {
            QVERIFY(p->waitForFinished(180000));
            const QByteArray out = p->readAllStandardOutput();
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QVERIFY2(p->exitCode() == 0, out.constData());
            // Each window offered both built-in accounts at login.
            QVERIFY2(out.contains("users 2\n"), out.constData());
        }

        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(home.dataRoot() + QStringLiteral("/data.db"));
            QVERIFY(db.open());
            QCOMPARE(scalar(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM user")), QStringLiteral("2"));
            QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM system")), QStringLiteral("1"));
            QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(DISTINCT clientid) FROM client")), QString::number(2 * clientsPerInstance));
            QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(DISTINCT name) FROM client")), QString::number(2 * clientsPerInstance));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));

        // The knowledge base copied out at first start is whole, whichever copy wrote it.
        QFile copy(home.dataRoot() + QStringLiteral("/data/system.db"));
        QFile resource(QStringLiteral(":/data/system.db"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(copy.readAll(), QCryptographicHash::Sha256),
                 QCryptographicHash::hash(resource.readAll(), QCryptographicHash::Sha256));
    }
};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    QApplication app(argc, argv);
    TestSecondInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondinstance.moc"
