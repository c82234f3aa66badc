/*
 * Enciphers bytes with AES through OpenSSL's EVP interface while keeping the padding in its own
 * hands. The constructor fixes the level, mode and padding and derives the key length. encode()
 * checks the key and vector sizes, pads with pad(), and looks up the matching OpenSSL cipher. It
 * runs that cipher with OpenSSL's own padding switched off, so the output is as long as the padded
 * input.
 */
#include "qaesencryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

const EVP_CIPHER *cipherFor(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
    switch (level) {
    case QAESEncryption::AES_128:
        switch (mode) {
        case QAESEncryption::ECB: return EVP_aes_128_ecb();
        case QAESEncryption::CBC: return EVP_aes_128_cbc();
        case QAESEncryption::CFB: return EVP_aes_128_cfb128();
        case QAESEncryption::OFB: return EVP_aes_128_ofb();
        }
        break;
    case QAESEncryption::AES_192:
        switch (mode) {
        case QAESEncryption::ECB: return EVP_aes_192_ecb();
        case QAESEncryption::CBC: return EVP_aes_192_cbc();
        case QAESEncryption::CFB: return EVP_aes_192_cfb128();
        case QAESEncryption::OFB: return EVP_aes_192_ofb();
        }
        break;
    case QAESEncryption::AES_256:
        switch (mode) {
        case QAESEncryption::ECB: return EVP_aes_256_ecb();
        case QAESEncryption::CBC: return EVP_aes_256_cbc();
        case QAESEncryption::CFB: return EVP_aes_256_cfb128();
        case QAESEncryption::OFB: return EVP_aes_256_ofb();
        }
        break;
    }
    // Reached only for values outside the enums; encode() then returns empty.
    return nullptr;
}

} // namespace

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding, QObject *parent)
    : QObject(parent), m_level(level), m_mode(mode), m_padding(padding)
{
    switch (level) {
    // Key lengths are in bytes; m_rounds is only reported through rounds() and is not used by
    // encode().
    case AES_128: m_keyLength = 16; m_rounds = 10; break;
    case AES_192: m_keyLength = 24; m_rounds = 12; break;
    case AES_256:
    default: m_keyLength = 32; m_rounds = 14; break;
    }
}

QByteArray QAESEncryption::pad(const QByteArray &plain, Padding padding)
{
    // The bytes missing to the next block boundary, or 0 when already aligned: 5 bytes give 11, 16
    // bytes give 0.
    const int remainder = (blockLength - plain.size() % blockLength) % blockLength;
    QByteArray padded = plain;
    switch (padding) {
    case ISO:
        // Unlike ISO/IEC 7816-4, no block is added when the input already fills whole blocks;
        // stored seals depend on this.
        if (remainder > 0) {
            padded.append(char(0x80));
            padded.append(remainder - 1, char(0x00));
        }
        break;
    case PKCS7: {
        // PKCS7 always adds bytes: 16 bytes of input get a whole block of sixteen 0x10 bytes, and
        // 5 bytes get eleven 0x0b bytes.
        const int k = remainder == 0 ? blockLength : remainder;
        padded.append(k, char(k));
        break;
    }
    case ZERO:
        padded.append(remainder, char(0x00));
        break;
    }
    return padded;
}

QByteArray QAESEncryption::encode(const QByteArray &plain, const QByteArray &key, const QByteArray &iv) const
{
    if (m_mode != ECB && iv.size() != blockLength)
        return {};
    if (key.size() != m_keyLength)
        return {};
    const QByteArray padded = pad(plain, m_padding);
    // With ISO or ZERO padding an empty input stays empty and is refused here; PKCS7 turns it into
    // one block.
    if (padded.isEmpty())
        return {};

    const EVP_CIPHER *cipher = cipherFor(m_level, m_mode);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher || !ctx)
        return {};
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    // ECB takes no vector, so `iv` is ignored in that mode.
    const auto *ivBytes = m_mode == ECB ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes) != 1)
        return {};
    // The padding above is ours; OpenSSL must add none.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // One spare block gives room for the final call; with padding off that call writes nothing,
    // and truncate() cuts the spare back off.
    QByteArray out(padded.size() + blockLength, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char *>(padded.constData()),
                          int(padded.size()))
            != 1
        || EVP_EncryptFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1)
        return {};
    out.truncate(written + finalWritten);
    return out;
}
