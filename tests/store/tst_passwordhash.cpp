/*
 * Checks password hashing through PasswordHash's static functions. Hashing one password twice
 * gives two different values, and both verify. Wrong, empty or malformed inputs never verify. Text
 * holding an unpaired UTF-16 surrogate is refused. The hashing cost follows a test environment
 * variable, and only its exact value "light" switches it. The last slot changes that variable and
 * puts its earlier value back as its final step.
 */
#include <QTest>

#include "passwordhash.h"

// The hashes account passwords are stored as.
class TestPasswordHash : public QObject
{
    Q_OBJECT

private slots:
    // The two hashes of one password differ, yet each verifies alone, so each stored value must
    // carry its own per-call data for verify to read back.
    void hashesVerifyAndDifferEachTime()
    {
        const QByteArray first = PasswordHash::hash(QStringLiteral("482604"));
        const QByteArray second = PasswordHash::hash(QStringLiteral("482604"));
        QVERIFY(PasswordHash::isHash(first));
        QVERIFY(first != second);
        QVERIFY(PasswordHash::verify(first, QStringLiteral("482604")));
        QVERIFY(PasswordHash::verify(second, QStringLiteral("482604")));
        QVERIFY(!PasswordHash::verify(first, QStringLiteral("482605")));
        // An empty password fails against the hash of a non-empty one.
        QVERIFY(!PasswordHash::verify(first, QString()));
        // Non-ASCII passwords are hashed from their UTF-8 bytes.
        const QByteArray chinese = PasswordHash::hash(QStringLiteral("密碼一二三"));
        QVERIFY(PasswordHash::verify(chinese, QStringLiteral("密碼一二三")));
        // A password cut short by one character fails, so every UTF-8 byte of the password takes
        // part in the hash.
        QVERIFY(!PasswordHash::verify(chinese, QStringLiteral("密碼一二")));
    }

    // Each row is a stored value that must fail to verify even for the right password "482604".
    // The rows are nothing at all, raw bytes of another kind, the plain password, a cut hash, a
    // value tagged with another algorithm's prefix and an oversized one.
    void whatIsNotAHashNeverVerifies_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("AES seal of the password") << QByteArray::fromHex("351c011ba1e3dc222493a6ad4caa4850");
        QTest::newRow("the password itself") << QByteArray("482604");
        // Here the first 40 bytes of a real hash are kept, so the value starts right but is
        // incomplete.
        QTest::newRow("cut short") << PasswordHash::hash(QStringLiteral("482604")).left(40);
        QTest::newRow("another algorithm") << QByteArray("$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
        // This value starts with the same prefix as a real hash but runs 4096 bytes beyond it.
        QTest::newRow("far too long") << QByteArray("$argon2id$") + QByteArray(4096, 'a');
    }
    void whatIsNotAHashNeverVerifies()
    {
        QFETCH(QByteArray, stored);
        QVERIFY(!PasswordHash::verify(stored, QStringLiteral("482604")));
    }

    // A QChar from 0xD800 to 0xDFFF on its own is half of a surrogate pair. The loop tries the
    // first and last code of both the high and low ranges, each set between ordinary letters.
    void loneSurrogatesAreRefused()
    {
        // The emoji is a full surrogate pair, so this text is well formed.
        QVERIFY(PasswordHash::isWellFormed(QStringLiteral("ok 密碼 😀")));
        for (const QChar c : {QChar(0xD800), QChar(0xDBFF), QChar(0xDC00), QChar(0xDFFF)}) {
            const QString text = QStringLiteral("abc") + c + QStringLiteral("def");
            QVERIFY(!PasswordHash::isWellFormed(text));
            // Text that is not well formed gets an empty hash back.
            QVERIFY(PasswordHash::hash(text).isEmpty());
        }
    }

    // The test runs hash at the light cost; without the variable the product's cost is used.
    void productCostUnlessATestAsksForTheLightOne()
    {
        // The value is saved so the variable can be put back as the test found it.
        const QByteArray variable = qgetenv(PasswordHash::testCostVariable());
        // Costs are compared as (operations, memory bytes) pairs, field by field.
        const auto cost = [](const PasswordHash::Cost &c) { return qMakePair(c.operations, quint64(c.memoryBytes)); };
        QVERIFY(cost(PasswordHash::productCost()) != cost(PasswordHash::lightCost()));
        QVERIFY(PasswordHash::productCost().memoryBytes >= 16 * 1024 * 1024);
        QVERIFY(PasswordHash::productCost().operations >= 2);

        qunsetenv(PasswordHash::testCostVariable());
        QCOMPARE(cost(PasswordHash::currentCost()), cost(PasswordHash::productCost()));
        const QByteArray real = PasswordHash::hash(QStringLiteral("482604"));
        // The stored value spells out memory in KiB and the operation count. For example, 64 MiB
        // and 3 passes give 67108864 / 1024 = 65536, so the value would contain "$m=65536,t=3,".
        // On failure the value itself is printed.
        QVERIFY2(real.contains(QStringLiteral("$m=%1,t=%2,")
                                   .arg(PasswordHash::productCost().memoryBytes / 1024)
                                   .arg(PasswordHash::productCost().operations)
                                   .toLatin1()),
                 real.constData());
        // Any value other than exactly "light" keeps the product cost.
        qputenv(PasswordHash::testCostVariable(), "anything else");
        QCOMPARE(cost(PasswordHash::currentCost()), cost(PasswordHash::productCost()));

        qputenv(PasswordHash::testCostVariable(), "light");
        QCOMPARE(cost(PasswordHash::currentCost()), cost(PasswordHash::lightCost()));
        const QByteArray light = PasswordHash::hash(QStringLiteral("482604"));
        QVERIFY(light != real);
        // Every value carries its own cost, so both verify whatever the current cost is.
        QVERIFY(PasswordHash::verify(real, QStringLiteral("482604")));
        QVERIFY(PasswordHash::verify(light, QStringLiteral("482604")));

        // isNull tells an unset variable from one set to an empty value, so each is put back as it
        // was.
        if (variable.isNull())
            qunsetenv(PasswordHash::testCostVariable());
        else
            qputenv(PasswordHash::testCostVariable(), variable);
    }
};

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"
