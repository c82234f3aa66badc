#include "passwordhash.h"

#include <sodium.h>

namespace {

bool sodiumReady()
{
    // sodium_init may be called from any thread, any number of times.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const char *const hashPrefix = "$argon2id$";

} // namespace

namespace PasswordHash {

Cost productCost()
{
    // libsodium's interactive preset: two passes over 64 MiB, about a fifth of a second per hash
    // on a practice's computer (bench/passwords measures it).
    return Cost{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

Cost lightCost()
{
    return Cost{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

Cost currentCost()
{
    if (qgetenv(testCostVariable()) == "light")
        return lightCost();
    return productCost();
}

QByteArray hash(const QString &password)
{
    if (!isWellFormed(password) || !sodiumReady())
        return {};
    const QByteArray bytes = password.toUtf8();
    const Cost cost = currentCost();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), cost.operations,
                          cost.memoryBytes)
        != 0)
        return {};
    return QByteArray(out);
}

bool isHash(const QByteArray &stored)
{
    return stored.startsWith(hashPrefix);
}

bool verify(const QByteArray &stored, const QString &password)
{
    if (!isHash(stored) || stored.size() >= crypto_pwhash_STRBYTES || !isWellFormed(password) || !sodiumReady())
        return false;
    // The stored value must reach libsodium as a terminated string of at most STRBYTES.
    const QByteArray terminated = stored + '\0';
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(terminated.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size()))
           == 0;
}

bool isWellFormed(const QString &text)
{
    return text.isValidUtf16();
}

bool equalBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() || !sodiumReady())
        return false;
    return a.isEmpty() || sodium_memcmp(a.constData(), b.constData(), std::size_t(a.size())) == 0;
}

} // namespace PasswordHash
