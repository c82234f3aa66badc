#pragma once

#include <QByteArray>
#include <QObject>

// Seals account passwords. Padding and chaining are part of the stored format: a database
// written by one installation must accept the passwords of another, so they must not change.
// The AES block cipher itself is OpenSSL's.
class QAESEncryption : public QObject
{
    Q_OBJECT
public:
    enum Aes { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };
    enum Padding { ZERO = 0, PKCS7 = 1, ISO = 2 };
    Q_ENUM(Aes)
    Q_ENUM(Mode)
    Q_ENUM(Padding)

    QAESEncryption(Aes level, Mode mode, Padding padding = ISO, QObject *parent = nullptr);

    // Pads `plain`, then enciphers it under `key` starting from `iv`. Empty when a chaining mode
    // gets a vector that is not 16 bytes, or the key does not fit the level.
    QByteArray encode(const QByteArray &plain, const QByteArray &key, const QByteArray &iv = QByteArray()) const;

    // Appends the padding bytes of `padding` for the 16-byte block.
    static QByteArray pad(const QByteArray &plain, Padding padding);

    int keyLength() const { return m_keyLength; }
    int rounds() const { return m_rounds; }

    static constexpr int blockLength = 16;

private:
    Aes m_level;
    Mode m_mode;
    Padding m_padding;
    int m_keyLength;
    int m_rounds;
};
