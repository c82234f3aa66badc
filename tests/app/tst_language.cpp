/*
 * Checks that the Language/language setting stored before a MainWindow is built selects the
 * interface translation, Qt's own strings, the calendar locale and the built-in account names.
 * Out-of-range or non-numeric settings fall back to English. The translation files must sit beside
 * the test executable; one case renames the traditional file away, and a scope guard renames it
 * back even when a check fails. Sentences that carry a name are built with MessageBox::withValue
 * and compared for each language.
 */
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "mainwindow.h"
#include "messagebox.h"
#include "testsupport.h"

// The language setting beside the program picks the interface translation and the knowledge-base rows.
class TestLanguage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> home;

    static QString qmPath(const char *name)
    {
        // The translation files are looked for in the executable's own folder.
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
    }

private slots:
    void init() { home = std::make_unique<TestHome>(); }
    void cleanup() { home.reset(); }

    void language_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("hideTraditionalFile");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<QString>("loginText");
        // With no setting stored, the window uses English.
        QTest::newRow("no setting") << QVariant() << false << "English" << "Login";
        QTest::newRow("English") << QVariant(0) << false << "English" << "Login";
        QTest::newRow("traditional") << QVariant(1) << false << "TraditionalChinese" << QStringLiteral("登入");
        QTest::newRow("simplified") << QVariant(2) << false << "SimplifiedChinese" << QStringLiteral("登录");
        // The language name still follows the setting, but with its .qm file hidden the texts stay
        // English.
        QTest::newRow("traditional without its file") << QVariant(1) << true << "TraditionalChinese" << "Login";
        // Values outside 0 to 2, and values that are not numbers, fall back to English.
        QTest::newRow("7 is English") << QVariant(7) << false << "English" << "Login";
        QTest::newRow("-1 is English") << QVariant(-1) << false << "English" << "Login";
        QTest::newRow("not a number") << QVariant(QStringLiteral("zh")) << false << "English" << "Login";
    }
    void language()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, hideTraditionalFile);
        QFETCH(QString, languageName);
        QFETCH(QString, loginText);
        // Both files must be deployed; otherwise a Chinese row could not be told from the
        // missing-file fallback.
        QVERIFY(QFile::exists(qmPath("OculoraIridologySuitQ_yue_HK.qm")));
        QVERIFY(QFile::exists(qmPath("OculoraIridologySuitQ_simp_HK.qm")));
        if (setting.isValid())
            TestHome::setSetting(QStringLiteral("Language/language"), setting);
        const QString hidden = qmPath("OculoraIridologySuitQ_yue_HK.qm.hidden");
        if (hideTraditionalFile)
            QVERIFY(QFile::rename(qmPath("OculoraIridologySuitQ_yue_HK.qm"), hidden));
        // Renames the file back when the test ends, even after a failed check, so later rows find
        // it.
        auto restore = qScopeGuard([&] {
            if (hideTraditionalFile)
                QFile::rename(hidden, qmPath("OculoraIridologySuitQ_yue_HK.qm"));
        });

        MainWindow window;
        QCOMPARE(window.languageName, languageName);
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("Login"))->text(), loginText);
        // Qt's own texts follow: the Yes button of a question is not left in English.
        const bool chinese = loginText != QLatin1String("Login");
        // Qt's own translation is installed too: its Yes text differs from the source only when it
        // is.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"), chinese);
        // The client page's calendar names its months in the same language.
        const auto *calendar = window.findChild<QCalendarWidget *>(QStringLiteral("ClientBirthdaycalendarWidget"));
        // The month button is found by the object name Qt's calendar widget gives it.
        const auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text().contains(QChar(0x6708)), chinese); // 月
        QCOMPARE(calendar->locale().language() == QLocale::Chinese, chinese);
        // The reference samples are read in the same language as the interface.
        QCOMPARE(window.goodSymptoms.item, 1);
        QCOMPARE(window.sixSymptoms.item, 6);
        QCOMPARE(window.twelveSymptoms.item, 14);
    }

    // Sentences that carry a name keep their English source texts; Chinese places the name where
    // its word order wants it and closes with full-width punctuation.
    void sentencesWithANameReadNaturally_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("loginMessage");
        QTest::addColumn<QString>("deleteQuestion");
        QTest::newRow("English") << 0 << "You are login as default"
                                 << QStringLiteral("Do you want to delete client 陳大文 %1?");
        QTest::newRow("traditional") << 1 << QStringLiteral("你已以「default」身分登入")
                                     << QStringLiteral("是否刪除客戶「陳大文 %1」？");
        QTest::newRow("simplified") << 2 << QStringLiteral("您已以“default”身份登录")
                                    << QStringLiteral("是否删除客户“陈大文 %1”？");
    }
    void sentencesWithANameReadNaturally()
    {
        QFETCH(int, setting);
        QFETCH(QString, loginMessage);
        QFETCH(QString, deleteQuestion);
        TestHome::setSetting(QStringLiteral("Language/language"), setting);
        MainWindow window;
        QVERIFY(logIn(window, QStringLiteral("default")));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("SystemMessage"))->text(), loginMessage);
        // Simplified rows use the simplified form of the client name.
        const QString name = setting == 2 ? QStringLiteral("陈大文 %1") : QStringLiteral("陳大文 %1");
        // withValue joins the translated prefix, the name and the closing text; in English this
        // gives "Do you want to delete client " + name + "?".
        QCOMPARE(MessageBox::withValue(QCoreApplication::translate("ClientDialog", "Do you want to delete client "), name,
                                       QStringLiteral("?")),
                 deleteQuestion);
    }

    void builtInAccountsAreNamedInTheLanguage()
    {
        // In simplified Chinese, the first built-in account takes its Chinese name.
        TestHome::setSetting(QStringLiteral("Language/language"), 2);
        {
            MainWindow window;
            QCOMPARE(window.userList.size(), 2);
            QCOMPARE(window.userList[0].name, QStringLiteral("系统管理员"));
        }
        // Started again in English, the accounts take their English names back.
        TestHome::setSetting(QStringLiteral("Language/language"), 0);
        // A new window on the same data root, now in English, shows the accounts under their
        // English names again.
        MainWindow window;
        QCOMPARE(window.userList[0].name, QStringLiteral("Administrator"));
        QCOMPARE(window.userList[1].name, QStringLiteral("Default User"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
