/*
 * Pins the AES wrapper's output byte for byte. A fixed key and IV, derived by hashing constants,
 * feed CBC seals of sample passwords, and a padding table checks each scheme on its own. A
 * FIPS-197 vector checks the raw AES-256 block cipher through ECB, and a last case checks that CBC
 * refuses a bad vector. Each data-driven slot pairs with its _data table by name and runs once per
 * row.
 */
#include <QCryptographicHash>
#include <QTest>

#include "qaesencryption.h"

// Seals are a stored format: every expectation here is an exact byte string.
class TestQAESEncryption : public QObject
{
    Q_OBJECT

private:
    // SHA-256 yields exactly 32 bytes, the key length AES-256 needs.
    static QByteArray sealKey() { return QCryptographicHash::hash("plumorchard", QCryptographicHash::Sha256); }
    // MD5 yields exactly 16 bytes, one AES block, as CBC needs for its vector.
    static QByteArray sealIv() { return QCryptographicHash::hash("Q7RW3", QCryptographicHash::Md5); }

private slots:
    void seal_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("first-run password") << QStringLiteral("482604") << QByteArray::fromHex("351c011ba1e3dc222493a6ad4caa4850");
        QTest::newRow("16 bytes, no padding block")
            << QStringLiteral("0123456789abcdef") << QByteArray::fromHex("d700951948efaf5ed62682b797b210cc");
        // Under CBC the first ciphertext block depends only on the first plaintext block, the key
        // and the IV, so it equals the 16-byte row; the seventeenth byte is padded into a second
        // block.
        QTest::newRow("17 bytes, two blocks") << QStringLiteral("0123456789abcdefg")
                                              << QByteArray::fromHex("d700951948efaf5ed62682b797b210cc"
                                                                     "ceae0773187a14de9872ae41048eb97d");
        QTest::newRow("non-ASCII sealed from UTF-8") << QStringLiteral("Grüße") << QByteArray::fromHex("c591d8f1bd789314fa34bd47c8fae74b");
        // An empty password seals to empty bytes, not to one padding block.
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void seal()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, expected);
        QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO);
        // Comparing hex strings makes a failure print readable bytes.
        QCOMPARE(aes.encode(password.toLocal8Bit(), sealKey(), sealIv()).toHex(), expected.toHex());
    }

    void padding_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("padded");
        const QByteArray six("482604");
        const QByteArray block(16, 'a');
        // Six bytes need ten more, so ISO writes 0x80 and then nine zeros.
        QTest::newRow("ISO partial") << int(QAESEncryption::ISO) << six << six + QByteArray::fromHex("80000000000000000000");
        QTest::newRow("ISO full block adds nothing") << int(QAESEncryption::ISO) << block << block;
        // PKCS7 fills the 10 missing bytes with the value 10.
        QTest::newRow("PKCS7 partial") << int(QAESEncryption::PKCS7) << six << six + QByteArray(10, char(10));
        // PKCS7 pads even a full block, adding 16 bytes of 16, so the padding can always be
        // removed.
        QTest::newRow("PKCS7 full block adds a block") << int(QAESEncryption::PKCS7) << block << block + QByteArray(16, char(16));
        QTest::newRow("ZERO partial") << int(QAESEncryption::ZERO) << six << six + QByteArray(10, char(0));
    }
    void padding()
    {
        QFETCH(int, scheme);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, padded);
        QCOMPARE(QAESEncryption::pad(plain, QAESEncryption::Padding(scheme)).toHex(), padded.toHex());
    }

    void blockCipherMatchesFips197()
    {
        // FIPS-197 appendix C.3: the block cipher and key schedule underneath the chaining.
        QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::ECB, QAESEncryption::ISO);
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
        const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QCOMPARE(aes.encode(plain, key).toHex(), QByteArray("8ea2b7ca516745bfeafc49904b496089"));
        // AES-256 means a 32-byte key and 14 rounds.
        QCOMPARE(aes.keyLength(), 32);
        QCOMPARE(aes.rounds(), 14);
    }

    void chainingModeNeedsSixteenByteVector()
    {
        QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO);
        // A 15-byte vector and an empty one both give an empty result rather than a seal.
        QVERIFY(aes.encode("482604", sealKey(), QByteArray(15, 'x')).isEmpty());
        QVERIFY(aes.encode("482604", sealKey(), QByteArray()).isEmpty());
    }
};

// Generates main with a non-GUI application object, so the test runs without a display.
QTEST_GUILESS_MAIN(TestQAESEncryption)
#include "tst_qaesencryption.moc"
